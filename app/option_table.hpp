// The command line's options, one row each: the names the parser takes,
// the names the usage and the messages show, the value and what it does.
// The parser and the answers to the options both read this one table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvelan {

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
  kSheet,
  kThreads,
};
inline constexpr std::size_t kOptionCount = 12;

struct OptionEntry {
  std::string_view parser_names;  // as the parser takes them
  std::string_view shown_names;   // as the usage and the messages show them
  std::string_view value_name;    // empty for a flag
  std::string_view description;

  // A value shown between brackets, "[LÍNEA]", may be left out.
  [[nodiscard]] constexpr bool value_optional() const {
    return !value_name.empty() && value_name.front() == '[';
  }
};

// clang-format off
inline constexpr std::array<OptionEntry, kOptionCount> kOptions = {{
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
    {"--lote", "--lote", "",
     "da el veredicto del autómata sobre cada línea de FICHERO"},
    {"--csv", "--csv", "",
     "con --lote, la tabla en CSV (RFC 4180, con comas)"},
    {"--hoja", "--hoja", "",
     "con --lote, CSV con «;» y BOM para una hoja de cálculo"},
    {"--hilos", "--hilos", "N",
     "con --lote, N hilos (sin ella, todos los núcleos)"},
}};
// clang-format on

[[nodiscard]] constexpr const OptionEntry& Entry(OptionId id) {
  return kOptions[static_cast<std::size_t>(id)];
}

// What the parser gives for --grafo without a line: a NUL, which no
// argument can hold.
inline constexpr std::string_view kNoValue{"\0", 1};

}  // namespace zorvelan
