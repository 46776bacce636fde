#include "engine/window/ChartWnd.h"

#include <cstdint>
#include <string>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/handlers/InertHandler.h"
#include "engine/data/DataFileReader.h"
#include "engine/data/DataStrings.h"
#include "engine/data/NumberText.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/WindowStrings.h"
#include "geodra/gebox2d.h"

namespace {

std::string DefaultSeriesName(int i1)
{
    return std::string(datastr::kSeriesNamePrefix) + numtext::FormatInt(i1);
}

std::string DefaultCategoryLabel(int j1)
{
    return numtext::FormatInt(j1);
}

// Appends default entries until names holds count entries (1-based index i + 1 for entry i).
enum : unsigned {
    kOwnSeriesNames = 1u,
    kOwnSortAxisSigns = 2u,
    kOwnSeriesColors = 4u,
    kOwnCategoryColors = 8u,
};

template <class T, class Make>
void GrowTo(std::vector<T>& v, int count, Make make)
{
    if (count <= 0 || v.size() >= static_cast<std::size_t>(count))
        return;
    v.reserve(static_cast<std::size_t>(count));
    for (int i = static_cast<int>(v.size()); i < count; ++i)
        v.push_back(make(i));
}

} // namespace

CChartWnd::CChartWnd(IWindowServices* pServices)
    : m_strDataAxisLabel(wndstr::kDefaultDataAxisLabel),
      m_strSortAxisLabel(wndstr::kDefaultSortAxisLabel),
      m_strChartTitle(wndstr::kDefaultChartTitle),
      m_pServices(pServices)
{
    m_pModel = std::make_unique<CChartModel>(this);
    CreateBaseBuilders();
}

CChartWnd::~CChartWnd()
{
    FreeArrays();
    DeleteBuilders();
    m_pModel.reset();
    // The selection only points into m_layers; empty it before m_layers deletes the entities.
    m_selection.RemoveAll();
}

// ---- Window services --------------------------------------------------------------------------

int CChartWnd::ShowMessage(const std::string& text, const std::string& caption, unsigned type,
                           bool bOwned) const
{
    if (!m_pServices)
        return kIdOk;
    return m_pServices->MessageBox(text, caption, type, bOwned);
}

void CChartWnd::Invalidate(bool bErase) const
{
    if (m_pServices)
        m_pServices->Invalidate(bErase);
}

