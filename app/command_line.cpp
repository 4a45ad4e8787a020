// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answers to its options. The parser sorts the
// arguments; the messages are written here in Spanish rather than taken
// from the parser, which words its own in English.
#include "app/command_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "app/automaton_file.hpp"
#include "app/automaton_title.hpp"
#include "app/batch_command.hpp"
#include "app/command_line_parser.hpp"
#include "app/construction_answers.hpp"
#include "app/grading_command.hpp"
#include "app/option_rules.hpp"
#include "app/option_table.hpp"
#include "app/practice_options.hpp"
#include "app/printing/automaton_graph.hpp"
#include "app/printing/automaton_table_text.hpp"
#include "app/printing/automaton_trace.hpp"
#include "app/printing/field_line.hpp"
#include "app/printing/text_columns.hpp"
#include "app/printing/visible_text.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/cp437.hpp"
#include "platform/fd_streams.hpp"
#include "platform/login_name.hpp"
#include "platform/pc_keys.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kProgramName = "zorvelan";
constexpr std::string_view kVersionText = "Zorvelan 2.0";
constexpr std::size_t kUsageGap = 2;
constexpr std::string_view kHelpPointer =
    "Pruebe «zorvelan --ayuda» para más información.";
// --hilos takes from 1 to this many threads.
constexpr unsigned kMostThreads = 1024;

std::string Shown(OptionId id) { return std::string(Entry(id).shown_names); }

std::string Quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

bool IsEndOfOptions(std::string_view arg) { return arg == "--"; }

const OptionEntry* FindOption(std::string_view name) {
  for (const OptionEntry& option : kOptions) {
    if (NamesHold(option.parser_names, name)) {
      return &option;
    }
  }
  return nullptr;
}

// The command line as the parser is given it, and what is known of it
// before: the parser takes "--traza=" as --traza with no value, so that it
// would take the next argument as the LÍNEA, and it reads "-h=1" as short
// options.
struct Arguments {
  std::vector<std::string> args;   // argv[0] first
  bool help_given = false;         // -h, --ayuda or --help, as an option
  std::string flag_given_a_value;  // "--tabla" for "--tabla=0" or "--tabla="
  // The options whose value was left to the --expresion right after them,
  // given the parser as an empty value.
  OptionSet value_is_expression;
};

bool IsExpressionOption(std::string_view arg) {
  const std::string_view name =
      arg.substr(0, std::min(arg.find('='), arg.size()));
  return FindOption(name) == &Entry(OptionId::kExpression);
}

Arguments PrepareArguments(int argc, const char* const* argv) {
  Arguments prepared;
  prepared.args.emplace_back(argv[0]);
  bool options_over = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    prepared.args.emplace_back(arg);
    if (options_over) {
      continue;
    }
    if (IsEndOfOptions(arg)) {
      options_over = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const OptionEntry* option = FindOption(arg.substr(0, equals));
    if (option == nullptr) {
      continue;
    }
    if (equals == std::string_view::npos) {
      if (option->value == OptionValue::kNone) {
        prepared.help_given =
            prepared.help_given || option == &Entry(OptionId::kHelp);
      } else if (option->value == OptionValue::kRequired &&
                 option->rules.value_may_be_expression && i + 1 < argc &&
                 IsExpressionOption(argv[i + 1])) {
        // "--comparar --expresion EXPR": the side is the expression,
        // which the parser reads as the option it is.
        prepared.args.emplace_back();
        prepared.value_is_expression.bits |=
            OptionSet::Bit(static_cast<std::size_t>(IdOf(*option)));
      } else if (option->value == OptionValue::kRequired && i + 1 < argc) {
        // The argument after --traza is its LÍNEA and the one after
        // --hilos its N, whatever they hold; the graph's optional LÍNEA is
        // left to the parser.
        prepared.args.emplace_back(argv[++i]);
      }
      continue;
    }
    if (option->value == OptionValue::kNone) {
      if (prepared.flag_given_a_value.empty()) {
        prepared.flag_given_a_value = arg.substr(0, equals);
      }
    } else if (equals + 1 == arg.size()) {
      // An empty value given with "=" is an empty value.
      prepared.args.back() = arg.substr(0, equals);
      prepared.args.emplace_back();
    }
  }
  return prepared;
}

