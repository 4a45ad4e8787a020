// SPDX-License-Identifier: GPL-3.0-or-later
// A 10,000-state automaton read and run as --lote and --traza run it: the
// table form (ten digit classes) and a JFLAP file (two, which keeps its
// 20,000 transitions within the 4 MiB a file may take) read and checked,
// then --lote's engine over 100,000 lines of digits on one thread and the
// trace of one line of 254 digits, the output thrown away. Prints the best
// time of each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "app/automaton_file.hpp"
#include "app/printing/automaton_trace.hpp"
#include "app/printing/batch_table.hpp"
#include "automaton/files/jflap_page_form.hpp"
#include "bench/null_buffer.hpp"
#include "tests/support/large_automaton.hpp"

namespace zorvelan {
namespace {

using std::chrono::steady_clock;

constexpr int kRuns = 5;  // the best of these is kept
constexpr std::size_t kLineCount = 100'000;

double BestSeconds(const std::function<bool()>& work) {
  double best = -1;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = steady_clock::now();
    if (!work()) {
      return -1;
    }
    const double seconds =
        std::chrono::duration<double>(steady_clock::now() - start).count();
    best = best < 0 ? seconds : std::min(best, seconds);
  }
  return best;
}

// Lines of 1 to 12 digits of the automaton's base, a few accepted.
std::string MakeLines(const testing::LargeAutomaton& shape) {
  std::mt19937 generator(27);
  std::string text;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const std::size_t length = 1 + generator() % 12;
    for (std::size_t d = 0; d < length; ++d) {
      text += static_cast<char>('0' + generator() % shape.base);
    }
    text += '\n';
  }
  return text;
}

void Measure(const char* form, const testing::LargeAutomaton& shape,
             const std::string& text) {
  std::optional<AutomatonDefinition> definition;
  const double read = BestSeconds([&] {
    DefinitionRead got = ReadAutomatonText(text);
    auto* made = std::get_if<AutomatonDefinition>(&got);
    if (made == nullptr) {
      return false;
    }
    definition = std::move(*made);
    return true;
  });
  if (read < 0) {
    std::printf("%s: could not be read\n", form);
    return;
  }
  const std::string lines = MakeLines(shape);
  const double batch = BestSeconds([&] {
    std::istringstream in(lines);
    bench::NullBuffer buffer;
    std::ostream out(&buffer);
    const BatchInput source{"-", &in};
    return WriteBatchTable({&source, 1}, out, {.threads = 1}, *definition)
               .status == BatchStatus::kOk;
  });
  const std::string long_line(kMaxScanLine, '1');
  const double trace = BestSeconds([&] {
    bench::NullBuffer buffer;
    std::ostream out(&buffer);
    (void)TraceLine(long_line, out, *definition);
    return true;
  });
  std::printf(
      "%-28s %5.1f KiB, read and checked in %7.2f ms; --lote %6.1f ns per "
      "line; --traza of %zu characters %6.2f ms\n",
      form, static_cast<double>(text.size()) / 1024, read * 1e3,
      batch / static_cast<double>(kLineCount) * 1e9, kMaxScanLine, trace * 1e3);
}

}  // namespace
}  // namespace zorvelan

int main() {
  using namespace zorvelan;
  const testing::LargeAutomaton decimal;
  const testing::LargeAutomaton binary{.base = 2};
  std::printf("A %zu-state automaton, best of %d runs; --lote over %zu lines\n",
              decimal.states, kRuns, kLineCount);
  Measure("table form, 10 digits", decimal,
          testing::LargeAutomatonTable(decimal));
  Measure("JFLAP file, 2 digits", binary, testing::LargeAutomatonJflap(binary));
  Measure("table form, 2 digits", binary, testing::LargeAutomatonTable(binary));
  // The page's reading of the same JFLAP file, from the form its script
  // makes of what the browser's parser found.
  const std::string jflap = testing::LargeAutomatonJflap(binary);
  const std::string form = testing::LargeAutomatonPageForm(binary);
  const double page = BestSeconds([&] {
    return std::holds_alternative<AutomatonDefinition>(
        ReadJflapPageForm(jflap, form));
  });
  std::printf("%-28s %5.1f KiB of form, read and checked in %7.2f ms\n",
              "the page's JFLAP form", static_cast<double>(form.size()) / 1024,
              page * 1e3);
  return 0;
}
