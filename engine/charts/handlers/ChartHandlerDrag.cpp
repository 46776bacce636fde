// CChartHandler: dragging titles, the legend and the plot area, and the rescale after a value
// change.
#include <cmath>
#include <cstdlib>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/handlers/TextBoxKeeper.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/ChartModel.h"
#include "engine/document/EditHistory.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"

namespace {

// Fraction of a pixel that keeps thawed points off the pixel edge.
constexpr double kPixelNudge = 1e-3;
// Value ranges closer than this did not change.
constexpr double kSameValue = 1e-20;

// Kinds that keep their pixels while the plot area moves or is resized.
constexpr int kHeldKinds[] = {kKindChartArea, kKindChartTitle, kKindLegend, kKindLegendText,
                              kKindLegendKey};

// What the format dialogs may have changed on an entity, carried over to its replacement.
struct Look {
    // The first eight fields are filled by position from the brace list in LookOf, so their order
    // here must match the order of the getters there.
    int penStyle, penWidth;
    std::uint32_t line, fill;
    bool border, noFill, custom, visible;
    // Set only when the values came from a text entity; ApplyLook writes the font and text colour
    // only then, so a look taken from a non-text entity never overwrites a text's font with the
    // zeroed default.
    bool text = false;
    LOGFONT font{};
    COLORREF textColor = 0;
};

// Reads every format value from e. The font and text colour are read only when e is a CTextEntity;
// otherwise they keep their zero defaults and text stays false.
Look LookOf(const CChartEntity& e)
{
    Look k{e.GetPenStyle(),   e.GetPenWidth(), e.GetLineColorRef(), e.GetFillColorRef(),
           e.IsBorderShown(), e.IsNoFill(),    e.IsCustomBorder(),  e.IsVisible()};
    if (const auto* t = dynamic_cast<const CTextEntity*>(&e)) {
        k.text = true;
        k.font = t->GetFont();
        k.textColor = t->GetTextColor();
    }
    return k;
}

// Copies a captured look onto a newly built entity. The font part goes only to a CTextEntity, and
// only when the look itself came from one.
void ApplyLook(const Look& k, CChartEntity& e)
{
    e.SetPenStyle(k.penStyle);
    e.SetPenWidth(k.penWidth);
    e.SetLineColor(k.line);
    e.SetFillColor(k.fill);
    e.SetBorderShown(k.border);
    e.SetNoFill(k.noFill);
    e.SetCustomBorder(k.custom);
    e.SetVisible(k.visible);
    if (auto* t = dynamic_cast<CTextEntity*>(&e); t && k.text) {
        t->GetFont() = k.font;
        t->SetTextColor(k.textColor);
    }
}

}  // namespace

// ---- Handles ------------------------------------------------------------------------------------

bool CChartHandler::TryHandle(POINT point, int x, int y, int nCode)
{
    // Only a point within reach of (x, y) claims the handle. On a hit the code is stored in
    // m_nHandle for the drag that follows, and the cursor takes the kind listed for that code.
    if (!IsOnHandle(point, x, y)) return false;
    // nCode indexes this table directly, so every handle code passed in must lie in 0..9.
    static constexpr int kCursorOfHandle[] = {0, 0, 3, 1, 4, 2, 3, 1, 4, 2};
    m_nHandle = nCode;
    ChangeCursorKind(kCursorOfHandle[nCode]);
    return true;
}

bool CChartHandler::HitPlotAreaHandle(POINT point)
{
    // Tests the edge middles as well as the corners.
    return HitHandles(point, true);
}

bool CChartHandler::HitCornerHandles(POINT point)
{
    // Tests the four corners only.
    return HitHandles(point, false);
}

