// The pickers: line samples drawn in the list, the colour label, the palette and the drop
// colour button.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QColorDialog>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/ColorLabel.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/LineSampleCombo.h"

using namespace uitest;

namespace {

// Grey fill put down before each sample is painted, so any pixel still equal to it was not touched
// by PaintSample; the disabled case relies on this to show that no selection fill was drawn.
constexpr QRgb kBack = 0xFF808080u;

// One item painted on a grey image of the item's size.
QImage PaintItem(const CPenRecord& rec, bool bEnabled, bool bSelected)
{
    // The 100-pixel width is what the solid-line run of 90 in the width test is measured against,
    // that is, 5 pixels taken off each end.
    QImage img(100, CLineSampleCombo::kItemHeight, QImage::Format_RGB32);
    img.fill(kBack);
    QPainter p(&img);
    // A default-constructed QPalette is passed, so the Highlight and Base fills can be compared
    // with a QPalette() built in the test itself.
    CLineSampleCombo::PaintSample(p, img.rect(), &rec, bEnabled, bSelected, false, QPalette());
    return img;
}

// Rows in which the colour appears.
int RowsWith(const QImage& img, QRgb colour)
{
    // Counts rows rather than pixels, so a horizontal line of pen width w gives w whatever its
    // length. The inner loop stops at the first match in a row, so a width-3 solid line counts 3.
    int rows = 0;
    for (int y = 0; y < img.height(); ++y) {
        bool found = false;
        for (int x = 0; x < img.width() && !found; ++x) found = img.pixel(x, y) == colour;
        rows += found ? 1 : 0;
    }
    return rows;
}

// Lengths of the runs of colour along the centre row.
std::vector<int> Runs(const QImage& img, QRgb colour)
{
    std::vector<int> runs;
    // With an even height this takes the lower of the two middle rows; a height of 20 gives row
    // 10.
    const int y = img.height() / 2;  // c = (top + bottom) / 2
    int run = 0;
    for (int x = 0; x < img.width(); ++x) {
        if (img.pixel(x, y) == colour) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    // Flushes a run that reaches the right edge, which the loop alone would drop. Red, red, grey,
    // red gives {2, 1}.
    if (run > 0) runs.push_back(run);
    return runs;
}

}  // namespace

// ---- Line samples ------------------------------------------------------------------------------

TEST(LineSampleCombo, ItemsStandForTheirRecordsAndAre20PixelsHigh)
{
    CLineSampleCombo list;
    // Each record is filled before AddItem, giving pens of width 1 up to kMaxRecords.
    for (int i = 0; i < CLineSampleCombo::kMaxRecords; ++i) {
        list.Record(i) = CPenRecord{0, i + 1, RGB(255, 0, 0)};
        // AddItem returns the index of the new item, which here is the same as the index of its
        // record.
        EXPECT_EQ(list.AddItem(), i);
    }
    EXPECT_EQ(list.AddItem(), -1);  // the records are used up
    // Expecting a count of 6 ties kMaxRecords to 6.
    EXPECT_EQ(list.count(), 6);
    for (int i = 0; i < 6; ++i) {
        // The item refers to the list's own record by address, not to a copy of it.
        EXPECT_EQ(list.ItemRecord(i), &list.Record(i));
        // Items carry no text; what they show is the painted sample.
        EXPECT_TRUE(list.itemText(i).isEmpty());
    }
    // An index past the last item gives nullptr rather than a record.
    EXPECT_EQ(list.ItemRecord(6), nullptr);
    EXPECT_EQ(list.view()->sizeHintForRow(0), 20);
}

TEST(LineSampleCombo, WidthSamplesGrowAndStyleSamplesShowTheirPattern)
{
    const QRgb red = 0xFFFF0000u;
    // Solid pens of width w must cover exactly w rows and give one unbroken run along the centre
    // row.
    for (int w = 1; w <= 6; ++w) {
        SCOPED_TRACE(w);
        const QImage img = PaintItem(CPenRecord{PS_SOLID, w, RGB(255, 0, 0)}, true, false);
        EXPECT_EQ(RowsWith(img, red), w);
        // From left + 5 up to right - 5, the end point excluded.
        EXPECT_EQ(Runs(img, red), std::vector<int>{90});
    }
    // Every style is drawn at width 1, so the pattern's runs are not thickened.
    const auto solid = Runs(PaintItem(CPenRecord{PS_SOLID, 1, RGB(255, 0, 0)}, true, false), red);
    const auto dot = Runs(PaintItem(CPenRecord{PS_DOT, 1, RGB(255, 0, 0)}, true, false), red);
    const auto dash = Runs(PaintItem(CPenRecord{PS_DASH, 1, RGB(255, 0, 0)}, true, false), red);
    const auto dashDot =
        Runs(PaintItem(CPenRecord{PS_DASHDOT, 1, RGB(255, 0, 0)}, true, false), red);
    const auto dashDotDot =
        Runs(PaintItem(CPenRecord{PS_DASHDOTDOT, 1, RGB(255, 0, 0)}, true, false), red);
    EXPECT_EQ(solid.size(), 1u);
    // These guards make sure the first runs exist before they are indexed.
    ASSERT_GT(dot.size(), 5u);
    ASSERT_GT(dash.size(), 5u);
    // Dots are shorter than dashes.
    EXPECT_LT(dot[0], dash[0]);
    // Dash-dot alternates long and short; dash-dot-dot has two shorts after each long.
    EXPECT_GT(dashDot[0], dashDot[1]);
    // Dash-dot runs read long, short, long, short, so runs 1 and 3 are both dots.
    EXPECT_EQ(dashDot[1], dashDot[3]);
    EXPECT_GT(dashDotDot[0], dashDotDot[1]);
    EXPECT_EQ(dashDotDot[1], dashDotDot[2]);
    // Dash-dot-dot runs read long, short, short, long, so run 3 is the next dash.
    EXPECT_EQ(dashDotDot[0], dashDotDot[3]);
}

TEST(LineSampleCombo, SelectedItemsAreHighlightedAndDisabledListsGrey)
{
    const CPenRecord rec{PS_SOLID, 2, RGB(0, 0, 255)};
    const QPalette pal;
    const QImage selected = PaintItem(rec, true, true);
    // Pixel (1, 1) sits in the item's corner, away from the line at the centre, so it shows only
    // the fill: Highlight when selected and Base when not.
    EXPECT_EQ(selected.pixel(1, 1), pal.color(QPalette::Highlight).rgb());
    const QImage plain = PaintItem(rec, true, false);
    EXPECT_EQ(plain.pixel(1, 1), pal.color(QPalette::Base).rgb());
    EXPECT_EQ(RowsWith(plain, 0xFF0000FFu), 2);
    // Disabled but selected: there is no fill at all, and the 2-pixel line is drawn in 0xC0C0C0
    // grey in place of its blue.
    const QImage disabled = PaintItem(rec, false, true);
    EXPECT_EQ(disabled.pixel(1, 1), kBack);  // no fill
    EXPECT_EQ(RowsWith(disabled, 0xFF0000FFu), 0);
    EXPECT_EQ(RowsWith(disabled, 0xFFC0C0C0u), 2);
}

// ---- Colour label ------------------------------------------------------------------------------

TEST(ColorLabel, SystemColourIsTheButtonTextColour)
{
    QWidget parent;
    CColorLabel label(&parent);
    // kSystemColor is the default, and TextColor resolves it to the parent's ButtonText colour
    // rather than returning a fixed colour.
    EXPECT_EQ(label.GetTextColor(), CColorLabel::kSystemColor);
    EXPECT_EQ(label.TextColor(), parent.palette().color(QPalette::ButtonText));
    // A COLORREF set here reads back as the matching QColor.
    label.SetTextColor(RGB(0, 128, 0));
    EXPECT_EQ(label.TextColor(), QColor(0, 128, 0));
    // Setting the sentinel again goes back to the palette lookup.
    label.SetTextColor(CColorLabel::kSystemColor);
    EXPECT_EQ(label.TextColor(), parent.palette().color(QPalette::ButtonText));

    // The text is drawn in that colour on the background colour.
    label.setText("Vantrel");
    label.resize(80, 30);
    label.SetTextColor(RGB(255, 0, 0));
    label.SetBackgroundColor(RGB(255, 255, 0));
    // Pixel (1, 1) is assumed to be background; 0xFFFFFF00 is opaque yellow.
    const QImage shot = label.grab().toImage();
    EXPECT_EQ(shot.pixel(1, 1), 0xFFFFFF00u);
    // Any pure red pixel anywhere counts, so the check does not depend on where the font places
    // the glyphs.
    bool red = false;
    for (int y = 0; y < shot.height() && !red; ++y)
        for (int x = 0; x < shot.width() && !red; ++x) red = shot.pixel(x, y) == 0xFFFF0000u;
    EXPECT_TRUE(red);
}

// ---- Palette -----------------------------------------------------------------------------------

TEST(ColorPalette, FortyColoursAClickPicksOneAndTheSelectionIsMarked)
{
    EXPECT_EQ(CColorPaletteWnd::kColorCount, 40);
    // FindColor needs an exact match and gives -1 for any colour that is not in the palette, such
    // as (1, 2, 3).
    EXPECT_EQ(CColorPaletteWnd::PaletteColor(0), RGB(0, 0, 0));
    EXPECT_EQ(CColorPaletteWnd::PaletteColor(39), RGB(255, 255, 255));
    EXPECT_EQ(CColorPaletteWnd::FindColor(RGB(255, 0, 0)), 16);
    EXPECT_EQ(CColorPaletteWnd::FindColor(RGB(1, 2, 3)), -1);

    CColorPaletteWnd palette;
    palette.resize(194, 204);
    // Red (index 16) is selected first, so the click on cell 13 has to replace an existing
    // selection.
    palette.SetSelectedColor(RGB(255, 0, 0));
    palette.show();
    // The spy is set up before the click so it catches the emission.
    QSignalSpy picked(&palette, &CColorPaletteWnd::colorPicked);
    const QRect cell = palette.CellRect(13);
    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_EQ(picked.count(), 1);
    // The signal's argument is the COLORREF of the clicked cell, carried in a QVariant.
    EXPECT_EQ(picked.at(0).at(0).value<COLORREF>(), CColorPaletteWnd::PaletteColor(13));
    EXPECT_EQ(palette.GetSelectedColor(), CColorPaletteWnd::PaletteColor(13));

    // The mark is drawn around the selected cell and no other.
    const QImage shot = palette.grab().toImage();
    // The selection mark uses the palette's Text colour; cell 13's corner must have it and the
    // corner of cell 12, the cell next to it, must not.
    const QRgb mark = palette.palette().color(QPalette::Text).rgb();
    EXPECT_EQ(shot.pixel(cell.topLeft()), mark);
    EXPECT_NE(shot.pixel(palette.CellRect(12).topLeft()), mark);
}

TEST(ColorPalette, OtherColoursOpensTheFreeChooser)
{
    CColorPaletteWnd palette;
    palette.resize(194, 204);
    palette.show();
    QSignalSpy picked(&palette, &CColorPaletteWnd::colorPicked);
    bool seen = false;
    // The handler is registered before the click, because the click opens the chooser modally and
    // only returns once it is closed.
    WhenShown(ActiveModal, [&](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        // Any other modal widget is ignored.
        if (!chooser) return;
        seen = true;
        chooser->setCurrentColor(QColor(1, 2, 3));
        chooser->accept();
    });
    // Other colours is a separate area from the 40 cells, found through OtherColorsRect.
    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, palette.OtherColorsRect().center());
    EXPECT_TRUE(seen);
    ASSERT_EQ(picked.count(), 1);
    // A colour that is not in the palette still becomes the selection.
    EXPECT_EQ(palette.GetSelectedColor(), RGB(1, 2, 3));
}

