#include "control/ChartWindow.h"

#include <QAction>
#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "control/BoundedPainterDC.h"
#include "control/ChartAccessible.h"
#include "control/ChartCursors.h"
#include "control/ChartWindowStrings.h"
#include "control/KeyInput.h"
#include "engine/charts/ChartHandler.h"
#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "engine/window/InplaceEdit.h"
#include "platform/qt_fonts.h"
#include "platform/qt_painter_dc.h"
#include "platform/qt_text_measurer.h"
#include "platform/qt_text_translator.h"
#include "ui/dialogs/AnswerableDialog.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartWizardDialog.h"
#include "ui/dialogs/FileDialogs.h"

namespace {

QString FromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QRect ToQRect(const RECT& rc)
{
    return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

}  // namespace

// ---- CInplaceEditorWidget ----------------------------------------------------------------------

CInplaceEditorWidget::CInplaceEditorWidget(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    setGeometry(0, 0, 100, 100);
    hide();
    connect(document(), &QTextDocument::contentsChanged, this, [this] { FitLines(); });
}

void CInplaceEditorWidget::Open(const QRect& rc)
{
    m_rcOpened = rc;
    m_rcArea = rc;
    setGeometry(rc);
    FitLines();
}

void CInplaceEditorWidget::FitLines()
{
    if (m_rcOpened.isNull()) return;
    const int lines = std::max(1, document()->blockCount());
    const int margin = static_cast<int>(std::ceil(document()->documentMargin()));
    const int needed = lines * QFontMetrics(font()).lineSpacing() + 2 * margin + 2;
    const int height = lines > 1 ? std::max(m_rcOpened.height(), needed) : m_rcOpened.height();
    if (height == m_rcArea.height()) return;
    m_rcArea = QRect(m_rcOpened.topLeft(), QSize(m_rcOpened.width(), height));
    setGeometry(m_rcArea);
    ensureCursorVisible();
    if (onGrown) onGrown();
}

void CInplaceEditorWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (onEscape) onEscape();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CInplaceEditorWidget::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // The editor's own context menu takes the focus for a moment: that is no focus loss.
    if (event->reason() == Qt::PopupFocusReason) return;
    if (onFocusLost) onFocusLost();
}

// ---- Construction --------------------------------------------------------------------------------

CChartWindowWidget::CChartWindowWidget(CChartWnd* pWnd, QWidget* parent) : QWidget(parent)
{
    // The chart's texts follow the application's translations (none installed: the source texts).
    InstallQtTextTranslator();
    InstallChartAccessibility();
    if (pWnd) {
        m_pWnd = pWnd;
        m_pWnd->SetServices(this);
    } else {
        m_pOwnedMeasurer = std::make_unique<CQtTextMeasurer>();
        m_pOwnedWnd = std::make_unique<CChartWnd>(this, m_pOwnedMeasurer.get());
        m_pWnd = m_pOwnedWnd.get();
    }
    FollowPixelRatio();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // A click on the chart takes the focus, so an open editor loses it (and commits).
    setFocusPolicy(Qt::ClickFocus);

    m_pEditor = new CInplaceEditorWidget(this);
    m_pEditor->onEscape = [this] { m_pWnd->CancelInplaceEdit(); };
    m_pEditor->onFocusLost = [this] {
        if (!m_bHidingEditor) m_pWnd->EndInplaceEdit();
    };
    m_pEditor->onGrown = [this] {
        if (!m_pEditor->isHidden()) LayInplaceEditorBackground();
    };
    // The editor starts hidden.
    m_pWnd->EndInplaceEdit();
}

CChartWindowWidget::~CChartWindowWidget()
{
    m_pEditor->onEscape = nullptr;
    m_pEditor->onFocusLost = nullptr;
    m_pEditor->onGrown = nullptr;
    m_pClientDC.reset();
    m_pClientPainter.reset();
    // Nothing the chart does on its way out may reach a half-destroyed window.
    if (m_pWnd->GetServices() == this) m_pWnd->SetServices(nullptr);
}

// ---- Painting -----------------------------------------------------------------------------------

