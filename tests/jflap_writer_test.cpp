// SPDX-License-Identifier: GPL-3.0-or-later
// A plain automaton written as a JFLAP file and read back by the JFLAP
// reader accepts the same lines, held against the reference run: every
// line of one or two characters a line can hold (blanks, quotes and "<"
// included), and the examples' own lines.
#include "automaton/files/jflap_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "automaton/files/definition_table.hpp"
#include "automaton/files/jflap_nfa_writer.hpp"
#include "automaton/files/jflap_reader.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_accepts.hpp"

namespace zorvelan {
namespace {

// The characters of a line: code page 437 but the control codes and 127.
std::vector<std::string> ShortLinesForJflap() {
  std::vector<std::string> singles;
  for (unsigned code = 0x20; code <= 0xFF; ++code) {
    if (code != 0x7F) {
      singles.emplace_back(1, static_cast<char>(code));
    }
  }
  std::vector<std::string> lines = {""};
  for (const std::string& first : singles) {
    lines.push_back(first);
    for (const char second : {' ', 'a', '0', '1', '_', '<', '"', '\xA4'}) {
      lines.push_back(first + second);
    }
  }
  return lines;
}

TEST(JflapWriterTest, ReadBackItAcceptsTheSameLines) {
  const std::vector<std::string> short_lines = ShortLinesForJflap();
  for (const std::string& example : testing::kExampleNames) {
    SCOPED_TRACE(example);
    const DefinitionRead read = ReadDefinitionTable(
        testing::FileText(testing::ExamplePath(example + ".txt")));
    ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(read));
    const auto& definition = std::get<AutomatonDefinition>(read);
    if (definition.kind != AutomatonKind::kPlain) {
      continue;  // the integer automaton's actions are not JFLAP's
    }
    const std::string jflap = WriteJflap(definition);
    const DefinitionRead back = ReadJflap(jflap);
    ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(back))
        << std::get<DefinitionError>(back).message << "\n"
        << jflap;
    const auto& again = std::get<AutomatonDefinition>(back);
    EXPECT_EQ(again.states.size(), definition.states.size());
    EXPECT_EQ(again.start_state, definition.start_state);
    std::vector<std::string> lines = short_lines;
    for (const testing::ExampleLine& line : testing::ExampleLines(example)) {
      const std::optional<std::string> cp437 = Cp437FromUtf8(line.utf8);
      ASSERT_TRUE(cp437.has_value()) << line.utf8;
      lines.push_back(*cp437);
    }
    for (const std::string& line : lines) {
      EXPECT_EQ(testing::Accepts(again, line),
                testing::Accepts(definition, line))
          << "«" << line << "»";
    }
  }
}

// An automaton whose "resto" takes in the control codes, as a table's can:
// XML cannot hold them and no line does, so they are left out.
TEST(JflapWriterTest, ControlCodesAreLeftOut) {
  Nfa nfa;
  nfa.states = {{"q0", false}, {"q1", true}};
  nfa.start = 0;
  for (const unsigned code : {0x01u, 0x1Fu, 0x7Fu, unsigned{'a'}}) {
    nfa.alphabet[code] = true;
    nfa.transitions.push_back({0, 1, static_cast<std::uint8_t>(code)});
  }
  const std::string jflap = WriteJflap(nfa);
  EXPECT_NE(jflap.find("<read>a</read>"), std::string::npos) << jflap;
  for (const unsigned code : {0x01u, 0x1Fu, 0x7Fu}) {
    std::string glyph;
    AppendUtf8(glyph, UnicodeGlyph(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(jflap.find(glyph), std::string::npos) << code << "\n" << jflap;
  }
}

}  // namespace
}  // namespace zorvelan
