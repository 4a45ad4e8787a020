// The command line's options, parsed with CLI11. Its messages are written
// here in Spanish rather than taken from the parser, which words its own in
// English.
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/automaton_graph.hpp"
#include "app/automaton_table_text.hpp"
#include "app/automaton_trace.hpp"
#include "app/batch_table.hpp"
#include "app/field_line.hpp"
#include "app/text_columns.hpp"
#include "platform/input_file.hpp"
#include "platform/pc_keys.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kProgramName = "zorvelan";
constexpr std::string_view kVersionText = "Zorvelan 2.0";
constexpr std::size_t kUsageGap = 2;
// What the parser gives for --grafo without a line or --lote without a name.
constexpr std::string_view kNoValue{"\0", 1};

enum class OptionId : std::size_t {
  kHelp,
  kVersion,
  kSilence,
  kSteps,
  kFast,
  kTable,
  kTrace,
  kGraph,
  kBatch,
  kCsv,
};
constexpr std::size_t kOptionCount = 10;

struct OptionEntry {
  std::string_view parser_names;  // as CLI11 takes them
  std::string_view shown_names;   // as the usage and the messages show them
  std::string_view value_name;    // empty for a flag
  std::string_view description;

  // A value shown between brackets, "[LÍNEA]", may be left out.
  [[nodiscard]] bool value_optional() const {
    return !value_name.empty() && value_name.front() == '[';
  }
};

// clang-format off
constexpr std::array<OptionEntry, kOptionCount> kOptions = {{
    {"-h,--ayuda,--help", "-h, --ayuda, --help", "",
     "muestra esta ayuda y termina"},
    {"--version", "--version", "",
     "muestra el nombre y la versión del programa"},
    {"--silencio", "--silencio", "",
     "abre el programa interactivo sin ningún sonido"},
    {"--pasos", "--pasos", "",
     "abre el programa deteniéndose ante cada carácter"},
    {"--rapido", "--rapido", "",
     "abre el programa con las esperas diez veces más cortas"},
    {"--tabla", "--tabla", "",
     "muestra la tabla de transiciones del autómata"},
    {"--traza", "--traza", "LÍNEA",
     "ejecuta el autómata sobre LÍNEA y muestra cada paso"},
    {"--grafo", "--grafo", "[LÍNEA]",
     "escribe el grafo del autómata (DOT) y el camino de LÍNEA"},
    {"--lote", "--lote", "[FICHERO]",
     "da el veredicto del autómata sobre cada línea de FICHERO"},
    {"--csv", "--csv", "",
     "con --lote, la tabla en CSV para una hoja de cálculo"},
}};
// clang-format on

const OptionEntry& Entry(OptionId id) {
  return kOptions[static_cast<std::size_t>(id)];
}

// The options that only change how the interactive program runs; they go
// together, and with nothing else.
bool ShapesTheInteractiveRun(std::string_view shown_names) {
  return shown_names == Entry(OptionId::kSilence).shown_names ||
         shown_names == Entry(OptionId::kSteps).shown_names ||
         shown_names == Entry(OptionId::kFast).shown_names;
}

std::string Quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

void UsageError(std::ostream& err, std::string_view message) {
  ErrorLine(err, message);
  err << "\n" << UsageText();
}

bool IsEndOfOptions(std::string_view arg) { return arg == "--"; }

const OptionEntry* FindOption(std::string_view name) {
  const std::string listed = "," + std::string(name) + ",";
  for (const OptionEntry& option : kOptions) {
    const std::string names = "," + std::string(option.parser_names) + ",";
    if (names.find(listed) != std::string::npos) {
      return &option;
    }
  }
  return nullptr;
}

// The command line as CLI11 is given it, and what is known of it before:
// CLI11 takes "--traza=" as --traza with no value, so that it would take
// the next argument as the LÍNEA, and it reads "-h=1" as short options.
struct Arguments {
  std::vector<std::string> args;   // argv[0] first
  bool help_given = false;         // -h, --ayuda or --help, as an option
  std::string flag_given_a_value;  // "--tabla" for "--tabla=0" or "--tabla="
};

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
      if (option->value_name.empty()) {
        prepared.help_given =
            prepared.help_given || option == &Entry(OptionId::kHelp);
      } else if (!option->value_optional() && i + 1 < argc) {
        // The argument after --traza is its LÍNEA, whatever it holds; the
        // graph's optional LÍNEA is left to the parser.
        prepared.args.emplace_back(argv[++i]);
      }
      continue;
    }
    if (option->value_name.empty()) {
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
      return "(código 13, Enter) termina la edición";
    case pc_key::kEsc:
      return "(código 27, Esc) cancela la edición";
    default:
      return "abre la ayuda en vez de escribirse";
  }
}

