// SPDX-License-Identifier: GPL-3.0-or-later
// KeyDecoder: what xterm, tmux, VTE and the Linux console send, fed whole,
// split across reads and byte by byte; the lone Esc; mouse reports.
#include "platform/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelan {
namespace {

using std::chrono::milliseconds;
using Codes = std::vector<std::uint8_t>;

struct SequenceRow {
  std::string name;
  std::string bytes;
  Codes keys;
};

std::ostream& operator<<(std::ostream& out, const SequenceRow& row) {
  return out << row.name;
}

// clang-format off
const SequenceRow kSequences[] = {
    // Keys with a character code.
    {"PrintableLetter",        "a",                {'a'}},
    {"Digits",                 "-12",              {'-', '1', '2'}},
    {"EnterAsCarriageReturn",  "\r",               {13}},
    {"EnterAsLineFeed",        "\n",               {13}},     // ICRNL left on
    {"BackspaceAsDelete",      "\x7f",             {8}},      // xterm, VTE, tmux
    {"BackspaceAsCtrlH",       "\x08",             {8}},      // some VTE setups
    {"Tab",                    "\t",               {9}},
    {"CtrlC",                  "\x03",             {3}},
    {"CtrlZ",                  "\x1a",             {26}},
    {"CtrlSpace",              std::string("\0", 1), {0, 3}},
    // UTF-8 letters become their code page 437 codes.
    {"EnyeLower",              "\xc3\xb1",         {164}},    // ñ
    {"EnyeUpper",              "\xc3\x91",         {165}},    // Ñ
    {"EAcute",                 "\xc3\xa9",         {130}},    // é
    {"AAcute",                 "\xc3\xa1",         {160}},    // á
    {"UUmlaut",                "\xc3\xbc",         {129}},    // ü
    {"InvertedQuestion",       "\xc2\xbf",         {168}},    // ¿
    {"BoxDrawingThreeBytes",   "\xe2\x95\x90",     {205}},    // ═
    {"EuroHasNoCode",          "\xe2\x82\xac",     {}},       // €
    {"EmojiHasNoCode",         "\xf0\x9f\x98\x80", {}},
    {"EuroBetweenLetters",     "a\xe2\x82\xac" "b", {'a', 'b'}},
    {"StrayContinuationByte",  "\x80x",            {'x'}},
    {"LeadByteCutShort",       "\xc3x",            {'x'}},
    // Ill-formed UTF-8 is dropped a maximal subpart at a time, never read
    // as the character its bits would spell.
    {"OverlongOneDropped",     "\xe0\x80\xb1",     {}},
    {"OverlongTwoByteDropped", "\xc0\xb1x",         {'x'}},
    {"SurrogateDropped",       "\xed\xa0\x80x",     {'x'}},
    {"PastLastCodePoint",      "\xf4\x90\x80\x80x", {'x'}},
    {"FiveByteFormDropped",    "\xf8\x88\x80\x80\x80x", {'x'}},
    {"CutShortThenLetter",     "\xe2\x82x",         {'x'}},
    // Cursor and editing keys, normal cursor mode (xterm, VTE, tmux).
    {"UpCsi",                  "\x1b[A",           {0, 72}},
    {"DownCsi",                "\x1b[B",           {0, 80}},
    {"RightCsi",               "\x1b[C",           {0, 77}},
    {"LeftCsi",                "\x1b[D",           {0, 75}},
    {"HomeCsiH",               "\x1b[H",           {0, 71}},  // xterm, VTE
    {"EndCsiF",                "\x1b[F",           {0, 79}},  // xterm, VTE
    {"HomeTilde1",             "\x1b[1~",          {0, 71}},  // tmux, screen
    {"EndTilde4",              "\x1b[4~",          {0, 79}},  // tmux, screen
    {"HomeTilde7",             "\x1b[7~",          {0, 71}},  // rxvt style
    {"EndTilde8",              "\x1b[8~",          {0, 79}},
    {"Insert",                 "\x1b[2~",          {0, 82}},
    {"Delete",                 "\x1b[3~",          {0, 83}},
    {"PageUp",                 "\x1b[5~",          {0, 73}},
    {"PageDown",               "\x1b[6~",          {0, 81}},
    // Application cursor mode (SS3).
    {"UpSs3",                  "\x1bOA",           {0, 72}},
    {"DownSs3",                "\x1bOB",           {0, 80}},
    {"RightSs3",               "\x1bOC",           {0, 77}},
    {"LeftSs3",                "\x1bOD",           {0, 75}},
    {"HomeSs3",                "\x1bOH",           {0, 71}},
    {"EndSs3",                 "\x1bOF",           {0, 79}},
    // Word moves: xterm, VTE and tmux all send the modifier form.
    {"CtrlLeft",               "\x1b[1;5D",        {0, 115}},
    {"CtrlRight",              "\x1b[1;5C",        {0, 116}},
    {"CtrlLeftSs3Modifier",    "\x1bO5D",          {0, 115}},
    {"ShiftLeftIsLeft",        "\x1b[1;2D",        {0, 75}},
    {"AltLeft",                "\x1b[1;3D",        {0, 155}},
    {"CtrlShiftLeftIsCtrl",    "\x1b[1;6D",        {0, 115}},
    {"CtrlHome",               "\x1b[1;5H",        {0, 119}},
    {"CtrlEnd",                "\x1b[1;5F",        {0, 117}},
    {"CtrlPageUp",             "\x1b[5;5~",        {0, 132}},
    {"CtrlPageDown",           "\x1b[6;5~",        {0, 118}},
    {"CtrlDelete",             "\x1b[3;5~",        {0, 147}},
    // Function keys.
    {"F1Ss3",                  "\x1bOP",           {0, 59}},  // xterm, VTE, tmux
    {"F2Ss3",                  "\x1bOQ",           {0, 60}},
    {"F3Ss3",                  "\x1bOR",           {0, 61}},
    {"F4Ss3",                  "\x1bOS",           {0, 62}},
    {"F1Tilde",                "\x1b[11~",         {0, 59}},  // VT220 style
    {"F4Tilde",                "\x1b[14~",         {0, 62}},
    {"F5",                     "\x1b[15~",         {0, 63}},
    {"F6",                     "\x1b[17~",         {0, 64}},
    {"F7",                     "\x1b[18~",         {0, 65}},
    {"F8",                     "\x1b[19~",         {0, 66}},
    {"F9",                     "\x1b[20~",         {0, 67}},
    {"F10",                    "\x1b[21~",         {0, 68}},
    {"F11",                    "\x1b[23~",         {0, 133}},
    {"F12",                    "\x1b[24~",         {0, 134}},
    {"ShiftF1",                "\x1b[1;2P",        {0, 84}},
    {"CtrlF1",                 "\x1b[1;5P",        {0, 94}},
    {"AltF2",                  "\x1b[1;3Q",        {0, 105}},
    {"ShiftF5",                "\x1b[15;2~",       {0, 88}},
    {"F1LinuxConsole",         "\x1b[[A",          {0, 59}},
    {"F5LinuxConsole",         "\x1b[[E",          {0, 63}},
    {"ShiftTab",               "\x1b[Z",           {0, 15}},
    // Alt with a key: ESC and the key in one write. What the PC has no
    // code for gives no key, and never the Esc key.
    {"AltX",                   "\x1bx",            {0, 45}},
    {"AltShiftS",              "\x1bS",            {0, 31}},
    {"Alt1",                   "\x1b" "1",         {0, 120}},
    {"Alt0",                   "\x1b" "0",         {0, 129}},
    {"AltMinus",               "\x1b-",            {0, 130}},
    {"AltEquals",              "\x1b=",            {0, 131}},
    {"AltSpaceIsASpace",       "\x1b ",            {' '}},
    {"AltSemicolonNoKey",      "\x1b;",            {}},  // not the help key
    {"AltShiftOneNoKey",       "\x1b!",            {}},
    {"AltEnterNoKey",          "\x1b\r",           {}},
    {"AltTabNoKey",            "\x1b\t",           {}},
    {"AltBackspaceNoKey",      "\x1b\x7f",         {}},
    {"CtrlAltSpaceNoKey",      std::string("\x1b\0", 2), {}},
    {"CtrlAltBracketNoKey",    "\x1b\x1d",         {}},  // Ctrl-Alt-]
    {"AltEnyeNoKey",           "\x1b\xc3\xb1" "a", {'a'}},
    {"AltEuroNoKey",           "\x1b\xe2\x82\xac" "a", {'a'}},
    {"AltIllFormedByte",       "\x1b\xc3" "a",     {'a'}},
    {"AltKeysInARow",          "\x1b\x01\x1bq" "5", {0, 16, '5'}},
    // Alt with a cursor or function key as ESC and the key's own sequence
    // (rxvt, and xterm without modifyCursorKeys).
    {"AltUpAfterItsOwnEsc",    "\x1b\x1b[A",       {0, 152}},
    {"AltLeftSs3AfterItsOwnEsc", "\x1b\x1bOD",     {0, 155}},
    {"AltDeleteAfterItsOwnEsc", "\x1b\x1b[3~",     {0, 163}},
    {"AltF1LinuxConsole",      "\x1b\x1b[[A",      {0, 104}},
    {"CtrlLeftAfterAnEsc",     "\x1b\x1b[1;5D",    {0, 115}},
    {"AltEscThenLetter",       "\x1b\x1bx",        {'x'}},
    // ESC O is Alt-Shift-O when the next key follows at once.
    {"AltShiftOThenCtrlAltO",  "\x1bO\x1b\x0f",     {0, 24}},
    {"AltShiftOThenEnter",     "\x1bO\r",          {0, 24, 13}},
    {"AltEscShiftOThenAltO",   "\x1b\x1bO\x1bo",    {0, 24, 0, 24}},
    {"Ss3BrokenOffByEsc",      "\x1bO5\x1b[A",      {0, 72}},
    // What the program has no key for is dropped, not typed.
    {"BracketedPasteMarks",    "\x1b[200~hola\x1b[201~", {'h', 'o', 'l', 'a'}},
    {"DeviceAttributesReply",  "\x1b[?1;2c",       {}},
    {"UnknownTildeNumber",     "\x1b[99~",         {}},
    {"FocusIn",                "\x1b[I",           {}},
    {"KeysInARow",             "1\x1b[D\x1b[3~" "2\r", {'1', 0, 75, 0, 83, '2', 13}},
};
// clang-format on

Codes FeedInParts(KeyDecoder& decoder, std::string_view bytes,
                  std::vector<std::size_t> cuts) {
  Codes keys;
  std::size_t from = 0;
  cuts.push_back(bytes.size());
  for (const std::size_t cut : cuts) {
    const DecodedInput got = decoder.Feed(bytes.substr(from, cut - from));
    keys.insert(keys.end(), got.keys.begin(), got.keys.end());
    from = cut;
  }
  return keys;
}

class SequenceTest : public ::testing::TestWithParam<SequenceRow> {};

TEST_P(SequenceTest, Whole) {
  KeyDecoder decoder;
  EXPECT_EQ(FeedInParts(decoder, GetParam().bytes, {}), GetParam().keys);
  EXPECT_FALSE(decoder.NeedMore());
}

TEST_P(SequenceTest, SplitInTwoAtEveryPlace) {
  const std::string_view bytes = GetParam().bytes;
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    KeyDecoder decoder;
    EXPECT_EQ(FeedInParts(decoder, bytes, {cut}), GetParam().keys)
        << "cut after " << cut << " bytes";
    EXPECT_FALSE(decoder.NeedMore()) << "cut after " << cut << " bytes";
  }
}

