// Shared fixtures of the entity tests: a chart window with a simple fixed mapping, and a probe
// entity that logs what is done to it.
#pragma once

#include <vector>

#include "engine/entities/ChartEntity.h"
#include "engine/window/ChartWnd.h"
#include "platform/recording_dc.h"

// World (x, y) maps to pixel (x, 200 - y) at scale 1; text height 16.
inline void SetTestMapping(CChartWnd& wnd, double upp = 1.0)
{
    wnd.GetModel()->SetMapping(CPlotMapping(upp, upp, 0, 200));
    wnd.SetTextHeight(16);
}

// World point of client pixel (x, y) under SetTestMapping with upp 1.
inline CGePoint2d W(double px, double py) { return CGePoint2d(px, 200.0 - py); }

struct ProbeLog {
    std::vector<int> drawn;       // ids, in Draw order
    std::vector<int> deleted;     // ids, in destruction order
    std::vector<int> selections;  // ids, in DrawSelection order
};

class CProbeEntity : public CChartEntity {
public:
    CProbeEntity(ProbeLog* log, int nKind) : m_log(log) { SetElementKind(nKind); }
    ~CProbeEntity() override
    {
        if (m_log)
            m_log->deleted.push_back(GetId());
    }
    CChartEntity* Clone() const override { return new CProbeEntity(*this); }
    void Draw(CDeviceContext&, CChartWnd*, int) override { m_log->drawn.push_back(GetId()); }
    void DrawSelection(CDeviceContext&, CChartWnd*) override
    {
        m_log->selections.push_back(GetId());
    }

private:
    CProbeEntity(const CProbeEntity& o) : CChartEntity(o), m_log(o.m_log) {}
    ProbeLog* m_log;
};

class EntityTest : public ::testing::Test {
protected:
    EntityTest() { SetTestMapping(wnd); }
    CChartWnd wnd;
    CRecordingDC dc{400, 300};
};
