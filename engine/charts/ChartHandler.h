// CChartHandler: the interactive half of a chart type. The window forwards its mouse messages,
// cursor requests and format/clear commands here. The handler hit-tests the frame container,
// keeps the selection in the window's selection container, opens the context menu of the
// selection head and drags titles, the legend and the plot area with XOR feedback.
//
// Chain: CInertHandler (cursor, mouse ignored) -> CTrackingHandler (feedback) -> CChartHandler
// -> the families (engine/charts/handlers/) -> one leaf per chart type.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/charts/SeriesValues.h"
#include "engine/charts/handlers/TrackingHandler.h"
#include "engine/entities/EntityGroup.h"
#include "geodra/gepoint2d.h"
#include "geodra/gevector2d.h"

class CChartEntity;
class CChartFrame;
class CChartModel;
struct CChartLayout;
class CLayeredEntityGroup;
class CTableDrawnSeries;
struct CFormatResult;
struct CPopupMenu;
enum class EEditStep : int;
struct CValueScale;
namespace chartscale {
using Scale = CValueScale;
}

// Handle codes: 0 none, 1 the value end of a data point, 2..9 the box handles clockwise from
// the first corner (the top-left of the plot area).
enum : int {
    kHandleNone = 0,
    kHandleValue = 1,
    kHandleCorner1 = 2,     // first corner
    kHandleTop = 3,         // middle of the first corner's horizontal edge
    kHandleTopRight = 4,    // second corner's x, first corner's y
    kHandleRight = 5,       // middle of the second corner's vertical edge
    kHandleCorner2 = 6,     // second corner
    kHandleBottom = 7,      // middle of the second corner's horizontal edge
    kHandleBottomLeft = 8,  // first corner's x, second corner's y
    kHandleLeft = 9,        // middle of the first corner's vertical edge
};

// Whether the pointer p is on the handle at (x, y): within its radius of 3 pixels. In 64 bits:
// a pointer dragged far outside the window squares past the int range.
bool IsOnHandle(POINT p, int x, int y);

class CChartHandler : public CTrackingHandler {
public:
    explicit CChartHandler(IChartSession* pWnd);
    ~CChartHandler() override;

    // ---- Mouse (base parts; the families add the plot area and data points) -------------------

    // Selects and opens the context menu of the selection head; a chosen command goes to the
    // window's command routing.
    void OnRButtonDown(UINT flags, POINT point) override;
    // Ends a drag: titles and legend move when the mouse moved.
    void OnLButtonUp(UINT flags, POINT point) override;
    // Starts a drag; without a handle under the mouse, selects by left click first.
    void OnLButtonDown(UINT flags, POINT point) override;
    // Title and legend feedback while dragging.
    void OnMouseMove(UINT flags, POINT point) override;

    // ---- Format and clear commands (handlers/ChartHandlerFormat.cpp) ---------------------------
    // Each opens its element's format dialog through the window and, on OK, writes the choices
    // back; ClearSelected removes the selected element (or the series of a data point) and
    // rebuilds. Without a selection they do nothing. True: the command was taken.

    virtual bool FormatChartTitle();
    virtual bool FormatAxisTitle();
    virtual bool FormatAxis();
    virtual bool FormatChartArea();
    virtual bool FormatPlotArea();
    virtual bool FormatGridlines();
    virtual bool FormatDataPoint();
    virtual bool FormatDataSeries();
    virtual bool FormatLegend();
    virtual bool FormatLegendEntry();
    virtual bool FormatLegendKey();
    virtual bool ClearSelected();

    // ---- Selection -----------------------------------------------------------------------------
    // Hit tests take the client pixel the mouse message carried (entities hit-test in pixels).

    // Clears the selected element, then runs the element tests in their fixed order and stops
    // at the first that selects; when none does, the selection is emptied.
    virtual void HitTestLeft(POINT point);
    virtual void HitTestRight(POINT point);

