#include "automaton/run_screen.hpp"

#include <cmath>
#include <string>

#include "automaton/step_panel.hpp"
#include "input/edit_line.hpp"
#include "messages/error_box.hpp"
#include "messages/exits.hpp"
#include "messages/session.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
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
          std::string("UN MOMENTO: "_cp437) + std::to_string(percentage) +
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
             " MENSAJE DE ERROR "_cp437);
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

}  // namespace

void RunAutomaton(Session& session, SharedLineState& shared,
                  ProgramLeaver& leaver, std::int16_t& result_value,
                  std::uint16_t& error_position, const InputField& field,
                  const AutomatonDefinition& definition,
                  const RunScreenOptions& options) {
  shared.blanks.blank_count = 0;
  shared.help_requested = false;

  std::string line;
  bool accepted = false;
  bool not_cancelled = false;
  EditLine(session, field.column, field.row, field.foreground, field.background,
           line, field.length, false, accepted, not_cancelled);
  if (line.empty()) {
    if (not_cancelled && !accepted) {
      shared.help_requested = true;
      return;
    }
    leaver.LeaveFromInput();
  }

  shared.input_text = line;
  const auto total = static_cast<double>(line.size());

  ScreenImage run_image;
  ScreenImage bar_image;
  HideCursor(session);
  SaveScreen(session, run_image);
  DrawWindow(session, 10, 11, 70, 15, kWhite, kBlue, true, 0, ' ', 2,
             " Automata en Operación "_cp437);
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
  SaveScreen(session, bar_image);

  AutomatonRun run = StartRun(line);
  shared.blanks.blank_count = 0;
  WriteAt(session, 42, 14, kWhite, kBlue, "UN MOMENTO: 100%     "_cp437);
  // Step by step, the student moves the run on until Esc lets the rest go
  // at the normal pace; the panel goes on showing every step.
  bool stopping = options.step_by_step;
  StepPanelBand panel;
  if (options.step_by_step) {
    panel = StepPanelBefore(line, definition, StepPanelPrompt::kNext);
    panel.Show(session);
    stopping = WaitForNextStep(session);
  }
  const std::int16_t error_box_rows_up =
      options.step_by_step ? kErrorBoxRowsUpOverStepPanel : 0;
  RunSteps(run, shared.blanks, definition,
           [&](const StepRecord& step, const AutomatonRun& stepped) {
             ShowProgress(session, stepped.remaining_count, total);
             if (step.internal_error) {
               SystemError(session);
             }
             const bool rejected = step.done && step.error_code != 0;
             if (options.step_by_step) {
               StepPanelPrompt prompt = StepPanelPrompt::kNone;
               if (stopping && !rejected) {
                 prompt = step.done ? StepPanelPrompt::kFinish
                                    : StepPanelPrompt::kNext;
               }
               panel = StepPanelAfter(line, step, stepped.sign,
                                      shared.blanks.blank_count, definition,
                                      prompt);
               panel.Show(session);
             }
             if (step.done) {
               if (rejected) {
                 ShowErrorMessage(session,
                                  static_cast<std::int16_t>(step.error_code),
                                  error_box_rows_up);
                 error_position = stepped.error_index;
               } else {
                 error_position = 0;
               }
             }
             // A rejection's error box has already waited for the student.
             if (stopping && !rejected) {
               stopping = WaitForNextStep(session);
               // The panel stays up to the result window's answer, and no
               // longer asks for the key just given.
               if (step.done) {
                 panel = StepPanelAfter(line, step, stepped.sign,
                                        shared.blanks.blank_count, definition,
                                        StepPanelPrompt::kNone);
                 panel.Show(session);
               }
             }
           });
  result_value = static_cast<std::int16_t>(std::lround(run.accumulator));

  HideCursor(session);
  RestoreScreen(session, bar_image);
  if (!options.step_by_step) {
    FillBar(session, kBarCells);
    RestoreScreen(session, run_image);
  } else {
    // The bar's image and the run's were taken before the panel: it is
    // drawn again over each, and what lies beneath it kept for the main
    // loop.
    panel.Show(session);
    Console& console = session.console();
    const std::uint32_t pace = console.wait_divisor();
    console.SetWaitDivisor(pace * options.final_fill_speed_up);
    FillBar(session, kBarCells);
    console.SetWaitDivisor(pace);
    RestoreScreen(session, run_image);
    SaveScreen(session, shared.beneath_step_panel);
    panel.Show(session);
  }
  SetColors(session, kWhite, kBlack);
}

void TakeAwayStepPanel(Session& session, SharedLineState& shared) {
  if (shared.beneath_step_panel.holds_image()) {
    RestoreScreen(session, shared.beneath_step_panel);
  }
}

}  // namespace zorvelan
