// SPDX-License-Identifier: GPL-3.0-or-later
// The screen in words: each window found by the title the screens give it
// (platform/screen_landmarks.hpp), its lines read without their frames, and
// the step panel's words and lit entry.
#include "platform/browser/screen_narration.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/screen_landmarks.hpp"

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

Rows AttributesOf(std::span<const std::uint8_t, kVideoBytes> cells) {
  Rows attributes;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      attributes[row] +=
          static_cast<char>(cells[CellOffset(column + 1, row + 1) + 1]);
    }
  }
  return attributes;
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

// The words on the window's bottom frame (its keys), if any.
std::string BottomFrameWords(const Rows& rows, const Window& window) {
  for (int row = window.title_row + 1; row < kRows; ++row) {
    const std::string& line = rows[row];
    if (line[window.left] == kBottomLeft) {
      return Words(std::string_view(line).substr(
          window.left + 1, window.right - window.left - 1));
    }
  }
  return "";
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
  const auto window = FindWindow(rows, landmarks::kMessageTitle);
  if (!window) {
    return std::nullopt;
  }
  return Narration{Moment::kMessage,
                   Titled(*window, "", WindowText(rows, *window))};
}

std::optional<Narration> Help(const Rows& rows) {
  auto window = FindWindow(rows, landmarks::kBibliographyTitle);
  if (!window) {
    window = FindWindow(rows, landmarks::kHelpTitle);
  }
  if (!window) {
    return std::nullopt;
  }
  // The page's label stands on the help window's top frame.
  std::string label;
  for (const std::string& line : rows) {
    const auto at = line.find(landmarks::kHelpPageLabel);
    if (at != std::string::npos) {
      // The label and the page's number, one digit.
      label = Words(line.substr(at, landmarks::kHelpPageLabel.size() + 1));
      break;
    }
  }
  std::string text =
      Titled(*window,
             window->title == Words(landmarks::kBibliographyTitle) ? "" : label,
             WindowText(rows, *window, Lines::kProse));
  AppendSentence(
      text, "AvPág: página siguiente; RePág: página anterior; Esc: salir.");
  return Narration{Moment::kHelp, text};
}

std::optional<Narration> Results(const Rows& rows) {
  const auto window = FindWindow(rows, landmarks::kResultsTitle);
  if (!window || WindowText(rows, *window).find(landmarks::kRepeatAnswers) ==
                     std::string::npos) {
    return std::nullopt;
  }
  return Narration{Moment::kRepeat,
                   Titled(*window, "", WindowText(rows, *window))};
}

std::optional<Narration> Run(const Rows& rows) {
  const auto window = FindWindow(rows, landmarks::kRunTitle);
  if (!window) {
    return std::nullopt;
  }
  std::string text = window->title;
  for (const std::string& line : rows) {
    const auto at = line.find(landmarks::kProgressLabel);
    if (at != std::string::npos) {
      text += ": ";
      text += Words(line.substr(at, line.find('%', at) + 1 - at));
      break;
    }
  }
  return Narration{Moment::kRunning, text};
}

// The step panel below the run window, in --pasos and the practice: the
// line with the character to be read, the words of the step or the
// question and its mark, and the table of the automaton.
// Rows and columns 0-based, as the screen's words are read here.
constexpr int kPanelTop = landmarks::kStepPanelTop - 1;
constexpr int kPanelRows =
    landmarks::kStepPanelBottom - landmarks::kStepPanelTop + 1;
constexpr int kSeparator = landmarks::kStepPanelSeparatorColumn - 1;
constexpr int kWordsColumn = landmarks::kStepPanelWordsColumn - 1;
constexpr std::uint8_t kPanelAttribute = landmarks::kStepPanelAttribute;
constexpr std::uint8_t kLitAttribute = landmarks::kStepPanelLitAttribute;
constexpr char kVerticalLine = landmarks::kStepPanelSeparator;

