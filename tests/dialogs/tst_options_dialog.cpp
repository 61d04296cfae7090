/*
 * Drives the options dialog through its controls and checks the effect in up to three places: what
 * the dialog shows, what the settings and vorpex20.ini hold, and what the main window and the
 * running game do. Most tests follow one path: stored settings are changed first, the dialog is
 * shown and fills itself from them, controls are worked, and a click on bClose carries the choices
 * into the settings. The fixture built by init() holds the game folder, main window and dialog
 * that a test shares with the helpers, and cleanup() discards it, so tests don't depend on one
 * another. Tests of a skin or language put their files into that folder before the dialog is
 * shown, because the showing reads them.
 */
#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/label.h"
#include "controls/list_colours.h"
#include "controls/mask_data.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "core/game_session.h"
#include "dialogs/options_dialog.h"
#include "game/main_window.h"
#include "platform/profile_file.h"
#include "support/options_fixture.h"
#include "support/test_pictures.h"
#include "support/widget_probe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::GameFixture;

namespace {
// With a list of one word the word drawn is known. The scoring test at the end counts on "house":
// there 'x' is a miss and 'h' a hit.
GameFixture::Options game(const QStringList &list = {u"house"_s})
{
    GameFixture::Options o;
    o.words = list;
    return o;
}

// Joins the path at compile time, so VORPEX_SOURCE_DIR has to be a string literal. A file that
// does not open gives an empty array.
QByteArray shipped(const QString &name)
{
    QFile file(QStringLiteral(VORPEX_SOURCE_DIR "/data/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A player's choice in a drop-down list.
void choose(QComboBox *box, int index)
{
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice made by the
    // user, so the signal is sent by hand. The index is set first so that a slot reading
    // currentIndex() sees the new entry.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// One flat colour lets a test recognise a picture by a single pixel, and the size matters too,
// since skinned controls are expected to take the size of their picture.
QByteArray bmp(QSize size, QColor colour)
{
    return test::encodeWithQt(test::solidImage(size, colour), "BMP");
}
} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around it and once per row
// where a slot of the same name ending in _data supplies rows. Helpers therefore stay in the plain
// private section; under Q_SLOTS they would run as tests.
class TestOptionsDialog : public QObject
{
    Q_OBJECT

private:
    // Declared before the fixture so that it is destroyed after it, the same order cleanup() uses.
    std::unique_ptr<test::RecordedErrors> m_errors;
    std::unique_ptr<test::OptionsFixture> m_options;
    // Points into *m_options and owns nothing. It has to be set again whenever the fixture is
    // replaced.
    GameFixture *m_game = nullptr;

    // These accessors go through m_options on each call, so they follow a fixture replaced in the
    // middle of a test.
    TfMain &main() { return m_options->main(); }
    TfOptions &dialog() { return *m_options->dialog; }
    void showDialog() { m_options->show(); }
    const Settings &settings() { return main().game().settings(); }
    // Gives the position in languages(), which the tests also use as the index in cbLanguage, so
    // both must keep the same order. The comparison is case-sensitive, and -1, no match, is also
    // what a combo box reports for no selection.
    int languageEntry(const QString &fileName)
    {
        for (int i = 0; i < dialog().languages().size(); ++i) {
            if (dialog().languages()[i].fileName == fileName)
                return i;
        }
        return -1;
    }

private Q_SLOTS:
    void init()
    {
        // The fixture has no skin, which the main window reports.
        m_errors = std::make_unique<test::RecordedErrors>();
        // The recorder has to exist by now, since building the main window already reports errors.
        m_options = std::make_unique<test::OptionsFixture>(game());
        m_game = &m_options->game;
        // The second language beside the fixture's english.lng. It is in the folder before any
        // showing, so the dialog lists it.
        m_game->folder.write(u"german.lng"_s, shipped(u"german.lng"_s));
    }
    void cleanup()
    {
        // The fixture goes first, while the recorder can still take what is reported during its
        // destruction.
        m_options.reset();
        m_errors.reset();
    }

    // The picture-set file dialogs are made when first asked for, each once.
    void fileDialogsAreMadeWhenFirstAskedFor()
    {
        // A dialog of its own: the fixture's may have made its file dialogs.
        TfOptions d;
        QVERIFY(d.findChildren<QFileDialog *>().isEmpty());

        QFileDialog *importFrom = d.ImportDialog();
        // A second call has to give the same object back, not a new dialog.
        QCOMPARE(d.ImportDialog(), importFrom);
        QCOMPARE(importFrom->objectName(), u"ImportDialog"_s);
        QCOMPARE(importFrom->parentWidget(), &d);
        QCOMPARE(importFrom->windowTitle(), u"Import ..."_s);
        QCOMPARE(importFrom->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(importFrom->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(importFrom->nameFilters(), QStringList{u"Vorpex Graphic Filelist (*.hgf)"_s});
        QCOMPARE(importFrom->defaultSuffix(), u"hgf"_s);

        QFileDialog *exportTo = d.ExportDialog();
        QCOMPARE(d.ExportDialog(), exportTo);
        QCOMPARE(exportTo->objectName(), u"ExportDialog"_s);
        QCOMPARE(exportTo->windowTitle(), u"Export ..."_s);
        QCOMPARE(exportTo->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(exportTo->nameFilters(), QStringList{u"Vorpex Graphic Filelist (*.hgf)"_s});
        QCOMPARE(exportTo->defaultSuffix(), u"hgf"_s);

        // Four calls have made two dialogs, so the repeated ones added no child.
        QCOMPARE(d.findChildren<QFileDialog *>().size(), 2);
        QVERIFY(d.components().contains(importFrom));
        QVERIFY(d.components().contains(exportTo));
    }

    void showingFillsTheControlsFromTheMainWindow()
    {
        // Changed before the showing, because that is when the controls are filled.
        m_options->changeSettings([](Settings &s) {
            s.GradeOfDifficulty = 3;
            s.iRightPoints = 17;
            s.iWrongPoints = 4;
            s.SetWordLength = true;
            s.iMinWordLen = 4;
            // More than the box can hold: the stored 120 is shown as 99, the top of its range.
            s.iMaxWordLen = 120;
        });
        showDialog();
        QCOMPARE(dialog().cbGradeOfDifficulty->currentIndex(), 3);
        QCOMPARE(dialog().cbGradeOfDifficulty->count(), 4);
        QCOMPARE(dialog().ePointRight->text(), u"17"_s);
        QCOMPARE(dialog().ePointWrong->text(), u"4"_s);
        QVERIFY(dialog().ePointRight->isEnabled());
        QVERIFY(dialog().chbEnabled->isChecked());
        QVERIFY(dialog().seMin->isEnabled());
        QCOMPARE(dialog().seMin->value(), 4);
        QCOMPARE(dialog().seMax->value(), 99);
        // Translated with the language in use; the check box shows no text of its own.
        QCOMPARE(dialog().bClose->text(), u"Close"_s);
        QCOMPARE(dialog().lEnabled->text(), u"Limit word length"_s);
        QCOMPARE(dialog().chbEnabled->text(), QString());
        // The two entries are the fixture's english.lng and the german.lng written by init().
        QCOMPARE(dialog().cbLanguage->count(), 2);
        QCOMPARE(dialog().cbLanguage->currentIndex(), languageEntry(u"english.lng"_s));
        // An entry's text packs the file name and the language's details into one string, with a
        // bar after each field, the last one included.
        QCOMPARE(dialog().cbLanguage->itemText(languageEntry(u"german.lng"_s)),
                 u"german.lng|Deutsch|Vorpex Team|team@vorpex.example|"_s);
    }

    void switchingBackToUserDefinedShowsTheStoredPoints()
    {
        m_options->changeSettings([](Settings &s) {
            s.GradeOfDifficulty = 3;
            s.iRightPoints = 17;
            s.iWrongPoints = 4;
        });
        showDialog();
        // Typed but never stored. The value differs from both the preset's 10 and the stored 17,
        // so the checks can tell which of the three the box shows.
        dialog().ePointRight->setText(u"99"_s);
        choose(dialog().cbGradeOfDifficulty, 2);
        QCOMPARE(dialog().ePointRight->text(), u"10"_s);
        QCOMPARE(dialog().ePointWrong->text(), u"20"_s);
        // The points of a preset can't be edited; only entry 3, the user-defined grade, opens the
        // boxes.
        QVERIFY(!dialog().ePointRight->isEnabled());
        QVERIFY(!dialog().ePointWrong->isEnabled());
        choose(dialog().cbGradeOfDifficulty, 3);
        QCOMPARE(dialog().ePointRight->text(), u"17"_s);
        QCOMPARE(dialog().ePointWrong->text(), u"4"_s);
        QVERIFY(dialog().ePointWrong->isEnabled());
    }

    // The points in force and the user's own points are kept apart. Preset 2 makes the game count
    // 10 and 20, while iRightPoints and iWrongPoints stay at 17 and 4, ready for a return to the
    // user-defined grade.
    void closingWithAPresetKeepsTheUserPoints()
    {
        m_options->changeSettings([](Settings &s) {
            s.iRightPoints = 17;
            s.iWrongPoints = 4;
        });
        showDialog();
        choose(dialog().cbGradeOfDifficulty, 2);
        dialog().bClose->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(settings().GradeOfDifficulty, 2);
        QCOMPARE(main().game().RightPoints(), 10);
        QCOMPARE(main().game().WrongPoints(), 20);
        QCOMPARE(settings().iRightPoints, 17);
        QCOMPARE(settings().iWrongPoints, 4);
    }

    void closingWithUserDefinedTakesTheBoxes()
    {
        showDialog();
        choose(dialog().cbGradeOfDifficulty, 3);
        dialog().ePointRight->setText(u"25"_s);
        // Not a number as a whole, so it is taken as 0; the leading 1 is not used.
        dialog().ePointWrong->setText(u"1a"_s);
        dialog().bClose->click();
        QCOMPARE(settings().GradeOfDifficulty, 3);
        QCOMPARE(settings().iRightPoints, 25);
        QCOMPARE(settings().iWrongPoints, 0);
        QCOMPARE(main().game().RightPoints(), 25);
        QCOMPARE(main().game().WrongPoints(), 0);
    }

    void limitsStoredAsChosen()
    {
        showDialog();
        QVERIFY(!dialog().seMin->isEnabled());
        // The check box has no text of its own, so a click on the label beside it has to switch
        // it.
        QTest::mouseClick(dialog().lEnabled, Qt::LeftButton);
        QVERIFY(dialog().chbEnabled->isChecked());
        QVERIFY(dialog().seMin->isEnabled());
        QVERIFY(dialog().seMax->isEnabled());
        // A minimum above the maximum is stored as it stands, neither swapped nor adjusted: 8 and
        // 4 arrive as 8 and 4. Code that reads these settings can therefore meet such a pair.
        dialog().seMin->setValue(8);
        dialog().seMax->setValue(4);
        dialog().bClose->click();
        QCOMPARE(settings().SetWordLength, true);
        QCOMPARE(settings().iMinWordLen, 8);
        QCOMPARE(settings().iMaxWordLen, 4);
    }

    // The option takes the buttons of letters with marks away, between words only: a word in
    // play keeps the buttons it started with.
    void accentsOptionTakesEffectBetweenWords()
    {
        // Destroys the old fixture before the new one is built. Assignment alone would build the
        // second while the first was still alive.
        m_options.reset();
        // These words need a button for a letter with a mark, Ä, and one for ß, which is no
        // accented letter. The option should remove only the first.
        m_options = std::make_unique<test::OptionsFixture>(game({u"Mädchen"_s, u"Maß"_s}));
        // The old pointer died with the old fixture.
        m_game = &m_options->game;
        // Reads the buttons afresh on each call, so it can be used before and after they are
        // rebuilt. The & in a caption marks its shortcut key.
        const auto captions = [this] {
            QStringList list;
            for (const TButton3D *b : std::as_const(main().ExtraButtons))
                list.append(b->text());
            return list;
        };
        QCOMPARE(captions(), (QStringList{u"&Ä"_s, u"&ß"_s}));
        showDialog();
        QVERIFY(!dialog().chbAccentsAsPlain->isChecked());
        QCOMPARE(dialog().lAccentsAsPlain->text(), u"Accented letters count as plain letters"_s);
        QCOMPARE(dialog().chbAccentsAsPlain->text(), QString());
        QCOMPARE(dialog().chbAccentsAsPlain->accessibleName(), dialog().lAccentsAsPlain->text());
        QTest::mouseClick(dialog().lAccentsAsPlain, Qt::LeftButton);
        QVERIFY(dialog().chbAccentsAsPlain->isChecked());
        dialog().bClose->click();
        QVERIFY(settings().AccentsAsPlain);
        // No word is open, so closing the dialog rebuilds the buttons at once: Ä now counts as A,
        // and ß stays.
        QCOMPARE(captions(), QStringList{u"&ß"_s});

        m_game->startWord();
        QVERIFY(main().game().isWordOpen());
        showDialog();
        QVERIFY(dialog().chbAccentsAsPlain->isChecked());
        dialog().chbAccentsAsPlain->setChecked(false);
        dialog().bClose->click();
        QVERIFY(!settings().AccentsAsPlain);
        // The setting has changed but the open word keeps its buttons, so Ä is still absent.
        QCOMPARE(captions(), QStringList{u"&ß"_s});
        // Gives up the open word. That alone doesn't bring Ä back; the start of the next word
        // does.
        main().bStart->click();
        QCOMPARE(captions(), QStringList{u"&ß"_s});
        m_game->startWord();
        QCOMPARE(captions(), (QStringList{u"&Ä"_s, u"&ß"_s}));
    }

    // The switches beyond the word options live on the dialog's second page: reached by
    // keyboard, stored in [Options] and in force in the game once the dialog closes.
    void playAndDisplaySwitchesAreStoredAndTaken_data()
    {
        // Each row names the key of the switch that is turned off. The test also checks that the
        // other switch stays on, so a mix-up of the two would show in either row.
        QTest::addColumn<QString>("key");
        QTest::newRow("sound") << u"Sound"_s;
        QTest::newRow("animations") << u"Animations"_s;
    }

    void playAndDisplaySwitchesAreStoredAndTaken()
    {
        QFETCH(QString, key);
        const bool sound = key == u"Sound";
        showDialog();
        QCOMPARE(dialog().page(), TfOptions::Page::WordOptions);
        QVERIFY(dialog().pGradeOfDifficulty->isVisible());
        QVERIFY(!dialog().pSound->isVisible());
        QVERIFY(!dialog().pDisplay->isVisible());
        QVERIFY(!dialog().chbSound->isVisible());

        // The button is worked with the space bar, which proves that the page can be reached
        // without a mouse.
        dialog().bMore->setFocus();
        QTest::keyClick(dialog().bMore, Qt::Key_Space);
        QCOMPARE(dialog().page(), TfOptions::Page::PlayAndDisplay);
        QVERIFY(dialog().pSound->isVisible());
        QVERIFY(dialog().pDisplay->isVisible());
        // The second page's panels take exactly the places of the first page's, so only one pair
        // may be visible at a time.
        QCOMPARE(dialog().pSound->geometry(), dialog().pGradeOfDifficulty->geometry());
        QCOMPARE(dialog().pDisplay->geometry(), dialog().pWordLength->geometry());
        QVERIFY(!dialog().pGradeOfDifficulty->isVisible());
        QVERIFY(!dialog().pWordLength->isVisible());
        QVERIFY(dialog().bBack->isVisible());
        QVERIFY(!dialog().bMore->isVisible());
        // bMore had the focus and is now hidden, so the focus has to move to a control on the new
        // page.
        QCOMPARE(QApplication::focusWidget(), dialog().chbSound);

        QCheckBox *box = sound ? dialog().chbSound : dialog().chbAnimations;
        QCheckBox *other = sound ? dialog().chbAnimations : dialog().chbSound;
        TLabel *label = sound ? dialog().lSound : dialog().lAnimations;
        QCOMPARE(box->accessibleName(), label->text());
        QVERIFY(box->isChecked());
        QVERIFY(other->isChecked());
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        dialog().bClose->click();
        // In the "sound" row the flag is true, so Sound is expected false and Animations true; the
        // "animations" row expects the reverse.
        QCOMPARE(settings().Sound, !sound);
        QCOMPARE(settings().Animations, sound);

        // The session is ended before the file is read, so the values checked below are the ones
        // it left on disk.
        QVERIFY(main().session().quit().isEmpty());
        const ProfileFile ini(m_game->folder.file(u"vorpex20.ini"_s));
        // The default is an empty string, which equals neither "0" nor "1", so a key that was not
        // written fails the check too.
        QCOMPARE(ini.readString(u"Options"_s, key, {}), u"0"_s);
        QCOMPARE(ini.readString(u"Options"_s, sound ? u"Animations"_s : u"Sound"_s, {}), u"1"_s);

        // The next showing opens on the word options and shows the switch as stored.
        showDialog();
        QCOMPARE(dialog().page(), TfOptions::Page::WordOptions);
        QVERIFY(!box->isChecked());
        dialog().bMore->click();
        dialog().bBack->click();
        QCOMPARE(dialog().page(), TfOptions::Page::WordOptions);
        // Going back puts the focus on the button that leads to the other page, so the keyboard
        // can go on from there.
        QCOMPARE(QApplication::focusWidget(), dialog().bMore);
        QVERIFY(dialog().pGradeOfDifficulty->isVisible());
    }

    // A word-length box is read as typed when the dialog closes: an emptied box or a number
    // below the range is never the value before, silently.
    void typedLengthsAreReadAsTyped_data()
    {
        // Zero and an emptied box both give 1, the lowest length; 7 and 99 lie within the range
        // and are stored unchanged.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("zero") << u"0"_s << 1;
        QTest::newRow("emptied") << QString() << 1;
        QTest::newRow("a number") << u"7"_s << 7;
        QTest::newRow("ninety-nine") << u"99"_s << 99;
    }
    void typedLengthsAreReadAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        m_options->changeSettings([](Settings &s) {
            s.SetWordLength = true;
            // The value held before typing. It matches none of the expected results, so a box
            // falling back to it would be noticed.
            s.iMaxWordLen = 12;
        });
        showDialog();
        QCOMPARE(dialog().seMax->value(), 12);
        dialog().seMax->setFocus();
        dialog().seMax->selectAll();
        // Removes the selected text. In the "emptied" row no keys follow, so the box is still
        // empty when the dialog closes.
        QTest::keyClick(dialog().seMax, Qt::Key_Delete);
        QTest::keyClicks(dialog().seMax, typed);
        QTest::mouseClick(dialog().bClose, Qt::LeftButton);
        QVERIFY(!dialog().isVisible());
        QCOMPARE(settings().iMaxWordLen, stored);
    }

    // With the built-in captions every label shows its whole text.
    void builtInCaptionsShowWhole()
    {
        // A dialog outside the fixture has had no language file applied, so it still carries its
        // built-in captions.
        TfOptions d;
        // A braced list in a range-based for needs elements of one type. lEnabled is of a class
        // derived from QLabel, hence the cast.
        for (QLabel *l :
             {d.lLanguage, d.lGraphic, static_cast<QLabel *>(d.lEnabled), d.lMin, d.lMax}) {
            QVERIFY2(l->width() >= QFontMetrics(l->font()).horizontalAdvance(l->text()),
                     qPrintable(l->text()));
        }
        QCOMPARE(d.lMin->text(), u"Minimum length"_s);
        // QRect::right() is the last column inside the rectangle, so the two labels may touch but
        // not overlap: one at x 10 and 50 wide ends at 59, and the next may start at 60.
        QVERIFY(d.lMin->geometry().right() < d.lMax->x());
    }

    // Escape and close() are both refused. Leaving goes through bClose, whose click is also what
    // stores the choices.
    void onlyTheCloseButtonCloses()
    {
        showDialog();
        QTest::keyClick(&dialog(), Qt::Key_Escape);
        dialog().close();
        QVERIFY(dialog().isVisible());
        dialog().bClose->click();
        QVERIFY(!dialog().isVisible());
    }

    // The language takes effect and is written at once; the grade chosen stays chosen.
    void choosingALanguageWritesItAndTranslatesBothWindows()
    {
        const QString listTitle = main().lCaption->text();
        // Makes sure the title names a word list at all; without that, the comparison after the
        // change of language would prove little.
        QVERIFY(listTitle.contains(u".lst ["_s));
        showDialog();
        // Chosen but not yet stored. The change of language gives the grade list new texts, and
        // the index has to survive that.
        choose(dialog().cbGradeOfDifficulty, 2);
        choose(dialog().cbLanguage, languageEntry(u"german.lng"_s));
        // The main window's title still names the list in play.
        QCOMPARE(main().lCaption->text(), listTitle);
        const ProfileFile ini(m_game->folder.file(u"vorpex20.ini"_s));
        QCOMPARE(ini.readString(u"General"_s, u"Language File"_s, {}), u"german.lng"_s);
        QCOMPARE(main().languageFile(), m_game->folder.file(u"german.lng"_s));
        QCOMPARE(main().bOptions->text(), u"Optionen"_s);
        QCOMPARE(main().texts().MsgQuit, u"Willst du Vorpex wirklich beenden?"_s);
        QCOMPARE(dialog().bClose->text(), u"Schließen"_s);
        QCOMPARE(dialog().cbGradeOfDifficulty->itemText(2), u"Profi"_s);
        QCOMPARE(dialog().cbGradeOfDifficulty->currentIndex(), 2);
        QCOMPARE(dialog().cbLanguage->currentIndex(), languageEntry(u"german.lng"_s));
        QVERIFY(dialog().isVisible());
        dialog().bClose->click();
        QCOMPARE(settings().GradeOfDifficulty, 2);
        // Storing the other options on closing must not put the former language back into the
        // file.
        QCOMPARE(ini.readString(u"General"_s, u"Language File"_s, {}), u"german.lng"_s);
    }

    void unwritableSettingsKeepTheLanguageAndTheDialog()
    {
        showDialog();
        // The fixture has no Skins folder, which the showing reports; only the language counts.
        m_errors->clear();
        const QString before = main().languageFile();
        // A folder takes the place of the settings file, so writing to that path fails without any
        // need to change access rights.
        QFile::remove(m_game->folder.file(u"vorpex20.ini"_s));
        QVERIFY(QDir().mkpath(m_game->folder.file(u"vorpex20.ini"_s)));
        choose(dialog().cbLanguage, languageEntry(u"german.lng"_s));
        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY(m_errors->messages().first().contains(u"vorpex20.ini"_s));
        // A language that can't be recorded isn't used either: file name and captions stay as they
        // were. choose() had already moved the list to German, so the dialog has to set it back to
        // English.
        QCOMPARE(main().languageFile(), before);
        QCOMPARE(main().bOptions->text(), u"Options"_s);
        QCOMPARE(dialog().cbLanguage->currentIndex(), languageEntry(u"english.lng"_s));
        QVERIFY(dialog().isVisible());
    }

    void storedNameInOtherCaseSelectsNoEntry()
    {
        // Differs from the listed english.lng only in the capital E. Names are matched with case,
        // so the list is left with no selection.
        main().session().setLanguageFile(m_game->folder.file(u"English.lng"_s));
        showDialog();
        QCOMPARE(dialog().cbLanguage->currentIndex(), -1);
        QCOMPARE(dialog().bClose->text(), u"Schließen"_s);
    }

    void twoHundredLanguagesAreListed()
    {
        // Makes x000.lng to x199.lng, the number padded with zeros to three digits. With English
        // and German that gives 202 entries.
        for (int i = 0; i < 200; ++i)
            m_game->folder.write(u"x%1.lng"_s.arg(i, 3, 10, QChar(u'0')),
                                 "[General]\nLanguage name=X\n");
        showDialog();
        QCOMPARE(dialog().cbLanguage->count(), 202);
        QVERIFY(dialog().cbLanguage->currentIndex() >= 0);
    }

    void skinWithoutTheDialogGivesAPlainDialog()
    {
        // This skin has a section for the main window and none for the dialog.
        m_game->folder.write(u"Skins/bare/skin.ini"_s, "[fMain]\nbStart.Left=3\n");
        main().setSkinFile(m_game->folder.file(u"Skins/bare/skin.ini"_s));
        // The main window takes the skin at once and says what it lacks; the dialog says
        // nothing.
        m_errors->clear();
        showDialog();
        QVERIFY2(m_errors->messages().isEmpty(), qPrintable(m_errors->messages().join(u'\n')));
        // With nothing given by the skin, the dialog has no background and no check mark pictures
        // and keeps its standard size. The choice below shows that it still works in this state.
        QVERIFY(dialog().PlasmaForm->picture().isNull());
        QVERIFY(dialog().checkedBitmap().isNull());
        QCOMPARE(dialog().size(), TfOptions::kSize);
        choose(dialog().cbGradeOfDifficulty, 0);
        dialog().bClose->click();
        QCOMPARE(settings().GradeOfDifficulty, 0);
    }

    void skinGivesPicturesCheckMarksAndPlaces()
    {
        const QString dir = u"Skins/green/"_s;
        m_game->folder.write(dir + u"o.bmp"_s, bmp(TfOptions::kSize, QColor(20, 120, 20)));
        // The mask covers the whole background, so no part of the dialog is cut away.
        m_game->folder.write(dir + u"o.msk"_s, encodeMaskData(maskFromRegion(
                                                   QRegion(QRect(QPoint(), TfOptions::kSize)))));
        // Each kind of button and panel gets a picture of its own size, so a size found on a
        // control tells which picture it was given.
        m_game->folder.write(dir + u"big.bmp"_s, bmp({150, 40}, Qt::blue));
        m_game->folder.write(dir + u"small.bmp"_s, bmp({90, 30}, Qt::cyan));
        m_game->folder.write(dir + u"panel.bmp"_s, bmp({190, 95}, Qt::yellow));
        m_game->folder.write(dir + u"bigpanel.bmp"_s, bmp({410, 90}, Qt::magenta));
        m_game->folder.write(dir + u"on.bmp"_s, bmp({13, 13}, Qt::red));
        m_game->folder.write(dir + u"off.bmp"_s, bmp({13, 13}, Qt::white));
        // Several places are given only in part: bClose has a Left but no Top, and clbgraphics has
        // a size but no position. What the skin leaves out keeps its built-in value.
        m_game->folder.write(dir + u"skin.ini"_s, "[fOptions]\n"
                                                  "Background=o.bmp\n"
                                                  "Background Mask=o.msk\n"
                                                  "Big Buttons.Button_Default=big.bmp\n"
                                                  "Small Buttons.Button_Default=small.bmp\n"
                                                  "Panel.Bitmap=panel.bmp\n"
                                                  "BigPanel.Bitmap=bigpanel.bmp\n"
                                                  "Bitmap.Checked=on.bmp\n"
                                                  "Bitmap.NotChecked=off.bmp\n"
                                                  "clbgraphics.Height=60\n"
                                                  "clbgraphics.Width=200\n"
                                                  "clbSkins.Top=12\n"
                                                  "cbLanguage.Width=300\n"
                                                  "bClose.Left=20\n");
        main().setSkinFile(m_game->folder.file(dir + u"skin.ini"_s));
        showDialog();
        QCOMPARE(dialog().bClose->size(), QSize(150, 40));
        QCOMPARE(dialog().bClose->x(), 20);
        QCOMPARE(dialog().bDeleteSkin->size(), QSize(90, 30));
        QCOMPARE(dialog().pGradeOfDifficulty->size(), QSize(190, 95));
        QCOMPARE(dialog().pSkins->size(), QSize(410, 90));
        QCOMPARE(dialog().checkedBitmap().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(dialog().notCheckedBitmap().pixelColor(5, 5), QColor(Qt::white));
        // 16 and 88 are the built-in position, 200 and 60 come from the skin.
        QCOMPARE(dialog().clbgraphics->geometry(), QRect(16, 88, 200, 60));
        QCOMPARE(dialog().clbSkins->y(), 12);
        QCOMPARE(dialog().cbLanguage->width(), 300);

        // The drop-down lists wear the skin: a light tone of what lies beneath each, in the
        // dialog's font.
        const ListColours languages = dialog().cbLanguage->listColours();
        // The expected colours are computed from the background beneath the list and the colour of
        // its caption strip, whose height is that of PaintBox1.
        QCOMPARE(languages,
                 listColoursOver(dialog().PlasmaForm->picture(), dialog().cbLanguage->geometry(),
                                 captionStripColour(dialog().PlasmaForm->picture(),
                                                    dialog().PaintBox1->height())));
        // The background is mainly green (20, 120, 20). The list must keep that tint, yet be
        // neither a neutral grey nor plain white.
        QVERIFY(languages.base.green() > languages.base.red());
        QVERIFY(languages.base != QColor(Qt::white));
        // Checks that the colours have reached the widget's palette and are not merely what
        // listColours() reports.
        QCOMPARE(dialog().cbLanguage->listView()->palette().color(QPalette::Base), languages.base);
        QComboBox *grades = dialog().cbGradeOfDifficulty;
        const QColor gradeBase = grades->view()->palette().color(QPalette::Base);
        // Yellow panel: a light yellow.
        QVERIFY(gradeBase.red() > gradeBase.blue() && gradeBase.green() > gradeBase.blue());
        QCOMPARE(grades->palette().color(QPalette::Button), gradeBase);
        // The fonts are compared while the list is open, and it is closed again so that no popup
        // outlives the test.
        grades->showPopup();
        QCOMPARE(grades->view()->font().pixelSize(), grades->font().pixelSize());
        QCOMPARE(grades->view()->font().family(), grades->font().family());
        grades->hidePopup();
    }

    // From the main window during a word: Profi chosen and closed, and the word's next letters
    // score 10 and -20 at once, as the next word's do.
    void optionsButtonPutsTheGradeIntoForceAtOnce()
    {
        m_game->startWord();
        // Has to be queued before the click on bOptions, which returns only after the dialog has
        // closed. The choice and the closing run inside the event loop that the click starts.
        QTimer::singleShot(0, &dialog(), [this] {
            choose(dialog().cbGradeOfDifficulty, 2);
            dialog().bClose->click();
        });
        main().bOptions->click();
        QCOMPARE(settings().GradeOfDifficulty, 2);
        // 'x' is not in "house", so the open word already costs the new grade's 20 points.
        m_game->press(u'x');
        QCOMPARE(main().game().score(), -20);
        main().bStart->click(); // gives up
        m_game->startWord();
        m_game->press(u'x');
        // Giving up cost nothing and the score runs on from word to word: -20 and another miss
        // make -40, and the hit with 'h' adds 10 to give -30.
        QCOMPARE(main().game().score(), -40);
        m_game->press(u'h');
        QCOMPARE(main().game().score(), -30);
    }
};

// Supplies main() with the application object that widgets need. The moc file follows because a
// Q_OBJECT class defined in a .cpp file needs its generated code included after the class.
QTEST_MAIN(TestOptionsDialog)
#include "tst_options_dialog.moc"
