// The skins group of the options dialog: the list, ticking a skin, importing and deleting
// one, and the skin stored on close.

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/mask_data.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "dialogs/options_dialog.h"
#include "dialogs/skin_list.h"
#include "game/main_window.h"
#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/options_fixture.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::GameFixture;
using test::MsgBoxAnswerer;

namespace {

// No skin background here has this colour, so finding it in the list's pixels proves that the
// group's picture shows through.
const QColor kBigPanel(200, 0, 200);

// The region runs from the origin over the whole rectangle, so the mask covers a picture of the
// same size to its edges. Callers therefore pass the size they gave the bitmap.
QByteArray fullMask(QSize size)
{
    return encodeMaskData(maskFromRegion(QRegion(QRect(QPoint(), size))));
}

// A skin of the main window and the dialog in one colour, in Skins/<folder>; answers the
// description file's name relative to Skins.
QString writeSkin(const test::ProgramFolder &folder, const QString &dir, const QString &title,
                  QColor colour)
{
    // Forward slashes serve for writing to disk; the name returned at the end uses the backslash
    // that the Filename entries of skins.ini have.
    const QString at = u"Skins/"_s + dir + u'/';
    folder.write(at + u"o.bmp"_s, test::solidBmp(TfOptions::kSize, colour));
    folder.write(at + u"o.msk"_s, fullMask(TfOptions::kSize));
    folder.write(at + u"m.bmp"_s, test::solidBmp({520, 420}, colour));
    folder.write(at + u"m.msk"_s, fullMask({520, 420}));
    // This picture is the same in each skin, unlike the backgrounds, so a test can tell the
    // group's picture from the window's whichever skin is in force.
    folder.write(at + u"bigpanel.bmp"_s, test::solidBmp({417, 97}, kBigPanel));
    // Red for ticked and white for not ticked let a single pixel of the mark tell the state of a
    // row.
    folder.write(at + u"on.bmp"_s, test::solidBmp({13, 13}, Qt::red));
    folder.write(at + u"off.bmp"_s, test::solidBmp({13, 13}, Qt::white));
    // The folder keeps its capitals and the file name loses them: "Blue" gives Skins/Blue/blue.sfn
    // on disk and Blue\blue.sfn as the answer. Expected paths in the tests rely on this spelling.
    const QString name = dir.toLower() + u".sfn"_s;
    folder.write(at + name, "[General]\r\nTitle=" + title.toUtf8() +
                                "\r\nAuthor=Ann\r\n"
                                "[fMain]\r\nBackground=m.bmp\r\nBackground Mask=m.msk\r\n"
                                "[fOptions]\r\nBackground=o.bmp\r\nBackground Mask=o.msk\r\n"
                                "BigPanel.Bitmap=bigpanel.bmp\r\n"
                                "Bitmap.Checked=on.bmp\r\nBitmap.NotChecked=off.bmp\r\n"
                                "[fMsgBox]\r\nBackground=o.bmp\r\nBackground Mask=o.msk\r\n");
    return dir + u'\\' + name;
}

} // namespace

// Each test gets its own program folder, game and dialog from init(). Most write skins.ini first
// and then show the dialog, because the list is read at showing. The helpers read either the
// dialog or the file on disk, so a test can see when the two differ.
class TestOptionsSkins : public QObject
{
    Q_OBJECT

private:
    // Made before the fixture and released after it, so errors during the start and the end of the
    // game are recorded too. Tests that count messages clear it first.
    std::unique_ptr<test::RecordedErrors> m_errors;
    std::unique_ptr<test::OptionsFixture> m_options;
    // Points into m_options and owns nothing; it is valid from init() until cleanup() resets the
    // fixture.
    GameFixture *m_game = nullptr;

