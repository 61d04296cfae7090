/*
 * Runs the picture-set page of the options dialog through its own controls and checks the result
 * in three places: the list, the settings file and the running game. Each test gets a fresh game
 * folder and dialog from init. It usually writes its sets into the settings file first, then shows
 * the dialog, since showing it fills the list from that file. Message boxes are answered through
 * the fixture's answers object, so a reply has to be queued before the click that asks. File
 * dialogs are driven by a zero timer started just before the click that opens them.
 */
#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/fitted_text.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_picture_sets.h"
#include "game/main_window.h"
#include "platform/picture_loader.h"
#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/options_fixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::GameFixture;

// Takes the links the dialog opens instead of the player's mail program.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Qt calls this by its name, given as the string "open" to setUrlHandler, so it must stay a
    // slot that takes a QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// Qt Test runs the private slots as tests in the order they are declared, with init before and
// cleanup after each one. A failing QVERIFY or QCOMPARE returns from its test at once, and cleanup
// still runs.
class TestOptionsPictureSets : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::RecordedErrors> m_errors;
    std::unique_ptr<test::OptionsFixture> m_options;
    // Points into m_options and owns nothing, so it is valid only from init until cleanup resets
    // the fixture.
    GameFixture *m_game = nullptr;

    TfMain &main() { return m_options->main(); }
    TfOptions &dialog() { return *m_options->dialog; }
    TCheckListBox3D &list() { return *dialog().clbgraphics; }
    void showDialog() { m_options->show(); }
    QString ini() { return m_game->folder.file(u"vorpex20.ini"_s); }
    // Builds a new object on the settings path at every call, so a check made after a click does
    // not go through an object opened before it.
    ProfileFile settings() { return ProfileFile(ini()); }
    // A third set "Chalk" of twelve pictures, c0.jpg to c11.jpg in the folder chalk.
    void addChalkSet()
    {
        // The fixture already has two sets, so the new one takes section "Graphic 3" and shows up
        // as row 2. The pictures are written with a slash, while the pattern below holds a
        // backslash as the settings file would.
        test::writePictureSet(m_game->folder, 12, u"chalk/c"_s);
        ProfileFile file = settings();
        file.writeString(u"Graphic 3"_s, u"Name"_s, u"Chalk"_s);
        file.writeString(u"Graphic 3"_s, u"Filename"_s, u"chalk\\c*.jpg"_s);
        file.writeString(u"Graphic 3"_s, u"Author Name"_s, u"Bo"_s);
        file.writeString(u"Graphic 3"_s, u"Author E-Mail"_s, u"bo@x.org"_s);
    }
    // The player clicks a row's tick.
    void tick(int row)
    {
        // The new state is set before the signal goes out, so whoever handles itemChecked already
        // finds the row changed.
        list().setChecked(row, !list().checked(row));
        Q_EMIT list().itemChecked(row);
    }
    QList<int> tickedRows()
    {
        QList<int> rows;
        for (int i = 0; i < list().count(); ++i) {
            if (list().checked(i))
                rows.append(i);
        }
        return rows;
    }

