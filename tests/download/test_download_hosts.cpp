// Both hosts download: the chart window widget (its messages are message boxes) and the command
// line, whose @document sets the document address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "control/ChartWindow.h"
#include "control/PlotwellCtrl.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"
#include "tests/download/LocalHttpServer.h"
#include "tests/support/TempFiles.h"

using namespace downloadtest;
namespace fs = std::filesystem;

namespace {

// Two series over three categories; the last value, 7.25, is at table[1][2], which the checks
// below read.
const char* const kData = "2\n3\n1.5\n2\n-4\n10\n0\n7.25\n";

// parented starts as true and shown as false, so a box that never appears fails both the shown
// check and the not-parented check.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool parented = true;
    bool shown = false;
};

// Answers the next modal message box with OK, noting what it showed.
void AnswerNextBox(BoxSeen* seen)
{
    // The timer and the try counter live on the heap because the lambda runs after this function
    // returns. The lambda frees both once it stops.
    auto* timer = new QTimer;
    auto* tries = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box is modal, so the call under test blocks inside its event loop, and the timer
        // fires from there. At 10 ms a tick, 500 tries gives about 5 s for the box to appear.
        if (!box && ++*tries < 500) return;
        timer->stop();
        timer->deleteLater();
        delete tries;
        // After the last try without a box, nothing is recorded, so shown stays false and the
        // caller's assert catches it.
        if (!box) return;
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->parented = box->parentWidget() != nullptr;
        // Accepting closes the box and ends its modal loop, which lets the blocked call return.
        box->accept();
    });
    timer->start(10);
}

std::string Read(const fs::path& p)
{
    std::stringstream ss;
    ss << std::ifstream(p, std::ios::binary).rdbuf();
    return ss.str();
}

}  // namespace

