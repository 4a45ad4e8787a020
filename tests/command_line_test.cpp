// Tests of the command line: command lines against exit codes and their key
// lines, the trace and --lote against the whole program on the headless
// machine, the table and the graph generated from the table they are given,
// and the graph rendered by Graphviz.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using namespace std::string_literals;

struct Invocation {
  CommandLineDecision decision;
  std::string out;
  std::string err;
};

Invocation Invoke(const std::vector<std::string>& args,
                  const TransitionTableType& table = TransitionTable) {
  std::vector<const char*> argv = {"zorvelan"};
  for (const std::string& arg : args) {
    argv.push_back(arg.c_str());
  }
  // An empty standard input, never the test's own, for --lote.
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const CommandLineDecision decision =
      HandleCommandLine(static_cast<int>(argv.size()), argv.data(), in, out,
                        err, DefinitionFromTable(table));
  return {decision, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

bool HasLine(const std::string& text, std::string_view wanted) {
  for (const std::string& line : Lines(text)) {
    if (line == wanted) {
      return true;
    }
  }
  return false;
}

// The cells of a line of aligned columns, which two or more blanks part;
// blanks in front of the first cell are no cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t pos = line.find_first_not_of(' ');
  while (pos != std::string::npos && pos < line.size()) {
    const std::size_t gap = line.find("  ", pos);
    const std::size_t end = gap == std::string::npos ? line.size() : gap;
    cells.push_back(line.substr(pos, end - pos));
    pos = line.find_first_not_of(' ', end);
    if (pos == std::string::npos) {
      break;
    }
  }
  return cells;
}

// ---------------------------------------------------------------------------
// Command lines against exit codes and the key lines of their output.

struct CommandLineCase {
  std::string name;
  std::vector<std::string> args;
  bool run_interactive;
  bool silent;
  int exit_code;                       // without run_interactive
  std::vector<std::string> out_lines;  // each must be a whole line of out
  std::vector<std::string> err_lines;  // each must be a whole line of err
  bool usage_on_err;
  bool step_by_step = false;  // with run_interactive
  bool fast = false;          // with run_interactive
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ExitCodeAndKeyLines) {
  const CommandLineCase& c = GetParam();
  const Invocation got = Invoke(c.args);
  EXPECT_EQ(got.decision.run_interactive, c.run_interactive);
  EXPECT_EQ(got.decision.silent, c.silent);
  EXPECT_EQ(got.decision.program.step_by_step, c.step_by_step);
  EXPECT_EQ(got.decision.program.fast, c.fast);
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
  if (c.err_lines.empty()) {
    EXPECT_EQ(got.err, "");
  } else {
    // One line says what is wrong; it comes first, and nothing is written
    // on the normal output.
    ASSERT_FALSE(Lines(got.err).empty()) << "nothing on err";
    EXPECT_EQ(Lines(got.err).front(), c.err_lines.front());
    EXPECT_EQ(got.out, "");
  }
  EXPECT_EQ(got.err.find("Uso: zorvelan [OPCIÓN]") != std::string::npos,
            c.usage_on_err);
  if (c.run_interactive) {
    EXPECT_EQ(got.out, "") << "nothing printed before the screens";
  }
  EXPECT_TRUE(IsUtf8(got.err)) << "standard error gets UTF-8 only";
}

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
      lines += line.rfind("  " + option + "  ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(lines, 1) << option;
  }
}

