// SPDX-License-Identifier: GPL-3.0-or-later
// The table form read back: the lines before "tabla:" gathered first, so
// that they may come in any order, then checked and resolved name by name,
// each error at the word it is about.
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "automaton/files/definition_table.hpp"
#include "automaton/files/plain_definition.hpp"
#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// Turns the text of a table file into an automaton definition, or into the first error met in it.
// The text is cut into lines and the lines into words; each word carries its byte offset, from
// which an error's line and column are worked out. One pass sorts the words into declarations,
// classes, meanings and table rows, and looks up no state or class. A second pass numbers the
// states, then the classes, then fills the transitions, an order it depends on because each step
// looks up numbers given earlier. Any failure leaves by one exception that is turned into the
// returned error.
struct Word {
  std::string text;    // UTF-8, as in the file
  std::size_t offset;  // of its first byte in the file
};

// A line's meaningful part, the comment cut off, and where it starts.
struct Line {
  // A view into the file's text, not a copy, so pointers into it can be subtracted to get offsets,
  // and the file's text must outlive it.
  std::string_view text;
  std::size_t offset;
};

// A quoted character at `at`: "'", one UTF-8 character, "'"; its length in
// bytes, or 0.
std::size_t QuotedLength(std::string_view text, std::size_t at) {
  // The length counts both quotes: '-' gives 3, and 'é', two bytes in UTF-8, gives 4. The
  // character is decoded before the closing quote is looked for, so ''' is the quote itself,
  // quoted. A quote that is not closed right after one character gives 0, and callers then take it
  // as an ordinary character.
  if (at >= text.size() || text[at] != '\'' || at + 1 >= text.size()) {
    return 0;
  }
  const Utf8Step step = DecodeUtf8(text.substr(at + 1));
  const std::size_t close = at + 1 + step.length;
  if (step.result != Utf8Result::kCharacter || close >= text.size() ||
      text[close] != '\'') {
    return 0;
  }
  return step.length + 2;
}

// Line ends need no test here, since lines are cut before they are split into words. A no-break
// space is not a blank and stays inside its word.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A name as a line may write it: plain, or quoted and not empty.
bool IsName(std::string_view word) {
  // A quoted name of size 2 is just its two quotes, the empty name, and is refused.
  return IsQuotedName(word) ? word.size() > 2 : IsValidName(word);
}

// Three bytes that are skipped but still counted: offsets run from the first byte of the file, as
// PositionAt expects, and PositionAt gives the mark no column.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of `text`, each without its line end and its comment. A line
// ends at "\n", "\r\n" or a "\r" alone, which old editors write.
std::vector<Line> Lines(std::string_view text) {
  std::vector<Line> lines;
  // A byte order mark, which some editors put first, is no part of the text.
  std::size_t start =
      text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  // The test is <= so that the text after the last line end is a line too, even when empty: "a\n"
  // gives "a" at 0 and "" at 2, then start becomes 3 and the loop ends. An empty text gives one
  // empty line.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
      ++end;
    }
    for (std::size_t at = 0; at < line.size(); ++at) {
      // Whether a line holds characters or names is not known yet, so both kinds of quoting are
      // tried and the longer one is skipped whole. Without this, '#' in a class or a "#" inside a
      // quoted name would cut the line short.
      const std::size_t quoted =
          std::max(QuotedLength(line, at), QuotedNameLength(line, at));
      if (quoted > 0) {
        // One less than the quoted length, because the loop's own step adds the last byte.
        at += quoted - 1;
      } else if (line[at] == '#') {
        line = line.substr(0, at);
        break;
      }
    }
    lines.push_back({line, start});
    start = end + 1;
  }
  return lines;
}

