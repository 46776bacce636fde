// CChartFrame: turns the model and the window's chart state into entities in the window's frame
// container. The frame keeps no geometry: everything is read from the window and the model at
// the moment of building. Families override by position; a leaf only fixes its family's
// stacking and flags (each family and its leaves in one header, e.g. column/ColumnFrames.h).
#pragma once

#include <span>
#include <string>

#include "engine/charts/SeriesValues.h"
#include "geodra/gepoint2d.h"
#include "geodra/gevector2d.h"
#include "platform/wintypes.h"

class CBuildContext;
class CChartModel;
struct CChartLayout;
class CChartEntity;
class CLayeredEntityGroup;

// One step of a family's build order: a build operation, done when its display flag is shown
// (0: always). The order is the family's drawing order, so it is kept as data.
enum class EBuildStep : unsigned char {
    kPlotArea,
    kBackWall,
    kSideWall,
    kValueGridlines,
    kCategoryGridlines,
    kSeries,
    kDataLabels,
    kValueAxis,
    kCategoryAxis,
    kValueAxisLabels,
    kCategoryAxisLabels,
    kChartTitle,
    kValueAxisTitle,
    kCategoryAxisTitle,
    kLegend,
};

struct CBuildStep {
    EBuildStep step;
    DWORD dwShow;
};

class CChartFrame {
public:
    explicit CChartFrame(const CBuildContext* pCtx);
    // The frame owns no entities: the window's frame container does.
    virtual ~CChartFrame();
    CChartFrame(const CChartFrame&) = delete;
    CChartFrame& operator=(const CChartFrame&) = delete;

    // When a series is drawn from the table (CTableDrawnSeries) instead of an entity per value.
    enum class ETableSeries {
        kAuto,  // more values than the plot has pixel columns
        kNever,
        kAlways,
    };
    // For every frame built from now on (tests draw a table both ways).
    static void SetTableSeries(ETableSeries use);
    static ETableSeries GetTableSeries();

    // The text a data label shows for value: the one number format of every family's labels,
    // also read out for a point under the mouse and to assistive tools.
    static std::string DataLabelText(double value);

    // ---- Build operations (fixed order; every one appends, none removes) -----------------------

    virtual void BuildChartArea();
    virtual void BuildPlotArea();
    virtual void BuildSeries();
    virtual void BuildDataLabels();
    virtual void BuildValueAxis();
    virtual void BuildCategoryAxis();
    virtual void BuildValueGridlines();
    virtual void BuildCategoryGridlines();
    virtual void BuildChartTitle();
    virtual void BuildValueAxisLabels(bool percent);
    virtual void BuildCategoryAxisLabels(bool percent);
    virtual void BuildValueAxisTitle();
    virtual void BuildCategoryAxisTitle();
    virtual void BuildLegend();
    // The chart area, then false when the model has no value table; otherwise the steps of the
    // family's build order.
    bool Build();
    // The steps after the chart area; none for the base frame.
    virtual std::span<const CBuildStep> BuildOrder() const;
    // Walls of the 3-D column and bar families; nothing elsewhere.
    virtual void BuildBackWall();
    virtual void BuildSideWall();

    const CBuildContext* GetContext() const { return m_pCtx; }

protected:
    // ---- Reading the chart ---------------------------------------------------------------------

    const CChartModel& Model() const;
    const CChartLayout& Layout() const;
    CLayeredEntityGroup& Layers() const;
    bool Shown(unsigned flag) const;
    int Categories() const;
    int Series() const;
    double ValueMin() const;  // -(negative ticks x unit)
    double ValueMax() const;  // positive ticks x unit
    double Unit() const;
    int TextHeight() const;
    int ClientWidth() const;
    int ClientHeight() const;

    // ---- Pixel and world ----------------------------------------------------------------------

    CGePoint2d PixelToWorld(int x, int y) const;
    double PixelsToWorldX(double n) const;
    double PixelsToWorldY(double n) const;
    double WorldToPixelsX(double length) const;
    // True when the series are drawn from the table: always or never as set, or, by default,
    // when the categories outnumber the pixels the plot gives them (columns, or rows for bars).
    bool UsesTableSeries(double pixels) const;
    // True when the data labels that would overlap are left out: only for tables beyond the
    // dispatch interface's old bounds, where a label per value would cover the plot many times
    // over. Smaller tables keep every label they always had.
    bool ThinsDataLabels() const;
    double WorldToPixelsY(double length) const;
    // A vector of n pixels along x and n pixels along y (up and to the right on screen).
    CGeVector2d DiagonalPixels(double n) const;

