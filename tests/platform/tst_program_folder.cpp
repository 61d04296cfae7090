/*
 * Runs the choosing and filling of the program's folder against real files in a temporary
 * directory. Before each test function, and again for each row of a table, init() builds the same
 * set of folders and cleanup() removes it, so no test sees what another left behind. Facts about
 * the surroundings go into chooseProgramFolder(), and the FolderChoice it returns is what
 * prepareProgramFolder() acts on. The copying itself is tested through seedFolder(), whose list of
 * copied files is in turn the input of listNewSkins(). Paths in the tables are relative and become
 * absolute through path().
 */
#include "platform/error.h"
#include "platform/program_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using vorpex::FolderChoice;
using vorpex::FolderFacts;
using vorpex::FolderKind;

namespace {

using Files = QMap<QString, QByteArray>;

// Opening a file for writing does not create its folders, so they are made first. The bytes go out
// without text translation, which keeps CR LF as given, and a short write ends the whole run,
// since no test means anything on a broken fixture.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write test fixture %s", qPrintable(path));
}

void writeFiles(const QString &folder, const Files &files)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        writeFile(folder + u'/' + it.key(), it.value());
}

// The marker makes a missing file differ from an empty one, so a comparison fails with a readable
// value.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A small copy of the shipped program folder.
Files defaultFiles()
{
    return {
        {QStringLiteral("english.lng"), "[General]\r\nDefault Wordlist=english.lst\r\n"},
        {QStringLiteral("english.lst"), "apple\r\npear\r\n"},
        {QStringLiteral("images/hang0.jpg"), "picture 0"},
        {QStringLiteral("images/hang1.jpg"), "picture 1"},
        {QStringLiteral("Skins/skins.ini"), "[General]\r\nCurrent Skin=Default\r\n"},
        {QStringLiteral("Skins/default/skin.ini"), "[fMain]\r\n"},
        {QStringLiteral("Skins/default/main.bmp"), "BM"},
    };
}

} // namespace

// Lets choice_data() hold a FolderKind as a column and QFETCH read it back. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(FolderKind)

class TestProgramFolder : public QObject
{
    Q_OBJECT

private:
    // Owned by the running test: made in init() and deleted in cleanup(), which also removes the
    // directory and everything in it.
    QTemporaryDir *m_root = nullptr;
    // An empty path stays empty. filePath() would turn it into the root directory, and a row
    // without a home would then look as if VORPEX_HOME were set.
    QString path(const QString &relative) const
    {
        return relative.isEmpty() ? QString() : m_root->filePath(relative);
    }

private Q_SLOTS:
    void init()
    {
        m_root = new QTemporaryDir;
        QVERIFY(m_root->isValid());
        // A portable program folder, an installation with the executable in games/ and one
        // with it in bin/, and a build folder that holds only the executable.
        writeFiles(path(QStringLiteral("portable")), defaultFiles());
        writeFile(path(QStringLiteral("portable/vorpex")), "executable");
        writeFile(path(QStringLiteral("usr/games/vorpex")), "executable");
        writeFile(path(QStringLiteral("usr/bin/vorpex")), "executable");
        writeFiles(path(QStringLiteral("usr/share/vorpex")), defaultFiles());
        writeFile(path(QStringLiteral("bare/vorpex")), "executable");
        // This folder holds neither an executable nor a language file, just an empty Skins folder.
        QDir().mkpath(path(QStringLiteral("skinsonly/Skins")));
    }
    void cleanup()
    {
        delete m_root;
        m_root = nullptr;
    }

