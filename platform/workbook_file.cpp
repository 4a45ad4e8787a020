// SPDX-License-Identifier: GPL-3.0-or-later
// libxlsxwriter writes a workbook to a named file and seeks back in it, so
// the workbook is made in a temporary file, which is copied whole to the
// stream once it is closed. The library's constant-memory mode sends each
// row to its own temporary files as the next begins.
#include "platform/workbook_file.hpp"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/input_file.hpp"
#include "platform/system_error_text.hpp"

namespace zorvelan {
namespace {

// Gathers cells into the library's workbook and, at the end, hands the finished file to a stream.
// The constructor makes the file and the workbook; AddSheet then gives the numbers by which the
// cell calls find their sheet in Library::sheets. The first failure is kept in error_ and later
// calls carry on, so a caller may write everything and look only at what CopyTo returns. Where
// there is no workbook the sheets are null and the cell calls do nothing. CopyTo closes the
// workbook, after which the object holds only the path and the error.
constexpr std::size_t kCopyBytes = std::size_t{1} << 16;
constexpr std::string_view kWhat = "el libro .xlsx";

}  // namespace

// Keeps the library's types out of the header. The format and the sheets belong to the workbook
// and go when it is closed; a null sheet is one that could not be made or is already closed.
struct WorkbookFile::Library {
  lxw_workbook* workbook = nullptr;
  lxw_format* heading = nullptr;
  std::vector<lxw_worksheet*> sheets;
  std::string folder;  // for the library's own temporary files
};

WorkbookFile::WorkbookFile() : library_(std::make_unique<Library>()) {
  std::error_code no_folder;
  library_->folder = std::filesystem::temp_directory_path(no_folder).string();
  if (no_folder) {
    // On an error the path comes back empty, which would put the file in the root folder.
    library_->folder = "/tmp";
  }
  std::string pattern = library_->folder + "/zorvelan-libro-XXXXXX";
  // mkstemp writes the name it chose over the X's in `pattern`, so path_ is set only after it
  // succeeds, and the destructor removes no file that was not created here.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    Fail("no se puede crear un fichero temporal en «" + library_->folder +
         "»: " + SystemErrorText(errno));
    return;
  }
  close(fd);
  path_ = pattern;
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // Points into a member rather than a local, so the text lasts as long as the workbook.
  options.tmpdir = library_->folder.data();
  // Past 4 GiB of cells a zip file needs the 64-bit form.
  options.use_zip64 = LXW_TRUE;
  library_->workbook = workbook_new_opt(path_.c_str(), &options);
  if (library_->workbook == nullptr) {
    Fail("no se puede crear " + std::string(kWhat) + " en «" + path_ + "»");
    return;
  }
  library_->heading = workbook_add_format(library_->workbook);
  if (library_->heading == nullptr) {
    throw std::bad_alloc();
  }
  format_set_bold(library_->heading);
}

WorkbookFile::~WorkbookFile() {
  // Null after CopyTo, which has closed the workbook already; only the file is left to remove.
  if (library_->workbook != nullptr) {
    // Closing is the library's only way to free a workbook.
    workbook_close(library_->workbook);
  }
  if (!path_.empty()) {
    unlink(path_.c_str());
  }
}

void WorkbookFile::Fail(std::string message) {
  if (error_.empty()) {
    error_ = std::move(message);
  }
}

// errno is copied before the message is built, since building it may change errno. Callers set it
// to 0 just before the library call, so that an older error is not given as the reason.
void WorkbookFile::Check(int library_error) {
  const auto error = static_cast<lxw_error>(library_error);
  if (error == LXW_NO_ERROR) {
    return;
  }
  if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) {
    throw std::bad_alloc();
  }
  // The library's errors on its files leave the system's reason in errno.
  const int system_error = errno;
  std::string message = "no se pudo escribir " + std::string(kWhat) + " (" +
                        lxw_strerror(error) + ")";
  if (system_error != 0) {
    message += ": " + SystemErrorText(system_error);
  }
  Fail(std::move(message));
}

