// SPDX-License-Identifier: GPL-3.0-or-later
// The audio library's file-writing driver, pointed at a file of this test's
// own: what the speaker plays is written there, block after block, as the
// driver's thread paces itself to about real time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorvelan::testing {

// Names the audio driver the next speaker opens ("disk", or one that does
// not exist).
void UseAudioDriver(const char* name);

class DiskAudio {
 public:
  // Chooses the driver and the file; an AudioSpeaker made afterwards
  // writes there from the moment it opens the device (its first tone).
  DiskAudio();
  ~DiskAudio();
  DiskAudio(const DiskAudio&) = delete;
  DiskAudio& operator=(const DiskAudio&) = delete;

  // What was written, once the speaker has closed the device: signed 16-bit
  // samples in the machine's byte order, one channel.
  std::vector<std::int16_t> Samples() const;
  // How much the driver has written so far.
  std::uintmax_t BytesWritten() const;

 private:
  std::filesystem::path path_;
};

}  // namespace zorvelan::testing