TEST_P(SequenceTest, ByteByByte) {
  const std::string_view bytes = GetParam().bytes;
  std::vector<std::size_t> cuts;
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    cuts.push_back(cut);
  }
  KeyDecoder decoder;
  EXPECT_EQ(FeedInParts(decoder, bytes, cuts), GetParam().keys);
}

// The bytes of a sequence come in quick reads: a short quiet spell between
// them (less than the Esc timeout) does not break the sequence.
TEST_P(SequenceTest, ShortPausesInsideTheSequence) {
  const std::string_view bytes = GetParam().bytes;
  KeyDecoder decoder;
  Codes keys;
  for (const char c : bytes) {
    const DecodedInput got = decoder.Feed(std::string_view(&c, 1));
    keys.insert(keys.end(), got.keys.begin(), got.keys.end());
    const DecodedInput quiet = decoder.Quiet(milliseconds(5));
    keys.insert(keys.end(), quiet.keys.begin(), quiet.keys.end());
  }
  EXPECT_EQ(keys, GetParam().keys);
}

std::string RowName(const ::testing::TestParamInfo<SequenceRow>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(TerminalSequences, SequenceTest,
                         ::testing::ValuesIn(kSequences), RowName);

// Alt, Alt-Shift and Ctrl-Alt with every letter, as xterm, VTE and tmux
// send them: ESC and the letter, or ESC and the letter's control byte. The
// PC gives 0 and the letter key's scan code for the first two, no key for
// Ctrl-Alt; none of them is ever the Esc key, nor a typed character.
std::vector<SequenceRow> AltLetterRows() {
  // clang-format off
  constexpr std::uint8_t kScanCodes[26] = {
      30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A..M
      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N..Z
  };
  // clang-format on
  std::vector<SequenceRow> rows;
  for (int i = 0; i < 26; ++i) {
    const char upper = static_cast<char>('A' + i);
    const char lower = static_cast<char>('a' + i);
    const char control = static_cast<char>(i + 1);
    const Codes alt = {0, kScanCodes[i]};
    rows.push_back({std::string("Alt") + upper, {'\x1b', lower}, alt});
    // ESC O starts a sequence too: Alt-Shift-O waits for the quiet spell
    // (LoneEscTest.AltWithAKeyThatStartsASequence).
    if (upper != 'O') {
      rows.push_back({std::string("AltShift") + upper, {'\x1b', upper}, alt});
    }
    rows.push_back({std::string("CtrlAlt") + upper, {'\x1b', control}, {}});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(AltLetters, SequenceTest,
                         ::testing::ValuesIn(AltLetterRows()), RowName);

// All of them typed in a row, as a paste or a fast hand sends them: each
// key stays one key, Alt-Shift-O among them, however the reads split them.
TEST(AltLettersTest, AllInOneBurst) {
  std::string bytes;
  Codes keys;
  for (const SequenceRow& row : AltLetterRows()) {
    bytes += row.bytes;
    keys.insert(keys.end(), row.keys.begin(), row.keys.end());
    if (row.name == "AltN") {
      bytes += "\x1bO";
      keys.insert(keys.end(), {0, 24});  // Alt-Shift-O
    }
  }
  KeyDecoder whole;
  EXPECT_EQ(FeedInParts(whole, bytes, {}), keys);
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    KeyDecoder split;
    EXPECT_EQ(FeedInParts(split, bytes, {cut}), keys) << "cut after " << cut;
  }
}

TEST(LoneEscTest, WaitsForTheTimeoutThenGives27) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1b").keys.empty());
  EXPECT_TRUE(decoder.NeedMore());
  EXPECT_TRUE(decoder.Quiet(milliseconds(10)).keys.empty());
  EXPECT_TRUE(
      decoder.Quiet(KeyDecoder::kEscapeTimeout - milliseconds(1)).keys.empty());
  EXPECT_EQ(decoder.Quiet(KeyDecoder::kEscapeTimeout).keys, Codes{27});
  EXPECT_FALSE(decoder.NeedMore());
  EXPECT_TRUE(decoder.Quiet(milliseconds(500)).keys.empty());
}

// A sequence whose bytes come a few milliseconds apart (a slow link, a
// loaded machine) stays one key; a lone Esc is a key by a tenth of a second.
TEST(LoneEscTest, EscWaitsAFewTensOfMilliseconds) {
  KeyDecoder split;
  EXPECT_TRUE(split.Feed("\x1b").keys.empty());
  EXPECT_TRUE(split.Quiet(milliseconds(10)).keys.empty());
  EXPECT_TRUE(split.NeedMore());
  EXPECT_EQ(split.Feed("[A").keys, (Codes{0, 72})) << "Up";
  KeyDecoder lone;
  EXPECT_TRUE(lone.Feed("\x1b").keys.empty());
  EXPECT_EQ(lone.Quiet(milliseconds(100)).keys, Codes{27});
}

TEST(LoneEscTest, KeysTypedAfterAnEscAreTheirOwn) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1b").keys.empty());
  EXPECT_EQ(decoder.Quiet(milliseconds(200)).keys, Codes{27});
  // "[A" typed by hand after the Esc: two characters, not the Up key.
  EXPECT_EQ(decoder.Feed("[A").keys, (Codes{'[', 'A'}));
}

