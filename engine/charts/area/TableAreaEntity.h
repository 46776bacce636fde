// CTableAreaEntity: a whole area series read from the value table when it is painted, for a
// series with more values than the plot has pixel columns. It paints the pixels of drawing
// every piece of the series in turn (CAreaSegmentEntity, or CAreaBandEntity when stacked) at the
// cost of a few runs of rows per pixel column, and makes the piece of one category when a
// click, a key or the hover needs one.
#pragma once

#include <memory>
#include <vector>

#include "engine/charts/SeriesValues.h"
#include "engine/charts/TableDrawnSeries.h"
#include "platform/wintypes.h"

class CChartModel;

namespace tablearea {

// A run of rows [lo, hi] in pixel column x.
struct ColumnRun {
    int x;
    int lo;
    int hi;
};

// The pixels a one-pixel line from a to b paints, without the end pixel, as at most two runs of
// rows, one per pixel column; valid for |b.x - a.x| <= 1. Returns the number of runs.
int LineColumnRuns(POINT a, POINT b, ColumnRun out[2]);

}  // namespace tablearea

class CTableAreaEntity : public CTableDrawnSeries {
public:
    // Series nSeries of the model, categories at x = 0 .. C - 1, stacked as stack gives (bands
    // between running sums) or, unstacked, down to the zero line; the model must outlive the
    // entity (both belong to the chart window). The category index stays -1.
    CTableAreaEntity(const CChartModel* pModel, int nSeries, chartseries::Stack stack);
    // A clone stands alone: it paints its own series only.
    CTableAreaEntity(const CTableAreaEntity& other);
    ~CTableAreaEntity() override;

    // The series of one chart, in series order. The pieces of a chart with a piece per value
    // are drawn category by category, the series in turn: with more than one of them visible,
    // the first visible one paints them all in that order, and the others nothing.
    using Siblings = std::vector<CTableAreaEntity*>;
    static void Join(const std::shared_ptr<Siblings>& pSiblings);

    std::unique_ptr<CChartEntity> Clone() const override;
    // x from 0 to C - 1, y over the pieces.
    void GetBoundingBox(CGeBox2d& box) const override;
    // Inside a piece, as that piece would answer.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // A solid one-pixel pen: per pixel column the runs of rows the pieces within it leave
    // painted, in their colours. Other pens and modes: every piece.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // The whole series selected: handles at no more than kMaxHandles points along its top.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    static constexpr int kMaxHandles = 17;

    int GetCount() const override;
    chartseries::Stack GetStack() const { return m_stack; }
    // The category of the first piece under client pixel (x, y); otherwise the one whose point
    // is nearest in x. -1 when the series has no piece.
    int CategoryAt(int x, int y, const CPaintContext& ctx) const override;
    // The piece of category i as the frame builds it for a smaller table, with this entity's
    // colours, pen and indices (series, i); kind 16. Stacked areas have no piece at category 0.
    std::unique_ptr<CChartEntity> MakePoint(int i) const override;

private:
    class Painter;

    // The first and last category that has a piece.
    int FirstPiece() const;
    // The top of the series at category i (the value, or the running sum).
    double TopY(int i) const;
    // Makes piece i into p (a segment or a band of this series), reading the table.
    bool ShapePiece(int i, CChartEntity& p) const;
    std::unique_ptr<CChartEntity> NewPiece() const;

    // Every piece of the series in turn, each in mode nMode.
    void DrawPieces(CDeviceContext& dc, const CPaintContext& ctx, int nMode,
                    const std::vector<CTableAreaEntity*>& series) const;

    std::shared_ptr<Siblings> m_pSiblings;
    const CChartModel* m_pModel;
    chartseries::Stack m_stack;
};
