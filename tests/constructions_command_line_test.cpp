// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions on the command line: an expression's and a file's NFA
// through --traza, --lote and --tabla, --determinista and --minimo chained,
// --jff and --a-expresion read back, and the faults with their messages.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "app/automaton_file.hpp"
#include "automaton/files/nfa_table.hpp"
#include "constructions/nfa_machine.hpp"
#include "constructions/regular_expression.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/random_automata.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::RunWithInput;

// The verdicts of what `text` (a table form or a JFLAP file) describes on
// every line of a and b up to `longest`, whichever kind it reads as.
std::vector<bool> ConstructionVerdicts(const std::string& text,
                                       std::size_t longest) {
  // The text is parsed once, and the variant's alternative picks the runner inside the loop: a
  // definition goes through testing::Accepts, an NFA through NfaMachine. Both fill the same vector
  // in the order of AllLines, so index i means the same line in each vector built with the same
  // bound.
  const AutomatonRead read = ReadAnyAutomatonText(text);
  std::vector<bool> verdicts;
  for (const std::string& line : testing::AllLines("ab", longest)) {
    if (const auto* definition = std::get_if<AutomatonDefinition>(&read)) {
      verdicts.push_back(testing::Accepts(*definition, line));
    } else if (const auto* nfa = std::get_if<Nfa>(&read)) {
      verdicts.push_back(NfaMachine(*nfa).Accepts(line));
    } else {
      // A read error is the one alternative left, so std::get cannot throw here. The failure is
      // recorded before the empty vector goes back, so even two unreadable texts, whose empty
      // vectors would compare equal, fail the test.
      ADD_FAILURE() << std::get<DefinitionError>(read).message << "\n" << text;
      return {};
    }
  }
  return verdicts;
}

// The reference side of the comparisons: the expression is parsed in process and its NFA run
// directly, with no printing, reading back or determinising in between. Its verdicts line up by
// index with those of ConstructionVerdicts for the same bound.
std::vector<bool> ExpressionVerdicts(const std::string& expression,
                                     std::size_t longest) {
  const auto parsed = ParseRegex(expression);
  // ParseRegex gives a variant, and anything but a Regex ends here with a recorded failure.
  // Without this check the std::get below would throw.
  if (!std::holds_alternative<Regex>(parsed)) {
    ADD_FAILURE() << expression;
    return {};
  }
  const NfaMachine machine(NfaFromRegex(std::get<Regex>(parsed)));
  std::vector<bool> verdicts;
  for (const std::string& line : testing::AllLines("ab", longest)) {
    verdicts.push_back(machine.Accepts(line));
  }
  return verdicts;
}

