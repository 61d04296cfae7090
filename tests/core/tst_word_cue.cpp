#include "core/word_cue.h"

#include <QtTest>

using namespace vorpex;

class TestWordCue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void path_data()
    {
        QTest::addColumn<WordCue>("cue");
        QTest::addColumn<bool>("upDown");
        QTest::addColumn<int>("reach");
        QTest::newRow("won word lifts") << WordCue::Won << true << 4;
        QTest::newRow("lost word shakes") << WordCue::Lost << false << 3;
    }
    // Brief, at rest at both ends, moving in one direction only and never far from its place.
    void path()
    {
        QFETCH(WordCue, cue);
        QFETCH(bool, upDown);
        QFETCH(int, reach);
        const WordCuePath path = wordCuePath(cue);
        QVERIFY(path.milliseconds >= 300 && path.milliseconds <= 1000);
        QCOMPARE(path.offset(0.0), QPoint());
        QCOMPARE(path.offset(1.0), QPoint());
        QCOMPARE(path.offset(1.5), QPoint());
        int furthest = 0;
        for (int i = 0; i <= 100; ++i) {
            const QPoint at = path.offset(i / 100.0);
            QCOMPARE(upDown ? at.x() : at.y(), 0);
            const int along = upDown ? at.y() : at.x();
            // A lift only ever goes up.
            if (upDown)
                QVERIFY(along <= 0);
            QVERIFY(std::abs(along) <= reach);
            furthest = std::max(furthest, std::abs(along));
        }
        QCOMPARE(furthest, reach);
    }

    // The shake goes both ways and dies down: its second swing is smaller than its first.
    void shakeDiesDown()
    {
        const WordCuePath path = wordCuePath(WordCue::Lost);
        int firstSwing = 0;
        int lastSwing = 0;
        for (int i = 0; i <= 100; ++i) {
            const int x = path.offset(i / 100.0).x();
            if (i < 50)
                firstSwing = std::max(firstSwing, std::abs(x));
            else
                lastSwing = std::max(lastSwing, std::abs(x));
        }
        QVERIFY(firstSwing > lastSwing);
        QVERIFY(lastSwing > 0);
    }
};

QTEST_GUILESS_MAIN(TestWordCue)
#include "tst_word_cue.moc"
