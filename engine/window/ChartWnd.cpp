/*
 * The chart window's host plumbing, data loading and dispatch setters. Window requests go to the
 * host surface when there is one and do nothing otherwise; dialogs, outputs and downloads always
 * have an object behind them, the null roles when there is no host. Data files are parsed
 * completely before the model is touched. Setters only write titles, show flags, names and colours
 * into the document, and the next rebuild shows them. Name and colour arrays are grown to the
 * model's counts before any indexed write.
 */
#include "engine/window/ChartWnd.h"

#include <string>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/handlers/InertHandler.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/data/DataFileReader.h"
#include "engine/data/DataStrings.h"
#include "engine/data/NumberText.h"
#include "engine/entities/TextEntity.h"
#include "engine/host/NullChartHost.h"
#include "geodra/gebox2d.h"
#include "platform/text_translator.h"

// m_build keeps references to m_doc, *m_pModel, m_layout and m_scene. The header declares all four
// before m_build, so they exist when it is built; moving m_build above them in the header would
// hand it unbuilt members.
CChartWnd::CChartWnd(IWindowServices* pServices, ITextMeasurer* pMeasurer)
    : m_pModel(std::make_unique<CChartModel>()),
      m_build(m_doc, *m_pModel, m_layout, m_scene, pMeasurer),
      m_pMeasurer(pMeasurer)
{
    SetServices(pServices);
    CreateBaseBuilders();
}

CChartWnd::~CChartWnd()
{
    DeleteBuilders();
    // The selection only points into the layers; empty it before the entities go.
    m_scene.Selection().RemoveAll();
}

// ---- Host -------------------------------------------------------------------------------------

void CChartWnd::SetServices(IWindowServices* pServices)
{
    // Without a host the surface is null and the three other roles are the null singletons, so
    // Dialogs(), Outputs() and Downloads() never dereference null.
    if (pServices)
        SetHost(pServices, *pServices, *pServices, *pServices);
    else
        SetHost(nullptr, CNullChartDialogs::Instance(), CNullChartOutputs::Instance(),
                CNullChartDownloads::Instance());
    // SetHost clears m_pServices, so this assignment has to come after the call, or GetServices
    // would stay null even when one object serves every role.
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
    // With no window there is nobody to answer, so callers get OK, as if the user had confirmed.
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
    // The size from SetClientSize is only a fallback; a surface's own size always replaces it.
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
    // A failed download returns at once and shows none of the engine's messages; the host reports
    // it.
    if (!Downloads().DownloadDataFile(szFilePath, localPath)) return FALSE;
    const bool ok = LoadDataFile(localPath);
    // The local copy is discarded whether or not the load succeeded.
    Downloads().DiscardDownloadedFile(localPath);
    return ok ? TRUE : FALSE;
}

bool CChartWnd::LoadDataFile(const std::string& path, bool bInitNames, bool bUserEdit)
{
    // These are filled only by a successful Parse; every failure returns before SetData, so the
    // model is left as it was.
    int nSeries = 0;
    int nCategories = 0;
    double** ppTable = nullptr;
    {
        // Read access is all a data file needs; a read-only file loads.
        CDataFileReader reader;
        if (!reader.Open(path, CDataFileReader::modeRead)) {
            // The open failure's message box has no owner window, unlike the invalid data's.
            ShowMessage(TranslateText(trctx::kMessages, datastr::kOpenFileError, path),
                        TranslateText(trctx::kMessages, datastr::kCaption), kMbOk, false);
            return false;
        }
        const bool ok = reader.Parse(nSeries, nCategories, ppTable);
        // The reader is closed before the failure is examined; the failure kind and the file's
        // counts are still read afterwards.
        reader.Close();
        if (!ok) {
            // A table beyond the bound, or beyond the memory, says so with its counts.
            const auto why = reader.GetParseFailure();
            const std::int64_t s = reader.GetFileSeriesCount();
            const std::int64_t c = reader.GetFileCategoryCount();
            const std::string text =
                why == CDataFileReader::EParseFailure::kTooLarge ? TableTooLargeText(s, c)
                : why == CDataFileReader::EParseFailure::kNoMemory
                    ? TableNoMemoryText(s, c)
                    : TranslateText(trctx::kMessages, datastr::kInvalidDataFile, path);
            ShowMessage(text, TranslateText(trctx::kMessages, datastr::kCaption), kMbOk, true);
            return false;
        }
    }
    // The step begins before SetData, so the state recorded before the step still holds the old
    // table and Undo can restore it.
    if (bUserEdit) BeginEdit(EEditStep::kLoadData);
    m_pModel->SetData(nSeries, nCategories, ppTable, true);
    // The legend arrays are grown to the new series and category counts.
    if (bInitNames) InitLegendNames(m_doc.GetChartType());
    return true;
}

