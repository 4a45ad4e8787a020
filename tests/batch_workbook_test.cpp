// SPDX-License-Identifier: GPL-3.0-or-later
// --lote --hoja's workbook read back as a spreadsheet reads it: the zip
// file opened, its sheets' XML parsed, and each cell's type and content
// checked; a line a spreadsheet would turn into a number must stay text.
// And the workbook refused on a terminal, where it would be bytes.
#include "app/printing/batch_workbook.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <unzip.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "app/exit_codes.hpp"
#include "platform/fd_streams.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::CommandLineRun;
using testing::RunWithInput;

// One cell as the sheet's XML holds it.
struct XlsxCell {
  std::string type;  // "n" for a number (no t attribute), else t's value
  std::string text;  // the number's <v>, or the inline string's <t>
  bool bold = false;
};

// A cell missing from the sheet's XML has no entry in the map, so CellAt can tell a cell that was
// not written from one that is written but empty.
struct XlsxSheet {
  std::map<std::string, XlsxCell> cells;  // by reference, "B2"
  // Empty when the sheet has no pane element; "frozen ySplit=1" for a sheet whose first row stays
  // in place.
  std::string frozen_pane;                // the pane's state and split
  // One entry per col element of the XML, so a single element covering several columns would count
  // once.
  std::vector<double> widths;             // of the columns, in order
};

// The two vectors run in step: sheets[i] is the sheet named sheet_names[i]. A test that has
// checked the names may therefore index the sheets up to that count.
struct XlsxBook {
  std::vector<std::string> sheet_names;
  std::vector<XlsxSheet> sheets;
};

// The zip entry `name` of the file at `path`; empty when it has none.
std::string XlsxEntry(const std::string& path, const char* name) {
  unzFile zip = unzOpen(path.c_str());
  // An unreadable zip gives the same empty string as a missing entry. Parsing it then fails in
  // ReadXlsx, so the test reports a failed expectation and does not stop on a null handle.
  if (zip == nullptr) {
    return {};
  }
  std::string bytes;
  // The 1 asks for a case-sensitive match. Locating makes the entry the current one, which is what
  // the next call opens, so the order of the two matters.
  if (unzLocateFile(zip, name, 1) == UNZ_OK &&
      unzOpenCurrentFile(zip) == UNZ_OK) {
    char block[4096];
    int got = 0;
    // unzReadCurrentFile gives the bytes read, 0 at the entry's end and a negative number on an
    // error. The last two both end the loop, and inside it the cast to an unsigned size loses
    // nothing.
    while ((got = unzReadCurrentFile(zip, block, sizeof block)) > 0) {
      bytes.append(block, static_cast<std::size_t>(got));
    }
    unzCloseCurrentFile(zip);
  }
  unzClose(zip);
  return bytes;
}