RECT CChartWnd::GetClientRect() const
{
    RECT rc{0, 0, m_nClientWidth, m_nClientHeight};
    if (m_pServices) {
        const SIZE sz = m_pServices->GetClientSize();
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

BOOL CChartWnd::ReadDataFile(const std::string& szFilePath, BOOL bReadFromFile)
{
    if (bReadFromFile)
        return LoadDataFile(szFilePath);
    // A web address: the host downloads it into a local file (with its own messages).
    std::string localPath;
    if (!m_pServices || !m_pServices->DownloadDataFile(szFilePath, localPath))
        return FALSE;
    return LoadDataFile(localPath);
}

BOOL CChartWnd::LoadDataFile(const std::string& path)
{
    int nSeries = 0;
    int nCategories = 0;
    double** ppTable = nullptr;
    {
        // Read access is all a data file needs; a read-only file loads.
        CDataFileReader reader(m_pServices);
        if (!reader.Open(path, CDataFileReader::modeRead))
            return FALSE;
        const BOOL ok = reader.Parse(nSeries, nCategories, ppTable);
        reader.Close();
        if (!ok) {
            ShowMessage(datastr::kInvalidDataFile, datastr::kCaption, kMbOk, true);
            return FALSE;
        }
    }
    m_pModel->SetData(nSeries, nCategories, ppTable, TRUE);
    InitLegendNames(m_nChartType);
    return TRUE;
}

BOOL CChartWnd::SetDataVal(short row, short col, double value)
{
    return m_pModel->SetCell(row, col, value);
}

void CChartWnd::SetRowsAndCols(short series, short amount)
{
    if (series > 0 && amount > 0)
        m_pModel->CreateTable(series, amount, TRUE);
}

// ---- Setters ----------------------------------------------------------------------------------

void CChartWnd::SetChartType(short nChartType)
{
    m_nChartType = nChartType;
}

void CChartWnd::SetSelectedLegendItem(const std::string& itemName)
{
    auto* pText = dynamic_cast<CTextEntity*>(m_selection.GetFirst());
    if (!pText)
        return;
    pText->SetText(itemName);
    Invalidate(false);
}

BOOL CChartWnd::SetLegendItem(short nIndex, const std::string& itemName)
{
    if (nIndex < 1 || nIndex > m_pModel->GetSeriesCount() || !m_pSeriesNames)
        return FALSE;
    GrowNameArrays();
    (*m_pSeriesNames)[nIndex - 1] = itemName;
    return TRUE;
}

BOOL CChartWnd::SetSortAxisSign(short nIndex, const std::string& itemName)
{
    if (nIndex < 1 || nIndex > m_pModel->GetCategoryCount() || !m_pSortAxisSigns)
        return FALSE;
    GrowNameArrays();
    (*m_pSortAxisSigns)[nIndex - 1] = itemName;
    return TRUE;
}

BOOL CChartWnd::SetDataSeriesClr(short nIndex, COLORREF rgbColor)
{
    if (nIndex < 1 || nIndex > m_pModel->GetSeriesCount() || !m_pSeriesColors)
        return FALSE;
    GrowColorArrays();
    (*m_pSeriesColors)[nIndex - 1] = rgbColor;
    return TRUE;
}

void CChartWnd::ApplyTitle(std::string& field, const std::string& text, int nKind, DWORD flag)
{
    if (m_layers.ContainsKind(nKind)) {
        if (text.empty())
            m_dwShow &= ~flag;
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

void CChartWnd::FreeArrays()
{
    const auto own = [this](unsigned bit) { return !m_bSharedArrays || (m_nCreatedArrays & bit); };
    if (own(kOwnSeriesNames))
        delete m_pSeriesNames;
    if (own(kOwnSortAxisSigns))
        delete m_pSortAxisSigns;
    if (own(kOwnSeriesColors))
        delete m_pSeriesColors;
    if (own(kOwnCategoryColors))
        delete m_pCategoryColors;
    m_nCreatedArrays = 0;
    m_pLegendNames = nullptr;
    m_pSeriesNames = nullptr;
    m_pSortAxisSigns = nullptr;
    m_pLegendColors = nullptr;
    m_pSeriesColors = nullptr;
    m_pCategoryColors = nullptr;
    m_bSharedArrays = FALSE;
}

// Arrays made for smaller counts (or one released by deleting the last series) are completed
// with default entries, so every series and category the frame draws has a name and a colour;
// existing entries are kept.
void CChartWnd::GrowNameArrays()
{
    const int S = m_pModel->GetSeriesCount();
    const int C = m_pModel->GetCategoryCount();
    if (!m_pSeriesNames) {
        m_pSeriesNames = new NameArray;
        m_nCreatedArrays |= kOwnSeriesNames;
    }
    if (!m_pSortAxisSigns) {
        m_pSortAxisSigns = new NameArray;
        m_nCreatedArrays |= kOwnSortAxisSigns;
    }
    GrowTo(*m_pSeriesNames, S, [](int i) { return DefaultSeriesName(i + 1); });
    GrowTo(*m_pSortAxisSigns, C, [](int j) { return DefaultCategoryLabel(j + 1); });
}

void CChartWnd::GrowColorArrays()
{
    const int S = m_pModel->GetSeriesCount();
    const int C = m_pModel->GetCategoryCount();
    if (!m_pSeriesColors) {
        m_pSeriesColors = new ColorArray;
        m_nCreatedArrays |= kOwnSeriesColors;
    }
    if (!m_pCategoryColors) {
        m_pCategoryColors = new ColorArray;
        m_nCreatedArrays |= kOwnCategoryColors;
    }
    GrowTo(*m_pSeriesColors, S, [](int i) { return DefaultPaletteColor(i); });
    GrowTo(*m_pCategoryColors, C, [](int j) { return DefaultPaletteColor(j); });
}

void CChartWnd::InitLegendNames(int nChartType)
{
    const bool pie = charttype::IsPie(nChartType);
    if (m_pSeriesNames || m_pSortAxisSigns) {
        // Existing names stay; only missing entries are added.
        GrowNameArrays();
    } else {
        if (m_pModel->GetSeriesCount() <= 0 || m_pModel->GetCategoryCount() <= 0) {
            m_pLegendNames = nullptr;
            return;
        }
        GrowNameArrays();
    }
    m_pLegendNames = pie ? m_pSortAxisSigns : m_pSeriesNames;
}

void CChartWnd::InitLegendColors(int nChartType)
{
    const bool pie = charttype::IsPie(nChartType);
    if (m_pSeriesColors || m_pCategoryColors) {
        GrowColorArrays();
    } else {
        if (m_pModel->GetSeriesCount() <= 0 || m_pModel->GetCategoryCount() <= 0) {
            m_pLegendColors = nullptr;
            return;
        }
        GrowColorArrays();
    }
    m_pLegendColors = pie ? m_pCategoryColors : m_pSeriesColors;
}

BOOL CChartWnd::AreCategoryLabelsNumeric()
{
    const int C = m_pModel->GetCategoryCount();
    for (int j = 0; j < C; ++j) {
        // A missing label reads as an empty one, which is not numeric.
        if (!m_pSortAxisSigns || j >= static_cast<int>(m_pSortAxisSigns->size()))
            return FALSE;
        std::string& label = (*m_pSortAxisSigns)[j];
        label = std::string(numtext::Trim(label));
        std::string_view copy = label;
        while (!copy.empty() && copy.front() == '-')
            copy.remove_prefix(1);
        while (!copy.empty() && copy.front() == '+')
            copy.remove_prefix(1);
        // A label that contributes nothing to the number leaves exactly 11111.
        const std::string probe = "11111" + std::string(copy);
        if (numtext::Atof(probe) == 11111.0)
            return FALSE;
    }
    return TRUE;
}

std::string CChartWnd::GetSeriesName(int i) const
{
    if (!m_pSeriesNames || i < 0 || i >= static_cast<int>(m_pSeriesNames->size()))
        return std::string();
    return (*m_pSeriesNames)[i];
}

std::string CChartWnd::GetCategoryLabel(int i) const
{
    if (!m_pSortAxisSigns || i < 0 || i >= static_cast<int>(m_pSortAxisSigns->size()))
        return std::string();
    return (*m_pSortAxisSigns)[i];
}

std::string CChartWnd::GetLegendName(int i) const
{
    if (!m_pLegendNames || i < 0 || i >= static_cast<int>(m_pLegendNames->size()))
        return std::string();
    return (*m_pLegendNames)[i];
}

COLORREF CChartWnd::GetSeriesColor(int i) const
{
    if (!m_pSeriesColors || i < 0 || i >= static_cast<int>(m_pSeriesColors->size()))
        return 0;
    return (*m_pSeriesColors)[i];
}

COLORREF CChartWnd::GetCategoryColor(int i) const
{
    if (!m_pCategoryColors || i < 0 || i >= static_cast<int>(m_pCategoryColors->size()))
        return 0;
    return (*m_pCategoryColors)[i];
}

COLORREF CChartWnd::GetLegendColor(int i) const
{
    if (!m_pLegendColors || i < 0 || i >= static_cast<int>(m_pLegendColors->size()))
        return 0;
    return (*m_pLegendColors)[i];
}

// ---- Coordinate conversions -------------------------------------------------------------------

POINT CChartWnd::WorldToPixel(const CGePoint2d& pt) const
{
    return m_pModel->WorldToPixel(pt.x, pt.y);
}

CGePoint2d CChartWnd::PixelToWorld(const POINT& pt) const
{
    double wx = 0.0;
    double wy = 0.0;
    m_pModel->PixelToWorld(pt.x, pt.y, wx, wy);
    return CGePoint2d(wx, wy);
}

RECT CChartWnd::WorldBoxToRect(const CGeBox2d& box) const
{
    const POINT p1 = m_pModel->WorldToPixel(box.xMin(), box.yMax());
    const POINT p2 = m_pModel->WorldToPixel(box.xMax(), box.yMin());
    return RECT{p1.x, p1.y, p2.x, p2.y};
}

CGeBox2d CChartWnd::RectToWorldBox(const RECT& rc) const
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    m_pModel->PixelToWorld(rc.left, rc.top, x1, y1);
    m_pModel->PixelToWorld(rc.right, rc.bottom, x2, y2);
    return CGeBox2d(static_cast<float>(x1), static_cast<float>(y2), static_cast<float>(x2),
                    static_cast<float>(y1));
}

double CChartWnd::WorldToPixelsX(double length) const
{
    return m_pModel->WorldToPixelsX(length);
}

double CChartWnd::WorldToPixelsY(double length) const
{
    return m_pModel->WorldToPixelsY(length);
}

double CChartWnd::PixelsToWorldX(double n) const
{
    return m_pModel->PixelsToWorldX(n);
}

double CChartWnd::PixelsToWorldY(double n) const
{
    return m_pModel->PixelsToWorldY(n);
}
