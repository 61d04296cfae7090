/*
 * Runs a whole GameSession, without windows, against a program folder filled with small language,
 * list and settings files. A test writes its files first, then calls start, which settles the
 * paths and options, and then loadWordListIfNeeded or openWordList, which reads the words into the
 * session's GameModel. Results are checked in three places: the session and its model, the signals
 * caught by spies, and the bytes left in the folder. The session is handed no path, yet its files
 * are expected in the folder, so the folder has to exist before the session does.
 */
#include "core/game_session.h"
#include "platform/error.h"
#include "platform/profile_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace vorpex;

// The session from start to quit, without any window: what it reads and writes, and how it
// loads lists.
class TestGameSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no vorpex20.ini in the folder, start has to choose for itself. It takes english.lng,
    // the one language file there, and the list which that file names, although english.lst itself
    // does not exist yet.
    void firstStartChoosesAndWritesTheFirstStartKeys()
    {
        // Locals are destroyed in reverse order, so with this order of declarations the error
        // recorder and the folder both outlive the session that uses them.
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        folder.write(u"english.lng"_s, "[General]\r\nDefault Wordlist=english.lst\r\n");
        GameSession session;
        session.start();
        QCOMPARE(session.settingsFile(), folder.file(u"vorpex20.ini"_s));
        QCOMPARE(session.languageFile(), folder.file(u"english.lng"_s));
        QCOMPARE(session.game().WordListFile(), folder.file(u"english.lst"_s));
        QCOMPARE(session.game().GraphicSection(), u"Graphic 1"_s);
        const ProfileFile ini(session.settingsFile());
        QCOMPARE(ini.readString(u"General"_s, u"Language File"_s, {}), u"english.lng"_s);
        // Graphic 1 is the set in use, so finding a pattern under Graphic 2 shows that the first
        // start writes more than its own choice. The value in the file has a single backslash; it
        // is doubled here for C++.
        QCOMPARE(ini.readString(u"Graphic 2"_s, u"Filename"_s, {}), u"images\\hang1*.jpg"_s);
        // Nothing is loaded before a window asks for it.
        QVERIFY(!session.game().hasWordList());
    }

    void startReadsTheStoredOptions()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        folder.write(u"german.lng"_s, "[General]\r\nDefault Wordlist=german.lst\r\n");
        folder.write(u"german.lst"_s, "Apfel\n");
        // This has to be written before start, which reads the stored options. Each value differs
        // from what a first start or the english files would give: another language, grade 2 and
        // the second picture set.
        folder.write(
            u"vorpex20.ini"_s,
            "[General]\r\nLanguage File=german.lng\r\nDefault Graphic=Graphic 2\r\n"
            "[Options]\r\nGradeOfDifficulty=2\r\n[Graphic 2]\r\nFilename=pics\\p*.jpg\r\n");
        GameSession session;
        session.start();
        QCOMPARE(session.languageFile(), folder.file(u"german.lng"_s));
        QCOMPARE(session.game().GradeOfDifficulty(), 2);
        // The pattern comes back just as stored, backslash included; it is not turned into a path
        // of the platform here.
        QCOMPARE(session.game().GraphicPattern(), u"pics\\p*.jpg"_s);
        // start has only settled which list to play. The words are read by this call, so the list
        // can be compared only after it.
        session.loadWordListIfNeeded();
        QCOMPARE(session.game().WordList().toStringList(), QStringList{u"Apfel"_s});
        QVERIFY(errors.messages().isEmpty());
    }

    // The list last played comes back at the start; when it cannot, the language's list is
    // played and the player is told once. The start writes nothing new to the settings.
    void startReopensTheLastList_data()
    {
        QTest::addColumn<QString>("kept");
        // When true, the settings file gets no ReopenWordlist key at all, so these rows also check
        // that reopening is what happens by default.
        QTest::addColumn<bool>("reopen");
        QTest::addColumn<QString>("inPlay");
        // Serves both as the expected number of wordListNotReopened signals and as the switch for
        // checking their arguments.
        QTest::addColumn<int>("notices");
        QTest::addColumn<QStringList>("words");
        const QStringList animals{u"horse"_s, u"zebra"_s};
        const QStringList english{u"house"_s};
        QTest::newRow("present") << u"lists/animals.txt"_s << true << u"lists/animals.txt"_s << 0
                                 << animals;
        QTest::newRow("gone") << u"lists/gone.txt"_s << true << u"english.lst"_s << 1 << english;
        // Unlike the row before, the file exists and can be opened; it is its content that makes
        // the load fall back.
        QTest::newRow("refused") << u"lists/picture.bin"_s << true << u"english.lst"_s << 1
                                 << english;
        QTest::newRow("turned off")
            << u"lists/animals.txt"_s << false << u"english.lst"_s << 0 << english;
        QTest::newRow("none kept") << QString() << true << u"english.lst"_s << 0 << english;
    }
    void startReopensTheLastList()
    {
        QFETCH(QString, kept);
        QFETCH(bool, reopen);
        QFETCH(QString, inPlay);
        QFETCH(int, notices);
        QFETCH(QStringList, words);
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        folder.write(u"english.lng"_s, "[General]\r\nDefault Wordlist=english.lst\r\n");
        folder.write(u"english.lst"_s, "house\n");
        folder.write(u"lists/animals.txt"_s, "horse\nzebra\n");
        // The length is given because the data holds zero bytes: 8 bytes of PNG signature, 4 of
        // chunk length and 4 of chunk name make 16. Without it QByteArray would stop at the first
        // zero and keep only the signature.
        folder.write(u"lists/picture.bin"_s, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
        QByteArray ini = "[General]\r\nLanguage File=english.lng\r\nDefault Graphic=Graphic 1\r\n";
        // A key belongs to the last section header above it, so this line must be added while
        // General is still the open section, before Options or Graphic 1 begins.
        if (!kept.isEmpty())
            ini += "Wordlist=" + folder.file(kept).toUtf8() + "\r\n";
        if (!reopen)
            ini += "[Options]\r\nReopenWordlist=0\r\n";
        ini += "[Graphic 1]\r\nFilename=images\\hang*.jpg\r\n";
        folder.write(u"vorpex20.ini"_s, ini);
        GameSession session;
        // Attached before start, so that a notice counts whether it comes from start or from the
        // load after it.
        QSignalSpy notReopened(&session, &GameSession::wordListNotReopened);
        session.start();
        session.loadWordListIfNeeded();
        QCOMPARE(session.game().WordListFile(), folder.file(inPlay));
        QCOMPARE(session.game().WordList().toStringList(), words);
        QCOMPARE(notReopened.size(), notices);
        // Without a notice the spy is empty and front() would have no element to return. The
        // arguments are the list that could not be reopened and a reason, of which only its
        // presence is checked.
        if (notices) {
            QCOMPARE(notReopened.front().at(0).toString(), folder.file(kept));
            QVERIFY(!notReopened.front().at(1).toString().isEmpty());
        }
        QVERIFY(errors.messages().isEmpty());
        // Compared byte for byte: after a fallback the file still names the list that could not be
        // opened, not the english.lst now in play.
        QCOMPARE(folder.read(u"vorpex20.ini"_s), ini);
        // Told once: loading again neither falls back nor tells again.
        session.loadWordList();
        QCOMPARE(notReopened.size(), notices);
        // A language change replaces the language's own list, never the player's.
        folder.write(u"german.lng"_s, "[General]\r\nDefault Wordlist=german.lst\r\n");
        folder.write(u"german.lst"_s, "haus\n");
        session.setLanguageFile(folder.file(u"german.lng"_s));
        // Judged by the list in play, not by the one kept. In the "gone" row a player's list was
        // stored but english.lst plays, so the change of language still offers german.lst.
        const bool playersList = inPlay != u"english.lst"_s;
        QCOMPARE(session.pendingWordList(),
                 playersList ? QString() : folder.file(u"german.lst"_s));
    }

    // The letters file lies beside the list opened, and the working directory never moves.
    void openedListLoadsBesideItsLettersFile()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        folder.write(u"english.lst"_s, "house\n");
        folder.write(u"lists/animals.txt"_s, "Bär\nhorse\n\nzebra\n");
        GameSession session;
        session.start();
        // Loads the default list before the spy is attached, so the single signal counted below
        // belongs to the list opened by hand.
        session.loadWordListIfNeeded();
        QSignalSpy loaded(&session, &GameSession::wordListLoaded);
        const QString workingDir = QDir::currentPath();
        const QString chosen = folder.file(u"lists/animals.txt"_s);
        QVERIFY(session.openWordList(chosen));
        QCOMPARE(QDir::currentPath(), workingDir);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(session.game().WordListFile(), chosen);
        QCOMPARE(session.game().WordList().size(), 3);
        // The first line holds the number of words, 3 since the blank line is not counted, and the
        // list's file name. Then comes each extra letter as an UTF-8 capital: the small ä of Bär
        // is stored as C3 84, which is Ä.
        QCOMPARE(folder.read(u"lists/animals.ini"_s),
                 QByteArray("3;list=animals.txt\r\n\xC3\x84\r\n"));
        QVERIFY(!QFile::exists(folder.file(u"animals.ini"_s)));
        // The same list again, or no list, does nothing.
        QVERIFY(!session.openWordList(chosen));
        QVERIFY(!session.openWordList(QString()));
        QCOMPARE(loaded.size(), 1);
    }

    // Events run while a list is scanned; a click that asks for another load then is refused,
    // and closing the progress display cancels the load at its next step.
    void loadWhileLoadingIsRefusedAndCancelKeepsWhatWasRead()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        // Each line takes 4 bytes with its line feed, so 40000 lines make the 160000 expected as
        // the maximum below: progress is measured in bytes, not in words. The list must be long
        // enough for at least two progress reports.
        folder.write(u"english.lst"_s, QByteArray("abc\n").repeated(40000));
        folder.write(u"second.lst"_s, "Apfel\n");
        GameSession session;
        session.start();
        QList<int> positions;
        int maximum = -1;
        bool refused = false;
        connect(&session, &GameSession::loadingStarted, this, [&](int m) { maximum = m; });
        connect(&session, &GameSession::loadingProgressed, this, [&](int position) {
            positions.append(position);
            // A QVERIFY that fails in here returns from the lambda, not from the test; the test is
            // still marked as failed, but the load runs on.
            QVERIFY(session.isLoading());
            // Tried again at each report, so the value checked after the load is that of the last
            // attempt.
            refused = !session.openWordList(folder.file(u"second.lst"_s));
            // The first report passes untouched and the second cancels, so some of the list has
            // been read by then.
            if (positions.size() == 2)
                session.cancelLoading();
        });
        session.loadWordListIfNeeded();
        QVERIFY(refused);
        QCOMPARE(maximum, 160000);
        QVERIFY(positions.size() >= 2);
        QVERIFY(!session.isLoading());
        QCOMPARE(session.game().WordListFile(), folder.file(u"english.lst"_s));
        // A load writes a letters file beside its list, as animals.ini shows above. That
        // second.ini is absent means the refused call did not get that far.
        QVERIFY(!QFile::exists(folder.file(u"second.ini"_s)));
        // The cancelled load kept part of the list.
        QVERIFY(session.game().WordList().size() > 0);
        QVERIFY(session.game().WordList().size() < 40000);
    }

    // The exception must not leave the session marked as loading, since a session that is loading
    // refuses further lists. No list was loaded before the attempt, hence the empty word list at
    // the end.
    void failedLoadIsThrownAndLeavesNoLoadRunning()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        GameSession session;
        session.start();
        QVERIFY_THROWS_EXCEPTION(Error, session.openWordList(folder.file(u"gone.lst"_s)));
        QVERIFY(!session.isLoading());
        QVERIFY(session.game().WordList().isEmpty());
    }

    // Quitting ends the game once and writes the options and the list in play.
    void quitEndsTheGameAndWritesTheQuitKeys()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        folder.write(u"english.lst"_s, "house\n");
        GameSession session;
        session.start();
        session.loadWordListIfNeeded();
        // The settings are changed on the model and not through the session, so the file can hold
        // grade 2 only if the session takes the options from its model.
        Settings profi = session.game().settings();
        profi.GradeOfDifficulty = 2;
        session.game().setSettings(profi);
        QSignalSpy ended(&session.game(), &GameModel::gameEnded);
        QVERIFY(session.quit().isEmpty());
        QCOMPARE(ended.size(), 1);
        const ProfileFile ini(session.settingsFile());
        QCOMPARE(ini.readString(u"Options"_s, u"GradeOfDifficulty"_s, {}), u"2"_s);
        // The list in play is stored with its full path even when it is the default one that the
        // player never opened.
        QCOMPARE(ini.readString(u"General"_s, u"Wordlist"_s, {}), folder.file(u"english.lst"_s));
    }

    void quitReportsAWriteThatFails()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        GameSession session;
        session.start();
        // Removing the file also proves that start had written it. A directory of the same name
        // then takes its place, which cannot be opened for writing as a file.
        QVERIFY(QFile::remove(session.settingsFile()));
        QVERIFY(QDir().mkpath(session.settingsFile()));
        // The failure comes back as a text in the returned list instead of being thrown, so the
        // caller can still decide how to go on.
        const QStringList failures = session.quit();
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(u"vorpex20.ini"_s), qPrintable(failures.first()));
    }

    // Neither file is put in the folder: both setters are expected to take the path and tell of it
    // without the file being there.
    void languageAndSkinChangesAreTold()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        GameSession session;
        session.start();
        QSignalSpy language(&session, &GameSession::languageFileChanged);
        QSignalSpy skin(&session, &GameSession::skinFileChanged);
        session.setLanguageFile(folder.file(u"german.lng"_s));
        session.setSkinFile(folder.file(u"Skins/parchment/skin.ini"_s));
        QCOMPARE(language.size(), 1);
        QCOMPARE(session.languageFile(), folder.file(u"german.lng"_s));
        QCOMPARE(skin.size(), 1);
        QCOMPARE(session.skinFile(), folder.file(u"Skins/parchment/skin.ini"_s));
    }

    // Choosing another language while its default list plays brings the new language's list
    // at the next word, with its own grid; a list the player opened is never replaced.
    void languageChangeOffersItsList_data()
    {
        QTest::addColumn<bool>("playerOpenedList");
        QTest::addColumn<bool>("wordOpen");
        QTest::newRow("default list, between words") << false << false;
        QTest::newRow("default list, during a word") << false << true;
        QTest::newRow("opened list") << true << false;
    }
    void languageChangeOffersItsList()
    {
        QFETCH(bool, playerOpenedList);
        QFETCH(bool, wordOpen);
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        folder.write(u"english.lng"_s, "[General]\r\nDefault Wordlist=english.lst\r\n");
        folder.write(u"english.lst"_s, "house\n");
        folder.write(u"own.lst"_s, "garden\n");
        folder.write(u"russian.lng"_s, "[General]\r\nDefault Wordlist=russian.lst\r\n");
        // Written as UTF-8 bytes, two for each letter. Each list in this test holds a single word,
        // so the word drawn tells which list is in play, whatever the random draw.
        folder.write(u"russian.lst"_s, "\xD0\xBC\xD1\x8B\xD0\xBB\xD0\xBE\n"); // мыло
        GameSession session;
        session.start();
        session.loadWordListIfNeeded();
        if (playerOpenedList)
            QVERIFY(session.openWordList(folder.file(u"own.lst"_s)));
        // Taken after a list may have been opened, so it is own.lst in the "opened list" row and
        // english.lst in the others.
        const QString before = session.game().WordListFile();
        if (wordOpen)
            QVERIFY(session.startWord());

        // This only marks the new list as pending. The exchange takes place in the session's
        // startWord, which is why the test starts words through the session and not through the
        // model.
        session.setLanguageFile(folder.file(u"russian.lng"_s));
        const QString expected = playerOpenedList ? before : folder.file(u"russian.lst"_s);
        QCOMPARE(session.pendingWordList(), playerOpenedList ? QString() : expected);
        // The word in play, and the list it came from, stay until the next word.
        QCOMPARE(session.game().WordListFile(), before);
        QCOMPARE(session.game().isWordOpen(), wordOpen);
        // Ends the word in the row that has one open. In the other rows no word is open, and the
        // call must then leave the list and the pending choice as they are.
        session.game().giveUp();

        QVERIFY(session.startWord());
        QCOMPARE(session.game().WordListFile(), expected);
        QVERIFY(session.pendingWordList().isEmpty());
        if (playerOpenedList) {
            QCOMPARE(session.game().round().CurrentWord(), u"garden"_s);
            return;
        }
        QCOMPARE(session.game().round().CurrentWord(), u"мыло"_s);
        QCOMPARE(session.game().extraLetterSet().alphabet().name(), u"russian"_s);
        // The word has only four different letters, so 33 buttons can come only from the whole
        // Russian alphabet, where a Latin grid would start from 26.
        QCOMPARE(session.game().buttonLetters().size(), size_t(33));
        QVERIFY(errors.messages().isEmpty());
    }

    // Choosing the language of the list in play again before the next word keeps that list.
    void languageChosenBackKeepsTheList()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        folder.write(u"english.lng"_s, "[General]\r\nDefault Wordlist=english.lst\r\n");
        folder.write(u"english.lst"_s, "house\n");
        folder.write(u"greek.lng"_s, "[General]\r\nDefault Wordlist=greek.lst\r\n");
        folder.write(u"greek.lst"_s, "\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1\n"); // γάτα
        GameSession session;
        session.start();
        session.loadWordListIfNeeded();
        session.setLanguageFile(folder.file(u"greek.lng"_s));
        QCOMPARE(session.pendingWordList(), folder.file(u"greek.lst"_s));
        session.setLanguageFile(folder.file(u"english.lng"_s));
        // The default list of the language chosen back is already in play, so the pending choice
        // is cleared rather than set to english.lst. Had greek.lst stayed pending, the next word
        // would be γάτα.
        QVERIFY(session.pendingWordList().isEmpty());
        QVERIFY(session.startWord());
        QCOMPARE(session.game().round().CurrentWord(), u"house"_s);
    }
};

// Runs under a QCoreApplication, so nothing the session uses here may need a QGuiApplication or a
// widget. As the Q_OBJECT class is defined in a .cpp file, the moc output has to be included after
// it.
QTEST_GUILESS_MAIN(TestGameSession)
#include "tst_game_session.moc"
