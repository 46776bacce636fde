// The chart wizard with its gallery and the chart-options dialog with its preview, through their
// real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/host/WindowServices.h"
#include "engine/window/ChartOptions.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartPreview.h"
#include "ui/dialogs/ChartTypePage.h"
#include "ui/dialogs/ChartWizardDialog.h"
#include "ui/dialogs/GalleryPictures.h"
#include "ui/dialogs/OptionPages.h"

using uitest::ValueOf;

namespace {

// The buttons a family shows, One..Six.
std::vector<int> VisibleButtons(const CPage_ChartType& page)
{
    // Buttons are checked in order from 1 to 6, so the result is ascending and can be compared
    // with a literal such as {1, 2}.
    std::vector<int> shown;
    for (int n = 1; n <= 6; ++n)
        if (!page.Button(n)->isHidden()) shown.push_back(n);
    return shown;
}

// The one button with the focus look; 0 when none or several have it.
int FocusButton(const CPage_ChartType& page)
{
    // found is 0 before any match, n after the first match, and -1 from the second match on. With
    // buttons 2 and 5 it goes 0, 2, -1, and the function returns 0.
    int found = 0;
    for (int n = 1; n <= 6; ++n)
        if (page.Button(n)->HasFocusLook()) found = found ? -1 : n;
    return found < 0 ? 0 : found;
}

std::string Text(const QLabel* label)
{
    return label->text().toStdString();
}

}  // namespace

// ---- Gallery -----------------------------------------------------------------------------------------

