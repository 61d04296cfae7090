/*
 * Drags a frameless window by a strip inside it with simulated mouse events and checks where the
 * window ends up. A press makes the strip emit mouseDown, which init connects to beginWindowMove;
 * mouse moves then carry the window until the release. As the window shifts under the mouse, drag
 * targets are kept in screen coordinates and mapped to the strip when sent.
 */
#include "controls/paint_box.h"
#include "controls/window_move.h"

#include <QtTest>

using vorpex::TPaintBox;

// Offscreen there is no system move, so these tests drive the fallback that follows the mouse.
class TestWindowMove : public QObject
{
    Q_OBJECT

private:
    QWidget *m_window = nullptr;
    TPaintBox *m_strip = nullptr;

    // Moves the mouse to a place on the screen, wherever the window now is.
    void moveTo(QPoint global) { QTest::mouseMove(m_strip, m_strip->mapFromGlobal(global)); }

private Q_SLOTS:
    void init()
    {
        m_window = new QWidget(nullptr, Qt::FramelessWindowHint);
        m_window->setGeometry(100, 100, 288, 126);
        m_strip = new TPaintBox(m_window);
        m_strip->setGeometry(0, 0, 294, 21);
        connect(m_strip, &TPaintBox::mouseDown, m_window,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
                    vorpex::beginWindowMove(m_strip, m_window, pos);
                });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->pos(), QPoint(100, 100));
    }
    void cleanup()
    {
        // Deletes the strip too, as its child; QtTest calls init before each test function, which
        // makes both anew.
        delete m_window;
        m_window = nullptr;
    }

    void windowFollowsTheMouseUntilRelease()
    {
        QTest::mousePress(m_strip, Qt::LeftButton, {}, QPoint(10, 5));
        // Taken before the window moves, so this is (110, 105) on the screen. Going (30, 20)
        // further must take the window from (100, 100) to (130, 120).
        const QPoint press = m_strip->mapToGlobal(QPoint(10, 5));
        moveTo(press + QPoint(30, 20));
        QCOMPARE(m_window->pos(), QPoint(130, 120));
        // Counted from the press, not from the last move: (100 - 50, 100 + 7) is (50, 107).
        moveTo(press + QPoint(-50, 7));
        QCOMPARE(m_window->pos(), QPoint(50, 107));
        QTest::mouseRelease(m_strip, Qt::LeftButton, {},
                            m_strip->mapFromGlobal(press + QPoint(-50, 7)));

        // A later drag that starts no move leaves the window where it is.
        disconnect(m_strip, &TPaintBox::mouseDown, m_window, nullptr);
        // Nothing starts a move now, so only one that outlived the release could shift the window.
        QTest::mousePress(m_strip, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseMove(m_strip, QPoint(100, 10));
        QTest::mouseRelease(m_strip, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(m_window->pos(), QPoint(50, 107));
    }

    void secondDragStartsFromWhereTheFirstEnded()
    {
        QTest::mousePress(m_strip, Qt::LeftButton, {}, QPoint(10, 5));
        const QPoint first = m_strip->mapToGlobal(QPoint(10, 5));
        moveTo(first + QPoint(15, 0));
        QTest::mouseRelease(m_strip, Qt::LeftButton, {},
                            m_strip->mapFromGlobal(first + QPoint(15, 0)));
        QCOMPARE(m_window->pos(), QPoint(115, 100));

        // A new grab point with the window at x 115: a start kept from the first drag would make
        // it jump.
        QTest::mousePress(m_strip, Qt::LeftButton, {}, QPoint(200, 10));
        const QPoint second = m_strip->mapToGlobal(QPoint(200, 10));
        moveTo(second + QPoint(0, 40));
        QCOMPARE(m_window->pos(), QPoint(115, 140));
        QTest::mouseRelease(m_strip, Qt::LeftButton, {},
                            m_strip->mapFromGlobal(second + QPoint(0, 40)));
    }

    void disabledStripDoesNotMoveTheWindow()
    {
        // A disabled widget ignores mouse input, so no mouseDown starts a move.
        m_strip->setEnabled(false);
        QTest::mousePress(m_strip, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseMove(m_strip, QPoint(60, 15));
        QTest::mouseRelease(m_strip, Qt::LeftButton, {}, QPoint(60, 15));
        QCOMPARE(m_window->pos(), QPoint(100, 100));
    }
};

QTEST_MAIN(TestWindowMove)
#include "tst_window_move.moc"