// What comes with an ESC and then stops is Alt with that key, settled by
// the quiet spell: never the Esc key.
TEST(LoneEscTest, AltWithAKeyThatStartsASequence) {
  struct Row {
    const char* name;
    std::string_view bytes;
    Codes keys;
  };
  const Row rows[] = {
      {"AltBracket", "\x1b[", {}},  // no key on the PC
      {"AltShiftO", "\x1bO", {0, 24}},
      {"AltEsc", "\x1b\x1b", {}},  // no key on the PC
      {"AltEscBracket", "\x1b\x1b[", {}},
      {"AltEscShiftO", "\x1b\x1bO", {0, 24}},
  };
  for (const Row& row : rows) {
    KeyDecoder decoder;
    EXPECT_TRUE(decoder.Feed(row.bytes).keys.empty()) << row.name;
    EXPECT_TRUE(decoder.NeedMore()) << row.name;
    EXPECT_EQ(decoder.Quiet(milliseconds(100)).keys, row.keys) << row.name;
    EXPECT_FALSE(decoder.NeedMore()) << row.name;
    EXPECT_EQ(decoder.Feed("a").keys, Codes{'a'}) << row.name;
  }
}

TEST(LoneEscTest, EscsTypedApartAreEscKeys) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1b").keys.empty());
  EXPECT_EQ(decoder.Quiet(KeyDecoder::kEscapeTimeout).keys, Codes{27});
  EXPECT_TRUE(decoder.Feed("\x1b").keys.empty());
  EXPECT_EQ(decoder.Quiet(KeyDecoder::kEscapeTimeout).keys, Codes{27});
}