// Tests the selected rectangle's handles in pixel space, and the first handle reached wins. Any
// miss, including the case where no rectangle is selected, ends in DropHandle, so a handle from an
// earlier hover cannot start a resize.
bool CChartHandler::HitHandles(POINT point, bool bEdges)
{
    const auto* pPlot = dynamic_cast<const CRectEntity*>(m_pSelected);
    if (pPlot) {
        const POINT a = m_pWnd->WorldToPixel(pPlot->GetCorner1());
        const POINT b = m_pWnd->WorldToPixel(pPlot->GetCorner2());
        // Edge handles sit at the midpoints. For example, corners at pixel x 100 and 300 put the
        // top and bottom handles at x 200.
        const int mx = (a.x + b.x) / 2;
        const int my = (a.y + b.y) / 2;
        // Edge middles first, then the corners.
        if (bEdges &&
            (TryHandle(point, mx, a.y, kHandleTop) || TryHandle(point, mx, b.y, kHandleBottom) ||
             TryHandle(point, a.x, my, kHandleLeft) || TryHandle(point, b.x, my, kHandleRight)))
            return true;
        // Corner 1 and corner 2 are the stored corners; the other two corners are formed by mixing
        // their coordinates.
        if (TryHandle(point, a.x, a.y, kHandleCorner1) ||
            TryHandle(point, b.x, b.y, kHandleCorner2) ||
            TryHandle(point, b.x, a.y, kHandleTopRight) ||
            TryHandle(point, a.x, b.y, kHandleBottomLeft))
            return true;
    }
    DropHandle();
    return false;
}

bool CChartHandler::HitValueHandle(POINT)
{
    // No value handle is ever reported here.
    return false;
}

// ---- Feedback -----------------------------------------------------------------------------------

void CChartHandler::TrackValueDrag(const CGePoint2d&) {}

void CChartHandler::TrackTitleDrag(const CGePoint2d& point)
{
    // The previous outline is removed first, so only one outline shows while the mouse moves.
    HideFeedback();
    m_ptCurrent = point;
    // Stored even when no box is selected; the apply step reads this vector on release.
    m_vDrag = CGeVector2d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    const auto* pBox = dynamic_cast<const CRectEntity*>(m_pSelected);
    if (!pBox) return;
    // The outline is a new rectangle built from the box's corners and handed to the feedback
    // group. The selected entity itself does not move until the drag is applied.
    auto* pOutline = new CRectEntity(pBox->GetCorner1(), pBox->GetCorner2());
    pOutline->MoveBy(m_vDrag);
    GetFeedback().Add(pOutline);
    ShowFeedback();
}

void CChartHandler::TrackLegendDrag(const CGePoint2d& point)
{
    // The legend shows the same shifted outline; only the apply step differs.
    TrackTitleDrag(point);
}

// Returns the selected rectangle's corners, replacing the coordinates the current handle controls
// with m_ptCurrent. An edge handle moves one coordinate and a corner handle moves two. With no
// handle or an unknown code, the corners come back as stored. Returns false, leaving c1 and c2
// untouched, when no rectangle is selected.
bool CChartHandler::DraggedPlotCorners(CGePoint2d& c1, CGePoint2d& c2) const
{
    const auto* pPlot = dynamic_cast<const CRectEntity*>(m_pSelected);
    if (!pPlot) return false;
    c1 = pPlot->GetCorner1();
    c2 = pPlot->GetCorner2();
    const CGePoint2d& p = m_ptCurrent;
    switch (m_nHandle) {
    case kHandleCorner1:
        c1 = p;
        break;
    // As these cases show, corner 1 carries the top and left edges and corner 2 the bottom and
    // right.
    case kHandleTop:
        c1.y = p.y;
        break;
    // The top-right handle splits across the corners: its y belongs to corner 1 and its x to
    // corner 2.
    case kHandleTopRight:
        c1.y = p.y;
        c2.x = p.x;
        break;
    case kHandleRight:
        c2.x = p.x;
        break;
    case kHandleCorner2:
        c2 = p;
        break;
    case kHandleBottom:
        c2.y = p.y;
        break;
    case kHandleBottomLeft:
        c1.x = p.x;
        c2.y = p.y;
        break;
    case kHandleLeft:
        c1.x = p.x;
        break;
    default:
        break;
    }
    return true;
}

