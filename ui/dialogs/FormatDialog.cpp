/*
 * A table maps each format dialog's resource to the pages it shows and to which transfer fields
 * seed its pattern page. CreateFormatDialog picks the subclass by resource, stores the transfer
 * and calls InitDialog. InitDialog runs once, whichever of setVisible, DoModal, Answer or the
 * factory reaches it first; it builds and seeds the pages, creates the sheet over the placeholder
 * and records the font page's opening values. OK and Cancel only accept or reject. Afterwards
 * ReadResult reads the pages' current values and flags the font values that differ from those
 * recorded at opening. The answer table exposes the same controls by key for the answer driver.
 */
#include "ui/dialogs/FormatDialog.h"

#include <QPushButton>

#include <cstdio>

#include "engine/host/WindowServices.h"
#include "platform/qt_fonts.h"
#include "ui/dialogs/AnswerDriver.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/FontPage.h"
#include "ui/dialogs/LegendItemTitlePage.h"
#include "ui/dialogs/PatternPage.h"

// ---- What each dialog has ----------------------------------------------------------------------

// Which transfer fields reach the pattern page.
enum class EPatternSeed {
    kNoPage,
    kFull,             // modes, colours, line style and width
    kModesAndColours,  // line style and width keep the page's 0 and 1
    kBorderOnly,       // border mode and colour
    kBorderAndLine,    // border mode, colour, line style and width
};

struct CFormatDialogKind {
    int nResource;
    EPatternSeed ePattern;
    bool bAreaPane;
    bool bFontPage;
    bool bSeedFont;  // the title dialogs; the others show the page's own defaults
    bool bNamePage;
};

