/*
 * Checks that a window's texts are replaced from a language file and that bar-separated text
 * converts to a list of items and back. Each window test writes a language file into a
 * ProgramFolder, or leaves it out, builds a SampleForm with its designed texts, runs TranslateForm
 * on it and reads the widgets back. The designed texts differ from the translated ones, so a text
 * that was kept, replaced or emptied can be told apart. The conversion tests need no window.
 */
#include "controls/form.h"
#include "localisation/translation.h"
#include "platform/tag.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {
// A window shaped like the program's: named controls, one unnamed run-time button.
class SampleForm : public QWidget, public TForm
{
public:
    SampleForm()
    {
        // This name is the first part of the keys in the language files, as in
        // fMain.bStart.Caption.
        setObjectName(QStringLiteral("fMain"));
        setWindowTitle(QStringLiteral("fMain"));
        button = addComponent(new QPushButton(QStringLiteral("Neues Wort"), this),
                              QStringLiteral("bStart"));
        label =
            addComponent(new QLabel(QStringLiteral("Your Score:"), this), QStringLiteral("lScore"));
        check = addComponent(new QCheckBox(QStringLiteral("designed"), this),
                             QStringLiteral("chbEnabled"));
        grades = addComponent(new QComboBox(this), QStringLiteral("cbGradeOfDifficulty"));
        grades->addItems({QStringLiteral("Beginner"), QStringLiteral("Normal")});
        languages = addComponent(new QComboBox(this), QStringLiteral("cbLanguage"));
        languages->addItem(QStringLiteral("English"));
        // The test file offers the items x|y| for this box, yet the box tagged -1 is expected to
        // keep "English".
        setTag(languages, -1);
        // Added without a name, so a key can reach it just by leaving the name part empty, as in
        // fMain..Caption.
        letter = addComponent(new QPushButton(QStringLiteral("&A"), this));
    }
    QWidget *formWidget() override { return this; }

    QPushButton *button;
    QLabel *label;
    QCheckBox *check;
    QComboBox *grades;
    QComboBox *languages;
    QPushButton *letter;
};

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}
} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A bar ends an item rather than standing between two, so text after the last bar is dropped:
    // without its final bar the four-item text gives three. Text without a bar still gives one
    // empty item, never an empty list.
    void textToLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("four items")
            << "Beginner|Normal|Profi|User defined|"
            << QStringList{u"Beginner"_s, u"Normal"_s, u"Profi"_s, u"User defined"_s};
        QTest::newRow("last bar missing") << "Beginner|Normal|Profi|User defined"
                                          << QStringList{u"Beginner"_s, u"Normal"_s, u"Profi"_s};
        QTest::newRow("empty value") << "" << QStringList{u""_s};
        QTest::newRow("no bar") << "Beginner" << QStringList{u""_s};
        QTest::newRow("bar after bar") << "a||b|" << QStringList{u"a"_s, u""_s, u"b"_s};
        QTest::newRow("bar only") << "|" << QStringList{u""_s};
    }
    void textToLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextToLines(text), lines);
    }

    void linesToTextRoundTrips()
    {
        const QStringList lines{QStringLiteral("a"), QString(), QStringLiteral("c")};
        QCOMPARE(LinesToText(lines), QStringLiteral("a||c|"));
        QCOMPARE(TextToLines(LinesToText(lines)), lines);
        // An empty list does not survive the round trip: it becomes empty text, which TextToLines
        // turns into one empty item.
        QCOMPARE(LinesToText({}), QString());
    }

    void translatesEveryKindInTheWindow()
    {
        test::ProgramFolder folder;
        // The button's key is in capitals, so this also checks that keys match whatever their
        // case.
        folder.write(QStringLiteral("english.lng"),
                     "[Translations]\nfMain.Caption=Vorpex\nFMAIN.BSTART.CAPTION=Next Word\n"
                     "fMain.lScore.Caption=Score:\nfMain.chbEnabled.Caption=Limit\n"
                     "fMain.cbGradeOfDifficulty.Items=Beginner|Normal|Profi|User defined|\n"
                     "fMain.cbLanguage.Items=x|y|\n");
        SampleForm form;
        TranslateForm(&form, folder.file(QStringLiteral("english.lng")));
        QCOMPARE(form.windowTitle(), QStringLiteral("Vorpex"));
        QCOMPARE(form.button->text(), QStringLiteral("Next Word"));
        QCOMPARE(form.label->text(), QStringLiteral("Score:"));
        QCOMPARE(form.check->text(), QStringLiteral("Limit"));
        QCOMPARE(itemsOf(form.grades).size(), 4);
        // Qt selects the first item put into an empty box, so this pins that no selection is left
        // after the items are replaced.
        QCOMPARE(form.grades->currentIndex(), -1);
        QCOMPARE(itemsOf(form.languages), QStringList{QStringLiteral("English")});
        QCOMPARE(form.letter->text(), QStringLiteral("&A"));
    }

    // No file is written here, so every key is missing. Button and label keep their designed text,
    // while the check box is emptied and the list shrinks to the single empty item that
    // TextToLines gives for empty text.
    void missingKeysKeepOrEmptyTexts()
    {
        test::ProgramFolder folder;
        SampleForm form;
        TranslateForm(&form, folder.file(QStringLiteral("missing.lng")));
        QCOMPARE(form.button->text(), QStringLiteral("Neues Wort"));
        QCOMPARE(form.label->text(), QStringLiteral("Your Score:"));
        QCOMPARE(form.check->text(), QString());
        QCOMPARE(itemsOf(form.grades), QStringList{QString()});
    }

    void switchingLanguageKeepsTextsTheNewFileLacks()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("a.lng"), "[Translations]\nfMain.bStart.Caption=Start\n");
        folder.write(QStringLiteral("b.lng"), "[Translations]\nfMain.lScore.Caption=Punkte\n");
        SampleForm form;
        TranslateForm(&form, folder.file(QStringLiteral("a.lng")));
        TranslateForm(&form, folder.file(QStringLiteral("b.lng")));
        // "Start" comes from the first file; the designed "Neues Wort" does not return when the
        // second file lacks the key.
        QCOMPARE(form.button->text(), QStringLiteral("Start"));
        QCOMPARE(form.label->text(), QStringLiteral("Punkte"));
    }

    void unnamedKeyReachesRunTimeButtons()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("odd.lng"), "[Translations]\nfMain..Caption=?\n");
        SampleForm form;
        TranslateForm(&form, folder.file(QStringLiteral("odd.lng")));
        QCOMPARE(form.letter->text(), QStringLiteral("?"));
    }

    void languageFilePathFromSettings()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("vorpex20.ini"), "[General]\nLanguage File=german.lng\n");
        // The setting holds a bare file name, which is resolved against the program's folder.
        QCOMPARE(GetLanguageFilePath(), folder.path() + QStringLiteral("/german.lng"));
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
