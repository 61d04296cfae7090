// A change of language, skin or picture set through the options dialog, with no word, a word
// open, a word won or a word lost: afterwards every window shows the game as the model holds
// it, and every skinned window the skin in force. Runs in a real window; a screenshot of each
// case lands in the build folder's screenshots/.

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/word_label.h"
#include "core/gallows.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "localisation/skin.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/profile_file.h"
#include "platform/text.h"
#include "support/msg_box_answerer.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

// Its five places hold four different letters, so the won case needs only o, t, e and r: the t
// fills two places at once.
const QString kWord = u"Otter"_s;
// Twelve letters that are not in the word: the default set's twelve misses.
const QString kMisses = u"abcdfghijklm"_s;

// A row's index is the skin number of the test data. The title is both the section name and the
// Current Skin value in skins.ini; the file is relative to the Skins folder, with the backslashes
// that the settings files use.
const struct
{
    const char16_t *title;
    const char16_t *file;
    const char16_t *background; // of the message box and the high-score window
} kSkins[] = {{u"Default", u"default\\skin.ini", u"default"},
              {u"Parchment", u"Parchment\\parchment.sfn", u"Parchment"},
              {u"Seaside", u"Seaside\\seaside.sfn", u"Seaside"}};

// Built with the program's own path functions, because the result is compared with the full path
// the main window reports.
QString skinPath(const test::ProgramFolder &folder, int skin)
{
    return resolvePath(joinPath(folder.file(u"Skins"_s), QString::fromUtf16(kSkins[skin].file)));
}

// Finds the button by its caption, not by its index, so it follows whatever letters the buttons
// show. QFAIL leaves only this helper: the calling test runs on, but counts as failed.
void pressLetter(TfMain &main, QChar letter)
{
    const QString caption = u'&' + letter.toUpper();
    for (TButton3D *b : main.LetterButtons) {
        if (b->text() == caption) {
            b->click();
            return;
        }
    }
    QFAIL(qPrintable(u"no button "_s + caption));
}

} // namespace

// Each data row names a skin, a moment of the game and a change. The test function brings the game
// to that moment, makes the change in the options dialog, then hands over to the two check
// functions, which compare the windows with the model and the skin file.
class TestChangesShowTheGame : public QObject
{
    Q_OBJECT

private:
    // Everything the main window shows of the model, checked against it.
    static void checkMainWindowShowsTheModel(TfMain &main, const QString &welcome,
                                             const QImage &pictureBefore)
    {
        const GameModel &game = main.game();
        const MessageTexts &texts = main.texts();
        // Whether there is a word and whether it is open are separate questions. A finished word
        // stays on show, so the welcome text is expected only before the first draw, while the
        // buttons below follow the open state.
        QCOMPARE(main.lWord->text(), game.hasWord() ? game.DisplayWord() : welcome);
        const bool open = game.isWordOpen();
        QCOMPARE(main.bStart->text(), open ? texts.TextGiveUp : texts.TextNextWord);
        QCOMPARE(main.bHint->isEnabled(), open);
        QCOMPARE(main.bWordList->isEnabled(), !open);
        QCOMPARE(main.bReset->isEnabled(), !open);
        QCOMPARE(main.LabelScore->Caption(), QString::number(game.score()));
        // The spaced "0 / 0" belongs to the time before the first word. Afterwards the counters
        // stand without spaces, such as 1/1 for a word won.
        QCOMPARE(main.LabelGame->Caption(),
                 game.hasWord() ? u"%1/%2"_s.arg(game.WordsWon()).arg(game.WordsPlayed())
                                : u"0 / 0"_s);
        // The model gives no number when no miss can be counted, and the label must then be empty;
        // the value is read only after that test.
        QCOMPARE(main.lMissesLeft->text(),
                 game.missesLeft() ? texts.missesLeft(*game.missesLeft()) : QString());
        for (TButton3D *b : main.LetterButtons) {
            // A letter button's caption is "&" and its letter.
            const LetterUse use = game.letterUse(toCodePoints(b->text().mid(1)).front());
            const TButton3D::Mark mark = use == LetterUse::Hit      ? TButton3D::Mark::Hit
                                         : use == LetterUse::Missed ? TButton3D::Mark::Missed
                                                                    : TButton3D::Mark::None;
            QCOMPARE(b->mark(), mark);
            // A closed word disables every letter, and an open one disables those already used,
            // whether hit or missed.
            QCOMPARE(b->isEnabled(), open && use == LetterUse::Unused);
        }
        // A set without the picture on show keeps the one before.
        const QString picture = GraphicFileName(game.GraphicPattern(), game.shownPicture());
        // Loaded with the control's own JPEG properties, since a picture decoded in another way
        // could differ in its pixels.
        QCOMPARE(main.FEJpeg1->picture(), fileExists(picture)
                                              ? loadPicture(picture, main.FEJpeg1->JPEGProperties())
                                              : pictureBefore);
    }

