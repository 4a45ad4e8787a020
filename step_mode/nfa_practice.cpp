// SPDX-License-Identifier: GPL-3.0-or-later
// The nondeterministic automaton's questions and their bands, on the step
// panel's line and the NFA's table.
#include "step_mode/nfa_practice.hpp"

#include "platform/cp437.hpp"
#include "step_mode/nfa_step_panel.hpp"
#include "step_mode/state_labels.hpp"
#include "toolkit/colours.hpp"

namespace zorvelan {
namespace {

// Turns a step of the NFA's run into a question, works out its right answer and draws the panel
// for asking, for a notice and for marking. A question pairs the step's record with the state sets
// before, during and after it; at the end marker it asks for acceptance, elsewhere for the set of
// states reached. The answer, the choices and the texts are all derived from that pair, so nothing
// is kept between calls. Each band starts from LineBand, adds its text rows and the footer, and
// ends with the NFA's table.
constexpr int kTextColumn = 2;
// The left half ends a blank before the line at column 42.
constexpr std::size_t kTextWidth = 39;
constexpr int kQuestionRow = kStepPanelTop + 1;
constexpr int kChoicesRow = kStepPanelTop + 2;
constexpr int kChosenRow = kStepPanelTop + 3;

void WriteText(StepPanelBand& band, int row, std::string_view text,
               std::uint8_t foreground = kWhite) {
  band.Write(kTextColumn, row, MarkedCut(text, kTextWidth), foreground, kBlue);
}

// A definition whose states are the NFA's, for the keys a plain
// automaton's practice gives its states.
AutomatonDefinition NamesOnly(const NfaRunning& running) {
  // The states keep the NFA's order, so a position here is the same state there. No transitions
  // are filled in: only names and acceptance are carried over.
  AutomatonDefinition named;
  named.kind = AutomatonKind::kPlain;
  for (const NfaState& state : running.nfa.states) {
    named.states.push_back({state.name, "", state.accepting});
  }
  return named;
}

std::string ReadWord(const NfaQuestion& question) {
  // The end marker is tested first, because then there is no letter to name. A blank gets a word,
  // as it could hardly be seen between the quotes.
  if (question.sets.end_marker) {
    return "fin";
  }
  if (question.record.character == ' ') {
    return "blanco";
  }
  return std::string("«"_cp437) + static_cast<char>(question.record.character) +
         std::string("»"_cp437);
}

StepPanelBand LineBand(std::string_view line, const NfaQuestion& question) {
  StepPanelBand band = EmptyStepPanelBand();
  DrawStepPanelLine(band, line, question.record.index, false, 0);
  return band;
}

// "s, p.1": the names of `set`'s states.
std::string NamesOf(const NfaRunning& running, const StateSet& set) {
  std::string names;
  set.ForEach([&](std::size_t state) {
    names += (names.empty() ? "" : ", ") + running.nfa.states[state].name;
  });
  return names;
}

std::string AnswerText(const NfaRunning& running, const NfaAnswer& answer,
                       bool end) {
  // `end` says which half of the answer counts; the other holds only a default.
  if (end) {
    return answer.accepts ? "ACEPTA" : "RECHAZA";
  }
  return NfaSetText(running, answer.states);
}

}  // namespace

NfaQuestion NfaQuestionOf(const NfaRunning& running, const StepRecord& step) {
  return {.record = step, .sets = NfaStepOf(running, step)};
}

NfaQuestion NextNfaQuestion(const NfaRunning& running,
                            const AutomatonRun& run) {
  // The step is taken on a copy with counters of its own, so asking moves neither the real run nor
  // its counts. The run must still have a step to give, or there is nothing to ask about.
  AutomatonRun ahead = run;
  BlankCounters counters;
  StepRecord next;
  RunSteps(ahead, counters, running.definition,
           [&](const StepRecord& step, const AutomatonRun&) {
             next = step;
             // One step is all that is asked: the copy stops here.
             ahead.done = true;
           });
  return NfaQuestionOf(running, next);
}

NfaAnswer RightNfaAnswer(const NfaQuestion& question) {
  if (question.sets.end_marker) {
    // At the end marker an error code of 0 is acceptance. Elsewhere the answer is the set after
    // the closure, not just the states the letter leads to.
    return {.states = StateSet(), .accepts = question.record.error_code == 0};
  }
  return {.states = question.sets.after, .accepts = false};
}

std::vector<PracticeChoice> NfaStateChoices(const NfaRunning& running) {
  std::vector<PracticeChoice> choices = GoalChoices(NamesOnly(running));
  // Together with NfaEndChoices this splits GoalChoices in two by goal: each choice lands in
  // exactly one of the lists, with the key it was given there.
  std::erase_if(choices, [](const PracticeChoice& choice) {
    return choice.goal != StepGoal::kState;
  });
  return choices;
}

std::vector<PracticeChoice> NfaEndChoices(const NfaRunning& running) {
  std::vector<PracticeChoice> choices = GoalChoices(NamesOnly(running));
  std::erase_if(choices, [](const PracticeChoice& choice) {
    return choice.goal == StepGoal::kState;
  });
  return choices;
}

bool NfaPracticeNamesEveryState(const NfaRunning& running) {
  return PracticeNamesEveryState(NamesOnly(running));
}

std::string NfaTooManyStatesText(const NfaRunning& running) {
  return PracticeTooManyStatesText(NamesOnly(running));
}

std::string NfaWrongAnswerText(const NfaRunning& running,
                               const NfaQuestion& question,
                               const NfaAnswer& given) {
  if (question.sets.end_marker) {
    return std::string("Elegiste ") + (given.accepts ? "acepta" : "rechaza") +
           ".";
  }
  // The faults are the two set differences. If the answer is {s, p} and {p, q} was given, s is
  // missing and q is extra: "falta s; sobra q". Meant for wrong answers, since equal sets leave
  // nothing to name after the colon.
  const NfaAnswer answer = RightNfaAnswer(question);
  const StateSet missing = answer.states.Minus(given.states);
  const StateSet extra = given.states.Minus(answer.states);
  std::string text = "Elegiste " + NfaSetText(running, given.states);
  std::string faults;
  if (!missing.Empty()) {
    faults += (missing.Count() == 1 ? "falta " : "faltan ") +
              NamesOf(running, missing);
  }
  if (!extra.Empty()) {
    faults += (faults.empty() ? "" : "; ") +
              std::string(extra.Count() == 1 ? "sobra " : "sobran ") +
              NamesOf(running, extra);
  }
  return text + ": " + faults + ".";
}

StepPanelBand NfaQuestionBand(std::string_view line, const NfaRunning& running,
                              const NfaQuestion& question,
                              const StateSet& chosen, std::string_view footer) {
  StepPanelBand band = LineBand(line, question);
  const bool end = question.sets.end_marker;
  WriteText(band, kQuestionRow,
            "En " + NfaSetText(running, question.sets.before) + ", " +
                ReadWord(question) + ": " +
                std::string(end ? "¿acepta?"_cp437 : "¿a qué estados?"_cp437),
            kYellow);
  if (end) {
    std::string ends;
    for (const PracticeChoice& choice : NfaEndChoices(running)) {
      ends += (ends.empty() ? "" : "  ") + std::string(1, choice.key) + " " +
              choice.label;
    }
    WriteText(band, kChoicesRow, ends);
  } else {
    // The choices have a single row, because the next one shows what is chosen so far; the list
    // may be empty, so front() needs the test.
    const std::vector<std::string> rows =
        ChoiceRows(NfaStateChoices(running), kTextWidth, 1);
    if (!rows.empty()) {
      WriteText(band, kChoicesRow, rows.front());
    }
    WriteText(band, kChosenRow,
              "Elegidos: " + NfaSetText(running, chosen) + "  Intro: confirma");
  }
  WriteText(band, kStepPanelBottom, footer);
  // Neither the letter nor the resulting set is passed while the question is open, unlike in
  // NfaMarkBand, so the table is not told the answer.
  DrawNfaPanelTable(band, running, question.sets.before, std::nullopt, nullptr);
  return band;
}

StepPanelBand NfaNoticeBand(std::string_view line, const NfaRunning& running,
                            const NfaQuestion& question,
                            std::string_view notice, std::string_view footer) {
  StepPanelBand band = LineBand(line, question);
  // The limit is the number of rows from the question's down to the one above the footer, which
  // the notice must not cover.
  const std::vector<std::string> rows =
      WrapWords(notice, kTextWidth, kStepPanelBottom - kQuestionRow);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    WriteText(band, kQuestionRow + static_cast<int>(r), rows[r], kYellow);
  }
  WriteText(band, kStepPanelBottom, footer);
  DrawNfaPanelTable(band, running, question.sets.before, std::nullopt, nullptr);
  return band;
}

