// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the help pages: their texts (each page's subject, no option or
// key named, lines inside the frame), and on the headless machine the layout
// and colours of each page, paging with PageDown/PageUp and their letters,
// the bibliography window over the last page, and the screen given back on
// Esc.
#include "help/help_pages.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_texts.hpp"
#include "platform/cp437.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/screen_text.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using ::zorvelan::testing::DescribeDifference;
using ::zorvelan::testing::PageAttr;
using ::zorvelan::testing::PageChar;
using ::zorvelan::testing::PageText;
using ::zorvelan::testing::ToolkitFixture;

// Checks the help in two ways: the texts are read straight from HelpPageTexts and
// BibliographyLines, and the drawn screens are compared with pictures built from those texts at
// fixed places. A drawing test makes a ToolkitFixture, often paints a background, queues keys,
// snapshots and the closing Esc, and only then calls ShowHelp, which runs until that Esc is read.
// The snapshots taken on the way are looked up afterwards by step number. Screen rows and columns
// count from 1.
constexpr std::uint8_t kPageShadow = 8;
// The high four bits of an attribute are the background and the low four the foreground: 0x30 is
// background 3 with foreground 0, and the shadow's 8 is foreground 8 on background 0.
constexpr std::uint8_t kColourAttribute = 0x30;      // black on cyan
constexpr std::uint8_t kMonochromeAttribute = 0x70;  // black on light grey
constexpr char kDoubleHorizontal = '\xCD';

// Half of this is the gap between a key and the snapshot after it, so it must be at least 2; with
// 1 the half would be 0 and the snapshot would share the key's instant.
constexpr std::uint64_t kPageKeyEveryMs = 10;

// A picture no help page could draw: every cell a different character and
// attribute from its neighbours.
void PaintPictureUnlikeAnyPage(HeadlessMachine& machine) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      // The result runs from 33 to 122, so no blank and no frame character occurs. Row 1, column 1
      // gives 33 + 8 = 41; the next column adds 1 and the next row 7, apart from the wrap at 90.
      const char c = static_cast<char>('!' + (row * 7 + column) % 90);
      // The view is given its length because c has no terminating zero. The attribute is cut to a
      // byte: row 16, column 1 gives 257 and is stored as 1.
      machine.PutText(column, row, std::string_view(&c, 1),
                      static_cast<std::uint8_t>(row * 16 + column));
    }
  }
}

// One step is the codes of one key press (an extended key is two codes).
using Steps = std::vector<std::vector<std::uint8_t>>;

// Schedules the steps kPageKeyEveryMs apart, then Esc. The screen after step i
// (0: as the help opened) is kept as Snapshot(SnapshotMs(i)).
void Script(HeadlessMachine& machine, const Steps& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const std::uint8_t code : steps[i]) {
      // Codes of one step share a time and are read in the order they were added, so the 0 of an
      // extended key comes before its scan code.
      machine.KeysAt(kPageKeyEveryMs * (i + 1), {code});
    }
  }
  // One snapshot more than there are steps, for the screen before any key. With two steps the keys
  // fall at 10 and 20, the snapshots at 5, 15 and 25, and Esc at 30.
  for (std::size_t i = 0; i <= steps.size(); ++i) {
    machine.SnapshotAt(kPageKeyEveryMs * i + kPageKeyEveryMs / 2);
  }
  // Without this Esc the help would go on asking for keys until the script ran out, which ends the
  // run with ProgramEnd.
  machine.KeysAt(kPageKeyEveryMs * (steps.size() + 1), {pc_key::kEsc});
}

// Must give the same times as the SnapshotAt calls in Script, or a test asks for a moment that was
// never kept. Step 3 gives 35.
std::uint64_t SnapshotMs(std::size_t step) {
  return kPageKeyEveryMs * step + kPageKeyEveryMs / 2;
}

