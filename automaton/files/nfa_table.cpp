// SPDX-License-Identifier: GPL-3.0-or-later
// The NFA table form. The reader hands the table form's own reader the same
// text with its sets and its λ column blanked out, column for column, so
// that every line it checks and every place it names stay where they are;
// then it adds the sets and the λ cells it took out.
#include "automaton/files/nfa_table.hpp"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "automaton/files/class_members_text.hpp"
#include "automaton/files/definition_table.hpp"
#include "constructions/definition_conversion.hpp"
#include "constructions/nfa_machine.hpp"
#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// Turns NFA table text into an Nfa and an Nfa back into text. Reading splits the lines after
// "tabla:" into words with their byte offsets, finds the λ column and the set cells, and has
// ReadDefinitionTable read a blanked copy; Complete then goes through the original words again to
// add what the copy lacks. The words are views into the caller's text, which must outlive them.
// Writing gathers every cell as a string first, since the column widths depend on the longest.
struct TableWord {
  std::string_view text;
  std::size_t offset;  // in the file
};

struct TableLine {
  std::vector<TableWord> words;
};

// Widths and columns count characters, not bytes: "λ" is two bytes but one column.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  ForEachUtf8(text, [&](char32_t) { ++count; });
  return count;
}

bool NfaTableBlank(char c) { return c == ' ' || c == '\t'; }

// The words of the lines after "tabla:", a comment cut off at "#".
std::vector<TableLine> TableLines(std::string_view text, std::size_t from) {
  // Lines without words are dropped, so after blank or comment lines the heading is still the
  // first line returned.
  std::vector<TableLine> lines;
  std::size_t start = from;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    line = line.substr(0, line.find('#'));
    TableLine words;
    std::size_t at = 0;
    while (at < line.size()) {
      // The '\r' of a CRLF line end separates words too; left on the last cell, "q0\r" would match
      // no state.
      if (NfaTableBlank(line[at]) || line[at] == '\r') {
        ++at;
        continue;
      }
      const std::size_t begin = at;
      while (at < line.size() && !NfaTableBlank(line[at]) && line[at] != '\r') {
        ++at;
      }
      words.words.push_back({line.substr(begin, at - begin), start + begin});
    }
    if (!words.words.empty()) {
      lines.push_back(words);
    }
    start = end + 1;
  }
  return lines;
}

