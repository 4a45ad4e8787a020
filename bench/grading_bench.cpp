// SPDX-License-Identifier: GPL-3.0-or-later
// The grading's speed: a class of 1,000 students' automata of 10 to 30
// states graded against one reference of 10 (a third the reference's
// language written another way, with its states shuffled and some doubled,
// a third the same with one change, a third at random), on every core and
// on one, each row made as --corregir --csv makes it and the output thrown
// away; and one --comparar of two automata of 10,000 states, equivalent and
// not. The automata are built in memory, as no file holds more than 16
// states. Prints the best of a few runs of each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/grading_command.hpp"
#include "app/printing/grading_text.hpp"
#include "bench/null_buffer.hpp"
#include "grading/language_comparison.hpp"
#include "grading/student_grade.hpp"
#include "platform/ordered_pipeline.hpp"

namespace zorvelan {
namespace {

using std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr std::size_t kStudents = 1000;
constexpr std::size_t kReferenceStates = 10;
constexpr std::size_t kLargeStates = 10'000;

// A complete automaton over «a», «b» and «c», one letter each.
GradingDfa RandomDfa(std::mt19937& random, std::size_t states) {
  GradingDfa dfa;
  dfa.letter_of.fill(kNoLetter);
  for (const char c : {'a', 'b', 'c'}) {
    dfa.letter_of[static_cast<std::uint8_t>(c)] =
        static_cast<std::uint16_t>(dfa.letter_names.size());
    dfa.letter_names.emplace_back(1, c);
    dfa.named[static_cast<std::uint8_t>(c)] = true;
  }
  for (std::size_t s = 0; s < states; ++s) {
    dfa.state_names.push_back("q" + std::to_string(s));
    dfa.accepting.push_back(random() % 2 == 0);
    for (std::size_t l = 0; l < dfa.LetterCount(); ++l) {
      dfa.next.push_back(static_cast<std::uint32_t>(random() % states));
    }
  }
  return dfa;
}

// The same language with `states` states: the reference's shuffled, and
// copies of some of them that a few entries lead to instead.
GradingDfa Rewritten(std::mt19937& random, const GradingDfa& reference,
                     std::size_t states) {
  const std::size_t original = reference.StateCount();
  std::vector<std::uint32_t> order(states);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), random);
  // State i of the new one stands for reference state copy_of[i].
  std::vector<std::uint32_t> copy_of(states);
  for (std::size_t i = 0; i < states; ++i) {
    copy_of[i] =
        static_cast<std::uint32_t>(i < original ? i : random() % original);
  }
  GradingDfa dfa = reference;
  dfa.state_names.assign(states, "");
  dfa.accepting.assign(states, false);
  dfa.next.assign(states * dfa.LetterCount(), kNoGradingState);
  for (std::size_t i = 0; i < states; ++i) {
    const std::uint32_t from = order[i];
    dfa.state_names[from] = "e" + std::to_string(from);
    dfa.accepting[from] = reference.accepting[copy_of[i]];
    for (std::uint16_t l = 0; l < dfa.LetterCount(); ++l) {
      const std::uint32_t to = reference.Next(copy_of[i], l);
      // The original or, now and then, a copy of it.
      std::uint32_t target = to;
      for (std::size_t j = original; j < states; ++j) {
        if (copy_of[j] == to && random() % 2 == 0) {
          target = static_cast<std::uint32_t>(j);
        }
      }
      dfa.Next(from, l) = order[target];
    }
  }
  dfa.start = order[reference.start];
  return dfa;
}

std::vector<GradingDfa> MakeClass(std::mt19937& random,
                                  const GradingDfa& reference) {
  std::vector<GradingDfa> students;
  for (std::size_t i = 0; i < kStudents; ++i) {
    const std::size_t states = 10 + random() % 21;
    GradingDfa student = Rewritten(random, reference, states);
    if (i % 3 == 1) {
      if (random() % 2 == 0) {
        const std::size_t s = random() % states;
        student.accepting[s] = !student.accepting[s];
      } else {
        student.next[random() % student.next.size()] =
            static_cast<std::uint32_t>(random() % states);
      }
    } else if (i % 3 == 2) {
      student = RandomDfa(random, states);
    }
    students.push_back(std::move(student));
  }
  return students;
}

double GradeClass(const GradingDfa& reference,
                  const std::vector<GradingDfa>& students, unsigned threads,
                  std::size_t& right) {
  double best = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    std::size_t bytes = 0;
    right = 0;
    const auto start = steady_clock::now();
    GradeRowsInOrder(
        students.size(), threads,
        [&](std::size_t i) {
          return GradingRow{.file = "alumno" + std::to_string(i) + ".jff",
                            .grade = GradeStudent(reference, students[i]),
                            .failure = {}};
        },
        [&](GradingRow& row) {
          bytes += GradingCsvRow(row, CsvDialect::kRfc4180).size();
          right += row.grade->right;
        });
    const std::chrono::duration<double, std::milli> took =
        steady_clock::now() - start;
    best = std::min(best, took.count());
    if (bytes == 0) {
      std::printf("no rows\n");
    }
  }
  return best;
}

