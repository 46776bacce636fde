// In-place title editing through scripted window services: where the editor opens, with which
// font, what a commit writes into the title and its box, and what abandoning keeps.
#include <gtest/gtest.h>

#include <string>

#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "platform/recording_dc.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

class InplaceEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client size is set before CreateChart because the layout mapping that PixelBox and
        // every pixel check rely on is built from it; a 440 by 300 client matches the recording DC
        // below.
        services.clientSize = SIZE{440, 300};
        testsupport::FillTable(wnd, {{11, 12, 13}, {21, 22, 23}});
        wnd.CreateChart();
        // The recording DC becomes the client DC that the edit frame is drawn on, and Clear runs
        // last so the editor shows, invalidations and counters each test checks start empty after
        // the setup's own chart build.
        services.clientDC = &dc;
        services.Clear();
    }

    // Returns the first layer entity of the given kind, or nullptr when none exists or when that
    // entity is not a CTextEntity, since dynamic_cast yields null then.
    CTextEntity* Title(int nKind)
    {
        for (CChartEntity* e : wnd.GetLayers())
            if (e->GetElementKind() == nKind) return dynamic_cast<CTextEntity*>(e);
        return nullptr;
    }
    // Converts the entity's world bounding box to client pixels with the window's own mapping, the
    // same box the editor placement and frame are compared against.
    RECT PixelBox(CChartEntity* e)
    {
        CGeBox2d box;
        e->GetBoundingBox(box);
        return wnd.WorldBoxToRect(box);
    }

    // services is declared before wnd, so members are built in that order and the fake already
    // exists when wnd receives its address.
    FakeWindowServices services;
    CChartWnd wnd{&services};
    CRecordingDC dc{440, 300};
};

// Worked example: if the title box spans pixels 100 to 180 across, the editor opens from 103 to
// 180 + 300 + 1 + 3 = 484, while the frame spans 100 to 480.
TEST_F(InplaceEditTest, OpensOverTheTitleWiderBy300WithAFontFromTheBox)
{
    CTextEntity* title = Title(kKindChartTitle);
    ASSERT_NE(title, nullptr);
    const RECT r = PixelBox(title);

    wnd.BeginInplaceEdit(title, kKindChartTitle);

    EXPECT_EQ(wnd.GetEditEntity(), title);
    EXPECT_EQ(wnd.GetEditTarget(), kKindChartTitle);
    ASSERT_EQ(services.editorShows.size(), 1u);
    const auto& shown = services.editorShows[0];
    EXPECT_EQ(shown.text, wnd.GetChartTitle());
    // The editor: the title's box widened by 300, one pixel wider, 3 pixels to the right.
    EXPECT_EQ(shown.rc.left, r.left + 3);
    EXPECT_EQ(shown.rc.right, r.right + 300 + 1 + 3);
    EXPECT_EQ(shown.rc.top, r.top);
    EXPECT_EQ(shown.rc.bottom, r.bottom);
    // The font height is the box's pixel height and its width half of it with integer division, so
    // an odd height of 19 would give a width of 9.
    const LONG h = r.bottom - r.top;
    EXPECT_EQ(shown.font.lfHeight, h);
    EXPECT_EQ(shown.font.lfWidth, h / 2);
    EXPECT_EQ(shown.font.lfWeight, FW_NORMAL);
    EXPECT_EQ(shown.font.lfPitchAndFamily, 0x20);
    EXPECT_EQ(shown.font.lfCharSet, 0);
    EXPECT_STREQ(shown.font.lfFaceName, "宋体");
    EXPECT_TRUE(services.editorVisible);

    // Repainted with erasing and painted at once before the editor copies the pixels, then
    // invalidated again; the mouse is released.
    ASSERT_GE(services.invalidations.size(), 2u);
    // The first invalidation erases and the last does not, and exactly one UpdateWindow shows the
    // repaint happened synchronously before the editor appears.
    EXPECT_TRUE(services.invalidations.front());
    EXPECT_FALSE(services.invalidations.back());
    EXPECT_EQ(services.updateWindowCount, 1);
    EXPECT_EQ(services.releaseCount, 1);

    // The red frame around the widened box, drawn straight onto the window.
    const auto frames = dc.RecordsOf(DcOp::FrameRect);
    // Only one frame is drawn; it has neither the extra pixel nor the 3 pixel shift of the editor.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect.left, r.left);
    EXPECT_EQ(frames[0].rect.top, r.top);
    EXPECT_EQ(frames[0].rect.right, r.right + 300);
    EXPECT_EQ(frames[0].rect.bottom, r.bottom);
    EXPECT_EQ(frames[0].brush.crColor, 0x000000FFu);
    // The client DC taken for the frame is released exactly once.
    EXPECT_EQ(services.clientDCReleases, 1);
}