    void choice_data()
    {
        // The rows give plain literals for the QString columns, which Qt Test converts. An empty
        // home stands for no VORPEX_HOME, and empty defaults mean that there is nothing to copy
        // from.
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<FolderKind>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("defaults");

        // The data home of the test is "data", and the choice adds the program's own name to it.
        const QString perUser = QStringLiteral("data/vorpex");
        QTest::newRow("portable folder") << ""
                                         << "portable" << true << FolderKind::Portable << "portable"
                                         << "";
        QTest::newRow("portable folder of skins only")
            << ""
            << "skinsonly" << true << FolderKind::Portable << "skinsonly"
            << "";
        // init() does not create "own", so a home has to win without existing yet.
        QTest::newRow("VORPEX_HOME over a portable folder")
            << "own"
            << "portable" << true << FolderKind::Home << "own"
            << "";
        QTest::newRow("VORPEX_HOME over an installation")
            << "own"
            << "usr/games" << false << FolderKind::Home << "own"
            << "";
        QTest::newRow("installed in games")
            << ""
            << "usr/games" << false << FolderKind::PerUser << perUser << "usr/share/vorpex";
        // Being able to write beside the executable does not make the folder portable: usr/bin has
        // no default files, while usr/share/vorpex next to it does.
        QTest::newRow("installed in bin, writable")
            << ""
            << "usr/bin" << true << FolderKind::PerUser << perUser << "usr/share/vorpex";
        // The portable folder turns from the place to play in into the source of the default
        // files.
        QTest::newRow("unwritable portable folder")
            << ""
            << "portable" << false << FolderKind::PerUser << perUser << "portable";
        QTest::newRow("no default files anywhere")
            << ""
            << "bare" << true << FolderKind::Portable << "bare"
            << "";
    }
    void choice()
    {
        QFETCH(QString, home);
        QFETCH(QString, executableFolder);
        QFETCH(bool, writable);
        QFETCH(FolderKind, kind);
        QFETCH(QString, folder);
        QFETCH(QString, defaults);

        FolderFacts facts;
        facts.home = path(home);
        facts.executableFolder = path(executableFolder);
        facts.executableName = QStringLiteral("vorpex");
        facts.dataHome = path(QStringLiteral("data"));
        // The row decides the answer for whatever folder is asked about. Real permissions would
        // not do, because the superuser may write anywhere. The lambda refers to the local
        // variable, so facts must not outlive this function.
        facts.writable = [&](const QString &) { return writable; };

        const FolderChoice choice = vorpex::chooseProgramFolder(facts);
        QCOMPARE(choice.kind, kind);
        // Results are compared as strings, so the choice has to return cleaned paths:
        // usr/games/../share/vorpex would fail against usr/share/vorpex.
        QCOMPARE(choice.folder, QDir::cleanPath(path(folder)));
        QCOMPARE(choice.defaults, defaults.isEmpty() ? QString() : QDir::cleanPath(path(defaults)));
        // The executable is never copied into the player's folder.
        QCOMPARE(choice.notCopied.contains(QStringLiteral("vorpex")), defaults == u"portable");
    }

    void factsFollowTheEnvironment()
    {
        qputenv("VORPEX_HOME", path(QStringLiteral("own")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("xdg")).toLocal8Bit());
        const FolderFacts facts = vorpex::currentFolderFacts();
        // The variables go before the first comparison, because a failing QCOMPARE leaves the
        // function at once and would keep them set for the rest of the run.
        qunsetenv("VORPEX_HOME");
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(facts.home, path(QStringLiteral("own")));
        // The data home is the bare value of the variable. The subfolder "vorpex" is added later,
        // by chooseProgramFolder().
        QCOMPARE(facts.dataHome, path(QStringLiteral("xdg")));
        QCOMPARE(facts.executableFolder, QCoreApplication::applicationDirPath());
        QVERIFY(facts.writable(path(QStringLiteral("portable"))));
    }

