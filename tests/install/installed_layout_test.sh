#!/usr/bin/env bash
# What an install holds: the public headers only, none of them putting a platform name (TRUE,
# RGB, POINT, RECT, BOOL, ...) into the includer's global namespace, each compiling on its own
# with nothing but the pkg-config flags; libplotwell under its versioned SONAME; the plotwell
# program, which runs from the prefix.
# Usage: installed_layout_test.sh SOURCE_DIR BUILD_DIR WORK_DIR VERSION
#   (CXX, CC and EXTRA_FLAGS, the sanitizer flags of a sanitizer build, from the environment)
set -euo pipefail
src=$1 build=$2 work=$3 version=$4
cxx=${CXX:-c++}
major=${version%%.*}
source "$(dirname "$0")/install_into.sh"
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
install_into "$build" "$prefix"
inc=$prefix/include/plotwell
fail=0

# Only the public folders; nothing of the engine, the chart window or the dialogs.
while IFS= read -r h; do
    case ${h#"$inc"/} in
    control/PlotwellCtrl.h | control/plotwell.h | dispatch/Dispatch.h | dispatch/PlotwellIds.h) ;;
    platform/export.h | platform/net/DownloadLimits.h | geodra/*.h | splinox/splinox.h) ;;
    [A-Z]*.h) ;;  # the plotwell namespace: <plotwell/ChartView.h>, ...
    *) echo "installed but not public: ${h#"$inc"/}"; fail=1 ;;
    esac
done < <(find "$inc" -type f)
[[ -f $inc/control/PlotwellCtrl.h && -f $inc/control/plotwell.h && -f $inc/splinox/splinox.h ]] ||
    { echo "a public header is missing"; fail=1; }

# Platform names at global scope: a macro, a typedef or alias, or a struct of that name.
names='TRUE|FALSE|BOOL|RGB|POINT|RECT|SIZE|BYTE|WORD|DWORD|LONG|UINT|COLORREF|HDC|HWND|HPEN|HBRUSH|LPCSTR|GetRValue|GetGValue|GetBValue|CLR_INVALID|LF_FACESIZE'
defs=$(grep -nHE "^[[:space:]]*#[[:space:]]*define[[:space:]]+($names)\\b|\\btypedef\\b[^;]*\\b($names)[[:space:]]*;|}[[:space:]]*($names)[[:space:]]*;|\\busing[[:space:]]+($names)[[:space:]]*=|\\b(struct|class|union|enum)[[:space:]]+($names)[[:space:]]*[{;:]" \
    -r "$inc" || true)
if [[ -n $defs ]]; then echo "platform names defined:"; echo "$defs"; fail=1; fi

# Every quoted include names an installed header (or is taken only where __has_include finds
# it), and each header compiles alone from the
# pkg-config flags in a host that has its own meaning of the platform names.
while IFS= read -r line; do
    file=${line%%:*} target=${line#*\"}
    target=${target%%\"*}
    grep -qF "__has_include(\"$target\")" "$file" && continue
    # <plotwell/...> paths resolve from the include folder above ours.
    [[ -f $inc/$target || -f $(dirname "$inc")/$target || -f $(dirname "$file")/$target ]] ||
        { echo "${file#"$inc"/} includes \"$target\", which is not installed"; fail=1; }
done < <(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -r "$inc" || true)
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
read -ra flags <<<"$(pkg-config --cflags plotwell)"
while IFS= read -r h; do
    rel=${h#"$inc"/}
    printf '%s\n' '#define TRUE 7' 'typedef double BOOL;' 'struct POINT { float x, y; };' \
        'struct RECT { double x, y, w, h; };' 'typedef long DWORD;' "#include \"$rel\"" \
        '#if defined(RGB) || defined(FALSE) || defined(CLR_INVALID)' '#error platform macro' \
        '#endif' >"$work/probe.cpp"
    "$cxx" "${flags[@]}" -fsyntax-only "$work/probe.cpp" 2>"$work/probe.log" ||
        { echo "$rel does not compile alone:"; head -5 "$work/probe.log"; fail=1; }
done < <(find "$inc" -name '*.h')

# The curve library from C with nothing but the installed header: its point type by its tag,
# beside a host's own POINT.
cat >"$work/curve.c" <<'C'
#include <splinox/splinox.h>
#include <stdio.h>
struct POINT { double x, y; };
int main(void)
{
    struct PlotwellPoint pts[3] = {{0, 0}, {10, 10}, {20, 0}};
    struct POINT own = {1.5, 2.5};
    if (Splinox(0, 0x000000FFu, pts, 3) != SPLINOX_STATUS_INVALID_PARAMETER) return 1;
    if (SplinoxArgbFromColorref(0x000000FFu) != 0xFFFF0000u || own.x > own.y) return 2;
    puts("curve ok");
    return 0;
}
C
# shellcheck disable=SC2086
"${CC:-cc}" -std=c11 -Wall -Wextra -Werror ${EXTRA_FLAGS:-} -I"$inc" "$work/curve.c" -o "$work/curve" \
    -L"$prefix/lib" -lsplinox -Wl,-rpath,"$prefix/lib"
[[ $("$work/curve") == "curve ok" ]] || { echo "the curve library failed from C"; fail=1; }

# The library under its versioned name, and the program.
lib=$prefix/lib/libplotwell.so.$version
[[ -f $lib && -L $prefix/lib/libplotwell.so.$major && -L $prefix/lib/libplotwell.so ]] ||
    { echo "libplotwell.so.$version with its links is not installed"; ls "$prefix/lib"; fail=1; }
out=$("$prefix/bin/plotwell" --version)
[[ $out == "plotwell $version" ]] || { echo "plotwell --version says '$out'"; fail=1; }
QT_QPA_PLATFORM=offscreen "$prefix/bin/plotwell" render "$src/examples/sales.txt" --type 1 \
    --out "$work/sales.png" >/dev/null
[[ $(head -c 4 "$work/sales.png" | od -An -c | tr -d ' ') == '211PNG' ]] ||
    { echo "the installed program wrote no PNG"; fail=1; }

[[ $fail -eq 0 ]] || exit 1
echo "installed layout ok"
