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

  JudgedLine judged_;
  std::string field_;     // the bytes of its first characters, up to the
                          // longest line and one more
  std::string pending_;   // the start of a character the bytes cut
  bool held_cr_ = false;  // a CR that may be the line ending's
  bool faulted_ = false;
};

}  // namespace zorvelan
