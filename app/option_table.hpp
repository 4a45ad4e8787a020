// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options, one row each: the names the command line's parser
// takes, the names the usage and the messages show, the value and what it
// does, and the name the page's address gives it. The command line's parser,
// its answers and the page all read this one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorvelan {

enum class OptionId : std::size_t {
  kHelp,
  kVersion,
  kSilence,
  kSteps,
  kFast,
  kPractice,
  kReport,
  kTable,
  kAsFile,
  kTrace,
  kGraph,
  kBatch,
  kCsv,
  kSheet,
  kThreads,
  kAutomaton,
  kSheetCsv,
  // The practice as a teacher marks it.
  kStudent,
  kExercises,
  kNoEscape,
  kReportSheet,
  // The grading of automata.
  kCompare,
  kGrade,
  // The constructions on finite automata.
  kNondeterministic,
  kExpression,
  kDeterminise,
  kMinimise,
  kToExpression,
  kJflap,
};
inline constexpr std::size_t kOptionCount = 29;

enum class OptionValue : std::uint8_t {
  kNone,      // a flag
  kRequired,  // the argument after the option, whatever it holds
  kOptional,  // shown between brackets, "[LÍNEA]"; may be left out
};

struct OptionEntry {
  std::string_view parser_names;  // as the parser takes them, "-h,--ayuda"
  std::string_view shown_names;   // as the usage and the messages show them
  OptionValue value = OptionValue::kNone;
  std::string_view value_name;  // "LÍNEA", "N"; empty for a flag
  std::string_view description;
  // As the page's address names it, "pasos" in zorvelan.html?pasos, with
  // the other spellings it takes after a comma; empty for an option the
  // page does not take.
  std::string_view page_names;
};

// clang-format off
inline constexpr std::array<OptionEntry, kOptionCount> kOptions = {{
    {"-h,--ayuda,--help", "-h, --ayuda, --help", OptionValue::kNone, "",
     "muestra esta ayuda y termina", ""},
    {"--version", "--version", OptionValue::kNone, "",
     "muestra el nombre y la versión del programa", ""},
    {"--silencio", "--silencio", OptionValue::kNone, "",
     "abre el programa interactivo sin ningún sonido", "silencio"},
    {"--pasos", "--pasos", OptionValue::kNone, "",
     "abre el programa deteniéndose ante cada carácter", "pasos"},
    // A teacher may type the accent into the address bar.
    {"--rapido", "--rapido", OptionValue::kNone, "",
     "abre el programa con las esperas diez veces más cortas",
     "rapido,rápido"},
    {"--practica", "--practica", OptionValue::kNone, "",
     "abre el programa preguntando cada paso y lo califica",
     "practica,práctica"},
    // The page has no file to append to.
    {"--informe", "--informe", OptionValue::kRequired, "FICHERO",
     "con --practica, añade a FICHERO una fila CSV por línea", ""},
    {"--tabla", "--tabla", OptionValue::kNone, "",
     "muestra la tabla de transiciones del autómata", ""},
    {"--como-fichero", "--como-fichero", OptionValue::kNone, "",
     "con --tabla, la tabla en la forma que lee --automata", ""},
    {"--traza", "--traza", OptionValue::kRequired, "LÍNEA",
     "ejecuta el autómata sobre LÍNEA y muestra cada paso", ""},
    {"--grafo", "--grafo", OptionValue::kOptional, "LÍNEA",
     "escribe el grafo del autómata (DOT) y el camino de LÍNEA", ""},
    {"--lote", "--lote", OptionValue::kNone, "",
     "da el veredicto del autómata sobre cada línea de FICHERO", ""},
    {"--csv", "--csv", OptionValue::kNone, "",
     "con --lote, la tabla en CSV (RFC 4180, con comas)", ""},
    {"--hoja", "--hoja", OptionValue::kNone, "",
     "con --lote, un libro .xlsx para una hoja de cálculo", ""},
    {"--hilos", "--hilos", OptionValue::kRequired, "N",
     "con --lote, N hilos (sin ella, todos los núcleos)", ""},
    // Goes with every other option: it changes the automaton they use.
    {"--automata", "--automata", OptionValue::kRequired, "FICHERO",
     "usa el autómata de FICHERO (.jff o tabla), no el propio", ""},
    // The CSV that --hoja wrote before it wrote a workbook.
    {"--csv-hoja", "--csv-hoja", OptionValue::kNone, "",
     "con --lote, CSV con «;» y BOM para una hoja de cálculo", ""},
    // The practice as a teacher marks it: who practises, the teacher's
    // lines, no Esc, and the report for a spreadsheet.
    {"--alumno", "--alumno", OptionValue::kRequired, "NOMBRE",
     "con --practica, quién practica (sin ella, el usuario)", ""},
    // LISTA, not FICHERO, so that the names' column keeps its width.
    {"--ejercicios", "--ejercicios", OptionValue::kRequired, "LISTA",
     "con --practica, practica en orden las líneas de LISTA", ""},
    {"--sin-esc", "--sin-esc", OptionValue::kNone, "",
     "con --practica, Esc no deja pasos sin preguntar", ""},
    {"--informe-hoja", "--informe-hoja", OptionValue::kNone, "",
     "con --practica, el informe para una hoja de cálculo", ""},
    // The grading of automata: A is the value and B the operand after it;
    // REF (the reference) is the value, each student's file an operand. The
    // names stay short enough for the usage's columns.
    {"--comparar", "--comparar", OptionValue::kRequired, "A B",
     "dice si los autómatas A y B aceptan el mismo lenguaje", ""},
    {"--corregir", "--corregir", OptionValue::kRequired, "REF",
     "corrige cada ALUMNO que sigue con REF: nota y motivo", ""},
    // The constructions on finite automata: the automaton they start from
    // (a nondeterministic one taken, an expression), what they make of it,
    // and the result's forms. They go with each other and with --tabla,
    // --traza, --lote and --grafo, which then use the result.
    {"--afn", "--afn", OptionValue::kNone, "",
     "admite en --automata un autómata no determinista", ""},
    {"--expresion", "--expresion", OptionValue::kRequired, "EXPR",
     "usa el autómata de la expresión regular EXPR", ""},
    {"--determinista", "--determinista", OptionValue::kNone, "",
     "hace determinista el autómata (subconjuntos)", ""},
    {"--minimo", "--minimo", OptionValue::kNone, "",
     "da el autómata determinista mínimo", ""},
    {"--a-expresion", "--a-expresion", OptionValue::kNone, "",
     "escribe una expresión regular del autómata", ""},
    {"--jff", "--jff", OptionValue::kNone, "",
     "escribe el autómata como fichero de JFLAP", ""},
}};
// clang-format on

[[nodiscard]] constexpr const OptionEntry& Entry(OptionId id) {
  return kOptions[static_cast<std::size_t>(id)];
}

[[nodiscard]] constexpr OptionId IdOf(const OptionEntry& option) {
  return static_cast<OptionId>(&option - kOptions.data());
}

// `names` is a comma-separated list, as parser_names and page_names are.
[[nodiscard]] constexpr bool NamesHold(std::string_view names,
                                       std::string_view name) {
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    if (names.substr(0, comma) == name) {
      return true;
    }
    names.remove_prefix(comma == std::string_view::npos ? names.size()
                                                        : comma + 1);
  }
  return false;
}

}  // namespace zorvelan