// Moves the handled corner along its diagonal rather than following the mouse freely. The distance
// is the smaller pixel component of m_vDrag times dFactor. Its sign comes from which way the drag
// points along that diagonal. Edge handles leave the corners as stored.
bool CChartHandler::DiagonalPlotCorners(CGePoint2d& c1, CGePoint2d& c2, double dFactor) const
{
    const auto* pPlot = dynamic_cast<const CRectEntity*>(m_pSelected);
    if (!pPlot) return false;
    c1 = pPlot->GetCorner1();
    c2 = pPlot->GetCorner2();
    // In pixels, y down: the top-left/bottom-right diagonal is (1, 1), the other (1, -1).
    const double dx = m_pWnd->WorldToPixelsX(m_vDrag.x);
    // World y is negated so that dy counts downwards, like pixel rows.
    const double dy = -m_pWnd->WorldToPixelsY(m_vDrag.y);
    // For example, a drag of 30 px right and 10 px down with dFactor 1 gives n = 10.
    const double n = std::fmin(std::fabs(dx), std::fabs(dy)) * dFactor;
    const bool bMainDiagonal = m_nHandle == kHandleCorner1 || m_nHandle == kHandleCorner2;
    // The drag's projection on the diagonal picks the direction. For corner 1, a drag of (30, 10)
    // gives along = 40, so s = +1 and the move is (10, 10) px, right and down. For the top-right
    // handle, the same drag gives along = 20 and a move of (10, -10), right and up.
    const double along = bMainDiagonal ? dx + dy : dx - dy;
    const double s = along < 0.0 ? -1.0 : 1.0;
    const double px = s * n;
    const double py = bMainDiagonal ? s * n : -s * n;
    // Converts back to world units, flipping the y sign again to undo the pixel orientation.
    const CGeVector2d v(m_pWnd->PixelsToWorldX(px), -m_pWnd->PixelsToWorldY(py));
    switch (m_nHandle) {
    case kHandleCorner1:
        c1 += v;
        break;
    case kHandleCorner2:
        c2 += v;
        break;
    case kHandleTopRight:
        c1.y += v.y;
        c2.x += v.x;
        break;
    case kHandleBottomLeft:
        c1.x += v.x;
        c2.y += v.y;
        break;
    default:
        break;
    }
    return true;
}

// Without a handle, the outline is the plot shifted by the drag. With a handle, it takes the
// corners from DraggedPlotCorners, which reads m_ptCurrent, so m_ptCurrent must be set before that
// call.
void CChartHandler::TrackPlotAreaDrag(const CGePoint2d& point)
{
    HideFeedback();
    m_ptCurrent = point;
    m_vDrag = CGeVector2d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    const auto* pPlot = dynamic_cast<const CRectEntity*>(m_pSelected);
    if (!pPlot) return;
    // The static_cast relies on Clone of a CRectEntity returning a CRectEntity. release gives up
    // the unique ownership, and the raw pointer goes to the feedback group.
    auto* pOutline = static_cast<CRectEntity*>(pPlot->Clone().release());
    if (m_nHandle == kHandleNone) {
        pOutline->MoveBy(m_vDrag);
    } else {
        CGePoint2d c1, c2;
        DraggedPlotCorners(c1, c2);
        pOutline->SetCorner1(c1);
        pOutline->SetCorner2(c2);
    }
    GetFeedback().Add(pOutline);
    ShowFeedback();
}

// ---- Applying drags -----------------------------------------------------------------------------

void CChartHandler::ApplyValueDrag() {}

void CChartHandler::ApplyTitleDrag()
{
    HideFeedback();
    if (!m_pSelected) return;
    // The edit step is begun before the entity moves.
    m_pWnd->BeginEdit(EEditStep::kMoveTitle);
    m_pSelected->MoveBy(m_vDrag);
    m_pWnd->Invalidate(false);
}

// Moves the legend box, and each legend text and key by the same vector, so the entries keep their
// offsets inside the box. The selected entity is skipped in the loop so it is not moved twice.
void CChartHandler::ApplyLegendDrag()
{
    HideFeedback();
    if (!m_pSelected) return;
    m_pWnd->BeginEdit(EEditStep::kMoveLegend);
    m_pSelected->MoveBy(m_vDrag);
    for (CChartEntity* p : Layers()) {
        const int nKind = p->GetElementKind();
        if (p != m_pSelected && (nKind == kKindLegendText || nKind == kKindLegendKey))
            p->MoveBy(m_vDrag);
    }
    m_pWnd->Invalidate(false);
}