private Q_SLOTS:
    void init()
    {
        // The recorder is made before the fixture, so it is in place while the game and dialog are
        // built. The clear at the end of init then drops what was recorded so far, and tests can
        // compare the messages with exact lists.
        m_errors = std::make_unique<test::RecordedErrors>();
        GameFixture::Options o;
        o.words = {u"house"_s};
        m_options = std::make_unique<test::OptionsFixture>(o);
        m_game = &m_options->game;
        // The skin group creates its list here at every showing; without the folder it would
        // report that at every showing too.
        QVERIFY(QDir().mkpath(m_game->folder.file(u"Skins"_s)));
        m_errors->clear();
    }
    void cleanup()
    {
        // Torn down in the reverse order of init: the fixture goes while the recorder still
        // exists.
        m_options.reset();
        m_errors.reset();
    }

    // A row whose texts its columns cut shows them whole as its tooltip, measured on the rows
    // as wide as the list shows them; a reader hears the set's name.
    void rowsTellTheirCutTextsAndNames()
    {
        addChalkSet();
        const QString longName = u"A picture set with a name far longer than its column"_s;
        settings().writeString(u"Graphic 3"_s, u"Name"_s, longName);
        showDialog();
        QCOMPARE(list().rowToolTip(0), QString());
        QCOMPARE(list().rowToolTip(2), longName);
        QCOMPARE(list().rowName(2), longName);

        // A list made narrower (as a skin may make it) cuts a name that fitted before, and
        // says so.
        const QRect wide = list().textRect(0);
        // Predicts the text area of a list 30 pixels narrower, before the list is really resized.
        // The compare after the resize below confirms the prediction.
        const QRect narrow = wide.adjusted(0, 0, -30, 0);
        const FittedText narrowName = dialog().pictureSets().rowTexts(0, narrow, false).first();
        const int wideWidth = dialog().pictureSets().rowTexts(0, wide, false).first().box.width();
        QString between = u"Set"_s;
        // Grows the name by one thin letter at a time, "Set", "Seti", "Setii", until it no longer
        // fits the narrow column. If that column were 70 pixels and the wide one 80, the loop
        // would stop at the first text over 70, and the check below requires it to be at most 80.
        // A wide letter could jump past both.
        while (textWidth(narrowName.font, between) <= narrowName.box.width())
            between += u'i';
        QVERIFY(textWidth(narrowName.font, between) <= wideWidth);
        settings().writeString(u"Graphic 3"_s, u"Name"_s, between);
        // The settings changed while the dialog was open, so the list has to be loaded again
        // before row 2 carries the new name.
        dialog().pictureSets().LoadGraphicList(u"Graphic 1"_s);
        QCOMPARE(list().rowToolTip(2), QString());
        list().resize(list().width() - 30, list().height());
        QCOMPARE(list().textRect(0), narrow);
        QCOMPARE(list().rowToolTip(2), between);
    }

    void showingListsTheSetsWithTheDefaultTicked()
    {
        addChalkSet();
        // The set in force is changed before the dialog is shown, because the tick placed at
        // showing follows the game's current set.
        main().game().setPictureSet(u"Graphic 3"_s, u"chalk\\c*.jpg"_s);
        showDialog();
        QCOMPARE(list().count(), 3);
        // A row's text is its fields in the order name, pattern, author and mail address, with a
        // bar after each one.
        QCOMPARE(list().item(2), u"Chalk|chalk\\c*.jpg|Bo|bo@x.org|"_s);
        QCOMPARE(tickedRows(), QList<int>{2});
    }

    void tickingLeavesAtMostOneTick()
    {
        showDialog();
        tick(1);
        QCOMPARE(tickedRows(), QList<int>{1});
        // Row 0 was ticked at showing and lost its tick to row 1. Unticking row 1 does not give it
        // back, so no row is ticked.
        tick(1);
        QCOMPARE(tickedRows(), QList<int>{});
    }

    // The gallows picture of the word in play changes at once.
    void closingStoresTheTickedSetAndShowsItsPicture()
    {
        addChalkSet();
        m_game->startWord();
        // Neither z nor q occurs in "house", so the two misses bring the gallows to stage 2, and
        // the picture expected after Close is c2.jpg.
        m_game->press(u'z');
        m_game->press(u'q');
        QCOMPARE(main().game().stage(), 2);
        showDialog();
        tick(2);
        dialog().bClose->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(main().game().GraphicSection(), u"Graphic 3"_s);
        QCOMPARE(main().game().GraphicPattern(), u"chalk\\c*.jpg"_s);
        QCOMPARE(settings().readString(u"General"_s, u"Default Graphic"_s, {}), u"Graphic 3"_s);
        // The expected picture is loaded with the control's own JPEG settings, so that both images
        // are decoded alike and can be compared directly.
        QCOMPARE(main().FEJpeg1->picture(), loadPicture(m_game->folder.file(u"chalk/c2.jpg"_s),
                                                        main().FEJpeg1->JPEGProperties()));
    }

    void closingWithoutATickKeepsTheDefault()
    {
        showDialog();
        // Row 0 holds the default and is ticked already, so this click removes the only tick.
        tick(0);
        dialog().bClose->click();
        QCOMPARE(main().game().GraphicSection(), u"Graphic 1"_s);
        QCOMPARE(settings().readString(u"General"_s, u"Default Graphic"_s, {}), u"Graphic 1"_s);
    }

    void closeThatCannotWriteKeepsTheDialogOpen()
    {
        showDialog();
        tick(1);
        const QByteArray before = m_game->folder.read(u"vorpex20.ini"_s);
        {
            // The limit lasts only to the end of this block, so it covers the write that Close
            // makes and nothing after it.
            const test::FileSizeLimit limit(16);
            dialog().bClose->click();
        }
        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY2(m_errors->messages()[0].contains(u"vorpex20.ini"_s),
                 qPrintable(m_errors->messages()[0]));
        QVERIFY(dialog().isVisible());
        // A failed write must leave everything as it was: the game keeps its set, and the file is
        // compared byte for byte with the copy taken before the click.
        QCOMPARE(main().game().GraphicSection(), u"Graphic 1"_s);
        QCOMPARE(m_game->folder.read(u"vorpex20.ini"_s), before);
    }

    void deleteAsksThenRenumbersAndTicksTheFirstRemaining()
    {
        addChalkSet();
        showDialog();
        list().setCurrentRow(0);
        // Queued ahead of the click, because the question is asked and answered before click()
        // returns.
        m_game->answers->queue(test::MsgBoxAnswerer::FirstButton);
        dialog().bDelete->click();
        QCOMPARE(m_game->answers->texts(),
                 QStringList{u"Do you really want to delete this graphics from your list?"_s});
        QCOMPARE(list().count(), 2);
        QCOMPARE(list().item(1), u"Chalk|chalk\\c*.jpg|Bo|bo@x.org|"_s);
        QCOMPARE(tickedRows(), QList<int>{0});
        // With section 1 gone the later sets move up by one: Chalk goes from "Graphic 3" to
        // "Graphic 2", and no section 3 is left behind. The deleted set was also the default, so
        // the tick passes to the new row 0.
        QCOMPARE(settings().readString(u"Graphic 2"_s, u"Name"_s, {}), u"Chalk"_s);
        QVERIFY(!settings().sectionExists(u"Graphic 3"_s));
    }

    void deleteAnsweredNoKeepsEverything()
    {
        showDialog();
        list().setCurrentRow(1);
        const QByteArray before = m_game->folder.read(u"vorpex20.ini"_s);
        m_game->answers->queue(test::MsgBoxAnswerer::SecondButton);
        dialog().bDelete->click();
        QCOMPARE(list().count(), 2);
        QCOMPARE(m_game->folder.read(u"vorpex20.ini"_s), before);
    }

    void exportAndDeleteWithoutASelectionAskForOne()
    {
        showDialog();
        // A freshly shown list has no current row, which is the state both buttons have to refuse.
        QCOMPARE(list().currentRow(), -1);
        dialog().bExport->click();
        dialog().bDelete->click();
        const QList<test::MsgBoxAnswerer::Shown> &shown = m_game->answers->shown();
        QCOMPARE(shown.size(), 2);
        for (const auto &s : shown) {
            QCOMPARE(s.caption, u"Error ..."_s);
            QCOMPARE(s.text, u"Please select an Item first!"_s);
        }
        QVERIFY(!dialog().ExportDialog()->isVisible());
    }

    void importAddsTheExchangeFilesSets()
    {
        test::writePictureSet(m_game->folder, 12, u"new/x"_s);
        m_game->folder.write(u"new/sets.hgf"_s, "[Graphic 1]\r\nName=X\r\nFilename=x*.jpg\r\n");
        showDialog();
        // The click below does not return until the file dialog closes. The timer is therefore
        // started first and fires inside the dialog's own event loop.
        QTimer::singleShot(0, this, [this] {
            dialog().ImportDialog()->selectFile(m_game->folder.file(u"new/sets.hgf"_s));
            // accept() is protected in QFileDialog but public in QDialog. The call goes through
            // the base class, and being virtual it still runs the file dialog's version.
            static_cast<QDialog *>(dialog().ImportDialog())->accept();
        });
        dialog().bImport->click();
        QCOMPARE(m_game->answers->texts(), QStringList{u"1 graphic has been added."_s});
        QCOMPARE(list().count(), 3);
        QCOMPARE(tickedRows(), QList<int>{0});
        // The exchange file names its pictures relative to its own folder, so "x*.jpg" in
        // new/sets.hgf is stored as the full path of new/x*.jpg.
        QCOMPARE(settings().readString(u"Graphic 3"_s, u"Filename"_s, {}),
                 m_game->folder.file(u"new/x*.jpg"_s));
        // Choosing a file in another folder must not leave the program's working directory there.
        QCOMPARE(QDir::currentPath(), QDir(m_game->folder.path()).absolutePath());
    }

    // The export adds to an exchange file that is there; the platform's question whether to
    // replace it would only cancel the adding.
    void exportTwiceOntoOneFileAppendsWithoutAQuestion()
    {
        addChalkSet();
        showDialog();
        const QString target = m_game->folder.file(u"out/sets.hgf"_s);
        QVERIFY(QDir().mkpath(m_game->folder.file(u"out"_s)));
        QStringList questions;
        QTimer watch;
        // Looks for a visible message box every 20 milliseconds and rejects it, so an unwanted
        // question is recorded instead of blocking the test. The export dialog would stay open
        // after such a refusal, so it is rejected as well.
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (box && box->isVisible()) {
                    questions.append(box->text());
                    box->reject();
                }
            }
            if (!questions.isEmpty() && dialog().ExportDialog()->isVisible())
                dialog().ExportDialog()->reject();
        });
        watch.start(20);
        // Row 2 goes first so that the numbers in the exchange file differ from those in the
        // settings: Chalk becomes section 1 there, and the set of row 0 becomes section 2.
        for (int row : {2, 0}) {
            list().setCurrentRow(row);
            QTimer::singleShot(0, this, [&] {
                dialog().ExportDialog()->selectFile(target);
                static_cast<QDialog *>(dialog().ExportDialog())->accept();
            });
            dialog().bExport->click();
        }
        watch.stop();
        QCOMPARE(questions, QStringList());
        QCOMPARE(m_game->answers->texts(),
                 (QStringList{u"sets.hgf has been created!"_s,
                              u"The picture set has been added to sets.hgf."_s}));
        const ProfileFile exchange(target);
        QCOMPARE(exchange.readSections(), (QStringList{u"Graphic 1"_s, u"Graphic 2"_s}));
        QCOMPARE(exchange.readString(u"Graphic 1"_s, u"Name"_s, {}), u"Chalk"_s);
        QCOMPARE(exchange.readString(u"Graphic 2"_s, u"Name"_s, {}), u"Hangman 1"_s);
        // The pictures of this set lie in the folder images, but the exported pattern carries no
        // folder.
        QCOMPARE(exchange.readString(u"Graphic 2"_s, u"Filename"_s, {}), u"hang*.jpg"_s);
    }

    // A file that holds anything but picture sets is never added to; the notice names it.
    void exportOntoAnotherKindOfFileIsRefused()
    {
        addChalkSet();
        showDialog();
        const QByteArray words = "apple\r\nbanana\r\n";
        m_game->folder.write(u"words.lst"_s, words);
        list().setCurrentRow(0);
        QTimer::singleShot(0, this, [this] {
            dialog().ExportDialog()->selectFile(m_game->folder.file(u"words.lst"_s));
            static_cast<QDialog *>(dialog().ExportDialog())->accept();
        });
        dialog().bExport->click();
        QCOMPARE(m_game->answers->texts(),
                 QStringList{u"words.lst is not a picture-set exchange file; nothing has been "
                             u"exported."_s});
        // The bytes are compared as well as the notice, since a refusal must leave the word list
        // untouched.
        QCOMPARE(m_game->folder.read(u"words.lst"_s), words);
    }

    // A row shows a "|" of a field as a blank; what Close puts in force, the preview and the
    // game use the set as the settings file holds it.
    void barInAFolderNamePlaysAfterClose()
    {
        test::writePictureSet(m_game->folder, 12, u"chalk|board/c"_s);
        const QString pattern = m_game->folder.file(u"chalk|board/c*.jpg"_s);
        ProfileFile file = settings();
        file.writeString(u"Graphic 3"_s, u"Name"_s, u"Chalk"_s);
        file.writeString(u"Graphic 3"_s, u"Filename"_s, pattern);
        m_game->startWord();
        m_game->press(u'z');
        QCOMPARE(main().game().stage(), 1);
        showDialog();
        list().setCurrentRow(2);
        const JpegSettings preview = dialog().jpegPreview->JPEGProperties();
        // The preview shows picture 8 of the selected set, whatever stage the game has reached.
        // The game itself is at stage 1 here and therefore shows c1.jpg after Close.
        QCOMPARE(dialog().jpegPreview->picture(),
                 loadPicture(m_game->folder.file(u"chalk|board/c8.jpg"_s), preview));
        tick(2);
        dialog().bClose->click();
        QCOMPARE(main().game().GraphicPattern(), pattern);
        QCOMPARE(main().FEJpeg1->picture(),
                 loadPicture(m_game->folder.file(u"chalk|board/c1.jpg"_s),
                             main().FEJpeg1->JPEGProperties()));
        // The next word starts without a word about missing pictures.
        main().bStartClick();
        // Drops the texts collected up to here, so the check below sees only what the new word
        // brings up.
        m_game->answers->clear();
        m_game->startWord();
        QCOMPARE(m_game->answers->texts(), QStringList());
        QCOMPARE(m_errors->messages(), QStringList());
    }

    void pointerAndMailLinkOverTheAuthor()
    {
        LinkRecorder links;
        QDesktopServices::setUrlHandler(u"mailto"_s, &links, "open");
        showDialog();
        const QRect author = list().textRect(0);
        // The author column begins two thirds across the text area, and 5 pixels more lands inside
        // it. With a width of 300 this is 205 pixels from the left edge.
        const int x = author.left() + 2 * (author.width() / 3) + 5;
        Q_EMIT list().mouseMoved(QPoint(x, 3));
        QCOMPARE(list().viewport()->cursor().shape(), Qt::PointingHandCursor);
        list().setCurrentRow(0);
        Q_EMIT list().clicked();
        // The list has two rows, so two row heights plus 2 lies just below the last one, at the
        // same x but with no author under it.
        Q_EMIT list().mouseMoved(QPoint(x, 2 * TCheckListBox3D::kItemHeight + 2));
        QCOMPARE(list().viewport()->cursor().shape(), Qt::ArrowCursor);
        // clicked() carries no position, so the last mouseMoved decides what a click does. Row 0
        // is still the current row here, yet this second click must open nothing, which leaves one
        // link in the recorder.
        Q_EMIT list().clicked();
        QDesktopServices::unsetUrlHandler(u"mailto"_s);
        QCOMPARE(links.opened, QList<QUrl>{QUrl(u"mailto:team@vorpex.example"_s)});
    }

    void previewShowsPictureEightAndIgnoresADamagedOne()
    {
        addChalkSet();
        // Must follow addChalkSet, which writes a good c8.jpg that this replaces.
        m_game->folder.write(u"chalk/c8.jpg"_s, "\xFF\xD8 not really a picture");
        showDialog();
        list().setCurrentRow(0);
        const QImage shown = dialog().jpegPreview->picture();
        QCOMPARE(shown, loadPicture(m_game->folder.file(u"images/hang8.jpg"_s),
                                    dialog().jpegPreview->JPEGProperties()));
        // The second set's picture 8 (hang18.jpg) is missing, the third's is damaged.
        list().setCurrentRow(1);
        QCOMPARE(dialog().jpegPreview->picture(), shown);
        // Going back and forth between the damaged and the missing picture must keep the last good
        // one on show and report no error, however often it happens.
        for (int i = 0; i < 3; ++i) {
            list().setCurrentRow(2);
            list().setCurrentRow(1);
        }
        QCOMPARE(dialog().jpegPreview->picture(), shown);
        QCOMPARE(m_errors->messages(), QStringList{});
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TestOptionsPictureSets)
#include "tst_options_picture_sets.moc"
