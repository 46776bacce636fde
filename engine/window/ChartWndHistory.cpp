// The undo history of CChartWnd: a step begins where a user edit first changes the chart and is
// recorded when the input that made it has been handled.
#include "engine/charts/handlers/InertHandler.h"
#include "engine/window/ChartWnd.h"

CChartWnd::CInputScope::CInputScope(CChartWnd& wnd, bool bGestureGoesOn) : m_wnd(wnd)
{
    if (m_wnd.m_nInputDepth++ == 0 && !bGestureGoesOn)
        m_wnd.m_inputSelection = ListSelection(m_wnd.m_scene);
}

CChartWnd::CInputScope::~CInputScope()
{
    if (--m_wnd.m_nInputDepth > 0 || !m_wnd.m_pendingStep) return;
    try {
        m_wnd.CommitEdit();
    } catch (...) {
        // Without memory for the state after it the step is lost, not the edit.
        m_wnd.m_pendingStep.reset();
        m_wnd.m_pendingBefore.reset();
    }
}

void CChartWnd::BeginEdit(EEditStep step)
{
    // Outside a user's input (a host calling the engine directly) nothing is recorded.
    if (m_nInputDepth == 0 || m_pendingStep || m_history.GetLimit() == 0) return;
    m_pendingBefore = CaptureEditState(m_doc, *m_pModel, m_layout, m_scene, &m_inputSelection);
    m_pendingStep = step;
}

void CChartWnd::CommitEdit()
{
    if (!m_pendingStep) return;
    CEditHistory::Step step{*m_pendingStep, std::move(m_pendingBefore),
                            CaptureEditState(m_doc, *m_pModel, m_layout, m_scene)};
    m_pendingStep.reset();
    m_pendingBefore.reset();
    m_history.Push(std::move(step));
}

bool CChartWnd::Undo()
{
    const CEditHistory::Step* step = m_history.Undo();
    if (!step) return false;
    RestoreState(*step->before);
    return true;
}

bool CChartWnd::Redo()
{
    const CEditHistory::Step* step = m_history.Redo();
    if (!step) return false;
    RestoreState(*step->after);
    return true;
}

void CChartWnd::ClearHistory()
{
    m_history.Clear();
    m_pendingStep.reset();
    m_pendingBefore.reset();
}

void CChartWnd::RestoreState(const CEditState& state)
{
    // A step begun in this input is left unrecorded: the chart goes back to a recorded state.
    m_pendingStep.reset();
    m_pendingBefore.reset();
    // An open editor's text is dropped, as Esc drops it.
    m_pEditEntity = nullptr;
    m_nEditTarget = 0;
    m_edit.Hide();
    // Handler and frame may point into the scene about to go: they are made anew after it.
    const bool bChartHandler = GetChartHandler() != nullptr;
    if (bChartHandler) m_pHandler.reset();
    RestoreEditState(state, m_doc, *m_pModel, m_layout, m_scene);
    CreateFrame(m_doc.GetChartType());
    if (bChartHandler) CreateHandler(m_doc.GetChartType());
    // The window was resized since: the chart is laid out anew at its size, as a resize does.
    const RECT rc = GetClientRect();
    const bool bResized = rc.right - rc.left != m_layout.GetClientWidth() ||
                          rc.bottom - rc.top != m_layout.GetClientHeight();
    if (bResized && !state.entities.empty()) {
        CreateChart();
        return;
    }
    Invalidate(true);
}
