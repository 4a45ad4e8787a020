// SPDX-License-Identifier: GPL-3.0-or-later
// The page's options from its address's query string: the names the page
// knows, however the browser encoded them, and the one line that a name it
// does not know stops the page with.
#include "web/page_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zorvelan {
namespace {

struct Known {
  std::string_view query;
  bool step_by_step;
  bool fast;
  bool silent;
};

// clang-format off
constexpr Known kKnown[] = {
    {"",                           false, false, false},
    {"?",                          false, false, false},
    {"?pasos",                     true,  false, false},
    {"?rapido",                    false, true,  false},
    {"?silencio",                  false, false, true},
    {"?pasos&rapido",              true,  true,  false},
    {"?silencio&rapido&pasos",     true,  true,  true},
    {"pasos",                      true,  false, false},  // without the "?"
    {"?pasos&pasos",               true,  false, false},
    {"?&pasos&&rapido&",           true,  true,  false},  // empty names
    {"?r%C3%A1pido",               false, true,  false},  // rápido
    {"?r%c3%a1pido",               false, true,  false},
    {"?rápido",                    false, true,  false},  // as typed, unencoded
    {"?%70asos",                   true,  false, false},  // p encoded
};
// clang-format on

TEST(PageOptionsTest, TakesTheNamesItKnows) {
  for (const Known& known : kKnown) {
    SCOPED_TRACE(known.query);
    const PageOptions options = PageOptionsFromQuery(known.query);
    EXPECT_EQ(options.program.step_by_step, known.step_by_step);
    EXPECT_EQ(options.program.fast, known.fast);
    EXPECT_EQ(options.silent, known.silent);
    EXPECT_EQ(options.refusal, "");
  }
}

struct Unknown {
  std::string_view query;
  std::string_view shown;  // the name as the refusal shows it
};

// clang-format off
constexpr Unknown kUnknown[] = {
    {"?rapida",                 "rapida"},
    {"?pasos&rapida&silencio",  "rapida"},  // the first unknown one
    {"?Pasos",                  "Pasos"},   // as the terminal's, exact
    {"?--pasos",                "--pasos"},
    {"?pasos=1",                "pasos=1"},
    {"?r%C3%A0pido",            "ràpido"},
    {"?a%2",                    "a%2"},     // a "%" cut short stays
    {"?a%zz",                   "a%zz"},
    {"?%FF",                    "\uFFFD"},  // not UTF-8
    {"?r%C3",                   "r\uFFFD"},
    {"?pasos%00x",              "pasos%00x"},  // as typed: a NUL ends a line
    {"?a%0Ab%7F",               "a%0Ab%7F"},
};
// clang-format on

TEST(PageOptionsTest, ANameItDoesNotKnowIsRefusedByName) {
  for (const Unknown& unknown : kUnknown) {
    SCOPED_TRACE(unknown.query);
    const PageOptions options = PageOptionsFromQuery(unknown.query);
    EXPECT_EQ(options.refusal, "La página no conoce la opción «" +
                                   std::string(unknown.shown) +
                                   "»; conoce afn, automata=NOMBRE, "
                                   "ejercicio=NOMBRE, pasos, practica, "
                                   "rapido, silencio y tabla=TEXTO.");
  }
}

TEST(PageOptionsTest, TakesTheNameOfAnAutomatonBesideThePage) {
  struct Row {
    std::string_view query;
    std::string_view name;
  };
  // clang-format off
  const Row rows[] = {
      {"?automata=identificadores",        "identificadores"},
      {"?pasos&automata=reales&rapido",    "reales"},
      {"?automata=Mi_automata-2",          "Mi_automata-2"},
      {"?automata=a&automata=b",           "b"},  // the last one
      {"?automata%3Dreales",               "reales"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.query);
    const PageOptions options = PageOptionsFromQuery(row.query);
    EXPECT_EQ(options.refusal, "");
    EXPECT_EQ(options.automaton_name, row.name);
  }
  EXPECT_TRUE(PageOptionsFromQuery("?rapido").automaton_name.empty());
}

// A name that could lead anywhere but to a file of the automatas/ folder
// is refused, and nothing is fetched.
TEST(PageOptionsTest, AnAutomatonsNameOfOtherCharactersIsRefused) {
  struct Row {
    std::string_view query;
    std::string_view refusal;
  };
  const std::string kNotAName = "» no vale: la página solo toma letras";
  // clang-format off
  const Row rows[] = {
      {"?automata=../secreto",       "«../secreto"},
      {"?automata=%2E%2E%2Fsecreto", "«../secreto"},
      {"?automata=a/b",              "«a/b"},
      {"?automata=a.jff",            "«a.jff"},
      {"?automata=",                 "«"},
      {"?automata=a%00b",            "«a"},
      {"?automata=se%C3%B1al",       "«señal"},
      {"?automata=https://x.es/a",   "«https://x.es/a"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.query);
    const PageOptions options = PageOptionsFromQuery(row.query);
    EXPECT_EQ(options.automaton_name, "");
    EXPECT_TRUE(options.refusal.starts_with("El nombre de autómata " +
                                            std::string(row.refusal)))
        << options.refusal;
    EXPECT_NE(options.refusal.find(kNotAName), std::string::npos)
        << options.refusal;
  }
  EXPECT_EQ(PageOptionsFromQuery("?automata").refusal,
            "La opción «automata» lleva un valor: «automata=NOMBRE».");
}

// The practice's name, as typed with or without its accent; the page has no
// file for a report to go to, so it does not know "informe".
TEST(PageOptionsTest, ThePracticeIsNamedAndItsReportIsNot) {
  // clang-format off
  const struct {
    std::string_view query;
    bool practice;
    bool fast;
  } kCases[] = {
      {"?practica",          true,  false},
      {"?pr%C3%A1ctica",     true,  false},
      {"?práctica&rapido",   true,  true},
      {"?pasos",             false, false},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.query);
    const PageOptions options = PageOptionsFromQuery(c.query);
    EXPECT_EQ(options.refusal, "");
    EXPECT_EQ(options.program.practice, c.practice);
    EXPECT_EQ(options.program.fast, c.fast);
    EXPECT_EQ(options.program.report_path, "");
  }
  EXPECT_NE(PageOptionsFromQuery("?practica&informe").refusal, "");
}