// Every name the help lists is an option the command line takes.
TEST(CommandLineTest, EveryOptionInTheHelpIsTaken) {
  int listed = 0;
  for (const std::string& line : Lines(Invoke({"-h"}).out)) {
    if (line.rfind("  -", 0) != 0) {
      continue;
    }
    const std::string names = Cells(line).front();
    // An optional value is left out: the option alone may read input.
    if (names.find('[') != std::string::npos) {
      continue;
    }
    std::istringstream parts(names);
    for (std::string name; std::getline(parts, name, ',');) {
      name.erase(0, name.find_first_not_of(' '));
      std::vector<std::string> args = {name.substr(0, name.find(' '))};
      if (name.find(' ') != std::string::npos) {
        args.push_back("1");  // the option's value
      }
      // An option that goes with another ("con --lote, ...") comes with it.
      const std::string description = Cells(line).back();
      if (description.rfind("con --", 0) == 0) {
        args.insert(args.begin(),
                    description.substr(4, description.find(',') - 4));
      }
      const Invocation got = Invoke(args);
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
    const Invocation got = Invoke(args);
    for (const std::string& line : Lines(got.out + got.err)) {
      // The one-line errors go to a terminal's error stream and may wrap.
      if (line.rfind("zorvelan: ", 0) == 0) {
        continue;
      }
      EXPECT_LE(DisplayWidth(line), 79u) << args[0] << ": " << line;
    }
  }
}

// ---------------------------------------------------------------------------
// The line as the input field takes it.

TEST(FieldLineTest, TakesTheLineAsTheFieldDoes) {
  struct Row {
    const char* name;
    std::string utf8;
    std::string cp437;
  };
  const Row rows[] = {
      {"plain", "-12", "-12"},
      {"leading and inner blanks kept", "  1 2", "  1 2"},
      {"trailing blanks dropped", " 7   ", " 7"},
      {"letters of code page 437", "ñÑé", "\xa4\xa5\x82"},
      {"tab typed as itself", "\t1", "\t1"},
      {"Ctrl-Backspace's 127", "\x7f", "\x7f"},
      {"ten characters", "1234567890", "1234567890"},
      {"ten characters with two bytes each", "éééééééééé",
       std::string(10, '\x82')},
  };
  for (const Row& row : rows) {
    const FieldLine got = FieldLineFromUtf8(row.utf8);
    EXPECT_EQ(got.status, FieldLineStatus::kOk) << row.name;
    EXPECT_EQ(got.line, row.cp437) << row.name;
  }
}

TEST(FieldLineTest, RefusesWhatTheFieldWouldNotTake) {
  struct Row {
    const char* name;
    std::string utf8;
    FieldLineStatus status;
    std::size_t position;
  };
  const Row rows[] = {
      {"code 0", "1\0"s, FieldLineStatus::kNotTyped, 2},
      {"Backspace", "\b", FieldLineStatus::kNotTyped, 1},
      {"Enter", "12\r", FieldLineStatus::kNotTyped, 3},
      {"Esc", "\x1b", FieldLineStatus::kNotTyped, 1},
      {"the help key", ";", FieldLineStatus::kNotTyped, 1},
      {"no code page 437 code", "12€", FieldLineStatus::kNoCp437Code, 3},
      {"cut UTF-8", "1\xc3", FieldLineStatus::kNotUtf8, 2},
      {"overlong 1", "\xc0\xb1", FieldLineStatus::kNotUtf8, 1},
      {"overlong 1 in three bytes", "2\xe0\x80\xb1", FieldLineStatus::kNotUtf8,
       2},
      {"surrogate", "\xed\xa0\x80", FieldLineStatus::kNotUtf8, 1},
      {"past U+10FFFF", "\xf4\x90\x80\x80", FieldLineStatus::kNotUtf8, 1},
      {"stray continuation byte", "1\x80", FieldLineStatus::kNotUtf8, 2},
      {"eleven characters", "12345678901", FieldLineStatus::kTooLong, 0},
      {"empty", "", FieldLineStatus::kEmpty, 0},
      {"blanks only", "          ", FieldLineStatus::kEmpty, 0},
  };
  for (const Row& row : rows) {
    const FieldLine got = FieldLineFromUtf8(row.utf8);
    EXPECT_EQ(got.status, row.status) << row.name;
    EXPECT_EQ(got.position, row.position) << row.name;
  }
}

// ---------------------------------------------------------------------------
// The trace, step by step.

TEST(TraceTest, RowsOfMinusTwelve) {
  const Invocation got = Invoke({"--traza", " -12"});
  const std::vector<std::string> lines = Lines(got.out);
  const std::vector<std::vector<std::string>> expected = {
      {"pos", "carácter", "clase", "estado", "acción", "nuevo estado", "valor"},
      {"1", "blanco", "Blanco", "Inicio", "Saltar", "Inicio", "0"},
      {"2", "-", "Menos", "Inicio", "Negativo", "Signo", "0"},
      {"3", "1", "Dígito", "Signo", "Acumular", "Dígitos", "1"},
      {"4", "2", "Dígito", "Dígitos", "Acumular", "Dígitos", "12"},
      {"5", "fin", "Fin", "Dígitos", "Aceptar", "ACEPTA", "-12"},
  };
  ASSERT_GE(lines.size(), 2 + expected.size());
  EXPECT_EQ(lines[0],
            "Traza del autómata sobre \" -12\" (4 caracteres y la marca de "
            "fin).");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    std::vector<std::string> cells = Cells(lines[2 + i]);
    EXPECT_EQ(cells, expected[i]) << lines[2 + i];
  }
  EXPECT_EQ(lines.back(), "EL VALOR ES: -12");
}

