// SPDX-License-Identifier: GPL-3.0-or-later
// Regular expressions in JFLAP's syntax: "+" (or "|") for union,
// juxtaposition for concatenation, "*" for the closure, parentheses, "!" or
// "λ" for the empty string and "∅" for the empty language; every other
// character, the blank included, stands for itself. "*" binds tighter than
// concatenation, which binds tighter than union. The text is UTF-8 and each
// character must have a code page 437 byte. A parsed expression is a tree
// whose nodes may be shared, as state elimination shares them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "constructions/nfa.hpp"

namespace zorvelan {

enum class RegexKind : std::uint8_t {
  kEmptyLanguage,  // ∅
  kEmptyString,    // λ
  kByte,
  kUnion,
  kConcatenation,
  kStar,
};

struct RegexNode;
using Regex = std::shared_ptr<const RegexNode>;

struct RegexNode {
  RegexKind kind = RegexKind::kEmptyLanguage;
  std::uint8_t byte = 0;  // code page 437, for kByte
  // Two for a union or a concatenation, one for a star.
  std::vector<Regex> parts;
  // The nodes its text spells, a shared part counted each time it appears
  // (held at kMaxRegexSize + 1 once past it).
  std::size_t size = 1;
  // The longest path from it to a leaf, itself counted.
  std::size_t depth = 1;
};

// The longest expression read, in characters: a parse nests a call per
// parenthesis.
inline constexpr std::size_t kMaxRegexLength = 10000;
// The largest expression made or printed, in nodes: state elimination can
// make expressions exponentially longer than their automaton.
inline constexpr std::size_t kMaxRegexSize = 1000000;
// The deepest: printing, the position automaton and freeing a tree each
// take a call per level, and the stack is finite.
inline constexpr std::size_t kMaxRegexDepth = 2000;
// The most parentheses open at once in a text read.
inline constexpr std::size_t kMaxRegexNesting = 200;

// The constructors, which simplify as they build: ∅ is the identity of
// union and absorbs concatenation, λ is the identity of concatenation,
// ∅* and λ* are λ, (r*)* is r*, and r + r is r.
[[nodiscard]] Regex RegexEmptyLanguage();
[[nodiscard]] Regex RegexEmptyString();
[[nodiscard]] Regex RegexByte(std::uint8_t byte);
[[nodiscard]] Regex RegexUnion(const Regex& left, const Regex& right);
[[nodiscard]] Regex RegexConcatenation(const Regex& left, const Regex& right);
[[nodiscard]] Regex RegexStar(const Regex& inner);
[[nodiscard]] bool SameRegex(const Regex& a, const Regex& b);

struct RegexError {
  std::size_t column = 0;  // 1-based, in characters
  std::string message;     // Spanish, UTF-8

  friend bool operator==(const RegexError&, const RegexError&) = default;
};

// `text` is UTF-8, at most kMaxRegexLength characters and kMaxRegexNesting
// parentheses open at once. The tree is the text's, but that a run of
// unions or of concatenations is balanced and a star of a star is one
// star; the constructors above do not simplify it further.
[[nodiscard]] std::variant<Regex, RegexError> ParseRegex(std::string_view text);

// The expression in the same syntax, UTF-8, with as few parentheses as the
// precedences allow; "+" for union, "λ" and "∅".
[[nodiscard]] std::string RegexText(const Regex& regex);

// The position (Glushkov) automaton: a start state "q0" and one state per
// character of the expression, "q1" on, with no λ-transitions; the
// expression's characters are its alphabet.
[[nodiscard]] Nfa NfaFromRegex(const Regex& regex);

}  // namespace zorvelan
