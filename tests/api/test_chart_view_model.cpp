// plotwell::ChartView bound to a QAbstractItemModel: the model's changes reach the chart, and a
// value the user drags reaches the model, once, without a loop back.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

#include "tests/api/ApiTestSupport.h"

using namespace plotwell;
using apitest::ShownView;

namespace {

// rows x cols, cell (r, c) = 10 r + c + 1, headers "S<r>" and "C<c>".
std::unique_ptr<QStandardItemModel> MakeModel(int rows, int cols)
{
    // A worked cell: MakeModel(2, 3) gives row 1 the values 11, 12, 13, so the value 13.0 that the
    // tests check is cell (1, 2), which is 10 * 1 + 2 + 1.
    auto model = std::make_unique<QStandardItemModel>(rows, cols);
    for (int r = 0; r < rows; ++r) {
        model->setVerticalHeaderItem(r, new QStandardItem(QStringLiteral("S%1").arg(r)));
        for (int c = 0; c < cols; ++c)
            model->setItem(r, c, new QStandardItem(QString::number(10 * r + c + 1)));
    }
    for (int c = 0; c < cols; ++c)
        model->setHorizontalHeaderItem(c, new QStandardItem(QStringLiteral("C%1").arg(c)));
    // The caller owns the model. A test that destroys it while it is bound expects the view's
    // model() to read null afterwards.
    return model;
}

// A model whose values cannot be written nor its rows removed.
class ReadOnlyModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    // Refusing without storing anything stands for a model that will not take a write. After a
    // drag, the view is expected to show the model's old value again.
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
    // Refusing to remove rows stands for a model that keeps a series the user clears. The view is
    // then expected to keep showing that series.
    bool removeRows(int, int, const QModelIndex&) override { return false; }
};

// A column selected alone, then its top pulled up 30 pixels.
void PullColumnUp(ShownView& s, int series, int category)
{
    // ASSERT_NE in a void helper returns only from the helper. That is why callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE, which stops the test itself.
    CChartEntity* column = s.Find(kKindDataPoint, series, category);
    ASSERT_NE(column, nullptr);
    const QPoint at = s.Centre(column);
    // The first click selects the whole series and the second narrows the selection to this
    // column, so the pull moves one value.
    apitest::Click(s.Window(), at);
    apitest::Click(s.Window(), at);
    // The grab point is on the column's top edge, at the same x as its centre.
    const QPoint top(at.x(), s.PixelRect(column).top);
    apitest::Move(s.Window(), top);
    apitest::Press(s.Window(), top);
    // Pixel y grows downward, so ending 30 pixels above the top edge raises the column, and with
    // it the value.
    apitest::Move(s.Window(), top - QPoint(0, 30), Qt::LeftButton);
    apitest::Release(s.Window(), top - QPoint(0, 30));
    // Lets queued events run before the caller reads anything, so the write back to the model and
    // the valueChanged signal have both happened by then.
    QApplication::processEvents();
}

}  // namespace

