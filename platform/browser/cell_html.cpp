/*
 * Turns one row of character and attribute bytes into HTML. RowHtml cuts the row into runs of
 * equal attribute, AttributeClasses names the colours of each run, and AppendGlyph adds its
 * characters one at a time.
 */
#include "platform/browser/cell_html.hpp"

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

constexpr std::uint8_t kBlinkBit = 0x80;
constexpr std::uint8_t kForegroundBits = 0x0F;
constexpr std::uint8_t kBackgroundBits = 0x07;
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kFirstBoxDrawing = 0x2500;
constexpr char32_t kLastBoxDrawing = 0x257F;
constexpr char32_t kFirstBlock = 0x2580;
constexpr char32_t kLastBlock = 0x259F;

void AppendGlyph(std::string& html, std::uint8_t code) {
  // These three would be read as markup if they went out as they are.
  switch (code) {
    case '<':
      html += "&lt;";
      return;
    case '>':
      html += "&gt;";
      return;
    case '&':
      html += "&amp;";
      return;
    default:
      break;
  }
  const char32_t code_point = UnicodeGlyph(code);
  const char* opening = nullptr;
  // Frames and blocks also lie above kLastLatin1, so their ranges must be tested before the
  // general case or they would lose their marks.
  if (code_point >= kFirstBoxDrawing && code_point <= kLastBoxDrawing) {
    opening = "<i class=\"m\">";
  } else if (code_point >= kFirstBlock && code_point <= kLastBlock) {
    opening = "<i class=\"q\">";
  } else if (code_point > kLastLatin1) {
    opening = "<i>";
  }
  if (opening == nullptr) {
    AppendUtf8(html, code_point);
    return;
  }
  html += opening;
  AppendUtf8(html, code_point);
  html += "</i>";
}

}  // namespace

std::string AttributeClasses(std::uint8_t attribute) {
  // Appended piece by piece: GCC 12 at -O2 warns falsely (-Wrestrict) on a
  // literal joined to a string.
  std::string classes = "f";
  classes += std::to_string(attribute & kForegroundBits);
  classes += " b";
  // The mask drops the blink bit, which the shift brings down to bit 3: attribute 0x9E gives "f14
  // b1 k".
  classes += std::to_string((attribute >> 4) & kBackgroundBits);
  if (attribute & kBlinkBit) {
    classes += " k";
  }
  return classes;
}

std::string RowHtml(std::span<const std::uint8_t, kRowBytes> row) {
  std::string html;
  // The inner loop does the stepping. It takes at least the cell whose attribute was just read, so
  // the outer loop always ends.
  for (int column = 0; column < kColumns;) {
    const std::uint8_t attribute = row[2 * column + 1];
    html += "<span class=\"" + AttributeClasses(attribute) + "\">";
    for (; column < kColumns && row[2 * column + 1] == attribute; ++column) {
      AppendGlyph(html, row[2 * column]);
    }
    html += "</span>";
  }
  return html;
}

}  // namespace zorvelan
