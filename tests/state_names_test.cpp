// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's state names: kept as written wherever the screens can show
// them, blanks, "#", ":", "=" and "-" included, which the table form writes
// between double quotes so that --tabla's output loads back to the same
// automaton; a name that must change (none, repeated, outside code page
// 437, with control characters) made unique, and said once on standard
// error.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/automaton_file.hpp"
#include "automaton/files/definition_table.hpp"
#include "automaton/files/plain_definition.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/definition_reads.hpp"

#if !defined(__EMSCRIPTEN__)
#include "automaton/files/jflap_reader.hpp"
#endif

namespace zorvelan {
namespace {

using testing::FixturePath;
using testing::RunWithInput;

// Used only where the JFLAP reader is built: not in the page's suite.
[[maybe_unused]] std::vector<std::string> NamesOf(
    const AutomatonDefinition& definition) {
  std::vector<std::string> names;
  for (const DefinitionState& state : definition.states) {
    names.push_back(state.name);
  }
  return names;
}

TEST(StateNamesTest, WrittenNamesReadBackAsThemselves) {
  struct Row {
    const char* name;  // code page 437
    const char* written;
  };
  const Row rows[] = {
      {"q0", "q0"},
      {"q'", "q'"},
      {"Di\"jo", "Di\"jo"},
      {"x y", "\"x y\""},
      {"#a", "\"#a\""},
      {"a:b", "\"a:b\""},
      {"=", "\"=\""},
      {"-", "\"-\""},
      {"\"c\"", "\"\\\"c\\\"\""},
      {"a\\b", "a\\b"},
      {"\"\\", "\"\\\"\\\\\""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(WrittenName(row.name), row.written) << row.name;
    EXPECT_TRUE(IsValidName(row.written) || IsQuotedName(row.written))
        << row.written;
    EXPECT_EQ(NameInWord(row.written), row.name) << row.written;
  }
}

#if !defined(__EMSCRIPTEN__)

TEST(StateNamesTest, JflapNamesKeptWhereTheScreensShowThem) {
  const AutomatonFile file =
      ReadAutomatonFile(FixturePath("jflap_nombres.jff"));
  ASSERT_TRUE(file.definition.has_value()) << file.error;
  EXPECT_EQ(
      NamesOf(*file.definition),
      (std::vector<std::string>{"x y", "q0", "q2", "q3", "q4", "#uno:=", "-"}));
  EXPECT_EQ(file.notice,
            FixturePath("jflap_nombres.jff") +
                ": aviso: 3 estados toman otro nombre: id «2», sin nombre, "
                "pasa a «q2»; id «3», «q0», como el de id «1», pasa a «q3»; "
                "id «a b», «😀» no está en la página de códigos 437, pasa a "
                "«q4»");
}

TEST(StateNamesTest, TheNoticeIsSaidOnceAndTheTableLoadsBackEqual) {
  const std::string path = FixturePath("jflap_nombres.jff");
  const auto trace = RunWithInput({"--automata", path, "--traza", "aaaaaa"});
  EXPECT_EQ(trace.exit_code, 0) << trace.err;
  EXPECT_EQ(testing::TextLines(trace.err).size(), 1u) << trace.err;
  EXPECT_EQ(trace.err.rfind("zorvelan: " + path + ": aviso: 3 estados", 0), 0u)
      << trace.err;
  EXPECT_NE(trace.out.find("  1  a         a      x y     q0\n"),
            std::string::npos)
      << trace.out;
  EXPECT_NE(trace.out.find("  6  a         a      #uno:=  -\n"),
            std::string::npos)
      << trace.out;
  const auto table = RunWithInput({"--automata", path, "--tabla"});
  EXPECT_EQ(table.exit_code, 0);
  EXPECT_NE(table.out.find("estados: \"x y\" q0 q2 q3 q4 \"#uno:=\" \"-\"\n"),
            std::string::npos)
      << table.out;
  const DefinitionRead again = ReadDefinitionTable(table.out);
  ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(again)) << table.out;
  EXPECT_EQ(std::get<AutomatonDefinition>(again),
            *ReadAutomatonFile(path).definition);
}

// A made name never takes another state's: "_2" and on until it is free.
// Ids that are no plain name give the state's number instead, and an id
// outside ASCII is the character, not its bytes.
TEST(StateNamesTest, MadeNamesAreUnique) {
  const auto jflap = [](const std::string& states) {
    return "<structure><type>fa</type><automaton>" + states +
           "</automaton></structure>";
  };
  struct Row {
    const char* name;
    std::string text;
    std::vector<std::string> names;  // code page 437
  };
  const Row rows[] = {
      {"an id's name taken",
       jflap("<state id=\"2\"><initial/></state><state id=\"1\" name=\"q2\"/>"
             "<state id=\"3\" name=\"q2_2\"/>"),
       {"q2_3", "q2", "q2_2"}},
      {"two states of one name and the made name taken",
       jflap("<state id=\"0\" name=\"a\"><initial/></state>"
             "<state id=\"1\" name=\"a\"/><state id=\"5\" name=\"q1\"/>"),
       {"a", "q1_2", "q1"}},
      {"an id with a blank",
       jflap("<state id=\"x y\"><initial/></state><state id=\"z\"/>"),
       {"q0", "qz"}},
      {"an id outside ASCII",
       jflap("<state id=\"é\"><initial/></state>"),
       {"q\x82"}},
      {"a name with a control character",
       jflap("<state id=\"0\" name=\"a&#9;b\"><initial/></state>"),
       {"q0"}},
  };
  for (const Row& row : rows) {
    std::string notice;
    const DefinitionRead read = ReadJflap(row.text, notice);
    const auto* definition = std::get_if<AutomatonDefinition>(&read);
    ASSERT_NE(definition, nullptr) << row.name;
    EXPECT_EQ(NamesOf(*definition), row.names) << row.name;
    EXPECT_FALSE(notice.empty()) << row.name;
    EXPECT_EQ(std::get<AutomatonDefinition>(
                  ReadDefinitionTable(WriteDefinitionTable(*definition))),
              *definition)
        << row.name;
  }
}

#endif

}  // namespace
}  // namespace zorvelan
