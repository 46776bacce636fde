/*
 * Implements the two colour pickers. CColorPaletteWnd recomputes its grid layout from its current
 * size on every paint and hit test, tracks a hot cell for the mouse and arrow keys, and reports
 * picks through colorPicked; its last entry opens QColorDialog. CDropColorButton creates one popup
 * palette on its first click, places it below itself on each click, and forwards the palette's
 * colorPicked to its own colorChanged.
 */
#include "ui/dialogs/ColorPicker.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/DialogTemplate.h"

namespace {

// The forty colours, row by row, as 0xRRGGBB.
constexpr unsigned kPaletteRgb[CColorPaletteWnd::kColorCount] = {
    0x000000, 0x993300, 0x333300, 0x003300, 0x003366, 0x000080, 0x333399, 0x333333,
    0x800000, 0xFF6600, 0x808000, 0x008000, 0x008080, 0x0000FF, 0x666699, 0x808080,
    0xFF0000, 0xFF9900, 0x99CC00, 0x339966, 0x33CCCC, 0x3366FF, 0x800080, 0x969696,
    0xFF00FF, 0xFFCC00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x00CCFF, 0x993366, 0xC0C0C0,
    0xFF99CC, 0xFFCC99, 0xFFFF99, 0xCCFFCC, 0xCCFFFF, 0x99CCFF, 0xCC99FF, 0xFFFFFF,
};

constexpr int kMargin = 4;
constexpr int kGap = 4;
// kPopupCell only sizes sizeHint; the painted cell side comes from ComputeLayout.
constexpr int kPopupCell = 18;

// Fills rc and frames it in the palette's dark colour. The frame rectangle is shrunk by one so the
// one-pixel outline stays inside rc.
void DrawSwatch(QPainter& p, const QRect& rc, const QColor& colour, const QPalette& pal)
{
    p.fillRect(rc, colour);
    p.setPen(pal.color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rc.adjusted(0, 0, -1, -1));
}

// Draws nWidth nested one-pixel rectangles, each inset one more pixel, giving a frame nWidth
// pixels thick inside rc.
void DrawMark(QPainter& p, const QRect& rc, const QColor& colour, int nWidth)
{
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < nWidth; ++k) p.drawRect(rc.adjusted(k, k, -k - 1, -k - 1));
}

}  // namespace

// ---- CColorPaletteWnd --------------------------------------------------------------------------

CColorPaletteWnd::CColorPaletteWnd(QWidget* parent, bool bPopup)
    : QWidget(parent, bPopup ? Qt::Popup : Qt::Widget),
      m_bPopup(bPopup)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Only the popup sizes itself here.
    if (bPopup) resize(sizeHint());
}

