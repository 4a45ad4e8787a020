// SPDX-License-Identifier: GPL-3.0-or-later
// A nondeterministic automaton's step panel, composed on the step panel's
// band in its colours.
#include "step_mode/nfa_step_panel.hpp"

#include <algorithm>
#include <numeric>

#include "constructions/definition_conversion.hpp"
#include "messages/worded_message.hpp"
#include "platform/cp437.hpp"
#include "platform/screen_landmarks.hpp"
#include "step_mode/state_labels.hpp"
#include "step_mode/step_panel_colours.hpp"

namespace zorvelan {
namespace {

// Composes the panel of an NFA's run before the first character and after a step: words on the
// left, the transition table on the right. Both panels start from a fresh band, write their words,
// and have DrawNfaPanelTable build, fit and light the table; nothing is kept between calls. Widths
// are measured with size(), one byte per column, so a text must already be in code page 437 when
// it is fitted. The verdict and set wordings also serve the practice and the error box.
constexpr int kInfoColumn = landmarks::kStepPanelWordsColumn;
constexpr int kSeparatorColumn = landmarks::kStepPanelSeparatorColumn;
// One blank column stays free on either side of the separator: the words end two columns before it
// and the table starts two after it.
constexpr std::size_t kLeftWidth = kSeparatorColumn - kInfoColumn - 1;
constexpr int kTableColumn = kSeparatorColumn + 2;
constexpr std::size_t kTableRoom = kColumns - kTableColumn + 1;
constexpr int kPanelRows = kStepPanelBottom - kStepPanelTop + 1;
// ε, code 238: the closest code page 437 has to λ.
constexpr std::string_view kEpsilon = "\xEE";
// ►, code 16.
constexpr char kArrowHead = 16;
// NfaVerdictText opens with this word and PutVerdict writes it again over the same cells, so both
// must take it from here.
constexpr std::string_view kRejectedWord = "RECHAZADA:";
constexpr std::string_view kAcceptedWord = "ACEPTADA:";

void Put(StepPanelBand& band, int column, int row, std::string_view text,
         std::uint8_t foreground = kPanelForeground,
         std::uint8_t background = kPanelBackground) {
  band.Write(column, row, text, foreground, background);
}

// Pads short text to exactly `width`, so that a lit background fills the whole cell and not just
// its letters.
std::string Fitted(std::string_view text, std::size_t width) {
  std::string cell = MarkedCut(text, width);
  cell.resize(width, ' ');
  return cell;
}

// A cell's states: "-" for none, the name of one, the set of more.
std::string CellText(const NfaRunning& running, const StateSet& targets) {
  const std::size_t count = targets.Count();
  if (count == 0) {
    return std::string(landmarks::kEmptyCell.shown);
  }
  if (count == 1) {
    return running.nfa.states[targets.States().front()].name;
  }
  return NfaSetText(running, targets);
}

// Follows direct λ-transitions only: with q0 to q1 and q1 to q2 by λ, q0's cell is q1 alone.
StateSet LambdaTargets(const NfaRunning& running, std::size_t state) {
  StateSet targets(running.nfa.states.size());
  for (const NfaTransition& transition : running.nfa.transitions) {
    if (transition.from == state && !transition.read) {
      targets.Insert(transition.to);
    }
  }
  return targets;
}

// The columns' widths, the widest narrowed one at a time until the table
// fits the room right of the separator.
std::vector<std::size_t> FittedWidths(const NfaPanelTable& table) {
  // Index 0 is the label column, so heading c belongs to width c + 1, while a row's cells match
  // the widths index for index.
  std::vector<std::size_t> widths(table.headings.size() + 1, 1);
  for (std::size_t c = 0; c < table.headings.size(); ++c) {
    widths[c + 1] = std::max(widths[c + 1], table.headings[c].size());
  }
  for (const std::vector<std::string>& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], row[c].size());
    }
  }
  const auto total = [&widths] {
    return std::accumulate(widths.begin(), widths.end(), std::size_t{0}) +
           widths.size() - 1;
  };
  // Widths 3, 9 and 7 take 21 with their two gaps. In a room of 19, say, they go to 3, 8, 7 and
  // then 3, 7, 7, and the narrow label stays whole.
  while (total() > kTableRoom) {
    const auto widest = std::max_element(widths.begin(), widths.end());
    // Once the widest column is down to 1 the loop must stop even if the table is still too wide:
    // the widths are unsigned and would pass 0 and wrap.
    if (*widest <= 1) {
      break;
    }
    --*widest;
  }
  return widths;
}