// The zip reader opens a path, so the bytes first go into a scratch file that lives until this
// function returns. The names come from xl/workbook.xml, and they set how many sheet entries are
// read after it.
XlsxBook ReadXlsx(const std::string& bytes) {
  const testing::ScratchFolder scratch;
  const std::string path = scratch.File("libro.xlsx", bytes);
  XlsxBook book;
  pugi::xml_document workbook;
  // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return a
  // book. After a failure here the list of names stays empty and the book has no sheets.
  EXPECT_TRUE(workbook.load_string(XlsxEntry(path, "xl/workbook.xml").c_str()))
      << "no workbook.xml";
  for (const pugi::xml_node sheet :
       workbook.child("workbook").child("sheets").children("sheet")) {
    book.sheet_names.emplace_back(sheet.attribute("name").value());
  }
  // The entries are numbered from 1 and taken by position: the second name in the workbook goes
  // with sheet2.xml. The relationships part is not consulted, so the writer has to number its
  // sheets in the order it lists them.
  for (std::size_t i = 1; i <= book.sheet_names.size(); ++i) {
    const std::string entry =
        "xl/worksheets/sheet" + std::to_string(i) + ".xml";
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(XlsxEntry(path, entry.c_str()).c_str()))
        << entry;
    const pugi::xml_node root = doc.child("worksheet");
    XlsxSheet sheet;
    // In pugixml a missing child is a null node whose own children are null too, so the chain
    // needs no checks on the way; the test of pane below settles it.
    const pugi::xml_node pane =
        root.child("sheetViews").child("sheetView").child("pane");
    if (pane) {
      sheet.frozen_pane = std::string(pane.attribute("state").value()) +
                          " ySplit=" + pane.attribute("ySplit").value();
    }
    for (const pugi::xml_node col : root.child("cols").children("col")) {
      sheet.widths.push_back(col.attribute("width").as_double());
    }
    for (const pugi::xml_node row : root.child("sheetData").children("row")) {
      for (const pugi::xml_node c : row.children("c")) {
        XlsxCell cell;
        // The format makes a cell without a t attribute a number, hence "n" for it.
        cell.type = c.attribute("t") ? c.attribute("t").value() : "n";
        cell.text = cell.type == "inlineStr"
                        ? c.child("is").child("t").text().get()
                        : c.child("v").text().get();
        // The style is not looked up in the workbook's styles: a cell with a style index other
        // than 0 counts as bold.
        cell.bold = c.attribute("s").as_int() != 0;
        sheet.cells[c.attribute("r").value()] = cell;
      }
    }
    book.sheets.push_back(sheet);
  }
  return book;
}

// Its type is one ReadXlsx gives to no number or inline string, so expecting kNoCell checks that
// the cell is absent. It lives as long as the program, which lets CellAt return a reference to it.
const XlsxCell kNoCell{"none", "", false};

// The reference points into the sheet when the cell exists, so the sheet must outlive it.
const XlsxCell& CellAt(const XlsxSheet& sheet, const std::string& ref) {
  const auto at = sheet.cells.find(ref);
  return at == sheet.cells.end() ? kNoCell : at->second;
}

// The false for bold is a filler: ExpectCell does not compare it, and so the bold headings are
// expected with Text as well.
XlsxCell Text(const std::string& text) { return {"inlineStr", text, false}; }
// The digits are compared as the XML spells them: "7" would not match "7.0".
XlsxCell Number(const std::string& digits) { return {"n", digits, false}; }

// Compares type before text, so a line such as 007 stored as a number fails even where its digits
// agree.
void ExpectCell(const XlsxSheet& sheet, const std::string& ref,
                const XlsxCell& expected) {
  const XlsxCell& got = CellAt(sheet, ref);
  EXPECT_EQ(got.type, expected.type) << ref << " holds «" << got.text << "»";
  EXPECT_EQ(got.text, expected.text) << ref;
}

