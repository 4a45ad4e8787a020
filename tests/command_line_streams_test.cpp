// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's reads and writes: a failed write in every printing
// mode, a failed read of standard input, names the system refuses, an
// input that is also the output, an exhausted heap, and the FICHERO
// operands wherever they stand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/command_line_parser.hpp"
#include "app/printing/visible_text.hpp"
#include "platform/fd_streams.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::CommandLineRun;
using testing::FileText;
using testing::RunCommandLine;
using testing::RunWithInput;

// One command line for each printing mode.
const std::vector<std::vector<std::string>> kPrintingModes = {
    {"--tabla"},       {"--grafo"},      {"--grafo", "x"},
    {"--traza", "12"}, {"--traza", "x"}, {"--ayuda"},
    {"--version"},     {"--lote"},       {"--lote", "--csv"},
};

// Takes what is written and fails at the first flush, with no system
// error behind it.
class FailingOnFlush : public std::stringbuf {
 protected:
  // A flush of the stream calls this, and -1 makes it set badbit. The writes before it succeed
  // into the string buffer, so a mode that did not flush and check at its end would miss the
  // failure.
  int sync() override { return -1; }
};

// Each mode runs twice: on a descriptor whose error number gives the reason, and on a stream that
// fails with no system error, where the message falls back to a general input/output error.
TEST(CommandLineWritesTest, AFailedWriteIsReportedInEveryMode) {
#if defined(__EMSCRIPTEN__)
  // GTEST_SKIP returns from the test, so what follows is compiled here but not run.
  GTEST_SKIP() << "node has no full disk";
#endif
  for (const auto& args : kPrintingModes) {
    // Adds the second argument, which tells --traza 12 from --traza x in a failure's trace.
    SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
    // A write to this device fails with ENOSPC, the reason spelled out in the message below.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    FdOutputStream out(full);
    std::istringstream in("1\n-2\n");
    std::string err;
    EXPECT_EQ(RunCommandLine(args, in, out, err), kExitUsage);
    EXPECT_EQ(err,
              "zorvelan: error de escritura en la salida estándar: no queda "
              "espacio en el dispositivo\n");
    close(full);

    FailingOnFlush failing;
    std::ostream failing_out(&failing);
    // A new input, since the first run may have used up the other.
    std::istringstream again("1\n");
    EXPECT_EQ(RunCommandLine(args, again, failing_out, err), kExitUsage);
    EXPECT_EQ(err,
              "zorvelan: error de escritura en la salida estándar: error de "
              "entrada/salida\n");
  }
}

// Throws as an exhausted heap does, at the first byte written.
class ExhaustedHeapBuffer : public std::streambuf {
 protected:
  // Single characters arrive here and runs of them in xsputn. Both throw, so it does not matter
  // how a mode writes its first byte.
  int_type overflow(int_type) override { throw std::bad_alloc(); }
  std::streamsize xsputn(const char_type*, std::streamsize) override {
    throw std::bad_alloc();
  }
};

// The exception has to travel from the buffer through the stream and the printing code to
// RunCommandLine, which turns it into an exit code and a message.
TEST(CommandLineHeapTest, AnExhaustedHeapEndsWithItsCodeInEveryMode) {
  for (const auto& args : kPrintingModes) {
    SCOPED_TRACE(args.front());
    ExhaustedHeapBuffer buffer;
    std::ostream out(&buffer);
    // The stream passes the buffer's exception on instead of keeping it.
    out.exceptions(std::ios::badbit);
    std::istringstream in("1\n");
    std::string err;
    // Not the code of a failed write, although the exception comes out of one.
    EXPECT_EQ(RunCommandLine(args, in, out, err), kExitHeapExhausted);
    EXPECT_EQ(err,
              "zorvelan: no queda memoria (error 203, Desbordamiento De La "
              "Memoria Del Montón)\n");
  }
}

// Calls the last handler directly with exceptions made by hand, so no part of the program has to
// be brought to throw them.
TEST(CommandLineHeapTest, WhatEscapesTheProgramIsReported) {
  struct Row {
    const char* name;
    // An exception_ptr holds an exception of any type, which lets one table carry a bad_alloc, a
    // runtime_error and a plain int.
    std::exception_ptr escaped;
    int exit_code;
    std::string err;
  };
  const Row rows[] = {
      {"an exhausted heap", std::make_exception_ptr(std::bad_alloc()),
       kExitHeapExhausted,
       "zorvelan: no queda memoria (error 203, Desbordamiento De La Memoria "
       "Del Montón)\n"},
      {"a standard exception",
       std::make_exception_ptr(std::runtime_error("roto")), kExitInternalError,
       "zorvelan: error interno: roto\n"},
      {"anything else", std::make_exception_ptr(7), kExitInternalError,
       "zorvelan: error interno\n"},
  };
  for (const Row& row : rows) {
    std::ostringstream err;
    // Only the standard exception has a text to add, "roto"; the int gives the bare message, and
    // the exhausted heap has a code of its own.
    EXPECT_EQ(ExitForEscapedException(row.escaped, err), row.exit_code)
        << row.name;
    EXPECT_EQ(err.str(), row.err) << row.name;
  }
}

