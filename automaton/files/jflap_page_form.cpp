// SPDX-License-Identifier: GPL-3.0-or-later
// The page's form of a JFLAP file read back, its elements placed by their
// start tags in the text.
#include "automaton/files/jflap_page_form.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <variant>

#include "automaton/files/jflap_nfa.hpp"
#include "automaton/files/jflap_text_check.hpp"

namespace zorvelan {
namespace {

// Past `end` from `from`, or the end of the text.
std::size_t After(std::string_view text, std::size_t from,
                  std::string_view end) {
  // Adding end.size() to npos would wrap round to a small offset and send ElementOffsets back over
  // text it had read, so a missing `end` gives the text's size, which ends its loop.
  const std::size_t found = text.find(end, from);
  return found == std::string_view::npos ? text.size() : found + end.size();
}

// Past the ">" that closes the tag or declaration at `from`, skipping
// quoted values (which may hold a ">") and, in a declaration, its "[...]"
// internal subset.
std::size_t PastTag(std::string_view text, std::size_t from) {
  // `quote` holds the mark that opened the current value, 0 outside one: only the same mark closes
  // it, so the apostrophe in "it's" does not.
  char quote = 0;
  int depth = 0;
  for (std::size_t at = from + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (quote != 0) {
      quote = c == quote ? 0 : quote;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      // In <!DOCTYPE a [<!ENTITY b "c">]> the first ">" comes at depth 1 and is passed over; the
      // last, back at depth 0, closes the declaration.
      --depth;
    } else if (c == '>' && depth <= 0) {
      return at + 1;
    }
  }
  return text.size();
}

// Splits one line of the form at its tabs and undoes the escapes in the same pass, so an escaped
// tab lands inside a field and does not split it. There is at least one field, empty for an empty
// line, so callers may read fields[0] unchecked.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && at + 1 < line.size()) {
      // An escaped character other than t, n or r stands for itself, which is how a doubled
      // backslash becomes one. A lone backslash at the line's end has nothing to escape and is
      // kept.
      const char escaped = line[++at];
      fields.back() += escaped == 't'   ? '\t'
                       : escaped == 'n' ? '\n'
                       : escaped == 'r' ? '\r'
                                        : escaped;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The whole field must be a decimal int: "", "12a", "+1" and a value too large for int give
// nullopt. "-3" is read, so callers check the sign themselves.
std::optional<int> Number(const std::string& field) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) {
    return std::nullopt;
  }
  return value;
}

// Reads one form against the text it describes. The places of all start tags are worked out once,
// in the constructor; each line of the form then finds its own by ordinal and adds to document_.
class FormReader {
 public:
  explicit FormReader(std::string_view text)
      : text_(text),
        offsets_(ElementOffsets(text)),
        positions_(PositionsAt(text_, offsets_)) {}

  // Takes the form line by line, in any order of kinds. The first line that Take refuses ends the
  // reading with an error, and an empty form gives an empty document.
  std::variant<JflapDocument, DefinitionError> Read(std::string_view form) {
    while (!form.empty()) {
      const std::size_t end = form.find('\n');
      const std::vector<std::string> fields = Fields(form.substr(0, end));
      // `form` moves on before the line is judged, so the `continue` below cannot loop on the same
      // line; `fields` holds copies and is not affected.
      form.remove_prefix(end == std::string_view::npos ? form.size() : end + 1);
      if (fields.size() == 1 && fields[0].empty()) {
        continue;
      }
      // The parser's error replaces the whole document, whatever lines came before it. With
      // another number of fields the line falls through to Take, which knows no such kind and
      // refuses it.
      if (fields[0] == "malformado" && fields.size() == 4) {
        return Malformed(fields);
      }
      if (!Take(fields)) {
        // The page's own form: a line it cannot have written.
        return DefinitionError{0, 0,
                               "la página no entiende lo que su lector de XML "
                               "encontró en el fichero"};
      }
    }
    return document_;
  }

 private:
  DefinitionError Malformed(const std::vector<std::string>& fields) const {
    const int line = Number(fields[1]).value_or(0);
    // A column means nothing without a line, so it is read only when the line is positive;
    // otherwise both are 0.
    const int column = line > 0 ? Number(fields[2]).value_or(0) : 0;
    std::string message = "el fichero no es XML bien formado";
    if (!fields[3].empty()) {
      message += " (el navegador dice: «" + fields[3] + "»)";
    }
    return {line, column, message};
  }