TEST(BatchWorkbookTest, LinesStayTextAndNumbersAreNumbers) {
  // Each line is one a spreadsheet would read as a number, a date or a
  // formula from the CSV; in the workbook it is the line as typed.
  static constexpr char kLines[] =
      "007\n -12 \n+7\n1234567890\n=1\n1\0002\nabc\n";
  // The length is given because the sixth line holds a NUL, at which a plain C string would end;
  // the 1 taken off is the literal's own terminator. The octal escape stops after three digits, so
  // the 2 behind it is a character of its own.
  const CommandLineRun got = RunWithInput(
      {"--lote", "--hoja"}, std::string(kLines, sizeof kLines - 1));
  EXPECT_EQ(got.exit_code, kExitRejected);
  EXPECT_EQ(got.err, "");
  ASSERT_TRUE(got.out.starts_with("PK")) << "not a zip file";
  const XlsxBook book = ReadXlsx(got.out);
  // The tests below index sheets[0] and sheets[1], so a wrong list of names must end the test
  // here.
  ASSERT_EQ(book.sheet_names, (std::vector<std::string>{"líneas", "resumen"}));
  const XlsxSheet& lines = book.sheets[0];

  struct Row {
    const char* name;
    std::vector<XlsxCell> cells;  // columns A to G
  };
  const XlsxCell none = kNoCell;
  // clang-format off
  const Row rows[] = {
      {"heading", {Text("número"), Text("línea"), Text("veredicto"), Text("valor"), Text("error"), Text("motivo"), Text("posición")}},
      {"leading zeros", {Number("1"), Text("007"), Text("ACEPTA"), Number("7"), none, none, none}},
      {"blanks around a sign", {Number("2"), Text(" -12 "), Text("ACEPTA"), Number("-12"), none, none, none}},
      {"a plus sign", {Number("3"), Text("+7"), Text("ACEPTA"), Number("7"), none, none, none}},
      {"ten digits", {Number("4"), Text("1234567890"), Text("RECHAZA"), none, Number("201"), Text("Error En El Rango"), Number("6")}},
      {"a formula", {Number("5"), Text("=1"), Text("RECHAZA"), none, Number("106"), Text("Formato Numérico Inválido"), Number("1")}},
      {"a NUL by its code", {Number("6"), Text("1<U+0000>2"), Text("NO VÁLIDA"), none, none, Text("el carácter 2 no se puede escribir en el campo"), none}},
      {"letters", {Number("7"), Text("abc"), Text("RECHAZA"), none, Number("106"), Text("Formato Numérico Inválido"), Number("1")}},
  };
  // clang-format on
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    SCOPED_TRACE(rows[r].name);
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
      ExpectCell(
          lines,
          std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1),
          rows[r].cells[c]);
    }
  }
  EXPECT_TRUE(CellAt(lines, "A1").bold) << "the header row is bold";
  EXPECT_FALSE(CellAt(lines, "A2").bold);
  EXPECT_EQ(lines.frozen_pane, "frozen ySplit=1");
  // Each column at least as wide as its widest cell: the reason's 46
  // characters, the line's 10, the verdict's heading's 9.
  ASSERT_EQ(lines.widths.size(), 7u);
  EXPECT_GE(lines.widths[1], 10);
  EXPECT_GE(lines.widths[2], 9);
  EXPECT_GE(lines.widths[5], 46);
  // Shows that the widths follow the contents and are not one width for all.
  EXPECT_LT(lines.widths[0], lines.widths[5]);

  // The counts add up to the lines: 3 accepted, 2 rejected by error 106, 1 by error 201 and 1 not
  // valid make 7.
  const XlsxSheet& summary = book.sheets[1];
  EXPECT_EQ(summary.frozen_pane, "frozen ySplit=1");
  ExpectCell(summary, "B1", Text("(entrada estándar)"));
  ExpectCell(summary, "A2", Text("Líneas"));
  ExpectCell(summary, "B2", Number("7"));
  ExpectCell(summary, "A3", Text("Aceptadas"));
  ExpectCell(summary, "B3", Number("3"));
  ExpectCell(summary, "A4", Text("Rechazadas por el error 106"));
  ExpectCell(summary, "B4", Number("2"));
  ExpectCell(summary, "A5", Text("Rechazadas por el error 201"));
  ExpectCell(summary, "B5", Number("1"));
  ExpectCell(summary, "A6",
             Text("No válidas (el campo de entrada no las toma)"));
  ExpectCell(summary, "B6", Number("1"));
}

