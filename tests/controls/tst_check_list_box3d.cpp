/*
 * Drives a shown check list with simulated mouse, keyboard and help events and compares its state,
 * its signals and its painted pixels with the item model behind it. Each test gets a fresh list on
 * an empty model from init(), and most then add rows through fill(), so the rows reach a list that
 * is already on screen. Signal spies separate what the user does, which is reported, from ticks
 * set by code or by the model, which are not. Clicks go to the viewport, in its coordinates,
 * because a scroll area receives its mouse events there.
 */
#include "controls/check_list_box3d.h"
#include "support/widget_probe.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace vorpex;
using vorpex::test::solidImage;

namespace {
constexpr int kRow = TCheckListBox3D::kItemHeight;

// A point in the middle of a row's tick column, or of its text.
QPoint tickOf(int visibleRow)
{
    // Counts rows from the top of the viewport, not of the model: once the list has scrolled,
    // tickOf(0) hits row topRow().
    return {TCheckListBox3D::kCheckColumnWidth / 2, visibleRow * kRow + kRow / 2};
}
QPoint textOf(int visibleRow)
{
    return {TCheckListBox3D::kCheckColumnWidth + 20, visibleRow * kRow + kRow / 2};
}
// A model whose ticks change only by its own doing.
class KeepsItsTicks : public QStandardItemModel
{
public:
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // A tick is refused by returning false with nothing stored; other roles pass through.
        // QStandardItem::setCheckState() does not come this way, so the test can still change a
        // tick from the model's side.
        return role != Qt::CheckStateRole && QStandardItemModel::setData(index, value, role);
    }
};
} // namespace

class TestCheckListBox3D : public QObject
{
    Q_OBJECT

private:
    // The test owns the model and the list only gets a pointer to it. Declared first, it is
    // destroyed after the list.
    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<TCheckListBox3D> m_list;

    void fill(int rows)
    {
        for (int i = 0; i < rows; ++i) {
            auto *row = new QStandardItem(QStringLiteral("row %1").arg(i));
            row->setCheckable(true);
            row->setCheckState(Qt::Unchecked);
            // The model takes ownership of the row.
            m_model->appendRow(row);
        }
    }

private Q_SLOTS:
    void init()
    {
        m_model = std::make_unique<QStandardItemModel>();
        m_list = std::make_unique<TCheckListBox3D>();
        m_list->setModel(m_model.get());
        // Room for four rows: after fill(3), tickOf(3) lands in the empty space below the last
        // row.
        m_list->setGeometry(100, 100, 200, 4 * kRow);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    }
    void cleanup()
    {
        // The list goes first so that it never refers to a destroyed model.
        m_list.reset();
        m_model.reset();
    }