std::size_t WorkbookFile::AddSheet(const std::string& name) {
  lxw_worksheet* sheet = nullptr;
  if (library_->workbook != nullptr) {
    sheet = workbook_add_worksheet(library_->workbook, name.c_str());
    if (sheet == nullptr) {
      Fail("no se pudo añadir la hoja «" + name + "» a " + std::string(kWhat));
    }
  }
  // A null is stored for a failed sheet too, so the numbers given out stay in step with the
  // vector.
  library_->sheets.push_back(sheet);
  return library_->sheets.size() - 1;
}

void WorkbookFile::WriteText(std::size_t sheet, std::uint32_t row,
                             std::uint16_t column, std::string_view text) {
  // at() throws for a number AddSheet never gave. The library wants a terminated string, hence the
  // copy of `text`; a NUL inside it would end the cell's text there.
  if (lxw_worksheet* s = library_->sheets.at(sheet); s != nullptr) {
    errno = 0;
    Check(worksheet_write_string(s, row, column, std::string(text).c_str(),
                                 nullptr));
  }
}

void WorkbookFile::WriteHeading(std::size_t sheet, std::uint32_t row,
                                std::uint16_t column, std::string_view text) {
  if (lxw_worksheet* s = library_->sheets.at(sheet); s != nullptr) {
    errno = 0;
    Check(worksheet_write_string(s, row, column, std::string(text).c_str(),
                                 library_->heading));
  }
}

void WorkbookFile::WriteNumber(std::size_t sheet, std::uint32_t row,
                               std::uint16_t column, double value) {
  if (lxw_worksheet* s = library_->sheets.at(sheet); s != nullptr) {
    errno = 0;
    Check(worksheet_write_number(s, row, column, value, nullptr));
  }
}

void WorkbookFile::FreezeRows(std::size_t sheet, std::uint32_t rows) {
  if (lxw_worksheet* s = library_->sheets.at(sheet); s != nullptr) {
    worksheet_freeze_panes(s, rows, 0);
  }
}

void WorkbookFile::SetColumnWidth(std::size_t sheet, std::uint16_t column,
                                  double characters) {
  if (lxw_worksheet* s = library_->sheets.at(sheet); s != nullptr) {
    errno = 0;
    Check(worksheet_set_column(s, column, column, characters, nullptr));
  }
}

WorkbookStatus WorkbookFile::CopyTo(std::ostream& out) {
  if (library_->workbook != nullptr) {
    errno = 0;
    const lxw_error closed = workbook_close(library_->workbook);
    library_->workbook = nullptr;
    // The sheets were freed with the workbook. Both are cleared before Check, which can throw:
    // otherwise the destructor would close the workbook a second time.
    library_->sheets.assign(library_->sheets.size(), nullptr);
    Check(closed);
  }
  if (!error_.empty()) {
    return WorkbookStatus::kFailed;
  }
  InputFile file = OpenInputFile(path_);
  if (!file.stream) {
    Fail("no se puede leer " + std::string(kWhat) + " hecho en «" + path_ +
         "»: " + SystemErrorText(file.error));
    return WorkbookStatus::kFailed;
  }
  std::vector<char> block(kCopyBytes);
  while (*file.stream) {
    file.stream->read(block.data(), static_cast<std::streamsize>(block.size()));
    // The last read usually comes up short, so gcount is what counts: 70000 bytes go out as 65536
    // and then 4464.
    out.write(block.data(), file.stream->gcount());
    if (!out) {
      // error() stays empty here, as the fault is the stream's and not the workbook's.
      return WorkbookStatus::kWriteFailed;
    }
  }
  // Reaching the end sets failbit as well as eofbit, so only bad() tells a real read error.
  if (file.stream->bad()) {
    Fail("no se puede leer " + std::string(kWhat) + " hecho en «" + path_ +
         "»: " + StreamErrorText(*file.stream));
    return WorkbookStatus::kFailed;
  }
  return WorkbookStatus::kOk;
}

}  // namespace zorvelan
