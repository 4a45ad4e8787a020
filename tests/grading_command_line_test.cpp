// SPDX-License-Identifier: GPL-3.0-or-later
// --comparar and --corregir from the command line: their texts and exit
// codes, a folder of a class with a broken file, a missing one and one of
// the integer type graded in the order given, the CSV forms, the same
// bytes on one thread and on many, and the usage's errors.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/command_line_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::RunWithInput;

// Strings of «a» and «b» that end in «a».
constexpr std::string_view kGradingReference =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n";

// The same language with its states the other way round, named as the
// reference's are but for the other roles.
constexpr std::string_view kGradingRenamed =
    "estados: Q P\ninicial: P\nfinales: Q\nclase b = b\nclase a = a\n"
    "tabla:\n   b  a\nQ  P  Q\nP  P  Q\n";

// P final too: accepts λ and the strings that end in «b».
constexpr std::string_view kGradingOneTooMany =
    "estados: P Q\ninicial: P\nfinales: P Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n";

// b*a: Q has no way on.
constexpr std::string_view kGradingDeadEnd =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  -  -\n";

// How the answers name an expression, written apart from the program's.
std::string SideNameOfTest(std::string_view expression) {
  // The expression goes in as it was typed, with nothing simplified or reordered, so «(b+a)*a» and
  // «(a+b)*a» have different names though they describe one language.
  return "la expresión «" + std::string(expression) + "»";
}

// Every test here runs the whole command and compares its exit code and its two outputs. The
// fixture supplies the paths: of files written for the test, and of files that are not there.
class GradingCommandLineTest : public ::testing::Test {
 protected:
  std::string File(std::string_view name, std::string_view text) {
    return folder_.File(name, text);
  }
  // Only the path is built and nothing is created, so the command finds the folder but no file in
  // it. The expected messages repeat this same path before «: no existe».
  std::string Missing(std::string_view name) const {
    return folder_.path() + "/" + std::string(name);
  }

  // GoogleTest builds a new fixture object for each test, so each has its own folder object and
  // the names used again and again, such as ref.txt, belong to one test at a time.
  testing::ScratchFolder folder_;
};

// The exit code carries the verdict as well as the text: 0 when both languages are the same, 1
// when a string tells them apart. The sentence names first the side that accepts the string, so
// exchanging A and B changes the text only when they are equivalent.
TEST_F(GradingCommandLineTest, CompareSaysEachWayOrEquivalent) {
  const std::string reference = File("ref.txt", kGradingReference);
  const std::string renamed = File("ana.txt", kGradingRenamed);
  const std::string more = File("luis.txt", kGradingOneTooMany);
  const std::string dead = File("eva.txt", kGradingDeadEnd);
  struct Case {
    std::string name;
    std::vector<std::string> args;
    int exit_code;
    std::string out;
  };
  // The string shown is the first of the shortest. For ref.txt against eva.txt, λ and «b» are
  // refused by both and «a» is accepted by both; on «aa» the reference stays in Q, which is final,
  // while the other has no move from Q. Both states of luis.txt are final and its table has no
  // gap, so it accepts every string over «a» and «b», and λ already tells it from the other two.
  const std::vector<Case> cases = {
      {"equivalent",
       {"--comparar", reference, renamed},
       0,
       reference + " y " + renamed + " aceptan el mismo lenguaje\n"},
      {"the empty string",
       {"--comparar", reference, more},
       1,
       more + " acepta λ y " + reference + " no\n"},
      {"the other way",
       {"--comparar", more, reference},
       1,
       more + " acepta λ y " + reference + " no\n"},
      {"both ways",
       {"--comparar", more, dead},
       1,
       more + " acepta λ y " + dead + " no\n"},
      {"the first string of the shortest",
       {"--comparar", reference, dead},
       1,
       reference + " acepta «aa» y " + dead + " no\n"},
      {"given with =",
       {"--comparar=" + reference, renamed},
       0,
       reference + " y " + renamed + " aceptan el mismo lenguaje\n"},
  };
  for (const Case& c : cases) {
    const testing::CommandLineRun got = RunWithInput(c.args);
    EXPECT_EQ(got.exit_code, c.exit_code) << c.name << "\n" << got.err;
    EXPECT_EQ(got.out, c.out) << c.name;
    EXPECT_EQ(got.err, "") << c.name;
  }
}

