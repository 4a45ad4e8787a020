// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's automaton of any number of states, written out in the table
// form and in JFLAP's, for the tests and the benchmark that read and run
// automata far past what a screen shows: state eN stands for the number
// the digits read so far make in `base`, modulo the count of states; a
// line of digits is accepted when that number is the accepting one.
#pragma once

#include <cstddef>
#include <string>

namespace zorvelan::testing {

struct LargeAutomaton {
  std::size_t states = 10'000;
  std::size_t accepting = 1234;  // the number, modulo `states`, accepted
  // The digits read, 2 to 10: a JFLAP file writes an element for each
  // state and digit, and base 2 keeps 10,000 states well within 4 MiB.
  std::size_t base = 10;
};

// `number` in the automaton's base.
inline std::string LargeAutomatonDigits(const LargeAutomaton& shape,
                                        std::size_t number) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + number % shape.base));
    number /= shape.base;
  } while (number > 0);
  return digits;
}

inline std::string LargeStateName(std::size_t state) {
  return "e" + std::to_string(state);
}

// The table form: "estados:" on one line, a row per state.
inline std::string LargeAutomatonTable(const LargeAutomaton& shape) {
  std::string text = "estados:";
  for (std::size_t s = 0; s < shape.states; ++s) {
    text += " " + LargeStateName(s);
  }
  text += "\ninicial: e0\nfinales: " + LargeStateName(shape.accepting) + "\n";
  const char last = static_cast<char>('0' + shape.base - 1);
  for (char digit = '0'; digit <= last; ++digit) {
    text += std::string("clase d") + digit + " = " + digit + "\n";
  }
  text += "clase otro = resto\ntabla:\n  ";
  for (char digit = '0'; digit <= last; ++digit) {
    text += std::string(" d") + digit;
  }
  text += " otro\n";
  for (std::size_t s = 0; s < shape.states; ++s) {
    text += LargeStateName(s);
    for (std::size_t d = 0; d < shape.base; ++d) {
      text += " " + LargeStateName((s * shape.base + d) % shape.states);
    }
    text += " -\n";
  }
  return text;
}

// The same automaton as a JFLAP file, a transition per state and digit.
inline std::string LargeAutomatonJflap(const LargeAutomaton& shape) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<structure>\n\t<type>fa</type>\n\t<automaton>\n";
  for (std::size_t s = 0; s < shape.states; ++s) {
    text += "\t\t<state id=\"" + std::to_string(s) + "\" name=\"" +
            LargeStateName(s) + "\">";
    if (s == 0) {
      text += "<initial/>";
    }
    if (s == shape.accepting) {
      text += "<final/>";
    }
    text += "</state>\n";
  }
  for (std::size_t s = 0; s < shape.states; ++s) {
    for (std::size_t d = 0; d < shape.base; ++d) {
      text += "\t\t<transition><from>" + std::to_string(s) + "</from><to>" +
              std::to_string((s * shape.base + d) % shape.states) +
              "</to><read>" + std::to_string(d) + "</read></transition>\n";
    }
  }
  text += "\t</automaton>\n</structure>\n";
  return text;
}

// What the page's script hands over of LargeAutomatonJflap's file: each
// element by its ordinal in document order (jflap_page_form.hpp).
inline std::string LargeAutomatonPageForm(const LargeAutomaton& shape) {
  std::string form = "raiz\t0\tstructure\ntipo\t1\tfa\nautomata\t2\n";
  std::size_t ordinal = 3;
  for (std::size_t s = 0; s < shape.states; ++s) {
    form += "estado\t" + std::to_string(ordinal) + "\t1\t" + std::to_string(s) +
            "\t" + LargeStateName(s) + "\t" + (s == 0 ? "1" : "0") + "\t" +
            (s == shape.accepting ? "1" : "0") + "\n";
    ordinal += 1 + (s == 0 ? 1 : 0) + (s == shape.accepting ? 1 : 0);
  }
  for (std::size_t s = 0; s < shape.states; ++s) {
    for (std::size_t d = 0; d < shape.base; ++d) {
      form += "transicion\t" + std::to_string(ordinal) + "\t" +
              std::to_string(s) + "\t" +
              std::to_string((s * shape.base + d) % shape.states) + "\t" +
              std::to_string(d) + "\n";
      ordinal += 4;
    }
  }
  return form;
}

// What the automaton says of `line`, worked out by arithmetic rather than
// by any table: digits only, at least one, and their number modulo the
// count of states the accepting one.
inline bool LargeAutomatonAccepts(const LargeAutomaton& shape,
                                  const std::string& line) {
  if (line.empty()) {
    return shape.accepting == 0;
  }
  std::size_t number = 0;
  for (const char c : line) {
    if (c < '0' || static_cast<std::size_t>(c - '0') >= shape.base) {
      return false;
    }
    number = (number * shape.base + static_cast<std::size_t>(c - '0')) %
             shape.states;
  }
  return number == shape.accepting;
}

}  // namespace zorvelan::testing