std::string CharacterText(std::uint8_t character) {
  if (character == ' ') {
    return "blanco";
  }
  return std::string("«"_cp437) + static_cast<char>(character) +
         std::string("»"_cp437);
}

// What was read, in words.
std::string ReadText(const NfaStepSets& step, std::uint8_t character) {
  if (step.end_marker) {
    return "La marca de fin";
  }
  if (character == ' ') {
    return "Un blanco";
  }
  return std::string("El carácter "_cp437) + CharacterText(character);
}

// "tiene el estado final q2", "tiene los estados finales q2, q5", or
// "no tiene ningún estado final".
std::string FinalityText(const NfaRunning& running, const StateSet& set) {
  std::vector<std::string> finals;
  set.ForEach([&](std::size_t state) {
    if (running.nfa.states[state].accepting) {
      finals.push_back(running.nfa.states[state].name);
    }
  });
  if (finals.empty()) {
    return std::string("no tiene ningún estado final"_cp437);
  }
  std::string text =
      finals.size() == 1 ? "tiene el estado final " : "tiene los finales ";
  for (std::size_t i = 0; i < finals.size(); ++i) {
    text += (i == 0 ? "" : ", ") + finals[i];
  }
  return text;
}

// The closure's line, "cierre ε: + {q3} = {q0,q1,q3}", where it adds
// states.
std::string ClosureText(const NfaRunning& running, const NfaStepSets& step) {
  return "cierre " + std::string(kEpsilon) + ": + " +
         NfaSetText(running, ClosureAdds(step)) + " = " +
         NfaSetText(running, step.after);
}

// Rows 24 and 25 with a verdict that may take both: its first word in
// yellow.
void PutVerdict(StepPanelBand& band, std::string_view verdict,
                std::string_view word) {
  std::vector<std::string> lines = WrapWords(verdict, kLeftWidth);
  // The first line stays as wrapped; the others are joined again so that the cut falls at the end
  // of the second row, not at a word wrap.
  if (lines.size() > 2) {
    std::string rest;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      rest += (i == 1 ? "" : " ") + lines[i];
    }
    lines[1] = MarkedCut(rest, kLeftWidth);
    lines.resize(2);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Put(band, kInfoColumn, kStepPanelBottom - 1 + static_cast<int>(i),
        lines[i]);
  }
  // Written last, over the start of the first line, which works only while `verdict` begins with
  // `word`.
  Put(band, kInfoColumn, kStepPanelBottom - 1, word, kHeadingForeground);
}

StepPanelBand BandWithLine(std::string_view line, int index) {
  StepPanelBand band = EmptyStepPanelBand();
  DrawStepPanelLine(band, line, index, false, 0);
  return band;
}

}  // namespace

std::string NfaSetText(const NfaRunning& running, const StateSet& set) {
  return StateSetName(running.nfa, set);
}

std::string NfaSetFinalityText(const NfaRunning& running, const StateSet& set) {
  const std::string named =
      NfaSetText(running, set) + " " + FinalityText(running, set);
  // A text of exactly kLeftWidth still fits. Beyond that the set's names go first, and the final
  // states are cut only if they are still too long.
  if (named.size() <= kLeftWidth) {
    return named;
  }
  return MarkedCut("el conjunto " + FinalityText(running, set), kLeftWidth);
}