// A side given as an expression takes its place among A and B like a file, and the answer calls it
// by its text instead of a path. The second half checks that the counterexample depends on the
// language alone, by asking the same question once with a file and once with an expression.
TEST_F(GradingCommandLineTest, AnExpressionStandsForEitherSide) {
  const std::string reference = File("ref.txt", kGradingReference);
  const std::string more = File("luis.txt", kGradingOneTooMany);
  const std::string dead = File("eva.txt", kGradingDeadEnd);
  const std::string ends_in_a = "la expresión «(a+b)*a»";
  const std::string b_star_a = "la expresión «b*a»";
  struct Case {
    std::string name;
    std::vector<std::string> args;
    int exit_code;
    std::string out;
  };
  // Only the equivalent pairs show which side is A, because there the sentence keeps the order
  // given. With differing languages the accepting side comes first, so an expression written
  // before --comparar gives the same sentence as one written after it.
  const std::vector<Case> cases = {
      {"B an expression",
       {"--comparar", reference, "--expresion", "(a+b)*a"},
       0,
       reference + " y " + ends_in_a + " aceptan el mismo lenguaje\n"},
      {"A an expression",
       {"--comparar", "--expresion", "(b+a)*a", reference},
       0,
       "la expresión «(b+a)*a» y " + reference +
           " aceptan el mismo lenguaje\n"},
      {"both expressions",
       {"--comparar", "--expresion", "(a+b)*a", "--expresion", "b*a"},
       1,
       ends_in_a + " acepta «aa» y " + b_star_a + " no\n"},
      {"the expression before --comparar",
       {"--expresion", "b*a", "--comparar", reference},
       1,
       reference + " acepta «aa» y " + b_star_a + " no\n"},
      {"the expression given with =",
       {"--comparar", "--expresion=(a+b)*a", "--expresion=b*a"},
       1,
       ends_in_a + " acepta «aa» y " + b_star_a + " no\n"},
      {"the empty string and the empty language",
       {"--comparar", "--expresion", "λ", "--expresion", "∅"},
       1,
       "la expresión «λ» acepta λ y la expresión «∅» no\n"},
  };
  for (const Case& c : cases) {
    const testing::CommandLineRun got = RunWithInput(c.args);
    EXPECT_EQ(got.exit_code, c.exit_code) << c.name << "\n" << got.err;
    EXPECT_EQ(got.out, c.out) << c.name;
    EXPECT_EQ(got.err, "") << c.name;
  }
  // An expression gives the counterexamples its automaton's file gives,
  // in both places, whichever way they go.
  const std::vector<std::pair<std::string, std::string>> files_and_expressions =
      {{dead, "b*a"}, {more, "λ+(a+b)*b+(a+b)*a"}, {dead, "bb*a"}};
  // (bb*a is no file's: the file form's answer is b*a's with «a» gone.)
  for (const auto& [file, expression] : files_and_expressions) {
    // Here dead is compared with the expression directly, not through the reference. Both refuse
    // λ; then dead accepts «a», while bb*a needs at least one «b» before it, so «a» is the answer.
    if (expression == "bb*a") {
      const testing::CommandLineRun got =
          RunWithInput({"--comparar", dead, "--expresion", expression});
      EXPECT_EQ(got.out,
                dead + " acepta «a» y " + SideNameOfTest(expression) + " no\n");
      continue;
    }
    const std::string name = SideNameOfTest(expression);
    // Each pair is asked with the file or expression as B and then as A, so that a mistake in how
    // the arguments are assigned to the sides would show in one of the two.
    for (const bool file_first : {true, false}) {
      std::vector<std::string> by_file = {"--comparar", reference, file};
      std::vector<std::string> by_expression = {"--comparar", reference,
                                                "--expresion", expression};
      if (!file_first) {
        by_file = {"--comparar", file, reference};
        by_expression = {"--comparar", "--expresion", expression, reference};
      }
      const testing::CommandLineRun want = RunWithInput(by_file);
      const testing::CommandLineRun got = RunWithInput(by_expression);
      std::string out = want.out;
      // The answer for the file becomes the answer expected for the expression by replacing its
      // path wherever it occurs. The step by the length of the name puts the next search after the
      // inserted text. The reference's path stays as it is, because the whole path must match and
      // not just the folder.
      for (std::size_t at = 0; (at = out.find(file, at)) != std::string::npos;
           at += name.size()) {
        out.replace(at, file.size(), name);
      }
      EXPECT_EQ(got.exit_code, want.exit_code) << expression;
      EXPECT_EQ(got.out, out) << expression << (file_first ? " as B" : " as A");
    }
  }
}