    // Legend key and entry: only while the legend (or one of its parts) is selected.
    virtual bool HitLegendKey(POINT point);
    virtual bool HitLegendEntry(POINT point);
    virtual bool HitLegend(POINT point);
    // Titles: a click on the selected title opens its in-place edit.
    virtual bool HitChartTitle(POINT point);
    virtual bool HitValueAxisTitle(POINT point);
    virtual bool HitCategoryAxisTitle(POINT point);
    virtual bool HitDataLabel(POINT point);
    // Axes are also hit through their tick labels.
    virtual bool HitValueAxis(POINT point);
    virtual bool HitCategoryAxis(POINT point);
    // First click selects the series, the next one the point.
    virtual bool HitDataPointLeft(POINT point);
    // Keeps a selected series selected.
    virtual bool HitDataPointRight(POINT point);
    virtual bool HitValueGridlines(POINT point);
    virtual bool HitCategoryGridlines(POINT point);
    virtual bool HitPlotArea(POINT point);
    virtual bool HitChartArea(POINT point);

    // ---- Hover (handlers/ChartHandlerHover.cpp) ------------------------------------------------

    // The data point or legend entry (its text or key) under the pixel, found in the order of a
    // click's tests but without selecting or changing anything: null where the click would take
    // another element (a title, a data label or the legend box over a point hides it).
    CChartEntity* HoverHit(POINT point) const;

    // ---- Dragging ------------------------------------------------------------------------------

    // Handle under the mouse on the selected plot area: sets the handle code and cursor kind.
    virtual bool HitPlotAreaHandle(POINT point);
    // Value dragging of the families; none here.
    virtual bool HitValueHandle(POINT point);
    // Track...: hide the feedback, build the new one for the world point, show it.
    virtual void TrackValueDrag(const CGePoint2d& point);
    virtual void TrackPlotAreaDrag(const CGePoint2d& point);
    virtual void TrackTitleDrag(const CGePoint2d& point);
    virtual void TrackLegendDrag(const CGePoint2d& point);
    // Moves (handle 0) or resizes the plot; chart area, chart title and legend keep their
    // pixels.
    virtual void ApplyPlotAreaDrag();
    virtual void ApplyValueDrag();
    virtual void ApplyTitleDrag();
    // The legend box with every entry text and key.
    virtual void ApplyLegendDrag();
    // After a value change: new value range, scale and mapping for the same plot rectangle;
    // plot area, value axis, value labels and value gridlines follow.
    virtual void RescaleAfterEdit();

    // ---- Context menu --------------------------------------------------------------------------

    // Resource number of the menu for the current selection head (0: no menu).
    int ContextMenuForSelection() const;
    // That menu with its items, item 32771 greyed when the chart cannot take options.
    bool GetContextMenu(CPopupMenu& menu) const;

    // ---- Keyboard (handlers/ChartHandlerKeys.cpp) ------------------------------------------------
    // Each selects what a click on the element selects (and tells the host the same), or edits
    // through the code the matching gesture or menu item goes through.

    // Tab / Shift+Tab: the next (previous) element that exists, in the order chart area, plot
    // area, titles (chart, value axis, category axis), axes, gridlines, legend, then each whole
    // series; wraps round. From no selection the first (last). False when the chart has none.
    bool SelectNextElement(bool bBackward);
    // Right / Left with a series or one of its points selected: the next (previous) point of
    // that series alone, by category; from the whole series its first (last) point; wraps round
    // at the ends. False without a series selected.
    bool SelectNextPoint(bool bBackward);
    // Up / Down on a single selected point of a type whose values are dragged: the value moves
    // by dUnits major units of the value scale, as a value drag of that length does (one undo
    // step). False when there is nothing to change.
    bool StepSelectedValue(double dUnits);
    // Escape: a single point goes back to its whole series; anything else is deselected. False
    // with nothing selected.
    bool SelectWholeSeries();
    // F2: the selected title opens its in-place edit, as a second click on it does.
    bool EditSelectedTitle();
    // The command of the selection's context menu: its first item (the element's format
    // command) for nWanted 0, else item nWanted; 0 when the menu has no such enabled item or
    // nothing is selected.
    int SelectionMenuCommand(int nWanted) const;
    // Where the keyboard's context menu opens: the centre of the selection head's box, on the
    // window; the window's centre without a selection.
    POINT SelectionAnchor() const;
    // Shift+F10 and the menu key: the selection's context menu at SelectionAnchor, its command
    // routed as a right click's is.
    void OpenContextMenuAtSelection();