// The words of `part`, which starts at `offset` in the file, split at
// blanks; in a class's characters, not at a quoted blank. Names take single
// quotes as letters, so that a state may be called q'; a name between
// double quotes is one word, blanks and all.
enum class Quotes : bool { kLetters, kQuoting };
// Word texts keep their quotes, and each offset is the part's own offset plus the place in it, so
// that an error can point at the word. Blanks alone give no words. A double-quoted name is seen
// only where a word begins: in the middle of a plain word the quote is an ordinary letter, and a
// blank after it ends the word.
std::vector<Word> Words(std::string_view part, std::size_t offset,
                        Quotes quotes = Quotes::kLetters) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (at < part.size()) {
    if (IsBlank(part[at])) {
      ++at;
      continue;
    }
    const std::size_t begin = at;
    const std::size_t name =
        quotes == Quotes::kLetters ? QuotedNameLength(part, at) : 0;
    if (name > 0) {
      words.push_back({std::string(part.substr(at, name)), offset + at});
      at += name;
      continue;
    }
    while (at < part.size() && !IsBlank(part[at])) {
      // Jumping over a quoted character keeps ' ' as one word of three bytes instead of two lone
      // quotes, and lets a range have a quoted end, as in ' '-'/'.
      const std::size_t quoted =
          quotes == Quotes::kQuoting ? QuotedLength(part, at) : 0;
      at += quoted > 0 ? quoted : 1;
    }
    words.push_back(
        {std::string(part.substr(begin, at - begin)), offset + begin});
  }
  return words;
}

// The result still points into the same text, even when nothing but blanks was there, so callers
// find its offset by subtracting data() pointers.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Thrown inside the reader only, and caught at its door: the first error
// found ends the reading.
struct Stop {
  DefinitionError error;
};

// Reads one text once: the maps and lists start empty and are not cleared, so a second Read would
// find its lines already there and report them as repeated. The text is held as a view and must
// outlive the reader.
class TableReader {
 public:
  explicit TableReader(std::string_view text) : text_(text) {}

  // Gather must finish before Build starts, since Build takes for granted that "tabla" is among
  // the lines. Only Stop is caught here; any other exception, such as a failed allocation, goes on
  // to the caller.
  DefinitionRead Read() {
    try {
      Gather();
      return Build();
    } catch (const Stop& stop) {
      return stop.error;
    }
  }

 private:
  // One line's name and what follows it. For "estados: A B" the name is the keyword and the values
  // are A and B; for a class or a meaning the name is the class's or the state's.
  struct Declaration {
    Word name;
    std::vector<Word> values;
  };

  // Never returns, which callers rely on: the code after a failed check uses the optional or the
  // iterator without testing it again.
  [[noreturn]] void Fail(std::size_t offset, std::string message) const {
    const TextPosition position = PositionAt(text_, offset);
    throw Stop{{position.line, position.column, std::move(message)}};
  }
  // At the last line that has something on it, as a whole.
  [[noreturn]] void FailAtEnd(std::string message) const {
    const std::size_t last = text_.find_last_not_of(" \t\r\n");
    const int line =
        PositionAt(text_, last == std::string_view::npos ? 0 : last).line;
    throw Stop{{line, 0, std::move(message)}};
  }

  // Gives the code page 437 bytes that the definition stores. The two failures are told apart
  // because broken UTF-8 cannot be quoted as it stands in a message that is itself UTF-8.
  std::string Cp437(const Word& word) const {
    const std::optional<std::string> bytes = Cp437FromUtf8(word.text);
    if (!bytes) {
      if (!IsUtf8(word.text)) {
        Fail(word.offset,
             "«" + Utf8Replacing(word.text) + "» no es texto UTF-8");
      }
      Fail(word.offset, "«" + word.text +
                            "» lleva un carácter que no está en la página "
                            "de códigos 437");
    }
    return *bytes;
  }

