#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page: groff and man render it without a single warning, it has
# every section a reader looks for, its OPCIONES describe every option that
# the program's --ayuda lists, and its header names the program's version.
# Usage: man_page_test.sh PAGE BINARY
set -uo pipefail
page=$1
binary=$2
source "$(dirname "$0")/test_lib.sh"

export LC_ALL=C.UTF-8
warnings=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns:"$'\n'"$warnings"
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns:"$'\n'"$warnings"
fi

# The page as a reader sees it, without the bold and underline overstrikes.
text=$(groff -k -man -Tutf8 -P-cbou "$page")
for section in NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES TECLAS SALIDA ENTORNO EJEMPLOS; do
  grep -qx "$section" <<<"$text" || fail "no section $section"
done

options=$(sed -n '/^OPCIONES$/,/^TECLAS$/p' <<<"$text")
while read -r option; do
  grep -qE -- "(^|[ ,])$option([ ,=]|$)" <<<"$options" ||
    fail "OPCIONES does not describe $option"
done < <(options_of "$binary")

version=$("$binary" --version)
grep -q "\"$version\"" "$page" || fail "the header does not name \"$version\""

finish "the manual page is clean and complete"
