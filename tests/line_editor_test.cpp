// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the line editor: the editing key by key, the word moves and their
// word characters, random key runs against the editor's invariants, and the
// field on the headless machine's screen.
#include "input/line_editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "input/edit_line.hpp"
#include "input/word_chars.hpp"
#include "input/word_moves.hpp"
#include "platform/cp437.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/pc_keys.hpp"
#include "platform/program_end.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

// One key as HandleKey takes it. The code alone does not name a key: 13 plain is Enter and ends
// the editing, while 13 with `extended` set ends nothing.
struct Key {
  std::uint8_t code;
  bool extended;
};

// A key script: plain text types its bytes; a name in angle brackets is an
// editing key: <Home> <Left> <Right> <End> <Ins> <Del> <CL> (Ctrl-Left)
// <CR> (Ctrl-Right) <BS> <Enter> <Esc> <F1>, <#n> the plain code n and <Xn>
// the extended key with second code n.
std::vector<Key> ParseScript(std::string_view script) {
  // Pairs a name, written without its brackets, with the key it stands for.
  struct Named {
    std::string_view name;
    Key key;
  };
  // Backspace, Enter and Esc are plain keys here, the others extended. A name added here must not
  // begin with '#' or 'X' unless it is that one character, because the number form below is tried
  // before this table.
  static constexpr Named kNamed[] = {
      {"Home", {pc_scan::kHome, true}},    {"Left", {pc_scan::kLeft, true}},
      {"Right", {pc_scan::kRight, true}},  {"End", {pc_scan::kEnd, true}},
      {"Ins", {pc_scan::kIns, true}},      {"Del", {pc_scan::kDel, true}},
      {"CL", {pc_scan::kCtrlLeft, true}},  {"CR", {pc_scan::kCtrlRight, true}},
      {"BS", {pc_key::kBackspace, false}}, {"Enter", {pc_key::kEnter, false}},
      {"Esc", {pc_key::kEsc, false}},      {"F1", {pc_scan::kF1, true}},
  };
  std::vector<Key> keys;
  std::size_t i = 0;
  while (i < script.size()) {
    // Outside brackets each byte becomes one plain key, so "12;" ends with the help key, not with
    // a typed semicolon. A literal '<' has to be written as <#60>.
    if (script[i] != '<') {
      keys.push_back({static_cast<std::uint8_t>(script[i]), false});
      ++i;
      continue;
    }
    const std::size_t close = script.find('>', i);
    // ADD_FAILURE marks the test as failed but does not leave the function, so the keys read up to
    // here are still returned.
    if (close == std::string_view::npos) {
      ADD_FAILURE() << "unclosed key name in " << script;
      break;
    }
    const std::string_view name = script.substr(i + 1, close - i - 1);
    // Steps past the bracket before the branches below, so that each way on continues with the
    // next key. For "<CL>" at 0, `close` is 3, the name is the two characters from 1, and reading
    // goes on at 4.
    i = close + 1;
    // The size check sends a lone "#" or "X" on to the name search, where it is reported as
    // unknown; std::stoi would throw on the empty rest. <X72> gives code 72 extended, <#9> gives
    // code 9 plain.
    if (name.size() > 1 && (name[0] == '#' || name[0] == 'X')) {
      const int code = std::stoi(std::string(name.substr(1)));
      // The cast keeps the low 8 bits, so numbers in a script have to stay within 0..255; 256
      // would turn into code 0.
      keys.push_back({static_cast<std::uint8_t>(code), name[0] == 'X'});
      continue;
    }
    bool found = false;
    // The names in the table all differ, so running on after a match pushes no second key.
    for (const Named& named : kNamed) {
      if (named.name == name) {
        keys.push_back(named.key);
        found = true;
      }
    }
    if (!found) {
      ADD_FAILURE() << "unknown key name <" << name << ">";
    }
  }
  return keys;
}

// Runs `script` and gives back the first ending the editor reported.
EditEnd RunScript(LineEditor& editor, std::string_view script) {
  EditEnd end = EditEnd::kNone;
  for (const Key& key : ParseScript(script)) {
    // Keys go on to the editor even after it has reported an ending. The case
    // keys_after_end_change_nothing depends on this: its "cd", Home and Backspace arrive after
    // Enter and must leave "ab" alone.
    const EditEffect effect = editor.HandleKey(key.code, key.extended);
    // Once an ending is stored, later effects can't replace it.
    if (end == EditEnd::kNone) {
      end = effect.end;
    }
  }
  return end;
}

// Fills up with blanks and never cuts: the max keeps a text longer than `length` whole. Until an
// ending key comes the editor's text is the full field, so "ab" in a field of 10 is expected as
// "ab" and eight blanks.
std::string Padded(std::string_view text, std::size_t length) {
  std::string padded(text);
  padded.resize(std::max(length, padded.size()), ' ');
  return padded;
}

// The tests compare endings by these names, so that a failure prints words and not bare enum
// values.
const char* EndName(EditEnd end) {
  switch (end) {
    case EditEnd::kNone:
      return "none";
    case EditEnd::kEnter:
      return "Enter";
    case EditEnd::kEsc:
      return "Esc";
    case EditEnd::kHelp:
      return "Help";
  }
  // Reached only by a value outside the four enumerators. As the switch has no default, a compiler
  // that checks switches over enums can point out a new ending that has no name yet.
  return "?";
}

// ---------------------------------------------------------------------------
// Key scripts and where they leave the editor.

struct ScriptCase {
  const char* name;
  // The width asked for, which may lie outside the 1..255 the editor works with.
  std::int16_t max_length;
  // False makes the editor start blank whatever `initial` holds; true starts it from `initial`
  // without its trailing blanks.
  bool keep;
  std::string initial;
  std::string script;
  std::string text;  // the editor's text at the end, blanks included
  // Counted from 1. It can stand one past the field: 11 after ten characters in a field of 10.
  std::int16_t position;
  // The cells in use, typed blanks included. An ending key does not change it, so after "  1 2  "
  // and Enter the text has 5 characters while this is still 7.
  std::int16_t used_length;
  bool insert_mode;
  // The first ending the script brings about, kNone when the field is still being edited.
  EditEnd end;
};

// Exactly fills the fields of width 10, and its letters all differ, so a shifted or dropped one
// shows. The tables below build their strings from this and k255 at start-up, in the order of
// definition, so both must stay above them.
const std::string kFull = "abcdefghij";
// Fills the widest field. Typing it leaves the position at 256, more than 8 bits can hold.
const std::string k255 = std::string(255, 'x');

