// The host roles of a chart: a full host serves every role, a preview only its surface, and a
// chart without a host gets the null roles, which cancel every dialog instead of crashing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/host/NullChartHost.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

void BuildChart(CChartWnd& wnd)
{
    testsupport::FillTable(wnd, testsupport::CountingTable(3, 4));
    wnd.SetChartType(1);
    wnd.SetChartTitle("Quarterly");
    wnd.CreateChart();
}

// A fake scripted to say OK to everything: whatever reaches it leaves a record.
void ScriptAgreeingHost(FakeWindowServices& svc)
{
    svc.clientSize = {640, 480};
    svc.formatAnswers.push_back({});
    svc.fileAnswers.push_back(std::string("values.txt"));
    svc.wizardAnswers.push_back({kIdOk, 3});
    svc.optionsAnswers.push_back(
        {kIdOk, [](CChartOptions& opts) { opts.Preview().SetChartTitle("Changed"); }});
    svc.pictureSizeAnswers.push_back(std::make_pair(320, 240));
    svc.saveAnswers.push_back(std::string("chart.png"));
    svc.downloadResult = true;
    svc.downloadPath = "downloaded.txt";
}

void ExpectNoDialogReached(const FakeWindowServices& svc)
{
    EXPECT_TRUE(svc.formatDialogs.empty());
    EXPECT_TRUE(svc.fileDialogs.empty());
    EXPECT_TRUE(svc.wizardTypes.empty());
    EXPECT_TRUE(svc.optionsDialogs.empty());
    EXPECT_EQ(0, svc.pictureSizeDialogs);
    EXPECT_TRUE(svc.saveDialogs.empty());
    EXPECT_TRUE(svc.pictureWrites.empty());
    EXPECT_EQ(0, svc.prints);
    EXPECT_EQ(0, svc.previews);
    EXPECT_TRUE(svc.downloads.empty());
    EXPECT_TRUE(svc.discardedDownloads.empty());
}

struct HostCommand {
    const char* name;
    std::function<void(CChartWnd&)> run;
};

const HostCommand kCommands[] = {
    {"load data", [](CChartWnd& w) { w.LoadDataCommand(); }},
    {"chart wizard", [](CChartWnd& w) { w.ChartType(); }},
    {"wizard next", [](CChartWnd& w) { w.ChartWizardNext(3); }},
    {"chart options", [](CChartWnd& w) { w.ChartOption(); }},
    {"save as picture", [](CChartWnd& w) { w.SaveAsPicture(); }},
    {"print", [](CChartWnd& w) { w.PrintChart(); }},
    {"print preview", [](CChartWnd& w) { w.PrintPreview(); }},
    {"web data", [](CChartWnd& w) { EXPECT_FALSE(w.ReadDataFile("http://h/d.txt", FALSE)); }},
    {"format dialog",
     [](CChartWnd& w) {
         CFormatResult out;
         EXPECT_EQ(kIdCancel, w.RunFormatDialog(CFormatTransfer{}, out));
     }},
};

}  // namespace

TEST(ChartHost, ServicesServeEveryRoleUntilTakenAway)
{
    FakeWindowServices svc;
    CChartWnd wnd(&svc);
    EXPECT_EQ(&svc, wnd.GetServices());
    EXPECT_EQ(static_cast<IChartSurface*>(&svc), wnd.GetSurface());
    EXPECT_EQ(static_cast<IChartDialogs*>(&svc), &wnd.Dialogs());
    EXPECT_EQ(static_cast<IChartOutputs*>(&svc), &wnd.Outputs());
    EXPECT_EQ(static_cast<IChartDownloads*>(&svc), &wnd.Downloads());

    wnd.SetServices(nullptr);
    EXPECT_EQ(nullptr, wnd.GetServices());
    EXPECT_EQ(nullptr, wnd.GetSurface());
    EXPECT_EQ(&CNullChartDialogs::Instance(), &wnd.Dialogs());
    EXPECT_EQ(&CNullChartOutputs::Instance(), &wnd.Outputs());
    EXPECT_EQ(&CNullChartDownloads::Instance(), &wnd.Downloads());
}

// A preview's host: the surface is the fake, the other roles the null ones. Repaints and menus
// still reach the window; no command gets through to a dialog, a file or the network, and the
// chart stays as it was.
TEST(ChartHost, ASurfaceAloneRunsNoDialogs)
{
    for (const HostCommand& c : kCommands) {
        SCOPED_TRACE(c.name);
        FakeWindowServices svc;
        ScriptAgreeingHost(svc);
        CChartWnd wnd;
        wnd.SetHost(&svc, CNullChartDialogs::Instance(), CNullChartOutputs::Instance(),
                    CNullChartDownloads::Instance());
        EXPECT_EQ(nullptr, wnd.GetServices()) << "not a host of every role";
        BuildChart(wnd);
        EXPECT_EQ(640, wnd.GetClientRect().right) << "the surface gives the size";
        svc.Clear();

        c.run(wnd);
        ExpectNoDialogReached(svc);
        EXPECT_EQ(1, wnd.GetChartType());
        EXPECT_EQ("Quarterly", wnd.GetChartTitle());
        EXPECT_EQ(3, wnd.GetModel()->GetSeriesCount()) << "no data file was read";

        svc.Clear();
        wnd.Invalidate(true);
        EXPECT_EQ(1u, svc.invalidations.size()) << "repaints still reach the surface";
    }
}

// Without any host the same commands are cancelled quietly (the wizard's next step once
// reached for dialogs that were not there).
TEST(ChartHost, NoHostCancelsEveryCommand)
{
    for (const HostCommand& c : kCommands) {
        SCOPED_TRACE(c.name);
        CChartWnd wnd;
        wnd.SetClientSize(640, 480);
        BuildChart(wnd);
        c.run(wnd);
        EXPECT_EQ(1, wnd.GetChartType());
        EXPECT_EQ("Quarterly", wnd.GetChartTitle());
        EXPECT_EQ(3, wnd.GetModel()->GetSeriesCount());
    }
}

// The full host still gets each command through its role (the same script, answered).
TEST(ChartHost, AFullHostAnswersThroughEachRole)
{
    FakeWindowServices svc;
    ScriptAgreeingHost(svc);
    CChartWnd wnd(&svc);
    BuildChart(wnd);
    svc.Clear();

    wnd.ChartType();
    ASSERT_EQ(1u, svc.wizardTypes.size());
    EXPECT_EQ(3, wnd.GetChartType());
    wnd.SaveAsPicture();
    EXPECT_EQ(1, svc.pictureSizeDialogs);
    ASSERT_EQ(1u, svc.pictureWrites.size());
    EXPECT_EQ("chart.png", svc.pictureWrites[0].path);
    EXPECT_EQ(320, svc.pictureWrites[0].nWidth);
    wnd.PrintChart();
    EXPECT_EQ(1, svc.prints);
}