TEST(BatchWorkbookTest, SeveralInputsNameTheirFileAndSumUp) {
  const testing::ScratchFolder scratch;
  const std::string a = scratch.File("a.txt", "1\nx\n");
  const std::string b = scratch.File("b.txt",
                                     "\xEF\xBB\xBF"
                                     "2\r\n");
  const CommandLineRun got = RunWithInput({"--lote", "--hoja", a, b});
  // The x in a.txt is enough for this exit code, though b.txt has no rejected line.
  EXPECT_EQ(got.exit_code, kExitRejected);
  const XlsxBook book = ReadXlsx(got.out);
  ASSERT_EQ(book.sheets.size(), 2u);
  const XlsxSheet& lines = book.sheets[0];
  // With several inputs the file's name takes column A and the others move one to the right:
  // number in B, line in C, verdict in D, value in E.
  ExpectCell(lines, "A1", Text("fichero"));
  ExpectCell(lines, "B1", Text("número"));
  ExpectCell(lines, "A2", Text(a));
  ExpectCell(lines, "B3", Number("2"));
  ExpectCell(lines, "C3", Text("x"));
  // The rows run on from one input to the next: a.txt fills rows 2 and 3, so the first line of
  // b.txt is in row 4.
  ExpectCell(lines, "A4", Text(b));
  // Each input counts its lines from 1; its byte order mark is not a line's.
  ExpectCell(lines, "B4", Number("1"));
  // The carriage return of the CRLF ending is not part of the line either.
  ExpectCell(lines, "C4", Text("2"));
  ExpectCell(lines, "E4", Number("2"));
  // The seven columns of a single input and the one for the file.
  EXPECT_EQ(lines.widths.size(), 8u);
  EXPECT_GE(lines.widths[0], static_cast<double>(a.size()));

  const XlsxSheet& summary = book.sheets[1];
  ExpectCell(summary, "B1", Text(a));
  ExpectCell(summary, "C1", Text(b));
  ExpectCell(summary, "D1", Text("en total"));
  ExpectCell(summary, "B2", Number("2"));
  ExpectCell(summary, "C2", Number("1"));
  ExpectCell(summary, "D2", Number("3"));
  // b.txt rejects nothing, and still has its 0.
  ExpectCell(summary, "C4", Number("0"));
  // The last column sums the inputs: 1 rejected in a.txt and 0 in b.txt.
  ExpectCell(summary, "D4", Number("1"));
}

TEST(BatchWorkbookTest, ALoadedAutomatonHasReasonsAndNoValues) {
  const CommandLineRun got =
      RunWithInput({"--automata", testing::ExamplePath("identificadores.txt"),
                    "--lote", "--hoja"},
                   "ab_1\n1a\n");
  EXPECT_EQ(got.exit_code, kExitRejected);
  const XlsxBook book = ReadXlsx(got.out);
  ASSERT_EQ(book.sheets.size(), 2u);
  const XlsxSheet& lines = book.sheets[0];
  ExpectCell(lines, "C2", Text("ACEPTA"));
  ExpectCell(lines, "D2", kNoCell);
  ExpectCell(lines, "C3", Text("RECHAZA"));
  // A rejection by a loaded automaton has no error number, so column E stays without a cell, while
  // reason and position are still given.
  ExpectCell(lines, "E3", kNoCell);
  EXPECT_EQ(CellAt(lines, "F3").type, "inlineStr");
  EXPECT_NE(CellAt(lines, "F3").text.find("Inicio"), std::string::npos)
      << CellAt(lines, "F3").text;
  // Positions count from 1: in 1a the first character is already refused.
  ExpectCell(lines, "G3", Number("1"));
  // With no error numbers to tell apart, one row takes the place of the rows per error.
  ExpectCell(book.sheets[1], "A4", Text("Rechazadas"));
}

