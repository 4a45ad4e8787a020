// SPDX-License-Identifier: GPL-3.0-or-later
// An output that takes everything and keeps nothing, so that a benchmark of
// what the program writes measures the writing and not a terminal or a disk.
#pragma once

#include <streambuf>

namespace zorvelan::bench {

class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    return count;
  }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

}  // namespace zorvelan::bench
