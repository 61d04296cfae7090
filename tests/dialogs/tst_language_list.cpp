/*
 * Checks three things: reading a folder's language files into a list, finding the file in use in
 * that list, and fitting one entry into a three-column line. The reading tests each fill a
 * ProgramFolder of their own and look at what readLanguageList makes of it. The tests for the
 * entry in use and for the line build their entries by hand and need no files. No state is kept
 * between tests, so they can run in any order.
 */
#include "dialogs/language_list.h"
#include "platform/fonts.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;
using vorpex::test::ProgramFolder;

class TestLanguageList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A text joins file name, language name, author and e-mail, with a dash for whatever the file
    // does not give. The .lng name alone earns a place in the list, so empty and binary files get
    // a line too.
    void entriesWithMissingKeysAsDashes()
    {
        ProgramFolder folder;
        folder.write(QStringLiteral("english.lng"),
                     "[General]\r\nLanguage name=English\r\nAuthor=Vorpex Team\r\n"
                     "Author E-Mail=team@vorpex.example\r\n");
        // Section and key differ in letter case from the ones above, and the name must still be
        // found.
        folder.write(QStringLiteral("partial.lng"), "[general]\nlanguage NAME=Teil\n");
        folder.write(QStringLiteral("nogeneral.lng"), "[Translations]\nfMain.Caption=x\n");
        folder.write(QStringLiteral("empty.lng"), "");
        QByteArray binary(4096, '\0');
        // 151 is odd, so the products run through all 256 byte values before repeating: 0, 151, 46
        // and so on, 16 rounds in 4096 bytes. Zero bytes and line ends are among them.
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 151) % 256);
        folder.write(QStringLiteral("binary.lng"), binary);
        folder.write(QStringLiteral("words.lst"), "[General]\nLanguage name=not listed\n");

        const QList<LanguageEntry> list = readLanguageList(folder.path());
        QStringList texts;
        for (const LanguageEntry &e : list)
            texts.append(languageEntryText(e));
        // The files were written in another order, so this also fixes the sorting by file name.
        // words.lst is left out for its extension.
        QCOMPARE(texts, (QStringList{
                            u"binary.lng|-|-|-|"_s,
                            u"empty.lng|-|-|-|"_s,
                            u"english.lng|English|Vorpex Team|team@vorpex.example|"_s,
                            u"nogeneral.lng|-|-|-|"_s,
                            u"partial.lng|Teil|-|-|"_s,
                        }));
    }

    void hugeFileListedByNameOnly()
    {
        ProgramFolder folder;
        QByteArray huge("[General]\nLanguage name=Huge\n");
        // The 29 bytes of good text before the filling put the file 29 bytes over the limit. Its
        // name stands at the very start, so reading even a little of the file would show "Huge".
        huge.append(QByteArray(kMaxListedLanguageFileBytes, 'x'));
        folder.write(QStringLiteral("huge.lng"), huge);
        const QList<LanguageEntry> list = readLanguageList(folder.path());
        QCOMPARE(list.size(), 1);
        QCOMPARE(languageEntryText(list[0]), u"huge.lng|-|-|-|"_s);
    }

    void folderWithoutLanguageFiles()
    {
        ProgramFolder folder;
        folder.write(QStringLiteral("vorpex20.ini"), "[General]\n");
        // A directory with a fitting name must not be taken for a file.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.lng")));
        QVERIFY(readLanguageList(folder.path()).isEmpty());
        QVERIFY(readLanguageList(folder.file(QStringLiteral("no such folder"))).isEmpty());
    }

    void twoHundredFiles()
    {
        ProgramFolder folder;
        // Three padded digits make the order by name equal the order by number. Without them
        // lang10 would sort before lang2.
        for (int i = 0; i < 200; ++i)
            folder.write(QStringLiteral("lang%1.lng").arg(i, 3, 10, QChar(u'0')),
                         QStringLiteral("[General]\nLanguage name=L%1\n").arg(i).toUtf8());
        const QList<LanguageEntry> list = readLanguageList(folder.path());
        QCOMPARE(list.size(), 200);
        QCOMPARE(list.first().name, u"L0"_s);
        QCOMPARE(list.last().fileName, u"lang199.lng"_s);
    }

    // The stored name must match the file's name exactly, letter case included.
    void entryInUse_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<int>("entry");
        QTest::newRow("exact") << "/prog/german.lng" << 1;
        QTest::newRow("other case selects none") << "/prog/German.lng" << -1;
        // The file name has to be found behind backslashes as well as slashes, and -1 stands for
        // no entry.
        QTest::newRow("backslash path") << "C:\\prog\\english.lng" << 0;
        QTest::newRow("missing") << "/prog/klingon.lng" << -1;
    }
    void entryInUse()
    {
        QFETCH(QString, languageFile);
        QFETCH(int, entry);
        const QList<LanguageEntry> list{{u"english.lng"_s, {}, {}, {}},
                                        {u"german.lng"_s, {}, {}, {}}};
        QCOMPARE(languageEntryInUse(list, languageFile), entry);
    }

    // The closed box and the open list draw an entry in three columns; an e-mail longer than
    // its column ends in "…" at the line's end, and a name ends before the next column.
    void lineShowsThreeColumns()
    {
        const LanguageEntry entry{u"x.lng"_s, u"Norsk bokmål (nynorsk-vennlig)"_s, u"Vorpex Team"_s,
                                  u"team@vorpex.example"_s};
        const QFont font = designFont(11);
        // The columns start 0, 80 and 200 pixels into the line, here at 3, 83 and 203. The line's
        // last pixel is 3 + 290 - 1 = 292, which leaves the e-mail 90 pixels.
        const QRect line(3, 16, 290, 16);
        const QList<FittedText> texts = languageLineTexts(entry, line, font);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[0].box.left(), 3);
        QCOMPARE(texts[1].box.left(), 83);
        QCOMPARE(texts[2].box.left(), 203);
        QCOMPARE(texts[2].box.right(), line.right());
        // At least one pixel stays free between columns: with the second at 83, the first may
        // reach 81 at most.
        QVERIFY(texts[0].box.right() < texts[1].box.left() - 1);
        QVERIFY(texts[1].box.right() < texts[2].box.left() - 1);
        QVERIFY(texts[0].font.bold());
        QVERIFY(!texts[1].font.bold());
        for (const FittedText &t : texts) {
            QCOMPARE(t.box.top(), 16);
            QCOMPARE(t.elide, Qt::ElideRight);
            QVERIFY(textWidth(t.font, shownText(t)) <= t.box.width());
        }
        QVERIFY(isElided(texts[0]));
        QVERIFY(!isElided(texts[1]));
        QVERIFY(isElided(texts[2]));
        QVERIFY(shownText(texts[2]).startsWith(u"team@"_s));
        // The open list's line is wider: the whole address shows.
        QVERIFY(!isElided(languageLineTexts(entry, QRect(0, 0, 400, 16), font)[2]));
        // The highlighted line is marked by its row, not by underlining each column.
        for (const FittedText &t : texts)
            QVERIFY(!t.font.underline());
    }
};

QTEST_MAIN(TestLanguageList)
#include "tst_language_list.moc"
