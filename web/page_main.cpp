// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the whole program on the browser's back end, with the
// options its address names (the page hands over its query string as the
// one argument). When it ends, the page says in one line how: the exit code
// and the elapsed-time line, with the practice's total after it; a name
// among the options that the page does not know keeps the program from
// starting, and the line says so.
#include <exception>
#include <string>
#include <string_view>

#include "app/exit_codes.hpp"
#include "app/page_options.hpp"
#include "app/program.hpp"
#include "platform/browser/browser_device.hpp"
#include "platform/browser/page_calls.hpp"
#include "platform/browser/page_speaker.hpp"
#include "platform/cp437.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"

namespace {

// The whole run on the page's device; the device has stopped the speaker
// and painted its last cells on return.
zorvelan::ProgramResult RunOnPage(const zorvelan::PageOptions& options) {
  zorvelan::PageSpeaker page_speaker;
  zorvelan::SilentSpeaker silent;
  zorvelan::BrowserDevice device(
      options.silent ? static_cast<zorvelan::Speaker&>(silent) : page_speaker);
  zorvelan::ProgramResult result;
  try {
    zorvelan::Platform platform(device);
    result = zorvelan::RunProgram(platform, options.program);
  } catch (const zorvelan::ProgramEnd& end) {
    result.exit_code = end.exit_code;
  } catch (const std::exception&) {
    result.exit_code = zorvelan::kExitInternalError;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const zorvelan::PageOptions options = zorvelan::PageOptionsFromQuery(
      argc > 1 ? std::string_view(argv[1]) : std::string_view());
  if (!options.refusal.empty()) {
    zorvelan::page::Refused(zorvelan::kExitUsage, options.refusal);
    return zorvelan::kExitUsage;
  }
  const zorvelan::ProgramResult result = RunOnPage(options);
  // The practice's total follows the elapsed time, as on the program's
  // last row.
  std::string ended_line = zorvelan::Utf8FromCp437(result.elapsed_line);
  if (!result.practice_total.empty()) {
    ended_line += "  " + zorvelan::Utf8FromCp437(result.practice_total);
  }
  zorvelan::page::Ended(result.exit_code, result.restart_requested, ended_line);
  return result.exit_code;
}