std::string KeyEffect(std::uint8_t key) {
  switch (key) {
    case pc_key::kExtended:
      return "(código 0) no es una tecla que escriba";
    case pc_key::kBackspace:
      return "(código 8, Retroceso) borra en vez de escribir";
    case pc_key::kEnter:
      return "(código 13, Intro) termina la edición";
    case pc_key::kEsc:
      return "(código 27, Esc) cancela la edición";
    default:
      return "abre la ayuda en vez de escribirse";
  }
}

std::string FieldLineMessage(const FieldLine& field, OptionId option,
                             LineTaking taking) {
  const std::string prefix = Shown(option) + ": ";
  const std::string which =
      "el carácter " + std::to_string(field.position) + " de la LÍNEA";
  switch (field.status) {
    case FieldLineStatus::kOk:
      break;
    case FieldLineStatus::kNotUtf8:
      return prefix + which + " no es UTF-8 válido";
    case FieldLineStatus::kNoCp437Code:
      return prefix + which + ", " + Quoted(field.character) +
             ", no existe en la página de códigos 437 del programa";
    case FieldLineStatus::kNotTyped:
      if (taking == LineTaking::kWhole) {
        return prefix + which +
               " es el código 0, la marca de fin, que el autómata lee tras "
               "la línea";
      }
      if (field.key == ';') {
        return prefix + which + ", " + Quoted(field.character) + ", " +
               KeyEffect(field.key) + " en el campo de entrada";
      }
      return prefix + which + " " + KeyEffect(field.key) +
             " en el campo de entrada";
    case FieldLineStatus::kTooLong:
      if (taking == LineTaking::kWhole) {
        return prefix + "la LÍNEA tiene " + std::to_string(field.length) +
               " caracteres y el autómata lee hasta " +
               std::to_string(kMaxScanLine);
      }
      return prefix + "la LÍNEA tiene " + std::to_string(field.length) +
             " caracteres y el campo de entrada admite " +
             std::to_string(kFieldLength);
    case FieldLineStatus::kEmpty:
      return prefix +
             "la LÍNEA está vacía o solo tiene blancos; en el campo de "
             "entrada, Intro con una línea así termina el programa sin "
             "ejecutar el autómata";
  }
  return prefix + "LÍNEA no válida";
}

CommandLineDecision Finish(int exit_code) {
  return {.run_interactive = false,
          .silent = false,
          .exit_code = exit_code,
          .program = {},
          .automaton = {}};
}

CommandLineDecision Trace(std::string_view argument, std::ostream& out,
                          std::ostream& err,
                          const AutomatonDefinition& definition) {
  const LineTaking taking = LineTakingFor(definition);
  const FieldLine field = FieldLineFromUtf8(argument, taking);
  if (field.status != FieldLineStatus::kOk) {
    ErrorLine(err, FieldLineMessage(field, OptionId::kTrace, taking));
    return Finish(kExitUsage);
  }
  return Finish(static_cast<int>(TraceLine(field.line, out, definition)));
}

// The graph, with the path of `argument` over it when one is given.
CommandLineDecision Graph(const OptionValues& arguments, std::ostream& out,
                          std::ostream& err,
                          const AutomatonDefinition& definition) {
  if (arguments.empty() || !arguments.front()) {
    out << AutomatonGraphText(definition);
    return Finish(kExitOk);
  }
  const LineTaking taking = LineTakingFor(definition);
  const FieldLine field = FieldLineFromUtf8(*arguments.front(), taking);
  if (field.status != FieldLineStatus::kOk) {
    ErrorLine(err, FieldLineMessage(field, OptionId::kGraph, taking));
    return Finish(kExitUsage);
  }
  out << AutomatonPathGraphText(definition, field.line);
  return Finish(kExitOk);
}

// The N of --hilos: a count of threads from 1 to kMostThreads.
std::optional<unsigned> ThreadCount(std::string_view text) {
  unsigned count = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  if (error != std::errc() || stop != end || count == 0 ||
      count > kMostThreads) {
    return std::nullopt;
  }
  return count;
}