  // A line "word: values", "estado NOMBRE: texto" or "clase NOMBRE = ...".
  void Gather() {
    const std::vector<Line> lines = Lines(text_);
    std::size_t next = 0;
    for (; next < lines.size(); ++next) {
      const Line& line = lines[next];
      const std::string_view content = Trimmed(line.text);
      if (content.empty()) {
        continue;
      }
      const std::size_t offset =
          line.offset +
          static_cast<std::size_t>(content.data() - line.text.data());
      // The keyword is the longest run of plain lowercase letters, so "estados: A" gives "estados"
      // and is not taken for an "estado" line. A capital first letter gives an empty keyword,
      // which is refused further down as a line not understood.
      std::size_t key_end = 0;
      while (key_end < content.size() && content[key_end] >= 'a' &&
             content[key_end] <= 'z') {
        ++key_end;
      }
      const std::string key(content.substr(0, key_end));
      if (key == "clase" || key == "estado") {
        const char separator = key == "clase" ? '=' : ':';
        // The first one outside a quoted name, which may hold it.
        std::size_t at = key_end;
        while (at < content.size() && content[at] != separator) {
          const std::size_t quoted = QuotedNameLength(content, at);
          at += quoted > 0 ? quoted : 1;
        }
        if (at >= content.size()) {
          at = std::string_view::npos;
        }
        // A blank must follow the keyword, so "estado2: x" is refused rather than read as the
        // meaning of a state called 2.
        if (at == std::string_view::npos || key_end == content.size() ||
            !IsBlank(content[key_end])) {
          Fail(offset, key == "clase"
                           ? "se espera «clase NOMBRE = caracteres»"
                           : "se espera «estado NOMBRE: significado»");
        }
        const std::vector<Word> names =
            Words(content.substr(key_end, at - key_end), offset + key_end);
        if (names.size() != 1) {
          Fail(offset + key_end,
               "se espera un nombre, sin blancos, tras «" + key + "»");
        }
        // Only the first separator counts and the rest of the line is kept whole: "clase igual =
        // =" makes a class of the character "=", and a meaning may hold further colons.
        const std::string_view rest = content.substr(at + 1);
        const std::size_t rest_offset = offset + at + 1;
        if (key == "clase") {
          // Repeated classes and meanings are kept here and refused in Build, where the names are
          // resolved; the other lines are checked for repeats at once.
          classes_.push_back(
              {names[0], Words(rest, rest_offset, Quotes::kQuoting)});
        } else {
          // An empty meaning is still stored, as one empty value, so the later code can read the
          // first value without a test.
          const std::string_view meaning = Trimmed(rest);
          meanings_.push_back(
              {names[0],
               {{std::string(meaning),
                 rest_offset +
                     static_cast<std::size_t>(meaning.data() - rest.data())}}});
        }
        continue;
      }
      // Blanks may stand before the colon, so "tipo : simple" is read too.
      std::size_t colon = key_end;
      while (colon < content.size() && IsBlank(content[colon])) {
        ++colon;
      }
      const bool known = key == "tipo" || key == "estados" ||
                         key == "inicial" || key == "finales" || key == "tabla";
      if (!known || colon >= content.size() || content[colon] != ':') {
        Fail(offset,
             "no se entiende la línea: se esperan «tipo:», «estados:», "
             "«inicial:», «finales:», «estado», «clase» o «tabla:»");
      }
      if (lines_.contains(key)) {
        Fail(offset, "«" + key + ":» aparece dos veces");
      }
      lines_[key] = {Word{key, offset},
                     Words(content.substr(colon + 1), offset + colon + 1)};
      if (key == "tabla") {
        if (!lines_[key].values.empty()) {
          Fail(lines_[key].values[0].offset,
               "la tabla empieza en la línea siguiente a «tabla:»");
        }
        // The break skips the loop's own step, so the line is passed by hand; otherwise "tabla:"
        // itself would be read as the heading of the table.
        ++next;
        break;
      }
    }
    if (!lines_.contains("tabla")) {
      FailAtEnd("falta la tabla: una línea «tabla:» y, tras ella, la tabla");
    }
    // From here on no line is looked at for keywords, so a row may belong to a state called
    // "estado" or "tipo". Lines without words are dropped, hence every stored row has a first
    // word, which ReadTable relies on.
    for (; next < lines.size(); ++next) {
      const std::vector<Word> words =
          Words(lines[next].text, lines[next].offset);
      if (!words.empty()) {
        table_.push_back(words);
      }
    }
  }

  // The error points at "tabla:", the line before which the missing one should have come; Gather
  // has made sure it exists. The reference stays valid because Build adds no lines.
  const Declaration& Needed(const std::string& key) const {
    const auto found = lines_.find(key);
    if (found == lines_.end()) {
      Fail(lines_.at("tabla").name.offset,
           "falta la línea «" + key + ":» antes de la tabla");
    }
    return found->second;
  }

  // Usable only once DeclareStates has numbered all the states. The word goes through NameInWord
  // just as it did when it was declared, so both give the same key.
  StateId State(const Word& word) const {
    const auto found = state_numbers_.find(NameInWord(word.text));
    if (found == state_numbers_.end()) {
      Fail(word.offset,
           "el estado «" + word.text + "» no está declarado en «estados:»");
    }
    return found->second;
  }

