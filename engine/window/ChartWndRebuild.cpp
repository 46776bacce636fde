// The rebuild of CChartWnd: CreateChart and the replacement of frame builder and handler.
#include "engine/window/ChartWnd.h"

#include <algorithm>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartStrings.h"
#include "engine/charts/FrameFactory.h"
#include "engine/charts/HandlerFactory.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/entities/EntityGroup.h"
#include "platform/text_translator.h"

void CChartWnd::CreateChart()
{
    ClearScene();
    // A data point per value, a label each when shown, and a few dozen frame pieces.
    const std::size_t values = static_cast<std::size_t>(std::max(0, m_pModel->GetSeriesCount())) *
                               static_cast<std::size_t>(std::max(0, m_pModel->GetCategoryCount()));
    m_scene.Layers().Reserve(values * (m_doc.IsShown(kShowDataLabels) ? 2 : 1) + 64);

    CreateHandler(m_doc.GetChartType());
    CreateFrame(m_doc.GetChartType());
    InitLegendColors(m_doc.GetChartType());
    InitLegendNames(m_doc.GetChartType());

    const RECT rc = GetClientRect();
    BuildAtSize(rc.right - rc.left, rc.bottom - rc.top, true);
    Invalidate(false);
}

void CChartWnd::ClearScene()
{
    // An open title edit is taken over before its entity is deleted.
    EndInplaceEdit();
    // The selection points into the layers: deselect before the entities are deleted.
    m_scene.Selection().RemoveAll();
    m_scene.Layers().RemoveAll();
    // No entity survives the rebuild, so no edit may keep pointing at one.
    m_pEditEntity = nullptr;
    m_nEditTarget = 0;
}

void CChartWnd::BuildAtSize(int nWidth, int nHeight, bool bReportUnknownType)
{
    // A type without geometry is reported on every rebuild, before the frame builds.
    if (chartlayout::LayoutForSize(*this, nWidth, nHeight) ==
            chartlayout::LayoutStatus::kUnknownChartType &&
        bReportUnknownType)
        ShowMessage(TranslateText(trctx::kMessages, chartstr::kUnknownChartType),
                    TranslateText(trctx::kMessages, chartstr::kCaption), kMbOk, false);
    m_pFrame->Build();
    ReplayFormats();
}

// The old handler (frame builder) goes before the new one is made.
void CChartWnd::CreateHandler(int nChartType)
{
    m_pHandler.reset();
    m_pHandler = CreateHandlerForType(nChartType, this);
}

void CChartWnd::CreateFrame(int nChartType)
{
    m_pFrame.reset();
    m_pFrame = CreateFrameForType(nChartType, &m_build);
}

void CChartWnd::SetHandler(std::unique_ptr<CInertHandler> pHandler)
{
    m_pHandler.reset();
    m_pHandler = std::move(pHandler);
}

void CChartWnd::UsePassiveHandler()
{
    if (!m_pHandler) return;
    m_pHandler.reset();
    m_pHandler = std::make_unique<CInertHandler>(this);
}

void CChartWnd::ShareArraysFrom(const CChartWnd& other)
{
    if (&other == this) return;
    // A copy of the value shares its arrays.
    m_doc.GetNames() = other.m_doc.GetNames();
    m_doc.SetShowFlags(other.m_doc.GetShow());
    m_doc.SetChartRgnBck(other.m_doc.GetChartRgnBck());
    m_doc.DataAxisLabel() = other.m_doc.GetDataAxisLabel();
    m_doc.SortAxisLabel() = other.m_doc.GetSortAxisLabel();
    m_doc.ChartTitle() = other.m_doc.GetChartTitle();
    m_doc.GetFormats() = other.m_doc.GetFormats();
}

void CChartWnd::CreateBaseBuilders()
{
    if (!m_pFrame) m_pFrame = std::make_unique<CChartFrame>(&m_build);
    if (!m_pHandler) m_pHandler = std::make_unique<CChartHandler>(this);
}

void CChartWnd::DeleteBuilders()
{
    m_pFrame.reset();
    m_pHandler.reset();
}