NfaPanelTable MakeNfaPanelTable(const NfaRunning& running) {
  NfaPanelTable table;
  const NfaMachine& machine = running.machine;
  for (std::size_t l = 0; l < machine.LetterCount(); ++l) {
    table.headings.push_back(CharacterClassName(machine.LetterBytes(l)));
  }
  table.lambda = HasLambda(running.nfa);
  // The ε heading and the ε cells below depend on the same flag, so each row has one cell more
  // than there are headings, as the drawing's indexes expect.
  if (table.lambda) {
    table.headings.emplace_back(kEpsilon);
  }
  const std::size_t states = running.nfa.states.size();
  for (std::size_t s = 0; s < states; ++s) {
    const NfaState& state = running.nfa.states[s];
    std::vector<std::string> row = {state.name + (state.accepting ? "*" : "")};
    StateSet alone(states);
    alone.Insert(s);
    for (std::size_t l = 0; l < machine.LetterCount(); ++l) {
      row.push_back(CellText(running, machine.Move(alone, l)));
    }
    if (table.lambda) {
      row.push_back(CellText(running, LambdaTargets(running, s)));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string NfaVerdictText(const NfaRunning& running, const NfaStepSets& step,
                           std::uint8_t character, bool accepted) {
  if (accepted) {
    return std::string(kAcceptedWord) + " " + NfaSetText(running, step.after) +
           " " + FinalityText(running, step.after);
  }
  return std::string(kRejectedWord) + " " +
         NfaRejectionText(running, step, character);
}

std::string NfaRejectionText(const NfaRunning& running, const NfaStepSets& step,
                             std::uint8_t character) {
  // Both reasons name the set before the step, the one that failed: at the end for holding no
  // final state, earlier for having nowhere to go on the character.
  if (step.end_marker) {
    return std::string("la línea termina en "_cp437) +
           NfaSetText(running, step.before) +
           std::string(", sin ningún estado final"_cp437);
  }
  // \xA1 is í in code page 437; the escape ends before the o, which is no hexadecimal digit.
  return std::string("ningún estado de "_cp437) +
         NfaSetText(running, step.before) + " lee " + CharacterText(character) +
         ": el conjunto queda vac\xA1o";
}

// Draws every row if they all fit, otherwise the current ones and a note. An empty `lit_letter`
// lights no letter's column, and a null `closed` no ε cell.
void DrawNfaPanelTable(StepPanelBand& band, const NfaRunning& running,
                       const StateSet& current,
                       std::optional<std::size_t> lit_letter,
                       const StateSet* closed) {
  const NfaPanelTable table = MakeNfaPanelTable(running);
  const std::vector<std::size_t> widths = FittedWidths(table);
  std::vector<int> columns(widths.size(), kTableColumn);
  for (std::size_t c = 1; c < widths.size(); ++c) {
    // Widths 3, 7 and 7 start their columns 0, 4 and 12 to the right of kTableColumn.
    columns[c] = columns[c - 1] + static_cast<int>(widths[c - 1]) + 1;
  }
  for (std::size_t c = 0; c < table.headings.size(); ++c) {
    const bool lit = lit_letter == c || (closed != nullptr && table.lambda &&
                                         c + 1 == table.headings.size());
    Put(band, columns[c + 1], kStepPanelTop,
        Fitted(table.headings[c], widths[c + 1]),
        lit ? kHeadingForeground : kPanelForeground);
  }
  const std::size_t states = table.rows.size();
  // The heading takes a row too: five panel rows hold four states whole, and a fifth state leaves
  // only the current rows.
  const bool whole = states + 1 <= static_cast<std::size_t>(kPanelRows);
  std::vector<std::size_t> shown;
  if (whole) {
    shown.resize(states);
    std::iota(shown.begin(), shown.end(), std::size_t{0});
  } else {
    // The current rows, as many as leave a row to say what is shown.
    for (const std::size_t state : current.States()) {
      // Two rows are kept for the heading and the note: with five, a state goes in while 0, 1 or 2
      // are shown, so three at most.
      if (shown.size() + 2 < static_cast<std::size_t>(kPanelRows)) {
        shown.push_back(state);
      }
    }
  }
  const std::size_t lambda_column = table.headings.size();
  int row = kStepPanelTop + 1;
  for (const std::size_t s : shown) {
    const bool lit_row = current.Contains(s);
    Put(band, columns[0], row, Fitted(table.rows[s][0], widths[0]),
        lit_row ? kHeadingForeground : kPanelForeground);
    for (std::size_t c = 1; c < table.rows[s].size(); ++c) {
      // An ε cell lights by the closed set, not the current one, so it may light in a row whose
      // label does not. An empty cell stays unlit, having added nothing.
      const bool lambda_lit = closed != nullptr && table.lambda &&
                              c == lambda_column && closed->Contains(s) &&
                              table.rows[s][c] != landmarks::kEmptyCell.shown;
      const bool lit = (lit_row && lit_letter == c - 1) || lambda_lit;
      Put(band, columns[c], row, Fitted(table.rows[s][c], widths[c]),
          lit ? kLitForeground : kPanelForeground,
          lit ? kLitBackground : kPanelBackground);
    }
    ++row;
  }
  if (!whole) {
    // With five panel rows and 9 states, 2 current ones give "tabla de 9 estados: filas actuales",
    // and 5 give "filas actuales: 3 de 5 (tabla de 9)".
    const std::size_t count = current.Count();
    const std::string note =
        shown.size() == count
            ? "tabla de " + std::to_string(states) + " estados: filas actuales"
            : "filas actuales: " + std::to_string(shown.size()) + " de " +
                  std::to_string(count) + " (tabla de " +
                  std::to_string(states) + ")";
    Put(band, kTableColumn, row, MarkedCut(note, kTableRoom));
  }
}

StepPanelBand NfaStepPanelBefore(std::string_view line,
                                 const NfaRunning& running,
                                 StepPanelPrompt prompt) {
  StepPanelBand band = BandWithLine(line, 1);
  // No step has been taken, so one is made up: a move to the bare start state, closed afterwards,
  // lets ClosureAdds and ClosureText treat the start like any other step.
  NfaStepSets start;
  start.moved = StateSet(running.nfa.states.size());
  start.moved.Insert(running.nfa.start);
  start.before = start.after = running.machine.Start();
  Put(band, kInfoColumn, kStepPanelTop + 1,
      std::string("Antes de leer el primer carácter,"_cp437));
  Put(band, kInfoColumn, kStepPanelTop + 2,
      MarkedCut(std::string("el autómata está en "_cp437) +
                    NfaSetText(running, start.after),
                kLeftWidth));
  const bool closes = !ClosureAdds(start).Empty();
  Put(band, kInfoColumn, kStepPanelBottom - 1,
      closes ? MarkedCut(ClosureText(running, start), kLeftWidth)
             : NfaSetFinalityText(running, start.after));
  Put(band, kInfoColumn, kStepPanelBottom, StepPanelPromptText(prompt));
  DrawNfaPanelTable(band, running, start.after, std::nullopt,
                    closes ? &start.after : nullptr);
  return band;
}

StepPanelBand NfaStepPanelAfter(std::string_view line,
                                const NfaRunning& running,
                                const StepRecord& step,
                                StepPanelPrompt prompt) {
  const NfaStepSets sets = NfaStepOf(running, step);
  StepPanelBand band = BandWithLine(line, step.index);
  const bool accepted = step.done && step.error_code == 0;
  const bool rejected = step.done && step.error_code != 0;
  Put(band, kInfoColumn, kStepPanelTop + 1, ReadText(sets, step.character));
  const std::string read =
      sets.end_marker ? std::string("fin") : CharacterText(step.character);
  // A rejection within the line still shows the set moved to; RECHAZA stands only for one at the
  // end marker.
  const std::string to = accepted ? std::string("ACEPTA")
                         : rejected && sets.end_marker
                             ? std::string("RECHAZA")
                             : NfaSetText(running, sets.moved);
  // Reads as "{q0,q1} ── «a» ──► {q2}". The set is the one before the closure, which has its own
  // row below.
  Put(band, kInfoColumn, kStepPanelTop + 2,
      MarkedCut(NfaSetText(running, sets.before) + std::string(" ── "_cp437) +
                    read + std::string(" ──"_cp437) + kArrowHead + " " + to,
                kLeftWidth));
  // On the last step the verdict takes the closure's row, so the ε cells stay unlit as well.
  const bool closes = !step.done && !ClosureAdds(sets).Empty();
  if (step.done) {
    const std::string verdict =
        NfaVerdictText(running, sets, step.character, accepted);
    // An acceptance is cut to one row and leaves the last to the prompt; a rejection may need both
    // for its reason, so `prompt` is not shown.
    if (accepted) {
      Put(band, kInfoColumn, kStepPanelBottom - 1,
          MarkedCut(verdict, kLeftWidth), kHeadingForeground);
      Put(band, kInfoColumn, kStepPanelBottom, StepPanelPromptText(prompt));
    } else {
      PutVerdict(band, verdict, kRejectedWord);
    }
  } else {
    Put(band, kInfoColumn, kStepPanelBottom - 1,
        closes ? MarkedCut(ClosureText(running, sets), kLeftWidth)
               : NfaSetFinalityText(running, sets.after));
    Put(band, kInfoColumn, kStepPanelBottom, StepPanelPromptText(prompt));
  }
  // The lit rows are the states the character was read from, while the ε cells follow the set
  // reached after the closure.
  DrawNfaPanelTable(band, running, sets.before, sets.letter,
                    closes ? &sets.after : nullptr);
  return band;
}

}  // namespace zorvelan
