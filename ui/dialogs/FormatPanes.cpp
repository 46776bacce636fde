#include "ui/dialogs/FormatPanes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>

#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/LineSampleCombo.h"

namespace {

CDialogControls BuildPane(int nResource, QWidget* pane)
{
    const CDialogTemplate* tmpl = FindDialogTemplate(nResource);
    return tmpl ? BuildDialogControls(*tmpl, pane) : CDialogControls();
}

void CheckMode(QButtonGroup* group, int nMode)
{
    if (!group) return;
    if (QAbstractButton* b = group->button(nMode)) b->setChecked(true);
}

}  // namespace

// ---- Border pane -------------------------------------------------------------------------------

CDlg_BorderPane::CDlg_BorderPane() : QWidget(nullptr)
{
    m_controls = BuildPane(kDlgBorderPane, this);
}

int CDlg_BorderPane::StyleItem(int nStyle)
{
    for (int i = 0; i < 5; ++i)
        if (kStyleOrder[i] == nStyle) return i;
    return 0;
}

int CDlg_BorderPane::WidthItem(int nWidth)
{
    return nWidth >= 1 && nWidth <= kWidthCount ? nWidth - 1 : 0;
}

QAbstractButton* CDlg_BorderPane::ModeButton(int nMode) const
{
    QButtonGroup* group = m_controls.RadioGroup(0);
    return group ? group->button(nMode) : nullptr;
}

int CDlg_BorderPane::CheckedMode() const
{
    QButtonGroup* group = m_controls.RadioGroup(0);
    return group ? group->checkedId() : -1;
}

CLineSampleCombo* CDlg_BorderPane::StyleList() const
{
    return m_controls.Get<CLineSampleCombo>(kIdcLineStyleList);
}

CLineSampleCombo* CDlg_BorderPane::WidthList() const
{
    return m_controls.Get<CLineSampleCombo>(kIdcLineWidthList);
}

CDropColorButton* CDlg_BorderPane::ColorButton() const
{
    return m_controls.Get<CDropColorButton>(kIdcBorderColor);
}

void CDlg_BorderPane::Create(QWidget* pParent, const QRect& rect)
{
    setParent(pParent);
    setGeometry(rect);
    CheckMode(m_controls.RadioGroup(0), m_nMode);
    m_rgbColor = ColorButton()->GetColor();

    // The samples show the style, width and colour of the moment the lists are filled.
    // Each item carries the value it stands for, which is what an answer names.
    CLineSampleCombo* styles = StyleList();
    for (int i = 0; i < 5; ++i) {
        styles->Record(i) = CPenRecord{kStyleOrder[i], m_nLineWidth, m_rgbColor};
        styles->setItemData(styles->AddItem(), kStyleOrder[i]);
    }
    CLineSampleCombo* widths = WidthList();
    for (int i = 0; i < kWidthCount; ++i) {
        widths->Record(i) = CPenRecord{m_nLineStyle, i + 1, m_rgbColor};
        widths->setItemData(widths->AddItem(), i + 1);
    }
    styles->setCurrentIndex(StyleItem(m_nLineStyle));
    widths->setCurrentIndex(WidthItem(m_nLineWidth));

    // Wired after the first selection: opening the pane changes no value.
    // A pick of the item already selected counts too: a seed the list does not hold (width 9
    // shows item 0) becomes the item's value.
    for (QComboBox* list : {static_cast<QComboBox*>(styles), static_cast<QComboBox*>(widths)}) {
        auto handler =
            list == styles ? &CDlg_BorderPane::OnStyleSelected : &CDlg_BorderPane::OnWidthSelected;
        connect(list, &QComboBox::currentIndexChanged, this, handler);
        connect(list, &QComboBox::activated, this, handler);
    }
    connect(m_controls.RadioGroup(0), &QButtonGroup::idClicked, this,
            [this] { m_nMode = CheckedMode(); });
    CDropColorButton* button = ColorButton();
    auto follow = [this] { m_rgbColor = ColorButton()->GetColor(); };
    connect(button, &QAbstractButton::clicked, this, follow);
    connect(button, &CDropColorButton::colorChanged, this, follow);
    update();
    show();
}

void CDlg_BorderPane::OnStyleSelected(int nItem)
{
    if (const CPenRecord* rec = StyleList()->ItemRecord(nItem)) m_nLineStyle = rec->nStyle;
    MoveFocusAway();
    update();
}

void CDlg_BorderPane::OnWidthSelected(int nItem)
{
    if (const CPenRecord* rec = WidthList()->ItemRecord(nItem)) m_nLineWidth = rec->nWidth;
    MoveFocusAway();
    update();
}

void CDlg_BorderPane::MoveFocusAway()
{
    // The hidden button takes the focus so that the list does not keep showing it.
    QWidget* focused = focusWidget();
    if (focused && (focused == StyleList() || focused == WidthList())) focused->clearFocus();
    if (QWidget* sink = m_controls.Find(kIdcFocusSink)) sink->setFocus();
}

// ---- Area pane ---------------------------------------------------------------------------------

CDlg_AreaPane::CDlg_AreaPane() : QWidget(nullptr)
{
    m_controls = BuildPane(kDlgAreaPane, this);
    m_pPalette = new CColorPaletteWnd(this, false);
    m_pPalette->hide();
    // The palette stands in for the framed static it fills, answer key included.
    if (QWidget* frame = m_controls.Find(kIdcPaletteFrame)) {
        m_pPalette->setObjectName(frame->objectName());
        frame->setObjectName(QString());
    }
}

QAbstractButton* CDlg_AreaPane::ModeButton(int nMode) const
{
    QButtonGroup* group = m_controls.RadioGroup(0);
    return group ? group->button(nMode) : nullptr;
}

int CDlg_AreaPane::CheckedMode() const
{
    QButtonGroup* group = m_controls.RadioGroup(0);
    return group ? group->checkedId() : -1;
}

void CDlg_AreaPane::Create(QWidget* pParent, const QRect& rect)
{
    setParent(pParent);
    setGeometry(rect);
    CheckMode(m_controls.RadioGroup(0), m_nMode);

    // The palette sits inside the framed static, whose sunken edge stays visible around it.
    if (auto* frame = m_controls.Get<QFrame>(kIdcPaletteFrame)) {
        const int edge = frame->frameWidth();
        m_pPalette->setGeometry(frame->geometry().adjusted(edge, edge, -edge, -edge));
    }
    m_pPalette->SetSelectedColor(m_rgbColor);
    m_pPalette->raise();
    m_pPalette->show();

    connect(m_controls.RadioGroup(0), &QButtonGroup::idClicked, this,
            [this] { m_nMode = CheckedMode(); });
    connect(m_pPalette, &CColorPaletteWnd::colorPicked, this,
            [this] { m_rgbColor = m_pPalette->GetSelectedColor(); });
    show();
}
