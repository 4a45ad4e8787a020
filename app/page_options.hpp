// SPDX-License-Identifier: GPL-3.0-or-later
// The page's options: the interactive program's own (--pasos, --rapido,
// --silencio), named without their dashes in the page's address, as in
// zorvelan.html?pasos&rapido, and read from the program's option table. A
// teacher types them into the address bar, so a name the page does not know
// stops it with a line that says so, rather than running without the option the
// class was meant to see.
#pragma once

#include <string>
#include <string_view>

#include "app/program.hpp"

namespace zorvelan {

struct PageOptions {
  ProgramOptions program;
  // The speaker makes no sound (as --silencio).
  bool silent = false;
  // Empty when every name was known; otherwise the page's one line in
  // place of the program (UTF-8, in Spanish): the name it does not know and
  // the ones it does.
  std::string refusal;
};

// The options of the query string `query` (with or without its leading
// "?"): names separated by "&", each percent-decoded; empty ones are
// skipped. rápido is also taken for rapido.
[[nodiscard]] PageOptions PageOptionsFromQuery(std::string_view query);

}  // namespace zorvelan
