// SPDX-License-Identifier: GPL-3.0-or-later
// Short labels that keep names apart: where a panel has no room for every
// state's whole name, each long name is shortened to its start, a "~" and
// its end, with as much of the end as it takes for no two labels to read
// the same ("Cuenta00" ... "Cuenta07" in four characters: "Cu~0" ...
// "Cu~7"). The "~" says a label was shortened, so nothing is cut unseen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zorvelan {

// A name shortened to `width` characters: its first characters, "~" and
// its last `tail`; a name that fits is kept whole. Needs width > tail.
[[nodiscard]] std::string ShortLabel(const std::string& name, std::size_t width,
                                     std::size_t tail);

// Each of `names` in at most `width` characters, no two alike: the names
// themselves where all fit, else ShortLabel with the shortest tail that
// keeps them apart. None when no tail does (two names alike but for their
// middles), or `width` is under 2.
[[nodiscard]] std::optional<std::vector<std::string>> ShortDistinctLabels(
    const std::vector<std::string>& names, std::size_t width);

}  // namespace zorvelan
