// SPDX-License-Identifier: GPL-3.0-or-later
// The candidates are few: a redirected entry can only mend the automaton if
// the shortest counterexample goes through it (otherwise the changed
// automaton still answers it wrongly), so only the entries read on the way
// are tried, each against every target.
#include "grading/one_change.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// The reference and changed students compared over the symbols of the
// original pair, which a change of entries or finality leaves the same;
// the visited marks are kept from one candidate to the next.
class SameLanguage {
 public:
  // The reference and the symbols are held by reference and must outlive this object. The marks
  // cover every pair, dead states included, for a student of exactly `student_states` states.
  SameLanguage(const GradingDfa& reference,
               const std::vector<JointSymbol>& symbols,
               std::size_t student_states)
      : reference_(reference),
        symbols_(symbols),
        second_states_(student_states + 1),
        seen_((reference.StateCount() + 1) * second_states_, 0) {}

  [[nodiscard]] bool operator()(const GradingDfa& student) {
    // A new stamp makes all earlier marks stale without clearing the array. It is raised before
    // use because the marks start at 0, which must mean unseen.
    ++stamp_;
    queue_.clear();
    const auto visit = [&](ProductPair pair) {
      std::uint32_t& seen = seen_[pair.first * second_states_ + pair.second];
      if (seen == stamp_) {
        // A pair already seen in this call agreed then, or the call would have ended, so it counts
        // as agreeing.
        return true;
      }
      seen = stamp_;
      queue_.push_back(pair);
      return FirstAccepts(reference_, pair) == SecondAccepts(student, pair);
    };
    if (!visit({reference_.start, student.start})) {
      return false;
    }
    // Running out of queued pairs means every reachable pair agrees, so the languages are equal.
    // `from` is a copy because a visit may move the queue's elements.
    for (std::size_t at = 0; at < queue_.size(); ++at) {
      const ProductPair from = queue_[at];
      for (const JointSymbol& symbol : symbols_) {
        if (!visit({NextOrDead(reference_, from.first, symbol.first_letter),
                    NextOrDead(student, from.second, symbol.second_letter)})) {
          return false;
        }
      }
    }
    return true;
  }

 private:
  const GradingDfa& reference_;
  const std::vector<JointSymbol>& symbols_;
  std::size_t second_states_;
  std::vector<std::uint32_t> seen_;
  std::vector<ProductPair> queue_;
  std::uint32_t stamp_ = 0;
};

// The one state whose finality, flipped, makes every pair agree: every pair
// that disagrees has it, and every pair that has it disagrees.
std::optional<OneChange> FinalityChange(const GradingDfa& reference,
                                        const GradingDfa& student,
                                        const LanguageProduct& product) {
  const auto dead = static_cast<std::uint32_t>(student.StateCount());
  std::optional<std::uint32_t> state;
  for (const ProductPair pair : product.pairs) {
    if (FirstAccepts(reference, pair) != SecondAccepts(student, pair)) {
      // The dead state is not one of the student's, so its finality cannot be flipped, and two
      // different states at fault need more than one change.
      if (pair.second == dead || (state && *state != pair.second)) {
        return std::nullopt;
      }
      state = pair.second;
    }
  }
  if (!state) {
    return std::nullopt;
  }
  // The flip turns every pair holding the state, so a pair that agrees now would be broken. If
  // state 2 disagrees beside reference state 0 but agrees beside 1, flipping it mends the first
  // and spoils the second. This needs every reachable pair, hence the whole product.
  for (const ProductPair pair : product.pairs) {
    if (pair.second == *state &&
        FirstAccepts(reference, pair) == SecondAccepts(student, pair)) {
      return std::nullopt;
    }
  }
  return OneChange{.kind = student.accepting[*state]
                               ? OneChangeKind::kMakeNotFinal
                               : OneChangeKind::kMakeFinal,
                   .state = *state,
                   .letter = 0,
                   .target = 0};
}

// The entries (state x letter count + letter) the student's automaton reads
// on `line`, up to the first it lacks, that one included.
std::vector<std::size_t> EntriesRead(const GradingDfa& student,
                                     std::string_view line) {
  std::vector<std::size_t> entries;
  std::uint32_t state = student.start;
  for (const char c : line) {
    const std::uint16_t letter =
        student.letter_of[static_cast<std::uint8_t>(c)];
    // Without a letter there is no column in the table, and so no entry to change.
    if (letter == kNoLetter) {
      break;
    }
    // Noted before the next state is tested, so that a missing transition is a candidate as well:
    // it may be mended by giving it a target.
    entries.push_back(state * student.LetterCount() + letter);
    state = student.Next(state, letter);
    if (state == kNoGradingState) {
      break;
    }
  }
  // A loop can read one entry several times. Sorting and dropping repeats gives set_intersection
  // the order it requires and has each entry tried once.
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  return entries;
}

