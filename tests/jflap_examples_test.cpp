// SPDX-License-Identifier: GPL-3.0-or-later
// The examples' two forms are one automaton: the JFLAP file and the table
// give the same verdict on every line of up to six characters over their
// alphabet, and the JFLAP file the verdicts written beside the example.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "automaton/files/definition_table.hpp"
#include "automaton/files/jflap_reader.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

const std::array<std::string, 3> kBothForms = {
    "identificadores", "binarios_multiplos_de_3", "reales"};

AutomatonDefinition ReadBoth(const std::string& name, bool jflap) {
  const std::string text =
      testing::FileText(testing::ExamplePath(name + (jflap ? ".jff" : ".txt")));
  return testing::DefinitionOrFailure(
      jflap ? ReadJflap(text) : ReadDefinitionTable(text), name);
}

// The first and last character of every set the two forms' classes cut out
// of each other: any other character of such a set has the same column in
// both, so a line of it gets the verdicts these get. The set of the two
// rests gives one character, outside the alphabet.
std::string Alphabet(const AutomatonDefinition& a,
                     const AutomatonDefinition& b) {
  std::map<std::pair<int, int>, std::pair<int, int>> ends;
  for (int code = 1; code < 256; ++code) {
    const std::pair<int, int> key = {static_cast<int>(a.class_of[code]),
                                     static_cast<int>(b.class_of[code])};
    auto [at, fresh] = ends.try_emplace(key, code, code);
    at->second.second = code;
  }
  std::string alphabet;
  const std::pair<int, int> rest = {static_cast<int>(a.class_of[1]),
                                    static_cast<int>(b.class_of[1])};
  for (const auto& [key, range] : ends) {
    alphabet += static_cast<char>(range.first);
    if (range.second != range.first && key != rest) {
      alphabet += static_cast<char>(range.second);
    }
  }
  return alphabet;
}

TEST(JflapExamplesTest, BothFormsGiveTheSameVerdicts) {
  constexpr std::size_t kLongest = 6;
  for (const std::string& name : kBothForms) {
    const AutomatonDefinition jflap = ReadBoth(name, true);
    const AutomatonDefinition table = ReadBoth(name, false);
    ASSERT_TRUE(IsWellFormed(jflap)) << name;
    ASSERT_TRUE(IsWellFormed(table)) << name;
    const std::string alphabet = Alphabet(jflap, table);
    std::size_t differing = 0;
    std::size_t accepted = 0;
    std::string line;
    std::function<void()> each = [&] {
      const bool by_jflap = testing::Accepts(jflap, line);
      accepted += by_jflap ? 1 : 0;
      if (by_jflap != testing::Accepts(table, line) && ++differing <= 5) {
        ADD_FAILURE() << name << ": \"" << Utf8FromCp437(line) << "\"";
      }
      if (line.size() < kLongest) {
        for (const char c : alphabet) {
          line.push_back(c);
          each();
          line.pop_back();
        }
      }
    };
    each();
    EXPECT_EQ(differing, 0u) << name;
    // Lines that both accept, so that agreeing is not agreeing on nothing.
    EXPECT_GT(accepted, 0u) << name;
  }
}

TEST(JflapExamplesTest, JflapFormsGiveTheExpectedVerdicts) {
  for (const std::string& name : kBothForms) {
    const AutomatonDefinition definition = ReadBoth(name, true);
    const auto lines =
        testing::FileLines(testing::ExamplePath(name + ".lineas"));
    const auto verdicts =
        testing::FileLines(testing::ExamplePath(name + ".esperado"));
    ASSERT_EQ(lines.size(), verdicts.size()) << name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::optional<std::string> line = Cp437FromUtf8(lines[i]);
      ASSERT_TRUE(line.has_value()) << name << ": " << lines[i];
      EXPECT_EQ(testing::Accepts(definition, *line), verdicts[i] == "acepta")
          << name << ": \"" << lines[i] << "\"";
    }
  }
}

// What the writer prints of a JFLAP file reads back to the same automaton.
TEST(JflapExamplesTest, TableFormOfAJflapFileReadsBack) {
  for (const std::string& name : kBothForms) {
    const AutomatonDefinition jflap = ReadBoth(name, true);
    const DefinitionRead again =
        ReadDefinitionTable(WriteDefinitionTable(jflap));
    ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(again)) << name;
    EXPECT_EQ(std::get<AutomatonDefinition>(again), jflap) << name;
  }
}

}  // namespace
}  // namespace zorvelan
