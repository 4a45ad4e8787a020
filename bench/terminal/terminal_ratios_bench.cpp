// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal measured as ratios: wall time of a scripted session
// over the sum of the waits it prescribes; bytes sent to the terminal over
// what a full repaint of every frame sends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "app/program.hpp"
#include "bench/terminal/program_on_pty.hpp"
#include "bench/terminal/recording_device.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/platform.hpp"

namespace zorvelan {
namespace {

using std::chrono::duration;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr const char* kTerminalType = "xterm-256color";
constexpr int kStartTimeoutMs = 10'000;
// About box closed with Enter, the line 12 run, "n" at the repeat prompt.
constexpr std::string_view kSessionKeys = "\r12\rn";

double Seconds(steady_clock::duration span) {
  return duration<double>(span).count();
}

// The waits the program makes for a session, from the headless machine,
// whose clock moves only by them.
double PrescribedSeconds(std::string_view keys) {
  HeadlessMachine machine;
  machine.TypeAt(0, keys);
  Platform platform(machine);
  const ProgramResult result = RunProgram(platform);
  if (result.exit_code != 0) {
    return 0;
  }
  return static_cast<double>(machine.NowUs()) / 1e6;
}

void ScriptedSessionPacing(benchmark::State& state) {
  const double prescribed = PrescribedSeconds(kSessionKeys);
  for (auto _ : state) {
    bench::ProgramOnPty program(kBinary, kTerminalType);
    if (!program.started() ||
        !program.terminal().WaitForOutput(" Acerca ", kStartTimeoutMs)) {
      state.SkipWithError("the program did not show its About box");
      return;
    }
    // The keys are typed ahead at once, as the PC's keyboard buffer keeps
    // them: from here on the program only draws and waits.
    const auto typed = steady_clock::now();
    program.terminal().Type(kSessionKeys);
    const auto exit_code = program.WaitForExit(seconds(300));
    const double wall = Seconds(steady_clock::now() - typed);
    if (!exit_code || *exit_code != 0 || prescribed == 0) {
      state.SkipWithError("the session did not end with exit code 0");
      return;
    }
    state.counters["wall_over_waits"] = wall / prescribed;
    std::printf(
        "Scripted session (About, line 12, n): wall %.3f s over prescribed "
        "waits %.3f s = %.4f (aim: within 1%%)\n",
        wall, prescribed, wall / prescribed);
  }
}
BENCHMARK(ScriptedSessionPacing)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BytesOverFullRepaint(benchmark::State& state) {
  HeadlessMachine machine;
  // About box, banner, main window, the five help pages, a line with its
  // run and result, and the way out.
  machine.TypeAt(0, "\r");
  machine.KeysAt(5'000, {0, 59});
  machine.KeysAt(6'000, {0, 81, 0, 81, 0, 81, 0, 81, 27});
  machine.TypeAt(7'000, "40000\r");
  machine.TypeAt(60'000, "\r");
  machine.TypeAt(61'000, "n");
  bench::RecordingDevice recorder(machine);
  Platform platform(recorder);
  if (RunProgram(platform).exit_code != 0) {
    state.SkipWithError("the scripted session did not end with exit code 0");
    return;
  }
  for (auto _ : state) {
    const std::size_t diffed =
        bench::PlayOnTerminal(recorder.frames(), kTerminalType, false).bytes;
    const std::size_t repainted =
        bench::PlayOnTerminal(recorder.frames(), kTerminalType, true).bytes;
    if (diffed == 0 || repainted == 0) {
      state.SkipWithError("no pseudo-terminal");
      return;
    }
    const double ratio =
        static_cast<double>(diffed) / static_cast<double>(repainted);
    state.counters["bytes_over_repaint"] = ratio;
    state.counters["frames"] = static_cast<double>(recorder.frames().size());
    std::printf(
        "Session of %zu frames: %zu bytes sent over %zu for a full repaint "
        "of every frame = %.5f\n",
        recorder.frames().size(), diffed, repainted, ratio);
  }
}
BENCHMARK(BytesOverFullRepaint)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace zorvelan

BENCHMARK_MAIN();
