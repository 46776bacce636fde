// IChartSession: what the handlers and the layout ask of the chart they work on. The window
// implements it; the charts layer sees nothing else of the window.
//
// The reads go through the build context (const); the writes name the value they change
// (document, table, layout) or the window's own operation that carries them out.
#pragma once

#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/host/WindowServices.h"

class CChartEntity;
class CChartFrame;
enum class EEditStep : int;
struct CFormatTransfer;
struct CFormatResult;

class IChartSession {
public:
    virtual ~IChartSession() = default;

    // ---- The chart's values --------------------------------------------------------------------

    virtual const CBuildContext& Context() const = 0;
    virtual CChartDocument& Document() = 0;
    virtual CChartModel& Table() = 0;
    // The layout results are replaced whole, never written field by field.
    virtual void ReplaceLayout(const CChartLayout& layout) = 0;
    virtual CChartScene& Scene() = 0;
    // The frame builder of the chart type (re-places kept text after a change).
    virtual CChartFrame* GetFrame() const = 0;
    // The client rectangle (0, 0, w, h) the chart is laid out in.
    virtual RECT GetClientRect() const = 0;

    // ---- The window ----------------------------------------------------------------------------

    virtual void Invalidate(bool bErase = false) const = 0;
    // A repaint for a new selection alone (the chart itself did not change).
    virtual void InvalidateSelection(bool bErase = false) const = 0;
    // Tells the host what the end user changed.
    virtual void Notify(EChartChange kind) const = 0;
    // The window the chart is drawn on; null when there is none.
    virtual IChartSurface* GetSurface() const = 0;
    virtual int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) const = 0;

    // ---- The window's operations ---------------------------------------------------------------

    virtual void CreateChart() = 0;
    virtual bool OnCommand(int nId) = 0;
    virtual void ApplyFormat(const std::vector<CElementKey>& targets,
                             const CAppliedFormat& fmt) = 0;
    virtual void ReplayFormats(int nKind = -1) = 0;
    virtual void DeleteSeries(int nSeries) = 0;
    virtual void BeginInplaceEdit(CChartEntity* pEntity, int nTarget) = 0;
    virtual void EndInplaceEdit() = 0;
    // A user edit is about to change the chart: called just before the first change, it keeps
    // the values as they stand, and the step is recorded when the user's input (a mouse
    // message, a key, a command) has been handled. Later calls in the same input add nothing.
    virtual void BeginEdit(EEditStep step) = 0;

    // ---- Shorthands over the values ------------------------------------------------------------

    const CChartModel* GetModel() const { return Context().GetModel(); }
    const CChartLayout& Layout() const { return Context().Layout(); }
    CChartModel* GetModel() { return &Table(); }
    CLayeredEntityGroup& GetLayers() { return Scene().Layers(); }
    CEntityGroup& GetSelection() { return Scene().Selection(); }
    int GetChartType() const { return Context().GetChartType(); }
    bool IsShown(DWORD flag) const { return Context().IsShown(flag); }
    DWORD GetShow() const { return Context().GetShow(); }
    int GetTextHeight() const { return Context().GetTextHeight(); }
    const CChartMargins& GetMargins() const { return Context().GetMargins(); }
    CPaintContext GetPaintContext() const { return Context().GetPaintContext(); }
    const CFormatStore& GetFormats() const { return Context().Document().GetFormats(); }
    POINT WorldToPixel(const CGePoint2d& pt) const { return Context().WorldToPixel(pt); }
    CGePoint2d PixelToWorld(const POINT& pt) const { return Context().PixelToWorld(pt); }
    double WorldToPixelsX(double length) const { return Context().WorldToPixelsX(length); }
    double WorldToPixelsY(double length) const { return Context().WorldToPixelsY(length); }
    double PixelsToWorldX(double n) const { return Context().PixelsToWorldX(n); }
    double PixelsToWorldY(double n) const { return Context().PixelsToWorldY(n); }
};
