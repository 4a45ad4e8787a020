// SPDX-License-Identifier: GPL-3.0-or-later
// The program's layers, the one place that says which folder may include
// which: app -> help, run screen -> messages, input -> toolkit -> platform,
// with the automaton core on its own. The libraries' target_link_libraries
// state the same order; the include check holds every source file to it.
#pragma once

#include <array>
#include <string_view>

namespace zorvelan::layers {

struct LayerRule {
  std::string_view name;
  // The files of the layer: those whose path starts with one of these
  // blank-separated prefixes. Where two layers' prefixes match, the longer
  // one holds the file.
  std::string_view prefixes;
  // The layers below that it may include, by name, blank-separated; its
  // own files it may always include.
  std::string_view may_include;
  // Whether it may include what reaches the outside world (ncurses,
  // <unistd.h>, clocks, threads, the audio library).
  bool outside_world = false;
  // Whether the files of its subfolders stay out of it: each back end in
  // platform/ is a layer of its own that needs a row here.
  bool top_folder_only = false;
};

// clang-format off
inline constexpr std::array<LayerRule, 20> kLayerRules = {{
    {"automaton_core", "automaton/automaton_core", ""},
    // The automaton files' readers: text in, a definition (or, for a
    // nondeterministic automaton, the constructions' NFA) out. Of the
    // platform they use only the pure code page 437 and UTF-8 maps.
    {"automaton_files", "automaton/files/",        "constructions automaton_core platform"},
    // The constructions: automata to automata or an answer, pure. Of the
    // platform they use only the code page 437 and UTF-8 maps.
    {"constructions",  "constructions/",          "automaton_core platform"},
    {"platform",       "platform/",                "", true, true},
    {"headless",       "platform/headless/",       "platform", true},
    {"terminal",       "platform/terminal/",       "platform", true},
    {"browser",        "platform/browser/",        "platform", true},
    {"audio",          "platform/audio/",          "platform", true},
    // The grading of automata: equivalence, counterexamples, marks. Of the
    // platform it uses only the pure code page 437 map.
    {"grading",        "grading/",                 "automaton_core platform"},
    {"toolkit",        "toolkit/",                 "platform"},
    {"input",          "input/",                   "toolkit platform"},
    // The constructions animated: their frames, and the shell that draws
    // them.
    {"construction_screens", "construction_screens/", "constructions automaton_core toolkit platform"},
    {"messages",       "messages/",                "toolkit platform"},
    // The run screen, and the observer through which its watchers see the
    // run.
    {"run_screen",     "automaton/run_screen",     "automaton_core messages input toolkit platform"},
    // The step mode and the practice: the panel and the introduction; the
    // practice, which asks at each step; what both panels share as
    // watchers of the run, and the short labels their tables give long
    // names. A nondeterministic automaton's run they show in the
    // constructions' sets of states, which its subset automaton stands for.
    {"step_mode",      "step_mode/",               "run_screen constructions automaton_core messages input toolkit platform"},
    {"help",           "help/",                    "messages input toolkit platform"},
    // The printing options: from options, the automaton and its input to
    // text on a stream. Of the messages they use the numbered texts; of the
    // platform the pure code page 437 and UTF-8 maps and the ordered
    // pipeline.
    {"printing",       "app/printing/",            "grading constructions automaton_core messages input platform"},
    // It reads a teacher's automaton with the files' readers.
    {"app",            "app/",
     "printing help step_mode run_screen grading automaton_files "
     "construction_screens "
     "constructions automaton_core messages input toolkit platform"},
    // The executable: the program on the real terminal and speaker.
    {"entry",          "app/main.cpp",
     "app printing help run_screen automaton_core messages input toolkit "
     "platform terminal audio", true},
    // The page's entry: the program on the browser's device, the editor's
    // table form and JFLAP file written from an automaton, and an
    // exercise's student compared with its reference. A nondeterministic
    // automaton it reads it runs on its subset automaton, as the command
    // line does. And the page's first frame, made when it is built by the
    // program on the headless machine.
    {"web_entry",      "web/",
     "app printing help step_mode run_screen grading automaton_files "
     "constructions "
     "automaton_core messages "
     "input toolkit platform browser headless", true},
}};
// clang-format on

// Headers (or their folders) that reach the outside world.
// clang-format off
inline constexpr std::array<std::string_view, 15> kOutsideWorldHeaders = {
    "unistd.h", "termios.h", "signal.h", "csignal", "sys/", "curses.h",
    "ncurses.h", "ncursesw/", "term.h", "chrono", "thread", "SDL", "alsa/",
    "emscripten", "xlsxwriter",
};
// clang-format on

// Top-level folders that hold no layer: the tests, benchmarks and fuzzers
// reach into the layers on purpose.
inline constexpr std::array<std::string_view, 3> kUnlayeredFolders = {
    "tests", "bench", "fuzz"};

}  // namespace zorvelan::layers