// Each row is one whole run of the command line, judged by its exit code, by fragments of its
// output and by its error text. Checking fragments leaves the rest of the layout free to change,
// while the fragments with aligned columns also pin the spacing of the trace.
TEST(ConstructionsCommandLineTest, AnswersAndFaults) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    // In these rows 0 is an answer given or a line accepted, 1 a line rejected by --traza or
    // --lote, and 2 a usage error, a bad expression or a passed limit. --grafo differs from
    // --traza: the path of aa over ab is cut short and still ends with 0, because the graph was
    // drawn.
    int exit_code;
    std::vector<std::string> out;  // parts of the output
    const char* err;               // a part of the error, "" for none
  };
  const std::string afn = testing::FixturePath("tabla_afn.txt");
  // Sixteen more factors after the a make it the 17th letter from the end. A deterministic
  // automaton has to remember the last 17 letters, so it needs 2^17 = 131072 subsets, past the
  // limit of 65536. With fifteen factors it would need 2^16 = 65536, which does not pass the
  // limit, so the count of the loop matters.
  std::string sixteen = "(a+b)*a";
  for (int i = 0; i < 16; ++i) {
    sixteen += "(a+b)";
  }
  // State numbers follow the letters of the expression: in (a+b)*abb, q1 and q2 are the starred a
  // and b, and q3, q4, q5 the final abb. So babb goes {q0}, {q2}, {q1,q3}, {q2,q4}, {q2,q5}. Of
  // the five subsets, {q0} and {q2} are not final and move alike, to {q1,q3} on a and to {q2} on
  // b, hence four minimal states. Positions count from 1: abb over ab*c ends at 4, one past its
  // last letter.
  const Row rows[] = {
      {"trace accepted",
       {"--expresion", "(a+b)*abb", "--traza", "babb"},
       0,
       {"  4  b         {q2,q4}        {q2,q5}",
        "aceptada: la línea termina en {q2,q5}, con el estado final q5"},
       ""},
      {"trace emptied",
       {"--expresion", "ab", "--traza", "a b"},
       1,
       {"ningún estado de {q1} lee «blanco»: el conjunto de estados queda",
        "posición: 2 -> a b"},
       ""},
      {"trace ends without a final state",
       {"--expresion", "ab*c", "--traza", "abb"},
       1,
       {"la línea termina en {q2}, sin ningún estado final", "posición: 4"},
       ""},
      {"trace closure",
       {"--automata", testing::FixturePath("tabla_afn_lambda.txt"), "--afn",
        "--traza", "ba"},
       0,
       {"     inicio                   {p}\n"
        "     cierre λ                 + {q} = {p,q}\n"
        "  1  b         {p,q}          {p}\n"
        "     cierre λ                 + {q} = {p,q}\n"
        "  2  a         {p,q}          {r}\n"
        "     cierre λ                 + {s} = {r,s}\n",
        "aceptada: la línea termina en {r,s}, con el estado final s"},
       ""},
      {"lines whole, blanks kept",
       {"--expresion", "a*", "--traza", "aaaaaaaaaaaaaaa"},
       0,
       {"aceptada"},
       ""},
      {"batch",
       {"--expresion", "(a+b)*abb", "--lote"},
       1,
       {"ACEPTA", "carácter no esperado en el estado {q2,q4}", "Aceptadas: 1"},
       ""},
      {"subsets",
       {"--expresion", "(a+b)*abb", "--determinista"},
       0,
       {"# Construcción de subconjuntos: 5 estados",
        "estados: {q0} {q1,q3} {q2} {q2,q4} {q2,q5}"},
       ""},
      {"minimal",
       {"--expresion", "(a+b)*abb", "--determinista", "--minimo"},
       0,
       {"# Autómata mínimo: 4 estados"},
       ""},
      {"minimal alone determinises",
       {"--expresion", "(a+b)*abb", "--minimo"},
       0,
       {"# Construcción de subconjuntos", "# Autómata mínimo: 4 estados"},
       ""},
      {"dead state said",
       {"--expresion", "ab", "--minimo"},
       0,
       {"# Completado con el estado muerto"},
       ""},
      {"expression back",
       {"--expresion", "a(b+c)*", "--a-expresion"},
       0,
       {"# Orden de eliminación:"},
       ""},
      {"jff",
       {"--expresion", "ab", "--jff"},
       0,
       {"<type>fa</type>", "<read>a</read>", "<initial/>", "<final/>"},
       ""},
      // A reader that trims the text of <read> would take a blank for λ.
      {"jff blank and quote as references",
       {"--expresion", "a( )'", "--jff"},
       0,
       {"<read>&#32;</read>", "<read>&apos;</read>"},
       ""},
      {"bad expression",
       {"--expresion", "a+"},
       2,
       {},
       "--expresion: columna 3 de la EXPR: "},
      {"cap",
       {"--expresion", sixteen, "--determinista"},
       2,
       {},
       "pasa de 65536 estados"},
      {"two sources",
       {"--expresion", "a", "--automata", afn},
       2,
       {},
       "no se pueden usar juntas"},
      {"the program's own by its moves",
       {"--minimo"},
       0,
       {"# El autómata de los enteros por sus transiciones",
        "# Autómata mínimo: 5 estados"},
       ""},
      {"no interactive construction but the animated one",
       {"--expresion", "a", "--determinista", "--rapido"},
       2,
       {},
       "--expresion y --rapido no se pueden usar juntas"},
      {"a graph of an NFA",
       {"--expresion", "ab+b", "--grafo"},
       0,
       {"q0 -> q1 [label=\"a\"];", "q1 -> q2 [label=\"b\"];",
        "q0 -> q3 [label=\"b\"];", "q3 [label=\"q3\", shape=doublecircle];"},
       ""},
      {"a path over an NFA",
       {"--automata", testing::FixturePath("tabla_afn_lambda.txt"), "--afn",
        "--grafo", "ba"},
       0,
       {"q0 -> q0 [label=\"b\\npaso 1\", color=red",
        "q0 -> q1 [label=\"λ\\npasos 0, 1\", style=dashed, color=red",
        "q1 -> q2 [label=\"a\\npaso 2\", color=red",
        "q2 -> q3 [label=\"λ\\npaso 2\", style=dashed, color=red",
        "ACEPTA\\naceptada en {r,s}", "(paso 0: el cierre λ"},
       ""},
      {"a path emptied",
       {"--expresion", "ab", "--grafo", "aa"},
       0,
       {"q0 -> q1 [label=\"a\\npaso 1\"", "posición 2:\\nel conjunto"},
       ""},
      {"two answers",
       {"--expresion", "a", "--jff", "--tabla"},
       2,
       {},
       "no se pueden usar juntas"},
      {"integer file by its moves",
       {"--automata", testing::ExamplePath("entero.txt"), "--a-expresion"},
       0,
       {"# El autómata de los enteros",
        "# «+» es un carácter del autómata, que la expresión no distingue"},
       ""},
      {"missing value", {"--expresion"}, 2, {}, "le falta la EXPR"},
  };
  // One standard input serves every row, and the batch row depends on it: over (a+b)*abb, abb is
  // accepted, ab ends without a final state and abc stops at c in {q2,q4}. That gives one accepted
  // line and exit code 1, so changing these lines changes that row's expectations.
  for (const Row& row : rows) {
    const auto got = RunWithInput(row.args, "abb\nab\nabc\n");
    EXPECT_EQ(got.exit_code, row.exit_code) << row.name << "\n" << got.err;
    // The fragments are searched independently, so their order in a row does not assert an order
    // in the output. The EXPECT checks let the later rows run after a failure, and the row's name
    // in the message tells which one it was.
    for (const std::string& part : row.out) {
      EXPECT_NE(got.out.find(part), std::string::npos)
          << row.name << ": no «" << part << "» in\n"
          << got.out;
    }
    // An empty err is a strict check: the run must write nothing at all to the error output. A
    // non-empty one needs to appear somewhere in it.
    if (*row.err == '\0') {
      EXPECT_EQ(got.err, "") << row.name;
    } else {
      EXPECT_NE(got.err.find(row.err), std::string::npos)
          << row.name << ": " << got.err;
    }
  }
}

