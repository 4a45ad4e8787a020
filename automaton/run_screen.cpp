#include "automaton/run_screen.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "automaton/automaton_core_step.hpp"
#include "messages/error_box.hpp"
#include "messages/exits.hpp"
#include "messages/session.hpp"
#include "messages/sound_cues.hpp"
#include "messages/worded_message.hpp"
#include "platform/cp437.hpp"
#include "platform/screen_landmarks.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/console_wrappers.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

constexpr std::int16_t kBarColumn = 12;
constexpr std::int16_t kBarRow = 13;
constexpr int kBarCells = 57;
constexpr int kFirstFillCells = 30;
constexpr std::uint16_t kBarStepMs = 500;
constexpr std::uint16_t kStepPauseMs = 100;
constexpr std::uint32_t kToneRange = 1000;
constexpr std::uint16_t kToneMs = 50;
constexpr std::uint8_t kShadedBlock = 178;
constexpr std::uint8_t kFullBlock = 219;

// Every character read costs a pause, the percentage of the line not yet
// read (halves to the even neighbour), and a random tone.
void ShowProgress(Session& session, double remaining, double total) {
  Pause(session, kStepPauseMs);
  const auto percentage = static_cast<std::int32_t>(
      std::nearbyint(std::fabs(remaining / total * 100)));
  WriteAt(session, 42, 14, kWhite, kBlue,
          std::string(landmarks::kProgressLabel) + std::to_string(percentage) +
              "%     ");
  if (session.sound_enabled) {
    Tone(session,
         static_cast<std::uint16_t>(session.machine().RandomBelow(kToneRange)),
         kToneMs);
  }
}

[[noreturn]] void SystemError(Session& session) {
  ScreenImage before_box;
  const auto fg = static_cast<std::uint8_t>(session.display.error_foreground);
  const auto bg = static_cast<std::uint8_t>(session.display.error_background);
  HideCursor(session);
  SaveScreen(session, before_box);
  session.console().SetWindow(1, 1, kColumns, kRows);
  DrawWindow(session, 17, 9, 65, 17, fg, bg, true, 0, ' ', 2,
             landmarks::kMessageTitle);
  SetColors(session, fg, bg);
  session.console().CursorTo(30, 13);
  session.console().ConsoleWrite("ERROR DEL SISTEMA"_cp437);
  session.console().CursorTo(26, 16);
  session.console().ConsoleWrite("PULSE  <ENTER>  PARA  CONTINUAR"_cp437);
  // Sounds whatever the sound setting: the program is about to end.
  AlarmSweep(session, 3);
  WaitEnter(session);
  RestoreScreen(session, before_box);
  FatalExit(session, "ERROR DEL SISTEMA"_cp437);
}

void FillBar(Toolkit& tk, int cells) {
  SetColors(tk, kWhite, kBlue);
  Bright(tk);
  tk.console().CursorTo(kBarColumn, kBarRow);
  const char block = static_cast<char>(kFullBlock);
  for (int i = 0; i < cells; ++i) {
    tk.console().ConsoleWrite(block);
    tk.console().WaitMs(kBarStepMs);
  }
}

// The run window with its labels and the shaded bar, then the bar's first
// 30 blocks: 15 seconds before the first character is read.
void DrawRunWindow(Session& session) {
  DrawWindow(session, 10, 11, 70, 15, kWhite, kBlue, true, 0, ' ', 2,
             landmarks::kRunTitle);
  SetColors(session, kWhite, kBlue);
  session.console().CursorTo(11, 14);
  session.console().ConsoleWrite(" 0% ");
  session.console().CursorTo(63, 14);
  session.console().ConsoleWrite("  100% ");

  // The bar's shaded cells are in the start-up attribute, not white on blue.
  SetColors(session, kWhite, kBlue);
  Normal(session);
  session.console().CursorTo(kBarColumn, kBarRow);
  session.console().ConsoleWrite(
      std::string(kBarCells, static_cast<char>(kShadedBlock)));
  FillBar(session, kFirstFillCells);
}

