// SPDX-License-Identifier: GPL-3.0-or-later
// The key decoder fed any bytes: the same keys and mouse reports whether
// the bytes come whole or split at random places, and every key well
// formed (a 0 always followed by its scan code, nothing left waiting once
// the input has been quiet, mouse reports inside the screen's numbering).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "platform/terminal/key_decoder.hpp"

namespace {

using zorvelan::DecodedInput;
using zorvelan::InputEncoding;
using zorvelan::KeyDecoder;

void Append(DecodedInput& all, const DecodedInput& more) {
  all.keys.insert(all.keys.end(), more.keys.begin(), more.keys.end());
  all.mouse.insert(all.mouse.end(), more.mouse.begin(), more.mouse.end());
}

// A decoder's output for one read, or for the settling after it.
void CheckWellFormed(const DecodedInput& input) {
  for (std::size_t i = 0; i < input.keys.size(); ++i) {
    if (input.keys[i] == 0) {
      ZORVELAN_FUZZ_CHECK(i + 1 < input.keys.size());
      ++i;  // the scan code may be any value
    }
  }
  for (const zorvelan::MouseReport& report : input.mouse) {
    ZORVELAN_FUZZ_CHECK(report.buttons <= 3);
    ZORVELAN_FUZZ_CHECK(report.column >= 1);
    ZORVELAN_FUZZ_CHECK(report.row >= 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  zorvelan::fuzz::FuzzInput input(data, size);
  const InputEncoding encoding =
      (input.Byte() & 1) != 0 ? InputEncoding::kLatin1 : InputEncoding::kUtf8;
  zorvelan::fuzz::SplitMix split(input.Number());
  const std::string_view bytes = input.Rest();

  KeyDecoder whole_decoder(encoding);
  DecodedInput whole = whole_decoder.Feed(bytes);
  CheckWellFormed(whole);
  const DecodedInput whole_end =
      whole_decoder.Quiet(KeyDecoder::kEscapeTimeout);
  CheckWellFormed(whole_end);
  ZORVELAN_FUZZ_CHECK(!whole_decoder.NeedMore());
  Append(whole, whole_end);

  KeyDecoder split_decoder(encoding);
  DecodedInput pieces;
  std::string_view left = bytes;
  while (!left.empty()) {
    const std::size_t length = 1 + split.Next() % left.size();
    const DecodedInput piece = split_decoder.Feed(left.substr(0, length));
    // A piece's output is well formed on its own: a key's two codes are
    // never parted across reads.
    CheckWellFormed(piece);
    Append(pieces, piece);
    left.remove_prefix(length);
  }
  const DecodedInput pieces_end =
      split_decoder.Quiet(KeyDecoder::kEscapeTimeout);
  CheckWellFormed(pieces_end);
  ZORVELAN_FUZZ_CHECK(!split_decoder.NeedMore());
  Append(pieces, pieces_end);

  ZORVELAN_FUZZ_CHECK(pieces.keys == whole.keys);
  ZORVELAN_FUZZ_CHECK(pieces.mouse == whole.mouse);
  return 0;
}
