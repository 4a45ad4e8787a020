// SPDX-License-Identifier: GPL-3.0-or-later
// One row per error a file, a pipe or a terminal can give a line tool; the
// texts are short, lower case, and read after a colon.
#include "platform/system_error_text.hpp"

#include <array>
#include <cerrno>
#include <string_view>

namespace zorvelan {
namespace {

struct SystemErrorRow {
  int error_number;
  std::string_view text;
};

// clang-format off
constexpr std::array<SystemErrorRow, 28> kSystemErrors = {{
    {ENOENT,       "no existe"},
    {EACCES,       "permiso denegado"},
    {EPERM,        "operación no permitida"},
    {EISDIR,       "es un directorio"},
    {ENOTDIR,      "una parte del camino no es un directorio"},
    {ENAMETOOLONG, "nombre demasiado largo"},
    {ELOOP,        "demasiados enlaces simbólicos"},
    {EIO,          "error de entrada/salida"},
    {ENOSPC,       "no queda espacio en el dispositivo"},
    {EDQUOT,       "cuota de disco superada"},
    {EFBIG,        "fichero demasiado grande"},
    {EROFS,        "sistema de ficheros de solo lectura"},
    // A closed standard stream: `>&-` or `<&-` in the shell.
    {EBADF,        "descriptor de fichero no válido"},
    // The reader of a pipe has gone (seen only with SIGPIPE ignored).
    {EPIPE,        "tubería rota"},
    // A device file whose device is not there.
    {ENXIO,        "no existe el dispositivo o la dirección"},
    {ENODEV,       "no existe el dispositivo"},
    {EMFILE,       "demasiados ficheros abiertos"},
    {ENFILE,       "demasiados ficheros abiertos en el sistema"},
    {ENOMEM,       "no queda memoria"},
    {EAGAIN,       "recurso no disponible por ahora"},
    {EINTR,        "llamada interrumpida"},
    {EINVAL,       "argumento no válido"},
    {ETXTBSY,      "fichero de texto ocupado"},
    {EOVERFLOW,    "valor demasiado grande para el tipo de datos"},
    {ECONNRESET,   "conexión cerrada por el otro extremo"},
    {ETIMEDOUT,    "se agotó el tiempo de espera"},
    {ESTALE,       "fichero de red caducado"},
    {ENOTCONN,     "sin conexión"},
}};
// clang-format on

}  // namespace

std::string SystemErrorText(int error_number) {
  for (const SystemErrorRow& row : kSystemErrors) {
    if (row.error_number == error_number) {
      return std::string(row.text);
    }
  }
  return "error " + std::to_string(error_number) + " del sistema";
}

}  // namespace zorvelan
