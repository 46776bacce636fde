/*
 * Shows a label whose text and background colours are set through its palette. kSystemColor takes
 * the parent's button-text or button colour, and the background is filled only when a colour of
 * its own is set.
 */
#include "ui/dialogs/ColorLabel.h"

#include "ui/dialogs/DialogMetrics.h"

CColorLabel::CColorLabel(QWidget* parent) : QLabel(parent)
{
    ApplyColors();
}

void CColorLabel::SetTextColor(COLORREF rgb)
{
    m_rgbText = rgb;
    ApplyColors();
    update();
}

void CColorLabel::SetBackgroundColor(COLORREF rgb)
{
    m_rgbBackground = rgb;
    ApplyColors();
    update();
}

QColor CColorLabel::TextColor() const
{
    return palette().color(QPalette::WindowText);
}

void CColorLabel::ApplyColors()
{
    QPalette pal = palette();
    // A label without a parent falls back to a default QPalette for the system colours.
    const QPalette base = parentWidget() ? parentWidget()->palette() : QPalette();
    // All three groups are written, so the chosen colours also hold while the window is inactive
    // or the label is disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::WindowText,
                     m_rgbText == kSystemColor ? base.color(g, QPalette::ButtonText)
                                               : ColorFromColorRef(m_rgbText));
        pal.setColor(g, QPalette::Window,
                     m_rgbBackground == kSystemColor ? base.color(g, QPalette::Button)
                                                     : ColorFromColorRef(m_rgbBackground));
    }
    setPalette(pal);
    // The face colour is whatever the dialog shows behind the label (a group box may shade it).
    setAutoFillBackground(m_rgbBackground != kSystemColor);
}