    TfMain &main() { return m_options->main(); }
    MsgBoxAnswerer &answers() { return *m_game->answers; }
    const test::ProgramFolder &folder() { return m_game->folder; }
    TfOptions &dialog() { return *m_options->dialog; }
    void showDialog() { m_options->show(); }
    QString listText() { return QString::fromUtf8(folder().read(u"Skins/skins.ini"_s)); }
    // Reads the stored choice from disk with a new ProfileFile at each call, not the tick in the
    // dialog. It is empty when the file or the key is missing.
    QString currentSkin()
    {
        return ProfileFile(folder().file(u"Skins/skins.ini"_s))
            .readString(u"General"_s, u"Current Skin"_s, {});
    }
    // The skins are filled with one colour, so any pixel of the background would identify the skin
    // the dialog is drawn in.
    QColor dialogBackground() { return dialog().PlasmaForm->picture().pixelColor(200, 200); }
    // Takes the titles from the rows the list really holds, in row order, by parsing each row text
    // back into an entry.
    QStringList titles()
    {
        QStringList t;
        for (int row = 0; row < dialog().clbSkins->count(); ++row)
            t.append(SkinEntry::fromRowText(dialog().clbSkins->item(row)).title);
        return t;
    }
    // A click on a row's check mark.
    void tickRow(int row)
    {
        // itemRect() is in viewport coordinates, so the click has to go to the viewport and not to
        // the list itself. X 5 lies within the 13 pixel wide mark. The row must be scrolled into
        // view for the click to hit it.
        const QRect r = dialog().clbSkins->itemRect(row);
        QTest::mouseClick(dialog().clbSkins->viewport(), Qt::LeftButton, {},
                          QPoint(5, r.center().y()));
    }
    // Three skins, Green, Blue and Red, listed in that order.
    void listThree(const QString &current)
    {
        // The value must be one of the three names below: it has to match a section for a row to
        // be ticked, and it also forms the path of the main window's skin.
        QByteArray list = "[General]\r\nCurrent Skin=" + current.toUtf8() + "\r\n";
        // This order is the row order, so Green is row 0, Blue row 1 and Red row 2 wherever a test
        // uses row numbers.
        for (const auto &[dir, colour] :
             {std::pair{u"Green"_s, QColor(20, 160, 20)}, std::pair{u"Blue"_s, QColor(20, 20, 160)},
              std::pair{u"Red"_s, QColor(160, 20, 20)}}) {
            const QString file = writeSkin(folder(), dir, dir, colour);
            list += "[" + dir.toUtf8() + "]\r\nAuthor=Ann\r\nFilename=" + file.toUtf8() + "\r\n";
        }
        folder().write(u"Skins/skins.ini"_s, list);
        // The main window must already be in the skin the list calls current, otherwise the dialog
        // would open in other colours than the ticked row. "Green" leads to Skins/Green/green.sfn.
        main().setSkinFile(
            folder().file(u"Skins/"_s + current + u'/' + current.toLower() + u".sfn"_s));
    }
    // Picks a file in the import dialog when it shows; an empty path cancels it.
    void chooseInImportDialog(const QString &path)
    {
        // The import button runs its dialog modally, so its click returns after the dialog has
        // closed. The choice is therefore queued before the click and carried out by the dialog's
        // own event loop. The path is captured by value because this function has returned by
        // then.
        QTimer::singleShot(0, &dialog(), [this, path] {
            QFileDialog *d = dialog().ImportDialog();
            QVERIFY(d->isVisible());
            if (path.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(path);
            // Its own check of the chosen file runs behind the dialog's accept.
            static_cast<QDialog *>(d)->accept();
        });
    }

private Q_SLOTS:
    // Runs before each test function and again before each data row, so no row sees files or
    // messages of the one before.
    void init()
    {
        m_errors = std::make_unique<test::RecordedErrors>();
        GameFixture::Options o;
        o.words = {u"house"_s};
        m_options = std::make_unique<test::OptionsFixture>(o);
        m_game = &m_options->game;
        // The folder exists but holds no skins.ini. Tests that write no list thus start from the
        // case in which the dialog has to create one.
        QDir().mkpath(m_game->folder.file(u"Skins"_s));
    }
    void cleanup()
    {
        // The fixture goes first, while the recorder still exists to take what its destruction may
        // report.
        m_options.reset();
        m_errors.reset();
    }

    // A row whose title or author its column cuts shows them whole as its tooltip; a reader
    // hears the skin's title.
    void rowsTellTheirCutTextsAndTitles()
    {
        listThree(u"Green"_s);
        const QString longTitle = u"A skin whose title is far longer than its column"_s;
        QByteArray list = folder().read(u"Skins/skins.ini"_s);
        // The fourth entry points at Green's description, whose title is "Green". The long title
        // expected below can therefore come from nowhere but the section name in the list file.
        list += "[" + longTitle.toUtf8() + "]\r\nAuthor=Di\r\nFilename=green\\green.sfn\r\n";
        folder().write(u"Skins/skins.ini"_s, list);
        showDialog();
        QCOMPARE(dialog().clbSkins->count(), 4);
        // A row that fits its columns answers an empty tooltip, so nothing pops up over it.
        QCOMPARE(dialog().clbSkins->rowToolTip(0), QString());
        QCOMPARE(dialog().clbSkins->rowToolTip(3), longTitle);
        QCOMPARE(dialog().clbSkins->rowName(3), longTitle);
        QCOMPARE(dialog().clbSkins->rowName(1), u"Blue"_s);
    }

    void noListFileCreatesItWithDefaultTicked()
    {
        // Nothing is written beforehand: showing the dialog is what creates the file with its
        // Default entry and stores that entry as current.
        showDialog();
        QVERIFY(listText().contains(u"[Default]"_s));
        QCOMPARE(currentSkin(), u"Default"_s);
        QCOMPARE(titles(), QStringList{u"Default"_s});
        QVERIFY(dialog().clbSkins->checked(0));
    }

    void listFollowsTheFileAtEveryShowing()
    {
        listThree(u"Blue"_s);
        showDialog();
        QCOMPARE(titles(), (QStringList{u"Green"_s, u"Blue"_s, u"Red"_s}));
        QVERIFY(!dialog().clbSkins->checked(0));
        QVERIFY(dialog().clbSkins->checked(1));
        dialog().hide();
        // The skin's section differs from the list's own [General] in letter case alone, yet it
        // must be shown as a skin. Hiding and showing again is needed because the file is read at
        // showing.
        folder().write(u"Skins/skins.ini"_s, "[General]\r\nCurrent Skin=general\r\n"
                                             "[general]\r\nFilename=g\\g.sfn\r\n");
        showDialog();
        QCOMPARE(titles(), QStringList{u"general"_s});
        QVERIFY(dialog().clbSkins->checked(0));
    }

    // The dialog takes the ticked skin at once; the list file and the main window follow when
    // it closes.
    void tickingReskinsAtOnceAndCloseStoresIt()
    {
        listThree(u"Green"_s);
        // The options button opens the dialog modally, so everything done inside it is queued
        // before the click. Going through the button, and not showDialog(), lets the main window
        // take over the skin when the dialog returns.
        QTimer::singleShot(0, &dialog(), [this] {
            QCOMPARE(dialogBackground(), QColor(20, 160, 20));
            tickRow(2);
            QCOMPARE(dialogBackground(), QColor(160, 20, 20));
            QVERIFY(dialog().clbSkins->checked(2));
            QVERIFY(!dialog().clbSkins->checked(0));
            QCOMPARE(dialog().clbSkins->currentRow(), 2);
            // The dialog is already red while the file still says Green: storing waits for the
            // close.
            QCOMPARE(currentSkin(), u"Green"_s);
            // A ticked row clicked again stays the skin in force.
            tickRow(2);
            QVERIFY(dialog().clbSkins->checked(2));
            // Ends the modal run; without it the click on the options button below would not
            // return.
            dialog().bClose->click();
        });
        m_errors->clear(); // the fixture's start without a skin
        main().bOptions->click();
        QCOMPARE(currentSkin(), u"Red"_s);
        QCOMPARE(main().skinFile(), folder().file(u"Skins/Red/red.sfn"_s));
        QCOMPARE(main().PlasmaForm->picture().pixelColor(100, 100), QColor(160, 20, 20));
        QVERIFY(m_errors->messages().isEmpty());
    }

    void importAddsTheSkinAndSaysSo()
    {
        showDialog();
        // The skin is written after the showing, so the list cannot know it yet. Its title differs
        // from its folder, which proves that the row's title is read from the description file.
        const QString file = writeSkin(folder(), u"Blue"_s, u"Blue Sky"_s, Qt::blue);
        // Relative paths resolve against the working directory, so browsing for a skin must not
        // move it.
        const QString workingDir = QDir::currentPath();
        chooseInImportDialog(folder().file(u"Skins/Blue/blue.sfn"_s));
        dialog().bImportSkin->click();
        QCOMPARE(dialog().ImportDialog()->windowTitle(), dialog().bImportSkin->text());
        // The file type as the English language file names it.
        QCOMPARE(dialog().ImportDialog()->nameFilters(), QStringList{u"Vorpex skins (*.sfn)"_s});
        QCOMPARE(dialog().ImportDialog()->defaultSuffix(), u"sfn"_s);
        QCOMPARE(QDir::currentPath(), workingDir);
        QCOMPARE(titles(), (QStringList{u"Default"_s, u"Blue Sky"_s}));
        // The new skin becomes the selected row but not the ticked one; importing does not change
        // the skin in force.
        QCOMPARE(dialog().clbSkins->currentRow(), 1);
        QVERIFY(dialog().clbSkins->checked(0));
        QVERIFY(!dialog().clbSkins->checked(1));
        // The path is stored relative to Skins, with a backslash and in lower case, though the
        // folder on disk is called Blue.
        QCOMPARE(ProfileFile(folder().file(u"Skins/skins.ini"_s))
                     .readString(u"Blue Sky"_s, u"Filename"_s, {}),
                 u"blue\\blue.sfn"_s);
        QCOMPARE(file, u"Blue\\blue.sfn"_s);
        QCOMPARE(answers().shown().size(), 1);
        QCOMPARE(answers().shown()[0].caption, u"Import ..."_s);
        QCOMPARE(answers().shown()[0].text, u" Skin has been added."_s);

        // Cancelled, nothing changes.
        answers().clear();
        const QString before = listText();
        chooseInImportDialog(QString());
        dialog().bImportSkin->click();
        QCOMPARE(listText(), before);
        QVERIFY(answers().shown().isEmpty());
    }

    void refusedTitleNamesTheFile()
    {
        showDialog();
        // A title becomes a section name in skins.ini, and GENERAL is just another spelling of the
        // list's own [General] section, so the import has to refuse it.
        writeSkin(folder(), u"Odd"_s, u"GENERAL"_s, Qt::blue);
        const QString before = listText();
        chooseInImportDialog(folder().file(u"Skins/Odd/odd.sfn"_s));
        dialog().bImportSkin->click();
        QCOMPARE(listText(), before);
        QCOMPARE(titles(), QStringList{u"Default"_s});
        QCOMPARE(answers().texts(),
                 QStringList{u"The title of the skin in odd.sfn cannot be used.\n"
                             u"No skin has been added."_s});
    }

    // Every try says so, names the file and leaves the list as it was.
    void refusedImportNamesTheFileEveryTime()
    {
        listThree(u"Green"_s);
        showDialog();
        // The explicit length of 16 keeps the NUL bytes and what follows them; without it the
        // array would end at the first NUL.
        folder().write(u"Skins/Noise/noise.sfn"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        const QString before = listText();
        m_errors->clear(); // the fixture's start without a skin
        // The second try shows that a refusal is not remembered and passed over in silence.
        for (int attempt = 0; attempt < 2; ++attempt) {
            chooseInImportDialog(folder().file(u"Skins/Noise/noise.sfn"_s));
            dialog().bImportSkin->click();
        }
        const QString notice = u"noise.sfn is not a text file.\nNo skin has been added."_s;
        QCOMPARE(answers().texts(), (QStringList{notice, notice}));
        QCOMPARE(answers().shown().value(0).caption, u"Import ..."_s);
        QCOMPARE(listText(), before);
        QCOMPARE(titles(), (QStringList{u"Green"_s, u"Blue"_s, u"Red"_s}));
        QVERIFY(dialog().clbSkins->checked(0));
        // The user is told by the message box alone; the same refusal must not also be recorded as
        // an error.
        QVERIFY2(m_errors->messages().isEmpty(), qPrintable(m_errors->messages().join(u'|')));
    }

    // A listed skin whose files are missing or damaged is never put in force: the dialog
    // stays drawn in the skin in force, the tick goes back to it, and every try says which
    // file is wrong.
    void tickingASkinThatCannotBeDrawnKeepsTheSkinInForce_data()
    {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("notice");
        // Picture and mask are both missing, and the notice names the mask.
        QTest::newRow("files gone")
            << QByteArray("[General]\r\nTitle=Empty\r\n"
                          "[fMain]\r\nBackground=gone.bmp\r\nBackground Mask=gone.msk\r\n")
            << u"Empty"_s << u"The skin Empty cannot be shown:\ngone.msk is missing or damaged."_s;
        // The literal is split after \x7f because the E of ELF would otherwise be read as another
        // hex digit. The length of 10 keeps the closing NUL bytes. As the title is empty, the
        // notice names the file in its place.
        QTest::newRow("binary description of an earlier version's nameless entry")
            << QByteArray("\x7f"
                          "ELF\x02\x01\x01\0\0\0",
                          10)
            << QString()
            << u"The skin broken.sfn cannot be shown:\nbroken.sfn is missing or damaged."_s;
        QTest::newRow("no main window background")
            << QByteArray("[fOptions]\r\nBackground=o.bmp\r\n") << u"Half"_s
            << u"The skin Half cannot be shown:\nbroken.sfn names no background picture."_s;
        // Checked from the headers: nine pictures of 8192 x 8192 are never decoded.
        QByteArray huge = "[General]\r\nTitle=Huge\r\n[fMain]\r\nBackground=huge0.bmp\r\n";
        // At four bytes a pixel each picture would take 256 MiB and the nine together 2.25 GiB.
        // The first one also serves as the window background.
        for (int i = 0; i < 9; ++i)
            huge += "b" + QByteArray::number(i) + ".Button_Default=huge" + QByteArray::number(i) +
                    ".bmp\r\n";
        QTest::newRow("pictures beyond the memory budget")
            << huge << u"Huge"_s
            << u"The skin Huge cannot be shown:\nIts pictures need too much memory."_s;
    }

    void tickingASkinThatCannotBeDrawnKeepsTheSkinInForce()
    {
        QFETCH(QByteArray, description);
        QFETCH(QString, title);
        QFETCH(QString, notice);
        listThree(u"Green"_s);
        // The files hold headers without pixels, enough for a check of the sizes. They are written
        // for each data row, though just the last row names them.
        for (int i = 0; i < 9; ++i)
            folder().write(u"Skins/Broken/huge"_s + QString::number(i) + u".bmp"_s,
                           test::bitmapHeaderOnly({8192, 8192}));
        folder().write(u"Skins/Broken/broken.sfn"_s, description);
        // Appended behind the three good skins, the broken one becomes row 3, which the clicks
        // below rely on. An empty title gives the section "[]".
        folder().write(u"Skins/skins.ini"_s, folder().read(u"Skins/skins.ini"_s) + "[" +
                                                 title.toUtf8() +
                                                 "]\r\nFilename=broken\\broken.sfn\r\n");
        showDialog();
        QCOMPARE(titles().last(), title);
        const QString skinFile = main().skinFile();
        m_errors->clear();
        // While the notice shows, the list already shows the tick where it stays.
        QList<int> tickedWhileShown;
        // Collects each ticked row at each notice. Two tries with the tick back on Green give {0,
        // 0}; a second tick left on row 3 would add a 3 each time.
        answers().onShown = [&](TfMsgBox &) {
            for (int row = 0; row < dialog().clbSkins->count(); ++row) {
                if (dialog().clbSkins->checked(row))
                    tickedWhileShown.append(row);
            }
        };
        for (int attempt = 0; attempt < 2; ++attempt) {
            tickRow(3);
            QCOMPARE(dialogBackground(), QColor(20, 160, 20));
            QVERIFY(dialog().clbSkins->checked(0));
            QVERIFY(!dialog().clbSkins->checked(3));
            QCOMPARE(main().skinFile(), skinFile);
        }
        // The callback refers to a local list, so it is removed before the function ends and the
        // list goes away.
        answers().onShown = nullptr;
        QCOMPARE(answers().texts(), (QStringList{notice, notice}));
        QCOMPARE(tickedWhileShown, (QList<int>{0, 0}));
        QCOMPARE(answers().shown().value(0).caption, u"Error ..."_s);
        QVERIFY2(m_errors->messages().isEmpty(), qPrintable(m_errors->messages().join(u'|')));
        dialog().bClose->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(currentSkin(), u"Green"_s);
        QCOMPARE(main().skinFile(), skinFile);
    }

    void deletingTheTickedLastRowMovesUpAndAppliesThatSkin()
    {
        listThree(u"Red"_s);
        showDialog();
        QCOMPARE(dialogBackground(), QColor(160, 20, 20));
        dialog().clbSkins->setCurrentRow(2);
        // The question is modal, so its answer is queued before the click. The first button
        // confirms the deletion, the second one declines it.
        answers().queue(MsgBoxAnswerer::FirstButton);
        dialog().bDeleteSkin->click();
        QCOMPARE(answers().shown().value(0).caption, u"Question"_s);
        QCOMPARE(answers().shown().value(0).text,
                 u"Do you really want to delete this graphics from your list?"_s);
        QCOMPARE(titles(), (QStringList{u"Green"_s, u"Blue"_s}));
        QVERIFY(dialog().clbSkins->checked(1));
        QCOMPARE(dialog().clbSkins->currentRow(), 1);
        // No close is needed here: deleting the skin in force moves the main window to the
        // neighbour at once, whereas ticking leaves it until the dialog closes.
        QCOMPARE(main().skinFile(), folder().file(u"Skins/Blue/blue.sfn"_s));
        QCOMPARE(dialogBackground(), QColor(20, 20, 160));
        QVERIFY(!listText().contains(u"[Red]"_s));
        QVERIFY(folder().read(u"Skins/Red/red.sfn"_s).size() > 0); // files stay
    }

    void deletingAnUntickedRowKeepsTheSkinInForce()
    {
        listThree(u"Red"_s);
        showDialog();
        dialog().clbSkins->setCurrentRow(0);
        answers().queue(MsgBoxAnswerer::FirstButton);
        dialog().bDeleteSkin->click();
        // With Green gone, Blue and Red move up one row. The tick follows Red from row 2 to row 1,
        // while the selection stays on row 0.
        QCOMPARE(titles(), (QStringList{u"Blue"_s, u"Red"_s}));
        QVERIFY(dialog().clbSkins->checked(1));
        QCOMPARE(dialog().clbSkins->currentRow(), 0);
        QCOMPARE(main().skinFile(), folder().file(u"Skins/Red/red.sfn"_s));
    }

    void deleteNoticesAndNo()
    {
        listThree(u"Green"_s);
        showDialog();
        const QString before = listText();
        // A showing ticks a row but selects none, so the first click finds nothing to delete.
        dialog().bDeleteSkin->click();
        QCOMPARE(answers().shown().value(0).caption, u"Error ..."_s);
        QCOMPARE(answers().shown().value(0).text, u"Please select an Item first!"_s);
        dialog().clbSkins->setCurrentRow(1);
        answers().queue(MsgBoxAnswerer::SecondButton);
        dialog().bDeleteSkin->click();
        QCOMPARE(titles().size(), 3);
        QCOMPARE(listText(), before);

        // The new list has one skin and no Current Skin. A row is selected afterwards so that the
        // refusal concerns the last skin and not a missing selection.
        folder().write(u"Skins/skins.ini"_s, "[Only]\r\nFilename=only\\only.sfn\r\n");
        dialog().hide();
        showDialog();
        dialog().clbSkins->setCurrentRow(0);
        answers().clear();
        dialog().bDeleteSkin->click();
        QCOMPARE(answers().texts(), QStringList{u"The last skin cannot be deleted."_s});
        QCOMPARE(titles(), QStringList{u"Only"_s});
    }

    // The rows lie over the group's picture, so the list looks transparent, down to its
    // bottom edge.
    void rowsAreDrawnOverTheGroupPicture()
    {
        listThree(u"Green"_s);
        showDialog();
        dialog().clbSkins->setCurrentRow(1);
        // Grabbing the viewport gives what is really painted, with coordinates starting at the
        // first row. Y 5 lies in row 0 and y 18 in row 1, which is also the selected row.
        const QImage shown = dialog().clbSkins->viewport()->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() - 3), kBigPanel);
        QCOMPARE(shown.pixelColor(shown.width() - 3, 5), kBigPanel);
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));    // ticked
        QCOMPARE(shown.pixelColor(5, 18), QColor(Qt::white)); // not ticked
    }

    void fiftySkinsScroll()
    {
        QByteArray list = "[General]\r\nCurrent Skin=Skin 49\r\n";
        // None of these skin files exists. Listing and ticking rows at a showing must manage with
        // skins.ini alone.
        for (int i = 0; i < 50; ++i)
            list += "[Skin " + QByteArray::number(i) + "]\r\nFilename=s\\s.sfn\r\n";
        folder().write(u"Skins/skins.ini"_s, list);
        showDialog();
        QCOMPARE(dialog().clbSkins->count(), 50);
        QVERIFY(dialog().clbSkins->checked(49));
        dialog().clbSkins->setCurrentRow(49);
        // A top row of at least 41 means the list has scrolled down to the selected row 49.
        QVERIFY(dialog().clbSkins->topRow() > 40);
    }

    // The close is not held up: the skin stays in force for this run.
    void unwritableListAtCloseIsReportedAndCloses()
    {
        listThree(u"Green"_s);
        showDialog();
        tickRow(1);
        const QString before = listText();
        m_errors->clear();
        {
            // The limit holds for this block alone, so just the writing done by the close runs
            // into it.
            const test::FileSizeLimit full(4);
            dialog().bClose->click();
        }
        QVERIFY(!dialog().isVisible());
        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY(m_errors->messages()[0].contains(u"skins.ini"_s));
        // The failed write must leave the old list complete, not shortened or empty.
        QCOMPARE(listText(), before);
        QCOMPARE(main().skinFile(), folder().file(u"Skins/Blue/blue.sfn"_s));
    }
};

// The tests show widgets, so they need the full QApplication that this macro creates.
QTEST_MAIN(TestOptionsSkins)
#include "tst_options_skins.moc"