// clang-format off
const ScriptCase kScriptCases[] = {
    // Field width.
    {"max_0_gives_one_cell", 0, false, "", "ab", "a", 2, 1, true, EditEnd::kNone},
    {"max_negative_gives_one_cell", -7, false, "", "", " ", 1, 0, true, EditEnd::kNone},
    {"max_300_gives_255", 300, false, "", "", std::string(255, ' '), 1, 0, true, EditEnd::kNone},
    {"max_255_full_stands_at_256", 255, false, "", k255 + "y", k255, 256, 255, true, EditEnd::kNone},
    {"max_255_ctrl_left_from_256", 255, false, "", k255 + "<CL>", k255, 1, 255, true, EditEnd::kNone},
    // Start.
    {"not_kept_starts_blank", 10, false, "abc", "", Padded("", 10), 1, 0, true, EditEnd::kNone},
    {"kept_drops_trailing_blanks", 10, true, "ab  ", "<End>", Padded("ab", 10), 3, 2, true, EditEnd::kNone},
    {"kept_keeps_leading_blanks", 10, true, "  12  ", "<Enter>", "  12", 1, 4, true, EditEnd::kEnter},
    {"kept_blanks_beyond_field_go", 3, true, "ab      ", "", "ab ", 1, 2, true, EditEnd::kNone},
    {"kept_longer_text_not_cut", 3, true, "abcdef", "<Enter>", "abcdef", 1, 6, true, EditEnd::kEnter},
    {"kept_text_typed_into", 10, true, "ab", "<End>c<Home>X", Padded("Xabc", 10), 2, 4, true, EditEnd::kNone},
    // Insert and overwrite.
    {"insert_12_left_3", 10, false, "", "12<Left>3<Enter>", "132", 3, 3, true, EditEnd::kEnter},
    {"overwrite_12_left_3", 10, false, "", "<Ins>12<Left>3<Enter>", "13", 3, 2, false, EditEnd::kEnter},
    {"insert_into_middle", 10, false, "", "ac<Left>b", Padded("abc", 10), 3, 3, true, EditEnd::kNone},
    {"insert_full_field_drops_last", 10, false, "", kFull + "<Home>X", "Xabcdefghi", 2, 10, true, EditEnd::kNone},
    {"overwrite_inside_keeps_used", 10, false, "", "abc<Home><Ins>X", Padded("Xbc", 10), 2, 3, false, EditEnd::kNone},
    {"overwrite_at_end_grows_used", 10, false, "", "ab<Ins>c", Padded("abc", 10), 4, 3, false, EditEnd::kNone},
    {"ins_twice_back_to_insert", 10, false, "", "ab<Home><Ins><Ins>X", Padded("Xab", 10), 2, 3, true, EditEnd::kNone},
    {"typed_blanks_count_as_used", 10, false, "", "a  <Home><End>", Padded("a", 10), 4, 3, true, EditEnd::kNone},
    {"tab_is_typed", 10, false, "", "<#9>", Padded("\t", 10), 2, 1, true, EditEnd::kNone},
    {"code_0_plain_is_typed", 10, false, "", "<#0>", Padded(std::string(1, '\0'), 10), 2, 1, true, EditEnd::kNone},
    // One past the field.
    {"tenth_char_goes_past_field", 10, false, "", kFull, kFull, 11, 10, true, EditEnd::kNone},
    {"typing_past_field_ignored", 10, false, "", kFull + "kl", kFull, 11, 10, true, EditEnd::kNone},
    {"overwrite_past_field_ignored", 10, false, "", "<Ins>" + kFull + "k", kFull, 11, 10, false, EditEnd::kNone},
    {"backspace_past_field", 10, false, "", kFull + "<BS>", "abcdefghi ", 10, 9, true, EditEnd::kNone},
    {"right_past_field_nothing", 10, false, "", kFull + "<Right>", kFull, 11, 10, true, EditEnd::kNone},
    {"right_stops_at_max_length", 10, false, "", kFull + "<Left><Right>", kFull, 10, 10, true, EditEnd::kNone},
    {"end_on_full_field_past_end", 10, false, "", kFull + "<Home><End>", kFull, 11, 10, true, EditEnd::kNone},
    // Moves.
    {"right_on_empty_nothing", 10, false, "", "<Right>", Padded("", 10), 1, 0, true, EditEnd::kNone},
    {"right_stops_at_used_plus_1", 10, false, "", "ab<Home><Right><Right><Right>", Padded("ab", 10), 3, 2, true, EditEnd::kNone},
    {"left_at_1_nothing", 10, false, "", "<Left>", Padded("", 10), 1, 0, true, EditEnd::kNone},
    {"home_to_1", 10, false, "", "abc<Home>", Padded("abc", 10), 1, 3, true, EditEnd::kNone},
    {"unknown_extended_nothing", 10, false, "", "ab<X72><X80><X8>", Padded("ab", 10), 3, 2, true, EditEnd::kNone},
    // Removing.
    {"del_first_keeps_length", 10, false, "", "abc<Home><Del>", Padded("bc", 10), 1, 2, true, EditEnd::kNone},
    {"del_middle", 10, false, "", "abcd<Home><Right><Del>", Padded("acd", 10), 2, 3, true, EditEnd::kNone},
    {"del_after_used_nothing", 10, false, "", "abc<Del>", Padded("abc", 10), 4, 3, true, EditEnd::kNone},
    {"del_last_of_full_field", 10, false, "", kFull + "<Left><Del>", "abcdefghi ", 10, 9, true, EditEnd::kNone},
    {"backspace_middle", 10, false, "", "abcd<Left><Left><BS>", Padded("acd", 10), 2, 3, true, EditEnd::kNone},
    {"backspace_at_1_nothing", 10, false, "", "ab<Home><BS>", Padded("ab", 10), 1, 2, true, EditEnd::kNone},
    {"backspace_everything", 10, false, "", "abc<BS><BS><BS><BS>", Padded("", 10), 1, 0, true, EditEnd::kNone},
    // Word moves from the keyboard.
    {"ctrl_left_from_after_text", 10, false, "", "ab cd ef<CL>", Padded("ab cd ef", 10), 7, 8, true, EditEnd::kNone},
    {"ctrl_left_from_past_field_one_word", 10, false, "", kFull + "<CL>", kFull, 1, 10, true, EditEnd::kNone},
    {"ctrl_left_from_past_field_two_words", 10, false, "", "abcd efghi<CL>", "abcd efghi", 6, 10, true, EditEnd::kNone},
    {"ctrl_right_to_next_word", 10, false, "", "ab cd<Home><CR>", Padded("ab cd", 10), 4, 5, true, EditEnd::kNone},
    {"ctrl_right_in_last_word_nothing", 10, false, "", "ab cd<Left><CR>", Padded("ab cd", 10), 5, 5, true, EditEnd::kNone},
    // Ending keys.
    {"enter_trims_trailing_only", 10, false, "", "  1 2  <Enter>", "  1 2", 8, 7, true, EditEnd::kEnter},
    {"enter_on_blanks_gives_empty", 10, false, "", "   <Enter>", "", 4, 3, true, EditEnd::kEnter},
    {"enter_on_empty_field", 10, false, "", "<Enter>", "", 1, 0, true, EditEnd::kEnter},
    {"esc_after_typing", 10, false, "", "12<Esc>", "", 3, 2, true, EditEnd::kEsc},
    {"esc_in_overwrite", 10, false, "", "<Ins>12<Esc>", "", 3, 2, false, EditEnd::kEsc},
    {"f1_in_insert", 10, false, "", "12<F1>", "", 3, 2, true, EditEnd::kHelp},
    {"f1_in_overwrite", 10, false, "", "<Ins>12<F1>", "", 3, 2, false, EditEnd::kHelp},
    {"semicolon_in_insert", 10, false, "", "12;", "", 3, 2, true, EditEnd::kHelp},
    {"semicolon_in_overwrite", 10, false, "", "<Ins>12;", "", 3, 2, false, EditEnd::kHelp},
    {"semicolon_on_full_field", 10, false, "", kFull + ";", "", 11, 10, true, EditEnd::kHelp},
    {"extended_13_does_not_end", 10, false, "", "ab <X13>", Padded("ab ", 10), 4, 3, true, EditEnd::kNone},
    {"extended_27_does_not_end", 10, false, "", "ab<X27>", Padded("ab", 10), 3, 2, true, EditEnd::kNone},
    {"keys_after_end_change_nothing", 10, false, "", "ab<Enter>cd<Home><BS>", "ab", 3, 2, true, EditEnd::kEnter},
};
// clang-format on

