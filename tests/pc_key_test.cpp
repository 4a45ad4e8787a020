// SPDX-License-Identifier: GPL-3.0-or-later
// One key read as one value: the codes KeyRead gives, joined into keys, the
// letter a prompt that compares codes with letters sees in each, and the
// wait for one of a few keys that drops the others.
#include "toolkit/pc_key.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/console.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/pc_keys.hpp"

namespace zorvelan {
namespace {

// The keys read off `codes`, all sent at once, until none is left.
std::vector<PcKey> KeysOf(const std::vector<std::uint8_t>& codes) {
  HeadlessMachine machine;
  Console console(machine);
  for (const std::uint8_t code : codes) {
    machine.KeysAt(0, {code});
  }
  std::vector<PcKey> keys;
  while (machine.PendingKeys() > 0) {
    keys.push_back(ReadPcKey(console));
  }
  return keys;
}

TEST(PcKeyTest, CodesJoinIntoKeys) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> codes;
    std::vector<PcKey> keys;
  };
  // clang-format off
  const Row rows[] = {
      {"a letter", {'a'}, {PlainKey('a')}},
      {"Enter", {pc_key::kEnter}, {PlainKey(pc_key::kEnter)}},
      {"Esc", {pc_key::kEsc}, {PlainKey(pc_key::kEsc)}},
      {"a code above 127 is a character", {224}, {PlainKey(224)}},
      {"F1", {0, pc_scan::kF1}, {ExtendedKey(pc_scan::kF1)}},
      {"Left", {0, pc_scan::kLeft}, {ExtendedKey(pc_scan::kLeft)}},
      // A scan code equal to Enter's or Esc's character code stays a scan
      // code: the key is not Enter or Esc.
      {"scan code 13", {0, 13}, {ExtendedKey(13)}},
      {"scan code 27", {0, 27}, {ExtendedKey(27)}},
      // The code after a 0 is a scan code even when it is 0 itself.
      {"scan code 0", {0, 0}, {ExtendedKey(0)}},
      {"keys in a row",
       {0, pc_scan::kDel, 's', 0, pc_scan::kPageDown, 'q', pc_key::kEnter},
       {ExtendedKey(pc_scan::kDel), PlainKey('s'),
        ExtendedKey(pc_scan::kPageDown), PlainKey('q'),
        PlainKey(pc_key::kEnter)}},
      {"the 0 that follows a key starts the next", {'x', 0, 0, 'y'},
       {PlainKey('x'), ExtendedKey(0), PlainKey('y')}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<PcKey> keys = KeysOf(row.codes);
    ASSERT_EQ(keys.size(), row.keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].extended, row.keys[i].extended) << "key " << i;
      EXPECT_EQ(keys[i].code, row.keys[i].code) << "key " << i;
    }
  }
}

TEST(PcKeyTest, AnExtendedKeyWaitsForItsScanCode) {
  HeadlessMachine machine;
  Console console(machine);
  machine.KeysAt(10, {pc_key::kExtended});
  machine.KeysAt(20, {pc_scan::kDown});
  machine.KeysAt(30, {'z'});
  EXPECT_EQ(ReadPcKey(console), ExtendedKey(pc_scan::kDown));
  EXPECT_EQ(machine.NowMs(), 20u);
  EXPECT_EQ(machine.PendingKeys(), 1u) << "one key read, not the next";
}

TEST(PcKeyTest, LetterCodeIsTheLastCodeUpperCased) {
  struct Row {
    const char* name;
    PcKey key;
    std::uint8_t letter;
  };
  // clang-format off
  const Row rows[] = {
      {"a", PlainKey('a'), 'A'},
      {"z", PlainKey('z'), 'Z'},
      {"A stays", PlainKey('A'), 'A'},
      {"only a..z: the code after z", PlainKey('{'), '{'},
      {"only a..z: the code before a", PlainKey('`'), '`'},
      {"only a..z: n with tilde", PlainKey(164), 164},
      {"Enter", PlainKey(pc_key::kEnter), pc_key::kEnter},
      // The scan codes that act as letters.
      {"PageDown is Q", ExtendedKey(pc_scan::kPageDown), 'Q'},
      {"PageUp is I", ExtendedKey(pc_scan::kPageUp), 'I'},
      {"Left is K", ExtendedKey(pc_scan::kLeft), 'K'},
      {"Del is S", ExtendedKey(pc_scan::kDel), 'S'},
      // Scan codes in a..z are upper-cased like characters.
      {"Ctrl-Left is s, so S", ExtendedKey(pc_scan::kCtrlLeft), 'S'},
      {"Ctrl-Right is t, so T", ExtendedKey(pc_scan::kCtrlRight), 'T'},
      {"an extended 27 is Esc's code", ExtendedKey(27), pc_key::kEsc},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(LetterCode(row.key), row.letter) << row.name;
  }
}

