#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make help` lists every target the Makefile declares, one line each that
# fits a terminal, and names no target the Makefile lacks; it needs nothing
# built or installed first.
# Usage: make_help_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
source "$(dirname "$0")/test_lib.sh"

export LC_ALL=C.UTF-8
makefile="$source_dir/Makefile"
# Run as from a shell, not as a child of the make that runs the tests.
unset MAKEFLAGS MFLAGS MAKELEVEL
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
listing=$(make --no-print-directory -s -C "$source_dir" help 2>"$errors")
status=$?
[ "$status" -eq 0 ] || fail "make help ends with $status: $(cat "$errors")"
[ ! -s "$errors" ] || fail "make help complains: $(cat "$errors")"
[ -n "$listing" ] || fail "make help prints nothing"

declared=$(sed -n 's/^\.PHONY://p' "$makefile" | tr ' ' '\n' | sed '/^$/d' | sort -u)
defined=$(sed -nE 's/^([a-z][a-z-]*):.*/\1/p' "$makefile" | sort -u)
listed=$(sed -nE 's/^make ([a-z][a-z-]*) .*/\1/p' <<<"$listing" | sort)

while read -r target; do
  [ -n "$target" ] || continue
  grep -qx -- "$target" <<<"$declared" || fail "$target is a rule but not .PHONY"
done <<<"$defined"
while read -r target; do
  [ -n "$target" ] || continue
  [ "$(grep -cx -- "$target" <<<"$listed")" -eq 1 ] ||
    fail "make help does not list $target once"
done <<<"$declared"
while read -r target; do
  [ -n "$target" ] || continue
  grep -qx -- "$target" <<<"$declared" || fail "make help lists $target, which the Makefile lacks"
done <<<"$listed"
while IFS= read -r line; do
  [ "${#line}" -le 79 ] || fail "wider than 79 columns: $line"
done <<<"$listing"
# A recipe of echo lines only: no prerequisite, nothing built or installed.
grep -qE '^help:[[:space:]]*$' "$makefile" || fail "help has prerequisites"

finish "make help lists the Makefile's $(wc -l <<<"$declared") targets"
