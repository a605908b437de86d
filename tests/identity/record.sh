#!/usr/bin/env bash
# Runs every input the outputs must not change for through `tavik run` and keeps the report,
# plot file and run-message file of each in OUT_DIR/GROUP/NAME.{out,plt,msg}:
#   the bundled examples, tests/cases, tests/results and the inputs the test suite writes
#   (tests/identity/inputs, kept there by capture_inputs.sh).
# The date and time of the analysis and the folder of the files in the report head are
# masked (they change from run to run).
#
# Usage: record.sh TAVIK_PROGRAM OUT_DIR
set -euo pipefail
program=$(realpath "$1")
out=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record_group() {
  local group=$1
  shift
  mkdir -p "$out/$group"
  for input in "$@"; do
    [ -f "$input" ] || continue
    local name
    name=$(basename "$input" .inp)
    rm -rf "${work:?}"/*
    cp "$input" "$work/$name.inp"
    (cd "$work" && "$program" run "$name.inp" > /dev/null 2>&1) || true
    for ext in out plt msg; do
      [ -f "$work/$name.$ext" ] || continue
      if [ "$ext" = out ]; then
        sed -E -e 's/^( *Date: ).*$/\1(masked)/' -e 's/^(Path to file locations: *).*$/\1(masked)/' "$work/$name.$ext" > "$out/$group/$name.$ext"
      else
        cp "$work/$name.$ext" "$out/$group/$name.$ext"
      fi
    done
  done
}

record_group examples "$source_dir"/examples/*.inp
record_group cases "$source_dir"/tests/cases/*.inp
record_group results "$source_dir"/tests/results/*.inp
record_group suite "$source_dir"/tests/identity/inputs/*.inp
