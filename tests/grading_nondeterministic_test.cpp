// SPDX-License-Identifier: GPL-3.0-or-later
// --comparar and --corregir over nondeterministic automata and expressions:
// equivalent pairs across the forms, the shortest counterexamples of
// random NFAs against a search that runs them path by path, a class folder
// of every form in order, the mark of an NFA as that of a deterministic
// file of its subset construction, a «resto» class weighing one character
// in either form, and the subset construction's bound as a row.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/grading_command.hpp"
#include "constructions/subset_construction.hpp"
#include "grading/student_grade.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::RunWithInput;

// An NFA over «a» and «b» as these tests hold it, apart from the program's
// own: states s0 (the start) to sN, and moves on a character or, on '\0',
// on the empty string.
struct PathNfa {
  struct Move {
    std::size_t from;
    char read;
    std::size_t to;
  };
  std::vector<bool> accepting;
  std::vector<Move> moves;
};

// Whether some path of `nfa` from s0 reads `line` whole and ends in an
// accepting state, found by trying every path; the places already tried
// (a state at a position) are not tried again, so λ loops end.
bool PathNfaAccepts(const PathNfa& nfa, const std::string& line) {
  std::set<std::pair<std::size_t, std::size_t>> tried;
  std::vector<std::pair<std::size_t, std::size_t>> pending = {{0, 0}};
  while (!pending.empty()) {
    const auto [state, at] = pending.back();
    pending.pop_back();
    if (!tried.insert({state, at}).second) {
      continue;
    }
    if (at == line.size() && nfa.accepting[state]) {
      return true;
    }
    for (const PathNfa::Move& move : nfa.moves) {
      if (move.from != state) {
        continue;
      }
      if (move.read == '\0') {
        pending.emplace_back(move.to, at);
      } else if (at < line.size() && line[at] == move.read) {
        pending.emplace_back(move.to, at + 1);
      }
    }
  }
  return false;
}

// The table form of `nfa`, with sets and a λ column.
std::string PathNfaTable(const PathNfa& nfa) {
  const std::size_t states = nfa.accepting.size();
  const auto name = [](std::size_t s) { return "s" + std::to_string(s); };
  std::string text = "estados:";
  std::string finals = "finales:";
  for (std::size_t s = 0; s < states; ++s) {
    text += " " + name(s);
    if (nfa.accepting[s]) {
      finals += " " + name(s);
    }
  }
  text += "\ninicial: s0\n" + finals +
          "\nclase a = a\nclase b = b\ntabla:\n    a  b  λ\n";
  for (std::size_t s = 0; s < states; ++s) {
    text += name(s);
    for (const char read : {'a', 'b', '\0'}) {
      std::set<std::size_t> to;
      for (const PathNfa::Move& move : nfa.moves) {
        if (move.from == s && move.read == read) {
          to.insert(move.to);
        }
      }
      std::string cell;
      for (const std::size_t t : to) {
        cell += (cell.empty() ? "" : ",") + name(t);
      }
      text += "  " + (to.empty()       ? "-"
                      : to.size() == 1 ? cell
                                       : "{" + cell + "}");
    }
    text += "\n";
  }
  return text;
}

PathNfa RandomPathNfa(std::mt19937& random) {
  PathNfa nfa;
  const std::size_t states = 1 + random() % 4;
  for (std::size_t s = 0; s < states; ++s) {
    nfa.accepting.push_back(random() % 3 == 0);
  }
  for (std::size_t s = 0; s < states; ++s) {
    for (const char read : {'a', 'b'}) {
      for (std::size_t count = random() % 3; count > 0; --count) {
        nfa.moves.push_back({s, read, random() % states});
      }
    }
    if (random() % 4 == 0) {
      nfa.moves.push_back({s, '\0', random() % states});
    }
  }
  return nfa;
}

// The strings over «a» and «b» up to `longest` characters, shortest first
// and then in byte order, the order of the counterexamples.
std::vector<std::string> StringsUpTo(std::size_t longest) {
  std::vector<std::string> strings = {""};
  for (std::size_t from = 0; strings[from].size() < longest; ++from) {
    strings.push_back(strings[from] + "a");
    strings.push_back(strings[from] + "b");
  }
  return strings;
}

