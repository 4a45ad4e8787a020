/*
 * Builds the command's start piece by piece, with each path in single quotes so that a blank in it
 * does not split the word.
 */
#include "tests/audio/support/sound_environment.hpp"

#include <fstream>

namespace zorvelan::testing {

std::string SoundEnvironment(const std::filesystem::path& scratch,
                             std::string_view driver, bool library_installed) {
  std::string command = "env -u NO_COLOR LC_ALL=C.UTF-8 SDL_AUDIODRIVER=";
  command += driver;
  command += " SDL_DISKAUDIOFILE='" + (scratch / "sound.raw").string() + "' ";
  if (!library_installed) {
    const std::filesystem::path no_library = scratch / "no-library";
    std::filesystem::create_directory(no_library);
    // The temporary stream creates the file, or empties one already there, and closes it at once.
    std::ofstream(no_library / "libSDL2-2.0.so.0").close();
    command += "LD_LIBRARY_PATH='" + no_library.string() + "' ";
  }
  return command;
}

}  // namespace zorvelan::testing
