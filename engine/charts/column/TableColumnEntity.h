// CTableColumnEntity: a whole column (or bar) series read from the value table when it is painted,
// for a series with more categories than the plot has pixels along its category axis. It paints
// the pixels of drawing every rectangle of the series in turn (CRectEntity) at the cost of a few
// runs per pixel column (bars: per pixel row), and makes the rectangle of one category when a
// click, a key or the hover needs one.
#pragma once

#include <memory>
#include <vector>

#include "engine/charts/SeriesValues.h"
#include "engine/charts/TableDrawnSeries.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CChartModel;

class CTableColumnEntity : public CTableDrawnSeries {
public:
    // Series nSeries of the model stacked as stack gives; bars (bBars) put the categories along
    // y. The model must outlive the entity (both belong to the chart window). The category index
    // stays -1.
    CTableColumnEntity(const CChartModel* pModel, int nSeries, chartseries::Stack stack,
                       bool bBars);
    // A clone stands alone: it paints its own series only.
    CTableColumnEntity(const CTableColumnEntity& other);
    ~CTableColumnEntity() override;

    // The series of one chart, in series order. The rectangles of a chart with one per value
    // are painted category by category, the series of a category in turn: with more than one
    // of them visible, the first visible one paints them all in that order, the others nothing.
    using Siblings = std::vector<CTableColumnEntity*>;
    static void Join(const std::shared_ptr<Siblings>& pSiblings);

    std::unique_ptr<CChartEntity> Clone() const override;
    // The rectangles of all categories.
    void GetBoundingBox(CGeBox2d& box) const override;
    // Where the first rectangle (in painting order, among the visible series) that holds the
    // pixel is one of this series: the entity a click finds on a chart with one per value.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // A solid pen of one pixel or none, and a fill: per pixel column (bars: row) the runs of
    // colour the rectangles within it leave. Otherwise every rectangle in turn.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // The whole series selected: handles at no more than kMaxHandles rectangles' centres.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    static constexpr int kMaxHandles = 17;

    int GetCount() const override;
    bool IsBars() const { return m_bBars; }
    chartseries::Stack GetStack() const { return m_stack; }
    // The corners of the rectangle of category i as the frame places them, value end first.
    void Corners(int i, CGePoint2d& c1, CGePoint2d& c2) const;
    // Its pixel box, edges included (CRectEntity::GetPixelRect).
    RECT PixelRect(int i, const CPaintContext& ctx) const;
    // The category of the first rectangle of this series holding the pixel, else of the nearest
    // one drawn within a few pixels; -1 when there is none.
    int CategoryAt(int x, int y, const CPaintContext& ctx) const override;
    // The rectangle of category i as the frame builds it for a smaller table, with this
    // entity's colours, pen and indices (series, i); kind 16.
    std::unique_ptr<CChartEntity> MakePoint(int i) const override;

    // The corners of series j's rectangle in category i of S series stacked into seg.
    static void Corners(int i, int j, int S, chartseries::Stack stack, bool bBars,
                        const std::vector<chartseries::Segment>& seg, CGePoint2d& c1,
                        CGePoint2d& c2);

private:
    // The visible siblings painted together with this one (this one alone without siblings).
    std::vector<const CTableColumnEntity*> Painted() const;
    // The categories whose rectangles may reach the pixel columns (bars: rows) a0 .. a1.
    void CategoriesNear(int a0, int a1, const CPaintContext& ctx, int& first, int& last) const;
    // Every rectangle of the series in turn, category by category.
    void DrawEach(CDeviceContext& dc, const CPaintContext& ctx, int nMode,
                  const std::vector<const CTableColumnEntity*>& series) const;

    std::shared_ptr<Siblings> m_pSiblings;
    const CChartModel* m_pModel;
    chartseries::Stack m_stack;
    bool m_bBars;
};
