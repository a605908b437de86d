#!/usr/bin/env bash
# Runs the inputs of record.sh through TAVIK_PROGRAM and compares the outputs byte for byte
# with those recorded in tests/identity/expected (from the engine as it stood when they were
# recorded). Fails, naming the files and showing the first differences, when any differ.
#
# Usage: compare.sh TAVIK_PROGRAM SCRATCH_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/record.sh" "$1" "$2"
if diff -r -q "$here/expected" "$2" > "$2.differences"; then
  echo "all outputs identical ($(find "$2" -type f | wc -l) files)"
  exit 0
fi
cat "$2.differences"
diff -r "$here/expected" "$2" | head -40
exit 1
