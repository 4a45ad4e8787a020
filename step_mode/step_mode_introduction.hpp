// SPDX-License-Identifier: GPL-3.0-or-later
// The step mode's introduction: a window, shown once before the first line,
// that tells what the student is about to watch (the automaton's classes,
// its states, the table that decides every step) and which keys move the
// run on.
#pragma once

#include <string>
#include <vector>

#include "automaton/automaton_core_definition.hpp"
#include "constructions/nfa_running.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

// Draws the window over whatever stands, waits for Enter or Esc (other
// keys are dropped, an extended one with its scan code) and gives the
// screen back as it was, the cursor hidden. The words are the built-in
// automaton's.
void ShowStepModeIntroduction(Toolkit& tk);
// The same window with words that fit `definition`: a loaded automaton's
// classes, states and table of next states.
void ShowStepModeIntroduction(Toolkit& tk,
                              const AutomatonDefinition& definition);

// The same window for a nondeterministic automaton: its letters, its
// states and how its sets of states go on.
void ShowStepModeIntroduction(Toolkit& tk, const NfaRunning& running);

struct IntroductionLine {
  std::string text;  // code page 437
  bool heading = false;
};

// The window's lines for a plain automaton: its classes and its states by
// name, the accepting ones marked, and what its table gives.
[[nodiscard]] std::vector<IntroductionLine> PlainIntroductionLines(
    const AutomatonDefinition& definition);

// The window's lines for a nondeterministic automaton.
[[nodiscard]] std::vector<IntroductionLine> NfaIntroductionLines(
    const NfaRunning& running);

}  // namespace zorvelan
