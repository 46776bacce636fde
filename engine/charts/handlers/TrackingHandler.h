// CTrackingHandler: adds rubber-band feedback. The feedback entities are drawn straight onto the
// window in drawing mode 3 (XOR dotted outline), so drawing them a second time erases them.
#pragma once

#include "engine/charts/handlers/InertHandler.h"
#include "engine/entities/EntityGroup.h"

class CTrackingHandler : public CInertHandler {
public:
    explicit CTrackingHandler(IChartSession* pWnd);
    ~CTrackingHandler() override;

    // Erases the feedback when it is shown, then empties the container.
    void HideFeedback() override;

    // Draws the feedback container when it is not shown yet.
    void ShowFeedback();
    bool IsFeedbackShown() const { return m_bShown; }
    // Owns what it holds; Track... operations fill it between a hide and a show.
    CEntityGroup& GetFeedback() { return m_feedback; }

private:
    // One XOR pass of the container on the window's client device context.
    void DrawFeedback();

    CEntityGroup m_feedback{true};
    bool m_bShown = false;
};
