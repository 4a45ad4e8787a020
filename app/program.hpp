// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a platform: start-up, the About box, the main screens
// and the main loop, to one of its ways out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/run_screen_follower.hpp"
#include "construction_screens/construction_screen.hpp"
#include "constructions/nfa_running.hpp"
#include "platform/memory_file.hpp"
#include "platform/platform.hpp"

namespace zorvelan {

struct ProgramResult {
  int exit_code = 0;
  bool restart_requested = false;
  // The elapsed-time line as the program wrote it (code page 437), empty
  // when none was written; a terminal repeats it on its normal screen.
  std::string elapsed_line;
  // The message of a fatal exit, written above the elapsed line (code page
  // 437), empty after any other way out.
  std::string fatal_message;
  // With the practice, its total for the session as written beside the
  // elapsed line (code page 437); empty without it.
  std::string practice_total;
};

// The options of the interactive program beyond the default one.
struct ProgramOptions {
  // Stop before each character the automaton reads, with the step panel.
  bool step_by_step = false;
  // Every wait lasts a tenth as long, for demonstrations.
  bool fast = false;
  // The name the main window gives a loaded automaton (code page 437).
  std::string automaton_name{};
  // Step by step, the student predicts each step and the panel marks it.
  bool practice = false;
  // With the practice: the file that a row per line practised is appended
  // to; empty for none.
  std::string report_path{};
  // With the practice: the report kept in memory instead of in
  // report_path's file, which then only names it (the page, which has no
  // file system); none for the file.
  MemoryFile* report_in_memory = nullptr;
  // A new report in the spreadsheet's form (";" and a byte order mark).
  bool report_spreadsheet = false;
  // Who practises, for the report (UTF-8).
  std::string student{};
  // A teacher's set of lines (code page 437), practised in order; empty
  // for lines the student types.
  std::vector<std::string> exercises{};
  // Esc leaves a line's remaining steps unasked, unless a marked set says
  // not.
  bool escape_allowed = true;
  // Step by step: a second automaton stepped beside the first, and a line
  // run at once (code page 437), as --comparar A B --pasos shows them.
  std::optional<AutomatonDefinition> compared{};
  std::optional<std::string> first_line{};
  // Told of each run's start and steps (the page's graph); none by default.
  RunFollower* follower = nullptr;
  // The automaton run is a nondeterministic one's subset automaton: the
  // panels show its steps in the NFA's own states and sets.
  std::optional<NfaRunning> nondeterministic{};
  // The constructions animated step by step instead of the program.
  std::optional<ConstructionAnimation> construction{};
};

// How much shorter every wait is in the fast mode.
inline constexpr std::uint32_t kFastWaitDivisor = 10;

// Runs the automaton over `table`: a bad entry ends in the system error.
ProgramResult RunProgram(
    Platform& platform, const ProgramOptions& options = {},
    const AutomatonDefinition& definition = BuiltInDefinition());

// RunProgram without the constructions' animation (`options.construction`
// is not looked at): the page, which has no construction option, runs
// this, so that its WebAssembly holds no construction screen.
ProgramResult RunInteractiveProgram(Platform& platform,
                                    const ProgramOptions& options,
                                    const AutomatonDefinition& definition);

// What a terminal repeats on its normal screen once the program's own
// screen is gone: the fatal message, then the elapsed line, then the
// practice's total, in UTF-8, one line each.
std::string LinesForTheNormalScreen(const ProgramResult& result);

}  // namespace zorvelan