class GradingNondeterministicTest : public ::testing::Test {
 protected:
  std::string File(std::string_view name, std::string_view text) {
    return folder_.File(name, text);
  }

  testing::ScratchFolder folder_;
};

// Strings of «a» and «b» that end in «abb», deterministic.
constexpr std::string_view kNfaGradeAbb =
    "estados: P Q R S\ninicial: P\nfinales: S\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  R\nR  Q  S\nS  Q  P\n";

// The same as a JFLAP expression.
constexpr std::string_view kNfaGradeAbbExpression =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><structure>\n"
    "\t<type>re</type>\n\t<expression>(b+a)*abb</expression>\n</structure>\n";

// The same as a JFLAP NFA: several transitions on «a», a string and a λ.
constexpr std::string_view kNfaGradeAbbNfa =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<structure>\n\t<type>fa</type>\n\t<automaton>\n"
    "\t\t<state id=\"0\" name=\"q0\"><initial/></state>\n"
    "\t\t<state id=\"1\" name=\"q1\"></state>\n"
    "\t\t<state id=\"2\" name=\"q2\"><final/></state>\n"
    "\t\t<transition><from>0</from><to>0</to><read>a</read></transition>\n"
    "\t\t<transition><from>0</from><to>0</to><read>b</read></transition>\n"
    "\t\t<transition><from>0</from><to>1</to><read>a</read></transition>\n"
    "\t\t<transition><from>1</from><to>2</to><read>bb</read></transition>\n"
    "\t</automaton>\n</structure>\n";

// b*a with λ moves the closure follows, and b*a by hand (no way on from Q).
constexpr std::string_view kNfaGradeBStarALambda =
    "estados: p q r s\ninicial: p\nfinales: s\nclase a = a\nclase b = b\n"
    "tabla:\n    a  b  λ\np   -  p  q\nq   r  -  -\nr   -  -  s\ns   -  -  -\n";
constexpr std::string_view kNfaGradeBStarA =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  -  -\n";

// Strings of «a» and «b» that end in «a».
constexpr std::string_view kNfaGradeEndsInA =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n";

// The NFA's own subset construction, as the program writes it (the empty
// set a state of its own).
std::string SubsetConstructionTable(const std::string& nfa) {
  const testing::CommandLineRun written =
      RunWithInput({"--automata", nfa, "--afn", "--determinista", "--tabla",
                    "--como-fichero"});
  EXPECT_EQ(written.exit_code, 0) << written.err;
  return written.out;
}

struct NfaGradeEquivalence {
  std::string name;
  std::string first;
  std::string second;
  int exit_code;
  std::string out;
};

void ExpectComparisons(const std::vector<NfaGradeEquivalence>& cases) {
  for (const NfaGradeEquivalence& c : cases) {
    const testing::CommandLineRun got =
        RunWithInput({"--comparar", c.first, c.second});
    EXPECT_EQ(got.exit_code, c.exit_code) << c.name << "\n" << got.err;
    // The cases say {A} and {B} for the two files' names.
    std::string out = c.out;
    for (const auto& [side, name] : {std::pair{std::string("{A}"), c.first},
                                     std::pair{std::string("{B}"), c.second}}) {
      for (std::size_t at = 0; (at = out.find(side, at)) != std::string::npos;
           at += name.size()) {
        out.replace(at, side.size(), name);
      }
    }
    EXPECT_EQ(got.out, out) << c.name;
    EXPECT_EQ(got.err, "") << c.name;
  }
}

TEST_F(GradingNondeterministicTest, EquivalentAcrossTheTableForms) {
  const std::string lambda = File("lambda.txt", kNfaGradeBStarALambda);
  const std::string subsets =
      File("subconjuntos.txt", SubsetConstructionTable(lambda));
  const std::string by_hand = File("a_mano.txt", kNfaGradeBStarA);
  const std::string ends_in_a = File("acaba_en_a.txt", kNfaGradeEndsInA);
  ExpectComparisons({
      {"an NFA and its subset construction", lambda, subsets, 0,
       "{A} y {B} aceptan el mismo lenguaje\n"},
      {"an NFA with λ and a DFA by hand", lambda, by_hand, 0,
       "{A} y {B} aceptan el mismo lenguaje\n"},
      {"a DFA by hand and an NFA with λ", by_hand, lambda, 0,
       "{A} y {B} aceptan el mismo lenguaje\n"},
      {"an NFA with λ and a larger language", lambda, ends_in_a, 1,
       "{B} acepta «aa» y {A} no\n"},
  });
}

