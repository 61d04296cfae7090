/*
 * Checks the list of skins kept in Skins/skins.ini: reading it, importing a skin description,
 * moving the tick and the selection, deleting a row and storing the skin in force. A test that
 * needs files builds a temporary program folder, writes the list file into it, constructs a
 * SkinList on that folder and calls fill() before it looks at rows. The tick and the selection are
 * separate row numbers, with -1 for none. Imports and deletions reach the file at once, while a
 * moved tick stays in memory until storeCurrent(). Many tests therefore compare both the rows and
 * the bytes of the file, or reread the file through a second SkinList.
 */
#include "dialogs/skin_list.h"

#include "localisation/skin.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using vorpex::ProfileFile;
using vorpex::SkinEntry;
using vorpex::SkinImport;
using vorpex::SkinList;
using Outcome = vorpex::SkinImport::Outcome;

// The macro specialises a Qt template, so it has to stand at global scope. Outcome and SkinFault
// serve as data columns further down, and addColumn and QFETCH handle column types through Qt's
// meta-type system.
Q_DECLARE_METATYPE(QList<SkinEntry>)
Q_DECLARE_METATYPE(SkinImport::Outcome)
Q_DECLARE_METATYPE(vorpex::SkinFault)

namespace {

// Keeps the order of the rows and keeps an empty title as an empty string, so one comparison
// covers the number, the order and the names of the skins.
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
    // The current skin is written without a check that it is among the titles. Tests use this to
    // name a skin that is not listed, or one in another letter case.
    QByteArray text = "[General]\r\nCurrent Skin=" + current.toUtf8() + "\r\n";
    // The title Blue becomes the section [Blue] with Filename=blue\blue.sfn. Folder and file name
    // are both the title in lower case, and remove() relies on that when it works out the expected
    // path.
    for (const QString &t : titles)
        text += "[" + t.toUtf8() + "]\r\nFilename=" + t.toLower().toUtf8() + "\\" +
                t.toLower().toUtf8() + ".sfn\r\n";
    return text;
}

// The least a description needs to be imported: a title and the main window's background.
QByteArray describing(const QByteArray &title, const QByteArray &more = {})
{
    // The extra text lands between Title and [fMain], so its keys belong to [General]. It has to
    // end with a line break of its own, or [fMain] would run on from its last line and start no
    // section.
    return "[General]\r\nTitle=" + title + "\r\n" + more + "[fMain]\r\nBackground=main.bmp\r\n";
}

} // namespace

