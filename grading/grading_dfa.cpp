// SPDX-License-Identifier: GPL-3.0-or-later
// A loaded definition turned into the grading's automaton, and the checks
// every grading function may assume of one.
#include "grading/grading_dfa.hpp"

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// No file lists the control codes: the class of the first is the one that
// holds every character the file names nowhere.
constexpr std::uint8_t kFirstControl = 1;

}  // namespace

// Sizes come first, so that the loops below read only rows and letters already known to agree.
// GradingDfaAccepts and the product walk index without checks of their own and count on all of
// this.
bool IsWellFormed(const GradingDfa& dfa) {
  const std::size_t states = dfa.StateCount();
  const std::size_t letters = dfa.LetterCount();
  // An automaton with no states fails too, as its start cannot be below 0. The letter count stays
  // under kNoLetter, so no real letter can equal that mark.
  if (dfa.accepting.size() != states || dfa.next.size() != states * letters ||
      dfa.start >= states || letters >= kNoLetter) {
    return false;
  }
  for (const std::uint32_t to : dfa.next) {
    if (to != kNoGradingState && to >= states) {
      return false;
    }
  }
  if (dfa.letter_of[0] != kNoLetter || dfa.named[0]) {
    return false;
  }
  // The first unnamed byte sets the letter the others must share. kNoLetter counts as a value
  // here, so one unnamed byte in a letter and another in none fail; JointAlphabet relies on this
  // to weigh them all as one character.
  std::optional<std::uint16_t> unnamed;
  for (std::size_t byte = 1; byte < 256; ++byte) {
    const std::uint16_t letter = dfa.letter_of[byte];
    if (letter != kNoLetter && letter >= letters) {
      return false;
    }
    if (!dfa.named[byte]) {
      if (unnamed && *unnamed != letter) {
        return false;
      }
      unnamed = letter;
    }
  }
  return true;
}

// The empty line is answered by the start state's finality alone. `dfa` must be well formed, since
// states and letters index its tables directly.
bool GradingDfaAccepts(const GradingDfa& dfa, std::string_view line) {
  std::uint32_t state = dfa.start;
  for (const char c : line) {
    const std::uint16_t letter = dfa.letter_of[static_cast<std::uint8_t>(c)];
    // This comes before Next, where kNoLetter as a column would land outside the state's row.
    if (letter == kNoLetter) {
      return false;
    }
    state = dfa.Next(state, letter);
    if (state == kNoGradingState) {
      return false;
    }
  }
  return dfa.accepting[state];
}

GradingDfaRead GradingDfaFromDefinition(const AutomatonDefinition& definition) {
  if (definition.kind != AutomatonKind::kPlain) {
    return {.dfa = std::nullopt,
            .reason =
                "es el autómata de los enteros, cuyas acciones guardan "
                "un valor y comprueban su rango: solo se comparan "
                "autómatas que aceptan o rechazan"};
  }
  const std::size_t classes = definition.ClassCount();
  const std::size_t end_class = ToIndex(definition.EndClass());
  GradingDfa dfa;
  dfa.start = static_cast<std::uint32_t>(ToIndex(definition.start_state));
  // The letters are the classes, less the end marker's, in their order.
  std::vector<std::uint16_t> letter_of_class(classes, kNoLetter);
  // With the end marker as class 1 of three, class 0 becomes letter 0 and class 2 becomes letter
  // 1.
  for (std::size_t c = 0; c < classes; ++c) {
    if (c != end_class) {
      letter_of_class[c] = static_cast<std::uint16_t>(dfa.letter_names.size());
      dfa.letter_names.push_back(definition.class_names[c]);
    }
  }
  const std::size_t rest = ToIndex(definition.class_of[kFirstControl]);
  dfa.letter_of.fill(kNoLetter);
  // Byte 0 is left out and so keeps kNoLetter and stays unnamed, as IsWellFormed demands.
  for (std::size_t byte = 1; byte < 256; ++byte) {
    const std::size_t c = ToIndex(definition.class_of[byte]);
    // The range test guards the lookup; a byte of the end marker's class also gets kNoLetter, from
    // the table itself.
    dfa.letter_of[byte] = c < classes ? letter_of_class[c] : kNoLetter;
    dfa.named[byte] = c != rest && dfa.letter_of[byte] != kNoLetter;
  }
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    dfa.state_names.push_back(definition.states[s].name);
    bool accepting = false;
    // Classes are walked in the order that numbered the letters, one push for each but the end
    // marker's, which lays `next` out as state x letter count + letter.
    for (std::size_t c = 0; c < classes; ++c) {
      const std::optional<DefinitionEntry>& entry = definition.Entry(s, c);
      if (c == end_class) {
        if (entry && entry->action != AutomatonAction::ActAccept) {
          return {.dfa = std::nullopt,
                  .reason =
                      "el final de la línea no acepta ni rechaza en el "
                      "estado «" +
                      Utf8FromCp437(definition.states[s].name) + "»"};
        }
        // The end marker's column yields finality, not a next state: an accepting entry makes the
        // state final and an empty one does not.
        accepting = entry.has_value();
        continue;
      }
      std::uint32_t to = kNoGradingState;
      // An empty entry and an explicit rejection both end up as kNoGradingState.
      if (entry && entry->action != AutomatonAction::ActReject) {
        if (entry->action != AutomatonAction::ActSkip ||
            ToIndex(entry->next_state) >= definition.states.size()) {
          return {.dfa = std::nullopt,
                  .reason = "una casilla del estado «" +
                            Utf8FromCp437(definition.states[s].name) +
                            "» hace más que pasar a otro estado"};
        }
        to = static_cast<std::uint32_t>(ToIndex(entry->next_state));
      }
      dfa.next.push_back(to);
    }
    dfa.accepting.push_back(accepting);
  }
  return {.dfa = std::move(dfa), .reason = {}};
}

}  // namespace zorvelan