TEST(LineEditorTest, KeyScripts) {
  for (const ScriptCase& c : kScriptCases) {
    SCOPED_TRACE(c.name);
    LineEditor editor(c.initial, c.max_length, c.keep);
    // For overwrite_12_left_3, "12" leaves the position at 3, Left goes to 2, and the 3 replaces
    // the 2 there: text "13", used length 2, position 3. The same keys in insert mode push the 2
    // to the right: "132", used length 3, position 3.
    const EditEnd end = RunScript(editor, c.script);
    EXPECT_EQ(editor.text(), c.text);
    EXPECT_EQ(editor.position(), c.position);
    EXPECT_EQ(editor.used_length(), c.used_length);
    EXPECT_EQ(editor.insert_mode(), c.insert_mode);
    EXPECT_STREQ(EndName(end), EndName(c.end));
  }
}

// Widths below 1 become 1 and widths above 255 become 255. The cases take both sides of the upper
// limit, 255 and 256, and both ends of the 16-bit type.
TEST(LineEditorTest, MaxLengthBroughtIntoRange) {
  struct Case {
    const char* name;
    std::int16_t asked;
    std::int16_t got;
  };
  const Case cases[] = {
      {"zero", 0, 1},    {"negative", -1, 1}, {"most_negative", -32768, 1},
      {"one", 1, 1},     {"ten", 10, 10},     {"255", 255, 255},
      {"256", 256, 255}, {"300", 300, 255},   {"largest", 32767, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LineEditor editor("", c.asked, false);
    EXPECT_EQ(editor.max_length(), c.got);
    // A blank start fills the whole field, so the size of the text shows that the corrected width
    // is used for the cells too, not just reported.
    EXPECT_EQ(editor.text().size(), static_cast<std::size_t>(c.got));
  }
}

// ---------------------------------------------------------------------------
// What the last key of a script asks of the screen.

struct EffectCase {
  const char* name;
  // Must not end the editing, or `key` would reach an editor that has already finished; the test
  // checks this.
  std::string before;  // keys handled first
  // Must parse to exactly one key, as one effect is compared.
  std::string key;     // the key whose effect is checked
  // True where the key changed the cells. Moves, ignored keys and ending keys expect false.
  bool redraw;
  // 'P' asks for the underline of insert mode, 'G' for the block of overwrite mode, and 0 leaves
  // the cursor's shape as it is.
  char cursor_shape;
  EditEnd end;
};

// clang-format off
const EffectCase kEffectCases[] = {
    {"typing_redraws", "", "a", true, 0, EditEnd::kNone},
    {"overwrite_typing_redraws", "<Ins>", "a", true, 0, EditEnd::kNone},
    {"typing_past_field_no_redraw", kFull, "k", false, 0, EditEnd::kNone},
    {"ins_to_overwrite_block", "", "<Ins>", false, 'G', EditEnd::kNone},
    {"ins_back_to_insert_underline", "<Ins>", "<Ins>", false, 'P', EditEnd::kNone},
    {"del_redraws", "ab<Home>", "<Del>", true, 0, EditEnd::kNone},
    {"del_nothing_no_redraw", "ab", "<Del>", false, 0, EditEnd::kNone},
    {"backspace_redraws", "ab", "<BS>", true, 0, EditEnd::kNone},
    {"backspace_at_1_no_redraw", "ab<Home>", "<BS>", false, 0, EditEnd::kNone},
    {"moves_no_redraw", "ab cd", "<CL>", false, 0, EditEnd::kNone},
    {"home_no_redraw", "ab", "<Home>", false, 0, EditEnd::kNone},
    {"enter_leaves_shape", "<Ins>", "<Enter>", false, 0, EditEnd::kEnter},
    {"esc_sets_underline", "<Ins>", "<Esc>", false, 'P', EditEnd::kEsc},
    {"esc_in_insert_sets_underline", "", "<Esc>", false, 'P', EditEnd::kEsc},
    {"f1_leaves_shape", "<Ins>", "<F1>", false, 0, EditEnd::kHelp},
    {"semicolon_leaves_shape", "<Ins>", ";", false, 0, EditEnd::kHelp},
    {"extended_13_nothing", "ab", "<X13>", false, 0, EditEnd::kNone},
    {"extended_27_nothing", "ab", "<X27>", false, 0, EditEnd::kNone},
};
// clang-format on

TEST(LineEditorTest, KeyEffects) {
  for (const EffectCase& c : kEffectCases) {
    SCOPED_TRACE(c.name);
    LineEditor editor("", 10, false);
    // RunScript throws away the effects of these keys; they only bring the editor into the state
    // the case starts from.
    EXPECT_EQ(RunScript(editor, c.before), EditEnd::kNone);
    const std::vector<Key> keys = ParseScript(c.key);
    // An ASSERT and not an EXPECT, because keys[0] is read next and an empty list has no such
    // element. It leaves the whole test, so the later cases do not run.
    ASSERT_EQ(keys.size(), 1u);
    const EditEffect effect = editor.HandleKey(keys[0].code, keys[0].extended);
    EXPECT_EQ(effect.redraw, c.redraw);
    EXPECT_EQ(effect.cursor_shape, c.cursor_shape);
    EXPECT_STREQ(EndName(effect.end), EndName(c.end));
  }
}

// ---------------------------------------------------------------------------
// Word characters and word moves.

constexpr std::uint8_t Code(std::string_view one_character) {
  // Reads the first byte only, so the argument must not be empty. The cast matters where char is
  // signed: é is 130 in code page 437 and would otherwise come out as -126.
  return static_cast<std::uint8_t>(one_character[0]);
}

// Takes the codes on both sides of each edge: '/' and ':' lie just outside the digits, 180 and 182
// just beside the single word character 181. A range widened or narrowed by one code fails here.
TEST(WordCharsTest, Membership) {
  struct Case {
    const char* name;
    std::uint8_t code;
    bool word;
  };
  // clang-format off
  const Case cases[] = {
      {"digit_0", '0', true}, {"digit_9", '9', true},
      {"slash_before_digits", '/', false}, {"colon_after_digits", ':', false},
      {"A", 'A', true}, {"Z", 'Z', true}, {"at_before_A", '@', false}, {"bracket_after_Z", '[', false},
      {"a", 'a', true}, {"z", 'z', true}, {"backquote_before_a", '`', false}, {"brace_after_z", '{', false},
      {"e_acute", Code("é"_cp437), true}, {"E_acute", Code("É"_cp437), true},
      {"a_acute", Code("á"_cp437), true}, {"i_acute", Code("í"_cp437), true},
      {"o_acute", Code("ó"_cp437), true}, {"u_acute", Code("ú"_cp437), true},
      {"n_tilde", Code("ñ"_cp437), true}, {"N_tilde", Code("Ñ"_cp437), true},
      {"code_181", 181, true}, {"code_214", 214, true}, {"code_224", 224, true}, {"code_233", 233, true},
      {"space", ' ', false}, {"minus", '-', false}, {"plus", '+', false},
      {"u_diaeresis_129", 129, false}, {"code_0", 0, false}, {"code_255", 255, false},
      {"code_131_after_e_acute", 131, false}, {"code_145_after_E_acute", 145, false},
      {"code_166_after_N_tilde", 166, false}, {"code_180", 180, false}, {"code_182", 182, false},
      {"code_213", 213, false}, {"code_215", 215, false}, {"code_223", 223, false},
      {"code_225", 225, false}, {"code_232", 232, false}, {"code_234", 234, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsWordChar(c.code), c.word);
  }
}

// Every code, as Ctrl-Left sees it: between two letters a word character
// joins them into one word, any other code parts them. The word
// characters are the digits, the letters and these twelve.
TEST(WordCharsTest, EveryCodeJoinsOrPartsWords) {
  // Written out and not asked of IsWordChar, so that the expectation does not lean on the function
  // the word moves are likely to share.
  const std::set<int> accented = {130, 144, 160, 161, 162, 163,
                                  164, 165, 181, 214, 224, 233};
  // Counts in an int: an 8-bit counter would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    const bool word = (code >= '0' && code <= '9') ||
                      (code >= 'A' && code <= 'Z') ||
                      (code >= 'a' && code <= 'z') || accented.count(code) == 1;
    // The list form gives a string of three characters even for code 0, where a C string would
    // stop early. Position 4 is one past the text and counts as a blank. With 'b' in the middle
    // "aba" is one word and the move goes to 1; with '-' the last word starts at 3.
    const std::string text = {'a', static_cast<char>(code), 'a'};
    // From the end: to the start of the last word.
    EXPECT_EQ(WordLeft(text, 4), word ? 1 : 3) << "code " << code;
  }
}

