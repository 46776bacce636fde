// Random-event storm on the Qt chart window. For every gallery type a seeded stream of mouse
// presses, moves, releases, double clicks and right clicks (context menus answered with a random
// command, message boxes with OK, format dialogs with a few random values and OK or Cancel,
// file dialogs refused), typing into the title editor, resizes down to 1 x 1, type
// changes and data reloads goes to a real window; after every event the table, the selection and
// the geometry of every shape are checked.
//
// PLOTWELL_STORM_EVENTS sets the events per type, PLOTWELL_STORM_SEED the seed; a failure names
// both with the events that led to it, so a storm replays exactly.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "control/ChartWindow.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityDescription.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_fonts.h"
#include "ui/dialogs/AnswerableDialog.h"
#include "ui/dialogs/ChartWizardDialog.h"

namespace {

// These are the defaults used when PLOTWELL_STORM_EVENTS and PLOTWELL_STORM_SEED are unset or
// empty.
constexpr int kDefaultEvents = 400;
constexpr unsigned kDefaultSeed = 20240611;
constexpr int kFirstType = 1;
// Range excludes its upper bound, so the suite is instantiated with kLastType + 1 to cover types 1
// to 26.
constexpr int kLastType = 26;

int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    // An unset or empty variable gives the fallback. Text atoi cannot parse gives 0, for example
    // zero events.
    return v && *v ? std::atoi(v) : fallback;
}

// Data files the storm reloads: ordinary tables, signs, single values and extremes, and files
// that do not load (the window keeps its table and shows a message).
class CStormFiles {
public:
    CStormFiles()
    {
        // mkdtemp replaces the XXXXXX with a unique suffix and creates the directory.
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "plotwell-storm-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) m_dir = tmpl;
        // In each file the first two numbers multiply to the count of values that follow: sales 3
        // x 4 = 12, tall 8 x 2 = 16. invalid.txt has 0 rows and no values.
        const std::pair<const char*, const char*> files[] = {
            {"sales.txt", "3\n4\n120\n135\n150\n160\n90\n95\n110\n130\n60\n75\n80\n95\n"},
            {"signs.txt", "2\n3\n-4\n0\n2.5\n1e3\n-1e-3\n7\n"},
            {"one.txt", "1\n1\n5\n"},
            {"zeros.txt", "2\n2\n0\n0\n0\n0\n"},
            {"negative.txt", "2\n2\n-1\n-2\n-3\n-4\n"},
            {"wide.txt", "1\n12\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n"},
            {"tall.txt", "8\n2\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n"},
            {"tiny.txt", "2\n2\n1e-300\n2e-300\n-1e-300\n3e-300\n"},
            {"invalid.txt", "0\n3\n"},
        };
        for (const auto& [name, text] : files) {
            std::ofstream(m_dir / name) << text;
            m_paths.push_back((m_dir / name).string());
        }
        // missing.txt is listed but never written, so Reload can pick a path that does not exist.
        m_paths.push_back((m_dir / "missing.txt").string());
    }
    ~CStormFiles()
    {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::filesystem::remove_all(m_dir, ec);
    }
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::filesystem::path m_dir;
    std::vector<std::string> m_paths;
};

