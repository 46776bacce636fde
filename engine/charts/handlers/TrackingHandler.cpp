/*
 * Toggles rubber-band feedback with XOR passes of the container on the window's client device
 * context; m_bShown pairs the passes, since only a second pass erases the first.
 */
#include "engine/charts/handlers/TrackingHandler.h"

#include "engine/charts/ChartSession.h"
#include "platform/dc.h"

CTrackingHandler::CTrackingHandler(IChartSession* pWnd) : CInertHandler(pWnd) {}

// The container deletes what it still holds; nothing is drawn on the way out.
CTrackingHandler::~CTrackingHandler() = default;

void CTrackingHandler::DrawFeedback()
{
    IChartSurface* s = m_pWnd ? m_pWnd->GetSurface() : nullptr;
    if (!s) return;
    CDeviceContext* dc = s->GetClientDC();
    if (!dc) return;
    m_feedback.Draw(*dc, m_pWnd->GetPaintContext(), kDrawXorOutline);
    s->ReleaseClientDC(dc);
}

void CTrackingHandler::ShowFeedback()
{
    if (m_bShown) return;
    DrawFeedback();
    m_bShown = true;
}

void CTrackingHandler::HideFeedback()
{
    if (m_bShown) {
        DrawFeedback();
        m_bShown = false;
    }
    // Emptied even when nothing was shown, so the next fill starts empty.
    m_feedback.RemoveAll();
}
