#include "platform/browser/screen_narration.hpp"

#include <array>
#include <utility>
#include <vector>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

constexpr char kTopLeft = static_cast<char>(201);     // ╔
constexpr char kBottomLeft = static_cast<char>(200);  // ╚
constexpr char kTopRight = static_cast<char>(187);    // ╗
constexpr char32_t kFirstFrameGlyph = 0x2500;         // box drawing, blocks
constexpr char32_t kLastFrameGlyph = 0x259F;

using Rows = std::array<std::string, kRows>;  // code page 437, 80 bytes each

Rows RowsOf(std::span<const std::uint8_t, kVideoBytes> cells) {
  Rows rows;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      rows[row] += static_cast<char>(cells[CellOffset(column + 1, row + 1)]);
    }
  }
  return rows;
}

// `cp437` as UTF-8 with frames, blocks and runs of blanks each one blank,
// without blanks at either end: the words a reader says.
std::string Words(std::string_view cp437) {
  std::string words;
  bool blank = false;
  for (const char c : cp437) {
    const char32_t glyph = UnicodeGlyph(static_cast<std::uint8_t>(c));
    if (glyph == U' ' ||
        (glyph >= kFirstFrameGlyph && glyph <= kLastFrameGlyph)) {
      blank = !words.empty();
      continue;
    }
    if (blank) {
      words += ' ';
      blank = false;
    }
    AppendUtf8(words, glyph);
  }
  return words;
}

// How a window's lines join: a box's lines are sentences of their own, a
// help page's are prose broken at the end of each row.
enum class Lines { kSentences, kProse };

// Lines said one after another, each ended as a sentence unless its own
// punctuation ends it.
void AppendSentence(std::string& text, std::string_view line,
                    Lines lines = Lines::kSentences) {
  if (line.empty()) {
    return;
  }
  if (!text.empty() && lines == Lines::kProse) {
    text += ' ';
  } else if (!text.empty()) {
    const char last = text.back();
    text += (last == '.' || last == ':' || last == '?') ? " " : ". ";
  }
  text += line;
}

struct Window {
  int title_row = 0;
  int left = 0;   // the columns of its frame, 0-based
  int right = 0;  // (buttons inside have frames like it)
  std::string title;
};

// The window whose top frame carries `title`.
std::optional<Window> FindWindow(const Rows& rows, std::string_view title) {
  for (int row = 0; row < kRows; ++row) {
    const auto at = rows[row].find(title);
    if (at == std::string::npos) {
      continue;
    }
    const auto left = rows[row].rfind(kTopLeft, at);
    const auto right = rows[row].find(kTopRight, at);
    if (left == std::string::npos || right == std::string::npos) {
      continue;
    }
    return Window{row, static_cast<int>(left), static_cast<int>(right),
                  Words(title)};
  }
  return std::nullopt;
}

// The window's lines inside its frame, down to its bottom frame.
std::string WindowText(const Rows& rows, const Window& window,
                       Lines lines = Lines::kSentences) {
  std::string text;
  for (int row = window.title_row + 1; row < kRows; ++row) {
    const std::string& line = rows[row];
    if (line[window.left] == kBottomLeft) {
      break;
    }
    AppendSentence(text,
                   Words(std::string_view(line).substr(
                       window.left + 1, window.right - window.left - 1)),
                   lines);
  }
  return text;
}

std::string Titled(const Window& window, std::string_view label,
                   std::string_view body) {
  std::string text = window.title;
  if (!label.empty()) {
    text += ", ";
    text += label;
  }
  text += ": ";
  text += body;
  return text;
}

std::optional<Narration> Message(const Rows& rows) {
  const auto window = FindWindow(rows, " MENSAJE DE ERROR ");
  if (!window) {
    return std::nullopt;
  }
  return Narration{Moment::kMessage,
                   Titled(*window, "", WindowText(rows, *window))};
}

std::optional<Narration> Help(const Rows& rows) {
  auto window = FindWindow(rows, " BIBLIOGRAFIA ");
  if (!window) {
    window = FindWindow(rows, " AYUDA ");
  }
  if (!window) {
    return std::nullopt;
  }
  // The page's label stands on the help window's top frame.
  std::string label;
  for (const std::string& line : rows) {
    const auto at = line.find("Pagina ");
    if (at != std::string::npos) {
      label = Words(line.substr(at, 8));
      break;
    }
  }
  std::string text =
      Titled(*window, window->title == "BIBLIOGRAFIA" ? "" : label,
             WindowText(rows, *window, Lines::kProse));
  AppendSentence(
      text, "AvPág: página siguiente; RePág: página anterior; Esc: salir.");
  return Narration{Moment::kHelp, text};
}

