// The automaton at work on the screen: reads a line in the input field and,
// unless the user asked for help or left, runs the automaton over it slowly
// and visibly, with a progress bar, a countdown, a tone per character and
// the numbered error box where the line is rejected.
#pragma once

#include <cstdint>
#include <string>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "messages/session.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

// What the run screen shares with the main loop for the whole run.
struct SharedLineState {
  std::string input_text;
  bool help_requested = false;
  BlankCounters blanks;
  // Step by step, the screen beneath the panel, which outlives the run so
  // that the student still reads it while the result window asks; empty
  // otherwise.
  ScreenImage beneath_step_panel;
};

// The way out of the program, which belongs to the main program: the run
// screen takes it when the input field is left with Esc or an empty line.
class ProgramLeaver {
 public:
  virtual ~ProgramLeaver() = default;
  [[noreturn]] virtual void LeaveFromInput() = 0;
};

struct InputField {
  std::int16_t column;
  std::int16_t row;
  std::uint8_t foreground;
  std::uint8_t background;
  std::int16_t length;
};

// How the run is shown beyond the default.
struct RunScreenOptions {
  // Stop before each character read, with the step panel below the window.
  bool step_by_step = false;
  // Step by step, the bar's fill after the last character goes this many
  // times quicker than the pace in force: the student has seen the run by
  // then and only waits for the result.
  std::uint32_t final_fill_speed_up = 1;
};

// Returns after a whole visible run, with the value (0 after a rejection)
// and the error position (0 when accepted, else blanks counted), or at once
// with help_requested set after the help key. Ends the program on Esc or an
// empty line, and through the system-error box on a bad table entry. Step
// by step, the error box stands higher so that the panel stays in sight,
// and the panel is still up when it returns: TakeAwayStepPanel removes it.
void RunAutomaton(Session& session, SharedLineState& shared,
                  ProgramLeaver& leaver, std::int16_t& result_value,
                  std::uint16_t& error_position, const InputField& field,
                  const AutomatonDefinition& definition = BuiltInDefinition(),
                  const RunScreenOptions& options = {});

// Gives back the screen beneath the step panel; without a panel up, does
// nothing.
void TakeAwayStepPanel(Session& session, SharedLineState& shared);

}  // namespace zorvelan
