// CBuildContext: what the frames and the layout read of a chart: its document, its table, the
// layout results (scales, sizes, mapping) and the text measurer, all const; and the scene
// the frames build into. The window owns the values and keeps the context pointing at them.
#pragma once

#include <string>

#include "engine/data/ChartModel.h"
#include "engine/document/ChartDocument.h"
#include "engine/document/ChartLayout.h"
#include "engine/document/ChartScene.h"
#include "engine/entities/PaintContext.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class ITextMeasurer;

class CBuildContext {
public:
    CBuildContext(const CChartDocument& doc, const CChartModel& model, const CChartLayout& layout,
                  CChartScene& scene, ITextMeasurer* pMeasurer = nullptr)
        : m_doc(doc),
          m_model(model),
          m_layout(layout),
          m_scene(scene),
          m_pMeasurer(pMeasurer)
    {
    }
    CBuildContext(const CBuildContext&) = delete;
    CBuildContext& operator=(const CBuildContext&) = delete;

    const CChartDocument& Document() const { return m_doc; }
    const CChartModel& Model() const { return m_model; }
    const CChartLayout& Layout() const { return m_layout; }
    CChartScene& Scene() const { return m_scene; }
    ITextMeasurer* GetTextMeasurer() const { return m_pMeasurer; }
    void SetTextMeasurer(ITextMeasurer* pMeasurer) { m_pMeasurer = pMeasurer; }

    // ---- Reads in the names the frames use ----------------------------------------------------

    const CChartModel* GetModel() const { return &m_model; }
    CLayeredEntityGroup& GetLayers() const { return m_scene.Layers(); }
    int GetChartType() const { return m_doc.GetChartType(); }
    bool IsShown(DWORD flag) const { return m_doc.IsShown(flag); }
    DWORD GetShow() const { return m_doc.GetShow(); }
    int GetTextHeight() const { return m_layout.m_nTextHeight; }
    const CChartMargins& GetMargins() const { return m_layout.m_margins; }
    const std::string& GetChartTitle() const { return m_doc.GetChartTitle(); }
    const std::string& GetDataAxisLabel() const { return m_doc.GetDataAxisLabel(); }
    const std::string& GetSortAxisLabel() const { return m_doc.GetSortAxisLabel(); }
    COLORREF GetChartRgnBck() const { return m_doc.GetChartRgnBck(); }
    COLORREF GetDrawRgnBck() const { return m_doc.GetDrawRgnBck(); }
    std::string GetLegendName(int i) const { return m_doc.GetLegendName(i); }
    std::string GetCategoryLabel(int i) const { return m_doc.GetCategoryLabel(i); }
    COLORREF GetLegendColor(int i) const { return m_doc.GetLegendColor(i); }
    COLORREF GetSeriesColor(int i) const { return m_doc.GetSeriesColor(i); }

    // The mapping, the text height and the category labels, for the entities. Refers to the
    // layout's mapping and the label array: use it at once, rather than keep it.
    CPaintContext GetPaintContext() const
    {
        CPaintContext ctx(m_layout.GetMapping(), m_layout.m_nTextHeight,
                          m_doc.GetNames().GetSortAxisSigns());
        ctx.SetTextMeasurer(m_pMeasurer);
        return ctx;
    }

    // ---- Coordinates (the layout's mapping) ---------------------------------------------------

    const CPlotMapping& Mapping() const { return m_layout.GetMapping(); }
    POINT WorldToPixel(const CGePoint2d& pt) const { return Mapping().WorldToPixel(pt); }
    CGePoint2d PixelToWorld(const POINT& pt) const { return Mapping().PixelToWorld(pt); }
    double WorldToPixelsX(double length) const { return Mapping().WorldToPixelsX(length); }
    double WorldToPixelsY(double length) const { return Mapping().WorldToPixelsY(length); }
    double PixelsToWorldX(double n) const { return Mapping().PixelsToWorldX(n); }
    double PixelsToWorldY(double n) const { return Mapping().PixelsToWorldY(n); }

private:
    const CChartDocument& m_doc;
    const CChartModel& m_model;
    const CChartLayout& m_layout;
    CChartScene& m_scene;
    ITextMeasurer* m_pMeasurer;
};