// Characters 1..199 'x', a blank at 200, 'y' from 201 to 255: positions that
// an 8-bit signed count could not hold.
std::string LongTwoWords() {
  // Starts with 'y' everywhere, then overwrites the front. Indexes count from 0 and positions from
  // 1: indexes 0 to 198 are positions 1 to 199, index 199 is position 200, and the second word
  // starts at position 201.
  std::string text(255, 'y');
  std::fill(text.begin(), text.begin() + 199, 'x');
  text[199] = ' ';
  return text;
}

// WordRight gives the first character of the next word, or the position unchanged when no further
// word starts within the used part. From 3 in "ab  cd", a blank, it goes to 5; from 7 in "ab cd
// ef" it stays.
TEST(WordMovesTest, WordRight) {
  struct Case {
    const char* name;
    std::string text;
    std::int16_t position;
    // Limits the search. In "ab cd" with a used length of 3 the next word starts at 4, beyond the
    // used part, so the move from 1 stays at 1.
    std::int16_t used_length;
    std::int16_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {"first_letter_to_second_word", "ab cd ef", 1, 8, 4},
      {"inside_word_to_next", "ab cd ef", 2, 8, 4},
      {"third_word_nothing", "ab cd ef", 7, 8, 7},
      {"last_letter_nothing", "ab cd ef", 8, 8, 8},
      {"from_blank_to_next_word", "ab  cd", 3, 6, 5},
      {"over_several_blanks", "ab   cd", 1, 7, 6},
      {"only_blanks_after_nothing", "ab  ", 1, 4, 1},
      {"next_word_beyond_used_nothing", "ab cd", 1, 3, 1},
      {"gap_beyond_used_nothing", "abc d", 1, 3, 1},
      {"past_used_nothing", "ab", 3, 2, 3},
      {"empty_field_nothing", "          ", 1, 0, 1},
      {"minus_separates", "ab-cd", 1, 5, 4},
      {"plus_separates", "1+2", 1, 3, 3},
      {"u_diaeresis_separates", "a\x81" "b", 1, 3, 3},
      {"accents_inside_word", std::string("año éxito"_cp437), 1, 9, 5},
      {"long_field_to_201", LongTwoWords(), 1, 255, 201},
      {"long_field_last_word_nothing", LongTwoWords(), 230, 255, 230},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WordRight(c.text, c.position, c.used_length), c.expected);
  }
}