// The value an option lacks, with its article: "la LÍNEA", "el N".
std::string MissingValue(const OptionEntry& option) {
  const std::string_view value = option.value_name;
  // "A B": the files, with no article.
  if (value.find(' ') != std::string_view::npos) {
    return std::string(value);
  }
  return (value == "LÍNEA" || value == "EXPR" ? "la " : "el ") +
         std::string(value);
}

// The automaton of --automata FICHERO, or none (and the error said) when it
// cannot be read.
std::optional<AutomatonDefinition> LoadAutomaton(const std::string& name,
                                                 std::ostream& err) {
  AutomatonFile file = ReadAutomatonFile(name);
  if (!file.definition) {
    ErrorLine(err, file.error);
  } else if (!file.notice.empty()) {
    ErrorLine(err, file.notice);
  }
  return std::move(file.definition);
}

// The marked practice's options into `program`: who practises (by default
// the user), the report's form, the teacher's list and the rule on Esc.
// False, with the message said, when the list cannot be read.
bool MarkThePractice(ProgramOptions& program, const ParsedArguments& parsed,
                     std::ostream& err) {
  const auto given = [&parsed](OptionId id) {
    return parsed.counts[static_cast<std::size_t>(id)] > 0;
  };
  const auto value = [&parsed](OptionId id) {
    return *parsed.values[static_cast<std::size_t>(id)].front();
  };
  if (given(OptionId::kStudent)) {
    program.student = value(OptionId::kStudent);
  } else if (!program.report_path.empty()) {
    program.student = LoginName();
  }
  program.report_spreadsheet = given(OptionId::kReportSheet);
  program.escape_allowed = !given(OptionId::kNoEscape);
  if (given(OptionId::kExercises)) {
    ExerciseList list = ReadExerciseList(value(OptionId::kExercises));
    if (!list.error.empty()) {
      ErrorLine(err, list.error);
      return false;
    }
    program.exercises = std::move(list.lines);
  }
  return true;
}

// How many times each option was given, as the option table's rules count
// them: an optional value left out still counts as a value.
std::array<std::size_t, kOptionCount> TimesGiven(
    const ParsedArguments& parsed) {
  std::array<std::size_t, kOptionCount> times{};
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    times[i] = std::max(parsed.counts[i], parsed.values[i].size());
  }
  return times;
}

bool Given(const ParsedArguments& parsed, OptionId id) {
  return parsed.counts[static_cast<std::size_t>(id)] > 0;
}

const OptionValues& ValuesOf(const ParsedArguments& parsed, OptionId id) {
  return parsed.values[static_cast<std::size_t>(id)];
}

// What the parser could not sort: the usage when -h is among it, which
// wins over whatever else is wrong with the other options.
CommandLineDecision ParseFailureAnswer(const Arguments& prepared,
                                       const ParsedArguments& parsed,
                                       std::ostream& out, std::ostream& err) {
  if (prepared.help_given) {
    out << UsageText();
    return Finish(kExitOk);
  }
  const OptionEntry* last = FindOption(prepared.args.back());
  if (parsed.failure == ParseFailure::kMissingValue && last != nullptr) {
    UsageError(err, "a " + std::string(last->shown_names) + " le falta " +
                        MissingValue(*last));
  } else {
    UsageError(err, "órdenes no válidas: " + parsed.parser_message);
  }
  return Finish(kExitUsage);
}

// A LÍNEA the input field would not take is reported before the arguments
// after it: "--traza= -5" is an empty LÍNEA, then a stray -5. A required
// value is always there: the parser fails without it. With --automata the
// lines a loaded automaton takes are known once it is read: its LÍNEA is
// checked then.
std::optional<CommandLineDecision> EarlyLineAnswer(
    const Arguments& prepared, const ParsedArguments& parsed, std::ostream& out,
    std::ostream& err, const AutomatonDefinition& definition) {
  // An expression's automaton takes its lines whole, as a loaded one does.
  if (prepared.help_given || Given(parsed, OptionId::kAutomaton) ||
      Given(parsed, OptionId::kExpression)) {
    return std::nullopt;
  }
  const OptionValues& trace_lines = ValuesOf(parsed, OptionId::kTrace);
  const OptionValues& graph_lines = ValuesOf(parsed, OptionId::kGraph);
  if (trace_lines.size() == 1 &&
      FieldLineFromUtf8(*trace_lines.front()).status != FieldLineStatus::kOk) {
    return Trace(*trace_lines.front(), out, err, definition);
  }
  if (graph_lines.size() == 1 && graph_lines.front() &&
      FieldLineFromUtf8(*graph_lines.front()).status != FieldLineStatus::kOk) {
    return Graph(graph_lines, out, err, definition);
  }
  return std::nullopt;
}

