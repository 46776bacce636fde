// CChartWnd: the chart engine's entry point. Holds the chart state that is not numeric data
// (titles, display flags, names, colours, chart type), owns the model, the frame builder, the
// handler and the two entity containers, and rebuilds the picture on demand.
//
// The object is toolkit-neutral: it reaches its window only through the host roles of
// WindowServices.h, each through its own, and works without a host (tests, printing copies).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/charts/BuildContext.h"
#include "engine/charts/ChartSession.h"
#include "engine/data/ChartModel.h"
#include "engine/document/ChartDocument.h"
#include "engine/document/ChartLayout.h"
#include "engine/document/ChartScene.h"
#include "engine/document/EditHistory.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/PaintContext.h"
#include "engine/host/ChartInput.h"
#include "engine/host/WindowServices.h"
#include "engine/window/ChartHover.h"
#include "engine/window/InplaceEdit.h"
#include "geodra/gepoint2d.h"
#include "platform/export.h"
#include "platform/wintypes.h"

class CGeBox2d;
class CChartEntity;
class CChartFrame;
class CChartHandler;
class CInertHandler;
class ITextMeasurer;

class PLOTWELL_API CChartWnd : public IChartSession {
public:
    // pServices may be null: every window request is then a no-op, message boxes answer OK and
    // the other roles are the null ones (NullChartHost.h). pMeasurer sizes the text boxes as the
    // host draws the text (kept by the caller, who outlives the chart); null: the fixed metric
    // alone.
    explicit CChartWnd(IWindowServices* pServices = nullptr, ITextMeasurer* pMeasurer = nullptr);
    ~CChartWnd();
    CChartWnd(const CChartWnd&) = delete;
    CChartWnd& operator=(const CChartWnd&) = delete;

    // The host serving every role from one object; null when there is none or when the roles
    // were given one by one (SetHost).
    IWindowServices* GetServices() const { return m_pServices; }
    // Every role from pServices; null: no host at all.
    void SetServices(IWindowServices* pServices);
    // The roles one by one, for a host that serves only some of them: a preview passes its
    // surface and the null roles. pSurface null: no window.
    void SetHost(IChartSurface* pSurface, IChartDialogs& dialogs, IChartOutputs& outputs,
                 IChartDownloads& downloads);
    // The window the chart is drawn on; null when there is none.
    IChartSurface* GetSurface() const override { return m_pSurface; }
    IChartDialogs& Dialogs() const { return *m_pDialogs; }
    IChartOutputs& Outputs() const { return *m_pOutputs; }
    IChartDownloads& Downloads() const { return *m_pDownloads; }
    ITextMeasurer* GetTextMeasurer() const { return m_pMeasurer; }
    // Another measurer while the chart is laid out for another output (a printed page measures
    // on its printer); the caller puts the old one back.
    void SetTextMeasurer(ITextMeasurer* pMeasurer)
    {
        m_pMeasurer = pMeasurer;
        m_build.SetTextMeasurer(pMeasurer);
    }

    // ---- Window surface (no-ops without a window) ----------------------------------------------

    // bOwned: the chart window owns the box; otherwise it has no owner window.
    int ShowMessage(const std::string& text, const std::string& caption, unsigned type = kMbOk,
                    bool bOwned = true) const;
    void Invalidate(bool bErase = false) const override;
    // A repaint for a new selection alone (the chart itself did not change).
    void InvalidateSelection(bool bErase = false) const override;
    // Tells the host what the end user changed.
    void Notify(EChartChange kind) const override;
    // The client rectangle (0, 0, w, h): the window's, or the size set with SetClientSize when
    // the chart has no window (printing copies, tests).
    RECT GetClientRect() const override;
    void SetClientSize(int nWidth, int nHeight);

    // ---- Data ----------------------------------------------------------------------------------

    // bReadFromFile nonzero: szFilePath is a local path. Zero: a web address (downloaded by the
    // control first; not supported by the engine itself, answers FALSE).
    BOOL ReadDataFile(const std::string& szFilePath, BOOL bReadFromFile);
    // Reads a local data file into the model; a file that cannot be opened or holds no valid
    // table shows its message and leaves the model as it was. bInitNames: the legend names
    // follow the new counts at once. bUserEdit: the user chose the file (an undo step).
    bool LoadDataFile(const std::string& path, bool bInitNames = true, bool bUserEdit = false);
    BOOL SetDataVal(short row, short col, double value);
    void SetRowsAndCols(short series, short amount);