void CChartHandler::ApplyPlotAreaDrag()
{
    HideFeedback();
    if (!dynamic_cast<const CRectEntity*>(m_pSelected)) return;

    // These stay at zero for a plain move, where they are never read.
    POINT p1{0, 0}, p2{0, 0};
    if (m_nHandle != kHandleNone) {
        CGePoint2d c1, c2;
        DraggedPlotCorners(c1, c2);
        p1 = m_pWnd->WorldToPixel(c1);
        p2 = m_pWnd->WorldToPixel(c2);
        // A resize that CanPlace rejects returns before BeginEdit, so no edit step opens and
        // nothing changes; the feedback is already hidden.
        if (!chartlayout::CanPlace(m_pWnd->GetChartType(), p1, p2)) return;
    }
    m_pWnd->BeginEdit(m_nHandle == kHandleNone ? EEditStep::kMovePlotArea
                                               : EEditStep::kResizePlotArea);

    // The elements outside the plot keep their place on the screen.
    m_holding.RemoveAll();
    for (int nKind : kHeldKinds) Layers().CollectByKind(nKind, m_holding);
    m_holding.FreezeToPixels(m_pWnd->GetPaintContext());

    const CChartModel& model = Model();
    if (m_nHandle == kHandleNone) {
        // Everything else moves by the drag vector on the screen.
        CChartLayout moved = Layout();
        // A plain move is a translation of the mapping by the drag vector. It is applied to a copy
        // of the layout, which then replaces the current one.
        moved.m_mapping.Translate(m_vDrag.x, m_vDrag.y);
        m_pWnd->ReplaceLayout(moved);
    } else {
        // Labels and titles keep their pixel size instead of shrinking with the plot.
        const int nType = m_pWnd->GetChartType();
        // Capture records the text boxes against the old mapping and plot; Restore fits them to
        // the new ones. So Capture must run before LayoutForRect changes the layout.
        CTextBoxKeeper keeper;
        keeper.Capture(Layers(), nType, Layout().GetMapping(),
                       CTextBoxKeeper::PlotOf(model, Layout(), nType, Layout().GetMapping()),
                       {kKindValueAxisLabels, kKindCategoryAxisLabels, kKindValueAxisTitle,
                        kKindCategoryAxisTitle, kKindDataLabel});
        chartlayout::LayoutForRect(*m_pWnd, p1, p2);
        keeper.Restore(Layers(), Layout().GetMapping(),
                       CTextBoxKeeper::PlotOf(model, Layout(), nType, Layout().GetMapping()));
    }

    // Thawing turns the held pixel positions back into world points under the new mapping.
    m_holding.ThawFromPixels(m_pWnd->GetPaintContext());
    // A thawed point lies exactly on its pixel's corner, where the truncating conversion back
    // to pixels may lose a pixel to rounding; a thousandth of a pixel inwards keeps it there.
    m_holding.MoveBy(
        CGeVector2d(m_pWnd->PixelsToWorldX(kPixelNudge), -m_pWnd->PixelsToWorldY(kPixelNudge)));
    // Unlink without deselecting: RemoveAll on a group that owns nothing resets the states.
    while (CChartEntity* p = m_holding.GetFirst()) m_holding.Remove(p);
    m_pWnd->Invalidate(false);
}

// ---- Rescale ------------------------------------------------------------------------------------

void CChartHandler::RescaleAfterEdit()
{
    const CChartModel& m = Model();
    // Without a table there is nothing to scale.
    if (!m.GetTable()) return;
    const int nType = m_pWnd->GetChartType();
    const chartscale::Scale scale =
        chartscale::ComputeScale(m.GetTable(), m.GetSeriesCount(), m.GetCategoryCount(), nType);
    // Both ends must match to skip the rebuild. A change at one end alone, for example max from
    // 100 to 120 with min still 0, goes on to it.
    if (std::fabs(scale.max - Layout().GetMax()) < kSameValue &&
        std::fabs(scale.min - Layout().GetMin()) < kSameValue)
        return;

    // The labels keep their pixel size and their distance from their lines.
    CTextBoxKeeper keeper;
    // Capture uses the old mapping. The steps that follow must run in this order: the new layout,
    // then the entities stretched to its axis ends, then labels and gridlines rebuilt for it. Only
    // after these does Restore fit the captured boxes.
    keeper.Capture(Layers(), nType, Layout().GetMapping(),
                   CTextBoxKeeper::PlotOf(m, Layout(), nType, Layout().GetMapping()),
                   {kKindValueAxisLabels, kKindCategoryAxisLabels, kKindDataLabel});
    RemapValueAxis(scale);
    StretchValueEntities();
    RebuildValueScaleKinds();
    keeper.Restore(Layers(), Layout().GetMapping(),
                   CTextBoxKeeper::PlotOf(m, Layout(), nType, Layout().GetMapping()));
}