// `words` in full when it is one of `forms` shown short; as it is
// otherwise.
template <std::size_t kCount>
std::string InFull(std::string words,
                   const std::array<landmarks::ShortForm, kCount>& forms) {
  for (const landmarks::ShortForm& form : forms) {
    if (words == Utf8FromCp437(form.shown)) {
      return Utf8FromCp437(form.full);
    }
  }
  return words;
}

// Whether the table's heading row is the program's own automaton's: its
// classes' headings, in order. Only there are the headings and the
// actions its short forms; a loaded automaton's names are said as shown.
bool ProgramHeadings(std::string_view heading) {
  std::string own;
  for (const landmarks::ShortForm& form : landmarks::kClassHeadings) {
    own += (own.empty() ? "" : " ") + Utf8FromCp437(form.shown);
  }
  return Words(heading) == own;
}

// A lit cell in full: the program's own automaton's action, or a loaded
// one's missing or accepting entry.
std::string CellInFull(std::string words, bool program_table) {
  if (program_table) {
    return InFull(std::move(words), landmarks::kActionCells);
  }
  return InFull(std::move(words),
                std::array{landmarks::kEmptyCell, landmarks::kAcceptCell});
}

bool PanelSeparatorAt(const Rows& rows, const Rows& attributes, int row) {
  return rows[row][kSeparator] == kVerticalLine &&
         static_cast<std::uint8_t>(attributes[row][kSeparator]) ==
             kPanelAttribute;
}

// The panel is up when its line stands at its place, in its colours, with
// the separator beside it and below it.
bool PanelUp(const Rows& rows, const Rows& attributes) {
  const std::string_view label = landmarks::kStepPanelLineLabel;
  return rows[kPanelTop].compare(kWordsColumn, label.size(), label) == 0 &&
         static_cast<std::uint8_t>(attributes[kPanelTop][kWordsColumn]) ==
             kPanelAttribute &&
         PanelSeparatorAt(rows, attributes, kPanelTop) &&
         PanelSeparatorAt(rows, attributes, kPanelTop + 1);
}

// Where the table stands: right of the separator on every row, or, when it
// is too wide, across the panel's last two rows with the words above.
struct PanelTable {
  int heading_row = 0;
  int first_row = 0;  // below the heading
  int left = 0;
  int words_rows = 0;  // the rows above the table that hold words
};

PanelTable TableOf(const Rows& rows, const Rows& attributes) {
  if (PanelSeparatorAt(rows, attributes, kRows - 1)) {
    return {kPanelTop, kPanelTop + 1, kSeparator + 1, kRows - kPanelTop};
  }
  return {kRows - 2, kRows - 1, 0, kRows - 2 - kPanelTop};
}

// The lit entry of the table, as "casilla iluminada: state con class,
// entry"; empty when no entry is lit.
std::string LitEntry(const Rows& rows, const Rows& attributes,
                     const PanelTable& table) {
  const std::string& heading = rows[table.heading_row];
  const auto first_heading = heading.find_first_not_of(' ', table.left);
  if (first_heading == std::string::npos) {
    return "";
  }
  for (int row = table.first_row; row < kRows; ++row) {
    const std::string& lit = attributes[row];
    const auto start = lit.find(static_cast<char>(kLitAttribute), table.left);
    if (start == std::string::npos) {
      continue;
    }
    auto end = lit.find_first_not_of(static_cast<char>(kLitAttribute), start);
    if (end == std::string::npos) {
      end = lit.size();
    }
    // Without the mark of an accepting state.
    std::string state = Words(std::string_view(rows[row]).substr(
        table.left, first_heading - table.left));
    if (state.ends_with('*')) {
      state.pop_back();
    }
    const bool program_table =
        ProgramHeadings(std::string_view(heading).substr(first_heading));
    std::string char_class = Words(heading.substr(start, end - start));
    if (program_table) {
      char_class = InFull(std::move(char_class), landmarks::kClassHeadings);
    }
    return "casilla iluminada: " + state + " con " + char_class + ", " +
           CellInFull(Words(rows[row].substr(start, end - start)),
                      program_table);
  }
  return "";
}

