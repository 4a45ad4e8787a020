// SPDX-License-Identifier: GPL-3.0-or-later
// Times --lote's engine in-process over a million generated lines held in
// memory, its output thrown away: on one thread (the row writer's own cost)
// and on every core, so that the two can be compared without the disk.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/printing/batch_table.hpp"
#include "bench/null_buffer.hpp"

namespace zorvelan {
namespace {

constexpr std::size_t kLineCount = 1'000'000;

// Numbers (some out of range), blanks and signs, slips, lines too long for
// the field and a few odd ones, as the ratio benchmark writes.
std::string MakeInput() {
  std::mt19937 generator(14);
  const auto below = [&generator](unsigned n) { return generator() % n; };
  std::string text;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const unsigned kind = below(100);
    if (kind < 60) {
      text += std::to_string(static_cast<int>(below(80'001)) - 40'000);
    } else if (kind < 75) {
      text += std::string(below(3), ' ') + "-" + std::to_string(below(33'000));
    } else if (kind < 90) {
      text += std::to_string(below(1'000)) + "x";
    } else {
      text += "123456789012";
    }
    text += '\n';
  }
  return text;
}

using bench::NullBuffer;

void BM_BatchTable(benchmark::State& state) {
  const std::string input = MakeInput();
  const BatchOptions options{.threads = static_cast<unsigned>(state.range(0))};
  for (auto _ : state) {
    std::istringstream in(input);
    NullBuffer buffer;
    std::ostream out(&buffer);
    const BatchInput source{"-", &in};
    benchmark::DoNotOptimize(WriteBatchTable({&source, 1}, out, options));
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * kLineCount));
}
// 1: one thread; 0: every core.
BENCHMARK(BM_BatchTable)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvelan

BENCHMARK_MAIN();
