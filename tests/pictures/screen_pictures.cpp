// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the README's pictures of the program: the main screen, the run
// screen, the step panel running a loaded automaton, a teacher's marked
// set practised, the subset construction animated and the step panel
// running a nondeterministic automaton on its sets, taken from the
// whole program on the headless machine at chosen virtual times, as SVG
// files in the folder given.
// Usage: zorvelan_screen_pictures FOLDER
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "app/automaton_file.hpp"
#include "automaton/files/definition_table.hpp"
#include "constructions/nfa_running.hpp"
#include "tests/pictures/screen_svg.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/program_fixture.hpp"

namespace {

using zorvelan::testing::kAboutEnterAt;
using zorvelan::testing::kMainWindowShownAt;

constexpr std::uint64_t kTypedAt = kMainWindowShownAt + 1000;
// The run of " -12": 15 s of bar before the first character, then a step
// every 150 ms; the picture shows it just after the sign.
constexpr std::uint64_t kRunShownAt = kTypedAt + 15000 + 2 * 150 + 50;
constexpr std::uint64_t kLeaveAt = kRunShownAt + 60000;

// The step mode over the identifiers' example on "ab_1": the introduction
// closed, the line typed, and Space before each character; the picture
// shows the panel after the third step, "_" read and its cell lit.
constexpr std::uint64_t kIntroductionClosedAt = kMainWindowShownAt + 500;
constexpr std::uint64_t kFirstSpaceAt = kTypedAt + 15000 + 5000;
constexpr int kStepsShown = 3;
constexpr std::uint64_t kPanelShownAt = kFirstSpaceAt + kStepsShown * 1000 - 1;

bool Write(const std::string& path, const zorvelan::VideoPage& page);

// A marked set practised (--ejercicios with --sin-esc): the set's second
// line, "-5", just after a wrong answer at its "5", the student's choice
// and what is wrong with it under the right answer. Each line starts as
// the last is answered; its keys a second apart, 20 s in.
constexpr std::uint64_t kMarkedFirstKeyAt = kMainWindowShownAt + 20000;

std::optional<zorvelan::VideoPage> MarkedSetScreen() {
  zorvelan::testing::ProgramFixture f;
  f.machine.FillScreen(' ', 0x07);
  f.machine.KeysAt(kAboutEnterAt, {13});
  std::uint64_t at = kMarkedFirstKeyAt;
  for (const std::uint8_t key : {'4', '3', '4', '3', '6', ' '}) {
    f.machine.KeysAt(at, {key});
    at += 1000;
  }
  at += 10000;
  f.machine.TypeAt(at, "S");
  at += 20000;
  for (const std::uint8_t key : {'3', '2', '4', '4'}) {
    f.machine.KeysAt(at, {key});
    at += 1000;
  }
  const std::uint64_t shown_at = at - 1;
  f.machine.SnapshotAt(shown_at);
  for (const std::uint8_t key : {' ', '6', ' '}) {
    f.machine.KeysAt(at, {key});
    at += 1000;
  }
  f.machine.TypeAt(at + 10000, "N");
  zorvelan::ProgramOptions options;
  options.practice = true;
  options.exercises = {"12", "-5", "32768"};
  options.escape_allowed = false;
  const zorvelan::ProgramResult result = f.Run(options);
  if (result.exit_code != 0 || f.machine.ScriptExhausted()) {
    std::fprintf(stderr,
                 "zorvelan_screen_pictures: the marked set ended with %d\n",
                 result.exit_code);
    return std::nullopt;
  }
  return f.machine.Snapshot(shown_at);
}

// The step panel's screen, or nothing when the example cannot be read or
// the program does not end as scripted.
std::optional<zorvelan::VideoPage> StepPanelScreen() {
  const zorvelan::DefinitionRead read =
      zorvelan::ReadDefinitionTable(zorvelan::testing::FileText(
          zorvelan::testing::ExamplePath("identificadores.txt")));
  const auto* identifiers = std::get_if<zorvelan::AutomatonDefinition>(&read);
  if (identifiers == nullptr) {
    std::fputs("zorvelan_screen_pictures: cannot read identificadores.txt\n",
               stderr);
    return std::nullopt;
  }
  zorvelan::testing::ProgramFixture f;
  f.machine.FillScreen(' ', 0x07);
  f.machine.KeysAt(kAboutEnterAt, {13});
  f.machine.KeysAt(kIntroductionClosedAt, {13});
  f.machine.TypeAt(kTypedAt, "ab_1\r");
  for (int key = 0; key <= kStepsShown + 2; ++key) {
    f.machine.KeysAt(kFirstSpaceAt + key * 1000, {' '});
  }
  f.machine.SnapshotAt(kPanelShownAt);
  f.machine.TypeAt(kPanelShownAt + 60000, "N");
  zorvelan::ProgramOptions options;
  options.step_by_step = true;
  options.automaton_name = "identificadores.txt";
  const zorvelan::ProgramResult result = f.Run(options, *identifiers);
  if (result.exit_code != 0 || f.machine.ScriptExhausted()) {
    std::fprintf(stderr,
                 "zorvelan_screen_pictures: the step mode ended with %d\n",
                 result.exit_code);
    return std::nullopt;
  }
  return f.machine.Snapshot(kPanelShownAt);
}

// The subset construction animated over the example that ends in "abb",
// three steps in, or nothing when it cannot be read or does not end as
// scripted.
std::optional<zorvelan::VideoPage> SubsetAnimationScreen() {
  const zorvelan::AutomatonRead read = zorvelan::ReadAnyAutomatonText(
      zorvelan::testing::FileText(zorvelan::testing::ExamplePath(
          "no_deterministas/termina_en_abb.txt")));
  const auto* nfa = std::get_if<zorvelan::Nfa>(&read);
  if (nfa == nullptr) {
    std::fputs("zorvelan_screen_pictures: cannot read termina_en_abb.txt\n",
               stderr);
    return std::nullopt;
  }
  zorvelan::testing::ProgramFixture f;
  f.machine.FillScreen(' ', 0x07);
  for (int key = 1; key <= 3; ++key) {
    f.machine.KeysAt(static_cast<std::uint64_t>(key) * 1000, {' '});
  }
  constexpr std::uint64_t kShownAt = 3500;
  f.machine.SnapshotAt(kShownAt);
  f.machine.KeysAt(4000, {27});
  f.machine.KeysAt(5000, {' '});
  zorvelan::ProgramOptions options;
  options.construction = zorvelan::ConstructionAnimation{
      .nfa = *nfa, .determinise = true, .minimise = false};
  const zorvelan::ProgramResult result = f.Run(options);
  if (result.exit_code != 0 || f.machine.ScriptExhausted()) {
    std::fprintf(stderr,
                 "zorvelan_screen_pictures: the animation ended with %d\n",
                 result.exit_code);
    return std::nullopt;
  }
  return f.machine.Snapshot(kShownAt);
}

// The step mode over the JFLAP example that ends in "abb", a
// nondeterministic automaton, on "aabb": the panel after the third step,
// two current rows lit and the set they lead to.
std::optional<zorvelan::VideoPage> NondeterministicPanelScreen() {
  const zorvelan::AutomatonRead read = zorvelan::ReadAnyAutomatonText(
      zorvelan::testing::FileText(zorvelan::testing::ExamplePath(
          "no_deterministas/termina_en_abb.jff")));
  const auto* nfa = std::get_if<zorvelan::Nfa>(&read);
  if (nfa == nullptr) {
    std::fputs("zorvelan_screen_pictures: cannot read termina_en_abb.jff\n",
               stderr);
    return std::nullopt;
  }
  zorvelan::NfaRunningMade made = zorvelan::MakeNfaRunning(*nfa);
  if (!made.running) {
    return std::nullopt;
  }
  zorvelan::testing::ProgramFixture f;
  f.machine.FillScreen(' ', 0x07);
  f.machine.KeysAt(kAboutEnterAt, {13});
  f.machine.KeysAt(kIntroductionClosedAt, {13});
  f.machine.TypeAt(kTypedAt, "aabb\r");
  for (int key = 0; key <= kStepsShown + 3; ++key) {
    f.machine.KeysAt(kFirstSpaceAt + key * 1000, {' '});
  }
  f.machine.SnapshotAt(kPanelShownAt);
  f.machine.TypeAt(kPanelShownAt + 60000, "N");
  zorvelan::ProgramOptions options;
  options.step_by_step = true;
  options.automaton_name = "termina_en_abb";
  const zorvelan::AutomatonDefinition definition = made.running->definition;
  options.nondeterministic = std::move(made.running);
  const zorvelan::ProgramResult result = f.Run(options, definition);
  if (result.exit_code != 0 || f.machine.ScriptExhausted()) {
    std::fprintf(stderr,
                 "zorvelan_screen_pictures: the NFA's step mode ended with "
                 "%d\n",
                 result.exit_code);
    return std::nullopt;
  }
  return f.machine.Snapshot(kPanelShownAt);
}

bool Write(const std::string& path, const zorvelan::VideoPage& page) {
  std::ofstream out(path, std::ios::binary);
  out << zorvelan::pictures::ScreenSvg(page);
  out.close();
  if (!out) {
    std::fprintf(stderr, "zorvelan_screen_pictures: cannot write %s\n",
                 path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: zorvelan_screen_pictures FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  zorvelan::testing::ProgramFixture f;
  // The screen the program starts on: a cleared terminal.
  f.machine.FillScreen(' ', 0x07);
  f.machine.KeysAt(kAboutEnterAt, {13});
  f.machine.SnapshotAt(kMainWindowShownAt + 10);
  f.machine.TypeAt(kTypedAt, " -12\r");
  f.machine.SnapshotAt(kRunShownAt);
  f.machine.TypeAt(kLeaveAt, "N");
  const zorvelan::ProgramResult result = f.Run();
  if (result.exit_code != 0 || f.machine.ScriptExhausted()) {
    std::fprintf(stderr,
                 "zorvelan_screen_pictures: the program ended with %d\n",
                 result.exit_code);
    return 1;
  }
  const std::optional<zorvelan::VideoPage> step_panel = StepPanelScreen();
  const std::optional<zorvelan::VideoPage> marked_set = MarkedSetScreen();
  const bool written =
      Write(folder + "/pantalla-principal.svg",
            f.machine.Snapshot(kMainWindowShownAt + 10)) &&
      Write(folder + "/pantalla-ejecucion.svg",
            f.machine.Snapshot(kRunShownAt)) &&
      step_panel && Write(folder + "/pasos-identificadores.svg", *step_panel) &&
      marked_set && Write(folder + "/practica-marcada.svg", *marked_set);
  const std::optional<zorvelan::VideoPage> subsets = SubsetAnimationScreen();
  const bool animation =
      subsets && Write(folder + "/pasos-subconjuntos.svg", *subsets);
  const std::optional<zorvelan::VideoPage> nondeterministic =
      NondeterministicPanelScreen();
  const bool sets =
      nondeterministic && Write(folder + "/pasos-afn.svg", *nondeterministic);
  return written && animation && sets ? 0 : 1;
}
