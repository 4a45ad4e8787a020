// SPDX-License-Identifier: GPL-3.0-or-later
// The page's keyboard events as the PC's keyboard gives them: one key press
// (KeyboardEvent.key and .code with the modifiers held) becomes a character
// code, or 0 and a scan code, or nothing for a key the PC program never
// sees. Pure: the page only queues the events.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorvelan {

struct KeyEvent {
  std::string_view key;   // KeyboardEvent.key: "a", "ñ", "ArrowLeft", ...
  std::string_view code;  // KeyboardEvent.code: "KeyA", "Numpad4", ...
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool meta = false;
};

// Zero, one or two bytes, in the order KeyRead returns them.
class PcKeyCodes {
 public:
  constexpr PcKeyCodes() = default;
  constexpr explicit PcKeyCodes(std::uint8_t code) : bytes_{code}, size_(1) {}
  constexpr PcKeyCodes(std::uint8_t first, std::uint8_t second)
      : bytes_{first, second}, size_(2) {}

  [[nodiscard]] std::span<const std::uint8_t> bytes() const {
    return std::span<const std::uint8_t>(bytes_.data(), size_);
  }
  [[nodiscard]] bool empty() const { return size_ == 0; }

 private:
  std::array<std::uint8_t, 2> bytes_{};
  std::size_t size_ = 0;
};

[[nodiscard]] PcKeyCodes PcKeyCodesOf(const KeyEvent& event);

}  // namespace zorvelan