    // ---- Setters of the dispatch interface (change state; visible at the next CreateChart) ------

    void SetChartType(short nChartType);
    void SetSelectedLegendItem(const std::string& itemName);
    BOOL SetLegendItem(int nIndex, const std::string& itemName);
    void SetChartTitle(const std::string& strChartTitle);
    void SetDataAxisLabel(const std::string& strDataAxisLabel);
    void SetSortAxisLabel(const std::string& strSortAxisLabel);
    void SetChartShowLegend(BOOL bShowLegend);
    void SetShow(DWORD nItems, BOOL bShow);
    BOOL SetSortAxisSign(int nIndex, const std::string& itemName);
    void SetChartRgnBck(COLORREF rgbColor);
    void SetDrawRgnBck(COLORREF rgbColor);
    BOOL SetDataSeriesClr(int nIndex, COLORREF rgbColor);

    // ---- Names and colours ---------------------------------------------------------------------

    // Create the default name (colour) arrays when none exist, grow existing ones to the current
    // counts, and point the legend at the series or category array for nChartType.
    void InitLegendNames(int nChartType);
    void InitLegendColors(int nChartType);
    // True when every category label reads as a number; trims the stored labels.
    bool AreCategoryLabelsNumeric();

    // ---- Rebuild: CreateChart, CreateFrame, CreateHandler, ... ---------------------------------
    // (declared and defined with the frames and handlers; engine/window/ChartWndRebuild.cpp)

    // Turns the chart state into the picture: empties both containers, replaces handler and
    // frame for the chart type, fills the legend lists, lays the model out, builds, invalidates.
    void CreateChart() override;
    // Delete the current handler (frame builder) and create the one of the chart type.
    void CreateHandler(int nChartType);
    void CreateFrame(int nChartType);
    // Puts pHandler into the handler slot in place of the current one, until the next rebuild
    // (tests, and hosts that route the mouse elsewhere).
    void SetHandler(std::unique_ptr<CInertHandler> pHandler);
    // Preview windows: replaces an existing handler with one that ignores the mouse.
    void UsePassiveHandler();
    // Takes other's names and colours, sharing its arrays (an array this window has to add
    // later is its own), with other's display flags, chart-area colour and titles.
    void ShareArraysFrom(const CChartWnd& other);
    // The base frame builder and handler of a new window; the constructor calls it.
    void CreateBaseBuilders();
    // Deletes the frame builder and the handler; the destructor calls it.
    void DeleteBuilders();

    // ---- End of rebuild section ----------------------------------------------------------------

    // ---- In-place edit (engine/window/InplaceEdit.cpp) -------------------------------------------

    // Opens the editor over a title entity (nTarget 13, 14 or 15: which title field it writes).
    // An edit already open on another entity is committed first; a non-text entity opens none.
    void BeginInplaceEdit(CChartEntity* pEntity, int nTarget) override;
    // Commits an open edit into the entity and its title field, fits the box to the new text,
    // and hides the editor (also when no edit is open).
    void EndInplaceEdit() override;
    // Esc: closes the edit without taking the text; the title keeps its old one.
    void CancelInplaceEdit();
    CInplaceEdit& GetInplaceEdit() { return m_edit; }
    const CInplaceEdit& GetInplaceEdit() const { return m_edit; }

    // ---- End of in-place edit section ------------------------------------------------------------

    // ---- Input (engine/window/ChartWndInput.cpp) ------------------------------------------------
    // The window's mouse and key messages as every host delivers them: what the window does
    // before its handler sees each one. The system asks for the cursor before each press and
    // move, so the handler sets it first; a left press commits an open in-place edit before that.
    // flags: the buttons and keys of the message; pt: the client pixel position.

    void OnMouseDown(InputFlags flags, POINT pt);
    void OnMouseUp(InputFlags flags, POINT pt);
    void OnMouseMove(InputFlags flags, POINT pt);
    void OnDoubleClick(InputFlags flags, POINT pt);
    void OnRightButtonDown(InputFlags flags, POINT pt);
    // A key pressed while the window has the focus (nKey a virtual key code, flags with kMkShift
    // and kMkControl). Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; the keyboard keys below act
    // on the selection. True when the window took the key; otherwise false, and the host passes
    // the key on.
    bool OnKeyDown(UINT nKey, InputFlags flags);

