#include "platform/local_time.hpp"

#include <ctime>

namespace zorvelan {

TimeOfDay LocalTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  constexpr long kNanosecondsPerHundredth = 10'000'000;
  return TimeOfDay{
      static_cast<std::uint16_t>(local.tm_hour),
      static_cast<std::uint16_t>(local.tm_min),
      static_cast<std::uint16_t>(local.tm_sec),
      static_cast<std::uint16_t>(now.tv_nsec / kNanosecondsPerHundredth)};
}

}  // namespace zorvelan
