// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's local time of day as the DOS clock call gives it, for the
// back ends that run on a real clock.
#pragma once

#include "platform/device.hpp"

namespace zorvelan {

[[nodiscard]] TimeOfDay LocalTimeOfDay();
[[nodiscard]] CalendarDate LocalDate();

}  // namespace zorvelan