// Both codes belong to one step, so a single press moves one view and takes one snapshot.
const std::vector<std::uint8_t> kPageDown = {0, pc_scan::kPageDown};
const std::vector<std::uint8_t> kPageUp = {0, pc_scan::kPageUp};

// Which help view a screen shows: "Pagina N", or "BIBLIOGRAFIA" when the
// bibliography window stands over the last page.
std::string ViewOn(const VideoPage& page) {
  // The bibliography has to be looked for first: its window leaves row 3 uncovered, so "Pagina 4"
  // can still be read there while it is open.
  if (PageText(page, 5, 34, 47) == " BIBLIOGRAFIA ") {
    return "BIBLIOGRAFIA";
  }
  return PageText(page, 3, 4, 11);
}

// Writes over the row from a column counted from 1, so column 4 is index 3. The row keeps its
// length only if the text ends inside it; a longer text would make the string grow and shift the
// comparison.
void Put(std::string& row, int column, std::string_view text) {
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// --- The texts --------------------------------------------------------------

TEST(HelpTextsTest, GivenLinesAndCounts) {
  const auto& pages = HelpPageTexts();
  const std::size_t counts[] = {9, 9, 9, 8};
  const std::string_view first_lines[] = {
      "EL MODELO DEL AUTOMATA DE ESTADOS FINITOS HA PROBADO SER UNA",
      "...DE ESTADOS FINITOS. PARTES DE COMPILADORES DE LENGUAJE DE",
      "UN AUTOMATA ES EN SI \"UN MODELO MATEMATICO PARA EJECUTAR UNA",
      "...RANGO DE LOS ENTEROS QUE MANEJA PASCAL Y REGRESA UN ESTADO",
  };
  for (int p = 0; p < kHelpPageCount; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    EXPECT_EQ(pages[p].label, "Pagina " + std::to_string(p + 1));
    // Stops the whole test on a wrong count, which also protects the fixed indexes used after the
    // loop, such as body[8] on page 2.
    ASSERT_EQ(pages[p].body.size(), counts[p]);
    EXPECT_EQ(pages[p].body[0], first_lines[p]);
  }
  EXPECT_EQ(pages[2].body[0].size(), 60u);
  EXPECT_EQ(pages[1].body[8], "(ENTIENDE COMO SE HACE ESTO?)...");
  // Pages 1 and 3 break off in mid-sentence; the next page goes on.
  EXPECT_TRUE(pages[0].body.back().ends_with("..."));
  EXPECT_TRUE(pages[2].body.back().ends_with("..."));
  EXPECT_TRUE(pages[1].body[0].starts_with("..."));
  EXPECT_TRUE(pages[3].body[0].starts_with("..."));

  const auto bibliography = BibliographyLines();
  ASSERT_EQ(bibliography.size(), 8u);
  EXPECT_EQ(bibliography[0].text, "  BIBLIOGRAFIA:");
  EXPECT_EQ(bibliography[1].text, "\"PASCAL PROGRAMACION ESTRUCTURADA\"");
  EXPECT_EQ(bibliography[1].text.size(), 34u);
  EXPECT_NE(bibliography[4].text.find("EQUIPO ZORVELAN"), std::string::npos);
}

// A page's body as one text, its lines joined by blanks.
std::string BodyOf(const HelpPageText& page) {
  // The blank between lines lets a phrase be found even where the page breaks it over two lines.
  // The last line gets one too, so a word at the very end is still followed by a blank.
  std::string text;
  for (const std::string_view line : page.body) {
    text += std::string(line) + " ";
  }
  return text;
}

// Each page keeps its subject: why the model is powerful, where it is used,
// what an automaton is, and what this one answers, as the model of "VAL".
TEST(HelpTextsTest, EachPageKeepsItsSubject) {
  struct Row {
    int page;  // 1..4
    std::vector<std::string_view> words;
  };
  const Row rows[] = {
      {1,
       {"TÉCNICA PODEROSA PARA RESOLVER PROBLEMAS"_cp437, "ESTADOS", "TABLA"}},
      {2,
       {"COMPILADORES", "DECODIFICAN", "HARDWARE", "TRANSMISIONES ELECTRONICAS",
        "MORSE", "ALERTA", "SOS", "AUTOMATA DE TRES ESTADOS"}},
      {3,
       {"ANALIZADORES LEXICOS", "COMPILADORES", "ERROR DE SINTAXIS",
        "RECONOCE SECUENCIAS DE CARACTERES"}},
      {4,
       {"ÉXITO"_cp437, "FRACASO", "SE CONVIERTE EN UN NUMERO ENTERO",
        "POSICION EXACTA DEL ERROR", "\"VAL\""}},
  };
  for (const Row& row : rows) {
    // Pages are numbered from 1 in the table and from 0 in the array.
    const std::string body = BodyOf(HelpPageTexts()[row.page - 1]);
    for (const std::string_view words : row.words) {
      EXPECT_NE(body.find(words), std::string::npos)
          << "page " << row.page << " lacks " << words;
    }
  }
  EXPECT_TRUE(HelpPageTexts()[3].body.back().ends_with(
      "MODELO MATEMATICO DE LA RUTINA DE CONVERSION \"VAL\"."))
      << HelpPageTexts()[3].body.back();
}

// The program these pages belong to takes no command line, and its keys are
// the ones in the frame's legends: the body names no option, no way to
// start the program and no key legend, whatever its case.
TEST(HelpTextsTest, NameNoOptionAndNoKey) {
  struct Row {
    const char* name;
    std::string_view text;  // upper case
  };
  // The blank after the program's name makes it match where a command's arguments would follow;
  // BodyOf supplies that blank at line ends as well. The bibliography is not searched, so the name
  // may stand there.
  const Row rows[] = {
      {"an option's dashes", "--"},
      {"the program as a command", "ZORVELAN "},
      {"a key legend", "["},
      {"the step mode's key", "ESPACIO"},
  };
  for (int p = 0; p < kHelpPageCount; ++p) {
    std::string body = BodyOf(HelpPageTexts()[p]);
    for (char& c : body) {
      // Only a to z are raised. Accented letters are codes above 127 in code page 437 and pass
      // through unchanged.
      c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    for (const Row& row : rows) {
      EXPECT_EQ(body.find(row.text), std::string::npos)
          << "page " << p + 1 << " names " << row.name << ": " << body;
    }
  }
}

// Code page 437 has a capital É: the words that take it carry it.
TEST(HelpTextsTest, CapitalsCarryTheAccentsTheCodePageHas) {
  std::string all;
  for (const HelpPageText& page : HelpPageTexts()) {
    all += BodyOf(page);
  }
  // An accented É is a different byte, so a correct word does not match its bare form. Words such
  // as AUTOMATA are not listed because the code page has no capital Á.
  for (const char* bare : {"TECNICA", "TAMBIEN", "EXITO", "DESPUES",
                           "A QUE ESTADO", "EN QUE ESTADO"}) {
    EXPECT_EQ(all.find(bare), std::string::npos) << bare;
  }
}

TEST(HelpTextsTest, EveryLineEndsInsideItsFrame) {
  for (int p = 0; p < kHelpPageCount; ++p) {
    for (const std::string_view line : HelpPageTexts()[p].body) {
      // Text starts in column 4 and the frame's right side is column 80, so a line may have at
      // most 76 characters: 4 + 76 - 1 = 79.
      EXPECT_LE(4 + static_cast<int>(line.size()) - 1, 79)
          << "page " << p + 1 << ": " << line;
      EXPECT_FALSE(line.empty()) << "page " << p + 1;
    }
  }
  // The bibliography's lines take every other row from 7, so the eight of them end on row 21,
  // inside a window whose bottom frame is row 23. From column 12 to 69 there is room for 58
  // characters.
  int row = 7;
  for (const HelpTextLine& line : BibliographyLines()) {
    EXPECT_EQ(line.column, 12) << line.text;
    EXPECT_EQ(line.row, row) << line.text;
    EXPECT_LE(line.column + static_cast<int>(line.text.size()) - 1, 69)
        << line.text;
    EXPECT_FALSE(line.text.empty()) << "row " << row;
    row += 2;
  }
}

// --- Start-up ---------------------------------------------------------------

TEST(HelpPagesTest, StartSwitchesTheBreakChecksOff) {
  ToolkitFixture f;
  HelpStart(f.tk);
  EXPECT_FALSE(f.tk.machine().dos_break_check());
  EXPECT_FALSE(f.tk.machine().console_break_check());
}

// --- Each page as drawn -----------------------------------------------------

struct PageCase {
  const char* name;
  std::uint8_t video_mode;
  int page;  // 1..4
  std::uint8_t attribute;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// in place of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class HelpPageLayoutTest : public ::testing::TestWithParam<PageCase> {};

// The whole page: frame, title, label, body, legends, colours and shadow,
// with everything outside the window and its shadow left alone.
TEST_P(HelpPageLayoutTest, PageIsDrawnInFull) {
  const PageCase& c = GetParam();
  ToolkitFixture f(HeadlessMachine::Options{.video_mode = c.video_mode});
  PaintPictureUnlikeAnyPage(f.machine);
  const VideoPage before = f.machine.Cells();
  // Page 1 needs no key and page 4 needs three, so the page wanted is on the screen after step
  // page - 1, which is the snapshot read below.
  Script(f.machine, Steps(static_cast<std::size_t>(c.page - 1), {'Q'}));
  ShowHelp(f.tk);
  const VideoPage& page = f.machine.Snapshot(SnapshotMs(c.page - 1));

  const HelpPageText& text = HelpPageTexts()[c.page - 1];
  // Indexed by screen row, so entry 0 is unused. In each string index 0 is column 1, which belongs
  // to the shadow and is cut off by substr(1) when the rows are compared.
  std::vector<std::string> expected(kRows + 1, std::string(kColumns, ' '));
  std::string& top = expected[3];
  top.assign(kColumns, kDoubleHorizontal);
  top[1] = '\xC9';
  top[79] = '\xBB';
  Put(top, 38, " AYUDA ");
  Put(top, 4, text.label);
  // There is nothing before page 1, so it has no such legend. Page 4 does keep "[PageDown]",
  // because the bibliography comes after it.
  if (c.page > 1) {
    Put(top, 69, "[PageUp]");
  }
  for (int row = 4; row <= 23; ++row) {
    expected[row][1] = '\xBA';
    expected[row][79] = '\xBA';
  }
  for (std::size_t i = 0; i < text.body.size(); ++i) {
    // Body lines are double spaced from row 5, so nine lines reach row 21 and eight reach row 19;
    // the rows between must be blank.
    Put(expected[5 + 2 * i], 4, text.body[i]);
  }
  std::string& bottom = expected[24];
  bottom.assign(kColumns, kDoubleHorizontal);
  bottom[1] = '\xC8';
  bottom[79] = '\xBC';
  Put(bottom, 4, "[Esc]");
  Put(bottom, 67, "[PageDown]");

  for (int row = 3; row <= 24; ++row) {
    EXPECT_EQ(testing::ToUtf8(PageText(page, row, 2, 80)),
              testing::ToUtf8(expected[row].substr(1)))
        << "row " << row;
    for (int column = 2; column <= 80; ++column) {
      // An assertion that stops at the first wrong cell: a page in the wrong colour would
      // otherwise report 22 rows of 79 cells, 1738 failures.
      ASSERT_EQ(PageAttr(page, column, row), c.attribute)
          << "column " << column << " row " << row;
    }
  }
  // The shadow keeps the characters under it: row 25 from column 1 to 79
  // and column 1 from row 4 to 24.
  for (int column = 1; column <= 79; ++column) {
    // The shadow is the window moved one column left and one row down: columns 2 to 80 and rows 3
    // to 24 become 1 to 79 and 4 to 25. Only the part outside the window shows, and it changes the
    // attribute alone.
    EXPECT_EQ(PageChar(page, column, 25), PageChar(before, column, 25));
    EXPECT_EQ(PageAttr(page, column, 25), kPageShadow) << "column " << column;
  }
  for (int row = 4; row <= 24; ++row) {
    EXPECT_EQ(PageChar(page, 1, row), PageChar(before, 1, row));
    EXPECT_EQ(PageAttr(page, 1, row), kPageShadow) << "row " << row;
  }
  // Untouched: rows 1 and 2, column 1 of row 3, column 80 of row 25.
  for (int column = 1; column <= 80; ++column) {
    for (int row = 1; row <= 2; ++row) {
      EXPECT_EQ(PageChar(page, column, row), PageChar(before, column, row));
      EXPECT_EQ(PageAttr(page, column, row), PageAttr(before, column, row));
    }
  }
  // These two corners are what the shift of the shadow leaves out, so they show that it is neither
  // too long nor too high.
  EXPECT_EQ(PageAttr(page, 1, 3), PageAttr(before, 1, 3));
  EXPECT_EQ(PageAttr(page, 80, 25), PageAttr(before, 80, 25));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pages, HelpPageLayoutTest,
    ::testing::Values(
        PageCase{"ColourPage1", 3, 1, kColourAttribute},
        PageCase{"ColourPage2", 3, 2, kColourAttribute},
        PageCase{"ColourPage3", 3, 3, kColourAttribute},
        PageCase{"ColourPage4", 3, 4, kColourAttribute},
        PageCase{"MonochromePage1", 7, 1, kMonochromeAttribute},
        PageCase{"MonochromePage4", 7, 4, kMonochromeAttribute}),
    [](const ::testing::TestParamInfo<PageCase>& info) {
      // GoogleTest builds the test's name from this, so the names must be unique and hold only
      // letters, digits and underscores.
      return std::string(info.param.name);
    });
// clang-format on

TEST(HelpPagesTest, TitleSitsInColumns38To44) {
  ToolkitFixture f;
  Script(f.machine, {});
  ShowHelp(f.tk);
  const VideoPage& page = f.machine.Snapshot(SnapshotMs(0));
  // One frame character is read on each side, so a title shifted by a single column fails. Columns
  // 38 to 44 centre on 41, the middle of a window from 2 to 80.
  EXPECT_EQ(PageText(page, 3, 37, 45), "\xCD AYUDA \xCD");
  EXPECT_EQ(PageText(page, 5, 4, 63),
            "EL MODELO DEL AUTOMATA DE ESTADOS FINITOS HA PROBADO SER UNA");
}

// --- Paging -----------------------------------------------------------------

TEST(HelpPagesTest, KeysMoveBetweenTheViews) {
  struct Row {
    const char* name;
    Steps steps;
    std::vector<std::string> views;  // after each step
  };
  const std::string p1 = "Pagina 1", p2 = "Pagina 2", p3 = "Pagina 3",
                    p4 = "Pagina 4", bib = "BIBLIOGRAFIA";
  // Each row needs as many views as steps. The letters follow from the keyboard's codes:
  // PageDown's scan code is 81, the code of 'Q', and PageUp's is 73, that of 'I'. Down's is 80,
  // the code of 'P', which is why that letter is among the keys that must do nothing.
  const Row rows[] = {
      {"PageDown through every view",
       {kPageDown, kPageDown, kPageDown, kPageDown},
       {p2, p3, p4, bib}},
      {"PageUp back from the bibliography",
       {kPageDown, kPageDown, kPageDown, kPageDown, kPageUp, kPageUp, kPageUp,
        kPageUp},
       {p2, p3, p4, bib, p4, p3, p2, p1}},
      {"q and Q page forward", {{'q'}, {'Q'}, {'q'}, {'Q'}}, {p2, p3, p4, bib}},
      {"i and I page back",
       {{'Q'}, {'Q'}, {'Q'}, {'Q'}, {'i'}, {'I'}, {'i'}, {'I'}},
       {p2, p3, p4, bib, p4, p3, p2, p1}},
      {"PageUp on page 1 is dropped", {kPageUp, {'i'}, {'I'}}, {p1, p1, p1}},
      {"PageDown on the bibliography is dropped",
       {{'Q'}, {'Q'}, {'Q'}, {'Q'}, kPageDown, {'q'}},
       {p2, p3, p4, bib, bib, bib}},
      {"other keys are dropped",
       {{'x'},
        {pc_key::kEnter},
        {' '},
        {0, pc_scan::kF1},
        {0, pc_scan::kDown},
        {'P'},
        {'K'}},
       {p1, p1, p1, p1, p1, p1, p1}},
      {"the 0 of an extended key alone does nothing", {{0}, {'Q'}}, {p1, p2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ToolkitFixture f;
    Script(f.machine, row.steps);
    ShowHelp(f.tk);
    // Shows that the help was left by its Esc and did not use up the script.
    EXPECT_FALSE(f.machine.ScriptExhausted());
    EXPECT_EQ(ViewOn(f.machine.Snapshot(SnapshotMs(0))), p1);
    for (std::size_t i = 0; i < row.views.size(); ++i) {
      EXPECT_EQ(ViewOn(f.machine.Snapshot(SnapshotMs(i + 1))), row.views[i])
          << "after step " << i + 1;
    }
  }
}

TEST(HelpPagesTest, DroppedKeysLeaveTheScreenAsItWas) {
  struct Row {
    const char* name;
    Steps steps;
    std::size_t before_step;  // the screen after this step ...
  };
  // ViewOn would miss a stray redraw or a changed colour, so whole screens are compared: step 0
  // with 1, step 4 with 5 and step 2 with 3.
  const Row rows[] = {
      {"PageUp on page 1", {kPageUp}, 0},
      {"PageDown on the bibliography",
       {kPageDown, kPageDown, kPageDown, kPageDown, kPageDown},
       4},
      {"an unknown key on page 3", {{'Q'}, {'Q'}, {'z'}}, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ToolkitFixture f;
    PaintPictureUnlikeAnyPage(f.machine);
    Script(f.machine, row.steps);
    ShowHelp(f.tk);
    // ... is the screen after the last, dropped, one.
    EXPECT_EQ(
        DescribeDifference(f.machine.Snapshot(SnapshotMs(row.before_step)),
                           f.machine.Snapshot(SnapshotMs(row.steps.size()))),
        "");
  }
}

// --- The bibliography -------------------------------------------------------

TEST(HelpPagesTest, BibliographyStandsOverTheLastPage) {
  ToolkitFixture f;
  PaintPictureUnlikeAnyPage(f.machine);
  Script(f.machine, {{'Q'}, {'Q'}, {'Q'}, {'Q'}});
  ShowHelp(f.tk);
  // The last page from the same run serves as the reference: whatever the bibliography does not
  // cover, shade or mend must equal it in character and attribute.
  const VideoPage& page4 = f.machine.Snapshot(SnapshotMs(3));
  const VideoPage& bib = f.machine.Snapshot(SnapshotMs(4));

  const auto in_window = [](int column, int row) {
    return column >= 10 && column <= 70 && row >= 5 && row <= 23;
  };
  // Again one column left and one row down of the window: row 24 under it and column 9 beside it.
  const auto in_shadow = [](int column, int row) {
    return (row == 24 && column >= 9 && column <= 69) ||
           (column == 9 && row >= 6 && row <= 23);
  };
  // Columns 67 to 76 of row 24, the ten characters of "[PageDown]" on the page below.
  const auto in_mend = [](int column, int row) {
    return row == 24 && column >= 67 && column <= 76;
  };
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      SCOPED_TRACE("column " + std::to_string(column) + " row " +
                   std::to_string(row));
      // Has to be asked before the shadow, because the two overlap in columns 67 to 69 of row 24.
      // There the mended frame line wins and keeps the text colours; asked in the other order,
      // those three cells would be expected in the shadow's attribute.
      if (in_mend(column, row)) {
        // "[PageDown]" gives way to frame line in the text colours.
        EXPECT_EQ(PageChar(bib, column, row), 205);
        EXPECT_EQ(PageAttr(bib, column, row), kColourAttribute);
      } else if (in_window(column, row)) {
        EXPECT_EQ(PageAttr(bib, column, row), kColourAttribute);
      } else if (in_shadow(column, row)) {
        EXPECT_EQ(PageChar(bib, column, row), PageChar(page4, column, row));
        EXPECT_EQ(PageAttr(bib, column, row), kPageShadow);
      } else {
        EXPECT_EQ(PageChar(bib, column, row), PageChar(page4, column, row));
        EXPECT_EQ(PageAttr(bib, column, row), PageAttr(page4, column, row));
      }
    }
  }
  // The window: frame, title from column 34, lines, the rest blank.
  EXPECT_EQ(PageChar(bib, 10, 5), 201);
  EXPECT_EQ(PageChar(bib, 70, 5), 187);
  EXPECT_EQ(PageChar(bib, 10, 23), 200);
  EXPECT_EQ(PageChar(bib, 70, 23), 188);
  EXPECT_EQ(PageText(bib, 5, 33, 48), "\xCD BIBLIOGRAFIA \xCD");
  // Indexed by screen row up to 22. Each string covers columns 11 to 69, the 59 cells between the
  // frame's sides.
  std::vector<std::string> inside(24, std::string(59, ' '));
  for (const HelpTextLine& line : BibliographyLines()) {
    // Turns a screen column into one counted from the window's inside: 12 becomes 2, leaving one
    // blank after the frame.
    Put(inside[line.row], line.column - 10, line.text);
  }
  for (int row = 6; row <= 22; ++row) {
    EXPECT_EQ(PageChar(bib, 10, row), 186) << "row " << row;
    EXPECT_EQ(PageChar(bib, 70, row), 186) << "row " << row;
    EXPECT_EQ(testing::ToUtf8(PageText(bib, row, 11, 69)),
              testing::ToUtf8(inside[row]))
        << "row " << row;
  }
  EXPECT_EQ(PageText(bib, 3, 4, 11), "Pagina 4");
  EXPECT_EQ(PageText(bib, 3, 69, 76), "[PageUp]");
  // Ends in column 8, just before the shadow's first column on this row, so it stays readable.
  EXPECT_EQ(PageText(bib, 24, 4, 8), "[Esc]");
}

TEST(HelpPagesTest, PageUpFromTheBibliographyRedrawsTheLastPage) {
  ToolkitFixture f;
  PaintPictureUnlikeAnyPage(f.machine);
  Script(f.machine, {kPageDown, kPageDown, kPageDown, kPageDown, kPageUp});
  ShowHelp(f.tk);
  // Step 3 is page 4 on the way forward and step 5 the same page after coming back. Equality means
  // that the window, its shadow and the mended legend have all gone.
  EXPECT_EQ(DescribeDifference(f.machine.Snapshot(SnapshotMs(3)),
                               f.machine.Snapshot(SnapshotMs(5))),
            "");
}

// --- Leaving ----------------------------------------------------------------

struct LeaveCase {
  const char* name;
  std::uint8_t video_mode;
  int forward_steps;  // 0..4: page 1 to the bibliography
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class HelpLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(HelpLeaveTest, EscGivesTheScreenBack) {
  const LeaveCase& c = GetParam();
  ToolkitFixture f(HeadlessMachine::Options{.video_mode = c.video_mode});
  PaintPictureUnlikeAnyPage(f.machine);
  // Yellow on blue, attribute 0x1E, which is neither of the help's own, so that the check of the
  // console's attribute at the end can tell whose colours remain.
  f.tk.console().SetForeground(14);
  f.tk.console().SetBackground(1);
  const VideoPage before = f.machine.Cells();
  // Compared again after the help closes, so any heap memory it takes while open must have been
  // given back, from whichever view it is left.
  const std::uint32_t heap_before = f.tk.machine().HeapFreeTotal();
  Script(f.machine,
         Steps(static_cast<std::size_t>(c.forward_steps), kPageDown));
  ShowHelp(f.tk);

  EXPECT_FALSE(f.machine.ScriptExhausted());
  // Esc itself must have been consumed; left behind, it would reach whoever reads the next key.
  EXPECT_EQ(f.machine.PendingKeys(), 0u);
  EXPECT_EQ(DescribeDifference(before, f.machine.Cells()), "");
  EXPECT_EQ(f.tk.machine().HeapFreeTotal(), heap_before);
  EXPECT_EQ(f.machine.CursorStartLine(), 0x20) << "cursor shown";
  // The cells come back but the console's colours do not: later writing uses the help's attribute
  // until the caller sets its own.
  EXPECT_EQ(f.tk.console().attribute(),
            c.video_mode == 7 ? kMonochromeAttribute : kColourAttribute);
  // HelpStart is not called in this test, so this holds for ShowHelp by itself.
  EXPECT_FALSE(f.tk.machine().dos_break_check());
  EXPECT_FALSE(f.tk.machine().console_break_check());
}

// Colour mode leaves from all five views. Monochrome takes the two ends, page 1 and the
// bibliography, which has a second window to undo.
INSTANTIATE_TEST_SUITE_P(
    Views, HelpLeaveTest,
    ::testing::Values(LeaveCase{"Page1", 3, 0}, LeaveCase{"Page2", 3, 1},
                      LeaveCase{"Page3", 3, 2}, LeaveCase{"Page4", 3, 3},
                      LeaveCase{"Bibliography", 3, 4},
                      LeaveCase{"MonochromePage1", 7, 0},
                      LeaveCase{"MonochromeBibliography", 7, 4}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) {
      return std::string(info.param.name);
    });

TEST(HelpPagesTest, CursorStaysHiddenWhileTheHelpIsOpen) {
  ToolkitFixture f;
  std::vector<int> start_lines;
  // The probes run at 5 and 15 ms, before and after the 'Q' at 10, so they look at page 1 and then
  // page 2. They have to be set before ShowHelp lets the clock run.
  f.machine.ProbeAt(kPageKeyEveryMs / 2, [&](const HeadlessMachine& m) {
    start_lines.push_back(m.CursorStartLine());
  });
  f.machine.ProbeAt(kPageKeyEveryMs + kPageKeyEveryMs / 2,
                    [&](const HeadlessMachine& m) {
                      start_lines.push_back(m.CursorStartLine());
                    });
  Script(f.machine, {{'Q'}});
  ShowHelp(f.tk);
  EXPECT_EQ(start_lines, (std::vector<int>{0x20, 0x20}));
}

// Two calls in a row start on page 1 each time: no page is kept.
TEST(HelpPagesTest, EveryCallStartsOnPageOne) {
  ToolkitFixture f;
  f.machine.KeysAt(10, {'Q', 'Q'});
  f.machine.KeysAt(20, {pc_key::kEsc});
  // The first call moves to page 3 at 10 ms and ends at 20; the second is open from then until 30.
  // The snapshot at 25 therefore belongs to the second call, and would read "Pagina 3" if the page
  // were remembered.
  f.machine.SnapshotAt(25);
  f.machine.KeysAt(30, {pc_key::kEsc});
  ShowHelp(f.tk);
  ShowHelp(f.tk);
  EXPECT_EQ(ViewOn(f.machine.Snapshot(25)), "Pagina 1");
}

}  // namespace
}  // namespace zorvelan
