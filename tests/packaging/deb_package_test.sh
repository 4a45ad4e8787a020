#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from this build into a scratch folder:
# its name and control fields (Depends as dpkg-shlibdeps found them, the
# audio library recommended when it is not linked, a description that tells
# what every option does), the files it holds, the licence in its copyright, a
# stripped binary that runs from a scratch root unpacked with dpkg -x, and,
# with --lintian, no errors from lintian.
# Usage: deb_package_test.sh BUILD_DIR [--lintian]
set -uo pipefail
build=$1
run_lintian=${2:-}
source "$(dirname "$0")/test_lib.sh"
export LC_ALL=C.UTF-8

new_scratch
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" \
  >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
deb="$scratch/zorvelan_2.0-1_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  ls "$scratch"
  echo "FAIL: no $(basename "$deb")"
  exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zorvelan ] || fail "Package: $(field Package)"
[ "$(field Version)" = 2.0-1 ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == "Equipo Zorvelan <"*">" ]] ||
  fail "Maintainer: $(field Maintainer)"
# dpkg-shlibdeps found the C library, the terminal library and the
# workbook's library.
for library in libc6 libncursesw6 libxlsxwriter4; do
  [[ ", $(field Depends)" == *", $library "* ]] ||
    fail "Depends lacks $library: $(field Depends)"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
for file in usr/bin/zorvelan usr/share/man/man1/zorvelan.1.gz \
  usr/share/bash-completion/completions/zorvelan \
  usr/share/doc/zorvelan/copyright usr/share/doc/zorvelan/changelog.Debian.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
# The description tells what every option of --ayuda does, in its words.
declare -A described=(
  [--silencio]="sin sonido" [--pasos]="detenerse ante cada carácter"
  [--rapido]="diez veces más deprisa" [--tabla]="tabla de transiciones"
  [--traza]="traza de una línea" [--grafo]="grafo de Graphviz"
  [--lote]="cada línea de un fichero" [--csv]="CSV"
  [--hoja]="libro .xlsx" [--csv-hoja]="hoja de cálculo en español"
  [--hilos]="varios hilos"
  [--automata]="autómata del profesor" [--como-fichero]="forma de fichero"
  [--practica]="prediga cada paso" [--informe]="informe en CSV"
  [--alumno]="qué alumno practicó" [--ejercicios]="líneas que pone el profesor"
  [--sin-esc]="sin saltarse pasos" [--informe-hoja]="para una hoja de cálculo"
  [--comparar]="Compara dos autómatas" [--corregir]="corrige los autómatas"
  [--afn]="autómatas no deterministas" [--expresion]="expresiones regulares"
  [--determinista]="construcción de subconjuntos"
  [--minimo]="autómata mínimo" [--a-expresion]="da una expresión regular"
  [--jff]="fichero de JFLAP"
)
description=$(field Description | tr -s ' \n' '  ')
while read -r option; do
  case "$option" in -h | --ayuda | --help | --version) continue ;; esac
  words=${described[$option]:-}
  [ -n "$words" ] || fail "this test does not know how the description tells $option"
  [ -z "$words" ] || [[ "$description" == *"$words"* ]] ||
    fail "the description does not tell what $option does (\"$words\")"
done < <(options_of "$root/usr/bin/zorvelan")

# The licence, in Debian's machine-readable form, pointing at the text
# Debian ships instead of holding it.
copyright="$root/usr/share/doc/zorvelan/copyright"
[ "$(head -1 "$copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "copyright is not machine-readable: $(head -1 "$copyright")"
[ "$(grep -c '^License: GPL-3+$' "$copyright")" -eq 2 ] ||
  fail "copyright does not put every file under GPL-3+ with its text"
grep -q '"/usr/share/common-licenses/GPL-3"' "$copyright" ||
  fail "copyright does not point at /usr/share/common-licenses/GPL-3"
# Sound needs the audio library; opened at run time, it is recommended.
if ! objdump -p "$root/usr/bin/zorvelan" | grep -q 'NEEDED *libSDL2'; then
  [[ ", $(field Recommends)" == *", libsdl2-2.0-0"* ]] ||
    fail "the audio library is neither linked nor recommended: Recommends: $(field Recommends)"
fi
file -b "$root/usr/bin/zorvelan" | grep -q ', stripped' ||
  fail "the binary is not stripped: $(file -b "$root/usr/bin/zorvelan")"
version=$("$root/usr/bin/zorvelan" --version)
status=$?
[ "$status" -eq 0 ] && [ "$version" = "Zorvelan 2.0" ] ||
  fail "the unpacked binary's --version says \"$version\" with status $status"
warnings=$(zcat "$root/usr/share/man/man1/zorvelan.1.gz" |
  LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the packed manual page: $warnings"

if [ "$run_lintian" = --lintian ]; then
  report=$(lintian --no-tag-display-limit "$deb" 2>/dev/null)
  echo "$report"
  if grep -q '^E: ' <<<"$report"; then
    fail "lintian reports errors"
  fi
fi

finish "the package $(basename "$deb") holds a working program"
