/*
 * Checks a control that paints nothing and reports mouse input through two signals. mouseDown
 * carries the button, the modifiers and the position of a press, while clicked is sent for a
 * completed left click. Each test sends synthetic events to a box in a freshly shown window and
 * reads the signals from spies; the last one looks at the window's pixels instead.
 */
#include "controls/paint_box.h"

#include <QSignalSpy>
#include <QtTest>

using vorpex::TPaintBox;

class TestPaintBox : public QObject
{
    Q_OBJECT

private:
    // Deleting the window also deletes the box, its child, so cleanup() frees just the window.
    // m_box is not valid again until the next init().
    QWidget *m_window = nullptr;
    TPaintBox *m_box = nullptr;

private Q_SLOTS:
    void init()
    {
        m_window = new QWidget;
        m_window->resize(200, 100);
        m_box = new TPaintBox(m_window);
        m_box->setGeometry(10, 10, 100, 20);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    // Buttons and modifiers travel through the table as plain integers and are cast back in the
    // test. Every row expects one mouseDown, but only the left button adds a click, with or
    // without Shift.
    void pressReportsButtonModifiersAndPlace_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << int(Qt::LeftButton) << 0 << 1;
        QTest::newRow("left with Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 1;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << 0;
        QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::ControlModifier) << 0;
    }
    void pressReportsButtonModifiersAndPlace()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        QSignalSpy down(m_box, &TPaintBox::mouseDown);
        QSignalSpy clicked(m_box, &TPaintBox::clicked);
        QTest::mouseClick(m_box, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers),
                          QPoint(7, 5));
        QCOMPARE(down.count(), 1);
        // The signal's arguments are read by position: button, modifiers, then the point in box
        // coordinates.
        QCOMPARE(down[0][0].value<Qt::MouseButton>(), Qt::MouseButton(button));
        QCOMPARE(down[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(down[0][2].toPoint(), QPoint(7, 5));
        QCOMPARE(clicked.count(), clicks);
    }

    void releaseOutsideIsNoClick()
    {
        QSignalSpy clicked(m_box, &TPaintBox::clicked);
        QTest::mousePress(m_box, Qt::LeftButton, {}, QPoint(5, 5));
        // The point lies outside the 100 by 20 box but is still delivered to it, so the box has to
        // compare the release position with its own area.
        QTest::mouseRelease(m_box, Qt::LeftButton, {}, QPoint(150, 60));
        QCOMPARE(clicked.count(), 0);
    }

    void doubleClickIsTwoPressesAndOneClick()
    {
        QSignalSpy down(m_box, &TPaintBox::mouseDown);
        QSignalSpy clicked(m_box, &TPaintBox::clicked);
        // What a widget receives: press, release, double click, release.
        QTest::mouseClick(m_box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(m_box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(m_box, Qt::LeftButton, {}, QPoint(5, 5));
        // The double click counts as a second press, so an owner that acts on mouseDown misses
        // none when clicking fast. The release after it adds no second click.
        QCOMPARE(down.count(), 2);
        QCOMPARE(clicked.count(), 1);
    }

    void disabledBoxReportsNothing()
    {
        m_box->setEnabled(false);
        QSignalSpy down(m_box, &TPaintBox::mouseDown);
        QSignalSpy clicked(m_box, &TPaintBox::clicked);
        QTest::mouseClick(m_box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(down.count(), 0);
        QCOMPARE(clicked.count(), 0);
        // Enabling the box again and repeating the same click proves that the spies were connected
        // and that the zeros above came from the disabled state.
        m_box->setEnabled(true);
        QTest::mouseClick(m_box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(down.count(), 1);
        QCOMPARE(clicked.count(), 1);
    }

    void drawsNothing()
    {
        // The window fills its background with an unusual colour. Finding that colour at the
        // centre of the box shows that the box covers nothing of its parent.
        m_window->setAutoFillBackground(true);
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, QColor(9, 8, 7));
        m_window->setPalette(palette);
        const QImage shown = m_window->grab().toImage();
        QCOMPARE(shown.pixelColor(m_box->geometry().center()), QColor(9, 8, 7));
    }
};

QTEST_MAIN(TestPaintBox)
#include "tst_paint_box.moc"
