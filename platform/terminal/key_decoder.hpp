// SPDX-License-Identifier: GPL-3.0-or-later
// Turns what a terminal sends for the keyboard and the mouse into the PC
// keyboard's codes and the mouse driver's button states. Pure: it is fed the
// bytes as they arrive and told how long the input has been quiet; it never
// reads a clock or a file.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelan {

// One mouse report: the buttons held once it has happened (bit 0 left,
// bit 1 right) and the pointer's terminal cell, 1-based.
struct MouseReport {
  std::uint16_t buttons = 0;
  int column = 1;
  int row = 1;
  friend bool operator==(const MouseReport&, const MouseReport&) = default;
};

struct DecodedInput {
  // PC key codes in the order typed; a key without a character code is 0
  // followed by its scan code.
  std::vector<std::uint8_t> keys;
  std::vector<MouseReport> mouse;
};

// How characters beyond ASCII arrive: UTF-8, or one byte each in an 8-bit
// locale, taken as Latin-1.
enum class InputEncoding { kUtf8, kLatin1 };

class KeyDecoder {
 public:
  // A terminal writes a key's whole sequence at once, so bytes that still
  // wait for their end after this long were typed on their own: a lone ESC
  // is the Esc key.
  static constexpr std::chrono::milliseconds kEscapeTimeout{30};

  explicit KeyDecoder(InputEncoding encoding = InputEncoding::kUtf8)
      : encoding_(encoding) {}

  // Decodes `bytes`, which follow whatever was fed before.
  [[nodiscard]] DecodedInput Feed(std::string_view bytes);

  // The input has been quiet for `idle` since the last byte. From
  // kEscapeTimeout on, bytes left waiting are settled: a lone ESC becomes
  // 27, a sequence cut short is dropped.
  [[nodiscard]] DecodedInput Quiet(std::chrono::milliseconds idle);

  // True while bytes wait for the rest of their sequence, or the rest of a
  // sequence too long to be a key is still being dropped.
  [[nodiscard]] bool NeedMore() const {
    return !pending_.empty() || overrun_ != Overrun::kNone;
  }

 private:
  // Decodes the start of pending_ into `out`; returns how many bytes that
  // took, or 0 when they are the unfinished start of a sequence.
  std::size_t DecodeOne(std::string_view bytes, DecodedInput& out);
  // How many of `bytes` still belong to a sequence dropped as too long.
  std::size_t SkipOverrun(std::string_view bytes);
  enum class Overrun { kNone, kCsiParameters, kCsiIntermediates, kSs3 };
  // For a sequence of `size` bytes whose parameters (and intermediates)
  // run to `end`: 0 while it may still end; past the longest sequence any
  // terminal sends, how many bytes are dropped up to the byte that ends it
  // (decoded on its own, the same whether the sequence comes in one read or
  // in many), the rest as it comes while overrun_ is `running_on`; nothing
  // for a sequence to decode.
  std::optional<std::size_t> TooLong(std::size_t size, std::size_t end,
                                     Overrun running_on);
  // ESC and what came with it: a sequence, or Alt with a key.
  std::size_t DecodeEscape(std::string_view bytes, DecodedInput& out);
  // ESC ESC: Alt with the key whose sequence the second ESC starts.
  std::size_t DecodeAltEscape(std::string_view bytes, DecodedInput& out);
  // How many bytes the character at the start of `bytes` takes (0 while it
  // is cut short), to drop it.
  std::size_t DropCharacter(std::string_view bytes) const;
  // `alt`: the sequence came after an ESC of its own.
  std::size_t DecodeCsi(std::string_view bytes, bool alt, DecodedInput& out);
  std::size_t DecodeSs3(std::string_view bytes, bool alt, DecodedInput& out);
  std::size_t DecodeX10Mouse(std::string_view bytes, DecodedInput& out);
  // A character in UTF-8, strictly: ill-formed bytes are dropped.
  std::size_t DecodeCharacter(std::string_view bytes, DecodedInput& out);
  void DecodeSgrMouse(std::string_view parameters, bool released,
                      DecodedInput& out);
  void Mouse(int code, int column, int row, bool released, DecodedInput& out);

  InputEncoding encoding_;
  std::string pending_;
  // The part of an over-long sequence being dropped as it comes.
  Overrun overrun_ = Overrun::kNone;
  std::uint16_t held_buttons_ = 0;
};

}  // namespace zorvelan