#if !defined(__EMSCRIPTEN__)
// The browser's build reads no JFLAP file on the command line.
TEST_F(GradingNondeterministicTest, EquivalentAcrossTheJflapForms) {
  const std::string nfa = File("afn.jff", kNfaGradeAbbNfa);
  const std::string subsets =
      File("subconjuntos.txt", SubsetConstructionTable(nfa));
  const std::string dfa = File("afd.txt", kNfaGradeAbb);
  const std::string expression = File("expresion.jff", kNfaGradeAbbExpression);
  const std::string lambda = File("lambda.txt", kNfaGradeBStarALambda);
  ExpectComparisons({
      {"an NFA and its subset construction", nfa, subsets, 0,
       "{A} y {B} aceptan el mismo lenguaje\n"},
      {"an expression and a DFA", expression, dfa, 0,
       "{A} y {B} aceptan el mismo lenguaje\n"},
      {"a DFA and an expression", dfa, expression, 0,
       "{A} y {B} aceptan el mismo lenguaje\n"},
      {"an expression and an NFA", expression, nfa, 0,
       "{A} y {B} aceptan el mismo lenguaje\n"},
      {"two NFAs apart", nfa, lambda, 1,
       "{A} acepta «abb» y {B} no\n{B} acepta «a» y {A} no\n"},
  });
}
#endif

TEST_F(GradingNondeterministicTest, CounterexamplesAsASearchOfEveryPath) {
  // Up to this length every string is tried; a longer counterexample must
  // then be one the search does not reach.
  constexpr std::size_t kLongest = 9;
  const std::vector<std::string> strings = StringsUpTo(kLongest);
  std::mt19937 random(2027);
  for (int round = 0; round < 120; ++round) {
    const PathNfa reference = RandomPathNfa(random);
    const PathNfa student = RandomPathNfa(random);
    const std::string reference_table = PathNfaTable(reference);
    const std::string student_table = PathNfaTable(student);
    const GradedFile reference_file =
        ReadGradedFile(File("ref.txt", reference_table));
    const GradedFile student_file =
        ReadGradedFile(File("alumno.txt", student_table));
    ASSERT_TRUE(reference_file.dfa) << reference_file.error;
    ASSERT_TRUE(student_file.dfa) << student_file.error;
    ASSERT_TRUE(IsWellFormed(*student_file.dfa));
    std::optional<std::string> too_much;
    std::optional<std::string> too_little;
    for (const std::string& line : strings) {
      const bool wanted = PathNfaAccepts(reference, line);
      const bool given = PathNfaAccepts(student, line);
      if (given && !wanted && !too_much) {
        too_much = line;
      }
      if (wanted && !given && !too_little) {
        too_little = line;
      }
    }
    const StudentGrade grade =
        GradeStudent(*reference_file.dfa, *student_file.dfa);
    const auto searched = [&](const std::optional<std::string>& got) {
      return got && got->size() > kLongest ? std::nullopt : got;
    };
    const std::string shown =
        "reference:\n" + reference_table + "student:\n" + student_table;
    EXPECT_EQ(searched(grade.accepts_too_much), too_much) << shown;
    EXPECT_EQ(searched(grade.rejects_too_much), too_little) << shown;
    EXPECT_EQ(grade.right, !grade.accepts_too_much && !grade.rejects_too_much);
  }
}

