// SPDX-License-Identifier: GPL-3.0-or-later
// Short labels for the names of an automaton's states or classes, where a
// screen has fewer cells for a name than the name has characters: each
// label no wider than the room, all of them distinct, so that a table cut
// to fit still tells every state from every other. A screen that shows
// labels says what each stands for (a legend) wherever one differs from
// its name. Pure: names in, labels out.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelan {

// A label for each of `names`, in order, at most `width` characters (code
// page 437, one byte each) and all distinct, by the first rule that gives
// that:
//   1. every name itself, when every one fits;
//   2. the shortest distinct part: a name that fits is kept; one that does
//      not loses the start it shares with the other names cut to the same
//      first `width` characters (back to where a word starts: after "_",
//      "-", "." or a blank, or where letters turn to digits or lower case
//      to upper), and is then cut to `width`, less a separator the cut
//      leaves last (Estado_Uno ... Estado_Quince in five give Uno ...
//      Quinc, coma_decimal gives coma);
//   3. the names' places in the list, from "1": wider than `width` when
//      even the numbers do not fit, which the caller then finds too wide.
// `width` 0 counts as 1.
[[nodiscard]] std::vector<std::string> ShortLabels(
    std::span<const std::string> names, std::size_t width);

// Whether any label differs from its name: a screen that shows `labels`
// then needs a legend.
[[nodiscard]] bool NeedsLegend(std::span<const std::string> names,
                               std::span<const std::string> labels);

// One name with its label as a legend gives it, "Estado_Uno (Uno)"; the
// name alone when the label is the name.
[[nodiscard]] std::string LegendEntry(std::string_view name,
                                      std::string_view label);

// `text` fitted to `width` characters: itself when it fits, else cut with
// a final "~" so that the cut shows (the short form of a long file name on
// the PC).
[[nodiscard]] std::string MarkedCut(std::string_view text, std::size_t width);

}  // namespace zorvelan
