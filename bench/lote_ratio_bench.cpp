// SPDX-License-Identifier: GPL-3.0-or-later
// --lote against grep, cat and wc: all read the same generated file of ten
// million lines (numbers, blanks, signs, a few letters, some too long for
// the field), written under the build folder so that every command reads
// and writes the same file system, and the ratios of their wall times are
// printed: --lote on every core and on one thread, written to a file,
// against grep -E -n written to a file and against cat writing --lote's
// bytes to a file (the floor of writing them); the same to /dev/null; and
// wc -l as the floor of reading the input. Each output file is removed
// before each run, so that no run pays for truncating the last one's.
// grep -E -n is given a regular expression of the automaton's language; on
// this file it matches exactly the lines --lote accepts, which is checked
// and printed too. Last, the resident memory of --lote reading /dev/zero
// (one line with no end) for ten seconds.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "input/field_rules.hpp"

extern char** environ;

namespace {

using std::chrono::steady_clock;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr const char* kBuildDir = ZORVELAN_BENCH_DIR;
constexpr std::size_t kLineCount = 10'000'000;
using zorvelan::kFieldLength;
constexpr int kRuns = 3;  // the best of these is kept for each command
constexpr auto kZeroTime = std::chrono::seconds(10);

// Blanks, a sign, blanks, a magnitude of at most 32767 after any leading
// zeros, blanks: the lines the automaton accepts once the field has taken
// them (it drops the trailing blanks; a tab or any other character is a
// fault). Without the field's ten characters: the file's longer lines are
// all ones that the expression rejects as well.
constexpr const char* kIntegerExpression =
    "^ *([+-] *)?0*([0-9]{1,4}|[12][0-9]{4}|3[01][0-9]{3}|32[0-6][0-9]{2}|"
    "327[0-5][0-9]|3276[0-7]) *$";

std::string MakeLine(std::mt19937& generator) {
  const auto below = [&generator](unsigned n) { return generator() % n; };
  const auto blanks = [&](unsigned most) {
    return std::string(below(most + 1), ' ');
  };
  const unsigned kind = below(100);
  if (kind < 50) {  // a plain number, sometimes out of range
    return std::to_string(static_cast<int>(below(80'001)) - 40'000);
  }
  if (kind < 65) {  // blanks and a sign around it, within the field
    std::string line = blanks(2) +
                       (below(3) == 0   ? "+"
                        : below(2) == 0 ? "-"
                                        : "") +
                       blanks(1) + std::to_string(below(33'000)) + blanks(2);
    line.resize(std::min(line.size(), kFieldLength));
    return line;
  }
  if (kind < 80) {  // a slip of the finger
    std::string line = std::to_string(below(100'000));
    static constexpr std::string_view kSlips = "ax. +-";
    line[below(static_cast<unsigned>(line.size()))] =
        kSlips[below(kSlips.size())];
    return line;
  }
  if (kind < 92) {  // too long for the field: 11 to 13 digits
    return std::to_string(10'000'000'000ULL +
                          (std::uint64_t{generator()} << 10) %
                              9'990'000'000'000ULL);
  }
  static constexpr std::string_view kOdd[] = {"",    "   ", "+",    "-",
                                              "abc", "- ",  "1e3",  "x1",
                                              "12a", "1 2", "0x1F", "--5"};
  return std::string(kOdd[below(std::size(kOdd))]);
}

void WriteFile(const std::filesystem::path& path) {
  std::mt19937 generator(14);
  std::string text;
  text.reserve(kLineCount * 8);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    text += MakeLine(generator);
    text += '\n';
  }
  std::ofstream(path, std::ios::binary) << text;
}

struct Finished {
  double seconds = 0;
  int status = 0;         // as waitpid gives it
  long max_rss_kib = -1;  // its largest resident set, when it was killed
};

// The largest resident set of the running process `pid`, from /proc. Not
// the rusage of the child: a spawned child starts in its parent's memory,
// and that high-water mark outlives its exec.
long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

// Runs `command` through the shell, which execs its last command, and
// waits for it; after `limit`, if one is given, kills it.
std::optional<Finished> Spawn(const std::string& command,
                              std::optional<std::chrono::seconds> limit = {}) {
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  const auto start = steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr,
                  const_cast<char* const*>(argv), environ) != 0) {
    return std::nullopt;
  }
  Finished finished;
  if (limit) {
    std::this_thread::sleep_for(*limit);
    finished.max_rss_kib = PeakResidentKib(pid);
    kill(pid, SIGKILL);
  }
  if (waitpid(pid, &finished.status, 0) != pid) {
    return std::nullopt;
  }
  finished.seconds =
      std::chrono::duration<double>(steady_clock::now() - start).count();
  return finished;
}

// The best wall time of kRuns runs of `command`, in seconds; negative when
// it failed to run or exited with more than 1 (its message, if any, on
// standard error). `output`, when given, is removed before each run.
double BestSeconds(const std::string& command,
                   const std::filesystem::path& output = {}) {
  double best = -1;
  for (int run = 0; run < kRuns; ++run) {
    if (!output.empty()) {
      std::filesystem::remove(output);
    }
    const std::optional<Finished> finished = Spawn("exec " + command);
    if (!finished || !WIFEXITED(finished->status) ||
        WEXITSTATUS(finished->status) > 1) {
      return -1;
    }
    best = best < 0 ? finished->seconds : std::min(best, finished->seconds);
  }
  return best;
}

std::string Run(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
      output += buffer;
    }
    pclose(pipe);
  }
  return output;
}

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// A command's time, per line, and as a share of grep's and of cat's.
void PrintRatio(const char* what, double seconds, double grep_seconds,
                double cat_seconds, const char* aim) {
  if (seconds < 0) {
    std::printf("%s: did not run\n", what);
    return;
  }
  std::printf("%s: %.3f s (%.0f ns per line), %.2f times grep's time", what,
              seconds, seconds * 1e9 / kLineCount, seconds / grep_seconds);
  if (cat_seconds > 0) {
    std::printf(", %.2f times cat's", seconds / cat_seconds);
  }
  std::printf("%s\n", aim);
}

}  // namespace

int main() {
  const std::filesystem::path dir =
      std::filesystem::path(kBuildDir) /
      ("lote_bench_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path lines = dir / "lineas.txt";
  const std::filesystem::path lote_out = dir / "lote.txt";
  const std::filesystem::path grep_out = dir / "grep.txt";
  WriteFile(lines);

  const std::filesystem::path cat_out = dir / "cat.txt";
  const std::string binary = std::string("'") + kBinary + "'";
  const std::string lote = binary + " --lote " + Quoted(lines);
  const std::string lote_one = binary + " --hilos 1 --lote " + Quoted(lines);
  const std::string to_file = " >" + Quoted(lote_out);
  // GNU grep stops at the first match when it writes to /dev/null, so its
  // output goes to a file, as --lote's does; --lote's rows are several
  // times grep's lines, and cat writing those same bytes to a file on the
  // same file system is what writing them costs at least.
  const std::string grep = std::string("grep -E -n '") + kIntegerExpression +
                           "' " + Quoted(lines) + " >" + Quoted(grep_out);
  const std::string wc = "wc -l " + Quoted(lines) + " >/dev/null";
  const double grep_seconds = BestSeconds(grep, grep_out);
  const double lote_seconds = BestSeconds(lote + " >/dev/null");
  const double lote_one_seconds = BestSeconds(lote_one + " >/dev/null");
  const double lote_one_file_seconds =
      BestSeconds(lote_one + to_file, lote_out);
  const double lote_file_seconds = BestSeconds(lote + to_file, lote_out);
  const auto output_bytes = std::filesystem::exists(lote_out)
                                ? std::filesystem::file_size(lote_out)
                                : 0;
  const double cat_seconds =
      BestSeconds("cat " + Quoted(lote_out) + " >" + Quoted(cat_out), cat_out);
  const double wc_seconds = BestSeconds(wc);
  const auto grep_bytes = std::filesystem::file_size(grep_out);

  const std::string summary =
      Run(binary + " --lote " + Quoted(lines) + " | grep '^Aceptadas: '");
  const std::string matches = Run("wc -l < " + Quoted(grep_out));
  std::filesystem::remove_all(dir);

  const std::optional<Finished> zeros =
      Spawn("exec " + binary + " --lote /dev/zero >/dev/null", kZeroTime);

  const unsigned cores = std::thread::hardware_concurrency();
  std::printf("%zu lines, %u cores; --lote %s", kLineCount, cores,
              summary.c_str());
  std::printf("grep -E -n matched %s", matches.c_str());
  if (lote_seconds < 0 || grep_seconds < 0) {
    std::printf("a command failed to run\n");
    return 1;
  }
  std::printf(
      "grep -E -n to a file: %.3f s (%.0f ns per line; best of %d runs "
      "each)\n",
      grep_seconds, grep_seconds * 1e9 / kLineCount, kRuns);
  std::printf(
      "Written to a file on the same file system (--lote %.0f MB, grep %.0f "
      "MB):\n",
      static_cast<double>(output_bytes) / 1e6,
      static_cast<double>(grep_bytes) / 1e6);
  PrintRatio("  cat of --lote's bytes", cat_seconds, grep_seconds, -1, "");
  PrintRatio("  --lote on every core", lote_file_seconds, grep_seconds,
             cat_seconds, " (aim: at most 1.3 times cat's)");
  PrintRatio("  --lote on one thread", lote_one_file_seconds, grep_seconds,
             cat_seconds, "");
  std::printf("Written to /dev/null:\n");
  PrintRatio("  --lote on every core", lote_seconds, grep_seconds, -1,
             " (aim: at most 0.25 on 8 cores or more)");
  PrintRatio("  --lote on one thread", lote_one_seconds, grep_seconds, -1,
             " (aim: at most 0.8)");
  PrintRatio("wc -l, the floor of reading the input", wc_seconds, grep_seconds,
             -1, "");
  if (zeros && WIFSIGNALED(zeros->status)) {
    std::printf(
        "--lote /dev/zero for %lld s: %.1f MB resident at most (aim: below "
        "64)\n",
        static_cast<long long>(kZeroTime.count()),
        static_cast<double>(zeros->max_rss_kib) / 1024.0);
  } else {
    std::printf("--lote /dev/zero ended before %lld s: status %d\n",
                static_cast<long long>(kZeroTime.count()),
                zeros ? zeros->status : -1);
  }
  return 0;
}
