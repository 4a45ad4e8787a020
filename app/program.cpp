#include "app/program.hpp"

#include "app/main_loop.hpp"
#include "platform/cp437.hpp"
#include "platform/program_end.hpp"

namespace zorvelan {
namespace {

// How the report names the program's own automaton, which has no file.
constexpr std::string_view kBuiltInReportName = "enteros";

}  // namespace

ProgramResult RunProgram(Platform& platform, const ProgramOptions& options,
                         const AutomatonDefinition& definition) {
  platform.console.SetWaitDivisor(options.fast ? kFastWaitDivisor : 1);
  if (options.construction) {
    ProgramResult shown;
    shown.exit_code = ShowConstruction(platform, *options.construction) ? 0 : 2;
    return shown;
  }
  Program program(
      platform,
      RunScreenOptions{.step_by_step = options.step_by_step,
                       .final_fill_speed_up = kFastWaitDivisor,
                       .automaton_name = options.automaton_name,
                       .practice = options.practice,
                       .report_path = options.report_path,
                       .report_form = options.report_spreadsheet
                                          ? ReportForm::kSpreadsheet
                                          : ReportForm::kCsv,
                       .student = options.student,
                       .report_automaton = options.automaton_name.empty()
                                               ? std::string(kBuiltInReportName)
                                               : options.automaton_name,
                       .exercises = options.exercises,
                       .escape_allowed = options.escape_allowed,
                       .compared = options.compared,
                       .first_line = options.first_line,
                       .follower = options.follower},
      definition);
  ProgramResult result;
  try {
    program.Run();
  } catch (const ProgramEnd& end) {
    result.exit_code = end.exit_code;
    result.restart_requested = end.kind == ProgramEnd::Kind::kRestart;
  }
  result.elapsed_line = program.session().clock.last_line;
  result.fatal_message = program.session().fatal_message;
  result.practice_total = program.practice_total_line();
  return result;
}

std::string LinesForTheNormalScreen(const ProgramResult& result) {
  std::string lines;
  for (const std::string* line :
       {&result.fatal_message, &result.elapsed_line, &result.practice_total}) {
    if (!line->empty()) {
      lines += Utf8FromCp437(*line) + "\n";
    }
  }
  return lines;
}

}  // namespace zorvelan
