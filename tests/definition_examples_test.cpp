// SPDX-License-Identifier: GPL-3.0-or-later
// The examples' table forms against the verdicts written beside them: each
// line of NAME.lineas accepted or rejected as NAME.esperado says.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "automaton/files/definition_table.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_accepts.hpp"

namespace zorvelan {
namespace {

TEST(DefinitionExamplesTest, TableFormsGiveTheExpectedVerdicts) {
  for (const std::string& name : testing::kExampleNames) {
    // The read result needs a name of its own because get_if returns a pointer into it, which the
    // loop below goes on using.
    const DefinitionRead read = ReadDefinitionTable(
        testing::FileText(testing::ExamplePath(name + ".txt")));
    const auto* definition = std::get_if<AutomatonDefinition>(&read);
    ASSERT_NE(definition, nullptr) << name;
    const auto lines =
        testing::FileLines(testing::ExamplePath(name + ".lineas"));
    const auto verdicts =
        testing::FileLines(testing::ExamplePath(name + ".esperado"));
    // Without this check, two empty files would agree and the example would pass with nothing
    // compared.
    ASSERT_FALSE(lines.empty()) << name;
    // The two files pair up by line number, so equal lengths must hold before verdicts[i] is
    // indexed.
    ASSERT_EQ(lines.size(), verdicts.size()) << name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The file's lines are UTF-8, while the automaton reads code page 437, where a character
      // such as ñ is one byte and not two.
      const std::optional<std::string> line = Cp437FromUtf8(lines[i]);
      ASSERT_TRUE(line.has_value()) << name << ": " << lines[i];
      // Any other word would compare below as a rejection, so a misspelt verdict could pass
      // unnoticed.
      ASSERT_TRUE(verdicts[i] == "acepta" || verdicts[i] == "rechaza")
          << name << ": " << verdicts[i];
      EXPECT_EQ(testing::Accepts(*definition, *line), verdicts[i] == "acepta")
          << name << ": \"" << lines[i] << "\"";
    }
  }
}

// The program's own automaton's verdicts are the scan's.
TEST(DefinitionExamplesTest, TheIntegerExampleAgreesWithTheScan) {
  const auto lines = testing::FileLines(testing::ExamplePath("entero.lineas"));
  const auto verdicts =
      testing::FileLines(testing::ExamplePath("entero.esperado"));
  ASSERT_EQ(lines.size(), verdicts.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An error code of 0 is the scan's acceptance; the line goes in as the file holds it, without
    // the conversion above.
    EXPECT_EQ(ScanInteger(lines[i]).error_code == 0, verdicts[i] == "acepta")
        << lines[i];
  }
}

}  // namespace
}  // namespace zorvelan