// ?tabla=TEXTO: the table form carried by a shared link, decoded, "&" and
// "=" included; no longer than a link should be, and not with ?automata=.
TEST(PageOptionsTest, TakesATableFromTheAddress) {
  const PageOptions options = PageOptionsFromQuery(
      "?rapido&tabla=estados%3A%20a%20b%0Aclase%20x%20%3D%20%26%0A");
  EXPECT_EQ(options.refusal, "");
  EXPECT_EQ(options.table_text, "estados: a b\nclase x = &\n");
  EXPECT_TRUE(options.program.fast);

  const std::string longest(kMaxPageTableBytes, 'a');
  EXPECT_EQ(PageOptionsFromQuery("?tabla=" + longest).table_text, longest);
  EXPECT_EQ(PageOptionsFromQuery("?tabla=" + longest + "a").refusal,
            "La tabla de la dirección tiene 4097 bytes; la página toma hasta "
            "4096: cargue el autómata como fichero.");
  EXPECT_EQ(PageOptionsFromQuery("?tabla").refusal,
            "La opción «tabla» lleva un valor: «tabla=TEXTO».");
  EXPECT_EQ(PageOptionsFromQuery("?tabla=x&automata=reales").refusal,
            "Las opciones «automata=NOMBRE» y «tabla=TEXTO» no van juntas: "
            "cada una da el autómata.");
}

// ?ejercicio=NOMBRE: a reference's name by the rules of ?automata=, and
// never with an automaton of its own, which in an exercise is the
// student's.
TEST(PageOptionsTest, TakesTheNameOfAnExercise) {
  const PageOptions options =
      PageOptionsFromQuery("?pasos&ejercicio=termina_en_abb");
  EXPECT_EQ(options.refusal, "");
  EXPECT_EQ(options.exercise_name, "termina_en_abb");
  EXPECT_TRUE(options.automaton_name.empty());
  EXPECT_TRUE(options.program.step_by_step);
  EXPECT_TRUE(PageOptionsFromQuery("?automata=reales").exercise_name.empty());
  struct Row {
    std::string_view query;
    std::string_view refusal;
  };
  // clang-format off
  const Row rows[] = {
      {"?ejercicio=../notas",   "El nombre de ejercicio «../notas» no vale: la página solo toma letras sin tilde, dígitos, «_» y «-», como en ejercicio=termina_en_abb."},
      {"?ejercicio=",           "El nombre de ejercicio «» no vale: la página solo toma letras sin tilde, dígitos, «_» y «-», como en ejercicio=termina_en_abb."},
      {"?ejercicio=a%2Fb",      "El nombre de ejercicio «a/b» no vale: la página solo toma letras sin tilde, dígitos, «_» y «-», como en ejercicio=termina_en_abb."},
      {"?ejercicio",            "La opción «ejercicio» lleva un valor: «ejercicio=NOMBRE»."},
      {"?ejercicio=a&automata=b", "Las opciones «ejercicio=NOMBRE» y «automata=NOMBRE» no van juntas: en un ejercicio, el autómata es el del alumno."},
      {"?tabla=x&ejercicio=a",  "Las opciones «ejercicio=NOMBRE» y «tabla=TEXTO» no van juntas: en un ejercicio, el autómata es el del alumno."},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(PageOptionsFromQuery(row.query).refusal, row.refusal)
        << row.query;
  }
}

}  // namespace
}  // namespace zorvelan
