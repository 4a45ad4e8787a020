// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the main program draws itself: the title banner, the main
// window with its input prompt, and the two result windows with the repeat
// prompt.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cp437.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

// The banner's lower line, this program's own credit line.
inline constexpr std::string_view kBannerCredit =
    " Hecho por el Equipo Zorvelan, 2026 "_cp437;

void DrawTitleBanner(Toolkit& tk);
void DrawMainWindow(Toolkit& tk);
// The same window for a loaded automaton, which reads any line rather than
// an integer: its name (code page 437, cut to the window) where the range
// stands, and a prompt for a line.
void DrawMainWindow(Toolkit& tk, std::string_view automaton_name);
// On that window, under the field, what the field cannot take of the
// lines the automaton reads (code page 437, cut to the window); nothing
// when `notice` is empty.
void DrawFieldNotice(Toolkit& tk, std::string_view notice);

// Each shows its window, waits at the repeat prompt, removes the window and
// returns the answer: 'S', 'N' or 27 (Esc). `rows_up` lifts the window and
// all it holds by that many rows, to keep its shadow off what lies below;
// 0 is its own place.
std::uint8_t ShowErrorResult(Toolkit& tk, std::uint16_t shown_position,
                             std::string_view input_text,
                             std::int16_t rows_up = 0);
std::uint8_t ShowValueResult(Toolkit& tk, std::int16_t value,
                             std::int16_t rows_up = 0);
// The same two windows for a loaded automaton, which gives no value: where
// it stopped, and that the line is accepted.
std::uint8_t ShowStoppedResult(Toolkit& tk, std::uint16_t shown_position,
                               std::string_view input_text,
                               std::int16_t rows_up = 0);
std::uint8_t ShowAcceptedResult(Toolkit& tk, std::int16_t rows_up = 0);

}  // namespace zorvelan
