// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the whole program on the browser's back end, with the
// options its address names (the page hands over its query string as the
// one argument). When it ends, the page says in one line how: the exit code
// and the elapsed-time line, with the practice's total after it; a name
// among the options that the page does not know keeps the program from
// starting, and the line says so, as does an automaton of ?automata=NOMBRE
// or ?tabla=TEXTO that is not there or cannot be used. An automaton's file
// chosen or dropped on the page while the program runs starts it again on that
// automaton; one that cannot be used is refused, and the program goes on
// with its own. With the practice, the page asks the student's name once
// and offers the session's report for download when the program ends.
// The page is handed the automaton's graph, and told what to light in it
// at each step of a run. With ?ejercicio=NOMBRE the reference is fetched
// as ?automata=NOMBRE's file is but never run nor shown: the program runs
// its own automaton until the student hands one in, which is compared
// with the reference, the answer said outside the grid, and then run; the
// page may then ask for the counterexample, which the program runs
// through the student's automaton step by step.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/automaton_title.hpp"
#include "app/exit_codes.hpp"
#include "app/practice_options.hpp"
#include "app/printing/automaton_graph.hpp"
#include "app/printing/nfa_graph.hpp"
#include "app/program.hpp"
#include "automaton/files/definition_table.hpp"
#include "automaton/files/nfa_table.hpp"
#include "platform/browser/browser_device.hpp"
#include "platform/browser/page_calls.hpp"
#include "platform/browser/page_speaker.hpp"
#include "platform/cp437.hpp"
#include "platform/memory_file.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "web/page_automaton.hpp"
#include "web/page_exercise.hpp"
#include "web/page_options.hpp"

namespace {

// The page's report lives in the program's memory, for the session (the
// page has no file system), under this name; the page offers it for
// download when the program ends.
constexpr std::string_view kPageReport = "/informe.csv";

// The name the page gives the automaton of ?tabla=TEXTO.
constexpr std::string_view kAddressTableName = "tabla.txt";

// The automaton the program runs: its definition, the name of the file it
// came from (none for the built-in one), and its table form for the page's
// editor: a table file's own text, comments and all, or as the program
// writes it.
struct PageAutomaton {
  zorvelan::AutomatonDefinition definition;
  std::string file_name;
  std::string table;
  // With ?afn, a nondeterministic one's NFA and sets.
  std::optional<zorvelan::NfaRunning> nondeterministic;
};

// The table form the editor starts from, for `file` once it has been read
// to `running`.
std::string TableOf(const zorvelan::page::PageFile& file,
                    const zorvelan::PageRunning& running) {
  if (!file.form.empty() && running.nondeterministic) {
    return zorvelan::WriteNfaTable(running.nondeterministic->nfa);
  }
  return file.form.empty() ? file.bytes
                           : zorvelan::WriteDefinitionTable(running.definition);
}

// The page's drawing of the automaton, lit at each step of a run: a
// nondeterministic one's own, with every state of its set.
class GraphFollower final : public zorvelan::RunFollower {
 public:
  explicit GraphFollower(const PageAutomaton& automaton)
      : automaton_(automaton) {
    zorvelan::page::Graph(
        automaton.nondeterministic
            ? zorvelan::NfaPageGraphText(automaton.nondeterministic->nfa)
            : zorvelan::AutomatonPageGraphText(automaton.definition));
  }
  void Started(const zorvelan::AutomatonRun& /*run*/) override {
    Light(automaton_.nondeterministic
              ? zorvelan::NfaGraphLitAtStart(*automaton_.nondeterministic)
              : zorvelan::GraphLitAtStart(automaton_.definition));
  }
  void Stepped(const zorvelan::StepRecord& step) override {
    Light(automaton_.nondeterministic
              ? zorvelan::NfaGraphLitAfter(*automaton_.nondeterministic, step)
              : zorvelan::GraphLitAfter(automaton_.definition, step));
  }

