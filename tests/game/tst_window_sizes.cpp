// Every window drawn at the size the player chose: the choice Automatic makes at start on the
// screen the test runs on, and a change of size that remakes the windows around the game in
// play, which must show that game as it stood, in the same layout, at the new pixel ratio.

#include "controls/button3d.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/word_label.h"
#include "core/window_size.h"
#include "dialogs/options_dialog.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

// Two words of the same four letters, so that the test knows which letters hit.
void prepareFolder(const test::ProgramFolder &folder, int windowSize)
{
    test::copyShippedProgramFolder(folder);
    folder.write(u"vorpex20.ini"_s, "[General]\r\nLanguage File=english.lng\r\n[Options]\r\n"
                                    "WindowSize=" +
                                        QByteArray::number(windowSize) + "\r\n");
    folder.write(u"english.lst"_s, "Quiz\nQuizz\n");
    QFile::remove(folder.file(u"english.ini"_s));
}

TButton3D *letterButton(TfMain &main, QChar letter)
{
    for (TButton3D *b : main.LetterButtons) {
        if (b->text().back() == letter)
            return b;
    }
    return nullptr;
}

// What the main window shows of the game, line by line, for a readable comparison.
QStringList shownGame(const TfMain &main)
{
    QStringList shown;
    QString word;
    for (const TWordLabel::Cell &cell : main.lWord->cells())
        word += cell.text.isEmpty() ? u"_"_s : cell.text;
    shown << u"word "_s + word << u"score "_s + main.LabelScore->Caption()
          << u"counters "_s + main.LabelGame->Caption()
          << u"misses left "_s + main.lMissesLeft->text() << u"start "_s + main.bStart->text()
          << u"hint "_s + (main.bHint->isEnabled() ? u"on"_s : u"off"_s);
    for (const TButton3D *b : main.LetterButtons) {
        if (!b->isVisible())
            continue;
        const char *mark = b->mark() == TButton3D::Mark::Hit      ? "hit"
                           : b->mark() == TButton3D::Mark::Missed ? "missed"
                                                                  : "none";
        shown << b->text() + u' ' + QLatin1StringView(mark) +
                     (b->isEnabled() ? u" enabled"_s : u" disabled"_s);
    }
    return shown;
}

// Where each control of a window stands, in the window's designed pixels.
QStringList layoutOf(const QWidget &window)
{
    QStringList places;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (!child->isVisibleTo(&window) || child->objectName().isEmpty())
            continue;
        // A score move shows briefly and is not carried into remade windows.
        if (child->objectName() == u"lScoreMove")
            continue;
        const QRect r = child->geometry();
        places << child->objectName() + u" %1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(
                                            r.height());
    }
    places.sort();
    return places;
}

// Inside the area where the window fits in it, else with its left and top edges on the area's.
bool staysOnScreen(const QRect &window, const QRect &area)
{
    const bool xOk = window.width() <= area.width()
                         ? window.left() >= area.left() && window.right() <= area.right()
                         : window.left() == area.left();
    const bool yOk = window.height() <= area.height()
                         ? window.top() >= area.top() && window.bottom() <= area.bottom()
                         : window.top() == area.top();
    return xOk && yOk;
}

} // namespace

class TestWindowSizes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::RecordedErrors> m_errors;
    std::unique_ptr<test::ProgramFolder> m_folder;
    std::unique_ptr<ProgramWindows> m_windows;

    void start(int windowSize)
    {
        prepareFolder(*m_folder, windowSize);
        m_windows = std::make_unique<ProgramWindows>();
        m_windows->fMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_windows->fMain.get()));
        QVERIFY(m_windows->fMain->game().hasWordList());
    }

    // A game of one word given up and a second word under way, one letter missed and one
    // found.
    void playSome()
    {
        TfMain &main = *m_windows->fMain;
        QVERIFY(main.session().startWord());
        main.game().giveUp();
        QVERIFY(main.session().startWord());
        QVERIFY(main.game().isWordOpen());
        letterButton(main, u'A')->click();
        letterButton(main, u'U')->click();
        QCOMPARE(main.game().letterUse(U'U'), LetterUse::Hit);
        QCOMPARE(main.game().letterUse(U'A'), LetterUse::Missed);
        // The word in play counts as played.
        QCOMPARE(main.game().WordsPlayed(), 2);
    }