// The two descriptors fail at the read and not before: one was closed, the other is a directory,
// which can be opened for reading but not read as a file.
TEST(CommandLineReadsTest, AFailedReadOfStandardInputSaysWhy) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node's descriptors are not the kernel's";
#endif
  const testing::ScratchFolder scratch;
  struct Row {
    const char* name;
    bool directory;
    const char* reason;
  };
  const Row rows[] = {
      {"closed", false, "descriptor de fichero no válido"},
      {"a directory", true, "es un directorio"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // For the closed row /dev/null just supplies a descriptor number that was valid a moment ago.
    int fd = open(row.directory ? scratch.path().c_str() : "/dev/null",
                  O_RDONLY | O_CLOEXEC);
    // Once closed, the number is free to be given out again: the row holds as long as nothing else
    // opens a descriptor before the read.
    if (!row.directory) {
      close(fd);
    }
    FdInputStream in(fd, row.directory);
    std::ostringstream out;
    std::string err;
    EXPECT_EQ(RunCommandLine({"--lote"}, in, out, err), kExitUsage);
    // The message counts the rows already written, 0 here because the first read fails.
    EXPECT_EQ(err, std::string("zorvelan: --lote: la lectura de la entrada "
                               "estándar falló (filas escritas: 0): ") +
                       row.reason + "\n");
  }
}

// Each row is a name that exists in a different wrong way or not at all, and the message must give
// the system's reason for that one.
TEST(CommandLineReadsTest, NamesTheSystemRefusesGiveTheirReason) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node's file system gives its own reasons for these names";
#endif
  const testing::ScratchFolder scratch;
  const std::string& dir = scratch.path();
  // The links point at each other, so following either never reaches a file. The first can be made
  // before its target exists, since a symbolic link is not checked when created.
  std::filesystem::create_symlink(dir + "/loop-a", dir + "/loop-b");
  std::filesystem::create_symlink(dir + "/loop-b", dir + "/loop-a");
  // With all permissions taken away not even the owner can open the file, unless it is root.
  const std::string secret = scratch.File("secreto.txt", "1\n");
  std::filesystem::permissions(secret, std::filesystem::perms::none);
  // Longer than a single name may be on the usual file systems, so opening it fails before any
  // search for the file.
  const std::string long_name = dir + "/" + std::string(5000, 'n');
  struct Row {
    const char* name;
    std::string file;
    std::string reason;
  };
  // A vector and not an array, because the last row is added only when it can hold.
  std::vector<Row> rows = {
      {"missing", dir + "/falta.txt", "no existe"},
      {"a directory", dir, "es un directorio"},
      {"a name of 5000 characters", long_name, "nombre demasiado largo"},
      {"a loop of links", dir + "/loop-a", "demasiados enlaces simbólicos"},
  };
  // Permissions hold nobody back who runs as root.
  if (geteuid() != 0) {
    rows.push_back({"no permission", secret, "permiso denegado"});
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Standard input has a valid line, so the empty output checked below also shows that it is not
    // read in place of the file.
    const CommandLineRun got = RunWithInput({"--lote", row.file}, "1\n");
    EXPECT_EQ(got.exit_code, kExitUsage);
    // A quoted name is cut after its first 60 characters.
    const std::string shown = row.file.size() > kQuotedCharacters
                                  ? row.file.substr(0, kQuotedCharacters) + "…"
                                  : row.file;
    // The expected name is cut for all rows alike, as a scratch folder with a long path could pass
    // the limit too.
    EXPECT_EQ(got.err,
              "zorvelan: --lote: «" + shown + "»: " + row.reason + "\n");
    EXPECT_EQ(got.out, "");
  }
}

