// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the README's pictures of the program: the main screen and the run
// screen, taken from the whole program on the headless machine at chosen
// virtual times, as SVG files in the folder given.
// Usage: zorvelan_screen_pictures FOLDER
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/pictures/screen_svg.hpp"
#include "tests/support/program_fixture.hpp"

namespace {

using zorvelan::testing::kAboutEnterAt;
using zorvelan::testing::kMainWindowShownAt;

constexpr std::uint64_t kTypedAt = kMainWindowShownAt + 1000;
// The run of " -12": 15 s of bar before the first character, then a step
// every 150 ms; the picture shows it just after the sign.
constexpr std::uint64_t kRunShownAt = kTypedAt + 15000 + 2 * 150 + 50;
constexpr std::uint64_t kLeaveAt = kRunShownAt + 60000;

bool Write(const std::string& path, const zorvelan::VideoPage& page) {
  std::ofstream out(path, std::ios::binary);
  out << zorvelan::pictures::ScreenSvg(page);
  out.close();
  if (!out) {
    std::fprintf(stderr, "zorvelan_screen_pictures: cannot write %s\n",
                 path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: zorvelan_screen_pictures FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  zorvelan::testing::ProgramFixture f;
  // The screen the program starts on: a cleared terminal.
  f.machine.FillScreen(' ', 0x07);
  f.machine.KeysAt(kAboutEnterAt, {13});
  f.machine.SnapshotAt(kMainWindowShownAt + 10);
  f.machine.TypeAt(kTypedAt, " -12\r");
  f.machine.SnapshotAt(kRunShownAt);
  f.machine.TypeAt(kLeaveAt, "N");
  const zorvelan::ProgramResult result = f.Run();
  if (result.exit_code != 0 || f.machine.ScriptExhausted()) {
    std::fprintf(stderr,
                 "zorvelan_screen_pictures: the program ended with %d\n",
                 result.exit_code);
    return 1;
  }
  const bool written = Write(folder + "/pantalla-principal.svg",
                             f.machine.Snapshot(kMainWindowShownAt + 10)) &&
                       Write(folder + "/pantalla-ejecucion.svg",
                             f.machine.Snapshot(kRunShownAt));
  return written ? 0 : 1;
}
