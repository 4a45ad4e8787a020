// SPDX-License-Identifier: GPL-3.0-or-later
// The audio library, loaded at run time when the first tone is to sound,
// so that a program that never sounds (running silently, printing the
// table, the trace or its version) never maps it and the dozens of
// libraries it brings. Where it is not installed, or is not the library
// expected, there is none, and the speaker is silent. Only the few calls the
// speaker makes are looked up; the types come from the library's headers.
#pragma once

#include <SDL.h>

#include <optional>

namespace zorvelan {

// The sound system's own message handler, its type written out here so that
// its headers need not be installed: the audio library prints through it
// when it talks to the sound card.
using SoundSystemMessageHandler = void (*)(const char* file, int line,
                                           const char* function, int error,
                                           const char* format, ...);

struct AudioLibrary {
  decltype(&SDL_SetHint) set_hint = nullptr;
  decltype(&SDL_SetHintWithPriority) set_hint_with_priority = nullptr;
  decltype(&SDL_InitSubSystem) init_subsystem = nullptr;
  decltype(&SDL_QuitSubSystem) quit_subsystem = nullptr;
  decltype(&SDL_OpenAudioDevice) open_audio_device = nullptr;
  decltype(&SDL_PauseAudioDevice) pause_audio_device = nullptr;
  decltype(&SDL_CloseAudioDevice) close_audio_device = nullptr;
  decltype(&SDL_GetAudioDeviceStatus) get_audio_device_status = nullptr;
  decltype(&SDL_LogGetOutputFunction) log_get_output_function = nullptr;
  decltype(&SDL_LogSetOutputFunction) log_set_output_function = nullptr;
  // The sound system's, where it is installed; nullptr elsewhere.
  int (*set_sound_system_message_handler)(SoundSystemMessageHandler) = nullptr;
};

// Loads `soname` and looks up its calls; nothing when it cannot be loaded
// or lacks one. A library loaded is never unloaded: its threads and its own
// libraries' exit handlers may outlive any owner.
[[nodiscard]] std::optional<AudioLibrary> LoadAudioLibrary(const char* soname);

}  // namespace zorvelan
