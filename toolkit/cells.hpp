// SPDX-License-Identifier: GPL-3.0-or-later
// Direct writes into the screen cells and whole-screen images on the heap.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/bounded_heap.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

inline constexpr std::uint8_t kShadowAttribute = 8;  // dark grey on black
inline constexpr std::int16_t kScreenImageBytes = 4000;

// A handle to a 4000-byte copy of the screen on the heap. It knows whether
// it holds an image, so restoring it twice, or before any save, does nothing.
class ScreenImage {
 public:
  ScreenImage() = default;
  ScreenImage(const ScreenImage&) = delete;
  ScreenImage& operator=(const ScreenImage&) = delete;

  bool holds_image() const { return block_.has_value(); }

 private:
  friend void SaveScreen(Toolkit& tk, ScreenImage& image);
  friend void RestoreScreen(Toolkit& tk, ScreenImage& image);
  std::optional<HeapBlock> block_;
};

// Writes `text` at (column, row) in foreground + 16 x background, every code
// as its glyph. A text that would not end inside the row's 80 columns is
// dropped whole; nothing is ever written outside the 2000 cells.
void WriteAt(Toolkit& tk, std::int16_t column, std::int16_t row,
             std::uint8_t foreground, std::uint8_t background,
             std::string_view text);

// WriteAt of a one-character text.
void WriteCharAt(Toolkit& tk, int column, int row, std::uint8_t foreground,
                 std::uint8_t background, std::uint8_t character);

// Gives cell (column, row) the shadow attribute, keeping its character;
// a cell off the screen is left alone.
void SetShadowAt(Toolkit& tk, int column, int row);

// With fewer than 4000 free heap bytes, hands over to the toolkit's
// heap_exhausted screen and does not return.
void SaveScreen(Toolkit& tk, ScreenImage& image);
void RestoreScreen(Toolkit& tk, ScreenImage& image);
bool HasFreeMemory(Toolkit& tk, std::int16_t bytes);

}  // namespace zorvelan
