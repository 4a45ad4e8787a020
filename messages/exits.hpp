// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways out that do not come back, the heap-overflow screen and the
// fatal exit, and the start-up of the module that holds the line editor.
#pragma once

#include <string_view>

#include "messages/session.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

// Explains that the heap overflowed, sounds the alarm, waits for Enter and
// ends the program with exit code 203: this machine cannot be restarted.
[[noreturn]] void HeapExhausted(Toolkit& tk);

// Clears the screen, writes `message` and the elapsed time, and ends the
// program with exit code 1: it reports a failure.
[[noreturn]] void FatalExit(Session& session, std::string_view message);

void EditorStart(Toolkit& tk);

}  // namespace zorvelan