    // ---- End of input section ------------------------------------------------------------------

    // ---- Hover read-out (engine/window/ChartWndHover.cpp) ---------------------------------------
    // What the pointer is over, read without selecting or changing anything: the widget's
    // tooltip, the command line's @hover and the assistive tree.

    // The data point, pie slice or legend entry under the client pixel, as a click there would
    // find it; nullopt over anything else, and without a chart handler (a preview).
    std::optional<CHoverInfo> HoverAt(POINT pt) const;
    // "series name, category label: value" (translated template), the value as the data labels
    // write it; empty outside the table.
    std::string PointReadout(int nSeries, int nCategory) const;
    // The value of a cell as its data label writes it; empty outside the table.
    std::string ValueText(int nSeries, int nCategory) const;
    // The entities and the selection, for readers that change nothing.
    const CChartScene& Scene() const { return m_scene; }

    // ---- End of hover section ------------------------------------------------------------------

    // ---- Keyboard (engine/window/ChartWndKeys.cpp) ---------------------------------------------
    // Tab / Shift+Tab walk the elements, Right / Left the points of the selected series, Up /
    // Down step a single point's value (Shift: a tenth), Enter opens the selection's format
    // dialog, Delete clears it, F2 edits a selected title, Escape steps back out of the
    // selection, Shift+F10 and the menu key open its context menu, Ctrl+C copies the picture.

    // The host tells the window whether it has the keyboard focus: a focused window shows where
    // the keyboard is when the selection's own marks do not (PaintSelectionMarks). As the
    // system's keyboard cues: the mark shows from the focus's arrival or a key press, and a
    // mouse press hides it until the next key (a click shows where it went itself).
    void OnFocusChanged(bool bFocused);
    bool HasFocus() const { return m_bFocused; }
    bool ShowsFocusMark() const { return m_bFocused && m_bKeyboardCue; }
    // Ctrl+C: the chart as the exported picture at the window's size, to the host's clipboard.
    bool CopyPicture();

    // ---- End of keyboard section ---------------------------------------------------------------

    // ---- Undo history (engine/window/ChartWndHistory.cpp) ---------------------------------------
    // Every user edit (drags, in-place edits, a format dialog's OK, clears, the wizard and the
    // options, loading data from the menu) is one step. The dispatch setters and CreateChart
    // from the host are not user edits: they record nothing and leave the history alone; a host
    // that replaces the chart's data calls ClearHistory.

    void BeginEdit(EEditStep step) override;
    // Restores the chart as it was before (after) the step; false when there is none.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The name of the step Undo would take back (empty when none); UndoName nullopt then.
    std::string UndoText() const { return m_history.UndoText().value_or(std::string()); }
    std::optional<std::string> UndoName() const { return m_history.UndoText(); }
    std::optional<std::string> RedoName() const { return m_history.RedoText(); }
    void ClearHistory();
    // At most nSteps steps are kept (100 at first; 0 records none).
    void SetHistoryLimit(int nSteps) { m_history.SetLimit(nSteps); }
    int GetHistoryLimit() const { return m_history.GetLimit(); }
    const CEditHistory& History() const { return m_history; }

    // ---- End of undo section -------------------------------------------------------------------

    // ---- Commands (engine/window/ChartWndCommands.cpp) -----------------------------------------

    // A menu command (32768..32789, or the print command). The format and clear commands go to
    // the handler. True when the command was carried out; false for a command whose work is not
    // built yet (the host tells the user), and for every command of a preview's inert handler.
    bool OnCommand(int nId) override;

