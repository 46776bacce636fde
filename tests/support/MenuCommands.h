// The menu command identifiers under names, for tests. The numbers are written out here once,
// apart from the engine's own table (engine/host/Menus.h), so that a test that checks the
// menus does not take its expectations from the code under test.
#pragma once

namespace menucmd {

inline constexpr int kFormatChartArea = 32768;
inline constexpr int kChartType = 32769;
inline constexpr int kPrintPreview = 32770;
inline constexpr int kChartOptions = 32771;
inline constexpr int kFormatAxis = 32772;
inline constexpr int kFormatDataSeries = 32774;
inline constexpr int kClear = 32775;
inline constexpr int kFormatPlotArea = 32776;
inline constexpr int kSaveAsPicture = 32778;
inline constexpr int kFormatGridlines = 32779;
inline constexpr int kFormatDataPoint = 32781;
inline constexpr int kFormatAxisTitle = 32783;
inline constexpr int kFormatLegend = 32785;
inline constexpr int kFormatLegendEntry = 32786;
inline constexpr int kFormatLegendKey = 32787;
inline constexpr int kFormatChartTitle = 32788;
inline constexpr int kLoadData = 32789;
inline constexpr int kPrint = 57607;  // the standard print command

}  // namespace menucmd
