// Shared pieces of the tests that draw a table both ways (an entity per value, and series drawn
// from the table): the frames' choice, deterministic tables, and counting.
#pragma once

#include <QImage>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/charts/ChartFrame.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "tests/charts/ChartTestSupport.h"

namespace tabletest {

// Sets the frames' choice for the life of the object.
struct TableSeriesUse {
    explicit TableSeriesUse(CChartFrame::ETableSeries use) { CChartFrame::SetTableSeries(use); }
    ~TableSeriesUse() { CChartFrame::SetTableSeries(CChartFrame::ETableSeries::kAuto); }
};

// A small deterministic generator, so every run draws the same tables.
struct Lcg {
    unsigned long long s;
    double Next()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(s >> 11) / 9007199254740992.0;
    }
};

using Table = testsupport::ValueTable;
using Maker = std::function<double(int j, int i, Lcg&)>;

inline Table MakeTable(int series, int categories, const Maker& f)
{
    Table rows(static_cast<std::size_t>(series));
    Lcg r{12345};
    for (int j = 0; j < series; ++j)
        for (int i = 0; i < categories; ++i)
            rows[static_cast<std::size_t>(j)].push_back(f(j, i, r));
    return rows;
}

inline Maker RandomWalk()
{
    auto y = std::make_shared<std::vector<double>>();
    return [y](int j, int, Lcg& r) {
        if (static_cast<int>(y->size()) <= j) y->resize(static_cast<std::size_t>(j) + 1, 50.0);
        double& v = (*y)[static_cast<std::size_t>(j)];
        v += (r.Next() - 0.5) * 6.0;
        return v;
    };
}

inline double Spikes(int j, int i, Lcg& r)
{
    return i % 97 == 0 ? 300.0 + 50.0 * j : 20.0 + 10.0 * j + r.Next();
}

inline double FlatRuns(int j, int i, Lcg&)
{
    return 10.0 * ((i / 37 + j) % 5) + 5.0;
}

// Crossing zero often: the plain pieces split in two triangles, the stacked lines cross.
inline double Negatives(int j, int i, Lcg& r)
{
    return 40.0 * std::sin(0.013 * i + j) + 8.0 * (r.Next() - 0.5) - 5.0 * j;
}

inline double WithGaps(int j, int i, Lcg& r)
{
    if (i % 53 == 7) return std::numeric_limits<double>::quiet_NaN();
    return 30.0 + 20.0 * r.Next() + 5.0 * j;
}

inline int CountKind(charttest::Chart& c, int nKind)
{
    int n = 0;
    for (CChartEntity* e : c.wnd.GetLayers()) n += e->GetElementKind() == nKind;
    return n;
}

// Pixels that differ; -1 for pictures of different sizes.
inline int Differ(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace tabletest