// A panel row that goes on in the next one, as a reason wrapped over two
// rows does: said as one sentence. A row goes on when it ends in a comma,
// a semicolon or a word no sentence ends with, or the next row starts in
// lower case.
bool GoesOn(std::string_view row, std::string_view next) {
  constexpr std::array<std::string_view, 8> kLinkWords = {
      " en", " de", " la", " el", " a", " y", " con", " por"};
  if (row.empty() || next.empty()) {
    return false;
  }
  if (row.back() == ',' || row.back() == ';' ||
      (next.front() >= 'a' && next.front() <= 'z')) {
    return true;
  }
  for (const std::string_view word : kLinkWords) {
    if (row.ends_with(word)) {
      return true;
    }
  }
  return false;
}

// The panel's words in the order they are read: the line, then each row's
// left half, and where the table runs across, each row's right half after
// its left; then the lit entry. Each piece a sentence; the question stands
// on the second row.
struct PanelWords {
  std::vector<std::string> pieces;
  bool asks = false;        // a question waits for its answer's key
  bool ends_asked = false;  // among its choices, S acepta and N rechaza

  std::string Text() const {
    std::string text;
    for (const std::string& piece : pieces) {
      AppendSentence(text, piece);
    }
    return text;
  }
};

std::optional<PanelWords> Panel(const Rows& rows, const Rows& attributes) {
  if (!PanelUp(rows, attributes)) {
    return std::nullopt;
  }
  const PanelTable table = TableOf(rows, attributes);
  std::vector<std::string> lines;
  for (int r = 0; r < table.words_rows; ++r) {
    const std::string& row = rows[kPanelTop + r];
    lines.push_back(Words(
        std::string_view(row).substr(kWordsColumn, kSeparator - kWordsColumn)));
    if (table.left == 0) {
      lines.push_back(Words(std::string_view(row).substr(kSeparator + 1)));
    }
  }
  PanelWords words;
  // The line's field ends in blanks up to its bracket.
  const auto blanks = lines.front().find(" ]");
  if (blanks != std::string::npos) {
    lines.front().erase(blanks, 1);
  }
  words.asks = table.left != 0 && lines[1].ends_with('?');
  const std::string accepts_choice = std::string(1, landmarks::kAcceptsKey) +
                                     " " +
                                     std::string(landmarks::kAcceptsLabel);
  // The choices stand below the question, on the left and, under a table
  // shown by its current row, on the right.
  for (int r = 2; words.asks && r < kPanelRows; ++r) {
    if (rows[kPanelTop + r].find(accepts_choice) != std::string::npos) {
      words.ends_asked = true;
    }
  }
  bool going_on = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      continue;
    }
    if (going_on) {
      words.pieces.back() += ' ' + lines[i];
    } else {
      words.pieces.push_back(lines[i]);
    }
    going_on = i + 1 < lines.size() && GoesOn(lines[i], lines[i + 1]);
  }
  if (std::string lit = LitEntry(rows, attributes, table); !lit.empty()) {
    words.pieces.push_back(std::move(lit));
  }
  return words;
}

std::optional<Narration> About(const Rows& rows) {
  const auto window = FindWindow(rows, landmarks::kAboutTitle);
  if (!window) {
    return std::nullopt;
  }
  return Narration{Moment::kAbout,
                   Titled(*window, "", WindowText(rows, *window))};
}

// The step mode's introduction, with its keys on its bottom frame.
std::optional<Narration> Introduction(const Rows& rows) {
  const auto window = FindWindow(rows, " El autómata, paso a paso "_cp437);
  if (!window) {
    return std::nullopt;
  }
  // Its keys are written last: until then, a window still being drawn
  // with nothing to say.
  const std::string keys = BottomFrameWords(rows, *window);
  if (keys.empty()) {
    return Narration{Moment::kIntroduction, ""};
  }
  std::string text = Titled(*window, "", WindowText(rows, *window));
  AppendSentence(text, keys);
  return Narration{Moment::kIntroduction, text};
}

// The program's own automaton asks for an integer, a teacher's for a line.
// Both prompts are as long.
constexpr std::array<std::string_view, 2> kFieldPrompts = {
    "INTRODUCE UN ENTERO:", "INTRODUCE UNA LINEA:"};
