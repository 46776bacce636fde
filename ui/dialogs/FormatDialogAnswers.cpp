// Answering a format dialog through its widgets: the keys, what the controls show, and setting
// a control the way a user does so that the same handlers run.
#include "ui/dialogs/FormatDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/FontPage.h"
#include "ui/dialogs/LegendItemTitlePage.h"
#include "ui/dialogs/LineSampleCombo.h"
#include "ui/dialogs/PatternPage.h"
#include "ui/dialogs/SimpleCombo.h"

namespace {

// Answer texts of the mode radio buttons, where the index is both the button id in the pane's
// group and the pane's mode value, so ModeName and ModeIndex convert either way.
const char* const kBorderModes[] = {"auto", "none", "custom"};
const char* const kAreaModes[] = {"auto", "none"};
// The only texts a style answer may give; they are then entered into the style list as text.
const char* const kStyleTexts[] = {dlgstr::kStyleRegular, dlgstr::kStyleBold, dlgstr::kStyleItalic,
                                   dlgstr::kStyleBoldItalic};

template <size_t N>
std::string ModeName(const char* const (&names)[N], int nMode)
{
    // A mode outside the table is shown as its number, e.g. mode 5 gives "5", so Values still
    // reports an unexpected state.
    return nMode >= 0 && nMode < static_cast<int>(N) ? names[nMode] : std::to_string(nMode);
}

template <size_t N>
int ModeIndex(const char* const (&names)[N], const std::string& value)
{
    for (size_t i = 0; i < N; ++i)
        if (value == names[i]) return static_cast<int>(i);
    // The comparison is exact and case-sensitive; -1 means the text names no entry.
    return -1;
}

// A whole non-negative decimal number; -1 otherwise.
int ParseCount(const std::string& value)
{
    // At most six digits keeps n below 1,000,000, well inside int; leading zeros are allowed, so
    // "007" gives 7.
    if (value.empty() || value.size() > 6) return -1;
    int n = 0;
    for (char ch : value) {
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}

QString ToQ(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string Bool01(bool b)
{
    return b ? "1" : "0";
}

// The item of a line-sample list whose record has the value; -1 when none has.
int FindRecord(const CLineSampleCombo* list, bool bStyle, int nValue)
{
    for (int i = 0; i < list->count(); ++i) {
        const CPenRecord* rec = list->ItemRecord(i);
        // Matching on the record's value rather than the item index lets the answer name the
        // value: width 3 is found at item 2, and a style is found wherever kStyleOrder put it.
        if (rec && (bStyle ? rec->nStyle : rec->nWidth) == nValue) return i;
    }
    return -1;
}

// Chooses the list's item when the value is one, otherwise types it and leaves the field.
void EnterComboText(CSimpleCombo* box, const std::string& value)
{
    const QString text = ToQ(value);
    const int nItem = box->FindStringExact(text);
    // Only an item whose text is exactly the value is chosen; anything else is typed and the field
    // left, as a user would, so the box's own handlers see it.
    if (nItem >= 0 && box->ItemText(nItem) == text) {
        box->ChooseItem(nItem);
        return;
    }
    box->TypeText(text);
    box->LeaveField();
}

void SetCheck(QAbstractButton* box, bool bOn)
{
    // Clicking only when the state differs makes the box's handlers run as for a user, and an
    // answer matching the current state causes no event.
    if (box->isChecked() != bOn) box->click();
}

}  // namespace

// ---- Keys and values ---------------------------------------------------------------------------

std::vector<std::string> CFormatDialogBase::Keys() const
{
    // The keys follow which panes and pages this dialog has, in the same order Values reports
    // them.
    std::vector<std::string> keys;
    if (m_pPattern && m_pPattern->BorderPane())
        keys.insert(keys.end(), {"border", "borderColor", "lineStyle", "lineWidth"});
    if (m_pPattern && m_pPattern->AreaPane()) keys.insert(keys.end(), {"area", "areaColor"});
    if (m_pFont)
        keys.insert(keys.end(), {"face", "size", "style", "strikeout", "underline", "textColor"});
    if (m_pName) keys.push_back("name");
    return keys;
}

std::vector<std::pair<std::string, std::string>> CFormatDialogBase::Values() const
{
    std::vector<std::pair<std::string, std::string>> values;
    if (m_pPattern && m_pPattern->BorderPane()) {
        const CDlg_BorderPane* pane = m_pPattern->BorderPane();
        const int nMode = pane->CheckedMode();
        // When no radio button is checked (CheckedMode gives -1), the pane's stored mode is
        // reported instead.
        values.emplace_back("border", ModeName(kBorderModes, nMode < 0 ? pane->GetMode() : nMode));
        values.emplace_back("borderColor", ColorRefToHex(pane->ColorButton()->GetColor()));
        // With no current item, ItemRecord gives null and the pane's stored style and width are
        // used.
        const CPenRecord* style = pane->StyleList()->ItemRecord(pane->StyleList()->currentIndex());
        const CPenRecord* width = pane->WidthList()->ItemRecord(pane->WidthList()->currentIndex());
        values.emplace_back("lineStyle",
                            std::to_string(style ? style->nStyle : pane->GetLineStyle()));
        values.emplace_back("lineWidth",
                            std::to_string(width ? width->nWidth : pane->GetLineWidth()));
    }
    if (m_pPattern && m_pPattern->AreaPane()) {
        const CDlg_AreaPane* pane = m_pPattern->AreaPane();
        const int nMode = pane->CheckedMode();
        values.emplace_back("area", ModeName(kAreaModes, nMode < 0 ? pane->GetMode() : nMode));
        values.emplace_back("areaColor", ColorRefToHex(pane->Palette()->GetSelectedColor()));
    }
    if (m_pFont) {
        // The font lists report their text as shown, not a parsed value.
        values.emplace_back("face", m_pFont->FaceList()->Text().toStdString());
        values.emplace_back("size", m_pFont->SizeList()->Text().toStdString());
        values.emplace_back("style", m_pFont->StyleList()->Text().toStdString());
        values.emplace_back("strikeout", Bool01(m_pFont->StrikeOutBox()->isChecked()));
        values.emplace_back("underline", Bool01(m_pFont->UnderlineBox()->isChecked()));
        values.emplace_back("textColor", ColorRefToHex(m_pFont->ColorButton()->GetColor()));
    }
    if (m_pName) values.emplace_back("name", m_pName->NameEdit()->text().toStdString());
    return values;
}

// ---- Answers -----------------------------------------------------------------------------------

bool CFormatDialogBase::Answer(const std::string& key, const std::string& value, std::string& error)
{
    // Pages exist only after InitDialog, so before it Keys would be empty and every key refused.
    InitDialog();
    const std::vector<std::string> keys = Keys();
    // Keys of panes or pages this dialog lacks are refused here, which is why the branches below
    // use the pages without null checks.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        error = "no key \"" + key + "\" in this dialog";
        return false;
    }
    auto fail = [&error](const std::string& reason) {
        error = reason;
        return false;
    };
    COLORREF rgb = 0;

    if (key == "border" || key == "area") {
        const int nMode =
            key == "border" ? ModeIndex(kBorderModes, value) : ModeIndex(kAreaModes, value);
        if (nMode < 0)
            return fail(key == "border" ? "border must be auto, none or custom"
                                        : "area must be auto or none");
        QAbstractButton* radio = key == "border" ? m_pPattern->BorderPane()->ModeButton(nMode)
                                                 : m_pPattern->AreaPane()->ModeButton(nMode);
        // A real click runs the group's idClicked handler, which stores the pane's mode.
        radio->click();
        return true;
    }
    if (key == "borderColor" || key == "areaColor" || key == "textColor") {
        // Colours are accepted only as #RRGGBB; ChooseColor then sets the control as a user pick
        // does.
        if (!ColorRefFromHex(value, rgb)) return fail(key + " must be #RRGGBB");
        if (key == "borderColor")
            m_pPattern->BorderPane()->ColorButton()->ChooseColor(rgb);
        else if (key == "areaColor")
            m_pPattern->AreaPane()->Palette()->ChooseColor(rgb);
        else
            m_pFont->ColorButton()->ChooseColor(rgb);
        return true;
    }
    if (key == "lineStyle" || key == "lineWidth") {
        const bool bStyle = key == "lineStyle";
        const int n = ParseCount(value);
        // Style 0..4 and width 1..6 (kWidthCount) are checked before the list is searched.
        if (bStyle ? (n < 0 || n > 4) : (n < 1 || n > 6))
            return fail(bStyle ? "lineStyle must be 0..4" : "lineWidth must be 1..6");
        CDlg_BorderPane* pane = m_pPattern->BorderPane();
        CLineSampleCombo* list = bStyle ? pane->StyleList() : pane->WidthList();
        // As a pick from the dropped list: the selection changes, then the item is activated.
        const int nItem = FindRecord(list, bStyle, n);
        list->setCurrentIndex(nItem);
        // activated is emitted by hand because setCurrentIndex emits nothing when the item is
        // already current; the pane's handler then stores the record's value and moves the focus
        // off the list.
        emit list->activated(nItem);
        return true;
    }
    if (key == "face") {
        EnterComboText(m_pFont->FaceList(), value);
        return true;
    }
    if (key == "size") {
        // Length is counted in QString (UTF-16) units against kMaxSizeText.
        if (ToQ(value).size() > CPage_Font::kMaxSizeText)
            return fail("size must be at most 32 characters");
        EnterComboText(m_pFont->SizeList(), value);
        return true;
    }
    if (key == "style") {
        if (ModeIndex(kStyleTexts, value) < 0)
            return fail("style must be Regular, Bold, Italic or Bold Italic");
        EnterComboText(m_pFont->StyleList(), value);
        return true;
    }
    if (key == "strikeout" || key == "underline") {
        if (value != "0" && value != "1") return fail(key + " must be 0 or 1");
        SetCheck(key == "strikeout" ? m_pFont->StrikeOutBox() : m_pFont->UnderlineBox(),
                 value == "1");
        return true;
    }
    // name
    QLineEdit* edit = m_pName->NameEdit();
    // setText fires textChanged, which the page uses to update its stored name; clearing the focus
    // ends editing as if the user had left the box.
    edit->setText(ToQ(value));
    if (edit->hasFocus()) edit->clearFocus();
    return true;
}

void CFormatDialogBase::PressOk()
{
    // Clicking the button makes the dialog's own OK path run, as for a user.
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
    // One caption per sheet tab, in tab order.
    for (int i = 0; i < m_pSheet->count(); ++i)
        captions.push_back(m_pSheet->tabText(i).toStdString());
    return captions;
}
