// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet workbook (.xlsx) made with libxlsxwriter: sheets of text
// and number cells written row by row, in a temporary file of the
// system's, then copied to a stream, which may be a pipe that cannot seek
// back as a zip file's writer does. Rows go to the disk as they are
// written, so a workbook of a million rows takes no more memory than one
// of ten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace zorvelan {

enum class WorkbookStatus : std::uint8_t {
  kOk,
  kFailed,       // making the workbook failed: error() says why
  kWriteFailed,  // the stream it was copied to failed
};

class WorkbookFile {
 public:
  // The rows a sheet holds at most, its header row among them.
  static constexpr std::uint32_t kMaxRows = 1048576;  // 2^20

  WorkbookFile();
  WorkbookFile(const WorkbookFile&) = delete;
  WorkbookFile& operator=(const WorkbookFile&) = delete;
  ~WorkbookFile();

  // Empty while everything has gone well; what failed first, in Spanish.
  [[nodiscard]] const std::string& error() const { return error_; }

  // A new sheet after the others (a name of up to 31 characters, none of
  // []:*?/\); its number, for the calls below.
  std::size_t AddSheet(const std::string& name);
  // Rows of a sheet are written in order, each row's cells in any order.
  void WriteText(std::size_t sheet, std::uint32_t row, std::uint16_t column,
                 std::string_view text);
  // A header row's text: bold.
  void WriteHeading(std::size_t sheet, std::uint32_t row, std::uint16_t column,
                    std::string_view text);
  void WriteNumber(std::size_t sheet, std::uint32_t row, std::uint16_t column,
                   double value);
  // The first `rows` rows stay in view as the rest scrolls.
  void FreezeRows(std::size_t sheet, std::uint32_t rows);
  // A column as wide as this many characters of the default font.
  void SetColumnWidth(std::size_t sheet, std::uint16_t column,
                      double characters);

  // Finishes the workbook and writes it to `out`; the workbook takes no
  // more cells after it.
  [[nodiscard]] WorkbookStatus CopyTo(std::ostream& out);

 private:
  struct Library;

  void Check(int library_error);
  void Fail(std::string message);

  std::unique_ptr<Library> library_;
  std::string path_;  // the temporary file, removed with the object
  std::string error_;
};

}  // namespace zorvelan
