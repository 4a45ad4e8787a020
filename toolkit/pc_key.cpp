/*
 * Reads a second code only after kExtended, leaving no scan code for the next call.
 */
#include "toolkit/pc_key.hpp"

#include "platform/pc_keys.hpp"

namespace zorvelan {

PcKey ReadPcKey(Console& console) {
  const std::uint8_t first = console.KeyRead();
  if (first != pc_key::kExtended) {
    return PlainKey(first);
  }
  return ExtendedKey(console.KeyRead());
}

}  // namespace zorvelan
