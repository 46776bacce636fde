// Dialog resources as data: a template lists a dialog's controls in dialog units, and one builder
// turns it into Qt widgets at the pixel rectangles those units give for the dialog's font.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <span>
#include <vector>

#include "platform/text_translator.h"

class QButtonGroup;

// ---- Templates ---------------------------------------------------------------------------------

enum class EControlKind {
    kStatic,      // left-aligned text
    kColorLabel,  // centred text in a settable colour (CColorLabel)
    kGroupBox,    // frame with a title; controls inside are its siblings
    kRadioFirst,  // radio button that starts a group
    kRadio,       // radio button of the current group
    kCheckBox,
    kPushButton,
    kDefPushButton,    // the button Enter presses
    kDropListCombo,    // drop-down list; cy is the dropped height
    kLineSampleCombo,  // drop-down list of pen samples (CLineSampleCombo)
    kSimpleCombo,      // edit field over an always-open list (CSimpleCombo); cy covers both
    kEdit,
    kColorButton,   // drop colour button (CDropColorButton)
    kFramedStatic,  // sunken frame, no text
    kPlaceholder,   // invisible static that only gives a rectangle
    kListBox,       // single-selection list with a vertical scroll bar (QListWidget)
};

// Control id of statics nobody refers to.
inline constexpr int kIdcStatic = -1;

struct CControlTemplate {
    EControlKind kind;
    int nId;
    const char* pszText;  // UTF-8
    int x, y, cx, cy;     // dialog units
    bool bVisible = true;
    // The answer key of the control (see AnswerDriver.h), given to its widget as the Qt object
    // name; null for controls that take no answer.
    const char* pszKey = nullptr;
};

struct CDialogTemplate {
    int nResource;
    const char* pszCaption;  // UTF-8; empty for child panes
    int cx, cy;              // client size in dialog units
    const char* pszFace;
    int nPointSize;
    std::span<const CControlTemplate> controls;
};

// ---- Dialog units ------------------------------------------------------------------------------

// Base units of a font: the average width of "a..zA..Z" (rounded as the dialog manager does) and
// the character cell height. A dialog unit is a quarter of the first and an eighth of the second.
struct CDialogUnits {
    int nBaseX = 8;
    int nBaseY = 16;

    static CDialogUnits FromFont(const QFont& font);
    QRect MapRect(int x, int y, int cx, int cy) const;
    int MapX(int x) const;
    int MapY(int y) const;
};

// The QFont of a template: its face (through the installed substitutions) at its point size,
// sized in pixels for the screen's logical resolution.
QFont DialogFont(const CDialogTemplate& tmpl);

// ---- Builder -----------------------------------------------------------------------------------

// The widgets built from a template. Radio groups are numbered from 0 in template order; a radio
// button's id inside its group is its position in the group.
class CDialogControls {
public:
    QWidget* Find(int nId) const;
    // The control of nId as a T; null when there is none or it is not a T.
    template <class T>
    T* Get(int nId) const
    {
        return qobject_cast<T*>(Find(nId));
    }
    QButtonGroup* RadioGroup(int nGroup) const;
    const std::vector<QWidget*>& All() const { return m_all; }
    const CDialogUnits& Units() const { return m_units; }
    // Pixel rectangle of a control as the template gives it (before any height adjustment).
    QRect TemplateRect(int nId) const;

private:
    friend CDialogControls BuildDialogControls(const CDialogTemplate&, QWidget*);
    std::map<int, QWidget*> m_byId;
    std::map<int, QRect> m_rects;
    std::vector<QWidget*> m_all;
    std::vector<QButtonGroup*> m_groups;
    CDialogUnits m_units;
};

// A template's text (caption, tab or control) in the installed language; empty for none.
QString TranslatedDialogText(const char* pszSource);

// Gives host the template's font and client size and creates every control on it.
CDialogControls BuildDialogControls(const CDialogTemplate& tmpl, QWidget* host);
