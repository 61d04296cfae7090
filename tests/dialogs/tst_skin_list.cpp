#include "dialogs/skin_list.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QtTest>

using vorpex::ProfileFile;
using vorpex::SkinEntry;
using vorpex::SkinList;

Q_DECLARE_METATYPE(QList<SkinEntry>)

namespace {

QStringList titlesOf(const SkinList &list)
{
    QStringList titles;
    for (const SkinEntry &e : list.entries())
        titles.append(e.title);
    return titles;
}

// A list of skins A, B, C, ... each in its own section.
QByteArray listOf(const QStringList &titles, const QString &current)
{
    QByteArray text = "[General]\r\nCurrent Skin=" + current.toUtf8() + "\r\n";
    for (const QString &t : titles)
        text += "[" + t.toUtf8() + "]\r\nFilename=" + t.toLower().toUtf8() + "\\" +
                t.toLower().toUtf8() + ".sfn\r\n";
    return text;
}

} // namespace

class TestSkinList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SkinEntry>("entry");
        QTest::newRow("five fields")
            << QStringLiteral("Blue|Ann|ann@x|http://x|blue\\blue.sfn|")
            << SkinEntry{QStringLiteral("Blue"), QStringLiteral("Ann"), QStringLiteral("ann@x"),
                         QStringLiteral("http://x"), QStringLiteral("blue\\blue.sfn")};
        QTest::newRow("text after the fifth bar ignored")
            << QStringLiteral("T|A|E|H|F|more|")
            << SkinEntry{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("E"),
                         QStringLiteral("H"), QStringLiteral("F")};
        QTest::newRow("missing fields empty")
            << QStringLiteral("T|A|")
            << SkinEntry{QStringLiteral("T"), QStringLiteral("A"), {}, {}, {}};
    }

    void rowText()
    {
        QFETCH(QString, text);
        QFETCH(SkinEntry, entry);
        QCOMPARE(SkinEntry::fromRowText(text), entry);
        QCOMPARE(SkinEntry::fromRowText(entry.rowText()), entry);
    }

    void noListFileCreatesTheDefault()
    {
        vorpex::test::ProgramFolder folder;
        QDir().mkpath(folder.file(QStringLiteral("Skins")));
        SkinList list(folder.path());
        list.createIfMissing();
        list.fill();
        QCOMPARE(titlesOf(list), QStringList{QStringLiteral("Default")});
        QCOMPARE(list.ticked(), 0);
        QCOMPARE(list.selected(), -1);
        const SkinEntry &e = list.entries().first();
        QCOMPARE(e.fileName, QStringLiteral("default\\skin.ini"));
        QCOMPARE(e.author, QStringLiteral("Vorpex Team"));
        QVERIFY(!e.email.isEmpty());
        QVERIFY(!e.homepage.isEmpty());
        const ProfileFile file(folder.file(QStringLiteral("Skins/skins.ini")));
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 QStringLiteral("Default"));
        QCOMPARE(list.skinFileOf(0), folder.file(QStringLiteral("Skins/default/skin.ini")));

        // An existing list is left as it is.
        const QByteArray before = folder.read(QStringLiteral("Skins/skins.ini"));
        list.createIfMissing();
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
    }

    void missingSkinsFolderIsReported()
    {
        vorpex::test::ProgramFolder folder;
        SkinList list(folder.path());
        const QString message = vorpex::test::errorMessageOf([&] { list.createIfMissing(); });
        QVERIFY2(message.contains(u"skins.ini"), qPrintable(message));
        list.fill();
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.deleteRefusal(), SkinList::DeleteRefusal::NothingSelected);
    }

    void fill_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("ticked");

        QTest::newRow("file order, current ticked")
            << listOf({QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Mid")},
                      QStringLiteral("Alpha"))
            << QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Mid")}
            << 1;
        QTest::newRow("General never listed, general listed")
            << QByteArray("[general]\nFilename=g\\g.sfn\n[General]\nCurrent Skin=general\n"
                          "[Default]\nFilename=default\\skin.ini\n")
            << QStringList{QStringLiteral("general"), QStringLiteral("Default")} << 0;
        QTest::newRow("tick matches letter case exactly")
            << listOf({QStringLiteral("Default"), QStringLiteral("Blue")}, QStringLiteral("blue"))
            << QStringList{QStringLiteral("Default"), QStringLiteral("Blue")} << -1;
        QTest::newRow("no Current Skin ticks Default")
            << QByteArray("[Blue]\n[Default]\n")
            << QStringList{QStringLiteral("Blue"), QStringLiteral("Default")} << 1;
    }

    void fill()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, titles);
        QFETCH(int, ticked);
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"), file);
        SkinList list(folder.path());
        list.createIfMissing();
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), file);
        list.fill();
        QCOMPARE(titlesOf(list), titles);
        QCOMPARE(list.ticked(), ticked);
    }

    void missingKeysReadAsDefaults()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"), "[Bare]\n");
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(list.entries().value(0),
                 (SkinEntry{QStringLiteral("Bare"), QStringLiteral("n/a"), QString(), QString(),
                            QStringLiteral("default\\skin.ini")}));
    }

    void storedFileName_data()
    {
        QTest::addColumn<QString>("chosen"); // below the program folder, or a full path
        QTest::addColumn<QString>("stored"); // "<folder>" stands for the program folder

        QTest::newRow("Blue.sfn in Skins/Blue")
            << QStringLiteral("Skins/Blue/Blue.sfn") << QStringLiteral("blue\\blue.sfn");
        QTest::newRow("skins folder in lower case")
            << QStringLiteral("skins/Blue/Blue.sfn") << QStringLiteral("blue\\blue.sfn");
        QTest::newRow("skins folder in upper case")
            << QStringLiteral("SKINS/Blue/Blue.sfn") << QStringLiteral("blue\\blue.sfn");
        QTest::newRow("deeper folders") << QStringLiteral("Skins/Set/Night/Night.SFN")
                                        << QStringLiteral("set\\night\\night.sfn");
        QTest::newRow("outside keeps its full path and case")
            << QStringLiteral("Downloads/Mine/Mine.sfn")
            << QStringLiteral("<folder>/Downloads/Mine/Mine.sfn");
        QTest::newRow("a folder that only begins like Skins")
            << QStringLiteral("SkinsOld/Old.sfn") << QStringLiteral("<folder>/SkinsOld/Old.sfn");
    }

    // Whatever is recorded names the chosen file again.
    void storedFileName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        vorpex::test::ProgramFolder folder;
        folder.write(chosen, "[General]\nTitle=T\n");
        SkinList list(folder.path());
        stored.replace(QStringLiteral("<folder>"), folder.path());
        QCOMPARE(list.storedFileName(folder.file(chosen)), stored);
        QCOMPARE(QFileInfo(vorpex::resolvePath(list.skinFileFor(stored))).canonicalFilePath(),
                 QFileInfo(folder.file(chosen)).canonicalFilePath());
    }

    void importReadsTheDescription_data()
    {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<SkinEntry>("entry"); // without the file name

        QTest::newRow("all keys")
            << QByteArray("[General]\r\nTitle=Blue Sky\r\nAuthor=Ann\r\nAuthor E-Mail=ann@x\r\n"
                          "Author Homepage=http://x\r\n[fMain]\r\nBackground=main.bmp\r\n")
            << SkinEntry{QStringLiteral("Blue Sky"),
                         QStringLiteral("Ann"),
                         QStringLiteral("ann@x"),
                         QStringLiteral("http://x"),
                         {}};
        QTest::newRow("no author keys") << QByteArray("[General]\nTitle=Plain\n")
                                        << SkinEntry{QStringLiteral("Plain"),
                                                     QStringLiteral("n/a"),
                                                     QStringLiteral("n/a"),
                                                     QString(),
                                                     {}};
        QTest::newRow("no General section")
            << QByteArray("[fMain]\nBackground=main.bmp\n")
            << SkinEntry{QString(), QStringLiteral("n/a"), QStringLiteral("n/a"), QString(), {}};
        QTest::newRow("empty file")
            << QByteArray()
            << SkinEntry{QString(), QStringLiteral("n/a"), QStringLiteral("n/a"), QString(), {}};
        QTest::newRow("binary file")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\0[\0\x01", 22)
            << SkinEntry{QString(), QStringLiteral("n/a"), QStringLiteral("n/a"), QString(), {}};
    }

    void importReadsTheDescription()
    {
        QFETCH(QByteArray, description);
        QFETCH(SkinEntry, entry);
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     listOf({QStringLiteral("Default")}, QStringLiteral("Default")));
        folder.write(QStringLiteral("Skins/New/new.sfn"), description);
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(list.importSkin(folder.file(QStringLiteral("Skins/New/new.sfn"))),
                 SkinList::ImportResult::Added);
        entry.fileName = QStringLiteral("new\\new.sfn");
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.entries()[1], entry);
        QCOMPARE(list.selected(), 1);
        QCOMPARE(list.ticked(), 0);
        // The file holds what the list shows.
        SkinList again(folder.path());
        again.fill();
        QCOMPARE(again.entries(), list.entries());
    }

    void importKeepsTheTickOnTheSkinInForce()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(
            QStringLiteral("Skins/skins.ini"),
            listOf({QStringLiteral("Default"), QStringLiteral("Blue")}, QStringLiteral("Default")));
        folder.write(QStringLiteral("Skins/Red/red.sfn"), "[General]\nTitle=Red\n");
        SkinList list(folder.path());
        list.fill();
        list.tick(1);
        list.importSkin(folder.file(QStringLiteral("Skins/Red/red.sfn")));
        QCOMPARE(titlesOf(list), (QStringList{QStringLiteral("Default"), QStringLiteral("Blue"),
                                              QStringLiteral("Red")}));
        QCOMPARE(list.ticked(), 1);
        QCOMPARE(list.selected(), 2);
    }

    void reimportReplacesTheFields()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(
            QStringLiteral("Skins/skins.ini"),
            listOf({QStringLiteral("Default"), QStringLiteral("Blue")}, QStringLiteral("Default")));
        folder.write(QStringLiteral("Skins/Blue2/Blue.sfn"),
                     "[General]\nTitle=Blue\nAuthor=Bob\nAuthor E-Mail=bob@x\n"
                     "Author Homepage=http://bob\n");
        SkinList list(folder.path());
        list.fill();
        list.importSkin(folder.file(QStringLiteral("Skins/Blue2/Blue.sfn")));
        QCOMPARE(titlesOf(list), (QStringList{QStringLiteral("Default"), QStringLiteral("Blue")}));
        QCOMPARE(list.entries()[1],
                 (SkinEntry{QStringLiteral("Blue"), QStringLiteral("Bob"), QStringLiteral("bob@x"),
                            QStringLiteral("http://bob"), QStringLiteral("blue2\\blue.sfn")}));
        QCOMPARE(list.selected(), 1);
    }

    void refusedTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("General") << QStringLiteral("General");
        QTest::newRow("GENERAL") << QStringLiteral("GENERAL");
        QTest::newRow("general") << QStringLiteral("general");
        QTest::newRow("closing bracket") << QStringLiteral("Blue]x");
        QTest::newRow("opening bracket") << QStringLiteral("[Blue");
        QTest::newRow("bar") << QStringLiteral("Blue|Sky");
    }

    void refusedTitles()
    {
        QFETCH(QString, title);
        vorpex::test::ProgramFolder folder;
        const QByteArray before = listOf({QStringLiteral("Default")}, QStringLiteral("Default"));
        folder.write(QStringLiteral("Skins/skins.ini"), before);
        folder.write(QStringLiteral("Skins/Bad/bad.sfn"),
                     "[General]\nTitle=" + title.toUtf8() + "\nAuthor=Eve\n");
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(list.importSkin(folder.file(QStringLiteral("Skins/Bad/bad.sfn"))),
                 SkinList::ImportResult::TitleRefused);
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
        QCOMPARE(titlesOf(list), QStringList{QStringLiteral("Default")});
        QVERIFY(!SkinList::isUsableTitle(title));
    }

    void usableTitles()
    {
        for (const char *title : {"", "Generals", "My General", "Blue (2)", "Ä=ö"})
            QVERIFY2(SkinList::isUsableTitle(QString::fromUtf8(title)), title);
        QVERIFY(!SkinList::isUsableTitle(QStringLiteral("a\nb")));
    }

    void remove_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("tickedAfter");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<bool>("tickMoved");

        const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
        QTest::newRow("ticked last row: tick and selection move up")
            << abc << 2 << 2 << ab << 1 << 1 << true;
        QTest::newRow("ticked middle row: the next row takes both")
            << abc << 1 << 1 << QStringList{QStringLiteral("A"), QStringLiteral("C")} << 1 << 1
            << true;
        QTest::newRow("unticked row above the tick: the tick stays on its skin")
            << abc << 2 << 0 << QStringList{QStringLiteral("B"), QStringLiteral("C")} << 1 << 0
            << false;
        QTest::newRow("unticked last row: only the selection moves")
            << abc << 0 << 2 << ab << 0 << 1 << false;
        QTest::newRow("nothing ticked")
            << abc << -1 << 1 << QStringList{QStringLiteral("A"), QStringLiteral("C")} << -1 << 1
            << false;
    }

    void remove()
    {
        QFETCH(QStringList, titles);
        QFETCH(int, ticked);
        QFETCH(int, selected);
        QFETCH(QStringList, after);
        QFETCH(int, tickedAfter);
        QFETCH(int, selectedAfter);
        QFETCH(bool, tickMoved);
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     listOf(titles, ticked >= 0 ? titles[ticked] : QStringLiteral("None")));
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(list.ticked(), ticked);
        list.select(selected);
        QCOMPARE(list.deleteRefusal(), SkinList::DeleteRefusal::None);
        QCOMPARE(list.removeSelected(), tickMoved);
        QCOMPARE(titlesOf(list), after);
        QCOMPARE(list.ticked(), tickedAfter);
        QCOMPARE(list.selected(), selectedAfter);
        if (tickMoved)
            QCOMPARE(list.skinFileOf(list.ticked()),
                     folder.file(u"Skins/" + after[tickedAfter].toLower() + u'/' +
                                 after[tickedAfter].toLower() + u".sfn"));
        // The file lost exactly that section; "Current Skin" waits for the dialog's close.
        SkinList reread(folder.path());
        reread.fill();
        QCOMPARE(titlesOf(reread), after);
        const ProfileFile file(list.listFile());
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 ticked >= 0 ? titles[ticked] : QStringLiteral("None"));
    }

    void deleteRefusals()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     listOf({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A")));
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(list.deleteRefusal(), SkinList::DeleteRefusal::NothingSelected);
        QVERIFY(!list.removeSelected());
        QCOMPARE(list.count(), 2);
        list.select(1);
        list.removeSelected();
        list.select(0);
        QCOMPARE(list.deleteRefusal(), SkinList::DeleteRefusal::LastSkin);
        const QByteArray before = folder.read(QStringLiteral("Skins/skins.ini"));
        QVERIFY(!list.removeSelected());
        QCOMPARE(titlesOf(list), QStringList{QStringLiteral("A")});
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
    }

    void deletingGeneralInAnotherCaseKeepsTheSkinInForce()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     "[General]\nCurrent Skin=Default\n[Default]\nFilename=default\\skin.ini\n"
                     "[general]\nFilename=g\\g.sfn\n");
        SkinList list(folder.path());
        list.fill();
        list.select(1);
        list.removeSelected();
        QCOMPARE(titlesOf(list), QStringList{QStringLiteral("Default")});
        const ProfileFile file(list.listFile());
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 QStringLiteral("Default"));
        QCOMPARE(file.readString(QStringLiteral("Default"), QStringLiteral("Filename"), {}),
                 QStringLiteral("default\\skin.ini"));
    }

    void tickIsOneRowAndStaysOn()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     listOf({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A")));
        SkinList list(folder.path());
        list.fill();
        list.tick(1);
        QCOMPARE(list.ticked(), 1);
        list.tick(1);
        QCOMPARE(list.ticked(), 1);
        list.tick(7);
        QCOMPARE(list.ticked(), 1);
    }

    void storeCurrent()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     listOf({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A")));
        SkinList list(folder.path());
        list.fill();
        const ProfileFile file(list.listFile());
        list.tick(1);
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 QStringLiteral("A"));
        list.storeCurrent();
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 QStringLiteral("B"));
    }

    // Nothing is lost when the list file cannot be written: each change throws before it
    // touches the list or the file.
    void unwritableListLosesNothing()
    {
        vorpex::test::ProgramFolder folder;
        const QByteArray before =
            listOf({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A"));
        folder.write(QStringLiteral("Skins/skins.ini"), before);
        folder.write(QStringLiteral("Skins/C/c.sfn"), "[General]\nTitle=C\n");
        SkinList list(folder.path());
        list.fill();
        list.select(1);
        list.tick(1);
        QStringList messages;
        {
            const vorpex::test::FileSizeLimit full(4);
            messages << vorpex::test::errorMessageOf(
                [&] { list.importSkin(folder.file(QStringLiteral("Skins/C/c.sfn"))); });
            messages << vorpex::test::errorMessageOf([&] { list.removeSelected(); });
            messages << vorpex::test::errorMessageOf([&] { list.storeCurrent(); });
        }
        for (const QString &m : messages)
            QVERIFY2(m.contains(u"skins.ini"), qPrintable(m));
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
        QCOMPARE(titlesOf(list), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(list.ticked(), 1);
        QCOMPARE(list.selected(), 1);
    }

    void fiftySkins()
    {
        vorpex::test::ProgramFolder folder;
        QStringList titles;
        for (int i = 0; i < 50; ++i)
            titles.append(u"Skin " + QString::number(i));
        folder.write(QStringLiteral("Skins/skins.ini"), listOf(titles, QStringLiteral("Skin 49")));
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(titlesOf(list), titles);
        QCOMPARE(list.ticked(), 49);
    }
};

QTEST_GUILESS_MAIN(TestSkinList)
#include "tst_skin_list.moc"
