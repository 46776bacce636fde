/*
 * A combo box that shows line samples instead of text. Each item holds, under its own role, the
 * index of a pen record in m_records; ItemRecord resolves it. The delegate (the dropped list) and
 * paintEvent (the closed field) both draw through PaintSample, so the two look alike. Callers fill
 * Record(i) and then call AddItem, which links item n to record n up to kMaxRecords.
 */
#include "ui/dialogs/LineSampleCombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "ui/dialogs/DialogMetrics.h"

namespace {

// A role apart from Qt::UserRole, which the border pane uses through setItemData for the value an
// item stands for.
constexpr int kRecordRole = Qt::UserRole + 1;
constexpr COLORREF kDisabledGrey = 0x00C0C0C0u;

Qt::PenStyle QtPenStyle(int nStyle)
{
    switch (nStyle) {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    default:
        // Any other style, PS_SOLID included, is drawn solid.
        return Qt::SolidLine;
    }
}

// Draws the list's items: every item is kItemHeight pixels high.
class CLineSampleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The parent is the combo itself, set when the delegate is made in the constructor.
        auto* combo = static_cast<const CLineSampleCombo*>(parent());
        const bool bEnabled = option.state & QStyle::State_Enabled;
        // Hover counts as selected, so the item under the mouse gets the highlight background.
        const bool bSelected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        const bool bFocus = option.state & QStyle::State_HasFocus;
        CLineSampleCombo::PaintSample(*p, option.rect, combo->ItemRecord(index.row()), bEnabled,
                                      bSelected, bFocus, option.palette);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), CLineSampleCombo::kItemHeight);
    }
};

}  // namespace

CLineSampleCombo::CLineSampleCombo(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new CLineSampleDelegate(this));
}

int CLineSampleCombo::AddItem()
{
    const int nItem = count();
    // Past kMaxRecords, -1 is returned and the list is unchanged.
    if (nItem >= kMaxRecords) return -1;
    addItem(QString());
    setItemData(nItem, nItem, kRecordRole);
    return nItem;
}

const CPenRecord* CLineSampleCombo::ItemRecord(int nItem) const
{
    const QVariant value = itemData(nItem, kRecordRole);
    // Items with no record role, or an index such as -1 from an empty list, give null; PaintSample
    // then draws only the background.
    if (!value.isValid()) return nullptr;
    const int nRecord = value.toInt();
    if (nRecord < 0 || nRecord >= kMaxRecords) return nullptr;
    return &m_records[static_cast<size_t>(nRecord)];
}

QSize CLineSampleCombo::sizeHint() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Sixty pixels by one item height as content; the style adds the frame and the arrow.
    const QSize contents(60, kItemHeight);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, this);
}

QSize CLineSampleCombo::minimumSizeHint() const
{
    // Same as sizeHint, so a layout never shrinks the box below a whole sample.
    return sizeHint();
}

void CLineSampleCombo::PaintSample(QPainter& p, const QRect& rc, const CPenRecord* rec,
                                   bool bEnabled, bool bSelected, bool bFocus, const QPalette& pal)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (bEnabled) {
        const QColor back = pal.color(bSelected ? QPalette::Highlight : QPalette::Base);
        p.fillRect(rc, back);
    }
    if (rec) {
        const QColor colour = ColorFromColorRef(bEnabled ? rec->rgbColor : kDisabledGrey);
        // Widths below 1 are drawn as 1.
        const int width = rec->nWidth < 1 ? 1 : rec->nWidth;
        // A geometric pen: dashes keep their style at every width.
        QPen pen(QBrush(colour), width, QtPenStyle(rec->nStyle), Qt::FlatCap, Qt::MiterJoin);
        p.setPen(pen);
        // Vertical centre of rc: top 10 and height 15 give (10 + 10 + 15) / 2 = 17; the line is
        // inset 5 pixels at each end.
        const int c = (rc.top() + rc.top() + rc.height()) / 2;
        p.drawLine(QPoint(rc.left() + 5, c), QPoint(rc.left() + rc.width() - 5, c));
    }
    if (bEnabled && bFocus) {
        QPen dotted(pal.color(QPalette::HighlightedText), 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rc.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

void CLineSampleCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // With no text and no icon, the style draws only the frame and the arrow, and the sample fills
    // the edit field.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // hasFocus is passed as bSelected: the closed box shows the highlight background while it has
    // the focus, and never the dotted focus rectangle.
    PaintSample(painter, field, ItemRecord(currentIndex()), isEnabled(), hasFocus(), false,
                palette());
}
