/*
 * Sets environment variables that last for the whole process, then reads back the file they name.
 * The destructor deletes that file and clears its variable but leaves the driver's name set, so a
 * later speaker in the same process still gets "disk" unless UseAudioDriver names another.
 */
#include "tests/audio/support/disk_audio.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan::testing {

void UseAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

DiskAudio::DiskAudio() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "zorvelan_audio_" + std::to_string(getpid());
  if (test != nullptr) {
    name += std::string("_") + test->test_suite_name() + "_" + test->name();
  }
  // Parameterised tests carry slashes in their names, which the path would take for folders:
  // "Changes/X" becomes "Changes_X".
  for (char& c : name) {
    if (c == '/') {
      c = '_';
    }
  }
  path_ = std::filesystem::temp_directory_path() / (name + ".raw");
  UseAudioDriver("disk");
  setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
}

DiskAudio::~DiskAudio() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  unsetenv("SDL_DISKAUDIOFILE");
}

std::uintmax_t DiskAudio::BytesWritten() const {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path_, missing);
  // A file not there yet, or one whose size cannot be read, counts as 0.
  return missing ? 0 : size;
}

std::vector<std::int16_t> DiskAudio::Samples() const {
  return ReadSamples(path_);
}

}  // namespace zorvelan::testing