// Where the table starts: just after the line "tabla:"; none without one.
std::optional<std::size_t> TableStart(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    line = line.substr(0, line.find('#'));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos) {
      line = line.substr(first);
      line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
      if (line.starts_with("tabla")) {
        // Blanks may stand before the colon, as in "tabla :". The min covers a rest that is empty
        // or all blanks, where the search gives npos.
        std::string_view rest = line.substr(5);
        rest.remove_prefix(
            std::min(rest.find_first_not_of(" \t"), rest.size()));
        if (rest == ":") {
          return end + 1;
        }
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

DefinitionError ErrorAtOffset(std::string_view text, std::size_t offset,
                              std::string message) {
  const TextPosition position = PositionAt(text, offset);
  return {position.line, position.column, std::move(message)};
}

// The states a cell names: "-", a name, or "{A,B}".
std::variant<std::vector<std::string_view>, DefinitionError> CellNames(
    std::string_view text, const TableWord& cell) {
  std::vector<std::string_view> names;
  std::string_view inner = cell.text;
  if (inner == "-") {
    return names;
  }
  if (!inner.starts_with('{')) {
    names.push_back(inner);
    return names;
  }
  if (!inner.ends_with('}')) {
    return ErrorAtOffset(text, cell.offset,
                         "«" + std::string(cell.text) +
                             "» no es un conjunto de estados como {q0,q1}");
  }
  // Both braces are there by now, so the word has at least two bytes and the subtraction can't
  // wrap: a lone "{" was refused above.
  inner = inner.substr(1, inner.size() - 2);
  if (inner.empty()) {
    return names;  // {}: no state
  }
  // Split at the commas outside braces: a state may be named by a set, as
  // the subset construction names them.
  int depth = 0;
  std::size_t begin = 0;
  // One step past the end closes the last name as a comma would. In "{A,{B,C}}" the comma at depth
  // 0 gives "A", the one at depth 1 is passed over, and the end gives "{B,C}"; "{A,}" leaves an
  // empty last name, an error.
  for (std::size_t at = 0; at <= inner.size(); ++at) {
    if (at < inner.size() && inner[at] == '{') {
      ++depth;
    } else if (at < inner.size() && inner[at] == '}') {
      --depth;
    } else if (at == inner.size() || (inner[at] == ',' && depth == 0)) {
      names.push_back(inner.substr(begin, at - begin));
      if (names.back().empty()) {
        return ErrorAtOffset(text, cell.offset,
                             "«" + std::string(cell.text) +
                                 "» tiene un nombre vacío entre sus comas");
      }
      begin = at + 1;
    }
  }
  return names;
}

// Reads one text, once: Read fills lines_, lambda_ and declared_, which the other methods rely on,
// and a lambda_ left from an earlier Read would make the λ heading count as a second one.
class NfaTableReader {
 public:
  explicit NfaTableReader(std::string_view text) : text_(text) {}

  std::optional<NfaRead> Read() {
    const std::optional<std::size_t> start = TableStart(text_);
    if (!start) {
      return std::nullopt;
    }
    lines_ = TableLines(text_, *start);
    if (lines_.empty()) {
      return std::nullopt;
    }
    // No heading word stands over the state names, so heading word i belongs to word i + 1 of a
    // row: in "a b λ" lambda_ is 2 and the λ cells are word 3.
    const std::vector<TableWord>& heading = lines_[0].words;
    for (std::size_t i = 0; i < heading.size(); ++i) {
      if (heading[i].text == kLambdaColumn) {
        if (lambda_) {
          return ErrorAtOffset(text_, heading[i].offset,
                               "la tabla tiene dos columnas «λ»");
        }
        lambda_ = i;
      }
    }
    // Must come before the first IsSet, which would otherwise take a state named "{A,B}" for a
    // set.
    declared_ = DeclaredStates();
    bool sets = false;
    for (std::size_t r = 1; r < lines_.size(); ++r) {
      for (std::size_t i = 1; i < lines_[r].words.size(); ++i) {
        sets = sets || IsSet(lines_[r].words[i]);
      }
    }
    // Decided before the rows are measured, so a short row in a table without sets or λ is left to
    // the other reader and its messages.
    if (!lambda_ && !sets) {
      return std::nullopt;
    }
    // Complete reads the rows by heading column without looking at their length, so a short row
    // must stop here. Three columns ask for four words, the state's name included.
    for (std::size_t r = 1; r < lines_.size(); ++r) {
      const std::vector<TableWord>& row = lines_[r].words;
      if (row.size() != heading.size() + 1) {
        const std::size_t cells = row.size() - 1;
        return ErrorAtOffset(text_, row[0].offset,
                             "la fila de «" + std::string(row[0].text) +
                                 "» tiene " + std::to_string(cells) +
                                 (cells == 1 ? " casilla" : " casillas") +
                                 " y la tabla " +
                                 std::to_string(heading.size()) + " columnas");
      }
    }
    DefinitionRead read = ReadDefinitionTable(Blanked());
    if (auto* error = std::get_if<DefinitionError>(&read)) {
      return NfaRead(std::move(*error));
    }
    return Complete(std::get<AutomatonDefinition>(read));
  }

 private:
  // The text with the λ column and the sets blanked out, every character
  // that stays at its line and column.
  std::string Blanked() const {
    std::string blanked;
    std::size_t copied = 0;
    // Copies the text up to the word, then `with` at the word's length in characters: "{q0,q1}"
    // becomes "-" and six blanks. Words must come in file order, as `copied` only moves forward. A
    // blanked λ takes one byte instead of two, so columns are kept but byte offsets are not.
    const auto replace = [&](const TableWord& word, std::string with) {
      blanked.append(text_.substr(copied, word.offset - copied));
      with.resize(CharacterCount(word.text), ' ');
      blanked += with;
      copied = word.offset + word.text.size();
    };
    for (std::size_t r = 0; r < lines_.size(); ++r) {
      const std::vector<TableWord>& words = lines_[r].words;
      for (std::size_t i = r == 0 ? 0 : 1; i < words.size(); ++i) {
        const std::size_t column = r == 0 ? i : i - 1;
        if (lambda_ && column == *lambda_) {
          replace(words[i], "");
        } else if (r > 0 && IsSet(words[i])) {
          replace(words[i], "-");
        }
      }
    }
    blanked.append(text_.substr(copied));
    return blanked;
  }

  // The definition was read from the blanked text, so its Nfa lacks the moves of the blanked
  // cells. They come from the original words, matched by name to the states and classes already
  // numbered.
  NfaRead Complete(const AutomatonDefinition& definition) const {
    Nfa nfa = NfaFromDefinition(definition);
    std::map<std::string, NfaStateId> states;
    for (std::size_t s = 0; s < nfa.states.size(); ++s) {
      states[nfa.states[s].name] = s;
    }
    const auto cp437 = [](std::string_view utf8) {
      return Cp437FromUtf8(utf8).value_or(std::string());
    };
    const std::vector<TableWord>& heading = lines_[0].words;
    // One entry for each heading column, the λ column included, so that classes[i - 1] belongs to
    // word i of a row.
    std::vector<std::optional<std::size_t>> classes;
    for (std::size_t i = 0; i < heading.size(); ++i) {
      std::optional<std::size_t> number;
      for (std::size_t c = 0; c < definition.ClassCount(); ++c) {
        if (definition.class_names[c] == cp437(heading[i].text)) {
          number = c;
        }
      }
      classes.push_back(number);
      // "otro" with no transition is the rest of the characters, which
      // rejects, as the table form has it: no part of the alphabet.
      bool moves = false;
      for (std::size_t r = 1; r < lines_.size(); ++r) {
        moves = moves || lines_[r].words[i + 1].text != "-";
      }
      if (number && (moves || heading[i].text != "otro")) {
        // From 1, since byte 0 is the end marker's.
        for (std::size_t byte = 1; byte < 256; ++byte) {
          if (ToIndex(definition.class_of[byte]) == *number) {
            nfa.alphabet[byte] = true;
          }
        }
      }
    }
    for (std::size_t r = 1; r < lines_.size(); ++r) {
      const std::vector<TableWord>& row = lines_[r].words;
      const NfaStateId from = states.at(cp437(row[0].text));
      for (std::size_t i = 1; i < row.size(); ++i) {
        const bool lambda = lambda_ && i - 1 == *lambda_;
        if (!lambda && !IsSet(row[i])) {
          continue;  // read by the table form's reader
        }
        // A λ cell gets here even as a plain name such as "q0", since its whole column was
        // blanked. "-" and "{}" give no names and add nothing.
        auto names = CellNames(text_, row[i]);
        if (auto* error = std::get_if<DefinitionError>(&names)) {
          return std::move(*error);
        }
        for (const std::string_view name :
             std::get<std::vector<std::string_view>>(names)) {
          const auto found = states.find(cp437(name));
          if (found == states.end()) {
            return ErrorAtOffset(text_, row[i].offset,
                                 "el estado «" + std::string(name) +
                                     "» no está declarado en «estados:»");
          }
          if (lambda) {
            AddNfaLambda(nfa, from, found->second);
            continue;
          }
          // One transition for each name and each byte of the class: "{q0,q1}" under a class of
          // three bytes adds six.
          for (std::size_t byte = 1; byte < 256; ++byte) {
            if (ToIndex(definition.class_of[byte]) == *classes[i - 1]) {
              nfa.transitions.push_back(
                  {from, found->second, static_cast<std::uint8_t>(byte)});
            }
          }
        }
      }
    }
    return nfa;
  }

  // The names of "estados:", as the file writes them.
  std::vector<std::string_view> DeclaredStates() const {
    std::vector<std::string_view> names;
    // Looks through the whole text, not just the table, and stops at the first "estados" line. The
    // colon may be a word by itself. Without such a line the list is empty and IsSet takes any
    // cell that starts with a brace for a set.
    const std::vector<TableLine> lines = TableLines(text_, 0);
    for (const TableLine& line : lines) {
      if (!line.words.empty() && (line.words[0].text == "estados:" ||
                                  line.words[0].text == "estados")) {
        for (std::size_t i = 1; i < line.words.size(); ++i) {
          if (line.words[i].text != ":") {
            names.push_back(line.words[i].text);
          }
        }
        break;
      }
    }
    return names;
  }

  // A cell that names a set: braces, and not the name of a state, which
  // the subset construction's states are.
  bool IsSet(const TableWord& cell) const {
    // Whole words are compared: after "estados: {A,B} C" the cell "{A,B}" is one state, while
    // "{C,{A,B}}" is a set of two.
    return cell.text.starts_with('{') &&
           std::find(declared_.begin(), declared_.end(), cell.text) ==
               declared_.end();
  }

  std::string_view text_;
  std::vector<TableLine> lines_;
  std::optional<std::size_t> lambda_;
  std::vector<std::string_view> declared_;
};

std::string PaddedUtf8(const std::string& utf8, std::size_t width) {
  // A text already wider is kept whole; the test keeps the unsigned difference from wrapping.
  const std::size_t count = CharacterCount(utf8);
  return utf8 + std::string(width > count ? width - count : 0, ' ');
}

}  // namespace

std::optional<NfaRead> ReadNfaTable(std::string_view text) {
  return NfaTableReader(text).Read();
}

std::string WriteNfaTable(const Nfa& nfa) {
  // A letter's number means the same in LetterBytes and Targets, which ties class lines, headings
  // and cells together.
  const NfaMachine machine(nfa);
  // The names once, in UTF-8: a subset construction's are long and many.
  std::vector<std::string> names;
  names.reserve(nfa.states.size());
  for (const NfaState& state : nfa.states) {
    names.push_back(Utf8FromCp437(state.name));
  }
  const auto name = [&](std::size_t s) -> const std::string& {
    return names[s];
  };
  std::string out = "estados:";
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    out += " " + name(s);
  }
  out += "\ninicial: " + name(nfa.start) + "\nfinales:";
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    if (nfa.states[s].accepting) {
      out += " " + name(s);
    }
  }
  out += "\n";
  std::vector<std::string> headings;
  for (std::size_t l = 0; l < machine.LetterCount(); ++l) {
    std::string heading =
        Utf8FromCp437(CharacterClassName(machine.LetterBytes(l)));
    // Columns are found by heading when read back, so a repeated class name gets primes until it
    // is unique: "a", "a'", "a''". The test against λ keeps a class from being read as the λ
    // column.
    while (std::find(headings.begin(), headings.end(), heading) !=
               headings.end() ||
           heading == kLambdaColumn) {
      heading += "'";
    }
    headings.push_back(heading);
  }
  std::size_t heading_width = 0;
  for (const std::string& heading : headings) {
    heading_width = std::max(heading_width, CharacterCount(heading));
  }
  for (std::size_t l = 0; l < headings.size(); ++l) {
    out += "clase " + PaddedUtf8(headings[l], heading_width) + " = " +
           ClassMembersText(machine.LetterBytes(l)) + "\n";
  }
  const bool lambda = HasLambda(nfa);
  // The table form's reader wants a class in the heading: an automaton
  // that reads no character gets the rest's, which rejects everywhere.
  const bool rest_only = headings.empty();
  // Settled before the λ heading is added: with λ transitions alone the list would no longer be
  // empty, and this class would be missing.
  if (rest_only) {
    out += "clase otro = resto\n";
    headings.emplace_back("otro");
  }
  if (lambda) {
    headings.emplace_back(kLambdaColumn);
  }
  // The cells, row by row.
  std::vector<std::vector<std::string>> cells(nfa.states.size());
  // Cells from the lists of targets: a set of all the states for each
  // cell would take n^2 bits for the n states of a subset construction.
  std::vector<std::vector<NfaStateId>> lambdas(nfa.states.size());
  for (const NfaTransition& transition : nfa.transitions) {
    if (!transition.read) {
      lambdas[transition.from].push_back(transition.to);
    }
  }
  const auto list_cell = [&](std::span<const NfaStateId> given) -> std::string {
    // A copy, so that it can be sorted. Each target is written once, in state order: 2, 0, 2 gives
    // the names of 0 and 2.
    std::vector<NfaStateId> targets(given.begin(), given.end());
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    if (targets.empty()) {
      return "-";
    }
    if (targets.size() == 1) {
      // Written bare even if the name itself has braces: it is declared in "estados:", so IsSet
      // won't take it for a set.
      return name(targets[0]);
    }
    std::string set = "{";
    for (const NfaStateId target : targets) {
      // The size counts the opening brace, so the first name gets no comma.
      set += (set.size() > 1 ? "," : "") + name(target);
    }
    return set + "}";
  };
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    // Cells follow the headings' order: letters, "otro", λ. The widths below read a cell for each
    // heading, so a row must have as many.
    for (std::size_t l = 0; l < machine.LetterCount(); ++l) {
      cells[s].push_back(list_cell(machine.Targets(s, l)));
    }
    if (rest_only) {
      cells[s].emplace_back("-");
    }
    if (lambda) {
      cells[s].push_back(list_cell(lambdas[s]));
    }
  }
  std::size_t state_width = 0;
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    state_width = std::max(state_width, CharacterCount(name(s)));
  }
  std::vector<std::size_t> widths;
  for (std::size_t c = 0; c < headings.size(); ++c) {
    std::size_t width = CharacterCount(headings[c]);
    for (const auto& row : cells) {
      width = std::max(width, CharacterCount(row[c]));
    }
    widths.push_back(width);
  }
  constexpr std::size_t kGap = 2;
  const auto line = [&](const std::string& first,
                        const std::vector<std::string>& row) {
    // The last cell is not padded, which leaves no blanks after it. With names 2 wide and a first
    // column 7 wide for "{q0,q1}", the heading line starts with four blanks and its "a" is
    // followed by eight.
    std::string text = PaddedUtf8(first, state_width);
    for (std::size_t c = 0; c < row.size(); ++c) {
      text += std::string(kGap, ' ') +
              (c + 1 < row.size() ? PaddedUtf8(row[c], widths[c]) : row[c]);
    }
    return text + "\n";
  };
  out += "tabla:\n" + line("", headings);
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    out += line(name(s), cells[s]);
  }
  return out;
}

}  // namespace zorvelan
