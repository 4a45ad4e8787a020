/*
 * Changes the machine's video cells directly, two bytes per cell, and calls VideoChanged once the
 * bytes are in place. Single characters go through WriteAt and share its bounds checks, while
 * shadows touch only the attribute byte. SaveScreen keeps its heap block's handle in the
 * ScreenImage until RestoreScreen copies the page back and frees the block, so an image must be
 * restored before it is saved into again.
 */
#include "toolkit/cells.hpp"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/device.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

constexpr std::size_t kMaxTextLength = 255;

}  // namespace

void WriteAt(Toolkit& tk, std::int16_t column, std::int16_t row,
             std::uint8_t foreground, std::uint8_t background,
             std::string_view text) {
  text = text.substr(0, std::min(text.size(), kMaxTextLength));
  if (row < 1 || row > kRows || text.empty()) {
    return;
  }
  // The last column is reckoned in 16 bits, as the caller's arguments are.
  const auto last = static_cast<std::int16_t>(
      column + static_cast<std::int16_t>(text.size()) - 1);
  // Only the end is tested: from column 70, eleven characters end at 80 and are written, but
  // twelve end at 81 and none are.
  if (last > kColumns || last < 1) {
    return;
  }
  const auto attribute =
      static_cast<std::uint8_t>(foreground + 16 * background);
  auto cells = tk.machine().VideoCells();
  // A text starting left of column 1 runs on from the row above; on row 1
  // that part would lie before the page and is not written.
  const int first = CellOffset(column, row);
  const int length = static_cast<int>(text.size());
  // All characters land before any attribute changes.
  for (int i = 0; i < length; ++i) {
    if (first + 2 * i >= 0) {
      cells[first + 2 * i] = static_cast<std::uint8_t>(text[i]);
    }
  }
  for (int i = 0; i < length; ++i) {
    if (first + 2 * i >= 0) {
      cells[first + 2 * i + 1] = attribute;
    }
  }
  tk.machine().VideoChanged();
}

void WriteCharAt(Toolkit& tk, int column, int row, std::uint8_t foreground,
                 std::uint8_t background, std::uint8_t character) {
  const char c = static_cast<char>(character);
  WriteAt(tk, static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
          foreground, background, std::string_view(&c, 1));
}

void SetShadowAt(Toolkit& tk, int column, int row) {
  // Callers may run past the edge: DrawBanner's bottom shadow does so when its lines are too long
  // for their place.
  if (column < 1 || column > kColumns || row < 1 || row > kRows) {
    return;
  }
  tk.machine().VideoCells()[CellOffset(column, row) + 1] = kShadowAttribute;
  tk.machine().VideoChanged();
}

bool HasFreeMemory(Toolkit& tk, std::int16_t bytes) {
  // The comparison is signed, so a negative count is met even by an empty heap.
  return static_cast<std::int32_t>(tk.machine().HeapFreeTotal()) >=
         static_cast<std::int32_t>(bytes);
}

void SaveScreen(Toolkit& tk, ScreenImage& image) {
  BreakOff(tk);
  if (!HasFreeMemory(tk, kScreenImageBytes)) {
    tk.heap_exhausted.HeapExhausted(tk);
  }
  // Saving over a held image would overwrite its handle, and that block could no longer be freed.
  assert(!image.holds_image() &&
         "screen images are saved and restored in pairs");
  const HeapBlock block = tk.machine().HeapAlloc(kScreenImageBytes);
  const auto cells = tk.machine().VideoCells();
  std::copy(cells.begin(), cells.end(), tk.machine().HeapBytes(block).begin());
  image.block_ = block;
}

void RestoreScreen(Toolkit& tk, ScreenImage& image) {
  BreakOff(tk);
  if (!image.block_) {
    return;
  }
  const auto saved = tk.machine().HeapBytes(*image.block_);
  std::copy(saved.begin(), saved.end(), tk.machine().VideoCells().begin());
  tk.machine().HeapFree(*image.block_);
  // Left set, the handle would make a second restore copy from the freed block and free it again.
  image.block_.reset();
  tk.machine().VideoChanged();
}

}  // namespace zorvelan
