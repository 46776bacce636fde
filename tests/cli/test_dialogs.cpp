// Dialog answers: the script's queue, the offscreen window's dialogs (a fake format dialog with
// two keys on two tabs), their scene records and pictures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <sstream>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/TempFiles.h"

namespace {
// Tests how a script's @answer lines answer the dialogs that open during a run, in the order they
// open. Session installs a factory that builds the fake format dialog, then parses, validates and
// executes a script whose @answer lines queue answers. Format and File then open dialogs through
// the runner's services, and each dialog takes the next queued answer. Records reads the scene's
// "dialogs" array, and TakeDialogError returns a mismatch or a refused value together with the
// line of its @answer.
const char* const kFakeCaption = "图例项格式";

// A format dialog with a name field and an underline box; OK is refused while the name is
// empty, as a dialog that checks its fields would.
class CFakeFormatDialog : public IFormatDialog {
public:
    // Seeds both controls from the transfer. addTab and the layout reparent every widget under
    // m_dlg, which owns them. The buttons are never connected, so a dialog closes only through
    // PressOk or PressCancel.
    explicit CFakeFormatDialog(const CFormatTransfer& in)
    {
        m_dlg.setWindowTitle(QString::fromUtf8(kFakeCaption));
        auto* tabs = new QTabWidget(&m_dlg);
        m_name = new QLineEdit(QString::fromStdString(in.strName));
        m_underline = new QCheckBox("Underline");
        m_underline->setChecked(in.bUnderline);
        tabs->addTab(m_name, QString::fromUtf8("名称"));
        tabs->addTab(m_underline, QString::fromUtf8("字体"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        auto* layout = new QVBoxLayout(&m_dlg);
        layout->addWidget(tabs);
        layout->addWidget(buttons);
    }

    QDialog& Dialog() override { return m_dlg; }
    std::string Caption() const override { return m_dlg.windowTitle().toStdString(); }
    // Must match the labels given to addTab, because the scene's "tabs" record is compared against
    // these strings.
    std::vector<std::string> TabCaptions() const override { return {"名称", "字体"}; }
    std::vector<std::pair<std::string, std::string>> Values() const override
    {
        return {{"name", m_name->text().toStdString()},
                {"underline", m_underline->isChecked() ? "1" : "0"}};
    }
    // The name takes any text, even empty, while underline takes only "0" or "1". The error text
    // becomes the end of the run's reason, as in "underline=2: takes 0 or 1".
    bool Answer(const std::string& key, const std::string& value, std::string& error) override
    {
        if (key == "name") {
            m_name->setText(QString::fromStdString(value));
            return true;
        }
        if (key == "underline" && (value == "0" || value == "1")) {
            m_underline->setChecked(value == "1");
            return true;
        }
        error = key == "underline" ? "takes 0 or 1" : "no such control";
        return false;
    }
    // An empty name leaves the dialog open; the run reports this as "did not close on ok".
    void PressOk() override
    {
        if (!m_name->text().isEmpty()) m_dlg.accept();
    }
    void PressCancel() override { m_dlg.reject(); }
    // Sets bHasName every time it runs. The cancel test expects bHasName to stay false, so a
    // cancelled dialog's result is never read.
    void ReadResult(CFormatResult& out) const override
    {
        out.bHasName = true;
        out.strName = m_name->text().toStdString();
        out.bUnderline = m_underline->isChecked();
    }

private:
    QDialog m_dlg;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_underline = nullptr;
};

struct Session {
    // Relative file answers resolve against dir, so "data/a b.txt" becomes "/scripts/data/a
    // b.txt". The factory is installed before the script runs. ok is false if parsing, validation
    // or execution fails.
    explicit Session(const std::string& script, const std::string& dir = "/scripts")
        : runner(400, 300, dir)
    {
        runner.Services().m_dialogFactory = [](const CFormatTransfer& in) {
            return std::make_unique<CFakeFormatDialog>(in);
        };
        std::vector<CScriptStatement> st;
        CScriptError err;
        std::ostringstream out;
        ok = ParseScript(script, st, err) && runner.Validate(st, err) &&
             runner.Execute(st, err, out);
        EXPECT_TRUE(ok) << err.line << ": " << err.reason;
    }
    // Opens the fake format dialog seeded with a name.
    int Format(CFormatResult& out, const std::string& name = "系列1")
    {
        CFormatTransfer in = FormatDialogDefaults(kDlgLegendItemFormat);
        in.strName = name;
        return runner.Services().RunFormatDialog(in, out);
    }
    int Format()
    {
        CFormatResult out;
        return Format(out);
    }
    bool File(std::string& path)
    {
        return runner.Services().GetOpenFilePath({"Data Files (*.txt)", "All Files (*)"}, path);
    }
    // Holds one record per dialog opened, in opening order, including file dialogs.
    QJsonArray Records()
    {
        const std::string json = WriteScene(runner.Window(), runner.Services());
        return QJsonDocument::fromJson(QByteArray::fromStdString(json))
            .object()["dialogs"]
            .toArray();
    }

    CScriptRunner runner;
    bool ok = false;
};
}  // namespace

// Two spellings with the same result: the caption quoted with a separate quoted value, or the
// whole pair quoted with an explicit ok. Without ok or cancel, the answer closes with ok.
TEST(Dialogs, AnswersSetTheControlsInOrderAndPressOk)
{
    for (const char* script : {"@answer \"图例项格式\" name= \"华东 区\" underline=1\n",
                               "@answer 图例项格式 \"name=华东 区\" underline=1 ok\n"}) {
        Session s(script);
        CFormatResult out;
        EXPECT_EQ(s.Format(out), kIdOk) << script;
        EXPECT_TRUE(out.bHasName);
        EXPECT_EQ(out.strName, "华东 区");
        EXPECT_TRUE(out.bUnderline);
        EXPECT_FALSE(s.runner.Services().TakeDialogError());
        const QJsonArray records = s.Records();
        ASSERT_EQ(records.size(), 1);
        // What the dialog showed when it opened, before the answer.
        EXPECT_EQ(
            records[0].toObject(),
            QJsonObject(
                {{"caption", QString::fromUtf8(kFakeCaption)},
                 {"tabs", QJsonArray{QString::fromUtf8("名称"), QString::fromUtf8("字体")}},
                 {"shown", QJsonObject{{"name", QString::fromUtf8("系列1")}, {"underline", "0"}}},
                 {"result", "ok"}}));
    }
}

// The first Format takes the queued cancel. The second finds the queue empty and also cancels,
// without raising an error. Both are recorded as "cancel".
TEST(Dialogs, CancelledWhenAskedOrWhenNothingIsQueued)
{
    Session s("@answer 图例项格式 name=x cancel\n");
    for (int i = 0; i < 2; ++i) {
        CFormatResult out;
        EXPECT_EQ(s.Format(out), kIdCancel);
        EXPECT_FALSE(out.bHasName);
    }
    EXPECT_FALSE(s.runner.Services().TakeDialogError());
    const QJsonArray records = s.Records();
    ASSERT_EQ(records.size(), 2);
    for (const auto& r : records) EXPECT_EQ(r.toObject()["result"].toString(), "cancel");
}

// Each failure stops the run at its @answer's line; the dialog is cancelled and recorded.
TEST(Dialogs, WrongCaptionsAndRefusedValuesAreErrorsAtTheirAnswer)
{
    struct Case {
        const char* script;
        bool fileDialog;  // the dialog that opens
        int line;
        const char* reason;
    } cases[] = {
        {"# one\n@answer 图表标题格式 name=x\n", false, 2,
         "dialog \"图表标题格式\" expected, \"图例项格式\" opened"},
        {"@answer file \"a.txt\"\n", false, 1, "dialog \"file\" expected, \"图例项格式\" opened"},
        {"@answer 图例项格式\n", true, 1, "dialog \"图例项格式\" expected, \"file\" opened"},
        {"@answer 图例项格式 name=x colour=red\n", false, 1,
         "dialog \"图例项格式\": colour=red: no such control"},
        {"@answer 图例项格式 underline=2\n", false, 1,
         "dialog \"图例项格式\": underline=2: takes 0 or 1"},
        // Cancel closes after the pairs are set, so they are checked as for ok.
        {"@answer 图例项格式 name=x underline=2 cancel\n", false, 1,
         "dialog \"图例项格式\": underline=2: takes 0 or 1"},
        {"\n@answer 图例项格式 name=\"\"\n", false, 2, "dialog \"图例项格式\" did not close on ok"},
    };
    // fileDialog picks which kind of dialog opens, so a caption mismatch can be tested both ways.
    // Comment and blank lines still count toward the reported line.
    for (const auto& c : cases) {
        Session s(c.script);
        std::string path;
        if (c.fileDialog)
            EXPECT_FALSE(s.File(path)) << c.script;
        else
            EXPECT_EQ(s.Format(), kIdCancel) << c.script;
        auto err = s.runner.Services().TakeDialogError();
        ASSERT_TRUE(err) << c.script;
        EXPECT_EQ(err->line, c.line) << c.script;
        EXPECT_EQ(err->reason, c.reason);
        const QJsonArray records = s.Records();
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records[0].toObject()["result"].toString(), "cancel");
    }
}

TEST(Dialogs, FileAnswersAreRecordedWithTheirFilters)
{
    Session s("@answer file \"data/a b.txt\"\n@answer file cancel\n@answer file /abs/c.txt\n");
    std::string path;
    EXPECT_TRUE(s.File(path));
    EXPECT_EQ(path, "/scripts/data/a b.txt");
    EXPECT_FALSE(s.File(path));
    EXPECT_TRUE(s.File(path));
    EXPECT_EQ(path, "/abs/c.txt");
    const QJsonArray records = s.Records();
    ASSERT_EQ(records.size(), 3);
    const QJsonArray filters{"Data Files (*.txt)", "All Files (*)"};
    EXPECT_EQ(records[0].toObject(), QJsonObject({{"caption", "file"},
                                                  {"filters", filters},
                                                  {"result", "ok"},
                                                  {"path", "/scripts/data/a b.txt"}}));
    EXPECT_EQ(records[1].toObject(),
              QJsonObject({{"caption", "file"}, {"filters", filters}, {"result", "cancel"}}));
}

TEST(Dialogs, ADialogErrorStopsTheRunAfterTheStatement)
{
    Session s("@answer file cancel\n");
    EXPECT_EQ(s.Format(), kIdCancel);
    // Whatever opens later in the same statement is cancelled without taking an answer.
    s.runner.Services().QueueAnswer({7, false, kFakeCaption, {{"name", "y"}}, true, "ok", ""});
    EXPECT_EQ(s.Format(), kIdCancel);
    std::vector<CScriptStatement> st;
    CScriptError err;
    std::ostringstream out;
    ASSERT_TRUE(ParseScript("SetChartTitle \"a\"\nSetChartTitle \"b\"\n", st, err));
    EXPECT_FALSE(s.runner.Execute(st, err, out));
    EXPECT_EQ(err.line, 1);
    EXPECT_EQ(err.reason, "dialog \"file\" expected, \"图例项格式\" opened");
    EXPECT_EQ(s.runner.Window().GetChartTitle(), "a");
    EXPECT_EQ(s.runner.Services().m_answers.size(), 1u);
}

// When the factory returns null, the run cancels without a record or an error, and the queued
// answer stays unused.
TEST(Dialogs, AFactoryWithoutTheDialogCancelsWithoutARecord)
{
    Session s("@answer 图例项格式 name=x\n");
    s.runner.Services().m_dialogFactory = [](const CFormatTransfer&) {
        return std::unique_ptr<IFormatDialog>();
    };
    EXPECT_EQ(s.Format(), kIdCancel);
    EXPECT_TRUE(s.Records().isEmpty());
    EXPECT_EQ(s.runner.Services().m_answers.size(), 1u);
    EXPECT_FALSE(s.runner.Services().TakeDialogError());
}

// Pictures are written only on a successful Commit and numbered in scene order. Here 01 is the
// answered format dialog, 02 is the file dialog, which has no picture, and 03 is the format dialog
// cancelled on an empty queue, which is still pictured.
TEST(Dialogs, PicturesOfTheDialogsAsTheyOpenedAreWrittenOnCommit)
{
    TempDir tmp;
    const auto dir = tmp.Path() / "shots";
    Session s("@answer 图例项格式 name=x\n@answer file cancel\n");
    s.runner.SetDialogsFolder(dir.string());
    EXPECT_EQ(s.Format(), kIdOk);
    std::string path;
    EXPECT_FALSE(s.File(path));
    EXPECT_EQ(s.Format(), kIdCancel);
    EXPECT_FALSE(std::filesystem::exists(dir));  // nothing before the run succeeds
    std::string failed;
    ASSERT_TRUE(s.runner.Commit(failed)) << failed;
    // Numbered as the scene lists the dialogs: the file dialog has no picture.
    EXPECT_TRUE(std::filesystem::exists(dir / "01.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "02.png"));
    QImage shot(QString::fromStdString((dir / "03.png").string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 50);
    EXPECT_GT(shot.height(), 50);
}
