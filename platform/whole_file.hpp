// SPDX-License-Identifier: GPL-3.0-or-later
// A small file read whole with read(2), without the standard streams: the
// page reads its report so, and links no iostreams (their locales are a
// large part of a WebAssembly build).
#pragma once

#include <optional>
#include <string>

namespace zorvelan {

// The bytes of the file at `path`, or nothing when it cannot be opened or
// read to its end.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace zorvelan