// The slots share no members, so they can run alone or in any order. A slot whose name ends in
// _data supplies the rows for the slot of the same name without that ending, which then runs once
// per row.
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
        // The bar after the fifth field ends the file name, so the entry holds F and the word
        // "more" is dropped.
        QTest::newRow("text after the fifth bar ignored")
            << QStringLiteral("T|A|E|H|F|more|")
            << SkinEntry{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("E"),
                         QStringLiteral("H"), QStringLiteral("F")};
        // A text that stops after two fields still gives a full entry, with e-mail, homepage and
        // file name empty.
        QTest::newRow("missing fields empty")
            << QStringLiteral("T|A|")
            << SkinEntry{QStringLiteral("T"), QStringLiteral("A"), {}, {}, {}};
    }

    void rowText()
    {
        QFETCH(QString, text);
        QFETCH(SkinEntry, entry);
        QCOMPARE(SkinEntry::fromRowText(text), entry);
        // The round trip starts from the entry and not from the text, because a text with surplus
        // or absent fields would not come back letter for letter.
        QCOMPARE(SkinEntry::fromRowText(entry.rowText()), entry);
    }

    void noListFileCreatesTheDefault()
    {
        vorpex::test::ProgramFolder folder;
        // createIfMissing() writes the list file but does not make the folder for it;
        // missingSkinsFolderIsReported() covers the case without this step.
        QDir().mkpath(folder.file(QStringLiteral("Skins")));
        SkinList list(folder.path());
        list.createIfMissing();
        list.fill();
        QCOMPARE(titlesOf(list), QStringList{QStringLiteral("Default")});
        // The new list has its one skin in force but no row selected: filling sets the tick from
        // the file and leaves the selection at -1.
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
        // The recorded default\skin.ini is relative to the Skins folder and uses a backslash;
        // skinFileOf() turns it into a full path with forward slashes.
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
        // Filling without a list file is no error and gives no rows. With nothing to select, the
        // refusal is NothingSelected and not LastSkin.
        list.fill();
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.deleteRefusal(), SkinList::DeleteRefusal::NothingSelected);
    }

    void fill_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("ticked");

        // The rows keep the order of the file and are not sorted, so Alpha, the current skin, is
        // ticked at row 1.
        QTest::newRow("file order, current ticked")
            << listOf({QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Mid")},
                      QStringLiteral("Alpha"))
            << QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Mid")}
            << 1;
        // Only the exact spelling General is set aside for settings. The skin [general] stands
        // first here, yet Current Skin has to be read from [General]: were it not found, the tick
        // would fall back to Default at row 1 instead of row 0.
        QTest::newRow("General never listed, general listed")
            << QByteArray("[general]\nFilename=g\\g.sfn\n[General]\nCurrent Skin=general\n"
                          "[Default]\nFilename=default\\skin.ini\n")
            << QStringList{QStringLiteral("general"), QStringLiteral("Default")} << 0;
        // The file names blue and the list holds Blue, so no row is ticked. There is no fallback
        // to Default when a name is given but not matched.
        QTest::newRow("tick matches letter case exactly")
            << listOf({QStringLiteral("Default"), QStringLiteral("Blue")}, QStringLiteral("blue"))
            << QStringList{QStringLiteral("Default"), QStringLiteral("Blue")} << -1;
        // The fallback looks for the title Default and does not take the first row, hence row 1.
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
        // With a list file in place createIfMissing() must not rewrite it, not even its line ends
        // or its order of sections, so the bytes are compared.
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), file);
        list.fill();
        QCOMPARE(titlesOf(list), titles);
        QCOMPARE(list.ticked(), ticked);
    }

    void missingKeysReadAsDefaults()
    {
        vorpex::test::ProgramFolder folder;
        // A section without keys is still a skin. Its author reads as n/a and its file as the
        // default skin's description, while e-mail and homepage stay empty.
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

        // Below the Skins folder the stored name leaves that folder out, is put in lower case and
        // gets backslashes: Skins/Blue/Blue.sfn becomes blue\blue.sfn.
        QTest::newRow("Blue.sfn in Skins/Blue")
            << QStringLiteral("Skins/Blue/Blue.sfn") << QStringLiteral("blue\\blue.sfn");
        QTest::newRow("skins folder in lower case")
            << QStringLiteral("skins/Blue/Blue.sfn") << QStringLiteral("blue\\blue.sfn");
        QTest::newRow("skins folder in upper case")
            << QStringLiteral("SKINS/Blue/Blue.sfn") << QStringLiteral("blue\\blue.sfn");
        QTest::newRow("deeper folders") << QStringLiteral("Skins/Set/Night/Night.SFN")
                                        << QStringLiteral("set\\night\\night.sfn");
        // A file elsewhere has no short form, so its full path is stored with case and slashes
        // unchanged.
        QTest::newRow("outside keeps its full path and case")
            << QStringLiteral("Downloads/Mine/Mine.sfn")
            << QStringLiteral("<folder>/Downloads/Mine/Mine.sfn");
        // The folder name has to match as a whole. A plain comparison of the first letters would
        // take SkinsOld for Skins and store a name that leads nowhere.
        QTest::newRow("a folder that only begins like Skins")
            << QStringLiteral("SkinsOld/Old.sfn") << QStringLiteral("<folder>/SkinsOld/Old.sfn");
    }

    // Whatever is recorded names the chosen file again.
    void storedFileName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        vorpex::test::ProgramFolder folder;
        // The description itself does not matter here, but the file must exist:
        // canonicalFilePath() gives an empty string for a path that does not.
        folder.write(chosen, "[General]\nTitle=T\n");
        SkinList list(folder.path());
        // The program folder is known only at run time, so the marker in the row is filled in
        // here; rows without it stay as they are.
        stored.replace(QStringLiteral("<folder>"), folder.path());
        QCOMPARE(list.storedFileName(folder.file(chosen)), stored);
        // The stored name is in lower case while the disk may hold Skins/Blue/Blue.sfn or
        // SKINS/Blue/Blue.sfn. resolvePath() has to find the real spelling, and the canonical
        // paths then show that both names lead to one file.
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
        // An import gives n/a for an absent e-mail as well as for the author, unlike fill(), which
        // leaves an absent e-mail empty. The import stores that n/a, as the second list in the
        // test must read the same entry.
        QTest::newRow("no author keys") << describing("Plain")
                                        << SkinEntry{QStringLiteral("Plain"),
                                                     QStringLiteral("n/a"),
                                                     QStringLiteral("n/a"),
                                                     QString(),
                                                     {}};
        // The single byte E9 is é in Windows-1252 but is not valid UTF-8. Other tests write titles
        // such as ÖLBAUM in UTF-8, so an import has to cope with both encodings.
        QTest::newRow("Windows-1252 text") << describing("Caf\xe9")
                                           << SkinEntry{QStringLiteral("Caf\u00e9"),
                                                        QStringLiteral("n/a"),
                                                        QStringLiteral("n/a"),
                                                        QString(),
                                                        {}};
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
        QCOMPARE(list.importSkin(folder.file(QStringLiteral("Skins/New/new.sfn"))).outcome,
                 Outcome::Added);
        // The rows leave the file name out because it comes from the path of the chosen file, not
        // from the description: Skins/New/new.sfn is stored as new\new.sfn.
        entry.fileName = QStringLiteral("new\\new.sfn");
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.entries()[1], entry);
        // The imported skin is added at the end and selected, but it is not put in force: the tick
        // stays on Default at row 0.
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
        folder.write(QStringLiteral("Skins/Red/red.sfn"), describing("Red"));
        SkinList list(folder.path());
        list.fill();
        // The tick moves to Blue in memory only, and the file still names Default. An import that
        // took the tick from the file again would put it back on row 0.
        list.tick(1);
        list.importSkin(folder.file(QStringLiteral("Skins/Red/red.sfn")));
        QCOMPARE(titlesOf(list), (QStringList{QStringLiteral("Default"), QStringLiteral("Blue"),
                                              QStringLiteral("Red")}));
        QCOMPARE(list.ticked(), 1);
        QCOMPARE(list.selected(), 2);
    }

    // Section names match without regard to case: a title like a listed one, in any case,
    // would take over that skin's entry. It is refused, naming the listed skin.
    void titleOfAListedSkinIsRefused_data()
    {
        // The first column is the title in the file to import, the second the spelling already in
        // the list, which is the one the result and the notice must give.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("listed");
        QTest::newRow("same case") << QStringLiteral("Blue") << QStringLiteral("Blue");
        QTest::newRow("other case") << QStringLiteral("bLUE") << QStringLiteral("Blue");
        QTest::newRow("the default skin") << QStringLiteral("default") << QStringLiteral("Default");
        // Ö and ö have to count as the same letter, so a comparison that folds only A to Z is not
        // enough.
        QTest::newRow("letters with marks") << QStringLiteral("ÖLBAUM") << QStringLiteral("Ölbaum");
    }
    void titleOfAListedSkinIsRefused()
    {
        QFETCH(QString, title);
        QFETCH(QString, listed);
        vorpex::test::ProgramFolder folder;
        const QStringList titles{QStringLiteral("Default"), QStringLiteral("Blue"),
                                 QStringLiteral("Ölbaum")};
        const QByteArray before = listOf(titles, QStringLiteral("Default"));
        folder.write(QStringLiteral("Skins/skins.ini"), before);
        const QString file = folder.file(QStringLiteral("Skins/Other/other.sfn"));
        // The file is a different one from those listed and is otherwise fit for import, so the
        // title is the only ground for refusing it.
        folder.write(QStringLiteral("Skins/Other/other.sfn"),
                     describing(title.toUtf8(), "Author=Bob\n"));
        SkinList list(folder.path());
        list.fill();
        const SkinImport result = list.importSkin(file);
        QCOMPARE(result.outcome, Outcome::TitleTaken);
        QCOMPARE(result.title, listed);
        // Written under [bLUE], the author Bob would have ended up in the entry of Blue. Unchanged
        // bytes show that nothing of the import got that far.
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
        QCOMPARE(titlesOf(list), titles);
        QCOMPARE(vorpex::skinImportNotice(QString(), result, file),
                 u"A skin titled " + listed + u" is listed already.\nNo skin has been added.");
    }

    // The list reads the names of its sections up to a limit; a title past it would be stored
    // but never shown, so it is not taken.
    void titleTheListCannotShowIsRefused_data()
    {
        QTest::addColumn<int>("free"); // bytes of the limit left before the import
        QTest::addColumn<bool>("added");
        // The title to import is Reds, which takes 4 bytes and a NUL, so 5 free bytes are just
        // enough and 4 are not.
        QTest::newRow("title fits exactly") << 5 << true;
        QTest::newRow("one byte short") << 4 << false;
        QTest::newRow("list full") << 0 << false;
    }
    void titleTheListCannotShowIsRefused()
    {
        QFETCH(int, free);
        QFETCH(bool, added);
        vorpex::test::ProgramFolder folder;
        // "General" takes 8 bytes with its NUL, each skin its name and a NUL.
        QStringList titles;
        // Counts the bytes the filler titles must use up. One byte of the limit is not available
        // for names, 8 go to General, and the rest is filled until just the wanted number of bytes
        // is free.
        int left = ProfileFile::kSectionListBytes - 1 - 8 - free;
        for (int i = 0; left > 0; ++i) {
            // A name has at most 99 letters and takes one byte more for its NUL. When 100 bytes or
            // fewer are left, the name uses them all and the loop ends.
            int size = qMin(left - 1, 99);
            // A remainder of 1 to 4 bytes would leave too little for the last name. With 103 bytes
            // left, 99 letters would leave 3, so the name is cut to 94 and leaves 8, which the
            // next name fills with 7 letters and its NUL.
            if (left - size - 1 > 0 && left - size - 1 < 5)
                size -= 5; // no last name too short for its number
            // Padding on the left keeps the number at the end, so the names differ.
            // rightJustified() does not shorten a text, so a size below the digits of the number
            // would upset the byte count.
            titles.append(QString::number(i).rightJustified(size, u's'));
            left -= size + 1;
        }
        // Makes sure the filler has come out to the byte; otherwise the rows about the exact limit
        // would prove nothing.
        QCOMPARE(left, 0);
        const QByteArray before = listOf(titles, titles.first());
        folder.write(QStringLiteral("Skins/skins.ini"), before);
        folder.write(QStringLiteral("Skins/Red/red.sfn"), describing("Reds"));
        SkinList list(folder.path());
        list.fill();
        // The filler alone has to be shown in full, also when it leaves 0 bytes free, so that a
        // refusal can only come from the new title.
        QCOMPARE(list.count(), titles.size());
        const SkinImport result = list.importSkin(folder.file(QStringLiteral("Skins/Red/red.sfn")));
        QCOMPARE(result.added(), added);
        if (added) {
            QCOMPARE(titlesOf(list).last(), QStringLiteral("Reds"));
            // The new row comes after the filler, so its row number equals the number of filler
            // titles.
            QCOMPARE(list.selected(), titles.size());
        } else {
            QCOMPARE(result.outcome, Outcome::ListFull);
            QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
            // The notice gets no file path here, so the title it shows can only come from the
            // result.
            QVERIFY(vorpex::skinImportNotice(QString(), result, QString()).contains(u"Reds"));
        }
    }

    // General in any case would match the settings section, a bracket would upset the section
    // header, and a bar separates the fields of a row text. An empty title gives no section name
    // to store.
    void refusedTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("none") << QString();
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
                     describing(title.toUtf8(), "Author=Eve\n"));
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(list.importSkin(folder.file(QStringLiteral("Skins/Bad/bad.sfn"))).outcome,
                 Outcome::TitleRefused);
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
        QCOMPARE(titlesOf(list), QStringList{QStringLiteral("Default")});
        // The check by itself must agree with the import, since both are asked about the same
        // title.
        QVERIFY(!SkinList::isUsableTitle(title));
    }

    void usableTitles()
    {
        // Containing the word General is no obstacle, only being it. An equals sign is harmless
        // because the title is stored as a section name and not as a key.
        for (const char *title : {"Generals", "My General", "Blue (2)", "Ä=ö"})
            QVERIFY2(SkinList::isUsableTitle(QString::fromUtf8(title)), title);
        // A line break would split the section header in two. It is tried on the check directly,
        // as a title read from one line of a description cannot contain one.
        QVERIFY(!SkinList::isUsableTitle(QStringLiteral("a\nb")));
    }

    // No file that cannot be a skin changes the list file or claims to be added, however often
    // it is tried; each try names the file.
    void hostileImport_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes"); // for a plain file
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("notice");

        const QString unreadable = QStringLiteral("hostile.sfn cannot be read.\n"
                                                  "No skin has been added.");
        const QString binary = QStringLiteral("hostile.sfn is not a text file.\n"
                                              "No skin has been added.");
        const QString noMain = QStringLiteral("hostile.sfn names no background picture.\n"
                                              "No skin has been added.");
        QTest::newRow("FIFO") << "fifo" << QByteArray() << Outcome::Unreadable << unreadable;
        QTest::newRow("link to /dev/zero")
            << "zero" << QByteArray() << Outcome::Unreadable << unreadable;
        QTest::newRow("folder") << "folder" << QByteArray() << Outcome::Unreadable << unreadable;
        QTest::newRow("missing") << "missing" << QByteArray() << Outcome::Unreadable << unreadable;
        // The description at the start is complete and usable, and the filler is a comment line.
        // Its length alone reaches the limit, so the file is over it and size is the only ground
        // for refusal.
        QByteArray large = describing("Large");
        large += "; " + QByteArray(vorpex::kMaxProfileFileBytes, 'x') + "\r\n";
        QTest::newRow("over the size limit")
            << "file" << large << Outcome::Unreadable << unreadable;
        // The length 12 is given because the bytes contain NULs; without it the array would end at
        // the first of them, after PNG.
        QTest::newRow("binary with NUL")
            << "file" << describing("Bin") + QByteArray("\x89PNG\0\0\0\rIHDR", 12)
            << Outcome::NotText << binary;
        QByteArray noise;
        // A fixed seed gives the same bytes on every run. The range 1 to 255 leaves out NUL, so
        // the file has to be recognised as binary by something else.
        QRandomGenerator random(24);
        while (noise.size() < 4096)
            noise += char(random.bounded(1, 256));
        QTest::newRow("binary without NUL") << "file" << noise << Outcome::NotText << binary;
        // Title and background could be read here despite the three odd bytes in front, so this
        // passes only if the text check comes before the description is used.
        QTest::newRow("binary around a usable description")
            << "file"
            << "\x01\x02\xff" + describing("Bin") << Outcome::NotText << binary;
        // An empty file counts as text, and it lacks both a title and a background. The expected
        // outcome shows that the background is checked first.
        QTest::newRow("empty") << "file" << QByteArray() << Outcome::NoMainBackground << noMain;
        // A background counts only in [fMain]; the one in [fOptions] does not make the file a
        // skin.
        QTest::newRow("no [fMain]")
            << "file" << QByteArray("[General]\r\nTitle=X\r\n[fOptions]\r\nBackground=o.bmp\r\n")
            << Outcome::NoMainBackground << noMain;
        // Background Mask must not be taken for Background, and a Background key without a value
        // counts as none.
        QTest::newRow("[fMain] without a background")
            << "file"
            << QByteArray("[General]\r\nTitle=X\r\n[fMain]\r\nBackground Mask=m.msk\r\n"
                          "Background=\r\n")
            << Outcome::NoMainBackground << noMain;
        QTest::newRow("no title") << "file" << describing("") << Outcome::TitleRefused
                                  << QStringLiteral("The title of the skin in hostile.sfn cannot "
                                                    "be used.\nNo skin has been added.");
        QTest::newRow("the same file twice")
            << "twice" << describing("Twice") << Outcome::ListedAlready
            << QStringLiteral("hostile.sfn is listed already.\nNo skin has been added.");
    }

    void hostileImport()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        QFETCH(QString, notice);
        // Collects errors reported while the test runs, so that it can show at the end that there
        // were none.
        vorpex::test::RecordedErrors errors;
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     listOf({QStringLiteral("Default")}, QStringLiteral("Default")));
        const QString chosen = folder.file(QStringLiteral("Skins/Hostile/hostile.sfn"));
        // mkfifo and symlink do not create folders, so the parent has to exist first.
        QVERIFY(QDir().mkpath(QFileInfo(chosen).absolutePath()));
        // Holds the encoded path in a variable so that the pointer handed to the system calls
        // stays valid.
        const QByteArray name = QFile::encodeName(chosen);
        // Opening a FIFO without a writer blocks, and /dev/zero has no end, so an import that
        // simply opened and read them would hang. The kind "missing" creates nothing.
        if (kind == u"fifo")
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        else if (kind == u"zero")
            QCOMPARE(symlink("/dev/zero", name.constData()), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(chosen));
        else if (kind != u"missing")
            folder.write(QStringLiteral("Skins/Hostile/hostile.sfn"), bytes);

        SkinList list(folder.path());
        list.fill();
        if (kind == u"twice") {
            QCOMPARE(list.importSkin(chosen).outcome, Outcome::Added);
            QCOMPARE(titlesOf(list),
                     (QStringList{QStringLiteral("Default"), QStringLiteral("Twice")}));
        }
        // Taken after the first import of the kind "twice", so the comparison below starts from a
        // list that already holds the skin.
        const QByteArray before = folder.read(QStringLiteral("Skins/skins.ini"));
        const QList<SkinEntry> rows = list.entries();
        // The second try shows that a refusal leaves nothing behind, such as a half-made entry,
        // that would give the same file another outcome.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const SkinImport result = list.importSkin(chosen);
            QCOMPARE(result.outcome, outcome);
            QVERIFY(!result.added());
            QCOMPARE(vorpex::skinImportNotice(QString(), result, chosen), notice);
            QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
            QCOMPARE(list.entries(), rows);
        }
        // Refused without a report of its own: the notice says it all.
        QCOMPARE(errors.messages(), QStringList());
    }

    // The same file under another spelling of its path, or through a link, is the same skin.
    void sameFileIsKnownUnderAnyPath()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     "[General]\r\nCurrent Skin=Blue\r\n[Blue]\r\nFilename=blue\\blue.sfn\r\n");
        // The title in the description differs from the listed one, so the file can be recognised
        // only by where it lies and not by its title. The spelling on disk also differs in case
        // from the recorded one.
        folder.write(QStringLiteral("Skins/Blue/Blue.sfn"), describing("Renamed"));
        const QString link = folder.file(QStringLiteral("elsewhere.sfn"));
        QCOMPARE(
            symlink(
                QFile::encodeName(folder.file(QStringLiteral("Skins/Blue/Blue.sfn"))).constData(),
                QFile::encodeName(link).constData()),
            0);
        SkinList list(folder.path());
        list.fill();
        QVERIFY(list.listsFile(folder.file(QStringLiteral("Skins/Blue/Blue.sfn"))));
        QVERIFY(list.listsFile(link));
        QCOMPARE(list.importSkin(link).outcome, Outcome::ListedAlready);
        QCOMPARE(titlesOf(list), QStringList{QStringLiteral("Blue")});
        // The counterpart: a separate file with the same content and title is not the listed one.
        folder.write(QStringLiteral("Skins/Other/other.sfn"), describing("Renamed"));
        QVERIFY(!list.listsFile(folder.file(QStringLiteral("Skins/Other/other.sfn"))));
    }

    void noticeKeepsAFileNameAsItIs()
    {
        // The file name contains %1 and %2. If it were put into the text and a further arg() call
        // followed, those marks would be replaced as well.
        const QString notice = vorpex::skinImportNotice(QString(), {Outcome::NotText},
                                                        QStringLiteral("/x/100%1 %2.sfn"));
        QCOMPARE(notice,
                 QStringLiteral("100%1 %2.sfn is not a text file.\nNo skin has been added."));
        // A default-built result counts as added and has an empty title; the blank at the start is
        // part of the expected text.
        QCOMPARE(vorpex::skinImportNotice(QString(), {}, QStringLiteral("/x/a.sfn")),
                 QStringLiteral(" Skin has been added."));
    }

    void faultNotice_data()
    {
        QTest::addColumn<vorpex::SkinFault>("fault");
        QTest::addColumn<QString>("notice");
        using Kind = vorpex::SkinFault::Kind;
        // The fault carries the full path of the file, but the notice shows only its last part.
        QTest::newRow("missing or damaged")
            << vorpex::SkinFault{Kind::MissingOrDamaged, QStringLiteral("/s/Blue/main.msk")}
            << QStringLiteral("The skin Blue cannot be shown:\nmain.msk is missing or damaged.");
        QTest::newRow("no background")
            << vorpex::SkinFault{Kind::NoBackground, QStringLiteral("/s/Blue/blue.sfn")}
            << QStringLiteral("The skin Blue cannot be shown:\nblue.sfn names no background "
                              "picture.");
        QTest::newRow("not a bitmap")
            << vorpex::SkinFault{Kind::NotABitmap, QStringLiteral("/s/Blue/main.jpg")}
            << QStringLiteral("The skin Blue cannot be shown:\nmain.jpg is not a bitmap.");
    }

    void faultNotice()
    {
        QFETCH(vorpex::SkinFault, fault);
        QFETCH(QString, notice);
        const SkinEntry blue{QStringLiteral("Blue"), {}, {}, {}, QStringLiteral("blue\\blue.sfn")};
        QCOMPARE(vorpex::skinFaultNotice(QString(), blue, fault), notice);
        // A nameless skin goes by its description file.
        const SkinEntry nameless{{}, {}, {}, {}, QStringLiteral("blue\\blue.sfn")};
        // Only the name of the skin changes, to the part of the stored file name after the
        // backslash. The replacement minds letter case and includes the word skin, so a file name
        // later in the notice stays untouched.
        QCOMPARE(
            vorpex::skinFaultNotice(QString(), nameless, fault),
            QString(notice).replace(QStringLiteral("skin Blue"), QStringLiteral("skin blue.sfn")));
    }

    void remove_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("tickedAfter");
        QTest::addColumn<int>("selectedAfter");
        // Tells whether the tick passed to another skin, not whether its row number changed.
        QTest::addColumn<bool>("tickMoved");

        const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
        // Removing C at row 2 leaves rows 0 and 1, so both the tick and the selection go back to
        // row 1, which is B.
        QTest::newRow("ticked last row: tick and selection move up")
            << abc << 2 << 2 << ab << 1 << 1 << true;
        // The row number stays at 1, but C has moved up into it and is now the skin in force.
        QTest::newRow("ticked middle row: the next row takes both")
            << abc << 1 << 1 << QStringList{QStringLiteral("A"), QStringLiteral("C")} << 1 << 1
            << true;
        // Removing A moves C from row 2 to row 1. The tick follows it, so its number changes
        // although the skin in force does not, and the result is false. The selection stays at row
        // 0, now B.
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
        // None is not among the titles, so the row with nothing ticked starts with -1.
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
        // After the tick has moved, the file of the ticked row must be that of the skin now in
        // force. A row number left from before the removal would give another skin or none.
        if (tickMoved)
            QCOMPARE(list.skinFileOf(list.ticked()),
                     folder.file(u"Skins/" + after[tickedAfter].toLower() + u'/' +
                                 after[tickedAfter].toLower() + u".sfn"));
        // The file lost exactly that section; "Current Skin" waits for the dialog's close.
        SkinList reread(folder.path());
        reread.fill();
        QCOMPARE(titlesOf(reread), after);
        const ProfileFile file(list.listFile());
        // In the first row the file still names C although the section [C] is gone. Deleting does
        // not settle this; storeCurrent() has to follow.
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
        // A refused deletion returns false, just as a deletion that leaves the tick on its skin
        // does. A caller that needs to tell them apart has to ask deleteRefusal() first.
        QVERIFY(!list.removeSelected());
        QCOMPARE(list.count(), 2);
        list.select(1);
        // Removes B so that A is the only skin left, which is the state the rest of the test
        // needs.
        list.removeSelected();
        list.select(0);
        QCOMPARE(list.deleteRefusal(), SkinList::DeleteRefusal::LastSkin);
        const QByteArray before = folder.read(QStringLiteral("Skins/skins.ini"));
        // The last skin stays in both the list and the file, even though a row is selected.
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
        // [General] is not a row, so row 1 is the skin general. Looking up its section without
        // regard to case would find [General] first and remove the settings with Current Skin in
        // them.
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
        // Ticking the ticked row again does not clear it, so a skin in force cannot be switched
        // off this way.
        list.tick(1);
        QCOMPARE(list.ticked(), 1);
        // Row 7 does not exist in a list of two; the call is ignored and the tick stays where it
        // was.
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
        // The same object reads A before storing and B after it, so its reads have to follow the
        // file and not a copy made at construction.
        const ProfileFile file(list.listFile());
        list.tick(1);
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 QStringLiteral("A"));
        list.storeCurrent();
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 QStringLiteral("B"));
    }

    // A nameless section, as earlier versions wrote for a description without a title, can be
    // in force, but no start could find a skin by an empty "Current Skin".
    void emptyTitleIsNeverStored()
    {
        vorpex::test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/skins.ini"),
                     "[General]\r\nCurrent Skin=A\r\n[A]\r\nFilename=a\\a.sfn\r\n"
                     "[]\r\nFilename=b\\b.sfn\r\n");
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(titlesOf(list), (QStringList{QStringLiteral("A"), QString()}));
        // The nameless skin may be put in force for the running program; only storing it is held
        // back. The file then keeps Current Skin=A, which can still be found at the next start.
        list.tick(1);
        const QByteArray before = folder.read(QStringLiteral("Skins/skins.ini"));
        list.storeCurrent();
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
    }

    // Nothing is lost when the list file cannot be written: each change throws before it
    // touches the list or the file.
    void unwritableListLosesNothing()
    {
        vorpex::test::ProgramFolder folder;
        const QByteArray before =
            listOf({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A"));
        folder.write(QStringLiteral("Skins/skins.ini"), before);
        folder.write(QStringLiteral("Skins/C/c.sfn"), describing("C"));
        SkinList list(folder.path());
        list.fill();
        // Selection and tick are set to row 1, away from where fill() leaves them, so the checks
        // at the end would notice a list that was reset or filled anew.
        list.select(1);
        list.tick(1);
        QStringList messages;
        {
            // All three changes are tried under the limit, and their messages are gathered for
            // checking after the block. Storing has a real change to make, as the tick is on B and
            // the file names A.
            const vorpex::test::FileSizeLimit full(4);
            messages << vorpex::test::errorMessageOf(
                [&] { list.importSkin(folder.file(QStringLiteral("Skins/C/c.sfn"))); });
            messages << vorpex::test::errorMessageOf([&] { list.removeSelected(); });
            messages << vorpex::test::errorMessageOf([&] { list.storeCurrent(); });
        }
        for (const QString &m : messages)
            QVERIFY2(m.contains(u"skins.ini"), qPrintable(m));
        QCOMPARE(folder.read(QStringLiteral("Skins/skins.ini")), before);
        // The deletion was refused by the file, so B must still be a row, and C must not have been
        // added.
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
        // Sorting by text would put Skin 10 before Skin 2, so the comparison also shows that a
        // long list keeps the order of the file. The last title is current, so the tick has to
        // reach row 49.
        folder.write(QStringLiteral("Skins/skins.ini"), listOf(titles, QStringLiteral("Skin 49")));
        SkinList list(folder.path());
        list.fill();
        QCOMPARE(titlesOf(list), titles);
        QCOMPARE(list.ticked(), 49);
    }
};

// This main function starts a QCoreApplication, so the tests run without a display. The moc file
// is included after it because a class with Q_OBJECT in a source file needs its generated code in
// the same translation unit.
QTEST_GUILESS_MAIN(TestSkinList)
#include "tst_skin_list.moc"