// A rejection's error box: the numbered message of the integer automaton,
// or, for a plain one, which has no numbers, the reason in words.
void ShowRejection(Session& session, const AutomatonDefinition& definition,
                   const StepRecord& step, const RunObserver& observer) {
  const std::int16_t rows_up = observer.ErrorBoxRowsUp();
  const StepDescription described = DescribeStep(definition, step);
  if (described.error_code != 0) {
    ShowErrorMessage(session, static_cast<std::int16_t>(described.error_code),
                     rows_up);
    return;
  }
  std::string reason = observer.RejectionReason(definition, step);
  // A sentence in the box: the reason's first letter (plain ASCII) in
  // capitals and a full stop.
  if (reason.front() >= 'a' && reason.front() <= 'z') {
    reason.front() = static_cast<char>(reason.front() - 'a' + 'A');
  }
  reason += '.';
  const WordedMessage message =
      LayOutWordedMessage("Línea Rechazada"_cp437, reason);
  ShowErrorMessage(session, message.Lines(), rows_up);
}

// One character read: its pause, percentage and tone, the observer's turn,
// and a rejection's error box.
void ShowStep(Session& session, const AutomatonDefinition& definition,
              const StepRecord& step, const AutomatonRun& run,
              const BlankCounters& blanks, double total,
              RunObserver& observer) {
  ShowProgress(session, run.remaining_count, total);
  if (step.internal_error) {
    SystemError(session);
  }
  observer.AfterStep(session, step, run, blanks);
  if (step.done && step.error_code != 0) {
    ShowRejection(session, definition, step, observer);
  }
}

// The whole bar, from its first cell, at the observer's pace.
void FinalFill(Session& session, const RunObserver& observer) {
  Console& console = session.console();
  const std::uint32_t pace = console.wait_divisor();
  console.SetWaitDivisor(pace * observer.FinalFillSpeedUp());
  FillBar(session, kBarCells);
  console.SetWaitDivisor(pace);
}

}  // namespace

ScanOutcome RunAutomaton(Session& session, std::string_view line,
                         const AutomatonDefinition& definition,
                         RunObserver& observer) {
  const auto total = static_cast<double>(line.size());
  ScreenImage run_image;
  ScreenImage bar_image;
  HideCursor(session);
  SaveScreen(session, run_image);
  DrawRunWindow(session);
  SaveScreen(session, bar_image);

  AutomatonRun run = StartRun(line, definition);
  BlankCounters blanks;
  WriteAt(session, 42, 14, kWhite, kBlue,
          std::string(landmarks::kProgressLabel) + "100%     ");
  observer.BeforeFirstStep(session, run);
  if (!run.done) {
    observer.BeforeStep(session, run, blanks);
  }
  RunSteps(run, blanks, definition,
           [&](const StepRecord& step, const AutomatonRun& stepped) {
             ShowStep(session, definition, step, stepped, blanks, total,
                      observer);
             if (!stepped.done) {
               observer.BeforeStep(session, stepped, blanks);
             }
           });
  const bool rejected = run.error_code != 0;
  const ScanOutcome outcome{
      .value = static_cast<std::int16_t>(std::lround(run.accumulator)),
      .error_code = run.error_code,
      .error_index = rejected ? run.error_index : std::uint16_t{0},
      .blank_count = blanks.blank_count,
      .internal_error = false};

  HideCursor(session);
  // The bar as its first 30 blocks left it, without the countdown.
  RestoreScreen(session, bar_image);
  observer.BeforeFinalFill(session);
  FinalFill(session, observer);
  RestoreScreen(session, run_image);
  observer.AfterRunWindow(session);
  SetColors(session, kWhite, kBlack);
  return outcome;
}

ScanOutcome RunAutomaton(Session& session, std::string_view line,
                         const AutomatonDefinition& definition) {
  UnwatchedRun unwatched;
  return RunAutomaton(session, line, definition, unwatched);
}

}  // namespace zorvelan
