// The number format of tick labels and data labels: "%f", then (when the text has a point)
// trailing zeros and a trailing point removed, and "%" appended on request. 12.5 -> "12.5",
// 3 -> "3", 50 with percent -> "50%". The result never depends on the process locale.
#pragma once

#include <string>

std::string FormatLabelNumber(double value, bool bPercent = false);