StepPanelBand NfaMarkBand(std::string_view line, const NfaRunning& running,
                          const NfaQuestion& question, PracticeMark mark,
                          std::string_view footer,
                          const std::optional<NfaAnswer>& given) {
  StepPanelBand band = LineBand(line, question);
  const NfaStepSets& sets = question.sets;
  const bool end = sets.end_marker;
  const NfaAnswer answer = RightNfaAnswer(question);
  const std::string heading = MarkHeading(mark);
  // True when the closure adds states to those the letter reached; the end marker reads no letter,
  // so it has no such part.
  const bool closes = !end && !ClosureAdds(sets).Empty();
  std::string first = heading + AnswerText(running, answer, end);
  // The closure's part of the answer, where it has room.
  const std::string closure =
      " (cierre \xEE: + " + NfaSetText(running, ClosureAdds(sets)) + ")";
  // Only needed when a given answer takes the row where the closure is otherwise explained. The
  // text is in code page 437, one byte to a cell, so sizes are columns: 20 and 19 just fit in 39.
  if (closes && given && first.size() + closure.size() <= kTextWidth) {
    first += closure;
  }
  WriteText(band, kQuestionRow, first,
            mark == PracticeMark::kNotAsked ? kWhite : kYellow);
  if (end) {
    WriteText(band, kChoicesRow, NfaSetFinalityText(running, sets.before));
  } else {
    // Shows the move alone, before the closure: the states held, the letter on an arrow (code 16
    // is its head) and the states reached directly.
    WriteText(band, kChoicesRow,
              NfaSetText(running, sets.before) + std::string(" ── "_cp437) +
                  ReadWord(question) + std::string(" ──"_cp437) +
                  static_cast<char>(16) + " " +
                  NfaSetText(running, sets.moved));
  }
  // One row for three texts, in order of need: what was wrong with the answer, then the closure,
  // then why an empty set rejects.
  if (given) {
    WriteText(band, kChosenRow, NfaWrongAnswerText(running, question, *given));
  } else if (closes) {
    WriteText(band, kChosenRow,
              "cierre \xEE: + " + NfaSetText(running, ClosureAdds(sets)) +
                  " = " + NfaSetText(running, sets.after));
  } else if (!end && sets.after.Empty()) {
    WriteText(band, kChosenRow,
              std::string("el conjunto queda vacío: se rechaza"_cp437));
  }
  WriteText(band, kStepPanelBottom, footer);
  // Now the letter goes to the table, and the final set too when the closure changed it; the
  // pointer is into `question`, which outlives the call.
  DrawNfaPanelTable(band, running, sets.before, sets.letter,
                    closes ? &sets.after : nullptr);
  return band;
}

}  // namespace zorvelan
