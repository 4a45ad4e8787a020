// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing, printing and the position automaton of a regular expression.
#include "constructions/regular_expression.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// Turns regular expressions from text into trees, from trees into text, and from trees into
// automata without λ-transitions. The parser decodes the whole text first, then descends through
// union, concatenation, star and operand, stopping at the first error. Every node is made by Node,
// which keeps size and depth up to date, and is constant from then on, so trees can share parts.
// The parser builds with Node directly to stay close to the text, while the public constructors
// simplify first.
constexpr char32_t kLambda = U'\u03BB';
constexpr char32_t kEmptySet = U'\u2205';

// Size is capped after each part, so joining a shared tree to itself again and again cannot
// overflow it: the sum never passes twice kMaxRegexSize + 1. Two bytes under a union give size 3
// and depth 2. Sizes and depths past the limits are recorded here, not refused, and the parts must
// not be null.
Regex Node(RegexKind kind, std::vector<Regex> parts = {},
           std::uint8_t byte = 0) {
  auto node = std::make_shared<RegexNode>();
  node->kind = kind;
  node->byte = byte;
  node->parts = std::move(parts);
  for (const Regex& part : node->parts) {
    node->size = std::min(node->size + part->size, kMaxRegexSize + 1);
    node->depth = std::max(node->depth, part->depth + 1);
  }
  return node;
}

bool Is(const Regex& regex, RegexKind kind) { return regex->kind == kind; }

struct Character {
  char32_t code_point = 0;
  std::size_t column = 0;
  std::size_t bytes = 0;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Decoding everything first lets errors count columns in characters, not bytes: in "ñ)" the
  // parenthesis is at column 2 though it is the third byte. A text of exactly kMaxRegexLength
  // characters passes; the next character is the one reported.
  std::variant<Regex, RegexError> Parse() {
    std::size_t offset = 0;
    std::size_t column = 1;
    while (offset < text_.size()) {
      const Utf8Step step = DecodeUtf8(text_.substr(offset));
      if (step.result != Utf8Result::kCharacter) {
        return RegexError{column, "la expresión no es texto UTF-8 válido"};
      }
      if (characters_.size() == kMaxRegexLength) {
        return RegexError{column, "la expresión pasa de " +
                                      std::to_string(kMaxRegexLength) +
                                      " caracteres"};
      }
      characters_.push_back({step.code_point, column, step.length});
      offset += step.length;
      ++column;
    }
    end_column_ = column;
    if (characters_.empty()) {
      return RegexError{1, "la expresión está vacía"};
    }
    std::optional<RegexError> error;
    Regex regex = Union(error);
    if (!error && at_ < characters_.size()) {
      // Only a ")" stops a union before the end.
      error = RegexError{characters_[at_].column,
                         "«)» sin su «(»: sobra este paréntesis"};
    }
    if (error) {
      return *error;
    }
    return regex;
  }

 private:
  [[nodiscard]] bool AtEnd() const { return at_ >= characters_.size(); }
  [[nodiscard]] char32_t Peek() const { return characters_[at_].code_point; }
  [[nodiscard]] std::size_t Column() const {
    return AtEnd() ? end_column_ : characters_[at_].column;
  }
  static bool IsUnion(char32_t c) { return c == U'+' || c == U'|'; }
  // Where an operand may start.
  [[nodiscard]] bool OperandStarts() const {
    return !AtEnd() && !IsUnion(Peek()) && Peek() != U')' && Peek() != U'*';
  }

  // Once error is set the parts may hold a null, so they are dropped without being looked at; the
  // same holds in Concatenation.
  Regex Union(std::optional<RegexError>& error) {
    std::vector<Regex> parts = {Concatenation(error)};
    while (!error && !AtEnd() && IsUnion(Peek())) {
      ++at_;
      parts.push_back(Concatenation(error));
    }
    return error ? nullptr
                 : Balanced(RegexKind::kUnion, parts, 0, parts.size());
  }

  Regex Concatenation(std::optional<RegexError>& error) {
    if (!OperandStarts()) {
      error = Missing();
      return nullptr;
    }
    std::vector<Regex> parts = {Starred(error)};
    while (!error && OperandStarts()) {
      parts.push_back(Starred(error));
    }
    return error ? nullptr
                 : Balanced(RegexKind::kConcatenation, parts, 0, parts.size());
  }

