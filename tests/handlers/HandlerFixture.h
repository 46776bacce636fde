// A real chart window driven through the fake window services: a 440 x 300 client, a table given
// through the dispatch setters, CreateChart, and a recording device context standing for
// the window's client device context (drag feedback).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/charts/ChartHandler.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "platform/recording_dc.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace handlertest {

struct ChartFixture {
    FakeWindowServices services;
    CRecordingDC clientDC{440, 300};
    CChartWnd wnd{&services};

    ChartFixture()
    {
        services.clientSize = SIZE{440, 300};
        services.clientDC = &clientDC;
    }

    // 3 series over 4 categories (values 1..12) and the chart of that type.
    void Build(int nType = 1, int nSeries = 3, int nCategories = 4)
    {
        testsupport::FillTable(wnd, testsupport::CountingTable(nSeries, nCategories));
        wnd.SetChartType(static_cast<short>(nType));
        wnd.CreateChart();
        services.Clear();
    }

    // nSeries x nCategories of value(j, i) put straight into the model (the dispatch setters
    // count in 16 bits; a data file gives the table the same way), and the chart of that type.
    template <class Value>
    void BuildTable(int nType, int nSeries, int nCategories, Value&& value)
    {
        CChartModel& m = *wnd.GetModel();
        ASSERT_TRUE(m.CreateTable(nSeries, nCategories, true));
        for (int j = 0; j < nSeries; ++j)
            for (int i = 0; i < nCategories; ++i) m.PutCell(j, i, value(j, i));
        wnd.SetChartType(static_cast<short>(nType));
        wnd.CreateChart();
        services.Clear();
    }
    // The entity of series j drawn from the table, as its class; null when there is none.
    template <class T>
    T* TableSeriesOf(int j)
    {
        for (CChartEntity* p : All(kKindDataPoint))
            if (p->GetSeriesIndex() == j)
                if (auto* s = dynamic_cast<T*>(p)) return s;
        return nullptr;
    }

    CChartHandler& H() { return *wnd.GetChartHandler(); }
    CEntityGroup& Sel() { return wnd.GetSelection(); }
    CChartEntity* Head() { return Sel().GetFirst(); }
    CChartEntity* First(int nKind) { return wnd.GetLayers().FindByKind(nKind); }
    std::vector<CChartEntity*> All(int nKind)
    {
        std::vector<CChartEntity*> v;
        for (CChartEntity* p : wnd.GetLayers())
            if (p->GetElementKind() == nKind) v.push_back(p);
        return v;
    }

    // Pixel rectangle of an entity as it is drawn: a rectangle's own corners (its float
    // bounding box may round across a pixel edge), else the world bounding box.
    RECT PixelBox(const CChartEntity* p)
    {
        if (const auto* r = dynamic_cast<const CRectEntity*>(p))
            return r->GetPixelRect(wnd.GetPaintContext());
        CGeBox2d box;
        p->GetBoundingBox(box);
        return wnd.WorldBoxToRect(box);
    }
    POINT Centre(const CChartEntity* p)
    {
        const RECT rc = PixelBox(p);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    // Mouse messages through the window's entry points, as every host delivers them.
    void Click(POINT pt)
    {
        wnd.OnMouseDown(kMkLButton, pt);
        wnd.OnMouseUp(0, pt);
    }
    void Drag(POINT from, POINT to, int steps = 4)
    {
        wnd.OnMouseDown(kMkLButton, from);
        for (int i = 1; i <= steps; ++i)
            wnd.OnMouseMove(kMkLButton, POINT{from.x + (to.x - from.x) * i / steps,
                                              from.y + (to.y - from.y) * i / steps});
        wnd.OnMouseUp(0, to);
    }
    void Hover(POINT pt) { wnd.OnMouseMove(0, pt); }
    void RightClick(POINT pt) { wnd.OnRightButtonDown(kMkRButton, pt); }
};

inline bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace handlertest