private Q_SLOTS:
    void init()
    {
        m_errors = std::make_unique<test::RecordedErrors>();
        m_folder = std::make_unique<test::ProgramFolder>();
    }
    void cleanup()
    {
        m_windows.reset();
        m_folder.reset();
        QVERIFY2(m_errors->messages().isEmpty(), qPrintable(m_errors->messages().join(u'\n')));
        m_errors.reset();
    }

    // Run on several screens (tests/CMakeLists.txt); each row holds on its own screen alone.
    void automaticChoosesByTheScreenAtStart_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.0;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.0;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 1.5;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 2.0;
    }
    void automaticChoosesByTheScreenAtStart()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, ratio);
        const QScreen *primary = QGuiApplication::primaryScreen();
        if (primary->size() * primary->devicePixelRatio() != screen)
            QSKIP("another screen");
        start(kAutomaticWindowSize);
        QCOMPARE(qApp->devicePixelRatio(), ratio);
        QCOMPARE(m_windows->fMain->devicePixelRatio(), ratio);
        QCOMPARE(m_windows->fMain->size(), TfMain::kSize);
    }

    void newSizeKeepsTheGameInPlay_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("100 to 125") << 100 << 125;
        QTest::newRow("100 to 150") << 100 << 150;
        QTest::newRow("100 to 175") << 100 << 175;
        QTest::newRow("100 to 200") << 100 << 200;
        QTest::newRow("200 to 100") << 200 << 100;
        QTest::newRow("150 to 175") << 150 << 175;
    }
    void newSizeKeepsTheGameInPlay()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        start(from);
        QCOMPARE(qApp->devicePixelRatio(), from / 100.0);
        playSome();
        const QStringList shown = shownGame(*m_windows->fMain);
        const QStringList layout = layoutOf(*m_windows->fMain);
        const QRegion outline = m_windows->fMain->mask();
        m_windows->applyWindowSize(to);
        TfMain &main = *m_windows->fMain;
        QVERIFY(main.isVisible());
        QCOMPARE(qApp->devicePixelRatio(), to / 100.0);
        QCOMPARE(main.devicePixelRatio(), to / 100.0);
        QCOMPARE(shownGame(main), shown);
        // The same layout and outline in designed pixels, drawn at the new ratio.
        QCOMPARE(main.size(), TfMain::kSize);
        QCOMPARE(layoutOf(main), layout);
        QCOMPARE(main.mask(), outline);
        // The shipped skins have finer pictures: every size above 100 % draws from them.
        QCOMPARE(main.PlasmaForm->picture().devicePixelRatio(), to / 100.0);
        QVERIFY(staysOnScreen(main.frameGeometry(), main.screen()->availableGeometry()));
        // The game goes on in the remade window.
        letterButton(main, u'Q')->click();
        QCOMPARE(main.game().letterUse(U'Q'), LetterUse::Hit);
        QCOMPARE(letterButton(main, u'Q')->mark(), TButton3D::Mark::Hit);
    }

    void sameSizeRemakesNothing()
    {
        start(150);
        const TfMain *before = m_windows->fMain.get();
        m_windows->applyWindowSize(150);
        QCOMPARE(m_windows->fMain.get(), before);
    }

    void windowKeepsItsPlaceOnTheScreen()
    {
        start(100);
        const QRect area = m_windows->fMain->screen()->availableGeometry();
        m_windows->fMain->move(area.topLeft() + QPoint(area.width() / 10, area.height() / 10));
        const QPoint before = m_windows->fMain->pos();
        m_windows->applyWindowSize(125);
        const QRect after = m_windows->fMain->screen()->availableGeometry();
        QCOMPARE(m_windows->fMain->pos(),
                 placeAtWindowSize(before, 100, 125, TfMain::kSize, after));
        QVERIFY(staysOnScreen(m_windows->fMain->frameGeometry(), after));
    }

    // The options dialog's choice is taken once the dialog has closed.
    void choiceInOptionsTakesEffectOnClosing()
    {
        start(100);
        playSome();
        const QStringList shown = shownGame(*m_windows->fMain);
        bool asked = false;
        qreal ratioWhileOpen = 0;
        QTimer::singleShot(0, m_windows->fOptions.get(), [this, &asked, &ratioWhileOpen] {
            TfOptions &options = *m_windows->fOptions;
            asked = options.isVisible();
            options.bMore->click();
            const int at = options.cbWindowSize->findText(u"175%"_s);
            QVERIFY(at > 0);
            options.cbWindowSize->setCurrentIndex(at);
            Q_EMIT options.cbWindowSize->activated(at);
            options.bClose->click();
            ratioWhileOpen = qApp->devicePixelRatio();
        });
        m_windows->fMain->bOptions->click();
        QVERIFY(asked);
        // Still the dialog's own size while it is open.
        QCOMPARE(ratioWhileOpen, 1.0);
        QTRY_COMPARE(qApp->devicePixelRatio(), 1.75);
        QVERIFY(m_windows->fMain->isVisible());
        QCOMPARE(shownGame(*m_windows->fMain), shown);
    }
};

QTEST_MAIN(TestWindowSizes)
#include "tst_window_sizes.moc"
