// CColorLabel: a static text whose text and background colours can be set (the font page's
// sample).
#pragma once

#include <QLabel>

#include "platform/wintypes.h"

class CColorLabel : public QLabel {
    Q_OBJECT
public:
    // The colour that stands for the palette's button-text colour.
    static constexpr COLORREF kSystemColor = 0xFFFFFFFFu;

    explicit CColorLabel(QWidget* parent = nullptr);

    // kSystemColor (-1): the palette's button-text colour. Repaints.
    void SetTextColor(COLORREF rgb);
    void SetBackgroundColor(COLORREF rgb);
    COLORREF GetTextColor() const { return m_rgbText; }
    // The colour the text is drawn in now.
    QColor TextColor() const;

private:
    void ApplyColors();

    COLORREF m_rgbText = kSystemColor;
    COLORREF m_rgbBackground = kSystemColor;  // the palette's button face
};