COLORREF CColorPaletteWnd::PaletteColor(int nIndex)
{
    // An out-of-range index gives 0, the same value as black at index 0.
    if (nIndex < 0 || nIndex >= kColorCount) return 0;
    const unsigned v = kPaletteRgb[nIndex];
    // Splits 0xRRGGBB into its bytes and repacks them with RGB; 0x993300, for example, becomes
    // RGB(0x99, 0x33, 0x00).
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int CColorPaletteWnd::FindColor(COLORREF rgb)
{
    for (int i = 0; i < kColorCount; ++i)
        if (PaletteColor(i) == (rgb & 0x00FFFFFFu)) return i;
    return -1;
}

void CColorPaletteWnd::SetSelectedColor(COLORREF rgb)
{
    m_rgbSelected = rgb & 0x00FFFFFFu;
    update();
}

void CColorPaletteWnd::ChooseColor(COLORREF rgb)
{
    SetSelectedColor(rgb);
    // The popup hides before colorPicked is emitted, so receivers see it closed.
    if (m_bPopup) hide();
    emit colorPicked(m_rgbSelected);
}

QSize CColorPaletteWnd::sizeHint() const
{
    // The entry row is one text line plus 8 pixels. With 18-pixel cells the window is 8 * 18 + 8 =
    // 152 pixels wide.
    const int entry = fontMetrics().height() + 8;
    return QSize(kColumns * kPopupCell + 2 * kMargin,
                 kRows * kPopupCell + kGap + entry + 2 * kMargin);
}

CColorPaletteWnd::Layout CColorPaletteWnd::ComputeLayout() const
{
    Layout l;
    l.entryHeight = fontMetrics().height() + 8;
    const int availW = width() - 2 * kMargin;
    const int availH = height() - 2 * kMargin - kGap - l.entryHeight;
    // The cell is the largest square that fits both directions, and never below 6. At the size
    // hint, availW is 144 and availH is 90, so both give 18.
    l.cell = std::max(6, std::min(availW / kColumns, availH / kRows));
    const int gridW = kColumns * l.cell;
    const int total = kRows * l.cell + kGap + l.entryHeight;
    l.left = (width() - gridW) / 2;
    // The grid is centred horizontally, and vertically as well but never closer than kMargin to
    // the top.
    l.top = std::max(kMargin, (height() - total) / 2);
    l.entryTop = l.top + kRows * l.cell + kGap;
    return l;
}

QRect CColorPaletteWnd::CellRect(int nIndex) const
{
    const Layout l = ComputeLayout();
    return QRect(l.left + (nIndex % kColumns) * l.cell, l.top + (nIndex / kColumns) * l.cell,
                 l.cell, l.cell);
}

QRect CColorPaletteWnd::OtherColorsRect() const
{
    const Layout l = ComputeLayout();
    return QRect(l.left, l.entryTop, kColumns * l.cell, l.entryHeight);
}

int CColorPaletteWnd::HitTest(const QPoint& pt) const
{
    for (int i = 0; i < kColorCount; ++i)
        if (CellRect(i).contains(pt)) return i;
    // Cells are tested before the entry, and the entry answers with kColorCount.
    if (OtherColorsRect().contains(pt)) return kColorCount;
    return -1;
}

void CColorPaletteWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Window));
    if (m_bPopup) {
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // -1 when the selected colour is not in the grid; the free-chooser entry then shows it as a
    // marked swatch.
    const int nSelected = FindColor(m_rgbSelected);
    for (int i = 0; i < kColorCount; ++i) {
        const QRect cell = CellRect(i);
        DrawSwatch(p, cell.adjusted(3, 3, -3, -3), ColorFromColorRef(PaletteColor(i)), pal);
        // The selected cell's two-pixel mark wins over the hot cell's one-pixel highlight when
        // both are the same cell.
        if (i == nSelected)
            DrawMark(p, cell, pal.color(QPalette::Text), 2);
        else if (i == m_nHot)
            DrawMark(p, cell, pal.color(QPalette::Highlight), 1);
    }

    // The free-chooser entry; a colour from there shows as a swatch in it, marked.
    const QRect entry = OtherColorsRect();
    p.fillRect(entry, pal.color(m_nHot == kColorCount ? QPalette::Midlight : QPalette::Button));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(entry.adjusted(0, 0, -1, -1));
    QRect textRect = entry;
    if (nSelected < 0) {
        const int side = entry.height() - 8;
        const QRect swatch(entry.left() + 4, entry.top() + 4, side, side);
        DrawSwatch(p, swatch, ColorFromColorRef(m_rgbSelected), pal);
        DrawMark(p, entry, pal.color(QPalette::Text), 2);
        textRect.setLeft(swatch.right() + 4);
    }
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(textRect, Qt::AlignCenter, TranslatedDialogText(dlgstr::kOtherColors));
}

void CColorPaletteWnd::mouseMoveEvent(QMouseEvent* event)
{
    // Repaints only when the hot target changes, not on every mouse movement.
    const int nHot = HitTest(event->position().toPoint());
    if (nHot != m_nHot) {
        m_nHot = nHot;
        update();
    }
}

void CColorPaletteWnd::leaveEvent(QEvent*)
{
    // Leaving the window clears the hot mark.
    m_nHot = -1;
    update();
}

void CColorPaletteWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // Acts on release rather than press. A release outside the window's own rectangle closes a
    // popup.
    if (event->button() != Qt::LeftButton) return;
    const int nHit = HitTest(event->position().toPoint());
    if (nHit == kColorCount)
        OpenOtherColors();
    else if (nHit >= 0)
        ChooseColor(PaletteColor(nHit));
    else if (m_bPopup && !rect().contains(event->position().toPoint()))
        hide();
}