// Relative names are resolved against the widget's document address, so "data.txt" against
// /dir/page.htm is expected to fetch /dir/data.txt.
TEST(DownloadHosts, TheWidgetResolvesAgainstItsDocumentAndShowsFailuresInUnownedBoxes)
{
    TempDir tmp;
    LocalHttpServer server;
    server.Route("/dir/data.txt", Answer(200, kData));
    CChartWindowWidget w;
    w.resize(320, 240);
    w.show();
    const fs::path folder = tmp.Path() / "dl";
    w.SetDownloadFolder(folder.string());
    EXPECT_EQ(w.GetDocumentUrl(), "");
    w.SetDocumentUrl(server.Url("/dir/page.htm"));
    EXPECT_EQ(w.GetDocumentUrl(), server.Url("/dir/page.htm"));

    EXPECT_TRUE(w.Chart().ReadDataFile("data.txt", FALSE));
    const CChartModel* m = w.Chart().GetModel();
    EXPECT_EQ(m->GetSeriesCount(), 2);
    EXPECT_EQ(m->GetCategoryCount(), 3);
    EXPECT_EQ(m->GetTable()[1][2], 7.25);
    // The downloaded file is gone once it has been read, though the folder itself exists.
    EXPECT_TRUE(fs::is_empty(folder));

    // A missing page: the box, and the table stays.
    BoxSeen seen;
    // This must be armed before the call, because the call does not return until the box is
    // closed.
    AnswerNextBox(&seen);
    // gone.txt has no route, so the server answers 404 and the widget shows the "nothing read"
    // message.
    EXPECT_FALSE(w.Chart().ReadDataFile("gone.txt", FALSE));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QString("获取网页内容"));
    EXPECT_EQ(seen.text, QString::fromStdString("没有读到" + server.Url("/dir/gone.txt") +
                                                "的内容或者读取错误"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    // The box is expected to have no parent widget.
    EXPECT_FALSE(seen.parented);
    EXPECT_EQ(m->GetSeriesCount(), 2);
    EXPECT_EQ(m->GetTable()[1][2], 7.25);
    EXPECT_TRUE(fs::is_empty(folder));

    // Lowered limits hold for the widget's downloads too.
    server.Route("/dir/big.txt", Answer(200, std::string(kData) + std::string(200, '\n')));
    CDownloadLimits limits;
    limits.nMaxBytes = 100;
    // The body is kData's 23 bytes plus 200 newlines, 223 bytes in all, which is over the 100-byte
    // limit.
    w.SetDownloadLimits(limits);
    BoxSeen big;
    AnswerNextBox(&big);
    EXPECT_FALSE(w.Chart().ReadDataFile("big.txt", FALSE));
    EXPECT_EQ(big.title, QString("获取网页内容"));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(DownloadHosts, TheControlForwardsItsDocumentAddressAndLimits)
{
    TempDir tmp;
    LocalHttpServer server;
    server.Route("/doc/data.txt", Answer(200, kData));
    server.Route("/doc/big.txt", Answer(200, std::string(kData) + std::string(200, '\n')));
    CPlotwellCtrl ctrl;
    std::vector<QString> messages;
    // Records only the caption and returns 1 for every message.
    ctrl.SetMessageHandler([&messages](const QString& caption, const QString&, unsigned) {
        messages.push_back(caption);
        return 1;
    });
    const fs::path folder = tmp.Path() / "dl";
    ctrl.SetDownloadFolder(QString::fromStdString(folder.string()));

    // The address is a property too: what a host sets by name the window resolves against.
    EXPECT_EQ(ctrl.GetDocumentUrl(), QString());
    const QString page = QString::fromStdString(server.Url("/doc/index.htm"));
    // For a Qt object, setProperty returns true only for a declared property, so true shows
    // documentUrl is a real property and not a dynamic one.
    EXPECT_TRUE(ctrl.setProperty("documentUrl", page));
    EXPECT_EQ(ctrl.GetDocumentUrl(), page);
    // The same address is expected to reach the chart window underneath as a std::string.
    EXPECT_EQ(ctrl.ChartWindow()->GetDocumentUrl(), page.toStdString());
    EXPECT_TRUE(ctrl.ReadDataFile(QStringLiteral("data.txt"), false));
    EXPECT_EQ(ctrl.Chart().GetModel()->GetTable()[1][2], 7.25);
    EXPECT_TRUE(messages.empty());

    CDownloadLimits limits;
    limits.nMaxBytes = 100;
    ctrl.SetDownloadLimits(limits);
    // 223 bytes against a 100-byte limit, so exactly one message is expected and the table keeps
    // 7.25.
    EXPECT_FALSE(ctrl.ReadDataFile(QStringLiteral("big.txt"), false));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString("获取网页内容"));
    EXPECT_EQ(ctrl.Chart().GetModel()->GetTable()[1][2], 7.25);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(DownloadHosts, TheCommandLineDownloadsAgainstTheScriptsDocument)
{
    TempDir tmp;
    LocalHttpServer server;
    server.Route("/dir/x.txt", Answer(200, kData));
    const fs::path run = tmp.Path() / "run";
    fs::create_directory(run);
    // The runtime folder is owner-only. XDG_RUNTIME_DIR points the child's downloads into
    // run/plotwell, which is checked at the end.
    fs::permissions(run, fs::perms::owner_all, fs::perm_options::replace);
    // The script sets the document, reads one routed and one unrouted name, creates the chart and
    // writes its scene to scene.json.
    const std::string script =
        tmp.Write("s.pws", "@document \"" + server.Url("/dir/page.htm") +
                               "\"\nReadDataFile \"x.txt\" 0\nReadDataFile \"missing.txt\" 0\n"
                               "CreateChart\n@scene \"" +
                               (tmp.Path() / "scene.json").string() + "\"\n");
    const fs::path out = tmp.Path() / "out.txt";
    const fs::path err = tmp.Path() / "err.txt";
    // env -u drops the proxy variables, so the child reaches the local server directly. Its stdout
    // and stderr go to files for the checks below.
    const std::string cmd = "env -u http_proxy -u HTTP_PROXY XDG_RUNTIME_DIR=\"" + run.string() +
                            "\" \"" + PLOTWELL_EXE + "\" run \"" + script + "\" >\"" +
                            out.string() + "\" 2>\"" + err.string() + "\"";
    // std::system returns a wait status, which is decoded with WIFEXITED and WEXITSTATUS; a failed
    // read still leaves the exit code at 0.
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << Read(err);
    // stdout carries one line per ReadDataFile, in script order.
    EXPECT_EQ(Read(out), "ReadDataFile -> TRUE\nReadDataFile -> FALSE\n");
    // The failure goes to stderr as "caption: text".
    EXPECT_NE(Read(err).find("获取网页内容: 没有读到" + server.Url("/dir/missing.txt") +
                             "的内容或者读取错误\n"),
              std::string::npos)
        << Read(err);
    // Both names were resolved against /dir/ of the script's document.
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/dir/x.txt", "/dir/missing.txt"}));
    // The chart holds the downloaded table; the download folder is empty again.
    const std::string scene = Read(tmp.Path() / "scene.json");
    // The first read's table reached the scene, and the failed second read did not replace it.
    EXPECT_NE(scene.find("7.25"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(run / "plotwell"));
}