// A key's codes sent at a virtual time.
struct TimedKey {
  std::uint64_t at_ms;
  std::vector<std::uint8_t> codes;
};

struct WaitRow {
  const char* name;
  std::vector<TimedKey> sent;
  std::initializer_list<PcKey> waited;
  KeyMatch match;
  PcKey got;
  std::uint64_t got_at_ms;  // when the key that ends the wait was sent
  std::size_t left;         // the codes still unread after it
};

TEST(PcKeyTest, AWaitEndsOnTheFirstKeyItWaitsForAndDropsTheOthers) {
  const std::initializer_list<PcKey> enter_or_esc = {PlainKey(pc_key::kEnter),
                                                     PlainKey(pc_key::kEsc)};
  const std::initializer_list<PcKey> repeat = {PlainKey('S'), PlainKey('N'),
                                               PlainKey(pc_key::kEsc)};
  // clang-format off
  const WaitRow rows[] = {
      {"the key at once", {{5, {pc_key::kEnter}}}, enter_or_esc, KeyMatch::kKey,
       PlainKey(pc_key::kEnter), 5, 0},
      {"others dropped until it comes", {{10, {'a'}}, {20, {0, pc_scan::kF1}}, {30, {pc_key::kEsc}}, {40, {'b'}}},
       enter_or_esc, KeyMatch::kKey, PlainKey(pc_key::kEsc), 30, 1},
      {"a scan code 27 is not Esc", {{10, {0, 27}}, {20, {pc_key::kEnter}}}, enter_or_esc, KeyMatch::kKey,
       PlainKey(pc_key::kEnter), 20, 0},
      {"a scan code 13 is not Enter", {{10, {0, 13}}, {20, {pc_key::kEsc}}}, enter_or_esc, KeyMatch::kKey,
       PlainKey(pc_key::kEsc), 20, 0},
      {"the first of the keys waited for", {{10, {pc_key::kEsc}}, {20, {pc_key::kEnter}}}, enter_or_esc,
       KeyMatch::kKey, PlainKey(pc_key::kEsc), 10, 1},
      {"a key is not its letter", {{10, {'s'}}, {20, {'S'}}}, repeat, KeyMatch::kKey, PlainKey('S'), 20, 0},
      {"an extended key waited for", {{10, {pc_key::kEnter}}, {20, {0, pc_scan::kF1}}},
       {ExtendedKey(pc_scan::kF1)}, KeyMatch::kKey, ExtendedKey(pc_scan::kF1), 20, 0},
      // By letter, the key comes back as it was read.
      {"by letter: lower case", {{10, {'x'}}, {20, {'s'}}}, repeat, KeyMatch::kLetter, PlainKey('s'), 20, 0},
      {"by letter: Del is S", {{10, {0, pc_scan::kDel}}}, repeat, KeyMatch::kLetter,
       ExtendedKey(pc_scan::kDel), 10, 0},
      {"by letter: a scan code 27 is Esc", {{10, {0, pc_scan::kF1}}, {20, {0, 27}}}, repeat, KeyMatch::kLetter,
       ExtendedKey(27), 20, 0},
      {"by letter: Enter, and its scan code", {{10, {0, 13}}}, {PlainKey(pc_key::kEnter)}, KeyMatch::kLetter,
       ExtendedKey(13), 10, 0},
  };
  // clang-format on
  for (const WaitRow& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessMachine machine;
    Console console(machine);
    for (const TimedKey& key : row.sent) {
      for (const std::uint8_t code : key.codes) {
        machine.KeysAt(key.at_ms, {code});
      }
    }
    EXPECT_EQ(WaitForOneOf(console, row.waited, row.match), row.got);
    EXPECT_EQ(machine.NowMs(), row.got_at_ms) << "no wait beyond the key";
    EXPECT_EQ(machine.PendingKeys(), row.left);
  }
}

}  // namespace
}  // namespace zorvelan
