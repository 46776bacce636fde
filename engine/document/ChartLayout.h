// CChartLayout: the results of laying a chart out at a size: the margins round the plot area,
// the text widths measured for them and the chart's text height. The layout computes a whole
// value; the frames place titles and legend by it.
#pragma once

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

struct CChartLayout {
    CChartMargins m_margins;
    int m_nTextHeight = 0;
};