    // ---- Drag state ----------------------------------------------------------------------------

    bool IsDragging() const { return m_bDragging; }
    int GetHandleCode() const { return m_nHandle; }
    const CGePoint2d& GetDragStart() const { return m_ptStart; }
    const CGePoint2d& GetDragCurrent() const { return m_ptCurrent; }
    const CGeVector2d& GetDragVector() const { return m_vDrag; }
    CChartEntity* GetSelectedElement() const { return m_pSelected; }
    POINT GetTooltipAnchor() const { return m_ptTooltip; }

protected:
    // ---- Steps of the mouse operations (the families add the plot area and data points) ------

    // Mouse move without the button: handle tests on the selected element. The base has no
    // handles; it only drops a handle code left from an element that is no longer selected.
    virtual void HoverSelected(POINT point);
    // Mouse move while dragging the selected element of that kind: its feedback.
    virtual void TrackSelected(int nKind, const CGePoint2d& point);
    // Release after a movement: the drag of the selected element of that kind.
    virtual void ApplySelected(int nKind);
    // The family versions of the three steps: plot area always, data points with bValueDrag.
    void HoverPlotOrValue(POINT point, bool bValueDrag);
    void TrackPlotOrValue(int nKind, const CGePoint2d& point, bool bValueDrag);
    void ApplyPlotOrValue(int nKind, bool bValueDrag);
    // Clears a set handle code and returns the cursor to the arrow.
    void DropHandle();

    // ---- Plot-area dragging pieces ----------------------------------------------------------

    // The plot area's corners after the drag to the current point, by the handle code. False
    // when the corners cannot be had (no rectangle selected).
    virtual bool DraggedPlotCorners(CGePoint2d& c1, CGePoint2d& c2) const;
    // Handle code and cursor kind for pixel point near handle position (x, y).
    bool TryHandle(POINT point, int x, int y, int nCode);
    // The pie families' handle test: the four corners of the selected plot area only.
    bool HitCornerHandles(POINT point);
    // The plot-area handles under the point: the edge middles (when bEdges), then the corners.
    bool HitHandles(POINT point, bool bEdges);
    // The pie families' resize: the dragged corner moves along its diagonal by dFactor times
    // the shorter pixel component of the drag vector.
    bool DiagonalPlotCorners(CGePoint2d& c1, CGePoint2d& c2, double dFactor) const;

    // ---- Value-dragging pieces (handlers/ChartHandlerValue.cpp) -------------------------------

    // Whether the leaf drags values by their value axis (columns, bars, lines, areas): the
    // leaves whose values the Up and Down keys step.
    virtual bool CanStepValue() const { return false; }
    // The undo step of a value change: a drag, or a key step.
    EEditStep ValueEditStep() const;

    // How the leaf stacks a category: clustered and plain leaves none, stacked and 100% leaves
    // their running sums and shares.
    virtual chartseries::Stack ValueStack() const { return chartseries::Stack::kNone; }
    // The selected data point when one is selected alone (state 1), else null.
    CChartEntity* SingleSelectedPoint() const;
    // Columns and bars (and the area pieces of the clustered column leaf): the handle at the
    // value end of the selected point, its feedback and the new value.
    bool HitRectValueHandle(POINT point, bool bBars);
    void TrackRectValueDrag(const CGePoint2d& point, bool bBars);
    void ApplyRectValueDrag(bool bBars);
    // The value a drag by dDrag world units along the value axis gives the selected point: its
    // value plus the drag, or for the 100% leaves the share at the press plus the drag, as a
    // part of the category's present total.
    double CandidateValue(double dDrag) const;
    double DraggedValue(double dDrag) const;
    // Writes the value into the point and the model's table.
    void StoreValue(CChartEntity* pPoint, double dValue);
    // The tooltip of a value drag: text only on an opaque background, in a box of nWidth x
    // nHeight pixels at the tooltip anchor (left, top), larger where the text drawn at the
    // chart's text height needs more.
    void AddTooltip(const std::string& text, int nWidth, int nHeight);
    // Elements outside the plot keep their pixels over a change of the mapping.
    void HoldOuterElements(bool bAxisTitles);
    void ReleaseHeldElements();

