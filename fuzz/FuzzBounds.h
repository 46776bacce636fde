// Bounds the data fuzzers share: tables the reader accepts but that cost seconds to allocate and
// fill under the sanitizers are left out, and only small ones are built into charts, so that the
// run's time goes to the reader and the layout.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/ChartModel.h"
#include "engine/data/NumberText.h"

namespace fuzzbounds {

constexpr std::int64_t kMaxReadValues = 1 << 12;
constexpr std::int64_t kMaxBuiltValues = 256;

// From the first two lines of a data file as the reader reads its counts: false for a table the
// reader would accept and that is larger than kMaxReadValues.
inline bool IsCheapToRead(std::string_view seriesLine, std::string_view categoriesLine)
{
    const std::int64_t nSeries = numtext::Atoi(seriesLine);
    const std::int64_t nCategories = numtext::Atoi(categoriesLine);
    return !IsAcceptableTableSize(nSeries, nCategories) || nSeries * nCategories <= kMaxReadValues;
}

}  // namespace fuzzbounds
