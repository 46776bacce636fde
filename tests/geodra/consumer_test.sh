#!/usr/bin/env bash
# An outside program includes <geodra/geodra.h> and links -lgeodra from the build tree.
# Usage: consumer_test.sh REPO_ROOT BUILD_DIR WORK_DIR   (env CXX, optional EXTRA_FLAGS)
set -euo pipefail
root=$1 build=$2 work=$3
CXX=${CXX:-c++}
mkdir -p "$work"
cat > "$work/prog.cpp" <<'CPP'
#include <geodra/geodra.h>
#include <cmath>
#include <cstdio>
#include <vector>

int main()
{
    CGePoint2d p(1.0, 0.0);
    CGePoint2d q = p.Rotate(CGePoint2d(0.0, 0.0), 3.141592653589793 / 2);
    if (std::fabs(q.x) > 1e-12 || std::fabs(q.y - 1.0) > 1e-12) return 1;
    if (GetAngleToXAxis(CGePoint2d(0, 0), CGePoint2d(0, -2)) < 4.7) return 2;
    CGeVector2d v(3, 4);
    v.Normalize();
    if (std::fabs(v.x - 0.6) > 1e-15) return 3;
    CColor c;
    c.Set(0x12, 0x34, 0x56);
    if (c.ToCOLORREF() != 0x00563412u) return 4;
    if (CGeContext::gTol.EqualPoint() != 1e-10) return 5;
    std::vector<std::uint8_t> buf;
    CArchive out(buf, CArchive::store);
    p.Serialize(out);
    if (buf.size() != 16) return 6;
    float m[4] = {2, 0, 0, 4};
    if (!ve::MatrixInverse(m, 2) || m[0] != 0.5f) return 7;
    std::puts("geodra consumer ok");
    return 0;
}
CPP
# shellcheck disable=SC2086
"$CXX" -std=c++20 ${EXTRA_FLAGS:-} -I"$root" "$work/prog.cpp" -o "$work/prog" \
    -L"$build/lib" -lgeodra -Wl,-rpath,"$build/lib"
"$work/prog"
