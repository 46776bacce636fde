// CTableScatterEntity: the markers of a whole scatter series read from the value table when it
// is painted, for a series with more values than the plot has pixel columns. It paints the
// pixels of drawing a marker entity per value in turn, each pixel once, and makes the marker of
// one category when a click, a key or the hover needs one.
#pragma once

#include <memory>
#include <vector>

#include "engine/charts/TableDrawnSeries.h"
#include "platform/wintypes.h"

class CChartModel;
struct CChartLayout;
class CPlotMapping;

class CTableScatterEntity : public CTableDrawnSeries {
public:
    // Series nSeries of the model at the layout's x values; model and layout must outlive the
    // entity (all belong to the chart window). The category index stays -1.
    CTableScatterEntity(const CChartModel* pModel, const CChartLayout* pLayout, int nSeries);
    // A clone stands alone: it paints its own series only.
    CTableScatterEntity(const CTableScatterEntity& other);
    ~CTableScatterEntity() override;

    // The series of one chart, in series order. The markers of a chart with an entity per
    // value overlap category by category: with more than one series visible, the first visible
    // one paints them all in that order, and the others nothing.
    using Siblings = std::vector<CTableScatterEntity*>;
    static void Join(const std::shared_ptr<Siblings>& pSiblings);

    std::unique_ptr<CChartEntity> Clone() const override;
    void GetBoundingBox(CGeBox2d& box) const override;
    // On the marker of one of the series' points.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // A solid one-pixel pen on a device of whole pixels: each pixel of the markers once, in the
    // colour of the last marker over it. Otherwise every marker in turn.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // The whole series selected: handles at no more than kMaxHandles of its points.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    static constexpr int kMaxHandles = 17;

    int GetCount() const override;
    double XAt(int i) const;
    double YAt(int i) const;
    // The category whose point lies nearest client pixel (x, y); of points on one pixel, the
    // one drawn last. -1 when the series is empty.
    int CategoryAt(int x, int y, const CPaintContext& ctx) const override;
    // The marker of category i as the frame builds it for a smaller table, with this entity's
    // colours, pen and indices (series, i); kind 16.
    std::unique_ptr<CChartEntity> MakePoint(int i) const override;

private:
    // The last category drawn at each pixel of the points' bounding box, for the mapping it
    // was made with; made when a click or the hover first needs it.
    struct Grid;
    const Grid& PixelGrid(const CPaintContext& ctx) const;
    // The category within maxDist pixels of (x, y) nearest to it; -1 when there is none.
    int Nearest(int x, int y, int maxDist, const CPaintContext& ctx) const;

    // The markers of the given series, in the order of a marker entity per value.
    void DrawSeries(CDeviceContext& dc, const CPaintContext& ctx, int nMode,
                    const std::vector<CTableScatterEntity*>& series) const;

    std::shared_ptr<Siblings> m_pSiblings;
    mutable std::shared_ptr<const Grid> m_pGrid;
    const CChartModel* m_pModel;
    const CChartLayout* m_pLayout;
};
