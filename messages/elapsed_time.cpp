/*
 * Measures the run by the wall clock. StartClock stores the seconds since midnight in the session;
 * ReportElapsedTime subtracts that stamp from a second reading, formats the difference, keeps the
 * line in the session and writes it to the console. StartClock must come first, or the report does
 * nothing.
 */
#include "messages/elapsed_time.hpp"

#include <cstdio>
#include <cstdlib>

namespace zorvelan {
namespace {

constexpr double kSecondsPerDay = 24.0 * 3600.0;
constexpr unsigned long kHoursShown = 24;

}  // namespace

double SecondsOfDay(const TimeOfDay& time) {
  const unsigned whole = time.hours * 3600u + time.minutes * 60u + time.seconds;
  return whole + time.hundredths / 100.0;
}

std::string FormatElapsedTime(double elapsed_seconds) {
  // Whole seconds and hundredths both come from one text rounded to two
  // decimals, so 59.999 reads 00:01:00.00, never 00:00:59.100.
  char rounded[32];
  std::snprintf(rounded, sizeof rounded, "%.2f", elapsed_seconds);
  char* point = nullptr;
  const unsigned long seconds = std::strtoul(rounded, &point, 10);
  const char* hundredths = *point == '.' ? point + 1 : "00";
  const unsigned long minutes = seconds / 60;
  unsigned long hours = minutes / 60;
  // Rounding can carry a run up to 86400.00, which makes 24 hours here and prints as 00:00:00.00.
  if (hours >= kHoursShown) {
    hours = 0;
  }
  char line[64];
  std::snprintf(line, sizeof line,
                "Tiempo Transcurrido: %02lu:%02lu:%02lu.%.2s", hours,
                minutes % 60, seconds % 60, hundredths);
  return line;
}

void StartClock(Session& session) {
  session.clock.start_seconds = SecondsOfDay(session.machine().ClockRead());
  session.clock.started = true;
}

void ReportElapsedTime(Session& session) {
  if (!session.clock.started) {
    return;
  }
  double elapsed =
      SecondsOfDay(session.machine().ClockRead()) - session.clock.start_seconds;
  // A run past midnight: the clock started again from 0.
  if (elapsed < 0) {
    // Started at 86390 and read at 5, the difference of -86385 becomes 15 seconds.
    elapsed += kSecondsPerDay;
  }
  session.clock.last_line = FormatElapsedTime(elapsed);
  session.console().ConsoleWrite(session.clock.last_line);
}

}  // namespace zorvelan