constexpr std::size_t kPromptLength = kFieldPrompts[0].size();
static_assert(kFieldPrompts[1].size() == kPromptLength);
constexpr std::uint8_t kFieldAttribute = 0x1F;  // white on blue

// The line typed in the input field: the cells in the field's colours
// after the prompt, without the blanks that end the field; empty for an
// empty field. Blanks inside and before it are the line's own.
std::string TypedLine(const Rows& rows, const Rows& attributes) {
  for (int row = 0; row < kRows; ++row) {
    auto at = rows[row].find(kFieldPrompts[0]);
    if (at == std::string::npos) {
      at = rows[row].find(kFieldPrompts[1]);
    }
    if (at == std::string::npos) {
      continue;
    }
    const std::string& colours = attributes[row];
    const auto start = colours.find(static_cast<char>(kFieldAttribute),
                                    at + kPromptLength);
    if (start == std::string::npos) {
      return "";
    }
    auto end =
        colours.find_first_not_of(static_cast<char>(kFieldAttribute), start);
    if (end == std::string::npos) {
      end = colours.size();
    }
    std::string_view field =
        std::string_view(rows[row]).substr(start, end - start);
    while (!field.empty() && field.back() == ' ') {
      field.remove_suffix(1);
    }
    std::string typed;
    for (const char c : field) {
      AppendUtf8(typed, UnicodeGlyph(static_cast<std::uint8_t>(c)));
    }
    return typed;
  }
  return "";
}

// The sentence that says the typed line, quoted so that its blanks count.
std::string TypedSentence(std::string_view typed) {
  if (typed.empty()) {
    return "Línea vacía.";
  }
  return "Línea escrita: «" + std::string(typed) + "».";
}

