// SPDX-License-Identifier: GPL-3.0-or-later
// --lote's engine with a teacher's automaton against the program's own, on
// one thread over the same million generated lines held in memory, the
// output thrown away: the program's automaton built in, the same loaded
// from examples/entero.txt, that table read as a plain automaton (without
// its "tipo: entero", so the same states and classes run through the plain
// step), and the identifiers. Prints the time per line of each and its
// ratio to the built-in one's; the plain automata are meant to stay within
// 1.5 times.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <variant>
#include <vector>

#include "app/printing/batch_table.hpp"
#include "automaton/files/definition_table.hpp"
#include "bench/null_buffer.hpp"

namespace zorvelan {
namespace {

using std::chrono::steady_clock;

constexpr std::size_t kLineCount = 1'000'000;
constexpr int kRuns = 5;  // the best of these is kept

// Numbers (some out of range), blanks and signs, slips, lines too long for
// the field, identifiers and a few odd ones.
std::string MakeInput() {
  std::mt19937 generator(14);
  const auto below = [&generator](unsigned n) { return generator() % n; };
  std::string text;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const unsigned kind = below(100);
    if (kind < 50) {
      text += std::to_string(static_cast<int>(below(80'001)) - 40'000);
    } else if (kind < 65) {
      text += std::string(below(3), ' ') + "-" + std::to_string(below(33'000));
    } else if (kind < 80) {
      text += std::to_string(below(1'000)) + "x";
    } else if (kind < 90) {
      text += "v" + std::to_string(below(1'000)) + "_a";
    } else {
      text += "123456789012";
    }
    text += '\n';
  }
  return text;
}

using bench::NullBuffer;

std::string FileText(const std::string& name) {
  std::ifstream in(std::string(ZORVELAN_SOURCE_DIR) + "/examples/" + name,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<AutomatonDefinition> Read(const std::string& text) {
  DefinitionRead read = ReadDefinitionTable(text);
  if (auto* definition = std::get_if<AutomatonDefinition>(&read)) {
    return std::move(*definition);
  }
  return std::nullopt;
}

double BestSecondsPerLine(const std::string& input,
                          const AutomatonDefinition& definition) {
  double best = -1;
  for (int run = 0; run < kRuns; ++run) {
    std::istringstream in(input);
    NullBuffer buffer;
    std::ostream out(&buffer);
    const BatchInput source{"-", &in};
    const auto start = steady_clock::now();
    const BatchResult result =
        WriteBatchTable({&source, 1}, out, {.threads = 1}, definition);
    const double seconds =
        std::chrono::duration<double>(steady_clock::now() - start).count();
    if (result.status != BatchStatus::kOk) {
      return -1;
    }
    best = best < 0 ? seconds : std::min(best, seconds);
  }
  return best / static_cast<double>(kLineCount);
}

}  // namespace
}  // namespace zorvelan

int main() {
  using namespace zorvelan;
  const std::string input = MakeInput();
  std::string entero = FileText("entero.txt");
  std::string plain_entero = entero;
  const std::size_t kind = plain_entero.find("tipo: entero\n");
  if (kind != std::string::npos) {
    plain_entero.erase(kind, std::string("tipo: entero\n").size());
  }
  struct Variant {
    const char* name;
    std::optional<AutomatonDefinition> definition;
  };
  const Variant variants[] = {
      {"built in", BuiltInDefinition()},
      {"entero.txt", Read(entero)},
      {"entero.txt as a plain automaton", Read(plain_entero)},
      {"identificadores.txt", Read(FileText("identificadores.txt"))},
  };
  // A first run warms the caches and the allocator for all of them.
  (void)BestSecondsPerLine(input, *variants[0].definition);
  std::vector<double> seconds;
  for (const Variant& variant : variants) {
    seconds.push_back(variant.definition
                          ? BestSecondsPerLine(input, *variant.definition)
                          : -1);
  }
  std::printf("--lote on one thread, %zu lines, best of %d runs\n", kLineCount,
              kRuns);
  for (std::size_t i = 0; i < std::size(variants); ++i) {
    const Variant& variant = variants[i];
    if (!variant.definition || seconds[i] < 0) {
      std::printf("%s: could not be read or run\n", variant.name);
      continue;
    }
    std::printf("%-32s %6.1f ns per line, %.2f times the built-in one's%s\n",
                variant.name, seconds[i] * 1e9, seconds[i] / seconds[0],
                variant.definition->kind == AutomatonKind::kPlain
                    ? " (aim: at most 1.50)"
                    : "");
  }
  return 0;
}
