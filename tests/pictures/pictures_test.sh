#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures in docs/ are the program's screens as it draws them now:
# made again into a scratch folder, they must equal the committed ones.
# Usage: pictures_test.sh PICTURE_PROGRAM DOCS_FOLDER
set -uo pipefail
program=$1
docs=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$program" "$scratch" || exit 1
failures=0
for picture in pantalla-principal.svg pantalla-ejecucion.svg \
  pasos-identificadores.svg practica-marcada.svg pasos-subconjuntos.svg \
  pasos-afn.svg; do
  if ! cmp -s "$scratch/$picture" "$docs/$picture"; then
    echo "FAIL: docs/$picture is not the screen the program draws now."
    diff "$docs/$picture" "$scratch/$picture" | head -20
    failures=$((failures + 1))
  fi
done
if [ "$failures" -ne 0 ]; then
  echo "Renew them, from the source folder, with: $program docs"
  exit 1
fi
echo "the pictures match the program"
