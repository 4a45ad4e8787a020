// SPDX-License-Identifier: GPL-3.0-or-later
// Which shared objects the built zorvelan loads, from the dynamic loader's
// own account of each object it starts (LD_DEBUG=libs, written to files):
// the executable needs no audio library to start; the options that print
// and end, and a run without sound, never load it; a run with sound loads
// it at the first tone and not before, and only then writes the sound
// driver's file; and where the library is not installed the run goes on in
// silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/audio/support/sound_environment.hpp"
#include "tests/audio/support/wave_measure.hpp"
#include "tests/terminal/program_session.hpp"

namespace zorvelan {
namespace {

using std::chrono::seconds;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr int kRate = 48'000;
constexpr auto kShort = seconds(15);
// The loader's line for each shared object it starts, at load or dlopen.
constexpr char kStarted[] = "calling init: ";
constexpr char kAudioLibrary[] = "libSDL2";

// The paths of the shared objects started, from every LD_DEBUG file in
// `dir` (one per process, named after `prefix`).
std::vector<std::string> ObjectsStarted(const std::filesystem::path& dir,
                                        const std::string& prefix) {
  std::vector<std::string> objects;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.path().filename().string().starts_with(prefix + ".")) {
      continue;
    }
    std::ifstream log(entry.path());
    for (std::string line; std::getline(log, line);) {
      const std::size_t at = line.find(kStarted);
      if (at != std::string::npos) {
        objects.push_back(line.substr(at + sizeof(kStarted) - 1));
      }
    }
  }
  return objects;
}

bool AnyNamed(const std::vector<std::string>& objects, const char* name) {
  return std::any_of(objects.begin(), objects.end(), [name](const auto& o) {
    return o.find(name) != std::string::npos;
  });
}

class LibraryOnDemandTest : public testing::ProgramTest {
 protected:
  LibraryOnDemandTest() : ProgramTest(kBinary, "zorvelan-library") {}
};

TEST_F(LibraryOnDemandTest, TheExecutableNeedsNoAudioLibrary) {
  // The loader lists what the executable needs, and everything that needs.
  const auto listed =
      testing::RunCommand({"env", "LD_TRACE_LOADED_OBJECTS=1", kBinary});
  ASSERT_EQ(listed.exit_code, 0);
  ASSERT_NE(listed.output.find("libc.so"), std::string::npos) << listed.output;
  for (const char* audio : {kAudioLibrary, "libasound", "libpulse"}) {
    EXPECT_EQ(listed.output.find(audio), std::string::npos) << audio << "\n"
                                                            << listed.output;
  }
}

struct Printing {
  const char* name;
  std::vector<std::string> arguments;
  int exit_code;
  friend void PrintTo(const Printing& p, std::ostream* os) { *os << p.name; }
};

class PrintingOptionTest : public LibraryOnDemandTest,
                           public ::testing::WithParamInterface<Printing> {};

TEST_P(PrintingOptionTest, LoadsNoAudioLibrary) {
  std::vector<std::string> command = {
      "env", "LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + (dir_ / "ld").string(),
      kBinary};
  command.insert(command.end(), GetParam().arguments.begin(),
                 GetParam().arguments.end());
  const auto printed = testing::RunCommand(command);
  EXPECT_EQ(printed.exit_code, GetParam().exit_code);
  const auto objects = ObjectsStarted(dir_, "ld");
  ASSERT_TRUE(AnyNamed(objects, "libc.so")) << "the loader kept no account";
  EXPECT_FALSE(AnyNamed(objects, kAudioLibrary));
}

INSTANTIATE_TEST_SUITE_P(
    Options, PrintingOptionTest,
    ::testing::Values(Printing{"Version", {"--version"}, 0},
                      Printing{"Help", {"--help"}, 0},
                      Printing{"Table", {"--tabla"}, 0},
                      Printing{"Trace", {"--traza", " -12"}, 0},
                      Printing{"Graph", {"--grafo"}, 0},
                      // Refused before anything runs.
                      Printing{"UnknownOption", {"--sin-esto"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct Run {
  const char* name;
  const char* options;  // after the program's name
  bool library_installed;
  bool sounds;  // the library is loaded and the driver's file written
  friend void PrintTo(const Run& r, std::ostream* os) { *os << r.name; }
};

class InteractiveRunTest : public LibraryOnDemandTest,
                           public ::testing::WithParamInterface<Run> {
 protected:
  // The program in a terminal with its sound to a file, with or without
  // the library, and the loader's account of it in files.
  void Start() {
    testing::StartUp start_up;
    start_up.command =
        testing::SoundEnvironment(dir_, "disk", GetParam().library_installed) +
        "LD_DEBUG=libs LD_DEBUG_OUTPUT='" + (dir_ / "ld").string() + "' '" +
        kBinary + "' " + GetParam().options;
    ASSERT_TRUE(Launch(start_up));
    Go();
  }
};

// The About box, its OK button (the run's first tone), and out from the
// input field.
TEST_P(InteractiveRunTest, TheAudioLibraryComesWithTheFirstTone) {
  Start();
  ASSERT_TRUE(session_->WaitFor(" Acerca ", kShort)) << session_->Screen();
  const auto at_start = ObjectsStarted(dir_, "ld");
  ASSERT_TRUE(AnyNamed(at_start, "libc.so")) << "the loader kept no account";
  EXPECT_FALSE(AnyNamed(at_start, kAudioLibrary)) << "loaded before a tone";
  EXPECT_FALSE(std::filesystem::exists(dir_ / "sound.raw"));

  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort))
      << session_->Screen();
  WaitForCursorAt(38);
  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);

  EXPECT_EQ(AnyNamed(ObjectsStarted(dir_, "ld"), kAudioLibrary),
            GetParam().sounds && GetParam().library_installed);
  ASSERT_EQ(std::filesystem::exists(dir_ / "sound.raw"), GetParam().sounds);
  if (GetParam().sounds) {
    // The OK button's tone, and nothing before it.
    const auto samples = testing::ReadSamples(dir_ / "sound.raw");
    const auto stretches = testing::SoundingStretches(samples);
    ASSERT_EQ(stretches.size(), 1u);
    EXPECT_NEAR(testing::HertzOver(samples, kRate, stretches[0].begin,
                                   stretches[0].end),
                450, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, InteractiveRunTest,
    ::testing::Values(Run{"WithSound", "", true, true},
                      Run{"Silently", "--silencio", true, false},
                      Run{"WithoutTheLibrary", "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvelan
