/*
 * The font page keeps face, size and style as strings, along with strike-out, underline and
 * text-colour values. The constructor seeds them from a given font record or from the application
 * font. OnInitPage copies them into the controls, fills the lists and then connects the handlers.
 * From then on every selection, focus loss, check-box click or colour change goes through
 * UpdateSample or OnColorChanged, which read the controls back into the fields and rebuild the
 * sample. Sizes are points in the fields and pixels in the font record, converted with the
 * vertical resolution read at construction.
 */
#include "ui/dialogs/FontPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstdlib>
#include <cstring>

#include "platform/qt_fonts.h"
#include "ui/dialogs/ColorLabel.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/SimpleCombo.h"

namespace {

const char* const kStyles[] = {dlgstr::kStyleRegular, dlgstr::kStyleBold, dlgstr::kStyleItalic,
                               dlgstr::kStyleBoldItalic};

std::string StyleOf(bool bItalic, int nWeight)
{
    // Any weight of FW_BOLD or more counts as bold. For example, weight 700 with italic gives the
    // bold-italic name.
    if (bItalic) return nWeight < FW_BOLD ? dlgstr::kStyleItalic : dlgstr::kStyleBoldItalic;
    return nWeight >= FW_BOLD ? dlgstr::kStyleBold : dlgstr::kStyleRegular;
}

// The application font as a font record: the cell height in pixels at the screen's resolution.
LOGFONT ApplicationLogFont(int nLogPixelsY)
{
    const QFont app = QApplication::font();
    LOGFONT lf{};
    // A pixel-sized application font has no point size, so its points are derived from pixels: 16
    // px at 96 dpi gives 16*72/96 = 12 points.
    const double points =
        app.pointSizeF() > 0 ? app.pointSizeF() : app.pixelSize() * 72.0 / nLogPixelsY;
    // The points are rounded and turned back into a pixel cell height: 12 points at 96 dpi gives
    // MulDiv(12, 96, 72) = 16.
    lf.lfHeight = MulDiv(static_cast<int>(points + 0.5), nLogPixelsY, 72);
    lf.lfWeight = app.weight() >= QFont::Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = app.italic() ? 1 : 0;
    lf.lfUnderline = app.underline() ? 1 : 0;
    lf.lfStrikeOut = app.strikeOut() ? 1 : 0;
    // By its name, as the face list offers it.
    const QByteArray face = CPage_Font::FamilyName(QFontInfo(app).family()).toUtf8();
    // At most LF_FACESIZE-1 bytes are copied. Because lf starts zeroed, the last byte stays a
    // terminator.
    std::strncpy(lf.lfFaceName, face.constData(), LF_FACESIZE - 1);
    return lf;
}

QString ToQ(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

CPage_Font::CPage_Font(const LOGFONT* pLogFont) : CPropertyPage(kDlgFontPage)
{
    m_nLogPixelsY = LogicalDpiY();
    const LOGFONT lf = pLogFont ? *pLogFont : ApplicationLogFont(m_nLogPixelsY);
    m_sampleFont = QFontFromLogFont(lf);
    m_bStrikeOut = lf.lfStrikeOut != 0;
    m_bUnderline = lf.lfUnderline != 0;
    char face[LF_FACESIZE];
    // The record's face array may be full without a terminator, so it is copied and its last byte
    // forced to zero before it becomes a string.
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    face[LF_FACESIZE - 1] = '\0';
    m_strFace = face;
    // The pixel height is turned back into points for the size text: 16 at 96 dpi gives "12".
    m_strSize = std::to_string(MulDiv(lf.lfHeight, 72, m_nLogPixelsY));
    m_strStyle = StyleOf(lf.lfItalic != 0, lf.lfWeight);
}

int CPage_Font::NearestSizeItem(int nSize)
{
    // Only a strictly smaller distance replaces the best one, which keeps the first of equal
    // entries. For 13, the entries 12 and 14 are both 1 away, and index 5 (the 12) wins.
    int nBest = 0;
    long long best = -1;
    for (int i = 0; i < static_cast<int>(std::size(kSizes)); ++i) {
        const long long d = std::llabs(static_cast<long long>(kSizes[i]) - nSize);
        if (best < 0 || d < best) {
            best = d;
            nBest = i;
        }
    }
    return nBest;
}

// ---- Controls ----------------------------------------------------------------------------------

CSimpleCombo* CPage_Font::FaceList() const
{
    return m_controls.Get<CSimpleCombo>(kIdcFaceList);
}

CSimpleCombo* CPage_Font::SizeList() const
{
    return m_controls.Get<CSimpleCombo>(kIdcSizeList);
}

CSimpleCombo* CPage_Font::StyleList() const
{
    return m_controls.Get<CSimpleCombo>(kIdcStyleList);
}

QCheckBox* CPage_Font::StrikeOutBox() const
{
    return m_controls.Get<QCheckBox>(kIdcStrikeOut);
}

QCheckBox* CPage_Font::UnderlineBox() const
{
    return m_controls.Get<QCheckBox>(kIdcUnderline);
}

CDropColorButton* CPage_Font::ColorButton() const
{
    return m_controls.Get<CDropColorButton>(kIdcTextColor);
}

CColorLabel* CPage_Font::SampleLabel() const
{
    return m_controls.Get<CColorLabel>(kIdcSample);
}

// ---- Initialisation ----------------------------------------------------------------------------

void CPage_Font::OnInitPage()
{
    FaceList()->SetText(ToQ(m_strFace));
    SizeList()->SetText(ToQ(m_strSize));
    // This caps typed size text at kMaxSizeText characters, the same limit ReadControls applies
    // when it truncates.
    SizeList()->Edit()->setMaxLength(kMaxSizeText);
    StyleList()->SetText(ToQ(m_strStyle));
    StrikeOutBox()->setChecked(m_bStrikeOut);
    UnderlineBox()->setChecked(m_bUnderline);
    FillLists();
    ColorButton()->SetColor(m_rgbText);
    // The sample shows the page's font and colour from the start.
    SampleLabel()->SetTextColor(m_rgbText);
    ApplySampleFont();

    // These handlers are connected only after the boxes have been seeded and filled, so the setup
    // above runs with none of them attached.
    for (CSimpleCombo* box : {FaceList(), SizeList(), StyleList()}) {
        connect(box, &CSimpleCombo::selectionChanged, this, [this] { UpdateSample(); });
        connect(box, &CSimpleCombo::focusLost, this, [this] { UpdateSample(); });
    }
    for (QCheckBox* box : {StrikeOutBox(), UnderlineBox()})
        connect(box, &QAbstractButton::clicked, this, [this] { UpdateSample(); });
    connect(ColorButton(), &CDropColorButton::colorChanged, this, [this] { OnColorChanged(); });
}

QString CPage_Font::FamilyName(const QString& family)
{
    // The font database tells families apart by foundry as "Name [Foundry]".
    static const QRegularExpression kFoundry(QStringLiteral("^(.*\\S)\\s*\\[[^\\[\\]]*\\]$"));
    // The pattern matches a name ending in a non-space character, then optional spaces, then one
    // bracketed part with no inner brackets. So "Sans [Foundry]" gives "Sans", and a name without
    // such a tail is returned unchanged.
    const QRegularExpressionMatch m = kFoundry.match(family);
    return m.hasMatch() ? m.captured(1) : family;
}

void CPage_Font::FillLists()
{
    CSimpleCombo* faces = FaceList();
    faces->SetSorted(true);
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        // A family several foundries make is listed once, by its name.
        const QString name = FamilyName(family);
        // Families that differ only by foundry map to the same name, and the exact-match check
        // adds that name once.
        if (faces->FindStringExact(name) < 0) faces->AddString(name);
    }

    CSimpleCombo* sizes = SizeList();
    for (int i = 0; i < static_cast<int>(std::size(kSizes)); ++i)
        sizes->InsertString(i, QString::number(kSizes[i]));
    // The size text is parsed with atoi. So "12.5" selects the entry nearest 12, and text with no
    // leading number gives 0, which selects 6, the first entry.
    sizes->SetCurSel(NearestSizeItem(std::atoi(m_strSize.c_str())));

    CSimpleCombo* styles = StyleList();
    for (int i = 0; i < static_cast<int>(std::size(kStyles)); ++i)
        styles->InsertString(i, QString::fromUtf8(kStyles[i]));
    const int nStyle = styles->FindStringExact(ToQ(m_strStyle));
    // A style text that is not in the list selects the first entry.
    styles->SetCurSel(nStyle < 0 ? 0 : nStyle);
}

// ---- Updates -----------------------------------------------------------------------------------

void CPage_Font::UpdateSample()
{
    // A box that has the focus and a list selection shows that selection in its field.
    QWidget* focused = QApplication::focusWidget();
    for (CSimpleCombo* box : {FaceList(), SizeList(), StyleList()}) {
        // Only a box that contains the focused widget is synced, so a box the user has left keeps
        // whatever was typed into its field.
        if (!focused || !box->isAncestorOf(focused)) continue;
        const int nSel = box->GetCurSel();
        if (nSel >= 0) box->SetText(box->ItemText(nSel));
    }
    // The fields are synced from the selection first, then read, and only then is the font rebuilt
    // from them.
    ReadControls();
    ApplySampleFont();
}

void CPage_Font::ReadControls()
{
    m_strFace = FaceList()->Text().toStdString();
    m_strSize = SizeList()->Text().left(kMaxSizeText).toStdString();
    m_strStyle = StyleList()->Text().toStdString();
    m_bStrikeOut = StrikeOutBox()->isChecked();
    m_bUnderline = UnderlineBox()->isChecked();
}

void CPage_Font::ApplySampleFont()
{
    LOGFONT lf{};
    lf.lfStrikeOut = m_bStrikeOut ? 1 : 0;
    lf.lfUnderline = m_bUnderline ? 1 : 0;
    std::strncpy(lf.lfFaceName, m_strFace.c_str(), LF_FACESIZE - 1);
    // The size is converted from points to pixels ("12" at 96 dpi gives 16). Style names are
    // matched by substring, so any style text containing the italic name sets italic, and any
    // containing the bold name sets bold weight.
    lf.lfHeight = MulDiv(std::atoi(m_strSize.c_str()), m_nLogPixelsY, 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = 0;
    if (m_strStyle.find(dlgstr::kStyleItalic) != std::string::npos) lf.lfItalic = 1;
    if (m_strStyle.find(dlgstr::kStyleBold) != std::string::npos) lf.lfWeight = FW_BOLD;
    m_sampleFont = QFontFromLogFont(lf);
    SampleLabel()->setFont(m_sampleFont);
}

void CPage_Font::OnColorChanged()
{
    const COLORREF rgb = ColorButton()->GetColor();
    // An unchanged colour returns here and leaves the label untouched.
    if (rgb == m_rgbText) return;
    m_rgbText = rgb;
    SampleLabel()->SetTextColor(rgb);
}