    // The load-data command: a file-open dialog, then the chosen file read into the model. The
    // file is only read (a name that does not exist gives the open error); the new values show
    // at the next rebuild.
    void LoadDataCommand();
    // Runs a format dialog through the host's dialogs; kIdCancel without a host.
    int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) const override;

    // ---- Dialog, print and export operations ----------------------------------------------------
    // (engine/window/ChartWndWizard.cpp and engine/window/ChartWndOutputs.cpp)

    // The chart wizard: "完成" with a value table sets the gallery's type and rebuilds; "下一步"
    // goes on to the options dialog with that type; Cancel changes nothing.
    void ChartType();
    // The chart-options dialog seeded from the elements that exist now; OK copies the preview's
    // titles and display flags back and rebuilds.
    void ChartOption();
    // The wizard's "下一步": without a value table a message and no change; otherwise the
    // options dialog for the chosen type, whose OK gives this window the type, the preview's
    // titles and display flags.
    void ChartWizardNext(int nChosenType);
    // The three titles and the display flags of other (an options dialog's preview).
    void TakeTitlesAndFlags(const CChartWnd& other);
    void PrintPreview();
    void PrintChart();
    // Picture size, Save As, then the chart built at that size is written and rebuilt for the
    // window. A file that cannot be written is reported.
    void SaveAsPicture();

    // ---- End of commands section ---------------------------------------------------------------

    // ---- Formats and series (engine/window/ChartWndFormats.cpp) --------------------------------

    // Writes fmt into the entities that targets name and keeps it, so the next rebuilds give it
    // back to the new entities.
    void ApplyFormat(const std::vector<CElementKey>& targets, const CAppliedFormat& fmt) override;
    // Gives the kept formats back after entities of that kind (-1: all) were built anew.
    void ReplayFormats(int nKind = -1) override;
    const CFormatStore& GetFormats() const { return m_doc.GetFormats(); }
    CFormatStore& GetFormats() { return m_doc.GetFormats(); }
    // Deletes series nSeries (0-based) from the table with its name and colour; the last series
    // releases the table and both counts become 0. Its formats go.
    void DeleteSeries(int nSeries) override;
    // Writes the legend name or colour of entry i (0-based) into the array the legend shows.
    void SetLegendName(int i, const std::string& name) { m_doc.SetLegendName(i, name); }
    void SetLegendColor(int i, COLORREF rgb) { m_doc.SetLegendColor(i, rgb); }

    // ---- End of formats section ----------------------------------------------------------------

    // ---- Coordinates (the conversions of the layout's mapping are the session's) --------------

    // From the pixel of (xMin, yMax) to the pixel of (xMax, yMin).
    RECT WorldBoxToRect(const CGeBox2d& box) const;
    CGeBox2d RectToWorldBox(const RECT& rc) const;

    // ---- The values: document, table, layout results, scene ------------------------------------

    const CBuildContext& Context() const override { return m_build; }
    CChartDocument& Document() override { return m_doc; }
    const CChartDocument& Document() const { return m_doc; }
    CChartModel& Table() override { return *m_pModel; }
    void ReplaceLayout(const CChartLayout& layout) override { m_layout = layout; }
    const CChartLayout& LayoutResults() const { return m_layout; }
    CChartScene& Scene() override { return m_scene; }

    // ---- Accessors -----------------------------------------------------------------------------

    // The table; mutable through a mutable window only.
    const CChartModel* GetModel() const { return m_pModel.get(); }
    CChartModel* GetModel() { return m_pModel.get(); }
    CChartFrame* GetFrame() const override { return m_pFrame.get(); }
    // The handler in the window's slot: a chart handler, or the inert one of a preview.
    CInertHandler* GetHandler() const { return m_pHandler.get(); }
    // The handler as a chart handler; null for the inert one.
    CChartHandler* GetChartHandler() const;
    int GetEditTarget() const { return m_nEditTarget; }
    void SetEditTarget(int nTarget) { m_nEditTarget = nTarget; }
    CChartEntity* GetEditEntity() const { return m_pEditEntity; }
    void SetEditEntity(CChartEntity* pEntity) { m_pEditEntity = pEntity; }
    // The layout writes the margins and widths (whole, with ReplaceLayout); the rest reads them.
    const CChartMargins& GetMargins() const { return m_layout.m_margins; }
    // The whole flag word at once (the dispatch SetShow sets or clears some flags).
    void SetShowFlags(DWORD dwShow) { m_doc.SetShowFlags(dwShow); }
    COLORREF GetChartRgnBck() const { return m_doc.GetChartRgnBck(); }
    COLORREF GetDrawRgnBck() const { return m_doc.GetDrawRgnBck(); }
    const std::string& GetChartTitle() const { return m_doc.GetChartTitle(); }
    const std::string& GetDataAxisLabel() const { return m_doc.GetDataAxisLabel(); }
    const std::string& GetSortAxisLabel() const { return m_doc.GetSortAxisLabel(); }

    // The names and colours; absent arrays are null.
    const CChartNames& GetNames() const { return m_doc.GetNames(); }
    CChartNames& GetNames() { return m_doc.GetNames(); }
    // Name or colour of series / category i (0-based); empty or black when absent.
    std::string GetSeriesName(int i) const { return m_doc.GetSeriesName(i); }
    std::string GetCategoryLabel(int i) const { return m_doc.GetCategoryLabel(i); }
    std::string GetLegendName(int i) const { return m_doc.GetLegendName(i); }
    COLORREF GetSeriesColor(int i) const { return m_doc.GetSeriesColor(i); }
    COLORREF GetCategoryColor(int i) const { return m_doc.GetCategoryColor(i); }
    COLORREF GetLegendColor(int i) const { return m_doc.GetLegendColor(i); }

