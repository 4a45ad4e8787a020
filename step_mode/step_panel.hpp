// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step panel of the run screen: a band over rows 21 to 25 that
// shows, for each character the automaton reads, the line with that
// character marked, its number and its position, its class, the state
// before and after, the action, the value so far and the transition table
// with the entry just used lit, and why the line was rejected. A loaded
// automaton, which has no actions and no value, shows the step as state,
// class and next state, and its own table (step_panel_table.hpp). The keys
// that move it on are read here too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_step.hpp"
#include "platform/screen_landmarks.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

inline constexpr std::int16_t kStepPanelTop = landmarks::kStepPanelTop;
inline constexpr std::int16_t kStepPanelBottom = landmarks::kStepPanelBottom;
// The error box and the result windows cast their shadows on row 21, the
// panel's top row, where the marked character and the lit column stand;
// while the panel is up they stand higher. The error box goes up two rows,
// as its OK button is released one row lower, shadow and all.
inline constexpr std::int16_t kErrorBoxRowsUpOverStepPanel = 2;
inline constexpr std::int16_t kResultRowsUpOverStepPanel = 1;

// What the last row of the panel says it waits for.
enum class StepPanelPrompt : std::uint8_t {
  kNone,    // the rest of the line is read without stopping
  kNext,    // Space or Enter reads the next character, Esc the rest
  kFinish,  // the line is accepted: Space or Enter goes on
};

// What the last row says for `prompt`; empty for kNone.
[[nodiscard]] std::string_view StepPanelPromptText(StepPanelPrompt prompt);

// The panel's cells, composed in full before they are shown, so that a
// terminal never shows it half cleared, and kept to be shown again.
class StepPanelBand {
 public:
  StepPanelBand();

  // Cuts what would pass column 80.
  void Write(int column, int row, std::string_view text,
             std::uint8_t foreground, std::uint8_t background);
  // Each row in runs of one attribute.
  void Show(Toolkit& tk) const;

 private:
  struct Row {
    std::array<char, kColumns> characters;
    std::array<std::uint8_t, kColumns> attributes;
  };
  std::array<Row, kStepPanelBottom - kStepPanelTop + 1> rows_;
};

// Before the first character: the line with character 1 marked, the start
// state, the table with nothing lit.
[[nodiscard]] StepPanelBand StepPanelBefore(
    std::string_view line, const AutomatonDefinition& definition,
    StepPanelPrompt prompt);

// After one step; `sign` is the run's sign after it, `blanks_read` the
// blanks classified so far, this step's character included.
[[nodiscard]] StepPanelBand StepPanelAfter(
    std::string_view line, const StepRecord& step, std::int16_t sign,
    std::uint16_t blanks_read, const AutomatonDefinition& definition,
    StepPanelPrompt prompt);

// After one step of an automaton without the integer layer, as its
// producer describes it: `describe` gives the step's description on the
// definition it is handed, which is `definition` or a copy with the
// table's short labels for names, so that a reason in words names what
// the panel shows. Any producer's descriptions render here.
[[nodiscard]] StepPanelBand StepPanelDescribed(
    std::string_view line, const AutomatonDefinition& definition,
    const std::function<StepDescription(const AutomatonDefinition&)>& describe,
    StepPanelPrompt prompt);

// The panel's pieces, for a watcher that composes a band of its own: an
// empty band with the line between the step and the table; row 21 with the
// line, character `index` marked, its number and its position; the table,
// the entry of `lit_state` and `*lit_class` lit, or only the state's row
// when `lit_class` is null.
[[nodiscard]] StepPanelBand EmptyStepPanelBand();
void DrawStepPanelLine(StepPanelBand& band, std::string_view line, int index,
                       bool blank, int blanks_before);
// The same for a run of `definition`: a loaded automaton reads a blank as
// any other character and counts every one, so its line's position is the
// character's number, blank or not.
void DrawStepPanelLine(StepPanelBand& band, std::string_view line, int index,
                       const AutomatonDefinition& definition, bool blank,
                       int blanks_before);
void DrawStepPanelTable(StepPanelBand& band,
                        const AutomatonDefinition& definition,
                        StateId lit_state, const ClassId* lit_class);

// An action as the table's cells write it, "Acum"; "?N" for a code that is
// no action.
[[nodiscard]] std::string StepPanelActionCell(std::uint8_t action);

// Waits for the student: true for Space or Enter (one more step), false for
// Esc (the rest without stopping). Other keys are dropped, an extended key
// with its scan code.
[[nodiscard]] bool WaitForNextStep(Toolkit& tk);

}  // namespace zorvelan