TEST(TraceTest, RowsEndWhereTheRunEnds) {
  struct Row {
    const char* name;
    std::string line;
    std::vector<std::string> last_row;
    std::size_t steps;
  };
  const Row rows[] = {
      {"range error shows what broke the limit",
       "-32768",
       {"6", "8", "Dígito", "Dígitos", "Acumular", "RECHAZA",
        "0 (32768 > 32767)"},
       6},
      {"range error before a bad character",
       "40000x",
       {"5", "0", "Dígito", "Dígitos", "Acumular", "RECHAZA",
        "0 (40000 > 32767)"},
       5},
      {"blank in the trailing state",
       "12 3",
       {"4", "3", "Dígito", "Cola", "Rechazar", "RECHAZA", "0"},
       4},
      {"sign alone meets the end marker",
       "+",
       {"2", "fin", "Fin", "Signo", "Rechazar", "RECHAZA", "0"},
       2},
      {"tab is shown by its code",
       "\t",
       {"1", "código 9", "Otro", "Inicio", "Rechazar", "RECHAZA", "0"},
       1},
  };
  for (const Row& row : rows) {
    const Invocation got = Invoke({"--traza", row.line});
    const std::vector<std::string> lines = Lines(got.out);
    ASSERT_GT(lines.size(), 3 + row.steps) << row.name;
    EXPECT_EQ(Cells(lines[2 + row.steps]), row.last_row) << row.name;
    EXPECT_EQ(lines[3 + row.steps], "") << row.name << ": no row after it";
  }
}

TEST(TraceTest, ShownPositionLeavesTheBlanksOut) {
  const Invocation got = Invoke({"--traza", " 1  2"});
  EXPECT_TRUE(HasLine(got.out,
                      "La posición no cuenta los blancos: 5 - 3 "
                      "blancos = 2."))
      << got.out;
  EXPECT_TRUE(HasLine(got.out, "EL ERROR OCURRIO EN LA POSICION: 2 ->  1  2"));
}

// ---------------------------------------------------------------------------
// The trace against the whole program on the headless machine.

// The run's timing on the screens, as the whole-program tests know it.
constexpr std::uint64_t kTypedAt = testing::kMainWindowShownAt + 1000;
constexpr std::uint64_t kBarMs = 15000;
constexpr std::uint64_t kStepMs = 150;
constexpr std::uint64_t kFinalFillMs = 28500;
constexpr std::uint64_t kBoxCloseMs = 350;
// After the last step a line can have (ten characters and the end marker)
// and the alarm: any error box is up and waiting by then.
constexpr std::uint64_t kBoxOkAt =
    kTypedAt + kBarMs + (kFieldLength + 1) * kStepMs + 1500;
constexpr std::uint64_t kResultAt = kBoxOkAt + kBoxCloseMs + kFinalFillMs + 100;
constexpr std::uint8_t kDoubleVertical = 186;

struct ScreenResult {
  std::int16_t box_code = 0;  // the error box shown, 0 for none
  std::string label;          // the result button's label, UTF-8
};

// Types `line` (code page 437) into the field, closes the error box if one
// comes, and reads the result window. The Enter for the box is pressed
// after the last moment a box could appear; an accepted line's run is then
// still filling its bar, and the repeat prompt ignores that Enter.
ScreenResult RunOnScreens(const std::string& line) {
  testing::ProgramFixture f;
  f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kTypedAt, line + "\r");
  f.machine.SnapshotAt(kBoxOkAt - 10);
  f.machine.KeysAt(kBoxOkAt, {pc_key::kEnter});
  f.machine.SnapshotAt(kResultAt);
  f.machine.TypeAt(kResultAt + 100, "N");
  const ProgramResult result = f.Run();
  EXPECT_EQ(result.exit_code, 0) << line;

  ScreenResult screen;
  const VideoPage& box = f.machine.Snapshot(kBoxOkAt - 10);
  for (const std::int16_t code : {kInvalidNumberCode, kRangeErrorCode}) {
    if (testing::PageText(box, 12, 12, 70) == ErrorMessageLines(code)[0].text) {
      screen.box_code = code;
    }
  }
  const VideoPage& shown = f.machine.Snapshot(kResultAt);
  const std::string error_label = "EL ERROR OCURRIO EN LA POSICION: ";
  const int from = testing::PageText(shown, 10, 10,
                                     9 + int(error_label.size())) == error_label
                       ? 10
                       : 20;
  std::string label;
  for (int column = from;
       column <= kColumns &&
       testing::PageChar(shown, column, 10) != kDoubleVertical;
       ++column) {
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
    const auto byte = static_cast<std::uint8_t>(c);
    utf8 += byte < ' ' || byte == 0x7F ? std::string(1, c)
                                       : Utf8FromCp437(std::string(1, c));
  }
  return utf8;
}