// What is wrong with a value on its own, once the options it goes with
// are known to be there.
std::optional<std::string> ValueRefusal(const ParsedArguments& parsed) {
  if (Given(parsed, OptionId::kReport) &&
      ValuesOf(parsed, OptionId::kReport).front()->empty()) {
    return Shown(OptionId::kReport) + ": el FICHERO está vacío";
  }
  if (Given(parsed, OptionId::kStudent)) {
    return StudentNameRefusal(*ValuesOf(parsed, OptionId::kStudent).front());
  }
  return std::nullopt;
}

// The options that do not go together, by the option table's rules, with
// the usage for -h where it wins over them; none when the options go
// together and the command line goes on.
std::optional<CommandLineDecision> CombinationAnswer(
    const ParsedArguments& parsed, std::ostream& out, std::ostream& err) {
  const std::array<std::size_t, kOptionCount> times = TimesGiven(parsed);
  GivenOptions given{.table = kOptions, .counts = times, .first_operand = {}};
  if (!parsed.operands.empty()) {
    given.first_operand = parsed.operands.front();
  }
  std::optional<std::string> broken = BrokenRule(given, RuleStage::kBeforeHelp);
  if (!broken) {
    if (Given(parsed, OptionId::kHelp)) {
      out << UsageText();
      return Finish(kExitOk);
    }
    broken = BrokenRule(given, RuleStage::kNeeds);
  }
  if (!broken) {
    broken = ValueRefusal(parsed);
  }
  if (!broken) {
    broken = BrokenRule(given, RuleStage::kTogether);
  }
  if (broken) {
    UsageError(err, *broken);
    return Finish(kExitUsage);
  }
  return std::nullopt;
}

bool AnswerGiven(const ParsedArguments& parsed) {
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (parsed.counts[i] > 0 && kOptions[i].rules.role == OptionRole::kAnswer) {
      return true;
    }
  }
  return false;
}

// The interactive program with its modes, its practice and its automaton.
CommandLineDecision InteractiveDecision(
    const ParsedArguments& parsed, std::optional<AutomatonDefinition> loaded,
    std::optional<NfaRunning> nondeterministic, std::ostream& err) {
  const auto given = [&parsed](OptionId id) { return Given(parsed, id); };
  const auto value = [&parsed](OptionId id) -> const std::string& {
    return *ValuesOf(parsed, id).front();
  };
  CommandLineDecision decision{
      .run_interactive = true,
      .silent = given(OptionId::kSilence),
      .exit_code = kExitOk,
      .program = {.step_by_step = given(OptionId::kSteps),
                  .fast = given(OptionId::kFast),
                  .automaton_name =
                      given(OptionId::kAutomaton)
                          ? AutomatonTitle(value(OptionId::kAutomaton))
                          : std::string(),
                  .practice = given(OptionId::kPractice),
                  .report_path = given(OptionId::kReport)
                                     ? value(OptionId::kReport)
                                     : std::string()},
      .automaton = std::move(loaded)};
  if (given(OptionId::kExpression)) {
    // The expression names its automaton, as typed.
    decision.program.automaton_name =
        Cp437FromUtf8(value(OptionId::kExpression)).value_or("");
  }
  decision.program.nondeterministic = std::move(nondeterministic);
  if (!MarkThePractice(decision.program, parsed, err)) {
    return Finish(kExitUsage);
  }
  return decision;
}

