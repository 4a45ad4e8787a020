// SPDX-License-Identifier: GPL-3.0-or-later
// A line of --lote judged as its bytes arrive, in a few hundred bytes
// whatever its length: a line longer than a block (or with no end, as
// /dev/zero gives) is judged without being held. It gives what the whole
// line would give to VerdictForLine and AppendShownLine.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/printing/batch_verdicts.hpp"
#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

struct JudgedLine {
  BatchVerdict verdict;
  std::string shown;  // as AppendShownLine shows it
  ShownLine shape;
};

class LineJudge {
 public:
  // The next bytes of the line, without its LF; a CR that the last of them
  // ends in is dropped if no byte follows it.
  void Feed(std::string_view bytes);
  [[nodiscard]] JudgedLine Finish(
      const AutomatonDefinition& definition = BuiltInDefinition());

 private:
  void Take(std::string_view bytes);
  void Unit(const Utf8Step& step, std::string_view bytes);

  // The first character a line cannot hold: by the field's rules, and by
  // a loaded automaton's, which takes ";" and the control codes.
  struct Fault {
    bool found = false;
    BatchVerdictKind kind = BatchVerdictKind::kAccepted;
    std::size_t position = 0;  // 1-based
  };
  void Check(Fault& fault, bool whole, const Utf8Step& step,
             std::string_view bytes, std::size_t position);

  JudgedLine judged_;
  std::string field_;     // the bytes of its first characters, up to the
                          // longest line and one more
  std::string pending_;   // the start of a character the bytes cut
  bool held_cr_ = false;  // a CR that may be the line ending's
  Fault field_fault_;
  Fault whole_fault_;
};

}  // namespace zorvelan
