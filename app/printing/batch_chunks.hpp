// SPDX-License-Identifier: GPL-3.0-or-later
// --lote's input cut into chunks of whole lines: read in blocks (never
// mapped, so standard input and pipes read the same way), a byte order
// mark at the start skipped, and a line too long to be kept judged as it
// is read instead. A chunk holds at most a set number of lines, of a block
// and the start of a line, however long the lines are. A block is what the
// input has for now, up to its size: when a pipe or a terminal has given
// all it has, the lines so far are handed out, and the reader says so
// before it waits for more, so that their rows can be written meanwhile.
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
  // The input had nothing more for now after it: what came before is to be
  // written out while the reader waits. Such a chunk may have no lines.
  bool input_waits = false;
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
  // Waits for the input only after a chunk that says it does.
  [[nodiscard]] bool Next(BatchChunk& chunk);
  [[nodiscard]] bool failed() const { return failed_; }

 private:
  enum class Read : std::uint8_t { kSome, kNothingYet, kEnd, kFailed };
  // Reads what the input has (a block at most) after pending_; waits for it
  // when `wait`, else says when there is nothing yet.
  [[nodiscard]] Read ReadBlock(bool wait);

  std::istream& in_;
  ChunkLimits limits_;
  // Bytes read and not yet handed out: whole lines (the first ready_
  // bytes), then the start of a line that a block cut.
  std::string pending_;
  std::size_t ready_ = 0;
  std::optional<LineJudge> judge_;
  std::uint64_t next_line_ = 1;
  bool at_start_ = true;
  // Lines have been handed out (or nothing yet, and the header may wait)
  // since the input last said it had nothing more for now.
  bool unwritten_ = true;
  bool at_end_ = false;
  bool failed_ = false;
};

}  // namespace zorvelan
