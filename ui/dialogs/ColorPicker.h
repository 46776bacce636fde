// Colour pickers of the format pages: CColorPaletteWnd, a grid of forty colours with an entry
// that opens the free colour chooser (embedded in the area pane, or a popup), and
// CDropColorButton, a push button that shows its colour and drops a palette when pressed.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "platform/wintypes.h"

class CColorPaletteWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 5;
    static constexpr int kColorCount = kColumns * kRows;

    // bPopup: a popup window that closes after a pick; otherwise a child of parent.
    explicit CColorPaletteWnd(QWidget* parent = nullptr, bool bPopup = false);

    void SetSelectedColor(COLORREF rgb);
    COLORREF GetSelectedColor() const { return m_rgbSelected; }

    // The offered colours, row by row.
    static COLORREF PaletteColor(int nIndex);
    // Index of rgb among the offered colours; -1 when it is not one of them.
    static int FindColor(COLORREF rgb);

    // Selects rgb as a pick by the user does (cell or free chooser): colorPicked follows.
    void ChooseColor(COLORREF rgb);

    // Cell rectangles and the free-chooser entry in this window's coordinates.
    QRect CellRect(int nIndex) const;
    QRect OtherColorsRect() const;

    QSize sizeHint() const override;

signals:
    void colorPicked(COLORREF rgb);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Layout {
        int cell, left, top, entryTop, entryHeight;
    };
    Layout ComputeLayout() const;
    int HitTest(const QPoint& pt) const;  // cell index, kColorCount for the entry, -1 for none
    void OpenOtherColors();

    COLORREF m_rgbSelected = 0;
    bool m_bPopup;
    int m_nHot = -1;
};

class CDropColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit CDropColorButton(QWidget* parent = nullptr);

    void SetColor(COLORREF rgb);
    COLORREF GetColor() const { return m_rgbColor; }

    // Sets rgb as a pick from the dropped palette does: colorChanged follows.
    void ChooseColor(COLORREF rgb);
    // The palette dropped by the last press (null before the first).
    CColorPaletteWnd* Palette() const { return m_pPalette; }
    void DropPalette();

    QSize sizeHint() const override;

signals:
    // The user picked a colour (also when it is the colour shown).
    void colorChanged(COLORREF rgb);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_rgbColor = 0;
    CColorPaletteWnd* m_pPalette = nullptr;
};