// A syntax error in an expression ends the run with exit code 2 and nothing on the standard
// output, whichever place the expression has and even when the other side could be read.
TEST_F(GradingCommandLineTest, ABadExpressionIsRefusedWithItsColumn) {
  const std::string reference = File("ref.txt", kGradingReference);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{
           {"--comparar", reference, "--expresion", "(a+b*a"},
           {"--comparar", "--expresion", "(a+b*a", reference},
           {"--comparar", "--expresion", "(a+b*a", "--expresion", "a"},
           {"--corregir", "--expresion", "(a+b*a", reference}}) {
    const testing::CommandLineRun got = RunWithInput(args);
    EXPECT_EQ(got.exit_code, 2) << args[1];
    EXPECT_EQ(got.out, "");
    // The reference's is said as every reference's that cannot be used.
    const std::string said =
        args[0] == "--corregir"
            ? "zorvelan: --corregir: la referencia no se puede usar: "
            : "zorvelan: ";
    // Columns count from 1 and the one reported is where the «)» was expected. «(a+b*a» has six
    // characters, so the end of the text is column 7, and the «(» left open is column 1.
    EXPECT_EQ(got.err, said +
                           "--expresion: columna 7 de la EXPR: falta el «)» "
                           "del «(» de la columna 1\n");
  }
}

// Grading against an expression must give each student the same verdict, examples and reason as
// grading against a file of the same language. Just the marks may differ, so they are masked
// before the comparison.
TEST_F(GradingCommandLineTest, AnExpressionAsTheReferenceGradesAsItsFile) {
  const std::string reference = File("ref.txt", kGradingReference);
  const std::vector<std::string> students = {
      File("ana.txt", kGradingRenamed), File("luis.txt", kGradingOneTooMany),
      File("eva.txt", kGradingDeadEnd), Missing("falta.txt")};
  std::vector<std::string> by_file = {"--corregir", reference, "--csv"};
  std::vector<std::string> by_expression = {"--corregir", "--expresion",
                                            "(a+b)*a", "--csv"};
  by_file.insert(by_file.end(), students.begin(), students.end());
  by_expression.insert(by_expression.end(), students.begin(), students.end());
  const testing::CommandLineRun want = RunWithInput(by_file);
  const testing::CommandLineRun got = RunWithInput(by_expression);
  // The missing falta.txt alone makes this 2. The other students are graded all the same, as the
  // rows below show.
  EXPECT_EQ(got.exit_code, 2);
  // The same rows but for the marks of the wrong ones, whose length n
  // counts the states of the expression's subset construction.
  const auto without_marks = [](std::string csv) {
    // The search starts at the first line end, so the heading row is passed over. From each line
    // end, second is the comma after «correcta» and third the one after «nota». After the last
    // line end there is no comma left: npos + 1 wraps to 0 and the search falls back on the
    // heading, where the field found is «correcta», eight bytes long, and nothing is replaced.
    for (std::size_t row = 0; (row = csv.find('\n', row)) != std::string::npos;
         ++row) {
      const std::size_t second = csv.find(',', csv.find(',', row) + 1);
      const std::size_t third = csv.find(',', second + 1);
      // A distance of 4 means three bytes between the commas, as in «6.4», which becomes «?».
      // «10.0» gives 5 and the empty mark of an unread file gives 1, so both stay and are still
      // compared.
      if (third != std::string::npos && third - second == 4) {
        csv.replace(second + 1, 3, "?");
      }
    }
    return csv;
  };
  EXPECT_EQ(without_marks(got.out), without_marks(want.out));
  // The unmasked output is searched here, since the masking would hide a wrong mark that is
  // missing or badly written.
  EXPECT_NE(got.out.find(",sí,10.0,,,"), std::string::npos) << got.out;
  EXPECT_NE(got.out.find(",no,9.4,,aa,"), std::string::npos) << got.out;
}