// What --lote gives for the same line, as its CSV row: the verdict, the
// value or the error code and its title, and the position the screens show.
void ExpectBatchAgrees(const std::string& line, const ScreenResult& screen) {
  std::istringstream in(TypedAsUtf8(line) + "\n");
  std::ostringstream out;
  std::ostringstream err;
  const char* argv[] = {"zorvelan", "--lote", "--csv"};
  const CommandLineDecision decision = HandleCommandLine(3, argv, in, out, err);
  std::vector<std::string> rows = Lines(out.str());
  ASSERT_EQ(rows.size(), 2u) << out.str();
  // The last five fields hold no comma: split them off from the right.
  std::string row = rows[1].substr(0, rows[1].size() - 1);  // its CR
  std::array<std::string, 5> fields;
  for (int i = 4; i >= 0; --i) {
    const std::size_t comma = row.rfind(',');
    ASSERT_NE(comma, std::string::npos) << rows[1];
    fields[static_cast<std::size_t>(i)] = row.substr(comma + 1);
    row.resize(comma);
  }
  const std::string value_label = "EL VALOR ES: ";
  if (screen.box_code == 0) {
    EXPECT_EQ(decision.exit_code, kExitOk);
    EXPECT_EQ(fields, (std::array<std::string, 5>{
                          "ACEPTA", screen.label.substr(value_label.size()), "",
                          "", ""}));
  } else {
    EXPECT_EQ(decision.exit_code, kExitRejected);
    std::smatch position;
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
  const ScreenResult screen = RunOnScreens(line);
  ExpectBatchAgrees(line, screen);
  const Invocation got = Invoke({"--traza", TypedAsUtf8(line)});
  const std::vector<std::string> lines = Lines(got.out);
  if (lines.size() < 2) {
    ADD_FAILURE() << "no result for \"" << line << "\"";
    return screen;
  }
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

class TraceAgreesWithTheScreensTest
    : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

TEST_P(TraceAgreesWithTheScreensTest, SameResultAndPosition) {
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
  std::mt19937 random(20260606);
  std::uniform_int_distribution<std::size_t> length(1, kFieldLength);
  std::uniform_int_distribution<std::size_t> symbol(0, kAlphabet.size() - 1);
  std::set<std::int16_t> box_codes;
  for (int i = 0; i < 200 && !HasFailure(); ++i) {
    std::string line;
    while (line.find_first_not_of(' ') == std::string::npos) {
      line.resize(length(random));
      for (char& c : line) {
        c = kAlphabet[symbol(random)];
      }
    }
    SCOPED_TRACE("line \"" + line + "\"");
    box_codes.insert(ExpectTraceAgrees(line).box_code);
  }
  // The sample reaches every way a run ends.
  EXPECT_EQ(box_codes,
            (std::set<std::int16_t>{0, kInvalidNumberCode, kRangeErrorCode}));
}

// ---------------------------------------------------------------------------
// The table and the graph come from the table they are given.

constexpr std::uint8_t kSkip = 0;
constexpr std::uint8_t kDigit = 3;
constexpr std::uint8_t kReject = 6;
constexpr std::uint8_t kNotAnAction = 9;

std::size_t At(AutomatonState state, CharClass char_class) {
  return static_cast<std::size_t>(state) * kCharClassCount +
         static_cast<std::size_t>(char_class);
}

TransitionTableType Changed(
    std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) {
  TransitionTableType table = TransitionTable;
  for (const auto& [index, action] : changes) {
    table[index] = action;
  }
  return table;
}

// The --tabla cells by state name: for each, the action row and the
// next-state row, one cell per class.
struct TableCells {
  std::map<std::string, std::vector<std::string>> actions;
  std::map<std::string, std::vector<std::string>> next;
  std::set<std::string> accepting;
};

TableCells ParseTable(const std::string& text) {
  TableCells cells;
  const std::vector<std::string> lines = Lines(text);
  const std::set<std::string> states = {"Inicio", "Signo", "Dígitos", "Cola"};
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    std::vector<std::string> row = Cells(lines[i]);
    if (row.empty()) {
      continue;
    }
    std::string name = row.front();
    if (name.size() > 2 && name.substr(name.size() - 2) == " *") {
      name.resize(name.size() - 2);
      cells.accepting.insert(name);
    }
    if (states.count(name) == 0 || row.size() != 7 ||
        cells.actions.count(name) == 1) {
      continue;
    }
    row.erase(row.begin());
    cells.actions[name] = row;
    cells.next[name] = Cells(lines[i + 1]);
  }
  return cells;
}

TEST(TableTextTest, EveryCellOfTheProgramsTable) {
  const TableCells cells = ParseTable(TransitionTableText());
  using Row = std::vector<std::string>;
  // clang-format off
  const std::map<std::string, std::pair<Row, Row>> expected = {
      {"Inicio", {{"Saltar", "Positivo", "Negativo", "Acumular", "Rechazar", "Rechazar"},
                  {"→ Inicio", "→ Signo", "→ Signo", "→ Dígitos", "→ RECHAZA", "→ RECHAZA"}}},
      {"Signo", {{"Saltar", "Rechazar", "Rechazar", "Acumular", "Rechazar", "Rechazar"},
                 {"→ Signo", "→ RECHAZA", "→ RECHAZA", "→ Dígitos", "→ RECHAZA", "→ RECHAZA"}}},
      {"Dígitos", {{"FinDígitos", "Rechazar", "Rechazar", "Acumular", "Aceptar", "Rechazar"},
                   {"→ Cola", "→ RECHAZA", "→ RECHAZA", "→ Dígitos", "→ ACEPTA", "→ RECHAZA"}}},
      {"Cola", {{"Saltar", "Rechazar", "Rechazar", "Rechazar", "Aceptar", "Rechazar"},
                {"→ Cola", "→ RECHAZA", "→ RECHAZA", "→ RECHAZA", "→ ACEPTA", "→ RECHAZA"}}},
  };
  // clang-format on
  for (const auto& [state, rows] : expected) {
    EXPECT_EQ(cells.actions.at(state), rows.first) << state;
    EXPECT_EQ(cells.next.at(state), rows.second) << state;
  }
  EXPECT_EQ(cells.accepting, (std::set<std::string>{"Dígitos", "Cola"}));
}

// The edges of a --grafo text: (from, class) -> (to, action). An edge that
// carries several classes (a state's rejections) counts once for each; the
// dashed range edges are left out.
struct GraphEdges {
  std::map<std::pair<std::string, std::string>,
           std::pair<std::string, std::string>>
      labelled;
  std::map<std::string, std::string> shapes;  // node -> shape
  int labelled_count = 0;
};

GraphEdges ParseGraph(const std::string& text) {
  static const std::regex kEdge(
      R"re(^\s*(\w+) -> (\w+) \[label="([^"/]+) / ([^"]+)"\];$)re");
  static const std::regex kNode(
      R"re(^\s*(\w+) \[label="[^"]*", shape=(\w+)[,\]])re");
  GraphEdges graph;
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (std::regex_search(line, m, kEdge)) {
      std::stringstream classes(m[3].str());
      std::string char_class;
      while (std::getline(classes >> std::ws, char_class, ',')) {
        graph.labelled[{m[1], char_class}] = {m[2], m[4]};
        ++graph.labelled_count;
      }
    } else if (std::regex_search(line, m, kNode)) {
      graph.shapes[m[1]] = m[2];
    }
  }
  return graph;
}