private:
    // Ends an open edit and deletes every entity (the selection first).
    void ClearScene();
    // Lays the chart out at nWidth x nHeight and builds it with the current frame, formats
    // replayed: the one rebuild of CreateChart and the picture export.
    void BuildAtSize(int nWidth, int nHeight, bool bReportUnknownType);
    // Creates absent arrays and grows them to the model's counts with default entries.
    void GrowNameArrays();
    void GrowColorArrays();
    // Title rule of SetChartTitle / SetDataAxisLabel / SetSortAxisLabel.
    void ApplyTitle(std::string& field, const std::string& text, int nKind, DWORD flag);

    // One handled user input: the outermost scope records the step an edit began inside it.
    // bGestureGoesOn: a move or release that goes on with the press before it, whose selection
    // stays the gesture's start.
    class CInputScope {
    public:
        explicit CInputScope(CChartWnd& wnd, bool bGestureGoesOn = false);
        ~CInputScope();
        CInputScope(const CInputScope&) = delete;
        CInputScope& operator=(const CInputScope&) = delete;

    private:
        CChartWnd& m_wnd;
    };
    // Records the pending step with the values as they stand now.
    void CommitEdit();
    // Puts a saved state back and makes handler and frame anew (they pointed into the old
    // scene).
    void RestoreState(const CEditState& state);

    // ---- Chart state: the three values and the table ----------------------------------------------

    CChartDocument m_doc;
    CChartLayout m_layout;
    std::unique_ptr<CChartModel> m_pModel;
    CChartScene m_scene;
    CBuildContext m_build;
    std::unique_ptr<CChartFrame> m_pFrame;
    std::unique_ptr<CInertHandler> m_pHandler;
    int m_nEditTarget = 0;  // 0 none, 13 value-axis title, 14 category-axis title, 15 chart title
    CChartEntity* m_pEditEntity = nullptr;
    CInplaceEdit m_edit{*this};  // the editor's position, font and text width

    // The host's roles; the dialogs, outputs and downloads are the null ones when it has none.
    IWindowServices* m_pServices = nullptr;
    IChartSurface* m_pSurface = nullptr;
    IChartDialogs* m_pDialogs = nullptr;
    IChartOutputs* m_pOutputs = nullptr;
    IChartDownloads* m_pDownloads = nullptr;
    ITextMeasurer* m_pMeasurer = nullptr;
    int m_nClientWidth = 0;  // used when there is no window
    int m_nClientHeight = 0;

    // The keys of the keyboard section, after the undo keys (ChartWndKeys.cpp).
    bool OnNavigationKey(UINT nKey, bool bShift, bool bControl);
    // The keyboard cue goes on with a key and off with a mouse press; the mark follows.
    void SetKeyboardCue(bool bOn);
    bool m_bFocused = false;
    bool m_bKeyboardCue = false;

    CEditHistory m_history;
    int m_nInputDepth = 0;
    // The selection when the current input began: what a step's state before it keeps.
    SelectionList m_inputSelection;
    // The step begun in the current input and the values before it.
    std::optional<EEditStep> m_pendingStep;
    std::shared_ptr<const CEditState> m_pendingBefore;
};