    void seeding_data()
    {
        // "before" is what the player's folder holds, "added" is what a newer installation brings
        // on top of the default files, and "copied" is the exact list, order included, that
        // seedFolder() must return.
        QTest::addColumn<Files>("before");
        QTest::addColumn<Files>("added");
        QTest::addColumn<QStringList>("copied");

        // QMap keeps its keys sorted by character code, capitals first, so "Skins/..." comes
        // before "english.lng". The expected lists below follow the same order.
        const Files all = defaultFiles();
        QTest::newRow("first start") << Files() << Files() << QStringList(all.keys());
        // Two of the seven default files are in place, so the other five are copied.
        QTest::newRow("half-seeded folder is completed")
            << Files{{QStringLiteral("english.lng"), all.value(QStringLiteral("english.lng"))},
                     {QStringLiteral("images/hang0.jpg"), "picture 0"}}
            << Files()
            << QStringList{QStringLiteral("Skins/default/main.bmp"),
                           QStringLiteral("Skins/default/skin.ini"),
                           QStringLiteral("Skins/skins.ini"), QStringLiteral("english.lst"),
                           QStringLiteral("images/hang1.jpg")};

        // Two default files are changed by the player, and two more files exist in the player's
        // folder alone.
        Files seeded = all;
        seeded.insert(QStringLiteral("english.lst"), "the player's own words\r\n");
        seeded.insert(QStringLiteral("Skins/skins.ini"), "[General]\r\nCurrent Skin=Blue\r\n");
        seeded.insert(QStringLiteral("vorpex20.ini"), "[Options]\r\nGradeOfDifficulty=2\r\n");
        seeded.insert(QStringLiteral("score.nf1"), "Ann|1/1|50|\r\n");
        QTest::newRow("the player's files are never replaced")
            << seeded << Files() << QStringList();
        // The installation's word list changed as well, but the player has one of that name, so
        // just the two new names are copied.
        QTest::newRow("an upgrade's new files are added")
            << seeded
            << Files{{QStringLiteral("danish.lng"), "[General]\r\n"},
                     {QStringLiteral("Skins/Blue/blue.sfn"), "[fMain]\r\n"},
                     {QStringLiteral("english.lst"), "apple\r\npear\r\nplum\r\n"}}
            << QStringList{QStringLiteral("Skins/Blue/blue.sfn"), QStringLiteral("danish.lng")};
    }
    void seeding()
    {
        QFETCH(Files, before);
        QFETCH(Files, added);
        QFETCH(QStringList, copied);

        const QString defaults = path(QStringLiteral("usr/share/vorpex"));
        const QString folder = path(QStringLiteral("data/vorpex"));
        writeFiles(defaults, added);
        // With no files in "before" nothing is written, and seedFolder() has to create the
        // player's folder itself.
        writeFiles(folder, before);

        QCOMPARE(vorpex::seedFolder(defaults, folder), copied);

        // The layers go in by rising priority, as a later insert replaces an earlier one: default
        // files, then the upgrade's, then the player's. In the upgrade row english.lst passes
        // through all three and ends as the player's own words.
        Files expected = defaultFiles();
        for (auto it = added.begin(); it != added.end(); ++it)
            expected.insert(it.key(), it.value());
        for (auto it = before.begin(); it != before.end(); ++it)
            expected.insert(it.key(), it.value());
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(readFile(folder + u'/' + it.key()), it.value());
        // A second start finds nothing to do.
        QCOMPARE(vorpex::seedFolder(defaults, folder), QStringList());
    }