// The form of a table of rows, --lote's or --corregir's: a workbook, the
// CSV for a spreadsheet or the plain CSV, and the threads that make it.
// False after a usage error, said on `err`.
bool TakeRowsForm(const ParsedArguments& parsed, std::ostream& out,
                  std::ostream& err, BatchOptions& options, bool& workbook) {
  const auto given = [&parsed](OptionId id) { return Given(parsed, id); };
  if (given(OptionId::kSheet)) {
#if defined(__EMSCRIPTEN__)
    ErrorLine(err, Shown(OptionId::kSheet) +
                       ": esta versión del programa no escribe libros .xlsx");
    return false;
#else
    // A workbook is a zip file: on a terminal, a screenful of bytes.
    if (StreamIsTerminal(out)) {
      UsageError(err, Shown(OptionId::kSheet) +
                          ": un libro .xlsx no se escribe en un terminal; "
                          "diríjalo a un fichero (> notas.xlsx) o use " +
                          Shown(OptionId::kSheetCsv));
      return false;
    }
    workbook = true;
#endif
  } else if (given(OptionId::kSheetCsv)) {
    options.format = BatchFormat::kCsv;
    options.csv = CsvDialect::kSpreadsheetEs;
  } else if (given(OptionId::kCsv)) {
    options.format = BatchFormat::kCsv;
  }
  if (given(OptionId::kThreads)) {
    const std::string& text = *ValuesOf(parsed, OptionId::kThreads).front();
    const std::optional<unsigned> threads = ThreadCount(text);
    if (!threads) {
      UsageError(err, Shown(OptionId::kThreads) + ": " + Quoted(text) +
                          " no es un número de hilos de 1 a " +
                          std::to_string(kMostThreads));
      return false;
    }
    options.threads = *threads;
  }
  return true;
}

// --lote in its form, with its threads, over the operands.
CommandLineDecision BatchAnswer(ParsedArguments& parsed, std::istream& in,
                                std::ostream& out, std::ostream& err,
                                const AutomatonDefinition& used) {
  BatchRequest request;
  request.names = std::move(parsed.operands);
  if (!TakeRowsForm(parsed, out, err, request.options, request.workbook)) {
    return Finish(kExitUsage);
  }
  return Finish(RunBatch(request, in, out, err, used));
}

// --comparar A B and --corregir REF ALUMNO...: A and the reference are the
// options' values, B and the students the operands.
bool GradesAutomata(const ParsedArguments& parsed) {
  return parsed.counts[static_cast<std::size_t>(OptionId::kCompare)] > 0 ||
         parsed.counts[static_cast<std::size_t>(OptionId::kGrade)] > 0;
}

// --comparar A B --pasos: the interactive program with A, step by step,
// with B beside it, that runs at once the line on which they part.
CommandLineDecision ComparisonSteps(const GradingSide& first,
                                    const GradingSide& second, bool fast,
                                    bool silent, std::ostream& out,
                                    std::ostream& err) {
  ComparisonToShow shown = PrepareComparisonSteps(first, second, out, err);
  if (!shown.first) {
    return Finish(shown.exit_code);
  }
  // An expression, which has no file's name, is shown as it was written;
  // it has been read, so each of its characters is in code page 437.
  std::string title = first.expression
                          ? Cp437FromUtf8(first.text).value_or(std::string())
                          : AutomatonTitle(first.text);
  return {.run_interactive = true,
          .silent = silent,
          .exit_code = kExitOk,
          .program = {.step_by_step = true,
                      .fast = fast,
                      .automaton_name = std::move(title),
                      .practice = false,
                      .report_path = {},
                      .compared = std::move(shown.second),
                      .first_line = std::move(shown.line)},
          .automaton = std::move(shown.first)};
}

// The sides --comparar or --corregir was given, in order: its value (a
// file, or the first expression when the value was left to it), then the
// operands, then the expressions not yet taken.
std::vector<GradingSide> GradingSides(OptionId id, const Arguments& prepared,
                                      ParsedArguments& parsed) {
  std::vector<GradingSide> sides;
  const OptionValues& expressions = ValuesOf(parsed, OptionId::kExpression);
  std::size_t expression = 0;
  if (prepared.value_is_expression.Holds(static_cast<std::size_t>(id)) &&
      !expressions.empty()) {
    sides.push_back({.text = *expressions[expression++], .expression = true});
  } else {
    sides.push_back(
        {.text = *ValuesOf(parsed, id).front(), .expression = false});
  }
  for (std::string& operand : parsed.operands) {
    sides.push_back({.text = std::move(operand), .expression = false});
  }
  parsed.operands.clear();
  for (; expression < expressions.size(); ++expression) {
    sides.push_back({.text = *expressions[expression], .expression = true});
  }
  return sides;
}

