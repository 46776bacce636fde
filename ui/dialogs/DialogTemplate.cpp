#include "ui/dialogs/DialogTemplate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "platform/qt_fonts.h"
#include "platform/text_translator.h"
#include "ui/dialogs/ColorLabel.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/LineSampleCombo.h"
#include "ui/dialogs/SimpleCombo.h"

// ---- Dialog units ------------------------------------------------------------------------------

CDialogUnits CDialogUnits::FromFont(const QFont& font)
{
    static const QString kAlphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QFontMetrics fm(font);
    CDialogUnits u;
    u.nBaseX = (fm.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    u.nBaseY = fm.height();
    if (u.nBaseX < 1) u.nBaseX = 1;
    if (u.nBaseY < 1) u.nBaseY = 1;
    return u;
}

int CDialogUnits::MapX(int x) const
{
    return MulDiv(x, nBaseX, 4);
}

int CDialogUnits::MapY(int y) const
{
    return MulDiv(y, nBaseY, 8);
}

QRect CDialogUnits::MapRect(int x, int y, int cx, int cy) const
{
    // Both edges are mapped, so controls that meet in dialog units meet in pixels.
    const int left = MapX(x);
    const int top = MapY(y);
    return QRect(left, top, MapX(x + cx) - left, MapY(y + cy) - top);
}

QFont DialogFont(const CDialogTemplate& tmpl)
{
    InstallFontSubstitutions();
    QFont font(QString::fromUtf8(tmpl.pszFace));
    font.setPixelSize(MulDiv(tmpl.nPointSize, LogicalDpiY(), 72));
    return font;
}

// ---- Builder -----------------------------------------------------------------------------------

QWidget* CDialogControls::Find(int nId) const
{
    auto it = m_byId.find(nId);
    return it == m_byId.end() ? nullptr : it->second;
}

QButtonGroup* CDialogControls::RadioGroup(int nGroup) const
{
    if (nGroup < 0 || nGroup >= static_cast<int>(m_groups.size())) return nullptr;
    return m_groups[static_cast<size_t>(nGroup)];
}

QRect CDialogControls::TemplateRect(int nId) const
{
    auto it = m_rects.find(nId);
    return it == m_rects.end() ? QRect() : it->second;
}

namespace {

bool HasText(EControlKind kind)
{
    switch (kind) {
    case EControlKind::kStatic:
    case EControlKind::kColorLabel:
    case EControlKind::kGroupBox:
    case EControlKind::kRadioFirst:
    case EControlKind::kRadio:
    case EControlKind::kCheckBox:
    case EControlKind::kPushButton:
    case EControlKind::kDefPushButton:
        return true;
    default:
        return false;
    }
}

// The width a translated text needs: a push button's text with the bevel, a group box's title
// with the frame's corners, a label, radio button or check box as its size hint.
int NeededWidth(const CControlTemplate& c, QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (c.kind == EControlKind::kGroupBox)
        return fm.horizontalAdvance(static_cast<QGroupBox*>(w)->title()) + 24;
    if (c.kind == EControlKind::kPushButton || c.kind == EControlKind::kDefPushButton) {
        QString text = static_cast<QPushButton*>(w)->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return fm.horizontalAdvance(text) + 16;
    }
    return w->sizeHint().width();
}

// Whether r would cover a control of the template other than self (group boxes and
// placeholders hold other controls and do not count).
bool Collides(const CDialogTemplate& tmpl, const CDialogUnits& units, const CControlTemplate& self,
              const QRect& r)
{
    for (const CControlTemplate& o : tmpl.controls) {
        if (&o == &self || !o.bVisible || o.kind == EControlKind::kGroupBox ||
            o.kind == EControlKind::kPlaceholder)
            continue;
        if (units.MapRect(o.x, o.y, o.cx, o.cy).intersects(r)) return true;
    }
    return false;
}

// rc widened to nWidth: to the right, or to the left where that would cover the next control
// (a label before its field) and the left is free.
QRect Widened(const CDialogTemplate& tmpl, const CDialogUnits& units, const CControlTemplate& c,
              const QRect& rc, int nWidth)
{
    QRect right = rc;
    right.setWidth(nWidth);
    if (!Collides(tmpl, units, c, right)) return right;
    QRect left = rc;
    left.setLeft(rc.right() + 1 - nWidth);
    if (left.left() >= 0 && !Collides(tmpl, units, c, left)) return left;
    return right;
}

QWidget* CreateControl(const CControlTemplate& c, QWidget* host)
{
    const QString text = TranslatedDialogText(c.pszText);
    switch (c.kind) {
    case EControlKind::kStatic: {
        auto* label = new QLabel(text, host);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case EControlKind::kColorLabel: {
        auto* label = new CColorLabel(host);
        label->setText(text);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case EControlKind::kGroupBox:
        return new QGroupBox(text, host);
    case EControlKind::kRadioFirst:
    case EControlKind::kRadio:
        return new QRadioButton(text, host);
    case EControlKind::kCheckBox:
        return new QCheckBox(text, host);
    case EControlKind::kPushButton:
    case EControlKind::kDefPushButton: {
        auto* button = new QPushButton(text, host);
        button->setAutoDefault(false);
        button->setDefault(c.kind == EControlKind::kDefPushButton);
        return button;
    }
    case EControlKind::kDropListCombo:
        return new QComboBox(host);
    case EControlKind::kLineSampleCombo:
        return new CLineSampleCombo(host);
    case EControlKind::kSimpleCombo:
        return new CSimpleCombo(host);
    case EControlKind::kEdit:
        return new QLineEdit(text, host);
    case EControlKind::kColorButton:
        return new CDropColorButton(host);
    case EControlKind::kFramedStatic: {
        auto* frame = new QFrame(host);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return frame;
    }
    case EControlKind::kPlaceholder:
        return new QWidget(host);
    case EControlKind::kListBox: {
        auto* list = new QListWidget(host);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return list;
    }
    }
    return new QWidget(host);
}

// "&" followed by anything but a second "&": the text has an access key.
bool HasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return true;
        ++i;
    }
    return false;
}

bool IsDropDown(EControlKind kind)
{
    return kind == EControlKind::kDropListCombo || kind == EControlKind::kLineSampleCombo;
}

}  // namespace

QString TranslatedDialogText(const char* pszSource)
{
    if (!pszSource || !pszSource[0]) return {};
    return QString::fromStdString(TranslateText(trctx::kDialogs, pszSource));
}

CDialogControls BuildDialogControls(const CDialogTemplate& tmpl, QWidget* host)
{
    CDialogControls out;
    const QFont font = DialogFont(tmpl);
    host->setFont(font);
    out.m_units = CDialogUnits::FromFont(font);
    const QRect client = out.m_units.MapRect(0, 0, tmpl.cx, tmpl.cy);
    host->resize(client.size());
    if (tmpl.pszCaption && tmpl.pszCaption[0])
        host->setWindowTitle(TranslatedDialogText(tmpl.pszCaption));

    QButtonGroup* group = nullptr;
    for (const CControlTemplate& c : tmpl.controls) {
        QWidget* w = CreateControl(c, host);
        QRect rc = out.m_units.MapRect(c.x, c.y, c.cx, c.cy);
        if (c.nId != kIdcStatic) out.m_rects[c.nId] = rc;
        // A drop-down list is as high as its closed field; cy only says how far the list drops.
        if (IsDropDown(c.kind)) rc.setHeight(w->sizeHint().height());
        // The templates fit the source texts; a translation that would be cut widens its control
        // (the source texts keep the template's geometry exactly).
        if (HasText(c.kind) && c.pszText && c.pszText[0] &&
            TranslatedDialogText(c.pszText) != QString::fromUtf8(c.pszText)) {
            const int nNeeded = NeededWidth(c, w);
            if (nNeeded > rc.width()) rc = Widened(tmpl, out.m_units, c, rc, nNeeded);
        }
        w->setGeometry(rc);
        if (c.kind == EControlKind::kRadioFirst || (c.kind == EControlKind::kRadio && !group)) {
            group = new QButtonGroup(host);
            out.m_groups.push_back(group);
        }
        if (c.kind == EControlKind::kRadioFirst || c.kind == EControlKind::kRadio)
            group->addButton(qobject_cast<QRadioButton*>(w),
                             static_cast<int>(group->buttons().size()));
        if (c.pszKey) w->setObjectName(QString::fromUtf8(c.pszKey));
        w->setVisible(c.bVisible && c.kind != EControlKind::kPlaceholder);
        if (c.nId != kIdcStatic) out.m_byId[c.nId] = w;
        out.m_all.push_back(w);
    }
    // A label's access key goes to the next control that takes the focus, as on the dialogs
    // these templates describe; without a buddy the "&" would show as it is.
    for (size_t i = 0; i < out.m_all.size(); ++i) {
        if (tmpl.controls[i].kind != EControlKind::kStatic) continue;
        auto* label = static_cast<QLabel*>(out.m_all[i]);
        if (!HasMnemonic(label->text())) continue;
        // The underline of the key lies below the text: a label only as high as the font's
        // cell would cut it off where a fallback font sets the line lower.
        if (label->height() < label->sizeHint().height())
            label->resize(label->width(), label->sizeHint().height());
        for (size_t k = i + 1; k < out.m_all.size(); ++k) {
            const CControlTemplate& next = tmpl.controls[k];
            if (next.bVisible && next.kind != EControlKind::kPlaceholder &&
                out.m_all[k]->focusPolicy() != Qt::NoFocus) {
                label->setBuddy(out.m_all[k]);
                break;
            }
        }
    }
    return out;
}
