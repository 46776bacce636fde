// What the pointer is over, for the hover read-out: a data point (a pie slice is one) or a
// legend entry, with the text a tooltip or a screen reader says for it.
#pragma once

#include <string>

#include "platform/text_translator.h"

struct CHoverInfo {
    enum class EKind { kDataPoint, kLegendEntry };

    EKind kind = EKind::kDataPoint;
    // 0-based. A legend entry of a series has category -1, one of a category (the pies' legend)
    // series -1; a smooth scatter curve, one shape for its whole series, has category -1 too.
    int nSeries = -1;
    int nCategory = -1;
    // A point: "series name, category label: value", the value as its data label writes it. A
    // legend entry: its name as the legend shows it.
    std::string text;

    // The same element, whatever its text says now.
    bool SameTarget(const CHoverInfo& o) const
    {
        return kind == o.kind && nSeries == o.nSeries && nCategory == o.nCategory;
    }
    bool operator==(const CHoverInfo&) const = default;
};

namespace hoverstr {

inline constexpr const char* kContext = "ChartHover";
// %1 the series name, %2 the category label, %3 the value as the data labels write it.
inline constexpr const char* kPointReadout = PLOTWELL_TRANSLATE_NOOP("ChartHover", "%1, %2: %3");

}  // namespace hoverstr