#if !defined(__EMSCRIPTEN__)
TEST_F(GradingNondeterministicTest, AClassFolderOfEveryFormInOrder) {
  const std::string reference = File("ref.txt", kNfaGradeAbb);
  const std::string missing = folder_.path() + "/falta.jff";
  const std::vector<std::string> students = {
      File("ana.txt", kNfaGradeAbb),
      File("luis.jff", kNfaGradeAbbNfa),
      File("eva.jff", kNfaGradeAbbExpression),
      File("roto.jff",
           "<?xml version=\"1.0\"?><structure><type>re</type>"
           "<expression>(a+b</expression></structure>"),
      missing,
      File("juan.txt", kNfaGradeBStarALambda),
  };
  std::vector<std::string> args = {"--corregir", reference};
  args.insert(args.end(), students.begin(), students.end());
  args.emplace_back("--csv");
  const testing::CommandLineRun got = RunWithInput(args);
  EXPECT_EQ(got.exit_code, 2) << "two files were not read";
  EXPECT_EQ(got.err, "");
  std::istringstream lines(got.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) {
    rows.push_back(line);
  }
  ASSERT_EQ(rows.size(), 7u) << got.out;
  const std::string right =
      ",sí,10.0,,,acepta el mismo lenguaje que la referencia\r";
  EXPECT_EQ(rows[1], students[0] + right);
  EXPECT_EQ(rows[2], students[1] + right);
  EXPECT_EQ(rows[3], students[2] + right);
  EXPECT_EQ(rows[4].substr(0, students[3].size() + 5), students[3] + ",,,,,");
  EXPECT_NE(rows[4].find(students[3] + ":1:"), std::string::npos) << rows[4];
  EXPECT_EQ(rows[5], missing + ",,,,," + missing + ": no existe\r");
  // b*a accepts «a», and rejects «abb»; no change to its subset
  // construction is offered as one to the file.
  EXPECT_EQ(rows[6].substr(0, students[5].size() + 4), students[5] + ",no,");
  EXPECT_NE(rows[6].find(",a,abb,no es determinista: no se busca el cambio "
                         "que la corregiría\r"),
            std::string::npos)
      << rows[6];
}
#endif

TEST_F(GradingNondeterministicTest, AnNfaIsMarkedAsItsSubsetConstruction) {
  // b*a through a chain of λ moves: six states, two once determinised
  // (without the empty set), those of the DFA by hand, whose mark against
  // «ends in a» it gets. Six states of its own would make n 8, and the
  // mark that of the DFA by hand with four states more that nothing reaches.
  const std::string reference = File("ref.txt", kNfaGradeEndsInA);
  const std::string chain = File(
      "cadena.txt",
      "estados: p0 p1 p2 p3 p4 p5\ninicial: p0\nfinales: p5\nclase a = a\n"
      "clase b = b\ntabla:\n    a   b   λ\np0  -   p0  p1\np1  -   -   p2\n"
      "p2  -   -   p3\np3  p4  -   -\np4  -   -   p5\np5  -   -   -\n");
  const std::string by_hand = File("a_mano.txt", kNfaGradeBStarA);
  const std::string six =
      File("seis.txt",
           "estados: P Q W X Y Z\ninicial: P\nfinales: Q\nclase a = a\n"
           "clase b = b\ntabla:\n   a  b\nP  Q  P\nQ  -  -\nW  -  -\nX  -  -\n"
           "Y  -  -\nZ  -  -\n");
  const testing::CommandLineRun got =
      RunWithInput({"--corregir", reference, chain, by_hand, six, "--csv"});
  EXPECT_EQ(got.exit_code, 0) << got.err;
  EXPECT_NE(got.out.find(chain + ",no,9.4,,aa,"), std::string::npos) << got.out;
  EXPECT_NE(got.out.find(by_hand + ",no,9.4,,aa,"), std::string::npos)
      << got.out;
  EXPECT_NE(got.out.find(six + ",no,9.5,,aa,"), std::string::npos) << got.out;
}