void CChartWindowWidget::EnsureChartImage()
{
    // While immediate drawing is under way its device context draws on the screen picture:
    // the new chart waits until it is given back.
    if (m_nClientDCUsers > 0) return;

    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    const QSize pixels(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    if (m_chartImage.size() != pixels || m_chartImage.devicePixelRatio() != ratio) {
        // New pictures only for a new size: every other repaint draws into the same memory.
        for (QImage* image : {&m_chartImage, &m_screenImage}) {
            *image = QImage(pixels, QImage::Format_RGB32);
            image->setDevicePixelRatio(ratio);
            // The chart covers every whole logical pixel; at a fractional ratio the last device
            // row and column may lie beyond them.
            if (ratio != std::floor(ratio)) image->fill(Qt::gray);
        }
        m_bChartDirty = true;
        FollowPixelRatio();
    }
    if (m_bChartDirty) {
        {
            QPainter painter(&m_chartImage);
            CQtPainterDC dc(&painter);
            PaintChartLayers(dc, *m_pWnd);
        }
        m_bChartDirty = false;
        m_bMarksDirty = true;
        ++m_nRenders;
    }
    if (m_bMarksDirty) {
        m_marksBounds = ComposeScreen(m_screenImage);
        m_bMarksDirty = false;
    }
}

bool CChartWindowWidget::ScreenIsCurrent() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    return !m_bChartDirty && !m_bMarksDirty && m_nClientDCUsers == 0 &&
           m_chartImage.devicePixelRatio() == ratio &&
           m_chartImage.size() ==
               QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
}

QRect CChartWindowWidget::ComposeScreen(QImage& target) const
{
    // The chart's pixels, then what lies over them.
    if (target.size() != m_chartImage.size() || target.format() != m_chartImage.format())
        target = QImage(m_chartImage.size(), m_chartImage.format());
    target.setDevicePixelRatio(m_chartImage.devicePixelRatio());
    std::memcpy(target.bits(), m_chartImage.constBits(),
                static_cast<size_t>(m_chartImage.sizeInBytes()));
    return DrawMarks(target);
}

QRect CChartWindowWidget::DrawMarks(QImage& target) const
{
    // The selection marks and the frame of an open edit (which stays until the edit ends).
    QPainter painter(&target);
    CBoundedPainterDC dc(&painter);
    PaintSelectionMarks(dc, *m_pWnd);
    DrawInplaceEditFrame(dc, *m_pWnd);
    const QRect all(QPoint(0, 0), target.deviceIndependentSize().toSize());
    return dc.IsWhole() ? all : dc.Bounds() & all;
}

void CChartWindowWidget::RestoreChart(QImage& target, const QRect& logical) const
{
    // The device rows and columns under the logical rectangle, copied from the chart.
    const qreal ratio = m_chartImage.devicePixelRatio();
    const QRect r = QRect(QPoint(static_cast<int>(std::floor(logical.left() * ratio)),
                                 static_cast<int>(std::floor(logical.top() * ratio))),
                          QPoint(qCeil((logical.right() + 1) * ratio) - 1,
                                 qCeil((logical.bottom() + 1) * ratio) - 1)) &
                    m_chartImage.rect();
    if (r.isEmpty()) return;
    const size_t bytes = static_cast<size_t>(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(target.scanLine(y) + r.left() * 4, m_chartImage.constScanLine(y) + r.left() * 4,
                    bytes);
}

QImage CChartWindowWidget::MarkedChartImage() const
{
    QImage image;
    if (!m_chartImage.isNull()) (void)ComposeScreen(image);
    return image;
}

void CChartWindowWidget::paintEvent(QPaintEvent* event)
{
    EnsureChartImage();
    QPainter painter(this);
    // Immediate drawing in progress is on the screen picture already. The picture has the
    // device's pixels: a logical rectangle reads ratio times as many.
    const qreal ratio = m_screenImage.devicePixelRatio();
    for (const QRect& r : event->region()) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), m_screenImage, source);
    }
}

void CChartWindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FollowPixelRatio();
    ResizeChartWindow(*m_pWnd);
    m_bChartDirty = true;
}

// ---- Mouse and keys ---------------------------------------------------------------------------------

namespace {

InputFlags FlagsOf(const QMouseEvent* event)
{
    return FlagsOf(event->buttons(), event->modifiers());
}

POINT PointOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return POINT{p.x(), p.y()};
}

}  // namespace