TEST_F(GradingCommandLineTest, CompareRefusesWhatItCannotRead) {
  const std::string reference = File("ref.txt", kGradingReference);
  const testing::CommandLineRun missing =
      RunWithInput({"--comparar", reference, Missing("nada.txt")});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "zorvelan: " + Missing("nada.txt") + ": no existe\n");
  // The program writes its own table of the integer automaton in the file form, and that text is
  // then given back as side A. It must be refused for its type, with the same exit code 2 as a
  // file that is missing.
  const std::string integer =
      File("entero.txt", RunWithInput({"--tabla", "--como-fichero"}).out);
  const testing::CommandLineRun typed =
      RunWithInput({"--comparar", integer, reference});
  EXPECT_EQ(typed.exit_code, 2);
  EXPECT_NE(typed.err.find("el autómata de los enteros"), std::string::npos)
      << typed.err;
}

// One run mixes a right answer, two wrong ones, a malformed file and a missing one. A file that
// cannot be read takes a row with its reason and does not stop the files after it.
TEST_F(GradingCommandLineTest, AClassFolderIsGradedInTheOrderGiven) {
  const std::string reference = File("ref.txt", kGradingReference);
  const std::vector<std::string> students = {
      File("ana.txt", kGradingRenamed), File("luis.txt", kGradingOneTooMany),
      File("roto.txt", "estados: P\ninicial: X\n"), Missing("falta.txt"),
      File("eva.txt", kGradingDeadEnd)};
  std::vector<std::string> args = {"--corregir", reference};
  args.insert(args.end(), students.begin(), students.end());
  const testing::CommandLineRun got = RunWithInput(args);
  // Any unread file raises the exit code to 2, but the reasons are in the table, so the error
  // output stays empty.
  EXPECT_EQ(got.exit_code, 2) << "a file was not read";
  EXPECT_EQ(got.err, "");
  std::istringstream lines(got.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) {
    rows.push_back(line);
  }
  // A heading, one row for each of the five students and the line of totals.
  ASSERT_EQ(rows.size(), 7u) << got.out;
  EXPECT_EQ(rows[0].substr(rows[0].find("correcta")),
            "correcta  nota  acepta de más  rechaza de más  motivo");
  // The paths differ in length from run to run, so each row is cut where the heading's «correcta»
  // begins. That offset is in bytes, which fits the rows as long as the path takes one byte for
  // each column.
  const auto row_of = [&](std::size_t i) {
    // The file's column is as wide as the longest path.
    return rows[i].substr(rows[0].find("correcta"));
  };
  EXPECT_EQ(row_of(1),
            "sí        10,0                                 acepta el mismo "
            "lenguaje que la referencia");
  EXPECT_EQ(row_of(2),
            "no         6,4  λ                              con el estado P no "
            "final sería correcta");
  // The reason keeps the file's path and a line number: the file ends at its second line, before
  // any table.
  EXPECT_NE(rows[3].find(students[2] + ":2: falta la tabla"), std::string::npos)
      << rows[3];
  EXPECT_EQ(rows[3].find(" sí "), std::string::npos);
  EXPECT_NE(rows[4].find(students[3] + ": no existe"), std::string::npos);
  // b*a: right on all but the strings with an «a» before the last.
  EXPECT_EQ(row_of(5).substr(0, row_of(5).find("»") + 2),
            "no         9,4                 «aa»");
  // The right one is ana.txt, the wrong ones luis.txt and eva.txt, and the unread ones roto.txt
  // and falta.txt.
  EXPECT_EQ(rows[6], "5 ficheros: 1 correcto, 2 incorrectos, 2 sin leer");
  EXPECT_EQ(rows[1].substr(0, students[0].size()), students[0]);
  EXPECT_EQ(rows[5].substr(0, students[4].size()), students[4]);
}