  // A run of unions or of concatenations as a balanced tree, so that a long
  // expression nests as deep as its logarithm: both are associative.
  static Regex Balanced(RegexKind kind, const std::vector<Regex>& parts,
                        std::size_t from, std::size_t to) {
    // The range is half open and must hold at least one part, or the recursion would not end; both
    // callers start with one. Five parts split into two and three, and 10,000 parts nest 14 levels
    // instead of the 9,999 of a one-sided tree, which would pass kMaxRegexDepth.
    if (to - from == 1) {
      return parts[from];
    }
    const std::size_t middle = from + (to - from) / 2;
    return Node(kind, {Balanced(kind, parts, from, middle),
                       Balanced(kind, parts, middle, to)});
  }

  // Called where an operand had to start, before anything is consumed: "a+" is reported at column
  // 3 as ending after a union, "()" at column 2 and "*a" at column 1.
  RegexError Missing() const {
    if (AtEnd()) {
      const bool after_union =
          at_ > 0 && IsUnion(characters_[at_ - 1].code_point);
      return {end_column_, after_union
                               ? "la expresión termina tras una unión: falta "
                                 "lo que se une"
                               : "la expresión termina donde falta algo"};
    }
    if (Peek() == U'*') {
      return {Column(), "«*» no sigue a nada que repetir"};
    }
    if (Peek() == U')') {
      return {Column(), "falta una expresión antes de «)»"};
    }
    return {Column(), "falta una expresión antes de la unión"};
  }

  // The star takes only the operand just read, so "ab*" repeats b alone. The error test comes
  // first in the loop because a failed operand is null.
  Regex Starred(std::optional<RegexError>& error) {
    Regex operand = Operand(error);
    while (!error && !AtEnd() && Peek() == U'*') {
      ++at_;
      // (r*)* is r*: a run of stars is one, however long.
      if (operand->kind != RegexKind::kStar) {
        operand = Node(RegexKind::kStar, {operand});
      }
    }
    return operand;
  }

  // Consumes a character without checking, so callers must have seen OperandStarts hold.
  // Parentheses leave no node of their own; the inner tree is returned as it is.
  Regex Operand(std::optional<RegexError>& error) {
    const Character character = characters_[at_++];
    switch (character.code_point) {
      case U'(': {
        if (++open_ > kMaxRegexNesting) {
          error = RegexError{character.column,
                             "más de " + std::to_string(kMaxRegexNesting) +
                                 " paréntesis abiertos a la vez"};
          return nullptr;
        }
        Regex inner = Union(error);
        --open_;
        if (error) {
          return nullptr;
        }
        // Reported at the end of the text, with the opening column in the message: "(ab" fails at
        // column 4 and names column 1.
        if (AtEnd()) {
          error =
              RegexError{end_column_, "falta el «)» del «(» de la columna " +
                                          std::to_string(character.column)};
          return nullptr;
        }
        ++at_;  // the ")": a union stops at nothing else
        return inner;
      }
      case U'!':
      case kLambda:
        return RegexEmptyString();
      case kEmptySet:
        return RegexEmptyLanguage();
      default:
        break;
    }
    const std::optional<std::uint8_t> byte =
        Cp437FromCodePoint(character.code_point);
    // Byte 0 is refused too: NfaMachine gives it no letter, so no line could ever match it.
    if (!byte || *byte == 0) {
      std::string glyph;
      AppendUtf8(glyph, character.code_point);
      error = RegexError{
          character.column,
          "el carácter «" + glyph + "» no está en la página de códigos 437"};
      return nullptr;
    }
    return RegexByte(*byte);
  }

  std::string_view text_;
  std::vector<Character> characters_;
  std::size_t at_ = 0;
  std::size_t end_column_ = 1;
  std::size_t open_ = 0;  // parentheses open where the parse stands
};

// Precedences: union 0, concatenation 1, star 2, an atom 3.
int Precedence(const Regex& regex) {
  switch (regex->kind) {
    case RegexKind::kUnion:
      return 0;
    case RegexKind::kConcatenation:
      return 1;
    case RegexKind::kStar:
      return 2;
    default:
      return 3;
  }
}

