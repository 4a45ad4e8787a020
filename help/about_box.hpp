// SPDX-License-Identifier: GPL-3.0-or-later
// The About box shown at start-up: the program's title, version and credit
// lines, closed by its OK button.
#pragma once

#include <string_view>

#include "messages/session.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {

inline constexpr std::string_view kAboutTitle = "Zorvelan"_cp437;
inline constexpr std::string_view kAboutVersion = "[2.0]"_cp437;
inline constexpr std::string_view kAboutFirstCredit =
    "Teoría de Autómatas"_cp437;
inline constexpr std::string_view kAboutSecondCredit =
    "Equipo Zorvelan, 2026"_cp437;
// Row 25, from column 2.
inline constexpr std::string_view kAboutContact =
    "Equipo Zorvelan - Programa para la enseñanza de autómatas finitos"_cp437;

// On return the screen is as before, the text cursor and the mouse pointer
// hidden, the console attribute unchanged.
void ShowAbout(Session& session);

}  // namespace zorvelan
