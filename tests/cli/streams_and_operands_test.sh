#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The zorvelan executable under what a shell can do to it: a full disk, a
# closed standard output or input, a pipe whose reader is gone with SIGPIPE
# ignored, a file past the size limit, standard input a directory, the input appended to itself, names
# the system refuses, FICHERO operands in every order, several of them,
# "--" and "-", and an unknown option holding an ESC.
# Usage: streams_and_operands_test.sh BINARY
set -uo pipefail
binary=$1
source "$(dirname "$0")/../packaging/test_lib.sh"

export LC_ALL=C.UTF-8
unset LANG LANGUAGE TERM
new_scratch
cd "$scratch" || exit 1
printf '7\n' >uno.txt
printf '2x\n' >dos.txt
printf '8\n' >./-guion.txt

# `expect NAME CODE ERR_PATTERN OUT_EXPECTED`: the last run's exit code,
# its standard error (an extended regular expression it must match, or
# empty for none) and, unless "-", its whole standard output.
expect() {
  local name=$1 code=$2 err_pattern=$3 out=$4
  [ "$rc" -eq "$code" ] || fail "$name: exit code $rc, expected $code"
  if [ -z "$err_pattern" ]; then
    [ ! -s err ] || fail "$name: unexpected error: $(cat err)"
  else
    grep -qE -- "$err_pattern" err || fail "$name: error \"$(cat err)\" is not \"$err_pattern\""
  fi
  if [ "$out" != "-" ]; then
    [ "$(cat out)" = "$out" ] || fail "$name: output \"$(head -c 300 out)\""
  fi
}

write_error='^zorvelan: error de escritura en la salida estándar: '
modes=("--tabla" "--grafo" "--grafo x" "--traza 12" "--traza x" "--ayuda"
  "--version" "--lote uno.txt" "--lote --csv dos.txt")
for mode in "${modes[@]}"; do
  read -ra args <<<"$mode"
  "$binary" "${args[@]}" >/dev/full 2>err
  rc=$?
  expect "$mode >/dev/full" 2 "${write_error}no queda espacio en el dispositivo\$" -
  "$binary" "${args[@]}" >&- 2>err
  rc=$?
  expect "$mode >&-" 2 "${write_error}descriptor de fichero no válido\$" -
  # A pipe whose only reader has gone before the first write.
  mkfifo pipe
  exec 3<>pipe 4>pipe
  exec 3<&-
  (trap '' PIPE && exec "$binary" "${args[@]}" >&4 2>err)
  rc=$?
  exec 4>&-
  rm pipe
  expect "$mode into a pipe without a reader" 2 "${write_error}tubería rota\$" -
done

read_error='^zorvelan: --lote: la lectura de la entrada estándar falló \(filas escritas: 0\): '
"$binary" --lote <&- >out 2>err
rc=$?
expect "standard input closed" 2 "${read_error}descriptor de fichero no válido\$" -
"$binary" --lote --csv <"$scratch" >out 2>err
rc=$?
expect "standard input a directory" 2 "${read_error}es un directorio\$" -

cp uno.txt f.txt
"$binary" --lote f.txt >>f.txt 2>err
rc=$?
expect "f >> f" 2 '^zorvelan: --lote: el fichero «f\.txt» es también la salida$' -
[ "$(cat f.txt)" = "7" ] || fail "f >> f: f.txt became \"$(head -c 200 f.txt)\""
"$binary" --lote - <f.txt >>f.txt 2>err
rc=$?
expect "< f >> f" 2 '^zorvelan: --lote: la entrada estándar es también la salida$' -
[ "$(cat f.txt)" = "7" ] || fail "< f >> f: f.txt changed"

long_name=$(printf 'n%.0s' $(seq 5000))
"$binary" --lote "$long_name" >out 2>err
rc=$?
# The name is quoted by its first 60 characters.
expect "a name of 5000 characters" 2 "^zorvelan: --lote: «n{60}…»: nombre demasiado largo\$" ""
ln -s loop-a loop-b
ln -s loop-b loop-a
"$binary" --lote loop-a >out 2>err
rc=$?
expect "a loop of links" 2 '^zorvelan: --lote: «loop-a»: demasiados enlaces simbólicos$' ""

# The operands wherever they stand; the rows of each file in the order
# given.
rows_of() { grep -oE '"(7|2x|8|5)"' out | tr -d '"' | paste -sd' '; }
orders=(
  "--lote --csv uno.txt|0|7"
  "uno.txt --lote --csv|0|7"
  "--csv uno.txt --lote|0|7"
  "--lote uno.txt dos.txt|1|7 2x"
  "dos.txt --csv --lote uno.txt|1|2x 7"
  "--lote uno.txt -|0|7 5"
  "--lote -- -guion.txt|0|8"
)
for row in "${orders[@]}"; do
  IFS='|' read -r line code rows <<<"$row"
  read -ra args <<<"$line"
  printf '5\n' | "$binary" "${args[@]}" >out 2>err
  rc=$?
  expect "$line" "$code" "" -
  [ "$(rows_of)" = "$rows" ] || fail "$line: rows \"$(rows_of)\", expected \"$rows\""
done

# Held to one core (a container's limit, taskset), every thread count
# still gives the table and nothing on standard error.
if command -v taskset >/dev/null && taskset -c 0 true 2>/dev/null; then
  seq 1 20000 >muchas.txt
  "$binary" --lote muchas.txt --hilos 1 >one.out 2>err
  for threads in "" "--hilos 2" "--hilos 8"; do
    # shellcheck disable=SC2086
    taskset -c 0 "$binary" --lote muchas.txt $threads >out 2>err
    rc=$?
    expect "one core, threads ${threads:-of the machine}" 0 "" -
    cmp -s out one.out || fail "one core, threads ${threads:-of the machine}: another table"
  done
fi

# A file past the size limit: the write fails with the same message on one
# thread and on several, which write the file at the chunks' places, and
# the file keeps the start of the table.
seq 1 60000 >limite.txt
"$binary" --lote limite.txt --hilos 1 >whole.out 2>err
for threads in 1 4; do
  (ulimit -f 400 && trap '' XFSZ &&
    exec "$binary" --lote limite.txt --hilos "$threads" >big.out 2>err)
  rc=$?
  expect "past the file size limit, $threads threads" 2 "${write_error}fichero demasiado grande\$" -
  size=$(stat -c %s big.out)
  [ "$size" -gt 0 ] && [ "$size" -le 409600 ] || fail "past the limit, $threads threads: $size bytes"
  cmp -s big.out <(head -c "$size" whole.out) || fail "past the limit, $threads threads: not the table's start"
done

"$binary" $'--\e[31mrojo' >out 2>err
rc=$?
expect "an unknown option with an ESC" 2 '^zorvelan: opción desconocida: «--<U\+001B>\[31mrojo»$' ""
[ "$(wc -l <err)" -eq 2 ] || fail "an unknown option: $(wc -l <err) lines on standard error, not the error and the pointer to --ayuda"
grep -qx 'Pruebe «zorvelan --ayuda» para más información.' err ||
  fail "an unknown option: no pointer to --ayuda"
if grep -q $'\e' err; then fail "an ESC reached standard error"; fi

finish "every stream and every operand is handled as expected"
