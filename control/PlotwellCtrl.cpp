/*
 * Wraps the chart engine in a Qt widget. The widget owns the engine and its text measurer, and a
 * chart window child covering the client area shows it. Each dispatch member packs its arguments
 * as tagged values and goes through Call to the shared dispatch table, so member calls, Invoke by
 * DISPID and Invoke by name all reach the same code. Engine changes arrive through the window's
 * notify callback, are gathered as bits in one mask, and are emitted once from the event loop.
 * Messages go to a host handler, or are queued as a signal and answered quietly.
 */
#include "control/PlotwellCtrl.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtGlobal>

#include "control/ChartWindow.h"
#include "control/QuietAnswer.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_text_measurer.h"
#include "ui/dialogs/AboutBox.h"

namespace {

// Converts through toStdString, so the engine receives the text as UTF-8.
CDispValue Str(const QString& s)
{
    return CDispValue::String(s.toStdString());
}

QString FromUtf8(const std::string& s)
{
    // The explicit length keeps any embedded zero bytes that a C-string conversion would cut off.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// ---- Construction --------------------------------------------------------------------------------

CPlotwellCtrl::CPlotwellCtrl(QWidget* parent)
    : QWidget(parent),
      m_pMeasurer(std::make_unique<CQtTextMeasurer>()),
      m_pChartWnd(std::make_unique<CChartWnd>(nullptr, m_pMeasurer.get()))
{
    // The engine already exists here because members are initialised in declaration order: the
    // measurer first, then the chart that uses it.
    m_pWindow = new CChartWindowWidget(m_pChartWnd.get(), this);
    m_pWindow->setGeometry(rect());
    // A notification only sets a bit; the signals go out later, once the engine has finished the
    // user's action.
    m_pWindow->onNotify = [this](EChartChange kind) { QueueChange(static_cast<int>(kind)); };
    // Qt does not erase the background before paintEvent, which fills the dirty area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The explicit delete is needed because the unique_ptr members are destroyed after this body but
// before the QWidget base, and that base would otherwise delete the child only after the chart is
// gone.
CPlotwellCtrl::~CPlotwellCtrl()
{
    // The chart window goes first: it must not outlive the chart it shows.
    delete m_pWindow;
    m_pWindow = nullptr;
}

// ---- Window --------------------------------------------------------------------------------------

void CPlotwellCtrl::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the child is stretched to the new client rectangle.
    QWidget::resizeEvent(event);
    // The chart window's own resize lays the chart out anew (margins 10, rebuild).
    m_pWindow->setGeometry(rect());
}

void CPlotwellCtrl::paintEvent(QPaintEvent* event)
{
    // White where the chart window does not cover the control; the chart paints itself.
    QPainter painter(this);
    // Only the damaged rectangle is filled, not the whole widget.
    painter.fillRect(event->rect(), Qt::white);
}

// ---- Changes and messages ------------------------------------------------------------------------

void CPlotwellCtrl::QueueChange(int kind)
{
    // Only the first change since the last emission queues a call. For example, two drags and a
    // title edit before the loop runs give one call that emits valueDragged and titleEdited once
    // each.
    const bool bFirst = m_pendingChanges == 0;
    // kind must be below 32 for this shift on an unsigned value to be defined.
    m_pendingChanges |= 1u << kind;
    if (bFirst)
        QMetaObject::invokeMethod(
            this, [this] { EmitPendingChanges(); }, Qt::QueuedConnection);
}

void CPlotwellCtrl::EmitPendingChanges()
{
    // The mask is copied and cleared before any signal, so a change caused by a slot queues a
    // fresh call instead of being wiped out.
    const unsigned pending = m_pendingChanges;
    m_pendingChanges = 0;
    const auto has = [pending](EChartChange k) { return (pending & (1u << int(k))) != 0; };
    // In the order a user makes them: select, then drag or edit or format.
    if (has(EChartChange::kSelectionChanged)) emit selectionChanged();
    if (has(EChartChange::kValueDragged)) emit valueDragged();
    if (has(EChartChange::kTitleEdited)) emit titleEdited();
    if (has(EChartChange::kFormatChanged)) emit formatChanged();
}

void CPlotwellCtrl::SetMessageHandler(MessageHandler handler)
{
    m_messageHandler = std::move(handler);
    // A window handler is installed when either a host handler or signal mode is on. Otherwise it
    // is null, and the window keeps its own message boxes.
    if (m_messageHandler || m_bMessageSignals)
        m_pWindow->messageHandler = [this](const std::string& text, const std::string& caption,
                                           unsigned type) {
            // The window passes text before caption, which is the order RouteMessage takes.
            return RouteMessage(text, caption, type);
        };
    else
        m_pWindow->messageHandler = nullptr;
}

void CPlotwellCtrl::ClearHistory()
{
    m_pChartWnd->ClearHistory();
}

void CPlotwellCtrl::SetHistoryLimit(int nSteps)
{
    m_pChartWnd->SetHistoryLimit(nSteps);
}

bool CPlotwellCtrl::Undo()
{
    return m_pChartWnd->Undo();
}

bool CPlotwellCtrl::Redo()
{
    return m_pChartWnd->Redo();
}

bool CPlotwellCtrl::CanUndo() const
{
    return m_pChartWnd->CanUndo();
}

bool CPlotwellCtrl::CanRedo() const
{
    return m_pChartWnd->CanRedo();
}

QString CPlotwellCtrl::UndoText() const
{
    return QString::fromStdString(m_pChartWnd->UndoText());
}

void CPlotwellCtrl::SetMessagesAsSignals(bool bSignals)
{
    m_bMessageSignals = bSignals;
    // Passes the current handler back through SetMessageHandler, so the window's callback is
    // rebuilt to match the new flag.
    SetMessageHandler(std::move(m_messageHandler));
}

int CPlotwellCtrl::RouteMessage(const std::string& text, const std::string& caption, unsigned type)
{
    // The host handler takes caption first and decides the answer itself.
    if (m_messageHandler) return m_messageHandler(FromUtf8(caption), FromUtf8(text), type);
    const QString c = FromUtf8(caption);
    const QString t = FromUtf8(text);
    // Both strings are captured as QString copies, because the std::string references do not
    // outlive this call, while the queued lambda does.
    QMetaObject::invokeMethod(
        this, [this, c, t] { emit messageRaised(c, t); }, Qt::QueuedConnection);
    // The caller gets its answer at once, before the signal runs. For example, type 1 (OK/Cancel)
    // answers kIdCancel.
    return QuietAnswer(type);
}

// ---- About box -----------------------------------------------------------------------------------

void CPlotwellCtrl::ShowAboutBox()
{
    // When the hook is set, it replaces the dialog entirely.
    if (aboutBoxHook) {
        aboutBoxHook();
        return;
    }
    // exec blocks in a modal loop until the box is closed.
    CDlg_AboutBox box(this);
    box.exec();
}

// ---- Dispatch ------------------------------------------------------------------------------------

void CPlotwellCtrl::SetDocumentUrl(const QString& url)
{
    m_pWindow->SetDocumentUrl(url.toStdString());
}

QString CPlotwellCtrl::GetDocumentUrl() const
{
    return QString::fromStdString(m_pWindow->GetDocumentUrl());
}

void CPlotwellCtrl::SetDownloadLimits(const CDownloadLimits& limits)
{
    m_pWindow->SetDownloadLimits(limits);
}

void CPlotwellCtrl::SetDownloadFolder(const QString& folder)
{
    m_pWindow->SetDownloadFolder(folder.toStdString());
}

CDispResult CPlotwellCtrl::Invoke(int dispid, std::span<const CDispValue> args)
{
    return InvokeDispatch(*this, dispid, args);
}

CDispResult CPlotwellCtrl::Invoke(std::string_view name, std::span<const CDispValue> args)
{
    return InvokeDispatch(*this, name, args);
}

CDispValue CPlotwellCtrl::Call(int dispid, std::initializer_list<CDispValue> args)
{
    // An initializer list is contiguous, so it can be viewed as a span without copying.
    const CDispResult r = InvokeDispatch(*this, dispid, std::span<const CDispValue>(args));
    // The members' own types are the table's, so a refusal means the two went out of step: said
    // in every build, and the member answers its empty value.
    if (!r.Ok()) qWarning("CPlotwellCtrl: dispatch call %d refused: %s", dispid, r.message.c_str());
    // On refusal r.value is still returned, so a BOOL member reads as its empty value through
    // AsBool.
    return r.value;
}

bool CPlotwellCtrl::ReadDataFile(const QString& szFilePath, bool bReadFromFile)
{
    // The second argument is sent as a BOOL value alongside the UTF-8 path.
    return Call(kDispidReadDataFile, {Str(szFilePath), CDispValue::Bool(bReadFromFile)}).AsBool();
}

void CPlotwellCtrl::CreateChart()
{
    Call(kDispidCreateChart, {});
}

void CPlotwellCtrl::SetChartType(short nChartType)
{
    Call(kDispidSetChartType, {CDispValue::Short(nChartType)});
}

void CPlotwellCtrl::SetSelectedLegendItem(const QString& ItemName)
{
    Call(kDispidSetSelectedLegendItem, {Str(ItemName)});
}

bool CPlotwellCtrl::SetLegendItem(short nIndex, const QString& ItemName)
{
    return Call(kDispidSetLegendItem, {CDispValue::Short(nIndex), Str(ItemName)}).AsBool();
}

bool CPlotwellCtrl::SetDataVal(short row, short col, double value)
{
    return Call(kDispidSetDataVal,
                {CDispValue::Short(row), CDispValue::Short(col), CDispValue::Double(value)})
        .AsBool();
}

void CPlotwellCtrl::SetRowsAndCols(short series, short amount)
{
    Call(kDispidSetRowsAndCols, {CDispValue::Short(series), CDispValue::Short(amount)});
}

void CPlotwellCtrl::SetChartTitle(const QString& strChartTitle)
{
    Call(kDispidSetChartTitle, {Str(strChartTitle)});
}

void CPlotwellCtrl::SetDataAxisLabel(const QString& strDataAxisLabel)
{
    Call(kDispidSetDataAxisLabel, {Str(strDataAxisLabel)});
}

void CPlotwellCtrl::SetSortAxisLabel(const QString& strSortAxisLabel)
{
    Call(kDispidSetSortAxisLabel, {Str(strSortAxisLabel)});
}

void CPlotwellCtrl::SetChartShowLegend(bool bShowLegend)
{
    Call(kDispidSetChartShowLegend, {CDispValue::Bool(bShowLegend)});
}

void CPlotwellCtrl::SetShow(int nItems, bool bShow)
{
    // The int goes as a 32-bit Long, the dispatch type of this parameter.
    Call(kDispidSetShow, {CDispValue::Long(nItems), CDispValue::Bool(bShow)});
}

bool CPlotwellCtrl::SetSortAxisSign(short nIndex, const QString& ItemName)
{
    return Call(kDispidSetSortAxisSign, {CDispValue::Short(nIndex), Str(ItemName)}).AsBool();
}

void CPlotwellCtrl::SetChartRgnBck(int rgbColor)
{
    // The colour goes as a 32-bit Long in 0x00BBGGRR order.
    Call(kDispidSetChartRgnBck, {CDispValue::Long(rgbColor)});
}

void CPlotwellCtrl::SetDrawRgnBck(int rgbColor)
{
    Call(kDispidSetDrawRgnBck, {CDispValue::Long(rgbColor)});
}

bool CPlotwellCtrl::SetDataSeriesClr(short nIndex, int rgbColor)
{
    return Call(kDispidSetDataSeriesClr, {CDispValue::Short(nIndex), CDispValue::Long(rgbColor)})
        .AsBool();
}

void CPlotwellCtrl::ChartType()
{
    Call(kDispidChartType, {});
}

void CPlotwellCtrl::ChartOption()
{
    Call(kDispidChartOption, {});
}

void CPlotwellCtrl::PrintPreview()
{
    Call(kDispidPrintPreview, {});
}

void CPlotwellCtrl::PrintChart()
{
    Call(kDispidPrintChart, {});
}

void CPlotwellCtrl::SaveAsPicture()
{
    Call(kDispidSaveAsPicture, {});
}

void CPlotwellCtrl::AboutBox()
{
    // Goes through the table like every other member, not straight to ShowAboutBox.
    Call(kDispidAboutBox, {});
}
