// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of --lote are all opened before the first row, so that a
// misspelt name among several costs no half-written table.
#include "app/batch_command.hpp"

#include <memory>
#include <span>

#include "app/command_line.hpp"
#if !defined(__EMSCRIPTEN__)
#include "app/printing/batch_workbook.hpp"
#endif
#include "platform/fd_streams.hpp"
#include "platform/input_file.hpp"
#include "platform/system_error_text.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kPrefix = "--lote: ";
constexpr std::string_view kStandardInputName = "-";

std::string Quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

std::string Shown(const BatchInput& input) {
  return input.name == kStandardInputName ? std::string("la entrada estándar")
                                          : Quoted(input.name);
}

// The input as the subject of a sentence.
std::string Subject(const BatchInput& input) {
  return input.name == kStandardInputName ? Shown(input)
                                          : "el fichero " + Shown(input);
}

BatchResult Workbook(std::span<const BatchInput> inputs, std::ostream& out,
                     std::string& error,
                     const AutomatonDefinition& definition) {
#if defined(__EMSCRIPTEN__)
  // The command line refuses --hoja in this build before anything is read.
  (void)inputs;
  (void)out;
  (void)definition;
  error = "esta versión del programa no escribe libros .xlsx";
  return {};
#else
  return WriteBatchWorkbook(inputs, out, error, definition);
#endif
}

}  // namespace

int RunBatch(const BatchRequest& request, std::istream& in, std::ostream& out,
             std::ostream& err, const AutomatonDefinition& definition) {
  std::vector<std::string> names = request.names;
  if (names.empty()) {
    names.emplace_back(kStandardInputName);
  }
  std::vector<std::unique_ptr<FdInputStream>> files;
  std::vector<BatchInput> inputs;
  bool all_open = true;
  for (const std::string& name : names) {
    if (name.empty()) {
      ErrorLine(err, std::string(kPrefix) + "el nombre del FICHERO está vacío");
      all_open = false;
      continue;
    }
    if (name == kStandardInputName) {
      inputs.push_back({name, &in});
      continue;
    }
    InputFile file = OpenInputFile(name);
    if (!file.stream) {
      ErrorLine(err, std::string(kPrefix) + Quoted(name) + ": " +
                         SystemErrorText(file.error));
      all_open = false;
      continue;
    }
    inputs.push_back({name, file.stream.get()});
    files.push_back(std::move(file.stream));
  }
  if (!all_open) {
    return kExitUsage;
  }
  // Rows written into the file being read would be read again, without
  // end: the same file on both sides is refused before anything is written.
  if (const auto output = StreamFileIdentity(out)) {
    for (const BatchInput& input : inputs) {
      if (StreamFileIdentity(*input.stream) == output) {
        ErrorLine(err, std::string(kPrefix) + Subject(input) +
                           " es también la salida");
        return kExitUsage;
      }
    }
  }
  // To a terminal every row is shown as soon as it is made; to a file or a
  // pipe the rows are written a buffer at a time, as other tools do.
  BatchOptions options = request.options;
  options.rows_at_once = StreamIsTerminal(out);
  std::string workbook_error;
  const BatchResult result =
      request.workbook
          ? Workbook(inputs, out, workbook_error, definition)
          : WriteBatchTable(inputs, out, options, definition);
  if (!workbook_error.empty()) {
    ErrorLine(err, std::string(kPrefix) + workbook_error);
    return kExitUsage;
  }
  if (result.status == BatchStatus::kReadFailed) {
    const BatchInput& failed = inputs.at(result.failed_input);
    ErrorLine(err, std::string(kPrefix) + "la lectura de " + Shown(failed) +
                       " falló (filas escritas: " +
                       std::to_string(result.counts.lines) +
                       "): " + StreamErrorText(*failed.stream));
    return kExitUsage;
  }
  return AllAccepted(result.counts) ? kExitOk : kExitRejected;
}

}  // namespace zorvelan
