// SPDX-License-Identifier: GPL-3.0-or-later
// Times ScanInteger against the standard library's integer parser on one
// fixed set of typed lines, and prints how the two compare per line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "input/field_rules.hpp"

namespace zorvelan {
namespace {

constexpr std::size_t kLineCount = 4096;
constexpr int kLargestMagnitude = 32767;

// Lines such as a user types into the field: mostly numbers, some with
// blanks or a sign, some too large, some mistyped, a few empty or blank.
std::vector<std::string> MakeLines() {
  std::mt19937 generator(1'988);
  const auto below = [&generator](unsigned n) { return generator() % n; };
  const auto number = [&](int largest) {
    const int magnitude = static_cast<int>(below(largest + 1U));
    return std::to_string(below(4) == 0 ? -magnitude : magnitude);
  };
  std::vector<std::string> lines;
  lines.reserve(kLineCount);
  while (lines.size() < kLineCount) {
    std::string line;
    const unsigned kind = below(100);
    if (kind < 45) {  // a plain number, often short
      line = number(below(2) == 0 ? 999 : kLargestMagnitude);
    } else if (kind < 55) {  // blanks around it, or an explicit plus
      line = std::string(below(3), ' ') + (below(2) == 0 ? "+" : "") +
             number(kLargestMagnitude) + std::string(below(3), ' ');
    } else if (kind < 70) {  // too large
      line = std::to_string(kLargestMagnitude + 1 + below(1'000'000));
    } else if (kind < 90) {  // a slip of the finger somewhere in a number
      line = number(kLargestMagnitude);
      static constexpr std::string_view kSlips = "a.,x- +O";
      line[below(static_cast<unsigned>(line.size()))] =
          kSlips[below(kSlips.size())];
    } else {  // nothing that could be a number
      static constexpr std::string_view kOddLines[] = {"",    " ",  "+",  "-",
                                                       "abc", "- ", "1e3"};
      line = kOddLines[below(std::size(kOddLines))];
    }
    line.resize(std::min(line.size(), kFieldLength));
    lines.push_back(line);
  }
  return lines;
}

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = MakeLines();
  return lines;
}

// The standard parser as it comes: no blanks, no plus sign.
bool FromCharsInt16(std::string_view line, std::int16_t& value) {
  const char* end = line.data() + line.size();
  const auto [stop, error] = std::from_chars(line.data(), end, value);
  return error == std::errc{} && stop == end;
}

// The standard parser inside the automaton's grammar: blanks, a sign,
// blanks, the digits with the same range, blanks.
bool FromCharsLikeTheAutomaton(std::string_view line, std::int16_t& value) {
  const char* at = line.data();
  const char* const end = at + line.size();
  const auto skip_blanks = [&] {
    while (at != end && *at == ' ') {
      ++at;
    }
  };
  skip_blanks();
  bool negative = false;
  if (at != end && (*at == '+' || *at == '-')) {
    negative = *at == '-';
    ++at;
    skip_blanks();
  }
  if (at == end || *at < '0' || *at > '9') {
    return false;
  }
  int magnitude = 0;
  const auto [stop, error] = std::from_chars(at, end, magnitude);
  if (error != std::errc{} || magnitude > kLargestMagnitude) {
    return false;
  }
  at = stop;
  skip_blanks();
  if (at != end) {
    return false;
  }
  value = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
  return true;
}

void BM_ScanInteger(benchmark::State& state) {
  const auto& lines = Lines();
  for (auto _ : state) {
    for (const std::string& line : lines) {
      benchmark::DoNotOptimize(ScanInteger(line));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_ScanInteger);

// The same scan reached through the program's definition, as --lote runs
// it: the definition's kind, not its entries, picks the byte-indexed table.
void BM_ScanIntegerOnTheDefinition(benchmark::State& state) {
  const auto& lines = Lines();
  const AutomatonDefinition definition = BuiltInDefinition();
  for (auto _ : state) {
    for (const std::string& line : lines) {
      benchmark::DoNotOptimize(ScanInteger(line, definition));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_ScanIntegerOnTheDefinition);

void BM_FromCharsInt16(benchmark::State& state) {
  const auto& lines = Lines();
  for (auto _ : state) {
    for (const std::string& line : lines) {
      std::int16_t value = 0;
      benchmark::DoNotOptimize(FromCharsInt16(line, value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_FromCharsInt16);

void BM_FromCharsLikeTheAutomaton(benchmark::State& state) {
  const auto& lines = Lines();
  for (auto _ : state) {
    for (const std::string& line : lines) {
      std::int16_t value = 0;
      benchmark::DoNotOptimize(FromCharsLikeTheAutomaton(line, value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_FromCharsLikeTheAutomaton);

// The console report as usual, plus the best CPU time per line of each
// benchmark for the comparison printed at the end.
class PerLineReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text: the report is as often read from a log as from a terminal.
  PerLineReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) {
        continue;
      }
      const double seconds = run.GetAdjustedCPUTime() /
                             benchmark::GetTimeUnitMultiplier(run.time_unit);
      const double nanoseconds_per_line =
          seconds * 1e9 / static_cast<double>(Lines().size());
      const std::string name = run.run_name.function_name;
      const auto found = best_.find(name);
      if (found == best_.end() || nanoseconds_per_line < found->second) {
        best_[name] = nanoseconds_per_line;
      }
    }
  }

  // Nanoseconds per line, or nothing when the benchmark did not run.
  const double* Best(const std::string& name) const {
    const auto found = best_.find(name);
    return found == best_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, double> best_;
};

void PrintMix() {
  int accepted = 0;
  int invalid = 0;
  int out_of_range = 0;
  for (const std::string& line : Lines()) {
    const ScanOutcome outcome = ScanInteger(line);
    accepted += outcome.error_code == 0;
    invalid += outcome.error_code == kInvalidNumberCode;
    out_of_range += outcome.error_code == kRangeErrorCode;
  }
  std::cout << Lines().size() << " lines of up to " << kFieldLength
            << " characters: " << accepted << " accepted, " << invalid
            << " rejected with " << kInvalidNumberCode << ", " << out_of_range
            << " with " << kRangeErrorCode << "\n";
}

void PrintRatios(const PerLineReporter& reporter) {
  const double* scan = reporter.Best("BM_ScanInteger");
  if (scan == nullptr) {
    return;
  }
  std::cout << std::fixed << std::setprecision(2) << "\nScanInteger: " << *scan
            << " ns per line\n";
  if (const double* on_definition =
          reporter.Best("BM_ScanIntegerOnTheDefinition")) {
    std::cout << "ScanInteger on the program's definition: " << *on_definition
              << " ns per line\n";
  }
  for (const char* baseline :
       {"BM_FromCharsInt16", "BM_FromCharsLikeTheAutomaton"}) {
    if (const double* other = reporter.Best(baseline)) {
      std::cout << baseline << ": " << *other
                << " ns per line; ScanInteger takes " << *scan / *other
                << " times as long\n";
    }
  }
  if (const double* wrapped = reporter.Best("BM_FromCharsLikeTheAutomaton")) {
    std::cout << "aim: ScanInteger within 1.5 times "
                 "BM_FromCharsLikeTheAutomaton; now "
              << *scan / *wrapped
              << " (on a busy machine, run with --benchmark_repetitions=10)\n";
  }
}

}  // namespace
}  // namespace zorvelan

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  zorvelan::PrintMix();
  zorvelan::PerLineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  zorvelan::PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
