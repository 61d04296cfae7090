/*
 * Checks how a language file drives the program's locale, the texts of Qt's own file dialogs and
 * the words used for speech. The locale checks read files through languageFileLocale() alone,
 * while the dialog and word checks call usePlatformLanguage(), which changes state shared by the
 * whole process. For that reason every test function ends by going back to English. Files come
 * either from the source tree or from a temporary program folder with contents made up for the
 * case.
 */
#include "controls/spoken_text.h"
#include "localisation/platform_language.h"
#include "support/test_support.h"

#include <QFileDialog>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {
// The source directory is compiled in as a literal, so the tests read the files in the source tree
// whatever the working directory is.
QString shipped(const QString &name)
{
    return QStringLiteral(VORPEX_SOURCE_DIR "/data/") + name;
}

// Qt's own texts as the player meets them: the word-list dialog and its "Look in:" label.
QString lookInText(QFileDialog &dialog)
{
    return dialog.labelText(QFileDialog::LookIn);
}
} // namespace

class TestPlatformLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so a test that stops early on
    // a failed check still leaves English for the next.
    void cleanup() { usePlatformLanguage(shipped(u"english.lng"_s)); }

    void eachShippedFileNamesItsLocale_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("language");
        QTest::newRow("english") << u"english.lng"_s << int(QLocale::English);
        QTest::newRow("german") << u"german.lng"_s << int(QLocale::German);
        QTest::newRow("danish") << u"danish.lng"_s << int(QLocale::Danish);
        QTest::newRow("swedish") << u"swedish.lng"_s << int(QLocale::Swedish);
        QTest::newRow("norwegian") << u"noregian.lng"_s << int(QLocale::NorwegianBokmal);
        QTest::newRow("italian") << u"italian.lng"_s << int(QLocale::Italian);
        QTest::newRow("french") << u"french.lng"_s << int(QLocale::French);
        QTest::newRow("spanish") << u"spanish.lng"_s << int(QLocale::Spanish);
        QTest::newRow("portuguese") << u"portuguese.lng"_s << int(QLocale::Portuguese);
        QTest::newRow("dutch") << u"dutch.lng"_s << int(QLocale::Dutch);
        QTest::newRow("polish") << u"polish.lng"_s << int(QLocale::Polish);
        QTest::newRow("ukrainian") << u"ukrainian.lng"_s << int(QLocale::Ukrainian);
        QTest::newRow("russian") << u"russian.lng"_s << int(QLocale::Russian);
        QTest::newRow("greek") << u"greek.lng"_s << int(QLocale::Greek);
    }
    void eachShippedFileNamesItsLocale()
    {
        QFETCH(QString, file);
        QFETCH(int, language);
        QCOMPARE(int(languageFileLocale(shipped(file)).language()), language);
    }

    void fileWithoutLocaleKeepsTheSystems_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("no key") << QByteArray("[General]\nLanguage name=Klingon\n");
        QTest::newRow("empty value") << QByteArray("[General]\nLocale=\n");
        // A value shaped like a path is treated as an unknown locale name and gives the same
        // result as no value.
        QTest::newRow("unknown locale") << QByteArray("[General]\nLocale=../../etc/passwd\n");
    }
    void fileWithoutLocaleKeepsTheSystems()
    {
        QFETCH(QByteArray, contents);
        test::ProgramFolder folder;
        folder.write(u"custom.lng"_s, contents);
        QCOMPARE(languageFileLocale(folder.file(u"custom.lng"_s)), QLocale::system());
        // This file is never written, so a file that cannot be opened must end in the same
        // fallback.
        QCOMPARE(languageFileLocale(folder.file(u"missing.lng"_s)), QLocale::system());
    }

    // The German file gives German file dialogs, open ones included, and English gives them
    // back in English.
    void germanFileGivesGermanFileDialogs()
    {
        QFileDialog before;
        // Only Qt's own dialog takes its labels from Qt's translations; a native one would show
        // the platform's.
        before.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(lookInText(before), u"Look in:"_s);

        usePlatformLanguage(shipped(u"german.lng"_s));
        // The dialog already open learns of the new language through posted events, so they must
        // be delivered before its label is read.
        QCoreApplication::processEvents();
        QFileDialog after;
        after.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(lookInText(after), u"Suchen in:"_s);
        QCOMPARE(lookInText(before), u"Suchen in:"_s);
        QCOMPARE(QLocale().language(), QLocale::German);

        usePlatformLanguage(shipped(u"english.lng"_s));
        QCoreApplication::processEvents();
        QCOMPARE(lookInText(before), u"Look in:"_s);
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    // Swedish comes from Qt's older, all-in-one catalogue, which lacks some newer texts.
    void swedishFileGivesSwedishFileDialogs()
    {
        usePlatformLanguage(shipped(u"swedish.lng"_s));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::FileName), u"Fil&namn:"_s);
        QCOMPARE(dialog.labelText(QFileDialog::Accept), u"&Öppna"_s);
    }

    void spokenWordsFollowTheLanguage()
    {
        usePlatformLanguage(shipped(u"german.lng"_s));
        QCOMPARE(spokenWords().blank, u"leer"_s);
        QCOMPARE(spokenWords().hit, u"Treffer"_s);
        usePlatformLanguage(shipped(u"english.lng"_s));
        QCOMPARE(spokenWords().blank, u"blank"_s);
    }

    void missingWordsAreEnglish()
    {
        test::ProgramFolder folder;
        // Only one word is given, so each absent word must fall back by itself: blank stays "vide"
        // while miss turns English.
        folder.write(u"old.lng"_s, "[Messages]\nblank=vide\n");
        const SpokenWords words = readSpokenWords(folder.file(u"old.lng"_s));
        QCOMPARE(words.blank, u"vide"_s);
        QCOMPARE(words.miss, u"miss"_s);
        QCOMPARE(words.wordsWon, u"Words won:"_s);
    }
};

QTEST_MAIN(TestPlatformLanguage)
#include "tst_platform_language.moc"