// A pseudo-terminal stands in for the screen: the program writes to the terminal side, and the
// test reads from the master side what arrived.
TEST(BatchWorkbookTest, ATerminalIsRefusedTheWorkbook) {
  // O_NOCTTY keeps the terminal from becoming the controlling one of the test process.
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(master, 0);
  // Both calls have to succeed before the terminal side can be opened by its name.
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  std::string err;
  int exit_code = -1;
  {
    // The stream ends with this block, before its descriptor is closed further down.
    FdOutputStream out(terminal);
    std::istringstream in("1\n");
    exit_code = testing::RunCommandLine({"--lote", "--hoja"}, in, out, err);
  }
  EXPECT_EQ(exit_code, kExitUsage);
  EXPECT_EQ(err,
            "zorvelan: --hoja: un libro .xlsx no se escribe en un terminal; "
            "diríjalo a un fichero (> notas.xlsx) o use --csv-hoja\n"
            "Pruebe «zorvelan --ayuda» para más información.\n");
  // Nothing reached the terminal.
  fcntl(master, F_SETFL, O_NONBLOCK);
  char byte = 0;
  // Nothing to read gives -1, so a result of 1 would be a byte that got through.
  EXPECT_LT(read(master, &byte, 1), 1);
  close(terminal);
  close(master);

  // The CSV goes to a terminal as text does.
  const int master2 = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(master2, 0);
  ASSERT_EQ(grantpt(master2), 0);
  ASSERT_EQ(unlockpt(master2), 0);
  const int terminal2 = open(ptsname(master2), O_RDWR | O_NOCTTY | O_CLOEXEC);
  {
    FdOutputStream out(terminal2);
    std::istringstream in("1\n");
    EXPECT_EQ(testing::RunCommandLine({"--lote", "--csv-hoja"}, in, out, err),
              kExitOk);
  }
  // The string still held the refusal from the first run, so this also shows that RunCommandLine
  // replaces what was in it.
  EXPECT_EQ(err, "");
  close(terminal2);
  close(master2);
}

// Past a sheet's rows the lines go on in the next sheet, with its own
// header; a spreadsheet's million rows, made three here.
TEST(BatchWorkbookTest, RowsPastASheetGoOnInTheNext) {
  std::istringstream in("1\n2\n3\n4\nx\n");
  std::ostringstream out;
  std::string error;
  const BatchInput inputs[] = {{"-", &in}};
  // The limit of 3 includes the header, which leaves two lines a sheet: 1 and 2, then 3 and 4,
  // then x.
  const BatchResult result =
      WriteBatchWorkbook(inputs, out, error, BuiltInDefinition(), 3);
  // The status tells of reading and writing; the rejected x does not change it.
  EXPECT_EQ(result.status, BatchStatus::kOk);
  EXPECT_EQ(error, "");
  const XlsxBook book = ReadXlsx(out.str());
  ASSERT_EQ(
      book.sheet_names,
      (std::vector<std::string>{"líneas", "líneas 2", "líneas 3", "resumen"}));
  for (std::size_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(book.sheet_names[s]);
    const XlsxSheet& sheet = book.sheets[s];
    ExpectCell(sheet, "A1", Text("número"));
    EXPECT_TRUE(CellAt(sheet, "A1").bold);
    EXPECT_EQ(sheet.frozen_pane, "frozen ySplit=1");
    EXPECT_EQ(sheet.widths.size(), 7u);
    // The numbers go on across sheets: s = 0, 1 and 2 start at 1, 3 and 5.
    ExpectCell(sheet, "A2", Number(std::to_string(2 * s + 1)));
    ExpectCell(sheet, "A4", kNoCell);
  }
  ExpectCell(book.sheets[0], "A3", Number("2"));
  ExpectCell(book.sheets[1], "A3", Number("4"));
  ExpectCell(book.sheets[2], "A3", kNoCell);
  ExpectCell(book.sheets[2], "B2", Text("x"));
  // The summary covers the whole input and not the last sheet's lines.
  ExpectCell(book.sheets[3], "B2", Number("5"));
}

TEST(BatchWorkbookTest, AFailedReadWritesNoWorkbook) {
  std::istringstream in("1\n2\n");
  // The stream is bad before the first read, so the call cannot get even one line.
  in.setstate(std::ios::badbit);
  std::ostringstream out;
  std::string error;
  const BatchInput inputs[] = {{"-", &in}};
  const BatchResult result = WriteBatchWorkbook(inputs, out, error);
  EXPECT_EQ(result.status, BatchStatus::kReadFailed);
  // The output stays empty, without so much as the start of a zip file; the failure is told by the
  // status, and error stays empty.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace zorvelan
