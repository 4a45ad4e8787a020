// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the whole program on the browser's back end, with the
// options its address names (the page hands over its query string as the
// one argument). When it ends, the page says in one line how: the exit code
// and the elapsed-time line; a name among the options that the page does
// not know keeps the program from starting, and the line says so, as does
// an automaton of ?automata=NOMBRE that is not there or cannot be used. An
// automaton's file chosen or dropped on the page while the program runs
// starts it again on that automaton; one that cannot be used is refused,
// and the program goes on with its own.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/exit_codes.hpp"
#include "app/page_automaton.hpp"
#include "app/page_options.hpp"
#include "app/program.hpp"
#include "platform/browser/browser_device.hpp"
#include "platform/browser/page_calls.hpp"
#include "platform/browser/page_speaker.hpp"
#include "platform/cp437.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"

namespace {

zorvelan::PageAutomatonRead ReadFile(const zorvelan::page::PageFile& file) {
  return zorvelan::ReadPageAutomaton({file.name, file.bytes, file.form});
}

// The whole run on the page's device; the device has stopped the speaker
// and painted its last cells on return. A usable file the page hands over
// meanwhile ends the run into `next`.
zorvelan::ProgramResult RunOnPage(
    const zorvelan::PageOptions& options,
    const zorvelan::AutomatonDefinition& definition,
    std::optional<zorvelan::AutomatonDefinition>& next) {
  zorvelan::PageSpeaker page_speaker;
  zorvelan::SilentSpeaker silent;
  const auto take_file = [&next](const zorvelan::page::PageFile& file) {
    zorvelan::PageAutomatonRead read = ReadFile(file);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
      zorvelan::page::AutomatonRefused(*refusal);
      return;
    }
    next = std::move(std::get<zorvelan::AutomatonDefinition>(read));
    zorvelan::page::AutomatonLoaded(file.name);
    throw zorvelan::ProgramEnd{zorvelan::ProgramEnd::Kind::kRestart, 0};
  };
  zorvelan::BrowserDevice device(
      options.silent ? static_cast<zorvelan::Speaker&>(silent) : page_speaker,
      take_file);
  zorvelan::ProgramResult result;
  try {
    zorvelan::Platform platform(device);
    result = zorvelan::RunProgram(platform, options.program, definition);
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
  zorvelan::AutomatonDefinition definition = zorvelan::BuiltInDefinition();
  if (!options.automaton_name.empty()) {
    const std::optional<zorvelan::page::PageFile> file =
        zorvelan::page::FetchAutomaton(options.automaton_name);
    zorvelan::PageAutomatonRead read =
        file ? ReadFile(*file)
             : zorvelan::NoPageAutomatonText(options.automaton_name);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
      zorvelan::page::Refused(zorvelan::kExitUsage, *refusal);
      return zorvelan::kExitUsage;
    }
    definition = std::move(std::get<zorvelan::AutomatonDefinition>(read));
    zorvelan::page::AutomatonLoaded(file->name);
  }
  for (;;) {
    std::optional<zorvelan::AutomatonDefinition> next;
    const zorvelan::ProgramResult result = RunOnPage(options, definition, next);
    if (next) {
      definition = std::move(*next);
      continue;
    }
    zorvelan::page::Ended(result.exit_code, result.restart_requested,
                          zorvelan::Utf8FromCp437(result.elapsed_line));
    return result.exit_code;
  }
}
