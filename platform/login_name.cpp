// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/login_name.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zorvelan {
namespace {

// Looks the effective user up in the password database, then falls back on the environment, taking
// the first name that is not empty.
constexpr std::size_t kPasswordBuffer = 4096;

}  // namespace

std::string LoginName() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(kPasswordBuffer);
  // A user without an entry also returns 0, with `found` left null. The name points into `buffer`,
  // so it is returned as a copy.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) ==
          0 &&
      found != nullptr && found->pw_name != nullptr && found->pw_name[0] != 0) {
    return found->pw_name;
  }
  for (const char* variable : {"LOGNAME", "USER"}) {
    if (const char* value = std::getenv(variable);
        value != nullptr && value[0] != 0) {
      return value;
    }
  }
  return {};
}

}  // namespace zorvelan