std::string FieldLineMessage(const FieldLine& field, OptionId option) {
  const std::string prefix = std::string(Entry(option).shown_names) + ": ";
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
      if (field.key == ';') {
        return prefix + which + ", " + Quoted(field.character) + ", " +
               KeyEffect(field.key) + " en el campo de entrada";
      }
      return prefix + which + " " + KeyEffect(field.key) +
             " en el campo de entrada";
    case FieldLineStatus::kTooLong:
      return prefix + "la LÍNEA tiene " + std::to_string(field.length) +
             " caracteres y el campo de entrada admite " +
             std::to_string(kFieldLength);
    case FieldLineStatus::kEmpty:
      return prefix +
             "la LÍNEA está vacía o sólo tiene blancos; en el campo de "
             "entrada, Enter con una línea así termina el programa sin "
             "ejecutar el autómata";
  }
  return prefix + "LÍNEA no válida";
}

CommandLineDecision Finish(int exit_code) {
  return {.run_interactive = false,
          .silent = false,
          .exit_code = exit_code,
          .program = {}};
}

CommandLineDecision Trace(std::string_view argument, std::ostream& out,
                          std::ostream& err, const TransitionTableType& table) {
  const FieldLine field = FieldLineFromUtf8(argument);
  if (field.status != FieldLineStatus::kOk) {
    ErrorLine(err, FieldLineMessage(field, OptionId::kTrace));
    return Finish(kExitUsage);
  }
  return Finish(static_cast<int>(TraceLine(field.line, out, table)));
}

// The graph, with the path of `argument` over it when one is given.
CommandLineDecision Graph(const std::vector<std::string>& arguments,
                          std::ostream& out, std::ostream& err,
                          const TransitionTableType& table) {
  if (arguments.empty() || arguments.front() == kNoValue) {
    out << AutomatonGraphText(table);
    return Finish(kExitOk);
  }
  const FieldLine field = FieldLineFromUtf8(arguments.front());
  if (field.status != FieldLineStatus::kOk) {
    ErrorLine(err, FieldLineMessage(field, OptionId::kGraph));
    return Finish(kExitUsage);
  }
  out << AutomatonPathGraphText(table, field.line);
  return Finish(kExitOk);
}

// --lote: the file named, or standard input for "-" or no name.
CommandLineDecision Batch(const std::vector<std::string>& names,
                          BatchFormat format, std::istream& in,
                          std::ostream& out, std::ostream& err,
                          const TransitionTableType& table) {
  const std::string prefix =
      std::string(Entry(OptionId::kBatch).shown_names) + ": ";
  const std::string name = names.empty() || names.front() == kNoValue
                               ? std::string("-")
                               : names.front();
  if (name.empty()) {
    ErrorLine(err, prefix + "el nombre del FICHERO está vacío");
    return Finish(kExitUsage);
  }
  InputFile file;
  if (name != "-") {
    file = OpenInputFile(name);
    if (!file.stream) {
      ErrorLine(err, prefix + Quoted(name) + " " + file.error);
      return Finish(kExitUsage);
    }
  }
  std::istream& source = file.stream ? *file.stream : in;
  const BatchInput input{name, &source};
  const BatchResult result =
      WriteBatchTable({&input, 1}, out, {.format = format}, table);
  out.flush();
  if (result.status == BatchStatus::kReadFailed) {
    ErrorLine(
        err,
        prefix + "la lectura de " +
            (file.stream ? Quoted(name) : std::string("la entrada estándar")) +
            " falló (filas escritas: " + std::to_string(result.counts.lines) +
            "): " + ReadErrorText());
    return Finish(kExitUsage);
  }
  return Finish(AllAccepted(result.counts) ? kExitOk : kExitRejected);
}

}  // namespace

void ErrorLine(std::ostream& err, std::string_view message) {
  err << kProgramName << ": " << Utf8Replacing(message) << "\n";
}

