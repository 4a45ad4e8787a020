// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's report on real files: one header however many sessions
// share the file (processes starting at once included), a last line
// without its end ended first, the file checked at start-up and named in
// the box when it takes no row (a FIFO refused without blocking, a device,
// a missing folder, another user's symbolic link, a write that fails), and
// the exit code that says a row was lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/exit_codes.hpp"
#include "app/practice_report.hpp"
#include "app/program.hpp"
#include "platform/append_file.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/practice_run.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::PracticeRun;
using testing::StartBox;

// "12" with one of its three steps answered wrong, the second.
const std::vector<std::uint8_t> kReportOneWrong = {
    '4', '3', '4', '4', pc_key::kSpace, '6', pc_key::kSpace};

const std::string kReportHeader =
    "fecha y hora,línea,veredicto,pasos,aciertos,primer fallo,fila,pasos "
    "leídos,sin preguntar,ejercicio,de,líneas,alumno,sesión,autómata,huella,"
    "versión\r\n";

// How every row of a session of "ana" on the program's own automaton ends.
std::string AnaTail(int session) {
  return "ana," + std::to_string(session) + ",enteros," +
         DefinitionFingerprint(BuiltInDefinition()) + ",2.0\r\n";
}

// The words of the screen's rows 9 to 20, the error box's wherever it
// stands, frames dropped and blanks run together, so that a sentence
// wrapped across the box's rows is found whole.
std::string BoxWords(const VideoPage& page) {
  std::string words;
  const std::vector<std::string> rows = testing::ScreenRows(page);
  for (std::size_t row = 7; row < 20; ++row) {
    std::string text = rows[row];
    for (const std::string frame : {"║", "═", "╔", "╗", "╚", "╝", "["}) {
      for (std::size_t at = text.find(frame); at != std::string::npos;
           at = text.find(frame)) {
        text.replace(at, frame.size(), " ");
      }
    }
    words += " " + text;
  }
  std::string joined;
  for (const char c : words) {
    if (c != ' ' || (!joined.empty() && joined.back() != ' ')) {
      joined += c;
    }
  }
  return joined;
}

ProgramOptions AnaReporting(const std::string& report) {
  return {.practice = true, .report_path = report, .student = "ana"};
}

TEST(PracticeReportFileTest, SessionsAppendUnderOneHeader) {
  testing::ScratchFolder folder;
  const std::string report = folder.path() + "/clase.csv";
  PracticeRun first("12", kReportOneWrong);
  EXPECT_EQ(first.Run(AnaReporting(report), BuiltInDefinition()).exit_code,
            kExitOk);
  // The headless machine's fixed date and its virtual time of day.
  const std::string first_rows =
      "2026-03-02T10:00:04,,,,,,inicio,,,,,," + AnaTail(1) +
      "2026-03-02T10:00:34,\"12\",aceptada,3,2,2,línea,3,0,,,," + AnaTail(1) +
      "2026-03-02T10:00:42,,,3,2,,resumen,3,0,,,1," + AnaTail(1);
  EXPECT_EQ(testing::FileText(report), kReportHeader + first_rows);

  // Another session appends, numbered after it, without a second header,
  // and never truncates.
  PracticeRun second("1a", {'4', '3', '7'}, "\rN");
  EXPECT_EQ(second.Run(AnaReporting(report), BuiltInDefinition()).exit_code,
            kExitOk);
  EXPECT_EQ(testing::FileText(report),
            kReportHeader + first_rows +
                "2026-03-02T10:00:04,,,,,,inicio,,,,,," + AnaTail(2) +
                "2026-03-02T10:00:41,\"1a\",rechazada,2,2,,línea,2,0,,,," +
                AnaTail(2) + "2026-03-02T10:00:41,,,2,2,,resumen,2,0,,,1," +
                AnaTail(2));
}

// --informe-hoja: a new report in the spreadsheet's form; one that exists
// keeps its own.
TEST(PracticeReportFileTest, TheSpreadsheetsFormForANewReportOnly) {
  testing::ScratchFolder folder;
  const std::string report = folder.path() + "/hoja.csv";
  ProgramOptions options = AnaReporting(report);
  options.report_spreadsheet = true;
  PracticeRun first("12", kReportOneWrong);
  EXPECT_EQ(first.Run(options, BuiltInDefinition()).exit_code, kExitOk);
  const std::string text = testing::FileText(report);
  EXPECT_EQ(text.substr(0, 16),
            "\xEF\xBB\xBF"
            "fecha y hora;");
  EXPECT_NE(text.find(";\"12\";aceptada;3;2;2;línea;"), std::string::npos)
      << text;
  const std::string csv = folder.File("coma.csv", kReportHeader);
  PracticeRun second("12", kReportOneWrong);
  options.report_path = csv;
  EXPECT_EQ(second.Run(options, BuiltInDefinition()).exit_code, kExitOk);
  EXPECT_NE(testing::FileText(csv).find(",\"12\",aceptada,3,2,2,línea,"),
            std::string::npos)
      << testing::FileText(csv);
}