// ---- Drop colour button ------------------------------------------------------------------------

TEST(DropColorButton, PressDropsThePaletteAndAPickChangesTheColour)
{
    QWidget host;
    host.resize(200, 100);
    CDropColorButton button(&host);
    button.setGeometry(10, 10, 80, 24);
    button.SetColor(RGB(0, 0, 255));
    host.show();
    QSignalSpy changed(&button, &CDropColorButton::colorChanged);
    // The click drops the palette, and Palette() is non-null from then on.
    button.click();
    ASSERT_NE(button.Palette(), nullptr);
    EXPECT_TRUE(button.Palette()->isVisible());
    // The dropped palette starts out selecting the button's current colour.
    EXPECT_EQ(button.Palette()->GetSelectedColor(), RGB(0, 0, 255));
    // Cell 26 is the yellow that the colour checks below expect.
    QTest::mouseClick(button.Palette(), Qt::LeftButton, Qt::NoModifier,
                      button.Palette()->CellRect(26).center());
    // Picking a cell closes the palette and emits colorChanged once.
    EXPECT_FALSE(button.Palette()->isVisible());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(button.GetColor(), RGB(255, 255, 0));

    // The button shows its colour.
    const QImage shot = button.grab().toImage();
    // A point a third of the way across, at mid height, must show the picked yellow.
    EXPECT_EQ(shot.pixel(button.width() / 3, button.height() / 2), 0xFFFFFF00u);
}