    // An upgrade brings pictures drawn at twice the size. Beside a picture the player left as
    // it was, the finer one is added; beside one the player changed, it would show instead of
    // the player's picture on a screen of high pixel density, so it stays out.
    void doubledPicturesJoinOnlyUnchangedPictures()
    {
        const QString defaults = path(QStringLiteral("usr/share/vorpex"));
        const QString folder = path(QStringLiteral("data/vorpex"));
        // This first start leaves hang0 and hang1 identical to the installation's pictures. The
        // next line then changes hang1, so just hang0 still counts as unchanged.
        vorpex::seedFolder(defaults, folder);
        writeFiles(folder, {{QStringLiteral("images/hang1.jpg"), "the player's own drawing"}});
        writeFiles(defaults, {{QStringLiteral("images/hang0@2x.jpg"), "finer picture 0"},
                              {QStringLiteral("images/hang1@2x.jpg"), "finer picture 1"},
                              {QStringLiteral("images/hang2@2x.jpg"), "finer picture 2"}});
        // A picture new in the upgrade comes with its finer picture.
        writeFiles(defaults, {{QStringLiteral("images/hang2.jpg"), "picture 2"}});

        QCOMPARE(
            vorpex::seedFolder(defaults, folder),
            QStringList({QStringLiteral("images/hang0@2x.jpg"), QStringLiteral("images/hang2.jpg"),
                         QStringLiteral("images/hang2@2x.jpg")}));
        QVERIFY(!QFileInfo::exists(folder + u"/images/hang1@2x.jpg"));
        QCOMPARE(readFile(folder + u"/images/hang1.jpg"), QByteArray("the player's own drawing"));
        // The picture held back for hang1 must not come in on a later start either.
        QCOMPARE(vorpex::seedFolder(defaults, folder), QStringList());
    }

