/*
 * Turns source texts into layer findings. Each file's path and each quoted header go through the
 * same longest-prefix lookup in kLayerRules, and the two layers found are compared; headers in
 * angle brackets are held against the outside-world list instead. The check itself touches no
 * disk, so texts made in memory and those collected by ReadSourceTree are judged alike. Both need
 * paths written from the source root with '/', because a prefix is matched from the path's first
 * character.
 */
#include "tests/layers/include_check.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "tests/layers/layer_rules.hpp"

namespace zorvelan::layers {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// The longest matching prefix wins whatever the order of the rows; between equal lengths the
// earlier row stays. Null means no layer.
const LayerRule* LayerOf(std::string_view path) {
  const LayerRule* best = nullptr;
  std::size_t best_length = 0;
  for (const LayerRule& rule : kLayerRules) {
    for (const std::string& prefix : Words(rule.prefixes)) {
      if (path.starts_with(prefix) && prefix.size() > best_length) {
        best = &rule;
        best_length = prefix.size();
      }
    }
  }
  // A slash past the prefix means a subfolder. Such a path gets no layer rather than a shorter
  // prefix's, so platform/printer/printer.cpp needs a row of its own.
  if (best != nullptr && best->top_folder_only &&
      path.find('/', best_length) != std::string_view::npos) {
    return nullptr;
  }
  return best;
}

// Not transitive: a layer reached through another must be listed by name too.
bool MayInclude(const LayerRule& from, std::string_view to) {
  const std::vector<std::string> below = Words(from.may_include);
  return from.name == to || std::ranges::find(below, to) != below.end();
}

bool ReachesOutside(std::string_view header) {
  return std::ranges::any_of(kOutsideWorldHeaders, [&](std::string_view h) {
    return header.starts_with(h);
  });
}

bool IsSource(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".hpp" || ext == ".cc" || ext == ".h";
}

}  // namespace

std::vector<std::string> CheckIncludes(const std::vector<SourceFile>& files) {
  // Anchored at the line's start, so an include behind // does not match, while blanks around the
  // # do.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> findings;
  for (const SourceFile& file : files) {
    const LayerRule* layer = LayerOf(file.path);
    if (layer == nullptr) {
      // Without a layer there is nothing to judge the includes by, so the file gets one finding,
      // with no line number.
      findings.push_back(file.path + ": in no layer");
      continue;
    }
    std::istringstream lines(file.text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) {
        continue;
      }
      const std::string header = match[2];
      const std::string where = file.path + ":" + std::to_string(number) + ": ";
      if (match[1] == "<") {
        if (ReachesOutside(header) && !layer->outside_world) {
          findings.push_back(where + std::string(layer->name) +
                             " may not reach the outside world through <" +
                             header + ">");
        }
        continue;
      }
      // A quoted path is looked up as it stands, not relative to the including file.
      const LayerRule* target = LayerOf(header);
      if (target == nullptr) {
        findings.push_back(where + std::string(layer->name) + " includes \"" +
                           header + "\", which is in no layer");
      } else if (!MayInclude(*layer, target->name)) {
        findings.push_back(where + std::string(layer->name) +
                           " may not include \"" + header + "\" (" +
                           std::string(target->name) + ")");
      }
    }
  }
  return findings;
}

std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root) {
  std::vector<SourceFile> files;
  auto it = std::filesystem::recursive_directory_iterator(root);
  for (; it != std::filesystem::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      const bool top = it.depth() == 0;
      const bool unlayered =
          top &&
          std::ranges::find(kUnlayeredFolders, name) != kUnlayeredFolders.end();
      // Names starting with "build" are skipped at the top only; hidden folders and node_modules
      // at any depth.
      if (name.starts_with(".") || name == "node_modules" ||
          (top && name.starts_with("build")) || unlayered) {
        it.disable_recursion_pending();
      }
      continue;
    }
    if (!it->is_regular_file() || !IsSource(it->path())) {
      continue;
    }
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back(
        {it->path().lexically_relative(root).generic_string(), text.str()});
  }
  // Directory order is unspecified; sorting keeps the findings in a stable order.
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

}  // namespace zorvelan::layers
