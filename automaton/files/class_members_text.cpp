// SPDX-License-Identifier: GPL-3.0-or-later
// The members of a class, run by run.
#include "automaton/files/class_members_text.hpp"

#include <cstdint>

#include "automaton/automaton_core_character_runs.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Code page 437's no-break space, which a file would show as a blank.
constexpr std::uint8_t kNoBreakSpace = 255;

bool NeedsQuotes(std::uint8_t byte) {
  return byte == ' ' || byte == '#' || byte == '\'' || byte == '-' ||
         byte == kNoBreakSpace;
}

std::string Character(std::uint8_t byte) {
  const std::string glyph =
      Utf8FromCp437(std::string(1, static_cast<char>(byte)));
  return NeedsQuotes(byte) ? "'" + glyph + "'" : glyph;
}

}  // namespace

std::string ClassMembersText(const std::bitset<256>& bytes) {
  std::bitset<256> listed = bytes;
  listed[0] = false;
  std::string members;
  for (const CharacterRun& run : CharacterRuns(listed)) {
    if (!members.empty()) {
      members += ' ';
    }
    members += Character(run.first);
    if (run.last != run.first) {
      members += "-" + Character(run.last);
    }
  }
  return members;
}

}  // namespace zorvelan
