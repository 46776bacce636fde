// Shared pieces of the dialog tests: opening a format dialog seeded from transfer fields, reading
// one answer key, and acting on a modal window as soon as it appears.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "engine/host/FormatDialogs.h"
#include "ui/dialogs/FormatDialog.h"

namespace uitest {

// The dialog of in.nResource, seeded and initialised, not shown.
inline std::unique_ptr<CFormatDialogBase> Open(const CFormatTransfer& in)
{
    std::unique_ptr<IFormatDialog> dlg = CreateFormatDialog(in);
    return std::unique_ptr<CFormatDialogBase>(static_cast<CFormatDialogBase*>(dlg.release()));
}

inline std::unique_ptr<CFormatDialogBase> Open(int nResource)
{
    return Open(FormatDialogDefaults(nResource));
}

// The value of one answer key; "<none>" when the dialog does not have it.
inline std::string ValueOf(const IAnswerableDialog& dlg, const std::string& key)
{
    for (const auto& [k, v] : dlg.Values())
        if (k == key) return v;
    return "<none>";
}

// Runs action on the first widget that find() returns, as soon as it appears (a modal window
// running its own loop). Gives up after two seconds.
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    auto* ticks = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, find, action] {
        QWidget* w = find();
        if (w || ++*ticks > 200) {
            timer->stop();
            timer->deleteLater();
            delete ticks;
            if (w) action(w);
        }
    });
    timer->start(10);
}

inline QWidget* ActiveModal()
{
    return QApplication::activeModalWidget();
}

// The eleven format dialogs.
inline constexpr int kAllFormatDialogs[] = {
    kDlgChartTitleFormat, kDlgAxisTitleFormat,  kDlgAxisFormat,      kDlgChartAreaFormat,
    kDlgPlotAreaFormat,   kDlgGridlineFormat,   kDlgDataPointFormat, kDlgSeriesFormat,
    kDlgLegendFormat,     kDlgLegendItemFormat, kDlgLegendKeyFormat,
};

}  // namespace uitest