double TimeComparison(const GradingDfa& first, const GradingDfa& second,
                      LanguageComparison& comparison) {
  double best = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = steady_clock::now();
    comparison = CompareLanguages(first, second);
    const std::chrono::duration<double, std::milli> took =
        steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// An automaton in the table form, as a student's file holds it.
std::string TableText(const GradingDfa& dfa) {
  std::string text = "estados:";
  std::string finals;
  for (std::size_t s = 0; s < dfa.StateCount(); ++s) {
    text += " " + dfa.state_names[s];
    if (dfa.accepting[s]) {
      finals += " " + dfa.state_names[s];
    }
  }
  text += "\ninicial: " + dfa.state_names[dfa.start] + "\nfinales:" + finals +
          "\nclase a = a\nclase b = b\nclase c = c\ntabla:\n   a b c\n";
  for (std::size_t s = 0; s < dfa.StateCount(); ++s) {
    text += dfa.state_names[s];
    for (std::uint16_t l = 0; l < dfa.LetterCount(); ++l) {
      const std::uint32_t to = dfa.Next(static_cast<std::uint32_t>(s), l);
      text += " " + (to == kNoGradingState ? "-" : dfa.state_names[to]);
    }
    text += "\n";
  }
  return text;
}

// The whole command over a folder of files of 10 to 16 states, the most a
// file holds: reading and parsing included.
void GradeFolder(std::mt19937& random, const GradingDfa& reference,
                 unsigned cores) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("zorvelan-grading-bench-" + std::to_string(random()));
  std::filesystem::create_directory(folder);
  GradingRequest request;
  request.reference.text = (folder / "profesor.txt").string();
  std::ofstream(request.reference.text) << TableText(reference);
  for (std::size_t i = 0; i < kStudents; ++i) {
    GradingDfa student = Rewritten(random, reference, 10 + random() % 7);
    if (i % 2 == 1) {
      student.next[random() % student.next.size()] =
          static_cast<std::uint32_t>(random() % student.StateCount());
    }
    request.students.push_back(
        (folder / ("alumno" + std::to_string(i) + ".txt")).string());
    std::ofstream(request.students.back()) << TableText(student);
  }
  request.options.format = BatchFormat::kCsv;
  for (const unsigned threads : {cores, 1U}) {
    request.options.threads = threads;
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
      bench::NullBuffer nothing;
      std::ostream out(&nothing);
      std::ostringstream err;
      const auto start = steady_clock::now();
      const int exit_code = RunGrading(request, out, err);
      const std::chrono::duration<double, std::milli> took =
          steady_clock::now() - start;
      best = std::min(best, took.count());
      if (exit_code != 0) {
        std::printf("%s", err.str().c_str());
      }
    }
    std::printf(
        "--corregir --csv, %zu ficheros de 10 a 16 estados: %.1f ms en %u "
        "hilos\n",
        kStudents, best, threads);
  }
  std::filesystem::remove_all(folder);
}

void Main() {
  std::mt19937 random(29);
  const GradingDfa reference = RandomDfa(random, kReferenceStates);
  const std::vector<GradingDfa> students = MakeClass(random, reference);
  const unsigned cores = PipelineThreads(0);
  std::size_t right = 0;
  const double all = GradeClass(reference, students, cores, right);
  const double one = GradeClass(reference, students, 1, right);
  std::printf(
      "--corregir, %zu alumnos de 10 a 30 estados (%zu correctos): %.1f ms "
      "en %u hilos, %.1f ms en uno\n",
      students.size(), right, all, cores, one);
  GradeFolder(random, reference, cores);

  const GradingDfa large = RandomDfa(random, kLargeStates);
  const GradingDfa same = Rewritten(random, large, kLargeStates);
  GradingDfa flipped = same;
  const std::size_t flip = random() % kLargeStates;
  flipped.accepting[flip] = !flipped.accepting[flip];
  const GradingDfa other = RandomDfa(random, kLargeStates);
  for (const auto& [name, second] :
       {std::pair<const char*, const GradingDfa*>{"equivalentes", &same},
        {"un estado final cambiado", &flipped},
        {"al azar", &other}}) {
    LanguageComparison comparison;
    const double took = TimeComparison(large, *second, comparison);
    const auto length = [](const std::optional<std::string>& line) {
      return line ? std::to_string(line->size()) + " caracteres"
                  : std::string("ninguna");
    };
    std::printf(
        "--comparar, dos de %zu estados, %s: %.2f ms (%s; A no B: %s, "
        "B no A: %s)\n",
        kLargeStates, name, took,
        comparison.status == ComparisonStatus::kEquivalent ? "equivalentes"
                                                           : "distintos",
        length(comparison.first_only).c_str(),
        length(comparison.second_only).c_str());
  }
}

}  // namespace
}  // namespace zorvelan

int main() { zorvelan::Main(); }
