# Sourced by the packaging tests: `options_of BINARY` prints, one a line,
# every option that BINARY's --ayuda lists.
options_of() {
  "$1" --ayuda | sed -nE 's/^  (-[^ ]+( [^ ]+)*) {2,}.*/\1/p' |
    grep -oE -- '(^|[ ,])--?[a-z]+' | tr -d ' ,' | sort -u
}
