/*
 * Combines a line edit and a list below it into one combo-like control. Typing selects the first
 * item that starts with the text, and choosing an item copies its text into the edit and emits
 * selectionChanged. The edit keeps the focus: the event filter routes list presses and the Up and
 * Down keys through it and turns its focus-out into focusLost. m_bQuiet marks selection changes
 * made by code, so OnRowChanged leaves the typed text alone.
 */
#include "ui/dialogs/SimpleCombo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

CSimpleCombo::CSimpleCombo(QWidget* parent)
    : QWidget(parent),
      m_pEdit(new QLineEdit(this)),
      m_pList(new QListWidget(this))
{
    // The field keeps the focus: clicks in the list act through it, as in one control.
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setUniformItemSizes(true);
    m_pList->viewport()->installEventFilter(this);
    m_pEdit->installEventFilter(this);
    setFocusProxy(m_pEdit);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CSimpleCombo::OnRowChanged);
    connect(m_pEdit, &QLineEdit::textEdited, this, &CSimpleCombo::OnTextEdited);
    // A click on the item that is already selected still chooses it (typing may have selected
    // it without filling the field).
    connect(m_pList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int nRow = m_pList->row(item);
        if (nRow == m_nRowAtPress) OnRowChanged(nRow);
    });
}

int CSimpleCombo::AddString(const QString& text)
{
    int nIndex = m_pList->count();
    // A new item goes after every item that compares equal or lower, ignoring case, so equal items
    // keep their insertion order. Example: with "apple" and "Cherry", "banana" lands at index 1.
    if (m_bSorted) {
        nIndex = 0;
        while (nIndex < m_pList->count() &&
               QString::compare(m_pList->item(nIndex)->text(), text, Qt::CaseInsensitive) <= 0)
            ++nIndex;
    }
    return InsertString(nIndex, text);
}

int CSimpleCombo::InsertString(int nIndex, const QString& text)
{
    // Any out-of-range index appends.
    if (nIndex < 0 || nIndex > m_pList->count()) nIndex = m_pList->count();
    // Inserting can move the current row; the quiet flag keeps that from filling the field or
    // emitting selectionChanged.
    m_bQuiet = true;
    m_pList->insertItem(nIndex, text);
    m_bQuiet = false;
    return nIndex;
}

int CSimpleCombo::Count() const
{
    return m_pList->count();
}

QString CSimpleCombo::ItemText(int nIndex) const
{
    const QListWidgetItem* item = m_pList->item(nIndex);
    return item ? item->text() : QString();
}

int CSimpleCombo::FindStringExact(const QString& text) const
{
    for (int i = 0; i < m_pList->count(); ++i)
        if (QString::compare(m_pList->item(i)->text(), text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void CSimpleCombo::SetCurSel(int nIndex)
{
    m_bQuiet = true;
    // An out-of-range index, including -1, clears the selection.
    if (nIndex < 0 || nIndex >= m_pList->count()) {
        m_pList->setCurrentRow(-1);
        m_pList->clearSelection();
    } else {
        m_pList->setCurrentRow(nIndex);
        m_pList->scrollToItem(m_pList->item(nIndex), QAbstractItemView::PositionAtTop);
    }
    m_bQuiet = false;
}

int CSimpleCombo::GetCurSel() const
{
    const QListWidgetItem* item = m_pList->currentItem();
    // The current item counts only when it is also selected; otherwise the result is -1.
    return item && item->isSelected() ? m_pList->currentRow() : -1;
}

QString CSimpleCombo::Text() const
{
    return m_pEdit->text();
}

void CSimpleCombo::SetText(const QString& text)
{
    m_pEdit->setText(text);
}

void CSimpleCombo::ChooseItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_pList->count()) return;
    if (nIndex == GetCurSel()) {
        // Choosing the selected item again still puts its text into the field.
        OnRowChanged(nIndex);
        return;
    }
    m_pList->setCurrentRow(nIndex);
}

void CSimpleCombo::TypeText(const QString& text)
{
    m_pEdit->setText(text);
    // setText does not emit textEdited, so the matching is run here as if the user had typed.
    OnTextEdited(text);
}

void CSimpleCombo::LeaveField()
{
    if (m_pEdit->hasFocus()) {
        m_pEdit->clearFocus();  // the focus-out handler reports it
        return;
    }
    emit focusLost();
}

void CSimpleCombo::OnRowChanged(int nRow)
{
    if (m_bQuiet || nRow < 0) return;
    m_pEdit->setText(m_pList->item(nRow)->text());
    emit selectionChanged(nRow);
}

void CSimpleCombo::OnTextEdited(const QString& text)
{
    int nMatch = -1;
    // Empty text clears the selection. Otherwise the first item starting with the text, ignoring
    // case, is selected quietly. Example: typing "ba" selects "Banana", while the field keeps
    // "ba".
    if (!text.isEmpty()) {
        for (int i = 0; i < m_pList->count() && nMatch < 0; ++i)
            if (m_pList->item(i)->text().startsWith(text, Qt::CaseInsensitive)) nMatch = i;
    }
    SetCurSel(nMatch);
}

void CSimpleCombo::resizeEvent(QResizeEvent*)
{
    const int editHeight = m_pEdit->sizeHint().height();
    // The edit takes its hinted height at the top, and the list fills the rest.
    m_pEdit->setGeometry(0, 0, width(), editHeight);
    m_pList->setGeometry(0, editHeight, width(), height() - editHeight);
}

bool CSimpleCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pList->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Remembers the selection before the press, for the itemClicked handler that re-chooses an
        // already selected item.
        m_nRowAtPress = GetCurSel();
        m_pEdit->setFocus(Qt::MouseFocusReason);
    } else if (watched == m_pEdit && event->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(event);
        if (fe->reason() != Qt::PopupFocusReason) emit focusLost();
    } else if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        // Up and Down walk the list as a user choosing items.
        auto* ke = static_cast<QKeyEvent*>(event);
        const int nStep = ke->key() == Qt::Key_Up ? -1 : (ke->key() == Qt::Key_Down ? 1 : 0);
        if (nStep != 0 && m_pList->count() > 0) {
            // With no selection, either key goes to the first row; otherwise the step is clamped
            // to the list. Example: on the last row, Down stays there, and ChooseItem refills the
            // field from that row.
            int nRow = GetCurSel() < 0 ? 0 : GetCurSel() + nStep;
            if (nRow < 0) nRow = 0;
            if (nRow >= m_pList->count()) nRow = m_pList->count() - 1;
            ChooseItem(nRow);
            // Consumed, so the edit does not handle the arrow key itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
