// SPDX-License-Identifier: GPL-3.0-or-later
// A traced run: the same steps the run screen takes, printed one per row.
#include "app/printing/automaton_trace.hpp"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/printing/automaton_names.hpp"
#include "app/printing/plain_verdict.hpp"
#include "app/printing/text_columns.hpp"
#include "automaton/automaton_core_step.hpp"
#include "messages/error_messages.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Runs the automaton over one line and explains the run as a table, followed by the verdict in
// words. TraceLine writes the heading and then hands plain automata to TracePlainLine, which has
// its own columns and closing lines. In both, RunSteps calls a lambda for each step, and the
// lambda adds a row of cells; FormatColumns lays the rows out once the run is over. The verdict is
// read from the run after RunSteps returns, so that part has to stay below it.
constexpr std::size_t kGap = 2;
constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

// Blanks, the end marker and control codes get words, so that every row
// can be read.
std::string ShownCharacter(std::uint8_t character) {
  // Tested first: if the marker's code lies in one of the ranges below, it must still read as the
  // end of the line.
  if (character == static_cast<std::uint8_t>(kEndMarker)) {
    return "fin";
  }
  if (character == kBlank) {
    return "blanco";
  }
  // Code 9 gives "código 9": to_string gets the byte as an integer, so it writes the number and
  // not the character.
  if (character < kFirstPrintable || character == kDelete) {
    return "código " + std::to_string(character);
  }
  // The conversion takes a view, so the byte needs a place in memory while the call lasts. Codes
  // from 128 up become several bytes of UTF-8.
  const char byte = static_cast<char>(character);
  return Utf8FromCp437(std::string_view(&byte, 1));
}

// Rounds to the nearest whole number, halves away from zero, since to_string on a double would add
// six decimals.
std::string Whole(double value) { return std::to_string(std::lround(value)); }

// The blanks left out of the position, when there were any.
void WriteBlankRule(std::ostream& out, std::uint16_t error_index,
                    std::uint16_t shown) {
  // Needs `shown` to be no larger than `error_index`. With 5 and 3 it writes "5 - 2 blancos = 3";
  // when they are equal it writes nothing.
  const auto blanks = static_cast<std::uint16_t>(error_index - shown);
  if (blanks > 0) {
    out << "La posición no cuenta los blancos: " << error_index << " - "
        << blanks << (blanks == 1 ? " blanco" : " blancos") << " = " << shown
        << ".\n";
  }
}

}  // namespace

// A teacher's automaton only accepts or rejects: its rows have no action,
// which is a move in every entry, and no value. Each row is a step as the
// run describes it, and the last one says how the run ended.

TraceOutcome TraceDescribedSteps(std::string_view line,
                                 std::span<const StepDescription> steps,
                                 std::ostream& out,
                                 const AutomatonDefinition& definition) {
  std::vector<std::vector<std::string>> rows = {
      {"pos", "carácter", "clase", "estado", "nuevo estado"}};
  // A line the automaton reads has the end marker at least.
  assert(!steps.empty());
  const auto name = [&definition](std::size_t state) {
    return Utf8FromCp437(definition.states[state].name);
  };
  for (const StepDescription& step : steps) {
    std::string after = name(step.to);
    if (step.verdict != StepVerdict::kGoesOn) {
      after =
          EndName(step.verdict == StepVerdict::kAccepted ? StepEnd::kAccept
                                                         : StepEnd::kReject);
    }
    rows.push_back({std::to_string(step.index), ShownCharacter(step.character),
                    Utf8FromCp437(definition.class_names[step.char_class]),
                    name(step.from), after});
  }
  out << FormatColumns(rows, {Align::kRight}, kGap) << "\n";
  const StepDescription& last = steps.back();
  if (last.verdict == StepVerdict::kAccepted) {
    out << kPlainAccepted << ": la línea termina en el estado "
        << name(last.from) << ", que es final\n";
    return TraceOutcome::kAccepted;
  }
  out << kPlainRejected << ": " << Utf8FromCp437(last.reason) << "\n";
  out << "posición: " << last.shown_position << " -> " << Utf8FromCp437(line)
      << "\n";
  return TraceOutcome::kRejected;
}

TraceOutcome TraceLine(std::string_view line, std::ostream& out,
                       const AutomatonDefinition& definition) {
  out << "Traza del autómata sobre \"" << Utf8FromCp437(line) << "\" ("
      << line.size() << (line.size() == 1 ? " carácter" : " caracteres")
      << " y la marca de fin).\n\n";
  if (!HasIntegerLayer(definition)) {
    return TraceDescribedSteps(line, DescribeRun(definition, line), out,
                               definition);
  }
  std::vector<std::vector<std::string>> rows = {{"pos", "carácter", "clase",
                                                 "estado", "acción",
                                                 "nuevo estado", "valor"}};
  const std::vector<StepDescription> steps = DescribeRun(definition, line);
  for (const StepDescription& step : steps) {
    const StepDescription::IntegerValue value =
        step.value.value_or(StepDescription::IntegerValue{});
    std::string after = Utf8FromCp437(definition.states[step.to].name);
    std::string shown_value = Whole(value.after);
    if (step.verdict == StepVerdict::kInternalError) {
      after = EndName(StepEnd::kInternalError);
      // Not `= "-"`, on which GCC 12 at -O2 warns falsely (-Wrestrict).
      shown_value = std::string("-");
    } else if (step.verdict != StepVerdict::kGoesOn) {
      after =
          EndName(step.verdict == StepVerdict::kAccepted ? StepEnd::kAccept
                                                         : StepEnd::kReject);
      if (step.error_code == kRangeErrorCode) {
        // The accumulator is reset on the rejection; show what broke it.
        shown_value += " (" + Whole(value.accumulated) + " > " +
                       std::to_string(kLargestMagnitude) + ")";
      }
    }
    rows.push_back({std::to_string(step.index), ShownCharacter(step.character),
                    Utf8FromCp437(definition.class_names[step.char_class]),
                    Utf8FromCp437(definition.states[step.from].name),
                    ActionName(step.action.value_or(0)), after, shown_value});
  }
  // How the run ended, as the result window says it: the scan's outcome.
  const ScanOutcome run = ScanInteger(line, definition);
  out << FormatColumns(rows, {Align::kRight}, kGap);
  out << "\nvalor: lo acumulado tras el paso, sin signo hasta que se acepta;"
         "\nal rechazar vuelve a 0.\n\n";

  if (run.internal_error) {
    out << Utf8FromCp437("ERROR DEL SISTEMA") << "\n";
    return TraceOutcome::kInternalError;
  }
  if (run.error_code == 0) {
    out << "EL VALOR ES: " << run.value << "\n";
    return TraceOutcome::kAccepted;
  }
  const std::uint16_t shown = ShownPosition(run);
  WriteBlankRule(out, run.error_index, shown);
  const auto code = static_cast<std::int16_t>(run.error_code);
  out << "ERROR " << run.error_code << ": "
      << Utf8FromCp437(ErrorMessageTitle(code)) << "\n";
  out << "EL ERROR OCURRIO EN LA POSICION: " << shown << " -> "
      << Utf8FromCp437(line) << "\n";
  return TraceOutcome::kRejected;
}

}  // namespace zorvelan
