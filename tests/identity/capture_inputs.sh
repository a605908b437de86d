#!/usr/bin/env bash
# Keeps every input data file the test suite writes in tests/identity/inputs (named after
# its test), for record.sh. Run it again when tests with new inputs are added.
#
# Usage: capture_inputs.sh TAVIK_TESTS_PROGRAM
set -euo pipefail
tests_program=$(realpath "$1")
inputs=$(cd "$(dirname "$0")" && pwd)/inputs
rm -rf "$inputs"
mkdir -p "$inputs"
TAVIK_CAPTURE_INPUTS=$inputs "$tests_program" --gtest_filter='-*Browser*:AcceleratedIteration.*' > /dev/null
# An input that is a copy of a bundled example, a case or another kept input is run once.
declare -A seen
for kept in "$inputs"/../../../examples/*.inp "$inputs"/../../cases/*.inp "$inputs"/../../results/*.inp \
            "$inputs"/*.inp; do
  sum=$(md5sum < "$kept")
  if [ -n "${seen[$sum]:-}" ]; then
    case $kept in "$inputs"/*) rm "$kept" ;; esac
  else
    seen[$sum]=1
  fi
done
echo "$(ls "$inputs" | wc -l) inputs kept in $inputs"
