// Fixture of the shape tests: a paint context with a fixed mapping and a recording device
// context, plus small helpers to read what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/entities/PaintContext.h"
#include "geodra/geodra.h"
#include "platform/recording_dc.h"
#include "tests/support/TestMapping.h"

inline bool SamePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

inline ::testing::AssertionResult PointsAre(const std::vector<POINT>& got,
                                            const std::vector<POINT>& want)
{
    bool same = got.size() == want.size();
    for (size_t i = 0; same && i < got.size(); ++i) same = SamePoint(got[i], want[i]);
    if (same) return ::testing::AssertionSuccess();
    auto text = [](const std::vector<POINT>& v) {
        std::string s;
        for (const POINT& p : v) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
        return s;
    };
    return ::testing::AssertionFailure() << text(got) << " vs " << text(want);
}

inline ::testing::AssertionResult RectIs(const RECT& a, int l, int t, int r, int b)
{
    if (a.left == l && a.top == t && a.right == r && a.bottom == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.left << "," << a.top << "," << a.right << "," << a.bottom << ") vs (" << l
           << "," << t << "," << r << "," << b << ")";
}

// Centres of the 6 x 6 selection handles drawn (FillRect records).
inline std::vector<POINT> HandleCentres(const CRecordingDC& dc)
{
    std::vector<POINT> v;
    for (const DcRecord& r : dc.RecordsOf(DcOp::FillRect))
        v.push_back(POINT{r.rect.left + 3, r.rect.top + 3});
    return v;
}

// Records of one operation.
inline std::vector<DcRecord> Ops(const CRecordingDC& dc, DcOp op)
{
    return dc.RecordsOf(op);
}

// World (x, y) maps to pixel (x / upp, 200 - y / upp), one pixel a world unit unless a test says
// otherwise; text height 16.
class ShapeTest : public ::testing::Test {
protected:
    void SetScale(double upp) { mapping = TestMapping(upp); }
    // Client pixel of world (x, y).
    POINT P(double x, double y) const { return mapping.WorldToPixel(x, y); }

    CPlotMapping mapping = TestMapping();
    CPaintContext ctx{mapping, 16};
    CRecordingDC dc{400, 300};
};