CommandLineDecision GradingAnswer(const Arguments& prepared,
                                  ParsedArguments& parsed, std::ostream& out,
                                  std::ostream& err) {
  const auto given = [&parsed](OptionId id) {
    return parsed.counts[static_cast<std::size_t>(id)] > 0;
  };
  const OptionId id =
      given(OptionId::kCompare) ? OptionId::kCompare : OptionId::kGrade;
  std::vector<GradingSide> sides = GradingSides(id, prepared, parsed);
  if (id == OptionId::kCompare) {
    const bool steps = given(OptionId::kSteps);
    for (const OptionId mode : {OptionId::kFast, OptionId::kSilence}) {
      if (given(mode) && !steps) {
        UsageError(err, Shown(mode) + " solo vale con " + Shown(id) +
                            " junto con " + Shown(OptionId::kSteps));
        return Finish(kExitUsage);
      }
    }
    if (sides.size() != 2) {
      UsageError(err, sides.size() < 2
                          ? "a " + Shown(id) + " le falta B"
                          : Shown(id) + " compara dos autómatas, A y B: " +
                                "sobra " + Quoted(sides[2].text));
      return Finish(kExitUsage);
    }
    if (steps) {
      return ComparisonSteps(sides[0], sides[1], given(OptionId::kFast),
                             given(OptionId::kSilence), out, err);
    }
    return Finish(RunComparison(sides[0], sides[1], out, err));
  }
  // The students are files: an expression is the reference or nothing.
  const auto is_expression = [](const GradingSide& side) {
    return side.expression;
  };
  if (std::any_of(sides.begin() + 1, sides.end(), is_expression)) {
    UsageError(err, Shown(id) +
                        " toma una expresión solo como REF: " + Shown(id) +
                        " " + Shown(OptionId::kExpression) + " EXPR ALUMNO...");
    return Finish(kExitUsage);
  }
  if (sides.size() < 2) {
    UsageError(err, "a " + Shown(id) + " le falta algún ALUMNO");
    return Finish(kExitUsage);
  }
  std::vector<std::string> students;
  for (auto side = sides.begin() + 1; side != sides.end(); ++side) {
    students.push_back(std::move(side->text));
  }
  GradingRequest request{.reference = std::move(sides.front()),
                         .students = std::move(students),
                         .options = {}};
  if (!TakeRowsForm(parsed, out, err, request.options, request.workbook)) {
    return Finish(kExitUsage);
  }
  return Finish(RunGrading(request, out, err));
}

