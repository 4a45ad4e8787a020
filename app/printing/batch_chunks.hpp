// SPDX-License-Identifier: GPL-3.0-or-later
// --lote's input cut into chunks of whole lines: read in blocks (never
// mapped, so standard input and pipes read the same way), a byte order
// mark at the start skipped, and a line too long to be kept judged as it
// is read instead. A chunk holds at most a set number of lines, of a block
// and the start of a line, however long the lines are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "app/printing/batch_long_line.hpp"

namespace zorvelan {

struct BatchChunk {
  std::uint64_t first_line = 0;  // the number of its first line, from 1
  std::uint64_t line_count = 0;
  // A line too long to be kept, judged; it comes before the bytes' lines.
  std::optional<JudgedLine> long_line;
  // Whole lines, each ending in LF but the input's last, which may not.
  std::string bytes;
};

struct ChunkLimits {
  std::size_t block_bytes = 0;  // read at a time
  // A line whose start grows past this with no end in sight is judged as
  // it is read.
  std::size_t long_line_bytes = 0;
  // Lines in a chunk at most, so that its rows are bounded too.
  std::uint64_t chunk_lines = 0;
};

class ChunkReader {
 public:
  ChunkReader(std::istream& in, const ChunkLimits& limits);

  // Fills `chunk` with the next lines: false when there are none left, at
  // the end or at a failed read (failed()). The chunk's strings are reused.
  [[nodiscard]] bool Next(BatchChunk& chunk);
  [[nodiscard]] bool failed() const { return failed_; }

 private:
  std::istream& in_;
  ChunkLimits limits_;
  // Bytes read and not yet handed out: whole lines (the first ready_
  // bytes), then the start of a line that a block cut.
  std::string pending_;
  std::size_t ready_ = 0;
  std::optional<LineJudge> judge_;
  std::uint64_t next_line_ = 1;
  bool at_start_ = true;
  bool at_end_ = false;
  bool failed_ = false;
};

}  // namespace zorvelan
