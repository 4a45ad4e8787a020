// SPDX-License-Identifier: GPL-3.0-or-later
// The JFLAP file of an automaton, in the layout JFLAP itself writes.
#include "automaton/files/jflap_nfa_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// The first character a JFLAP file holds: XML 1.0 allows no control codes
// but the blanks, and a line typed in the field holds none of them either.
constexpr std::uint8_t kFirstWritten = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

// Code page 437 text as XML text. A character that a reader could take for
// layout is written as a reference, so that it stays the transition's.
std::string Escaped(std::string_view cp437) {
  std::string text;
  for (const char c : Utf8FromCp437(cp437)) {
    switch (c) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      case '\'':
        text += "&apos;";
        break;
      case ' ':
        text += "&#32;";
        break;
      default:
        text += c;
    }
  }
  return text;
}

std::string Coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The states in the order a breadth-first search from the start meets
// them, those it never meets after.
std::vector<std::size_t> Order(const Nfa& nfa) {
  std::vector<std::vector<std::size_t>> next(nfa.states.size());
  for (const NfaTransition& transition : nfa.transitions) {
    next[transition.from].push_back(transition.to);
  }
  std::vector<bool> met(nfa.states.size(), false);
  std::vector<std::size_t> order;
  const auto search = [&](std::size_t from) {
    met[from] = true;
    order.push_back(from);
    for (std::size_t at = order.size() - 1; at < order.size(); ++at) {
      for (const std::size_t to : next[order[at]]) {
        if (!met[to]) {
          met[to] = true;
          order.push_back(to);
        }
      }
    }
  };
  if (!nfa.states.empty()) {
    search(nfa.start);
  }
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    if (!met[s]) {
      search(s);
    }
  }
  return order;
}

}  // namespace

std::string WriteJflap(const Nfa& nfa) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<!--Escrito por Zorvelan.-->\n"
      "<structure>\n"
      "\t<type>fa</type>\n"
      "\t<automaton>\n"
      "\t\t<!--Los estados.-->\n";
  const std::vector<std::size_t> order = Order(nfa);
  const double count =
      static_cast<double>(std::max<std::size_t>(order.size(), 1));
  const double radius = std::max(
      kJflapStateSpacing, kJflapStateSpacing * count / (2 * std::numbers::pi));
  const double centre = radius + 2 * kJflapStateSpacing / 3;
  std::vector<std::size_t> place(nfa.states.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    place[order[i]] = i;
  }
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    // From the left, clockwise, the initial state first.
    const double angle = std::numbers::pi + 2 * std::numbers::pi *
                                                static_cast<double>(place[s]) /
                                                count;
    out += "\t\t<state id=\"" + std::to_string(s) + "\" name=\"" +
           Escaped(nfa.states[s].name) + "\">\n";
    out +=
        "\t\t\t<x>" + Coordinate(centre + radius * std::cos(angle)) + "</x>\n";
    out +=
        "\t\t\t<y>" + Coordinate(centre - radius * std::sin(angle)) + "</y>\n";
    if (s == nfa.start) {
      out += "\t\t\t<initial/>\n";
    }
    if (nfa.states[s].accepting) {
      out += "\t\t\t<final/>\n";
    }
    out += "\t\t</state>\n";
  }
  out += "\t\t<!--Las transiciones.-->\n";
  for (const NfaTransition& transition : nfa.transitions) {
    if (transition.read &&
        (*transition.read < kFirstWritten || *transition.read == kDelete)) {
      continue;
    }
    out += "\t\t<transition>\n\t\t\t<from>" + std::to_string(transition.from) +
           "</from>\n\t\t\t<to>" + std::to_string(transition.to) + "</to>\n";
    if (transition.read) {
      const char byte = static_cast<char>(*transition.read);
      out += "\t\t\t<read>" + Escaped(std::string_view(&byte, 1)) + "</read>\n";
    } else {
      out += "\t\t\t<read/>\n";
    }
    out += "\t\t</transition>\n";
  }
  out += "\t</automaton>\n</structure>\n";
  return out;
}

}  // namespace zorvelan
