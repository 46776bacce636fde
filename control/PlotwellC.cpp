// The C interface over the control and its dispatch table.
#include "control/plotwell.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "control/PictureWriter.h"
#include "control/PlotwellCtrl.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartPrint.h"
#include "engine/window/ChartWnd.h"

namespace {

// The application the interface started, when the program had none. It lives as long as the
// process: Qt cannot start a second one after the first is gone.
QApplication* g_pApp = nullptr;

// An existing application is used only if it is a QApplication, which widgets need; a core or GUI
// application alone makes this false, so pw_create returns null.
bool EnsureApplication()
{
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance());
    // No screen to show on: draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "plotwell";
    static char* argv[] = {name, nullptr};
    g_pApp = new QApplication(argc, argv);
    return true;
}

bool IsOffscreen()
{
    // True only when Qt runs on the platform named "offscreen", whether that was set here or by
    // the environment.
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Nobody can answer a dialog on the offscreen platform: each one that opens is cancelled at
// once, so a call that opens one returns instead of waiting for ever.
class CDialogCanceller : public QObject {
public:
    // Only Show events of modal dialogs are acted on. The reject is queued with a zero-delay
    // timer, so it runs once control returns to an event loop, which for a dialog opened with exec
    // is its own loop. With the dialog as context object the queued call is dropped if the dialog
    // is gone first. Returning false lets every event go on to its target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dlg = qobject_cast<QDialog*>(watched); dlg && dlg->isModal())
                QTimer::singleShot(0, dlg, [dlg] { dlg->reject(); });
        return false;
    }
};

// A string with a null pointer, or an unknown type tag, sets ok to false; PW_EMPTY gives an empty
// value and counts as valid.
CDispValue FromC(const pw_value& v, bool& ok)
{
    ok = true;
    switch (v.type) {
    case PW_BOOL:
        return CDispValue::Bool(v.v.b != 0);
    case PW_SHORT:
        return CDispValue::Short(v.v.s);
    case PW_LONG:
        return CDispValue::Long(v.v.l);
    case PW_DOUBLE:
        return CDispValue::Double(v.v.d);
    case PW_STRING:
        if (!v.v.str) break;
        return CDispValue::String(v.v.str);
    case PW_EMPTY:
        return {};
    }
    ok = false;
    return {};
}

// Any dispatch status not listed maps to PW_FAILED.
pw_status StatusOf(EDispStatus s)
{
    switch (s) {
    case EDispStatus::kOk:
        return PW_OK;
    case EDispStatus::kUnknownMember:
        return PW_NO_SUCH_MEMBER;
    case EDispStatus::kBadParamCount:
        return PW_BAD_PARAM_COUNT;
    case EDispStatus::kTypeMismatch:
        return PW_TYPE_MISMATCH;
    }
    return PW_FAILED;
}

}  // namespace

// The handle the C caller holds. ctrl is the widget; canceller exists only on the offscreen
// platform; lastError is rewritten by every call that takes a control; lastMessage records the
// last box shown when no callback is set; messageFn and messageUser are that callback and its user
// pointer.
struct pw_control {
    std::unique_ptr<CPlotwellCtrl> ctrl;
    std::unique_ptr<CDialogCanceller> canceller;
    std::string lastError;
    std::string lastMessage;
    pw_message_fn messageFn = nullptr;
    void* messageUser = nullptr;
};