  // The character of `word` at byte `at`, as it stands or quoted; `at` is
  // moved past it.
  std::uint8_t Character(const Word& word, std::size_t& at) const {
    // The word must have a byte at `at`. When the character is quoted, decoding begins one byte
    // later, but `at` moves past both quotes: for '-' it goes from 0 to 3. An error still points
    // at the opening quote.
    std::string_view text = word.text;
    const std::size_t quoted = QuotedLength(text, at);
    const std::size_t begin = quoted > 0 ? at + 1 : at;
    const Utf8Step step = DecodeUtf8(text.substr(begin));
    if (step.result != Utf8Result::kCharacter) {
      Fail(word.offset + at,
           "«" + Utf8Replacing(word.text) + "» no es texto UTF-8");
    }
    const std::string glyph(text.substr(begin, step.length));
    const std::optional<std::uint8_t> byte =
        Cp437FromCodePoint(step.code_point);
    if (!byte) {
      Fail(word.offset + at,
           "el carácter «" + glyph + "» no está en la página de códigos 437");
    }
    at += quoted > 0 ? quoted : step.length;
    return *byte;
  }

  // The bytes a member word names: one character or a range.
  std::bitset<256> Members(const Word& word) const {
    // For "A-Z" the first character is 65 and `at` becomes 1, the hyphen is passed, and the last
    // is 90, so 26 bits are set. A lone "-" is read whole as the first character and is no range.
    // "a-" and "ab" are refused.
    std::size_t at = 0;
    const std::uint8_t first = Character(word, at);
    std::uint8_t last = first;
    if (at < word.text.size()) {
      if (word.text[at] != '-' || at + 1 >= word.text.size()) {
        Fail(word.offset, "«" + word.text +
                              "» no es un carácter ni un intervalo como a-z "
                              "(un blanco, «#», «'» o «-» va entre comillas: "
                              "'-')");
      }
      ++at;
      last = Character(word, at);
      if (at < word.text.size()) {
        Fail(word.offset, "«" + word.text + "» no es un intervalo como a-z");
      }
      // The order is that of code page 437, not the alphabet: "á-é" goes from 160 to 130 and is
      // refused as backwards.
      if (last < first) {
        Fail(word.offset, "el intervalo «" + word.text + "» va hacia atrás");
      }
    }
    std::bitset<256> bytes;
    // The counter is an int because the last code may be 255: a byte would wrap to 0 after it and
    // the loop would not end.
    for (int code = first; code <= last; ++code) {
      bytes[static_cast<std::size_t>(code)] = true;
    }
    return bytes;
  }

  void DeclareStates(PlainAutomaton& automaton) {
    const Declaration& states = Needed("estados");
    if (states.values.empty()) {
      Fail(states.name.offset, "«estados:» no nombra ningún estado");
    }
    for (const Word& word : states.values) {
      if (!IsName(word.text)) {
        Fail(word.offset, "«" + word.text + "» no es un nombre de estado");
      }
      const std::string name = NameInWord(word.text);
      if (state_numbers_.contains(name)) {
        Fail(word.offset, "el estado «" + word.text + "» se declara dos veces");
      }
      // The number is the size before the state is added, so the first state is 0 and each number
      // is the state's index in the list. Changing the order of these two lines would shift every
      // transition by one.
      state_numbers_[name] = StateAt(automaton.states.size());
      automaton.states.push_back({Cp437({name, word.offset}), "", false});
    }
    const Declaration& start = Needed("inicial");
    if (start.values.empty()) {
      Fail(start.name.offset, "«inicial:» no nombra ningún estado");
    }
    if (start.values.size() > 1) {
      Fail(start.values[1].offset,
           "hay más de un estado inicial; un autómata determinista tiene uno");
    }
    // Looked up only after all the states are numbered, so "inicial:" and "finales:" may come
    // before "estados:" in the file.
    automaton.start_state = State(start.values[0]);
    // Without this line no state accepts. A state named twice in it is simply marked again.
    if (lines_.contains("finales")) {
      for (const Word& word : lines_.at("finales").values) {
        automaton.states[ToIndex(State(word))].accepting = true;
      }
    }
    // Kept apart from the meaning's text, since an empty meaning also counts as given and a second
    // line for that state must still be refused.
    std::vector<bool> has_meaning(automaton.states.size(), false);
    for (const Declaration& meaning : meanings_) {
      const std::size_t state = ToIndex(State(meaning.name));
      // Refused as every other line given twice is: which of the two was
      // meant is not for the reader to guess.
      if (has_meaning[state]) {
        Fail(meaning.name.offset,
             "«estado " + meaning.name.text + ":» aparece dos veces");
      }
      has_meaning[state] = true;
      automaton.states[state].meaning = Cp437(meaning.values[0]);
    }
  }

