# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging tests. `fail MESSAGE` counts a failure and says
# why; `finish MESSAGE` ends the test, saying MESSAGE when nothing failed.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] && echo "$*"
  exit $((failures > 0))
}

# `new_scratch` makes the folder $scratch, removed when the test ends.
new_scratch() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# `options_of BINARY` prints, one a line, every option that BINARY's
# --ayuda lists.
options_of() {
  "$1" --ayuda | sed -nE 's/^  (-[^ ]+( [^ ]+)*) {2,}.*/\1/p' |
    grep -oE -- '(^|[ ,])--?[a-z]+(-[a-z]+)*' | tr -d ' ,' | sort -u
}