void Write(const Regex& regex, std::string& out) {
  // `least` is the lowest precedence a part may have without parentheses. Star asks for 3, so
  // anything but an atom is wrapped; concatenation asks for 1, so only unions are. Nested unions
  // print flat, so (a+b)+c becomes "a+b+c", which parses back as a+(b+c): the same language, but
  // not always the same tree.
  const auto part = [&](const Regex& inner, int least) {
    if (Precedence(inner) < least) {
      out += '(';
      Write(inner, out);
      out += ')';
    } else {
      Write(inner, out);
    }
  };
  switch (regex->kind) {
    case RegexKind::kEmptyLanguage:
      AppendUtf8(out, kEmptySet);
      return;
    case RegexKind::kEmptyString:
      AppendUtf8(out, kLambda);
      return;
    case RegexKind::kByte: {
      const char byte = static_cast<char>(regex->byte);
      out += Utf8FromCp437(std::string_view(&byte, 1));
      return;
    }
    case RegexKind::kUnion:
      part(regex->parts[0], 0);
      out += '+';
      part(regex->parts[1], 0);
      return;
    case RegexKind::kConcatenation:
      part(regex->parts[0], 1);
      part(regex->parts[1], 1);
      return;
    case RegexKind::kStar:
      part(regex->parts[0], 3);
      out += '*';
      return;
  }
}

// What the position automaton needs of each node.
struct Positions {
  // Whether the empty string belongs to the node's language.
  bool nullable = false;
  // Positions whose byte can begin a word of the node; `last` holds those that can end one.
  std::vector<std::size_t> first;
  std::vector<std::size_t> last;
};

// Numbers each byte occurrence as a position and links it to the positions that may come next. For
// a*b, a is 1 and b is 2: the star makes 1 follow 1, the concatenation makes 2 follow 1, first is
// {1, 2} and last is {2}. So q0 and q1 both go to q1 on a and to q2 on b, and only q2 accepts.
class Glushkov {
 public:
  Nfa Make(const Regex& regex) {
    // The start state must be there before the walk, so that positions count from 1 and index
    // states, bytes_ and follow_ alike. The members are filled in place, so each object serves one
    // call.
    nfa_.states.push_back({"q0", false});
    const Positions whole = Walk(regex);
    nfa_.states[0].accepting = whole.nullable;
    for (const std::size_t p : whole.first) {
      Link(0, p);
    }
    for (const std::size_t p : whole.last) {
      nfa_.states[p].accepting = true;
    }
    for (std::size_t p = 1; p < follow_.size(); ++p) {
      for (const std::size_t q : follow_[p]) {
        Link(p, q);
      }
    }
    return nfa_;
  }

 private:
  // The byte read is the target's, so all transitions into a state read the same one.
  void Link(std::size_t from, std::size_t to) {
    nfa_.transitions.push_back({from, to, bytes_[to]});
  }
  static void Join(std::vector<std::size_t>& into,
                   const std::vector<std::size_t>& more) {
    into.insert(into.end(), more.begin(), more.end());
  }
  // Repeats are kept: in (a*b*)* the outer star adds again that a follows a. The automaton then
  // has the transition twice, and NfaMachine drops the copy when it compares signatures.
  void Follow(const std::vector<std::size_t>& from,
              const std::vector<std::size_t>& to) {
    for (const std::size_t p : from) {
      for (const std::size_t q : to) {
        follow_[p].push_back(q);
      }
    }
  }

