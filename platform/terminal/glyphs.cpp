#include "platform/terminal/glyphs.hpp"

#include <array>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

struct LineDrawingEntry {
  std::uint8_t code;
  char letter;
};

// clang-format off
// Code page 437 glyph -> VT100 line-drawing character. Double and mixed
// lines become the single line of the same shape.
constexpr std::array<LineDrawingEntry, 62> kLineDrawing = {{
    {0xC4, 'q'}, {0xCD, 'q'},                            // ─ ═
    {0xB3, 'x'}, {0xBA, 'x'},                            // │ ║
    {0xDA, 'l'}, {0xC9, 'l'}, {0xD5, 'l'}, {0xD6, 'l'},  // ┌ ╔ ╒ ╓
    {0xBF, 'k'}, {0xBB, 'k'}, {0xB8, 'k'}, {0xB7, 'k'},  // ┐ ╗ ╕ ╖
    {0xC0, 'm'}, {0xC8, 'm'}, {0xD4, 'm'}, {0xD3, 'm'},  // └ ╚ ╘ ╙
    {0xD9, 'j'}, {0xBC, 'j'}, {0xBE, 'j'}, {0xBD, 'j'},  // ┘ ╝ ╛ ╜
    {0xC3, 't'}, {0xCC, 't'}, {0xC6, 't'}, {0xC7, 't'},  // ├ ╠ ╞ ╟
    {0xB4, 'u'}, {0xB9, 'u'}, {0xB5, 'u'}, {0xB6, 'u'},  // ┤ ╣ ╡ ╢
    {0xC2, 'w'}, {0xCB, 'w'}, {0xD1, 'w'}, {0xD2, 'w'},  // ┬ ╦ ╤ ╥
    {0xC1, 'v'}, {0xCA, 'v'}, {0xCF, 'v'}, {0xD0, 'v'},  // ┴ ╩ ╧ ╨
    {0xC5, 'n'}, {0xCE, 'n'}, {0xD8, 'n'}, {0xD7, 'n'},  // ┼ ╬ ╪ ╫
    {0xDB, '0'},                                         // █ solid block
    {0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'a'},               // ░ ▒ ▓ as the stipple
    {0xF8, 'f'}, {0xF1, 'g'}, {0xF9, '~'}, {0xFA, '~'},  // ° ± ∙ ·
    {0xF3, 'y'}, {0xF2, 'z'}, {0xE3, '{'}, {0x9C, '}'},  // ≤ ≥ π £
    {0x04, '`'}, {0x07, '~'},                            // ♦ •
    {0x18, '-'}, {0x19, '.'}, {0x1A, '+'}, {0x1B, ','},  // ↑ ↓ → ←
    {0x1E, '-'}, {0x1F, '.'}, {0x10, '+'}, {0x11, ','},  // ▲ ▼ ► ◄ as arrows
}};

// ASCII stand-ins, 16 codes a row; codes 20h..7Eh stand for themselves.
constexpr std::string_view kAsciiStandIns =
    " @@****o*o*o*!!*"   // 00h  blank ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    "><|!PS_|^v><L-^v"   // 10h  ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~^"   // 7Fh  ⌂
    "CueaaaaceeeiiiAA"   // 80h  Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    "EaAooouuyOUcLYPf"   // 90h  É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    "aiounNao?--//!<>"   // A0h  á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
    "###|++++++|+++++"   // B0h  ░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    "++++-+++++++++=+"   // C0h  └ ┴ ┬ ├ ─ ┼ ╞ ╟ ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    "+++++++++++#####"   // D0h  ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫ ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    "aBGpSsutFTOd8fen"   // E0h  α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
    "=+><()/=o..Vn2# ";  // F0h  ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ nbsp
// clang-format on
static_assert(kAsciiStandIns.size() == 256);

constexpr std::array<char, 256> kLineDrawingOfCode = [] {
  std::array<char, 256> table{};
  for (const auto& entry : kLineDrawing) {
    table[entry.code] = entry.letter;
  }
  return table;
}();

}  // namespace

char LineDrawingOf(std::uint8_t code) { return kLineDrawingOfCode[code]; }

char AsciiStandIn(std::uint8_t code) { return kAsciiStandIns[code]; }

TerminalGlyph GlyphFor(std::uint8_t code, bool utf8, bool locale_has_glyph) {
  if (utf8) {
    return TerminalGlyph{UnicodeGlyph(code), 0};
  }
  if (const char letter = LineDrawingOf(code); letter != 0) {
    return TerminalGlyph{U' ', letter};
  }
  if (locale_has_glyph) {
    return TerminalGlyph{UnicodeGlyph(code), 0};
  }
  return TerminalGlyph{static_cast<char32_t>(AsciiStandIn(code)), 0};
}

}  // namespace zorvelan
