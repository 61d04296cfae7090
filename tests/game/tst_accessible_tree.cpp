// Prints the accessible tree of every window of the shipped program, as a screen reader walks
// it, and checks that it reads like the game. Set VORPEX_A11Y_DUMP to a file name to keep it.
#include "controls/accessibility.h"
#include "controls/button3d.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "support/accessible_tree.h"
#include "support/game_fixture.h"
#include "support/msg_box_answerer.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::accessibleTree;
using test::MsgBoxAnswerer;

// One test runs once for each language. It opens the windows in turn, passes each tree to keep()
// and checks a telling line of most of them.
class TestAccessibleTree : public QObject
{
    Q_OBJECT

private:
    // Grows over both languages and is written out once, after the last of them.
    QString m_dump;

    void keep(const QString &title, const QString &tree)
    {
        // The heading separates the windows in the log and in the file. noquote() keeps the line
        // breaks and quotation marks of the tree readable.
        const QString part = u"== "_s + title + u'\n' + tree;
        m_dump += part + u'\n';
        qInfo().noquote() << part;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Done once, before any window exists, so that all of them are built with it in place.
        installAccessibility();
        qputenv("LC_ALL", "C.UTF-8");
    }

    void cleanupTestCase()
    {
        // An unset variable and an empty one both give an empty path, and nothing is written.
        // Otherwise an existing file is replaced, with the text in UTF-8.
        const QByteArray path = qgetenv("VORPEX_A11Y_DUMP");
        if (path.isEmpty())
            return;
        QFile out(QString::fromLocal8Bit(path));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(m_dump.toUtf8());
    }

    void everyWindowReadsLikeTheGame_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("english") << u"english.lng"_s;
        QTest::newRow("german") << u"german.lng"_s;
    }
    void everyWindowReadsLikeTheGame()
    {
        QFETCH(QString, languageFile);
        test::ProgramFolder folder;
        // Copied first, so that the files written next take the place of shipped ones. Word lists
        // of a single word make the word to guess known in advance.
        test::copyShippedProgramFolder(folder);
        folder.write(u"english.lst"_s, "apple\n");
        folder.write(u"german.lst"_s, "Apfel\n");
        folder.write(u"vorpex20.ini"_s, "[General]\nLanguage File=" + languageFile.toUtf8() + '\n');
        folder.write(u"score.nf1"_s, "Ann|3/4|50|\r\nBob|1/2|10|\r\n");

        // The order of these declarations matters, since locals are destroyed in reverse. The box
        // outlives the options and scores that are given its pointer, and the main window outlives
        // the windows connected to it.
        const auto session = test::startedSession();
        auto main = std::make_unique<TfMain>(*session);
        auto splash = std::make_unique<TfSplash>();
        auto box = std::make_unique<TfMsgBox>(main->skinFile());
        ProgramWindows::connectMsgBox(*main, *box);
        auto options = std::make_unique<TfOptions>();
        ProgramWindows::connectOptions(*main, *options);
        options->setMessageBoxes(box.get());
        auto scores = std::make_unique<TfHighScore>(main->skinFile());
        ProgramWindows::connectHighScores(*main, *scores);
        scores->setMessageBoxes(box.get());
        MsgBoxAnswerer answers(box.get());
        QStringList boxes;
        // A box's tree is taken while it is open; boxes holds them in the order of opening.
        answers.onShown = [&](TfMsgBox &b) { boxes << accessibleTree(&b); };

        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        keep(languageFile + u": main window at start"_s, accessibleTree(main.get()));
        const QString atStart = accessibleTree(main.get());
        QVERIFY(atStart.contains(u"push button \"Next Word\""_s) ||
                atStart.contains(u"push button \"Neues Wort\""_s));

        main->bStart->click();
        // Captions carry a mnemonic, so 'a' looks for "&A". In "apple" the P fills two places, in
        // "Apfel" one; X is in neither word.
        for (QChar c : u"apx"_s) {
            for (TButton3D *b : std::as_const(main->LetterButtons)) {
                if (b->text() == u'&' + c.toUpper())
                    b->click();
            }
        }
        const QString playing = accessibleTree(main.get());
        keep(languageFile + u": main window after A, P and X"_s, playing);
        QVERIFY(playing.contains(u"label \"A, P, P, blank, blank\""_s) ||
                playing.contains(u"label \"A, P, leer, leer, leer\""_s));

        box->ShowMsgBox(main->texts().CapNewGame, main->texts().MsgNewGame, MsgYesNo, true);
        box->ShowInputBox(main->texts().CapTop10, main->texts().MsgEnterName, QString());
        // Also proves that no box opened during the letters before, so index 0 is the question and
        // 1 the prompt.
        QCOMPARE(boxes.size(), 2);
        keep(languageFile + u": question"_s, boxes[0]);
        keep(languageFile + u": name prompt"_s, boxes[1]);
        // L and E complete "apple". "Apfel" still lacks its F, so that game stays open and no
        // notice is due, which is why the notice below is kept only if a third box came.
        for (QChar c : u"le"_s) {
            for (TButton3D *b : std::as_const(main->LetterButtons)) {
                if (b->text() == u'&' + c.toUpper() && b->isEnabled())
                    b->click();
            }
        }
        // The won notice opens once the guess is complete.
        QTRY_VERIFY(!main->pendingBoxes().isBusy());
        if (boxes.size() > 2)
            keep(languageFile + u": notice"_s, boxes.last());

        box->ShowProgressBox(u"Vorpex v2.0"_s, u"Loading wordlist"_s, 10, false);
        // 4 of 10 leaves the bar partly filled while its tree is read.
        box->SetProgress(4);
        keep(languageFile + u": progress"_s, accessibleTree(box.get()));
        box->SetProgress(10);

        scores->show();
        QVERIFY(QTest::qWaitForWindowExposed(scores.get()));
        const QString table = accessibleTree(scores.get());
        keep(languageFile + u": high scores"_s, table);
        // The stored line "Ann|3/4|50|" must be spoken as words, with its rank in front.
        QVERIFY(table.contains(u"list item \"1: Ann, 3 of 4, 50 points\""_s) ||
                table.contains(u"list item \"1: Ann, 3 von 4, 50 Punkte\""_s));
        scores->hide();

        // Set before showing, so that the dialog reads out the settings the main window is using.
        options->setInForce(ProgramWindows::optionsInForce(*main));
        options->show();
        QVERIFY(QTest::qWaitForWindowExposed(options.get()));
        const QString settings = accessibleTree(options.get());
        keep(languageFile + u": options"_s, settings);
        QVERIFY(settings.contains(u"check box \"Limit word length\""_s) ||
                settings.contains(u"check box \"Wortlänge begrenzen\""_s));
        options->bClose->click();

        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        const QString about = accessibleTree(splash.get());
        keep(languageFile + u": about"_s, about);
        // Needs no second wording, as the address is the same in both languages.
        QVERIFY(about.contains(u"link \"https://vorpex.example\""_s));
        splash->hide();
    }
};

QTEST_MAIN(TestAccessibleTree)
#include "tst_accessible_tree.moc"