BOOL CChartWnd::SetDataVal(short row, short col, double value)
{
    return m_pModel->SetCell(row, col, value) ? TRUE : FALSE;
}

void CChartWnd::SetRowsAndCols(short series, short amount)
{
    // Counts that IsDispatchTableSize rejects are ignored without a message, and the table stays
    // as it was.
    if (IsDispatchTableSize(series, amount)) m_pModel->CreateTable(series, amount, true);
}

// ---- Setters ----------------------------------------------------------------------------------

void CChartWnd::SetChartType(short nChartType)
{
    m_doc.SetChartType(nChartType);
}

void CChartWnd::SetSelectedLegendItem(const std::string& itemName)
{
    // Only a text entity that comes first in the selection takes the name; any other selection, or
    // none, changes nothing.
    auto* pText = dynamic_cast<CTextEntity*>(m_scene.Selection().GetFirst());
    if (!pText) return;
    pText->SetText(itemName);
    Invalidate(false);
}

BOOL CChartWnd::SetLegendItem(int nIndex, const std::string& itemName)
{
    // nIndex is 1-based: with 3 series, nIndex 3 writes entry 2, while 0 or 4 returns FALSE. An
    // absent series-name array also returns FALSE.
    if (nIndex < 1 || nIndex > m_pModel->GetSeriesCount() || !m_doc.GetNames().GetSeriesNames())
        return FALSE;
    // Growing first makes entry nIndex - 1 exist even when the array is shorter than the current
    // series count.
    GrowNameArrays();
    m_doc.GetNames().GetSeriesNames()->Set(static_cast<size_t>(nIndex - 1), itemName);
    return TRUE;
}

BOOL CChartWnd::SetSortAxisSign(int nIndex, const std::string& itemName)
{
    if (nIndex < 1 || nIndex > m_pModel->GetCategoryCount() || !m_doc.GetNames().GetSortAxisSigns())
        return FALSE;
    GrowNameArrays();
    m_doc.GetNames().GetSortAxisSigns()->Set(static_cast<size_t>(nIndex - 1), itemName);
    return TRUE;
}

BOOL CChartWnd::SetDataSeriesClr(int nIndex, COLORREF rgbColor)
{
    if (nIndex < 1 || nIndex > m_pModel->GetSeriesCount() || !m_doc.GetNames().GetSeriesColors())
        return FALSE;
    // Growing first keeps the 0-based index inside the colour array.
    GrowColorArrays();
    (*m_doc.GetNames().GetSeriesColors())[nIndex - 1] = rgbColor;
    return TRUE;
}

void CChartWnd::ApplyTitle(std::string& field, const std::string& text, int nKind, DWORD flag)
{
    // If a title of this kind already exists in the scene, the text replaces the field and empty
    // text clears the show flag. Otherwise only non-empty text sets the flag and the field, so an
    // empty title for a missing element changes nothing.
    if (m_scene.Layers().ContainsKind(nKind)) {
        if (text.empty()) m_doc.SetShowFlags(m_doc.GetShow() & ~flag);
        field = text;
    } else if (!text.empty()) {
        m_doc.SetShowFlags(m_doc.GetShow() | flag);
        field = text;
    }
}

void CChartWnd::SetChartTitle(const std::string& strChartTitle)
{
    ApplyTitle(m_doc.ChartTitle(), strChartTitle, kKindChartTitle, kShowChartTitle);
}

void CChartWnd::SetDataAxisLabel(const std::string& strDataAxisLabel)
{
    ApplyTitle(m_doc.DataAxisLabel(), strDataAxisLabel, kKindValueAxisTitle, kShowValueAxisTitle);
}

void CChartWnd::SetSortAxisLabel(const std::string& strSortAxisLabel)
{
    ApplyTitle(m_doc.SortAxisLabel(), strSortAxisLabel, kKindCategoryAxisTitle,
               kShowCategoryAxisTitle);
}

