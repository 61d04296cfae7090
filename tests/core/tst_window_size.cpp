/*
 * Covers the size of the main window as a percentage of its design: the automatic choice for a
 * screen, the stored choice and its place in the list, the names in that list, and where the
 * window lands after a change. A stored value is either a size on offer or counts as automatic,
 * and the tests hold the functions to that same rule. The position test works in units that grow
 * with the window, so the window keeps its designed size in them while the screen area shrinks.
 */
#include "core/window_size.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {
// The main window's size at 100 %; every percentage below is measured against it.
const QSize kDesigned(520, 420);
// The free area of a screen with a 40-pixel panel.
QSize freeArea(QSize screen) { return {screen.width(), screen.height() - 40}; }
} // namespace

class TestWindowSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void automaticChoice_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("percent");
        // Physical screen / desktop scale = the size the game is told.
        QTest::newRow("1366x768 at 1") << QSize(1366, 768) << freeArea({1366, 768}) << kDesigned
                                       << 100;
        QTest::newRow("1920x1080 at 1")
            << QSize(1920, 1080) << freeArea({1920, 1080}) << kDesigned << 100;
        QTest::newRow("1920x1200 at 1")
            << QSize(1920, 1200) << freeArea({1920, 1200}) << kDesigned << 125;
        QTest::newRow("2560x1440 at 1")
            << QSize(2560, 1440) << freeArea({2560, 1440}) << kDesigned << 150;
        QTest::newRow("2560x1600 at 1")
            << QSize(2560, 1600) << freeArea({2560, 1600}) << kDesigned << 150;
        QTest::newRow("3840x2160 at 1")
            << QSize(3840, 2160) << freeArea({3840, 2160}) << kDesigned << 200;
        QTest::newRow("3840x2160 at 1.5")
            << QSize(2560, 1440) << freeArea({2560, 1440}) << kDesigned << 150;
        QTest::newRow("3840x2160 at 2")
            << QSize(1920, 1080) << freeArea({1920, 1080}) << kDesigned << 100;
        QTest::newRow("2560x1600 at 1.25")
            << QSize(2048, 1280) << freeArea({2048, 1280}) << kDesigned << 125;
        QTest::newRow("5120x2880 at 1, no size above 200 %")
            << QSize(5120, 2880) << freeArea({5120, 2880}) << kDesigned << 200;
        // 630 pixels is 45 % of 1400 exactly.
        QTest::newRow("45 % exactly") << QSize(2000, 1400) << QSize(2000, 1400) << kDesigned
                                      << 150;
        QTest::newRow("one pixel short of 45 %")
            << QSize(2000, 1399) << QSize(2000, 1399) << kDesigned << 125;
        // The window must fit the free area, not only the screen.
        QTest::newRow("tall panel") << QSize(3840, 2160) << QSize(3840, 700) << kDesigned << 150;
        // Here the width decides: 150 % is 780 wide and fits 800, 175 % would be 910.
        QTest::newRow("narrow screen")
            << QSize(800, 2400) << QSize(800, 2400) << kDesigned << 150;
        // 45 % of 480 is 216, less than the window's 420, yet the result does not go below 100.
        QTest::newRow("screen smaller than the window")
            << QSize(640, 480) << QSize(640, 440) << kDesigned << 100;
        // A skin may design a larger main window.
        QTest::newRow("larger skin on 2560x1440")
            << QSize(2560, 1440) << freeArea({2560, 1440}) << QSize(800, 600) << 100;
        // The skin's own height counts: 150 % of 600 is 900, under the limit of 972, and 175 %
        // would be 1050.
        QTest::newRow("larger skin on 3840x2160")
            << QSize(3840, 2160) << freeArea({3840, 2160}) << QSize(800, 600) << 150;
    }

    void automaticChoice()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, available);
        QFETCH(QSize, window);
        QFETCH(int, percent);
        QCOMPARE(automaticWindowSize(screen, available, window), percent);
        // The stored automatic value has to lead to the same result as asking for the automatic
        // size directly.
        QCOMPARE(windowSizeInForce(kAutomaticWindowSize, screen, available, window), percent);
    }

    void storedChoice_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("inForce");
        QTest::addColumn<bool>("isChoice");
        // On 2560 x 1440, where Automatic takes 150 %.
        QTest::newRow("Automatic") << 0 << 150 << true;
        QTest::newRow("100 %") << 100 << 100 << true;
        QTest::newRow("125 %") << 125 << 125 << true;
        // A size the player picked is kept even when it is larger than the automatic one for this
        // screen.
        QTest::newRow("200 %, larger than Automatic") << 200 << 200 << true;
        QTest::newRow("130 is no choice") << 130 << 150 << false;
        QTest::newRow("negative") << -100 << 150 << false;
        QTest::newRow("250 is no choice") << 250 << 150 << false;
    }

    // The list's places and the stored values: a value that is no choice shows as Automatic,
    // and Automatic is what a place beyond the list stores.
    void listPlaces_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("storedBack");
        QTest::newRow("Automatic") << 0 << 0 << 0;
        QTest::newRow("100 %") << 100 << 1 << 100;
        // Place 0 is Automatic and the sizes follow in steps of 25, so 175 stands at place 4.
        QTest::newRow("175 %") << 175 << 4 << 175;
        QTest::newRow("200 %") << 200 << 5 << 200;
        QTest::newRow("130, edited") << 130 << 0 << 0;
        QTest::newRow("-1, edited") << -1 << 0 << 0;
    }

    void listPlaces()
    {
        QFETCH(int, stored);
        QFETCH(int, position);
        QFETCH(int, storedBack);
        QCOMPARE(windowSizeChoicePosition(stored), position);
        QCOMPARE(windowSizeOfChoice(position), storedBack);
    }

    void placeBeyondTheListStoresAutomatic()
    {
        QCOMPARE(windowSizeOfChoice(-1), kAutomaticWindowSize);
        // Places count from 0, so the number of choices is the first place past the end.
        QCOMPARE(windowSizeOfChoice(kWindowSizeChoices), kAutomaticWindowSize);
    }

    // A language file names the entries it translates; the others stay as shipped.
    void listNames()
    {
        const QStringList shipped{u"Automatic"_s, u"100%"_s, u"125%"_s,
                                  u"150%"_s,      u"175%"_s, u"200%"_s};
        QCOMPARE(windowSizeNames({}), shipped);
        QStringList german = shipped;
        german[0] = u"Automatisch"_s;
        QCOMPARE(windowSizeNames({u"Automatisch"_s}), german);
        // A blank entry counts as not translated, so the shipped name stays; the second entry
        // replaces "100%" with its own spelling.
        QCOMPARE(windowSizeNames({u" "_s, u"100 %"_s}).mid(0, 2),
                 (QStringList{u"Automatic"_s, u"100 %"_s}));
        // A seventh name has no size to belong to and is dropped.
        QCOMPARE(windowSizeNames(shipped + QStringList{u"300%"_s}), shipped);
    }

    void storedChoice()
    {
        QFETCH(int, stored);
        QFETCH(int, inForce);
        QFETCH(bool, isChoice);
        QCOMPARE(windowSizeInForce(stored, {2560, 1440}, {2560, 1400}, kDesigned), inForce);
        QCOMPARE(isWindowSizeChoice(stored), isChoice);
    }
    // A change of size keeps the window where it stood on the screen, and on the screen.
    void placeAfterAChange_data()
    {
        QTest::addColumn<QPoint>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("after");
        // 2560 x 1440 desktop pixels, a 40-pixel panel at the top.
        const QRect at100(0, 40, 2560, 1400);
        // The area is the same screen measured in the units of the new size: at 200 %, 2560 x 1400
        // becomes 1280 x 700 and the 40-pixel panel 20. At 150 % the values are rounded, 1706.7 to
        // 1707 and 933.3 to 933.
        const QRect at200(0, 20, 1280, 700);
        const QRect at150(0, 27, 1707, 933);
        QTest::newRow("same place, larger") << QPoint(400, 300) << 100 << 200 << at200
                                            << QPoint(200, 150);
        QTest::newRow("same place, smaller") << QPoint(200, 150) << 200 << 100 << at100
                                             << QPoint(400, 300);
        QTest::newRow("right edge pulled in")
            << QPoint(2000, 300) << 100 << 200 << at200 << QPoint(1280 - 520, 150);
        // The place is scaled by old over new size: 100 x 100 / 150 is 66.7, rounded to 67. 1000
        // would become 667, but the lowest top edge is 27 + 933 - 420 = 540.
        QTest::newRow("bottom edge pulled in")
            << QPoint(100, 1000) << 100 << 150 << at150 << QPoint(67, 933 + 27 - 420);
        QTest::newRow("under the panel")
            << QPoint(100, 0) << 100 << 200 << at200 << QPoint(50, 20);
        QTest::newRow("off the left") << QPoint(-300, 100) << 150 << 100 << at100
                                      << QPoint(0, 150);
        // Scaling gives (50, 50), but a window of 520 x 420 cannot fit 400 x 300. Pulling in the
        // right edge would put the left one at -120, so the top left corner has the last word.
        QTest::newRow("larger than the area keeps the top left")
            << QPoint(100, 100) << 100 << 200 << QRect(0, 0, 400, 300) << QPoint(0, 0);
    }

    void placeAfterAChange()
    {
        QFETCH(QPoint, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QRect, available);
        QFETCH(QPoint, after);
        QCOMPARE(placeAtWindowSize(before, from, to, QSize(520, 420), available), after);
    }
};

QTEST_GUILESS_MAIN(TestWindowSize)
#include "tst_window_size.moc"
