#include "automaton/run_screen.hpp"

#include <cmath>
#include <string>

#include "automaton/step_panel.hpp"
#include "input/line_editor.hpp"
#include "messages/error_box.hpp"
#include "messages/exits.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/windows.hpp"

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
void ShowProgress(Toolkit& tk, double remaining, double total) {
  Pause(tk, kStepPauseMs);
  const auto percentage = static_cast<std::int32_t>(
      std::nearbyint(std::fabs(remaining / total * 100)));
  WriteAt(tk, 42, 14, kWhite, kBlue,
          std::string("UN MOMENTO: "_cp437) + std::to_string(percentage) +
              "%     ");
  if (tk.settings.sound_enabled) {
    Tone(tk, static_cast<std::uint16_t>(tk.machine().RandomBelow(kToneRange)),
         kToneMs);
  }
}

[[noreturn]] void SystemError(Toolkit& tk) {
  ScreenImage before_box;
  const auto fg = static_cast<std::uint8_t>(tk.settings.error_foreground);
  const auto bg = static_cast<std::uint8_t>(tk.settings.error_background);
  HideCursor(tk);
  SaveScreen(tk, before_box);
  tk.console().SetWindow(1, 1, kColumns, kRows);
  DrawWindow(tk, 17, 9, 65, 17, fg, bg, true, 0, ' ', 2,
             " MENSAJE DE ERROR "_cp437);
  SetColors(tk, fg, bg);
  tk.console().CursorTo(30, 13);
  tk.console().ConsoleWrite("ERROR DEL SISTEMA"_cp437);
  tk.console().CursorTo(26, 16);
  tk.console().ConsoleWrite("PULSE  <ENTER>  PARA  CONTINUAR"_cp437);
  // Sounds whatever the sound setting: the program is about to end.
  AlarmSweep(tk, 3);
  WaitEnter(tk);
  RestoreScreen(tk, before_box);
  FatalExit(tk, "ERROR DEL SISTEMA"_cp437);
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

void RunAutomaton(Toolkit& tk, SharedLineState& shared, ProgramLeaver& leaver,
                  std::int16_t& result_value, std::uint16_t& error_position,
                  const InputField& field, const TransitionTableType& table,
                  const RunScreenOptions& options) {
  shared.blanks.blank_count = 0;
  shared.help_requested = false;

  std::string line;
  bool accepted = false;
  bool not_cancelled = false;
  EditLine(tk, field.column, field.row, field.foreground, field.background,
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
  HideCursor(tk);
  SaveScreen(tk, run_image);
  DrawWindow(tk, 10, 11, 70, 15, kWhite, kBlue, true, 0, ' ', 2,
             " Automata en Operación "_cp437);
  SetColors(tk, kWhite, kBlue);
  tk.console().CursorTo(11, 14);
  tk.console().ConsoleWrite(" 0% ");
  tk.console().CursorTo(63, 14);
  tk.console().ConsoleWrite("  100% ");

  // The bar's shaded cells are in the start-up attribute, not white on blue.
  SetColors(tk, kWhite, kBlue);
  Normal(tk);
  tk.console().CursorTo(kBarColumn, kBarRow);
  tk.console().ConsoleWrite(
      std::string(kBarCells, static_cast<char>(kShadedBlock)));
  FillBar(tk, kFirstFillCells);
  SaveScreen(tk, bar_image);

  AutomatonRun run = StartRun(line);
  shared.blanks.blank_count = 0;
  WriteAt(tk, 42, 14, kWhite, kBlue, "UN MOMENTO: 100%     "_cp437);
  // Step by step, the student moves the run on until Esc lets the rest go
  // at the normal pace; the panel goes on showing every step.
  bool stopping = options.step_by_step;
  if (options.step_by_step) {
    DrawStepPanelStart(tk, line, table, StepPanelPrompt::kNext);
    stopping = WaitForNextStep(tk);
  }
  RunSteps(
      run, shared.blanks, table,
      [&](const StepRecord& step, const AutomatonRun& stepped) {
        ShowProgress(tk, stepped.remaining_count, total);
        if (step.internal_error) {
          SystemError(tk);
        }
        const bool rejected = step.done && step.error_code != 0;
        if (options.step_by_step) {
          StepPanelPrompt prompt = StepPanelPrompt::kNone;
          if (stopping && !rejected) {
            prompt =
                step.done ? StepPanelPrompt::kFinish : StepPanelPrompt::kNext;
          }
          DrawStepPanel(tk, line, step, stepped.sign, table, prompt);
        }
        if (step.done) {
          if (rejected) {
            ShowErrorMessage(tk, static_cast<std::int16_t>(step.error_code));
            error_position = stepped.error_index;
          } else {
            error_position = 0;
          }
        }
        // A rejection's error box has already waited for the student.
        if (stopping && !rejected) {
          stopping = WaitForNextStep(tk);
        }
      });
  result_value = static_cast<std::int16_t>(std::lround(run.accumulator));

  HideCursor(tk);
  RestoreScreen(tk, bar_image);
  FillBar(tk, kBarCells);
  RestoreScreen(tk, run_image);
  SetColors(tk, kWhite, kBlack);
}

}  // namespace zorvelan
