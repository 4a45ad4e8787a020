// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages (four pages about finite-state automata and a
// bibliography page) and the help module's start-up.
#pragma once

#include "toolkit/toolkit.hpp"

namespace zorvelan {

void HelpStart(Toolkit& tk);
// Opens the help over whatever is on the screen and gives the screen back
// exactly as it was on Esc.
void ShowHelp(Toolkit& tk);

}  // namespace zorvelan