void CChartWindowWidget::mousePressEvent(QMouseEvent* event)
{
    EndHover();
    if (event->button() == Qt::LeftButton)
        m_pWnd->OnMouseDown(FlagsOf(event), PointOf(event));
    else if (event->button() == Qt::RightButton)
        m_pWnd->OnRightButtonDown(FlagsOf(event), PointOf(event));
    event->accept();
}

void CChartWindowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_pWnd->OnMouseUp(FlagsOf(event), PointOf(event));
    event->accept();
}

void CChartWindowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives only as the double click (no press of its own).
    if (event->button() == Qt::LeftButton) m_pWnd->OnDoubleClick(FlagsOf(event), PointOf(event));
    event->accept();
}

void CChartWindowWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_pWnd->OnMouseMove(FlagsOf(event), PointOf(event));
    event->accept();
    FollowHover(event);
}

void CChartWindowWidget::wheelEvent(QWheelEvent* event)
{
    // The chart does not scroll or zoom: the wheel goes on to the parent.
    event->ignore();
}

void CChartWindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (hasFocus() && !m_pWnd->HasFocus()) m_pWnd->OnFocusChanged(true);
    const UINT key = VirtualKeyOf(event->key());
    if (key != 0 &&
        m_pWnd->OnKeyDown(key, FlagsOf(QGuiApplication::mouseButtons(), event->modifiers())))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// ---- Hover read-out -----------------------------------------------------------------------------------

void CChartWindowWidget::FollowHover(const QMouseEvent* event)
{
    const CChartHandler* pHandler = m_pWnd->GetChartHandler();
    const bool bLooking = event->buttons() == Qt::NoButton &&
                          !(pHandler && pHandler->IsDragging()) && m_pEditor->isHidden();
    std::optional<CHoverInfo> now;
    if (bLooking) now = m_pWnd->HoverAt(PointOf(event));
    if (now && m_hover && now->SameTarget(*m_hover)) return;
    EndHover();
    if (!now) return;
    m_hover = now;
    m_toolTip = FromUtf8(now->text);
    QToolTip::showText(event->globalPosition().toPoint(), m_toolTip, this);
    if (onHover) onHover(now->nSeries, now->nCategory, true);
}

void CChartWindowWidget::EndHover()
{
    if (!m_hover) return;
    const CHoverInfo left = *m_hover;
    m_hover.reset();
    m_toolTip.clear();
    QToolTip::hideText();
    if (onHover) onHover(left.nSeries, left.nCategory, false);
}

void CChartWindowWidget::leaveEvent(QEvent* event)
{
    EndHover();
    QWidget::leaveEvent(event);
}

bool CChartWindowWidget::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool bTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (bTab && hasFocus() && !m_pWnd->HasFocus()) m_pWnd->OnFocusChanged(true);
        if (bTab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            m_pWnd->OnKeyDown(VirtualKeyOf(key->key()),
                              FlagsOf(QGuiApplication::mouseButtons(), key->modifiers()) |
                                  (key->key() == Qt::Key_Backtab ? kMkShift : 0u))) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CChartWindowWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus by a click or the window's activation shows no focus mark: the chart hears of it
    // with the first key.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        m_pWnd->OnFocusChanged(true);
}

void CChartWindowWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_pWnd->OnFocusChanged(false);
}

// ---- Window services ---------------------------------------------------------------------------------

