// SPDX-License-Identifier: GPL-3.0-or-later
// The calls between the browser's back end and the page's script
// (web/page.js). The page queues the keyboard's and the mouse's events and
// keeps the speaker's record; the back end takes the events, hands over the
// painted rows, the cursor and the tones, and sleeps, so that the browser
// runs its event loop meanwhile (through ASYNCIFY).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/browser/browser_keys.hpp"
#include "platform/browser/pointer_reading.hpp"
#include "platform/cursor_look.hpp"

namespace zorvelan::page {

// A key press as the page queued it.
struct QueuedKey {
  std::string key;
  std::string code;
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool meta = false;

  // Valid while this QueuedKey is.
  [[nodiscard]] KeyEvent Event() const {
    return KeyEvent{key, code, ctrl, alt, shift, meta};
  }
};

// An automaton's file as the page hands it over: its name, its bytes, and
// for an XML file the form of what the browser's parser found in it
// (automaton/files/jflap_page_form.hpp).
struct PageFile {
  std::string name;
  std::string bytes;
  std::string form;
};

// The oldest file the student chose or dropped on the page, if any.
[[nodiscard]] std::optional<PageFile> TakeFile();
// Why a file beside the page did not come: it is not there, or the browser
// would not read it (a page opened from the disk may read no other file).
enum class FetchFailure { kNotThere, kRefusedByBrowser };
using FetchedAutomaton = std::variant<PageFile, FetchFailure>;
// Sleeps while the page fetches automatas/NAME.jff, or else
// automatas/NAME.txt, from beside it.
[[nodiscard]] FetchedAutomaton FetchAutomaton(std::string_view name);
// The program now runs the automaton of `file_name`, or could not take a
// file's: `line` says why. The page shows it and says it to a screen reader.
void AutomatonLoaded(std::string_view file_name);
void AutomatonRefused(std::string_view line);

// The oldest key press the page has queued, if any.
[[nodiscard]] std::optional<QueuedKey> TakeKey();
[[nodiscard]] PointerOnScreen Pointer();
// Sleeps until the page queues an event or `milliseconds` pass (for ever
// when negative).
void WaitForInput(double milliseconds);
// Sleeps `milliseconds` whatever comes meanwhile (the page keeps it queued),
// on the page's clock, which a hidden tab does not slow down.
void Sleep(std::uint32_t milliseconds);

void PaintRow(int row, std::string_view html);
void ShowCursor(int column, int row, CursorLook look);
void Tone(std::uint16_t hertz);  // 0: silence
// The program asked for a wait of `microseconds`: the page keeps the sum,
// against which its pacing is measured.
void Waiting(std::uint32_t microseconds);
void Bell();
// What the screen shows, in words, for the page's live region; `moment`
// names what the student is asked for ("acerca", "repetir", ...).
void Say(std::string_view moment, std::string_view text);
// The program has ended: the page says how, in one line.
void Ended(int exit_code, bool restart_requested,
           std::string_view elapsed_line);
// The program did not start: the page says why, in one line.
void Refused(int exit_code, std::string_view line);
// The automaton's graph as DOT text, with ids on its nodes and edges, which
// the page lays out once the student shows the drawing; and the node and
// the edge it lights, by their ids, during a run.
void Graph(std::string_view dot);
void LightGraph(std::string_view node, std::string_view edge);
// The automaton's table form (UTF-8), where the page's editor starts.
void AutomatonTable(std::string_view utf8);
// The editor's text checked: the line that says where it is wrong (empty
// when it is not) and, when it reads, its graph as for Graph.
void TableChecked(std::string_view refusal, std::string_view dot);
// The editor's text as a JFLAP file, or the line that says why it is not.
void TableJflap(std::string_view refusal, std::string_view jflap);

// An exercise: the page asks the student for an automaton to check
// against the one of `exercise` (its name in the address), and then says
// what the check found: `answer`, its verdict and then a line each
// (UTF-8), whether it is right, and the counterexample the page offers to run,
// as the button names it («ab», λ), when there is one.
void ExerciseAsked(std::string_view exercise);
void ExerciseAnswered(std::string_view answer, bool equivalent,
                      std::optional<std::string_view> counterexample);

// The student's name for the practice's report (UTF-8): the page asks it
// once, sleeping meanwhile, and keeps it for the tab's later sessions.
[[nodiscard]] std::string StudentName();
// The practice's report as the session left it (UTF-8 CSV): the page
// offers it for download.
void OfferReport(std::string_view csv);

}  // namespace zorvelan::page