    // Sets the element kind and hands the entity to the frame container.
    void Append(CChartEntity* pEntity, int nKind);

    // ---- Pieces shared by the families ----------------------------------------------------------

    // Plot-area rectangle in the window's plot colour.
    void AddPlotArea(const CGePoint2d& c1, const CGePoint2d& c2);
    // An axis with major ticks of type 1 and no minor ticks; tick lengths from extent.
    void AddAxis(const CGePoint2d& p1, const CGePoint2d& p2, double start, double end, double unit,
                 double tickExtent, int nKind);
    // 2-D gridlines over a rectangle: orientation 1 vertical, 2 horizontal.
    void AddGridlines(const CGePoint2d& c1, const CGePoint2d& c2, double start, double end,
                      double step, int orientation, int nKind);
    void AddScaleLabels(const CGePoint2d& c1, const CGePoint2d& c2, double step, int layout,
                        bool percent, int nKind);
    // Value labels of the vertical value axis: right-aligned in the band left of the plot.
    void AddValueLabelsLeft(bool percent);
    // Category names one per cell, hanging 10 px below the zero line, over [x0, x0 + cells].
    void AddCategoryLabelsBelow(double cells, double x0 = 0.0);
    // The value-axis title at the left and the category-axis title at the bottom.
    void AddLeftValueTitle();
    void AddBottomCategoryTitle();
    // The bar layout of the titles: value title under the plot, category title at the left.
    void AddBottomValueTitle();
    void AddLeftCategoryTitle();
    // Gridlines over (0, vmax)-(cells, vmin): horizontal every unit, vertical every category.
    void AddColumnValueGridlines(double cells);
    void AddColumnCategoryGridlines(double cells);
    // Bar geometry (values along x, categories along y), shared by the 2-D and 3-D bars.
    void AddBarPlotArea();
    void AddBarValueAxis();
    void AddBarCategoryAxis();
    void AddBarValueLabels(bool percent);
    void AddBarCategoryLabels();
    // Depth of the walls and 3-D gridlines: 1.5/(S + 2) of a category, diagonally; bCategoryAlongY
    // for the bars, whose categories run along y.
    CGeVector2d WallDepth(bool bCategoryAlongY) const;
    // Build order of the line, area and bar families and of the 3-D columns and bars.
    static std::span<const CBuildStep> LineOrder();
    // Build order of the 2-D and 3-D pies.
    static std::span<const CBuildStep> PieOrder();

    // ---- Series shapes and data labels shared by the families (ChartFrameSeries.cpp) ------------

    // v[j][i]: series j at category i.
    double Value(int j, int i) const;
    // The colour of entry n as the legend shows it (series, or category for the pies).
    COLORREF LegendColor(int n) const;
    // Width and height in pixels of a label text in the layout font (face and text height H).
    SIZE LabelTextSize(const std::string& text) const;
    // A data label (kind 17) over the world box from (left, top) to (right, bottom) showing the
    // value in the label number format; its font height matches the box.
    void AddDataLabel(double left, double top, double right, double bottom, double value, int j,
                      int i);
    // One rectangle (b3D: a box extruded backwards) per value, category by category: columns,
    // or bars when bBars. The first corner is the value end, the second the base end.
    void BuildRectSeries(chartseries::Stack mode, bool bBars, bool b3D);
    // Labels of the columns or bars: beside the value end when clustered, centred on the segment
    // when stacked.
    void BuildRectLabels(chartseries::Stack mode, bool bBars);
    // The label of a point (x, y) of a line, area or scatter chart: a box the size of its text
    // in the layout font (as the columns' labels), centred on x and kept within xMin .. xMax (the
    // plot), standing on the point, or hanging from it for a negative y.
    void AddPointLabel(double x, double y, double value, int j, int i, double xMin, double xMax);
    // Labels of lines and areas: one per point at x = i + dOffset, above the running sum (below
    // it for a negative one), within the plot's x range 0 .. dSpan.
    void BuildRunningSumLabels(chartseries::Stack mode, double dOffset, double dSpan);

    const CBuildContext* const m_pCtx;
};
