// Names of the automaton's parts for the command line, and each table
// entry's destination found by one real step.
#include "app/printing/automaton_names.hpp"

#include <array>
#include <cstddef>

namespace zorvelan {
namespace {

constexpr std::uint8_t kLastActionCode =
    static_cast<std::uint8_t>(AutomatonAction::ActReject);

// clang-format off
constexpr std::array<std::string_view, kAutomatonStateCount> kStateNames = {
    "Inicio", "Signo", "Dígitos", "Cola"};
constexpr std::array<std::string_view, kAutomatonStateCount> kStateIds = {
    "StateStart", "StateSigned", "StateDigits", "StateTrailing"};
constexpr std::array<std::string_view, kCharClassCount> kClassNames = {
    "Blanco", "Más", "Menos", "Dígito", "Fin", "Otro"};
constexpr std::array<std::string_view, kCharClassCount> kClassIds = {
    "ClassBlank", "ClassPlus", "ClassMinus", "ClassDigit", "ClassEnd",
    "ClassOther"};
constexpr std::array<std::string_view, kLastActionCode + 1> kActionNames = {
    "Saltar", "Positivo", "Negativo", "Acumular", "FinDígitos", "Aceptar",
    "Rechazar"};
constexpr std::array<std::string_view, kLastActionCode + 1> kActionIds = {
    "ActSkip", "ActPlus", "ActMinus", "ActDigit", "ActEndDigits",
    "ActAccept", "ActReject"};

// One character of each class for the probing step. The digit is 0, which
// leaves the accumulator at 0 wherever it is read.
constexpr std::array<char, kCharClassCount> kSampleCharacters = {
    ' ', '+', '-', '0', kEndMarker, 'x'};
// clang-format on

}  // namespace

std::string_view StateName(AutomatonState state) {
  return kStateNames[static_cast<std::size_t>(state)];
}

std::string_view ClassName(CharClass char_class) {
  return kClassNames[static_cast<std::size_t>(char_class)];
}

std::string ActionName(std::uint8_t action) {
  if (action > kLastActionCode) {
    return "código " + std::to_string(action);
  }
  return std::string(kActionNames[action]);
}

std::string_view StateIdentifier(AutomatonState state) {
  return kStateIds[static_cast<std::size_t>(state)];
}

std::string_view ClassIdentifier(CharClass char_class) {
  return kClassIds[static_cast<std::size_t>(char_class)];
}

std::string_view ActionIdentifier(AutomatonAction action) {
  return kActionIds[static_cast<std::size_t>(action)];
}

Transition ProbeTransition(const TransitionTableType& table,
                           AutomatonState state, CharClass char_class) {
  const char sample = kSampleCharacters[static_cast<std::size_t>(char_class)];
  // The end marker that StartRun appends is the sample of the end class.
  AutomatonRun run = StartRun(
      sample == kEndMarker ? std::string_view() : std::string_view(&sample, 1));
  run.state = state;
  BlankCounters counters;
  const StepResult step = AutomatonStep(run, counters, table);
  if (step.internal_error) {
    return {step.action, StepEnd::kInternalError, state};
  }
  if (run.done) {
    return {step.action,
            run.error_code == 0 ? StepEnd::kAccept : StepEnd::kReject, state};
  }
  return {step.action, StepEnd::kNone, run.state};
}

bool IsAccepting(const TransitionTableType& table, AutomatonState state) {
  for (const CharClass char_class : kAllClasses) {
    if (ProbeTransition(table, state, char_class).end == StepEnd::kAccept) {
      return true;
    }
  }
  return false;
}

std::string_view EndName(StepEnd end) {
  switch (end) {
    case StepEnd::kNone:
      return "";
    case StepEnd::kAccept:
      return "ACEPTA";
    case StepEnd::kReject:
      return "RECHAZA";
    case StepEnd::kInternalError:
      return "ERROR";
  }
  return "";
}

}  // namespace zorvelan
