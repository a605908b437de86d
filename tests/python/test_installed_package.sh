#!/usr/bin/env bash
# The Python package as a user installs it: a wheel built by pip from a copy of python/ (the
# compiled module built in the given CMake build tree), installed offline into a fresh
# virtual environment outside the build tree that sees Debian's python3-* packages; then the
# Python tests and the length-sweep example run against the installed package, from a folder
# where no copy of the sources can be imported instead.
#   test_installed_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/tavik-venv.XXXXXX")
trap 'rm -rf "$work"' EXIT

cp -r "$source_dir/python" "$work/package"
rm -rf "$work/package/build" "$work/package/"*.egg-info
TAVIK_SOURCE_DIR="$source_dir" TAVIK_BUILD_DIR="$build_dir" \
  /usr/bin/python3 -m pip wheel --quiet --no-build-isolation --no-deps \
  --wheel-dir "$work/wheels" "$work/package"

/usr/bin/python3 -m venv --system-site-packages "$work/venv"
"$work/venv/bin/python" -m pip install --quiet --no-index --find-links "$work/wheels" tavik

cd "$work"
installed=$("$work/venv/bin/python" -c 'import tavik; print(tavik.__file__)')
case "$installed" in
  "$work/venv/"*) echo "tavik imported from the virtual environment: $installed" ;;
  *) echo "tavik was imported from $installed, not from the virtual environment" >&2; exit 1 ;;
esac
TAVIK_SOURCE_DIR="$source_dir" "$work/venv/bin/python" -m unittest discover \
  -s "$source_dir/tests/python" -v
MPLBACKEND=Agg "$work/venv/bin/python" "$source_dir/examples/length_sweep.py" \
  --out "$build_dir/length_sweep.png"
