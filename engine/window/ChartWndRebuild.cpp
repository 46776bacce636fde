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

void CChartWnd::CreateChart()
{
    // An open title edit is taken over before its entity is deleted.
    EndInplaceEdit();
    // The selection points into m_layers: deselect before the entities are deleted.
    m_selection.RemoveAll();
    m_layers.RemoveAll();
    // No entity survives the rebuild, so no edit may keep pointing at one.
    m_pEditEntity = nullptr;
    m_nEditTarget = 0;

    // A data point per value, a label each when shown, and a few dozen frame pieces.
    const std::size_t values = static_cast<std::size_t>(std::max(0, m_pModel->m_nSeries)) *
                               static_cast<std::size_t>(std::max(0, m_pModel->m_nCategories));
    m_layers.Reserve(values * ((m_dwShow & kShowDataLabels) ? 2 : 1) + 64);

    CreateHandler(m_nChartType);
    CreateFrame(m_nChartType);
    InitLegendColors(m_nChartType);
    InitLegendNames(m_nChartType);

    m_pModel->ResetMapping();
    // A type without geometry is reported on every rebuild, before the frame builds.
    if (chartlayout::Layout(*this) == chartlayout::LayoutStatus::kUnknownChartType)
        ShowMessage(chartstr::kUnknownChartType, chartstr::kCaption, kMbOk, false);
    m_pFrame->Build();
    ReplayFormats();
    Invalidate(false);
}

// The old handler (frame builder) goes before the new one is made.
void CChartWnd::CreateHandler(int nChartType)
{
    m_pHandler.reset();
    m_pHandler.reset(CreateHandlerForType(nChartType, this));
}

void CChartWnd::CreateFrame(int nChartType)
{
    m_pFrame.reset();
    m_pFrame.reset(CreateFrameForType(nChartType, this));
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
    m_names = other.m_names;
    m_dwShow = other.m_dwShow;
    m_rgbChartRgnBck = other.m_rgbChartRgnBck;
    m_strDataAxisLabel = other.m_strDataAxisLabel;
    m_strSortAxisLabel = other.m_strSortAxisLabel;
    m_strChartTitle = other.m_strChartTitle;
    m_formats = other.m_formats;
}

void CChartWnd::CreateBaseBuilders()
{
    if (!m_pFrame) m_pFrame = std::make_unique<CChartFrame>(this);
    if (!m_pHandler) m_pHandler = std::make_unique<CChartHandler>(this);
}

void CChartWnd::DeleteBuilders()
{
    m_pFrame.reset();
    m_pHandler.reset();
}
