// SPDX-License-Identifier: GPL-3.0-or-later
// Text that came from outside (a file name, an unknown option, a line of
// --lote, a word of an automaton file) made safe and plain to echo: nothing
// in it can move the cursor, start an escape sequence or turn the direction
// of the text, and no two different texts look alike where one character
// would show as nothing, as a blank or as another. Every output that echoes
// such text (the error lines, the rows of --lote and its workbook, the
// page's line below the screen) shows its characters by this one rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvelan {

// Whether a character is shown by its code, "<U+200B>", instead of itself:
// - the C0 codes, DEL and the C1 codes (U+009B is CSI to many terminals);
// - the characters that reorder text (U+061C, U+200E, U+200F, U+202A to
//   U+202E, U+2066 to U+2069);
// - the line and paragraph separators U+2028 and U+2029, which end a line;
// - every blank but the space (no-break spaces, the spaces of U+2000 to
//   U+200A, U+3000...), which reads as a space;
// - the characters that show as nothing (Unicode's default ignorable code
//   points: U+00AD, U+200B to U+200D, U+2060 to U+206F, U+FEFF, the
//   variation selectors, the tags...);
// - the noncharacters (U+FFFE, U+FFFF...), which an XML file such as a
//   workbook's cannot hold.
// U+FFFD stays itself: the readers of automaton files put it where bytes
// were not UTF-8, as this rule does.
[[nodiscard]] bool IsShownByItsCode(char32_t code_point);

// Appends "<U+XXXX>" (four hex digits, or more past U+FFFF) for the
// character; returns the characters appended.
std::size_t AppendCharacterCode(std::string& out, char32_t code_point);

// One character, in UTF-8, as every output shows it: by its code when
// IsShownByItsCode, as itself otherwise; a maximal subpart of an ill-formed
// sequence (`well_formed` false) as U+FFFD. Returns the characters
// appended.
std::size_t AppendVisibleCharacter(std::string& out, bool well_formed,
                                   char32_t code_point, std::string_view bytes);

// `text` as UTF-8 with every character shown as AppendVisibleCharacter
// shows it.
[[nodiscard]] std::string VisibleText(std::string_view text);

// An error line quotes what it found between « and »; a quoted text longer
// than this many characters is cut there, and "…" marks the cut.
inline constexpr std::size_t kQuotedCharacters = 60;

// `message` with each text between « and » cut to kQuotedCharacters, so a
// word of four megabytes makes a line of a hundred characters. A quote
// left open is cut the same way at the end.
[[nodiscard]] std::string BoundedQuotes(std::string_view message);

}  // namespace zorvelan
