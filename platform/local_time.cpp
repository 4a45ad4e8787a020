/*
 * Reads the system's real-time clock and converts it to local time, split into the fields of
 * TimeOfDay and CalendarDate.
 */
#include "platform/local_time.hpp"

#include <ctime>

namespace zorvelan {

TimeOfDay LocalTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  constexpr long kNanosecondsPerHundredth = 10'000'000;
  // The division drops the remainder, so 999,999,999 ns gives 99 and never 100.
  return TimeOfDay{
      static_cast<std::uint16_t>(local.tm_hour),
      static_cast<std::uint16_t>(local.tm_min),
      static_cast<std::uint16_t>(local.tm_sec),
      static_cast<std::uint16_t>(now.tv_nsec / kNanosecondsPerHundredth)};
}

CalendarDate LocalDate() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  constexpr int kTmYearBase = 1900;
  // tm counts years from 1900 and months from 0.
  return CalendarDate{static_cast<std::uint16_t>(local.tm_year + kTmYearBase),
                      static_cast<std::uint8_t>(local.tm_mon + 1),
                      static_cast<std::uint8_t>(local.tm_mday)};
}

}  // namespace zorvelan
