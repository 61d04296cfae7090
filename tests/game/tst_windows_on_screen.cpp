// Every window of the game, opened the way a player opens it, first shows inside the screen:
// the game centred on the screen, the other windows centred over the game where there is room.
// Runs under a virtual X server once per screen size and scale (see tests/CMakeLists.txt); a
// screenshot of the screen with each window open lands in the build folder's
// screenshots/placement/.

#include "controls/button3d.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "support/test_support.h"
#include "support/widget_probe.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vorpex;
using vorpex::test::whenExposed;
using namespace Qt::StringLiterals;

namespace {

void screenshot(const QString &skin, const QString &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    const QString folder =
        QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots/placement/") +
        u"%1x%2-%3x"_s.arg(pixels.width()).arg(pixels.height()).arg(screen->devicePixelRatio());
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + skin + u'-' + window +
                                                         u".png"_s);
}

QString describe(const QRect &r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Inside the screen's available area where the window fits in it, else with its top on the
// screen's top; centred over the game (or the screen) wherever that place lies inside.
void checkPlace(const QWidget *window, const QWidget *over)
{
    const QRect screen = window->screen()->availableGeometry();
    const QRect placed = window->frameGeometry();
    const QString where =
        window->objectName() + u" at "_s + describe(placed) + u" on "_s + describe(screen);
    if (placed.width() <= screen.width() && placed.height() <= screen.height()) {
        QVERIFY2(screen.contains(placed), qPrintable(where));
    } else {
        QVERIFY2(placed.top() == screen.top(), qPrintable(where));
        QVERIFY2(placed.left() >= screen.left(), qPrintable(where));
    }
    const QPoint centre = over ? over->frameGeometry().center() : screen.center();
    const QRect centred(centre - QRect(QPoint(), placed.size()).center(), placed.size());
    if (screen.contains(centred))
        QCOMPARE(placed, centred);
}

} // namespace

class TestWindowsOnScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::RecordedErrors> m_errors;
    std::unique_ptr<test::ProgramFolder> m_folder;
    std::unique_ptr<ProgramWindows> m_windows;

    void startWithSkin(const QString &skin)
    {
        test::copyShippedProgramFolder(*m_folder);
        QByteArray list = m_folder->read(u"Skins/skins.ini"_s);
        const QByteArray current = "Current Skin=" + skin.toUtf8();
        list.replace(QByteArrayView("Current Skin=Default"), QByteArrayView(current));
        m_folder->write(u"Skins/skins.ini"_s, list);
        m_windows = std::make_unique<ProgramWindows>();
        m_windows->fMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_windows->fMain.get()));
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

    void firstShowingLiesOnTheScreen_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("window");
        for (const QString &skin : {u"Default"_s, u"Parchment"_s}) {
            for (const QString &window :
                 {u"fMain"_s, u"fOptions"_s, u"fHighScore"_s, u"fSplash"_s, u"fMsgBox"_s})
                QTest::addRow("%s %s", qPrintable(skin), qPrintable(window)) << skin << window;
        }
    }
    void firstShowingLiesOnTheScreen()
    {
        QFETCH(QString, skin);
        QFETCH(QString, window);
        startWithSkin(skin);
        TfMain &main = *m_windows->fMain;
        QCOMPARE(main.skinFile().contains(skin, Qt::CaseInsensitive), true);
        if (window == u"fMain") {
            screenshot(skin, window);
            checkPlace(&main, nullptr);
            return;
        }

        // Each window opens from its button and is closed from its own.
        QWidget *shown = nullptr;
        TButton3D *open = nullptr;
        std::function<void()> close;
        if (window == u"fOptions") {
            shown = m_windows->fOptions.get();
            open = main.bOptions;
            close = [this] { m_windows->fOptions->bClose->click(); };
        } else if (window == u"fHighScore") {
            shown = m_windows->fHighScore.get();
            open = main.bHighscore;
            close = [this] { m_windows->fHighScore->bClose->click(); };
        } else if (window == u"fSplash") {
            shown = m_windows->fSplash.get();
            open = main.bAbout;
            close = [this] { m_windows->fSplash->bOK->click(); };
        } else {
            // The quit question; "No" keeps the game.
            shown = m_windows->fMsgBox.get();
            open = main.bExit;
            close = [this] { m_windows->fMsgBox->Button2->click(); };
        }
        bool looked = false;
        whenExposed(shown, [&] {
            looked = true;
            const auto done = qScopeGuard(close);
            screenshot(skin, window);
            checkPlace(shown, &main);
        });
        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(looked);
        QVERIFY(!shown->isVisible());
        QVERIFY(main.isVisible());
    }
};

QTEST_MAIN(TestWindowsOnScreen)
#include "tst_windows_on_screen.moc"
