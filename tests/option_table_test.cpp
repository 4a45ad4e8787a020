// SPDX-License-Identifier: GPL-3.0-or-later
// The option table that the command line and the page read, through what a
// user sees: a name is found only whole; each id's row is the option that
// does what that id stands for, by every name it lists; a flag takes no
// value and an option with one asks for it, as the usage shows; and the
// page takes the names the table gives it and no other option.
#include "app/option_table.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "web/page_options.hpp"

namespace zorvelan {
namespace {

using testing::Decide;
using testing::Decided;

// The names are one comma-separated string, as the option table keeps them, and held is whether
// the name must be found in it.
struct NameCase {
  std::string_view names;
  std::string_view name;
  bool held;
};

// clang-format off
constexpr NameCase kNames[] = {
    {"-h,--ayuda,--help", "-h",             true},
    {"-h,--ayuda,--help", "--ayuda",        true},
    {"-h,--ayuda,--help", "--help",         true},   // the last one
    {"-h,--ayuda,--help", "--ayud",         false},  // a prefix
    {"-h,--ayuda,--help", "-",              false},
    {"-h,--ayuda,--help", "",               false},
    {"-h,--ayuda,--help", "--ayuda,--help", false},  // two names are none
    {"rapido,rápido",     "rapido",         true},
    {"rapido,rápido",     "rápido",         true},
    {"rapido,rápido",     "rapid",          false},
    {"",                  "",               false},  // the page takes none
};
// clang-format on

TEST(OptionTableTest, NamesAreFoundOnlyWhole) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(std::string(c.names) + " / " + std::string(c.name));
    EXPECT_EQ(NamesHold(c.names, c.name), c.held);
  }
}

// Cuts the list at its commas, in order. "-h,--ayuda,--help" gives "-h" and drops three
// characters, gives "--ayuda" and drops eight, then finds no comma and takes the rest. An empty
// list gives no names, so callers that use back() need a list with at least one.
std::vector<std::string> NamesOf(std::string_view names) {
  std::vector<std::string> split;
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    split.emplace_back(names.substr(0, comma));
    // Without a comma the whole view is removed, which ends the loop. Adding 1 to npos would wrap
    // to 0, remove nothing and loop for ever.
    names.remove_prefix(comma == std::string_view::npos ? names.size()
                                                        : comma + 1);
  }
  return split;
}

// What each option does, seen from outside: the arguments around its name
// and what the run shows. Each id's row must be the option that does it.
struct EffectRow {
  OptionId id;
  std::vector<std::string> before;  // the option it goes with
  std::vector<std::string> after;   // its value
  // Gets the whole result of the run, since some options show in the decision, some in the output
  // and some only in the error text.
  std::function<bool(const Decided&)> shows;
  const char* effect;
};

// Keeps the text up to the first line break, so the checks compare the message alone and not what
// is printed after it. Without a break, find gives npos and substr returns it all.
std::string OptionErrorLine(const std::string& err) {
  return err.substr(0, err.find('\n'));
}

// Looks in the output only. A row whose effect is an error message searches err itself.
bool Writes(const Decided& got, std::string_view text) {
  return got.out.find(text) != std::string::npos;
}

TEST(OptionTableTest, EachIdsRowIsTheOptionThatDoesWhatItStandsFor) {
  // Comparing and grading use this one file as both arguments, so the expected result is certain:
  // the same language, and one file correct out of one.
  const std::string automaton = testing::ExamplePath("identificadores.txt");
  const std::string exercises = testing::ExamplePath("entero.lineas");
  const std::string nfa = testing::FixturePath("tabla_afn_lambda.txt");
  // clang-format off
  const std::vector<EffectRow> rows = {
      {OptionId::kHelp, {}, {}, [](const Decided& g) { return Writes(g, "Uso: zorvelan"); }, "the usage"},
      {OptionId::kVersion, {}, {}, [](const Decided& g) { return g.out == "Zorvelan 2.0\n"; }, "the version"},
      {OptionId::kSilence, {}, {}, [](const Decided& g) { return g.decision.run_interactive && g.decision.silent; }, "a silent program"},
      {OptionId::kSteps, {}, {}, [](const Decided& g) { return g.decision.program.step_by_step && !g.decision.program.practice; }, "step by step"},
      {OptionId::kFast, {}, {}, [](const Decided& g) { return g.decision.program.fast; }, "fast"},
      {OptionId::kPractice, {}, {}, [](const Decided& g) { return g.decision.program.practice; }, "the practice"},
      {OptionId::kReport, {"--practica"}, {"notas.csv"}, [](const Decided& g) { return g.decision.program.report_path == "notas.csv"; }, "the report"},
      {OptionId::kTable, {}, {}, [](const Decided& g) { return Writes(g, "Cola *"); }, "the table"},
      {OptionId::kAsFile, {"--tabla"}, {}, [](const Decided& g) { return Writes(g, "tipo: entero"); }, "the table as a file"},
      {OptionId::kTrace, {}, {"7"}, [](const Decided& g) { return Writes(g, "EL VALOR ES: 7"); }, "the trace"},
      {OptionId::kGraph, {}, {}, [](const Decided& g) { return Writes(g, "digraph automata {"); }, "the graph"},
      {OptionId::kBatch, {}, {}, [](const Decided& g) { return Writes(g, "Aceptadas: 1"); }, "the batch's table"},
      {OptionId::kCsv, {"--lote"}, {}, [](const Decided& g) { return g.out.starts_with("número,línea,"); }, "the batch as CSV"},
#if defined(__EMSCRIPTEN__)
      // The page's build writes no workbook, and says so.
      {OptionId::kSheet, {"--lote"}, {}, [](const Decided& g) { return g.err.find("no escribe libros .xlsx") != std::string::npos; }, "the batch as a workbook"},
#else
      {OptionId::kSheet, {"--lote"}, {}, [](const Decided& g) { return g.out.starts_with("PK"); }, "the batch as a workbook"},
#endif
      {OptionId::kThreads, {"--lote"}, {"x"}, [](const Decided& g) { return g.err.find("no es un número de hilos") != std::string::npos; }, "a thread count"},
      {OptionId::kAutomaton, {"--tabla"}, {automaton}, [](const Decided& g) { return Writes(g, "estados:"); }, "a loaded automaton"},
      {OptionId::kSheetCsv, {"--lote"}, {}, [](const Decided& g) { return g.out.starts_with("\xEF\xBB\xBFnúmero;línea;"); }, "the batch as CSV for a Spanish spreadsheet"},
      {OptionId::kStudent, {"--practica"}, {"Ana"}, [](const Decided& g) { return g.decision.program.student == "Ana"; }, "who practises"},
      {OptionId::kExercises, {"--practica"}, {exercises}, [](const Decided& g) { return !g.decision.program.exercises.empty(); }, "the teacher's lines"},
      {OptionId::kNoEscape, {"--practica"}, {}, [](const Decided& g) { return g.decision.program.practice && !g.decision.program.escape_allowed; }, "no Esc in a marked set"},
      {OptionId::kReportSheet, {"--practica"}, {}, [](const Decided& g) { return g.decision.program.report_spreadsheet; }, "the report for a spreadsheet"},
      {OptionId::kCompare, {}, {automaton, automaton}, [](const Decided& g) { return g.out.ends_with(" aceptan el mismo lenguaje\n"); }, "two automata compared"},
      {OptionId::kGrade, {}, {automaton, automaton}, [](const Decided& g) { return Writes(g, "1 fichero: 1 correcto"); }, "a class graded"},
      {OptionId::kNondeterministic, {"--automata", nfa, "--tabla"}, {}, [](const Decided& g) { return Writes(g, "λ"); }, "a nondeterministic automaton taken"},
      {OptionId::kExpression, {}, {"ab*"}, [](const Decided& g) { return Writes(g, "estados:"); }, "an expression's automaton"},
      {OptionId::kDeterminise, {"--expresion", "a+b"}, {}, [](const Decided& g) { return Writes(g, "subconjuntos"); }, "the subset construction"},
      {OptionId::kMinimise, {"--expresion", "a+b"}, {}, [](const Decided& g) { return Writes(g, "mínimo"); }, "the minimal automaton"},
      {OptionId::kToExpression, {"--expresion", "ab"}, {}, [](const Decided& g) { return Writes(g, "ab"); }, "an expression of the automaton"},
      {OptionId::kJflap, {"--expresion", "ab"}, {}, [](const Decided& g) { return Writes(g, "<structure>"); }, "a JFLAP file"},
  };
  // clang-format on
  ASSERT_EQ(rows.size(), kOptionCount) << "every option has its effect here";
  for (const EffectRow& row : rows) {
    // The row is fetched by id and its names are then run, so two rows swapped in the table would
    // make a name show the other option's effect and fail here.
    const OptionEntry& entry = Entry(row.id);
    for (const std::string& name : NamesOf(entry.parser_names)) {
      SCOPED_TRACE(std::string(row.effect) + ": " + name);
      // A fresh copy for each name, so that nothing from the previous run stays in the arguments.
      std::vector<std::string> args = row.before;
      args.push_back(name);
      // The value has to come straight after the name, and the options it goes with before both.
      // The trace runs as its name and "7"; the subset construction as "--expresion", "a+b" and
      // its name.
      args.insert(args.end(), row.after.begin(), row.after.end());
      const Decided got = Decide(args);
      // An EXPECT, so one wrong row does not hide the ones after it. The output is cut to 200
      // bytes in the message because a run may print a whole table or workbook.
      EXPECT_TRUE(row.shows(got)) << "out:\n"
                                  << got.out.substr(0, 200) << "\nerr:\n"
                                  << got.err;
    }
  }
}