TEST(LoneEscTest, SequenceCutShortIsDropped) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1b[1;").keys.empty());
  EXPECT_TRUE(decoder.Quiet(milliseconds(100)).keys.empty());
  EXPECT_FALSE(decoder.NeedMore());
  EXPECT_EQ(decoder.Feed("a").keys, Codes{'a'});
}

TEST(LoneEscTest, CharacterCutShortIsDropped) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\xe2\x95").keys.empty());
  EXPECT_TRUE(decoder.NeedMore());
  EXPECT_TRUE(decoder.Quiet(milliseconds(100)).keys.empty());
  EXPECT_EQ(decoder.Feed("b").keys, Codes{'b'});
}

TEST(LoneEscTest, EndlessSequenceDoesNotHoldKeysBack) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1b[" + std::string(40, '1')).keys.empty());
  // The rest of it is dropped as it comes; the byte that ends it is a key.
  EXPECT_TRUE(decoder.Feed("111").keys.empty());
  EXPECT_EQ(decoder.Feed("z").keys, Codes{'z'});
  EXPECT_FALSE(decoder.NeedMore());
  // The same in one read.
  KeyDecoder whole;
  EXPECT_EQ(whole.Feed("\x1b[" + std::string(43, '1') + "z").keys, Codes{'z'});
  // A quiet spell ends the dropping: digits typed after it are keys.
  KeyDecoder paused;
  EXPECT_TRUE(paused.Feed("\x1b[" + std::string(40, '1')).keys.empty());
  EXPECT_TRUE(paused.NeedMore());
  EXPECT_TRUE(paused.Quiet(KeyDecoder::kEscapeTimeout).keys.empty());
  EXPECT_FALSE(paused.NeedMore());
  EXPECT_EQ(paused.Feed("12").keys, (Codes{'1', '2'}));
}

