#include "platform/audio/audio_library.hpp"

#include <dlfcn.h>

namespace zorvelan {
namespace {

// The sound system's library, which the audio library uses for the sound
// card: loaded here first, where it is installed, so that its messages are
// taken before the audio library first speaks to it.
constexpr char kSoundSystemSoname[] = "libasound.so.2";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  // The one way from a looked-up symbol to a function pointer.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

std::optional<AudioLibrary> LoadAudioLibrary(const char* soname) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return std::nullopt;
  }
  AudioLibrary calls;
  const bool complete =
      Resolve(library, "SDL_SetHint", calls.set_hint) &&
      Resolve(library, "SDL_SetHintWithPriority",
              calls.set_hint_with_priority) &&
      Resolve(library, "SDL_InitSubSystem", calls.init_subsystem) &&
      Resolve(library, "SDL_QuitSubSystem", calls.quit_subsystem) &&
      Resolve(library, "SDL_OpenAudioDevice", calls.open_audio_device) &&
      Resolve(library, "SDL_PauseAudioDevice", calls.pause_audio_device) &&
      Resolve(library, "SDL_CloseAudioDevice", calls.close_audio_device) &&
      Resolve(library, "SDL_GetAudioDeviceStatus",
              calls.get_audio_device_status) &&
      Resolve(library, "SDL_LogGetOutputFunction",
              calls.log_get_output_function) &&
      Resolve(library, "SDL_LogSetOutputFunction",
              calls.log_set_output_function);
  if (!complete) {
    dlclose(library);  // nothing of it has run but its constructors
    return std::nullopt;
  }
  if (void* sound_system = dlopen(kSoundSystemSoname, RTLD_NOW | RTLD_LOCAL)) {
    Resolve(sound_system, "snd_lib_error_set_handler",
            calls.set_sound_system_message_handler);
  }
  return calls;
}

}  // namespace zorvelan