// "The n-th character from the end is an a": 2^n minimal states.
// A usage error of the constructions reads as every other: its line and
// the one that points to --ayuda, not the whole usage.
TEST(ConstructionsCommandLineTest, AUsageErrorIsTwoLines) {
  // No a.txt is created here. The clash of options has to be reported from the arguments alone,
  // and since the whole error text is compared, a further line about an unreadable file would fail
  // the test.
  const auto got = RunWithInput({"--automata", "a.txt", "--expresion", "ab"});
  EXPECT_EQ(got.exit_code, 2);
  EXPECT_EQ(got.err,
            "zorvelan: --automata y --expresion no se pueden usar juntas\n"
            "Pruebe «zorvelan --ayuda» para más información.\n");
}

// In pass n the expression holds n-1 factors after its a, so that a is the n-th letter from the
// end. The minimal automaton must tell apart all the combinations of the last n letters: pass 3
// runs (a+b)*a(a+b)(a+b) and expects 8 states.
TEST(ConstructionsCommandLineTest, NthFromTheEndHasTwoToTheNStates) {
  std::string expression = "(a+b)*a";
  for (int n = 1; n <= 6; ++n) {
    const auto got = RunWithInput({"--expresion", expression, "--minimo"});
    EXPECT_NE(got.out.find("# Autómata mínimo: " + std::to_string(1 << n) +
                           " estados"),
              std::string::npos)
        << n << "\n"
        << got.out;
    // Appended after the check, so that the first pass sees the bare (a+b)*a with its 2 states and
    // n stays in step with the power of two.
    expression += "(a+b)";
  }
}

