// SPDX-License-Identifier: GPL-3.0-or-later
// --lote at its real limits, which the chunk reader's own tests (with
// blocks of a few bytes) never reach: more lines than a chunk holds, of
// mixed lengths, in 64 KiB blocks; a byte order mark inside the input at a
// block's edge; a loaded automaton's long lines and late positions; a file
// name a spreadsheet would trim.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/printing/batch_table.hpp"
#include "automaton/files/definition_table.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

std::string LimitsTable(
    const std::vector<std::pair<std::string, std::string>>& files,
    const BatchOptions& options,
    const AutomatonDefinition& definition = BuiltInDefinition()) {
  std::vector<std::istringstream> streams;
  streams.reserve(files.size());
  std::vector<BatchInput> inputs;
  for (const auto& [name, text] : files) {
    streams.emplace_back(text);
    inputs.push_back({name, &streams.back()});
  }
  std::ostringstream out;
  EXPECT_EQ(WriteBatchTable(inputs, out, options, definition).status,
            BatchStatus::kOk);
  return out.str();
}

// The CSV's records after its header, without their CRLF.
std::vector<std::string> LimitsRecords(const std::string& csv) {
  std::vector<std::string> records;
  std::size_t at = csv.find("\r\n") + 2;
  while (at < csv.size()) {
    const std::size_t end = csv.find("\r\n", at);
    records.push_back(csv.substr(at, end - at));
    at = end + 2;
  }
  return records;
}

// Each line's CSV record starts with its number and its line, quoted.
void ExpectEveryLineOnceInOrder(const std::string& csv,
                                const std::vector<std::string>& lines) {
  const std::vector<std::string> records = LimitsRecords(csv);
  ASSERT_EQ(records.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string start =
        std::to_string(i + 1) + ",\"" + lines[i].substr(0, 40);
    if (!records[i].starts_with(start)) {
      ADD_FAILURE() << "record " << i + 1 << " is «" << records[i].substr(0, 60)
                    << "»";
      return;
    }
  }
}

TEST(BatchLimitsTest, MoreLinesThanAChunkOfMixedLengths) {
  // 4,095 short lines, then one of 1,100 characters, then more: the long
  // one ends the first chunk's 4,096 lines, in the first 64 KiB block.
  std::vector<std::string> lines;
  for (int i = 0; i < 4095; ++i) {
    lines.push_back(std::to_string(i % 100));
  }
  lines.push_back(std::string(1100, '7'));
  for (int i = 0; i < 5000; ++i) {
    lines.push_back(i % 7 == 0 ? std::string(1100 + i % 13, '8')
                               : std::to_string(i));
  }
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  for (const unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    const std::string csv = LimitsTable(
        {{"-", text}}, {.format = BatchFormat::kCsv, .threads = threads});
    ExpectEveryLineOnceInOrder(csv, lines);
    const std::string table = LimitsTable({{"-", text}}, {.threads = threads});
    EXPECT_NE(table.find("\nLíneas: " + std::to_string(lines.size()) + "\n"),
              std::string::npos);
  }
}

TEST(BatchLimitsTest, AByteOrderMarkInsideTheInputStaysInItsLine) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  // The input's own mark is skipped; a mark that starts a line at the
  // second block's first byte, and one cut by the second block's end, are
  // the lines' own.
  std::string text(kMark);
  std::vector<std::string> lines;
  const auto add = [&](std::string_view line, std::string_view shown) {
    text += line;
    text += '\n';
    lines.emplace_back(shown);
  };
  add("11", "11");
  while (text.size() < kBatchBlockBytes) {
    add("1", "1");
  }
  ASSERT_EQ(text.size(), kBatchBlockBytes);
  const std::size_t first_mark = lines.size();
  add(std::string(kMark) + "5", "<U+FEFF>5");
  while (text.size() < 2 * kBatchBlockBytes - 1) {
    add("2", "2");
  }
  ASSERT_EQ(text.size(), 2 * kBatchBlockBytes - 1);
  const std::size_t second_mark = lines.size();
  add(std::string(kMark) + "6", "<U+FEFF>6");
  for (const unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    const std::string csv = LimitsTable(
        {{"-", text}}, {.format = BatchFormat::kCsv, .threads = threads});
    ExpectEveryLineOnceInOrder(csv, lines);
    const std::vector<std::string> records = LimitsRecords(csv);
    ASSERT_EQ(records.size(), lines.size());
    EXPECT_NE(records[first_mark].find("NO VÁLIDA"), std::string::npos)
        << records[first_mark];
    EXPECT_NE(records[second_mark].find("NO VÁLIDA"), std::string::npos)
        << records[second_mark];
  }
}

TEST(BatchLimitsTest, ALoadedAutomatonsLongAndLateRejections) {
  const AutomatonDefinition identifiers =
      testing::DefinitionOrFailure(ReadDefinitionTable(
          testing::FileText(testing::ExamplePath("identificadores.txt"))));
  struct Row {
    const char* name;
    std::string line;
    std::string text_row_holds;
    std::string csv_record;
  };
  const std::string long_line = "1" + std::string(99, 'a');
  const Row rows[] = {
      {"a long line rejected at once keeps its length", long_line,
       "carácter no esperado en el estado Inicio; la línea tiene 100 "
       "caracteres",
       "1,\"1" + std::string(39, 'a') +
           "…\",RECHAZA,,,carácter no esperado en el estado Inicio; la "
           "línea tiene 100 caracteres,1"},
      {"a rejection past the tenth character keeps its position", "abcdefghij#",
       "carácter no esperado en el estado Ident                11\n",
       "1,\"abcdefghij#\",RECHAZA,,,carácter no esperado en el estado "
       "Ident,11"},
      {"the same at the tenth", "abcdefghi#",
       "carácter no esperado en el estado Ident                10\n",
       "1,\"abcdefghi#\",RECHAZA,,,carácter no esperado en el estado "
       "Ident,10"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const unsigned threads : {1u, 2u}) {
      const std::string table = LimitsTable({{"-", row.line + "\n"}},
                                            {.threads = threads}, identifiers);
      EXPECT_NE(table.find(row.text_row_holds), std::string::npos) << table;
      const std::string csv = LimitsTable(
          {{"-", row.line + "\n"}},
          {.format = BatchFormat::kCsv, .threads = threads}, identifiers);
      ASSERT_EQ(LimitsRecords(csv).size(), 1u);
      EXPECT_EQ(LimitsRecords(csv).front(), row.csv_record);
    }
  }
}

TEST(BatchLimitsTest, AFileNameEndingInABlankIsQuotedInCsv) {
  const std::string csv =
      LimitsTable({{"a ", "1\n"}, {" b", "2\n"}, {"c", "3\n"}},
                  {.format = BatchFormat::kCsv});
  EXPECT_EQ(LimitsRecords(csv),
            (std::vector<std::string>{"\"a \",1,\"1\",ACEPTA,1,,,",
                                      "\" b\",1,\"2\",ACEPTA,2,,,",
                                      "c,1,\"3\",ACEPTA,3,,,"}));
}

}  // namespace
}  // namespace zorvelan
