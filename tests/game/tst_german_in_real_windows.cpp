// A German game in real windows: the about window and the quit question speak German to the
// last button, and every text fits. Runs under a virtual X server; a screenshot of the screen
// with each window open lands in the build folder's screenshots/german/.

#include "controls/button3d.h"
#include "controls/label.h"
#include "dialogs/msg_box.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "support/test_support.h"
#include "support/text_fit.h"
#include "support/widget_probe.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace vorpex;
using vorpex::test::whenExposed;
using namespace Qt::StringLiterals;

namespace {

// Grabs the whole screen, not one widget, so the picture shows the open window over the main
// window. The folder is made first because save does not create it.
void screenshot(const QString &name)
{
    const QString folder = QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots/german");
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name + u".png"_s);
}

} // namespace

// init starts a German program afresh for each test and cleanup takes it down. Each test queues
// its look at a window, opens that window with a mouse click, and judges the result once the
// window has closed.
class TestGermanInRealWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::RecordedErrors> m_errors;
    std::unique_ptr<test::ProgramFolder> m_folder;
    std::unique_ptr<ProgramWindows> m_windows;

private Q_SLOTS:
    void init()
    {
        // The order matters: the recorder has to see errors of the start, and the settings file
        // must name the German language file before the windows are built from it.
        m_errors = std::make_unique<test::RecordedErrors>();
        m_folder = std::make_unique<test::ProgramFolder>();
        test::copyShippedProgramFolder(*m_folder);
        m_folder->write(u"vorpex20.ini"_s, "[General]\r\nLanguage File=german.lng\r\n");
        m_windows = std::make_unique<ProgramWindows>();
        m_windows->fMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_windows->fMain.get()));
    }
    void cleanup()
    {
        // The windows go before the folder they work on. Errors are judged after that, so one
        // raised while the windows close still fails the test.
        m_windows.reset();
        m_folder.reset();
        QVERIFY2(m_errors->messages().isEmpty(), qPrintable(m_errors->messages().join(u'\n')));
        m_errors.reset();
    }

    void aboutWindowSpeaksGerman()
    {
        TfSplash &about = *m_windows->fSplash;
        test::TextFitCheck check(u"German"_s, u"built in"_s);
        bool looked = false;
        // Registered before the click on the about button, because that click returns only when
        // the window has closed.
        whenExposed(&about, [&] {
            looked = true;
            // A failing QCOMPARE leaves the lambda early. The guard clicks OK on each way out, so
            // the window closes and the test can end.
            const auto close = qScopeGuard([&] { QTest::mouseClick(about.bOK, Qt::LeftButton); });
            screenshot(u"about window"_s);
            QCOMPARE(about.windowTitle(), u"Über Vorpex"_s);
            QCOMPARE(about.Label4->text(), u"Erstellt von:"_s);
            QCOMPARE(about.Label5->text(), u"Webseite:"_s);
            QCOMPARE(about.Label6->text(), u"Vorpex-Team"_s);
            QCOMPARE(about.bOK->text(), u"OK"_s);
            // Goes through all labels of the window, including those whose text is not compared
            // above.
            for (QObject *c : about.components()) {
                if (auto *l = qobject_cast<QLabel *>(c))
                    check.label(u"fSplash"_s, l);
            }
            check.button(u"fSplash"_s, about.bOK);
        });
        QTest::mouseClick(m_windows->fMain->bAbout, Qt::LeftButton);
        // Without this the test would pass if the window had not opened, since no comparison would
        // have run.
        QVERIFY(looked);
        QVERIFY(!about.isVisible());
        // Texts that do not fit are collected and reported together, so one run names them all.
        QVERIFY2(check.misfits().isEmpty(), qPrintable(check.misfits().join(u'\n')));
    }

    void quitQuestionSpeaksGerman()
    {
        TfMain &main = *m_windows->fMain;
        TfMsgBox &box = *m_windows->fMsgBox;
        test::TextFitCheck check(u"German"_s, u"Default"_s);
        bool looked = false;
        whenExposed(&box, [&] {
            looked = true;
            // The guard answers "Nein" even after a failed comparison; "Ja" would end the game
            // this test expects to go on.
            const auto no = qScopeGuard([&] { QTest::mouseClick(box.Button2, Qt::LeftButton); });
            screenshot(u"quit question"_s);
            QCOMPARE(box.lCaption->text(), u"Vorpex beenden"_s);
            QCOMPARE(box.message(), u"Willst du Vorpex wirklich beenden?"_s);
            QCOMPARE(box.Button1->text(), u"Ja"_s);
            QCOMPARE(box.Button2->text(), u"Nein"_s);
            check.label(u"fMsgBox"_s, box.lCaption);
            check.label(u"fMsgBox"_s, box.lText);
            check.button(u"fMsgBox"_s, box.Button1);
            check.button(u"fMsgBox"_s, box.Button2);
        });
        QTest::mouseClick(main.bExit, Qt::LeftButton);
        QVERIFY(looked);
        // "Nein" keeps the game.
        QVERIFY(main.isVisible());
        QVERIFY(!box.isVisible());
        QVERIFY2(check.misfits().isEmpty(), qPrintable(check.misfits().join(u'\n')));
    }
};

QTEST_MAIN(TestGermanInRealWindows)
#include "tst_german_in_real_windows.moc"
