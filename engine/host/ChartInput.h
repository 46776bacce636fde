// The state a mouse or key message carries: the buttons held and the modifier keys down, as the
// bits of the system's key-state word. Every host builds it for the window's input entry points
// (CChartWnd::OnMouseDown, ...), which give it on to the handler.
#pragma once

#include "platform/wintypes.h"

using InputFlags = UINT;

inline constexpr InputFlags kMkLButton = 0x0001u;
inline constexpr InputFlags kMkRButton = 0x0002u;
inline constexpr InputFlags kMkShift = 0x0004u;
inline constexpr InputFlags kMkControl = 0x0008u;
inline constexpr InputFlags kMkMButton = 0x0010u;
