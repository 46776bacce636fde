// The rebuild of CChartWnd: CreateChart and the replacement of frame builder and handler.
#include "engine/window/ChartWnd.h"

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

    CreateHandler(m_nChartType);
    CreateFrame(m_nChartType);
    InitLegendColors(m_nChartType);
    InitLegendNames(m_nChartType);

    m_pModel->ResetMapping();
    // A type without geometry is reported on every rebuild, before the frame builds.
    if (chartlayout::Layout(*this) == chartlayout::LayoutStatus::kUnknownChartType)
        ShowMessage(chartstr::kUnknownChartType, chartstr::kCaption, kMbOk, false);
    m_pFrame->Build();
    Invalidate(false);
}

void CChartWnd::CreateHandler(int nChartType)
{
    delete m_pHandler;
    m_pHandler = CreateHandlerForType(nChartType, this);
}

void CChartWnd::CreateFrame(int nChartType)
{
    delete m_pFrame;
    m_pFrame = CreateFrameForType(nChartType, this);
}

void CChartWnd::UsePassiveHandler()
{
    if (!m_pHandler) return;
    delete m_pHandler;
    m_pHandler = new CInertHandler(this);
}

void CChartWnd::ShareArraysFrom(CChartWnd& other)
{
    if (&other == this) return;
    FreeArrays();
    m_pLegendNames = other.m_pLegendNames;
    m_pSeriesNames = other.m_pSeriesNames;
    m_pSortAxisSigns = other.m_pSortAxisSigns;
    m_pLegendColors = other.m_pLegendColors;
    m_pSeriesColors = other.m_pSeriesColors;
    m_pCategoryColors = other.m_pCategoryColors;
    m_dwShow = other.m_dwShow;
    m_rgbChartRgnBck = other.m_rgbChartRgnBck;
    m_strDataAxisLabel = other.m_strDataAxisLabel;
    m_strSortAxisLabel = other.m_strSortAxisLabel;
    m_strChartTitle = other.m_strChartTitle;
    m_bSharedArrays = TRUE;
}

void CChartWnd::CreateBaseBuilders()
{
    if (!m_pFrame) m_pFrame = new CChartFrame(this);
    if (!m_pHandler) m_pHandler = new CChartHandler(this);
}

void CChartWnd::DeleteBuilders()
{
    delete m_pFrame;
    m_pFrame = nullptr;
    delete m_pHandler;
    m_pHandler = nullptr;
}
