// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of --lote: the table and the CSV of a fixture file holding every
// kind of line, the exit codes, standard input, lines that cross a block or
// a failing read, and CSV that a reader of RFC 4180 takes back.
#include "app/printing/batch_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/printing/batch_verdicts.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"

namespace zorvelan {
namespace {

using namespace std::string_literals;

// The macro must expand to a string literal: the two parts are joined by literal concatenation.
// Other tests build on this path and expect it back word for word in error messages.
const std::string kFixture = ZORVELAN_TEST_DATA_DIR "/lote.txt";

using testing::CommandLineRun;
using testing::FileText;
using testing::RunWithInput;

// The fixture: accepted lines, both rejections (with blanks before the
// fault, so that the position shown differs from the index), a line too
// long, an empty and a blanks-only line, a byte that is not UTF-8, a
// character code page 437 lacks, the help key, two CRLF endings, a CSV
// quote and comma, an accented letter, and a last line with no ending.
const std::string kFixtureTable =
    "  n.º  línea         veredicto  valor o error                  posición\n"
    "    1  \"12\"          ACEPTA     12\n"
    "    2  \" -12 \"       ACEPTA     -12\n"
    "    3  \"12a\"         RECHAZA    106 Formato Numérico Inválido  3\n"
    "    4  \"12 3\"        RECHAZA    106 Formato Numérico Inválido  3\n"
    "    5  \"99999\"       RECHAZA    201 Error En El Rango          5\n"
    "    6  \"  40000\"     RECHAZA    201 Error En El Rango          5\n"
    "    7  \"12345678901\"  NO VÁLIDA  tiene 11 caracteres; el campo admite "
    "10\n"
    "    8  \"\"            NO VÁLIDA  vacía o solo blancos: el programa "
    "terminaría\n"
    "    9  \"   \"         NO VÁLIDA  vacía o solo blancos: el programa "
    "terminaría\n"
    "   10  \"1�\"          NO VÁLIDA  el carácter 2 no es UTF-8 válido\n"
    "   11  \"5€\"          NO VÁLIDA  el carácter 2 falta en la página de "
    "códigos 437\n"
    "   12  \"7;\"          NO VÁLIDA  el carácter 2 no se puede escribir en "
    "el campo\n"
    "   13  \"-32768\"      RECHAZA    201 Error En El Rango          6\n"
    "   14  \"+32767\"      ACEPTA     32767\n"
    "   15  \"1,\"2\"\"       RECHAZA    106 Formato Numérico Inválido  2\n"
    "   16  \"ñ1\"          RECHAZA    106 Formato Numérico Inválido  1\n"
    "   17  \"007\"         ACEPTA     7\n"
    "\n"
    "Líneas: 17\n"
    "Aceptadas: 4\n"
    "Rechazadas por el error 106: 4\n"
    "Rechazadas por el error 201: 3\n"
    "No válidas (el campo de entrada no las toma): 6\n";

const std::string kFixtureCsv =
    "número,línea,veredicto,valor,error,motivo,posición\r\n"
    "1,\"12\",ACEPTA,12,,,\r\n"
    "2,\" -12 \",ACEPTA,-12,,,\r\n"
    "3,\"12a\",RECHAZA,,106,Formato Numérico Inválido,3\r\n"
    "4,\"12 3\",RECHAZA,,106,Formato Numérico Inválido,3\r\n"
    "5,\"99999\",RECHAZA,,201,Error En El Rango,5\r\n"
    "6,\"  40000\",RECHAZA,,201,Error En El Rango,5\r\n"
    "7,\"12345678901\",NO VÁLIDA,,,tiene 11 caracteres; el campo admite 10,\r\n"
    "8,\"\",NO VÁLIDA,,,vacía o solo blancos: el programa terminaría,\r\n"
    "9,\"   \",NO VÁLIDA,,,vacía o solo blancos: el programa terminaría,\r\n"
    "10,\"1�\",NO VÁLIDA,,,el carácter 2 no es UTF-8 válido,\r\n"
    "11,\"5€\",NO VÁLIDA,,,el carácter 2 falta en la página de códigos 437,\r\n"
    "12,\"7;\",NO VÁLIDA,,,el carácter 2 no se puede escribir en el campo,\r\n"
    "13,\"-32768\",RECHAZA,,201,Error En El Rango,6\r\n"
    "14,\"+32767\",ACEPTA,32767,,,\r\n"
    "15,\"1,\"\"2\"\"\",RECHAZA,,106,Formato Numérico Inválido,2\r\n"
    "16,\"ñ1\",RECHAZA,,106,Formato Numérico Inválido,1\r\n"
    "17,\"007\",ACEPTA,7,,,\r\n";

// One input through the engine, with `options`.
BatchResult RunBatch(std::istream& in, std::ostream& out,
                     const BatchOptions& options = {}) {
  // BatchInput holds a pointer to the stream, so `in` has to outlive the call. The status is
  // handed back unchecked, which lets the tests of failing reads use this helper too.
  const BatchInput input{"entrada", &in};
  return WriteBatchTable({&input, 1}, out, options);
}

TEST(BatchTableTest, FixtureAsText) {
  const CommandLineRun got = RunWithInput({"--lote", kFixture});
  EXPECT_EQ(got.out, kFixtureTable);
  EXPECT_EQ(got.err, "");
  // Rejected lines show in the exit code alone: the table is still written to its end and nothing
  // goes to the error stream.
  EXPECT_EQ(got.exit_code, kExitRejected);
}

TEST(BatchTableTest, FixtureAsCsv) {
  const CommandLineRun got = RunWithInput({"--lote", kFixture, "--csv"});
  EXPECT_EQ(got.out, kFixtureCsv);
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.exit_code, kExitRejected);
}

// Standard input, named "-" or not named, gives what the file gives.
TEST(BatchTableTest, StandardInputWithAndWithoutADash) {
  const std::string fixture = FileText(kFixture);
  // An empty fixture would make the comparisons below fail for a reason that has nothing to do
  // with standard input, so the test stops here instead.
  ASSERT_FALSE(fixture.empty());
  for (const auto& args : {std::vector<std::string>{"--lote", "-"},
                           std::vector<std::string>{"--lote"},
                           std::vector<std::string>{"--csv", "--lote"}}) {
    // Looking at the first argument is enough, since the one CSV case puts --csv in front. That
    // case also shows that --csv may come before --lote.
    const bool csv = args.front() == "--csv";
    SCOPED_TRACE(args.front() + " " + args.back());
    const CommandLineRun got = RunWithInput(args, fixture);
    EXPECT_EQ(got.out, csv ? kFixtureCsv : kFixtureTable);
    EXPECT_EQ(got.exit_code, kExitRejected);
  }
}

// The records of RFC 4180 CSV, read back by the rules rather than by
// splitting at commas.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  // True between an opening quote and its closing one. While it holds, commas and line ends are
  // field text rather than separators.
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote stands for one quote, and the extra step of i keeps the second from being
      // taken as the closing one. So "1,""2""" reads as 1,"2": the comma is kept, each pair gives
      // a quote, and the last quote closes the field. The size test keeps the look ahead inside
      // the text.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      record.push_back(field);
      records.push_back(record);
      record.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  // These two checks catch text that stops in the middle. Without them, a last record lacking its
  // CRLF would be dropped in silence, because records are stored only when their line end is met.
  EXPECT_FALSE(quoted) << "a quoted field is not closed";
  EXPECT_TRUE(field.empty() && record.empty()) << "the last record has no end";
  return records;
}

