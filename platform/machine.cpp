/*
 * Forwards to the device and the heap, and ends a run by throwing ProgramEnd, so the stack unwinds
 * up to whoever catches it.
 */
#include "platform/machine.hpp"

#include "platform/exit_codes.hpp"
#include "platform/program_end.hpp"

namespace zorvelan {

Machine::Machine(Device& device, std::size_t heap_bytes)
    : device_(device), heap_(heap_bytes) {}

HeapBlock Machine::HeapAlloc(std::size_t size) {
  const auto block = heap_.Allocate(size);
  if (!block) {
    Terminate(kExitHeapExhausted);
  }
  return *block;
}

// A draw of 2147483648 with n = 10 gives 5; n = 0 gives 0.
std::uint32_t Machine::RandomBelow(std::uint32_t n) {
  // Multiply-shift keeps the sequence fixed across standard libraries, which
  // uniform_int_distribution does not promise.
  return static_cast<std::uint32_t>(
      (static_cast<std::uint64_t>(random_()) * n) >> 32);
}

void Machine::Terminate(int exit_code) {
  // Cells written but not yet announced would otherwise miss the final picture.
  device_.Present();
  throw ProgramEnd{ProgramEnd::Kind::kTerminated, exit_code};
}

void Machine::Restart() {
  device_.Present();
  throw ProgramEnd{ProgramEnd::Kind::kRestart, 0};
}

}  // namespace zorvelan
