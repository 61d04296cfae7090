// Where a window first shows, worked out from its size, the screen's available area and the
// window it belongs to, at the screen scales players use.

#include "controls/window_behaviour.h"

#include <QtTest>

#include <optional>

using vorpex::clearPlace;
using vorpex::firstPlace;
using namespace Qt::StringLiterals;

namespace {

struct Window
{
    const char *name;
    QSize size;
};

// The designed sizes, which the shipped skins keep.
constexpr Window kWindows[] = {
    {"fMain", {520, 420}},   {"fOptions", {450, 450}}, {"fHighScore", {450, 450}},
    {"fMsgBox", {288, 126}}, {"fSplash", {387, 287}},
};

// A screen as the program sees it: in pixels of the scaled desktop.
QRect logicalArea(const QRect &physical, qreal scale)
{
    const QPoint topLeft = (QPointF(physical.topLeft()) / scale).toPoint();
    return QRect(topLeft, (QSizeF(physical.size()) / scale).toSize());
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void worksOutThePlace_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<std::optional<QRect>>("over");
        QTest::addColumn<QPoint>("expected");
        const QSize scores(450, 450);
        QTest::newRow("centred on the screen")
            << scores << QRect(0, 0, 1920, 1080) << std::optional<QRect>() << QPoint(735, 315);
        QTest::newRow("centred over the game")
            << scores << QRect(0, 0, 1920, 1080) << std::optional<QRect>(QRect(100, 80, 520, 420))
            << QPoint(135, 65);
        // 1920 x 1080 at twice the scale: the game centred, the scores once ran off the bottom.
        QTest::newRow("2x: over the game, inside the screen")
            << scores << QRect(0, 0, 960, 540) << std::optional<QRect>(QRect(220, 60, 520, 420))
            << QPoint(255, 45);
        QTest::newRow("game at the right edge: pushed back in")
            << scores << QRect(0, 0, 1280, 800) << std::optional<QRect>(QRect(1100, 300, 520, 420))
            << QPoint(830, 285);
        QTest::newRow("game above the top: pushed down")
            << scores << QRect(0, 0, 1280, 800) << std::optional<QRect>(QRect(200, -400, 520, 420))
            << QPoint(235, 0);
        QTest::newRow("a panel at the top: below it")
            << QSize(288, 126) << QRect(0, 32, 1280, 768)
            << std::optional<QRect>(QRect(0, -200, 520, 420)) << QPoint(116, 32);
        QTest::newRow("second screen to the right") << QSize(288, 126) << QRect(1920, 0, 1280, 800)
                                                    << std::optional<QRect>() << QPoint(2416, 337);
        // Taller than the screen: the top with its caption strip stays reachable.
        QTest::newRow("taller than the screen: top edge on the screen's top")
            << QSize(520, 420) << QRect(0, 0, 640, 400) << std::optional<QRect>() << QPoint(60, 0);
        QTest::newRow("larger than the screen both ways: top-left corner")
            << QSize(520, 420) << QRect(10, 20, 400, 300)
            << std::optional<QRect>(QRect(300, 300, 520, 420)) << QPoint(10, 20);
    }
    void worksOutThePlace()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, available);
        QFETCH(std::optional<QRect>, over);
        QFETCH(QPoint, expected);
        QCOMPARE(firstPlace(window, available, over), expected);
    }

    // A won or lost notice leaves the gallows picture in view: beside the game where the
    // screen has room, else where it covers least of the picture.
    void noticeLeavesThePictureInView_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("game");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QPoint>("expected");
        const QRect game(380, 300, 520, 420);
        const QRect picture(555, 463, 320, 240);
        QTest::newRow("below the game")
            << QRect(0, 0, 1280, 1024) << game << picture << QPoint(496, 720);
        QTest::newRow("no room below: above")
            << QRect(0, 0, 1280, 760) << game << picture << QPoint(496, 174);
        // No room above or below: over the game's top, which leaves the picture be.
        QTest::newRow("no room above or below: over the game's top")
            << QRect(0, 0, 1280, 420) << QRect(200, 0, 520, 420) << QRect(375, 163, 320, 240)
            << QPoint(316, 0);
        // A skin whose picture runs nearly from top to bottom.
        QTest::newRow("a tall picture: to the right")
            << QRect(0, 0, 1280, 420) << QRect(200, 0, 520, 420) << QRect(375, 20, 320, 390)
            << QPoint(720, 147);
        QTest::newRow("a tall picture, game at the right edge: to the left")
            << QRect(0, 0, 1000, 420) << QRect(480, 0, 520, 420) << QRect(497, 20, 320, 390)
            << QPoint(192, 147);
        QTest::newRow("no room anywhere: where it covers least")
            << QRect(0, 0, 520, 420) << QRect(0, 0, 520, 420) << QRect(175, 100, 320, 300)
            << QPoint(116, 0);
    }
    void noticeLeavesThePictureInView()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, game);
        QFETCH(QRect, picture);
        QFETCH(QPoint, expected);
        const QSize notice(288, 126);
        const QPoint at = clearPlace(notice, available, game, picture);
        QCOMPARE(at, expected);
        QVERIFY(available.contains(QRect(at, notice)));
    }

    // Each window at each scale on the two common screens, on its own and over a game wherever
    // the player left it: it lies inside the screen, centred where the room allows.
    void everyWindowLiesOnTheScreen_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<std::optional<QRect>>("over");
        const QSize game(520, 420);
        for (const QRect physical : {QRect(0, 0, 1280, 800), QRect(0, 0, 1920, 1080)}) {
            for (const qreal scale : {1.0, 1.5, 2.0}) {
                const QRect area = logicalArea(physical, scale);
                const QRect gameCentred(area.center() - QRect(QPoint(), game).center(), game);
                const std::pair<const char *, std::optional<QRect>> games[] = {
                    {"alone", std::nullopt},
                    {"over the centred game", gameCentred},
                    {"over a game at the top left", QRect(area.topLeft(), game)},
                    {"over a game half off the bottom right",
                     QRect(area.bottomRight() - QPoint(game.width() / 2, game.height() / 2), game)},
                    {"over a game off the top left",
                     QRect(area.topLeft() - QPoint(400, 300), game)},
                };
                for (const Window &w : kWindows) {
                    for (const auto &[where, over] : games) {
                        QTest::addRow("%s %dx%d at %sx %s", w.name, physical.width(),
                                      physical.height(), qPrintable(QString::number(scale)), where)
                            << w.size << area << over;
                    }
                }
            }
        }
    }
    void everyWindowLiesOnTheScreen()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, available);
        QFETCH(std::optional<QRect>, over);
        const QRect placed(firstPlace(window, available, over), window);
        const bool fits =
            window.width() <= available.width() && window.height() <= available.height();
        if (fits) {
            QVERIFY2(available.contains(placed), qPrintable(u"%1,%2 %3x%4"_s.arg(placed.x())
                                                                .arg(placed.y())
                                                                .arg(placed.width())
                                                                .arg(placed.height())));
        } else {
            // No room: 1280 x 800 at twice the scale leaves 400 pixels for windows 420 and 450
            // high. The top stays on the screen and nothing leaves it sideways.
            QCOMPARE(placed.top(), available.top());
            QVERIFY(placed.left() >= available.left());
            QVERIFY(window.width() > available.width() || placed.right() <= available.right());
        }
        // Centred wherever that place lies on the screen.
        const QPoint centre = over ? over->center() : available.center();
        const QRect centred(centre - QRect(QPoint(), window).center(), window);
        if (available.contains(centred))
            QCOMPARE(placed, centred);
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