    void seededFilesBelongToThePlayer()
    {
        // An installation's files are read-only; the player's copies must not be.
        const QString defaults = path(QStringLiteral("usr/share/vorpex"));
        // QFile::copy() hands a file's permissions on to the copy, so copying alone would leave
        // the player with a read-only skins.ini.
        QFile::setPermissions(defaults + u"/Skins/skins.ini",
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString folder = path(QStringLiteral("data/vorpex"));
        vorpex::seedFolder(defaults, folder);
        // The permission bit is tested instead of a write, which would succeed for the superuser
        // whatever the bit says.
        QVERIFY(QFile::permissions(folder + u"/Skins/skins.ini") & QFile::WriteOwner);
    }

    void theExecutableStaysBehind()
    {
        const QString folder = path(QStringLiteral("data/vorpex"));
        const QStringList copied = vorpex::seedFolder(path(QStringLiteral("portable")), folder,
                                                      {QStringLiteral("vorpex")});
        // This shows that copying took place, so the absence of the executable below means
        // something.
        QVERIFY(copied.contains(QStringLiteral("english.lng")));
        QVERIFY(!copied.contains(QStringLiteral("vorpex")));
        QVERIFY(!QFileInfo::exists(folder + u"/vorpex"));
    }

    // The choice is filled in by hand, which keeps this test independent of chooseProgramFolder().
    void preparedFolderIsSeeded()
    {
        FolderChoice choice;
        choice.kind = FolderKind::PerUser;
        choice.folder = path(QStringLiteral("data/vorpex"));
        choice.defaults = path(QStringLiteral("usr/share/vorpex"));
        QCOMPARE(vorpex::prepareProgramFolder(choice), choice.folder);
        QCOMPARE(readFile(choice.folder + u"/Skins/default/skin.ini"), QByteArray("[fMain]\r\n"));
    }

    // Defaults are set here although the portable rows of choice_data() expect none. The kind
    // alone has to prevent the copying, and english.lng would give it away, since "bare" starts
    // without it.
    void portableFolderIsLeftAlone()
    {
        FolderChoice choice;
        choice.kind = FolderKind::Portable;
        choice.folder = path(QStringLiteral("bare"));
        choice.defaults = path(QStringLiteral("usr/share/vorpex"));
        QCOMPARE(vorpex::prepareProgramFolder(choice), choice.folder);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("bare/english.lng"))));
    }

    // Skin files already in the player's folder without an entry in the list mean that the player
    // removed the entry, and an upgrade must not bring it back.
    void upgradeSkinsJoinTheList_data()
    {
        QTest::addColumn<bool>("filesThere");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("a skin the upgrade adds") << false << QStringList{QStringLiteral("Blue")};
        QTest::newRow("a skin the player took off the list") << true << QStringList();
    }
    void upgradeSkinsJoinTheList()
    {
        QFETCH(bool, filesThere);
        QFETCH(QStringList, added);
        const QString defaults = path(QStringLiteral("usr/share/vorpex"));
        const QString folder = path(QStringLiteral("data/vorpex"));
        vorpex::seedFolder(defaults, folder);
        // This list replaces the seeded one, so any later change to the player's lines shows up as
        // a difference in bytes.
        const QByteArray ownList = "[General]\r\nCurrent Skin=Default\r\n\r\n[Default]\r\n"
                                   "Filename=default\\skin.ini\r\n";
        writeFile(folder + u"/Skins/skins.ini", ownList);
        if (filesThere)
            writeFile(folder + u"/Skins/Blue/Blue.sfn", "[fMain]\r\n");
        // The newer installation lists one more skin and brings its files.
        writeFiles(defaults, {{QStringLiteral("Skins/skins.ini"),
                               "[General]\r\nCurrent Skin=Default\r\n\r\n[Default]\r\n"
                               "Filename=default\\skin.ini\r\n\r\n[Blue]\r\nAuthor=Ann\r\n"
                               "Filename=blue\\blue.sfn\r\n"},
                              {QStringLiteral("Skins/Blue/Blue.sfn"), "[fMain]\r\n"}});

        // seedFolder() leaves the existing skins.ini alone, so the new entry can come only from
        // listNewSkins(). That needs the list of files just copied: Skins/Blue/Blue.sfn is in it
        // in the first row and not in the second, where the file was there before. The entry
        // spells the file blue\blue.sfn, and the skin must be recognised all the same.
        const QStringList copied = vorpex::seedFolder(defaults, folder);
        QCOMPARE(vorpex::listNewSkins(defaults, folder, copied), added);
        const QByteArray list = readFile(folder + u"/Skins/skins.ini");
        if (added.isEmpty()) {
            QCOMPARE(list, ownList);
        } else {
            // The player's lines stay first and unchanged, and the whole new section, author
            // included, follows somewhere after them.
            QVERIFY2(list.startsWith(ownList), list.constData());
            QVERIFY2(list.contains("[Blue]\r\nAuthor=Ann\r\nFilename=blue\\blue.sfn\r\n"),
                     list.constData());
        }
    }

    void folderThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<QString>("inTheWay");
        QTest::newRow("data home is a file") << "data";
        QTest::newRow("the folder is a file") << "data/vorpex";
    }
    void folderThatCannotBeMadeIsNamed()
    {
        // A file where a folder must go stops even the superuser.
        QFETCH(QString, inTheWay);
        writeFile(path(inTheWay), "not a folder");
        // "writable" is not set, as the choice does not hang on it here: with an installation and
        // no default files beside the executable, choice_data() expects PerUser for either answer.
        FolderFacts facts;
        facts.executableFolder = path(QStringLiteral("usr/games"));
        facts.executableName = QStringLiteral("vorpex");
        facts.dataHome = path(QStringLiteral("data"));
        const FolderChoice choice = vorpex::chooseProgramFolder(facts);
        QCOMPARE(choice.kind, FolderKind::PerUser);

        const QString message =
            vorpex::test::errorMessageOf([&] { vorpex::prepareProgramFolder(choice); });
        const QString folder = path(QStringLiteral("data/vorpex"));
        // The chosen folder is named even in the first row, where the obstacle is its parent.
        QVERIFY2(message.startsWith(QStringLiteral("Cannot create the folder \"%1\"").arg(folder)),
                 qPrintable(message));
        // Then where it looked: beside the program, the installation and the player's folder.
        for (const QString &looked :
             {path(QStringLiteral("usr/games")), path(QStringLiteral("usr/share/vorpex")), folder})
            QVERIFY2(message.contains(u"\n  " + looked), qPrintable(message));
    }
};

// Creates a QCoreApplication, which applicationDirPath() needs, and no display. The .moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
