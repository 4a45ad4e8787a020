// SPDX-License-Identifier: GPL-3.0-or-later
// What the terminal shows, remembered so that presenting a frame sends only
// the cells that changed since the last one. After start and after a resize
// the terminal's picture is unknown and every cell is sent.
#pragma once

#include <optional>
#include <vector>

#include "platform/device.hpp"

namespace zorvelan {

class ShownScreen {
 public:
  // Indexes (0..1999, row after row) of the cells of `wanted` that differ
  // from what is shown, in order; all of them when nothing is known.
  [[nodiscard]] std::vector<int> Changes(const VideoPage& wanted) const;
  // `page` is what the terminal shows now.
  void Shown(const VideoPage& page) { shown_ = page; }
  // The terminal's picture is lost (start, resize, cleared screen).
  void Forget() { shown_.reset(); }

 private:
  std::optional<VideoPage> shown_;
};

}  // namespace zorvelan