std::string UsageText() {
  std::vector<std::vector<std::string>> rows;
  for (const OptionEntry& option : kOptions) {
    std::string names(option.shown_names);
    if (!option.value_name.empty()) {
      names += " " + std::string(option.value_name);
    }
    rows.push_back({"  " + names, std::string(option.description)});
  }
  return "Uso: zorvelan [OPCIÓN]\n"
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
         "dibuja sobre el grafo. --silencio, --pasos y --rapido van juntas.\n"
         "--lote lee la entrada estándar sin FICHERO o con «-».\n"
         "Salida: 0 bien o línea aceptada, 1 línea rechazada, 2 error en las "
         "órdenes.\n"
         "Con --lote: 0 todas aceptadas, 1 alguna rechazada o no válida, 2 "
         "FICHERO\n"
         "que no se puede leer.\n";
}

CommandLineDecision HandleCommandLine(int argc, const char* const* argv,
                                      std::ostream& out, std::ostream& err,
                                      const TransitionTableType& table) {
  return HandleCommandLine(argc, argv, std::cin, out, err, table);
}

CommandLineDecision HandleCommandLine(int argc, const char* const* argv,
                                      std::istream& in, std::ostream& out,
                                      std::ostream& err,
                                      const TransitionTableType& table) {
  if (argc <= 1 || argv == nullptr) {
    return {.run_interactive = true,
            .silent = false,
            .exit_code = kExitOk,
            .program = {}};
  }

  CLI::App app("Zorvelan", std::string(kProgramName));
  app.set_help_flag();  // -h is one of ours, with Spanish text
  app.allow_extras();   // unknown arguments are reported below, in Spanish
  std::array<int, kOptionCount> counts{};
  std::vector<std::string> trace_lines;
  std::vector<std::string> graph_lines;
  CLI::Option* graph_option = nullptr;
  std::vector<std::string> batch_names;
  CLI::Option* batch_option = nullptr;
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    const OptionEntry& option = kOptions[i];
    if (option.value_name.empty()) {
      // "--tabla=0" would otherwise switch the option off again.
      app.add_flag(std::string(option.parser_names), counts[i])
          ->disable_flag_override();
    } else if (option.value_optional()) {
      // The graph's line and --lote's file are optional ("-" is standard
      // input). Given without one, the parser hands over its default, a
      // NUL, which no argument can hold.
      const bool graph = i == static_cast<std::size_t>(OptionId::kGraph);
      CLI::Option*& added = graph ? graph_option : batch_option;
      added = app.add_option(std::string(option.parser_names),
                             graph ? graph_lines : batch_names)
                  ->type_name(std::string(option.value_name))
                  ->expected(0, 1)
                  ->default_str(std::string(kNoValue))
                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                  ->allow_extra_args(false);
    } else {
      // Every --traza is kept, so that two of them are an error of ours.
      app.add_option(std::string(option.parser_names), trace_lines)
          ->type_name(std::string(option.value_name))
          ->expected(1)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
          ->allow_extra_args(false);
    }
  }

  const Arguments prepared = PrepareArguments(argc, argv);
  const std::string& flag = prepared.flag_given_a_value;
  const bool help_misused =
      !flag.empty() && FindOption(flag) == &Entry(OptionId::kHelp);
  if (!flag.empty() && (help_misused || !prepared.help_given)) {
    UsageError(err, flag + " no lleva valor");
    return Finish(kExitUsage);
  }
  std::vector<const char*> prepared_argv;
  for (const std::string& arg : prepared.args) {
    prepared_argv.push_back(arg.c_str());
  }
  try {
    app.parse(static_cast<int>(prepared_argv.size()), prepared_argv.data());
  } catch (const CLI::ParseError& e) {
    // -h wins over whatever else is wrong with the other options.
    if (prepared.help_given) {
      out << UsageText();
      return Finish(kExitOk);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
      UsageError(err, "a " + std::string(Entry(OptionId::kTrace).shown_names) +
                          " le falta la " +
                          std::string(Entry(OptionId::kTrace).value_name));
    } else {
      UsageError(err, "órdenes no válidas: " + std::string(e.what()));
    }
    return Finish(kExitUsage);
  }

  // A LÍNEA the input field would not take is reported before the
  // arguments after it: "--traza= -5" is an empty LÍNEA, then a stray -5.
  if (trace_lines.size() == 1 && !prepared.help_given &&
      FieldLineFromUtf8(trace_lines.front()).status != FieldLineStatus::kOk) {
    return Trace(trace_lines.front(), out, err, table);
  }
  if (graph_lines.size() == 1 && graph_lines.front() != kNoValue &&
      !prepared.help_given &&
      FieldLineFromUtf8(graph_lines.front()).status != FieldLineStatus::kOk) {
    return Graph(graph_lines, out, err, table);
  }

  // CLI11 keeps the "--" that ends the options among the arguments it did
  // not take; what follows it is no option, whatever it looks like.
  bool after_marker = false;
  for (const std::string& extra : app.remaining()) {
    if (extra == "--" && !after_marker) {
      after_marker = true;
      continue;
    }
    const bool looks_like_option = extra.size() > 1 && extra.front() == '-';
    UsageError(err,
               (looks_like_option && !after_marker ? "opción desconocida: "
                                                   : "argumento inesperado: ") +
                   extra);
    return Finish(kExitUsage);
  }
  counts[static_cast<std::size_t>(OptionId::kTrace)] =
      static_cast<int>(trace_lines.size());
  if (trace_lines.size() > 1) {
    UsageError(err, std::string(Entry(OptionId::kTrace).shown_names) +
                        " lleva una sola LÍNEA");
    return Finish(kExitUsage);
  }
  counts[static_cast<std::size_t>(OptionId::kGraph)] =
      static_cast<int>(graph_option->count());
  if (graph_option->count() > 1 || graph_lines.size() > 1) {
    UsageError(err, std::string(Entry(OptionId::kGraph).shown_names) +
                        " se da una sola vez, con una sola LÍNEA");
    return Finish(kExitUsage);
  }
  counts[static_cast<std::size_t>(OptionId::kBatch)] =
      static_cast<int>(batch_option->count());
  if (batch_option->count() > 1 || batch_names.size() > 1) {
    UsageError(err, std::string(Entry(OptionId::kBatch).shown_names) +
                        " lee un solo FICHERO");
    return Finish(kExitUsage);
  }

  if (counts[static_cast<std::size_t>(OptionId::kHelp)] > 0) {
    out << UsageText();
    return Finish(kExitOk);
  }
  const bool csv = counts[static_cast<std::size_t>(OptionId::kCsv)] > 0;
  if (csv && counts[static_cast<std::size_t>(OptionId::kBatch)] == 0) {
    UsageError(err, std::string(Entry(OptionId::kCsv).shown_names) +
                        " sólo vale con " +
                        std::string(Entry(OptionId::kBatch).shown_names));
    return Finish(kExitUsage);
  }
  std::vector<std::string> given;
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    // --csv goes with --lote, not against it.
    if (counts[i] > 0 && i != static_cast<std::size_t>(OptionId::kCsv)) {
      given.emplace_back(kOptions[i].shown_names);
    }
  }
  std::vector<std::string> answers;  // the options that are not modes
  for (const std::string& name : given) {
    if (!ShapesTheInteractiveRun(name)) {
      answers.push_back(name);
    }
  }
  if (!answers.empty() && given.size() > 1) {
    // Name a pair that clashes, not two modes that would go together.
    const bool two_modes =
        ShapesTheInteractiveRun(given[0]) && ShapesTheInteractiveRun(given[1]);
    UsageError(err, given[0] + " y " + (two_modes ? answers[0] : given[1]) +
                        " no se pueden usar juntas");
    return Finish(kExitUsage);
  }

  const auto given_option = [&counts](OptionId id) {
    return counts[static_cast<std::size_t>(id)] > 0;
  };
  if (given_option(OptionId::kVersion)) {
    out << kVersionText << "\n";
    return Finish(kExitOk);
  }
  if (!given.empty() && answers.empty()) {
    return {.run_interactive = true,
            .silent = given_option(OptionId::kSilence),
            .exit_code = kExitOk,
            .program = {.step_by_step = given_option(OptionId::kSteps),
                        .fast = given_option(OptionId::kFast)}};
  }
  if (given_option(OptionId::kTable)) {
    out << TransitionTableText(table);
    return Finish(kExitOk);
  }
  if (given_option(OptionId::kGraph)) {
    return Graph(graph_lines, out, err, table);
  }
  if (given_option(OptionId::kTrace)) {
    return Trace(trace_lines.front(), out, err, table);
  }
  if (given_option(OptionId::kBatch)) {
    return Batch(batch_names, csv ? BatchFormat::kCsv : BatchFormat::kText, in,
                 out, err, table);
  }
  return {.run_interactive = true,
          .silent = false,
          .exit_code = kExitOk,
          .program = {}};
}

}  // namespace zorvelan