TEST(GraphTextTest, EveryStateAndClassOnceFromTheTable) {
  const GraphEdges graph = ParseGraph(AutomatonGraphText());
  EXPECT_EQ(graph.labelled_count, kAutomatonStateCount * kCharClassCount);
  EXPECT_EQ(graph.labelled.size(),
            std::size_t{kAutomatonStateCount * kCharClassCount});
  using Edge = std::pair<std::string, std::string>;
  EXPECT_EQ(graph.labelled.at({"StateStart", "Blanco"}),
            (Edge{"StateStart", "Saltar"}));
  EXPECT_EQ(graph.labelled.at({"StateStart", "Menos"}),
            (Edge{"StateSigned", "Negativo"}));
  EXPECT_EQ(graph.labelled.at({"StateSigned", "Dígito"}),
            (Edge{"StateDigits", "Acumular"}));
  EXPECT_EQ(graph.labelled.at({"StateDigits", "Blanco"}),
            (Edge{"StateTrailing", "FinDígitos"}));
  EXPECT_EQ(graph.labelled.at({"StateDigits", "Fin"}),
            (Edge{"FinAcepta", "Aceptar"}));
  EXPECT_EQ(graph.labelled.at({"StateTrailing", "Dígito"}),
            (Edge{"FinRechaza", "Rechazar"}));
  EXPECT_EQ(graph.shapes.at("StateStart"), "circle");
  EXPECT_EQ(graph.shapes.at("StateSigned"), "circle");
  EXPECT_EQ(graph.shapes.at("StateDigits"), "doublecircle");
  EXPECT_EQ(graph.shapes.at("StateTrailing"), "doublecircle");
  EXPECT_EQ(graph.shapes.at("FinAcepta"), "box");
  EXPECT_EQ(graph.shapes.at("FinRechaza"), "box");
  EXPECT_EQ(graph.shapes.count("FinError"), 0u);
}