// Walks the option table itself, so a new row is checked without being added here. What the parser
// says and what the usage shows must both agree with the kind of value the row declares.
TEST(OptionTableTest, AFlagTakesNoValueAndAValueIsAskedFor) {
  const std::string usage = UsageText();
  for (const OptionEntry& option : kOptions) {
    // The last name listed stands for the option, and the messages below must repeat it as it was
    // typed. The string is copied out before the temporary vector goes away.
    const std::string name(NamesOf(option.parser_names).back());
    SCOPED_TRACE(name);
    // There is no default, so a compiler that warns of unhandled enumerators points here when
    // OptionValue gains one.
    switch (option.value) {
      case OptionValue::kNone: {
        // The value is joined with "=" because a separate "1" would be an argument of its own, not
        // a value given to the flag.
        EXPECT_EQ(OptionErrorLine(Decide({name + "=1"}).err),
                  "zorvelan: " + name + " no lleva valor");
        // The two spaces on each side hold the match to the whole of the shown names, with no
        // value name after them.
        EXPECT_NE(usage.find("  " + std::string(option.shown_names) + "  "),
                  std::string::npos);
        break;
      }
      case OptionValue::kRequired: {
        // "A B", two files, goes without an article.
        const std::string article =
            option.value_name == "LÍNEA" || option.value_name == "EXPR" ? "la "
            : option.value_name.find(' ') != std::string::npos          ? ""
                                                                        : "el ";
        // The name goes in alone, so nothing can be taken for its value. The message is in Spanish
        // and needs the article of the value name: "le falta la EXPR", but "el" for a name not
        // listed above. A new feminine value name has to be added to that condition.
        EXPECT_EQ(OptionErrorLine(Decide({name}).err),
                  "zorvelan: a " + name + " le falta " + article +
                      std::string(option.value_name));
        // One space joins the names to the value and two close it, so a longer value name that
        // begins the same way does not match.
        EXPECT_NE(usage.find("  " + std::string(option.shown_names) + " " +
                             std::string(option.value_name) + "  "),
                  std::string::npos);
        break;
      }
      case OptionValue::kOptional: {
        // Left without its value the option must still run with nothing on the error output,
        // whatever it prints elsewhere.
        EXPECT_EQ(Decide({name}).err, "") << "the value may be left out";
        // The brackets are how the usage marks a value that may be left out, and they are all that
        // sets this form apart from the required one.
        EXPECT_NE(usage.find("  " + std::string(option.shown_names) + " [" +
                             std::string(option.value_name) + "]  "),
                  std::string::npos);
        break;
      }
    }
  }
}

TEST(OptionTableTest, ThePageTakesItsNamesAndNoOtherOption) {
  for (const OptionEntry& option : kOptions) {
    SCOPED_TRACE(option.shown_names);
    // An empty list means that the page does not offer the option, so the query must be refused.
    if (option.page_names.empty()) {
      // The page does not take it by its command line name either.
      std::string bare(NamesOf(option.parser_names).back());
      // Page names are written without dashes, so the leading ones are taken off first: "--tabla"
      // becomes "tabla". Otherwise the refusal could be owed to the dashes and not to the option.
      // Dashes inside the name stay.
      bare.erase(0, bare.find_first_not_of('-'));
      EXPECT_NE(PageOptionsFromQuery(bare).refusal, "") << bare;
      // There are no page names to go through, and the comparison with the terminal is only for
      // options that both take.
      continue;
    }
    // Each spelling is tried by itself, so a name with an accent and the same name without it must
    // both lead to the same program.
    for (const std::string& name : NamesOf(option.page_names)) {
      const PageOptions page = PageOptionsFromQuery(name);
      EXPECT_EQ(page.refusal, "") << name;
      // The shown names go in as a single argument with no value after it, so a row with page
      // names needs shown names that the command line can read that way.
      const Decided terminal = Decide({std::string(option.shown_names)});
      // The page's option is the terminal's: the same program comes of it.
      EXPECT_EQ(page.silent, terminal.decision.silent) << name;
      // Silence is kept beside the program and the rest inside it, on both sides. Only these
      // fields are compared, so a page option that sets another one needs its own line here.
      EXPECT_EQ(page.program.step_by_step,
                terminal.decision.program.step_by_step)
          << name;
      EXPECT_EQ(page.program.fast, terminal.decision.program.fast) << name;
      EXPECT_EQ(page.program.practice, terminal.decision.program.practice)
          << name;
    }
  }
}

}  // namespace
}  // namespace zorvelan