  void DeclareClasses(PlainAutomaton& automaton) {
    // Holds the characters already taken by some class. The end marker is in it from the start, so
    // no class can claim it and it does not count as a character left over.
    std::bitset<256> named;
    named[static_cast<std::uint8_t>(kEndMarker)] = true;
    std::optional<ClassId> rest;
    const auto add_class = [&](const Word& name) {
      automaton.class_names.push_back(Cp437(name));
      return ClassAt(automaton.class_names.size() - 1);
    };
    for (const Declaration& declaration : classes_) {
      const Word& written = declaration.name;
      if (!IsName(written.text)) {
        Fail(written.offset, "«" + written.text + "» no es un nombre de clase");
      }
      const Word name{NameInWord(written.text), written.offset};
      if (name.text == kEndClassName) {
        Fail(name.offset,
             "«fin» es la clase del final de la línea, que no "
             "se declara");
      }
      if (class_numbers_.contains(name.text)) {
        Fail(name.offset, "la clase «" + name.text + "» se declara dos veces");
      }
      if (declaration.values.empty()) {
        Fail(name.offset, "la clase «" + name.text + "» no tiene caracteres");
      }
      const ClassId number = add_class(name);
      // Filled for declared classes only. The class "otro" added below is left out, and so
      // ReadTable neither asks for its column nor accepts one.
      class_numbers_[name.text] = number;
      // A character written twice in its own class is that class's all the
      // same ("a a", "a-z m"); only another class's is a clash.
      std::bitset<256> own;
      for (const Word& member : declaration.values) {
        if (member.text == "resto") {
          if (declaration.values.size() > 1) {
            Fail(member.offset, "«resto» va solo en su clase");
          }
          if (rest) {
            Fail(member.offset, "dos clases con «resto»");
          }
          // Only the number is kept: which characters are left is known once every class has been
          // read, so "resto" may come before the others.
          rest = number;
          continue;
        }
        const std::bitset<256> bytes = Members(member);
        // With "a-z m" in one class, m is in both `named` and `own`, so nothing is left and it
        // passes. With m in a later class, `own` does not hold it and the clash is reported.
        if ((bytes & named & ~own).any()) {
          Fail(member.offset, "«" + member.text +
                                  "» tiene un carácter que ya está en otra "
                                  "clase");
        }
        own |= bytes;
        named |= bytes;
        for (std::size_t code = 0; code < 256; ++code) {
          if (bytes[code]) {
            automaton.class_of[code] = number;
          }
        }
      }
    }
    // After this block, any character without a class has one to go to, which is what makes the
    // use of *rest below valid. When every character is named, no extra class is made.
    if (!named.all() && !rest) {
      if (class_numbers_.contains(std::string(kRestClassName))) {
        Fail(lines_.at("tabla").name.offset,
             "quedan caracteres sin clase y «otro» ya es una clase: "
             "declare «clase NOMBRE = resto»");
      }
      rest = add_class(
          {std::string(kRestClassName), lines_.at("tabla").name.offset});
    }
    for (std::size_t code = 1; code < 256; ++code) {
      if (!named[code]) {
        automaton.class_of[code] = *rest;
      }
    }
  }

