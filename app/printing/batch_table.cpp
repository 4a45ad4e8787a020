// SPDX-License-Identifier: GPL-3.0-or-later
// The table: its header, then each input through the ordered pipeline
// (chunks read in turn, their rows formatted on several threads, their text
// written in the order read, or given its place in that order and written
// there on several threads), then the summaries.
#include "app/printing/batch_table.hpp"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

#include "app/printing/batch_chunks.hpp"
#include "app/printing/batch_rows.hpp"
#include "app/printing/batch_verdicts.hpp"
#include "platform/fd_streams.hpp"
#include "platform/ordered_pipeline.hpp"

namespace zorvelan {
namespace {

// A line that grows past this with no end is judged as it is read.
constexpr std::size_t kLongLineBytes = 4096;
// A chunk's lines at most: a row takes up to some hundred bytes, a line of
// a file of empty lines one, so a chunk's rows stay within some hundred
// kilobytes whatever its lines.
constexpr std::uint64_t kChunkLines = 4096;
// Chunks in flight for each thread: one being formatted while the next is
// read or the last written.
constexpr std::size_t kSlotsPerThread = 2;

struct Slot {
  BatchChunk chunk;
  std::string text;
  BatchCounts counts;
  std::uint64_t offset = 0;  // its place in the file, for a placed write
};

[[nodiscard]] bool Write(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

void FormatChunk(const BatchRows& rows, std::string_view file_cell,
                 Slot& slot) {
  slot.text.clear();
  slot.counts = {};
  RowNumber number(slot.chunk.first_line);
  if (slot.chunk.long_line) {
    rows.AppendRow(slot.text, file_cell, number, *slot.chunk.long_line,
                   slot.counts);
    number.Next();
  }
  // Each line is cut and looked at in one pass: whether it types as it is
  // decides its row's way, and two passes over short lines cost more than
  // one.
  const char* at = slot.chunk.bytes.data();
  const char* const stop = at + slot.chunk.bytes.size();
  while (at != stop) {
    const char* end = at;
    bool typed = true;
    while (end != stop && *end != '\n') {
      typed &= IsPlainByte(*end);
      ++end;
    }
    std::string_view line(at, static_cast<std::size_t>(end - at));
    at = end == stop ? stop : end + 1;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      typed = TypesAsItIs(line);
    }
    rows.AppendRow(slot.text, file_cell, number, line, slot.counts, typed);
    number.Next();
  }
}

}  // namespace

BatchResult WriteBatchTable(std::span<const BatchInput> inputs,
                            std::ostream& out, const BatchOptions& options,
                            const AutomatonDefinition& definition) {
  BatchResult result;
  const bool several = inputs.size() > 1;
  std::size_t file_width = 0;
  if (several) {
    for (const BatchInput& input : inputs) {
      file_width = std::max(file_width, BatchRows::FileWidth(input.name));
    }
  }
  const BatchRows rows(options.format, options.csv, file_width, definition);
  std::string text;
  rows.AppendHeader(text);
  if (!Write(out, text)) {
    result.status = BatchStatus::kWriteFailed;
    return result;
  }

  if (options.rows_at_once && !out.flush()) {
    result.status = BatchStatus::kWriteFailed;
    return result;
  }

  const unsigned threads = PipelineThreads(options.threads);
  std::vector<Slot> slots(threads > 1 ? threads * kSlotsPerThread : 1);
  std::vector<BatchCounts> input_counts(inputs.size());
  // A regular file is written at the chunks' places by the threads that
  // made them: one writer in order would hold the rest back.
  FdOutputBuffer* const file = threads > 1 ? StreamOutputBuffer(out) : nullptr;
  std::optional<std::uint64_t> place;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    ChunkReader reader(*inputs[i].stream, {.block_bytes = kBatchBlockBytes,
                                           .long_line_bytes = kLongLineBytes,
                                           .chunk_lines = kChunkLines});
    const std::string file_cell = rows.FileCell(inputs[i].name);
    if (file != nullptr) {
      place = file->BeginPlacedWrites();
    }
    // Set by the writers, read by the reader.
    std::atomic<bool> write_failed = false;
    OrderedStages stages{
        .read =
            [&](std::size_t slot) {
              return !write_failed.load(std::memory_order_relaxed) &&
                     reader.Next(slots[slot].chunk);
            },
        .work =
            [&](std::size_t slot) {
              FormatChunk(rows, file_cell, slots[slot]);
            },
        .write =
            [&](std::size_t slot) {
              Slot& done = slots[slot];
              if (write_failed.load(std::memory_order_relaxed)) {
                done.text.clear();  // and no place to write it at
                return;
              }
              if (place) {
                done.offset = *place;
                *place += done.text.size();
              } else if (!Write(out, done.text) ||
                         ((options.rows_at_once || done.chunk.input_waits) &&
                          !out.flush())) {
                write_failed.store(true, std::memory_order_relaxed);
                return;
              }
              input_counts[i] += done.counts;
            },
        .finish = nullptr};
    if (place) {
      stages.finish = [&](std::size_t slot) {
        const Slot& done = slots[slot];
        if (!done.text.empty() && !file->WriteAt(done.text, done.offset)) {
          write_failed.store(true, std::memory_order_relaxed);
        }
      };
    }
    RunOrderedPipeline(threads, slots.size(), stages);
    result.counts += input_counts[i];
    if (place && !file->EndPlacedWrites(*place)) {
      write_failed = true;
      // The stream's writes fail from here, and it says why.
      out.setstate(std::ios::badbit);
    }
    if (write_failed.load()) {
      result.status = BatchStatus::kWriteFailed;
      return result;
    }
    if (reader.failed()) {
      result.status = BatchStatus::kReadFailed;
      result.failed_input = i;
      return result;
    }
  }

  text.clear();
  if (options.format == BatchFormat::kText) {
    text += '\n';
    if (several) {
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        rows.AppendSummaryHeading(text, inputs[i].name);
        rows.AppendSummary(text, input_counts[i], "  ");
        text += '\n';
      }
      rows.AppendTotalHeading(text);
      rows.AppendSummary(text, result.counts, "  ");
    } else {
      rows.AppendSummary(text, result.counts, "");
    }
  }
  if (!Write(out, text)) {
    result.status = BatchStatus::kWriteFailed;
  }
  return result;
}

}  // namespace zorvelan
