// Opening a file for reading, with the system's reason put into Spanish.
#include "platform/input_file.hpp"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zorvelan {
namespace {

std::string ReasonFor(int error) {
  switch (error) {
    case ENOENT:
      return "no existe";
    case EACCES:
    case EPERM:
      return "no hay permiso para leerlo";
    case EISDIR:
      return "es un directorio";
    case ENOTDIR:
      return "una parte del camino no es un directorio";
    case EIO:
      return "error de entrada y salida";
    default:
      return "no se puede leer (error " + std::to_string(error) +
             " del sistema)";
  }
}

}  // namespace

InputFile OpenInputFile(const std::string& path) {
  InputFile file;
  std::error_code status_error;
  if (std::filesystem::is_directory(path, status_error)) {
    file.error = ReasonFor(EISDIR);
    return file;
  }
  errno = 0;
  auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!stream->is_open()) {
    file.error = ReasonFor(errno != 0 ? errno : ENOENT);
    return file;
  }
  file.stream = std::move(stream);
  return file;
}

std::string ReadErrorText() { return ReasonFor(errno != 0 ? errno : EIO); }

}  // namespace zorvelan
