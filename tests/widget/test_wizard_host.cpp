// The chart window hosts the wizard and the chart options: both modal over the window, the
// wizard's next step leading to the options for the chosen type.
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/host/Menus.h"
#include "engine/window/ChartOptions.h"
#include "tests/widget/WidgetTestSupport.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartPreview.h"
#include "ui/dialogs/ChartWizardDialog.h"

using namespace widgettest;

TEST(WizardHost, NextLeadsToTheOptionsAndOkAppliesBoth)
{
    ChartWindowFixture f;
    bool bWizardModal = false;
    bool bOptionsModal = false;
    int nPreviewType = 0;
    // The options handler is registered from inside the wizard's handler, before PressNext, so it
    // is in place when the options dialog opens after the wizard closes.
    WhenShown(
        [] { return dynamic_cast<CDlg_ChartWizard*>(QApplication::activeModalWidget()); },
        [&](QWidget* w) {
            auto* wizard = static_cast<CDlg_ChartWizard*>(w);
            bWizardModal = w->isModal() && w->parentWidget() == &f.window;
            std::string error;
            EXPECT_TRUE(wizard->Answer("family", "3", error)) << error;
            EXPECT_TRUE(wizard->Answer("subtype", "2", error)) << error;
            // The options open once the wizard has closed.
            WhenShown(
                [] { return dynamic_cast<CDlg_ChartOption*>(QApplication::activeModalWidget()); },
                [&](QWidget* o) {
                    auto* options = static_cast<CDlg_ChartOption*>(o);
                    bOptionsModal = o->isModal() && o->parentWidget() == &f.window;
                    // Read while the options are open: the preview already shows the type chosen
                    // in the wizard, which the test expects to be 20 for family 3 and subtype 2.
                    nPreviewType = options->Options().Preview().GetChartType();
                    std::string why;
                    // Turning the legend off here is checked at the end by Find(kKindLegend)
                    // returning null.
                    EXPECT_TRUE(options->Answer("legend", "0", why)) << why;
                    EXPECT_TRUE(options->Answer("chartTitle", "Pie", why)) << why;
                    options->PressOk();
                });
            wizard->PressNext();
        });
    EXPECT_TRUE(f.Chart().OnCommand(kCmdChartType));
    // Lets queued events finish before the checks read the chart.
    QApplication::processEvents();
    EXPECT_TRUE(bWizardModal);
    EXPECT_TRUE(bOptionsModal);
    EXPECT_EQ(20, nPreviewType);
    EXPECT_EQ(20, f.Chart().GetChartType());
    EXPECT_EQ("Pie", f.Chart().GetChartTitle());
    EXPECT_EQ(nullptr, f.Find(kKindLegend));
}

TEST(WizardHost, OptionsCancelLeavesTheWindowsChart)
{
    ChartWindowFixture f;
    // Kept so the test can show that Cancel leaves the show flags as they were, even though
    // valueAxis was set to 0 in the dialog.
    const DWORD dwShow = f.Chart().GetShow();
    WhenShown([] { return dynamic_cast<CDlg_ChartOption*>(QApplication::activeModalWidget()); },
              [&](QWidget* o) {
                  auto* options = static_cast<CDlg_ChartOption*>(o);
                  std::string why;
                  EXPECT_TRUE(options->Answer("valueAxis", "0", why)) << why;
                  options->PressCancel();
              });
    EXPECT_TRUE(f.Chart().OnCommand(kCmdChartOptions));
    QApplication::processEvents();
    EXPECT_EQ(dwShow, f.Chart().GetShow());
    // The value axis is still there because the cancelled change was not applied.
    EXPECT_NE(nullptr, f.Find(kKindValueAxis));
}