    // The skinned windows shown after the change wear the skin in force.
    static void checkDialogsWearTheSkin(ProgramWindows &w, test::MsgBoxAnswerer &answers)
    {
        const QString skin = w.fMain->skinFile();
        // Read straight from the skin file, so a box that still wears the skin before the change
        // fails the comparison.
        const QImage boxBackground = SkinSection(skin, u"fMsgBox"_s).picture(u"Background"_s);
        QImage shownBox;
        // The picture is taken while the box is open, which shows what the player sees and not
        // what the box holds later.
        answers.onShown = [&](TfMsgBox &box) { shownBox = box.PlasmaForm1->picture(); };
        w.fMsgBox->ShowMsgBox(u"Vorpex"_s, u"Look"_s, MsgNotice, false);
        QCOMPARE(shownBox, boxBackground);

        // Queued before the click that opens the window. It runs once an event loop turns, waits
        // until the window is on screen, and closes it.
        QTimer::singleShot(0, w.fHighScore.get(), [&] {
            QVERIFY(QTest::qWaitForWindowExposed(w.fHighScore.get()));
            w.fHighScore->bClose->click();
        });
        w.fMain->bHighscore->click();
        QCOMPARE(w.fHighScore->pfHighscore->picture(),
                 SkinSection(skin, u"fHighScore"_s).picture(u"Background"_s));
    }

private Q_SLOTS:
    // Three skins, four moments and three changes give 36 rows. The row's name, such as "Default,
    // no word, skin", also names its screenshot.
    void changeShowsTheGame_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("change");
        for (int skin = 0; skin < 3; ++skin) {
            for (const QString &moment : {u"no word"_s, u"word open"_s, u"won"_s, u"lost"_s}) {
                for (const QString &change : {u"language"_s, u"skin"_s, u"picture set"_s}) {
                    const QString name = QString::fromUtf16(kSkins[skin].title) + u", "_s + moment +
                                         u", "_s + change;
                    QTest::newRow(qPrintable(name)) << skin << moment << change;
                }
            }
        }
    }

    void changeShowsTheGame()
    {
        QFETCH(int, skin);
        QFETCH(QString, moment);
        QFETCH(QString, change);
        // Made before the windows, so that errors during their construction are recorded too.
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        // With one word in the list every draw gives the same word, and the fixed letters below
        // are sure to hit or miss.
        folder.write(u"english.lst"_s, kWord.toUtf8() + '\n');
        // The shipped letters file describes the shipped list, which has just been replaced.
        QFile::remove(folder.file(u"english.ini"_s));
        folder.write(u"vorpex20.ini"_s, "[General]\nLanguage File=english.lng\n");
        // Writes the skin list with this row's skin as the current one, then a section for each
        // skin, so the dialog can offer the other two.
        QByteArray list =
            "[General]\r\nCurrent Skin=" + QString::fromUtf16(kSkins[skin].title).toUtf8() + "\r\n";
        for (const auto &s : kSkins) {
            list += '[' + QString::fromUtf16(s.title).toUtf8() +
                    "]\r\nFilename=" + QString::fromUtf16(s.file).toUtf8() + "\r\n";
        }
        folder.write(u"Skins/skins.ini"_s, list);

        ProgramWindows w;
        TfMain &main = *w.fMain;
        // Checks the starting point: with another skin in force, the change of skin below could be
        // no change at all.
        QCOMPARE(main.skinFile(), skinPath(folder, skin));
        // Has to exist before the first letter is pressed, because winning or losing opens a box
        // that somebody must answer.
        test::MsgBoxAnswerer answers(w.fMsgBox.get());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.game().seedRandom(7);

        if (moment != u"no word") {
            main.bStart->click();
            QVERIFY(main.game().isWordOpen());
            if (moment == u"word open") {
                // One hit and one miss, so the change has to preserve both kinds of mark.
                pressLetter(main, u't');
                pressLetter(main, u'x');
            } else if (moment == u"won") {
                for (QChar c : u"oter"_s)
                    pressLetter(main, c);
            } else {
                // One hit first, then the twelve misses: the lost word also has a letter marked as
                // right.
                pressLetter(main, u'o');
                for (QChar c : kMisses)
                    pressLetter(main, c);
            }
            QCOMPARE(main.game().isWordOpen(), moment == u"word open");
            // The player answers the notice of the word's end before anything else.
            QTRY_VERIFY(!main.pendingBoxes().isBusy());
        }

        // Kept for the case where the new picture set has no picture of the number on show.
        const QImage pictureBefore = main.FEJpeg1->picture();
        // The change, made in the options dialog as a player makes it.
        const int otherSkin = (skin + 1) % 3;
        // Queued before the options button is clicked, so that the change is made while the dialog
        // is open; the last step closes it.
        QTimer::singleShot(0, w.fOptions.get(), [&] {
            TfOptions &o = *w.fOptions;
            QVERIFY(QTest::qWaitForWindowExposed(&o));
            if (change == u"language") {
                for (int i = 0; i < o.languages().size(); ++i) {
                    if (o.languages()[i].fileName == u"german.lng") {
                        o.cbLanguage->setCurrentIndex(i);
                        // Qt sends activated only for a choice by the user, not for
                        // setCurrentIndex, so the test emits it as a click on the list would.
                        Q_EMIT o.cbLanguage->activated(i);
                    }
                }
            } else if (change == u"skin") {
                const QRect row = o.clbSkins->itemRect(otherSkin);
                // The click goes to the viewport because the row's rectangle is in its
                // coordinates.
                QTest::mouseClick(o.clbSkins->viewport(), Qt::LeftButton, {},
                                  QPoint(5, row.center().y()));
                // The picture-set list takes the new skin's check marks at once.
                QCOMPARE(o.checkedBitmap(), SkinSection(skinPath(folder, otherSkin), u"fOptions"_s)
                                                .picture(u"Bitmap.Checked"_s));
            } else {
                // The sets exclude each other: the first loses its check mark before the second
                // gets one, and the signal then reports the choice.
                o.clbgraphics->setChecked(0, false);
                o.clbgraphics->setChecked(1, true);
                Q_EMIT o.clbgraphics->itemChecked(1);
            }
            o.bClose->click();
        });
        main.bOptions->click();

        // Only the setting this row changes may differ. The other two are compared with their
        // starting values, so a change that disturbs them fails as well.
        const QString languageFile =
            folder.file(change == u"language" ? u"german.lng"_s : u"english.lng"_s);
        QCOMPARE(main.languageFile(), languageFile);
        QCOMPARE(main.skinFile(), skinPath(folder, change == u"skin" ? otherSkin : skin));
        QCOMPARE(main.game().GraphicSection(),
                 change == u"picture set" ? u"Graphic 2"_s : u"Graphic 1"_s);
        // Taken from the language file now in force, so before the first word a change of language
        // must also translate the welcome text.
        const QString welcome =
            ProfileFile(languageFile)
                .readString(u"Translations"_s, u"fMain.lWord.Caption"_s, u"Vorpex (Version 2.0)"_s);
        checkMainWindowShowsTheModel(main, welcome, pictureBefore);

        // QPixmap::save does not make folders, so the folder has to be there first.
        QDir().mkpath(QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots"));
        const QString shot = QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots/changes ") +
                             QString::fromLatin1(QTest::currentDataTag()) + u".png"_s;
        main.grab().save(shot);

        checkDialogsWearTheSkin(w, answers);
        // Checked last, so that errors from the dialogs opened just before count too.
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }
};

QTEST_MAIN(TestChangesShowTheGame)
#include "tst_changes_show_the_game.moc"
