// CPlotwellCtrl: the chart control as a Qt widget, and the one header a host includes.
//
// The control owns one chart window that covers its client area, and exposes the dispatch
// interface three ways from one table (dispatch/Dispatch.h): as the C++ members below, by name
// through Qt's meta-object system (each member is Q_INVOKABLE), and by DISPID through Invoke.
// Types on the C++ side: BSTR is QString, BOOL bool, short short, long int (32 bits), double
// double; colours are 0x00BBGGRR.
//
// What the end user changes reaches the host as signals, emitted from the event loop once the
// engine has finished the user's action (so a slot may call the control freely).
//
// This header brings in no platform names (no TRUE, BOOL, RGB, RECT...).
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "dispatch/Dispatch.h"
#include "dispatch/PlotwellIds.h"
#include "platform/export.h"
#include "platform/net/DownloadLimits.h"

class CChartWnd;
class CChartWindowWidget;
class CQtTextMeasurer;

class PLOTWELL_API CPlotwellCtrl : public QWidget, public IDispatchTarget {
    Q_OBJECT
    Q_PROPERTY(QString documentUrl READ GetDocumentUrl WRITE SetDocumentUrl)
public:
    explicit CPlotwellCtrl(QWidget* parent = nullptr);
    ~CPlotwellCtrl() override;

    // ---- Dispatch interface (DISPIDs 1 to 22 and the about box) ----------------------------------

    Q_INVOKABLE bool ReadDataFile(const QString& szFilePath, bool bReadFromFile);
    Q_INVOKABLE void CreateChart();
    Q_INVOKABLE void SetChartType(short nChartType);
    Q_INVOKABLE void SetSelectedLegendItem(const QString& ItemName);
    Q_INVOKABLE bool SetLegendItem(short nIndex, const QString& ItemName);
    Q_INVOKABLE bool SetDataVal(short row, short col, double value);
    Q_INVOKABLE void SetRowsAndCols(short series, short amount);
    Q_INVOKABLE void SetChartTitle(const QString& strChartTitle);
    Q_INVOKABLE void SetDataAxisLabel(const QString& strDataAxisLabel);
    Q_INVOKABLE void SetSortAxisLabel(const QString& strSortAxisLabel);
    Q_INVOKABLE void SetChartShowLegend(bool bShowLegend);
    Q_INVOKABLE void SetShow(int nItems, bool bShow);
    Q_INVOKABLE bool SetSortAxisSign(short nIndex, const QString& ItemName);
    Q_INVOKABLE void SetChartRgnBck(int rgbColor);
    Q_INVOKABLE void SetDrawRgnBck(int rgbColor);
    Q_INVOKABLE bool SetDataSeriesClr(short nIndex, int rgbColor);
    Q_INVOKABLE void ChartType();
    Q_INVOKABLE void ChartOption();
    Q_INVOKABLE void PrintPreview();
    Q_INVOKABLE void PrintChart();
    Q_INVOKABLE void SaveAsPicture();
    Q_INVOKABLE void AboutBox();

    // By DISPID or by name: the arguments are checked against the member (count and types);
    // a refused call changes nothing and says why.
    CDispResult Invoke(int dispid, std::span<const CDispValue> args = {});
    CDispResult Invoke(std::string_view name, std::span<const CDispValue> args = {});

    // ---- Data download -------------------------------------------------------------------------
    // The address of the document holding the control: a relative address given to ReadDataFile
    // resolves against it (empty by default: only absolute web addresses are fetched).
    void SetDocumentUrl(const QString& url);
    QString GetDocumentUrl() const;
    void SetDownloadLimits(const CDownloadLimits& limits);
    // Where download files are written while read; empty: the user's private default folder.
    void SetDownloadFolder(const QString& folder);

    // ---- Messages ------------------------------------------------------------------------------
    // By default the control's messages (an unreadable data file, ...) are modal message boxes.
    // A host without a screen, or one that shows messages its own way, takes them instead:

    // Called with caption, text and the box type (0 OK, 1 OK/Cancel, 4 Yes/No ...); answers the
    // button pressed (1 OK, 2 Cancel, 6 Yes, 7 No). An empty handler restores the default.
    using MessageHandler =
        std::function<int(const QString& caption, const QString& text, unsigned type)>;
    void SetMessageHandler(MessageHandler handler);
    // True: each message is emitted as messageRaised and answered at once, with Cancel or No
    // where the box has them (nothing is done), otherwise OK. A handler takes precedence.
    void SetMessagesAsSignals(bool bSignals);

    // ---- Undo history of the user's edits ---------------------------------------------------------
    // The member calls above are the host's and record nothing; a host that starts the chart
    // afresh clears the history. Ctrl+Z / Ctrl+Y in the chart do the same as Undo / Redo.

    void ClearHistory();
    // At most nSteps steps are kept (100 at first; 0 records none).
    void SetHistoryLimit(int nSteps);
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // The name of the step Undo would take back; empty when none.
    QString UndoText() const;

    // ---- Access for hosts and tests --------------------------------------------------------------

    // The chart engine (exists from construction, before any window).
    CChartWnd& Chart() { return *m_pChartWnd; }
    // The chart window child; hosts seldom need it.
    CChartWindowWidget* ChartWindow() const { return m_pWindow; }
    // The about box is shown through this hook when set (tests, scripted hosts); otherwise
    // modally over the control.
    std::function<void()> aboutBoxHook;

    // ---- IDispatchTarget --------------------------------------------------------------------------
    CChartWnd& DispatchChart() override { return *m_pChartWnd; }
    void ShowAboutBox() override;

signals:
    // The end user dragged a value to a new size (the table changed).
    void valueDragged();
    // The end user edited a title in place.
    void titleEdited();
    // A click selected other elements (or none).
    void selectionChanged();
    // A format dialog, a clear command, the chart wizard or the chart options (closed with OK)
    // changed the picture.
    void formatChanged();
    // A message the control would have shown in a box (with SetMessagesAsSignals).
    void messageRaised(const QString& caption, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The engine's change, emitted from the event loop; repeats before then are one signal.
    void QueueChange(int kind);
    void EmitPendingChanges();
    int RouteMessage(const std::string& text, const std::string& caption, unsigned type);
    // Calls a member through the table; a refused call here is a fault of this class.
    CDispValue Call(int dispid, std::initializer_list<CDispValue> args);

    std::unique_ptr<CQtTextMeasurer> m_pMeasurer;  // the chart's text measurer; outlives it
    std::unique_ptr<CChartWnd> m_pChartWnd;
    CChartWindowWidget* m_pWindow = nullptr;  // child; deleted before the chart it shows
    unsigned m_pendingChanges = 0;
    MessageHandler m_messageHandler;
    bool m_bMessageSignals = false;
};
