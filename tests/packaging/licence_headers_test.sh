#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file that opens with a comment names its licence there, on
# its first line (after a #! line or a roff coding line), and the licence
# text itself is in the tree.
#   licence_headers_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
tag="SPDX-License-Identifier: GPL-3.0-or-later"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

[ -f "$source_dir/LICENSE" ] || fail "no LICENSE"
grep -q "GNU GENERAL PUBLIC LICENSE" "$source_dir/LICENSE" ||
  fail "LICENSE is not the GPL"
grep -q "Version 3, 29 June 2007" "$source_dir/LICENSE" ||
  fail "LICENSE is not version 3 of the GPL"

# The program's own folders; fuzz inputs, test data, examples and the
# browser tests' installed packages are not source files.
while IFS= read -r -d '' file; do
  head=$(head -c 600 "$file")
  # A C++ or JavaScript file's header is a // comment; a line starting
  # with # there is the preprocessor's.
  case "$file" in
    *.cpp | *.hpp | *.js) [[ "$head" == '//'* ]] || continue ;;
    *) [[ "$head" == '#'* || "$head" == '<!doctype'* || "$head" == "'\\\""* ]] || continue ;;
  esac
  lines=$(head -n 3 "$file")
  [[ "$lines" == *"$tag"* ]] || fail "no licence line in ${file#"$source_dir"/}"
done < <(find "$source_dir" \
  \( -path "$source_dir/build*" -o -path "$source_dir/.git" \
     -o -path "$source_dir/fuzz/corpus" -o -path "$source_dir/tests/data" \
     -o -path "$source_dir/examples" -o -name node_modules \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.js' -o -name '*.sh' \
     -o -name '*.cmake' -o -name 'CMakeLists.txt' -o -name 'Makefile' \
     -o -name '*.html' -o -name '*.1' \) -print0)
exit $failed
