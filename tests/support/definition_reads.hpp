// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests ask of a reader's answer: the definition it read, or the
// error it gave, at its place and with its reason.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "automaton/files/definition_error.hpp"

namespace zorvelan::testing {

// The definition read; a failure that says where and why, and an empty
// definition, when the reader gave an error instead.
inline AutomatonDefinition DefinitionOrFailure(const DefinitionRead& read,
                                               std::string_view label = "") {
  if (const auto* error = std::get_if<DefinitionError>(&read)) {
    ADD_FAILURE() << label << (label.empty() ? "" : ":") << error->line << ":"
                  << error->column << ": " << error->message;
    return {};
  }
  return std::get<AutomatonDefinition>(read);
}

// The reader gave an error whose message holds `says`.
inline const DefinitionError* ExpectErrorSaying(const DefinitionRead& read,
                                                std::string_view label,
                                                std::string_view says) {
  const auto* error = std::get_if<DefinitionError>(&read);
  EXPECT_NE(error, nullptr) << label;
  if (error != nullptr) {
    EXPECT_NE(error->message.find(says), std::string::npos)
        << label << ": " << error->message;
  }
  return error;
}

// The reader gave an error at `line` and `column` whose message holds
// `says`.
inline void ExpectLocatedError(const DefinitionRead& read,
                               std::string_view label, int line, int column,
                               std::string_view says) {
  if (const DefinitionError* error = ExpectErrorSaying(read, label, says)) {
    EXPECT_EQ(error->line, line) << label << ": " << error->message;
    EXPECT_EQ(error->column, column) << label << ": " << error->message;
  }
}

}  // namespace zorvelan::testing