// Builds a standalone title whose corners are 18 pixel units apart in y, so the font rule is
// checked on a known height: 18 gives 18 by 9.
TEST_F(InplaceEditTest, EighteenPixelBoxGivesAnEighteenByNineFont)
{
    // A title box exactly 18 pixels high in the chart's mapping.
    const double upx = wnd.LayoutResults().GetMapping().GetUnitsPerPixelX();
    const double upy = wnd.LayoutResults().GetMapping().GetUnitsPerPixelY();
    // Corner 1 has the larger y, so it is the top edge; the x extent of 40 pixels does not affect
    // the font.
    CTextEntity text(CGePoint2d(0, 100 * upy), CGePoint2d(40 * upx, 82 * upy), "abc");
    const RECT r = PixelBox(&text);
    ASSERT_EQ(r.bottom - r.top, 18);
    wnd.BeginInplaceEdit(&text, kKindChartTitle);
    ASSERT_EQ(services.editorShows.size(), 1u);
    EXPECT_EQ(services.editorShows[0].font.lfHeight, 18);
    EXPECT_EQ(services.editorShows[0].font.lfWidth, 9);
    // Cancelling closes the editor opened on a stack entity before that entity goes out of scope.
    wnd.CancelInplaceEdit();
}

struct CommitCase {
    int nTarget;
    const char* typed;
    int nBytes;  // double-byte count of typed
};

class InplaceCommitTest : public InplaceEditTest,
                          public ::testing::WithParamInterface<CommitCase> {};

// Worked example: if the editor's font width were 9, committing "Region A" (8 bytes) would set the
// right edge to c1.x + (8 * 9 + 10) * upx, that is 82 pixels from the left edge.
TEST_P(InplaceCommitTest, CommitWritesTheTitleFieldAndFitsTheBox)
{
    const CommitCase& c = GetParam();
    CTextEntity* title = Title(c.nTarget);
    ASSERT_NE(title, nullptr);
    // All three labels are captured first so each check can demand that only the targeted label
    // changes.
    const std::string chart = wnd.GetChartTitle();
    const std::string value = wnd.GetDataAxisLabel();
    const std::string category = wnd.GetSortAxisLabel();
    const CGePoint2d c1 = title->GetCorner1();
    const CGePoint2d c2 = title->GetCorner2();

    wnd.BeginInplaceEdit(title, c.nTarget);
    // The width rule uses the font the editor opened with, so it is read from the first show
    // before the commit.
    const LONG lfWidth = services.editorShows.at(0).font.lfWidth;
    services.editorText = c.typed;  // the user types
    wnd.EndInplaceEdit();

    EXPECT_EQ(title->GetText(), c.typed);
    EXPECT_EQ(wnd.GetChartTitle(), c.nTarget == kKindChartTitle ? std::string(c.typed) : chart);
    EXPECT_EQ(wnd.GetDataAxisLabel(),
              c.nTarget == kKindValueAxisTitle ? std::string(c.typed) : value);
    EXPECT_EQ(wnd.GetSortAxisLabel(),
              c.nTarget == kKindCategoryAxisTitle ? std::string(c.typed) : category);
    // New width: the text's bytes times the font width, plus 10 pixels; left, top, bottom stay.
    const double upx = wnd.LayoutResults().GetMapping().GetUnitsPerPixelX();
    EXPECT_DOUBLE_EQ(title->GetCorner1().x, c1.x);
    EXPECT_DOUBLE_EQ(title->GetCorner1().y, c1.y);
    EXPECT_DOUBLE_EQ(title->GetCorner2().y, c2.y);
    EXPECT_DOUBLE_EQ(title->GetCorner2().x, c1.x + (c.nBytes * lfWidth + 10) * upx);

    // A commit clears the edit state completely: no entity, target 0 and a hidden editor.
    EXPECT_EQ(wnd.GetEditEntity(), nullptr);
    EXPECT_EQ(wnd.GetEditTarget(), 0);
    EXPECT_FALSE(services.editorVisible);
}

