#include "engine/window/ChartWnd.h"

#include <string>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/handlers/InertHandler.h"
#include "engine/data/DataFileReader.h"
#include "engine/data/DataStrings.h"
#include "engine/data/NumberText.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/NullChartHost.h"
#include "engine/window/WindowStrings.h"
#include "geodra/gebox2d.h"

CChartWnd::CChartWnd(IWindowServices* pServices, ITextMeasurer* pMeasurer)
    : m_strDataAxisLabel(wndstr::kDefaultDataAxisLabel),
      m_strSortAxisLabel(wndstr::kDefaultSortAxisLabel),
      m_strChartTitle(wndstr::kDefaultChartTitle),
      m_pMeasurer(pMeasurer)
{
    SetServices(pServices);
    m_pModel = std::make_unique<CChartModel>();
    CreateBaseBuilders();
}

CChartWnd::~CChartWnd()
{
    DeleteBuilders();
    m_pModel.reset();
    // The selection only points into m_layers; empty it before m_layers deletes the entities.
    m_selection.RemoveAll();
}

// ---- Host -------------------------------------------------------------------------------------

void CChartWnd::SetServices(IWindowServices* pServices)
{
    if (pServices)
        SetHost(pServices, *pServices, *pServices, *pServices);
    else
        SetHost(nullptr, CNullChartDialogs::Instance(), CNullChartOutputs::Instance(),
                CNullChartDownloads::Instance());
    m_pServices = pServices;
}

void CChartWnd::SetHost(IChartSurface* pSurface, IChartDialogs& dialogs, IChartOutputs& outputs,
                        IChartDownloads& downloads)
{
    m_pServices = nullptr;
    m_pSurface = pSurface;
    m_pDialogs = &dialogs;
    m_pOutputs = &outputs;
    m_pDownloads = &downloads;
}

// ---- Window surface -----------------------------------------------------------------------------

int CChartWnd::ShowMessage(const std::string& text, const std::string& caption, unsigned type,
                           bool bOwned) const
{
    if (!m_pSurface) return kIdOk;
    return m_pSurface->MessageBox(text, caption, type, bOwned);
}

void CChartWnd::Invalidate(bool bErase) const
{
    if (m_pSurface) m_pSurface->Invalidate(bErase);
}

void CChartWnd::InvalidateSelection(bool bErase) const
{
    if (m_pSurface) m_pSurface->InvalidateSelection(bErase);
}

RECT CChartWnd::GetClientRect() const
{
    RECT rc{0, 0, m_nClientWidth, m_nClientHeight};
    if (m_pSurface) {
        const SIZE sz = m_pSurface->GetClientSize();
        rc.right = sz.cx;
        rc.bottom = sz.cy;
    }
    return rc;
}

void CChartWnd::SetClientSize(int nWidth, int nHeight)
{
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
}

// ---- Data -------------------------------------------------------------------------------------

void CChartWnd::Notify(EChartChange kind) const
{
    if (m_pSurface) m_pSurface->Notify(kind);
}

BOOL CChartWnd::ReadDataFile(const std::string& szFilePath, BOOL bReadFromFile)
{
    if (bReadFromFile) return LoadDataFile(szFilePath) ? TRUE : FALSE;
    // A web address: the host downloads it into a local file (with its own messages).
    std::string localPath;
    if (!Downloads().DownloadDataFile(szFilePath, localPath)) return FALSE;
    const bool ok = LoadDataFile(localPath);
    Downloads().DiscardDownloadedFile(localPath);
    return ok ? TRUE : FALSE;
}

bool CChartWnd::LoadDataFile(const std::string& path, bool bInitNames)
{
    int nSeries = 0;
    int nCategories = 0;
    double** ppTable = nullptr;
    {
        // Read access is all a data file needs; a read-only file loads.
        CDataFileReader reader;
        if (!reader.Open(path, CDataFileReader::modeRead)) {
            // The open failure's message box has no owner window, unlike the invalid data's.
            ShowMessage(datastr::kOpenFileError, datastr::kCaption, kMbOk, false);
            return false;
        }
        const bool ok = reader.Parse(nSeries, nCategories, ppTable);
        reader.Close();
        if (!ok) {
            ShowMessage(datastr::kInvalidDataFile, datastr::kCaption, kMbOk, true);
            return false;
        }
    }
    m_pModel->SetData(nSeries, nCategories, ppTable, true);
    if (bInitNames) InitLegendNames(m_nChartType);
    return true;
}

