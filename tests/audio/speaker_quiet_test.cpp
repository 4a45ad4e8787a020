// SPDX-License-Identifier: GPL-3.0-or-later
// The audio speaker keeps off the program's terminal: nothing on standard
// error whichever driver opens (a machine without sound makes the sound
// system complain there), no signal handlers of the audio library's own,
// and its threads leave the signals from outside to the program's thread.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_library.hpp"
#include "platform/audio/audio_speaker.hpp"
#include "tests/audio/support/disk_audio.hpp"

namespace zorvelan {
namespace {

// Standard error, caught in a file while it lives.
class StderrCapture {
 public:
  StderrCapture()
      : path_(std::filesystem::temp_directory_path() /
              ("zorvelan_stderr_" + std::to_string(getpid()))) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    std::FILE* file = std::fopen(path_.c_str(), "w");
    dup2(fileno(file), STDERR_FILENO);
    std::fclose(file);
  }
  ~StderrCapture() {
    Restore();
    std::filesystem::remove(path_);
  }
  std::string Text() {
    Restore();
    std::ifstream in(path_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  void Restore() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
    }
  }

  std::filesystem::path path_;
  int saved_ = -1;
};

struct Driver {
  const char* name;
  const char* driver;  // nullptr: whatever this machine has
  friend void PrintTo(const Driver& d, std::ostream* os) { *os << d.name; }
};

class QuietOpeningTest : public ::testing::TestWithParam<Driver> {};

TEST_P(QuietOpeningTest, NothingReachesStandardError) {
  testing::DiskAudio disk;  // the file, should the driver be "disk"
  if (GetParam().driver != nullptr) {
    testing::UseAudioDriver(GetParam().driver);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  StderrCapture capture;
  {
    AudioSpeaker speaker;
    speaker.On(440);
    speaker.Off();
  }
  EXPECT_EQ(capture.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Drivers, QuietOpeningTest,
                         ::testing::Values(
                             // It announces itself on the audio library's log.
                             Driver{"FileWriting", "disk"},
                             Driver{"NoSuchDriver", "nosuchdriver"},
                             // Its client library says on standard error that
                             // it found no server, where it is installed.
                             Driver{"SoundServer", "sndio"},
                             // On a machine without a sound card, the sound
                             // system lists what it could not find.
                             Driver{"ThisMachines", nullptr}),
                         [](const auto& info) {
                           return std::string(info.param.name);
                         });

// What the speaker loaded, looked up in it as the libraries' own callers
// would find it; nullptr when it is not loaded.
void* Symbol(const char* soname, const char* name) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
  return library != nullptr ? dlsym(library, name) : nullptr;
}

// While the program runs: a lost device, a late buffer.
TEST(QuietPlayingTest, WhatTheLibrariesLogMeanwhileIsDropped) {
  testing::DiskAudio disk;
  AudioSpeaker speaker;
  ASSERT_TRUE(speaker.OpenDevice());
  const auto log_critical = reinterpret_cast<decltype(&SDL_LogCritical)>(
      Symbol(AudioSpeaker::Settings{}.library, "SDL_LogCritical"));
  ASSERT_NE(log_critical, nullptr);
  // The sound system's messages go through the handler it holds here,
  // where it is installed.
  const auto* sound_system_error = static_cast<SoundSystemMessageHandler*>(
      Symbol("libasound.so.2", "snd_lib_error"));
  StderrCapture capture;
  log_critical(SDL_LOG_CATEGORY_AUDIO, "the audio device went away");
  if (sound_system_error != nullptr) {
    (*sound_system_error)(__FILE__, __LINE__, __func__, 0, "underrun occurred");
  }
  EXPECT_EQ(capture.Text(), "");
}

void (*HandlerOf(int signal_number))(int) {
  struct sigaction action {};
  sigaction(signal_number, nullptr, &action);
  return action.sa_handler;
}

TEST(AudioSpeakerSignalsTest, TheLibraryCatchesNoSignals) {
  testing::DiskAudio disk;
  const std::vector<int> signals = {SIGINT, SIGTERM};
  std::vector<void (*)(int)> before;
  for (const int s : signals) {
    before.push_back(HandlerOf(s));
  }
  {
    AudioSpeaker speaker;
    ASSERT_TRUE(speaker.OpenDevice());
    for (std::size_t i = 0; i < signals.size(); ++i) {
      EXPECT_EQ(HandlerOf(signals[i]), before[i]) << "signal " << signals[i];
    }
  }
  for (std::size_t i = 0; i < signals.size(); ++i) {
    EXPECT_EQ(HandlerOf(signals[i]), before[i]) << "signal " << signals[i];
  }
}

// The signals a thread blocks, from the kernel's account of it.
std::uint64_t BlockedMask(const std::filesystem::path& task) {
  std::ifstream status(task / "status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigBlk:", 0) == 0) {
      return std::stoull(line.substr(7), nullptr, 16);
    }
  }
  return 0;
}

std::string ThreadName(const std::filesystem::path& task) {
  std::ifstream comm(task / "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

bool Blocks(std::uint64_t mask, int signal_number) {
  return (mask >> (signal_number - 1)) & 1;
}

TEST(AudioSpeakerSignalsTest, AudioThreadsLeaveOutsideSignalsToTheProgram) {
  testing::DiskAudio disk;
  const auto main_task =
      std::filesystem::path("/proc/self/task") / std::to_string(getpid());
  const std::uint64_t main_before = BlockedMask(main_task);
  AudioSpeaker speaker;
  ASSERT_TRUE(speaker.OpenDevice());
  EXPECT_EQ(BlockedMask(main_task), main_before) << "the program's own mask";
  // A thread being started blocks everything for a moment; once the first
  // block is written, the audio thread is running.
  for (int tries = 0; disk.BytesWritten() == 0 && tries < 200; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(disk.BytesWritten(), 0u);

  int audio_threads = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/self/task")) {
    // Every other thread is the audio library's: it may not have named
    // itself yet.
    if (task.path() == main_task) {
      continue;
    }
    ++audio_threads;
    const std::uint64_t mask = BlockedMask(task);
    for (const int outside : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH,
                              SIGCONT, SIGTSTP, SIGUSR1}) {
      EXPECT_TRUE(Blocks(mask, outside))
          << ThreadName(task) << " takes signal " << outside;
    }
    // Its own faults still reach the program's crash handler.
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      EXPECT_FALSE(Blocks(mask, fault))
          << ThreadName(task) << " blocks signal " << fault;
    }
  }
  EXPECT_GE(audio_threads, 1);
}

}  // namespace
}  // namespace zorvelan