 private:
  static void Light(const zorvelan::GraphLit& lit) {
    zorvelan::page::LightGraph(lit.node, lit.edge);
  }
  const PageAutomaton& automaton_;
};

// The file as the program takes it, or the page's line where it cannot.
std::variant<PageAutomaton, std::string> ReadFile(
    const zorvelan::page::PageFile& file, bool nondeterministic) {
  zorvelan::PageRunningRead read = zorvelan::ReadPageRunning(
      {file.name, file.bytes, file.form}, nondeterministic);
  if (auto* refusal = std::get_if<std::string>(&read)) {
    return std::move(*refusal);
  }
  auto& running = std::get<zorvelan::PageRunning>(read);
  std::string table = TableOf(file, running);
  return PageAutomaton{std::move(running.definition), file.name,
                       std::move(table), std::move(running.nondeterministic)};
}

// ?ejercicio=NOMBRE: the reference, and the first counterexample of the
// student's automaton that runs, if it has one.
struct PageExercise {
  zorvelan::PageExerciseReference reference;
  std::optional<std::string> counterexample;
};

// What ends a run to start the next: another automaton, or the same one
// with the line to run through it step by step.
struct NextRun {
  std::optional<PageAutomaton> automaton;
  std::optional<std::string> shown_line;
};

// The whole run on the page's device; the device has stopped the speaker
// and painted its last cells on return. A usable file the page hands over
// meanwhile ends the run into `next`, as does the exercise's counterexample
// asked for. With `shown_line`, the run is step by step and runs it first.
zorvelan::ProgramResult RunOnPage(const zorvelan::PageOptions& options,
                                  const PageAutomaton& automaton,
                                  const std::optional<std::string>& shown_line,
                                  std::optional<PageExercise>& exercise,
                                  NextRun& next) {
  zorvelan::PageSpeaker page_speaker;
  zorvelan::SilentSpeaker silent;
  const auto take_file = [&next, &exercise,
                          &options](const zorvelan::page::PageFile& file) {
    if (file.form == zorvelan::kRunCounterexampleForm) {
      if (!exercise || !exercise->counterexample) {
        return;
      }
      next.shown_line = exercise->counterexample;
      throw zorvelan::ProgramEnd{zorvelan::ProgramEnd::Kind::kRestart, 0};
    }
    std::variant<PageAutomaton, std::string> read =
        ReadFile(file, options.nondeterministic);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
      zorvelan::page::AutomatonRefused(*refusal);
      return;
    }
    PageAutomaton& taken = std::get<PageAutomaton>(read);
    if (exercise) {
      const zorvelan::PageExerciseAnswer answer = zorvelan::AnswerExercise(
          exercise->reference, taken.definition, file.name);
      exercise->counterexample = answer.counterexample;
      std::optional<std::string> shown;
      if (answer.counterexample) {
        shown = zorvelan::ShownCounterexample(*answer.counterexample);
      }
      zorvelan::page::ExerciseAnswered(answer.verdict + "\n" + answer.text,
                                       answer.equivalent, shown);
    }
    next.automaton = std::move(taken);
    zorvelan::page::AutomatonLoaded(file.name);
    throw zorvelan::ProgramEnd{zorvelan::ProgramEnd::Kind::kRestart, 0};
  };
  zorvelan::BrowserDevice device(
      options.silent ? static_cast<zorvelan::Speaker&>(silent) : page_speaker,
      take_file);
  zorvelan::ProgramResult result;
  zorvelan::page::AutomatonTable(automaton.table);
  GraphFollower graph(automaton);
  try {
    zorvelan::Platform platform(device);
    zorvelan::ProgramOptions program = options.program;
    program.follower = &graph;
    program.nondeterministic = automaton.nondeterministic;
    if (shown_line) {
      program.step_by_step = true;
      program.first_line = shown_line;
    }
    if (!automaton.file_name.empty()) {
      program.automaton_name = zorvelan::AutomatonTitle(automaton.file_name);
    }
    result = zorvelan::RunInteractiveProgram(platform, program,
                                             automaton.definition);
  } catch (const zorvelan::ProgramEnd& end) {
    result.exit_code = end.exit_code;
  } catch (const std::exception&) {
    result.exit_code = zorvelan::kExitInternalError;
  }
  return result;
}

