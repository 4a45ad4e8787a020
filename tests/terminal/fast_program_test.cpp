#include "tests/terminal/fast_program_test.hpp"

#include <string>

namespace zorvelan::testing {
namespace {

constexpr const char* kBinary = ZORVELAN_BINARY;

}  // namespace

FastProgramTest::FastProgramTest() : ProgramTest(kBinary, "zorvelan-seams") {}

void FastProgramTest::Start(const std::string& term, int columns, int rows,
                            const std::string& shell_text) {
  StartUp start_up;
  start_up.before = "echo " + shell_text + "\nstty -a > before.txt\n";
  // Only what is named here reaches the program: no LANG, NO_COLOR or
  // TMUX of the caller's.
  start_up.command =
      "env -i PATH=/usr/bin:/bin TERM=" + term +
      " LC_ALL=C.UTF-8 sh -c 'echo $$ > pid.tmp; mv pid.tmp pid.txt; "
      "exec \"$0\" --rapido --silencio' '" +
      binary_ + "'";
  start_up.after = "stty -a > after.tmp 2>&1; mv after.tmp after.txt\n";
  ASSERT_TRUE(Launch(start_up, columns, rows));
  modes_before_ = session_->Modes();
  Go();
}

pid_t FastProgramTest::ProgramPid() {
  std::string pid;
  PollUntil([&] { return !(pid = ReadFile(dir_ / "pid.txt")).empty(); },
            kShort);
  return pid.empty() ? -1 : std::stoi(pid);
}

std::string FastProgramTest::ProcessState() {
  const std::string stat =
      ReadFile("/proc/" + std::to_string(ProgramPid()) + "/stat");
  // pid (name) state ...: the name may hold anything but the last ")".
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat.size()) {
    return {};
  }
  return stat.substr(name_end + 2, 1);
}

void FastProgramTest::ToTheInputField() {
  ASSERT_TRUE(session_->WaitFor(" Acerca ", kShort)) << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("OK", kShort)) << session_->Screen();
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort))
      << session_->Screen();
  // The field is ready once the editor has shown the cursor in it.
  ASSERT_TRUE(WaitForTheField()) << session_->Screen();
}

int FastProgramTest::ExitCode() {
  WaitForNote("after.txt", kShort);
  return ProgramTest::ExitCode(kShort);
}

std::string FastProgramTest::TerminalSettings() {
  std::string tty = session_->Format("#{pane_tty}");
  if (!tty.empty() && tty.back() == '\n') {
    tty.pop_back();
  }
  return RunCommand({"stty", "-a", "-F", tty}).output;
}

}  // namespace zorvelan::testing