TEST_F(GradingCommandLineTest, CsvRowsAsBatchGivesThem) {
  const std::string reference = File("ref.txt", kGradingReference);
  const std::string ana = File("ana.txt", kGradingRenamed);
  const std::string luis = File("luis.txt", kGradingOneTooMany);
  const std::string missing = Missing("falta.txt");
  // The option comes after the files here and before --corregir in the second run, so both
  // positions are covered. This form has commas, a point in the mark and λ without quotation
  // marks; an unread file leaves four fields empty and puts its reason in the last.
  const testing::CommandLineRun csv =
      RunWithInput({"--corregir", reference, ana, luis, missing, "--csv"});
  EXPECT_EQ(csv.exit_code, 2);
  EXPECT_EQ(
      csv.out,
      "fichero,correcta,nota,acepta de más,rechaza de más,motivo\r\n" + ana +
          ",sí,10.0,,,acepta el mismo lenguaje que la referencia\r\n" + luis +
          ",no,6.4,λ,,con el estado P no final sería correcta\r\n" + missing +
          ",,,,," + missing + ": no existe\r\n");
  const testing::CommandLineRun sheet =
      RunWithInput({"--csv-hoja", "--corregir", reference, luis});
  // A wrong student is no failure of the run: with every file read, grading ends with 0, where
  // --comparar would give 1 for the same pair.
  EXPECT_EQ(sheet.exit_code, 0);
  // The literal is split after the byte order mark because a hexadecimal escape takes as many
  // digits as follow it: the «f» of «fichero» would be read as part of \xBF. This form separates
  // fields with semicolons, which leaves the comma free for the decimals.
  EXPECT_EQ(sheet.out,
            "\xEF\xBB\xBF"
            "fichero;correcta;nota;acepta de más;rechaza de más;motivo\r\n" +
                luis +
                ";no;6,4;λ;;con el estado P no final sería correcta\r\n");
}

#if !defined(__EMSCRIPTEN__)
TEST_F(GradingCommandLineTest, AWorkbookAsBatchGivesOne) {
  const std::string reference = File("ref.txt", kGradingReference);
  const testing::CommandLineRun book = RunWithInput(
      {"--corregir", reference, File("luis.txt", kGradingOneTooMany),
       Missing("falta.txt"), "--hoja"});
  EXPECT_EQ(book.exit_code, 2);
  EXPECT_EQ(book.err, "");
  // A zip file: its local header's signature first.
  EXPECT_EQ(book.out.substr(0, 4), "PK\x03\x04");
  EXPECT_GT(book.out.size(), 1000u);
}
#endif

// The rows must come out in the order of the arguments, whichever thread finishes first. Sixty
// files on eight threads give the threads room to finish out of order.
TEST_F(GradingCommandLineTest, OneThreadAndManyWriteTheSameBytes) {
  const std::string reference = File("ref.txt", kGradingReference);
  // The fixed seed makes the sixty files the same in every run, so a difference between one thread
  // and eight can be repeated.
  std::mt19937 random(7);
  std::vector<std::string> args = {"--corregir", reference};
  for (int i = 0; i < 60; ++i) {
    // Random two- and three-state automata over «a» and «b», and now and
    // then a file that does not read.
    std::string text = "estados: P Q R\ninicial: P\nfinales:";
    for (const char* state : {" P", " Q", " R"}) {
      if (random() % 2 == 0) {
        text += state;
      }
    }
    text += "\nclase a = a\nclase b = b\ntabla:\n   a  b\n";
    for (const char* state : {"P", "Q", "R"}) {
      text += state;
      for (int c = 0; c < 2; ++c) {
        // One draw in four gives «-», no move, so many of the tables are incomplete. With the
        // final states drawn too, possibly none, the students range from empty languages to full
        // ones.
        text += std::string("  ") + "PQR-"[random() % 4];
      }
      text += "\n";
    }
    if (random() % 10 == 0) {
      text = "estados:";
    }
    args.push_back(File("alumno" + std::to_string(i) + ".txt", text));
  }
  for (const char* form : {"--csv", "--csv-hoja", ""}) {
    std::vector<std::string> one = args;
    std::vector<std::string> many = args;
    one.insert(one.end(), {"--hilos", "1"});
    many.insert(many.end(), {"--hilos", "8"});
    // With no form to name, the option is left out altogether and the plain table is compared.
    if (*form != '\0') {
      one.emplace_back(form);
      many.emplace_back(form);
    }
    const testing::CommandLineRun by_one = RunWithInput(one);
    const testing::CommandLineRun by_many = RunWithInput(many);
    EXPECT_EQ(by_one.out, by_many.out) << form;
    EXPECT_EQ(by_one.exit_code, by_many.exit_code) << form;
    // Two runs that both failed with little or no output would also be equal. At least 1200 bytes,
    // twenty for each student, shows that there were rows to compare.
    EXPECT_GT(by_one.out.size(), 60u * 20u) << form;
  }
}