namespace {

using P = EPatternSeed;

// The flags are in field order: area pane, font page, seeded font, name page. For example, the
// axis dialog has a border-only pattern page and a font page that keeps its own defaults.
constexpr CFormatDialogKind kKinds[] = {
    {kDlgChartTitleFormat, P::kFull, true, true, true, false},
    {kDlgAxisTitleFormat, P::kFull, true, true, true, false},
    {kDlgAxisFormat, P::kBorderOnly, false, true, false, false},
    {kDlgChartAreaFormat, P::kModesAndColours, true, true, false, false},
    {kDlgPlotAreaFormat, P::kFull, true, false, false, false},
    {kDlgGridlineFormat, P::kBorderAndLine, false, false, false, false},
    {kDlgDataPointFormat, P::kFull, true, false, false, false},
    {kDlgSeriesFormat, P::kFull, true, false, false, false},
    {kDlgLegendFormat, P::kFull, true, false, false, false},
    {kDlgLegendItemFormat, P::kNoPage, false, false, false, true},
    {kDlgLegendKeyFormat, P::kFull, true, false, false, false},
};

const CFormatDialogKind& KindOf(int nResource)
{
    for (const CFormatDialogKind& k : kKinds)
        if (k.nResource == nResource) return k;
    // A resource missing from the table falls back to the first entry's layout.
    return kKinds[0];
}

// ---- Answer keys -------------------------------------------------------------------------------

const char* const kBorderModes[] = {"auto", "none", "custom"};
const char* const kAreaModes[] = {"auto", "none"};
const char* const kStyleTexts[] = {dlgstr::kStyleRegular, dlgstr::kStyleBold, dlgstr::kStyleItalic,
                                   dlgstr::kStyleBoldItalic};

// The panes' and pages' keys in order; a dialog has those of the pages it shows.
const CAnswerKey kFormatKeys[] = {
    {.pszKey = "border", .words = kBorderModes},
    {.pszKey = "borderColor"},
    {.pszKey = "lineStyle", .nMin = 0, .nMax = 4},  // the pen style each item carries
    {.pszKey = "lineWidth", .nMin = 1, .nMax = CDlg_BorderPane::kWidthCount},
    {.pszKey = "area", .words = kAreaModes},
    {.pszKey = "areaColor"},
    {.pszKey = "face"},
    {.pszKey = "size", .nMaxChars = CPage_Font::kMaxSizeText},
    {.pszKey = "style", .words = kStyleTexts},
    {.pszKey = "strikeout"},
    {.pszKey = "underline"},
    {.pszKey = "textColor"},
    {.pszKey = "name"},
};

// Keys, Values and Answer all go through this one table, so a dialog answers only for the controls
// its pages actually built.
const CAnswerTable kFormatAnswers{kFormatKeys, "no key \"{key}\" in this dialog"};

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

CFormatDialogBase::CFormatDialogBase(int nResource, QWidget* pParent)
    : QDialog(pParent),
      m_transfer(FormatDialogDefaults(nResource)),
      m_kind(KindOf(nResource)),
      m_pSheet(std::make_unique<CSht_SheetContainer>())
{
    // Substitutions are installed before the controls are built, because DialogFont resolves the
    // template face through them.
    InstallFontSubstitutions();
    if (const CDialogTemplate* tmpl = FindDialogTemplate(nResource))
        m_controls = BuildDialogControls(*tmpl, this);
    // The size is fixed only after BuildDialogControls has given the dialog its client size.
    setFixedSize(size());
    // Both close with the standard result; the pages are current, nothing is exchanged.
    connect(OkButton(), &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton(), &QPushButton::clicked, this, &QDialog::reject);
}

CFormatDialogBase::~CFormatDialogBase() = default;

QPushButton* CFormatDialogBase::OkButton() const
{
    return m_controls.Get<QPushButton>(kIdcOk);
}

QPushButton* CFormatDialogBase::CancelButton() const
{
    return m_controls.Get<QPushButton>(kIdcCancel);
}

QWidget* CFormatDialogBase::Placeholder() const
{
    return m_controls.Find(FormatDialogPlaceholderId(m_kind.nResource));
}

// ---- Initialisation ----------------------------------------------------------------------------

void CFormatDialogBase::InitDialog()
{
    // Several entry points call this method, and the flag stops the pages from being added and
    // seeded a second time.
    if (m_bInitialised) return;
    m_bInitialised = true;

    // Pages are added in the order pattern, font, name, each only when the kind asks for it. The
    // sheet takes ownership, and only raw pointers are kept here.
    if (m_kind.ePattern != EPatternSeed::kNoPage) {
        auto page = std::make_unique<CPage_Pattern>();
        m_pPattern = page.get();
        m_pSheet->AddPage(std::move(page));
    }
    if (m_kind.bFontPage) {
        auto page = std::make_unique<CPage_Font>();
        m_pFont = page.get();
        m_pSheet->AddPage(std::move(page));
    }
    if (m_kind.bNamePage) {
        auto page = std::make_unique<CPage_LegendItemTitle>();
        m_pName = page.get();
        m_pSheet->AddPage(std::move(page));
    }
    // Seeding comes before Create because the pages' setters are seeds meant for pages not yet
    // created.
    SeedPages();

    QWidget* placeholder = Placeholder();
    // Without a placeholder, the sheet covers the whole client area.
    m_pSheet->Create(this, placeholder ? placeholder->geometry() : rect());
    // This baseline is taken after creation; ReadResult compares against it to set nFontChanged.
    if (m_pFont) m_fontOpened = ReadFontValues();
}

CFormatDialogBase::CFontValues CFormatDialogBase::ReadFontValues() const
{
    CFontValues v;
    v.strFace = m_pFont->GetFace();
    v.strSize = m_pFont->GetSize();
    v.strStyle = m_pFont->GetStyle();
    v.bStrikeOut = m_pFont->GetStrikeOut();
    v.bUnderline = m_pFont->GetUnderline();
    v.rgbText = m_pFont->GetTextColor();
    return v;
}

void CFormatDialogBase::SeedPages()
{
    const CFormatTransfer& t = m_transfer;
    if (m_pPattern) {
        m_pPattern->SetBorderMode(t.nBorderMode);
        m_pPattern->SetBorderColor(t.rgbBorder);
        // kFull falls through to also set the area mode and colour. kModesAndColours sets only
        // those, so line style and width keep the page's own values.
        switch (m_kind.ePattern) {
        case EPatternSeed::kFull:
            m_pPattern->SetLineStyle(t.nLineStyle);
            m_pPattern->SetLineWidth(t.nLineWidth);
            [[fallthrough]];
        case EPatternSeed::kModesAndColours:
            m_pPattern->SetAreaMode(t.nAreaMode);
            m_pPattern->SetAreaColor(t.rgbArea);
            break;
        case EPatternSeed::kBorderAndLine:
            m_pPattern->SetLineStyle(t.nLineStyle);
            m_pPattern->SetLineWidth(t.nLineWidth);
            break;
        case EPatternSeed::kBorderOnly:
        case EPatternSeed::kNoPage:
            break;
        }
        m_pPattern->SetShowAreaPane(m_kind.bAreaPane);
    }
    if (m_pFont && m_kind.bSeedFont) {
        char size[64];
        // "%f" writes six decimals, so 12 becomes "12.000000". The font page parses it with atoi,
        // giving 12 points for the sample and the list selection.
        std::snprintf(size, sizeof size, "%f", t.dFontSize);
        m_pFont->SetSize(size);
        // An empty face or style keeps what the font page took from the application font.
        if (!t.strFace.empty()) m_pFont->SetFace(t.strFace);
        if (!t.strStyle.empty()) m_pFont->SetStyle(t.strStyle);
        m_pFont->SetTextColor(t.rgbText);
        m_pFont->SetStrikeOut(t.bStrikeOut);
        m_pFont->SetUnderline(t.bUnderline);
    }
    if (m_pName) m_pName->SetName(t.strName);
}

void CFormatDialogBase::setVisible(bool bVisible)
{
    // Pages are initialised before the dialog first shows, so show() or exec() called directly
    // still finds them built.
    if (bVisible) InitDialog();
    QDialog::setVisible(bVisible);
}

int CFormatDialogBase::DoModal()
{
    InitDialog();
    // Qt's dialog result is mapped onto kIdOk or kIdCancel.
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

// ---- Answers -----------------------------------------------------------------------------------

std::vector<std::string> CFormatDialogBase::Keys() const
{
    return AnswerKeys(*this, kFormatAnswers);
}

std::vector<std::pair<std::string, std::string>> CFormatDialogBase::Values() const
{
    return ShownValues(*this, kFormatAnswers);
}

bool CFormatDialogBase::Answer(const std::string& key, const std::string& value, std::string& error)
{
    InitDialog();
    // The pages must exist before an answer can set one of their controls.
    return SetAnswer(*this, kFormatAnswers, key, value, error);
}

void CFormatDialogBase::PressOk()
{
    // click() emits the same signal as a user press, so accept() or reject() runs just as it would
    // interactively.
    OkButton()->click();
}

void CFormatDialogBase::PressCancel()
{
    CancelButton()->click();
}

std::string CFormatDialogBase::Caption() const
{
    return windowTitle().toStdString();
}

std::vector<std::string> CFormatDialogBase::TabCaptions() const
{
    std::vector<std::string> captions;
    for (int i = 0; i < m_pSheet->count(); ++i)
        captions.push_back(m_pSheet->tabText(i).toStdString());
    return captions;
}

// ---- Results -----------------------------------------------------------------------------------

void CFormatDialogBase::ReadResult(CFormatResult& out) const
{
    // The result is reset first, so a page that is absent leaves its bHas flag false and its
    // values at their defaults.
    out = CFormatResult{};
    if (m_pPattern) {
        // Each pane is read only when the pattern page returns it.
        if (const CDlg_BorderPane* border = m_pPattern->BorderPane()) {
            out.bHasBorder = true;
            out.nBorderMode = border->GetMode();
            out.rgbBorder = border->GetColor();
            out.nLineStyle = border->GetLineStyle();
            out.nLineWidth = border->GetLineWidth();
        }
        if (const CDlg_AreaPane* area = m_pPattern->AreaPane()) {
            out.bHasArea = true;
            out.nAreaMode = area->GetMode();
            out.rgbArea = area->GetColor();
        }
    }
    if (m_pFont) {
        const CFontValues v = ReadFontValues();
        out.bHasFont = true;
        out.strFace = v.strFace;
        out.strSize = v.strSize;
        out.strStyle = v.strStyle;
        out.bStrikeOut = v.bStrikeOut;
        out.bUnderline = v.bUnderline;
        out.rgbText = v.rgbText;
        const CFontValues& o = m_fontOpened;
        // Each field that differs from the opening value sets its own bit. Changing only the
        // colour gives nFontChanged == kFontTextColor, and changing nothing gives 0.
        out.nFontChanged = (v.strFace != o.strFace ? kFontFace : 0u) |
                           (v.strSize != o.strSize ? kFontSize : 0u) |
                           (v.strStyle != o.strStyle ? kFontStyle : 0u) |
                           (v.bStrikeOut != o.bStrikeOut ? kFontStrikeOut : 0u) |
                           (v.bUnderline != o.bUnderline ? kFontUnderline : 0u) |
                           (v.rgbText != o.rgbText ? kFontTextColor : 0u);
    }
    if (m_pName) {
        out.bHasName = true;
        out.strName = m_pName->GetName();
    }
}

// ---- Entry points ------------------------------------------------------------------------------

std::unique_ptr<IFormatDialog> CreateFormatDialog(const CFormatTransfer& in, QWidget* pParent)
{
    std::unique_ptr<CFormatDialogBase> dlg;
    switch (in.nResource) {
    case kDlgChartTitleFormat:
        dlg = std::make_unique<CDlg_ChartTitleFormat>(pParent);
        break;
    case kDlgAxisTitleFormat:
        dlg = std::make_unique<CDlg_AxisTitleFormat>(pParent);
        break;
    case kDlgAxisFormat:
        dlg = std::make_unique<CDlg_AxisFormat>(pParent);
        break;
    case kDlgChartAreaFormat:
        dlg = std::make_unique<CDlg_ChartAreaFormat>(pParent);
        break;
    case kDlgPlotAreaFormat:
        dlg = std::make_unique<CDlg_PlotAreaFormat>(pParent);
        break;
    case kDlgGridlineFormat:
        dlg = std::make_unique<CDlg_GridlineFormat>(pParent);
        break;
    case kDlgDataPointFormat:
        dlg = std::make_unique<CDlg_DataPointFormat>(pParent);
        break;
    case kDlgSeriesFormat:
        dlg = std::make_unique<CDlg_SeriesFormat>(pParent);
        break;
    case kDlgLegendFormat:
        dlg = std::make_unique<CDlg_LegendFormat>(pParent);
        break;
    case kDlgLegendItemFormat:
        dlg = std::make_unique<CDlg_LegendItemFormat>(pParent);
        break;
    case kDlgLegendKeyFormat:
        dlg = std::make_unique<CDlg_LegendKeyFormat>(pParent);
        break;
    default:
        // An unknown resource yields no dialog, and ExecFormatDialog reports that as Cancel.
        return nullptr;
    }
    // The caller's transfer replaces the defaults the constructor stored. It must be in place
    // before InitDialog, which seeds the pages once and then never again.
    dlg->m_transfer = in;
    dlg->InitDialog();
    return dlg;
}

int ExecFormatDialog(const CFormatTransfer& in, CFormatResult& out, QWidget* pParent)
{
    std::unique_ptr<IFormatDialog> dlg = CreateFormatDialog(in, pParent);
    if (!dlg) return kIdCancel;
    // The result is read only on acceptance; on Cancel, out is left as the caller passed it.
    if (dlg->Dialog().exec() != QDialog::Accepted) return kIdCancel;
    dlg->ReadResult(out);
    return kIdOk;
}