bool Same(double a, double b)
{
    // NaN == NaN is false, so two NaNs are matched explicitly. A NaN cell that was loaded as NaN
    // then does not count as a change.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Answers every context menu with a random enabled command (now and then Esc) and every message
// box with OK, as soon as it shows: they run their own event loops inside the event that opened
// them.
class CModalAnswerer : public QObject {
public:
    // Installed on qApp, the filter sees Show events for every object, including popups the chart
    // window creates. The destructor removes it again.
    explicit CModalAnswerer(std::mt19937& rng) : m_rng(rng) { qApp->installEventFilter(this); }
    ~CModalAnswerer() override { qApp->removeEventFilter(this); }

    int menus = 0;
    int commands = 0;
    int boxes = 0;
    int dialogs = 0;
    std::vector<std::string>* log = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // Returning false everywhere lets every event, Show included, go on to its target
        // unchanged.
        if (event->type() != QEvent::Show) return false;
        if (auto* menu = qobject_cast<QMenu*>(obj)) {
            ++menus;
            // The answer is posted with a zero timeout rather than given inside Show, so it runs
            // from the popup's own event loop. With the popup as context object, the call is
            // dropped if the popup is destroyed first.
            QTimer::singleShot(0, menu, [this, menu] { AnswerMenu(menu); });
        } else if (auto* box = qobject_cast<QMessageBox*>(obj)) {
            ++boxes;
            QTimer::singleShot(0, box, [this, box] { AnswerBox(box); });
        } else if (auto* dialog = qobject_cast<QDialog*>(obj); dialog && dialog->isModal()) {
            ++dialogs;
            QTimer::singleShot(0, dialog, [this, dialog] { AnswerDialog(dialog); });
        }
        return false;
    }

private:
    void AnswerMenu(QMenu* menu)
    {
        std::vector<QAction*> enabled;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isEnabled()) enabled.push_back(a);
        // If no command is usable, or once in six menus, the menu is dismissed with Esc.
        if (enabled.empty() || m_rng() % 6 == 0) {
            Note("menu: Esc");
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QAction* a = enabled[m_rng() % enabled.size()];
        // The logged name is the action's data, not its visible text.
        Note("menu: " + a->data().toString().toStdString());
        ++commands;
        // Making the action active and pressing Return triggers it the way a keyboard user would.
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    void AnswerBox(QMessageBox* box)
    {
        Note("box: " + box->text().toStdString());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // The fallback order is OK, then the default button, then the first button. A box with no
        // buttons is left as it is.
        if (!ok) ok = box->defaultButton();
        if (!ok && !box->buttons().isEmpty()) ok = box->buttons().front();
        if (ok) ok->click();
    }
    // Files are refused; other dialogs get a few random values, then OK or Cancel.
    void AnswerDialog(QDialog* dialog)
    {
        auto* answerable = dynamic_cast<IAnswerableDialog*>(dialog);
        // File dialogs, and any dialog without the IAnswerableDialog interface, are rejected.
        if (qobject_cast<QFileDialog*>(dialog) || !answerable) {
            Note("dialog: refused");
            dialog->reject();
            return;
        }
        Note("dialog: " + answerable->Caption());
        const auto values = answerable->Values();
        // Between 0 and 3 values are set, and a key may be picked more than once. Answer's result
        // and error text are ignored, so invalid values only exercise the dialog's own checks.
        for (int n = static_cast<int>(m_rng() % 4); n > 0 && !values.empty(); --n) {
            const std::string& key = values[m_rng() % values.size()].first;
            const std::string value = RandomValue(key);
            std::string error;
            Note("  " + key + "=" + value);
            (void)answerable->Answer(key, value, error);
        }
        auto* wizard = dynamic_cast<CDlg_ChartWizard*>(dialog);
        // One in three dialogs is cancelled. Otherwise a wizard gets Next half the time, and
        // everything else gets OK.
        if (m_rng() % 3 == 0)
            answerable->PressCancel();
        else if (wizard && m_rng() % 2 == 0) {
            Note("  next");
            wizard->PressNext();
        } else
            answerable->PressOk();
    }
    std::string RandomValue(const std::string& key)
    {
        const auto pick = [this](std::initializer_list<const char*> v) {
            return std::string(*(v.begin() + m_rng() % v.size()));
        };
        // Several lists include values a dialog may reject, such as "abc", "" or "99999999999" for
        // size.
        if (key == "border") return pick({"auto", "none", "custom"});
        if (key == "area") return pick({"auto", "none"});
        if (key == "lineStyle") return std::to_string(m_rng() % 5);
        if (key == "lineWidth") return std::to_string(1 + m_rng() % 6);
        if (key == "size") return pick({"6", "12", "72", "0", "abc", "", "99999999999"});
        if (key == "style") return pick({"Regular", "Bold", "Italic", "Bold Italic"});
        if (key == "strikeout" || key == "underline") return pick({"0", "1"});
        if (key == "face") return pick({"宋体", "DejaVu Sans", "No Such Face", ""});
        if (key == "name") return pick({"", "North", "一二三", "a\tb"});
        if (key == "family") return std::to_string(m_rng() % 7);
        if (key == "subtype") return std::to_string(m_rng() % 8);
        if (key == "chartTitle" || key == "valueTitle" || key == "categoryTitle")
            return pick({"", "Sales", "一二三", "a\nb"});
        if (key == "categoryAxis" || key == "valueAxis" || key == "valueGridlines" ||
            key == "categoryGridlines" || key == "legend" || key == "dataLabels")
            return pick({"0", "1", "2"});
        char rgb[8];
        // Keys not matched above get a colour string. The modulus keeps it to six hex digits, so
        // '#', six digits and the terminator fill the 8 bytes.
        std::snprintf(rgb, sizeof(rgb), "#%06X", static_cast<unsigned>(m_rng() % 0x1000000u));
        return rgb;
    }
    void Note(const std::string& s)
    {
        if (log) log->push_back("  " + s);
    }
    // This is a reference to the storm's generator, so dialog and menu answers draw from the same
    // seeded stream and a storm replays exactly.
    std::mt19937& m_rng;
};

class CStorm {
public:
    // Members are built in declaration order: the generator before the answerer that holds a
    // reference to it, and the answerer before the window. Its filter is therefore in place for
    // the window's whole life.
    CStorm(int nType, unsigned seed, const CStormFiles& files)
        : m_type(nType),
          m_rng(seed),
          m_files(files),
          m_modal(m_rng)
    {
        m_modal.log = &m_log;
        m_window.resize(440, 300);
        m_window.show();
        m_window.activateWindow();
        (void)QTest::qWaitForWindowExposed(&m_window);
        // sales.txt, the first path, is loaded and snapshotted before the gallery type is applied.
        Reload(0);
        Chart().SetChartType(static_cast<short>(m_type));
        Chart().CreateChart();
        QApplication::processEvents();
    }
    ~CStorm()
    {
        // A left button still held at the end is released while the window still exists.
        if (m_bLeftDown) Send(QEvent::MouseButtonRelease, Qt::LeftButton, m_last, Qt::NoButton);
    }

    // Runs the events; on the first broken invariant returns what broke, with the recent events.
    std::string Run(int nEvents)
    {
        for (m_nEvent = 0; m_nEvent < nEvents; ++m_nEvent) {
            Step();
            // Posted answers and repaints run before the checks, so each check sees the settled
            // result of the step.
            QApplication::processEvents();
            const std::string broken = CheckInvariants();
            if (!broken.empty()) return Report(broken);
        }
        return {};
    }

    const CModalAnswerer& Modal() const { return m_modal; }
    int Renders() const { return m_window.ChartRenderCount(); }
    int Typed() const { return m_nTyped; }

private:
    CChartWnd& Chart() { return m_window.Chart(); }
    int Rand(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    void Log(std::string s)
    {
        m_log.push_back(std::to_string(m_nEvent) + ": " + std::move(s));
        // When the log reaches 41 entries the oldest 10 are dropped. A report therefore shows the
        // last 31 to 40 lines, including answerer notes.
        if (m_log.size() > 40) m_log.erase(m_log.begin(), m_log.begin() + 10);
    }

    // A point on an entity (its described points, averaged) half of the time, otherwise
    // anywhere in or a little outside the window.
    QPoint RandomPoint()
    {
        std::vector<CChartEntity*> all;
        for (CChartEntity* e : Chart().GetLayers()) all.push_back(e);
        // Averaging two random described points, which may be the same point, gives a point on or
        // between them. Rand(5) - 2 adds up to 2 pixels of jitter.
        if (!all.empty() && Rand(2) == 0) {
            CEntityDescription d;
            DescribeEntity(*all[Rand(static_cast<int>(all.size()))], Chart().GetPaintContext(), d);
            if (!d.points.empty()) {
                const CGePoint2d& p = d.points[Rand(static_cast<int>(d.points.size()))];
                const CGePoint2d& q = d.points[Rand(static_cast<int>(d.points.size()))];
                const POINT px = Chart().WorldToPixel(CGePoint2d((p.x + q.x) / 2, (p.y + q.y) / 2));
                return QPoint(px.x + Rand(5) - 2, px.y + Rand(5) - 2);
            }
        }
        // x falls in -20 to width + 19 and y in -20 to height + 19.
        return QPoint(Rand(m_window.width() + 40) - 20, Rand(m_window.height() + 40) - 20);
    }

    void Send(QEvent::Type type, Qt::MouseButton button, QPoint pos, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // m_last feeds short drags and releases in place. sendEvent delivers the event
        // synchronously.
        m_last = pos;
        const QPointF local(pos);
        QMouseEvent ev(type, local, m_window.mapToGlobal(local), button, buttons, mods);
        QApplication::sendEvent(&m_window, &ev);
    }

    Qt::KeyboardModifiers RandomModifiers()
    {
        // Shift and Control each come one time in eight, with no modifier otherwise.
        switch (Rand(8)) {
        case 0:
            return Qt::ShiftModifier;
        case 1:
            return Qt::ControlModifier;
        default:
            return Qt::NoModifier;
        }
    }

    void Step()
    {
        // The shares are: press 14%, move 30%, release 12%, double click 6%, right click 7%,
        // typing 11%, resize 6%, type change 4%, reload 4% and command 6%.
        const int r = Rand(100);
        if (r < 14)
            Press();
        else if (r < 44)
            MoveMouse();
        else if (r < 56)
            ReleaseMouse();
        else if (r < 62)
            DoubleClick();
        else if (r < 69)
            RightClick();
        else if (r < 80)
            TypeIntoEditor();
        else if (r < 86)
            ResizeWindow();
        else if (r < 90)
            ChangeType();
        else if (r < 94)
            Reload(Rand(static_cast<int>(m_files.Paths().size())));
        else
            Command();
    }

    void Press()
    {
        // A press while the button is down becomes a release, so presses and releases never nest.
        if (m_bLeftDown) return ReleaseMouse();
        const QPoint p = RandomPoint();
        const Qt::KeyboardModifiers mods = RandomModifiers();
        Log("press " + Text(p) + (mods ? " +mod" : ""));
        m_bLeftDown = true;
        Send(QEvent::MouseButtonPress, Qt::LeftButton, p, Qt::LeftButton, mods);
    }
    void MoveMouse()
    {
        // Drags go a short way most of the time, sometimes anywhere.
        QPoint p = Rand(3) == 0 ? RandomPoint() : m_last + QPoint(Rand(61) - 30, Rand(61) - 30);
        Log("move " + Text(p));
        // The buttons state follows m_bLeftDown, so a move while pressed is a drag.
        Send(QEvent::MouseMove, Qt::NoButton, p, m_bLeftDown ? Qt::LeftButton : Qt::NoButton);
    }
    void ReleaseMouse()
    {
        const QPoint p = Rand(2) ? m_last : RandomPoint();
        Log("release " + Text(p));
        m_bLeftDown = false;
        Send(QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoButton);
    }
    void DoubleClick()
    {
        if (m_bLeftDown) ReleaseMouse();
        const QPoint p = RandomPoint();
        Log("double click " + Text(p));
        Send(QEvent::MouseButtonPress, Qt::LeftButton, p, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoButton);
        // This is the order in which Qt reports a double click: press, release, double click,
        // release.
        Send(QEvent::MouseButtonDblClick, Qt::LeftButton, p, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoButton);
    }
    void RightClick()
    {
        const QPoint p = RandomPoint();
        Log("right click " + Text(p));
        // A held left button stays in the buttons state during the right click.
        Send(QEvent::MouseButtonPress, Qt::RightButton, p,
             (m_bLeftDown ? Qt::LeftButton : Qt::NoButton) | Qt::RightButton);
        Send(QEvent::MouseButtonRelease, Qt::RightButton, p,
             m_bLeftDown ? Qt::LeftButton : Qt::NoButton);
    }
    // Types into an open editor (then Esc, Return or nothing); with none open, clicks a title
    // twice, which opens it.
    void TypeIntoEditor()
    {
        CInplaceEditorWidget* ed = m_window.Editor();
        if (ed->isVisible()) {
            static const char* const texts[] = {"x",
                                                "Sales 2024",
                                                "季度销售",
                                                "",
                                                "  ",
                                                "a\tb",
                                                "0123456789012345678901234567890123456789"};
            const QString text = QString::fromUtf8(texts[Rand(std::size(texts))]);
            Log("type \"" + text.toStdString() + "\"");
            ++m_nTyped;
            // As an input method delivers it: one key event carrying the text (QTest only
            // types ASCII).
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(ed, &press);
            switch (Rand(4)) {
            case 0:
                Log("  Esc");
                QTest::keyClick(ed, Qt::Key_Escape);
                break;
            case 1:
                Log("  Return");
                QTest::keyClick(ed, Qt::Key_Return);
                break;
            case 2:
                Log("  Backspace");
                QTest::keyClick(ed, Qt::Key_Backspace);
                break;
            default:
                break;
            }
            return;
        }
        // The held button is released first, so the title clicks are not read as part of a drag.
        if (m_bLeftDown) ReleaseMouse();
        std::vector<CChartEntity*> titles;
        for (CChartEntity* e : Chart().GetLayers()) {
            const int k = e->GetElementKind();
            if (k == kKindChartTitle || k == kKindValueAxisTitle || k == kKindCategoryAxisTitle)
                titles.push_back(e);
        }
        if (titles.empty()) return;
        CEntityDescription d;
        DescribeEntity(*titles[Rand(static_cast<int>(titles.size()))], Chart().GetPaintContext(),
                       d);
        // The click goes to the midpoint of the first two described points, converted to pixels.
        if (d.points.size() < 2) return;
        const POINT a = Chart().WorldToPixel(d.points[0]);
        const POINT b = Chart().WorldToPixel(d.points[1]);
        const QPoint c((a.x + b.x) / 2, (a.y + b.y) / 2);
        Log("title clicks " + Text(c));
        for (int i = 0; i < 2; ++i) {
            Send(QEvent::MouseButtonPress, Qt::LeftButton, c, Qt::LeftButton);
            Send(QEvent::MouseButtonRelease, Qt::LeftButton, c, Qt::NoButton);
            // Pending events run between the two clicks.
            QApplication::processEvents();
        }
    }
    void ResizeWindow()
    {
        // 440 x 300 appears twice, so the normal size comes up two times in seven.
        static const QSize sizes[] = {{1, 1},   {2, 3},     {1, 300},  {440, 1},
                                      {40, 30}, {440, 300}, {440, 300}};
        QSize s = sizes[Rand(std::size(sizes))];
        // One time in three a random size from 1 x 1 to 800 x 600 is used instead.
        if (Rand(3) == 0) s = QSize(1 + Rand(800), 1 + Rand(600));
        Log("resize " + std::to_string(s.width()) + "x" + std::to_string(s.height()));
        m_window.resize(s);
    }
    void ChangeType()
    {
        // Mostly back to the storm's own type; sometimes any number, unknown ones included.
        const int t = Rand(3) == 0 ? Rand(38) : m_type;
        Log("type " + std::to_string(t));
        Chart().SetChartType(static_cast<short>(t));
        Chart().CreateChart();
    }
    void Reload(int i)
    {
        const std::string& path = m_files.Paths()[i];
        Log("reload " + std::filesystem::path(path).filename().string());
        // Only a successful load refreshes the snapshot. After a failed load the window keeps its
        // table and the expectation stays. The chart is rebuilt either way.
        if (Chart().ReadDataFile(path, TRUE)) Snapshot();
        Chart().CreateChart();
    }
    // A menu command sent without a menu, as a host's own menu would.
    void Command()
    {
        // The ids are 32768 to 32789.
        const int id = 32768 + Rand(22);
        Log("command " + std::to_string(id));
        (void)Chart().OnCommand(id);
    }

    void Snapshot()
    {
        const CChartModel* m = Chart().GetModel();
        // m_loaded is the reference table that CheckInvariants compares against.
        m_loaded.assign(m->GetSeriesCount(), std::vector<double>(m->GetCategoryCount()));
        for (int i = 0; i < m->GetSeriesCount(); ++i)
            for (int j = 0; j < m->GetCategoryCount(); ++j) m_loaded[i][j] = m->GetCell(i, j);
    }

    // Finds the row the table lost, by exact values first (a value drag may have changed
    // others since), and forgets it.
    void DropClearedSeries(const CChartModel& m)
    {
        // Each candidate row k is tried by matching every other loaded row, in order, against the
        // model's rows. The exact pass runs first, and the second pass accepts any finite value.
        // If no row matches, nothing is erased and the size check reports it.
        for (bool bExact : {true, false})
            for (size_t k = 0; k < m_loaded.size(); ++k) {
                bool bSame = true;
                for (size_t r = 0, i = 0; bSame && r < m_loaded.size(); ++r) {
                    if (r == k) continue;
                    for (int j = 0; bSame && j < m.GetCategoryCount(); ++j) {
                        // i walks the model's rows while r walks the loaded rows, skipping k. With
                        // A, B, C loaded and A, C left, k = 1 matches.
                        const double v = m.GetCell(static_cast<int>(i), j);
                        bSame = j < static_cast<int>(m_loaded[r].size()) &&
                                (Same(v, m_loaded[r][j]) || (!bExact && std::isfinite(v)));
                    }
                    ++i;
                }
                if (bSame) {
                    m_loaded.erase(m_loaded.begin() + static_cast<long>(k));
                    return;
                }
            }
    }

    std::string CheckInvariants()
    {
        CChartWnd& c = Chart();
        const CChartModel* m = c.GetModel();
        // Clearing a data point deletes its series: one row fewer, the others in order.
        if (m->GetTable() && static_cast<int>(m_loaded.size()) == m->GetSeriesCount() + 1)
            DropClearedSeries(*m);
        if (m->GetTable()) {
            if (static_cast<int>(m_loaded.size()) != m->GetSeriesCount() ||
                (!m_loaded.empty() &&
                 static_cast<int>(m_loaded[0].size()) != m->GetCategoryCount()))
                return "the table changed its size without a reload";
            for (int i = 0; i < m->GetSeriesCount(); ++i)
                for (int j = 0; j < m->GetCategoryCount(); ++j) {
                    const double v = m->GetCell(i, j);
                    // Only non-finite values fail, and only if they were not loaded that way.
                    // Finite values may change through dragging.
                    if (!std::isfinite(v) && !Same(v, m_loaded[i][j]))
                        return "value " + std::to_string(i) + "," + std::to_string(j) + " became " +
                               std::to_string(v);
                }
        }
        std::unordered_set<const CChartEntity*> present;
        for (CChartEntity* e : c.GetLayers()) present.insert(e);
        // Entities are compared by pointer, so a selected or edited entity that was deleted and
        // rebuilt fails here.
        for (CChartEntity* e : c.GetSelection())
            if (!present.count(e)) return "a selected entity is not in the chart";
        if (c.GetEditEntity() && !present.count(c.GetEditEntity()))
            return "the edited entity is not in the chart";
        for (CChartEntity* e : c.GetLayers()) {
            CEntityDescription d;
            DescribeEntity(*e, c.GetPaintContext(), d);
            // Every layer's described points and numbers must be finite.
            for (const CGePoint2d& p : d.points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    return std::string("entity ") + e->GetClassName() + " of kind " +
                           std::to_string(e->GetElementKind()) + " has a non-finite point";
            for (const auto& [key, value] : d.numbers)
                if (!std::isfinite(value))
                    return std::string("entity ") + e->GetClassName() + " of kind " +
                           std::to_string(e->GetElementKind()) + " has a non-finite " + key;
        }
        return {};
    }

    std::string Report(const std::string& broken)
    {
        std::ostringstream s;
        // The report names the type and the event. The test adds the seed.
        s << broken << " (type " << m_type << ", event " << m_nEvent << ")\nlast events:\n";
        for (const std::string& e : m_log) s << "  " << e << "\n";
        return s.str();
    }
    static std::string Text(QPoint p)
    {
        return std::to_string(p.x()) + "," + std::to_string(p.y());
    }

    int m_type;
    std::mt19937 m_rng;
    const CStormFiles& m_files;
    CModalAnswerer m_modal;
    CChartWindowWidget m_window;
    std::vector<std::vector<double>> m_loaded;
    std::vector<std::string> m_log;
    QPoint m_last{0, 0};
    bool m_bLeftDown = false;
    int m_nEvent = 0;
    int m_nTyped = 0;
};

class StormTest : public ::testing::TestWithParam<int> {
protected:
    // The data files are created once and shared by all 26 instantiations.
    static void SetUpTestSuite() { s_files = new CStormFiles; }
    static void TearDownTestSuite()
    {
        delete s_files;
        s_files = nullptr;
    }
    static CStormFiles* s_files;
};
CStormFiles* StormTest::s_files = nullptr;

TEST_P(StormTest, EveryEventKeepsTheChartWhole)
{
    const int nType = GetParam();
    // Adding the type gives each type its own stream. The failure message subtracts it again, so
    // the printed value is what to set in PLOTWELL_STORM_SEED.
    const unsigned seed =
        static_cast<unsigned>(EnvInt("PLOTWELL_STORM_SEED", kDefaultSeed)) + nType;
    const int nEvents = EnvInt("PLOTWELL_STORM_EVENTS", kDefaultEvents);
    CStorm storm(nType, seed, *s_files);
    const std::string broken = storm.Run(nEvents);
    EXPECT_EQ(broken, "") << "seed " << seed - nType << " (PLOTWELL_STORM_SEED), " << nEvents
                          << " events";
    // These counts go into the test's recorded properties, for example in the XML output.
    RecordProperty("menus", storm.Modal().menus);
    RecordProperty("commands", storm.Modal().commands);
    RecordProperty("boxes", storm.Modal().boxes);
    RecordProperty("dialogs", storm.Modal().dialogs);
    RecordProperty("renders", storm.Renders());
    RecordProperty("typed", storm.Typed());
}

INSTANTIATE_TEST_SUITE_P(GalleryTypes, StormTest, ::testing::Range(kFirstType, kLastType + 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // Tests are named Type1 to Type26.
                             return "Type" + std::to_string(i.param);
                         });

}  // namespace

// The offscreen platform warns about every popup it cannot raise or grab for; the storm opens
// hundreds of menus.
QtMessageHandler g_defaultHandler = nullptr;
void QuietPopupWarnings(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    // Messages with this prefix are dropped, and all others go to the handler that was installed
    // before.
    if (msg.startsWith("This plugin does not support")) return;
    if (g_defaultHandler) g_defaultHandler(type, context, msg);
}

int main(int argc, char** argv)
{
    // The offscreen platform is used unless one is set. It must be chosen before QApplication is
    // constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The handler is installed before QApplication, so warnings raised during startup are filtered
    // too.
    g_defaultHandler = qInstallMessageHandler(QuietPopupWarnings);
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
