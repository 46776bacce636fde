// Qt keys and modifiers as the chart window's input entry points take them: virtual key codes
// and the key-state flags. The widget and the command line's @key share them.
#pragma once

#include <QKeySequence>
#include <Qt>
#include <string>

#include "engine/host/ChartInput.h"

// The buttons and modifier keys as input flags.
InputFlags FlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// The virtual key code of a Qt key: letters and digits as their upper-case characters, the keys
// of editing and moving by their codes; 0 for keys without one.
UINT VirtualKeyOf(int key);

// One key combination in Qt's portable key-sequence text ("Ctrl+Z", "Shift+Tab", "F2") as a
// virtual key and its modifier flags. False for text that is not one combination of a key the
// window takes (with Shift and Ctrl alone as modifiers).
bool KeyFromPortableText(const std::string& text, UINT& nKey, InputFlags& flags);