void CChartWnd::SetChartShowLegend(BOOL bShowLegend)
{
    SetShow(kShowLegendMask, bShowLegend);
}

void CChartWnd::SetShow(DWORD nItems, BOOL bShow)
{
    // Only the bits in nItems are set or cleared; every other show flag keeps its value.
    m_doc.SetShowFlags(bShow ? (m_doc.GetShow() | nItems) : (m_doc.GetShow() & ~nItems));
}

void CChartWnd::SetChartRgnBck(COLORREF rgbColor)
{
    m_doc.SetChartRgnBck(rgbColor);
}

void CChartWnd::SetDrawRgnBck(COLORREF rgbColor)
{
    m_doc.SetDrawRgnBck(rgbColor);
}

// ---- Names and colours ------------------------------------------------------------------------

void CChartWnd::GrowNameArrays()
{
    m_doc.GetNames().GrowNames(m_pModel->GetSeriesCount(), m_pModel->GetCategoryCount());
}

void CChartWnd::GrowColorArrays()
{
    m_doc.GetNames().GrowColors(m_pModel->GetSeriesCount(), m_pModel->GetCategoryCount());
}

void CChartWnd::InitLegendNames(int nChartType)
{
    const bool categories = charttype::LegendListsCategories(nChartType);
    if (m_doc.GetNames().HasNames()) {
        // Existing names stay; only missing entries are added.
        GrowNameArrays();
    } else {
        // With no names yet and an empty table, no arrays are created and the legend shows
        // nothing.
        if (m_pModel->GetSeriesCount() <= 0 || m_pModel->GetCategoryCount() <= 0) {
            m_doc.GetNames().SetLegendNameSource(CLegendSource::None);
            return;
        }
        GrowNameArrays();
    }
    // The legend reads category names for chart types whose legend lists categories, and series
    // names for all others.
    m_doc.GetNames().SetLegendNameSource(categories ? CLegendSource::Categories
                                                    : CLegendSource::Series);
}

void CChartWnd::InitLegendColors(int nChartType)
{
    const bool categories = charttype::LegendListsCategories(nChartType);
    if (m_doc.GetNames().HasColors()) {
        GrowColorArrays();
    } else {
        // Same rule as the names: colour arrays are not created for an empty table.
        if (m_pModel->GetSeriesCount() <= 0 || m_pModel->GetCategoryCount() <= 0) {
            m_doc.GetNames().SetLegendColorSource(CLegendSource::None);
            return;
        }
        GrowColorArrays();
    }
    m_doc.GetNames().SetLegendColorSource(categories ? CLegendSource::Categories
                                                     : CLegendSource::Series);
}

bool CChartWnd::AreCategoryLabelsNumeric()
{
    const int C = m_pModel->GetCategoryCount();
    NameArray* pLabels = m_doc.GetNames().GetSortAxisSigns();
    // No categories counts as numeric. Categories without any label array do not.
    if (C <= 0) return true;
    if (!pLabels) return false;
    // The numbered defaults past the named labels are numbers.
    const size_t named = std::min(pLabels->NamedCount(), static_cast<size_t>(C));
    std::string scratch;
    for (size_t j = 0; j < named; ++j) {
        const std::string_view label = pLabels->View(j, scratch);
        const std::string_view trimmed = numtext::Trim(label);
        // Trimming is written back, so this check changes the stored labels. The label is then
        // viewed again so the numeric test sees the trimmed text.
        if (trimmed.size() != label.size()) pLabels->Set(j, std::string(trimmed));
        if (!chartlayout::IsNumericLabel(pLabels->View(j, scratch))) return false;
    }
    // A missing label reads as an empty one, which is not numeric.
    return static_cast<size_t>(C) <= pLabels->size();
}

// ---- Coordinate conversions -------------------------------------------------------------------

RECT CChartWnd::WorldBoxToRect(const CGeBox2d& box) const
{
    // Both conversions use the mapping of the layout last set through ReplaceLayout.
    return m_layout.GetMapping().WorldBoxToRect(box);
}

CGeBox2d CChartWnd::RectToWorldBox(const RECT& rc) const
{
    return m_layout.GetMapping().RectToWorldBox(rc);
}
