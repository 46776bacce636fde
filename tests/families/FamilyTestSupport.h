// A chart window without a host window for the family tests: a client size, a table, a type,
// and the data points and labels the rebuild made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/ValueTable.h"

namespace famtest {

using Table = testsupport::ValueTable;  // rows are series, columns categories

struct Chart {
    CChartWnd wnd;

    // A window of the given size showing the table as chart type `type`.
    Chart(int type, const Table& rows, int width = 440, int height = 300)
    {
        wnd.SetClientSize(width, height);
        testsupport::FillTable(wnd, rows);
        wnd.SetChartType(static_cast<short>(type));
        wnd.InitLegendNames(type);
    }

    void Show(DWORD flags, bool on) { wnd.SetShow(flags, on ? TRUE : FALSE); }
    void SetCategoryNames(const std::vector<std::string>& names)
    {
        for (size_t i = 0; i < names.size(); ++i)
            wnd.SetSortAxisSign(static_cast<short>(i + 1), names[i]);
    }
    // Rebuilds with the data labels shown.
    void Build()
    {
        Show(kShowDataLabels, true);
        wnd.CreateChart();
    }

    CChartModel& Model() { return *wnd.GetModel(); }
    const CChartLayout& Layout() const { return wnd.LayoutResults(); }
    double PxX(double n) { return wnd.PixelsToWorldX(n); }
    double PxY(double n) { return wnd.PixelsToWorldY(n); }
    int TextHeight() { return wnd.GetTextHeight(); }

    std::vector<CChartEntity*> OfKind(int kind)
    {
        std::vector<CChartEntity*> out;
        for (CChartEntity* e : wnd.GetLayers())
            if (e->GetElementKind() == kind) out.push_back(e);
        return out;
    }
    // The data points (kind 16) as their class, in container order; fails on another class.
    template <class T>
    std::vector<T*> Points()
    {
        std::vector<T*> out;
        for (CChartEntity* e : OfKind(kKindDataPoint)) {
            auto* p = dynamic_cast<T*>(e);
            EXPECT_NE(p, nullptr) << e->GetClassName();
            out.push_back(p);
        }
        return out;
    }
    std::vector<CTextEntity*> Labels()
    {
        std::vector<CTextEntity*> out;
        for (CChartEntity* e : OfKind(kKindDataLabel)) out.push_back(dynamic_cast<CTextEntity*>(e));
        return out;
    }
};

// World box of an entity with two corners, normalised.
struct Box {
    double left, top, right, bottom;
};
inline Box BoxOf(const CRectEntity& r)
{
    const CGePoint2d& a = r.GetCorner1();
    const CGePoint2d& b = r.GetCorner2();
    return Box{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

}  // namespace famtest