// Every form a construction prints reads back to the expression's
// language: the NFA's table, the deterministic and minimal tables, the
// JFLAP file and the expression of state elimination.
TEST(ConstructionsCommandLineTest, PrintedResultsReadBackToTheLanguage) {
  for (const char* expression : {"(a+b)*abb", "a*b*", "(ab+λ)(ba)*", "∅", "!",
                                 "(a+b)*a(a+b)(a+b)", "a(a+b)*+b*a"}) {
    // The expected verdicts come from running the expression's own NFA, so a printed form is held
    // against a simulation and not against another conversion. The comparison covers lines of up
    // to 8 letters; it is a bounded check, not a proof that the languages are equal.
    const std::vector<bool> expected = ExpressionVerdicts(expression, 8);
    std::vector<std::vector<std::string>> variants = {
        {"--determinista"}, {"--minimo"}, {"--determinista", "--minimo"}};
#if !defined(__EMSCRIPTEN__)
    // The JFLAP variants are left out of an Emscripten build; the table forms are checked on every
    // platform.
    variants.push_back({"--jff"});
    variants.push_back({"--minimo", "--jff"});
#endif
    for (const auto& variant : variants) {
      std::vector<std::string> args = {"--expresion", expression};
      args.insert(args.end(), variant.begin(), variant.end());
      const auto got = RunWithInput(args);
      // An assertion, because the output of a failed run is no automaton to read back. It leaves
      // the whole test, so the expressions after the failing one are not tried.
      ASSERT_EQ(got.exit_code, 0) << expression << " " << variant.back();
      EXPECT_EQ(ConstructionVerdicts(got.out, 8), expected)
          << expression << " " << variant.back() << "\n"
          << got.out;
    }
    const auto back =
        RunWithInput({"--expresion", expression, "--a-expresion"});
    // The expression is taken from the first line of the output, and the lines after it, such as
    // the elimination order, are dropped. Were a note printed ahead of the expression, this would
    // parse the note instead.
    const std::string text = back.out.substr(0, back.out.find('\n'));
    // State elimination may spell the expression differently, so the languages are compared and
    // not the texts.
    EXPECT_EQ(ExpressionVerdicts(text, 8), expected)
        << expression << " -> " << text;
  }
}

// --automata F --afn --tabla > G loads back equal.
TEST(ConstructionsCommandLineTest, TableOfAnNfaLoadsBackEqual) {
  // Declared outside the loop so that the folder outlives each run that reads the copy. The
  // sources share the one name copia.txt, and each copy is read before the next source writes its
  // own.
  const testing::ScratchFolder folder;
  std::vector<std::string> sources = {testing::FixturePath("tabla_afn.txt")};
#if !defined(__EMSCRIPTEN__)
  sources.push_back(testing::FixturePath("jflap_afn.jff"));
  sources.push_back(testing::FixturePath("jflap_expresion.jff"));
  sources.push_back(testing::FixturePath("jflap_no_determinista.jff"));
#endif
  for (const std::string& source : sources) {
    const auto first = RunWithInput({"--automata", source, "--afn", "--tabla"});
    ASSERT_EQ(first.exit_code, 0) << source << "\n" << first.err;
    const std::string copy = folder.File("copia.txt", first.out);
    const auto second = RunWithInput({"--automata", copy, "--afn", "--tabla"});
    // Equal output shows that printing and loading settle on one form, but a transition lost in
    // the first printing would be missing from both. The verdicts against the source file below
    // catch that case.
    EXPECT_EQ(second.out, first.out) << source;
    EXPECT_EQ(ConstructionVerdicts(first.out, 8),
              ConstructionVerdicts(testing::FileText(source), 8))
        << source;
  }
}

// With --afn a deterministic automaton runs exactly as without it.
TEST(ConstructionsCommandLineTest, DeterministicFilesRunAsBefore) {
  const std::string path = testing::ExamplePath("identificadores.txt");
  for (const std::vector<std::string>& rest :
       std::vector<std::vector<std::string>>{
           {"--traza", "ab_1"}, {"--traza", "1a"}, {"--tabla"}, {"--lote"}}) {
    std::vector<std::string> plain = {"--automata", path};
    plain.insert(plain.end(), rest.begin(), rest.end());
    std::vector<std::string> taking = plain;
    taking.push_back("--afn");
    const auto a = RunWithInput(plain, "ab\n1\n");
    const auto b = RunWithInput(taking, "ab\n1\n");
    EXPECT_EQ(a.out, b.out) << rest.front();
    EXPECT_EQ(a.exit_code, b.exit_code) << rest.front();
  }
  const testing::Decided interactive =
      testing::Decide({"--automata", path, "--afn"});
  EXPECT_TRUE(interactive.decision.run_interactive);
  EXPECT_TRUE(interactive.decision.automaton);
  const testing::Decided stepped =
      testing::Decide({"--automata", path, "--afn", "--pasos"});
  EXPECT_TRUE(stepped.decision.run_interactive) << stepped.err;
  EXPECT_TRUE(stepped.decision.program.step_by_step);
  EXPECT_TRUE(stepped.decision.automaton);
  // The option alone does not switch to sets of states: a deterministic file leaves this field
  // empty and keeps its own way of running.
  EXPECT_FALSE(stepped.decision.program.nondeterministic);
  // A nondeterministic one runs too, on its sets of states.
  const testing::Decided nfa = testing::Decide(
      {"--automata", testing::FixturePath("tabla_afn.txt"), "--afn"});
  EXPECT_TRUE(nfa.decision.run_interactive) << nfa.err;
  // An assertion, since the next check dereferences the field. That check ties the two together:
  // the decision's automaton must be the definition held by the nondeterministic one.
  ASSERT_TRUE(nfa.decision.program.nondeterministic);
  EXPECT_EQ(nfa.decision.automaton,
            nfa.decision.program.nondeterministic->definition);
}

