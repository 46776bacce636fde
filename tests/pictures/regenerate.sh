#!/bin/sh
# Rewrites the picture baselines from the current code. Look at every picture that changed
# (git diff --stat tests/pictures/baselines) before committing it.
# Usage: tests/pictures/regenerate.sh [build-dir]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja
ninja -C "$build" -j2 test_pictures
QT_QPA_PLATFORM=offscreen "$build/bin/test_pictures" --regenerate
echo "Baselines written to $root/tests/pictures/baselines"
