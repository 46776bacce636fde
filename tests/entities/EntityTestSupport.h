// Shared fixtures of the entity tests: a paint context with a simple fixed mapping, and a probe
// entity that logs what is done to it.
#pragma once

#include <vector>

#include "engine/entities/ChartEntity.h"
#include "engine/entities/PaintContext.h"
#include "platform/recording_dc.h"
#include "tests/support/TestMapping.h"

// World point of client pixel (x, y) under TestMapping() (upp 1).
inline CGePoint2d W(double px, double py)
{
    return CGePoint2d(px, 200.0 - py);
}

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
        if (m_log) m_log->deleted.push_back(GetId());
    }
    std::unique_ptr<CChartEntity> Clone() const override
    {
        return std::unique_ptr<CChartEntity>(new CProbeEntity(*this));
    }
    void Draw(CDeviceContext&, const CPaintContext&, int) override
    {
        m_log->drawn.push_back(GetId());
    }
    void DrawSelection(CDeviceContext&, const CPaintContext&) override
    {
        m_log->selections.push_back(GetId());
    }

private:
    CProbeEntity(const CProbeEntity& o) : CChartEntity(o), m_log(o.m_log) {}
    ProbeLog* m_log;
};

// World (x, y) maps to pixel (x, 200 - y) at scale 1; text height 16. A test may replace the
// mapping: the context follows it.
class EntityTest : public ::testing::Test {
protected:
    CPlotMapping mapping = TestMapping();
    CPaintContext ctx{mapping, 16};
    CRecordingDC dc{400, 300};
};
