// The step-by-step panel of the run screen: a band over rows 21 to 25 that
// shows, for each character the automaton reads, the line with that
// character marked, its class, the state before and after, the action, the
// value so far and the transition table with the entry just used lit, and
// why the line was rejected. The keys that move it on are read here too.
#pragma once

#include <cstdint>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

inline constexpr std::int16_t kStepPanelTop = 21;
inline constexpr std::int16_t kStepPanelBottom = 25;

// What the last row of the panel says it waits for.
enum class StepPanelPrompt : std::uint8_t {
  kNone,    // the rest of the line is read without stopping
  kNext,    // Space or Enter reads the next character, Esc the rest
  kFinish,  // the line is accepted: Space or Enter goes on
};

// Before the first character: the line with character 1 marked, the start
// state, the table with nothing lit.
void DrawStepPanelStart(Toolkit& tk, std::string_view line,
                        const TransitionTableType& table,
                        StepPanelPrompt prompt);

// After one step; `sign` is the run's sign after the step.
void DrawStepPanel(Toolkit& tk, std::string_view line, const StepRecord& step,
                   std::int16_t sign, const TransitionTableType& table,
                   StepPanelPrompt prompt);

// Waits for the student: true for Space or Enter (one more step), false for
// Esc (the rest without stopping). Other keys are dropped, an extended key
// with its scan code.
[[nodiscard]] bool WaitForNextStep(Toolkit& tk);

}  // namespace zorvelan