namespace {

// Every call that takes a control leaves its outcome there: the reason of a failure, or nothing
// after a success, so pw_last_error never shows an older call's reason.
pw_status Fail(pw_control* c, pw_status status, std::string reason)
{
    // With a null control the status is still returned, but no reason is recorded anywhere.
    if (c) c->lastError = std::move(reason);
    return status;
}

pw_status Succeed(pw_control* c)
{
    // Needs a non-null control; every caller checks that first.
    c->lastError.clear();
    return PW_OK;
}

// A side the control can be laid out and rendered at: the picture export's limits.
bool IsSizeAllowed(int width, int height)
{
    return IsPictureSizeAllowed(width, height);
}

std::string SizeReason(int width, int height)
{
    // E.g. a width of 0 gives "size 0 x 50 is outside 1 to " followed by kMaxPictureSide.
    return "size " + std::to_string(width) + " x " + std::to_string(height) + " is outside 1 to " +
           std::to_string(kMaxPictureSide);
}

// 1-based, as SetDataVal.
bool InTable(const pw_control& c, int series, int category)
{
    // False when there is no table; otherwise both indices must lie in 1 to the count, so series 0
    // is always out.
    const CChartModel& m = *c.ctrl->Chart().GetModel();
    return m.GetTable() && series >= 1 && series <= m.GetSeriesCount() && category >= 1 &&
           category <= m.GetCategoryCount();
}

std::string CellReason(const pw_control& c, int series, int category)
{
    // The counts come from the public getters, which give 0 without a table, e.g. "(the table has
    // 0 x 0)".
    return "no value at series " + std::to_string(series) + ", category " +
           std::to_string(category) + " (the table has " + std::to_string(pw_series_count(&c)) +
           " x " + std::to_string(pw_category_count(&c)) + ")";
}

template <class Lookup>
pw_status Call(pw_control* c, Lookup lookup, const pw_value* args, int nargs, pw_value* result)
{
    // The result is reset first, so even an early failure leaves it PW_EMPTY.
    if (result) *result = pw_value{PW_EMPTY, {0}};
    if (!c) return PW_BAD_ARGUMENT;
    // nargs 0 with a null array is accepted; any positive count needs an array.
    if (nargs < 0 || (nargs > 0 && !args))
        return Fail(c, PW_BAD_ARGUMENT,
                    "no argument array for " + std::to_string(nargs) + " arguments");
    std::vector<CDispValue> values;
    for (int i = 0; i < nargs; ++i) {
        bool ok = false;
        values.push_back(FromC(args[i], ok));
        // Conversion stops at the first invalid value and names it counting from 1.
        if (!ok)
            return Fail(c, PW_BAD_ARGUMENT,
                        "argument " + std::to_string(i + 1) + " has no valid value");
    }
    // lookup is either an int dispid or a string_view name, so one body serves pw_call and
    // pw_call_name.
    const CDispResult r = c->ctrl->Invoke(lookup, values);
    if (!r.Ok()) return Fail(c, StatusOf(r.status), r.message);
    // Only BOOL results are copied out; members without a result leave the caller's result
    // PW_EMPTY.
    if (result && r.value.Type() == EDispType::kBool) {
        result->type = PW_BOOL;
        result->v.b = r.value.AsBool() ? 1 : 0;
    }
    return Succeed(c);
}

}  // namespace

