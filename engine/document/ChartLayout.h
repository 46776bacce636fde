// CChartLayout: the results of laying a chart out at a size: the margins round the plot area,
// the text widths measured for them, the chart's text height, the value scale (and the x scale
// of scatter charts), the plot and scale sizes, the client size and the world-to-pixel mapping.
// The layout computes a whole value and the window replaces its own with it at once.
#pragma once

#include <vector>

#include "engine/data/PlotMapping.h"

// The margins around the plot area and the text widths measured for them, in pixels.
struct CChartMargins {
    int m_nMarginLeft = 10;
    int m_nMarginRight = 10;
    int m_nMarginTop = 10;
    int m_nMarginBottom = 20;
    int m_nChartTitleWidth = 0;
    int m_nSortAxisLabelWidth = 0;
    int m_nDataAxisLabelWidth = 0;
    int m_nDataAxisSignWidth = 0;
    int m_nLegendWidth = 0;
};

// A value scale: the values' range by the rule of the chart type and the axis laid around it.
struct CValueScale {
    double max = 0.0;  // largest value
    double min = 0.0;  // smallest value
    double unit = 0.0;
    int pos = 0;          // ticks above zero
    int neg = 0;          // ticks below zero
    double top = 0.0;     // pos * unit
    double bottom = 0.0;  // -(neg * unit), never -0 (a label or a scene would print "-0")
};

struct CChartLayout {
    CChartMargins m_margins;
    int m_nTextHeight = 0;

    CValueScale m_scale;
    double m_dMinorUnit = 0.0;
    // Scatter charts: the x value of every category and their scale; empty for other types.
    std::vector<double> m_xValues;
    CValueScale m_xScale;

    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    int m_nScaleWidth = 0;
    int m_nScaleHeight = 0;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    // The client size before the plot area was last placed by hand.
    int m_nPrevClientWidth = 0;
    int m_nPrevClientHeight = 0;

    CPlotMapping m_mapping;

    // ---- Reads in the names the rest of the code uses ------------------------------------------

    double GetMax() const { return m_scale.max; }
    double GetMin() const { return m_scale.min; }
    double GetAxisTop() const { return m_scale.top; }
    double GetAxisBottom() const { return m_scale.bottom; }
    double GetUnit() const { return m_scale.unit; }
    double GetMinorUnit() const { return m_dMinorUnit; }
    int GetPosUnits() const { return m_scale.pos; }
    int GetNegUnits() const { return m_scale.neg; }

    int GetXPosUnits() const { return m_xScale.pos; }
    int GetXNegUnits() const { return m_xScale.neg; }
    double GetXUnit() const { return m_xScale.unit; }
    double GetXMax() const { return m_xScale.max; }
    double GetXMin() const { return m_xScale.min; }
    double GetXAxisTop() const { return m_xScale.top; }
    double GetXAxisBottom() const { return m_xScale.bottom; }
    int GetXCount() const { return static_cast<int>(m_xValues.size()); }
    double GetXValue(int j) const { return m_xValues[static_cast<size_t>(j)]; }

    int GetPlotWidth() const { return m_nPlotWidth; }
    int GetPlotHeight() const { return m_nPlotHeight; }
    int GetScaleWidth() const { return m_nScaleWidth; }
    int GetScaleHeight() const { return m_nScaleHeight; }
    int GetPrevClientWidth() const { return m_nPrevClientWidth; }
    int GetPrevClientHeight() const { return m_nPrevClientHeight; }
    int GetClientWidth() const { return m_nClientWidth; }
    int GetClientHeight() const { return m_nClientHeight; }

    const CPlotMapping& GetMapping() const { return m_mapping; }
};
