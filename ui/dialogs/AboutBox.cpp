#include "ui/dialogs/AboutBox.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/dialogs/AnswerDriver.h"
#include "ui/dialogs/DialogResources.h"

namespace {

constexpr int kDlgAboutBox = 1;
constexpr int kIdcAboutText = 100;
// The icon's place in dialog units; the icon keeps its own pixel size there.
constexpr int kIconX = 10;
constexpr int kIconY = 10;
constexpr int kIconSide = 32;

const CControlTemplate kAboutControls[] = {
    {EControlKind::kStatic, kIdcAboutText, "Tabrix Chart Control, Version 1.0", 40, 10, 170, 8},
    {EControlKind::kDefPushButton, kIdcOk, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "关闭"), 221, 7,
     32, 14},
};

// Kept beside the dialog: no other part of the control shows it.
const CDialogTemplate kAboutTemplate = {
    kDlgAboutBox,
    PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "关于Tabrix Chart控件"),
    260,
    55,
    "宋体",
    8,
    kAboutControls,
};

}  // namespace

QPixmap PlotwellIcon()
{
    QPixmap icon(kIconSide, kIconSide);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    // A framed white plot with three columns of the default palette's first colours.
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(1, 1, kIconSide - 3, kIconSide - 3);
    struct Column {
        int x, top;
        QColor color;
    };
    const Column columns[] = {{6, 14, QColor(0x99, 0x99, 0xFF)},
                              {13, 6, QColor(0x99, 0x33, 0x66)},
                              {20, 18, QColor(0xFF, 0xFF, 0xCC)}};
    for (const Column& c : columns) p.drawRect(c.x, c.top, 6, kIconSide - 4 - c.top);
    p.drawLine(4, kIconSide - 4, kIconSide - 4, kIconSide - 4);
    return icon;
}

CDlg_AboutBox::CDlg_AboutBox(QWidget* pParent) : QDialog(pParent)
{
    m_controls = BuildDialogControls(kAboutTemplate, this);
    setFixedSize(size());
    // A modal frame with caption and system menu: no help or resize.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_pIcon = new QLabel(this);
    m_pIcon->setPixmap(PlotwellIcon());
    m_pIcon->setGeometry(m_controls.Units().MapX(kIconX), m_controls.Units().MapY(kIconY),
                         kIconSide, kIconSide);
    connect(CloseButton(), &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* CDlg_AboutBox::VersionLabel() const
{
    return m_controls.Get<QLabel>(kIdcAboutText);
}

QPushButton* CDlg_AboutBox::CloseButton() const
{
    return m_controls.Get<QPushButton>(kIdcOk);
}

std::string CDlg_AboutBox::Caption() const
{
    return windowTitle().toStdString();
}

bool CDlg_AboutBox::Answer(const std::string& key, const std::string& value, std::string& error)
{
    static const CAnswerTable kNoKeys{{}, "the about box has no key {key} (it only closes)"};
    return SetAnswer(*this, kNoKeys, key, value, error);
}

void CDlg_AboutBox::PressOk()
{
    CloseButton()->click();
}

void CDlg_AboutBox::PressCancel()
{
    reject();
}
