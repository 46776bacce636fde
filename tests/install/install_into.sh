#!/usr/bin/env bash
# Sourced by the install tests: install_into BUILD_DIR PREFIX installs the built tree into PREFIX
# (cmake --install only copies) and keeps a real install's manifest in BUILD_DIR intact; the
# manifest of this install is left in PREFIX.manifest.
install_into() {
    local build=$1 prefix=$2
    local manifest=$build/install_manifest.txt saved
    saved=$(mktemp)
    local had=0
    if [[ -f $manifest ]]; then cp "$manifest" "$saved"; had=1; fi
    local rc=0
    cmake --install "$build" --prefix "$prefix" >/dev/null || rc=$?
    if [[ -f $manifest ]]; then cp "$manifest" "$prefix.manifest"; fi
    if [[ $had -eq 1 ]]; then cp "$saved" "$manifest"; else rm -f "$manifest"; fi
    rm -f "$saved"
    return $rc
}
