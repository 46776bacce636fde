// CPaintContext: what an entity needs of its chart to paint, hit test or convert itself: the
// world-to-pixel mapping, the text height every text is drawn at, the category labels the
// scale labels show, and the measurer that sizes text as the host draws it. It refers to the
// mapping and the labels, which must outlive it; the chart window builds one for each use
// (CChartWnd::GetPaintContext), tests from a mapping of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/NameArray.h"
#include "engine/data/PlotMapping.h"
#include "geodra/gebox2d.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class ITextMeasurer;

class CPaintContext {
public:
    // pCategoryLabels may be null: no labels.
    explicit CPaintContext(const CPlotMapping& mapping, int nTextHeight = 0,
                           const CNameArray* pCategoryLabels = nullptr)
        : m_pMapping(&mapping),
          m_nTextHeight(nTextHeight),
          m_pCategoryLabels(pCategoryLabels)
    {
    }
    // The context keeps a reference: a temporary mapping would be gone before it is used.
    explicit CPaintContext(const CPlotMapping&& mapping, int nTextHeight = 0,
                           const CNameArray* pCategoryLabels = nullptr) = delete;

    const CPlotMapping& GetMapping() const { return *m_pMapping; }
    int GetTextHeight() const { return m_nTextHeight; }

    // Measures text as the chart's host draws it (its fonts, its pixel ratio); null for a chart
    // given none, whose text boxes then take the fixed metric alone.
    ITextMeasurer* GetTextMeasurer() const { return m_pMeasurer; }
    void SetTextMeasurer(ITextMeasurer* pMeasurer) { m_pMeasurer = pMeasurer; }

    // Category label i (0-based); empty when there are no labels or i is out of range.
    std::string GetCategoryLabel(int i) const
    {
        if (!m_pCategoryLabels || i < 0 || static_cast<size_t>(i) >= m_pCategoryLabels->size())
            return std::string();
        return m_pCategoryLabels->At(static_cast<size_t>(i));
    }
    // The same without a copy (a default label is made in scratch): valid while the chart's
    // labels and scratch are unchanged.
    std::string_view GetCategoryLabelView(int i, std::string& scratch) const
    {
        if (!m_pCategoryLabels || i < 0 || static_cast<size_t>(i) >= m_pCategoryLabels->size())
            return std::string_view();
        return m_pCategoryLabels->View(static_cast<size_t>(i), scratch);
    }
    // How many labels there are (0 without labels).
    int GetCategoryLabelCount() const
    {
        return m_pCategoryLabels ? static_cast<int>(m_pCategoryLabels->size()) : 0;
    }

    // ---- Conversions of the mapping ------------------------------------------------------------

    POINT WorldToPixel(const CGePoint2d& pt) const { return m_pMapping->WorldToPixel(pt); }
    POINT WorldToPixel(double wx, double wy) const { return m_pMapping->WorldToPixel(wx, wy); }
    CGePoint2d PixelToWorld(const POINT& pt) const { return m_pMapping->PixelToWorld(pt); }
    RECT WorldBoxToRect(const CGeBox2d& box) const { return m_pMapping->WorldBoxToRect(box); }
    CGeBox2d RectToWorldBox(const RECT& rc) const { return m_pMapping->RectToWorldBox(rc); }
    double WorldToPixelsX(double length) const { return m_pMapping->WorldToPixelsX(length); }
    double WorldToPixelsY(double length) const { return m_pMapping->WorldToPixelsY(length); }
    double PixelsToWorldX(double n) const { return m_pMapping->PixelsToWorldX(n); }
    double PixelsToWorldY(double n) const { return m_pMapping->PixelsToWorldY(n); }

private:
    const CPlotMapping* m_pMapping;
    int m_nTextHeight;
    const CNameArray* m_pCategoryLabels;
    ITextMeasurer* m_pMeasurer = nullptr;
};