TEST_F(GradingNondeterministicTest, ARestClassWeighsOneInEitherForm) {
  // Any characters that end in «a»; the students accept λ too, one as a
  // table with a λ column (read as an NFA) and one without.
  const std::string reference =
      File("ref.txt",
           "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase otro = "
           "resto\ntabla:\n   a  otro\nP  Q  P\nQ  Q  P\n");
  const std::string as_dfa =
      File("afd.txt",
           "estados: P Q\ninicial: P\nfinales: P Q\nclase a = a\nclase otro = "
           "resto\ntabla:\n   a  otro\nP  Q  P\nQ  Q  P\n");
  const std::string as_nfa =
      File("afn.txt",
           "estados: P Q\ninicial: P\nfinales: P Q\nclase a = a\nclase otro = "
           "resto\ntabla:\n   a  otro  λ\nP  Q  P     -\nQ  Q  P     -\n");
  const GradedFile reference_file = ReadGradedFile(reference);
  const GradedFile dfa_file = ReadGradedFile(as_dfa);
  const GradedFile nfa_file = ReadGradedFile(as_nfa);
  ASSERT_TRUE(reference_file.dfa && dfa_file.dfa && nfa_file.dfa)
      << dfa_file.error << nfa_file.error;
  EXPECT_FALSE(dfa_file.determinised);
  EXPECT_TRUE(nfa_file.determinised);
  EXPECT_TRUE(IsWellFormed(*nfa_file.dfa));
  EXPECT_EQ(nfa_file.dfa->named, dfa_file.dfa->named);
  const StudentGrade dfa_grade =
      GradeStudent(*reference_file.dfa, *dfa_file.dfa);
  const StudentGrade nfa_grade =
      GradeStudent(*reference_file.dfa, *nfa_file.dfa);
  ASSERT_TRUE(dfa_grade.mark_tenths);
  EXPECT_EQ(nfa_grade.mark_tenths, dfa_grade.mark_tenths);
  EXPECT_EQ(nfa_grade.accepts_too_much, dfa_grade.accepts_too_much);
}

TEST_F(GradingNondeterministicTest, TheSubsetBoundIsARow) {
  // (a+b)*a(a+b)^16 as a table: the subset construction keeps which of the
  // last 17 characters were «a», 2^17 subsets, past the bound.
  constexpr int kAfterTheA = 16;
  static_assert(kMaxSubsetStates < (std::size_t{1} << (kAfterTheA + 1)));
  std::string text = "estados:";
  for (int s = 0; s <= kAfterTheA + 1; ++s) {
    text += " s" + std::to_string(s);
  }
  text += "\ninicial: s0\nfinales: s" + std::to_string(kAfterTheA + 1) +
          "\nclase a = a\nclase b = b\ntabla:\n     a        b\n"
          "s0   {s0,s1}  s0\n";
  for (int s = 1; s <= kAfterTheA; ++s) {
    const std::string next = "s" + std::to_string(s + 1);
    text += "s" + std::to_string(s) + "  " + next + "  " + next + "\n";
  }
  text += "s" + std::to_string(kAfterTheA + 1) + "  -  -\n";
  const std::string large = File("grande.txt", text);
  const std::string reference = File("ref.txt", kNfaGradeEndsInA);
  const testing::CommandLineRun graded =
      RunWithInput({"--corregir", reference, large, "--csv"});
  EXPECT_EQ(graded.exit_code, 2);
  EXPECT_NE(graded.out.find(large +
                            ": su autómata no es determinista y su "
                            "construcción de subconjuntos pasa de " +
                            std::to_string(kMaxSubsetStates) + " estados"),
            std::string::npos)
      << graded.out;
  const testing::CommandLineRun compared =
      RunWithInput({"--comparar", large, reference});
  EXPECT_EQ(compared.exit_code, 2);
  EXPECT_EQ(compared.out, "");
  EXPECT_NE(compared.err.find("construcción de subconjuntos pasa de"),
            std::string::npos)
      << compared.err;
}

TEST_F(GradingNondeterministicTest, TheStepsRunTheSubsetConstruction) {
  const std::string lambda = File("lambda.txt", kNfaGradeBStarALambda);
  const std::string ends_in_a = File("acaba_en_a.txt", kNfaGradeEndsInA);
  std::ostringstream out;
  std::ostringstream err;
  const ComparisonToShow shown = PrepareComparisonSteps(
      {.text = lambda, .expression = false},
      {.text = ends_in_a, .expression = false}, out, err);
  EXPECT_EQ(shown.exit_code, 1) << err.str();
  EXPECT_EQ(shown.line, "aa");
  ASSERT_TRUE(shown.first && shown.second);
  ASSERT_EQ(shown.first->states.size(), 2u);
  EXPECT_EQ(shown.first->states[0].name, "{p,q}");
  EXPECT_EQ(shown.first->states[1].name, "{r,s}");
  EXPECT_EQ(shown.second->states.size(), 2u);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace zorvelan