// The answer to the options, once the parser has sorted them; a write that
// fails is found by the caller.
CommandLineDecision Answer(const Arguments& prepared, ParsedArguments& parsed,
                           std::istream& in, std::ostream& out,
                           std::ostream& err,
                           const AutomatonDefinition& definition) {
  const auto given = [&parsed](OptionId id) { return Given(parsed, id); };
  if (parsed.failure != ParseFailure::kNone) {
    return ParseFailureAnswer(prepared, parsed, out, err);
  }
  if (std::optional<CommandLineDecision> early =
          EarlyLineAnswer(prepared, parsed, out, err, definition)) {
    return std::move(*early);
  }
  if (!parsed.unknown.empty()) {
    UsageError(err, "opción desconocida: " + Quoted(parsed.unknown.front()));
    return Finish(kExitUsage);
  }
  if (std::optional<CommandLineDecision> refused =
          CombinationAnswer(parsed, out, err)) {
    return std::move(*refused);
  }
  if (given(OptionId::kVersion)) {
    out << kVersionText << "\n";
    return Finish(kExitOk);
  }
  if (GradesAutomata(parsed)) {
    return GradingAnswer(prepared, parsed, out, err);
  }
  // Nothing runs on an automaton file that cannot be read.
  std::optional<AutomatonDefinition> loaded;
  std::optional<NfaRunning> nondeterministic;
  std::vector<OptionId> given_ids;  // the options that are not modifiers
  std::vector<OptionId> answers;    // the answers among them
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (parsed.counts[i] > 0 &&
        kOptions[i].rules.role != OptionRole::kModifier) {
      given_ids.push_back(static_cast<OptionId>(i));
      if (kOptions[i].rules.role == OptionRole::kAnswer) {
        answers.push_back(static_cast<OptionId>(i));
      }
    }
  }
  if (std::optional<CommandLineDecision> answered = AnswerConstructions(
          parsed, given_ids, answers, out, err, definition,
          [](const FieldLine& field, OptionId id) {
            return FieldLineMessage(field, id, LineTaking::kWhole);
          },
          loaded, nondeterministic)) {
    return std::move(*answered);
  }
  if (given(OptionId::kAutomaton) && !loaded) {
    loaded =
        LoadAutomaton(*ValuesOf(parsed, OptionId::kAutomaton).front(), err);
    if (!loaded) {
      return Finish(kExitUsage);
    }
  }
  if (!AnswerGiven(parsed)) {
    return InteractiveDecision(parsed, std::move(loaded),
                               std::move(nondeterministic), err);
  }
  const AutomatonDefinition& used = loaded ? *loaded : definition;
  if (given(OptionId::kTable)) {
    // A loaded automaton is printed as a file that loads it again; the
    // program's own, so when asked.
    out << (loaded || given(OptionId::kAsFile) ? WriteDefinitionTable(used)
                                               : TransitionTableText(used));
    return Finish(kExitOk);
  }
  if (given(OptionId::kGraph)) {
    return Graph(ValuesOf(parsed, OptionId::kGraph), out, err, used);
  }
  if (given(OptionId::kTrace)) {
    return Trace(*ValuesOf(parsed, OptionId::kTrace).front(), out, err, used);
  }
  if (given(OptionId::kBatch)) {
    return BatchAnswer(parsed, in, out, err, used);
  }
  return {.run_interactive = true,
          .silent = false,
          .exit_code = kExitOk,
          .program = {},
          .automaton = {}};
}

}  // namespace

void UsageError(std::ostream& err, std::string_view message) {
  ErrorLine(err, message);
  err << kHelpPointer << "\n";
}

void ErrorLine(std::ostream& err, std::string_view message) {
  err << kProgramName << ": " << VisibleText(BoundedQuotes(message)) << "\n";
}

void HeapExhaustedLine(std::ostream& err) {
  // Written from literals alone: there may be no memory for a string.
  err << kProgramName
      << ": no queda memoria (error 203, Desbordamiento De La Memoria Del "
         "Montón)\n";
}

int ExitForEscapedException(const std::exception_ptr& escaped,
                            std::ostream& err) {
  try {
    std::rethrow_exception(escaped);
  } catch (const std::bad_alloc&) {
    HeapExhaustedLine(err);
    return kExitHeapExhausted;
  } catch (const std::exception& error) {
    ErrorLine(err, std::string("error interno: ") + error.what());
  } catch (...) {
    ErrorLine(err, "error interno");
  }
  return kExitInternalError;
}

