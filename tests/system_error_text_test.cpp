// SPDX-License-Identifier: GPL-3.0-or-later
// The system's errors in Spanish, from the program's own table: the same
// words whatever the locale, and the number only for an error it lacks.
#include "platform/system_error_text.hpp"

#include <gtest/gtest.h>

#include <cerrno>

namespace zorvelan {
namespace {

TEST(SystemErrorTextTest, CommonErrorsHaveTheirReason) {
  struct Row {
    int error;
    const char* text;
  };
  const Row rows[] = {
      {ENOENT, "no existe"},
      {EACCES, "permiso denegado"},
      {EISDIR, "es un directorio"},
      {ENOTDIR, "una parte del camino no es un directorio"},
      {ENAMETOOLONG, "nombre demasiado largo"},
      {ELOOP, "demasiados enlaces simbólicos"},
      {EIO, "error de entrada/salida"},
      {ENOSPC, "no queda espacio en el dispositivo"},
      {EPIPE, "tubería rota"},
      {EBADF, "descriptor de fichero no válido"},
      {EROFS, "sistema de ficheros de solo lectura"},
      {EDQUOT, "cuota de disco superada"},
      {EFBIG, "fichero demasiado grande"},
      {ENXIO, "no existe el dispositivo o la dirección"},
      {EMFILE, "demasiados ficheros abiertos"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SystemErrorText(row.error), row.text) << row.error;
  }
}

TEST(SystemErrorTextTest, AnErrorNotInTheTableGivesItsNumber) {
  EXPECT_EQ(SystemErrorText(ECHILD),
            "error " + std::to_string(ECHILD) + " del sistema");
  EXPECT_EQ(SystemErrorText(99999), "error 99999 del sistema");
}

}  // namespace
}  // namespace zorvelan
