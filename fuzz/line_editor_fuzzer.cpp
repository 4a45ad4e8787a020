// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor fed any keys: while it edits, the field keeps its width,
// the cursor stays inside it (or just past its last character) and never
// past the used part, and nothing stands after the used part; the text it
// hands back is never longer than the field.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "input/line_editor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  zorvelan::fuzz::FuzzInput input(data, size);
  // Widths 1..255, and, now and then, ones the editor must bring into range.
  const std::uint8_t width_byte = input.Byte();
  const std::int16_t asked = static_cast<std::int16_t>(
      width_byte >= 250 ? (width_byte - 252) * 200 : width_byte + 1);
  const bool keep = (input.Byte() & 1) != 0;
  const std::uint8_t start_length = input.Byte();
  std::string start;
  for (std::uint8_t i = 0; i < start_length && !input.empty(); ++i) {
    start += static_cast<char>(input.Byte());
  }
  // A kept text longer than its field stays whole, as the program's own
  // callers never give one: the text starts no longer than the field.
  const int width = zorvelan::LineEditor("", asked, false).max_length();
  if (start.size() > static_cast<std::size_t>(width)) {
    start.resize(static_cast<std::size_t>(width));
  }
  zorvelan::LineEditor editor(start, asked, keep);
  ZORVELAN_FUZZ_CHECK(width >= 1 && width <= 255);
  while (!input.empty()) {
    const std::uint8_t code = input.Byte();
    const bool extended = (input.Byte() & 1) != 0;
    const zorvelan::EditEffect effect = editor.HandleKey(code, extended);
    if (effect.end != zorvelan::EditEnd::kNone) {
      ZORVELAN_FUZZ_CHECK(editor.text().size() <=
                          static_cast<std::size_t>(width));
      if (effect.end == zorvelan::EditEnd::kEnter) {
        ZORVELAN_FUZZ_CHECK(editor.text().empty() ||
                            editor.text().back() != ' ');
      }
      break;
    }
    const int position = editor.position();
    const int used = editor.used_length();
    ZORVELAN_FUZZ_CHECK(editor.max_length() == width);
    ZORVELAN_FUZZ_CHECK(editor.text().size() ==
                        static_cast<std::size_t>(width));
    ZORVELAN_FUZZ_CHECK(position >= 1 && position <= width + 1);
    ZORVELAN_FUZZ_CHECK(position <= used + 1);
    ZORVELAN_FUZZ_CHECK(used >= 0 && used <= width);
    ZORVELAN_FUZZ_CHECK(editor.text().find_first_not_of(' ', used) ==
                        std::string::npos);
  }
  return 0;
}