BOOL CChartWnd::SetDataVal(short row, short col, double value)
{
    return m_pModel->SetCell(row, col, value) ? TRUE : FALSE;
}

void CChartWnd::SetRowsAndCols(short series, short amount)
{
    if (series > 0 && amount > 0) m_pModel->CreateTable(series, amount, true);
}

// ---- Setters ----------------------------------------------------------------------------------

void CChartWnd::SetChartType(short nChartType)
{
    m_nChartType = nChartType;
}

void CChartWnd::SetSelectedLegendItem(const std::string& itemName)
{
    auto* pText = dynamic_cast<CTextEntity*>(m_selection.GetFirst());
    if (!pText) return;
    pText->SetText(itemName);
    Invalidate(false);
}

BOOL CChartWnd::SetLegendItem(short nIndex, const std::string& itemName)
{
    if (nIndex < 1 || nIndex > m_pModel->GetSeriesCount() || !m_names.GetSeriesNames())
        return FALSE;
    GrowNameArrays();
    (*m_names.GetSeriesNames())[nIndex - 1] = itemName;
    return TRUE;
}

BOOL CChartWnd::SetSortAxisSign(short nIndex, const std::string& itemName)
{
    if (nIndex < 1 || nIndex > m_pModel->GetCategoryCount() || !m_names.GetSortAxisSigns())
        return FALSE;
    GrowNameArrays();
    (*m_names.GetSortAxisSigns())[nIndex - 1] = itemName;
    return TRUE;
}

BOOL CChartWnd::SetDataSeriesClr(short nIndex, COLORREF rgbColor)
{
    if (nIndex < 1 || nIndex > m_pModel->GetSeriesCount() || !m_names.GetSeriesColors())
        return FALSE;
    GrowColorArrays();
    (*m_names.GetSeriesColors())[nIndex - 1] = rgbColor;
    return TRUE;
}

void CChartWnd::ApplyTitle(std::string& field, const std::string& text, int nKind, DWORD flag)
{
    if (m_layers.ContainsKind(nKind)) {
        if (text.empty()) m_dwShow &= ~flag;
        field = text;
    } else if (!text.empty()) {
        m_dwShow |= flag;
        field = text;
    }
}

void CChartWnd::SetChartTitle(const std::string& strChartTitle)
{
    ApplyTitle(m_strChartTitle, strChartTitle, kKindChartTitle, kShowChartTitle);
}

void CChartWnd::SetDataAxisLabel(const std::string& strDataAxisLabel)
{
    ApplyTitle(m_strDataAxisLabel, strDataAxisLabel, kKindValueAxisTitle, kShowValueAxisTitle);
}

void CChartWnd::SetSortAxisLabel(const std::string& strSortAxisLabel)
{
    ApplyTitle(m_strSortAxisLabel, strSortAxisLabel, kKindCategoryAxisTitle,
               kShowCategoryAxisTitle);
}

void CChartWnd::SetChartShowLegend(BOOL bShowLegend)
{
    if (bShowLegend)
        m_dwShow |= kShowLegendMask;
    else
        m_dwShow &= ~kShowLegendMask;
}

void CChartWnd::SetShow(DWORD nItems, BOOL bShow)
{
    if (bShow)
        m_dwShow |= nItems;
    else
        m_dwShow &= ~nItems;
}

void CChartWnd::SetChartRgnBck(COLORREF rgbColor)
{
    m_rgbChartRgnBck = rgbColor;
}

void CChartWnd::SetDrawRgnBck(COLORREF rgbColor)
{
    m_rgbDrawRgnBck = rgbColor;
}

// ---- Names and colours ------------------------------------------------------------------------

void CChartWnd::GrowNameArrays()
{
    m_names.GrowNames(m_pModel->GetSeriesCount(), m_pModel->GetCategoryCount());
}

void CChartWnd::GrowColorArrays()
{
    m_names.GrowColors(m_pModel->GetSeriesCount(), m_pModel->GetCategoryCount());
}