int CChartWindowWidget::MessageBox(const std::string& text, const std::string& caption,
                                   unsigned type, bool bOwned)
{
    if (messageHandler) return messageHandler(text, caption, type);
    QMessageBox box(bOwned ? this : nullptr);
    box.setWindowTitle(FromUtf8(caption));
    box.setText(FromUtf8(text));
    switch (type & 0xF0u) {
    case 0x10u:
        box.setIcon(QMessageBox::Critical);
        break;
    case 0x20u:
        box.setIcon(QMessageBox::Question);
        break;
    case kMbIconWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case kMbIconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Button {
        QMessageBox::StandardButton button;
        const char* text;
        int answer;
    };
    std::vector<Button> buttons;
    switch (type & 0x0Fu) {
    case kMbOkCancel:
        buttons = {{QMessageBox::Ok, chartwndstr::kButtonOk, kIdOk},
                   {QMessageBox::Cancel, chartwndstr::kButtonCancel, kIdCancel}};
        break;
    case 0x3u:  // yes, no, cancel
        buttons = {{QMessageBox::Yes, chartwndstr::kButtonYes, kIdYes},
                   {QMessageBox::No, chartwndstr::kButtonNo, kIdNo},
                   {QMessageBox::Cancel, chartwndstr::kButtonCancel, kIdCancel}};
        break;
    case kMbYesNo:
        buttons = {{QMessageBox::Yes, chartwndstr::kButtonYes, kIdYes},
                   {QMessageBox::No, chartwndstr::kButtonNo, kIdNo}};
        break;
    default:
        buttons = {{QMessageBox::Ok, chartwndstr::kButtonOk, kIdOk}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons) set |= b.button;
    box.setStandardButtons(set);
    for (const Button& b : buttons)
        box.button(b.button)->setText(
            QString::fromStdString(TranslateText(trctx::kMessages, b.text)));
    box.setDefaultButton(buttons.front().button);
    // Esc answers Cancel where there is one, OK on a box with only OK; a yes/no box needs an answer.
    if (set & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (set == QMessageBox::Ok)
        box.setEscapeButton(QMessageBox::Ok);

    box.exec();
    const auto* clicked = box.clickedButton();
    for (const Button& b : buttons)
        if (clicked == box.button(b.button)) return b.answer;
    return (set & QMessageBox::Cancel) ? kIdCancel : buttons.front().answer;
}

void CChartWindowWidget::Notify(EChartChange kind)
{
    NotifyChartAccessibility(*this, kind);
    if (onNotify) onNotify(kind);
}

void CChartWindowWidget::Invalidate(bool /*bErase*/)
{
    // The whole picture is rendered anew anyway, so erasing makes no difference.
    m_bChartDirty = true;
    ++m_nPictureChanges;
    update();
}

void CChartWindowWidget::InvalidateSelection(bool /*bErase*/)
{
    // The chart stays as painted: only the marks are laid over it anew, at once, so only their
    // old and new places go to the screen.
    if (ScreenIsCurrent()) {
        const QRect old = m_marksBounds;
        RestoreChart(m_screenImage, old);
        m_marksBounds = DrawMarks(m_screenImage);
        const QRect changed = old | m_marksBounds;
        if (!changed.isEmpty()) update(changed);
        return;
    }
    m_bMarksDirty = true;
    update();
}

SIZE CChartWindowWidget::GetClientSize() const
{
    return SIZE{width(), height()};
}

void CChartWindowWidget::SetCapture()
{
    if (isVisible()) grabMouse();
}

void CChartWindowWidget::ReleaseCapture()
{
    if (QWidget::mouseGrabber() == this) releaseMouse();
}

void CChartWindowWidget::SetCursor(CursorKind kind)
{
    if (kind == m_cursorKind && testAttribute(Qt::WA_SetCursor)) return;
    m_cursorKind = kind;
    setCursor(ChartCursor(kind));
}

int CChartWindowWidget::TrackPopupMenu(int, POINT, unsigned)
{
    return 0;
}

int CChartWindowWidget::ShowContextMenu(const CPopupMenu& menu, POINT ptClient)
{
    QMenu popup(this);
    for (const CPopupMenuItem& item : menu.items) {
        if (item.separator) {
            popup.addSeparator();
            continue;
        }
        // "&" marks the mnemonic in both worlds; a literal "&&" stays one "&".
        QAction* action = popup.addAction(FromUtf8(item.text));
        action->setData(item.id);
        action->setEnabled(item.enabled);
    }
    QAction* chosen = popup.exec(mapToGlobal(QPoint(ptClient.x, ptClient.y)));
    return chosen ? chosen->data().toInt() : 0;
}

void CChartWindowWidget::FollowPixelRatio()
{
    // Read when the window is resized or shows on another screen, not at every measurement.
    if (ITextMeasurer* pMeasurer = m_pWnd->GetTextMeasurer())
        pMeasurer->SetPixelRatio(devicePixelRatioF());
}

CDeviceContext* CChartWindowWidget::GetClientDC()
{
    EnsureChartImage();
    if (!m_pClientDC) {
        m_pClientPainter = std::make_unique<QPainter>(&m_screenImage);
        m_pClientDC = std::make_unique<CBoundedPainterDC>(m_pClientPainter.get());
    }
    ++m_nClientDCUsers;
    return m_pClientDC.get();
}

void CChartWindowWidget::ReleaseClientDC(CDeviceContext* pDC)
{
    if (!pDC || pDC != m_pClientDC.get() || m_nClientDCUsers <= 0) return;
    if (--m_nClientDCUsers > 0) return;
    const QRect drawn = m_pClientDC->Bounds();
    const bool bWhole = m_pClientDC->IsWhole();
    m_pClientDC.reset();
    m_pClientPainter.reset();
    // An invalidation that came meanwhile is painted now; otherwise only what was drawn shows
    // anew (a drag frame does not send the whole window to the screen).
    if (bWhole || m_bChartDirty || m_bMarksDirty)
        update();
    else if (!drawn.isEmpty())
        update(drawn);
}

void CChartWindowWidget::UpdateWindow()
{
    if (isVisible())
        repaint();
    else
        EnsureChartImage();
}

// ---- In-place editor ------------------------------------------------------------------------------------

void CChartWindowWidget::ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                                           const std::string& text)
{
    m_pEditor->setFont(QFontFromLogFont(font));
    m_pEditor->setPlainText(FromUtf8(text));
    m_pEditor->Open(ToQRect(rcEditor));
    LayInplaceEditorBackground();
    m_pEditor->moveCursor(QTextCursor::End);
    m_pEditor->show();
    if (m_pEditor->isVisible()) m_pEditor->setFocus(Qt::OtherFocusReason);
}

void CChartWindowWidget::LayInplaceEditorBackground()
{
    const QRect rc = m_pEditor->Area();
    // The chart under the editor, without the title's own text, becomes its background: the
    // title seems edited in place and only what is typed shows. Only the part on the chart: a
    // title stretched to the pixel limits would ask for an image of hundreds of gigabytes.
    const QRect part = rc.intersected(rect());
    QBrush back;
    if (!part.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        QImage image(qCeil(part.width() * ratio), qCeil(part.height() * ratio),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            painter.translate(-part.topLeft());
            CQtPainterDC dc(&painter);
            PaintInplaceEditorBackground(dc, *m_pWnd);
        }
        back = QBrush(QPixmap::fromImage(image));
        // The brush starts at the editor's corner, which may lie off the chart.
        back.setTransform(
            QTransform::fromTranslate(part.left() - rc.left(), part.top() - rc.top()));
    }
    QPalette pal = m_pEditor->palette();
    pal.setBrush(QPalette::Base, back);
    pal.setColor(QPalette::Text, Qt::black);
    m_pEditor->setPalette(pal);
    m_pEditor->viewport()->setAutoFillBackground(true);
}

std::optional<std::string> CChartWindowWidget::GetInplaceEditorText() const
{
    return m_pEditor->toPlainText().toStdString();
}

void CChartWindowWidget::SetInplaceEditorText(const std::string& text)
{
    m_pEditor->setPlainText(FromUtf8(text));
    m_pEditor->moveCursor(QTextCursor::End);
}

void CChartWindowWidget::HideInplaceEditor()
{
    // Hiding moves the focus, which must not end the edit a second time.
    m_bHidingEditor = true;
    const bool hadFocus = m_pEditor->hasFocus();
    const bool wasShown = !m_pEditor->isHidden();
    m_pEditor->hide();
    m_pEditor->Open(QRect(0, 0, 0, 0));
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    m_bHidingEditor = false;
    // The chart under the editor shows again, with the committed title.
    if (wasShown) Invalidate(false);
}

// ---- Dialogs ------------------------------------------------------------------------------------

int CChartWindowWidget::RunFormatDialog(const CFormatTransfer& in, CFormatResult& out)
{
    std::unique_ptr<IFormatDialog> pDialog = CreateFormatDialog(in, this);
    if (!pDialog || pDialog->Dialog().exec() != QDialog::Accepted) return kIdCancel;
    pDialog->ReadResult(out);
    return kIdOk;
}

int CChartWindowWidget::RunChartWizard(int nChartType, int& nChosenType)
{
    return ExecChartWizard(nChartType, nChosenType, this);
}

int CChartWindowWidget::RunChartOptions(CChartOptions& opts)
{
    return ExecChartOptions(opts, this);
}

bool CChartWindowWidget::GetOpenFilePath(const std::vector<std::string>& filters, std::string& path)
{
    return GetOpenDataFilePath(this, filters, path);
}