// From inside a word or on its first letter, WordLeft goes to the start of the word before: in "ab
// cd ef" both 8 and 7 lead to 4. From a blank, or from one past the text, it goes to the start of
// the nearest word on the left: 3 leads to 1. With no such word the position comes back unchanged,
// even on the second letter of the first word.
TEST(WordMovesTest, WordLeft) {
  struct Case {
    const char* name;
    std::string text;
    // May be one more than the length of the text, as it is when the cursor stands past a full
    // field.
    std::int16_t position;
    std::int16_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {"last_letter_to_second_word", "ab cd ef", 8, 4},
      {"third_word_first_letter_to_second", "ab cd ef", 7, 4},
      {"second_word_to_first", "ab cd ef", 4, 1},
      {"inside_second_word_to_first", "ab cd ef", 5, 1},
      {"first_word_second_letter_nothing", "ab cd ef", 2, 2},
      {"first_letter_nothing", "ab cd ef", 1, 1},
      {"on_blank_to_word_before", "ab cd ef", 3, 1},
      {"blank_at_1_nothing", " ab", 1, 1},
      {"leading_blank_stops_at_2", " ab cd", 6, 2},
      {"blanks_only_before_nothing", "   ab", 5, 5},
      {"over_several_blanks", "ab   cd", 7, 1},
      {"minus_separates", "ab-cd", 5, 1},
      {"word_after_minus", "a-bc de", 7, 3},
      {"accents_inside_word", std::string("año éxito"_cp437), 9, 1},
      {"accent_code_233_inside_word", "a\xE9" "b c", 5, 1},
      {"past_field_counts_as_blank", "abcdefghij", 11, 1},
      {"past_field_two_words", "abcd efghi", 11, 6},
      {"past_full_255_field", std::string(255, 'x'), 256, 1},
      {"long_field_from_256", LongTwoWords(), 256, 201},
      {"long_field_second_word", LongTwoWords(), 230, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WordLeft(c.text, c.position), c.expected);
  }
}

// ---------------------------------------------------------------------------
// Random key runs: after every key the field keeps its width, the position
// stays inside the field or one past it and never runs past the used part,
// and everything after the used part is blank.

struct RandomKeys {
  // The seed is the only source of chance here, so a failing run can be repeated with the same
  // build.
  explicit RandomKeys(std::uint32_t seed) : rng(seed) {}

  // Draws the kind of key first and then the key, which sets how often each kind comes whatever
  // the number of keys in it.
  Key Next() {
    // Enter and Esc appear here with the extended flag, under which they must not end the editing.
    // If they did, the run would end rounds far more often and other tests of the same rule would
    // fail with it.
    static constexpr Key kEditing[] = {
        {pc_key::kBackspace, false}, {pc_scan::kHome, true},
        {pc_scan::kLeft, true},      {pc_scan::kRight, true},
        {pc_scan::kEnd, true},       {pc_scan::kIns, true},
        {pc_scan::kDel, true},       {pc_scan::kCtrlLeft, true},
        {pc_scan::kCtrlRight, true}, {pc_key::kEnter, true},
        {pc_key::kEsc, true},        {pc_scan::kUp, true},
    };
    // The four keys that end the editing, each equally likely. Roughly one ending in four is
    // therefore an Enter, the only one that can hand its text to the next round.
    static constexpr Key kEnding[] = {{pc_key::kEnter, false},
                                      {pc_key::kEsc, false},
                                      {pc_key::kSemicolon, false},
                                      {pc_scan::kF1, true}};
    // Out of 200 draws, 0 is an ending key, 1 to 59 an editing key, 60 to 89 a blank and 90 to 199
    // another typed code. Over 60000 keys that comes to about 300 endings, well above the 50 the
    // test asks for.
    const int kind = Pick(200);
    if (kind == 0) {
      return kEnding[Pick(std::size(kEnding))];
    }
    if (kind < 60) {
      return kEditing[Pick(std::size(kEditing))];
    }
    // Blanks get a share of their own because one code in 256 would come too seldom to form words
    // and trailing blanks, which the word moves and the trimming at Enter need.
    if (kind < 90) {
      return {' ', false};
    }
    // Any other plain code is typed, control codes and high codes alike.
    std::uint8_t code = 0;
    // Draws again until the code is none of the four that have a meaning of their own as plain
    // keys; otherwise endings would come more often than the share above.
    do {
      code = static_cast<std::uint8_t>(Pick(256));
    } while (code == pc_key::kBackspace || code == pc_key::kEnter ||
             code == pc_key::kEsc || code == pc_key::kSemicolon);
    return {code, false};
  }

  int Pick(std::size_t n) {
    // Gives 0 to n - 1, both included. `n` must be at least 1, as the distribution needs a lower
    // bound no greater than its upper one.
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(rng);
  }

  // Serves the test's own choices of width and start text as well as the keys, so one more Pick
  // anywhere changes everything drawn after it.
  std::mt19937 rng;
};