TEST(GraphTextTest, RejectionsOfAStateShareOneEdgeAndTheRangeHasItsOwn) {
  const std::vector<std::string> lines = Lines(AutomatonGraphText());
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(
      has("  StateSigned -> FinRechaza [label=\"Más, Menos, Fin, Otro / "
          "Rechazar\"];"));
  EXPECT_TRUE(has(
      "  StateDigits -> FinRechaza [label=\"Dígito / Acumular\\nvalor absoluto "
      "mayor que 32767: error 201\", style=dashed];"))
      << "only a state that already holds a value can pass 32767";
  int range_edges = 0;
  for (const std::string& line : lines) {
    range_edges += line.find("error 201\"") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(range_edges, 1);
  EXPECT_TRUE(
      has("  FinRechaza [label=\"RECHAZA\\nerror 106\\n(201: valor "
          "absoluto mayor que 32767)\", shape=box];"))
      << "-32768 is out of range too";
}

// The path's title counts its steps, in the singular for one.
TEST(GraphTextTest, PathTitleCountsTheSteps) {
  struct Row {
    const char* line;
    const char* title_end;
  };
  const Row rows[] = {
      {"x", "Camino de \\\"x\\\" en 1 paso\"];"},
      {"+", "Camino de \\\"+\\\" en 2 pasos\"];"},
      {"12", "Camino de \\\"12\\\" en 3 pasos\"];"},
  };
  for (const Row& row : rows) {
    const FieldLine field = FieldLineFromUtf8(row.line);
    ASSERT_EQ(field.status, FieldLineStatus::kOk) << row.line;
    const std::string graph =
        AutomatonPathGraphText(BuiltInDefinition(), field.line);
    EXPECT_NE(graph.find(row.title_end), std::string::npos)
        << row.line << "\n"
        << graph.substr(0, 300);
  }
}

TEST(GeneratedTextsTest, FollowAChangedTable) {
  struct Row {
    const char* name;
    TransitionTableType table;
    std::string state;       // the --tabla row that changes
    std::size_t class_cell;  // its class
    std::string action;      // the cell's new action
    std::string next;        // the cell's new next state
    std::string graph_from;
    std::string graph_class;
    std::string graph_to;
  };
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
  const std::string program_table = TransitionTableText();
  const std::string program_graph = AutomatonGraphText();
  for (const Row& row : rows) {
    const Invocation table_text = Invoke({"--tabla"}, row.table);
    EXPECT_NE(table_text.out, program_table) << row.name;
    const TableCells cells = ParseTable(table_text.out);
    EXPECT_EQ(cells.actions.at(row.state).at(row.class_cell), row.action)
        << row.name;
    EXPECT_EQ(cells.next.at(row.state).at(row.class_cell), row.next)
        << row.name;

    const Invocation graph_text = Invoke({"--grafo"}, row.table);
    EXPECT_NE(graph_text.out, program_graph) << row.name;
    const GraphEdges graph = ParseGraph(graph_text.out);
    EXPECT_EQ(graph.labelled.at({row.graph_from, row.graph_class}).first,
              row.graph_to)
        << row.name;
    EXPECT_EQ(graph.labelled.at({row.graph_from, row.graph_class}).second,
              row.action)
        << row.name;
  }
}

TEST(GeneratedTextsTest, NoAcceptingStateWithoutAnAccept) {
  const TransitionTableType table = Changed(
      {{At(AutomatonState::StateDigits, CharClass::ClassEnd), kReject},
       {At(AutomatonState::StateTrailing, CharClass::ClassEnd), kReject}});
  EXPECT_TRUE(ParseTable(TransitionTableText(DefinitionFromTable(table)))
                  .accepting.empty());
  const GraphEdges graph =
      ParseGraph(AutomatonGraphText(DefinitionFromTable(table)));
  EXPECT_EQ(graph.shapes.at("StateDigits"), "circle");
  EXPECT_EQ(graph.shapes.at("StateTrailing"), "circle");
  EXPECT_EQ(graph.shapes.count("FinAcepta"), 0u) << "no edge leads there";
}

TEST(GeneratedTextsTest, TraceRunsTheTableItIsGiven) {
  const TransitionTableType no_blank_after_sign = Changed(
      {{At(AutomatonState::StateSigned, CharClass::ClassBlank), kReject}});
  EXPECT_EQ(Invoke({"--traza", "- 5"}).decision.exit_code, kExitOk);
  const Invocation got = Invoke({"--traza", "- 5"}, no_blank_after_sign);
  EXPECT_EQ(got.decision.exit_code, kExitRejected);
  EXPECT_TRUE(HasLine(got.out, "EL ERROR OCURRIO EN LA POSICION: 1 -> - 5"))
      << got.out;

  const TransitionTableType damaged = Changed(
      {{At(AutomatonState::StateStart, CharClass::ClassBlank), kNotAnAction}});
  const Invocation broken = Invoke({"--traza", " 1"}, damaged);
  EXPECT_EQ(broken.decision.exit_code,
            static_cast<int>(TraceOutcome::kInternalError));
  EXPECT_EQ(Lines(broken.out).back(), "ERROR DEL SISTEMA");
  EXPECT_EQ(Cells(Lines(broken.out)[3]),
            (std::vector<std::string>{"1", "blanco", "Blanco", "Inicio",
                                      "código 9", "ERROR", "-"}));
}

// ---------------------------------------------------------------------------
// Graphviz takes the graph.

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Occurrences(const std::string& text, std::string_view what) {
  int count = 0;
  for (std::size_t pos = text.find(what); pos != std::string::npos;
       pos = text.find(what, pos + what.size())) {
    ++count;
  }
  return count;
}

TEST(GraphvizTest, DotRendersTheGraph) {
  if (std::system("command -v dot >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Graphviz's dot is not installed (make test installs "
                    "the graphviz package)";
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("zorvelan_grafo_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const TransitionTableType damaged = Changed(
      {{At(AutomatonState::StateStart, CharClass::ClassOther), kNotAnAction}});
  const std::pair<const char*, const TransitionTableType*> tables[] = {
      {"program", &TransitionTable}, {"damaged", &damaged}};
  // The damaged table keeps its Fin rejection apart from its Otro.
  for (const auto& [name, table] : tables) {
    const std::filesystem::path dot_file = dir / (std::string(name) + ".dot");
    const std::filesystem::path svg_file = dir / (std::string(name) + ".svg");
    const std::filesystem::path messages = dir / (std::string(name) + ".err");
    std::ofstream(dot_file) << Invoke({"--grafo"}, *table).out;
    const std::string command = "dot -Tsvg '" + dot_file.string() + "' -o '" +
                                svg_file.string() + "' 2>'" +
                                messages.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << name;
    // dot writes warnings (a bad attribute, an unknown shape) without
    // failing; a valid graph gives none.
    EXPECT_EQ(ReadFile(messages), "") << name;
    const std::string svg = ReadFile(svg_file);
    EXPECT_NE(svg.find("<svg"), std::string::npos) << name;
    // Inicio 5 (Fin and Otro rejected together), Signo 3, Dígitos 4 and the
    // range edge, Cola 3, and the start arrow; the damaged table's Otro
    // leads to the system error instead, an edge more.
    EXPECT_EQ(Occurrences(svg, "class=\"edge\""),
              std::string_view(name) == "program" ? 17 : 18)
        << name;
    EXPECT_NE(svg.find(">Dígitos<"), std::string::npos) << name;
  }
  std::filesystem::remove_all(dir);
}

// The red edges of a rendered path graph: "from->to" with the texts of its
// label, in the order dot drew them; and the texts of the red node.
struct RenderedPath {
  std::vector<std::pair<std::string, std::string>> edges;
  std::string end_node;
};

RenderedPath RedParts(std::string svg) {
  std::replace(svg.begin(), svg.end(), '\n', ' ');
  static const std::regex kGroup(
      R"re(<g id="(?:edge|node)\d+" class="(edge|node)">(.*?)</g>)re");
  static const std::regex kTitle(R"re(<title>(.*?)</title>)re");
  static const std::regex kText(R"re(<text[^>]*>(.*?)</text>)re");
  RenderedPath path;
  for (auto group = std::sregex_iterator(svg.begin(), svg.end(), kGroup);
       group != std::sregex_iterator(); ++group) {
    const std::string body = (*group)[2];
    if (body.find("stroke=\"red\"") == std::string::npos) {
      continue;
    }
    std::smatch title;
    std::regex_search(body, title, kTitle);
    std::string texts;
    for (auto text = std::sregex_iterator(body.begin(), body.end(), kText);
         text != std::sregex_iterator(); ++text) {
      texts += (texts.empty() ? "" : " | ") + (*text)[1].str();
    }
    if ((*group)[1] == "node") {
      path.end_node = title[1].str() + ": " + texts;
    } else {
      std::string name = title[1];
      name = std::regex_replace(name, std::regex("&#45;&gt;"), "->");
      path.edges.emplace_back(name, texts);
    }
  }
  return path;
}

TEST(GraphvizTest, DotDrawsTheLinePath) {
  if (std::system("command -v dot >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Graphviz's dot is not installed (make test installs "
                    "the graphviz package)";
  }
  using Edge = std::pair<std::string, std::string>;
  struct Row {
    const char* name;
    std::string line;
    std::vector<Edge> edges;  // red, in the graph's edge order
    std::string end_node;
  };
  const Row rows[] = {
      {"accepted",
       " -12",
       {{"StateStart->StateStart", "Blanco / Saltar | paso 1"},
        {"StateStart->StateSigned", "Menos / Negativo | paso 2"},
        {"StateSigned->StateDigits", "Dígito / Acumular | paso 3"},
        {"StateDigits->StateDigits", "Dígito / Acumular | paso 4"},
        {"StateDigits->FinAcepta", "Fin / Aceptar | paso 5"}},
       "FinAcepta: ACEPTA | EL VALOR ES: &#45;12"},
      {"a digit after the trailing blank: 106",
       " 3 2",
       {{"StateStart->StateStart", "Blanco / Saltar | paso 1"},
        {"StateStart->StateDigits", "Dígito / Acumular | paso 2"},
        {"StateDigits->StateTrailing", "Blanco / FinDígitos | paso 3"},
        {"StateTrailing->FinRechaza",
         "Más, Menos, Dígito, Otro / Rechazar | paso 4"}},
       "FinRechaza: RECHAZA | error 106 en el paso 4"},
      {"out of range on its own edge: 201",
       "-32768",
       {{"StateStart->StateSigned", "Menos / Negativo | paso 1"},
        {"StateSigned->StateDigits", "Dígito / Acumular | paso 2"},
        {"StateDigits->StateDigits", "Dígito / Acumular | pasos 3, 4, 5"},
        {"StateDigits->FinRechaza",
         "Dígito / Acumular | valor absoluto mayor que 32767: error 201 | "
         "paso 6"}},
       "FinRechaza: RECHAZA | error 201 en el paso 6"},
  };
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("zorvelan_camino_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  for (const Row& row : rows) {
    const Invocation graph = Invoke({"--grafo", row.line});
    ASSERT_EQ(graph.decision.exit_code, kExitOk) << row.name;
    const std::filesystem::path dot_file = dir / "camino.dot";
    const std::filesystem::path svg_file = dir / "camino.svg";
    const std::filesystem::path messages = dir / "camino.err";
    std::ofstream(dot_file) << graph.out;
    const std::string command = "dot -Tsvg '" + dot_file.string() + "' -o '" +
                                svg_file.string() + "' 2>'" +
                                messages.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << row.name;
    EXPECT_EQ(ReadFile(messages), "") << row.name;
    const RenderedPath path = RedParts(ReadFile(svg_file));
    EXPECT_EQ(path.edges, row.edges) << row.name;
    EXPECT_EQ(path.end_node, row.end_node) << row.name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorvelan
