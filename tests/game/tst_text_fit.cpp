// Every text of every window, in each shipped language and skin, laid out in the fonts the
// windows use: each must show whole in its room, or be a text that can be longer than any room
// (a name, a path, an e-mail address) and show elided. A screenshot of each window lands in the
// build folder's screenshots/text fit/.

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/highscore3d.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/panel3d.h"
#include "controls/word_label.h"
#include "core/gallows.h"
#include "core/statistics_texts.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_picture_sets.h"
#include "dialogs/options_skins.h"
#include "dialogs/skin_list.h"
#include "dialogs/splash.h"
#include "dialogs/statistics_page.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "game/result_banner.h"
#include "game/window_scale.h"
#include "localisation/skin.h"
#include "platform/fonts.h"
#include "support/msg_box_answerer.h"
#include "support/test_support.h"
#include "support/text_fit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

// A row's index is the "language" column of the tests below. The first row has an empty file name:
// prepareFolder then removes the language files of all the others and leaves the setting empty.
const struct
{
    const char16_t *file;
    const char16_t *name;
} kLanguages[] = {{u"", u"Built-in"},
                  {u"english.lng", u"English"},
                  {u"german.lng", u"German"},
                  {u"danish.lng", u"Danish"},
                  {u"swedish.lng", u"Swedish"},
                  {u"noregian.lng", u"Norwegian"},
                  {u"italian.lng", u"Italian"},
                  {u"french.lng", u"French"},
                  {u"spanish.lng", u"Spanish"},
                  {u"portuguese.lng", u"Portuguese"},
                  {u"dutch.lng", u"Dutch"},
                  {u"polish.lng", u"Polish"},
                  {u"ukrainian.lng", u"Ukrainian"},
                  {u"russian.lng", u"Russian"},
                  {u"greek.lng", u"Greek"}};

// The title serves both as the section name in skins.ini and as the value of Current Skin, so the
// two always agree. The index is the "skin" column of the tests.
const struct
{
    const char16_t *title;
    const char16_t *file;
} kSkins[] = {{u"Default", u"default\\skin.ini"},
              {u"Parchment", u"Parchment\\parchment.sfn"},
              {u"Seaside", u"Seaside\\seaside.sfn"}};

// checkEveryText chooses its branch by these names. fSplash has no comparison of its own and takes
// the last else, so a name added here needs a branch there.
const char *const kWindows[] = {"fMain", "fOptions", "fHighScore", "fMsgBox", "fSplash"};

const QString kWord = u"Quiz"_s;

// Player data longer than any column: they must end in "…".
const QString kLongName = u"Zoë Müller-Lüdenscheidt the Third"_s;
// Fills the folder with the shipped files and then overwrites or removes what the tests need to
// control. The skin is an index into kSkins, and a windowSize of 0 is written to the settings like
// any other size. The callers run it before they make ProgramWindows.
void prepareFolder(const test::ProgramFolder &folder, const QString &language, int skin,
                   int windowSize = 0)
{
    test::copyShippedProgramFolder(folder);
    if (language.isEmpty()) {
        for (const auto &l : kLanguages) {
            if (*l.file)
                QFile::remove(folder.file(QString::fromUtf16(l.file)));
        }
    }
    // An imported set keeps its folder: a long one ends in "…" in the list.
    const QString longFolder = folder.file(u"sets/Zoë Müller-Lüdenscheidt's picture sets/"_s);
    // The folder has to exist before the copying, since QFile::copy creates no directories.
    QDir().mkpath(longFolder);
    for (const QFileInfo &picture :
         QDir(folder.file(u"sets/chalkboard"_s)).entryInfoList(QDir::Files))
        QFile::copy(picture.filePath(), longFolder + picture.fileName());
    // Graphic 3 combines the long player name, the long folder and a long e-mail address, so the
    // list of picture sets has one row where each part is longer than usual.
    folder.write(u"vorpex20.ini"_s,
                 (u"[General]\r\nLanguage File="_s + language +
                  u"\r\nDefault Graphic=Graphic 1\r\n"
                  "[Graphic 1]\r\nName=Hangman 1\r\nFilename=images\\hang*.jpg\r\n"
                  "Author Name=Vorpex Team\r\nAuthor E-Mail=team@vorpex.example\r\n"
                  "[Graphic 2]\r\nName=Hangman 2\r\nFilename=images\\hang1*.jpg\r\n"
                  "Author Name=Vorpex Team\r\nAuthor E-Mail=team@vorpex.example\r\n"
                  "[Graphic 3]\r\nName="_s +
                  kLongName + u"'s chalkboard\r\nFilename="_s + longFolder +
                  u"chalk*.jpg\r\nAuthor Name="_s + kLongName +
                  u"\r\nAuthor E-Mail=zoe.mueller-luedenscheidt@example.org\r\n"_s +
                  u"[Options]\r\nWindowSize="_s + QString::number(windowSize) + u"\r\n"_s)
                     .toUtf8());
    // One word, so that a test knows which letters miss.
    for (const auto &l : kLanguages) {
        // The built-in row names no file, so no word list can be derived from it. For german.lng
        // the loop writes german.lst with the one word and removes german.ini. This is done for
        // every language in the table, not just the chosen one.
        if (!*l.file)
            continue;
        const QString words = QString::fromUtf16(l.file).replace(u".lng"_s, u".lst"_s);
        folder.write(words, kWord.toUtf8() + '\n');
        QFile::remove(folder.file(QString(words).replace(u".lst"_s, u".ini"_s)));
    }
    // The current skin is named by title, and the sections added below must contain that same
    // title.
    QByteArray list =
        "[General]\r\nCurrent Skin=" + QString::fromUtf16(kSkins[skin].title).toUtf8() + "\r\n";
    for (const auto &s : kSkins) {
        list += '[' + QString::fromUtf16(s.title).toUtf8() +
                "]\r\nAuthor=Vorpex Team\r\nFilename=" + QString::fromUtf16(s.file).toUtf8() +
                "\r\n";
    }
    folder.write(u"Skins/skins.ini"_s, list);
    // Each of the four grades, score.nf0 to score.nf3, gets one entry with the long name and one
    // with a short name, so elided and whole rows both occur in every list.
    for (int grade = 0; grade < 4; ++grade)
        folder.write(u"score.nf"_s + QString::number(grade),
                     (kLongName + u"|12/14|1234|\r\nAnn|1/1|30|\r\n"_s).toUtf8());
}

QString screenshotFolder()
{
    // mkpath also succeeds when the folder is already there, so each screenshot can ask for it
    // again.
    const QString folder = QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots/text fit");
    QDir().mkpath(folder);
    return folder;
}

void screenshot(QWidget *window, const QString &name)
{
    // grab() renders the widget itself rather than the screen, so windows lying over it do not
    // appear in the picture. A later run overwrites the picture of the same name.
    window->grab().save(screenshotFolder() + u'/' + name + u".png"_s);
}

} // namespace

// The static check functions each walk one window and hand its texts to a TextFitCheck, which
// collects misfits instead of stopping at the first. checkEveryText sets up a program folder and
// windows, picks the check function for the window under test and judges the collected result at
// its end. The data functions supply the combinations.
class TestTextFit : public QObject
{
    Q_OBJECT

private:
    static void checkMain(test::TextFitCheck &check, TfMain &main)
    {
        // Runs both before a word and at its last miss, so it must not depend on the state of the
        // game. lMissesLeft and lWord are left out of the sweep below because they are checked
        // separately with their own texts and fonts.
        const QString w = u"fMain"_s;
        const MessageTexts &texts = main.texts();
        for (QObject *c : main.components()) {
            if (auto *l = qobject_cast<QLabel *>(c);
                l && l != main.lMissesLeft && l != static_cast<QLabel *>(main.lWord))
                check.label(w, l);
            if (auto *b = qobject_cast<TButton3D *>(c))
                check.button(w, b);
            if (auto *p = qobject_cast<TPanel3D *>(c))
                check.panel(w, p);
        }
        // The button carries one of these two captions at a time, so both are tried whichever one
        // shows now.
        check.button(w, main.bStart, texts.TextNextWord);
        check.button(w, main.bStart, texts.TextGiveUp);
        // The welcome shrinks to fit the word's strip; it must fit at the smallest size.
        check.fitted(w, main.lWord->objectName(),
                     FittedText{main.lWord->text(), main.lWord->fittedRect(),
                                main.lWord->fittedFont(), Qt::AlignCenter});
        // Every count a set of up to a hundred pictures can leave.
        for (int left = 1; left < 100; ++left)
            check.label(w, main.lMissesLeft, texts.missesLeft(left));
    }

    static void checkOptions(test::TextFitCheck &check, TfOptions &o)
    {
        // Runs once for the first page of the dialog and again after bMore, so the component sweep
        // sees the dialog in both states.
        const QString w = u"fOptions"_s;
        for (QObject *c : o.components()) {
            if (auto *l = qobject_cast<QLabel *>(c))
                check.label(w, l);
            if (auto *b = qobject_cast<TButton3D *>(c))
                check.button(w, b);
            if (auto *x = qobject_cast<QCheckBox *>(c))
                check.button(w, x);
        }
        check.comboBox(w, o.cbGradeOfDifficulty);
        check.openList(w, o.cbGradeOfDifficulty);

        const QString languages = o.cbLanguage->objectName();
        // These lines are drawn from languageLineTexts, not by a plain item text. The same
        // function is asked for the closed box and, further down, for each row of the open list,
        // only with another rectangle.
        for (const FittedText &t : o.languageLineTexts(o.cbLanguage->currentIndex(),
                                                       o.cbLanguage->currentLineRect()))
            check.fitted(w, languages, t);
        check.openList(w, o.cbLanguage);
        // The list has to be open while visualRect is read, so that the rows have the width they
        // really open to.
        o.cbLanguage->showPopup();
        QAbstractItemView *view = o.cbLanguage->listView();
        for (int i = 0; i < o.cbLanguage->count(); ++i) {
            const QRect row = view->visualRect(view->model()->index(i, 0));
            for (const FittedText &t : o.languageLineTexts(i, row))
                check.fitted(w, languages + u" (open)"_s, t);
        }
        o.cbLanguage->hidePopup();

        // The rectangle comes from the list box and the texts from the object that fills the rows,
        // so a change to either one is measured here.
        for (int row = 0; row < o.clbgraphics->count(); ++row) {
            for (const FittedText &t :
                 o.pictureSets().rowTexts(row, o.clbgraphics->textRect(row), true))
                check.fitted(w, o.clbgraphics->objectName(), t);
        }
        for (int row = 0; row < o.clbSkins->count(); ++row) {
            for (const FittedText &t : o.skins().rowTexts(row, o.clbSkins->textRect(row), true))
                check.fitted(w, o.clbSkins->objectName(), t);
        }
    }

    static void checkHighScores(test::TextFitCheck &check, TfHighScore &h)
    {
        // Leaves the grade box on index 1, whatever it went through, because the screenshot is
        // taken after this returns.
        const QString w = u"fHighScore"_s;
        check.label(w, h.lCaption);
        check.button(w, h.bClose);
        const QString grades = h.cbDifficulty->objectName();
        check.openList(w, h.cbDifficulty);
        // As with the languages, the rows are measured while the list is open and closed again
        // before the grades are switched.
        h.cbDifficulty->showPopup();
        QAbstractItemView *view = h.cbDifficulty->listView();
        for (int grade = 0; grade < h.cbDifficulty->count(); ++grade) {
            const QRect row = view->visualRect(view->model()->index(grade, 0));
            for (const FittedText &t : h.difficultyLineTexts(grade, row))
                check.fitted(w, grades + u" (open)"_s, t);
        }
        h.cbDifficulty->hidePopup();
        for (int grade = 0; grade < h.cbDifficulty->count(); ++grade) {
            h.cbDifficulty->setCurrentIndex(grade);
            // The handler is called directly after the index is set, so that the table holds this
            // grade's entries before shownTexts() is read.
            h.cbDifficultyChange();
            for (const FittedText &t :
                 h.difficultyLineTexts(grade, h.cbDifficulty->currentLineRect()))
                check.fitted(w, grades, t);
            for (const FittedText &t : h.HighScore3D->shownTexts())
                check.fitted(w, h.HighScore3D->objectName(), t);
        }
        // Back to the grade in force, as the window opens.
        h.cbDifficulty->setCurrentIndex(1);
        // Needed again after the index is put back; otherwise the table could still show the last
        // grade of the loop.
        h.cbDifficultyChange();
        check.button(w, h.bStatistics);
        // The empty list's line, whether or not this grade's list is empty.
        check.label(w, h.lEmpty, h.lEmpty->text());
    }

    // The statistics page with every figure in five digits, and the chart of a picture set
    // of twelve misses.
    static void checkStatistics(test::TextFitCheck &check, TfHighScore &h)
    {
        // Called once with nothing recorded and once with figures, so both the empty page and the
        // filled one are covered.
        const QString w = u"fHighScore"_s;
        check.button(w, h.bStatistics);
        check.button(w, h.bReset);
        for (int index = 0; index < h.cbDifficulty->count(); ++index) {
            // The choice in the box decides what the page shows, so the labels are gathered anew
            // for each index.
            h.cbDifficulty->setCurrentIndex(index);
            h.cbDifficultyChange();
            for (const FittedText &t :
                 h.difficultyLineTexts(index, h.cbDifficulty->currentLineRect()))
                check.fitted(w, h.cbDifficulty->objectName(), t);
            for (QLabel *l : h.StatisticsPage->findChildren<QLabel *>()) {
                // Labels hidden for this choice are passed over, as nobody can see whether their
                // text fits.
                if (l->isVisible())
                    check.label(w, l, l->text());
            }
        }
    }

    static void checkMsgBox(test::TextFitCheck &check, TfMsgBox &box)
    {
        // The message is judged twice: first whether its wrapped lines hold all of it, from the
        // whole flag of messageLines, then whether the label has room for what it shows.
        const QString w = u"fMsgBox"_s;
        check.label(w, box.lCaption);
        check.wrapped(w, box.lText->objectName(), box.message(),
                      box.messageLines(box.message()).whole);
        check.label(w, box.lText);
        for (TButton3D *b : {box.Button1, box.Button2}) {
            // isVisibleTo asks whether the button would show when the box does, so a one-button
            // notice skips its second button and the answer does not depend on the box being on
            // screen.
            if (b->isVisibleTo(&box))
                check.button(w, b);
        }
    }

    static void checkSplash(test::TextFitCheck &check, TfSplash &s)
    {
        // The splash has no texts drawn by code of its own here, so the sweep over labels and
        // buttons is the whole check.
        const QString w = u"fSplash"_s;
        for (QObject *c : s.components()) {
            if (auto *l = qobject_cast<QLabel *>(c))
                check.label(w, l);
            if (auto *b = qobject_cast<TButton3D *>(c))
                check.button(w, b);
        }
    }

    // Every question and notice the program asks or gives, in the box as it shows them.
    static void askEverything(ProgramWindows &p, test::TextFitCheck &check, const QString &shots)
    {
        // Needs the options dialog already given its settings and shown once, because its texts
        // and button captions are used below. checkEveryText does that before the call.
        const MessageTexts &m = p.fMain->texts();
        const OptionsTexts o = p.fOptions->texts();
        const QString title = u"Vorpex v2.0"_s;
        // The answerer has to exist before the first box opens, as it is what closes each box and
        // lets the loop below go on.
        test::MsgBoxAnswerer answers(p.fMsgBox.get());
        int shown = 0;
        // Runs while a box is up, which is the only time its layout can be measured. It captures
        // locals by reference; they outlive every box opened in this function.
        answers.onShown = [&](TfMsgBox &box) {
            checkMsgBox(check, box);
            screenshot(&box, shots + u" "_s + QString::number(++shown));
        };
        // Texts with a file name or a count are built with sample values, such as graphicsAdded(1)
        // and graphicsAdded(12), because one and many may be worded differently.
        const struct
        {
            QString caption;
            QString text;
            int mode;
        } asked[] = {
            {m.CapNewGame, m.MsgNewGame, MsgYesNo},
            {m.CapQuit, m.MsgQuit, MsgYesNo},
            {m.CapQuit, m.MsgQuitUnsaved, MsgYesNo},
            {m.CapLost, m.MsgLost, MsgLostNotice},
            {m.CapWon, m.MsgWon, MsgWonNotice},
            {title, m.MsgEmptyList, MsgNotice},
            {title, m.MsgNoWordFits, MsgNotice},
            {title,
             noPicturesNotice(p.fMain->languageFile(), p.session->settingsFile(), u"Graphic 1"_s,
                              u"images\\hang*.jpg"_s),
             MsgNotice},
            {o.CapError, o.MsgSelectFirst, MsgNotice},
            {o.CapError, o.MsgLastSkin, MsgNotice},
            {o.CapQuestion, o.MsgDeleteQuestion, MsgYesNo},
            {p.fOptions->bImport->text(), o.graphicsAdded(1), MsgNotice},
            {p.fOptions->bImport->text(), o.graphicsAdded(12), MsgNotice},
            {p.fOptions->bExport->text(), o.created(u"chalkboard.hgf"_s), MsgNotice},
            {p.fOptions->bExport->text(), o.addedTo(u"chalkboard.hgf"_s), MsgNotice},
            {o.CapError, o.notExchangeFile(u"english.lst"_s), MsgNotice},
            {p.fOptions->bImportSkin->text(), u' ' + o.MsgSkinAdded, MsgNotice},
            {p.fOptions->bImportSkin->text(), o.skinTitleRefused(u"seaside.sfn"_s), MsgNotice},
            {p.fOptions->bImportSkin->text(),
             skinImportNotice(p.fMain->languageFile(),
                              SkinImport(SkinImport::Outcome::TitleTaken, u"Parchment"_s),
                              u"parchment2.sfn"_s),
             MsgNotice},
            {o.CapError,
             skinFaultNotice(p.fMain->languageFile(), SkinEntry{u"Parchment"_s, {}, {}, {}, {}},
                             SkinFault{SkinFault::Kind::TooLarge, u"parchment.sfn"_s}),
             MsgNotice},
        };
        for (const auto &a : asked)
            p.fMsgBox->ShowMsgBox(a.caption, a.text, a.mode, true);
        const StatisticsTexts st = StatisticsTexts::read(p.fMain->languageFile());
        p.fMsgBox->ShowMsgBox(o.CapQuestion, st.ResetQuestion, MsgYesNo, true);
        p.fMsgBox->ShowMsgBox(title,
                              st.fileReset(u"/home/player/.local/share/vorpex/statistics.json"_s),
                              MsgNotice, true);
        // The widest prompt: a five-digit score in tenth place of the grade of the longest name.
        QString longestGrade;
        // The longest grade is found by its width in the box's own font, not by its number of
        // letters, since a shorter word with wide letters can take more room. The search starts
        // from an empty text of width 0.
        for (int g = 0; g < p.fOptions->cbGradeOfDifficulty->count(); ++g) {
            const QString grade = p.fOptions->cbGradeOfDifficulty->itemText(g);
            if (textWidth(p.fMsgBox->lText->font(), grade) >
                textWidth(p.fMsgBox->lText->font(), longestGrade))
                longestGrade = grade;
        }
        // Queued before the call because the box is already waiting for its answer once
        // ShowInputBox runs.
        answers.queue(test::MsgBoxAnswerer::SecondButton);
        // Places count from 0 here, so 9 is the tenth.
        p.fMsgBox->ShowInputBox(m.CapTop10, st.rank(99999, 9, longestGrade), QString());
        // Three boxes are shown besides the table: the reset question, the notice about the
        // statistics file and the score prompt. A box that never came up would make the count fall
        // short. A new box added above must be counted here too.
        QCOMPARE(shown, int(std::size(asked)) + 3);

        // Comes after the count and is not part of it. It is checked and pictured directly after
        // the call and then hidden by hand, since no button press ends it here.
        p.fMsgBox->ShowProgressBox(title, m.MsgLoadingWordList, 100, false);
        checkMsgBox(check, *p.fMsgBox);
        screenshot(p.fMsgBox.get(), shots + u" progress"_s);
        p.fMsgBox->hide();
    }

    // Opens a file dialog through its button, as the player does; the dialog is looked at
    // while it is open and then cancelled.
    static void lookAtFileDialog(QWidget *owner, QAbstractButton *button, const QString &shot,
                                 const std::function<void(QFileDialog &)> &look)
    {
        // Set from inside the timer's function. It proves that a dialog really opened; without it
        // a button that does nothing would pass unnoticed.
        bool seen = false;
        // The timer is started before the click because the click does not return until the dialog
        // is closed. The function then runs inside the dialog's own event loop.
        QTimer::singleShot(0, owner, [&] {
            for (QFileDialog *d : owner->findChildren<QFileDialog *>()) {
                // The owner may still have dialogs among its children from an earlier look, so
                // only the visible one counts.
                if (!d->isVisible())
                    continue;
                seen = true;
                // A failed QCOMPARE inside look returns from look alone, so the dialog is still
                // pictured and cancelled.
                look(*d);
                screenshot(d, shot);
                // Closes the dialog and so lets the waiting click() return; without it the test
                // would hang.
                d->reject();
            }
        });
        button->click();
        QVERIFY(seen);
    }

    // The file dialogs name their file types in the game's language and take their title
    // from the button that opens them.
    static void checkFileDialogs(ProgramWindows &p, const QString &shot)
    {
        TfMain &main = *p.fMain;
        const MessageTexts &m = main.texts();
        // The title is compared with the button's caption as it stands in the chosen language, so
        // no translation is repeated in the test.
        lookAtFileDialog(&main, main.bWordList, shot + u" word list"_s, [&](QFileDialog &d) {
            QCOMPARE(d.windowTitle(), main.bWordList->text());
            QCOMPARE(d.nameFilters(), m.wordListFilters());
        });
        TfOptions &o = *p.fOptions;
        // The settings in force are handed over before the dialog is shown, and its texts are read
        // only after that, so that they are in the game's language.
        o.setInForce(ProgramWindows::optionsInForce(main));
        o.show();
        const OptionsTexts texts = o.texts();
        lookAtFileDialog(&o, o.bImport, shot + u" import"_s, [&](QFileDialog &d) {
            QCOMPARE(d.windowTitle(), o.bImport->text());
            QCOMPARE(d.nameFilters(), QStringList{texts.graphicsFilter()});
        });
        // Row 0 is made current before Export is clicked, so that there is a picture set to
        // export.
        o.clbgraphics->setCurrentRow(0);
        lookAtFileDialog(&o, o.bExport, shot + u" export"_s, [&](QFileDialog &d) {
            QCOMPARE(d.windowTitle(), o.bExport->text());
            QCOMPARE(d.nameFilters(), QStringList{texts.graphicsFilter()});
        });
        lookAtFileDialog(&o, o.bImportSkin, shot + u" skin import"_s, [&](QFileDialog &d) {
            QCOMPARE(d.windowTitle(), o.bImportSkin->text());
            QCOMPARE(d.nameFilters(), QStringList{texts.skinsFilter()});
        });
        o.hide();
    }

private Q_SLOTS:
    // The check itself, on a small window of its own: it names what is cut and passes what
    // shows whole or elided.
    void checkNamesWhatDoesNotFit_data()
    {
        // An empty misfit means the layout must pass; otherwise it is the object name that the one
        // report has to give.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("misfit");
        QTest::newRow("label that fits") << u"fits"_s << QString();
        QTest::newRow("label narrower than its text") << u"narrow"_s << u"lNarrow"_s;
        QTest::newRow("label running into a neighbour") << u"neighbour"_s << u"lBeside"_s;
        QTest::newRow("label past its panel's edge") << u"edge"_s << u"lEdge"_s;
        QTest::newRow("right-aligned label past its panel's edge") << u"right"_s << u"lRight"_s;
        QTest::newRow("button caption") << u"button"_s << u"bWide"_s;
        QTest::newRow("drawn text cut") << u"cut"_s << u"rows"_s;
        QTest::newRow("drawn text elided") << u"elided"_s << QString();
        QTest::newRow("message beyond its lines") << u"message"_s << u"lText"_s;
    }
    void checkNamesWhatDoesNotFit()
    {
        QFETCH(QString, layout);
        QFETCH(QString, misfit);
        // The window is never shown. The panel is destroyed before it, and the labels and buttons
        // made with new belong to the panel.
        QWidget window;
        window.resize(300, 200);
        QWidget panel(&window);
        panel.setGeometry(10, 10, 200, 100);
        const QFont font = designFont(11);
        auto label = [&](const char16_t *name, const QString &text, QRect at,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
            // The rectangle is in the panel's coordinates, and the panel is 200 by 100. A label
            // can therefore be wide enough for its text and still run out of the panel.
            auto *l = new QLabel(text, &panel);
            l->setObjectName(QString::fromUtf16(name));
            l->setFont(font);
            l->setAlignment(align);
            l->setGeometry(at);
            return l;
        };
        test::TextFitCheck check(u"Test"_s, u"Plain"_s);
        if (layout == u"fits") {
            check.label(u"w"_s, label(u"lFits", u"Name:"_s, {8, 8, 100, 13}));
        } else if (layout == u"narrow") {
            check.label(u"w"_s, label(u"lNarrow", u"Minimum length"_s, {8, 8, 73, 13}));
        } else if (layout == u"neighbour") {
            // The label starts at 8 and is 160 wide, but the line edit covers 60 to 110 at the
            // same height. That leaves 52 pixels before the neighbour.
            auto *box = new QLineEdit(&panel);
            box->setGeometry(60, 5, 50, 21);
            check.label(u"w"_s,
                        label(u"lBeside", u"Points for a right letter:"_s, {8, 8, 160, 13}));
        } else if (layout == u"edge") {
            // The label reaches from 150 to 300 while the panel ends at 200, so only 50 of its 150
            // pixels can be seen.
            check.label(u"w"_s, label(u"lEdge", u"A caption near the edge"_s, {150, 40, 150, 13}));
        } else if (layout == u"right") {
            // The label spans -60 to 140 and its text ends at the right, so a text wider than 140
            // pixels starts outside the panel's left edge.
            check.label(u"w"_s, label(u"lRight", u"Punkte für einen richtigen Buchstaben:"_s,
                                      {-60, 60, 200, 13}, Qt::AlignRight | Qt::AlignTop));
        } else if (layout == u"button") {
            auto *b = new TButton3D(u"Exportieren ..."_s, &panel);
            b->setObjectName(u"bWide"_s);
            b->setFont(designFont(11, true));
            b->setGeometry(0, 0, 70, 38);
            check.button(u"w"_s, b);
        } else if (layout == u"cut" || layout == u"elided") {
            // Both layouts use the same text in the same 60 pixels. Only the elide mode differs,
            // and it alone decides whether the text counts as a misfit.
            check.fitted(u"w"_s, u"rows"_s,
                         {u"team@vorpex.example"_s, QRect(0, 0, 60, 16), font,
                          Qt::AlignLeft | Qt::AlignTop,
                          layout == u"cut" ? Qt::ElideNone : Qt::ElideRight});
        } else {
            const QString text =
                u"A question far too long for the two lines of a message box, "
                u"however its words are broken into lines, and then some more words to be sure"_s;
            // wrapToBox breaks the text for a room of 265 by 34, and its whole flag tells whether
            // everything found a place.
            check.wrapped(u"w"_s, u"lText"_s, text, wrapToBox(text, font, {265, 34}).whole);
        }
        // Each layout makes exactly one check. Without this, a layout that checked nothing would
        // pass as one that fits.
        QCOMPARE(check.looked(), 1);
        if (misfit.isEmpty()) {
            QVERIFY2(check.misfits().isEmpty(), qPrintable(check.misfits().join(u'\n')));
            return;
        }
        QCOMPARE(check.misfits().size(), 1);
        const QString report = check.misfits().first();
        // For the narrow label the report has to begin with "w lNarrow (Test, Plain)": window,
        // control, then the language and skin given to the constructor.
        QVERIFY2(report.startsWith(u"w "_s + misfit + u" (Test, Plain)"_s), qPrintable(report));
        // A wrapped message is judged by a flag alone, so its report has no widths to name.
        if (layout != u"message")
            QVERIFY2(report.contains(u" needs "_s) && report.contains(u" px, has "_s),
                     qPrintable(report));
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("skin");
        // Five windows, fifteen languages and three skins make 225 rows. Each row builds its own
        // folder and windows, so none depends on another.
        for (const char *window : kWindows) {
            for (int language = 0; language < int(std::size(kLanguages)); ++language) {
                for (int skin = 0; skin < int(std::size(kSkins)); ++skin) {
                    // The name, such as "fMain, German, Seaside", is what selects a single row on
                    // the command line and what a failure is reported under.
                    const QString name = QString::fromLatin1(window) + u", "_s +
                                         QString::fromUtf16(kLanguages[language].name) + u", "_s +
                                         QString::fromUtf16(kSkins[skin].title);
                    QTest::newRow(qPrintable(name))
                        << QString::fromLatin1(window) << language << skin;
                }
            }
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, window);
        QFETCH(int, language);
        QFETCH(int, skin);
        // A size of 0 goes into the settings as WindowSize=0 and adds nothing to the screenshot's
        // name.
        checkEveryText(window, language, skin, 0);
    }

    // The windows drawn larger lay their texts out again at the larger fonts: each must fit
    // there too.
    void everyTextFitsAtLargerSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("size");
        // The same combinations at two sizes make 450 rows; the size ends the row's name, as in
        // "fMain, German, Seaside, 150 %".
        for (const int size : {150, 200}) {
            for (const char *window : kWindows) {
                for (int language = 0; language < int(std::size(kLanguages)); ++language) {
                    for (int skin = 0; skin < int(std::size(kSkins)); ++skin) {
                        const QString name = QString::fromLatin1(window) + u", "_s +
                                             QString::fromUtf16(kLanguages[language].name) +
                                             u", "_s + QString::fromUtf16(kSkins[skin].title) +
                                             u", "_s + QString::number(size) + u" %"_s;
                        QTest::newRow(qPrintable(name))
                            << QString::fromLatin1(window) << language << skin << size;
                    }
                }
            }
        }
    }

    void everyTextFitsAtLargerSizes()
    {
        QFETCH(QString, window);
        QFETCH(int, language);
        QFETCH(int, skin);
        QFETCH(int, size);
        // Their own run gives them a screen that holds every window at 200 % (tests/CMakeLists.txt);
        // on a smaller one the open lists would leave the screen with the windows.
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The reported height is multiplied by the window scale to get back to real pixels: at a
        // scale of 200 a height of 720 gives 1440 and runs, while 600 gives 1200 and is skipped.
        if (screen->geometry().height() * windowScale() / 100 < 1440)
            QSKIP("checked on a screen of 2560 x 1440");
        checkEveryText(window, language, skin, size);
        // A failed check inside checkEveryText only leaves that function, so the outcome has to be
        // asked for here. The ratio is then compared to prove that the size took effect: 150 must
        // give 1.5, or the run measured the windows at some other size.
        if (!QTest::currentTestFailed())
            QCOMPARE(qApp->devicePixelRatio(), size / 100.0);
    }

private:
    // Shared by both tests above. It stands outside the slots, since Qt Test would run a private
    // slot as a test of its own.
    void checkEveryText(const QString &window, int language, int skin, int size)
    {
        // The order of these locals matters: the windows are made after the folder is filled, and
        // they are destroyed before the folder and the error recorder are.
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        prepareFolder(folder, QString::fromUtf16(kLanguages[language].file), skin, size);

        ProgramWindows p;
        TfMain &main = *p.fMain;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Without a word list no word could be opened for the last-miss check further down.
        QVERIFY(main.game().hasWordList());

        // One check collects the misfits of all steps, so a failing row lists everything that does
        // not fit.
        test::TextFitCheck check(QString::fromUtf16(kLanguages[language].name),
                                 QString::fromUtf16(kSkins[skin].title));
        // Gives for example "fMain German Seaside 150"; the steps below add their own endings so
        // that no picture overwrites another.
        const QString shot = window + u" "_s + QString::fromUtf16(kLanguages[language].name) +
                             u" "_s + QString::fromUtf16(kSkins[skin].title) +
                             (size ? u" "_s + QString::number(size) : QString());
        if (window == u"fMain") {
            checkMain(check, main);
            screenshot(&main, shot);
            // A word at its last allowed miss.
            main.bStart->click();
            // The letters below only count as misses while a word is open.
            QVERIFY(main.game().isWordOpen());
            // Clicks letters that are not in the word until one miss is left. The count is tested
            // before each click, so the word is never lost by one click too many. The letter is
            // the last character of the button's text and is compared regardless of case.
            for (TButton3D *b : main.LetterButtons) {
                if (main.game().missesLeft() == 1)
                    break;
                if (!kWord.contains(b->text().back(), Qt::CaseInsensitive))
                    b->click();
            }
            // Fails if the buttons ran out before the last miss was reached.
            QCOMPARE(main.game().missesLeft(), 1);
            // The window now shows a word in play, so the same sweep meets other captions and
            // texts than before the start.
            checkMain(check, main);
            screenshot(&main, shot + u" last miss"_s);
            // The result of a word of twenty letters with a large loss, either way it ended,
            // in the place the banner takes.
            for (bool won : {true, false}) {
                // The banner is filled directly, so neither ending has to be played and the word
                // in progress is left alone.
                main.lResult->showResult(
                    main.texts().resultTitle(won),
                    main.texts().resultLine(won, u"STRAWBERRYMILKSHAKES"_s, -1200));
                check.wrapped(u"fMain"_s, u"lResult"_s, main.lResult->line(),
                              main.lResult->showsItAll());
                screenshot(&main, shot + (won ? u" won"_s : u" lost"_s));
            }
            main.lResult->hide();
        } else if (window == u"fOptions") {
            // The dialog gets its settings before it is shown, so that it is laid out with the
            // chosen language and skin.
            p.fOptions->setInForce(ProgramWindows::optionsInForce(main));
            p.fOptions->show();
            QVERIFY(QTest::qWaitForWindowExposed(p.fOptions.get()));
            checkOptions(check, *p.fOptions);
            screenshot(p.fOptions.get(), shot);
            p.fOptions->bMore->click();
            // Proves that the button really changed the page; otherwise the first page would
            // simply be checked twice.
            QVERIFY(p.fOptions->chbSound->isVisible());
            checkOptions(check, *p.fOptions);
            screenshot(p.fOptions.get(), shot + u" more"_s);
            p.fOptions->bBack->click();
            // The cast gives both entries the same pointer type, which a braced list in a range
            // loop needs.
            for (QComboBox *box : {static_cast<QComboBox *>(p.fOptions->cbLanguage),
                                   p.fOptions->cbGradeOfDifficulty}) {
                box->showPopup();
                // An open list is a window of its own and would be missing from a picture of the
                // dialog, so the list's window is grabbed instead.
                screenshot(box->view()->window(), shot + u" "_s + box->objectName());
                box->hidePopup();
            }
            p.fOptions->hide();
        } else if (window == u"fHighScore") {
            p.fHighScore->show();
            QVERIFY(QTest::qWaitForWindowExposed(p.fHighScore.get()));
            checkHighScores(check, *p.fHighScore);
            screenshot(p.fHighScore.get(), shot);
            p.fHighScore->cbDifficulty->showPopup();
            screenshot(p.fHighScore->cbDifficulty->view()->window(), shot + u" cbDifficulty"_s);
            p.fHighScore->cbDifficulty->hidePopup();
            p.fHighScore->hide();

            // Before the first word, then after an evening's play.
            p.fHighScore->setMissesLimit(12);
            // The page is chosen while the window is hidden, so it opens on the statistics at
            // once.
            p.fHighScore->showPage(TfHighScore::Page::Statistics);
            p.fHighScore->show();
            QVERIFY(QTest::qWaitForWindowExposed(p.fHighScore.get()));
            checkStatistics(check, *p.fHighScore);
            p.fHighScore->hide();
            // A reference to the session's own keeper, so that what is recorded here is what the
            // window reads.
            StatisticsKeeper &kept = p.session->statistics();
            for (int word = 0; word < 12; ++word)
                kept.recordWord(word % 4, WordOutcome::Won, word, 3);
            // The twelve won words above pass 0 to 11 and this lost one passes 12, so every value
            // up to the limit of 12 set earlier occurs once. The won words are spread over grades
            // 0 to 3, three to each.
            kept.recordWord(3, WordOutcome::Lost, 12, 0);
            // A negative five-digit score is wider than a positive one by its sign.
            kept.recordGame(3, {-99999, 0, 1});
            // The page is chosen again after the recording, before it is shown and checked with
            // the new figures.
            p.fHighScore->showPage(TfHighScore::Page::Statistics);
            p.fHighScore->show();
            QVERIFY(QTest::qWaitForWindowExposed(p.fHighScore.get()));
            checkStatistics(check, *p.fHighScore);
            screenshot(p.fHighScore.get(), shot + u" statistics"_s);
            p.fHighScore->hide();
        } else if (window == u"fMsgBox") {
            // The options dialog's own notices are asked in its language, with its captions.
            p.fOptions->setInForce(ProgramWindows::optionsInForce(main));
            // Showing it once is enough: askEverything reads its texts and captions and does not
            // need it on the screen.
            p.fOptions->show();
            p.fOptions->hide();
            askEverything(p, check, shot);
        } else {
            p.fSplash->show();
            QVERIFY(QTest::qWaitForWindowExposed(p.fSplash.get()));
            checkSplash(check, *p.fSplash);
            screenshot(p.fSplash.get(), shot);
            p.fSplash->hide();
        }
        // Guards against a branch that looked at nothing, which would otherwise pass with an empty
        // list of misfits.
        QVERIFY(check.looked() > 0);
        QVERIFY2(check.misfits().isEmpty(), qPrintable(check.misfits().join(u'\n')));
        // Comes last, so misfits are reported first. An error reported while the shipped files
        // were loaded fails the row too.
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

private Q_SLOTS:
    void fileDialogsSpeakTheGamesLanguage_data()
    {
        QTest::addColumn<int>("language");
        // One row for each of the fifteen languages. The test runs in the first skin only, since
        // it compares titles and filters and no layout.
        for (int language = 0; language < int(std::size(kLanguages)); ++language)
            QTest::newRow(qPrintable(QString::fromUtf16(kLanguages[language].name))) << language;
    }
    void fileDialogsSpeakTheGamesLanguage()
    {
        QFETCH(int, language);
        // Declared before the windows so that it also records what is reported while they are
        // being made.
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        prepareFolder(folder, QString::fromUtf16(kLanguages[language].file), 0);
        ProgramWindows p;
        p.fMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.fMain.get()));
        // The pictures are named after the language, and checkFileDialogs adds the dialog, as in
        // "file dialog German import".
        checkFileDialogs(p, u"file dialog "_s + QString::fromUtf16(kLanguages[language].name));
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }
};

// Widgets and fonts need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
