// SPDX-License-Identifier: GPL-3.0-or-later
// How the sound tests start the program: in the C.UTF-8 locale with its
// colours, on a chosen driver of the audio library, with the sound that the
// file-writing driver renders in a file, and with or without the library.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvelan::testing {

// The start of a shell command line (`env ...`, then a blank) for a program
// run in `scratch`: its sound goes to scratch/sound.raw when `driver` is the
// file-writing one. Without `library_installed` an empty file is made in the
// library's place, in a folder that the loader searches first, so that the
// loader gives up on it.
std::string SoundEnvironment(const std::filesystem::path& scratch,
                             std::string_view driver, bool library_installed);

}  // namespace zorvelan::testing
