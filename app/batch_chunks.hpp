// --lote's input cut into chunks of whole lines: read in blocks (never
// mapped, so standard input and pipes read the same way), a byte order
// mark at the start skipped, and a line longer than a chunk may hold judged
// as it is read instead of being kept. A chunk holds at most a block and
// the start of a line, however long the lines are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "app/batch_long_line.hpp"

namespace zorvelan {

struct BatchChunk {
  std::uint64_t first_line = 0;  // the number of its first line, from 1
  std::uint64_t line_count = 0;
  // A line too long to be kept, judged; it comes before the bytes' lines.
  std::optional<JudgedLine> long_line;
  // Whole lines, each ending in LF but the input's last, which may not.
  std::string bytes;
};

class ChunkReader {
 public:
  // A line whose start grows past `long_line_bytes` with no end in sight
  // is judged as it is read.
  ChunkReader(std::istream& in, std::size_t block_bytes,
              std::size_t long_line_bytes);

  // Fills `chunk` with the next lines: false when there are none left, at
  // the end or at a failed read (failed()). The chunk's strings are reused.
  [[nodiscard]] bool Next(BatchChunk& chunk);
  [[nodiscard]] bool failed() const { return failed_; }

 private:
  [[nodiscard]] bool Emit(BatchChunk& chunk);

  std::istream& in_;
  std::size_t block_bytes_;
  std::size_t long_line_bytes_;
  std::string carry_;  // the start of a line the last block cut
  std::optional<LineJudge> judge_;
  std::uint64_t next_line_ = 1;
  bool at_start_ = true;
  bool at_end_ = false;
  bool failed_ = false;
};

}  // namespace zorvelan
