// SPDX-License-Identifier: GPL-3.0-or-later
// How often the process's other threads (the audio library's) have run, from
// the kernel's account of each: every switch to or from a thread is one
// wake-up or one preemption. A sleeping thread adds nothing.
#pragma once

#include <cstdint>

namespace zorvelan::testing {

// Context switches, voluntary and not, of every thread but the calling
// process's first, so far.
std::uint64_t OtherThreadsSwitches();

}  // namespace zorvelan::testing