// An NFA of a file or of an expression goes to the interactive program
// with each of its modes; an expression alone still writes its table, and
// a file's NFA without --afn is refused as before.
TEST(ConstructionsCommandLineTest, NondeterministicAutomataRunInteractively) {
  const std::string afn = testing::FixturePath("tabla_afn.txt");
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  // The expressions here all come with a mode, because without one an expression prints its table
  // and exits, as checked after the loop. The file needs --afn but no mode.
  for (const Case& c : {
           Case{"file", {"--automata", afn, "--afn"}},
           Case{"file, step by step", {"--automata", afn, "--afn", "--pasos"}},
           Case{"file, practice", {"--automata", afn, "--afn", "--practica"}},
           Case{"expression, step by step",
                {"--expresion", "(a+b)*b", "--pasos"}},
           Case{"expression, fast", {"--expresion", "a*b", "--rapido"}},
           Case{"expression, practice", {"--expresion", "a*b", "--practica"}},
       }) {
    const testing::Decided decided = testing::Decide(c.args);
    EXPECT_TRUE(decided.decision.run_interactive) << c.name << decided.err;
    EXPECT_TRUE(decided.decision.program.nondeterministic) << c.name;
    EXPECT_TRUE(decided.decision.automaton) << c.name;
  }
  // An expression has no file to be named after, so its own text serves as the automaton's name.
  const testing::Decided named =
      testing::Decide({"--expresion", "a*b", "--pasos"});
  EXPECT_EQ(named.decision.program.automaton_name, "a*b");
  const testing::Decided table = testing::Decide({"--expresion", "a*b"});
  EXPECT_FALSE(table.decision.run_interactive);
  EXPECT_NE(table.out.find("tabla:"), std::string::npos) << table.out;
  const testing::Decided refused = testing::Decide({"--automata", afn});
  EXPECT_FALSE(refused.decision.run_interactive);
  EXPECT_EQ(refused.decision.exit_code, 2);
}

// --lote on an NFA gives the path search's verdicts.
TEST(ConstructionsCommandLineTest, BatchOfRandomNfasAgreesWithPathSearch) {
  const testing::ScratchFolder folder;
  // The fixed seed gives the same automata on every run, so a failure can be repeated from its
  // trial number and line.
  std::mt19937 random(8);
  for (int trial = 0; trial < 6; ++trial) {
    // The second argument runs through 2, 3, 4, 5, 2, 3 over the six trials. RawAccepts judges the
    // raw automaton itself, so the conversion by NfaOf, the written table, its reading and the run
    // on sets of states are all under test.
    const auto raw = testing::RandomRawNfa(random, 2 + trial % 4, 7, "ab");
    const std::string file =
        folder.File("afn.txt", WriteNfaTable(testing::NfaOf(raw)));
    for (const std::string& line : testing::AllLines("ab", 5)) {
      if (line.empty()) {
        continue;  // not a line the field takes
      }
      // One line for each run, so that the exit code is the verdict on that line. With several
      // lines together, a 1 would not tell which of them was rejected. A fault's exit code of 2
      // matches neither verdict and fails too.
      const auto got =
          RunWithInput({"--automata", file, "--afn", "--lote"}, line + "\n");
      ASSERT_EQ(got.exit_code, testing::RawAccepts(raw, line) ? 0 : 1)
          << trial << " " << line << "\n"
          << got.out << got.err;
    }
  }
}

}  // namespace
}  // namespace zorvelan
