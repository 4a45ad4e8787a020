/*
 * Holds the two endings that never return, plus the editor module's start-up. Both endings reset
 * the colours, clear the screen, write their text and finish in Terminate with their own exit
 * code. HeapExhausted needs only a Toolkit and waits for Enter, while FatalExit needs a Session
 * for the stored message and the time report, and does not wait.
 */
#include "messages/exits.hpp"

#include "messages/elapsed_time.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
#include "platform/exit_codes.hpp"
#include "toolkit/console_wrappers.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

constexpr std::int16_t kHeapOverflowSweeps = 5;

void PlainScreen(Toolkit& tk) {
  SetColors(tk, 15, 0);
  Normal(tk);
}

}  // namespace

void HeapExhausted(Toolkit& tk) {
  // Overwrites the saved mode with the one in force now, so both SetTextMode calls below set the
  // mode found on entry.
  tk.display.saved_text_mode = tk.console().text_mode();
  PlainScreen(tk);
  ClearAll(tk);
  SetCursorShape(tk, 'P');
  tk.console().SetTextMode(tk.display.saved_text_mode);
  Console& console = tk.console();
  console.ConsoleWriteLine(
      "       \" Desbordamiento De La Memoria Del Montón \"        "_cp437);
  // Played whether or not sound is enabled: nothing else may be lost here.
  AlarmSweep(tk, kHeapOverflowSweeps);
  console.ConsoleWriteLine(
      "La Memoria Asignada Al Montón Es Insuficiente Para Varia- "_cp437);
  console.ConsoleWriteLine(
      "bles Dinámicas, Se Esta Asignando Memoria A Un Bloque De- "_cp437);
  console.ConsoleWriteLine(
      "masiado Grande, ó Hay Demasiadas Estructuras Dinámicas.   "_cp437);
  console.ConsoleWriteLine(
      "Se abortó el programa para evitar pérdida de datos."_cp437);
  console.ConsoleWriteLine("");
  console.ConsoleWrite(
      "Oprima <Enter>...!Se Reiniciará el Sistema Operativo!"_cp437);
  // The explanation must be read before this returns, because the screen is cleared again straight
  // after.
  WaitEnter(tk);
  PlainScreen(tk);
  console.SetTextMode(tk.display.saved_text_mode);
  ClearAll(tk);
  SetCursorShape(tk, 'P');
  tk.machine().Terminate(kExitHeapExhausted);
}

void FatalExit(Session& session, std::string_view message) {
  PlainScreen(session);
  ClearAll(session);
  SetCursorShape(session, 'P');
  session.console().SetTextMode(session.display.saved_text_mode);
  // Ends its line so that the elapsed time, which is written at the cursor, starts on a fresh one.
  session.console().ConsoleWriteLine(message);
  session.fatal_message = message;
  if (!session.skip_time_report) {
    ReportElapsedTime(session);
  }
  session.machine().Terminate(kExitFatal);
}

// Sets the error colours once at start-up; InitErrorBox applies the same rule again for each box.
void EditorStart(Toolkit& tk) {
  BreakOff(tk);
  ApplyErrorColorsRule(tk);
}

}  // namespace zorvelan
