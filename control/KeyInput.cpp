/*
 * Turns Qt mouse buttons, modifiers and key codes into the input flags and virtual key codes the
 * chart window's entry points take. KeyFromPortableText parses a text key sequence through Qt and
 * feeds the result through the same two converters, so typed keys and written ones map alike.
 */
#include "control/KeyInput.h"

#include <QString>

InputFlags FlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Only left, right and middle buttons and Shift and Ctrl are kept; Alt, Meta and other buttons
    // are dropped.
    InputFlags flags = 0;
    if (buttons & Qt::LeftButton) flags |= kMkLButton;
    if (buttons & Qt::RightButton) flags |= kMkRButton;
    if (buttons & Qt::MiddleButton) flags |= kMkMButton;
    if (modifiers & Qt::ShiftModifier) flags |= kMkShift;
    if (modifiers & Qt::ControlModifier) flags |= kMkControl;
    return flags;
}

UINT VirtualKeyOf(int key)
{
    // Qt's codes for A to Z and 0 to 9 equal their upper-case ASCII characters, so they are
    // returned as they are.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<UINT>(key);
    // The F keys run in one block in both code sets: F5 gives kVkF1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kVkF1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return kVkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab arrives as a key of its own, with Shift held
        return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kVkReturn;
    case Qt::Key_Escape:
        return kVkEscape;
    case Qt::Key_Space:
        return kVkSpace;
    case Qt::Key_Left:
        return kVkLeft;
    case Qt::Key_Up:
        return kVkUp;
    case Qt::Key_Right:
        return kVkRight;
    case Qt::Key_Down:
        return kVkDown;
    case Qt::Key_Delete:
        return kVkDelete;
    case Qt::Key_Menu:
        return kVkApps;
    default:
        return 0u;
    }
}

bool KeyFromPortableText(const std::string& text, UINT& nKey, InputFlags& flags)
{
    const QKeySequence seq =
        QKeySequence::fromString(QString::fromStdString(text), QKeySequence::PortableText);
    // An empty text (no combination) and a list such as "Ctrl+Z, Ctrl+Y" (two) are both refused.
    if (seq.count() != 1) return false;
    const QKeyCombination combo = seq[0];
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    // Any modifier beyond Shift and Ctrl, such as Alt, refuses the text.
    if (mods & ~(Qt::ShiftModifier | Qt::ControlModifier)) return false;
    nKey = VirtualKeyOf(combo.key());
    flags = FlagsOf(Qt::NoButton, mods);
    // Qt reads "Shift+Backtab" as well as "Shift+Tab": both are the Tab key with Shift.
    if (combo.key() == Qt::Key_Backtab) flags |= kMkShift;
    // A key without a virtual code fails even when the flags were set.
    return nKey != 0;
}
