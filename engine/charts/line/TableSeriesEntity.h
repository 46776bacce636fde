// CTableSeriesEntity: a whole line series read from the value table when it is painted, for a
// series with more values than the plot has pixel columns. It paints the pixels of drawing
// every piece of the series in turn (CSeriesLineEntity) at the cost of a few lines per pixel
// column, and makes a piece for one category when a click, a key or the hover needs one.
#pragma once

#include <memory>
#include <vector>

#include "engine/charts/SeriesValues.h"
#include "engine/charts/TableDrawnSeries.h"
#include "platform/wintypes.h"

class CChartModel;

class CTableSeriesEntity : public CTableDrawnSeries {
public:
    // Series nSeries of the model at x = i + 0.5, plotted as stack gives; the model must outlive
    // the entity (both belong to the chart window). The category index stays -1.
    CTableSeriesEntity(const CChartModel* pModel, int nSeries, chartseries::Stack stack,
                       bool bMarkers);
    // A clone stands alone: it paints its own series only.
    CTableSeriesEntity(const CTableSeriesEntity& other);
    ~CTableSeriesEntity() override;

    // The series of one chart, in series order. Where series cross, the pieces of a chart with
    // a piece per value overlap category by category: with more than one of them visible, the
    // first visible one paints them all in that order, and the others nothing.
    using Siblings = std::vector<CTableSeriesEntity*>;
    static void Join(const std::shared_ptr<Siblings>& pSiblings);

    std::unique_ptr<CChartEntity> Clone() const override;
    // x from 0 to the category count, y over the plotted values.
    void GetBoundingBox(CGeBox2d& box) const override;
    // Within 2 pixels of a piece of the series.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // A solid one-pixel pen: per pixel column the span of the pieces within it and the pieces
    // joining it to its neighbours; markers once per pixel position. Other pens: every piece.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // The whole series selected: handles at no more than kMaxHandles points along it.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    static constexpr int kMaxHandles = 17;

    int GetCount() const override;
    bool GetShowMarkers() const { return m_bMarkers; }
    // The plotted y of category i.
    double PlottedY(int i) const;
    // The category whose point lies nearest client pixel (x, y) among those drawn within a few
    // pixel columns of x; -1 when there is none.
    int CategoryAt(int x, int y, const CPaintContext& ctx) const override;
    // The piece of category i as the frame builds it for a smaller table: from the previous
    // point to this one, with this entity's colours, pen and indices (series, i); kind 16.
    std::unique_ptr<CChartEntity> MakePoint(int i) const override;

private:
    // Pixel positions of the points of categories first .. last (clamped).
    void PixelPoints(int first, int last, const CPaintContext& ctx, std::vector<POINT>& out) const;
    // The categories whose points may lie within pixel columns x0 .. x1.
    void CategoriesNear(int x0, int x1, const CPaintContext& ctx, int& first, int& last) const;

    // The pieces of every visible sibling, category by category.
    void DrawInterleaved(CDeviceContext& dc, const CPaintContext& ctx,
                         const std::vector<CTableSeriesEntity*>& series) const;
    // This series alone, a column at a time.
    void DrawAlone(CDeviceContext& dc, const CPaintContext& ctx, int nMode);

    std::shared_ptr<Siblings> m_pSiblings;
    const CChartModel* m_pModel;
    chartseries::Stack m_stack;
    bool m_bMarkers;
};
