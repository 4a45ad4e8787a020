// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the command line: command lines against exit codes and their key
// lines, the trace and --lote against the whole program on the headless
// machine, and the table, the graph and the trace generated from the table
// they are given. The texts' own tests are beside their headers'.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/printing/automaton_graph.hpp"
#include "app/printing/automaton_table_text.hpp"
#include "app/printing/automaton_trace.hpp"
#include "app/printing/field_line.hpp"
#include "app/printing/text_columns.hpp"
#include "messages/error_messages.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "platform/utf8.hpp"
#include "tests/support/command_line_texts.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/run_pace.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using namespace std::string_literals;

using testing::At;
using testing::Cells;
using testing::Changed;
using testing::GraphEdges;
using testing::HasLine;
using testing::Invocation;
using testing::Invoke;
using testing::kDigit;
using testing::kNotAnAction;
using testing::kReject;
using testing::kSkip;
using testing::Lines;
using testing::ParseGraph;
using testing::ParseTable;
using testing::TableCells;

// ---------------------------------------------------------------------------
// Command lines against exit codes and the key lines of their output.

struct CommandLineCase {
  std::string name;
  std::vector<std::string> args;
  // True when the command line hands over to the interactive program instead of finishing by
  // itself. The test then leaves exit_code unchecked and requires the normal output to be empty.
  bool run_interactive;
  bool silent;
  // The rows below use 0 for help, the version, the listings and an accepted line, 1 for a line
  // the automaton rejects, and 2 for a command line that cannot be carried out.
  int exit_code;                       // without run_interactive
  std::vector<std::string> out_lines;  // each must be a whole line of out
  // The first entry must also be the first line of the error stream. An empty list is a check too:
  // it requires that nothing at all is written there.
  std::vector<std::string> err_lines;  // each must be a whole line of err
  // A usage error: the error, then one line that points to --ayuda.
  bool help_pointer_on_err;
  // This flag and the next come last and have defaults, so that rows without a mode can leave them
  // out. Both are compared in every row, so a mode given beside an option that ends in help or an
  // error must come back as false: HelpWinsOverTheModes passes --pasos and --rapido and expects
  // neither.
  bool step_by_step = false;  // with run_interactive
  bool fast = false;          // with run_interactive
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandLineCase. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

// The leading colons matter: inside zorvelan a plain testing names the project's own support
// namespace, not GoogleTest's. The plain TESTs further down share this suite name but do not
// derive from this class, so they have no GetParam; the rows run under the prefix Options.
class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// Runs each row's command line once, then compares the decision and after it the two output
// streams. Most checks are EXPECTs, so one failing row reports all its differences together.
TEST_P(CommandLineTest, ExitCodeAndKeyLines) {
  const CommandLineCase& c = GetParam();
  const Invocation got = Invoke(c.args);
  EXPECT_EQ(got.decision.run_interactive, c.run_interactive);
  EXPECT_EQ(got.decision.silent, c.silent);
  EXPECT_EQ(got.decision.program.step_by_step, c.step_by_step);
  EXPECT_EQ(got.decision.program.fast, c.fast);
  // An interactive decision has no exit code to compare yet; the 0 in those rows only fills the
  // field.
  if (!c.run_interactive) {
    EXPECT_EQ(got.decision.exit_code, c.exit_code);
  }
  for (const std::string& line : c.out_lines) {
    EXPECT_TRUE(HasLine(got.out, line))
        << "missing on out: " << line << "\nout:\n"
        << got.out;
  }
  for (const std::string& line : c.err_lines) {
    EXPECT_TRUE(HasLine(got.err, line))
        << "missing on err: " << line << "\nerr:\n"
        << got.err;
  }
  // This branch also covers rejected lines: TraceRejectedBlankInside ends with code 1, yet its
  // ERROR lines belong on the normal output and the error stream must stay empty. Only rows that
  // expect code 2 list error lines.
  if (c.err_lines.empty()) {
    EXPECT_EQ(got.err, "");
  } else {
    // One line says what is wrong; it comes first, and nothing is written
    // on the normal output.
    ASSERT_FALSE(Lines(got.err).empty()) << "nothing on err";
    // The assertion before this is fatal because front() on an empty vector is undefined.
    EXPECT_EQ(Lines(got.err).front(), c.err_lines.front());
    EXPECT_EQ(got.out, "");
  }
  // The usage itself is never written after an error: it would push the
  // error off a small terminal.
  EXPECT_EQ(got.err.find("Uso: zorvelan [OPCIÓN]"), std::string::npos);
  if (c.help_pointer_on_err) {
    // The whole stream is compared here, so it must hold exactly two lines, and a row that sets
    // the flag lists just the first of them. Errors about the content of a LÍNEA clear the flag,
    // and for them the pointer must be absent.
    EXPECT_EQ(Lines(got.err),
              (std::vector<std::string>{
                  c.err_lines.front(),
                  "Pruebe «zorvelan --ayuda» para más información."}));
  } else {
    EXPECT_FALSE(
        HasLine(got.err, "Pruebe «zorvelan --ayuda» para más información."));
  }
  if (c.run_interactive) {
    EXPECT_EQ(got.out, "") << "nothing printed before the screens";
  }
  // Rows such as UnknownOptionNotUtf8 pass invalid bytes that the error message echoes; this check
  // fails if they come out unchanged.
  EXPECT_TRUE(IsUtf8(got.err)) << "standard error gets UTF-8 only";
}

// The rows below use this as a whole line, while the test above searches the error stream for its
// beginning only. If the wording of the usage changes, change both, or that search can no longer
// find a usage printed by mistake.
const std::string kUsageFirstLine = "Uso: zorvelan [OPCIÓN]... [FICHERO]...";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"NoOptions", {}, true, false, 0, {}, {}, false},
        CommandLineCase{"EndOfOptionsAlone", {"--"}, true, false, 0, {}, {}, false},
        CommandLineCase{"Silence", {"--silencio"}, true, true, 0, {}, {}, false},
        CommandLineCase{"StepByStep", {"--pasos"}, true, false, 0, {}, {}, false, true, false},
        CommandLineCase{"Fast", {"--rapido"}, true, false, 0, {}, {}, false, false, true},
        CommandLineCase{"AllThreeModes", {"--rapido", "--silencio", "--pasos"}, true, true, 0, {}, {}, false, true, true},
        CommandLineCase{"ModeAndTable", {"--pasos", "--tabla"}, false, false, 2, {},
                        {"zorvelan: --pasos y --tabla no se pueden usar juntas"}, true},
        CommandLineCase{"TwoModesAndATrace", {"--silencio", "--rapido", "--traza", "1"}, false, false, 2, {},
                        {"zorvelan: --silencio y --traza no se pueden usar juntas"}, true},
        CommandLineCase{"FastGivenAValue", {"--rapido=1"}, false, false, 2, {},
                        {"zorvelan: --rapido no lleva valor"}, true},
        CommandLineCase{"HelpWinsOverTheModes", {"--pasos", "--rapido", "-h"}, false, false, 0,
                        {kUsageFirstLine, "  --pasos              abre el programa deteniéndose ante cada carácter"}, {}, false},
        CommandLineCase{"ShortHelp", {"-h"}, false, false, 0,
                        {kUsageFirstLine, "  --traza LÍNEA        ejecuta el autómata sobre LÍNEA y muestra cada paso"},
                        {}, false},
        CommandLineCase{"SpanishHelp", {"--ayuda"}, false, false, 0, {kUsageFirstLine}, {}, false},
        CommandLineCase{"EnglishHelp", {"--help"}, false, false, 0, {kUsageFirstLine}, {}, false},
        CommandLineCase{"HelpWinsOverAnotherOption", {"--tabla", "--help"}, false, false, 0,
                        {kUsageFirstLine}, {}, false},
        CommandLineCase{"Version", {"--version"}, false, false, 0, {"Zorvelan 2.0"}, {}, false},
        CommandLineCase{"Table", {"--tabla"}, false, false, 0,
                        {"Cola *     Saltar      Rechazar   Rechazar   Rechazar   Aceptar    Rechazar"},
                        {}, false},
        CommandLineCase{"Graph", {"--grafo"}, false, false, 0,
                        {"digraph automata {", "}"}, {}, false},
        CommandLineCase{"GraphWithAPath", {"--grafo", " -12"}, false, false, 0,
                        {"digraph automata {", "}"}, {}, false},
        CommandLineCase{"GraphWithANegativeNumber", {"--grafo", "-12"}, false, false, 0,
                        {"digraph automata {"}, {}, false},
        CommandLineCase{"GraphWithEquals", {"--grafo= 3 2"}, false, false, 0,
                        {"digraph automata {"}, {}, false},
        CommandLineCase{"GraphGivenAnEmptyLine", {"--grafo="}, false, false, 2, {},
                        {"zorvelan: --grafo: la LÍNEA está vacía o solo tiene blancos; en el campo de entrada, Intro con una línea así termina el programa sin ejecutar el autómata"}, false},
        CommandLineCase{"GraphLineTooLong", {"--grafo", "12345678901"}, false, false, 2, {},
                        {"zorvelan: --grafo: la LÍNEA tiene 11 caracteres y el campo de entrada admite 10"}, false},
        CommandLineCase{"TwoGraphs", {"--grafo", "1", "--grafo"}, false, false, 2, {},
                        {"zorvelan: --grafo se da una sola vez, con una sola LÍNEA"}, true},
        CommandLineCase{"TraceAccepted", {"--traza", " -12"}, false, false, 0,
                        {"EL VALOR ES: -12"}, {}, false},
        CommandLineCase{"TraceRejectedBlankInside", {"--traza", "12 3"}, false, false, 1,
                        {"ERROR 106: Formato Numérico Inválido",
                         "EL ERROR OCURRIO EN LA POSICION: 3 -> 12 3"}, {}, false},
        CommandLineCase{"TraceOutOfRange", {"--traza", "-32768"}, false, false, 1,
                        {"ERROR 201: Error En El Rango",
                         "EL ERROR OCURRIO EN LA POSICION: 6 -> -32768"}, {}, false},
        CommandLineCase{"TraceTenCharacters", {"--traza", "000000000x"}, false, false, 1,
                        {"EL ERROR OCURRIO EN LA POSICION: 10 -> 000000000x"}, {}, false},
        CommandLineCase{"TraceWithEquals", {"--traza=--5"}, false, false, 1,
                        {"EL ERROR OCURRIO EN LA POSICION: 2 -> --5"}, {}, false},
        CommandLineCase{"TraceLineLookingLikeAnOption", {"--traza", "-a"}, false, false, 1,
                        {"EL ERROR OCURRIO EN LA POSICION: 2 -> -a"}, {}, false},
        CommandLineCase{"TraceTrailingBlanksDropped", {"--traza", "12   "}, false, false, 0,
                        {"Traza del autómata sobre \"12\" (2 caracteres y la marca de fin).",
                         "EL VALOR ES: 12"}, {}, false},
        CommandLineCase{"TraceLeadingBlanksKept", {"--traza", "  x"}, false, false, 1,
                        {"EL ERROR OCURRIO EN LA POSICION: 1 ->   x"}, {}, false},
        CommandLineCase{"TraceAccentedLetter", {"--traza", "7ñ"}, false, false, 1,
                        {"ERROR 106: Formato Numérico Inválido",
                         "EL ERROR OCURRIO EN LA POSICION: 2 -> 7ñ"}, {}, false},
        CommandLineCase{"UnknownOption", {"--foo"}, false, false, 2, {},
                        {"zorvelan: opción desconocida: «--foo»"}, true},
        CommandLineCase{"UnknownShortOption", {"-x"}, false, false, 2, {},
                        {"zorvelan: opción desconocida: «-x»"}, true},
        CommandLineCase{"UnknownBesideHelp", {"--foo", "-h"}, false, false, 2, {},
                        {"zorvelan: opción desconocida: «--foo»"}, true},
        CommandLineCase{"StrayArgument", {"5"}, false, false, 2, {},
                        {"zorvelan: argumento inesperado: «5»"}, true},
        CommandLineCase{"SecondArgumentForTrace", {"--traza", "1", "2"}, false, false, 2, {},
                        {"zorvelan: argumento inesperado: «2»"}, true},
        CommandLineCase{"OptionAfterEndOfOptions", {"--", "--tabla"}, false, false, 2, {},
                        {"zorvelan: argumento inesperado: «--tabla»"}, true},
        CommandLineCase{"MissingValue", {"--traza"}, false, false, 2, {},
                        {"zorvelan: a --traza le falta la LÍNEA"}, true},
        CommandLineCase{"MissingValueAfterAnotherOption", {"--tabla", "--traza"}, false, false, 2, {},
                        {"zorvelan: a --traza le falta la LÍNEA"}, true},
        CommandLineCase{"EmptyValueIsNotTheNextArgument", {"--traza=", "-5"}, false, false, 2, {},
                        {"zorvelan: --traza: la LÍNEA está vacía o solo tiene blancos; en el campo de entrada, Intro con una línea así termina el programa sin ejecutar el autómata"}, false},
        CommandLineCase{"EmptyValueIsEmpty", {"--traza="}, false, false, 2, {},
                        {"zorvelan: --traza: la LÍNEA está vacía o solo tiene blancos; en el campo de entrada, Intro con una línea así termina el programa sin ejecutar el autómata"}, false},
        CommandLineCase{"GraphsEmptyValueIsNotTheNextArgument", {"--grafo=", "-5"}, false, false, 2, {},
                        {"zorvelan: --grafo: la LÍNEA está vacía o solo tiene blancos; en el campo de entrada, Intro con una línea así termina el programa sin ejecutar el autómata"}, false},
        CommandLineCase{"TableGivenAnEmptyValue", {"--tabla="}, false, false, 2, {},
                        {"zorvelan: --tabla no lleva valor"}, true},
        CommandLineCase{"VersionGivenAnEmptyValue", {"--version="}, false, false, 2, {},
                        {"zorvelan: --version no lleva valor"}, true},
        CommandLineCase{"HelpGivenAnEmptyValue", {"--help="}, false, false, 2, {},
                        {"zorvelan: --help no lleva valor"}, true},
        CommandLineCase{"ShortHelpGivenAValue", {"-h=1"}, false, false, 2, {},
                        {"zorvelan: -h no lleva valor"}, true},
        CommandLineCase{"HelpWinsOverAMissingLine", {"-h", "--traza"}, false, false, 0,
                        {kUsageFirstLine}, {}, false},
        CommandLineCase{"HelpWinsOverAFlagGivenAValue", {"--tabla=0", "--ayuda"}, false, false, 0,
                        {kUsageFirstLine}, {}, false},
        CommandLineCase{"HelpAsTheLine", {"--traza", "-h"}, false, false, 1,
                        {"EL ERROR OCURRIO EN LA POSICION: 2 -> -h"}, {}, false},
        CommandLineCase{"FlagGivenZero", {"--tabla=0"}, false, false, 2, {},
                        {"zorvelan: --tabla no lleva valor"}, true},
        CommandLineCase{"HelpGivenAValue", {"--ayuda=x"}, false, false, 2, {},
                        {"zorvelan: --ayuda no lleva valor"}, true},
        CommandLineCase{"TwoOptions", {"--tabla", "--grafo"}, false, false, 2, {},
                        {"zorvelan: --tabla y --grafo no se pueden usar juntas"}, true},
        CommandLineCase{"SilenceAndVersion", {"--silencio", "--version"}, false, false, 2, {},
                        {"zorvelan: --version y --silencio no se pueden usar juntas"}, true},
        CommandLineCase{"TwoTraces", {"--traza", "1", "--traza", "2"}, false, false, 2, {},
                        {"zorvelan: --traza lleva una sola LÍNEA"}, true},
        CommandLineCase{"OverlongLine", {"--traza", "12345678901"}, false, false, 2, {},
                        {"zorvelan: --traza: la LÍNEA tiene 11 caracteres y el campo de entrada admite 10"}, false},
        CommandLineCase{"EleventhCharacterABlank", {"--traza", "1234567890 "}, false, false, 2, {},
                        {"zorvelan: --traza: la LÍNEA tiene 11 caracteres y el campo de entrada admite 10"}, false},
        CommandLineCase{"ElevenAccentedCharacters", {"--traza", "ññññññññññ1"}, false, false, 2, {},
                        {"zorvelan: --traza: la LÍNEA tiene 11 caracteres y el campo de entrada admite 10"}, false},
        CommandLineCase{"HelpKeyInTheLine", {"--traza", "1;2"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 2 de la LÍNEA, «;», abre la ayuda en vez de escribirse en el campo de entrada"}, false},
        CommandLineCase{"EscInTheLine", {"--traza", "1\x1b"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 2 de la LÍNEA (código 27, Esc) cancela la edición en el campo de entrada"}, false},
        CommandLineCase{"EnterInTheLine", {"--traza", "1\r"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 2 de la LÍNEA (código 13, Intro) termina la edición en el campo de entrada"}, false},
        CommandLineCase{"BackspaceInTheLine", {"--traza", "\b1"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 1 de la LÍNEA (código 8, Retroceso) borra en vez de escribir en el campo de entrada"}, false},
        CommandLineCase{"NoCodePage437Code", {"--traza", "1€"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 2 de la LÍNEA, «€», no existe en la página de códigos 437 del programa"}, false},
        CommandLineCase{"NotUtf8", {"--traza", "1\xff"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 2 de la LÍNEA no es UTF-8 válido"}, false},
        // "12" in overlong two-byte forms: not a line of digits.
        CommandLineCase{"OverlongDigitsNotUtf8", {"--traza", "\xc0\xb1\xc0\xb2"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 1 de la LÍNEA no es UTF-8 válido"}, false},
        CommandLineCase{"SurrogateNotUtf8", {"--traza", "1\xed\xa0\x80"}, false, false, 2, {},
                        {"zorvelan: --traza: el carácter 2 de la LÍNEA no es UTF-8 válido"}, false},
        // Echoed arguments show their bad bytes as U+FFFD, one a maximal
        // subpart: C0 and the stray B1 are two, the cut E2 82 is one.
        CommandLineCase{"UnknownOptionNotUtf8", {"--\xc0\xb1x"}, false, false, 2, {},
                        {"zorvelan: opción desconocida: «--\uFFFD\uFFFDx»"}, true},
        CommandLineCase{"StrayArgumentCutShort", {"5\xe2\x82"}, false, false, 2, {},
                        {"zorvelan: argumento inesperado: «5\uFFFD»"}, true},
        CommandLineCase{"BatchFileNameNotUtf8", {"--lote", "/nonexistent/\xff.txt"}, false, false, 2, {},
                        {"zorvelan: --lote: «/nonexistent/\uFFFD.txt»: no existe"}, false},
        CommandLineCase{"EmptyLine", {"--traza", ""}, false, false, 2, {},
                        {"zorvelan: --traza: la LÍNEA está vacía o solo tiene blancos; en el campo de entrada, Intro con una línea así termina el programa sin ejecutar el autómata"}, false},
        CommandLineCase{"BlanksOnly", {"--traza", "   "}, false, false, 2, {},
                        {"zorvelan: --traza: la LÍNEA está vacía o solo tiene blancos; en el campo de entrada, Intro con una línea así termina el programa sin ejecutar el autómata"}, false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(CommandLineTest, UsageHasOneLinePerOptionAndFitsTheTerminal) {
  const Invocation help = Invoke({"-h"});
  EXPECT_EQ(help.err, "");
  const std::string& usage = help.out;
  for (const std::string option :
       {"-h, --ayuda, --help", "--version", "--silencio", "--pasos", "--rapido",
        "--tabla", "--traza LÍNEA", "--grafo [LÍNEA]"}) {
    int lines = 0;
    for (const std::string& line : Lines(usage)) {
      // rfind with position 0 is a test for a prefix. The two blanks in front and the two behind
      // tie the match to the names column, so an option whose name merely starts the same, or that
      // takes a further value, is not counted, and neither is a mention inside a description.
      lines += line.rfind("  " + option + "  ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(lines, 1) << option;
  }
}

// Every name the help lists is an option the command line takes.
TEST(CommandLineTest, EveryOptionInTheHelpIsTaken) {
  // Counts the names that were tried, so that the last check can tell a passing loop from one that
  // found nothing to test.
  int listed = 0;
  for (const std::string& line : Lines(Invoke({"-h"}).out)) {
    // Option lines start with two blanks and a dash; the usage line, headings and continued
    // descriptions are passed over.
    if (line.rfind("  -", 0) != 0) {
      continue;
    }
    // The first cell holds all the names of one option, as in "-h, --ayuda, --help", and the last
    // cell its description. The names are split at the commas below, and each is invoked
    // separately.
    const std::string names = Cells(line).front();
    // An optional value is left out: the option alone may read input.
    if (names.find('[') != std::string::npos) {
      continue;
    }
    std::istringstream parts(names);
    for (std::string name; std::getline(parts, name, ',');) {
      // The comma is consumed by getline but the blank after it stays, so " --ayuda" has to become
      // "--ayuda" before the suffix tests and the cut at the first blank.
      name.erase(0, name.find_first_not_of(' '));
      // Keeps the option without its value's name: "--traza LÍNEA" gives "--traza". For a name
      // without a blank, find returns npos and substr takes the whole name.
      std::vector<std::string> args = {name.substr(0, name.find(' '))};
      // The path is built from the source directory so that the test does not depend on the
      // directory it is started in. The files under examples have to stay usable as input, since
      // the options are really run on them.
      const std::string automaton =
          std::string(ZORVELAN_SOURCE_DIR) + "/examples/identificadores.txt";
      // This test has to come before the one for a blank, since these names contain blanks as well
      // and would otherwise get a single value. Names that match none of the known endings, such
      // as "--traza LÍNEA", get "1", a line the automaton can run on.
      if (name.ends_with(" A B") || name.ends_with(" REF")) {
        // Two automata compared, or a reference and one student's.
        args.push_back(automaton);
        args.push_back(automaton);
      } else if (name.find(' ') != std::string::npos) {
        // The option's value: a file that holds an automaton for a
        // FICHERO, one of lines for a LISTA.
        args.push_back(name.ends_with(" FICHERO") ? automaton
                       : name.ends_with(" LISTA")
                           ? std::string(ZORVELAN_SOURCE_DIR) +
                                 "/examples/entero.lineas"
                           : "1");
      }
      // An option that goes with another ("con --lote, ...") comes with it.
      const std::string description = Cells(line).back();
      // Takes the needed option out of the description. In "con --lote, ..." the comma is at index
      // 10, so substr(4, 6) gives "--lote". It is inserted at the front, which keeps the option
      // under test, or its value, at the back.
      if (description.rfind("con --", 0) == 0) {
        args.insert(args.begin(),
                    description.substr(4, description.find(',') - 4));
      }
      const Invocation got = Invoke(args);
#if defined(__EMSCRIPTEN__)
      // The browser's build takes --hoja and says it writes no workbook.
      if (args.back() == "--hoja") {
        EXPECT_NE(got.err.find("no escribe libros .xlsx"), std::string::npos)
            << got.err;
        ++listed;
        continue;
      }
#endif
      // The two checks differ: the first catches a name the parser does not know, the second a
      // known name refused because of how it was used. A run that ends in a rejection still counts
      // as taken, because only kExitUsage fails here.
      EXPECT_EQ(got.err.find("opción desconocida"), std::string::npos)
          << line << "\n"
          << got.err;
      EXPECT_TRUE(got.decision.run_interactive ||
                  got.decision.exit_code != kExitUsage)
          << args.front() << "\n"
          << got.err;
      ++listed;
    }
  }
  // If the layout of the help changed so that no line began with two blanks and a dash, the loop
  // would check nothing and pass; this makes that case fail.
  EXPECT_GE(listed, 3) << "the help lists at least its own names";
}

// Every text meant for a terminal stays within 79 columns, so that none
// wraps on an 80-column terminal.
TEST(CommandLineTest, OutputsFitAnEightyColumnTerminal) {
  const std::vector<std::vector<std::string>> commands = {
      {"-h"},
      {"--tabla"},
      {"--traza", "-32768"},
      {"--traza", "000000000x"},
      {"--traza", "+ 1 2"},
      {"--foo"}};
  for (const auto& args : commands) {
    // Both streams are measured together, so the pointer to --ayuda that follows the error of
    // --foo is held to the limit even though the error line itself is skipped.
    const Invocation got = Invoke(args);
    for (const std::string& line : Lines(got.out + got.err)) {
      // The one-line errors go to a terminal's error stream and may wrap.
      if (line.rfind("zorvelan: ", 0) == 0) {
        continue;
      }
      // The width is counted in terminal columns, not bytes: the texts are UTF-8 and an accented
      // letter takes two bytes but one column, so size() would report lines as too wide.
      EXPECT_LE(DisplayWidth(line), 79u) << args[0] << ": " << line;
    }
  }
}

// ---------------------------------------------------------------------------
// The trace against the whole program on the headless machine.

// The run's timing on the screens, as the whole-program tests know it.
using testing::kBarMs;
using testing::kBoxCloseMs;
using testing::kFinalFillMs;
using testing::kStepMs;
using testing::kTypedAt;
// After the last step a line can have (ten characters and the end marker)
// and the alarm: any error box is up and waiting by then.
constexpr std::uint64_t kBoxOkAt =
    kTypedAt + kBarMs + (kFieldLength + 1) * kStepMs + 1500;
// Adds to the moment the box is closed the time the box takes to go and the bar takes to fill to
// its end, plus 100 ms of margin. A snapshot before that could catch the result window before its
// label is drawn.
constexpr std::uint64_t kResultAt = kBoxOkAt + kBoxCloseMs + kFinalFillMs + 100;
// The frame character at which the reading of the result label stops.
constexpr std::uint8_t kDoubleVertical = 186;

struct ScreenResult {
  // 0 means that neither known error title was found on the screen, and the comparisons below take
  // it as acceptance. A box with any other text would also leave 0 here, but ExpectTraceAgrees
  // then fails unless the label starts with "EL VALOR ES: ".
  std::int16_t box_code = 0;  // the error box shown, 0 for none
  std::string label;          // the result button's label, UTF-8
};

// Types `line` (code page 437) into the field, closes the error box if one
// comes, and reads the result window. The Enter for the box is pressed
// after the last moment a box could appear; an accepted line's run is then
// still filling its bar, and the repeat prompt ignores that Enter.
ScreenResult RunOnScreens(const std::string& line) {
  // All keys and snapshots are scheduled on the machine's clock before f.Run(), which plays the
  // whole program through; the screens are examined only afterwards, from the stored snapshots.
  testing::ProgramFixture f;
  // Closes the opening screen first; the typed line is meant for the input field that comes after
  // it.
  f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kTypedAt, line + "\r");
  // Taken 10 ms before the Enter that closes the box, so that an error box is still on the screen.
  f.machine.SnapshotAt(kBoxOkAt - 10);
  f.machine.KeysAt(kBoxOkAt, {pc_key::kEnter});
  f.machine.SnapshotAt(kResultAt);
  // Answers the repeat prompt with no, after the result has been captured, so that the program
  // ends and Run returns.
  f.machine.TypeAt(kResultAt + 100, "N");
  const ProgramResult result = f.Run();
  EXPECT_EQ(result.exit_code, 0) << line;

  ScreenResult screen;
  const VideoPage& box = f.machine.Snapshot(kBoxOkAt - 10);
  // Recognises the box by the first line of its message, compared with the text the program itself
  // would show for each of the two codes, so a reworded message needs no change here.
  for (const std::int16_t code : {kInvalidNumberCode, kRangeErrorCode}) {
    if (testing::PageText(box, 12, 12, 70) == ErrorMessageLines(code)[0].text) {
      screen.box_code = code;
    }
  }
  const VideoPage& shown = f.machine.Snapshot(kResultAt);
  const std::string error_label = "EL ERROR OCURRIO EN LA POSICION: ";
  // The two kinds of label start at different columns: 10 for an error, 20 for a value. The error
  // text is 33 characters long, so columns 10 to 42 are compared with it; if they differ, the
  // label is read from column 20.
  const int from = testing::PageText(shown, 10, 10,
                                     9 + int(error_label.size())) == error_label
                       ? 10
                       : 20;
  std::string label;
  for (int column = from;
       column <= kColumns &&
       testing::PageChar(shown, column, 10) != kDoubleVertical;
       ++column) {
    // The bytes are gathered in code page 437 and converted to UTF-8 once, after the loop. The
    // loop ends at the frame, or at the last column if no frame character follows.
    label.push_back(static_cast<char>(testing::PageChar(shown, column, 10)));
  }
  screen.label = testing::ToUtf8(label);
  return screen;
}

// The line as a user would give it: control codes as themselves, every
// other byte as its glyph.
std::string TypedAsUtf8(const std::string& line) {
  std::string utf8;
  for (const char c : line) {
    // The cast has to come before the comparison: where char is signed, the byte 0x82 is negative,
    // would count as less than a blank and would be passed on raw as if it were a control code.
    const auto byte = static_cast<std::uint8_t>(c);
    // Control codes are kept because code page 437 also has glyphs for them: the tab in "\t7" has
    // to reach the program as a tab, not as a picture. A byte such as 0x82 becomes its letter, é,
    // in UTF-8.
    utf8 += byte < ' ' || byte == 0x7F ? std::string(1, c)
                                       : Utf8FromCp437(std::string(1, c));
  }
  return utf8;
}

// What --lote gives for the same line, as its CSV row: the verdict, the
// value or the error code and its title, and the position the screens show.
void ExpectBatchAgrees(const std::string& line, const ScreenResult& screen) {
  // The line goes in through the input stream as a list of one line, since --lote is given no file
  // here.
  std::istringstream in(TypedAsUtf8(line) + "\n");
  std::ostringstream out;
  std::ostringstream err;
  const char* argv[] = {"zorvelan", "--lote", "--csv"};
  const CommandLineDecision decision = HandleCommandLine(3, argv, in, out, err);
  // One line of input must give two rows, the column titles and the result; the fatal check on the
  // count protects the access to rows[1].
  std::vector<std::string> rows = Lines(out.str());
  ASSERT_EQ(rows.size(), 2u) << out.str();
  // The last five fields hold no comma: split them off from the right.
  std::string row = rows[1].substr(0, rows[1].size() - 1);  // its CR
  std::array<std::string, 5> fields;
  // Works from the right because the part before these fields can contain the line itself. For "12
  // 3" the loop takes "3", the title, "106", an empty value and "RECHAZA", in that order. The
  // index is signed because the loop ends at -1.
  for (int i = 4; i >= 0; --i) {
    const std::size_t comma = row.rfind(',');
    ASSERT_NE(comma, std::string::npos) << rows[1];
    fields[static_cast<std::size_t>(i)] = row.substr(comma + 1);
    // Cuts off the comma together with the field, so that the next rfind meets the comma before
    // it. The fatal check above keeps npos from reaching resize.
    row.resize(comma);
  }
  const std::string value_label = "EL VALOR ES: ";
  if (screen.box_code == 0) {
    EXPECT_EQ(decision.exit_code, kExitOk);
    // What follows "EL VALOR ES: " on the screen must be the CSV value, so "EL VALOR ES: -12"
    // requires "-12". The three error fields must be empty.
    EXPECT_EQ(fields, (std::array<std::string, 5>{
                          "ACEPTA", screen.label.substr(value_label.size()), "",
                          "", ""}));
  } else {
    EXPECT_EQ(decision.exit_code, kExitRejected);
    std::smatch position;
    // Takes the number between the label and the arrow: "POSICION: 3 -> 12 3" gives "3". The match
    // is fatal if missing, because position[1] is read below.
    ASSERT_TRUE(std::regex_search(screen.label, position,
                                  std::regex("POSICION: ([0-9]+) ")))
        << screen.label;
    EXPECT_EQ(fields, (std::array<std::string, 5>{
                          "RECHAZA", "", std::to_string(screen.box_code),
                          Utf8FromCp437(ErrorMessageTitle(screen.box_code)),
                          position[1].str()}));
  }
}

// What --traza and --lote give for the same line, read back in the screens'
// terms.
ScreenResult ExpectTraceAgrees(const std::string& line) {
  // The screens are run first and serve as the reference; --lote and --traza are each compared
  // with that result, not with one another.
  const ScreenResult screen = RunOnScreens(line);
  ExpectBatchAgrees(line, screen);
  const Invocation got = Invoke({"--traza", TypedAsUtf8(line)});
  const std::vector<std::string> lines = Lines(got.out);
  // The rejected branch reads the line before the last, so two lines are needed. ADD_FAILURE with
  // a return is used because GoogleTest's fatal assertions compile only in functions that return
  // void, as ExpectBatchAgrees does.
  if (lines.size() < 2) {
    ADD_FAILURE() << "no result for \"" << line << "\"";
    return screen;
  }
  // The last line of the trace must equal the label on the screen character for character, echoed
  // line included.
  EXPECT_EQ(lines.back(), screen.label) << "line \"" << line << "\"";
  if (screen.box_code == 0) {
    EXPECT_EQ(got.decision.exit_code, kExitOk) << line;
    EXPECT_EQ(screen.label.rfind("EL VALOR ES: ", 0), 0u) << line;
  } else {
    EXPECT_EQ(got.decision.exit_code, kExitRejected) << line;
    EXPECT_EQ(lines[lines.size() - 2],
              "ERROR " + std::to_string(screen.box_code) + ": " +
                  Utf8FromCp437(ErrorMessageTitle(screen.box_code)))
        << line;
  }
  return screen;
}

// The first half of each pair becomes the test's name, so it must be unique and made of letters,
// digits or underscores. The second is the line in code page 437, a std::string because the
// comparisons need its exact bytes.
class TraceAgreesWithTheScreensTest
    : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

TEST_P(TraceAgreesWithTheScreensTest, SameResultAndPosition) {
  // The returned result is not needed here; only the random test collects it.
  ExpectTraceAgrees(GetParam().second);
}

// The lines the program is known by, blanks included.
INSTANTIATE_TEST_SUITE_P(
    KnownLines, TraceAgreesWithTheScreensTest,
    ::testing::Values(
        std::pair{"MinusTwelve", " -12"s}, std::pair{"BlankInside", "12 3"s},
        std::pair{"BelowTheRange", "-32768"s},
        std::pair{"BlankMinusFive", " -5"s},
        std::pair{"LongestLabel", "000000000x"s}, std::pair{"PlusAlone", "+"s},
        std::pair{"MinusAlone", "-"s}, std::pair{"BlanksAround", " 12 "s},
        std::pair{"BlanksAroundTheSign", " + 5 "s},
        std::pair{"BlankAfterMinus", "- 5"s}, std::pair{"Highest", "32767"s},
        std::pair{"AboveTheRange", "32768"s}, std::pair{"Lowest", "-32767"s},
        std::pair{"LeadingZeros", "007"s}, std::pair{"MinusZero", "-0"s},
        std::pair{"TenZeros", "0000000000"s}, std::pair{"TwoSigns", "+-5"s},
        std::pair{"SignAfter", "5-"s}, std::pair{"Point", "1.5"s},
        std::pair{"Letter", "12a"s}, std::pair{"FiveNines", "99999"s},
        std::pair{"RangeBeforeLetter", "40000x"s},
        std::pair{"TooLarge", "40000"s}, std::pair{"Tab", "\t7"s},
        std::pair{"Accented", "1\x82"s}),
    [](const auto& info) { return std::string(info.param.first); });

// Lines over the blank, the signs, the digits and a letter, of every length
// the field takes; none is blanks only, which would end the program.
TEST(TraceAgreesWithTheScreensTest, RandomLines) {
  constexpr std::string_view kAlphabet = " +-0123456789a";
  // The seed is fixed so that a failure comes back on the next run. The generator's numbers are
  // set by the C++ standard but the distributions' results are not, so another standard library
  // may draw other lines.
  std::mt19937 random(20260606);
  // Both ends of the distribution are included: lengths run from 1 to kFieldLength, and the symbol
  // index below stops at size() - 1 for the same reason.
  std::uniform_int_distribution<std::size_t> length(1, kFieldLength);
  std::uniform_int_distribution<std::size_t> symbol(0, kAlphabet.size() - 1);
  std::set<std::int16_t> box_codes;
  // Stops at the first line that fails, since each line costs a run of the whole program and the
  // trace message already names the line.
  for (int i = 0; i < 200 && !HasFailure(); ++i) {
    std::string line;
    // The search on an empty string returns npos, so the loop draws at least once and then redraws
    // while the line has nothing but blanks.
    while (line.find_first_not_of(' ') == std::string::npos) {
      line.resize(length(random));
      for (char& c : line) {
        c = kAlphabet[symbol(random)];
      }
    }
    SCOPED_TRACE("line \"" + line + "\"");
    // Collects how each run ended: 0 for a value, otherwise the code of the box. The check after
    // the loop needs all three outcomes, so changing the seed, the alphabet or the number of lines
    // can make it fail.
    box_codes.insert(ExpectTraceAgrees(line).box_code);
  }
  // The sample reaches every way a run ends.
  EXPECT_EQ(box_codes,
            (std::set<std::int16_t>{0, kInvalidNumberCode, kRangeErrorCode}));
}

// ---------------------------------------------------------------------------
// The table and the graph come from the table they are given.

TEST(GeneratedTextsTest, FollowAChangedTable) {
  struct Row {
    const char* name;
    TransitionTableType table;
    std::string state;       // the --tabla row that changes
    // Index of the class column, counted from 0: the rows below use 0 for the blank, 1 for plus, 3
    // for the digit and 5 for any other character.
    std::size_t class_cell;  // its class
    std::string action;      // the cell's new action
    std::string next;        // the cell's new next state
    // The graph names its states by identifier, as in "StateTrailing", where the table writes
    // "Cola"; the same change therefore needs separate expected names for each text.
    std::string graph_from;
    std::string graph_class;
    std::string graph_to;
  };
  // Each row changes one cell and states what both texts must then show. The next state follows
  // from the changed cell: skipping in the start state stays in Inicio, rejecting leads to
  // RECHAZA, and a code that is no action is shown by its number and leads to ERROR.
  const Row rows[] = {
      {"a digit after the trailing blanks",
       Changed({{At(AutomatonState::StateTrailing, CharClass::ClassDigit),
                 kDigit}}),
       "Cola", 3, "Acumular", "→ Dígitos", "StateTrailing", "Dígito",
       "StateDigits"},
      {"a blank after the sign rejected",
       Changed(
           {{At(AutomatonState::StateSigned, CharClass::ClassBlank), kReject}}),
       "Signo", 0, "Rechazar", "→ RECHAZA", "StateSigned", "Blanco",
       "FinRechaza"},
      {"a sign skipped in the start state",
       Changed({{At(AutomatonState::StateStart, CharClass::ClassPlus), kSkip}}),
       "Inicio", 1, "Saltar", "→ Inicio", "StateStart", "Más", "StateStart"},
      {"a code that is no action",
       Changed({{At(AutomatonState::StateStart, CharClass::ClassOther),
                 kNotAnAction}}),
       "Inicio", 5, "código 9", "→ ERROR", "StateStart", "Otro", "FinError"},
  };
  // The texts for the program's own table. Each changed table must give a text that differs from
  // these, which fails if a table passed to Invoke is ignored.
  const std::string program_table = TransitionTableText();
  const std::string program_graph = AutomatonGraphText();
  for (const Row& row : rows) {
    const Invocation table_text = Invoke({"--tabla"}, row.table);
    EXPECT_NE(table_text.out, program_table) << row.name;
    const TableCells cells = ParseTable(table_text.out);
    // at() throws for a missing state or class, so a row that is absent from the text fails the
    // test instead of being compared with an empty cell.
    EXPECT_EQ(cells.actions.at(row.state).at(row.class_cell), row.action)
        << row.name;
    EXPECT_EQ(cells.next.at(row.state).at(row.class_cell), row.next)
        << row.name;

    const Invocation graph_text = Invoke({"--grafo"}, row.table);
    EXPECT_NE(graph_text.out, program_graph) << row.name;
    const GraphEdges graph = ParseGraph(graph_text.out);
    // The edges are looked up by state and class; the pair found holds the target node and the
    // action on the edge, checked one after the other.
    EXPECT_EQ(graph.labelled.at({row.graph_from, row.graph_class}).first,
              row.graph_to)
        << row.name;
    EXPECT_EQ(graph.labelled.at({row.graph_from, row.graph_class}).second,
              row.action)
        << row.name;
  }
}

TEST(GeneratedTextsTest, NoAcceptingStateWithoutAnAccept) {
  // Accepting happens at the end marker in both of these states, so both cells must be changed;
  // one left as it was would keep an accepting state.
  const TransitionTableType table = Changed(
      {{At(AutomatonState::StateDigits, CharClass::ClassEnd), kReject},
       {At(AutomatonState::StateTrailing, CharClass::ClassEnd), kReject}});
  EXPECT_TRUE(ParseTable(TransitionTableText(DefinitionFromTable(table)))
                  .accepting.empty());
  const GraphEdges graph =
      ParseGraph(AutomatonGraphText(DefinitionFromTable(table)));
  // Without an accept, both states must be drawn with the plain shape, so the shape has to be
  // worked out from the table and not from the state's name.
  EXPECT_EQ(graph.shapes.at("StateDigits"), "circle");
  EXPECT_EQ(graph.shapes.at("StateTrailing"), "circle");
  EXPECT_EQ(graph.shapes.count("FinAcepta"), 0u) << "no edge leads there";
}

TEST(GeneratedTextsTest, TraceRunsTheTableItIsGiven) {
  const TransitionTableType no_blank_after_sign = Changed(
      {{At(AutomatonState::StateSigned, CharClass::ClassBlank), kReject}});
  // The control: with the program's own table the same line is accepted, so the rejection below
  // can come only from the changed cell.
  EXPECT_EQ(Invoke({"--traza", "- 5"}).decision.exit_code, kExitOk);
  const Invocation got = Invoke({"--traza", "- 5"}, no_blank_after_sign);
  EXPECT_EQ(got.decision.exit_code, kExitRejected);
  // The expected position counts the characters that are not blanks. The blank now rejected is the
  // second character of "- 5", but only the sign has been counted, hence 1; in the same way "12 3"
  // gives 3 in the rows above.
  EXPECT_TRUE(HasLine(got.out, "EL ERROR OCURRIO EN LA POSICION: 1 -> - 5"))
      << got.out;

  // The damaged cell is the first one that " 1" reaches, so the trace has to stop at its first
  // step.
  const TransitionTableType damaged = Changed(
      {{At(AutomatonState::StateStart, CharClass::ClassBlank), kNotAnAction}});
  const Invocation broken = Invoke({"--traza", " 1"}, damaged);
  EXPECT_EQ(broken.decision.exit_code,
            static_cast<int>(TraceOutcome::kInternalError));
  EXPECT_EQ(Lines(broken.out).back(), "ERROR DEL SISTEMA");
  // The fourth line of the output is the row of the first step. It must show the unknown code as
  // "código 9" and the next state as ERROR, so that the damaged cell can be found from the trace
  // alone.
  EXPECT_EQ(Cells(Lines(broken.out)[3]),
            (std::vector<std::string>{"1", "blanco", "Blanco", "Inicio",
                                      "código 9", "ERROR", "-"}));
}

}  // namespace
}  // namespace zorvelan
