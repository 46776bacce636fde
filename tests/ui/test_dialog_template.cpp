// Dialog templates: dialog units from the font, controls at the mapped rectangles, and every
// text of every dialog, page and pane fitting the box the template gives it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/UiTestSupport.h"
#include "ui/dialogs/ColorLabel.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/FormatPanes.h"
#include "ui/dialogs/PatternPage.h"
#include "ui/dialogs/SimpleCombo.h"

using namespace uitest;

TEST(DialogUnits, AQuarterOfTheAverageWidthAndAnEighthOfTheHeight)
{
    const CDialogUnits u{7, 17};
    // With base units 7 and 17, x scales by 7/4 and y by 17/8, rounded to nearest: 282*7/4 = 493.5
    // gives 494 and 233*17/8 = 495.125 gives 495.
    EXPECT_EQ(u.MapRect(0, 0, 282, 233), QRect(0, 0, 494, 495));
    // The size is the mapped far edge minus the mapped near edge, not the width mapped alone. For
    // x, 186 maps to 326 and 228 maps to 399, so the width is 73, though 42*7/4 = 73.5 alone would
    // round to 74. For y, 482 - 453 gives a height of 29.
    EXPECT_EQ(u.MapRect(186, 213, 42, 14), QRect(326, 453, 73, 29));
    // Controls that meet in dialog units meet in pixels.
    EXPECT_EQ(u.MapRect(1, 1, 1, 1).right() + 1, u.MapRect(2, 1, 1, 1).left());

    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    const QFontMetrics fm(font);
    const CDialogUnits f = CDialogUnits::FromFont(font);
    const int width = fm.horizontalAdvance("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The 52 letters advance twice the average width per 26, and adding 1 before halving rounds
    // the average half up.
    EXPECT_EQ(f.nBaseX, (width / 26 + 1) / 2);
    // The vertical base is the font's full line height.
    EXPECT_EQ(f.nBaseY, fm.height());

    // MulDiv rounds the exact quotient to nearest: 960/72 = 13.33 gives 13, and negatives round
    // the same way to -13.
    EXPECT_EQ(MulDiv(10, 96, 72), 13);
    EXPECT_EQ(MulDiv(-10, 96, 72), -13);
    // Halves round away from zero, so 1/2 gives 1.
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    // A zero divisor gives -1 instead of failing.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(DialogTemplate, BuilderPlacesEachControlAndGroupsTheRadios)
{
    using K = EControlKind;
    // Each row holds the kind, id and text, then x, y, width and height in dialog units. A
    // trailing false makes the control start hidden.
    const CControlTemplate controls[] = {
        {K::kGroupBox, kIdcStatic, "边框", 2, 2, 100, 60},
        {K::kRadioFirst, 10, "自动", 8, 12, 40, 10},
        {K::kRadio, 11, "无", 8, 24, 40, 10},
        {K::kRadioFirst, 12, "甲", 60, 12, 30, 10},
        {K::kRadio, 13, "乙", 60, 24, 30, 10},
        {K::kDropListCombo, 20, "", 8, 40, 60, 80},
        {K::kColorLabel, 21, "Vantrel", 8, 70, 60, 20},
        {K::kPlaceholder, 30, "", 0, 0, 10, 10, false},
        {K::kPushButton, 31, "隐藏", 0, 0, 10, 10, false},
    };
    // Template id 1, caption, client size of 120 by 100 dialog units, font face and point size.
    const CDialogTemplate tmpl{1, "标题", 120, 100, "宋体", 10, controls};
    QWidget host;
    const CDialogControls built = BuildDialogControls(tmpl, &host);
    const CDialogUnits& u = built.Units();
    EXPECT_EQ(host.size(), u.MapRect(0, 0, 120, 100).size());
    EXPECT_EQ(host.windowTitle(), QString::fromUtf8("标题"));
    // Point size to pixels at the logical DPI: 10 points at 96 DPI is 13 pixels.
    EXPECT_EQ(host.font().pixelSize(), MulDiv(10, LogicalDpiY(), 72));
    // Hidden controls are built too, so all nine rows have a widget.
    EXPECT_EQ(built.All().size(), 9u);
    EXPECT_EQ(built.Find(10)->geometry(), u.MapRect(8, 12, 40, 10));
    EXPECT_EQ(built.Get<QRadioButton>(11)->text(), QString::fromUtf8("无"));
    // A drop-down list is as high as its field; the template's height is the dropped list.
    EXPECT_EQ(built.Find(20)->x(), u.MapX(8));
    EXPECT_LT(built.Find(20)->height(), u.MapY(80));
    // TemplateRect keeps the rectangle as written, dropped-list height included.
    EXPECT_EQ(built.TemplateRect(20), u.MapRect(8, 40, 60, 80));
    EXPECT_NE(dynamic_cast<CColorLabel*>(built.Find(21)), nullptr);
    EXPECT_TRUE(built.Find(30)->isHidden());
    EXPECT_TRUE(built.Find(31)->isHidden());
    EXPECT_FALSE(built.Find(10)->isHidden());

    // Each kRadioFirst opens a new group, so the two give groups 0 and 1 and there is no group 2.
    ASSERT_NE(built.RadioGroup(1), nullptr);
    EXPECT_EQ(built.RadioGroup(2), nullptr);
    // Ids inside a group count from 0 in template order: 10 is 0 and 11 is 1 in group 0, and 12
    // starts group 1 at 0.
    EXPECT_EQ(built.RadioGroup(0)->id(built.Get<QRadioButton>(11)), 1);
    EXPECT_EQ(built.RadioGroup(1)->id(built.Get<QRadioButton>(12)), 0);
    built.Get<QRadioButton>(10)->click();
    built.Get<QRadioButton>(12)->click();
    // Exclusivity holds only within a group, so clicking 12 after 10 leaves 10 checked.
    EXPECT_TRUE(built.Get<QRadioButton>(10)->isChecked());  // another group
}

TEST(DialogTemplate, EveryTextFitsItsBoxInEveryDialogAndPage)
{
    for (int nResource : kAllFormatDialogs) {
        auto dlg = Open(nResource);
        // Until its window is shown, Qt reports every child as hidden, which would skip them all
        // below.
        dlg->show();
        QList<QWidget*> widgets = dlg->findChildren<QWidget*>();
        // The dialog itself is checked too, and it is the parent tested in the second loop.
        widgets.prepend(dlg.get());
        for (QWidget* w : widgets) {
            // Explicitly hidden widgets, and widgets that are windows of their own such as popups,
            // are left out.
            if (w->isHidden() || w->window() != dlg.get()) continue;
            const QFontMetrics fm(w->font());
            QString text;
            int need = 0, needHeight = 0;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                text = label->text();
                need = fm.horizontalAdvance(text);
                needHeight = fm.height();
            } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
                text = static_cast<QAbstractButton*>(w)->text();
                // For radios and check boxes the size hint gives the width, so the indicator and
                // its spacing count.
                need = w->sizeHint().width();
                needHeight = fm.height();
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                // Untitled buttons and the drop-down colour buttons have no text to fit.
                if (button->text().isEmpty() || dynamic_cast<CDropColorButton*>(w)) continue;
                text = button->text();
                // A push button needs 8 pixels of width and 4 of height beyond its text.
                need = fm.horizontalAdvance(text) + 8;
                needHeight = fm.height() + 4;
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                text = group->title();
                need = fm.horizontalAdvance(text) + 8;
                needHeight = fm.height();
            } else {
                continue;
            }
            // A failure names the resource and the text that did not fit.
            SCOPED_TRACE(testing::Message() << nResource << " \"" << text.toStdString() << "\"");
            EXPECT_LE(need, w->width());
            EXPECT_LE(needHeight, w->height());
        }
        // Every control of a template, and every pane, lies inside what holds it.
        for (QWidget* w : widgets) {
            QWidget* parent = w->parentWidget();
            if (!parent || w->isWindow()) continue;
            // Only direct children of the dialog, a property page, or a border or area pane are
            // placed from templates. Children of other widgets are placed by those widgets.
            const bool bTemplateControl =
                parent == dlg.get() || dynamic_cast<CPropertyPage*>(parent) ||
                dynamic_cast<CDlg_BorderPane*>(parent) || dynamic_cast<CDlg_AreaPane*>(parent);
            if (!bTemplateControl || w->isHidden()) continue;
            // Geometry is in the parent's coordinates, so it must lie within the rectangle from
            // the origin to the parent's size.
            EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
                << nResource << " " << w->metaObject()->className() << " at " << w->x() << ","
                << w->y() << " " << w->width() << "x" << w->height() << " in " << parent->width()
                << "x" << parent->height();
        }
    }
}
