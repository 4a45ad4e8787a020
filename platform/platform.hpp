// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program may use of the machine it runs on: the console and
// the machine services over one back end. Passed down by reference.
#pragma once

#include <cstddef>

#include "platform/console.hpp"
#include "platform/device.hpp"
#include "platform/machine.hpp"

namespace zorvelan {

struct Platform {
  explicit Platform(Device& device, std::size_t heap_bytes = kHeapBytes)
      : machine(device, heap_bytes), console(device) {}

  Machine machine;
  Console console;
};

}  // namespace zorvelan
