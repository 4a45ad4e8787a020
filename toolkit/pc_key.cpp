/*
 * Turns the one or two codes of a key press into one value, and blocks on such reads until a
 * wanted key comes.
 */
#include "toolkit/pc_key.hpp"

#include <algorithm>

#include "platform/pc_keys.hpp"

namespace zorvelan {

PcKey ReadPcKey(Console& console) {
  const std::uint8_t first = console.KeyRead();
  if (first != pc_key::kExtended) {
    return PlainKey(first);
  }
  // Left comes as 0, then 75: left unread, the 75 would be the next key, "K".
  return ExtendedKey(console.KeyRead());
}

PcKey WaitForOneOf(Console& console, std::initializer_list<PcKey> keys,
                   KeyMatch match) {
  const auto same = [match](PcKey read, PcKey wanted) {
    return match == KeyMatch::kKey ? read == wanted
                                   : LetterCode(read) == LetterCode(wanted);
  };
  // With an empty `keys` nothing matches, so this never returns.
  while (true) {
    const PcKey read = ReadPcKey(console);
    if (std::any_of(keys.begin(), keys.end(),
                    [&](PcKey wanted) { return same(read, wanted); })) {
      return read;
    }
  }
}

}  // namespace zorvelan