// The empty case has 0 bytes, so the committed box is just 10 pixels wide.
INSTANTIATE_TEST_SUITE_P(Targets, InplaceCommitTest,
                         ::testing::Values(CommitCase{kKindChartTitle,
                                                      "Quarterly sales, all regions", 28},
                                           CommitCase{kKindValueAxisTitle, "数值轴", 6},
                                           CommitCase{kKindCategoryAxisTitle, "Region A", 8},
                                           CommitCase{kKindChartTitle, "", 0}));

// Enter inserts a line break and the text is taken as typed; the box holds the lines as a
// rebuild gives them: the widest line's width, a text height per line, its middle kept.
TEST_F(InplaceEditTest, LinesTypedWithEnterEachTakeALineOfTheBox)
{
    // In "two\r\nlines" the widest line is "lines" (5 bytes) and the CR LF pair counts as one
    // break, giving two lines; "a\nbb\nccc" gives 3 lines with "ccc" widest, so the height is 3h +
    // 5 pixels.
    CTextEntity* title = Title(kKindChartTitle);
    ASSERT_NE(title, nullptr);
    const CGePoint2d c1 = title->GetCorner1();
    const CGePoint2d c2 = title->GetCorner2();
    const double middle = (c1.y + c2.y) / 2.0;
    const double upx = wnd.LayoutResults().GetMapping().GetUnitsPerPixelX();
    const int h = wnd.GetTextHeight();
    ASSERT_GT(h, 0);
    // Corner 1 is the top edge, so this difference is positive and converts the box's world height
    // to pixels.
    const auto pixelHeight = [&] {
        return wnd.WorldToPixelsY(title->GetCorner1().y - title->GetCorner2().y);
    };

    struct Case {
        const char* typed;
        int nWidest;  // double-byte count of the widest line
        int nLines;
    };
    const Case cases[] = {{"two\r\nlines", 5, 2}, {"a\nbb\nccc", 3, 3}, {"one again", 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        wnd.BeginInplaceEdit(title, kKindChartTitle);
        // The font width is read from each pass's own show, because earlier passes have already
        // reshaped the box.
        const LONG lfWidth = services.editorShows.back().font.lfWidth;
        services.editorText = c.typed;
        wnd.EndInplaceEdit();
        EXPECT_EQ(title->GetText(), c.typed);
        EXPECT_EQ(wnd.GetChartTitle(), c.typed);
        EXPECT_DOUBLE_EQ(title->GetCorner1().x, c1.x);
        EXPECT_DOUBLE_EQ(title->GetCorner2().x, c1.x + (c.nWidest * lfWidth + 10) * upx);
        EXPECT_NEAR(pixelHeight(), h * c.nLines + 5, 1e-6);
        // The box grows or shrinks about its vertical middle, so the centre recorded before any
        // edit must hold after every pass.
        EXPECT_NEAR((title->GetCorner1().y + title->GetCorner2().y) / 2.0, middle, 1e-9);
    }

    // A rebuild gives the lines the same room.
    wnd.BeginInplaceEdit(title, kKindChartTitle);
    services.editorText = "two\nlines";
    wnd.EndInplaceEdit();
    // After the rebuild the title is looked up again rather than reusing the old pointer, and the
    // height check allows one pixel of layout rounding.
    wnd.CreateChart();
    title = Title(kKindChartTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "two\nlines");
    EXPECT_NEAR(pixelHeight(), 2 * h + 5, 1.0);
}

// A committed two-line title has a taller box, yet the reopened editor's font height equals the
// one-line height, so the font follows one line rather than the whole box.
TEST_F(InplaceEditTest, TheEditorOfATitleOfSeveralLinesHasALinesFont)
{
    CTextEntity* title = Title(kKindChartTitle);
    wnd.BeginInplaceEdit(title, kKindChartTitle);
    const LONG oneLine = services.editorShows.back().font.lfHeight;
    services.editorText = "first\nsecond";
    wnd.EndInplaceEdit();
    wnd.BeginInplaceEdit(title, kKindChartTitle);
    EXPECT_EQ(services.editorShows.back().text, "first\nsecond");
    EXPECT_EQ(services.editorShows.back().font.lfHeight, oneLine);
    wnd.CancelInplaceEdit();
}

// However the edit ends, the title stays selected as before it, without the editing underline,
// and the marks are painted anew.
TEST_F(InplaceEditTest, EndingTheEditTakesTheUnderlineAway)
{
    // Both ways of ending are run from the same starting state: the title alone in the selection
    // and marked as being edited.
    for (bool bCommit : {true, false}) {
        SCOPED_TRACE(bCommit);
        CTextEntity* title = Title(kKindChartTitle);
        wnd.GetSelection().RemoveAll();
        wnd.GetSelection().Add(title);
        title->SetSelectionState(kSelEditing);
        wnd.BeginInplaceEdit(title, kKindChartTitle);
        services.editorText = "changed";
        // Records are cleared after opening, so the invalidation check sees only what ending the
        // edit caused.
        services.Clear();
        if (bCommit)
            wnd.EndInplaceEdit();
        else
            wnd.CancelInplaceEdit();
        EXPECT_EQ(title->GetSelectionState(), kSelSingle);
        EXPECT_FALSE(services.invalidations.empty());

        CRecordingDC marks(440, 300);
        title->DrawSelection(marks, wnd.GetPaintContext());
        // The selection marks are drawn onto a fresh DC: no lines means the editing underline is
        // gone, and eight filled rectangles are the marks of a single selection.
        EXPECT_EQ(marks.Count(DcOp::Line), 0u);
        EXPECT_EQ(marks.Count(DcOp::FillRect), 8u);
        wnd.GetSelection().RemoveAll();
    }
}

// Found by the long event storm: a title stretched to the pixel limits, with a long text.
TEST_F(InplaceEditTest, TextWidthOfAHugeFontStaysWithinThePixelLimits)
{
    // Each box is half of 268435454 pixels high, so the font width alone is 134217727 and 101
    // characters of it would pass any LONG range; the expected widths hold the half height's
    // magnitude and follow its sign when top and bottom are swapped.
    CInplaceEdit& edit = wnd.GetInplaceEdit();
    edit.Show(std::string(101, 'x'), RECT{0, -134217727, 10, 134217727});
    EXPECT_EQ(edit.TextWidth(), 134217727);
    edit.Show(std::string(101, 'x'), RECT{0, 134217727, 10, -134217727});
    EXPECT_EQ(edit.TextWidth(), -134217727);
}

TEST_F(InplaceEditTest, CommittedTextSurvivesTheRebuild)
{
    // The commit writes the chart title field, which the rebuild reads, so the new text reappears
    // on the rebuilt entity.
    wnd.BeginInplaceEdit(Title(kKindChartTitle), kKindChartTitle);
    services.editorText = "Sales 2026";
    wnd.EndInplaceEdit();
    wnd.CreateChart();
    ASSERT_NE(Title(kKindChartTitle), nullptr);
    EXPECT_EQ(Title(kKindChartTitle)->GetText(), "Sales 2026");
}

TEST_F(InplaceEditTest, RebuildWhileEditingCommitsFirst)
{
    wnd.BeginInplaceEdit(Title(kKindValueAxisTitle), kKindValueAxisTitle);
    services.editorText = "Units";
    // Rebuilding with the editor open takes its text first, then closes the editor and clears the
    // edit entity.
    services.clientSize = SIZE{600, 400};  // a resize rebuilds
    wnd.CreateChart();
    EXPECT_EQ(wnd.GetDataAxisLabel(), "Units");
    ASSERT_NE(Title(kKindValueAxisTitle), nullptr);
    EXPECT_EQ(Title(kKindValueAxisTitle)->GetText(), "Units");
    EXPECT_EQ(wnd.GetEditEntity(), nullptr);
    EXPECT_FALSE(services.editorVisible);
}

TEST_F(InplaceEditTest, CancelKeepsTheOldTitle)
{
    CTextEntity* title = Title(kKindChartTitle);
    const std::string before = title->GetText();
    const CGePoint2d c2 = title->GetCorner2();
    // Cancelling drops the typed text and leaves both the text and the right edge of the box as
    // they were.
    wnd.BeginInplaceEdit(title, kKindChartTitle);
    services.editorText = "discarded";
    wnd.CancelInplaceEdit();

    EXPECT_EQ(title->GetText(), before);
    EXPECT_EQ(wnd.GetChartTitle(), before);
    EXPECT_DOUBLE_EQ(title->GetCorner2().x, c2.x);
    EXPECT_EQ(wnd.GetEditEntity(), nullptr);
    EXPECT_EQ(wnd.GetEditTarget(), 0);
    EXPECT_FALSE(services.editorVisible);
    // A later commit (a click on the chart) has nothing to take over.
    wnd.EndInplaceEdit();
    EXPECT_EQ(wnd.GetChartTitle(), before);
}

TEST_F(InplaceEditTest, SecondStartCommitsTheFirstEdit)
{
    // Opening a second edit while one is open commits the first, then opens on the new target with
    // that target's label as its text.
    wnd.BeginInplaceEdit(Title(kKindChartTitle), kKindChartTitle);
    services.editorText = "First";
    wnd.BeginInplaceEdit(Title(kKindCategoryAxisTitle), kKindCategoryAxisTitle);
    EXPECT_EQ(wnd.GetChartTitle(), "First");
    EXPECT_EQ(wnd.GetEditTarget(), kKindCategoryAxisTitle);
    EXPECT_EQ(services.editorShows.back().text, wnd.GetSortAxisLabel());
}

TEST_F(InplaceEditTest, OnlyTextEntitiesOpenTheEditor)
{
    // Neither a non-text entity nor nullptr opens the editor, and the edit state stays empty.
    CRectEntity box(CGePoint2d(0, 0), CGePoint2d(10, 10));
    wnd.BeginInplaceEdit(&box, kKindChartTitle);
    wnd.BeginInplaceEdit(nullptr, kKindChartTitle);
    EXPECT_EQ(wnd.GetEditEntity(), nullptr);
    EXPECT_EQ(wnd.GetEditTarget(), 0);
    EXPECT_TRUE(services.editorShows.empty());
}

TEST_F(InplaceEditTest, EndWithoutAnEditOnlyHides)
{
    const std::string before = wnd.GetChartTitle();
    // Ending with no edit open still hides the editor exactly once and changes no label.
    wnd.EndInplaceEdit();
    EXPECT_EQ(services.editorHides, 1);
    EXPECT_EQ(wnd.GetChartTitle(), before);
}

TEST(InplaceEditNoServices, CommitTakesTheShownText)
{
    // Without window services the edit control keeps its own text, so SetWindowText followed by
    // EndInplaceEdit commits exactly that text.
    CChartWnd wnd;
    wnd.SetClientSize(440, 300);
    wnd.SetRowsAndCols(1, 2);
    wnd.CreateChart();
    CTextEntity* title = nullptr;
    for (CChartEntity* e : wnd.GetLayers())
        if (e->GetElementKind() == kKindChartTitle) title = dynamic_cast<CTextEntity*>(e);
    ASSERT_NE(title, nullptr);
    const std::string before = title->GetText();
    wnd.BeginInplaceEdit(title, kKindChartTitle);
    wnd.GetInplaceEdit().SetWindowText("Typed");
    wnd.EndInplaceEdit();
    EXPECT_EQ(wnd.GetChartTitle(), "Typed");
    EXPECT_EQ(title->GetText(), "Typed");
}

}  // namespace