// The exercise's reference from beside the page, or the page's line when
// it is not there or cannot be used.
std::variant<PageExercise, std::string> FetchExercise(std::string_view name) {
  const zorvelan::page::FetchedAutomaton fetched =
      zorvelan::page::FetchAutomaton(name);
  if (const auto* failure =
          std::get_if<zorvelan::page::FetchFailure>(&fetched)) {
    return *failure == zorvelan::page::FetchFailure::kRefusedByBrowser
               ? zorvelan::UnreadablePageExerciseText(name)
               : zorvelan::NoPageExerciseText(name);
  }
  const auto& file = std::get<zorvelan::page::PageFile>(fetched);
  zorvelan::PageExerciseRead read =
      zorvelan::ReadExerciseReference(name, {file.name, file.bytes, file.form});
  if (auto* refusal = std::get_if<std::string>(&read)) {
    return std::move(*refusal);
  }
  return PageExercise{
      .reference = std::move(std::get<zorvelan::PageExerciseReference>(read)),
      .counterexample = std::nullopt};
}

}  // namespace

int main(int argc, char** argv) {
  const zorvelan::PageOptions options = zorvelan::PageOptionsFromQuery(
      argc > 1 ? std::string_view(argv[1]) : std::string_view());
  if (!options.refusal.empty()) {
    zorvelan::page::Refused(zorvelan::kExitUsage, options.refusal);
    return zorvelan::kExitUsage;
  }
  zorvelan::MemoryFile report;
  zorvelan::PageOptions practised = options;
  if (practised.program.practice) {
    practised.program.report_path = std::string(kPageReport);
    practised.program.report_in_memory = &report;
    std::string student = zorvelan::page::StudentName();
    // A name the report would refuse is left out rather than garbled.
    if (zorvelan::StudentNameRefusal(student)) {
      student.clear();
    }
    practised.program.student = std::move(student);
  }
  PageAutomaton automaton{zorvelan::BuiltInDefinition(), "", "", {}};
  std::optional<PageExercise> exercise;
  if (!options.exercise_name.empty()) {
    std::variant<PageExercise, std::string> fetched =
        FetchExercise(options.exercise_name);
    if (const auto* refusal = std::get_if<std::string>(&fetched)) {
      zorvelan::page::Refused(zorvelan::kExitUsage, *refusal);
      return zorvelan::kExitUsage;
    }
    exercise = std::move(std::get<PageExercise>(fetched));
    zorvelan::page::ExerciseAsked(options.exercise_name);
  }
  std::optional<zorvelan::page::PageFile> file;
  if (!options.automaton_name.empty()) {
    const zorvelan::page::FetchedAutomaton fetched =
        zorvelan::page::FetchAutomaton(options.automaton_name);
    if (const auto* fetched_file =
            std::get_if<zorvelan::page::PageFile>(&fetched)) {
      file = *fetched_file;
    } else {
      zorvelan::page::Refused(
          zorvelan::kExitUsage,
          std::get<zorvelan::page::FetchFailure>(fetched) ==
                  zorvelan::page::FetchFailure::kRefusedByBrowser
              ? zorvelan::UnreadablePageAutomatonText(options.automaton_name)
              : zorvelan::NoPageAutomatonText(options.automaton_name));
      return zorvelan::kExitUsage;
    }
  } else if (!options.table_text.empty()) {
    file = zorvelan::page::PageFile{std::string(kAddressTableName),
                                    options.table_text, ""};
  }
  if (file) {
    std::variant<PageAutomaton, std::string> read =
        ReadFile(*file, options.nondeterministic);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
      zorvelan::page::Refused(zorvelan::kExitUsage, *refusal);
      return zorvelan::kExitUsage;
    }
    automaton = std::move(std::get<PageAutomaton>(read));
    zorvelan::page::AutomatonLoaded(file->name);
  } else {
    automaton.table = zorvelan::WriteDefinitionTable(automaton.definition);
  }
  std::optional<std::string> shown_line;
  for (;;) {
    NextRun next;
    const zorvelan::ProgramResult result =
        RunOnPage(practised, automaton, shown_line, exercise, next);
    if (next.automaton || next.shown_line) {
      if (next.automaton) {
        automaton = std::move(*next.automaton);
      }
      shown_line = std::move(next.shown_line);
      continue;
    }
    // The practice's total follows the elapsed time, as on the program's
    // last row.
    std::string ended_line = zorvelan::Utf8FromCp437(result.elapsed_line);
    if (!result.practice_total.empty()) {
      ended_line += "  " + zorvelan::Utf8FromCp437(result.practice_total);
    }
    zorvelan::page::Ended(result.exit_code, result.restart_requested,
                          ended_line);
    if (practised.program.practice) {
      if (!report.text().empty()) {
        zorvelan::page::OfferReport(report.text());
      }
    }
    return result.exit_code;
  }
}