TEST_F(GradingCommandLineTest, UsageErrors) {
  const std::string reference = File("ref.txt", kGradingReference);
  struct Case {
    std::vector<std::string> args;
    std::string first_line;
  };
  // An expression fills a place just as a file does: with --comparar the third side given is the
  // one named as left over, be it a path or «b». With --corregir the expression can only be the
  // reference and must follow the option, so one written before it is refused.
  const std::vector<Case> cases = {
      {{"--comparar", reference}, "zorvelan: a --comparar le falta B"},
      {{"--comparar"}, "zorvelan: a --comparar le falta A B"},
      {{"--comparar", reference, reference, reference},
       "zorvelan: --comparar compara dos autómatas, A y B: sobra «" +
           reference + "»"},
      {{"--corregir", reference},
       "zorvelan: a --corregir le falta algún ALUMNO"},
      {{"--comparar", "--expresion", "a"}, "zorvelan: a --comparar le falta B"},
      {{"--comparar", reference, "--expresion", "a", "--expresion", "b"},
       "zorvelan: --comparar compara dos autómatas, A y B: sobra «b»"},
      {{"--comparar", "--expresion", "a", reference, reference},
       "zorvelan: --comparar compara dos autómatas, A y B: sobra «" +
           reference + "»"},
      {{"--corregir", "--expresion", "a"},
       "zorvelan: a --corregir le falta algún ALUMNO"},
      {{"--expresion", "a", "--corregir", reference, reference},
       "zorvelan: --corregir toma una expresión solo como REF: --corregir "
       "--expresion EXPR ALUMNO..."},
      {{"--corregir", "--expresion", "a", "--expresion", "b", reference},
       "zorvelan: --expresion se da una sola vez"},
      {{"--comparar", "--expresion"},
       "zorvelan: a --expresion le falta la EXPR"},
      {{"--corregir", reference, reference, "--automata", reference},
       "zorvelan: --corregir y --automata no se pueden usar juntas"},
      {{"--comparar", reference, reference, "--csv"},
       "zorvelan: --csv solo vale con --lote"},
      {{"--corregir", reference, reference, "--hilos", "0"},
       "zorvelan: --hilos: «0» no es un número de hilos de 1 a 1024"},
      {{"--corregir", reference, reference, "--comparar", reference},
       "zorvelan: --comparar y --corregir no se pueden usar juntas"},
      {{"--corregir", Missing("nada.txt"), reference},
       "zorvelan: --corregir: la referencia no se puede usar: " +
           Missing("nada.txt") + ": no existe"},
  };
  for (const Case& c : cases) {
    const testing::CommandLineRun got = RunWithInput(c.args);
    EXPECT_EQ(got.exit_code, 2) << c.first_line;
    // Just the first line is compared, so the error output may go on after it. Without a line end,
    // find gives npos and substr takes the whole text.
    EXPECT_EQ(got.err.substr(0, got.err.find('\n')), c.first_line);
    EXPECT_EQ(got.out, "") << c.first_line;
  }
}

}  // namespace
}  // namespace zorvelan
