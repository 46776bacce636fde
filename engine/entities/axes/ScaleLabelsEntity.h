// CScaleLabelsEntity: a row or column of tick labels in the band between the corners (corner 1
// upper-left, corner 2 lower-right): numbers at each step (layouts 1 and 4) or category labels
// in each step-wide cell (layouts 2 and 5), along x (1, 2) or along y (4, 5).
#pragma once

#include <string>
#include <vector>

#include "engine/entities/TextEntity.h"

// Label layouts.
enum : int {
    kLabelsValuesX = 1,      // numbers along x, centred on each tick
    kLabelsCategoriesX = 2,  // category labels along x, centred in each cell
    kLabelsValuesY = 4,      // numbers along y, right-aligned on each tick
    kLabelsCategoriesY = 5,  // category labels along y, right-aligned, centred on each cell
};

class CScaleLabelsEntity : public CTextEntity {
public:
    CScaleLabelsEntity(const CGePoint2d& corner1, const CGePoint2d& corner2, double dStep,
                       int nLayout, bool bPercent);
    CScaleLabelsEntity(const CScaleLabelsEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // The labels at the chart's text height, in the device context's current text colour (their
    // own once they were given one).
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    const char* GetClassName() const override;

    double GetStep() const { return m_dStep; }
    int GetLayout() const { return m_nLayout; }
    bool IsPercent() const { return m_bPercent; }
    void SetPercent(bool b) { m_bPercent = b; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct Cell {
        RECT rc;  // drawing rectangle (pixel corners as converted, not normalised)
        std::string text;
        UINT format;  // DrawText flags
    };
    // The labels in drawing order; a category cell whose index has no label is left out.
    std::vector<Cell> GetCells(const CPaintContext& ctx) const;

private:
    // Calls fn(rect, text, format) for each label in drawing order.
    template <typename Fn>
    void ForEachCell(const CPaintContext& ctx, Fn&& fn) const;

    double m_dStep;
    int m_nLayout;
    bool m_bPercent;
};
