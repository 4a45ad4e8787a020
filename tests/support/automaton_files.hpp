// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton examples and fixture files as the tests read them: whole
// files, and the lines and verdicts that go with an example.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorvelan::testing {

inline std::string ExamplePath(const std::string& name) {
  return std::string(ZORVELAN_SOURCE_DIR) + "/examples/" + name;
}

inline std::string FixturePath(const std::string& name) {
  return std::string(ZORVELAN_TEST_DATA_DIR) + "/automata/" + name;
}

// The whole file; empty when it cannot be read, which the caller's checks
// then show.
inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of `text`, without their ends.
inline std::vector<std::string> TextLines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

inline std::vector<std::string> FileLines(const std::string& path) {
  return TextLines(FileText(path));
}

// The examples' names: each has NAME.txt, NAME.lineas and NAME.esperado,
// and all but the program's own automaton NAME.jff.
inline const std::vector<std::string> kExampleNames = {
    "identificadores", "binarios_multiplos_de_3", "reales", "entero"};

// One line of NAME.lineas with the verdict NAME.esperado gives it.
struct ExampleLine {
  std::string utf8;  // as the file holds it
  bool accepted = false;
};

// The lines of an example with their verdicts; empty, for the caller's
// checks to show, when the two files do not pair up or a verdict is neither
// "acepta" nor "rechaza".
inline std::vector<ExampleLine> ExampleLines(const std::string& name) {
  const std::vector<std::string> lines =
      FileLines(ExamplePath(name + ".lineas"));
  const std::vector<std::string> verdicts =
      FileLines(ExamplePath(name + ".esperado"));
  std::vector<ExampleLine> paired;
  if (lines.size() != verdicts.size()) {
    return paired;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (verdicts[i] != "acepta" && verdicts[i] != "rechaza") {
      return {};
    }
    paired.push_back({lines[i], verdicts[i] == "acepta"});
  }
  return paired;
}

}  // namespace zorvelan::testing
