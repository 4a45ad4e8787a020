// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what --lote's rows show: the CSV guarded against formulas and
// in its spreadsheet form, the table of several inputs with a file column
// and a summary for each, a byte order mark skipped, control characters
// made visible, and a huge line shown by its start and its length.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/printing/batch_table.hpp"

namespace zorvelan {
namespace {

std::string Table(const std::vector<std::pair<std::string, std::string>>& files,
                  const BatchOptions& options = {}) {
  std::vector<std::istringstream> streams;
  streams.reserve(files.size());
  std::vector<BatchInput> inputs;
  for (const auto& [name, text] : files) {
    streams.emplace_back(text);
    inputs.push_back({name, &streams.back()});
  }
  std::ostringstream out;
  EXPECT_EQ(WriteBatchTable(inputs, out, options).status, BatchStatus::kOk);
  return out.str();
}

std::string Csv(const std::string& text,
                CsvDialect dialect = CsvDialect::kRfc4180) {
  return Table({{"-", text}}, {.format = BatchFormat::kCsv, .csv = dialect});
}

// The CSV row of a line, without the header.
std::string CsvRow(const std::string& line) {
  const std::string csv = Csv(line + "\n");
  return csv.substr(csv.find("\r\n") + 2);
}

TEST(BatchTableFormsTest, CsvFieldsThatASpreadsheetWouldRun) {
  struct Row {
    const char* name;
    std::string line;
    std::string row;
  };
  const Row rows[] = {
      {"a formula", "=1+1",
       "1,\"'=1+1\",RECHAZA,,106,Formato Numérico "
       "Inválido,1\r\n"},
      {"a formula after blanks", " =1",
       "1,\"' =1\",RECHAZA,,106,Formato "
       "Numérico Inválido,1\r\n"},
      {"a reference", "@A1",
       "1,\"'@A1\",RECHAZA,,106,Formato Numérico "
       "Inválido,1\r\n"},
      {"a sum after a plus", "+A1",
       "1,\"'+A1\",RECHAZA,,106,Formato "
       "Numérico Inválido,2\r\n"},
      {"a sum after a minus", "-1+1",
       "1,\"'-1+1\",RECHAZA,,106,Formato "
       "Numérico Inválido,3\r\n"},
      {"a negative number stays", "-12", "1,\"-12\",ACEPTA,-12,,,\r\n"},
      {"a signed number stays", "+7", "1,\"+7\",ACEPTA,7,,,\r\n"},
      {"blanks and a sign stay", " - 12 ", "1,\" - 12 \",ACEPTA,-12,,,\r\n"},
      {"a sign alone stays", "-",
       "1,\"-\",RECHAZA,,106,Formato Numérico "
       "Inválido,2\r\n"},
      // A tab shows as its code, so it cannot start a field.
      {"a tab", "\t=1",
       "1,\"<U+0009>=1\",RECHAZA,,106,Formato Numérico "
       "Inválido,1\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CsvRow(row.line), row.row);
  }
}

TEST(BatchTableFormsTest, CsvForASpanishSpreadsheet) {
  EXPECT_EQ(Csv("12\n12345678901\n1;2\n", CsvDialect::kSpreadsheetEs),
            "\xEF\xBB\xBF"
            "número;línea;veredicto;valor;error;motivo;posición\r\n"
            "1;\"12\";ACEPTA;12;;;\r\n"
            "2;\"12345678901\";NO VÁLIDA;;;\"tiene 11 caracteres; el campo "
            "admite 10\";\r\n"
            "3;\"1;2\";NO VÁLIDA;;;el carácter 2 no se puede escribir en el "
            "campo;\r\n");
}

TEST(BatchTableFormsTest, SeveralInputsAsText) {
  EXPECT_EQ(Table({{"clase.txt", "12\nx\n"}, {"-", "40000"}}),
            "fichero               n.º  línea         veredicto  valor o "
            "error                  posición\n"
            "clase.txt               1  \"12\"          ACEPTA     12\n"
            "clase.txt               2  \"x\"           RECHAZA    106 "
            "Formato Numérico Inválido  1\n"
            "(entrada estándar)      1  \"40000\"       RECHAZA    201 Error "
            "En El Rango          5\n"
            "\n"
            "clase.txt:\n"
            "  Líneas: 2\n"
            "  Aceptadas: 1\n"
            "  Rechazadas por el error 106: 1\n"
            "  Rechazadas por el error 201: 0\n"
            "  No válidas (el campo de entrada no las toma): 0\n"
            "\n"
            "(entrada estándar):\n"
            "  Líneas: 1\n"
            "  Aceptadas: 0\n"
            "  Rechazadas por el error 106: 0\n"
            "  Rechazadas por el error 201: 1\n"
            "  No válidas (el campo de entrada no las toma): 0\n"
            "\n"
            "En total:\n"
            "  Líneas: 3\n"
            "  Aceptadas: 1\n"
            "  Rechazadas por el error 106: 1\n"
            "  Rechazadas por el error 201: 1\n"
            "  No válidas (el campo de entrada no las toma): 0\n");
}

// A file's name is shown as a line is, its control characters visible,
// and guarded in CSV as a line is.
TEST(BatchTableFormsTest, SeveralInputsAsCsv) {
  EXPECT_EQ(Table({{"a\x1b[2J", "1\n"}, {"=b", "2\n"}},
                  {.format = BatchFormat::kCsv}),
            "fichero,número,línea,veredicto,valor,error,motivo,posición\r\n"
            "a<U+001B>[2J,1,\"1\",ACEPTA,1,,,\r\n"
            "\"'=b\",1,\"2\",ACEPTA,2,,,\r\n");
}

TEST(BatchTableFormsTest, AByteOrderMarkAtEachInputsStartIsSkipped) {
  const std::string marked =
      "\xEF\xBB\xBF"
      "12\n";
  const std::string table = Table({{"a", marked}, {"b", marked}});
  EXPECT_NE(table.find("a            1  \"12\"          ACEPTA     12\n"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("b            1  \"12\"          ACEPTA     12\n"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("En total:\n  Líneas: 2\n  Aceptadas: 2\n"),
            std::string::npos)
      << table;
}

TEST(BatchTableFormsTest, ControlCharactersInARowAreVisible) {
  struct Row {
    const char* name;
    std::string line;
    std::string shown;
  };
  const Row rows[] = {
      {"CSI as one C1 code",
       "\xC2\x9B"
       "2J",
       "\"<U+009B>2J\""},
      {"the last C1 code", "1\xC2\x9F", "\"1<U+009F>\""},
      {"right-to-left override",
       "\xE2\x80\xAE"
       "21",
       "\"<U+202E>21\""},
      {"first isolate", "1\xE2\x81\xA6", "\"1<U+2066>\""},
      {"pop directional isolate", "1\xE2\x81\xA9", "\"1<U+2069>\""},
      {"escape as its code", "\x1b[2J", "\"<U+001B>[2J\""},
      {"a plain accented letter stays", "ñ", "\"ñ\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const BatchFormat format : {BatchFormat::kText, BatchFormat::kCsv}) {
      const std::string table =
          Table({{"-", row.line + "\n"}}, {.format = format});
      EXPECT_NE(table.find(row.shown), std::string::npos) << table;
      EXPECT_EQ(table.find("\xC2\x9B"), std::string::npos);
      EXPECT_EQ(table.find("\x1b"), std::string::npos);
      EXPECT_EQ(table.find("\xE2\x80\xAE"), std::string::npos);
    }
  }
}

// A line of `length` sevens, made as it is read and never held whole.
class LongLine : public std::streambuf {
 public:
  explicit LongLine(std::size_t length) : left_(length) {}

 protected:
  int_type underflow() override {
    if (left_ == 0) {
      return traits_type::eof();
    }
    const std::size_t n = std::min(left_, block_.size());
    left_ -= n;
    setg(block_.data(), block_.data(), block_.data() + n);
    return traits_type::to_int_type('7');
  }

 private:
  std::size_t left_;
  std::string block_ = std::string(1 << 16, '7');
};

// A huge line's row shows its start and its length, in a row of the usual
// size: the line is not echoed back whole.
TEST(BatchTableFormsTest, AHugeLineIsShownByItsStartAndLength) {
  constexpr std::size_t kLength = std::size_t{1} << 26;
  LongLine line(kLength);
  std::istream in(&line);
  std::ostringstream out;
  const BatchInput input{"-", &in};
  const BatchResult result = WriteBatchTable({&input, 1}, out, {});
  EXPECT_EQ(result.counts.not_valid, 1u);
  const std::string table = out.str();
  EXPECT_LT(table.size(), 1000u);
  EXPECT_NE(table.find("    1  \"" + std::string(40, '7') +
                       "…\"  NO VÁLIDA  tiene 67108864 caracteres; el campo "
                       "admite 10\n"),
            std::string::npos)
      << table;
}

// A line shown cut says its length also when its fault is what is given.
TEST(BatchTableFormsTest, ACutLineWithAFaultSaysItsLength) {
  const std::string table = Table({{"-", std::string(50, '1') + ";\n"}});
  EXPECT_NE(table.find("\"" + std::string(40, '1') +
                       "…\"  NO VÁLIDA  el carácter 51 no se puede escribir "
                       "en el campo; la línea tiene 51 caracteres\n"),
            std::string::npos)
      << table;
}

}  // namespace
}  // namespace zorvelan