void CChartHandler::RemapValueAxis(const chartscale::Scale& scale)
{
    // Replaces the whole layout with one whose value axis spans the new scale.
    m_pWnd->ReplaceLayout(chartlayout::RescaledLayout(Layout(), m_pWnd->GetChartType(), scale));
}

// Sets the value extent of the plot area and the value axis to the layout's axis bottom and top.
// The value direction is x for bar charts and y for every other type.
void CChartHandler::StretchValueEntities()
{
    const CChartLayout& m = Layout();
    const bool bBars = charttype::IsBar(m_pWnd->GetChartType());
    const double vmin = m.GetAxisBottom();
    const double vmax = m.GetAxisTop();
    for (CChartEntity* p : Layers()) {
        const int nKind = p->GetElementKind();
        if (nKind == kKindPlotArea) {
            if (auto* r = dynamic_cast<CRectEntity*>(p)) {
                if (bBars) {
                    r->GetCorner1().x = vmin;
                    r->GetCorner2().x = vmax;
                } else {
                    // Corner 1 is the top edge, so it takes the top value and corner 2 the bottom
                    // one.
                    r->GetCorner1().y = vmax;
                    r->GetCorner2().y = vmin;
                }
            }
        } else if (nKind == kKindValueAxis) {
            if (auto* a = dynamic_cast<CAxisEntity*>(p)) {
                CGePoint2d e1 = a->GetPoint1();
                CGePoint2d e2 = a->GetPoint2();
                (bBars ? e1.x : e1.y) = vmin;
                (bBars ? e2.x : e2.y) = vmax;
                a->SetPoint1(e1);
                a->SetPoint2(e2);
                // The axis gets its range as well as its end points.
                a->SetRange(vmin, vmax);
                // Ticks follow the new unit so that they stay under the labels.
                a->SetSteps(m.GetUnit(), a->GetMinorStep());
            }
        }
    }
}

void CChartHandler::RebuildValueScaleKinds()
{
    CChartFrame* pFrame = m_pWnd->GetFrame();
    // The rebuild below needs the frame; without one nothing changes.
    if (!pFrame) return;
    // The labels' band is as wide as the new scale's widest label.
    const int nType = m_pWnd->GetChartType();
    // Only non-bar charts that already reserve a label band get it resized; bar charts and a zero
    // width keep their margins.
    if (!charttype::IsBar(nType) && m_pWnd->GetMargins().m_nDataAxisSignWidth > 0) {
        const CPaintContext ctx = m_pWnd->GetPaintContext();
        CChartLayout widened = Layout();
        widened.m_margins.m_nDataAxisSignWidth =
            chartlayout::ValueLabelWidth(Layout(), nType, m_pWnd->GetTextHeight(), &ctx);
        m_pWnd->ReplaceLayout(widened);
    }
    // The labels and gridlines are built from the layout just replaced, so they must come after
    // the width change.
    RebuildKeepingLook(*pFrame, kKindValueAxisLabels);
    RebuildKeepingLook(*pFrame, kKindValueGridlines);
}

// Deletes every entity of nKind and has the frame build the kind again. With no old entity of the
// kind, nothing is rebuilt. The look and the percent setting are read from the first old entity
// found, before the delete.
void CChartHandler::RebuildKeepingLook(CChartFrame& frame, int nKind)
{
    CChartEntity* pOld = Layers().FindByKind(nKind);
    if (!pOld) return;
    const Look look = LookOf(*pOld);
    const auto* pLabels = dynamic_cast<const CScaleLabelsEntity*>(pOld);
    const bool bPercent = pLabels && pLabels->IsPercent();
    // The entities are dropped from the selection, m_holding and m_pSelected before they are
    // deleted, so no pointer to them is left behind.
    ForgetEntitiesOfKind(nKind);
    Layers().DeleteAllOfKind(nKind);
    if (nKind == kKindValueAxisLabels)
        frame.BuildValueAxisLabels(bPercent);
    else
        frame.BuildValueGridlines();
    // Every new entity of the kind takes the same single look, so differences among the old ones
    // are not carried over.
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == nKind) ApplyLook(look, *p);
}

void CChartHandler::ForgetEntitiesOfKind(int nKind)
{
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == nKind) {
            Selection().Remove(p);
            m_holding.Remove(p);
            // Clearing m_pSelected ends any drag target that pointed at a deleted entity.
            if (p == m_pSelected) m_pSelected = nullptr;
        }
}