extern "C" {

pw_control* pw_create(int width, int height)
{
    // The size is checked before any application is started, so a bad size creates nothing.
    if (!IsSizeAllowed(width, height) || !EnsureApplication()) return nullptr;
    auto c = std::make_unique<pw_control>();
    c->ctrl = std::make_unique<CPlotwellCtrl>();
    pw_control* raw = c.get();
    // raw stays valid for the handler because the handler belongs to ctrl, which is destroyed
    // along with the pw_control.
    c->ctrl->SetMessageHandler([raw](const QString& caption, const QString& text, unsigned type) {
        const std::string cap = caption.toStdString();
        const std::string txt = text.toStdString();
        // With a callback set, its return value is the box's answer and nothing is stored in
        // lastMessage.
        if (raw->messageFn) return raw->messageFn(raw->messageUser, cap.c_str(), txt.c_str(), type);
        raw->lastMessage = cap + ": " + txt;
        // Without a callback the low four bits of type pick the answer: type 0x24, say, has low
        // bits 4 and gets 7.
        switch (type & 0x0Fu) {
        case 0x1u:
        case 0x3u:
        case 0x5u:
            return 2;  // Cancel
        case 0x4u:
            return 7;  // No
        default:
            return 1;  // OK
        }
    });
    if (IsOffscreen()) {
        // Installed on the whole application so it sees the Show event of every dialog, whichever
        // widget opens it.
        c->canceller = std::make_unique<CDialogCanceller>();
        QCoreApplication::instance()->installEventFilter(c->canceller.get());
    }
    // Shown, but never on a screen: the control gets its resize and paint events as a
    // visible one does.
    c->ctrl->setAttribute(Qt::WA_DontShowOnScreen);
    // Sized before it is shown, so its first resize and paint already use the requested size.
    c->ctrl->resize(width, height);
    c->ctrl->show();
    // Ownership passes to the caller; only pw_destroy frees it.
    return c.release();
}

void pw_destroy(pw_control* control)
{
    if (!control) return;
    // The filter is taken off the application before the control that owns it is deleted.
    if (control->canceller && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(control->canceller.get());
    delete control;
}

pw_status pw_resize(pw_control* control, int width, int height)
{
    if (!control) return PW_BAD_ARGUMENT;
    if (!IsSizeAllowed(width, height))
        return Fail(control, PW_BAD_ARGUMENT, SizeReason(width, height));
    // Only a size that passed the check is applied; a refused one leaves the current size.
    control->ctrl->resize(width, height);
    return Succeed(control);
}

pw_status pw_call(pw_control* control, int dispid, const pw_value* args, int nargs,
                  pw_value* result)
{
    // Passing the int dispid selects the dispid lookup inside Call.
    return Call(control, dispid, args, nargs, result);
}

pw_status pw_call_name(pw_control* control, const char* name, const pw_value* args, int nargs,
                       pw_value* result)
{
    if (!name) {
        // Resets the result as Call would, so a missing name looks like any other failed call.
        if (result) *result = pw_value{PW_EMPTY, {0}};
        return Fail(control, PW_BAD_ARGUMENT, "no member name");
    }
    return Call(control, std::string_view(name), args, nargs, result);
}

const char* pw_last_error(const pw_control* control)
{
    // The pointer stays valid until the next call on this control changes lastError, or until the
    // control is destroyed.
    return control ? control->lastError.c_str() : "";
}

int pw_dispid(const char* name)
{
    // 0 for a null name or one not in the table.
    const CDispMember* m = name ? FindDispMember(std::string_view(name)) : nullptr;
    return m ? m->dispid : 0;
}

const char* pw_describe(void)
{
    // Built on the first call and kept for the process, so the returned pointer never goes stale.
    static const std::string json = DescribeDispatchJson();
    return json.c_str();
}

pw_status pw_render(pw_control* control, const char* path, int window_look)
{
    if (!control) return PW_BAD_ARGUMENT;
    if (!path) return Fail(control, PW_BAD_ARGUMENT, "no path");
    // The picture takes the control's current size, so call pw_resize first to render at another
    // size.
    const QSize size = control->ctrl->size();
    std::vector<std::uint8_t> bytes;
    // The extension must be one of the four, since PictureFormatOfPath would treat any other as a
    // bitmap. Encoding happens before the file is opened, so a failed render leaves an existing
    // file untouched; window_look nonzero gives the window's own look.
    if (!IsPictureExtension(path) ||
        !EncodePicture(control->ctrl->Chart(), size.width(), size.height(), window_look != 0,
                       PictureFormatOfPath(path), bytes)) {
        return Fail(control, PW_FAILED, std::string("cannot render ") + path);
    }
    FILE* f = std::fopen(path, "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The fclose result counts too, so an error on the final flush is reported.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) return Fail(control, PW_FAILED, std::string("cannot write ") + path);
    return Succeed(control);
}

pw_status pw_set_table(pw_control* control, int series, int categories)
{
    if (!control) return PW_BAD_ARGUMENT;
    // Counts below 1 are refused before the size limit is checked, each with its own reason.
    if (series < 1 || categories < 1)
        return Fail(control, PW_BAD_ARGUMENT,
                    "a table of " + std::to_string(series) + " x " + std::to_string(categories) +
                        " is not possible (each count at least 1)");
    if (!IsAcceptableTableSize(series, categories))
        return Fail(control, PW_BAD_ARGUMENT, TableTooLargeText(series, categories));
    if (!control->ctrl->Chart().GetModel()->CreateTable(series, categories, true))
        return Fail(control, PW_FAILED, TableNoMemoryText(series, categories));
    return Succeed(control);
}

pw_status pw_set_value(pw_control* control, int series, int category, double value)
{
    if (!control) return PW_BAD_ARGUMENT;
    if (!control->ctrl->Chart().GetModel()->SetCell(series, category, value))
        return Fail(control, PW_BAD_ARGUMENT, CellReason(*control, series, category));
    return Succeed(control);
}

pw_status pw_get_value(pw_control* control, int series, int category, double* value)
{
    if (!control) return PW_BAD_ARGUMENT;
    if (!value) return Fail(control, PW_BAD_ARGUMENT, "no place for the value");
    // The range is checked here because GetCell takes 0-based indices: series 1, category 1 reads
    // GetCell(0, 0).
    if (!InTable(*control, series, category))
        return Fail(control, PW_BAD_ARGUMENT, CellReason(*control, series, category));
    *value = control->ctrl->Chart().GetModel()->GetCell(series - 1, category - 1);
    return Succeed(control);
}

int pw_series_count(const pw_control* control)
{
    const CChartModel* m = control ? control->ctrl->Chart().GetModel() : nullptr;
    // 0 for a null control or when no table exists.
    return m && m->GetTable() ? m->GetSeriesCount() : 0;
}

int pw_category_count(const pw_control* control)
{
    const CChartModel* m = control ? control->ctrl->Chart().GetModel() : nullptr;
    return m && m->GetTable() ? m->GetCategoryCount() : 0;
}

void pw_set_message_callback(pw_control* control, pw_message_fn fn, void* user)
{
    if (!control) return;
    // Passing a null fn brings back the built-in answers and the recording of lastMessage.
    control->messageFn = fn;
    control->messageUser = user;
}

const char* pw_last_message(const pw_control* control)
{
    // After a box with no callback set, this holds "caption: text"; a callback leaves it as it
    // was.
    return control ? control->lastMessage.c_str() : "";
}

}  // extern "C"