TEST(Latin1Test, EightBitLocaleGivesOneByteCharacters) {
  KeyDecoder decoder(InputEncoding::kLatin1);
  EXPECT_EQ(decoder
                .Feed("\xf1\xd1\xe9"
                      "a")
                .keys,
            (Codes{164, 165, 130, 'a'}));
  EXPECT_TRUE(decoder.Feed("\x85").keys.empty());  // C1 control
  EXPECT_EQ(decoder
                .Feed("\x1b\xf1"
                      "b")
                .keys,
            Codes{'b'});  // Alt-ñ: no key
  EXPECT_EQ(decoder.Feed("\x1b[A").keys, (Codes{0, 72}));
}

struct MouseRow {
  const char* name;
  std::string_view bytes;
  std::vector<MouseReport> reports;
};

std::ostream& operator<<(std::ostream& out, const MouseRow& row) {
  return out << row.name;
}

// clang-format off
const MouseRow kMouseRows[] = {
    {"SgrLeftPressAndRelease", "\x1b[<0;30;19M\x1b[<0;30;19m",
     {{1, 30, 19}, {0, 30, 19}}},
    {"SgrRightPress",          "\x1b[<2;1;1M",     {{2, 1, 1}}},
    {"SgrMiddleIsNoButton",    "\x1b[<1;5;5M",     {{0, 5, 5}}},
    {"SgrDragWithLeft",        "\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<32;12;6M",
     {{1, 10, 5}, {1, 11, 5}, {1, 12, 6}}},
    {"SgrBothButtons",         "\x1b[<0;3;4M\x1b[<2;3;4M\x1b[<0;3;4m",
     {{1, 3, 4}, {3, 3, 4}, {2, 3, 4}}},
    {"SgrWheelMovesOnly",      "\x1b[<64;7;8M",    {{0, 7, 8}}},
    {"SgrWithModifiers",       "\x1b[<16;2;2M",    {{1, 2, 2}}},  // Ctrl-click
    {"SgrFarColumn",           "\x1b[<0;200;100M", {{1, 200, 100}}},
    {"X10PressAndRelease",     "\x1b[M >3\x1b[M#>3", {{1, 30, 19}, {0, 30, 19}}},
    {"X10RightPress",          "\x1b[M\"!!",       {{2, 1, 1}}},
    {"MouseBetweenKeys",       "a\x1b[<0;2;3Mb",   {{1, 2, 3}}},
    // No terminal sends a cell below 1: no report, nor a button held.
    {"X10ColumnBelowOne",      "\x1b[M \x17!\x1b[M\"!!", {{2, 1, 1}}},
    {"SgrRowZero",             "\x1b[<0;5;0M\x1b[<2;1;1M", {{2, 1, 1}}},
};
// clang-format on

class MouseReportTest : public ::testing::TestWithParam<MouseRow> {};

TEST_P(MouseReportTest, WholeAndSplit) {
  const std::string_view bytes = GetParam().bytes;
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    KeyDecoder decoder;
    std::vector<MouseReport> reports;
    for (const auto part : {bytes.substr(0, cut), bytes.substr(cut)}) {
      const DecodedInput got = decoder.Feed(part);
      reports.insert(reports.end(), got.mouse.begin(), got.mouse.end());
    }
    EXPECT_EQ(reports, GetParam().reports) << "cut after " << cut << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(TerminalMouse, MouseReportTest,
                         ::testing::ValuesIn(kMouseRows),
                         [](const ::testing::TestParamInfo<MouseRow>& info) {
                           return std::string(info.param.name);
                         });

TEST(MouseReportTest, KeysAroundAReportStayKeys) {
  KeyDecoder decoder;
  const DecodedInput got = decoder.Feed("a\x1b[<0;2;3Mb");
  EXPECT_EQ(got.keys, (Codes{'a', 'b'}));
}

}  // namespace
}  // namespace zorvelan
