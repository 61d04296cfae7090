/*
 * Checks when a label counts mouse input as a click. Every test gets a fresh window with one label
 * in it, sends synthetic mouse events straight to the label and counts its clicked signals with a
 * spy.
 */
#include "controls/label.h"

#include <QSignalSpy>
#include <QtTest>

using vorpex::TLabel;

class TestLabel : public QObject
{
    Q_OBJECT

private:
    // The window owns the label, so deleting the window in cleanup() frees both. m_label dangles
    // from then until the next init() sets it again.
    QWidget *m_window = nullptr;
    TLabel *m_label = nullptr;

private Q_SLOTS:
    void init()
    {
        m_window = new QWidget;
        m_window->resize(200, 100);
        m_label = new TLabel(QStringLiteral("Vorpex Team"), m_window);
        m_label->setGeometry(10, 10, 100, 20);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void onlyTheLeftButtonClicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << int(Qt::LeftButton) << 1;
        QTest::newRow("right") << int(Qt::RightButton) << 0;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
    }
    void onlyTheLeftButtonClicks()
    {
        QFETCH(int, button);
        QFETCH(int, clicks);
        QSignalSpy clicked(m_label, &TLabel::clicked);
        QTest::mouseClick(m_label, Qt::MouseButton(button), {}, QPoint(7, 5));
        QCOMPARE(clicked.count(), clicks);
    }

    void releaseOutsideIsNoClick()
    {
        QSignalSpy clicked(m_label, &TLabel::clicked);
        QTest::mousePress(m_label, Qt::LeftButton, {}, QPoint(5, 5));
        // The point is in label coordinates and lies outside its 100 by 20 area. The release still
        // goes to the label, as it does for a widget that holds the mouse after a press.
        QTest::mouseRelease(m_label, Qt::LeftButton, {}, QPoint(150, 60));
        QCOMPARE(clicked.count(), 0);
    }

    void doubleClickIsOneClick()
    {
        QSignalSpy clicked(m_label, &TLabel::clicked);
        // What a widget receives: press, release, double click, release.
        QTest::mouseClick(m_label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(m_label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(m_label, Qt::LeftButton, {}, QPoint(5, 5));
        // The first press and release make the one click; the release that follows the double
        // click must not add a second.
        QCOMPARE(clicked.count(), 1);
    }

    void disabledLabelDoesNotClick()
    {
        m_label->setEnabled(false);
        QSignalSpy clicked(m_label, &TLabel::clicked);
        QTest::mouseClick(m_label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
