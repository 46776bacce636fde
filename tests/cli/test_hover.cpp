// @hover in scripts: the scene's "tooltip" is the read-out of what the last @hover found (null
// before any and over nothing), in the language of the run.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "engine/entities/RectEntity.h"
#include "engine/window/ChartWnd.h"
#include "tests/cli/ScriptControl.h"

namespace fs = std::filesystem;

namespace {

class HoverScript : public clitest::Control {
public:
    // Reads the "tooltip" member from a scene taken fresh on each call, so it shows the state
    // after the latest Run.
    QJsonValue Tooltip() { return Scene()["tooltip"]; }
    // The centre pixel of an entity of that kind, series and category.
    std::string CentreOf(int nKind, int nSeries, int nCategory)
    {
        CChartWnd& wnd = Wnd();
        // The first matching entity that is a CRectEntity wins; a matching entity of any other
        // class is skipped.
        for (CChartEntity* e : wnd.GetLayers())
            if (e->GetElementKind() == nKind && e->GetSeriesIndex() == nSeries &&
                e->GetCategoryIndex() == nCategory)
                if (auto* r = dynamic_cast<CRectEntity*>(e)) {
                    // The pixel rectangle comes from the current paint context, so the centre
                    // follows the window's layout; halving is integer, e.g. left 10 and right 31
                    // give 20.
                    const RECT rc = r->GetPixelRect(wnd.GetPaintContext());
                    return std::to_string((rc.left + rc.right) / 2) + " " +
                           std::to_string((rc.top + rc.bottom) / 2);
                }
        // When nothing matches, the text is still a well-formed coordinate pair for "@hover",
        // pointing off the window.
        return "-1 -1";
    }
};

std::string ReadAll(const fs::path& path)
{
    std::stringstream ss;
    // Binary mode keeps bytes untranslated; a file that cannot be opened yields an empty string.
    ss << std::ifstream(path, std::ios::binary).rdbuf();
    return ss.str();
}

}  // namespace

TEST(Hover, TheSceneSaysWhatTheLastHoverFound)
{
    HoverScript s;
    // SetLegendItem 2 names the series with index 1, so a read-out over that series shows "华东",
    // while series index 0 keeps its default "系列1".
    ASSERT_TRUE(s.Run("ReadDataFile \"sales.txt\" TRUE\nSetLegendItem 2 \"华东\"\nCreateChart\n"));
    EXPECT_TRUE(s.Tooltip().isNull());
    // The steps run in order on one scene; each hover replaces the read-out, so the null steps
    // show that hovering over nothing clears a previous one.
    const struct {
        const char* what;
        std::string where;
        QJsonValue tooltip;
    } steps[] = {
        {"a column", s.CentreOf(kKindDataPoint, 1, 2), QString::fromUtf8("华东, 3: 21")},
        {"the chart area", "2 2", QJsonValue::Null},
        {"a legend entry", s.CentreOf(kKindLegendText, 0, 0), QString::fromUtf8("系列1")},
        {"outside the window", "-40 900", QJsonValue::Null},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(s.Run("@hover " + step.where + "\n"));
        EXPECT_EQ(s.Tooltip(), step.tooltip);
    }
    // Nothing got selected by looking; a drag in progress reads nothing out.
    EXPECT_TRUE(s.Scene()["selection"].toArray().isEmpty());
    // Pressing on the column first starts a drag, and the hover at the same point then reads out
    // nothing.
    ASSERT_TRUE(s.Run("@down " + s.CentreOf(kKindDataPoint, 1, 2) + "\n@hover " +
                      s.CentreOf(kKindDataPoint, 1, 2) + "\n"));
    EXPECT_TRUE(s.Tooltip().isNull());
}

TEST(Hover, TheReadOutIsInTheLanguageOfTheRun)
{
    // A per-process folder keeps concurrent runs apart; removing it first clears anything left
    // behind.
    const fs::path dir = fs::temp_directory_path() / ("plotwell-hover-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = fs::path(PLOTWELL_TEST_SCRIPTS) / "hover.pws";
    for (const char* lang : {"en", "zh"}) {
        SCOPED_TRACE(lang);
        // Unsetting PLOTWELL_LANG leaves --lang as the only choice of language, and the "cd" makes
        // the script's scene files land in dir.
        const std::string cmd = "cd \"" + dir.string() + "\" && env -u PLOTWELL_LANG \"" +
                                PLOTWELL_EXE + "\" run \"" + script.string() + "\" --lang " + lang +
                                " --scene last.json >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const auto tooltip = [&](const char* file) {
            return QJsonDocument::fromJson(QByteArray::fromStdString(ReadAll(dir / file)))
                .object()["tooltip"];
        };
        // Only the series' name changes with the language; "3: 21" is the same in both.
        const bool bEnglish = std::string(lang) == "en";
        EXPECT_TRUE(tooltip("hover-nothing.json").isNull());
        EXPECT_EQ(tooltip("hover-column.json").toString(),
                  QString::fromUtf8(bEnglish ? "Series 2, 3: 21" : "系列2, 3: 21"));
        EXPECT_EQ(tooltip("last.json").toString(),
                  QString::fromUtf8(bEnglish ? "Series 3" : "系列3"));
    }
    fs::remove_all(dir);
}