std::optional<Narration> Results(const Rows& rows) {
  const auto window = FindWindow(rows, " RESULTADOS ");
  if (!window || WindowText(rows, *window).find("[S/N]") == std::string::npos) {
    return std::nullopt;
  }
  return Narration{Moment::kRepeat,
                   Titled(*window, "", WindowText(rows, *window))};
}

std::optional<Narration> Run(const Rows& rows) {
  const auto window = FindWindow(rows, " Automata en Operación "_cp437);
  if (!window) {
    return std::nullopt;
  }
  std::string text = window->title;
  for (const std::string& line : rows) {
    const auto at = line.find("UN MOMENTO: ");
    if (at != std::string::npos) {
      text += ": ";
      text += Words(line.substr(at, line.find('%', at) + 1 - at));
      break;
    }
  }
  return Narration{Moment::kRunning, text};
}

std::optional<Narration> About(const Rows& rows) {
  const auto window = FindWindow(rows, " Acerca ");
  if (!window) {
    return std::nullopt;
  }
  return Narration{Moment::kAbout,
                   Titled(*window, "", WindowText(rows, *window))};
}

std::optional<Narration> Prompt(const Rows& rows) {
  const auto window = FindWindow(rows, " Automata de Estados Finitos ");
  if (!window) {
    return std::nullopt;
  }
  std::string text;
  for (const std::string& line : rows) {
    const auto at = line.find("INTRODUCE UN ENTERO:");
    if (at != std::string::npos) {
      text = "INTRODUCE UN ENTERO: escriba la línea y pulse Intro";
      break;
    }
  }
  if (text.empty()) {
    return std::nullopt;
  }
  for (const std::string& line : rows) {
    const auto at = line.find("Rango de Enteros");
    if (at != std::string::npos) {
      AppendSentence(text, Words(line.substr(at, line.find(']', at) + 1 - at)));
      break;
    }
  }
  AppendSentence(text, "F1: ayuda; Esc: salir.");
  return Narration{Moment::kPrompt, text};
}

}  // namespace

std::string_view MomentName(Moment moment) {
  switch (moment) {
    case Moment::kAbout:
      return "acerca";
    case Moment::kPrompt:
      return "entrada";
    case Moment::kRunning:
      return "operacion";
    case Moment::kMessage:
      return "mensaje";
    case Moment::kRepeat:
      return "repetir";
    case Moment::kHelp:
      return "ayuda";
    case Moment::kOther:
      break;
  }
  return "";
}

Narration NarrationOf(std::span<const std::uint8_t, kVideoBytes> cells) {
  const Rows rows = RowsOf(cells);
  // Topmost first: a message stands over the run window, the results over
  // the main window, each over the prompt.
  for (const auto reader : {Message, Help, Results, Run, About, Prompt}) {
    if (auto narration = reader(rows)) {
      return *narration;
    }
  }
  return Narration{};
}

std::optional<Narration> ScreenNarrator::Next(
    std::span<const std::uint8_t, kVideoBytes> cells) {
  Narration now = NarrationOf(cells);
  if (now.moment == Moment::kRunning) {
    if (now.text.find('%') != std::string::npos) {
      line_read_ = true;
    } else if (line_read_) {
      now.text += ": línea leída, la barra termina de llenarse";
    }
  } else if (now.moment != Moment::kMessage) {
    line_read_ = false;
  }
  if (now == last_) {
    return std::nullopt;
  }
  Narration before = std::exchange(last_, now);
  // Nothing on the screen to speak of (between two windows), or a box
  // whose lines are still to come: quiet.
  const bool box =
      now.moment == Moment::kAbout || now.moment == Moment::kMessage;
  if (now.text.empty() || (box && now.text.ends_with(": "))) {
    return std::nullopt;
  }
  if (box && now.moment == before.moment && !before.text.ends_with(": ")) {
    // A box losing its button as it closes: nothing new to say.
    if (before.text.starts_with(now.text)) {
      return std::nullopt;
    }
    // A box gaining its button: only the button is new.
    if (now.text.starts_with(before.text)) {
      std::string_view added =
          std::string_view(now.text).substr(before.text.size());
      while (!added.empty() && (added.front() == '.' || added.front() == ' ')) {
        added.remove_prefix(1);
      }
      now.text = added;
    }
  }
  return now;
}

}  // namespace zorvelan