TEST(ChartWizardDialog, LooksAndButtons)
{
    // The list rows 0 to 5 checked below are the values that the "family" answer and ListSelection
    // use throughout these tests.
    CDlg_ChartWizard dlg(1);
    dlg.show();
    EXPECT_EQ("图表向导", dlg.Caption());
    EXPECT_EQ(std::vector<std::string>{"标准类型"}, dlg.TabCaptions());
    EXPECT_EQ("完成", dlg.FinishButton()->text().toStdString());
    EXPECT_EQ("取消", dlg.CancelButton()->text().toStdString());
    EXPECT_EQ("下一步", dlg.NextButton()->text().toStdString());
    EXPECT_EQ("上一步", dlg.BackButton()->text().toStdString());
    // The wizard opens on its first step, so Back must stay disabled even after it is shown.
    EXPECT_FALSE(dlg.BackButton()->isEnabled()) << "there is no earlier step";
    QListWidget* list = dlg.Page()->FamilyList();
    ASSERT_EQ(6, list->count());
    const char* names[] = {"柱状图", "条形图", "折线图", "饼图", "面积图", "XY散点图"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(names[i], list->item(i)->text().toStdString());
}

TEST(ChartWizardDialog, OpensOnTheCurrentType)
{
    // nType is the chart type the wizard opens with, nEntry the family row expected, nSubtype the
    // button expected, and shown the buttons left visible.
    struct Case {
        int nType;
        int nEntry;
        int nSubtype;
        std::vector<int> shown;
    };
    // The cases imply that a type is the first type of its family plus the subtype minus one. Bars
    // start at 7, so 9 gives row 1 and subtype 3. Scatter starts at 24, so 25 gives row 5 and
    // subtype 2. Pie starts at 19, so 20 gives row 3 and subtype 2. Types 0, 27 and 99 lie outside
    // 1 to 26 and open on columns, subtype 1.
    const Case cases[] = {
        {9, 1, 3, {1, 2, 3, 4, 5, 6}},
        {25, 5, 2, {1, 2, 3}},
        {20, 3, 2, {1, 2}},
        {23, 4, 3, {1, 2, 3}},
        {0, 0, 1, {1, 2, 3, 4, 5, 6}},
        {27, 0, 1, {1, 2, 3, 4, 5, 6}},
        {99, 0, 1, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        CDlg_ChartWizard dlg(c.nType);
        dlg.show();
        const CPage_ChartType& page = *dlg.Page();
        EXPECT_EQ(c.nEntry, page.ListSelection()) << "type " << c.nType;
        EXPECT_EQ(c.nSubtype, page.Subtype()) << "type " << c.nType;
        // The chosen subtype must also be the only button with the focus look, not merely the
        // recorded subtype.
        EXPECT_EQ(c.nSubtype, FocusButton(page)) << "type " << c.nType;
        EXPECT_EQ(c.shown, VisibleButtons(page)) << "type " << c.nType;
        EXPECT_EQ(CPage_ChartType::DescriptionOf(c.nEntry, c.nSubtype),
                  Text(page.DescriptionLabel()));
    }
}

TEST(ChartWizardDialog, SelectingPieHidesThreeToSixAndSelectsOne)
{
    // Type 5 opens on columns with six buttons, so switching to pies must hide four of them.
    CDlg_ChartWizard dlg(5);
    dlg.show();
    CPage_ChartType& page = *dlg.Page();
    std::string why;
    // Row 3 is pies. Changing the family resets the subtype to 1 and leaves only buttons 1 and 2.
    ASSERT_TRUE(dlg.Answer("family", "3", why)) << why;
    EXPECT_EQ((std::vector<int>{1, 2}), VisibleButtons(page));
    EXPECT_EQ(1, FocusButton(page));
    EXPECT_EQ("饼图。显示每一数值相对于总数值的大小", Text(page.DescriptionLabel()));
    // A hidden button cannot be chosen by an answer, so subtype 3 is refused after the switch to
    // pies.
    EXPECT_FALSE(dlg.Answer("subtype", "3", why)) << "button Three is hidden for pies";
}

// A mouse click makes the row current before it is selected: the family change must already
// read the new row.
TEST(ChartWizardDialog, ClickingAFamilyShowsItsDescriptionAndCommitsIt)
{
    CDlg_ChartWizard dlg(1);
    dlg.show();
    CPage_ChartType& page = *dlg.Page();
    QListWidget* list = page.FamilyList();
    ASSERT_NE(nullptr, list);
    // The click goes to the middle of row 2's rectangle in the viewport, as a user's click would.
    const QRect row = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(2, list->currentRow());
    EXPECT_EQ("拆线图。显示随时间或类别而变化的趋势线", Text(page.DescriptionLabel()));
    // Commit turns row 2, the line family, with its reset subtype 1 into type 13, the first line
    // type.
    page.Commit();
    EXPECT_EQ(13, page.m_nChartType);
}

TEST(ChartWizardDialog, ButtonPressShowsItsFocusPictureAndDescription)
{
    CDlg_ChartWizard dlg(1);
    dlg.show();
    CPage_ChartType& page = *dlg.Page();
    QTest::mouseClick(page.Button(5), Qt::LeftButton);
    EXPECT_EQ(5, page.Subtype());
    EXPECT_EQ(5, FocusButton(page)) << "only the pressed button looks chosen";
    EXPECT_EQ("三维堆积柱形图", Text(page.DescriptionLabel()));
    // ValueOf reports the subtype as its decimal text.
    EXPECT_EQ("5", ValueOf(dlg, "subtype"));
}

// The labels' access keys: "图表类型(&C):" goes to the family list, "子图表类型(&T):" to the
// subtype that has the focus; neither shows its "&".
TEST(ChartWizardDialog, GalleryLabelsAreAccessKeys)
{
    // Type 2 opens on columns with subtype 2, so the subtype label's buddy starts as button 2.
    CDlg_ChartWizard dlg(2);
    dlg.show();
    dlg.activateWindow();
    // Alt key clicks reach the access keys only in an active window, so the test waits for
    // activation before it presses them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    CPage_ChartType& page = *dlg.Page();
    QLabel* family = nullptr;
    QLabel* subtype = nullptr;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text() == QString::fromUtf8("图表类型(&C):")) family = label;
        if (label->text() == QString::fromUtf8("子图表类型(&T):")) subtype = label;
    }
    ASSERT_NE(family, nullptr);
    ASSERT_NE(subtype, nullptr);
    EXPECT_EQ(family->buddy(), page.FamilyList());
    EXPECT_EQ(subtype->buddy(), page.Button(2));
    // High enough to show the key's underline.
    for (QLabel* label : {family, subtype})
        EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();

    QTest::keyClick(&dlg, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(page.FamilyList()->hasFocus());
    QTest::keyClick(&dlg, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(page.Button(2)->hasFocus());

    // Another family: the key follows the subtype chosen there.
    std::string why;
    // After the switch to pies the subtype is 1, and the label's buddy must move with it.
    ASSERT_TRUE(dlg.Answer("family", "3", why)) << why;
    EXPECT_EQ(subtype->buddy(), page.Button(1));
    // Alt+C first takes the focus to the family list, so the move to button 1 by Alt+T is really
    // made by the key.
    QTest::keyClick(&dlg, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(&dlg, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(page.Button(1)->hasFocus());

    // Enter on a subtype presses the default button, 完成.
    QTest::keyClick(page.Button(1), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The chart type each way of closing leaves to the caller.
TEST(ChartWizardDialog, CommittedChoice)
{
    // Each case lists answers that are applied in order and says whether Next or Finish closes the
    // wizard. nExpected is the type that ChosenType must then report.
    struct Case {
        const char* name;
        int nOpenType;
        std::vector<std::pair<std::string, std::string>> answers;
        bool bNext;
        int nExpected;
    };
    // By the family-start rule, pies with subtype 1 give 19, scatter with subtype 3 gives 26, and
    // lines with subtype 6 give 18. Type 31 opens outside the gallery and finishes as 1, the first
    // column type.
    const Case cases[] = {
        {"Three under columns, then pies: the list resets the subtype",
         1,
         {{"subtype", "3"}, {"family", "3"}},
         false,
         19},
        {"scatter, smooth without markers", 1, {{"family", "5"}, {"subtype", "3"}}, false, 26},
        {"next carries the choice too", 4, {{"family", "2"}, {"subtype", "6"}}, true, 18},
        {"type outside the gallery, finish at once", 31, {}, false, 1},
    };
    for (const Case& c : cases) {
        CDlg_ChartWizard dlg(c.nOpenType);
        dlg.show();
        for (const auto& [key, value] : c.answers) {
            std::string why;
            ASSERT_TRUE(dlg.Answer(key, value, why)) << c.name << ": " << why;
        }
        if (c.bNext)
            dlg.PressNext();
        else
            dlg.PressOk();
        // Next closes the wizard with kIdWizardNext rather than kIdOk, but the chosen type is
        // carried out either way.
        EXPECT_EQ(c.bNext ? kIdWizardNext : kIdOk, dlg.result()) << c.name;
        EXPECT_EQ(c.nExpected, dlg.ChosenType()) << c.name;
    }
}

TEST(ChartWizardDialog, FinishKeepsEveryGalleryType)
{
    // Finishing at once must hand back each gallery type unchanged, so opening on a type and
    // reading it back are inverses for 1 to 26.
    for (int t = 1; t <= 26; ++t) {
        CDlg_ChartWizard dlg(t);
        dlg.show();
        dlg.PressOk();
        EXPECT_EQ(t, dlg.ChosenType());
    }
}

TEST(ChartWizardDialog, RefusesAnswersThatDoNotFit)
{
    // Row 6 is one past the last family, "x" is not a number, and 0 and 7 lie outside buttons 1 to
    // 6. "legend" belongs to the options dialog, not to the wizard. None of these refusals may
    // move the subtype away from 1.
    CDlg_ChartWizard dlg(1);
    dlg.show();
    std::string why;
    EXPECT_FALSE(dlg.Answer("family", "6", why));
    EXPECT_FALSE(dlg.Answer("family", "x", why));
    EXPECT_FALSE(dlg.Answer("subtype", "0", why));
    EXPECT_FALSE(dlg.Answer("subtype", "7", why));
    EXPECT_FALSE(dlg.Answer("legend", "1", why));
    EXPECT_EQ(1, dlg.Page()->Subtype());
}

TEST(GalleryPictures, EveryTypeIsDrawnWithTwoLooks)
{
    const QSize size(80, 82);
    CGalleryPictures pictures;
    for (int t = 1; t <= 26; ++t) {
        // The plain look and the focus look of a type must differ, and the cached plain picture
        // must equal one drawn directly by GalleryPicture.
        const QImage up = pictures.Picture(t, size, false);
        const QImage focus = pictures.Picture(t, size, true);
        ASSERT_EQ(size, up.size());
        EXPECT_NE(up, focus) << "type " << t;
        EXPECT_EQ(up, GalleryPicture(t, size, false)) << "type " << t;
        // The chart leaves more than its white background in the middle.
        const QImage chart = RenderGalleryChart(t, QSize(72, 74));
        // At least 201 pixels other than pure white must remain, so a blank or almost blank chart
        // fails.
        int coloured = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                if (chart.pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
        EXPECT_GT(coloured, 200) << "type " << t;
    }
}

TEST(GalleryPictures, AWholeGalleryIsKeptAndNotDrawnAgain)
{
    // The two loops ask for 26 types in two looks, 52 pictures in all. Count equal to Capacity,
    // together with every key coming back unchanged, holds only if the default capacity is exactly
    // 52.
    const QSize size(60, 62);
    CGalleryPictures pictures;
    std::vector<qint64> keys;
    for (bool bFocus : {false, true})
        for (int t = 1; t <= 26; ++t) keys.push_back(pictures.Picture(t, size, bFocus).cacheKey());
    EXPECT_EQ(pictures.Capacity(), pictures.Count());
    std::size_t n = 0;
    for (bool bFocus : {false, true})
        for (int t = 1; t <= 26; ++t, ++n)
            EXPECT_EQ(keys[n], pictures.Picture(t, size, bFocus).cacheKey())
                << "type " << t << (bFocus ? " focus" : " up");
}

TEST(GalleryPictures, KeepOnlyTheMostRecentlyUsed)
{
    const QSize size(40, 42);
    // With a bound of 3, the order from least to most recently used after the next three calls is
    // 1, 2, 3.
    CGalleryPictures pictures(3);
    const qint64 one = pictures.Picture(1, size, false).cacheKey();
    const qint64 two = pictures.Picture(2, size, false).cacheKey();
    (void)pictures.Picture(3, size, false);
    // Asking for 1 again makes it the most recently used, and the order becomes 2, 3, 1.
    EXPECT_EQ(one, pictures.Picture(1, size, false).cacheKey());
    // Over the bound: 2 goes, the least recently used; 1 was just asked for again.
    (void)pictures.Picture(1, size, true);
    EXPECT_EQ(3u, pictures.Count());
    EXPECT_EQ(one, pictures.Picture(1, size, false).cacheKey());
    // Redrawing 2 evicts 3, now the least recently used. It gets a new cache key but the same
    // pixels, and the count stays at 3.
    const QImage redrawn = pictures.Picture(2, size, false);
    EXPECT_NE(two, redrawn.cacheKey()) << "drawn again";
    EXPECT_EQ(redrawn, GalleryPicture(2, size, false));
    EXPECT_EQ(3u, pictures.Count());
}

TEST(GalleryPictures, SharedByOpenGalleriesAndFreedWithTheLast)
{
    // A weak_ptr watches the shared set without keeping it alive, so its expiry shows when the
    // last gallery lets go.
    std::weak_ptr<CGalleryPictures> seen;
    {
        CDlg_ChartWizard dlg(13);
        dlg.show();
        // Events are processed so the page can draw its subtype pictures before they are counted.
        QApplication::processEvents();
        const std::shared_ptr<CGalleryPictures> shared = CGalleryPictures::Shared();
        seen = shared;
        // Both looks of the line family's subtypes, drawn when the page opened.
        const auto looks = [](int nEntry) {
            return static_cast<std::size_t>(2 * CPage_ChartType::SubtypeCount(nEntry));
        };
        EXPECT_EQ(looks(2), shared->Count());
        {
            CDlg_ChartWizard second(1);
            second.show();
            QApplication::processEvents();
            EXPECT_EQ(shared, CGalleryPictures::Shared());
            // The second gallery adds the column family's pictures to the same set instead of
            // starting its own.
            EXPECT_EQ(looks(0) + looks(2), shared->Count());
        }
        EXPECT_FALSE(seen.expired()) << "the first gallery is still open";
    }
    EXPECT_TRUE(seen.expired()) << "the pictures outlived every gallery";
    // Shared() after the last release creates a new set, which starts with nothing in it.
    EXPECT_EQ(0u, CGalleryPictures::Shared()->Count()) << "a new set starts empty";
}

TEST(GalleryPictures, AreDrawnWithoutPainterWarnings)
{
    // The pictures' device context hands the painter back as it found it before the painter
    // ends: no saved state is left over and nothing is restored twice.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    // Pictures are drawn both directly and through a real gallery page, so both drawing paths pass
    // through the handler.
    for (int t = 1; t <= 26; ++t) (void)RenderGalleryChart(t, QSize(60, 62));
    {
        CDlg_ChartWizard dlg(13);
        dlg.show();
        QApplication::processEvents();
    }
    // The previous handler is put back before the checks, so a failing check does not leave the
    // collector installed.
    qInstallMessageHandler(previous);
    // Any message that mentions QPainter fails the test, and every collected message is printed to
    // help find it.
    EXPECT_TRUE(messages.filter(QStringLiteral("QPainter")).isEmpty())
        << messages.join(QLatin1Char('\n')).toStdString();
}

// ---- Chart options -------------------------------------------------------------------------------------

namespace {

// A source chart with data, shown through a preview copy.
struct OptionsFixture {
    // The order matters: the source chart is sized, filled and created before the options take it
    // over, and the pages must exist before they are seeded from it. The data is j + i over 3 rows
    // and 4 columns, so the values run from 2 to 7.
    explicit OptionsFixture(int nType)
    {
        source.SetClientSize(400, 300);
        source.SetRowsAndCols(3, 4);
        for (short j = 1; j <= 3; ++j)
            for (short i = 1; i <= 4; ++i) source.SetDataVal(j, i, j + i);
        source.SetChartType(static_cast<short>(nType));
        source.CreateChart();
        opts.TakeOverSource(source);
        opts.SetChartType(nType);
        opts.AddPagesForType(nType);
        opts.SeedFromSource();
    }
    // source is the real chart, and opts holds the preview copy that the dialog changes.
    CChartWnd source;
    CChartOptions opts;
};

}  // namespace

TEST(ChartOptionDialog, PagesOfTheType)
{
    {
        OptionsFixture f(1);
        CDlg_ChartOption dlg(f.opts);
        dlg.show();
        EXPECT_EQ("图表选项", dlg.Caption());
        EXPECT_EQ((std::vector<std::string>{"标题", "坐标轴", "网格线", "图例", "数据标志"}),
                  dlg.TabCaptions());
        EXPECT_TRUE(dlg.TitlePage()->Edit(EOptionTitle::kValue)->isEnabled());
        EXPECT_EQ("1", ValueOf(dlg, "valueGridlines"));
        EXPECT_EQ("0", ValueOf(dlg, "categoryGridlines"));
        EXPECT_EQ("0", ValueOf(dlg, "dataLabels")) << "seeded: no labels shown";
    }
    // Pie types 19 and 20 get no axis or gridline pages, and their axis titles are disabled, so
    // answers for axis keys are refused.
    for (int t : {19, 20}) {
        OptionsFixture f(t);
        CDlg_ChartOption dlg(f.opts);
        dlg.show();
        EXPECT_EQ((std::vector<std::string>{"标题", "图例", "数据标志"}), dlg.TabCaptions());
        EXPECT_FALSE(dlg.TitlePage()->Edit(EOptionTitle::kCategory)->isEnabled());
        EXPECT_FALSE(dlg.TitlePage()->Edit(EOptionTitle::kValue)->isEnabled());
        EXPECT_TRUE(dlg.TitlePage()->Edit(EOptionTitle::kChart)->isEnabled());
        std::string why;
        EXPECT_FALSE(dlg.Answer("valueTitle", "x", why));
        EXPECT_FALSE(dlg.Answer("valueAxis", "0", why)) << "no axis page";
    }
}

TEST(ChartOptionDialog, PreviewShowsChangesAtOnce)
{
    OptionsFixture f(1);
    CDlg_ChartOption dlg(f.opts);
    dlg.show();
    QApplication::processEvents();
    CChartWnd& preview = f.opts.Preview();
    ASSERT_EQ(dlg.Preview(), preview.GetSurface()) << "the widget is the preview's window";
    // The preview chart's client width follows the widget it draws in.
    EXPECT_EQ(dlg.Preview()->width(), preview.GetClientRect().right);
    EXPECT_EQ(nullptr, preview.GetChartHandler());
    const QImage before = dlg.Preview()->Render();

    std::string why;
    ASSERT_TRUE(dlg.Answer("valueAxis", "0", why)) << why;
    EXPECT_FALSE(preview.GetLayers().ContainsKind(kKindValueAxis));
    EXPECT_FALSE(preview.GetLayers().ContainsKind(kKindValueAxisLabels));
    // Answers change only the preview's layers; the source chart keeps its value axis.
    EXPECT_TRUE(f.source.GetLayers().ContainsKind(kKindValueAxis)) << "the real chart waits";
    EXPECT_NE(before, dlg.Preview()->Render());

    // The repaint counter shows that an answer asks the widget to repaint, not only that the
    // layers changed.
    const int nRepaints = dlg.Preview()->RepaintRequests();
    ASSERT_TRUE(dlg.Answer("categoryGridlines", "1", why)) << why;
    EXPECT_TRUE(preview.GetLayers().ContainsKind(kKindCategoryGridlines));
    EXPECT_GT(dlg.Preview()->RepaintRequests(), nRepaints);
    ASSERT_TRUE(dlg.Answer("dataLabels", "1", why)) << why;
    EXPECT_TRUE(preview.GetLayers().ContainsKind(kKindDataLabel));
    EXPECT_TRUE(dlg.DataSignPage()->Radio(1)->isChecked());
    ASSERT_TRUE(dlg.Answer("legend", "0", why)) << why;
    EXPECT_FALSE(preview.GetLayers().ContainsKind(kKindLegend));
    ASSERT_TRUE(dlg.Answer("chartTitle", "新标题", why)) << why;
    EXPECT_EQ("新标题", preview.GetChartTitle()) << "typed and left: shown";
}

TEST(ChartOptionDialog, OkWithTheCursorStillInATitleKeepsTheText)
{
    OptionsFixture f(1);
    CDlg_ChartOption dlg(f.opts);
    dlg.show();
    QLineEdit* edit = dlg.TitlePage()->Edit(EOptionTitle::kValue);
    // selectAll followed by typing replaces the title. The preview keeps "数值轴" because the edit
    // has not lost the focus yet.
    edit->selectAll();
    QTest::keyClicks(edit, "Units");
    EXPECT_EQ("数值轴", f.opts.Preview().GetDataAxisLabel()) << "not left yet";
    // OK must take in the text still being edited before the dialog closes.
    dlg.PressOk();
    EXPECT_EQ(QDialog::Accepted, dlg.result());
    EXPECT_EQ("Units", f.opts.Preview().GetDataAxisLabel());
}

TEST(ChartOptionDialog, PreviewLetsGoOfItsWindowWithTheDialog)
{
    OptionsFixture f(1);
    {
        CDlg_ChartOption dlg(f.opts);
        dlg.show();
        dlg.PressCancel();
        EXPECT_EQ(QDialog::Rejected, dlg.result());
    }
    // Destroying the dialog must clear the preview's surface. The OnLegend call after that would
    // otherwise reach a widget that no longer exists.
    EXPECT_EQ(nullptr, f.opts.Preview().GetSurface());
    f.opts.OnLegend(false);  // nothing left to repaint: must not touch the widget
}
