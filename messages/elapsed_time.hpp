// SPDX-License-Identifier: GPL-3.0-or-later
// How long the program ran: the start stamp taken at start-up and the line
// "Tiempo Transcurrido: HH:MM:SS.FF" written on every way out.
#pragma once

#include <string>

#include "messages/session.hpp"
#include "platform/device.hpp"

namespace zorvelan {

// Seconds since midnight, the hundredths as the fraction.
double SecondsOfDay(const TimeOfDay& time);

// The 32-character line for `elapsed_seconds` (code page 437).
std::string FormatElapsedTime(double elapsed_seconds);

void StartClock(Session& session);
// Writes the line at the cursor in the current attribute, without a line
// end; nothing before StartClock has run.
void ReportElapsedTime(Session& session);

}  // namespace zorvelan