  void ReadTable(PlainAutomaton& automaton) {
    const std::size_t tabla = lines_.at("tabla").name.offset;
    if (table_.empty()) {
      Fail(tabla, "la tabla está vacía: falta su línea de clases");
    }
    // Counts the added "otro" class too, so it can be one more than the columns of the heading. It
    // is the row width of the transitions, and must be used in the index below instead of the
    // number of columns.
    const std::size_t classes = automaton.class_names.size();
    // The class number of each column in the order of the heading, which need not be the order in
    // which the classes were declared.
    std::vector<ClassId> columns;
    std::vector<bool> has_column(classes, false);
    for (const Word& word : table_[0]) {
      const auto found = class_numbers_.find(NameInWord(word.text));
      if (found == class_numbers_.end()) {
        Fail(word.offset, "la clase «" + word.text + "» no está declarada");
      }
      if (has_column[ToIndex(found->second)]) {
        Fail(word.offset, "la clase «" + word.text + "» tiene dos columnas");
      }
      has_column[ToIndex(found->second)] = true;
      columns.push_back(found->second);
    }
    for (const auto& [name, number] : class_numbers_) {
      if (!has_column[ToIndex(number)]) {
        Fail(table_[0][0].offset,
             "falta la columna de la clase «" + name + "»");
      }
    }
    // Every cell starts as a rejection, and the cells of an added "otro" class stay so because no
    // column writes them.
    automaton.next_states.assign(automaton.states.size() * classes,
                                 std::nullopt);
    std::vector<bool> has_row(automaton.states.size(), false);
    for (std::size_t r = 1; r < table_.size(); ++r) {
      const std::vector<Word>& row = table_[r];
      // Rows may come in any order, as the first word says which state each is for.
      const std::size_t state = ToIndex(State(row[0]));
      if (has_row[state]) {
        Fail(row[0].offset, "el estado «" + row[0].text + "» tiene dos filas");
      }
      has_row[state] = true;
      if (row.size() != columns.size() + 1) {
        const std::size_t cells = row.size() - 1;
        Fail(row[0].offset,
             "la fila de «" + row[0].text + "» tiene " + std::to_string(cells) +
                 (cells == 1 ? " casilla" : " casillas") + " y la tabla " +
                 std::to_string(columns.size()) + " clases");
      }
      // Cells are stored row after row: with three classes, state 1 and class 1 go to 1 * 3 + 1 =
      // 4. A "-" is left as it was, and must be tested first, since State would look it up as a
      // name.
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const Word& cell = row[i + 1];
        if (cell.text != "-") {
          automaton.next_states[state * classes + ToIndex(columns[i])] =
              State(cell);
        }
      }
    }
    for (std::size_t s = 0; s < has_row.size(); ++s) {
      // A missing row would otherwise pass for a state that rejects everything. The stored name is
      // in code page 437 and is turned back to UTF-8 for the message.
      if (!has_row[s]) {
        FailAtEnd("falta la fila del estado «" +
                  Utf8FromCp437(automaton.states[s].name) + "»");
      }
    }
  }

  DefinitionRead Build() {
    bool integer = false;
    if (lines_.contains("tipo")) {
      const Declaration& kind = lines_.at("tipo");
      if (kind.values.size() != 1 || (kind.values[0].text != "entero" &&
                                      kind.values[0].text != "simple")) {
        Fail(kind.name.offset, "«tipo:» es «simple» o «entero»");
      }
      integer = kind.values[0].text == "entero";
    }
    PlainAutomaton automaton;
    // States and classes must both be numbered before the table is read, since its size, its
    // heading and its cells are resolved through those numbers.
    DeclareStates(automaton);
    DeclareClasses(automaton);
    ReadTable(automaton);
    AutomatonDefinition definition = MakePlainDefinition(automaton);
    if (!integer) {
      return definition;
    }
    // The program's own automaton, whatever its states mean here: the same
    // table as it prints it, but for the lines of the kind and the meanings.
    const auto shape = [](const AutomatonDefinition& d) {
      AutomatonDefinition plain = d;
      plain.kind = AutomatonKind::kPlain;
      for (DefinitionState& state : plain.states) {
        state.meaning.clear();
      }
      return WriteDefinitionTable(plain);
    };
    const AutomatonDefinition built_in = BuiltInDefinition();
    // Compared as printed text, once the kind and the meanings are removed from both sides, so a
    // file may word its meanings differently and still match.
    if (shape(definition) != shape(built_in)) {
      Fail(lines_.at("tipo").name.offset,
           "con «tipo: entero» la tabla ha de ser la del autómata del "
           "programa; sin esa línea se lee como un autómata simple");
    }
    // The built-in definition is returned, not the one read, so it has the program's own kind and
    // meanings; those written in the file are dropped.
    return built_in;
  }

  std::string_view text_;
  std::map<std::string, Declaration> lines_;
  std::vector<Declaration> classes_;      // in the order of the file
  std::vector<Declaration> meanings_;     // the meaning is the one value
  std::vector<std::vector<Word>> table_;  // the heading, then the rows
  std::map<std::string, StateId> state_numbers_;
  std::map<std::string, ClassId> class_numbers_;
};

}  // namespace

DefinitionRead ReadDefinitionTable(std::string_view text) {
  // The reader lives for this call only and the result holds its own strings, so the text may be
  // released once it returns.
  return CheckedRead(TableReader(text).Read());
}

}  // namespace zorvelan
