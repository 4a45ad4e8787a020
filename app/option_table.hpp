// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options, one row each: the names the command line's parser
// takes, the names the usage and the messages show, the value and what it
// does, the name the page's address gives it, and what it goes with. The
// command line's parser, its answers and the page all read this one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// Options of the table, as a rule names them: a bit for each row.
struct OptionSet {
  constexpr OptionSet() = default;
  constexpr OptionSet(std::initializer_list<OptionId> ids) {
    for (const OptionId id : ids) {
      bits |= Bit(static_cast<std::size_t>(id));
    }
  }
  [[nodiscard]] static constexpr std::uint64_t Bit(std::size_t row) {
    return std::uint64_t{1} << row;
  }
  [[nodiscard]] constexpr bool Holds(std::size_t row) const {
    return (bits & Bit(row)) != 0;
  }
  [[nodiscard]] constexpr bool Empty() const { return bits == 0; }

  std::uint64_t bits = 0;
};
static_assert(kOptionCount <= 64, "an OptionSet holds a bit for each row");

// What an option is to the others given with it.
enum class OptionRole : std::uint8_t {
  // Goes with whatever it needs (with any option when it needs none): it is
  // neither an answer nor a mode.
  kModifier,
  // Answers the command line and ends: it goes with no other answer and
  // with no mode.
  kAnswer,
  // Shapes the interactive program: the modes go together, and with no
  // answer.
  kMode,
};

// The error, after the option's name, of an option given twice.
inline constexpr std::string_view kOnlyOnce = "se da una sola vez";

// What an option goes with, as app/option_rules.hpp checks it and words
// what is wrong.
struct OptionRules {
  OptionRole role = OptionRole::kModifier;
  // Valid only with one of these given: "X solo vale con Y", Y the first of
  // them in the table's order; empty for an option valid without any.
  OptionSet needs{};
  // Never with one of these: "X y Y no se pueden usar juntas", X this
  // option. A pair needs naming in one of its two rows, the one the message
  // names first; of options that are "one of these forms", each row names
  // the forms below it.
  OptionSet excludes{};
  // Given with this option, these shape it and so count as modifiers,
  // clashing with no answer or mode (an answer that shows something on the
  // interactive program's screen takes its modes).
  OptionSet modifiers{};
  // Given more than once, the error after the option's name: kOnlyOnce, or
  // what else the option lacks; empty for an option that may be repeated.
  std::string_view once{};
  // Given with one of these, it may be given more than once: they take
  // each of its values and say which is one too many.
  OptionSet repeats_with{};
  // Its value, a file, may be left to an --expresion EXPR given right
  // after it: "--comparar --expresion EXPR B" compares EXPR's automaton.
  bool value_may_be_expression = false;
  // It reads the operands, the FICHERO arguments: given none of these
  // options, an operand is unexpected.
  bool takes_operands = false;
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
  OptionRules rules{};
};

