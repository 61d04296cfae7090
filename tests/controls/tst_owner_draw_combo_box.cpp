/*
 * Checks a combo box whose lines are drawn by a callback from its owner, both in the closed box
 * and in the open list. The fixture installs a callback that records its arguments and fills the
 * line red, so tests can check the calls as well as the pixels. Further tests cover where the open
 * list is placed, the colours used when no callback is set, and tooltips supplied by the owner.
 */
#include "controls/owner_draw_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QtTest>

using vorpex::OwnerDrawComboBox;

namespace {
// One recorded call of the draw callback, with the arguments as the box passed them.
struct Call
{
    int index;
    QRect rect;
    bool focused;
};
} // namespace

class TestOwnerDrawComboBox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OwnerDrawComboBox> m_box;
    QList<Call> m_calls;

private Q_SLOTS:
    void init()
    {
        m_calls.clear();
        m_box = std::make_unique<OwnerDrawComboBox>();
        m_box->resize(200, 22);
        m_box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // The callback captures this fixture and writes to m_calls, so the box must not outlive
        // it; cleanup() destroys the box after each test.
        m_box->setDrawItem([this](QPainter &painter, int index, const QRect &rect, bool focused) {
            m_calls.append({index, rect, focused});
            painter.fillRect(rect, Qt::red);
        });
    }
    void cleanup() { m_box.reset(); }

    void closedBoxDrawsItsCurrentLineThroughTheOwner()
    {
        m_box->setCurrentIndex(2);
        const QImage image = m_box->grab().toImage();
        // One grab leads to one call, so the line is not drawn twice. The box is not shown and has
        // no keyboard focus, hence focused is false.
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].index, 2);
        QCOMPARE(m_calls[0].rect, m_box->currentLineRect());
        QVERIFY(!m_calls[0].focused);
        QCOMPARE(image.pixelColor(m_box->currentLineRect().center()), QColor(Qt::red));
    }

    void closedBoxWithoutSelectionDrawsNoLine()
    {
        // A combo box selects its first item when items are added to an empty one, so the
        // selection has to be removed explicitly.
        m_box->setCurrentIndex(-1);
        m_box->grab();
        QVERIFY(m_calls.isEmpty());
    }

    void openListLinesHaveTheItemHeightAndTheOwnersDrawing()
    {
        m_box->setItemHeight(16);
        // The height is read back after each change and from different rows, so it must apply to
        // the whole list and follow later changes.
        QCOMPARE(m_box->listView()->sizeHintForRow(0), 16);
        m_box->setItemHeight(20);
        QCOMPARE(m_box->listView()->sizeHintForRow(1), 20);

        QImage image(200, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 20);
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        // The delegate is called directly, which tests the list's drawing without opening it. The
        // selected state of the option is what arrives at the owner as focused.
        m_box->listView()->itemDelegate()->paint(&painter, option, m_box->model()->index(1, 0));
        option.state = QStyle::State_Enabled;
        m_box->listView()->itemDelegate()->paint(&painter, option, m_box->model()->index(0, 0));
        QCOMPARE(m_calls.size(), 2);
        QCOMPARE(m_calls[0].index, 1);
        QVERIFY(m_calls[0].focused);
        QCOMPARE(m_calls[1].index, 0);
        QVERIFY(!m_calls[1].focused);
    }

    // The screen is 1024 by 768. Below the box means y = 100 + 22 = 122. With the box at 700 the
    // list would end at 822, so it goes above, at 700 - 100 = 600. On the right x becomes 1024 -
    // 200 = 824, on the left 0. A list of 1000 fits on neither side and is cut to 768 from the
    // top.
    void openListPlace_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("list");
        QTest::newRow("under the box")
            << QRect(100, 100, 200, 22) << 100 << QRect(100, 122, 200, 100);
        QTest::newRow("over the box without room below")
            << QRect(100, 700, 200, 22) << 100 << QRect(100, 600, 200, 100);
        QTest::newRow("into the screen from its right edge")
            << QRect(900, 100, 200, 22) << 100 << QRect(824, 122, 200, 100);
        QTest::newRow("into the screen from its left edge")
            << QRect(-50, 100, 200, 22) << 100 << QRect(0, 122, 200, 100);
        QTest::newRow("no room below or above: the screen's height")
            << QRect(0, 300, 200, 22) << 1000 << QRect(0, 0, 200, 768);
    }
    void openListPlace()
    {
        QFETCH(QRect, box);
        QFETCH(int, height);
        QFETCH(QRect, list);
        QCOMPARE(vorpex::popupPlace(box, height, QRect(0, 0, 1024, 768)), list);
    }

    // The open list lies under the box and is exactly as wide, however long its lines are.
    void openListIsTheBoxesWidth()
    {
        QWidget window;
        window.resize(400, 300);
        auto *box = new OwnerDrawComboBox(&window);
        box->setGeometry(50, 40, 200, 22);
        box->addItem(QStringLiteral("a line much longer than the box could ever show whole"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        const QWidget *popup = box->listView()->window();
        QVERIFY(popup->isVisible());
        // popupPlace() works in screen coordinates, so the box is mapped to them first. The
        // popup's own height is passed in, so this compares its place and width, not how the
        // height was chosen.
        QCOMPARE(popup->geometry(),
                 vorpex::popupPlace(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()),
                                    popup->height(), box->screen()->availableGeometry()));
        QCOMPARE(popup->width(), box->width());
        box->hidePopup();
    }

    void linesTakeTheListsColours()
    {
        vorpex::ListColours colours;
        colours.base = QColor(230, 220, 200);
        colours.text = QColor(40, 30, 20);
        // Removing the owner's callback makes the box draw the line itself; otherwise the red fill
        // from init() would cover the list colours.
        m_box->setDrawItem({});
        m_box->setListColours(colours);
        QCOMPARE(m_box->palette().color(QPalette::Base), colours.base);
        QCOMPARE(m_box->listView()->palette().color(QPalette::Base), colours.base);
        QImage image(200, 16, QImage::Format_RGB32);
        QPainter painter(&image);
        m_box->drawItem(painter, 0, image.rect(), false);
        // The far upper corner is probed because the one-letter text does not reach it, so the
        // background shows there.
        QCOMPARE(image.pixelColor(199, 0), colours.base);
    }

    void toolTipsOfTheLinesComeFromTheOwner()
    {
        // The text includes the width of the rectangle, which shows that the box hands the line's
        // rectangle through to the owner. Index 7 is beyond the three items and gives no text.
        m_box->setItemToolTip([](int index, const QRect &rect) {
            return index == 1 ? QStringLiteral("whole %1").arg(rect.width()) : QString();
        });
        QCOMPARE(m_box->itemToolTip(1, QRect(0, 0, 150, 16)), QStringLiteral("whole 150"));
        QCOMPARE(m_box->itemToolTip(0, QRect(0, 0, 150, 16)), QString());
        QCOMPARE(m_box->itemToolTip(7, QRect(0, 0, 150, 16)), QString());

        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        m_box->setCurrentIndex(1);
        const QPoint at = m_box->currentLineRect().center();
        QHelpEvent help(QEvent::ToolTip, at, m_box->mapToGlobal(at));
        QApplication::sendEvent(m_box.get(), &help);
        QTRY_COMPARE(QToolTip::text(),
                     QStringLiteral("whole %1").arg(m_box->currentLineRect().width()));
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestOwnerDrawComboBox)
#include "tst_owner_draw_combo_box.moc"
