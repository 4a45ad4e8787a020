// SPDX-License-Identifier: GPL-3.0-or-later
// Environment variables set or removed for as long as an object lives, and
// put back as the caller had them afterwards: a test of the terminal states
// the locale and the settings it means instead of taking the caller's (a
// fresh machine has no LANG; a user may have NO_COLOR or COLUMNS set).
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvelan::testing {

class ScopedEnvironment {
 public:
  // Each name with its value for the object's lifetime, or nullopt to have
  // it unset.
  using Settings =
      std::vector<std::pair<std::string, std::optional<std::string>>>;

  explicit ScopedEnvironment(const Settings& settings) {
    for (const auto& [name, value] : settings) {
      const char* before = std::getenv(name.c_str());
      saved_.emplace_back(name, before == nullptr
                                    ? std::nullopt
                                    : std::optional<std::string>(before));
      Put(name, value);
    }
  }
  ~ScopedEnvironment() {
    // In reverse, so that a name given twice ends as it began.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      Put(it->first, it->second);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  static void Put(const std::string& name,
                  const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  Settings saved_;
};

}  // namespace zorvelan::testing