  Positions Walk(const Regex& regex) {
    Positions result;
    switch (regex->kind) {
      case RegexKind::kEmptyLanguage:
        break;
      case RegexKind::kEmptyString:
        result.nullable = true;
        break;
      case RegexKind::kByte: {
        // A new position at every visit, even for a shared node: each appearance in the expression
        // needs its own followers.
        const std::size_t p = nfa_.states.size();
        nfa_.states.push_back({"q" + std::to_string(p), false});
        bytes_.resize(p + 1);
        bytes_[p] = regex->byte;
        follow_.resize(p + 1);
        nfa_.alphabet[regex->byte] = true;
        result.first = {p};
        result.last = {p};
        break;
      }
      case RegexKind::kUnion: {
        const Positions left = Walk(regex->parts[0]);
        const Positions right = Walk(regex->parts[1]);
        result.nullable = left.nullable || right.nullable;
        result.first = left.first;
        Join(result.first, right.first);
        result.last = left.last;
        Join(result.last, right.last);
        break;
      }
      case RegexKind::kConcatenation: {
        const Positions left = Walk(regex->parts[0]);
        const Positions right = Walk(regex->parts[1]);
        Follow(left.last, right.first);
        result.nullable = left.nullable && right.nullable;
        result.first = left.first;
        // Where the left side can be empty, a word may begin in the right side; likewise below,
        // where the right side can be empty, it may end in the left.
        if (left.nullable) {
          Join(result.first, right.first);
        }
        result.last = right.last;
        if (right.nullable) {
          Join(result.last, left.last);
        }
        break;
      }
      case RegexKind::kStar: {
        result = Walk(regex->parts[0]);
        Follow(result.last, result.first);
        result.nullable = true;
        break;
      }
    }
    return result;
  }

  Nfa nfa_;
  std::vector<std::uint8_t> bytes_ = {0};
  std::vector<std::vector<std::size_t>> follow_ = {{}};
};

}  // namespace

Regex RegexEmptyLanguage() { return Node(RegexKind::kEmptyLanguage); }
Regex RegexEmptyString() { return Node(RegexKind::kEmptyString); }
Regex RegexByte(std::uint8_t byte) { return Node(RegexKind::kByte, {}, byte); }

// Compares structure, not language: a+b and b+a differ, and so do (a+b)+c and a+(b+c). The pointer
// test settles shared parts without descending into them.
bool SameRegex(const Regex& a, const Regex& b) {
  if (a == b) {
    return true;
  }
  if (a->kind != b->kind || a->byte != b->byte ||
      a->parts.size() != b->parts.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a->parts.size(); ++i) {
    if (!SameRegex(a->parts[i], b->parts[i])) {
      return false;
    }
  }
  return true;
}

// Looks only at the two operands, not inside them, so a+(a+b) is kept as written. A simplified
// result is one of the operands itself, shared and not copied.
Regex RegexUnion(const Regex& left, const Regex& right) {
  if (Is(left, RegexKind::kEmptyLanguage)) {
    return right;
  }
  if (Is(right, RegexKind::kEmptyLanguage) || SameRegex(left, right)) {
    return left;
  }
  // λ + r* is r*.
  if (Is(left, RegexKind::kEmptyString) && Is(right, RegexKind::kStar)) {
    return right;
  }
  if (Is(right, RegexKind::kEmptyString) && Is(left, RegexKind::kStar)) {
    return left;
  }
  return Node(RegexKind::kUnion, {left, right});
}

Regex RegexConcatenation(const Regex& left, const Regex& right) {
  if (Is(left, RegexKind::kEmptyLanguage) ||
      Is(right, RegexKind::kEmptyLanguage)) {
    return RegexEmptyLanguage();
  }
  if (Is(left, RegexKind::kEmptyString)) {
    return right;
  }
  if (Is(right, RegexKind::kEmptyString)) {
    return left;
  }
  return Node(RegexKind::kConcatenation, {left, right});
}

// Only the outermost kind is tested: (λ+a)* stays as it is, although a* has the same language.
Regex RegexStar(const Regex& inner) {
  if (Is(inner, RegexKind::kEmptyLanguage) ||
      Is(inner, RegexKind::kEmptyString)) {
    return RegexEmptyString();
  }
  if (Is(inner, RegexKind::kStar)) {
    return inner;
  }
  return Node(RegexKind::kStar, {inner});
}

std::variant<Regex, RegexError> ParseRegex(std::string_view text) {
  return Parser(text).Parse();
}

std::string RegexText(const Regex& regex) {
  std::string out;
  Write(regex, out);
  return out;
}

Nfa NfaFromRegex(const Regex& regex) { return Glushkov().Make(regex); }

}  // namespace zorvelan
