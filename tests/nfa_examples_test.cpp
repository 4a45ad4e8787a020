// SPDX-License-Identifier: GPL-3.0-or-later
// The nondeterministic examples (examples/no_deterministas/) against the
// verdicts written beside them: each form read as an NFA, its deterministic
// and minimal automata, and --lote over its lines.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/automaton_file.hpp"
#include "constructions/dfa.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/nfa_machine.hpp"
#include "constructions/subset_construction.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"

namespace zorvelan {
namespace {

// Takes each example automaton by several routes and holds them all to one list of verdicts. The
// file is read as an Nfa, which NfaMachine runs directly; Determinise makes a deterministic
// automaton of it and Minimise a minimal one from that. The three must give each line of
// NAME.lineas the answer on the same line of NAME.esperado. The same lines then go through the
// command line with --lote, whose exit code and total must fit the accepted lines counted in the
// loop.
struct NfaExample {
  const char* file;   // in examples/no_deterministas/
  const char* lines;  // NAME of NAME.lineas and NAME.esperado there
  std::size_t deterministic_states;
};

std::string NfaExamplePath(const std::string& name) {
  return testing::ExamplePath("no_deterministas/" + name);
}

TEST(NfaExamplesTest, EveryFormGivesTheVerdictsWrittenBesideIt) {
  std::vector<NfaExample> examples = {
      {"termina_en_abb.txt", "termina_en_abb", 4},
      {"tercera_desde_el_final.txt", "tercera_desde_el_final", 8},
  };
#if !defined(__EMSCRIPTEN__)
  examples.push_back({"termina_en_abb.jff", "termina_en_abb", 4});
  // The verdicts are those of the other two, yet the count is 5 and not 4: it is taken from what
  // Determinise makes, before Minimise.
  examples.push_back({"termina_en_abb_expresion.jff", "termina_en_abb", 5});
#endif
  for (const NfaExample& example : examples) {
    const AutomatonRead read =
        ReadAnyAutomatonText(testing::FileText(NfaExamplePath(example.file)));
    ASSERT_TRUE(std::holds_alternative<Nfa>(read)) << example.file;
    const Nfa& nfa = std::get<Nfa>(read);
    const NfaMachine machine(nfa);
    const SubsetConstruction made = Determinise(nfa);
    ASSERT_TRUE(made.dfa);
    EXPECT_EQ(made.dfa->states.size(), example.deterministic_states)
        << example.file;
    const Dfa minimal = Minimise(*made.dfa).minimal;
    const std::vector<std::string> lines = testing::FileLines(
        NfaExamplePath(std::string(example.lines) + ".lineas"));
    const std::vector<std::string> verdicts = testing::FileLines(
        NfaExamplePath(std::string(example.lines) + ".esperado"));
    // The loop below reads verdicts by the line's index, so unequal lengths must end the test
    // here.
    ASSERT_EQ(lines.size(), verdicts.size()) << example.lines;
    ASSERT_FALSE(lines.empty());
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Any word other than acepta counts as a rejection.
      const bool expected = verdicts[i] == "acepta";
      accepted += expected ? 1 : 0;
      EXPECT_EQ(machine.Accepts(lines[i]), expected)
          << example.file << " " << lines[i];
      EXPECT_EQ(DfaAccepts(*made.dfa, lines[i]), expected) << example.file;
      EXPECT_EQ(DfaAccepts(minimal, lines[i]), expected) << example.file;
    }
    const auto batch = testing::RunWithInput(
        {"--automata", NfaExamplePath(example.file), "--afn", "--lote",
         NfaExamplePath(std::string(example.lines) + ".lineas")});
    // One rejected line is enough for exit code 1.
    EXPECT_EQ(batch.exit_code, accepted == lines.size() ? 0 : 1)
        << example.file << "\n"
        << batch.err;
    // With the line end in the search, a count of 1 is not found in a total of 12.
    EXPECT_NE(batch.out.find("Aceptadas: " + std::to_string(accepted) + "\n"),
              std::string::npos)
        << example.file << "\n"
        << batch.out;
  }
}

}  // namespace
}  // namespace zorvelan