std::string UsageText() {
  std::vector<std::vector<std::string>> rows;
  for (const OptionEntry& option : kOptions) {
    std::string names(option.shown_names);
    if (option.value == OptionValue::kRequired) {
      names += " " + std::string(option.value_name);
    } else if (option.value == OptionValue::kOptional) {
      names += " [" + std::string(option.value_name) + "]";
    }
    rows.push_back({"  " + names, std::string(option.description)});
  }
  return "Uso: zorvelan [OPCIÓN]... [FICHERO]...\n"
         "\n"
         "Sin opciones abre el programa interactivo: escriba un entero de "
         "hasta 10\n"
         "caracteres y vea cómo lo reconoce el autómata de estados finitos.\n"
         "\n"
         "Opciones:\n" +
         FormatColumns(rows, {}, kUsageGap) +
         "\n"
         "LÍNEA es el argumento que sigue a --traza, tal como se escribiría en "
         "el\n"
         "campo de entrada (hasta 10 caracteres); con --grafo, su camino se\n"
         "dibuja sobre el grafo. --silencio, --pasos, --rapido y --practica "
         "van\n"
         "juntas; --informe, con --practica, crea FICHERO si falta y nunca lo "
         "vacía.\n"
         "--lote lee cada FICHERO, esté donde esté entre las opciones, o la "
         "entrada\n"
         "estándar sin FICHERO o con «-»; tras «--», todo es un FICHERO.\n"
         "--automata lee un autómata de JFLAP (.jff) o una tabla como la que\n"
         "escribe --tabla --como-fichero, y las demás opciones lo usan en vez "
         "del\n"
         "propio; si es simple (no «tipo: entero»), su LÍNEA tiene hasta 254\n"
         "caracteres y guarda todos sus blancos.\n"
         "--afn admite en --automata un autómata no determinista, y "
         "--expresion\n"
         "da el de EXPR (sintaxis de JFLAP: + o | une, * repite, ! o λ es la\n"
         "cadena vacía, ∅ ninguna); --determinista y --minimo lo transforman,\n"
         "y --tabla, --traza, --lote, --grafo, --jff y --a-expresion usan el\n"
         "resultado; sin ellas, --pasos, --rapido, --silencio y --practica lo\n"
         "ejecutan, el no determinista sobre sus conjuntos de estados.\n"
         "Salida: 0 bien o línea aceptada, 1 línea rechazada, 2 error en las "
         "órdenes\n"
         "o al leer o escribir, 203 sin memoria. Con --lote: 0 todas "
         "aceptadas,\n"
         "1 alguna rechazada o no válida. Con --informe: 4 si alguna fila no "
         "se\n"
         "pudo escribir.\n"
         "--comparar A B: 0 si aceptan el mismo lenguaje, 1 si no; con "
         "--pasos,\n"
         "los dos corren lado a lado sobre la cadena en que se separan. "
         "--corregir\n"
         "REF ALUMNO...: una fila por ALUMNO (--csv, --hoja, --csv-hoja e "
         "--hilos\n"
         "como con --lote), y 2 si alguno no se pudo leer. A, B o REF puede "
         "ser\n"
         "--expresion EXPR en vez de un fichero: --comparar A --expresion "
         "EXPR.\n";
}

CommandLineDecision HandleCommandLine(int argc, const char* const* argv,
                                      std::ostream& out, std::ostream& err,
                                      const AutomatonDefinition& definition) {
  return HandleCommandLine(argc, argv, std::cin, out, err, definition);
}

CommandLineDecision HandleCommandLine(int argc, const char* const* argv,
                                      std::istream& in, std::ostream& out,
                                      std::ostream& err,
                                      const AutomatonDefinition& definition) {
  if (argc <= 1 || argv == nullptr) {
    return {.run_interactive = true,
            .silent = false,
            .exit_code = kExitOk,
            .program = {},
            .automaton = {}};
  }
  try {
    const Arguments prepared = PrepareArguments(argc, argv);
    const std::string& flag = prepared.flag_given_a_value;
    const bool help_misused =
        !flag.empty() && FindOption(flag) == &Entry(OptionId::kHelp);
    if (!flag.empty() && (help_misused || !prepared.help_given)) {
      UsageError(err, flag + " no lleva valor");
      return Finish(kExitUsage);
    }
    ParsedArguments parsed = ParseArguments(prepared.args);
    CommandLineDecision decision =
        Answer(prepared, parsed, in, out, err, definition);
    // Every printing option ends here: what is still buffered is written
    // now, and a write that failed on the way is reported.
    if (!decision.run_interactive && !out.flush()) {
      ErrorLine(err, "error de escritura en la salida estándar: " +
                         StreamErrorText(out));
      decision.exit_code = kExitUsage;
    }
    return decision;
  } catch (const std::bad_alloc&) {
    HeapExhaustedLine(err);
    return Finish(kExitHeapExhausted);
  }
}

}  // namespace zorvelan
