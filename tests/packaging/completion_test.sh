#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion, sourced into bash as bash-completion would load it,
# alone and after bash-completion itself: what COMPREPLY holds for a few
# command lines, and that every option of the program's --ayuda completes.
# Usage: completion_test.sh COMPLETION BINARY
set -uo pipefail
completion=$(realpath "$1")
binary=$2
source "$(dirname "$0")/test_lib.sh"

new_scratch
mkdir "$scratch/notas"
touch "$scratch/lineas.txt" "$scratch/lista.csv"

# Completes LINE (the cursor at its end) in a fresh bash that has sourced
# the files given after it; prints COMPREPLY sorted, on one line.
complete_line() {
  local line=$1
  shift
  (cd "$scratch" && bash --norc --noprofile -c '
    for file in "${@:2}"; do source "$file"; done
    read -ra COMP_WORDS <<<"$1"
    [[ "$1" == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$1
    COMP_POINT=${#1}
    registration=$(complete -p zorvelan) || exit 3
    function=$(sed -E "s/.*-F ([^ ]+).*/\1/" <<<"$registration")
    "$function" zorvelan "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd" "
  ' complete_line "$line" "$@")
}

# name | command line | the completions expected
cases=(
  "options starting --t|zorvelan --t|--tabla --traza"
  "one option|zorvelan --sil|--silencio"
  "the long help and its short form|zorvelan -|$(printf '%s\n' -h --ayuda --help --version --silencio --tabla --traza --grafo --pasos --rapido --practica --informe --lote --csv --hoja --hilos --como-fichero --automata --csv-hoja --alumno --ejercicios --sin-esc --informe-hoja --comparar --corregir --afn --expresion --determinista --minimo --a-expresion --jff | sort | paste -sd' ')"
  "no option matches|zorvelan --x|"
  "file names after --automata|zorvelan --automata |lineas.txt lista.csv notas"
  "a file name begun after --automata|zorvelan --automata lis|lista.csv"
  "options after the FICHERO of --automata|zorvelan --automata lista.csv --tr|--traza"
  "file names after --lote|zorvelan --lote |lineas.txt lista.csv notas"
  "a file name begun after --lote|zorvelan --lote li|lineas.txt lista.csv"
  "nothing for the LÍNEA of --traza|zorvelan --traza |"
  "nothing for a LÍNEA that starts with a minus|zorvelan --traza -1|"
  "options again after a --lote file|zorvelan --lote lineas.txt --c|--csv --csv-hoja"
  "more file names after a --lote file|zorvelan --lote lineas.txt |lineas.txt lista.csv notas"
  "file names after an option that goes with --lote|zorvelan --lote --csv li|lineas.txt lista.csv"
  "file names before another option|zorvelan --hoja --lote --hilos 2 l|lineas.txt lista.csv"
  "file names after --|zorvelan --lote -- li|lineas.txt lista.csv"
  "nothing for the N of --hilos|zorvelan --lote --hilos |"
  "options that go with --lote|zorvelan --lote --h|--help --hilos --hoja"
  "a file name for the report of --informe|zorvelan --practica --informe li|lineas.txt lista.csv"
  "file names after --comparar|zorvelan --comparar |lineas.txt lista.csv notas"
  "the second file of --comparar|zorvelan --comparar lista.csv li|lineas.txt lista.csv"
  "the students after the reference of --corregir|zorvelan --corregir lista.csv --csv li|lineas.txt lista.csv"
)

loaders=("$completion")
bash_completion=/usr/share/bash-completion/bash_completion
if [ -r "$bash_completion" ]; then
  loaders+=("$bash_completion $completion")
fi
for loader in "${loaders[@]}"; do
  read -ra files <<<"$loader"
  for row in "${cases[@]}"; do
    IFS='|' read -r name line expected <<<"$row"
    actual=$(complete_line "$line" "${files[@]}")
    [ "$actual" = "$expected" ] ||
      fail "$name (${files[*]}): \"$line\" gives \"$actual\", expected \"$expected\""
  done
  all=" $(complete_line "zorvelan -" "${files[@]}") "
  while read -r option; do
    [[ "$all" == *" $option "* ]] || fail "$option is not completed (${files[*]})"
  done < <(options_of "$binary")
done

finish "every case completes as expected"
