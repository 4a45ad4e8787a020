// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the option table that the command line and the page read: a
// name is found only whole, and each row's value kind matches how the
// usage shows it.
#include "app/option_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zorvelan {
namespace {

struct NameCase {
  std::string_view names;
  std::string_view name;
  bool held;
};

// clang-format off
constexpr NameCase kNames[] = {
    {"-h,--ayuda,--help", "-h",             true},
    {"-h,--ayuda,--help", "--ayuda",        true},
    {"-h,--ayuda,--help", "--help",         true},   // the last one
    {"-h,--ayuda,--help", "--ayud",         false},  // a prefix
    {"-h,--ayuda,--help", "-",              false},
    {"-h,--ayuda,--help", "",               false},
    {"-h,--ayuda,--help", "--ayuda,--help", false},  // two names are none
    {"rapido,rápido",     "rápido",         true},
    {"rapido,rápido",     "rapid",          false},
    {"",                  "",               false},  // the page takes none
};
// clang-format on

TEST(OptionTableTest, NamesAreFoundOnlyWhole) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(std::string(c.names) + " / " + std::string(c.name));
    EXPECT_EQ(NamesHold(c.names, c.name), c.held);
  }
}

TEST(OptionTableTest, RowsAgreeWithTheirIds) {
  for (const OptionEntry& option : kOptions) {
    SCOPED_TRACE(option.shown_names);
    EXPECT_EQ(&Entry(IdOf(option)), &option);
    // A flag names no value; an option with a value names it.
    EXPECT_EQ(option.value == OptionValue::kNone, option.value_name.empty());
    EXPECT_FALSE(option.value_name.starts_with('['))
        << "brackets come from the value kind";
  }
}

}  // namespace
}  // namespace zorvelan
