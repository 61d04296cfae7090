/*
 * Drives StartClickGuard through draws, give-ups and word endings and checks when it tells the
 * start button to ignore a click. The guard takes two callables, one for the time and one for the
 * interval in milliseconds. The tests capture a local clock by reference, so assigning to it moves
 * time without any waiting. Each test reports an event, moves the clock and then asks
 * ignoresClick().
 */
#include "game/start_click_guard.h"

#include <QtTest>

using namespace vorpex;

class TestStartClickGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickAfterTheDraw_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("at once") << 400 << 0 << true;
        QTest::newRow("within the interval") << 400 << 399 << true;
        // The interval is half open: 399 of 400 is still ignored, 400 is not.
        QTest::newRow("at the interval") << 400 << 400 << false;
        QTest::newRow("well after") << 400 << 5000 << false;
        QTest::newRow("a longer interval") << 900 << 600 << true;
        // With an interval of 0 even a click at the same instant counts.
        QTest::newRow("no interval") << 0 << 0 << false;
    }
    void clickAfterTheDraw()
    {
        QFETCH(int, interval);
        QFETCH(int, after);
        QFETCH(bool, ignored);
        qint64 now = 1000;
        StartClickGuard guard([&] { return now; }, [&] { return interval; });
        guard.wordDrawn();
        now += after;
        QCOMPARE(guard.ignoresClick(), ignored);
    }

    // Give Up becomes Next Word on the same spot: the second click of a double-click on Give
    // Up must not draw the next word.
    void clickAfterGivingUp_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("second click of a double-click") << 150 << true;
        QTest::newRow("at the interval") << 400 << false;
    }
    void clickAfterGivingUp()
    {
        QFETCH(int, after);
        QFETCH(bool, ignored);
        qint64 now = 0;
        StartClickGuard guard([&] { return now; }, [] { return 400; });
        guard.wordDrawn();
        now = 9000;
        // The draw's interval must have run out here, so that an ignored click below can only come
        // from wordGivenUp().
        QVERIFY(!guard.ignoresClick());
        guard.wordGivenUp();
        now += after;
        QCOMPARE(guard.ignoresClick(), ignored);
    }

    // A word won or lost at once by a letter leaves no double-click on the button behind.
    void aWordEndedByALetterIgnoresNothing()
    {
        qint64 now = 0;
        StartClickGuard guard([&] { return now; }, [] { return 400; });
        guard.wordDrawn();
        now = 100;
        // At 100 the draw's 400 would still be running, so the ending has to cancel it.
        guard.wordEnded();
        QVERIFY(!guard.ignoresClick());
    }

    void nothingIsIgnoredBeforeAWordIsDrawn()
    {
        // The clock stands at 0, so a guard that kept a plain 0 for "no draw yet" would wrongly
        // ignore this click.
        StartClickGuard guard([] { return qint64(0); }, [] { return 400; });
        QVERIFY(!guard.ignoresClick());
    }

    void eachDrawStartsItsOwnInterval()
    {
        qint64 now = 0;
        StartClickGuard guard([&] { return now; }, [] { return 400; });
        guard.wordDrawn();
        now = 5000;
        QVERIFY(!guard.ignoresClick());
        guard.wordDrawn();
        now = 5100;
        QVERIFY(guard.ignoresClick());
    }
};

QTEST_GUILESS_MAIN(TestStartClickGuard)
#include "tst_start_click_guard.moc"