TEST(ChartViewModel, TheChartFollowsTheModel)
{
    auto model = MakeModel(2, 3);
    ChartView view;
    view.setModel(model.get());
    // Rows map to series and columns to categories. The vertical headers give the series names and
    // the horizontal headers give the category labels.
    EXPECT_EQ(view.model(), model.get());
    EXPECT_EQ(view.seriesCount(), 2);
    EXPECT_EQ(view.categoryCount(), 3);
    EXPECT_EQ(view.value(1, 2), 13.0);
    EXPECT_EQ(view.seriesName(1), QStringLiteral("S1"));
    EXPECT_EQ(view.categoryLabel(2), QStringLiteral("C2"));

    // The spy is made after binding, so it counts only the edit below and not the first load.
    QSignalSpy changed(&view, &ChartView::valueChanged);
    // Setting data on the item makes the model emit dataChanged. One signal is expected, with the
    // arguments (series, category, new value).
    model->item(0, 1)->setData(42.5, Qt::EditRole);
    EXPECT_EQ(view.value(0, 1), 42.5);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 0);
    EXPECT_EQ(changed[0][1].toInt(), 1);
    EXPECT_EQ(changed[0][2].toDouble(), 42.5);

    model->setHeaderData(0, Qt::Vertical, QStringLiteral("North"));
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Q1"));
    EXPECT_EQ(view.seriesName(0), QStringLiteral("North"));
    EXPECT_EQ(view.categoryLabel(0), QStringLiteral("Q1"));

    // Rows and columns in and out: the table takes the model's shape and values.
    model->insertRow(1, {new QStandardItem(QStringLiteral("7")),
                         new QStandardItem(QStringLiteral("8")),
                         new QStandardItem(QStringLiteral("9"))});
    // Inserting at row 1 pushes the old row 1 (11, 12, 13) down to row 2. So (1, 2) reads the new
    // 9 and (2, 2) reads 13.
    EXPECT_EQ(view.seriesCount(), 3);
    EXPECT_EQ(view.value(1, 2), 9.0);
    EXPECT_EQ(view.value(2, 2), 13.0);
    // Removing column 0 shifts every category left by one, so the 13 at (2, 2) is now at (2, 1).
    model->removeColumn(0);
    EXPECT_EQ(view.categoryCount(), 2);
    EXPECT_EQ(view.value(2, 1), 13.0);
    // clear() removes every row and column, so both counts drop to 0.
    model->clear();
    EXPECT_EQ(view.seriesCount(), 0);
    EXPECT_EQ(view.categoryCount(), 0);

    // Unbound: the model's changes no longer reach the chart.
    auto other = MakeModel(1, 1);
    view.setModel(other.get());
    EXPECT_EQ(view.value(0, 0), 1.0);
    // Unbinding keeps the last table. The later edit to other leaves value(0, 0) at 1.0.
    view.setModel(nullptr);
    other->item(0, 0)->setData(5.0, Qt::EditRole);
    EXPECT_EQ(view.value(0, 0), 1.0);
    // A model that goes away unbinds itself.
    view.setModel(other.get());
    // Destroying the bound model is the only step here; no explicit unbind comes before the check.
    other.reset();
    EXPECT_EQ(view.model(), nullptr);
}