    // ---- Format pieces ----------------------------------------------------------------------------

    // Fills the transfer fields of dialog nResource from e (bPen: with its pen; the title
    // dialogs with its font) and runs it; true on OK with the page values in r.
    bool RunFormatDialogFor(const CChartEntity& e, int nResource, bool bPen,
                            CFormatResult& r) const;
    // The two title commands: pattern and font.
    bool FormatTitle(int nResource);

    // ---- Selection pieces -----------------------------------------------------------------------

    CLayeredEntityGroup& Layers() const;
    CEntityGroup& Selection() const;
    CChartModel& Model() const;
    const CChartLayout& Layout() const;
    // First member of the frame container of that kind under the pixel, or null.
    CChartEntity* FindHit(int nKind, POINT point) const;
    // One walk of the frame container for a whole hit-test run: the first member of every
    // tested kind under the pixel, which FindHit then answers from. The run ends with
    // EndHitRun; nothing may add to or remove from the container in between.
    void BeginHitRun(POINT point);
    void EndHitRun() { m_hitRun.active = false; }
    // The first member of every tested kind under the pixel, in one walk of the container.
    void CollectFirstHits(POINT point, CChartEntity* (&first)[kKindCount]) const;
    // Empties the selection, gives pEntity the state and appends it.
    void SelectAlone(CChartEntity* pEntity, int nState);
    // Empties the selection and appends every data point of the series with state 2.
    void SelectSeries(int nSeries);
    // A title under the pixel: a second click edits it, the first selects it.
    bool HitTitle(int nKind, POINT point);
    // Kinds that select with state 1 and are not dragged.
    bool HitSimple(int nKind, POINT point);
    bool HitDataPoint(POINT point, bool bRight);
    // A series drawn from the table has no entity per point: the piece of category i of the
    // series is made when a click or a key needs it, kept in the frame container (whose
    // rebuild drops it) and given the formats stored for it. Null when i is out of range.
    CChartEntity* TablePoint(CTableDrawnSeries& series, int i);
    // The series drawn from the table with that index, or null.
    CTableDrawnSeries* FindTableSeries(int nSeries) const;

    bool m_bDragging = false;
    int m_nHandle = kHandleNone;
    CGePoint2d m_ptStart;
    CGePoint2d m_ptCurrent;
    CGeVector2d m_vDrag;
    CChartEntity* m_pSelected = nullptr;  // the element a drag acts on; in the frame container
    POINT m_ptTooltip{0, 0};
    double m_dShareAtPress = 0.0;   // |share| of the pressed point in its category (100% leaves)
    bool m_bKeyStep = false;        // the value change under way is a key's, not a drag's
    CEntityGroup m_holding{false};  // elements that keep their pixels across a mapping change

private:
    // The selected entities with their selection states: a click that changes neither tells
    // the host nothing.
    using SelectionSnapshot = std::vector<std::pair<const CChartEntity*, int>>;
    SelectionSnapshot SnapshotSelection() const;
    // Selects pEntity alone as a click on it does, or (null) the whole series nSeries; tells
    // the host when that changed the selection.
    void SelectByKey(CChartEntity* pEntity, int nSeries);

    // The steps of RescaleAfterEdit (handlers/ChartHandlerDrag.cpp).
    // Stores the scale and maps its value axis into the pixels the old one covered.
    void RemapValueAxis(const chartscale::Scale& scale);
    // Plot area and value axis stretch to the new axis ends; the axis takes the new unit.
    void StretchValueEntities();
    // Value labels and gridlines are built anew for the new scale.
    void RebuildValueScaleKinds();
    // Replaces the entities of the kind by the frame's new ones, keeping the format-dialog look.
    void RebuildKeepingLook(CChartFrame& frame, int nKind);
    // Nothing may keep pointing at the entities of the kind about to go.
    void ForgetEntitiesOfKind(int nKind);

    struct HitRun {
        bool active = false;
        POINT point{0, 0};
        CChartEntity* first[kKindCount] = {};
    };
    HitRun m_hitRun;
    // The point the hover read-out names on a series drawn from the table (not in any
    // container).
    mutable std::unique_ptr<CChartEntity> m_pHoverPoint;
};