void CColorPaletteWnd::keyPressEvent(QKeyEvent* event)
{
    // Navigation starts from the hot cell, else from the selected cell, else from cell 0.
    int nHot = m_nHot < 0 ? std::max(0, FindColor(m_rgbSelected)) : m_nHot;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left never leaves the entry. Right from cell 39 reaches the entry (40), and Right stops
        // there.
        nHot = nHot == kColorCount ? nHot : std::max(0, nHot - 1);
        break;
    case Qt::Key_Right:
        nHot = std::min(kColorCount, nHot + 1);
        break;
    case Qt::Key_Up:
        // Up from the entry lands on cell 32, the first cell of the last row. Down from any cell
        // in that row, such as 35 (35 + 8 ≥ 40), lands on the entry.
        nHot = nHot == kColorCount ? kColorCount - kColumns : std::max(0, nHot - kColumns);
        break;
    case Qt::Key_Down:
        nHot = nHot + kColumns >= kColorCount ? kColorCount : nHot + kColumns;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_bPopup) {
            // In a dialog Enter presses its default button: a colour moved to with the arrows
            // is taken first, the free chooser is not opened.
            if (m_nHot >= 0 && m_nHot < kColorCount) ChooseColor(PaletteColor(m_nHot));
            event->ignore();
            return;
        }
        // In a popup Enter acts as Space does: it picks the hot cell or opens the free chooser.
        [[fallthrough]];
    case Qt::Key_Space:
        if (nHot == kColorCount)
            OpenOtherColors();
        else
            ChooseColor(PaletteColor(nHot));
        return;
    case Qt::Key_Escape:
        if (m_bPopup) {
            hide();
            return;
        }
        // An embedded palette passes Escape on, so the dialog can handle it.
        [[fallthrough]];
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the arrow keys reach here, and they just move the hot mark without picking.
    m_nHot = nHot;
    update();
}

void CColorPaletteWnd::OpenOtherColors()
{
    // A popup hides before the chooser opens, so the chooser is owned by the popup's parent window
    // instead of by the popup.
    QWidget* owner = m_bPopup ? parentWidget() : this;
    if (m_bPopup) hide();
    const QColor colour =
        QColorDialog::getColor(ColorFromColorRef(m_rgbSelected), owner ? owner->window() : nullptr);
    // A cancelled chooser gives an invalid colour, and the selection then stays as it was.
    if (colour.isValid()) ChooseColor(ColorRefFromColor(colour));
}

// ---- CDropColorButton --------------------------------------------------------------------------

CDropColorButton::CDropColorButton(QWidget* parent) : QPushButton(parent)
{
    // With autoDefault off, the button does not become the dialog's default when it takes focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CDropColorButton::DropPalette);
}

void CDropColorButton::SetColor(COLORREF rgb)
{
    m_rgbColor = rgb & 0x00FFFFFFu;
    update();
}

void CDropColorButton::ChooseColor(COLORREF rgb)
{
    SetColor(rgb);
    emit colorChanged(m_rgbColor);
}

void CDropColorButton::DropPalette()
{
    // The popup is created once, as a child of this button, and is reused for each later drop.
    if (!m_pPalette) {
        m_pPalette = new CColorPaletteWnd(this, true);
        connect(m_pPalette, &CColorPaletteWnd::colorPicked, this, &CDropColorButton::ChooseColor);
    }
    m_pPalette->SetSelectedColor(m_rgbColor);
    m_pPalette->resize(m_pPalette->sizeHint());
    // Placed at the button's bottom-left corner in global coordinates, because the popup is a
    // top-level window.
    m_pPalette->move(mapToGlobal(QPoint(0, height())));
    m_pPalette->show();
    m_pPalette->setFocus(Qt::PopupFocusReason);
}

QSize CDropColorButton::sizeHint() const
{
    // The width is four text-line heights; the height follows the style's usual push button.
    return QSize(fontMetrics().height() * 4, QPushButton::sizeHint().height());
}

void CDropColorButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The style draws only the bevel; the swatch and the arrow are drawn by hand below.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (isDown()) {
        // The content follows the style's pressed shift, so swatch and arrow move with the bevel.
        content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    }
    // The arrow takes half the content height, but at least 8 pixels, at the right. The swatch
    // fills the rest, at least 4 by 4.
    const int arrowW = std::max(8, content.height() / 2);
    const QRect arrow(content.right() - arrowW + 1, content.top(), arrowW, content.height());
    const QRect swatch(content.left() + 2, content.top() + 2,
                       std::max(4, content.width() - arrowW - 6),
                       std::max(4, content.height() - 4));
    // A disabled button shows the button colour instead of its own colour.
    const QColor colour = isEnabled() ? ColorFromColorRef(m_rgbColor)
                                      : palette().color(QPalette::Disabled, QPalette::Button);
    DrawSwatch(p, swatch, colour, palette());
    QStyleOption arrowOpt;
    arrowOpt.initFrom(this);
    arrowOpt.rect = arrow;
    p.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrowOpt);
}
