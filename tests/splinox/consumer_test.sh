#!/usr/bin/env bash
# An outside C program includes <splinox/splinox.h> and links -lsplinox from the build tree.
# Usage: consumer_test.sh REPO_ROOT BUILD_DIR WORK_DIR   (env CC, optional EXTRA_FLAGS)
set -euo pipefail
root=$1 build=$2 work=$3
CC=${CC:-cc}
mkdir -p "$work"
cat > "$work/prog.c" <<'C'
#include <splinox/splinox.h>
#include <stdio.h>

int main(void)
{
    POINT pts[3] = {{0, 0}, {10, 10}, {20, 0}};
    for (int i = 0; i < 10; ++i)
        if (GDIplusStartup() != 0) return 1;
    /* Without a device context nothing is drawn; the call still returns. */
    if (Splinox((HDC)0, RGB(255, 0, 0), pts, 3) != SPLINOX_STATUS_INVALID_PARAMETER) return 2;
    if (SplinoxArgbFromColorref(0x00FF0000u) != 0xFF0000FFu) return 3;
    GDIplusShutdown(0);
    puts("splinox consumer ok");
    return 0;
}
C
# shellcheck disable=SC2086
"$CC" -std=c11 -Wall -Wextra -Werror ${EXTRA_FLAGS:-} -I"$root" "$work/prog.c" -o "$work/prog" \
    -L"$build/lib" -lsplinox -Wl,-rpath,"$build/lib"
"$work/prog"