TEST(LineEditorTest, RandomKeysKeepInvariants) {
  constexpr int kKeys = 60000;
  // The narrowest fields, where almost each key meets an edge, some middle ones, and the two
  // widest.
  const std::int16_t kWidths[] = {1, 2, 3, 10, 40, 254, 255};
  RandomKeys keys(20240611);
  // Kept beside the editor, so that the width it reports can be checked against the one it was
  // given.
  std::int16_t width = 10;
  LineEditor editor("", width, false);
  int endings = 0;
  for (int n = 0; n < kKeys; ++n) {
    const Key key = keys.Next();
    const EditEffect effect = editor.HandleKey(key.code, key.extended);
    // Stands before the checks so that each failure names its key. int{} is needed because an
    // 8-bit code would be printed as a character.
    SCOPED_TRACE(::testing::Message()
                 << "key " << n << " code " << int{key.code}
                 << (key.extended ? " extended" : "") << " width " << width);
    if (effect.end != EditEnd::kNone) {
      ++endings;
      const std::string& text = editor.text();
      if (effect.end == EditEnd::kEnter) {
        // Enter cuts trailing blanks, so a field of blanks comes out empty.
        ASSERT_TRUE(text.empty() || text.back() != ' ');
        ASSERT_LE(text.size(), static_cast<std::size_t>(width));
      } else {
        // Esc and the help keys hand back nothing, whatever was typed.
        ASSERT_TRUE(text.empty());
      }
      // Next round: a new width, sometimes starting from the text just
      // entered.
      const std::string kept = text;
      width = kWidths[keys.Pick(std::size(kWidths))];
      // Only a text that Enter accepted is carried over, about half the time, and only if it fits.
      // The editor does not cut a longer kept text, so the check that the text is as long as the
      // field would fail. The coin is drawn only after Enter, as && stops at the first false.
      const bool keep = effect.end == EditEnd::kEnter && keys.Pick(2) == 0 &&
                        kept.size() <= static_cast<std::size_t>(width);
      editor = LineEditor(kept, width, keep);
      if (keep) {
        // Enter has already cut the trailing blanks, so taking the text in again must drop nothing
        // more.
        ASSERT_EQ(editor.used_length(), static_cast<std::int16_t>(kept.size()));
      }
      // The checks below describe a field being edited and do not hold for the text an ending
      // leaves. The new editor meets them after its first key.
      continue;
    }
    // As ints, so that max + 1 and used + 1 can be compared without a mix of types.
    const int max = editor.max_length();
    const int position = editor.position();
    const int used = editor.used_length();
    ASSERT_EQ(max, width);
    ASSERT_EQ(editor.text().size(), static_cast<std::size_t>(max));
    ASSERT_GE(position, 1);
    // max + 1 is allowed: the cursor stands there after the last cell has been typed.
    ASSERT_LE(position, max + 1);
    ASSERT_LE(position, used + 1);
    ASSERT_GE(used, 0);
    ASSERT_LE(used, max);
    // Positions count from 1 and indexes from 0, so index `used` is the first cell after the used
    // part. With the field full it is the end of the string, and the search finds nothing.
    ASSERT_EQ(editor.text().find_first_not_of(' ', used), std::string::npos)
        << "a character after the used part";
    // Most keys leave the shape alone with 0. A key that does set it must fit the mode the editor
    // is in afterwards: underline for insert, block for overwrite.
    if (effect.cursor_shape != 0) {
      ASSERT_EQ(effect.cursor_shape, editor.insert_mode() ? 'P' : 'G');
    }
  }
  // The mix ends the editing now and then, so several widths get their turn.
  EXPECT_GT(endings, 50);
}

// ---------------------------------------------------------------------------
// The field on the screen.

constexpr std::int16_t kColumn = 39;
constexpr std::int16_t kRow = 14;
constexpr std::uint8_t kWhite = 15;
constexpr std::uint8_t kBlue = 1;
// A text-mode attribute holds the background in the high four bits and the foreground in the low
// four: 1 * 16 + 15 = 0x1F.
constexpr std::uint8_t kWhiteOnBlue = 0x1F;
// Differs from the field's attribute, so a cell that was painted by mistake beside the field can
// be told from an untouched one.
constexpr std::uint8_t kBackdrop = 0x07;

struct EditResult {
  // A text no script produces. When it is handed to EditLine directly, finding something else
  // afterwards proves that the caller's string was written.
  std::string text = "unchanged";
  EditEnd end = EditEnd::kNone;
};

class EditLineTest : public ::testing::Test {
 protected:
  // Dots and not blanks, so that a cell the field has blanked looks different from one it never
  // reached.
  EditLineTest() { f.machine.FillScreen('.', kBackdrop); }

  // The run screen's field: 10 cells at (39, 14), white on blue, empty.
  EditResult Edit(std::int16_t max_length = 10, bool keep = false,
                  std::string text = "") {
    // EditLine runs until an ending key arrives, so a test has to queue its keys and probes on the
    // machine before it calls Edit. `result.text` goes in as the start text and comes back as the
    // entered line.
    EditResult result;
    result.text = std::move(text);
    result.end = EditLine(f.tk, kColumn, kRow, kWhite, kBlue, result.text,
                          max_length, keep);
    return result;
  }

  std::string Field(int width = 10) const {
    // The last column counts too: 10 cells from 39 end at 48.
    return f.machine.RowText(kRow, kColumn, kColumn + width - 1);
  }

  // The attributes of the field's cells and of one cell either side.
  std::vector<int> FieldAttributes(int width = 10) const {
    std::vector<int> attributes;
    // Gives width + 2 entries, columns 38 to 49 for a width of 10, in the same order as Expected.
    for (int column = kColumn - 1; column <= kColumn + width; ++column) {
      attributes.push_back(f.machine.AttrAt(column, kRow));
    }
    return attributes;
  }

  static std::vector<int> Expected(int width = 10) {
    // Field colours throughout at first; the first and last entries, the neighbours of the field,
    // then go back to the backdrop.
    std::vector<int> attributes(width + 2, kWhiteOnBlue);
    attributes.front() = kBackdrop;
    attributes.back() = kBackdrop;
    return attributes;
  }

  // GoogleTest builds a new fixture object for each test, so no keys, cells or cursor settings
  // pass from one test to the next.
  testing::ToolkitFixture f;
};

TEST_F(EditLineTest, EnterReturnsTheLineAndTheFieldShowsIt) {
  // All keys share time 0 and have to arrive in the order they were queued: "12", Left, then 3
  // typed in front of the 2.
  f.machine.TypeAt(0, "12");
  f.machine.ExtendedKeyAt(0, pc_scan::kLeft);
  f.machine.TypeAt(0, "3\r");
  const EditResult result = Edit();
  EXPECT_EQ(result.text, "132");
  EXPECT_EQ(result.end, EditEnd::kEnter) << "accepted, not cancelled";
  EXPECT_EQ(Field(), "132       ");
  // One column more on each side shows that the blanks stop exactly at the field's edges.
  EXPECT_EQ(f.machine.RowText(kRow, kColumn - 1, kColumn + 10), ".132       .");
  EXPECT_EQ(FieldAttributes(), Expected());
}

