// SPDX-License-Identifier: GPL-3.0-or-later
// The README against the program and the manual page: its sample of
// --ayuda is the program's output, and its table of exit codes lists the
// codes the manual page explains.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"

namespace zorvelan {
namespace {

const std::string kReadme = ZORVELAN_SOURCE_DIR "/README.md";
const std::string kManualPage = ZORVELAN_SOURCE_DIR "/docs/zorvelan.1";

// The line in the README after which the fenced block holds the output.
constexpr std::string_view kUsageMarker = "<!-- zorvelan --ayuda -->";
constexpr std::string_view kFence = "```";

std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// The text of the fenced block right after the marker line, or nothing.
std::string UsageSample(const std::vector<std::string>& readme) {
  for (std::size_t i = 0; i + 1 < readme.size(); ++i) {
    if (readme[i] != kUsageMarker || readme[i + 1] != kFence) {
      continue;
    }
    std::string sample;
    for (std::size_t j = i + 2; j < readme.size() && readme[j] != kFence; ++j) {
      sample += readme[j] + "\n";
    }
    return sample;
  }
  return "";
}

TEST(ReadmeTest, UsageSampleIsWhatTheProgramPrints) {
  const char* const argv[] = {"zorvelan", "--ayuda"};
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const CommandLineDecision decision =
      HandleCommandLine(2, argv, in, out, err, BuiltInDefinition());
  ASSERT_EQ(decision.exit_code, kExitOk) << err.str();

  const std::string sample = UsageSample(FileLines(kReadme));
  ASSERT_NE(sample, "") << "no fenced block after the line " << kUsageMarker;
  EXPECT_EQ(sample, out.str());
}

// The first cells of the rows of the table under "### Estado de salida".
std::set<std::string> ReadmeExitCodes(const std::vector<std::string>& readme) {
  std::set<std::string> codes;
  bool in_section = false;
  for (const std::string& line : readme) {
    if (line.starts_with("#")) {
      in_section = line == "### Estado de salida";
      continue;
    }
    if (!in_section || !line.starts_with("| ")) {
      continue;
    }
    const std::string code = WithoutBlanks(line.substr(1, line.find('|', 1)));
    if (!code.empty() && std::isdigit(static_cast<unsigned char>(code[0]))) {
      codes.insert(code.substr(0, code.size() - 1));  // without its '|'
    }
  }
  return codes;
}

// The tags of the manual page's SALIDA section: the line after each .TP,
// such as ".B 0" or ".BI 128+ N".
std::set<std::string> ManualPageExitCodes(
    const std::vector<std::string>& page) {
  std::set<std::string> codes;
  bool in_section = false;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].starts_with(".SH")) {
      in_section = page[i] == ".SH SALIDA";
      continue;
    }
    if (in_section && page[i] == ".TP" && i + 1 < page.size()) {
      const std::string& tag = page[i + 1];
      codes.insert(WithoutBlanks(tag.substr(tag.find(' ') + 1)));
    }
  }
  return codes;
}

TEST(ReadmeTest, ExitCodesAreTheOnesTheManualPageExplains) {
  const std::set<std::string> manual =
      ManualPageExitCodes(FileLines(kManualPage));
  ASSERT_TRUE(manual.contains("0") && manual.contains("128+N"))
      << "the manual page's SALIDA was not read";
  EXPECT_EQ(ReadmeExitCodes(FileLines(kReadme)), manual);
}

}  // namespace
}  // namespace zorvelan
