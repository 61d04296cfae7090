/*
 * Checks that readingOrder turns a list of rectangles into the order to visit them, given as
 * indexes into that list. Each data row is compared whole, so a missing or repeated index fails
 * too.
 */
#include "controls/reading_order.h"

#include <QtTest>

using namespace vorpex;

class TestReadingOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void order_data()
    {
        QTest::addColumn<QList<QRect>>("places");
        QTest::addColumn<QList<int>>("order");
        // The left edges 60, 10 and 35 sort to 10, 35, 60, which are entries 1, 2 and 0.
        QTest::newRow("a row, left to right")
            << QList<QRect>{{60, 10, 20, 20}, {10, 10, 20, 20}, {35, 10, 20, 20}}
            << QList<int>{1, 2, 0};
        QTest::newRow("rows top to bottom")
            << QList<QRect>{{10, 60, 20, 20}, {50, 10, 20, 20}, {10, 35, 20, 20}}
            << QList<int>{1, 2, 0};
        // A tall button beside two rows comes after the row whose top is higher.
        QTest::newRow("a column beside rows")
            << QList<QRect>{{200, 14, 90, 40}, {10, 10, 20, 20}, {10, 35, 20, 20}}
            << QList<int>{1, 0, 2};
        // Position can't decide here, so ties must keep input order.
        QTest::newRow("same place keeps the given order")
            << QList<QRect>{{10, 10, 20, 20}, {10, 10, 20, 20}} << QList<int>{0, 1};
        QTest::newRow("nothing") << QList<QRect>{} << QList<int>{};
    }
    void order()
    {
        QFETCH(QList<QRect>, places);
        QFETCH(QList<int>, order);
        QCOMPARE(readingOrder(places), order);
    }
};

QTEST_GUILESS_MAIN(TestReadingOrder)
#include "tst_reading_order.moc"