TEST_F(EditLineTest, FieldIsDrawnBlankBeforeTheFirstKey) {
  // Text already under the field, which drawing it must cover.
  f.machine.PutText(kColumn, kRow, "OLD", kBackdrop);
  std::string field_then;
  std::vector<int> attributes_then;
  CursorPlace cursor_then;
  // Runs while Edit is waiting, after the field is drawn and before the Enter at 10. The results
  // go into locals by reference, which is sound because they outlive the call to Edit.
  f.machine.ProbeAt(5, [&](const HeadlessMachine&) {
    field_then = Field();
    attributes_then = FieldAttributes();
    cursor_then = f.machine.Cursor();
  });
  f.machine.KeysAt(10, {'\r'});
  const EditResult result = Edit();
  EXPECT_EQ(field_then, "          ");
  EXPECT_EQ(attributes_then, Expected());
  EXPECT_EQ(cursor_then.column, kColumn);
  EXPECT_EQ(cursor_then.row, kRow);
  EXPECT_EQ(result.text, "");
  EXPECT_EQ(result.end, EditEnd::kEnter) << "accepted, not cancelled";
}

TEST_F(EditLineTest, FieldTakesItsColours) {
  f.machine.TypeAt(0, "a\r");
  std::string text;
  // Foreground 14 on background 4 gives 4 * 16 + 14 = 0x4E. Four cells from column 5 end at 8, so
  // columns 4 and 9 must keep the backdrop.
  static_cast<void>(EditLine(f.tk, 5, 3, 14, 4, text, 4, false));
  EXPECT_EQ(f.machine.RowText(3, 4, 9), ".a   .");
  EXPECT_EQ(f.machine.AttrAt(4, 3), kBackdrop);
  for (int column = 5; column <= 8; ++column) {
    EXPECT_EQ(f.machine.AttrAt(column, 3), 0x4E) << "column " << column;
  }
  EXPECT_EQ(f.machine.AttrAt(9, 3), kBackdrop);
}

TEST_F(EditLineTest, CursorFollowsTheEditPosition) {
  struct Probe {
    const char* name;
    std::uint64_t ms;
    // The screen column is the field's first column plus the position less 1: position 1 is column
    // 39, position 3 is column 41.
    int column;
  };
  // Keys at 10, 20, ...; each probe looks between two keys.
  f.machine.TypeAt(10, "1");
  f.machine.TypeAt(20, "2");
  f.machine.ExtendedKeyAt(30, pc_scan::kLeft);
  f.machine.ExtendedKeyAt(40, pc_scan::kEnd);
  // Eight characters after the first two fill the field. The position becomes 11 and the cursor
  // goes to column 49, just right of the last cell at 48.
  f.machine.TypeAt(50, "3456789a");
  f.machine.TypeAt(60, "b");
  f.machine.ExtendedKeyAt(70, pc_scan::kHome);
  // The field holds a single word by now, so the move finds no next one and the cursor stays at
  // column 39.
  f.machine.ExtendedKeyAt(80, pc_scan::kCtrlRight);
  f.machine.KeysAt(90, {'\r'});
  const Probe probes[] = {
      {"start", 5, 39},
      {"after_1", 15, 40},
      {"after_12", 25, 41},
      {"after_left", 35, 40},
      {"after_end", 45, 41},
      {"full_past_field", 55, 49},
      {"typing_ignored", 65, 49},
      {"home", 75, 39},
      {"ctrl_right_one_word_nothing", 85, 39},
  };
  // Has its full size before the probes are queued, since each of them writes to its own element
  // by index.
  std::vector<CursorPlace> seen(std::size(probes));
  for (std::size_t i = 0; i < std::size(probes); ++i) {
    // `i` is captured by value because the probe runs later, inside Edit, when the loop variable
    // is gone; `seen` is still alive then and is taken by reference.
    f.machine.ProbeAt(probes[i].ms, [&seen, i](const HeadlessMachine& m) {
      seen[i] = m.Cursor();
    });
  }
  const EditResult result = Edit();
  for (std::size_t i = 0; i < std::size(probes); ++i) {
    SCOPED_TRACE(probes[i].name);
    EXPECT_EQ(seen[i].column, probes[i].column);
    EXPECT_EQ(seen[i].row, kRow);
  }
  EXPECT_EQ(result.text, "123456789a");
  EXPECT_EQ(Field(), "123456789a");
  EXPECT_EQ(FieldAttributes(), Expected());
}

TEST_F(EditLineTest, EscLeavesTheTypedCharactersVisible) {
  f.machine.TypeAt(0, "12");
  f.machine.KeysAt(0, {pc_key::kEsc});
  const EditResult result = Edit();
  EXPECT_EQ(result.text, "");
  EXPECT_EQ(result.end, EditEnd::kEsc) << "not accepted, cancelled";
  // The empty result concerns the caller's string only. Ending keys ask for no redraw, so the
  // cells keep what was typed.
  EXPECT_EQ(Field(), "12        ");
  EXPECT_EQ(FieldAttributes(), Expected());
}

