// SPDX-License-Identifier: GPL-3.0-or-later
// The exit codes, for the app's files: all of them are defined once, in
// the platform's header below.
#pragma once

#include "platform/exit_codes.hpp"  // IWYU pragma: export
