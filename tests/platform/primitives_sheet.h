// One drawing body with every primitive of the device context, run on both implementations.
#pragma once

#include "platform/dc.h"

inline constexpr int kSheetWidth = 640;
inline constexpr int kSheetHeight = 420;

void DrawPrimitivesSheet(CDeviceContext& dc);