TEST_F(EditLineTest, HelpKeysReturnEmptyNotCancelled) {
  struct Case {
    const char* name;
    bool overwrite;
    bool f1;
  };
  const Case cases[] = {{"f1_insert", false, true},
                        {"f1_overwrite", true, true},
                        {"semicolon_insert", false, false},
                        {"semicolon_overwrite", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A machine for each case, since the cursor shape and the cells left by one would spoil the
    // checks of the next. Its screen is not filled with dots, so only the field's own cells are
    // read.
    testing::ToolkitFixture g;
    if (c.overwrite) {
      g.machine.ExtendedKeyAt(0, pc_scan::kIns);
    }
    g.machine.TypeAt(0, "7");
    if (c.f1) {
      g.machine.ExtendedKeyAt(0, pc_scan::kF1);
    } else {
      g.machine.TypeAt(0, ";");
    }
    // Not empty at the start, so the empty text expected afterwards shows that the call cleared
    // it.
    std::string text = "x";
    const EditEnd end =
        EditLine(g.tk, kColumn, kRow, kWhite, kBlue, text, 10, false);
    EXPECT_EQ(text, "");
    EXPECT_EQ(end, EditEnd::kHelp) << "not accepted, not cancelled";
    EXPECT_EQ(g.machine.RowText(kRow, kColumn, kColumn + 9), "7         ");
    // The shape of the mode stays.
    EXPECT_EQ(g.machine.CursorStartLine(), c.overwrite ? 0 : 6);
    EXPECT_EQ(g.machine.CursorEndLine(), 7);
  }
}

TEST_F(EditLineTest, ExtendedEnterAndEscDoNotEnd) {
  f.machine.TypeAt(0, "ab");
  // Had either extended key ended the editing, the "c" would not be in the result.
  f.machine.ExtendedKeyAt(0, pc_key::kEnter);
  f.machine.ExtendedKeyAt(0, pc_key::kEsc);
  f.machine.TypeAt(0, "c\r");
  const EditResult result = Edit();
  EXPECT_EQ(result.text, "abc");
  EXPECT_EQ(result.end, EditEnd::kEnter) << "accepted";
}

TEST_F(EditLineTest, KeptTextIsShownAndEdited) {
  // A kept text starts with the cursor on its first cell, so without End the 9 would give "912".
  // The trailing blanks are dropped first, which is why End goes to position 3 and not 5.
  f.machine.ExtendedKeyAt(0, pc_scan::kEnd);
  f.machine.TypeAt(0, "9\r");
  const EditResult result = Edit(10, true, "12  ");
  EXPECT_EQ(result.text, "129");
  EXPECT_EQ(Field(), "129       ");
}

TEST_F(EditLineTest, RunsOutOfScriptWithTheFieldInTheText) {
  f.machine.TypeAt(0, "12");
  EditResult result;
  // With no ending key in the script, the machine runs out of keys and leaves EditLine by throwing
  // ProgramEnd. The field is 4 cells wide, hence the two blanks after "12" at the end.
  try {
    static_cast<void>(
        EditLine(f.tk, kColumn, kRow, kWhite, kBlue, result.text, 4, false));
    ADD_FAILURE() << "EditLine returned without an ending key";
  } catch (const ProgramEnd& end) {
    // Tells the end of the script from a program end for another reason.
    EXPECT_EQ(end.exit_code, kScriptExhaustedExitCode);
  }
  // While editing the caller's text is the whole field.
  EXPECT_EQ(result.text, "12  ");
}

// Cursor lines for each mode, on a colour and a monochrome display.
struct ShapeCase {
  const char* name;
  // Chooses the display: 3 is the colour text mode, 7 the monochrome one.
  std::uint8_t video_mode;
  std::uint8_t insert_start;
  std::uint8_t insert_end;
  std::uint8_t overwrite_start;
  std::uint8_t overwrite_end;
};

// Keeps the test names readable in the test list.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class EditLineCursorShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EditLineCursorShapeTest, ShapeFollowsTheMode) {
  const ShapeCase& c = GetParam();
  // The video mode has to be in the options before the fixture is built, as the machine is made
  // from them.
  HeadlessMachine::Options options;
  options.video_mode = c.video_mode;
  testing::ToolkitFixture g(options);
  // The cursor comes in hidden, as the screens before the field leave it.
  g.machine.SetCursorLines(0x20, 0x20);
  struct Lines {
    // No cursor line is negative, so a probe that did not run shows up as -1 in the checks.
    int start = -1;
    int end = -1;
  };
  Lines at_start;
  Lines overwrite;
  Lines insert_again;
  Lines overwrite_again;
  // Makes a probe that stores the cursor lines in the variable given. It keeps a reference, so
  // that variable must live until EditLine has returned.
  const auto probe = [](Lines& lines) {
    return [&lines](const HeadlessMachine& m) {
      lines = {m.CursorStartLine(), m.CursorEndLine()};
    };
  };
  // Before the first key: EditLine itself must have made the hidden cursor visible, with the shape
  // of insert mode.
  g.machine.ProbeAt(5, probe(at_start));
  g.machine.ExtendedKeyAt(10, pc_scan::kIns);
  g.machine.ProbeAt(15, probe(overwrite));
  g.machine.TypeAt(20, "ab");
  g.machine.ExtendedKeyAt(30, pc_scan::kIns);
  g.machine.ProbeAt(35, probe(insert_again));
  // Goes back to overwrite so that the Esc at 50 has a block to change; from insert mode the
  // underline would already be there.
  g.machine.ExtendedKeyAt(40, pc_scan::kIns);
  g.machine.ProbeAt(45, probe(overwrite_again));
  g.machine.KeysAt(50, {pc_key::kEsc});
  std::string text;
  const EditEnd end =
      EditLine(g.tk, kColumn, kRow, kWhite, kBlue, text, 10, false);
  EXPECT_EQ(at_start.start, c.insert_start);
  EXPECT_EQ(at_start.end, c.insert_end);
  EXPECT_EQ(overwrite.start, c.overwrite_start);
  EXPECT_EQ(overwrite.end, c.overwrite_end);
  EXPECT_EQ(insert_again.start, c.insert_start);
  EXPECT_EQ(insert_again.end, c.insert_end);
  EXPECT_EQ(overwrite_again.start, c.overwrite_start);
  EXPECT_EQ(overwrite_again.end, c.overwrite_end);
  // Esc from overwrite puts the underline back.
  EXPECT_EQ(g.machine.CursorStartLine(), c.insert_start);
  EXPECT_EQ(g.machine.CursorEndLine(), c.insert_end);
  EXPECT_EQ(end, EditEnd::kEsc) << "cancelled";
}

// The counterpart to Esc above: Enter asks for no shape, so the block is still set when EditLine
// returns to its caller.
TEST_P(EditLineCursorShapeTest, EnterInOverwriteKeepsTheBlock) {
  const ShapeCase& c = GetParam();
  HeadlessMachine::Options options;
  options.video_mode = c.video_mode;
  testing::ToolkitFixture g(options);
  g.machine.ExtendedKeyAt(0, pc_scan::kIns);
  g.machine.TypeAt(0, "5\r");
  std::string text;
  static_cast<void>(
      EditLine(g.tk, kColumn, kRow, kWhite, kBlue, text, 10, false));
  EXPECT_EQ(text, "5");
  EXPECT_EQ(g.machine.CursorStartLine(), c.overwrite_start);
  EXPECT_EQ(g.machine.CursorEndLine(), c.overwrite_end);
}

INSTANTIATE_TEST_SUITE_P(Displays, EditLineCursorShapeTest,
                         ::testing::Values(ShapeCase{"colour", 3, 6, 7, 0, 7},
                                           ShapeCase{"monochrome", 7, 12, 13, 0,
                                                     13}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                           // The text becomes part of the test's name, where GoogleTest takes only
                           // letters, digits and underscores, and it must differ for each case.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zorvelan
