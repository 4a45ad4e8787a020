// SPDX-License-Identifier: GPL-3.0-or-later
// Text added at the end of a named report file that is created when missing
// and never truncated, as a report that grows over many runs, and many
// students' sessions at once, wants. The file is opened without blocking
// (a FIFO or a device planted in its place is refused, never waited on),
// must be a regular file, and may be a symbolic link only of the user's
// own: a link someone else planted in a shared folder is refused. Each
// append takes an exclusive lock, under which the caller sees the file as
// it stands (so that a header is written once, and a last line without its
// end is ended first) and says what to add.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorvelan {

// Why a file was refused before anything was written to it.
enum class AppendRefusal : std::uint8_t {
  kNone,
  kNotRegular,   // a FIFO, a device, a socket or a folder
  kForeignLink,  // a symbolic link owned by another user
  kLocked,       // another program held the lock for longer than kLockWait
};

struct AppendOutcome {
  int error =
      0;  // the errno of the step that failed (open, read, write, close)
  AppendRefusal refusal = AppendRefusal::kNone;

  [[nodiscard]] bool ok() const {
    return error == 0 && refusal == AppendRefusal::kNone;
  }
};

// The file as it stands under the lock.
struct FileSoFar {
  // The whole file when it was asked for, else its first kHeadBytes; empty
  // when the file could not be read (one the user may only append to).
  std::string text;
  bool readable = true;
  std::uint64_t size = 0;
  // Its last byte is a line end, or it is empty; assumed so when it cannot
  // be read.
  bool ends_in_line_end = true;
};

// How much of the file's start FileSoFar holds when the whole is not asked.
inline constexpr std::size_t kHeadBytes = 4096;
// How long an append waits for another program's lock, in milliseconds:
// a session holds it only while it writes a row.
inline constexpr int kLockWaitMs = 2000;

// Appends what `compose` makes of the file at `path` as it stands, under
// an exclusive lock, creating the file (for reading and writing by
// everyone the umask lets) when it does not exist. `read_whole`: compose
// sees the whole file, not only its start. Through no shell.
[[nodiscard]] AppendOutcome AppendUnderLock(
    const std::string& path, bool read_whole,
    const std::function<std::string(const FileSoFar&)>& compose);

}  // namespace zorvelan
