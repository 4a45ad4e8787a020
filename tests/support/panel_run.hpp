// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the panel below the run window (the step-by-step one
// and the practice's) share: when the run starts reading, when the student
// presses each key, and the panel's attributes as letters.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "automaton/files/definition_table.hpp"
#include "step_mode/step_panel.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/run_pace.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan::testing {

// The automaton starts reading when the bar's first 30 cells are full.
inline constexpr std::uint64_t kReadingFrom = kTypedAt + kBarMs;
// The student's keys: the first 5 s into the reading, then one a second.
inline constexpr std::uint64_t kFirstKeyAt = kReadingFrom + 5000;
inline constexpr std::uint64_t kKeyEveryMs = 1000;

inline std::uint64_t KeyTime(int key) {
  return kFirstKeyAt + static_cast<std::uint64_t>(key) * kKeyEveryMs;
}

// The attributes of `row` as letters: w white on blue, L lit (black on
// light grey), y yellow on blue, s shadow; anything else as '?'.
inline std::string AttributeRow(const VideoPage& page, int row) {
  std::string letters;
  for (int column = 1; column <= kColumns; ++column) {
    switch (PageAttr(page, column, row)) {
      case 0x1F:
        letters += 'w';
        break;
      case 0x70:
        letters += 'L';
        break;
      case 0x1E:
        letters += 'y';
        break;
      case 0x08:  // a shadow cell
        letters += 's';
        break;
      default:
        letters += '?';
    }
  }
  return letters;
}

// The step mode's introduction comes up with the main window; Enter
// closes it here.
inline constexpr std::uint64_t kIntroductionClosedAt = kMainWindowShownAt + 500;

// The panel's rows 21 to 25.
struct PanelRows {
  std::vector<std::string> text;        // UTF-8
  std::vector<std::string> attributes;  // as AttributeRow's letters
};

inline PanelRows Panel(const VideoPage& page) {
  PanelRows panel;
  const std::vector<std::string> rows = ScreenRows(page);
  for (int row = kStepPanelTop; row <= kStepPanelBottom; ++row) {
    panel.text.push_back(rows[static_cast<std::size_t>(row - 1)]);
    panel.attributes.push_back(AttributeRow(page, row));
  }
  return panel;
}

// The whole program step by step: Enter closes the introduction (a
// snapshot just before), `line` is typed, and Space moves the run on at
// KeyTime(0) to KeyTime(spaces), a snapshot just before each.
struct SteppedRun {
  SteppedRun(const std::string& line, int spaces) {
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    f.machine.SnapshotAt(kIntroductionClosedAt - 1);
    f.machine.KeysAt(kIntroductionClosedAt, {pc_key::kEnter});
    f.machine.TypeAt(kTypedAt, line + "\r");
    for (int key = 0; key <= spaces; ++key) {
      f.machine.SnapshotAt(KeyTime(key) - 1);
      f.machine.KeysAt(KeyTime(key), {pc_key::kSpace});
    }
  }

  // After key `key`'s time: Enter for a rejection's error box, then "N" at
  // the repeat prompt.
  void ThenLeave(int key) {
    f.machine.KeysAt(KeyTime(key) + 1000, {pc_key::kEnter});
    f.machine.TypeAt(KeyTime(key) + 60000, "N");
  }

  ProgramResult Run(
      const AutomatonDefinition& definition = BuiltInDefinition()) {
    return f.Run({.step_by_step = true, .fast = false}, definition);
  }

  // The screen while the program waits before key `key` (0: the first).
  const VideoPage& Waiting(int key) const {
    return f.machine.Snapshot(KeyTime(key) - 1);
  }

  ProgramFixture f;
};

// An example's table form, read; a failure naming it if it does not read.
inline AutomatonDefinition ExampleDefinition(const std::string& file_name) {
  return DefinitionOrFailure(
      ReadDefinitionTable(FileText(ExamplePath(file_name))), file_name);
}

inline AutomatonDefinition Identifiers() {
  return ExampleDefinition("identificadores.txt");
}

}  // namespace zorvelan::testing
