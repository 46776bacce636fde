#!/usr/bin/env bash
# The Python module after an install: importable with PYTHONPATH only, loading the installed
# library; python_module_test.py drives it.
# Usage: python_module_test.sh BUILD_DIR WORK_DIR PYTHON
set -euo pipefail
build=$1 work=$2 python=$3
source "$(dirname "$0")/install_into.sh"
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
install_into "$build" "$prefix"
# No display: the module draws offscreen by itself.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u PLOTWELL_LIBRARY \
    PYTHONPATH="$prefix/lib/python3/dist-packages" \
    "$python" "$(dirname "$0")/python_module_test.py" "$prefix" "$work"
