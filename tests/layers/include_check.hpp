// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the #include lines of source files and reports every one that goes
// against the layer rules: an include up or across the layers, one into no
// layer, an outside-world header outside the platform, and a file that
// belongs to no layer. Pure on texts; one helper reads a source tree.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelan::layers {

struct SourceFile {
  std::string path;  // from the source root, with '/'
  std::string text;
};

// One finding, as "path:line: what is wrong".
[[nodiscard]] std::vector<std::string> CheckIncludes(
    const std::vector<SourceFile>& files);

// The C++ sources below `root`, outside build folders, hidden folders and
// the unlayered ones.
[[nodiscard]] std::vector<SourceFile> ReadSourceTree(
    const std::filesystem::path& root);

}  // namespace zorvelan::layers
