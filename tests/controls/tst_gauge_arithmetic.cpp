/*
 * Checks the integer arithmetic behind a gauge without any widget: clamping a value to a range,
 * turning it into a percentage and turning the percentage into a fill width. Both divisions cut
 * off the fraction, so neither result runs ahead of the real progress.
 */
#include "controls/gauge_arithmetic.h"

#include <QtTest>

#include <climits>

using namespace vorpex;

class TestGaugeArithmetic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentage_data()
    {
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");

        QTest::newRow("just above the start") << 0 << 200 << 1 << 0;
        QTest::newRow("one below the end") << 0 << 200 << 199 << 99;
        QTest::newRow("at the end") << 0 << 200 << 200 << 100;
        QTest::newRow("empty range") << 0 << 0 << 0 << 0;
        // The length of the range counts, not its position: 7 to 7 has length 0 and gives 0
        // percent, without a division by zero.
        QTest::newRow("empty range away from zero") << 7 << 7 << 7 << 0;
        QTest::newRow("thirds truncate") << 0 << 3 << 2 << 66;
        // The distance from the minimum is what counts: (0 + 100) * 100 / 200 = 50.
        QTest::newRow("range below zero") << -100 << 100 << 0 << 50;
        // The range is 4294967295 long, more than an int holds, and is multiplied by 100 as well,
        // so the calculation needs a wider type.
        QTest::newRow("whole int range, one below the end")
            << INT_MIN << INT_MAX << INT_MAX - 1 << 99;
        QTest::newRow("whole int range, at the end") << INT_MIN << INT_MAX << INT_MAX << 100;
    }
    void percentage()
    {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, value);
        QFETCH(int, expected);
        QCOMPARE(gaugePercentage(minValue, maxValue, value), expected);
    }

    void fillWidth_data()
    {
        QTest::addColumn<int>("percentage");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected");
        QTest::newRow("half of the message box gauge") << 50 << 270 << 135;
        QTest::newRow("nothing done") << 0 << 270 << 0;
        QTest::newRow("all done") << 100 << 270 << 270;
        // 150 * 99 / 100 = 148.5, cut to 148.
        QTest::newRow("truncated") << 99 << 150 << 148;
        // 2 * 33 / 100 = 0.66, so not a single pixel is filled.
        QTest::newRow("narrow gauge rounds down to nothing") << 33 << 2 << 0;
    }
    void fillWidth()
    {
        QFETCH(int, percentage);
        QFETCH(int, width);
        QFETCH(int, expected);
        QCOMPARE(gaugeFillWidth(percentage, width), expected);
    }

    void clamp_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("below gives the minimum") << -5 << 0;
        QTest::newRow("above gives the maximum") << 150 << 100;
        QTest::newRow("inside stays") << 42 << 42;
        QTest::newRow("the ends stay") << 100 << 100;
    }
    void clamp()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        QCOMPARE(clampGaugeValue(0, 100, value), expected);
    }
};

// The functions work on plain ints, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestGaugeArithmetic)
#include "tst_gauge_arithmetic.moc"
