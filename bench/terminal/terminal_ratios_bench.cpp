// The real terminal measured as ratios: processor time over wall time while
// the program waits at the About box (a spinning wait would be 100%); wall
// time of a scripted session over the sum of the waits it prescribes; bytes
// sent to the terminal over what a full repaint after every change sends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/program.hpp"
#include "bench/terminal/program_on_pty.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/platform.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "tests/terminal/pseudo_terminal.hpp"

namespace zorvelan {
namespace {

using std::chrono::duration;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr const char* kTerminalType = "xterm-256color";
constexpr auto kIdleSpan = seconds(10);
constexpr int kStartTimeoutMs = 10'000;
// About box closed with Enter, the line 12 run, "n" at the repeat prompt.
constexpr std::string_view kSessionKeys = "\r12\rn";

double Seconds(steady_clock::duration span) {
  return duration<double>(span).count();
}

void AboutBoxIdleProcessorShare(benchmark::State& state) {
  for (auto _ : state) {
    bench::ProgramOnPty program(kBinary, kTerminalType);
    if (!program.started() ||
        !program.terminal().WaitForOutput(" Acerca ", kStartTimeoutMs)) {
      state.SkipWithError("the program did not show its About box");
      return;
    }
    const auto cpu_before = program.ProcessorTime();
    const auto wall_before = steady_clock::now();
    std::this_thread::sleep_for(kIdleSpan);
    const auto cpu = program.ProcessorTime() - cpu_before;
    const auto wall = steady_clock::now() - wall_before;
    const double share = Seconds(cpu) / Seconds(wall);
    state.counters["cpu_over_wall"] = share;
    std::printf(
        "About box, %.1f s: processor %.4f s over wall %.2f s = %.3f%% "
        "(aim: under 1%%; a spinning wait takes 100%%)\n",
        Seconds(wall), Seconds(cpu), Seconds(wall), 100 * share);
    program.terminal().Type("\x1b");
  }
}
BENCHMARK(AboutBoxIdleProcessorShare)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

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

// A headless machine that keeps every frame presented and every cursor
// change, to be played again on a terminal.
class RecordingDevice final : public Device {
 public:
  struct CursorLines {
    std::uint8_t start;
    std::uint8_t end;
  };
  using Event = std::variant<VideoPage, CursorPlace, CursorLines>;

  explicit RecordingDevice(HeadlessMachine& machine) : machine_(machine) {}
  const std::vector<Event>& events() const { return events_; }

  VideoPage& Video() override { return machine_.Video(); }
  void Present() override { events_.emplace_back(machine_.Cells()); }
  std::uint8_t VideoModeByte() const override {
    return machine_.VideoModeByte();
  }
  void SetVideoModeByte(std::uint8_t mode) override {
    machine_.SetVideoModeByte(mode);
  }
  CursorPlace CursorAtStart() const override {
    return machine_.CursorAtStart();
  }
  void PlaceCursor(CursorPlace place) override {
    machine_.PlaceCursor(place);
    events_.emplace_back(place);
  }
  void SetCursorLines(std::uint8_t start, std::uint8_t end) override {
    machine_.SetCursorLines(start, end);
    events_.emplace_back(CursorLines{start, end});
  }
  bool KeyWaiting() override { return machine_.KeyWaiting(); }
  std::uint8_t KeyRead() override { return machine_.KeyRead(); }
  void MouseReset() override { machine_.MouseReset(); }
  void MousePointer(bool shown) override { machine_.MousePointer(shown); }
  MouseReading MouseState() override { return machine_.MouseState(); }
  TimeOfDay ClockRead() override { return machine_.ClockRead(); }
  void Wait(std::uint32_t microseconds) override {
    machine_.Wait(microseconds);
  }
  void SpeakerOn(std::uint16_t hertz) override { machine_.SpeakerOn(hertz); }
  void SpeakerOff() override { machine_.SpeakerOff(); }
  void Bell() override { machine_.Bell(); }

 private:
  HeadlessMachine& machine_;
  std::vector<Event> events_;
};

// Plays `events` on a terminal device over a pseudo-terminal and counts
// the bytes sent; with `repaint_all`, every frame is sent whole.
std::size_t BytesSent(const std::vector<RecordingDevice::Event>& events,
                      bool repaint_all) {
  testing::PseudoTerminal terminal(kColumns, kRows);
  SilentSpeaker speaker;
  {
    TerminalGuard::Options options;
    options.terminal_type = kTerminalType;
    options.catch_signals = false;
    options.input_fd = terminal.terminal_fd();
    options.output_fd = terminal.terminal_fd();
    auto opened = TerminalGuard::Open(options);
    if (!opened.guard) {
      return 0;
    }
    TerminalDevice device(*opened.guard, speaker);
    for (const auto& event : events) {
      if (const auto* frame = std::get_if<VideoPage>(&event)) {
        device.Video() = *frame;
        if (repaint_all) {
          device.RepaintAll();
        } else {
          device.Present();
        }
      } else if (const auto* place = std::get_if<CursorPlace>(&event)) {
        device.PlaceCursor(*place);
      } else {
        const auto& lines = std::get<RecordingDevice::CursorLines>(event);
        device.SetCursorLines(lines.start, lines.end);
      }
    }
  }
  // Let the reader take the last of it.
  std::size_t seen = 0;
  while (seen != terminal.bytes_received()) {
    seen = terminal.bytes_received();
    std::this_thread::sleep_for(milliseconds(200));
  }
  return seen;
}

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
  RecordingDevice recorder(machine);
  Platform platform(recorder);
  if (RunProgram(platform).exit_code != 0) {
    state.SkipWithError("the scripted session did not end with exit code 0");
    return;
  }
  for (auto _ : state) {
    const std::size_t diffed = BytesSent(recorder.events(), false);
    const std::size_t repainted = BytesSent(recorder.events(), true);
    if (diffed == 0 || repainted == 0) {
      state.SkipWithError("no pseudo-terminal");
      return;
    }
    const double ratio =
        static_cast<double>(diffed) / static_cast<double>(repainted);
    state.counters["bytes_over_repaint"] = ratio;
    state.counters["frames"] = static_cast<double>(recorder.events().size());
    std::printf(
        "Session of %zu frames and cursor changes: %zu bytes sent over %zu "
        "for a full repaint after every change = %.5f\n",
        recorder.events().size(), diffed, repainted, ratio);
  }
}
BENCHMARK(BytesOverFullRepaint)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace zorvelan

BENCHMARK_MAIN();
