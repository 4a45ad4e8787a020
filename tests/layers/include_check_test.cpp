// SPDX-License-Identifier: GPL-3.0-or-later
// The layer check: small trees with one include each that show what it
// catches and what it lets through, a fixture tree on disk, and the
// program's own sources, which must keep the layers.
#include "tests/layers/include_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorvelan::layers {
namespace {

// Runs the check on a single file in memory. The path need not exist on disk; it only decides the
// layer.
std::vector<std::string> Check(const std::string& path,
                               const std::string& text) {
  return CheckIncludes({{path, text}});
}

TEST(IncludeCheckTest, CatchesWhatGoesAgainstTheLayers) {
  struct Row {
    const char* name;
    std::string path;
    std::string text;
    std::string finding;  // the one finding expected
  };
  // clang-format off
  const Row rows[] = {
      {"toolkit up to messages", "toolkit/cells.cpp",
       "#include \"messages/exits.hpp\"\n",
       "toolkit/cells.cpp:1: toolkit may not include \"messages/exits.hpp\" (messages)"},
      {"platform up to toolkit", "platform/console.hpp",
       "// The console.\n#pragma once\n  #  include \"toolkit/toolkit.hpp\"\n",
       "platform/console.hpp:3: platform may not include \"toolkit/toolkit.hpp\" (toolkit)"},
      {"messages across to input", "messages/exits.cpp",
       "#include \"input/line_editor.hpp\"\n",
       "messages/exits.cpp:1: messages may not include \"input/line_editor.hpp\" (input)"},
      {"help across to the run screen", "help/help_pages.cpp",
       "#include \"automaton/run_screen.hpp\"\n",
       "help/help_pages.cpp:1: help may not include \"automaton/run_screen.hpp\" (run_screen)"},
      {"the core on the platform", "automaton/automaton_core.cpp",
       "#include \"platform/cp437.hpp\"\n",
       "automaton/automaton_core.cpp:1: automaton_core may not include \"platform/cp437.hpp\" (platform)"},
      {"the core up to its run screen", "automaton/automaton_core.hpp",
       "#include \"automaton/run_screen.hpp\"\n",
       "automaton/automaton_core.hpp:1: automaton_core may not include \"automaton/run_screen.hpp\" (run_screen)"},
      {"the program library on the terminal", "app/main_loop.cpp",
       "#include \"platform/terminal/terminal_device.hpp\"\n",
       "app/main_loop.cpp:1: app may not include \"platform/terminal/terminal_device.hpp\" (terminal)"},
      {"the program library on the headless machine", "app/program.cpp",
       "#include \"platform/headless/headless_machine.hpp\"\n",
       "app/program.cpp:1: app may not include \"platform/headless/headless_machine.hpp\" (headless)"},
      {"one back end on another", "platform/terminal/terminal_device.cpp",
       "#include \"platform/audio/audio_speaker.hpp\"\n",
       "platform/terminal/terminal_device.cpp:1: terminal may not include \"platform/audio/audio_speaker.hpp\" (audio)"},
      {"the platform on a back end", "platform/console.cpp",
       "#include \"platform/terminal/glyphs.hpp\"\n",
       "platform/console.cpp:1: platform may not include \"platform/terminal/glyphs.hpp\" (terminal)"},
      {"a layer on the tests", "input/edit_line.cpp",
       "#include \"tests/support/screen_text.hpp\"\n",
       "input/edit_line.cpp:1: input includes \"tests/support/screen_text.hpp\", which is in no layer"},
      {"a clock outside the platform", "messages/elapsed_time.cpp",
       "#include <chrono>\n",
       "messages/elapsed_time.cpp:1: messages may not reach the outside world through <chrono>"},
      {"ncurses outside the platform", "toolkit/cells.cpp",
       "#include <ncursesw/curses.h>\n",
       "toolkit/cells.cpp:1: toolkit may not reach the outside world through <ncursesw/curses.h>"},
      {"a file in no layer", "docs/example.cpp", "int x;\n",
       "docs/example.cpp: in no layer"},
      {"the browser on the terminal's device", "platform/browser/browser_device.cpp",
       "#include \"platform/terminal/terminal_device.hpp\"\n",
       "platform/browser/browser_device.cpp:1: browser may not include \"platform/terminal/terminal_device.hpp\" (terminal)"},
      {"a back end without its row", "platform/printer/printer.cpp", "int x;\n",
       "platform/printer/printer.cpp: in no layer"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The whole vector is compared, so a second finding fails the row just as a missing one does.
    EXPECT_EQ(Check(row.path, row.text), std::vector<std::string>{row.finding})
        << row.name;
  }
}

// The counterpart of the rows above, and some only make sense beside them. app/main.cpp may
// include the terminal's headers while app/main_loop.cpp may not, so the two must resolve to
// different layers although they share a folder. <chrono> and <unistd.h> pass in
// platform/terminal/ because that layer may reach the outside world. The commented include would
// be a finding if the pattern were not anchored at the line's start.
TEST(IncludeCheckTest, LetsIncludesDownTheLayersThrough) {
  struct Row {
    const char* name;
    std::string path;
    std::string text;
  };
  // clang-format off
  const Row rows[] = {
      {"app down every layer", "app/main_loop.cpp",
       "#include \"help/about_box.hpp\"\n#include \"automaton/run_screen.hpp\"\n"
       "#include \"automaton/automaton_core.hpp\"\n#include \"messages/exits.hpp\"\n"
       "#include \"input/line_editor.hpp\"\n#include \"toolkit/cells.hpp\"\n"
       "#include \"platform/pc_keys.hpp\"\n"},
      {"the run screen on the core", "automaton/run_screen.cpp",
       "#include \"automaton/automaton_core.hpp\"\n#include \"messages/error_box.hpp\"\n"
       "#include \"input/line_editor.hpp\"\n"},
      {"the core on itself and the library", "automaton/automaton_core.cpp",
       "#include \"automaton/automaton_core.hpp\"\n#include <array>\n"},
      {"a back end on the platform", "platform/terminal/key_decoder.cpp",
       "#include \"platform/utf8.hpp\"\n#include \"platform/terminal/key_sequences.hpp\"\n"
       "#include <chrono>\n#include <unistd.h>\n"},
      {"the entry on the back ends", "app/main.cpp",
       "#include \"app/program.hpp\"\n#include \"platform/terminal/terminal_guard.hpp\"\n"
       "#include \"platform/audio/audio_speaker.hpp\"\n#include <unistd.h>\n"},
      {"the browser on the shared wait schedule", "platform/browser/browser_device.hpp",
       "#include \"platform/wait_schedule.hpp\"\n"},
      {"an include in a comment", "toolkit/cells.cpp",
       "// #include \"messages/exits.hpp\" would go up.\n"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // One text may hold several includes; an empty vector means that none of them was reported.
    EXPECT_EQ(Check(row.path, row.text), std::vector<std::string>{})
        << row.name;
  }
}

// A small tree on disk: the reader finds the upward include in a layer and
// leaves the tests, the build folders and hidden folders unread.
TEST(IncludeCheckTest, ReadsATreeAndFindsTheUpwardInclude) {
  // A fixed name under the test's temporary folder, so a later run meets whatever an earlier one
  // left there.
  const std::filesystem::path root =
      std::filesystem::path(::testing::TempDir()) / "zorvelan_layers_fixture";
  // Clears the remains of a run that stopped before its last line; a stray source among them would
  // upset the count of files below.
  std::filesystem::remove_all(root);
  // The folders are made first because an ofstream does not create them. The stream is a
  // temporary, so the file is flushed and closed when the statement ends, before the tree is read.
  const auto put = [&root](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  // The first two files keep the rules: one includes its own layer, the other goes down to the
  // platform.
  put("toolkit/cells.cpp", "#include \"toolkit/cells.hpp\"\n");
  put("toolkit/cells.hpp", "#include \"platform/machine.hpp\"\n");
  // The one include that goes up, from toolkit to messages.
  put("toolkit/windows.cpp", "#include \"messages/ok_button.hpp\"\n");
  // None of these four may be read: the first three lie in folders the reader does not enter, and
  // the last is in a layer's folder but lacks a source extension.
  put("tests/cells_test.cpp", "#include \"app/program.hpp\"\n");
  put("build/generated.cpp", "#include \"app/program.hpp\"\n");
  put(".git/x.cpp", "#include \"app/program.hpp\"\n");
  put("toolkit/README.md", "#include \"app/program.hpp\"\n");

  const std::vector<SourceFile> files = ReadSourceTree(root);
  // Two cells files and windows.cpp. An assertion, because the next line indexes the vector.
  ASSERT_EQ(files.size(), 3u);
  // Shows both that the root is cut off the path and that the files are sorted: ".cpp" comes
  // before ".hpp", and "cells" before "windows".
  EXPECT_EQ(files[0].path, "toolkit/cells.cpp");
  EXPECT_EQ(
      CheckIncludes(files),
      std::vector<std::string>{"toolkit/windows.cpp:1: toolkit may not include "
                               "\"messages/ok_button.hpp\" (messages)"});
  // Not reached when the assertion on the count fails; the removal at the start of the next run
  // makes up for it.
  std::filesystem::remove_all(root);
}

// Holds the real source tree to the rules, so an include that breaks them anywhere fails the test
// run. A new source folder needs a row in the layer table or a place among the unlayered folders,
// or each of its files is reported as in no layer.
TEST(IncludeCheckTest, TheProgramKeepsItsLayers) {
  const std::vector<SourceFile> files = ReadSourceTree(ZORVELAN_SOURCE_DIR);
  // An almost empty tree would have no findings and pass for the wrong reason, so a minimum of
  // files is asked for first. The 50 is a floor, not a count to keep up to date.
  ASSERT_GT(files.size(), 50u) << "the sources were not found";
  // Joined into one text, one finding to a line, so that a failure prints all of them at once.
  std::string findings;
  for (const std::string& finding : CheckIncludes(files)) {
    findings += finding + "\n";
  }
  EXPECT_EQ(findings, "");
}

}  // namespace
}  // namespace zorvelan::layers
