// SPDX-License-Identifier: GPL-3.0-or-later
// Text added at the end of a named file that is created when missing and
// never truncated, as a report that grows over many runs wants.
#pragma once

#include <string>
#include <string_view>

namespace zorvelan {

// Appends `text` to the file at `path`, created (for reading and writing by
// everyone the umask lets) when it does not exist, `header` first when the
// file is empty. Opened for appending only, never truncated, through no
// shell. Returns 0, or the errno of the step that failed (open, write or
// close).
[[nodiscard]] int AppendToFile(const std::string& path, std::string_view header,
                               std::string_view text);

}  // namespace zorvelan
