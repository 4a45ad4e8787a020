// SPDX-License-Identifier: GPL-3.0-or-later
// How quiet the program is on a real terminal, measured beside `less` (and
// `dialog`, where installed) on pseudo-terminals of the same harness:
// wake-ups a second and processor time over wall time while each waits for
// input (the program at its About box, an error box, the input field and
// the repeat prompt); time from start to the first screen and peak resident
// memory; and the bytes and write calls of one run of " -12" against the
// same run played on a device that sends only when time passes. Each figure
// is printed with its target.
//
// Wake-ups are the context switches in /proc/PID/task/*/status, voluntary
// and not, summed over all threads: each sleep that ends is one, it costs
// the program nothing to count (strace would stop it at every call), and it
// sees a thread's sleeps however they are made.
//
// --idle_seconds=N sets the span of the idle figures (default 10; the
// figure to quote is --idle_seconds=30); --program=PATH measures another
// build of the program (an older one, to compare).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/program.hpp"
#include "bench/terminal/program_on_pty.hpp"
#include "bench/terminal/recording_device.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/platform.hpp"

namespace zorvelan {
namespace {

using bench::ProgramOnPty;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr const char* kTerminalType = "xterm-256color";
constexpr int kDefaultIdleSeconds = 10;
constexpr auto kTimeout = seconds(120);
// Longer than any pause of the program's animations before it waits.
constexpr auto kSettled = milliseconds(2000);
// A first screen is whole once the terminal has been quiet this long.
constexpr auto kFirstScreenQuiet = milliseconds(500);
constexpr std::string_view kRunKeys = "\r -12\r";
constexpr int kStartRuns = 5;

double Seconds(steady_clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

// What a program cost while it waited for input.
struct Idle {
  double wake_ups_per_second = 0;
  double processor_share = 0;  // processor time over wall time
};

class IdleWatch {
 public:
  explicit IdleWatch(const ProgramOnPty& program)
      : program_(program),
        wake_ups_(program.WakeUps()),
        processor_(program.ProcessorTime()),
        wall_(steady_clock::now()) {}
  Idle Result() const {
    const double wall = Seconds(steady_clock::now() - wall_);
    return Idle{static_cast<double>(program_.WakeUps() - wake_ups_) / wall,
                Seconds(program_.ProcessorTime() - processor_) / wall};
  }

 private:
  const ProgramOnPty& program_;
  long long wake_ups_;
  std::chrono::nanoseconds processor_;
  steady_clock::time_point wall_;
};

bool OnPath(const std::string& program) {
  const std::string command = "command -v " + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

std::string Where(const std::string& program) {
  for (const char* folder : {"/usr/bin/", "/bin/", "/usr/local/bin/"}) {
    if (std::filesystem::exists(folder + program)) {
      return folder + program;
    }
  }
  return program;
}

// A short text for `less` to show: one screen, its end marked "(END)".
std::filesystem::path TextForLess() {
  const auto path =
      std::filesystem::temp_directory_path() / "zorvelan-less.txt";
  std::ofstream text(path);
  for (int line = 1; line <= 10; ++line) {
    text << "Linea " << line << " de un texto corto\n";
  }
  return path;
}

// The run of kRunKeys up to the repeat prompt, as a device that sends only
// when time passes sends it.
bench::Sent SentOnlyWhenTimePasses() {
  HeadlessMachine machine;
  machine.TypeAt(0, kRunKeys);
  bench::RecordingDevice recorder(machine);
  Platform platform(recorder);
  // The script ends at the repeat prompt, where the run is measured too.
  static_cast<void>(RunProgram(platform));
  return bench::PlayOnTerminal(recorder.frames(), kTerminalType, false);
}

// A program's start, each time on its own: from the start to its first
// output and to its first screen whole, its peak memory then, and the write
// calls it took; the medians of a few starts.
struct StartUp {
  double first_output_ms = 0;
  double screen_ms = 0;
  double peak_kb = 0;
  double writes = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::optional<StartUp> MeasureStartUp(const std::vector<std::string>& argv,
                                      std::string_view last_text) {
  std::vector<double> first;
  std::vector<double> screen;
  std::vector<double> peak;
  std::vector<double> writes;
  for (int i = 0; i < kStartRuns; ++i) {
    ProgramOnPty program(argv, kTerminalType);
    const auto shown =
        program.WaitForSettled(last_text, kFirstScreenQuiet, kTimeout);
    if (!shown) {
      return std::nullopt;
    }
    first.push_back(1000 * Seconds(program.terminal().first_arrival() -
                                   program.started_at()));
    screen.push_back(1000 * Seconds(*shown - program.started_at()));
    peak.push_back(static_cast<double>(program.PeakResidentKb()));
    writes.push_back(static_cast<double>(program.WriteCalls()));
  }
  return StartUp{Median(first), Median(screen), Median(peak), Median(writes)};
}

void PrintIdle(const char* what, const Idle& idle, const Idle& less) {
  std::printf(
      "%-22s %7.2f wake-ups/s (target: 0)   processor %.4f%% of wall "
      "(target: no more than less, %.4f%%)\n",
      what, idle.wake_ups_per_second, 100 * idle.processor_share,
      100 * less.processor_share);
}

void PrintRatio(const char* what, double ours, double theirs, const char* unit,
                const char* against, const char* target) {
  std::printf("%-22s %10.1f %s against %10.1f %s of %s = %.3f (target: %s)\n",
              what, ours, unit, theirs, unit, against, ours / theirs, target);
}

void QuietBesideLess(benchmark::State& state, int idle_seconds,
                     const std::string& program) {
  for (auto _ : state) {
    const std::string text = TextForLess().string();
    const auto ours = MeasureStartUp({program}, " Acerca ");
    const auto theirs = MeasureStartUp({Where("less"), text}, "(END)");
    if (!ours || !theirs) {
      state.SkipWithError("the program or less did not show its screen");
      return;
    }
    ProgramOnPty about(program, kTerminalType);
    ProgramOnPty field(program, kTerminalType);
    ProgramOnPty error(program, kTerminalType);
    // Silent, so that its write calls are the terminal's alone.
    ProgramOnPty run(std::vector<std::string>{program, "--silencio"},
                     kTerminalType);
    ProgramOnPty less(std::vector<std::string>{Where("less"), text},
                      kTerminalType);
    std::optional<ProgramOnPty> dialog;
    if (OnPath("dialog")) {
      dialog.emplace(std::vector<std::string>{Where("dialog"), "--msgbox",
                                              "Zorvelan", "8", "30"},
                     kTerminalType);
    }

    for (ProgramOnPty* program : {&about, &field, &error, &run}) {
      if (!program->WaitForSettled(" Acerca ", kFirstScreenQuiet, kTimeout)) {
        state.SkipWithError("the program did not show its About box");
        return;
      }
    }
    run.terminal().Type(kRunKeys);
    field.terminal().Type("\r");
    error.terminal().Type("\r");
    const bool at_fields =
        field.WaitForSettled("INTRODUCE UN ENTERO:", kSettled, kTimeout) &&
        error.WaitForSettled("INTRODUCE UN ENTERO:", kSettled, kTimeout);
    error.terminal().Type("x\r");
    const bool at_error = at_fields && error.WaitForSettled("MENSAJE DE ERROR",
                                                            kSettled, kTimeout);
    const bool at_prompt =
        run.WaitForSettled("[S/N]", kSettled, kTimeout).has_value();
    if (!at_error || !at_prompt) {
      state.SkipWithError("the sessions did not reach their screens");
      return;
    }
    const bench::Sent sent{run.terminal().bytes_received(), run.WriteCalls()};
    if (dialog) {
      dialog->WaitForSettled("Zorvelan", kFirstScreenQuiet, kTimeout);
    }
    if (!less.WaitForSettled("(END)", kFirstScreenQuiet, kTimeout)) {
      state.SkipWithError("less did not show its screen");
      return;
    }

    std::printf("Waiting for input for %d s:\n", idle_seconds);
    const IdleWatch about_watch(about);
    const IdleWatch error_watch(error);
    const IdleWatch field_watch(field);
    const IdleWatch prompt_watch(run);
    const IdleWatch less_watch(less);
    std::optional<IdleWatch> dialog_watch;
    if (dialog) {
      dialog_watch.emplace(*dialog);
    }
    std::this_thread::sleep_for(seconds(idle_seconds));
    const Idle less_idle = less_watch.Result();
    PrintIdle("  About box", about_watch.Result(), less_idle);
    PrintIdle("  error box", error_watch.Result(), less_idle);
    PrintIdle("  input field", field_watch.Result(), less_idle);
    PrintIdle("  repeat prompt", prompt_watch.Result(), less_idle);
    PrintIdle("  less", less_idle, less_idle);
    if (dialog_watch) {
      PrintIdle("  dialog --msgbox", dialog_watch->Result(), less_idle);
    } else {
      std::printf("  dialog: not installed\n");
    }

    const bench::Sent only_at_waits = SentOnlyWhenTimePasses();
    std::printf("One run of \" -12\", from the start to the repeat prompt:\n");
    PrintRatio("  bytes sent", static_cast<double>(sent.bytes),
               static_cast<double>(only_at_waits.bytes), "bytes",
               "presenting only at waits", "within 5%");
    PrintRatio("  write calls", static_cast<double>(sent.writes),
               static_cast<double>(only_at_waits.writes), "calls",
               "presenting only at waits", "within 5%");
    std::printf("  write calls before the About box: %.0f\n", ours->writes);
    std::printf("Start-up, the median of %d starts each:\n", kStartRuns);
    PrintRatio("  to the first output", ours->first_output_ms,
               theirs->first_output_ms, "ms", "less", "at most 2");
    PrintRatio("  to the About box", ours->screen_ms, theirs->screen_ms, "ms",
               "less's first screen", "at most 2");
    PrintRatio("  peak resident", ours->peak_kb, theirs->peak_kb, "kB", "less",
               "at most 2");
    state.counters["bytes_over_waits"] =
        static_cast<double>(sent.bytes) /
        static_cast<double>(only_at_waits.bytes);
    state.counters["about_wakeups_per_s"] =
        about_watch.Result().wake_ups_per_second;
  }
}

}  // namespace
}  // namespace zorvelan

int main(int argc, char** argv) {
  int idle_seconds = zorvelan::kDefaultIdleSeconds;
  std::string program = zorvelan::kBinary;
  // Our flag is taken out before the library reads the rest.
  std::vector<char*> rest;
  const std::string idle_flag = "--idle_seconds=";
  const std::string program_flag = "--program=";
  for (int i = 0; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind(idle_flag, 0) == 0) {
      idle_seconds =
          std::max(1, std::atoi(argument.c_str() + idle_flag.size()));
    } else if (argument.rfind(program_flag, 0) == 0) {
      program = argument.substr(program_flag.size());
    } else {
      rest.push_back(argv[i]);
    }
  }
  int rest_count = static_cast<int>(rest.size());
  benchmark::RegisterBenchmark(
      "QuietBesideLess",
      [idle_seconds, program](benchmark::State& state) {
        zorvelan::QuietBesideLess(state, idle_seconds, program);
      })
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->UseRealTime();
  benchmark::Initialize(&rest_count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
