// CSimpleCombo: an edit field over a list that is always open (the font page's face, style and
// size boxes). The list's selection and the field's text are separate: choosing an item copies
// its text into the field, typing selects the first item the text begins, and setting the
// selection from code leaves the field alone.
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

class CSimpleCombo : public QWidget {
    Q_OBJECT
public:
    explicit CSimpleCombo(QWidget* parent = nullptr);

    QLineEdit* Edit() const { return m_pEdit; }
    QListWidget* List() const { return m_pList; }

    // Sorted lists insert in case-insensitive order; others append.
    void SetSorted(bool bSorted) { m_bSorted = bSorted; }
    int AddString(const QString& text);
    int InsertString(int nIndex, const QString& text);
    int Count() const;
    QString ItemText(int nIndex) const;
    // Exact (case-insensitive) match from the start; -1 when none.
    int FindStringExact(const QString& text) const;

    // The list's selection, without touching the field and without a notification.
    void SetCurSel(int nIndex);
    int GetCurSel() const;
    QString Text() const;
    void SetText(const QString& text);

    // What a user does: choose an item of the list, type into the field, leave the field.
    void ChooseItem(int nIndex);
    void TypeText(const QString& text);
    void LeaveField();

signals:
    // The user changed the list's selection (the field holds the item's text).
    void selectionChanged(int nIndex);
    // The keyboard focus left the box.
    void focusLost();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnRowChanged(int nRow);
    void OnTextEdited(const QString& text);

    QLineEdit* m_pEdit;
    QListWidget* m_pList;
    bool m_bSorted = false;
    bool m_bQuiet = false;  // selection set from code
    int m_nRowAtPress = -1;
};
