// The two panes of the pattern page: CDlg_BorderPane (mode, colour, line style and width of a
// border) and CDlg_AreaPane (fill mode and colour). Each keeps its values current as the user
// works; the caller reads them after OK.
#pragma once

#include <QWidget>

#include "platform/wintypes.h"
#include "ui/dialogs/DialogTemplate.h"

class CColorPaletteWnd;
class CDropColorButton;
class CLineSampleCombo;
class QAbstractButton;

// ---- Border pane -------------------------------------------------------------------------------

class CDlg_BorderPane : public QWidget {
public:
    // The style list's items in order: solid, dot, dash, dash-dot, dash-dot-dot.
    static constexpr int kStyleOrder[5] = {PS_SOLID, PS_DOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
    static constexpr int kWidthCount = 6;

    CDlg_BorderPane();

    // Seeds, before Create (the colour goes straight to ColorButton()).
    void SetMode(int nMode) { m_nMode = nMode; }
    void SetLineStyle(int nStyle) { m_nLineStyle = nStyle; }
    void SetLineWidth(int nWidth) { m_nLineWidth = nWidth; }
    // Becomes a child of pParent over rect, fills and selects the lists.
    void Create(QWidget* pParent, const QRect& rect);

    int GetMode() const { return m_nMode; }
    COLORREF GetColor() const { return m_rgbColor; }
    int GetLineStyle() const { return m_nLineStyle; }
    int GetLineWidth() const { return m_nLineWidth; }

    // Item of a style and of a width in the lists (the first item for values they do not hold).
    static int StyleItem(int nStyle);
    static int WidthItem(int nWidth);

    QAbstractButton* ModeButton(int nMode) const;
    int CheckedMode() const;  // -1 when no radio button is checked
    CLineSampleCombo* StyleList() const;
    CLineSampleCombo* WidthList() const;
    CDropColorButton* ColorButton() const;

private:
    void OnStyleSelected(int nItem);
    void OnWidthSelected(int nItem);
    void MoveFocusAway();

    CDialogControls m_controls;
    int m_nMode = 0;
    int m_nLineStyle = 0;
    int m_nLineWidth = 1;
    COLORREF m_rgbColor = 0;
};

// ---- Area pane ---------------------------------------------------------------------------------

class CDlg_AreaPane : public QWidget {
public:
    CDlg_AreaPane();

    // Seeds, before Create (the palette's selection is set through Palette()).
    void SetMode(int nMode) { m_nMode = nMode; }
    void SetColor(COLORREF rgb) { m_rgbColor = rgb; }
    // Becomes a child of pParent over rect; the palette fills the framed static.
    void Create(QWidget* pParent, const QRect& rect);

    int GetMode() const { return m_nMode; }
    COLORREF GetColor() const { return m_rgbColor; }

    QAbstractButton* ModeButton(int nMode) const;
    int CheckedMode() const;
    CColorPaletteWnd* Palette() const { return m_pPalette; }

private:
    CDialogControls m_controls;
    CColorPaletteWnd* m_pPalette;  // a child of the pane, made with it
    int m_nMode = 0;
    COLORREF m_rgbColor = 0;
};