void CChartWnd::InitLegendNames(int nChartType)
{
    const bool categories = charttype::LegendListsCategories(nChartType);
    if (m_names.HasNames()) {
        // Existing names stay; only missing entries are added.
        GrowNameArrays();
    } else {
        if (m_pModel->GetSeriesCount() <= 0 || m_pModel->GetCategoryCount() <= 0) {
            m_names.SetLegendNameSource(CLegendSource::None);
            return;
        }
        GrowNameArrays();
    }
    m_names.SetLegendNameSource(categories ? CLegendSource::Categories : CLegendSource::Series);
}

void CChartWnd::InitLegendColors(int nChartType)
{
    const bool categories = charttype::LegendListsCategories(nChartType);
    if (m_names.HasColors()) {
        GrowColorArrays();
    } else {
        if (m_pModel->GetSeriesCount() <= 0 || m_pModel->GetCategoryCount() <= 0) {
            m_names.SetLegendColorSource(CLegendSource::None);
            return;
        }
        GrowColorArrays();
    }
    m_names.SetLegendColorSource(categories ? CLegendSource::Categories : CLegendSource::Series);
}

bool CChartWnd::AreCategoryLabelsNumeric()
{
    const int C = m_pModel->GetCategoryCount();
    NameArray* pLabels = m_names.GetSortAxisSigns();
    for (int j = 0; j < C; ++j) {
        // A missing label reads as an empty one, which is not numeric.
        if (!pLabels || j >= static_cast<int>(pLabels->size())) return false;
        std::string& label = (*pLabels)[j];
        label = std::string(numtext::Trim(label));
        std::string_view copy = label;
        while (!copy.empty() && copy.front() == '-') copy.remove_prefix(1);
        while (!copy.empty() && copy.front() == '+') copy.remove_prefix(1);
        // A label that contributes nothing to the number leaves exactly 11111.
        const std::string probe = "11111" + std::string(copy);
        if (numtext::Atof(probe) == 11111.0) return false;
    }
    return true;
}

namespace {

// Entry i of an array that may be absent or shorter than i; the zero value then.
template <class T>
T EntryOf(const std::vector<T>* pArray, int i)
{
    if (!pArray || i < 0 || i >= static_cast<int>(pArray->size())) return T();
    return (*pArray)[i];
}

}  // namespace

std::string CChartWnd::GetSeriesName(int i) const
{
    return EntryOf(m_names.GetSeriesNames(), i);
}

std::string CChartWnd::GetCategoryLabel(int i) const
{
    return EntryOf(m_names.GetSortAxisSigns(), i);
}

std::string CChartWnd::GetLegendName(int i) const
{
    return EntryOf(m_names.GetLegendNames(), i);
}

COLORREF CChartWnd::GetSeriesColor(int i) const
{
    return EntryOf(m_names.GetSeriesColors(), i);
}

COLORREF CChartWnd::GetCategoryColor(int i) const
{
    return EntryOf(m_names.GetCategoryColors(), i);
}

COLORREF CChartWnd::GetLegendColor(int i) const
{
    return EntryOf(m_names.GetLegendColors(), i);
}

// ---- Coordinate conversions -------------------------------------------------------------------

CPaintContext CChartWnd::GetPaintContext() const
{
    CPaintContext ctx(m_pModel->GetMapping(), m_nTextHeight, m_names.GetSortAxisSigns());
    ctx.SetTextMeasurer(m_pMeasurer);
    return ctx;
}

POINT CChartWnd::WorldToPixel(const CGePoint2d& pt) const
{
    return m_pModel->GetMapping().WorldToPixel(pt);
}

CGePoint2d CChartWnd::PixelToWorld(const POINT& pt) const
{
    return m_pModel->GetMapping().PixelToWorld(pt);
}

RECT CChartWnd::WorldBoxToRect(const CGeBox2d& box) const
{
    return m_pModel->GetMapping().WorldBoxToRect(box);
}

CGeBox2d CChartWnd::RectToWorldBox(const RECT& rc) const
{
    return m_pModel->GetMapping().RectToWorldBox(rc);
}

double CChartWnd::WorldToPixelsX(double length) const
{
    return m_pModel->GetMapping().WorldToPixelsX(length);
}

double CChartWnd::WorldToPixelsY(double length) const
{
    return m_pModel->GetMapping().WorldToPixelsY(length);
}

double CChartWnd::PixelsToWorldX(double n) const
{
    return m_pModel->GetMapping().PixelsToWorldX(n);
}

double CChartWnd::PixelsToWorldY(double n) const
{
    return m_pModel->GetMapping().PixelsToWorldY(n);
}