TEST(ChartViewModel, SetValueWritesTheModelOnce)
{
    auto model = MakeModel(2, 2);
    ChartView view;
    view.setModel(model.get());
    QSignalSpy modelChanged(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&view, &ChartView::valueChanged);
    // setValue returns true when the model took the value. Each spy counts exactly one signal, so
    // the model's dataChanged answering the write causes neither a second write nor a second
    // valueChanged.
    EXPECT_TRUE(view.setValue(1, 0, 99.0));
    EXPECT_EQ(model->item(1, 0)->data(Qt::DisplayRole).toDouble(), 99.0);
    EXPECT_EQ(modelChanged.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST(ChartViewModel, ADraggedValueIsWrittenBackToTheModel)
{
    auto model = MakeModel(2, 3);
    ShownView s;
    s.view.setModel(model.get());
    // Lets the shown view lay out its chart before PullColumnUp looks for the column's entity.
    QApplication::processEvents();
    QSignalSpy modelChanged(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&s.view, &ChartView::valueChanged);

    ASSERT_NO_FATAL_FAILURE(PullColumnUp(s, 1, 2));

    const double dragged = s.view.value(1, 2);
    // The pull moved the top upward, so the value must now be larger than the 13 it started at.
    EXPECT_GT(dragged, 13.0);
    EXPECT_EQ(model->item(1, 2)->data(Qt::DisplayRole).toDouble(), dragged);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    EXPECT_EQ(changed[0][1].toInt(), 2);
    EXPECT_EQ(changed[0][2].toDouble(), dragged);
    // The drag writes the model exactly once.
    EXPECT_EQ(modelChanged.count(), 1);
    // Nothing else moved.
    EXPECT_EQ(s.view.value(0, 0), 1.0);
    EXPECT_EQ(model->item(0, 0)->data(Qt::DisplayRole).toDouble(), 1.0);
    // API_SHOT_DIR joins to the literal at compile time, so it must expand to a string literal.
    s.view.toImage(QSize(440, 300)).save(QStringLiteral(API_SHOT_DIR "/api_dragged.png"));
}

// An undo puts the table back without a signal of its own; the next change reports the cells it
// restored with its own, in table order, and the model follows both.
TEST(ChartViewModel, ValuesAnUndoRestoredAreReportedWithTheNextDrag)
{
    auto model = MakeModel(2, 3);
    ShownView s;
    s.view.setModel(model.get());
    QApplication::processEvents();
    auto drag = [&s](int series, int category) {
        apitest::Click(s.Window(), QPoint(2, 2));
        PullColumnUp(s, series, category);
    };
    drag(1, 2);
    const double dragged = s.view.value(1, 2);
    ASSERT_GT(dragged, 13.0);
    // Undo returns true when there was a step to take back. It restores the view's value to 13.0
    // without writing the model.
    ASSERT_TRUE(s.Chart().Undo());
    QApplication::processEvents();
    EXPECT_EQ(s.view.value(1, 2), 13.0);

    // Made after the undo, so the spy counts only what the next drag reports.
    QSignalSpy changed(&s.view, &ChartView::valueChanged);
    drag(0, 0);
    // Table order goes series first, then category. So the dragged (0, 0) comes before the
    // restored (1, 2) with its 13.0.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toInt(), 0);
    EXPECT_EQ(changed[0][1].toInt(), 0);
    EXPECT_EQ(changed[1][0].toInt(), 1);
    EXPECT_EQ(changed[1][1].toInt(), 2);
    EXPECT_EQ(changed[1][2].toDouble(), 13.0);
    // The model receives the undo's 13 only together with the later drag.
    EXPECT_EQ(model->item(1, 2)->data(Qt::DisplayRole).toDouble(), 13.0);
    EXPECT_EQ(model->item(0, 0)->data(Qt::DisplayRole).toDouble(), s.view.value(0, 0));
    EXPECT_GT(s.view.value(0, 0), 1.0);
}

TEST(ChartViewModel, AModelThatRefusesADraggedValueKeepsItsOwn)
{
    ReadOnlyModel readOnly(2, 3);
    auto* model = &readOnly;
    // setItem is not one of the overridden methods, so the cells fill normally even though setData
    // refuses.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            model->setItem(r, c, new QStandardItem(QString::number(10 * r + c + 1)));
    ShownView s;
    s.view.setModel(model);
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(PullColumnUp(s, 1, 2));
    // The model refused the written value, so the view falls back to the model's 13.
    EXPECT_EQ(s.view.value(1, 2), 13.0);
    EXPECT_EQ(model->item(1, 2)->data(Qt::DisplayRole).toDouble(), 13.0);
}

TEST(ChartViewModel, ASeriesTheUserClearsLeavesTheModelToo)
{
    // Rows hold 1 2, 11 12 and 21 22. Once series 1 is removed, row S2 with 21, 22 moves up to
    // index 1.
    auto model = MakeModel(3, 2);
    ShownView s;
    s.view.setModel(model.get());
    QApplication::processEvents();
    // The middle series selected (its first click) and cleared from its menu.
    CChartEntity* column = s.Find(kKindDataPoint, 1, 0);
    ASSERT_NE(column, nullptr);
    apitest::Click(s.Window(), s.Centre(column));
    // OnCommand returns true once it handles the clear; removing the series goes to the model as a
    // row removal.
    ASSERT_TRUE(s.Chart().OnCommand(kCmdClear));
    QApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(s.view.seriesCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("S2"));
    EXPECT_EQ(s.view.seriesName(1), QStringLiteral("S2"));
    EXPECT_EQ(s.view.value(1, 1), 22.0);

    // A model that keeps its rows gives the series back.
    ReadOnlyModel keeps(2, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) keeps.setItem(r, c, new QStandardItem(QString::number(r + c)));
    s.view.setModel(&keeps);
    QApplication::processEvents();
    column = s.Find(kKindDataPoint, 0, 1);
    ASSERT_NE(column, nullptr);
    apitest::Click(s.Window(), s.Centre(column));
    ASSERT_TRUE(s.Chart().OnCommand(kCmdClear));
    QApplication::processEvents();
    // removeRows refused, so both rows remain. The view shows series 0 again with its value 1.
    EXPECT_EQ(keeps.rowCount(), 2);
    EXPECT_EQ(s.view.seriesCount(), 2);
    EXPECT_EQ(s.view.value(0, 1), 1.0);
    // Unbinds while keeps still exists. Because keeps is declared after s, it is destroyed before
    // s.
    s.view.setModel(nullptr);
}