// The readable file stands between two missing ones: both are reported in the order given, and the
// good one gets no row, so the names are checked before the first row is written.
TEST(CommandLineReadsTest, EveryNameThatCannotBeReadIsReportedAndNoRow) {
  const testing::ScratchFolder scratch;
  const std::string good = scratch.File("bien.txt", "1\n");
  const CommandLineRun got = RunWithInput(
      {"--lote", scratch.path() + "/a", good, scratch.path() + "/b"});
  EXPECT_EQ(got.exit_code, kExitUsage);
  EXPECT_EQ(got.err, "zorvelan: --lote: «" + scratch.path() +
                         "/a»: no existe\nzorvelan: --lote: «" +
                         scratch.path() + "/b»: no existe\n");
  EXPECT_EQ(got.out, "");
}

// If this were let through, the rows appended to the file would become input again, and the table
// would feed on itself.
TEST(CommandLineReadsTest, AnInputThatIsAlsoTheOutputIsRefused) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node's descriptors are not the kernel's";
#endif
  const testing::ScratchFolder scratch;
  const std::string path = scratch.File("notas.txt", "1\n2\n");
  const std::string other = scratch.File("otro.txt", "3\n");
  struct Row {
    const char* name;
    std::vector<std::string> args;
    bool standard_input;  // the file is standard input too
    std::string err;
  };
  const Row rows[] = {
      {"named",
       {"--lote", other, path},
       false,
       "zorvelan: --lote: el fichero «" + path + "» es también la salida\n"},
      {"as standard input",
       {"--lote", "--csv", "-"},
       true,
       "zorvelan: --lote: la entrada estándar es también la salida\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Opened for appending and without O_TRUNC, so the file keeps its two lines and the check at
    // the end can tell whether anything was added.
    const int append = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    FdOutputStream out(append);
    // A second, separate opening of the same file. Input and output have different descriptors, so
    // the two must be recognised as one file and not as one descriptor.
    FdInputStream in(open(path.c_str(), O_RDONLY | O_CLOEXEC), true);
    std::istringstream empty;
    std::string err;
    // The casts are needed because the two stream types are unrelated, and the conditional
    // operator wants one common type.
    EXPECT_EQ(
        RunCommandLine(row.args,
                       row.standard_input ? static_cast<std::istream&>(in)
                                          : static_cast<std::istream&>(empty),
                       out, err),
        kExitUsage);
    EXPECT_EQ(err, row.err);
    close(append);
    EXPECT_EQ(FileText(path), "1\n2\n") << "nothing written";
  }
}