// Esc after one right step: the row says the line read three steps and
// skipped two of them, where it once looked answered in full.
TEST(PracticeReportFileTest, EscIsSeenInTheRow) {
  testing::ScratchFolder folder;
  const std::string report = folder.path() + "/clase.csv";
  PracticeRun run("12", {'4', '3', pc_key::kEsc});
  EXPECT_EQ(run.Run(AnaReporting(report), BuiltInDefinition()).exit_code,
            kExitOk);
  const std::string text = testing::FileText(report);
  EXPECT_NE(text.find("\"12\",aceptada,1,1,,línea,3,2,"), std::string::npos)
      << text;
}

TEST(PracticeReportFileTest, ALastLineWithoutItsEndIsEndedFirst) {
  // clang-format off
  const struct {
    const char* name;
    std::string before;
  } kCases[] = {
      {"Ended",   "ya estaba\r\n"},
      {"Unended", "ya estaba"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    testing::ScratchFolder folder;
    const std::string report = folder.File("notas.csv", c.before);
    PracticeRun run("12", kReportOneWrong);
    EXPECT_EQ(run.Run(AnaReporting(report), BuiltInDefinition()).exit_code,
              kExitOk);
    EXPECT_EQ(testing::FileText(report).substr(0, 51),
              "ya estaba\r\n2026-03-02T10:00:04,,,,,,inicio,,,,,,ana");
  }
}

// A file that takes no row is told at start-up, before any line, in a box
// that names it and says what is lost; the practice goes on, each row lost
// is told again, and the exit code says so.
TEST(PracticeReportFileTest, AFileThatTakesNoRowIsToldAtStartUp) {
  testing::ScratchFolder folder;
  const std::string fifo = folder.path() + "/tuberia.csv";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string foreign = folder.path() + "/enlace.csv";
  ASSERT_EQ(symlink((folder.path() + "/destino.csv").c_str(), foreign.c_str()),
            0);
  // Another user's link can only be made by root; elsewhere the case is
  // left out.
  const bool foreign_made = lchown(foreign.c_str(), 65534, 65534) == 0;
  // clang-format off
  const struct {
    const char* name;
    std::string path;
    std::string title;
    std::string why;
  } kCases[] = {
      // Opened without blocking: a FIFO with no reader once froze here.
      {"Fifo",         fifo,                        "Acceso Al Archivo Denegado", "no es un fichero normal"},
      {"Device",       "/dev/full",                 "Acceso Al Archivo Denegado", "no es un fichero normal"},
      {"NoSuchFolder", "/no/existe/aqui/notas.csv", "Encaminamiento No Encontrado", "no existe"},
      // A folder takes no rows either, whatever the system calls it.
      {"AFolder",      folder.path(),               "Acceso Al Archivo Denegado", "es un directorio"},
      {"ForeignLink",  foreign,                     "Acceso Al Archivo Denegado", "es un enlace simbólico de otro usuario"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    if (std::string(c.name) == "ForeignLink" && !foreign_made) {
      continue;
    }
    SCOPED_TRACE(c.name);
    // Enter closes the line's box, N answers, Enter closes the summary's.
    PracticeRun run("12", kReportOneWrong, "\rN\r", StartBox::kAnswered);
    const ProgramResult result =
        run.Run(AnaReporting(c.path), BuiltInDefinition());
    EXPECT_EQ(result.exit_code, kExitReportRowLost);
    const std::string start = BoxWords(run.StartBoxShown());
    EXPECT_NE(start.find(c.title), std::string::npos) << start;
    const std::string name = c.path.substr(c.path.find_last_of('/') + 1);
    EXPECT_NE(start.find(name), std::string::npos) << start;
    EXPECT_NE(start.find(c.why), std::string::npos) << start;
    EXPECT_NE(start.find("la sesión no queda registrada"), std::string::npos)
        << start;
    // The line's own box, over the panel with the line's mark.
    const std::string line = BoxWords(run.AfterTheRun());
    const std::string screen = testing::DescribeScreen(run.AfterTheRun());
    EXPECT_NE(line.find("la nota de esta línea se ha perdido"),
              std::string::npos)
        << line;
    EXPECT_NE(screen.find("Esta línea: 2 de 3 pasos acertados"),
              std::string::npos)
        << screen;
    EXPECT_EQ(testing::ToUtf8(result.practice_total),
              "Práctica: 1 línea, 2 de 3 pasos acertados");
  }
  struct stat status {};
  ASSERT_EQ(lstat(fifo.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A write that fails once the file has been checked (here a file size
// limit, as a full disk would): the box, and the exit code.
TEST(PracticeReportFileTest, AWriteThatFailsLaterIsToldAndCounted) {
  testing::ScratchFolder folder;
  const std::string report = folder.path() + "/notas.csv";
  // The header and the start row fit; the line's row does not.
  const rlim_t kLimit = kReportHeader.size() + 90;
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before;
  limited.rlim_cur = kLimit;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  PracticeRun run("12", kReportOneWrong, "\rN\r");
  const ProgramResult result =
      run.Run(AnaReporting(report), BuiltInDefinition());
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(result.exit_code, kExitReportRowLost);
  const std::string box = BoxWords(run.AfterTheRun());
  EXPECT_NE(box.find("Error De Escritura En El Disco"), std::string::npos)
      << box;
  EXPECT_NE(box.find("notas.csv"), std::string::npos) << box;
}

// A teacher's set: the lines come one after another with nothing typed,
// Esc is refused with --sin-esc, every row carries its exercise's number,
// and the summary and the session's total give the set's.
TEST(PracticeReportFileTest, ATeachersSetIsPractisedInOrder) {
  testing::ScratchFolder folder;
  const std::string report = folder.path() + "/clase.csv";
  testing::ProgramFixture f;
  f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
  // Each line's keys a second apart from 20 s after it starts (the bar
  // takes 15); then the result's answer.
  const std::vector<std::vector<std::uint8_t>> kKeys = {
      {'4', '3', '4', '3', '6', pc_key::kSpace},
      // Esc is refused here: the answers go on as if it were not pressed.
      {'3', '2', pc_key::kEsc, '4', '4', pc_key::kSpace, '6', pc_key::kSpace},
      {'4', '3', '4', '3', '4', '3', '4', '3', '7', pc_key::kEnter}};
  std::uint64_t line_at = testing::kMainWindowShownAt;
  std::vector<std::uint64_t> shown_at;
  for (const std::vector<std::uint8_t>& keys : kKeys) {
    std::uint64_t at = line_at + 20000;
    shown_at.push_back(at - 1);
    f.machine.SnapshotAt(at - 1);
    for (const std::uint8_t key : keys) {
      f.machine.KeysAt(at, {key});
      at += 1000;
    }
    at += 10000;
    f.machine.TypeAt(at, "S");
    line_at = at;
  }
  f.platform = std::make_unique<Platform>(f.machine, f.heap_bytes);
  const ProgramResult result = RunProgram(*f.platform,
                                          {.practice = true,
                                           .report_path = report,
                                           .student = "Ana Pérez",
                                           .exercises = {"12", "-5", "32768"},
                                           .escape_allowed = false},
                                          BuiltInDefinition());
  EXPECT_EQ(result.exit_code, kExitOk);
  // The set's second line is asked, and the question has no Esc.
  const std::vector<std::string> second =
      testing::ScreenRows(f.machine.Snapshot(shown_at[1]));
  EXPECT_NE(second[20].find("Línea [-5         ]"), std::string::npos)
      << second[20];
  EXPECT_NE(second[24].find("Práctica marcada: sin Esc"), std::string::npos)
      << second[24];
  EXPECT_EQ(testing::ToUtf8(result.practice_total),
            "Práctica: 3 de 3 ejercicios, 10 de 11 pasos acertados");
  const std::string text = testing::FileText(report);
  const std::string tail = "Ana Pérez,1,enteros," +
                           DefinitionFingerprint(BuiltInDefinition()) +
                           ",2.0\r\n";
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    // Without the date and time, which the machine's clock gives.
    rows.push_back(text.substr(at + 19, end + 2 - at - 19));
    at = end + 2;
  }
  ASSERT_EQ(rows.size(), 6u) << text;
  EXPECT_EQ(rows[1], ",,,,,,inicio,,,,3,," + tail);
  EXPECT_EQ(rows[2], ",\"12\",aceptada,3,3,,línea,3,0,1,3,," + tail);
  EXPECT_EQ(rows[3], ",\"-5\",aceptada,3,2,2,línea,3,0,2,3,," + tail);
  EXPECT_EQ(rows[4], ",\"32768\",rechazada,5,5,,línea,5,0,3,3,," + tail);
  EXPECT_EQ(rows[5], ",,,11,10,,resumen,11,0,3,3,3," + tail);
}

// Six processes appending at once to an empty file, ten times over: one
// header each time, and every row whole.
TEST(PracticeReportFileTest, ProcessesStartingAtOnceWriteOneHeader) {
  constexpr int kProcesses = 6;
  constexpr int kTrials = 10;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    testing::ScratchFolder folder;
    const std::string report = folder.path() + "/clase.csv";
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(go[1]);
        char byte = 0;
        // Every child waits here until the pipe closes: they start at once.
        (void)read(go[0], &byte, 1);
        const std::string row = "fila " + std::to_string(p) + "\r\n";
        const AppendOutcome outcome =
            AppendUnderLock(report, false, [&](const FileSoFar& so_far) {
              return ReportAppendText(so_far, ReportForm::kCsv, row);
            });
        _exit(outcome.ok() ? 0 : 1);
      }
      children.push_back(child);
    }
    close(go[0]);
    close(go[1]);
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string text = testing::FileText(report);
    std::size_t headers = 0;
    for (std::size_t at = text.find("fecha y hora"); at != std::string::npos;
         at = text.find("fecha y hora", at + 1)) {
      ++headers;
    }
    EXPECT_EQ(headers, 1u) << text;
    EXPECT_EQ(text.size(), PracticeReportHeader().size() + kProcesses * 8u)
        << text;
  }
}

}  // namespace
}  // namespace zorvelan
