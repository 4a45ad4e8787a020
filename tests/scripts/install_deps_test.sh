#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps on machines of a few kinds, none of which installs
# anything: a PATH of its own holds bash and grep, and stand-ins for id,
# dpkg-query, apt-get and (on some) sudo. The stand-ins say who the user
# is and which packages are missing, and note every call made to them.
# Usage: install_deps_test.sh INSTALL_DEPS
set -uo pipefail
install_deps=$(realpath "$1")
source "$(dirname "$0")/../packaging/test_lib.sh"

new_scratch

# A machine in $scratch/NAME: its PATH folder bin/ and its notes calls.txt.
# USER_ID is what `id -u` says; MISSING the packages dpkg-query does not
# know; SUDO "yes" to have sudo.
make_machine() {
  local name=$1 user_id=$2 missing=$3 sudo=$4
  local dir=$scratch/$name
  mkdir -p "$dir/bin"
  : >"$dir/calls.txt"
  ln -s "$(command -v bash)" "$dir/bin/bash"
  ln -s "$(command -v grep)" "$dir/bin/grep"
  cat >"$dir/bin/id" <<EOF
#!$(command -v bash)
[ "\$1" = -u ] && echo $user_id
EOF
  # dpkg-query -W -f='\${Status}' PACKAGE
  cat >"$dir/bin/dpkg-query" <<EOF
#!$(command -v bash)
for p in $missing; do
  [ "\$p" = "\${!#}" ] && exit 1
done
echo "install ok installed"
EOF
  cat >"$dir/bin/apt-get" <<EOF
#!$(command -v bash)
echo "apt-get \$*" >>"$dir/calls.txt"
EOF
  if [ "$sudo" = yes ]; then
    cat >"$dir/bin/sudo" <<EOF
#!$(command -v bash)
echo "sudo \$*" >>"$dir/calls.txt"
"\$@"
EOF
  fi
  chmod +x "$dir/bin/"*
}

# name | id -u | missing | sudo | exit code | calls (one a line, as "\n")
# | what the output holds (empty: nothing is printed)
cases=(
  "a user without sudo|1000|tmux graphviz|no|1||Missing build packages: tmux graphviz"
  "a user without sudo is told root's command|1000|tmux graphviz|no|1||apt-get update && apt-get install -y tmux graphviz"
  "a user with sudo|1000|tmux|yes|0|sudo apt-get update -qq\napt-get update -qq\nsudo apt-get install -y -qq tmux\napt-get install -y -qq tmux|Installing missing build packages: tmux"
  "root, without sudo|0|tmux|no|0|apt-get update -qq\napt-get install -y -qq tmux|Installing missing build packages: tmux"
  "a user without sudo, nothing missing|1000||no|0||"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name user_id missing sudo want_exit want_calls want_output <<<"$row"
  machine=$(echo "$name" | tr -c 'a-z\n' '-')
  make_machine "$machine" "$user_id" "$missing" "$sudo"
  dir=$scratch/$machine
  output=$(env -i PATH="$dir/bin" "$install_deps" 2>&1 </dev/null)
  got_exit=$?
  [ "$got_exit" -eq "$want_exit" ] ||
    fail "$name: exit code $got_exit, not $want_exit; it said: $output"
  calls=$(cat "$dir/calls.txt")
  [ "$calls" = "$(printf '%b' "$want_calls")" ] ||
    fail "$name: the calls were [$calls], not [$(printf '%b' "$want_calls")]"
  if [ -z "$want_output" ]; then
    [ -z "$output" ] || fail "$name: it said: $output"
  else
    grep -qF -- "$want_output" <<<"$output" ||
      fail "$name: no \"$want_output\" in: $output"
  fi
  # Nothing but the script's own words: no shell error about a command.
  if grep -q "command not found" <<<"$output"; then
    fail "$name: $output"
  fi
done

finish "install-deps: as expected on every machine"
