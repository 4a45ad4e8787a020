#include "platform/terminal/cell_look.hpp"

#include <array>

namespace zorvelan {
namespace {

// clang-format off
// PC colour 0..7 (black, blue, green, cyan, red, magenta, brown, light grey)
// to ANSI 0..7 (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kAnsiOfPcColour = {0, 4, 2, 6, 1, 5, 3, 7};
// clang-format on

constexpr int kBrightBit = 0x08;
constexpr int kBlinkBit = 0x80;
constexpr int kColourBits = 0x07;
constexpr int kBrightColours = 8;

// The monochrome display's decoding of an attribute, by its foreground and
// background without the bright and blink bits.
constexpr int kMonoMask = 0x77;
constexpr int kMonoHidden = 0x00;     // 00h, 80h: black on black, not drawn
constexpr int kMonoReverse = 0x70;    // black on light grey
constexpr int kMonoUnderline = 0x01;  // "blue" on black

}  // namespace

int TerminalColour(int pc_colour) {
  const int base = kAnsiOfPcColour[pc_colour & kColourBits];
  return (pc_colour & kBrightBit) ? base + kBrightColours : base;
}

CellLook LookOf(std::uint8_t attribute, ColourDepth depth) {
  CellLook look;
  look.blink = (attribute & kBlinkBit) != 0;
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & kColourBits;
  switch (depth) {
    case ColourDepth::kSixteen:
      look.foreground = TerminalColour(foreground);
      look.background = TerminalColour(background);
      break;
    case ColourDepth::kEight:
      // Bright foregrounds, dark grey among them, as bold: most terminals
      // of 8 colours draw bold in the bright colour.
      look.foreground = TerminalColour(foreground & kColourBits);
      look.background = TerminalColour(background);
      look.bold = (attribute & kBrightBit) != 0;
      break;
    case ColourDepth::kMonochrome:
      switch (attribute & kMonoMask) {
        case kMonoHidden: {
          // With the bright bit, 08h and 88h, the shadow's dark grey on
          // black: faint, so that the shadow is seen as one and the
          // characters under it stay.
          const bool shadow = (attribute & kBrightBit) != 0;
          look.dim = shadow;
          look.hidden = !shadow;
          look.blink = false;
          return look;
        }
        case kMonoReverse:
          look.reverse = true;
          break;
        case kMonoUnderline:
          look.underline = true;
          break;
        default:
          break;
      }
      look.bold = (attribute & kBrightBit) != 0;
      break;
  }
  return look;
}

}  // namespace zorvelan
