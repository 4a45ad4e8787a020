// SPDX-License-Identifier: GPL-3.0-or-later
// A screen of cells as an SVG picture: each cell 9 x 16, in the PC's 16
// colours, with the code page 437 glyphs. Frames and blocks are drawn as
// lines and rectangles, so the picture does not depend on the viewer's font.
#pragma once

#include <string>

#include "platform/device.hpp"

namespace zorvelan::pictures {

[[nodiscard]] std::string ScreenSvg(const VideoPage& page);

}  // namespace zorvelan::pictures
