// --lote against grep: both read the same generated file of a million lines
// (numbers, blanks, signs, a few letters, some too long for the field), and
// the ratio of their wall times is printed. grep -E -n is given a regular
// expression of the automaton's language; on this file it matches exactly
// the lines --lote accepts, which is checked and printed too.
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace {

using std::chrono::steady_clock;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr std::size_t kLineCount = 1'000'000;
constexpr std::size_t kFieldLength = 10;
constexpr int kRuns = 3;  // the best of these is kept for each command

// Blanks, a sign, blanks, a magnitude of at most 32767 after any leading
// zeros, blanks. Without the field's ten characters: the file's longer
// lines are all ones that the expression rejects as well.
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

// The best wall time of kRuns runs of `command`, in seconds; negative when
// it failed to run.
double BestSeconds(const std::string& command) {
  double best = -1;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds =
        std::chrono::duration<double>(steady_clock::now() - start).count();
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
      return -1;
    }
    best = best < 0 ? seconds : std::min(best, seconds);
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

}  // namespace

int main() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("zorvelan_lote_bench_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path lines = dir / "lineas.txt";
  const std::filesystem::path grep_out = dir / "grep.txt";
  WriteFile(lines);

  const std::string lote =
      std::string(kBinary) + " --lote '" + lines.string() + "' >/dev/null";
  // GNU grep stops at the first match when it writes to /dev/null, so its
  // output goes to a file.
  const std::string grep = std::string("grep -E -n '") + kIntegerExpression +
                           "' '" + lines.string() + "' >'" + grep_out.string() +
                           "'";
  const double lote_seconds = BestSeconds(lote);
  const double grep_seconds = BestSeconds(grep);

  const std::string summary = Run(std::string(kBinary) + " --lote '" +
                                  lines.string() + "' | grep '^Aceptadas: '");
  const std::string matches = Run("wc -l < '" + grep_out.string() + "'");
  std::filesystem::remove_all(dir);

  std::printf("%zu lines; --lote %s", kLineCount, summary.c_str());
  std::printf("grep -E -n matched %s", matches.c_str());
  if (lote_seconds < 0 || grep_seconds < 0) {
    std::printf("a command failed to run\n");
    return 1;
  }
  std::printf(
      "--lote: %.3f s (%.0f ns per line); grep -E -n: %.3f s; --lote takes "
      "%.2f times as long as grep (best of %d runs each; aim: at most 1.5)\n",
      lote_seconds, lote_seconds * 1e9 / kLineCount, grep_seconds,
      lote_seconds / grep_seconds, kRuns);
  return 0;
}
