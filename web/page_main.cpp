// The page's program: the whole program on the browser's back end. When it
// ends, the page says in one line how: the exit code and the elapsed-time
// line.
#include <exception>
#include <string>

#include "app/program.hpp"
#include "platform/browser/browser_device.hpp"
#include "platform/browser/page_calls.hpp"
#include "platform/cp437.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"

namespace {

constexpr int kFailureExitCode = 70;  // an internal error escaped

}  // namespace

int main() {
  zorvelan::BrowserDevice device;
  zorvelan::ProgramResult result;
  try {
    zorvelan::Platform platform(device);
    result = zorvelan::RunProgram(platform);
  } catch (const zorvelan::ProgramEnd& end) {
    result.exit_code = end.exit_code;
  } catch (const std::exception&) {
    result.exit_code = kFailureExitCode;
  }
  device.SpeakerOff();
  device.Paint();
  zorvelan::page::Ended(result.exit_code, result.restart_requested,
                        zorvelan::Utf8FromCp437(result.elapsed_line));
  return result.exit_code;
}