std::optional<Narration> Prompt(const Rows& rows) {
  const auto window = FindWindow(rows, landmarks::kMainTitle);
  if (!window) {
    return std::nullopt;
  }
  // The program's own automaton asks for an integer, a teacher's for a
  // line, with the automaton's name where the integers' range stands.
  constexpr std::array<std::string_view, 2> kPrompts = {
      landmarks::kIntegerPrompt, landmarks::kLinePrompt};
  std::string text;
  for (const std::string& line : rows) {
    for (const std::string_view prompt : kPrompts) {
      if (text.empty() && line.find(prompt) != std::string::npos) {
        text = std::string(prompt) + " escriba la línea y pulse Intro";
      }
    }
  }
  if (text.empty()) {
    return std::nullopt;
  }
  for (const std::string& line : rows) {
    if (const auto at = line.find(landmarks::kIntegerRange);
        at != std::string::npos) {
      AppendSentence(text,
                     Words(line.substr(at, landmarks::kIntegerRange.size())));
      break;
    }
    if (const auto at = line.find(landmarks::kAutomatonLegend);
        at != std::string::npos && static_cast<int>(at) < window->right) {
      AppendSentence(text,
                     Words(std::string_view(line).substr(
                         at, static_cast<std::size_t>(window->right) - at)));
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
    case Moment::kPractice:
      return "practica";
    case Moment::kPracticeEnds:
      return "practica-sn";
    case Moment::kIntroduction:
      return "introduccion";
    case Moment::kOther:
      break;
  }
  return "";
}

namespace {

constexpr std::string_view kBoxButton = "OK";

// The topmost window's narration, the step panel's words when the panel
// stands below the run window, and at the prompt the line typed there.
struct Reading {
  Narration head;
  std::optional<PanelWords> panel;
  std::string typed;
};

Reading ReadingOf(std::span<const std::uint8_t, kVideoBytes> cells) {
  const Rows rows = RowsOf(cells);
  // Topmost first: a message stands over the run window, the results over
  // the main window, each over the prompt.
  for (const auto reader :
       {Message, Help, Results, Run, Introduction, About, Prompt}) {
    if (auto narration = reader(rows)) {
      if (narration->moment == Moment::kPrompt) {
        return {*narration, std::nullopt, TypedLine(rows, AttributesOf(cells))};
      }
      if (narration->moment != Moment::kRunning) {
        return {*narration, std::nullopt, ""};
      }
      return {*narration, Panel(rows, AttributesOf(cells)), ""};
    }
  }
  return {};
}

// The prompt's words with the line typed, when there is one.
Narration WithTyped(Narration head, std::string_view typed) {
  if (!typed.empty()) {
    AppendSentence(head.text, TypedSentence(typed));
  }
  return head;
}

// The run window's words, then the panel's; a question makes the moment
// the practice's.
Narration WithPanel(Narration head, const std::optional<PanelWords>& panel) {
  if (panel) {
    AppendSentence(head.text, panel->Text());
    if (panel->asks) {
      head.moment =
          panel->ends_asked ? Moment::kPracticeEnds : Moment::kPractice;
    }
  }
  return head;
}

// What is new when the panel was up before and is still: the run window's
// words alone when the panel stayed as it was; the panel alone when the
// run window did, and only its new sentences when it gained some (its
// keys, shown after its mark) and lost none.
Narration PanelChange(Moment moment, std::string_view head_before,
                      const std::vector<std::string>& before,
                      std::string_view head,
                      const std::vector<std::string>& now) {
  if (now == before) {
    return {moment, std::string(head)};
  }
  std::vector<std::string> said = now;
  const bool gained =
      std::all_of(before.begin(), before.end(), [&now](const auto& piece) {
        return std::find(now.begin(), now.end(), piece) != now.end();
      });
  if (gained) {
    std::erase_if(said, [&before](const std::string& piece) {
      return std::find(before.begin(), before.end(), piece) != before.end();
    });
  }
  std::string text = head == head_before ? "" : std::string(head);
  for (const std::string& piece : said) {
    AppendSentence(text, piece);
  }
  return {moment, text};
}

}  // namespace

Narration NarrationOf(std::span<const std::uint8_t, kVideoBytes> cells) {
  Reading reading = ReadingOf(cells);
  return WithTyped(WithPanel(std::move(reading.head), reading.panel),
                   reading.typed);
}

std::optional<Narration> ScreenNarrator::Next(
    std::span<const std::uint8_t, kVideoBytes> cells) {
  Reading reading = ReadingOf(cells);
  Narration& head = reading.head;
  if (head.moment == Moment::kRunning) {
    if (head.text.find('%') != std::string::npos) {
      line_read_ = true;
    } else if (line_read_) {
      head.text += ": línea leída, la barra termina de llenarse";
    }
  } else if (head.moment != Moment::kMessage) {
    line_read_ = false;
  }
  Narration now = WithTyped(WithPanel(head, reading.panel), reading.typed);
  if (now == last_) {
    return std::nullopt;
  }
  Narration before = std::exchange(last_, now);
  const std::string head_before = std::exchange(last_head_, head.text);
  std::vector<std::string> pieces;
  if (reading.panel) {
    pieces = reading.panel->pieces;
  }
  const std::vector<std::string> pieces_before =
      std::exchange(last_panel_, pieces);
  if (reading.panel && std::exchange(panel_up_, true)) {
    return PanelChange(now.moment, head_before, pieces_before, head.text,
                       pieces);
  }
  panel_up_ = reading.panel.has_value();
  // The same prompt with another line typed: the line alone.
  if (now.moment == Moment::kPrompt && before.moment == Moment::kPrompt &&
      head.text == head_before) {
    return Narration{Moment::kPrompt, TypedSentence(reading.typed)};
  }
  // Nothing on the screen to speak of (between two windows), or a box
  // whose lines are still to come: quiet.
  const bool box =
      now.moment == Moment::kAbout || now.moment == Moment::kMessage;
  // A box is whole once its button is drawn; the live region then holds
  // its words and its button together. A box losing its button as it
  // closes has nothing new to say.
  if (now.text.empty() || (box && !now.text.ends_with(kBoxButton))) {
    return std::nullopt;
  }
  return now;
}

}  // namespace zorvelan
