// SPDX-License-Identifier: GPL-3.0-or-later
// The largest automaton file the program takes, the terminal's and the
// page's alike, and what both say of a larger one: the page applies it
// before it reads a byte of the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvelan {

// Sixteen states with a transition on every character each come to a few
// hundred kilobytes of XML; 10,000 states over two characters, to under
// two megabytes.
inline constexpr std::size_t kMaxAutomatonFileBytes = std::size_t{4} << 20;

// "FICHERO: pasa de 4 MiB, más de lo que ocupa un autómata".
[[nodiscard]] inline std::string TooLargeFileText(std::string_view name) {
  return std::string(name) + ": pasa de " +
         std::to_string(kMaxAutomatonFileBytes >> 20) +
         " MiB, más de lo que ocupa un autómata";
}

}  // namespace zorvelan
