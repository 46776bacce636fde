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

// The system's virtual key codes of the keys the window acts on; letters and digits are their
// upper-case characters ('C', 'Z', '0').
using VirtualKey = UINT;

inline constexpr VirtualKey kVkBack = 0x08u;
inline constexpr VirtualKey kVkTab = 0x09u;
inline constexpr VirtualKey kVkReturn = 0x0Du;
inline constexpr VirtualKey kVkEscape = 0x1Bu;
inline constexpr VirtualKey kVkSpace = 0x20u;
inline constexpr VirtualKey kVkLeft = 0x25u;
inline constexpr VirtualKey kVkUp = 0x26u;
inline constexpr VirtualKey kVkRight = 0x27u;
inline constexpr VirtualKey kVkDown = 0x28u;
inline constexpr VirtualKey kVkDelete = 0x2Eu;
inline constexpr VirtualKey kVkApps = 0x5Du;  // the menu key
inline constexpr VirtualKey kVkF1 = 0x70u;    // F2 ... F24 follow in order
inline constexpr VirtualKey kVkF2 = 0x71u;
inline constexpr VirtualKey kVkF10 = 0x79u;
