#!/usr/bin/env bash
# Installs the built tree into a temporary prefix (no rebuild: cmake --install only copies),
# builds the consumer project against it with find_package and the same source with pkg-config,
# runs both, then uninstalls from the install's manifest and checks nothing of ours is left.
# Usage: consumer_test.sh SOURCE_DIR BUILD_DIR WORK_DIR   (CXX, EXTRA_FLAGS from the environment)
set -euo pipefail
src=$1 build=$2 work=$3
cxx=${CXX:-c++}
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix

# cmake --install writes BUILD_DIR/install_manifest.txt: keep a real install's manifest intact.
manifest=$build/install_manifest.txt
if [[ -f $manifest ]]; then cp "$manifest" "$work/saved_manifest.txt"; fi
restore() {
    if [[ -f $work/saved_manifest.txt ]]; then cp "$work/saved_manifest.txt" "$manifest"
    else rm -f "$manifest"; fi
}
trap restore EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cp "$manifest" "$work/manifest.txt"
restore

export QT_QPA_PLATFORM=offscreen
cmake -S "$src/tests/consumer" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="${EXTRA_FLAGS:-}" -DCMAKE_EXE_LINKER_FLAGS="${EXTRA_FLAGS:-}" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/consumer" "$work/find_package.png"

export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# A plain Makefile with no flags of its own: the .pc file gives the language level and the rest.
make -s -C "$src/tests/consumer" CXX="$cxx" EXTRA_FLAGS="${EXTRA_FLAGS:-}" OUT="$work/consumer_pc"
"$work/consumer_pc" "$work/pkg_config.png"

cmake -DMANIFEST="$work/manifest.txt" -P "$src/cmake/Uninstall.cmake" >/dev/null
left=$(find "$prefix" -type f | wc -l)
if [[ $left -ne 0 ]]; then
    echo "uninstall left $left files:"; find "$prefix" -type f | head
    exit 1
fi
[[ ! -e $prefix/include/plotwell ]] || { echo "uninstall left include/plotwell"; exit 1; }
echo "install consumer ok"