TEST(BatchTableTest, CsvReadsBackToTheLinesOfTheFile) {
  const std::string fixture = FileText(kFixture);
  std::vector<std::string> lines;
  std::istringstream in(fixture);
  for (std::string line; std::getline(in, line);) {
    // std::getline removes the LF but leaves the CR of a CRLF ending, which is not part of the
    // line as the table shows it.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  const auto records =
      ParseCsv(RunWithInput({"--lote", kFixture, "--csv"}).out);
  // One record more than the lines, for the header. This has to be an ASSERT, because the loop
  // indexes records[i + 1] for each line.
  ASSERT_EQ(records.size(), lines.size() + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const std::vector<std::string>& record = records[i + 1];
    // The header sets the number of fields. A comma that escaped its quotes would add one, and a
    // record that is too short must stop the test before its fields are indexed.
    ASSERT_EQ(record.size(), records[0].size());
    EXPECT_EQ(record[0], std::to_string(i + 1));
    std::string shown;
    // The field is compared with the shown form, not with the raw bytes: the fixture's byte that
    // is not UTF-8 appears in the CSV as a replacement character and could not match the file.
    AppendShownLine(shown, lines[i]);
    EXPECT_EQ(record[1], shown);
  }
}

TEST(BatchTableTest, ShownLineKeepsEveryCharacterVisible) {
  struct Row {
    const char* name;
    std::string line;
    std::string shown;
    std::size_t characters;
  };
  const Row rows[] = {
      {"plain", " 1 2 ", " 1 2 ", 5},
      {"accented", "ñ1", "ñ1", 2},
      {"not UTF-8",
       "1\xff"
       "2",
       "1\xEF\xBF\xBD"
       "2",
       3},
      {"cut sequence", "1\xC3", "1\xEF\xBF\xBD", 2},
      // Each shows as its code, which takes its characters.
      {"tab as its code", "\t7", "<U+0009>7", 9},
      {"code 0 as its code, not a blank",
       "1\0"
       "2"s,
       "1<U+0000>2", 10},
      {"code 1 as its code, apart from U+263A", "\x01\u263A", "<U+0001>\u263A",
       9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string shown = "x";
    EXPECT_EQ(AppendShownLine(shown, row.line).width, row.characters);
    EXPECT_EQ(shown, "x" + row.shown);
  }
}

// ---------------------------------------------------------------------------
// Exit codes.

TEST(BatchTableTest, ExitCodes) {
  struct Row {
    const char* name;
    std::string input;
    int exit_code;
    std::string summary_line;
  };
  // An input with no lines counts as success, since nothing in it was rejected. The first row
  // mixes LF, CRLF and no ending at all, and its count of 3 shows that each form closes a line.
  const Row rows[] = {
      {"all accepted", "1\n-2\r\n 3 ", kExitOk, "Aceptadas: 3"},
      {"no lines at all", "", kExitOk, "Líneas: 0"},
      {"one rejected", "1\n2x\n3\n", kExitRejected,
       "Rechazadas por el error 106: 1"},
      {"one out of range", "1\n32768\n", kExitRejected,
       "Rechazadas por el error 201: 1"},
      {"one the field would not take", "1\n\n", kExitRejected,
       "No válidas (el campo de entrada no las toma): 1"},
      // Its row rather than a summary line: a CR left on the line would be
      // counted as not typed all the same, with another reason.
      {"an empty line in a CRLF file", "1\r\n\r\n3\r\n", kExitRejected,
       "    2  \"\"            NO VÁLIDA  vacía o solo blancos: el programa "
       "terminaría"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandLineRun got = RunWithInput({"--lote"}, row.input);
    EXPECT_EQ(got.exit_code, row.exit_code);
    // The newlines on both sides make this a match of a whole line, so "Aceptadas: 3" is not found
    // inside "Aceptadas: 30".
    EXPECT_NE(got.out.find("\n" + row.summary_line + "\n"), std::string::npos)
        << got.out;
    EXPECT_EQ(got.err, "");
  }
}

TEST(BatchTableTest, FilesThatCannotBeRead) {
  const std::string directory = ZORVELAN_TEST_DATA_DIR;
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {"missing",
       {"--lote", directory + "/no-such-file.txt"},
       "zorvelan: --lote: «" + directory + "/no-such-file.txt»: no existe\n"},
      {"a directory",
       {"--lote", directory, "--csv"},
       "zorvelan: --lote: «" + directory + "»: es un directorio\n"},
      {"under a file",
       {"--lote", kFixture + "/x"},
       "zorvelan: --lote: «" + kFixture +
           "/x»: una parte del camino no es un directorio\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Standard input holds a valid line here, so a run that fell back to it would write a row. The
    // empty output checked below rules that out, and a header written too early as well.
    const CommandLineRun got = RunWithInput(row.args, "1\n");
    EXPECT_EQ(got.exit_code, kExitUsage);
    EXPECT_EQ(got.err, row.err);
    EXPECT_EQ(got.out, "");
  }
}

// Hands out `text`, then fails as a disk that cannot be read does.
class FailingBuffer : public std::streambuf {
 public:
  // The get area points into text_, not into the parameter, which has been moved from by then. The
  // member has to keep its contents unchanged for as long as the buffer is read.
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the get area is used up. The read functions of std::istream catch the exception
  // and set badbit, whereas returning eof would look like an ordinary end of input.
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  std::string text_;
};

// The input is read a block at a time, each what the input had; a read
// that fails loses the line it cut, and the table stops after the rows of
// the lines before, past a block's worth of them.
TEST(BatchTableTest, AFailedReadStopsTheTable) {
  constexpr std::size_t kBlock = kBatchBlockBytes;
  std::string text;
  while (text.size() < kBlock + 100) {
    text += "1\n";
  }
  const std::uint64_t whole_block_lines = text.size() / 2;
  text += "12";  // cut by the failure

  FailingBuffer buffer(text);
  std::istream in(&buffer);
  std::ostringstream out;
  const BatchResult result = RunBatch(in, out);
  EXPECT_EQ(result.status, BatchStatus::kReadFailed);
  EXPECT_EQ(result.failed_input, 0u);
  EXPECT_EQ(result.counts.lines, whole_block_lines);
  EXPECT_TRUE(out.str().ends_with(std::to_string(whole_block_lines) +
                                  "  \"1\"           ACEPTA     1\n"));
  EXPECT_EQ(out.str().find("Líneas"), std::string::npos) << "no summary";

  FailingBuffer again(text);
  std::istream failing(&again);
  std::ostringstream table;
  std::ostringstream err;
  const char* argv[] = {"zorvelan", "--lote"};
  EXPECT_EQ(HandleCommandLine(2, argv, failing, table, err).exit_code,
            kExitUsage);
  EXPECT_EQ(err.str().rfind("zorvelan: --lote: la lectura de la entrada "
                            "estándar falló (filas escritas: " +
                                std::to_string(whole_block_lines) + "): ",
                            0),
            0u)
      << err.str();
}

// A line that runs across the end of a block is still one line, and so is
// one far longer than a block.
TEST(BatchTableTest, LinesAcrossBlocks) {
  constexpr std::size_t kBlock = kBatchBlockBytes;
  std::string input;
  while (input.size() < kBlock - 2) {
    input += "1\n";
  }
  // The number of "1\n" lines so far, at two bytes each; the row numbers and counts expected below
  // are built on it.
  const std::uint64_t before = input.size() / 2;
  // The cut leaves "-1" and "23", which are both numbers by themselves. A reader that failed to
  // join them would give two accepted rows, and the counts and the row looked for below would be
  // wrong.
  input += "-123\n";  // from the block's last two bytes into the next
  // The CR must not be counted: the reason expected below gives exactly 3 * kBlock characters.
  input += std::string(3 * kBlock, '7') + "\r\n";
  input += "5";
  std::istringstream in(input);
  std::ostringstream out;
  const BatchResult result =
      RunBatch(in, out, {.format = BatchFormat::kCsv, .threads = 1});
  EXPECT_EQ(result.status, BatchStatus::kOk);
  // The three lines added are -123, the long run of sevens and the unended 5. The sevens are the
  // one line not valid, which leaves before + 2 accepted.
  EXPECT_EQ(result.counts.lines, before + 3);
  EXPECT_EQ(result.counts.accepted, before + 2);
  EXPECT_EQ(result.counts.not_valid, 1u);
  const std::string table = out.str();
  EXPECT_NE(table.find("\r\n" + std::to_string(before + 1) +
                       ",\"-123\",ACEPTA,-123,,,\r\n"),
            std::string::npos);
  EXPECT_NE(table.find(",NO VÁLIDA,,,tiene " + std::to_string(3 * kBlock) +
                       " caracteres; el campo admite 10,\r\n"),
            std::string::npos);
  // The last line of the input has no ending, yet its row is closed by CRLF like the others, and
  // nothing follows it.
  EXPECT_TRUE(table.ends_with("\r\n" + std::to_string(before + 3) +
                              ",\"5\",ACEPTA,5,,,\r\n"));
}

TEST(BatchTableTest, OptionsThatDoNotGo) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string first_err_line;
  };
  // The names a and b need not exist: the repeated option is what gets reported, not a file that
  // cannot be opened.
  const Row rows[] = {
      {"csv alone", {"--csv"}, "zorvelan: --csv solo vale con --lote"},
      {"two files",
       {"--lote", "a", "--lote", "b"},
       "zorvelan: --lote se da una sola vez"},
      {"with the table",
       {"--lote", "--tabla"},
       "zorvelan: --tabla y --lote no se pueden usar juntas"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandLineRun got = RunWithInput(row.args, "1\n");
    EXPECT_EQ(got.exit_code, kExitUsage);
    // Only the first line is fixed here; later lines may change freely. With no newline in the
    // text, find gives npos and substr takes it whole.
    EXPECT_EQ(got.err.substr(0, got.err.find('\n')), row.first_err_line);
    EXPECT_EQ(got.out, "");
  }
}

}  // namespace
}  // namespace zorvelan
