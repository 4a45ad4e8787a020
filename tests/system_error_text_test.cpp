// SPDX-License-Identifier: GPL-3.0-or-later
// The system's errors in Spanish, as a user meets them: each one made to
// happen by a real call (a missing file, a directory, a full disk, a pipe
// with no reader...), and the reason read from the error number the call
// left, whatever the locale. The number is given only for an error the
// program's table lacks.
#include "platform/system_error_text.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

// The error number a call that fails leaves; 0 when it did not fail.
int ErrorOfCall(const std::function<int()>& call) {
  errno = 0;
  const int result = call();
  return result < 0 ? errno : 0;
}

int OpenFor(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
  }
  return fd;
}

TEST(SystemErrorTextTest, RealFailuresAreSaidInSpanish) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node's file system gives its own error numbers";
#endif
  const testing::ScratchFolder scratch;
  const std::string dir = scratch.path();
  const std::string file = scratch.File("notas.txt", "1\n");
  std::filesystem::create_symlink(dir + "/loop-a", dir + "/loop-b");
  std::filesystem::create_symlink(dir + "/loop-b", dir + "/loop-a");
  struct Row {
    const char* name;
    std::function<int()> call;
    const char* reason;
  };
  const Row rows[] = {
      {"a missing file", [&] { return OpenFor(dir + "/falta", O_RDONLY); },
       "no existe"},
      {"a directory written", [&] { return OpenFor(dir, O_WRONLY); },
       "es un directorio"},
      {"a file as a folder", [&] { return OpenFor(file + "/x", O_RDONLY); },
       "una parte del camino no es un directorio"},
      {"a name too long",
       [&] { return OpenFor(dir + "/" + std::string(5000, 'n'), O_RDONLY); },
       "nombre demasiado largo"},
      {"a loop of links", [&] { return OpenFor(dir + "/loop-a", O_RDONLY); },
       "demasiados enlaces simbólicos"},
      {"a closed descriptor",
       [] {
         const int fd = dup(STDERR_FILENO);
         close(fd);
         return static_cast<int>(write(fd, "x", 1));
       },
       "descriptor de fichero no válido"},
      {"a full disk",
       [] {
         const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
         const auto written = write(fd, "x", 1);
         close(fd);
         return static_cast<int>(written);
       },
       "no queda espacio en el dispositivo"},
      {"a pipe with no reader",
       [] {
         int ends[2];
         socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
         close(ends[0]);
         // MSG_NOSIGNAL: the error, without the signal that would end the
         // test.
         const auto sent = send(ends[1], "x", 1, MSG_NOSIGNAL);
         close(ends[1]);
         return static_cast<int>(sent);
       },
       "tubería rota"},
      {"a pipe opened to write with no reader",
       [&] {
         const std::string fifo = dir + "/tuberia";
         mkfifo(fifo.c_str(), 0600);
         return OpenFor(fifo, O_WRONLY | O_NONBLOCK);
       },
       "no existe el dispositivo o la dirección"},
      {"too many files open",
       [] {
         rlimit saved{};
         getrlimit(RLIMIT_NOFILE, &saved);
         rlimit none = saved;
         none.rlim_cur = 0;
         setrlimit(RLIMIT_NOFILE, &none);
         const int fd = OpenFor("/dev/null", O_RDONLY);
         const int error = errno;
         setrlimit(RLIMIT_NOFILE, &saved);
         errno = error;
         return fd;
       },
       "demasiados ficheros abiertos"},
      {"a file past its size limit",
       [&] {
         // The signal that would end the process is held off: the write
         // fails instead.
         const auto old_handler = signal(SIGXFSZ, SIG_IGN);
         rlimit saved{};
         getrlimit(RLIMIT_FSIZE, &saved);
         rlimit small = saved;
         small.rlim_cur = 1;
         setrlimit(RLIMIT_FSIZE, &small);
         const int fd = open((dir + "/grande").c_str(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
         const auto written = write(fd, "x", 1) == 1 ? write(fd, "y", 1) : 0;
         const int error = errno;
         close(fd);
         setrlimit(RLIMIT_FSIZE, &saved);
         signal(SIGXFSZ, old_handler);
         errno = error;
         return static_cast<int>(written);
       },
       "fichero demasiado grande"},
      {"a device that is not there",
       [] {
         // A terminal's other end that was never opened.
         return OpenFor("/dev/pts/999999", O_RDONLY);
       },
       "no existe"},
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    std::setlocale(LC_ALL, locale);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " in locale " + locale);
      const int error = ErrorOfCall(row.call);
      ASSERT_NE(error, 0) << "the call did not fail";
      EXPECT_EQ(SystemErrorText(error), row.reason);
    }
  }
  std::setlocale(LC_ALL, "C");
}

// The disk's own failures, which a test cannot cause without a broken or
// read-only disk: said in words, never as a number, nor in the English of
// the C library.
TEST(SystemErrorTextTest, DiskFailuresAreSaidInWords) {
  for (const int error : {EIO, EROFS, EDQUOT}) {
    SCOPED_TRACE(error);
    const std::string text = SystemErrorText(error);
    EXPECT_FALSE(text.starts_with("error " + std::to_string(error)));
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(text, std::strerror(error));
  }
}

TEST(SystemErrorTextTest, APermissionDeniedIsSaid) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node's file system has no permissions";
#endif
  if (geteuid() == 0) {
    GTEST_SKIP() << "permissions hold nobody back who runs as root";
  }
  const testing::ScratchFolder scratch;
  const std::string secret = scratch.File("secreto.txt", "1\n");
  chmod(secret.c_str(), 0);
  EXPECT_EQ(
      SystemErrorText(ErrorOfCall([&] { return OpenFor(secret, O_RDONLY); })),
      "permiso denegado");
}

TEST(SystemErrorTextTest, AnErrorNotInTheTableGivesItsNumber) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no child processes";
#endif
  // A test's process has no child to wait for: a failure no file or stream
  // of the program's ever gives, so the table leaves it out.
  const int error = ErrorOfCall([] { return waitpid(-1, nullptr, WNOHANG); });
  ASSERT_EQ(error, ECHILD);
  EXPECT_EQ(SystemErrorText(error),
            "error " + std::to_string(error) + " del sistema");
  EXPECT_EQ(SystemErrorText(99999), "error 99999 del sistema");
}

}  // namespace
}  // namespace zorvelan