    void clickOnTheTickTogglesAndReports()
    {
        fill(3);
        QSignalSpy checkedSpy(m_list.get(), &TCheckListBox3D::itemChecked);
        QSignalSpy clickSpy(m_list.get(), &TCheckListBox3D::clicked);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, tickOf(1));
        QVERIFY(m_list->checked(1));
        QCOMPARE(m_list->currentRow(), 1);
        QCOMPARE(checkedSpy.size(), 1);
        QCOMPARE(checkedSpy.at(0).at(0).toInt(), 1);
        QCOMPARE(clickSpy.size(), 1);
        // A second click on the same tick takes it off again, and that is reported too.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, tickOf(1));
        QVERIFY(!m_list->checked(1));
        QCOMPARE(checkedSpy.size(), 2);
    }

    void clickOnTheTextSelectsWithoutTicking()
    {
        fill(3);
        QSignalSpy checkedSpy(m_list.get(), &TCheckListBox3D::itemChecked);
        QSignalSpy currentSpy(m_list.get(), &TCheckListBox3D::currentRowChanged);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, textOf(2));
        QCOMPARE(m_list->currentRow(), 2);
        QVERIFY(!m_list->checked(2));
        QCOMPARE(checkedSpy.size(), 0);
        // One signal for the single move from no row (-1) to row 2.
        QCOMPARE(currentSpy.size(), 1);
        // Below the last row nothing changes.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, tickOf(3));
        QCOMPARE(m_list->currentRow(), 2);
        QCOMPARE(checkedSpy.size(), 0);
    }

    void rightButtonTicksNothing()
    {
        fill(2);
        QTest::mouseClick(m_list->viewport(), Qt::RightButton, {}, tickOf(0));
        QVERIFY(!m_list->checked(0));
        // The right button does not select either, so there is still no current row.
        QCOMPARE(m_list->currentRow(), -1);
    }

    void spaceTogglesTheCurrentRow()
    {
        fill(3);
        QSignalSpy checkedSpy(m_list.get(), &TCheckListBox3D::itemChecked);
        m_list->setFocus();
        QTest::keyClick(m_list.get(), Qt::Key_Space);
        QCOMPARE(checkedSpy.size(), 0); // no current row yet
        // From no current row the first Down goes to row 0, the second to row 1.
        QTest::keyClick(m_list.get(), Qt::Key_Down);
        QTest::keyClick(m_list.get(), Qt::Key_Down);
        QCOMPARE(m_list->currentRow(), 1);
        QTest::keyClick(m_list.get(), Qt::Key_Space);
        QVERIFY(m_list->checked(1));
        QCOMPARE(checkedSpy.size(), 1);
        QCOMPARE(checkedSpy.at(0).at(0).toInt(), 1);
        QTest::keyClick(m_list.get(), Qt::Key_End);
        QCOMPARE(m_list->currentRow(), 2);
        // Down on the last row stays there instead of wrapping to the top.
        QTest::keyClick(m_list.get(), Qt::Key_Down);
        QCOMPARE(m_list->currentRow(), 2);
        QTest::keyClick(m_list.get(), Qt::Key_Home);
        QCOMPARE(m_list->currentRow(), 0);
    }

    // The model decides the tick: one that refuses keeps it, and the toggle is still reported
    // so the owner can tell why; a tick the model changes itself shows without a report.
    void theModelDecidesTheTick()
    {
        KeepsItsTicks model;
        for (int i = 0; i < 2; ++i) {
            auto *row = new QStandardItem(QStringLiteral("row %1").arg(i));
            row->setCheckState(Qt::Unchecked);
            model.appendRow(row);
        }
        m_list->setModel(&model);
        QSignalSpy checkedSpy(m_list.get(), &TCheckListBox3D::itemChecked);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, tickOf(1));
        QVERIFY(!m_list->checked(1));
        QCOMPARE(m_list->currentRow(), 1);
        QCOMPARE(checkedSpy.size(), 1);
        QCOMPARE(checkedSpy.at(0).at(0).toInt(), 1);
        // Set on the item itself, past the refusing setData(), so the list has to pick it up from
        // the model's change notice.
        model.item(0)->setCheckState(Qt::Checked);
        QVERIFY(m_list->checked(0));
        QCOMPARE(checkedSpy.size(), 1);
        // This model is a local and dies before cleanup() drops the list, so it is detached here;
        // without a model the list counts no rows and has no current one.
        m_list->setModel(nullptr);
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(m_list->currentRow(), -1);
    }

    void settingATickReportsNothing()
    {
        fill(2);
        QSignalSpy checkedSpy(m_list.get(), &TCheckListBox3D::itemChecked);
        m_list->setChecked(0, true);
        QVERIFY(m_list->checked(0));
        QCOMPARE(checkedSpy.size(), 0);
    }

    void removingRowsKeepsTicksAndSelection()
    {
        fill(4);
        m_list->setChecked(3, true);
        m_list->setCurrentRow(2);
        // Everything below moves up by one: the current row goes from 2 to 1 and the ticked one
        // from 3 to 2.
        m_model->removeRow(0);
        QCOMPARE(m_list->count(), 3);
        QCOMPARE(m_list->currentRow(), 1);
        QVERIFY(m_list->checked(2));
        QSignalSpy currentSpy(m_list.get(), &TCheckListBox3D::currentRowChanged);
        // This removes the current row itself; no neighbour takes its place, and the loss is
        // signalled once.
        m_model->removeRow(1);
        QCOMPARE(m_list->currentRow(), -1);
        QCOMPARE(currentSpy.size(), 1);
        // Rows put in above the current row move it down with them.
        m_list->setCurrentRow(1);
        m_model->insertRow(0, new QStandardItem(QStringLiteral("new")));
        QCOMPARE(m_list->currentRow(), 2);
        m_model->clear();
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(m_list->currentRow(), -1);
    }

    // The owner draws the rows in sight only, each in its text area right of the tick column,
    // and may paint below the last row; the list reports every repaint.
    void ownerDrawsTheVisibleRows()
    {
        fill(200);
        m_list->setChecked(1, true);
        m_list->setCurrentRow(0);
        QList<std::tuple<int, QRect, bool, bool>> drawn;
        m_list->setDrawItem(
            [&](QPainter &painter, int row, const QRect &rect, bool selected, bool ticked) {
                drawn.append({row, rect, selected, ticked});
                painter.fillRect(rect, Qt::green);
            });
        QSignalSpy paintSpy(m_list.get(), &TCheckListBox3D::OnPaint);
        // Drops whatever was drawn before, so that the list holds only rows from the repaint()
        // below, which paints before it returns.
        drawn.clear();
        m_list->viewport()->repaint();
        QVERIFY(paintSpy.size() >= 1);
        // Four rows fit; the bound leaves a little slack but fails if all 200 are drawn.
        QVERIFY(drawn.size() <= 6);
        QCOMPARE(std::get<0>(drawn.at(0)), 0);
        QCOMPARE(std::get<1>(drawn.at(0)).left(), TCheckListBox3D::kCheckColumnWidth);
        QCOMPARE(std::get<1>(drawn.at(0)).height(), kRow);
        QCOMPARE(std::get<2>(drawn.at(0)), true);
        QCOMPARE(std::get<3>(drawn.at(1)), true);
        QCOMPARE(std::get<1>(drawn.at(1)).top(), kRow);
    }

    void scrollsToTheCurrentRow()
    {
        fill(200);
        QVERIFY(m_list->verticalScrollBar()->maximum() > 0);
        m_list->setFocus();
        QTest::keyClick(m_list.get(), Qt::Key_End);
        QCOMPARE(m_list->currentRow(), 199);
        // With four rows in sight the top one should be near 196; the test only asks for more than
        // 190.
        QVERIFY(m_list->topRow() > 190);
        // QRect::bottom() is the last pixel row inside the rectangle, so this means that row 199
        // is fully visible.
        QVERIFY(m_list->itemRect(199).bottom() < m_list->viewport()->height());
        // A click now lands on the row shown there.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, tickOf(0));
        QCOMPARE(m_list->currentRow(), m_list->topRow());
        QVERIFY(m_list->checked(m_list->topRow()));
        QTest::keyClick(m_list.get(), Qt::Key_PageUp);
        // One pixel below the viewport's top edge lies the top row, so rowAt() must count the
        // scroll offset just as topRow() does.
        QCOMPARE(m_list->rowAt(QPoint(5, 1)), m_list->topRow());
    }

    void paintsItsWholeArea()
    {
        QPalette palette = m_list->palette();
        palette.setColor(QPalette::Base, QColor(1, 2, 3));
        m_list->setPalette(palette);
        const QImage shown = m_list->viewport()->grab().toImage();
        // There are no rows, so every pixel of the viewport must have the base colour.
        QCOMPARE(test::countColor(shown, QColor(1, 2, 3)), shown.width() * shown.height());
    }

    void bitmapResizesByItsNonzeroSides()
    {
        m_list->setBitmap(solidImage(QSize(150, 30), Qt::red));
        QCOMPARE(m_list->size(), QSize(150, 30));
        // A null image is 0 by 0, so neither side changes the size, but the red picture must be
        // gone.
        m_list->setBitmap(QImage());
        QCOMPARE(m_list->size(), QSize(150, 30));
        const QImage shown = m_list->viewport()->grab().toImage();
        QVERIFY(test::countColor(shown, Qt::red) == 0);
        m_list->setBitmap(solidImage(QSize(80, 20), Qt::red));
        // All 1600 pixels are red: the list took the picture's size and the picture fills it.
        QCOMPARE(test::countColor(m_list->viewport()->grab().toImage(), Qt::red), 80 * 20);
    }

    // A row's tooltip and the name a reader hears come from the model; without a name of its
    // own a row is called by its text up to the first bar.
    void rowToolTipAndNameComeFromTheModel()
    {
        fill(2);
        m_model->item(1)->setToolTip(QStringLiteral("whole text"));
        m_model->item(1)->setText(QStringLiteral("Gallows|images\\hang*.jpg|"));
        QCOMPARE(m_list->rowToolTip(1), QStringLiteral("whole text"));
        QCOMPARE(m_list->rowToolTip(0), QString());
        // Row 5 does not exist, and asking for it gives an empty string, as for a row without a
        // tooltip.
        QCOMPARE(m_list->rowToolTip(5), QString());
        QCOMPARE(m_list->rowName(1), QStringLiteral("Gallows"));
        // A name set under this role wins over the one cut from the text.
        m_model->item(1)->setData(QStringLiteral("Spoken"), Qt::AccessibleTextRole);
        QCOMPARE(m_list->rowName(1), QStringLiteral("Spoken"));

        const QPoint at = m_list->textRect(1).center();
        QHelpEvent help(QEvent::ToolTip, at, m_list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_list->viewport(), &help);
        // Polls, because the tip need not be up as soon as the event has been handled.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("whole text"));
        // The tip belongs to the whole application and could otherwise stay up into a later test.
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestCheckListBox3D)
#include "tst_check_list_box3d.moc"