  // Two kinds of failure are kept apart: nullopt for a field that is no ordinal, which makes Take
  // refuse the line, and an empty place for a good ordinal past the last tag found, which is
  // accepted.
  std::optional<JflapPlace> Place(const std::string& field) const {
    const std::optional<int> ordinal = Number(field);
    if (!ordinal || *ordinal < 0) {
      return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(*ordinal);
    if (at >= positions_.size()) {
      return JflapPlace{};
    }
    return JflapPlace{positions_[at].line, positions_[at].column};
  }

  static std::optional<bool> Flag(const std::string& field) {
    if (field == "0" || field == "1") {
      return field == "1";
    }
    return std::nullopt;
  }

  // False means a line of unknown kind, with the wrong number of fields or with a bad ordinal or
  // flag. The checks come before the writes, so a refused line leaves document_ as it was.
  bool Take(const std::vector<std::string>& fields) {
    const std::string& kind = fields[0];
    const std::optional<JflapPlace> place =
        fields.size() > 1 ? Place(fields[1]) : std::nullopt;
    if (!place) {
      return false;
    }
    if (kind == "raiz" && fields.size() == 3) {
      document_.root = fields[2];
      document_.root_place = *place;
    } else if (kind == "tipo" && fields.size() == 3) {
      document_.type = fields[2];
      document_.type_place = *place;
    } else if (kind == "automata" && fields.size() == 2) {
      document_.automaton_place = *place;
    } else if (kind == "estado" && fields.size() == 7) {
      const auto has_id = Flag(fields[2]);
      const auto initial = Flag(fields[5]);
      const auto final = Flag(fields[6]);
      if (!has_id || !initial || !final) {
        return false;
      }
      // An element without an id gives nullopt, while id="" gives an empty string: the flag is
      // what tells them apart, as field 3 is empty in both.
      document_.states.push_back(
          {*has_id ? std::optional<std::string>(fields[3]) : std::nullopt,
           fields[4], *initial, *final, *place});
    } else if (kind == "transicion" && fields.size() == 5) {
      document_.transitions.push_back(
          {fields[2], fields[3], fields[4], *place});
    } else {
      return false;
    }
    return true;
  }

  // The constructor fills these in the order they are declared, and positions_ is computed from
  // text_ and offsets_, so it must stay below them.
  std::string_view text_;
  std::vector<std::size_t> offsets_;
  std::vector<TextPosition> positions_;
  JflapDocument document_;
};

}  // namespace

// For <a><!--<b>--><c/></a> the result is 0 and 13: the <b> inside the comment is not counted, nor
// is the end tag.
std::vector<std::size_t> ElementOffsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  // With no "<" left, find gives npos, which is not below text.size(), so the loop ends before
  // substr could be called with it.
  std::size_t at = text.find('<');
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    // Comments and CDATA sections also begin with "<!", so they are tested before the general
    // case; PastTag would stop at the first ">" inside them.
    if (rest.starts_with("<!--")) {
      at = After(text, at + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      at = After(text, at + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      at = After(text, at + 2, "?>");
    } else if (rest.starts_with("<!") || rest.starts_with("</")) {
      at = PastTag(text, at);
    } else {
      offsets.push_back(at);
      at = PastTag(text, at);
    }
    at = text.find('<', at);
  }
  return offsets;
}

std::variant<JflapDocument, DefinitionError> JflapFromPageForm(
    std::string_view text, std::string_view form) {
  return FormReader(text).Read(form);
}

namespace {

// The text first, as the terminal's reader checks it: what the page's
// parser made of a refused file is not read.
std::variant<JflapDocument, DefinitionError> CheckedPageForm(
    std::string_view text, std::string_view form) {
  if (const std::optional<DefinitionError> problem = JflapTextProblem(text)) {
    return *problem;
  }
  return JflapFromPageForm(text, form);
}

}  // namespace

DefinitionRead ReadJflapPageForm(std::string_view text, std::string_view form,
                                 std::string& notice) {
  // Cleared first, so that a refused file does not leave the caller with the notice of an earlier
  // read.
  notice.clear();
  const auto read = CheckedPageForm(text, form);
  if (const auto* error = std::get_if<DefinitionError>(&read)) {
    return *error;
  }
  return DefinitionFromJflap(std::get<JflapDocument>(read), notice);
}

DefinitionRead ReadJflapPageForm(std::string_view text, std::string_view form) {
  std::string unused;
  return ReadJflapPageForm(text, form, unused);
}

AutomatonRead ReadJflapPageFormAutomaton(std::string_view text,
                                         std::string_view form,
                                         std::string& notice) {
  notice.clear();
  const auto read = CheckedPageForm(text, form);
  if (const auto* error = std::get_if<DefinitionError>(&read)) {
    return *error;
  }
  const JflapDocument& document = std::get<JflapDocument>(read);
  // Both branches work from the document already read. Only the deterministic one can set a
  // notice; the other leaves it empty.
  if (JflapNeedsNfa(document)) {
    return AsAutomatonRead(NfaFromJflap(document));
  }
  return AsAutomatonRead(DefinitionFromJflap(document, notice));
}

}  // namespace zorvelan