std::string Quoted(const std::string& cp437) {
  return "«" + Utf8FromCp437(cp437) + "»";
}

}  // namespace

// The student is taken by value, so the caller's automaton is left as it was.
GradingDfa WithChange(GradingDfa student, const OneChange& change) {
  switch (change.kind) {
    case OneChangeKind::kMakeFinal:
    case OneChangeKind::kMakeNotFinal:
      student.accepting[change.state] =
          change.kind == OneChangeKind::kMakeFinal;
      break;
    case OneChangeKind::kRedirect:
      student.Next(change.state, change.letter) = change.target;
      break;
    case OneChangeKind::kRemove:
      student.Next(change.state, change.letter) = kNoGradingState;
      break;
  }
  return student;
}

// Finality is tried first, then entries in ascending order, each against the states in order and
// removal last. The first change that makes the languages equal is returned, even if others would
// too.
std::optional<OneChange> FindOneChange(const GradingDfa& reference,
                                       const GradingDfa& student,
                                       const LanguageProduct& product) {
  // The walk must be whole for FinalityChange to judge every pair, and at least one counterexample
  // must exist, which also ensures that `entries` is set below. The limit on states bounds the
  // number of candidates and the cost of each.
  if (!product.whole || (!product.first_only && !product.second_only) ||
      reference.StateCount() > kMaxOneChangeStates ||
      student.StateCount() > kMaxOneChangeStates) {
    return std::nullopt;
  }
  if (auto change = FinalityChange(reference, student, product)) {
    return change;
  }
  // An entry that mends the automaton is read on every counterexample.
  std::optional<std::vector<std::size_t>> entries;
  for (const auto& end : {product.first_only, product.second_only}) {
    if (!end) {
      continue;
    }
    std::vector<std::size_t> read =
        EntriesRead(student, StringTo(product, *end));
    // With counterexamples both ways, only entries read on both remain: {1, 4, 6} and {4, 7} leave
    // just 4. If nothing is shared, no single entry can mend both and the loop below tries none.
    if (entries) {
      std::vector<std::size_t> both;
      std::set_intersection(entries->begin(), entries->end(), read.begin(),
                            read.end(), std::back_inserter(both));
      read = std::move(both);
    }
    entries = std::move(read);
  }
  SameLanguage same(reference, product.symbols, student.StateCount());
  // One copy serves all candidates: an entry is overwritten in place for each target and put back
  // before the next entry, so it never differs from the student in more than one.
  GradingDfa changed = student;
  const std::size_t letters = student.LetterCount();
  const auto states = static_cast<std::uint32_t>(student.StateCount());
  for (const std::size_t entry : *entries) {
    // Undoes state x letter count + letter: with 3 letters, entry 7 is state 2, letter 1.
    const auto state = static_cast<std::uint32_t>(entry / letters);
    const auto letter = static_cast<std::uint16_t>(entry % letters);
    const std::uint32_t was = student.Next(state, letter);
    // The value one past the last state stands for having no transition, so removal is tried along
    // with the redirections.
    for (std::uint32_t target = 0; target <= states; ++target) {
      const std::uint32_t to = target == states ? kNoGradingState : target;
      // Leaving the entry as it is would only repeat the student's own automaton, already known to
      // differ.
      if (to == was) {
        continue;
      }
      changed.Next(state, letter) = to;
      if (same(changed)) {
        return OneChange{.kind = to == kNoGradingState
                                     ? OneChangeKind::kRemove
                                     : OneChangeKind::kRedirect,
                         .state = state,
                         .letter = letter,
                         .target = to == kNoGradingState ? 0 : to};
      }
    }
    // Without this the next entry would be tried on top of the last target, and a match could rest
    // on two changes.
    changed.Next(state, letter) = was;
  }
  return std::nullopt;
}

// `change` must refer to states and letters of `student`, as its numbers index the name lists
// directly. Names are converted because the sentence is UTF-8 while the automaton's texts are code
// page 437.
std::string DescribeOneChange(const GradingDfa& student,
                              const OneChange& change) {
  const std::string state = Utf8FromCp437(student.state_names[change.state]);
  switch (change.kind) {
    case OneChangeKind::kMakeFinal:
      return "con el estado " + state + " final sería correcta";
    case OneChangeKind::kMakeNotFinal:
      return "con el estado " + state + " no final sería correcta";
    case OneChangeKind::kRedirect:
      return "con la transición de " + state + " por " +
             Quoted(student.letter_names[change.letter]) + " a " +
             Utf8FromCp437(student.state_names[change.target]) +
             " sería correcta";
    case OneChangeKind::kRemove:
      return "sin la transición de " + state + " por " +
             Quoted(student.letter_names[change.letter]) + " sería correcta";
  }
  return {};
}

}  // namespace zorvelan