// clang-format off
inline constexpr std::array<OptionEntry, kOptionCount> kOptions = {{
    {"-h,--ayuda,--help", "-h, --ayuda, --help", OptionValue::kNone, "",
     "muestra esta ayuda y termina", "",
     {.role = OptionRole::kAnswer}},
    {"--version", "--version", OptionValue::kNone, "",
     "muestra el nombre y la versión del programa", "",
     {.role = OptionRole::kAnswer}},
    {"--silencio", "--silencio", OptionValue::kNone, "",
     "abre el programa interactivo sin ningún sonido", "silencio",
     {.role = OptionRole::kMode}},
    {"--pasos", "--pasos", OptionValue::kNone, "",
     "abre el programa deteniéndose ante cada carácter", "pasos",
     {.role = OptionRole::kMode}},
    // A teacher may type the accent into the address bar.
    {"--rapido", "--rapido", OptionValue::kNone, "",
     "abre el programa con las esperas diez veces más cortas",
     "rapido,rápido",
     {.role = OptionRole::kMode}},
    {"--practica", "--practica", OptionValue::kNone, "",
     "abre el programa preguntando cada paso y lo califica",
     "practica,práctica",
     {.role = OptionRole::kMode}},
    // The page has no file to append to.
    {"--informe", "--informe", OptionValue::kRequired, "FICHERO",
     "con --practica, añade a FICHERO una fila CSV por línea", "",
     {.needs = {OptionId::kPractice}, .once = kOnlyOnce}},
    {"--tabla", "--tabla", OptionValue::kNone, "",
     "muestra la tabla de transiciones del autómata", "",
     {.role = OptionRole::kAnswer}},
    {"--como-fichero", "--como-fichero", OptionValue::kNone, "",
     "con --tabla, la tabla en la forma que lee --automata", "",
     {.needs = {OptionId::kTable}, .once = kOnlyOnce}},
    {"--traza", "--traza", OptionValue::kRequired, "LÍNEA",
     "ejecuta el autómata sobre LÍNEA y muestra cada paso", "",
     {.role = OptionRole::kAnswer, .once = "lleva una sola LÍNEA"}},
    {"--grafo", "--grafo", OptionValue::kOptional, "LÍNEA",
     "escribe el grafo del autómata (DOT) y el camino de LÍNEA", "",
     {.role = OptionRole::kAnswer,
      .once = "se da una sola vez, con una sola LÍNEA"}},
    {"--lote", "--lote", OptionValue::kNone, "",
     "da el veredicto del autómata sobre cada línea de FICHERO", "",
     {.role = OptionRole::kAnswer, .once = kOnlyOnce, .takes_operands = true}},
    // --csv, --hoja and --csv-hoja are one of --lote's forms.
    {"--csv", "--csv", OptionValue::kNone, "",
     "con --lote, la tabla en CSV (RFC 4180, con comas)", "",
     {.needs = {OptionId::kBatch, OptionId::kGrade},
      .excludes = {OptionId::kSheet, OptionId::kSheetCsv},
      .once = kOnlyOnce}},
    {"--hoja", "--hoja", OptionValue::kNone, "",
     "con --lote, un libro .xlsx para una hoja de cálculo", "",
     {.needs = {OptionId::kBatch, OptionId::kGrade}, .excludes = {OptionId::kSheetCsv},
      .once = kOnlyOnce}},
    {"--hilos", "--hilos", OptionValue::kRequired, "N",
     "con --lote, N hilos (sin ella, todos los núcleos)", "",
     {.needs = {OptionId::kBatch, OptionId::kGrade}, .once = kOnlyOnce}},
    // Goes with every other option: it changes the automaton they use. With
    // --expresion, the other automaton the constructions start from, it is
    // refused where the constructions are answered, after --version.
    {"--automata", "--automata", OptionValue::kRequired, "FICHERO",
     "usa el autómata de FICHERO (.jff o tabla), no el propio", "",
     {.once = kOnlyOnce}},
    // The CSV that --hoja wrote before it wrote a workbook.
    {"--csv-hoja", "--csv-hoja", OptionValue::kNone, "",
     "con --lote, CSV con «;» y BOM para una hoja de cálculo", "",
     {.needs = {OptionId::kBatch, OptionId::kGrade}, .once = kOnlyOnce}},
    // The practice as a teacher marks it: who practises, the teacher's
    // lines, no Esc, and the report for a spreadsheet.
    {"--alumno", "--alumno", OptionValue::kRequired, "NOMBRE",
     "con --practica, quién practica (sin ella, el usuario)", "",
     {.needs = {OptionId::kPractice}, .once = kOnlyOnce}},
    // LISTA, not FICHERO, so that the names' column keeps its width.
    {"--ejercicios", "--ejercicios", OptionValue::kRequired, "LISTA",
     "con --practica, practica en orden las líneas de LISTA", "",
     {.needs = {OptionId::kPractice}, .once = kOnlyOnce}},
    {"--sin-esc", "--sin-esc", OptionValue::kNone, "",
     "con --practica, Esc no deja pasos sin preguntar", "",
     {.needs = {OptionId::kPractice}, .once = kOnlyOnce}},
    {"--informe-hoja", "--informe-hoja", OptionValue::kNone, "",
     "con --practica, el informe para una hoja de cálculo", "",
     {.needs = {OptionId::kPractice}, .once = kOnlyOnce}},
    // The grading of automata: A is the value and B the operand after it;
    // REF (the reference) is the value, each student's file an operand. The
    // names stay short enough for the usage's columns.
    // Either side of --comparar, and the reference, may be an expression
    // given with --expresion EXPR in place of the file.
    {"--comparar", "--comparar", OptionValue::kRequired, "A B",
     "dice si los autómatas A y B aceptan el mismo lenguaje", "",
     {.role = OptionRole::kAnswer,
      .excludes = {OptionId::kAutomaton},
      .modifiers = {OptionId::kSteps, OptionId::kFast, OptionId::kSilence},
      .once = kOnlyOnce,
      .value_may_be_expression = true,
      .takes_operands = true}},
    {"--corregir", "--corregir", OptionValue::kRequired, "REF",
     "corrige cada ALUMNO que sigue con REF: nota y motivo", "",
     {.role = OptionRole::kAnswer,
      .excludes = {OptionId::kAutomaton},
      .once = kOnlyOnce,
      .value_may_be_expression = true,
      .takes_operands = true}},
    // The constructions on finite automata: the automaton they start from
    // (a nondeterministic one taken, an expression), what they make of it,
    // and the result's forms. They go with each other and with --tabla,
    // --traza, --lote and --grafo, which then use the result.
    {"--afn", "--afn", OptionValue::kNone, "",
     "admite en --automata un autómata no determinista", "afn",
     {.once = kOnlyOnce}},
    // --comparar takes two, one for each side.
    {"--expresion", "--expresion", OptionValue::kRequired, "EXPR",
     "usa el autómata de la expresión regular EXPR", "",
     {.once = kOnlyOnce, .repeats_with = {OptionId::kCompare}}},
    {"--determinista", "--determinista", OptionValue::kNone, "",
     "hace determinista el autómata (subconjuntos)", "",
     {.once = kOnlyOnce}},
    {"--minimo", "--minimo", OptionValue::kNone, "",
     "da el autómata determinista mínimo", "",
     {.once = kOnlyOnce}},
    {"--a-expresion", "--a-expresion", OptionValue::kNone, "",
     "escribe una expresión regular del autómata", "",
     {.role = OptionRole::kAnswer, .once = kOnlyOnce}},
    {"--jff", "--jff", OptionValue::kNone, "",
     "escribe el autómata como fichero de JFLAP", "",
     {.role = OptionRole::kAnswer, .once = kOnlyOnce}},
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