// The FICHERO operands are taken wherever they stand, in their order.
TEST(CommandLineOperandsTest, FilesAreTakenWhereverTheyStand) {
  const testing::ScratchFolder scratch;
  const std::string one = scratch.File("uno.txt", "7\n");
  // The 2x is rejected, hence kExitRejected in the rows that take this file.
  const std::string two = scratch.File("dos.txt", "2x\n");
  const std::string dash = scratch.File("-guion.txt", "8\n");
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int exit_code;
    std::vector<std::string> rows;  // in this order on out
  };
  const Row rows[] = {
      {"file after --csv", {"--lote", "--csv", one}, "", kExitOk, {"\"7\""}},
      {"file first", {one, "--lote", "--csv"}, "", kExitOk, {"\"7\""}},
      {"file between", {"--csv", one, "--lote"}, "", kExitOk, {"\"7\""}},
      {"two files",
       {"--lote", one, two},
       "",
       kExitRejected,
       {"\"7\"", "\"2x\""}},
      {"two files the other way",
       {two, "--lote", one},
       "",
       kExitRejected,
       {"\"2x\"", "\"7\""}},
      {"a minus is standard input",
       {"--lote", one, "-"},
       "5\n",
       kExitOk,
       {"\"7\"", "\"5\""}},
      {"no file is standard input",
       {"--csv", "--lote"},
       "5\n",
       kExitOk,
       {"\"5\""}},
      {"a name like an option after --",
       {"--lote", "--", dash},
       "",
       kExitOk,
       {"\"8\""}},
      {"with the threads",
       {"--hilos", "2", "--lote", one},
       "",
       kExitOk,
       {"\"7\""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandLineRun got = RunWithInput(row.args, row.input);
    EXPECT_EQ(got.exit_code, row.exit_code);
    EXPECT_EQ(got.err, "");
    // Each search starts where the one before matched, which checks the order as well: with
    // two.txt's place first, "7" must be found after "2x". A miss leaves npos, and the searches
    // after it then fail too. The quotes in the strings keep a row's number from matching.
    std::size_t at = 0;
    for (const std::string& shown : row.rows) {
      at = got.out.find(shown, at);
      EXPECT_NE(at, std::string::npos) << shown << "\n" << got.out;
    }
  }
}

TEST(CommandLineOperandsTest, TheParserSortsOperandsFromOptions) {
  // The first argument is the program's name and is skipped. The first -- ends the options, so
  // --tabla, -c and the second -- behind it are operands; a lone minus is one anywhere. As --csv
  // takes no value, the b after it is an operand too.
  const ParsedArguments parsed =
      ParseArguments({"zorvelan", "a", "--lote", "-", "--csv", "b", "--x", "--",
                      "--tabla", "-c", "--"});
  // An unknown option is no failure of the parser: it is collected in its own list for the caller
  // to report.
  EXPECT_EQ(parsed.failure, ParseFailure::kNone);
  EXPECT_EQ(parsed.operands,
            (std::vector<std::string>{"a", "-", "b", "--tabla", "-c", "--"}));
  EXPECT_EQ(parsed.unknown, std::vector<std::string>{"--x"});
  // The counts are indexed by option. The --tabla behind the -- does not count, so its entry stays
  // at 0.
  EXPECT_EQ(parsed.counts[static_cast<std::size_t>(OptionId::kBatch)], 1u);
  EXPECT_EQ(parsed.counts[static_cast<std::size_t>(OptionId::kTable)], 0u);
}

// Errors of the options --lote takes, and what is echoed from outside.
TEST(CommandLineOperandsTest, MessagesQuoteWhatWasGivenAndShowItsControls) {
  // The first line of the message is what is compared; lines after it, such as a hint, are left
  // open.
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string first_err_line;
  };
  const Row rows[] = {
      {"an unknown option with an ESC",
       {"--\x1b[2Jx"},
       "zorvelan: opción desconocida: «--<U+001B>[2Jx»"},
      {"an unknown option with a CSI",
       {"--lote", "-\u009b2J"},
       "zorvelan: opción desconocida: «-<U+009B>2J»"},
      {"a file name turned right to left",
       {"--lote", "--", "a\u202etxt.exe"},
       "zorvelan: --lote: «a<U+202E>txt.exe»: no existe"},
      {"a stray argument with a newline",
       {"1\n2"},
       "zorvelan: argumento inesperado: «1<U+000A>2»"},
      {"an option after -- is a file",
       {"--lote", "--", "--tabla"},
       "zorvelan: --lote: «--tabla»: no existe"},
      {"an empty name",
       {"--lote", ""},
       "zorvelan: --lote: el nombre del FICHERO está vacío"},
      {"csv without --lote", {"--csv"}, "zorvelan: --csv solo vale con --lote"},
      // The file would be --lote's: the option lacks it, not the file.
      {"csv and a file without --lote",
       {"--csv", "f.txt"},
       "zorvelan: --csv solo vale con --lote"},
      {"threads and a file without --lote",
       {"--hilos", "3", "f.txt"},
       "zorvelan: --hilos solo vale con --lote"},
      {"sheet without --lote",
       {"--hoja"},
       "zorvelan: --hoja solo vale con --lote"},
      {"threads without --lote",
       {"--hilos", "2"},
       "zorvelan: --hilos solo vale con --lote"},
      {"csv and sheet",
       {"--lote", "--csv", "--hoja"},
       "zorvelan: --csv y --hoja no se pueden usar juntas"},
      {"no thread count",
       {"--lote", "--hilos"},
       "zorvelan: a --hilos le falta el N"},
      {"zero threads",
       {"--lote", "--hilos", "0"},
       "zorvelan: --hilos: «0» no es un número de hilos de 1 a 1024"},
      {"threads not a number",
       {"--lote", "--hilos=dos"},
       "zorvelan: --hilos: «dos» no es un número de hilos de 1 a 1024"},
      {"too many threads",
       {"--lote", "--hilos", "1025"},
       "zorvelan: --hilos: «1025» no es un número de hilos de 1 a 1024"},
      {"threads twice",
       {"--lote", "--hilos", "1", "--hilos", "2"},
       "zorvelan: --hilos se da una sola vez"},
      {"a value for --lote",
       {"--lote=a.txt"},
       "zorvelan: --lote no lleva valor"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The input is a line that would be accepted, so a run that went on past its error would show
    // a row in the output.
    const CommandLineRun got = RunWithInput(row.args, "1\n");
    EXPECT_EQ(got.exit_code, kExitUsage);
    // With no newline in the message, find gives npos and substr takes it whole. The newline
    // inside the argument 1\n2 does not cut it short, as it is shown by its code.
    EXPECT_EQ(got.err.substr(0, got.err.find('\n')), row.first_err_line);
    EXPECT_EQ(got.out, "");
  }
}

}  // namespace
}  // namespace zorvelan
