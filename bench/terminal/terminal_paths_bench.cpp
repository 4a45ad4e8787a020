// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal's hot paths: decoding a burst of input, finding the
// changed cells of a frame, and presenting a frame to a terminal.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/screen_diff.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "tests/terminal/pseudo_terminal.hpp"

namespace zorvelan {
namespace {

// Typing, editing keys, accented letters and mouse drags, as a fast typist
// or a paste sends them.
std::string InputBurst() {
  std::string burst;
  for (int i = 0; i < 256; ++i) {
    burst += "abc123 \x1b[D\x1b[1;5C\x1b[3~\xc3\xb1\xc3\xa9\x7f\r";
    // The column runs from 1 to 80 and starts again: i = 79 gives 80 and i = 80 gives 1.
    burst += "\x1b[<32;" + std::to_string(1 + i % 80) + ";10M";
  }
  return burst;
}

void DecodeInputBurst(benchmark::State& state) {
  const std::string burst = InputBurst();
  std::size_t keys = 0;
  for (auto _ : state) {
    // A new decoder for each pass, so that no state left by one burst reaches the next; its
    // construction is part of the time.
    KeyDecoder decoder;
    const DecodedInput decoded = decoder.Feed(burst);
    keys = decoded.keys.size();
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(burst.size()));
  // The count is that of one pass; the flag multiplies it by the iterations and divides by the
  // time, giving keys per second.
  state.counters["keys"] = benchmark::Counter(
      static_cast<double>(keys), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(DecodeInputBurst);

VideoPage Filled(std::uint8_t character, std::uint8_t attribute) {
  VideoPage page{};
  // Cell n takes two bytes, its character at 2n and its attribute at 2n + 1.
  for (int i = 0; i < kVideoBytes; i += 2) {
    page[i] = character;
    page[i + 1] = attribute;
  }
  return page;
}

void ChangedCellsOfAFrame(benchmark::State& state) {
  ShownScreen shown;
  // The screen to compare with is set once, outside the timed loop; the page then differs from it
  // in the character of cell 1000 alone.
  shown.Shown(Filled(' ', 0x07));
  VideoPage page = Filled(' ', 0x07);
  page[2 * 1000] = 'X';
  for (auto _ : state) {
    benchmark::DoNotOptimize(shown.Changes(page));
  }
}
BENCHMARK(ChangedCellsOfAFrame);

// A device on a pseudo-terminal, its output read and dropped.
class PresentFixture : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& state) override {
    terminal_ = std::make_unique<testing::PseudoTerminal>(kColumns, kRows);
    TerminalGuard::Options options;
    options.terminal_type = "xterm-256color";
    options.catch_signals = false;
    options.input_fd = terminal_->terminal_fd();
    options.output_fd = terminal_->terminal_fd();
    auto opened = TerminalGuard::Open(options);
    if (!opened.guard) {
      // After SkipWithError the benchmark's loop runs no pass, so the null device_ is never used.
      state.SkipWithError(opened.error.c_str());
      return;
    }
    guard_ = std::move(opened.guard);
    device_ = std::make_unique<TerminalDevice>(*guard_, speaker_);
  }
  void TearDown(benchmark::State&) override {
    // Taken down in the reverse order of SetUp: the device was built on the guard, and the guard
    // on the terminal's descriptor.
    device_.reset();
    guard_.reset();
    terminal_.reset();
  }

 protected:
  std::unique_ptr<testing::PseudoTerminal> terminal_;
  SilentSpeaker speaker_;
  std::unique_ptr<TerminalGuard> guard_;
  std::unique_ptr<TerminalDevice> device_;
};

BENCHMARK_F(PresentFixture, PresentOneChangedCell)(benchmark::State& state) {
  std::uint8_t c = 'a';
  for (auto _ : state) {
    device_->Video()[2 * 1000] = c;
    // The letter differs from the one before, even where 'z' goes back to 'a', so each Present has
    // a changed cell to send.
    c = c == 'z' ? 'a' : static_cast<std::uint8_t>(c + 1);
    device_->Present();
  }
}

BENCHMARK_F(PresentFixture, PresentWholeScreenChanged)
(benchmark::State& state) {
  // The two pages differ in both character and attribute, so every cell changes at each turn.
  const VideoPage pages[2] = {Filled(0xB1, 0x1F), Filled(0xDB, 0x4E)};
  int i = 0;
  for (auto _ : state) {
    // i goes 1, 0, 1, so pages[1] comes first and no page follows itself. The copy of the page is
    // timed along with Present.
    device_->Video() = pages[i ^= 1];
    device_->Present();
  }
}

}  // namespace
}  // namespace zorvelan

BENCHMARK_MAIN();
