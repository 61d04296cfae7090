/*
 * Runs the high score window against real score, skin and language files written to a folder made
 * for each test. A test first writes its files and adjusts m_values, then calls createWindow(),
 * which loads the score lists, and showWindow(), which applies skin and language; after that it
 * looks at the widgets and at the recorded errors. Score files therefore have to exist before the
 * window is created, whereas language and pictures may still change before it is shown. Destroying
 * the window writes the score files again, so the working directory and the error recorder must
 * outlive it. Questions the window asks block the calling test, so their answer is arranged
 * beforehand by a timer or a queue.
 */
#include "controls/button3d.h"
#include "controls/caption_contrast.h"
#include "controls/fitted_text.h"
#include "controls/highscore3d.h"
#include "controls/mask_data.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/plasma_form.h"
#include "dialogs/high_score_window.h"
#include "core/statistics_keeper.h"
#include "dialogs/msg_box.h"
#include "dialogs/statistics_page.h"
#include "support/msg_box_answerer.h"
#include "support/test_pictures.h"
#include "support/test_support.h"
#include "support/widget_probe.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::StringLiterals;
using vorpex::test::ProgramFolder;
using vorpex::test::RecordedErrors;

namespace {

// What the program hands the window as the skin, language and grade in force.
struct Values
{
    QString skinFile;
    QString languageFile;
    // Index of the grade, 0 to 3, and also the digit at the end of its score file's name. Tests
    // that leave it at 1 play in "Normal" and find their list in score.nf1.
    int grade = 1;
};

// The defaults describe the skin that init() writes; a test that needs another one changes single
// fields and passes the result to writeSkin().
struct SkinLook
{
    // The window takes its size from this picture, so tests compare the window's size with it.
    QSize background{450, 450};
    QColor table{200, 20, 20};
    // Deliberately unlike the list's own 417 by 300, so a list that took over its picture's size
    // would be noticed.
    QSize tableSize{100, 50};
    QSize bigButton{150, 40};
};

QByteArray bmp(QSize size, QColor colour)
{
    return test::encodeWithQt(test::solidImage(size, colour), "BMP");
}

// The mask covers the whole rectangle, so the window keeps square corners and no part of it is cut
// away.
QByteArray fullMask(QSize size)
{
    return encodeMaskData(maskFromRegion(QRegion(QRect(QPoint(), size))));
}

// A skin for this window and the message box, in "Skins/<name>"; answers its description file.
QString writeSkin(const ProgramFolder &folder, const QString &name, const SkinLook &look = {})
{
    // Each skin has its own folder with the same file names in it, so two skins differ by path and
    // content and not by what their description says.
    const QString dir = QStringLiteral("Skins/") + name + u'/';
    folder.write(dir + QStringLiteral("hs.bmp"), bmp(look.background, QColor(30, 90, 30)));
    folder.write(dir + QStringLiteral("hs.msk"), fullMask(look.background));
    folder.write(dir + QStringLiteral("table.bmp"), bmp(look.tableSize, look.table));
    folder.write(dir + QStringLiteral("big.bmp"), bmp(look.bigButton, QColor(90, 90, 200)));
    folder.write(dir + QStringLiteral("box.bmp"), bmp(TfMsgBox::kSize, QColor(60, 60, 60)));
    folder.write(dir + QStringLiteral("box.msk"), fullMask(TfMsgBox::kSize));
    // The small buttons name a picture that is not written. Tests with this skin still expect an
    // empty error list, so a missing button picture must pass without a report.
    folder.write(dir + QStringLiteral("skin.ini"), "[fHighScore]\r\n"
                                                   "Background=hs.bmp\r\n"
                                                   "Background Mask=hs.msk\r\n"
                                                   "HighScore3D.Bitmap=table.bmp\r\n"
                                                   "Big Buttons.Button_Default=big.bmp\r\n"
                                                   "Small Buttons.Button_Default=missing.bmp\r\n"
                                                   "[fMsgBox]\r\n"
                                                   "Background=box.bmp\r\n"
                                                   "Background Mask=box.msk\r\n");
    return folder.file(dir + QStringLiteral("skin.ini"));
}

// Built as UTF-16 and converted at the end, so the umlauts reach the file as UTF-8.
QByteArray germanLanguage()
{
    return QStringLiteral("[Translations]\r\n"
                          "fScore.Caption=Bestenliste - Vorpex\r\n"
                          "fScore.bClose.Caption=Schließen\r\n"
                          "fOptions.cbGradeOfDifficulty.Items=Anfänger|Normal|Profi|Benutzer|\r\n"
                          "[Messages]\r\n"
                          "Highscore-List for=Bestenliste für\r\n")
        .toUtf8();
}

// Answers the next input box: waits until it is shown, notes what it shows, types the text
// and presses "OK" or "Cancel". Its timer dies with it, so an unanswered box cannot leak into
// the next test.
class InputBoxAnswer
{
public:
    // Must be created before the call that opens the box, since that call returns only after an
    // answer. The timer then ticks inside the box's event loop; text and choice are captured by
    // value and so do not depend on the caller's variables.
    InputBoxAnswer(TfMsgBox *box, const QString &typed, bool ok) : m_box(box)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, typed, ok] {
            // The box may not be up at the first ticks, so the timer goes on until it is.
            if (!m_box->isVisible())
                return;
            // Stopped before anything is pressed, or a later tick could answer a second time.
            m_timer.stop();
            asked = true;
            caption = m_box->lCaption->text();
            prompt = m_box->lText->text();
            // Read before the typing below, which would replace the offered name. An empty typed
            // text sends no keys and so leaves the offer in place.
            startText = m_box->eText->text();
            QTest::keyClicks(m_box->eText, typed);
            (ok ? m_box->Button1 : m_box->Button2)->click();
        });
        m_timer.start(5);
    }

    // Stays false if the box was not shown, which is how a test proves that no question came.
    bool asked = false;
    QString caption;
    QString prompt;
    QString startText;

private:
    // Not owned; the box must live as long as this object.
    TfMsgBox *m_box;
    // As the last member it is destroyed first, so no tick can reach the other fields after they
    // are gone.
    QTimer m_timer;
};

// Pixels darker than the grey of the other grades: only the grade in force draws them.
// Pixels of a colour, or within a few steps of it where the text's edges blend into the line.
int pixelsNear(const QImage &image, QColor colour)
{
    // The three channel differences are added up and may reach 24. Against (100, 100, 100), a
    // pixel of (110, 108, 106) differs by 10 + 8 + 6 = 24 and counts; (110, 108, 107) gives 25 and
    // does not.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <=
                24)
                ++n;
        }
    }
    return n;
}

} // namespace

// The tests share the members below, which init() fills and cleanup() empties in a fixed order.
// The window and the message box are made by the tests themselves, since many must write files or
// change m_values first.
class TestHighScoreWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<RecordedErrors> m_errors;
    Values m_values;
    // The window gets this as a plain pointer, so the box has to stay until the window is gone.
    std::unique_ptr<TfMsgBox> m_box;
    std::unique_ptr<TfHighScore> m_window;

    // Reads m_values at the time of the call, so later changes to it do not reach a window already
    // made. The score lists are loaded when this returns; skin and language wait for the first
    // showing. A second call in a test would destroy the earlier window, which writes its score
    // files.
    TfHighScore &createWindow()
    {
        m_window = std::make_unique<TfHighScore>(m_values.skinFile);
        m_window->setLanguageFile(m_values.languageFile);
        m_window->setGrade(m_values.grade);
        return *m_window;
    }

    // Call it after createWindow(): with no window yet, the box is made but not handed to anyone,
    // and a later window would not know it.
    TfMsgBox &createMsgBox()
    {
        m_box = std::make_unique<TfMsgBox>(m_values.skinFile);
        if (m_window)
            m_window->setMessageBoxes(m_box.get());
        return *m_box;
    }

    // May be called between two showings, because the window reads the file again each time it is
    // shown.
    void writeLanguage(const QByteArray &text)
    {
        m_folder->write(QStringLiteral("test.lng"), text);
    }

    void showWindow()
    {
        // Skin and language are applied here, and reports of a broken skin arrive here too. If the
        // wait fails, QVERIFY leaves this helper and marks the test as failed, but the caller's
        // next lines still run.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        // Set up before a window can exist, so that errors from loading the score files are caught
        // as well.
        m_errors = std::make_unique<RecordedErrors>();
        m_values = Values();
        m_values.skinFile = writeSkin(*m_folder, QStringLiteral("default"));
        // Names a file that is not there until writeLanguage() makes it. Tests that skip that call
        // thus run with the designed English texts.
        m_values.languageFile = m_folder->file(QStringLiteral("test.lng"));
    }

    void cleanup()
    {
        // The window writes its files on destruction, into the test's working directory.
        m_window.reset();
        // After the window, which points to it; the recorder and the folder come last because the
        // window's final writing uses both.
        m_box.reset();
        m_errors.reset();
        m_folder.reset();
    }

    void showsTheListOfTheGradeInForceFromTheScoreFiles()
    {
        m_folder->write(QStringLiteral("score.nf1"), "Ann|3/4|50|\r\nBob|1/2|20|\r\n");
        // Has no line end after its entry, which must still count as a complete one.
        m_folder->write(QStringLiteral("score.nf2"), "Cid|5/5|90|");
        TfHighScore &w = createWindow();
        showWindow();

        QCOMPARE(w.cbDifficulty->currentIndex(), 1);
        QCOMPARE(w.HighScore3D->Items(),
                 QStringList({QStringLiteral("Ann|3/4|50|"), QStringLiteral("Bob|1/2|20|")}));
        QCOMPARE(w.HighScore3D->Table_Caption(), QStringLiteral("Highscore-List for \"Normal\""));
        QCOMPARE(w.highScores().entries(2), QStringList{QStringLiteral("Cid|5/5|90|")});
        // No score.nf0 was written: a missing file means an empty list and, as the last check
        // shows, no error.
        QVERIFY(w.highScores().entries(0).isEmpty());
        QVERIFY(m_errors->messages().isEmpty());
    }

    // Each row gives the value of the grade key as it stands in the file and the four names
    // expected from it. Names that the file leaves out are filled by position: "Anfänger|Mittel|"
    // keeps "Profi" and "User defined" in third and fourth place.
    void gradeListHasFourNamesWhateverTheLanguageGives_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<QStringList>("names");
        const QString profi = QStringLiteral("Profi");
        const QString user = QStringLiteral("User defined");
        QTest::newRow("no names") << QByteArray() << designedGradeNames();
        QTest::newRow("two names")
            << QStringLiteral("Anfänger|Mittel|").toUtf8()
            << QStringList{QStringLiteral("Anfänger"), QStringLiteral("Mittel"), profi, user};
        QTest::newRow("four names")
            << QStringLiteral("Anfänger|Mittel|Könner|Eigene|").toUtf8()
            << QStringList{QStringLiteral("Anfänger"), QStringLiteral("Mittel"),
                           QStringLiteral("Könner"), QStringLiteral("Eigene")};
    }
    void gradeListHasFourNamesWhateverTheLanguageGives()
    {
        QFETCH(QByteArray, items);
        QFETCH(QStringList, names);
        QByteArray language = "[Messages]\r\nHighscore-List for=Bestenliste für\r\n";
        // The first row leaves out the key altogether instead of writing it with an empty value.
        if (!items.isEmpty())
            language += "[Translations]\r\nfOptions.cbGradeOfDifficulty.Items=" + items + "\r\n";
        writeLanguage(language);
        // The last grade is in force, so in the row with two names the table's caption has to use
        // a filled-in name.
        m_values.grade = 3;
        TfHighScore &w = createWindow();
        showWindow();

        QStringList shown;
        for (int i = 0; i < w.cbDifficulty->count(); ++i)
            shown.append(w.cbDifficulty->itemText(i));
        QCOMPARE(shown, names);
        // The captions of the other grades must be translated too, not just the one on show, since
        // choosing a grade puts its caption above the table.
        for (int g = 0; g < 4; ++g)
            QCOMPARE(w.highScores().caption(g),
                     QStringLiteral("Bestenliste für \"") + names[g] + u'"');
        QCOMPARE(w.HighScore3D->Table_Caption(),
                 QStringLiteral("Bestenliste für \"") + names[3] + u'"');
        QVERIFY(m_errors->messages().isEmpty());
    }

    void englishTextsGiveTheDesignedCaptions()
    {
        // The language file that belongs to the program's sources is copied into the test's
        // folder, so its real texts are checked and not a sample made for the test.
        QFile english(QStringLiteral(VORPEX_SOURCE_DIR "/data/english.lng"));
        QVERIFY(english.open(QIODevice::ReadOnly));
        writeLanguage(english.readAll());
        m_values.grade = 0;
        TfHighScore &w = createWindow();
        showWindow();
        QCOMPARE(w.HighScore3D->Table_Caption(), QStringLiteral("Highscore-List for \"Beginner\""));
        QCOMPARE(w.bClose->text(), QStringLiteral("Close"));
    }

    void showingTranslatesTitleAndButton()
    {
        TfHighScore &w = createWindow();
        // Before the first showing the title is the window's own, because the language file has
        // not been read and does not even exist yet.
        QCOMPARE(w.lCaption->text(), QStringLiteral("Highscore - FREE Vorpex"));

        // Written after the window was created: the German texts can appear only if the showing
        // itself reads the file.
        writeLanguage(germanLanguage());
        showWindow();
        QCOMPARE(w.lCaption->text(), QStringLiteral("Bestenliste - Vorpex"));
        QCOMPARE(w.bClose->text(), QStringLiteral("Schließen"));
        QCOMPARE(w.cbDifficulty->itemText(0), QStringLiteral("Anfänger"));
        w.hide();

        // Without the keys the title keeps what it shows; the button falls back to English.
        writeLanguage("[Translations]\r\n");
        showWindow();
        QCOMPARE(w.lCaption->text(), QStringLiteral("Bestenliste - Vorpex"));
        QCOMPARE(w.bClose->text(), QStringLiteral("Close"));
        QCOMPARE(w.cbDifficulty->itemText(0), QStringLiteral("Beginner"));
    }

    void choosingAnotherGradeShowsItsListButNotForPlay()
    {
        m_folder->write(QStringLiteral("score.nf1"), "Ann|3/4|50|\r\n");
        m_folder->write(QStringLiteral("score.nf2"), "Cid|5/5|90|\r\nDot|2/3|40|\r\n");
        TfHighScore &w = createWindow();
        showWindow();

        // A real key press moves the choice from 1 to 2 and so takes the same way as a player's
        // choice, with no handler called by hand.
        QTest::keyClick(w.cbDifficulty, Qt::Key_Down);
        QCOMPARE(w.cbDifficulty->currentIndex(), 2);
        QCOMPARE(w.HighScore3D->Items(),
                 QStringList({QStringLiteral("Cid|5/5|90|"), QStringLiteral("Dot|2/3|40|")}));
        QCOMPARE(w.HighScore3D->Table_Caption(), QStringLiteral("Highscore-List for \"Profi\""));

        // The next showing starts again from the grade of play.
        w.hide();
        // Browsing must not change the grade in force, which createWindow() set to 1; otherwise
        // the list of grade 2 would still be on show here.
        showWindow();
        QCOMPARE(w.cbDifficulty->currentIndex(), 1);
        QCOMPARE(w.HighScore3D->Items(), QStringList{QStringLiteral("Ann|3/4|50|")});
    }

    // The last column is the expected content of score.nf1, where empty means that nothing may be
    // stored. A blank name is asked for and then refused, while spaces around a real name are
    // kept. A result of 0 points does not open the box at all.
    void checkAsksForTheNameInTheInputBox_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("name") << 50 << QStringLiteral("Player") << true << true
                              << QByteArray("Player|3/4|50|\r\n");
        QTest::newRow("padded name kept as typed")
            << 50 << QStringLiteral("  Ann  ") << true << true << QByteArray("  Ann  |3/4|50|\r\n");
        QTest::newRow("cancel") << 50 << QStringLiteral("Player") << false << true << QByteArray();
        QTest::newRow("blank name") << 50 << QStringLiteral("   ") << true << true << QByteArray();
        QTest::newRow("no points, no question")
            << 0 << QStringLiteral("Player") << true << false << QByteArray();
    }
    void checkAsksForTheNameInTheInputBox()
    {
        QFETCH(int, score);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(bool, asked);
        QFETCH(QByteArray, file);
        TfHighScore &w = createWindow();
        TfMsgBox &box = createMsgBox();

        // For 0 points this waits in vain and simply ends with the test.
        InputBoxAnswer answer(&box, typed, ok);
        // The result {50, 3, 4} becomes "3/4|50" behind the name. With no score file present the
        // list is empty, which makes it 1st place.
        const bool stored =
            w.CheckHighScore(1, GameResult{score, 3, 4}, QStringLiteral("You entered the TOP 10"),
                             QString());
        QCOMPARE(answer.asked, asked);
        if (asked) {
            QCOMPARE(answer.caption, QStringLiteral("You entered the TOP 10"));
            QCOMPARE(answer.prompt, QStringLiteral("50 points: 1st place in Normal"));
            QCOMPARE(answer.startText, QString());
        }
        // The return value tells whether an entry was made, so it has to agree with the file.
        QCOMPARE(stored, !file.isEmpty());
        // An entry reaches its grade's file at once, not only at exit.
        QCOMPARE(QFile::exists(m_folder->file(QStringLiteral("score.nf1"))), !file.isEmpty());
        QCOMPARE(m_folder->read(QStringLiteral("score.nf1")), file);
        QCOMPARE(w.highScores().entries(1).size(), file.isEmpty() ? 0 : 1);
        QVERIFY(m_errors->messages().isEmpty());
    }

    // The offered name is "Carla" in each row, so a row with nothing typed and OK pressed enters
    // her. An empty last column stands for no entry.
    void theNamePromptTellsTheRankAndOffersTheLastName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("entered");
        // The list holds 200, 150 and 20 points, so 112 goes behind the second and takes 3rd
        // place.
        const QString english = u"112 points: 3rd place in Normal"_s;
        QTest::newRow("english") << QString() << english << QString() << true << u"Carla"_s;
        QTest::newRow("german") << u"german.lng"_s << u"112 Punkte: 3. Platz in Normal"_s
                                << QString() << true << u"Carla"_s;
        // Typing replaces the offered name; Cancel enters nothing, offered name or not.
        QTest::newRow("another name typed") << QString() << english << u"Dora"_s << true
                                            << u"Dora"_s;
        QTest::newRow("cancelled") << QString() << english << QString() << false << QString();
    }
    void theNamePromptTellsTheRankAndOffersTheLastName()
    {
        QFETCH(QString, language);
        QFETCH(QString, prompt);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, entered);
        // Has to come before createWindow(), which hands the path on to the window.
        if (!language.isEmpty())
            m_values.languageFile = QStringLiteral(VORPEX_SOURCE_DIR "/data/") + language;
        m_folder->write(u"score.nf1"_s, "Ann|5/5|200|\r\nBob|4/5|150|\r\nCy|1/5|20|\r\n");
        TfHighScore &w = createWindow();
        TfMsgBox &box = createMsgBox();
        // Connected before the check, as the signal is sent while CheckHighScore() is still
        // running.
        QSignalSpy enteredSpy(&w, &TfHighScore::nameEntered);

        InputBoxAnswer answer(&box, typed, ok);
        QCOMPARE(w.CheckHighScore(1, GameResult{112, 3, 4}, u"Top"_s, u"Carla"_s),
                 !entered.isEmpty());
        QCOMPARE(answer.prompt, prompt);
        QCOMPARE(answer.startText, u"Carla"_s);
        // After Cancel the list keeps its three entries and no name is announced, so the program
        // has none to remember.
        if (entered.isEmpty()) {
            QCOMPARE(w.highScores().entries(1).size(), 3);
            QCOMPARE(enteredSpy.size(), 0);
            return;
        }
        // Index 2 is 3rd place; the new entry pushes the one with 20 points down.
        QCOMPARE(w.highScores().entries(1).at(2), entered + u"|3/4|112|"_s);
        QCOMPARE(enteredSpy.size(), 1);
        QCOMPARE(enteredSpy.first().first().toString(), entered);
    }

    void anEmptyListSaysSo()
    {
        // Fills the grade in force, so the notice has to be hidden first and appear only after the
        // change to the empty grade 0.
        m_folder->write(u"score.nf1"_s, "Ann|5/5|200|\r\n");
        TfHighScore &w = createWindow();
        showWindow();
        QVERIFY(!w.lEmpty->isVisible());
        // The handler takes no argument and has to find the grade in the list, so the index is set
        // before it is called.
        w.cbDifficulty->setCurrentIndex(0);
        w.cbDifficultyChange();
        QVERIFY(w.lEmpty->isVisible());
        QCOMPARE(w.lEmpty->text(), u"No one has entered this list yet."_s);
    }

    void theStatisticsPageShowsTheFiguresAndSpeaksEachBar()
    {
        StatisticsKeeper keeper;
        // The history holds 14 words: 12 won in grade 1 with 3 misses each, and in grade 0 one won
        // with 1 miss and one lost with 12.
        for (int i = 0; i < 12; ++i)
            keeper.recordWord(1, WordOutcome::Won, 3, 0);
        keeper.recordWord(0, WordOutcome::Won, 1, 2);
        keeper.recordWord(0, WordOutcome::Lost, 12, 0);
        TfHighScore &w = createWindow();
        w.setStatistics(&keeper);
        // A limit of 12 gives 13 bars, one for each number of misses from 0 to 12.
        w.setMissesLimit(12);
        w.showPage(TfHighScore::Page::Statistics);
        showWindow();
        QVERIFY(w.StatisticsPage->isVisible() && !w.HighScore3D->isVisible());
        QVERIFY(w.bReset->isVisible());
        // All grades first, then each grade of the list.
        QCOMPARE(w.cbDifficulty->count(), 5);
        // Index 4, behind the four grades, stands for all grades together. The indexes 0 to 3
        // therefore mean the same grades on both pages.
        QCOMPARE(w.cbDifficulty->currentIndex(), 4);
        const QList<TStatisticsBar *> &bars = w.StatisticsPage->bars();
        QCOMPARE(bars.size(), 13);
        // The spoken text has two plurals that change separately: "3 misses: 12 words", "1 miss: 1
        // word", and 0 takes the plural in both.
        QCOMPARE(bars[3]->accessibleName(), u"3 misses: 12 words"_s);
        QCOMPARE(bars[1]->accessibleName(), u"1 miss: 1 word"_s);
        QCOMPARE(bars[0]->accessibleName(), u"0 misses: 0 words"_s);
        QVERIFY(bars[3]->width() > 0 && bars[3]->isVisible());
        QCOMPARE(w.StatisticsPage->figureLabels().at(1)->text(), u"14"_s);

        // Grade 0 alone has 2 of the 14 words and none with 3 misses, so both the total and the
        // bar must be counted anew.
        w.cbDifficulty->setCurrentIndex(0);
        w.cbDifficultyChange();
        QCOMPARE(w.StatisticsPage->figureLabels().at(1)->text(), u"2"_s);
        QCOMPARE(w.StatisticsPage->bars()[3]->accessibleName(), u"3 misses: 0 words"_s);

        // The page button leads back to the lists.
        w.bStatistics->click();
        QVERIFY(!w.StatisticsPage->isVisible() && w.HighScore3D->isVisible());
        // The entry for all grades belongs to the statistics page and has to go when the lists
        // return, as there is no score list for it.
        QCOMPARE(w.cbDifficulty->count(), 4);
    }

    void anEmptyHistorySaysSo()
    {
        StatisticsKeeper keeper;
        TfHighScore &w = createWindow();
        w.setStatistics(&keeper);
        w.setMissesLimit(2);
        w.showPage(TfHighScore::Page::Statistics);
        showWindow();
        QVERIFY(w.StatisticsPage->emptyNotice()->isVisible());
        // The bars for 0, 1 and 2 misses are made even with nothing to show; they are hidden
        // behind the notice and not left out.
        QCOMPARE(w.StatisticsPage->bars().size(), 3);
        QVERIFY(!w.StatisticsPage->bars().first()->isVisible());
        // With no words recorded there is nothing to reset, so the question cannot be reached.
        QVERIFY(!w.bReset->isEnabled());
    }

    void resetAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resetAsksFirst()
    {
        QFETCH(bool, yes);
        StatisticsKeeper keeper;
        // Gives the keeper a file, so that the reset can be followed on disk as well as in memory.
        keeper.open(m_folder->file(u"statistics.json"_s));
        keeper.recordWord(1, WordOutcome::Won, 0, 0);
        TfHighScore &w = createWindow();
        TfMsgBox &box = createMsgBox();
        w.setStatistics(&keeper);
        w.showPage(TfHighScore::Page::Statistics);
        showWindow();
        test::MsgBoxAnswerer answerer(&box);
        // Queued before the click, because the click does not return until the question is
        // answered. The first button is taken as yes, the second as no.
        answerer.queue(yes ? test::MsgBoxAnswerer::FirstButton : test::MsgBoxAnswerer::SecondButton);
        w.bReset->click();
        QCOMPARE(answerer.texts(), QStringList{u"Do you really want to reset the statistics?"_s});
        QCOMPARE(keeper.statistics().isEmpty(), yes);
        // Reads the file through a new object, so this result does not come from the keeper's
        // memory.
        QCOMPARE(StatisticsFile(keeper.file()).read().statistics.isEmpty(), yes);
        // The open page has to follow at once: from 1 word to 0 after yes, unchanged after no.
        QCOMPARE(w.StatisticsPage->figureLabels().at(1)->text(), yes ? u"0"_s : u"1"_s);
    }

    void checkThatCannotWriteTheFileReportsAndKeepsTheEntry()
    {
        // A folder with the score file's name makes both reading and writing fail, whatever rights
        // the test runs with.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("score.nf1")));
        TfHighScore &w = createWindow();
        TfMsgBox &box = createMsgBox();
        // The folder cannot be read either, which the start says.
        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY(
            m_errors->messages().first().endsWith(QStringLiteral("score.nf1\": it is a folder")));
        // Drops the report about reading, so the count below covers the failed writing alone.
        m_errors->clear();

        InputBoxAnswer answer(&box, QStringLiteral("Player"), true);
        // The entry counts as made although its file could not be written: the player keeps the
        // place in the list and gets one report.
        QVERIFY(w.CheckHighScore(1, GameResult{50, 3, 4}, QStringLiteral("Top"), QString()));
        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY(m_errors->messages().first().contains(QStringLiteral("score.nf1")));
        QCOMPARE(w.highScores().entries(1), QStringList{QStringLiteral("Player|3/4|50|")});
    }

    void destroyingWritesAllFourFilesToTheWorkingDirectory()
    {
        // Without a line end here and with one in the result, the comparison shows that the file
        // was written anew and not just copied.
        m_folder->write(QStringLiteral("score.nf1"), "Ann|3/4|50|");
        createWindow();
        // The options dialog may change the working directory before the program ends.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("later")));
        // The list was loaded from the old directory and must be saved to the new one, so the file
        // names have to be resolved at the time of writing.
        QVERIFY(QDir::setCurrent(m_folder->file(QStringLiteral("later"))));
        m_window.reset();

        QCOMPARE(m_folder->read(QStringLiteral("later/score.nf1")), QByteArray("Ann|3/4|50|\r\n"));
        for (const char *empty : {"later/score.nf0", "later/score.nf2", "later/score.nf3"}) {
            // Existence is checked apart from the content, since an empty result alone would not
            // prove that an empty file was written.
            QVERIFY2(QFile::exists(m_folder->file(QString::fromLatin1(empty))), empty);
            QCOMPARE(m_folder->read(QString::fromLatin1(empty)), QByteArray());
        }
        QVERIFY(m_errors->messages().isEmpty());
    }

    void aScoreFileThatCannotBeWrittenAtExitIsReported()
    {
        m_folder->write(QStringLiteral("score.nf3"), "Dot|2/3|40|\r\n");
        createWindow();
        // Made after the window has loaded its lists, so the start is quiet and the single error
        // below comes from the writing.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("score.nf2")));
        m_window.reset();

        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY(m_errors->messages().first().contains(QStringLiteral("score.nf2")));
        QCOMPARE(m_folder->read(QStringLiteral("score.nf3")), QByteArray("Dot|2/3|40|\r\n"));
        // This file was not there before, so its presence shows that the failure for grade 2 did
        // not keep grade 0 from being saved.
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("score.nf0"))));
    }

    void skinGivesPicturesButTheTableKeepsItsSize()
    {
        TfHighScore &w = createWindow();
        // Decoded when the window first shows, not when the program starts.
        QVERIFY(w.HighScore3D->Picture().isNull());
        showWindow();
        QVERIFY(m_errors->messages().isEmpty());
        // The picture is 100 by 50, yet the list stays at its designed size.
        QCOMPARE(w.HighScore3D->size(), QSize(417, 300));
        QCOMPARE(w.HighScore3D->Picture().size(), QSize(100, 50));
        // bClose is in the big-button group; the small buttons' missing picture changes nothing.
        QCOMPARE(w.bClose->size(), QSize(150, 40));
        QCOMPARE(w.size(), QSize(450, 450));
    }

    void skinIsAppliedAgainAtEachShowingOnceItChanged()
    {
        SkinLook other;
        other.background = QSize(460, 430);
        other.table = QColor(20, 20, 200);
        // Has its own path, and the path is what tells the window that the skin changed.
        const QString otherSkin = writeSkin(*m_folder, QStringLiteral("other"), other);
        TfHighScore &w = createWindow();
        showWindow();
        w.hide();

        // The same skin is not read again: a changed picture stays unseen.
        m_folder->write(QStringLiteral("Skins/default/table.bmp"),
                        bmp(QSize(100, 50), QColor(20, 200, 20)));
        showWindow();
        QCOMPARE(w.HighScore3D->Picture().pixelColor(0, 0), QColor(200, 20, 20));
        w.hide();

        w.setSkinFile(otherSkin);
        showWindow();
        QCOMPARE(w.size(), QSize(460, 430));
        QCOMPARE(w.HighScore3D->Picture().pixelColor(0, 0), QColor(20, 20, 200));
        QCOMPARE(w.HighScore3D->size(), QSize(417, 300));
        w.hide();

        // Back to the first skin: the window shows it again, as it shows it now.
        w.setSkinFile(m_values.skinFile);
        // The window remembers the skin applied last and no earlier ones, so this path counts as
        // changed and its files are read again.
        showWindow();
        QCOMPARE(w.size(), QSize(450, 450));
        QCOMPARE(w.HighScore3D->Picture().pixelColor(0, 0), QColor(20, 200, 20));
        QVERIFY(m_errors->messages().isEmpty());
    }

    void aBrokenSkinIsReportedAndTheListsStillLoad()
    {
        m_folder->write(QStringLiteral("score.nf1"), "Ann|3/4|50|\r\n");
        // Neither the folder nor the description exists. The lists do not depend on the skin and
        // are checked before the first showing.
        m_values.skinFile = m_folder->file(QStringLiteral("Skins/none/skin.ini"));
        TfHighScore &w = createWindow();
        QCOMPARE(w.highScores().entries(1), QStringList{QStringLiteral("Ann|3/4|50|")});
        // Reported when the window first shows, once.
        QVERIFY(m_errors->messages().isEmpty());
        showWindow();
        w.hide();
        showWindow();
        // Two showings give one report: a skin that failed also counts as applied and is not tried
        // again while its path stays the same.
        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY(m_errors->messages().first().startsWith(QStringLiteral("Error Loading Mask: ")));
    }

    void firstShowingIsOverTheGameLaterOnesWhereItWasLeft_data()
    {
        QTest::addColumn<bool>("withGame");
        QTest::addColumn<QPoint>("gameAt");
        QTest::addColumn<bool>("againstLeftAndBottom");
        QTest::newRow("no game: centred on the screen") << false << QPoint() << false;
        QTest::newRow("over the game") << true << QPoint(60, 40) << false;
        // The game's centre lies near (-41, 609). A window of 450 by 450 centred there would start
        // left of the screen and reach down to about 834, so it has to be pushed right and up; the
        // row needs a screen that ends above that.
        QTest::newRow("over a game half off the screen: kept on the screen")
            << true << QPoint(-300, 400) << true;
    }
    void firstShowingIsOverTheGameLaterOnesWhereItWasLeft()
    {
        QFETCH(bool, withGame);
        QFETCH(QPoint, gameAt);
        QFETCH(bool, againstLeftAndBottom);
        // Frameless, so the frame's centre is that of the 520 by 420 area itself.
        QWidget game(nullptr, Qt::Window | Qt::FramelessWindowHint);
        game.resize(520, 420);
        game.move(gameAt);
        TfHighScore &w = createWindow();
        if (withGame) {
            game.show();
            QVERIFY(QTest::qWaitForWindowExposed(&game));
            // Has to be set before the first showing, which is the one that uses it.
            w.setPlacedOver(&game);
        }
        showWindow();
        const QRect screen = w.screen()->availableGeometry();
        const QPoint centre = withGame ? game.frameGeometry().center() : screen.center();
        QVERIFY2(screen.contains(w.frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
        if (againstLeftAndBottom) {
            QCOMPARE(w.frameGeometry().left(), screen.left());
            QCOMPARE(w.frameGeometry().bottom(), screen.bottom());
        } else {
            QCOMPARE(w.frameGeometry().center(), centre);
        }

        // Stands for the player moving the window. From now on this place wins, even with the game
        // still in its old position.
        w.move(30, 20);
        w.hide();
        showWindow();
        QCOMPARE(w.pos(), QPoint(30, 20));
    }

    // The skin's background sets the window's size, so the skin comes before the centring.
    void firstShowingIsCentredAtTheSkinsSize()
    {
        // Resizing a window keeps its top left corner and so shifts its centre. Had the window
        // been centred before the skin changed its size, the last comparison would fail.
        SkinLook look;
        look.background = QSize(300, 200);
        m_values.skinFile = writeSkin(*m_folder, QStringLiteral("small"), look);
        TfHighScore &w = createWindow();
        showWindow();
        QCOMPARE(w.size(), QSize(300, 200));
        QCOMPARE(w.frameGeometry().center(), w.screen()->availableGeometry().center());
    }

    void titleStripDragsTheWindow()
    {
        TfHighScore &w = createWindow();
        showWindow();
        const QPoint start = w.pos();
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(100, 5));
        // The press is turned into screen coordinates while the window is still in its old place;
        // the drag is measured from this fixed point.
        const QPoint press = w.PaintBox1->mapToGlobal(QPoint(100, 5));
        QTest::mouseMove(w.PaintBox1, w.PaintBox1->mapFromGlobal(press + QPoint(30, 20)));
        // The window has moved with the pointer by now, so the same screen point is converted
        // again for the release. With the position from before the move, the release would lie
        // another (30, 20) further on.
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {},
                            w.PaintBox1->mapFromGlobal(press + QPoint(30, 20)));
        QCOMPARE(w.pos(), start + QPoint(30, 20));
    }

    // The second column is what exec() must return: 1 for the button and Enter, 0 for Escape and
    // for closing from outside.
    void closingEndsTheShowing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("code");
        QTest::newRow("close button") << QStringLiteral("click") << 1;
        QTest::newRow("Enter") << QStringLiteral("enter") << 1;
        QTest::newRow("Escape") << QStringLiteral("escape") << 0;
        QTest::newRow("window manager") << QStringLiteral("close") << 0;
    }
    void closingEndsTheShowing()
    {
        QFETCH(QString, how);
        QFETCH(int, code);
        TfHighScore &w = createWindow();
        QTimer timer;
        // exec() does not return until the window closes, so the closing is done from a timer that
        // ticks inside its event loop. It waits for the window to be visible and stops before it
        // acts, so the window is closed once.
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            if (!w.isVisible())
                return;
            timer.stop();
            if (how == u"click")
                QTest::mouseClick(w.bClose, Qt::LeftButton);
            else if (how == u"enter")
                QTest::keyClick(w.cbDifficulty, Qt::Key_Return);
            else if (how == u"escape")
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                w.close();
        });
        timer.start(5);
        // Returning at all is part of the check, for a way of closing that did not work would
        // leave the test waiting here.
        QCOMPARE(w.exec(), code);
        QVERIFY(!w.isVisible());
    }

    // The lines lie on a light tone of the skin beneath the list; the grade in force in the
    // text colour, the others dimmed as a light grey is on white.
    void gradeLinesShowTheGradeInForceInTextColourAndTheOthersDimmed()
    {
        // Grade 2 gets an entry and grade 1, which is in force, gets none. The line of grade 1
        // therefore shows nothing but its name, and the other one has text in each column.
        m_folder->write(QStringLiteral("score.nf2"), "Cid|5/5|90|\r\n");
        TfHighScore &w = createWindow();
        showWindow();

        const ListColours colours = w.cbDifficulty->listColours();
        // The skin's dark green background, lightened; not the desktop's white.
        QCOMPARE(colours, listColoursOver(w.pfHighscore->picture(), w.cbDifficulty->geometry(),
                                          captionStripColour(w.pfHighscore->picture(),
                                                             w.PaintBox1->height())));
        QVERIFY(colours.base != QColor(Qt::white));
        QVERIFY(colours.base.green() > colours.base.red());
        QVERIFY(contrastRatio(colours.text, colours.base) >= kListTextContrast);

        const QRect line(0, 0, 417, 16);
        // Draws one line onto a magenta ground, a colour that the list does not use, so any spot
        // left unpainted can be counted afterwards.
        auto draw = [&](int grade, bool focused) {
            QImage image(line.size(), QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            w.cbDifficultyDrawItem(painter, grade, line, focused);
            return image;
        };
        const QImage inForce = draw(1, false);
        const QImage other = draw(2, false);
        QCOMPARE(test::countColor(inForce, Qt::magenta), 0);
        // The bottom right corner lies outside the texts and so shows the plain ground of the
        // line.
        QCOMPARE(inForce.pixelColor(line.right(), line.bottom()), colours.base);
        QVERIFY(pixelsNear(inForce, colours.text) > 0);
        QCOMPARE(pixelsNear(other, colours.text), 0);
        // The best entry of grade 2 shows beside the grade's name.
        QVERIFY(pixelsNear(other.copy(120, 0, 135, 16), colours.dimmed) > 0);
        QVERIFY(pixelsNear(other.copy(335, 0, 82, 16), colours.dimmed) > 0);
        // From 120 to the right edge, 297 pixels, the line of grade 1 has no entry to draw.
        QCOMPARE(pixelsNear(inForce.copy(120, 0, 297, 16), colours.dimmed), 0);

        // The highlighted line is marked once: the whole row in the highlight, its texts in
        // the highlighted text's colour, and nothing underlined under the texts.
        const QImage focused = draw(2, true);
        QCOMPARE(focused.pixelColor(line.right(), line.bottom()), colours.highlight);
        QCOMPARE(focused.pixelColor(line.left(), line.top()), colours.highlight);
        QVERIFY(pixelsNear(focused, colours.highlightedText) > 0);
        // The last three rows of the 16, 13 to 15, are where an underline or a second frame would
        // show.
        QCOMPARE(pixelsNear(focused.copy(0, line.bottom() - 2, 417, 3), colours.highlightedText),
                 0);

        // The closed box draws its line the same way.
        w.cbDifficulty->setCurrentIndex(2);
        const QImage closed = w.cbDifficulty->grab().toImage();
        // One pixel is cut off on each side to keep the edge of the field out of the count.
        const QRect field = w.cbDifficulty->currentLineRect().adjusted(1, 1, -1, -1);
        QCOMPARE(pixelsNear(closed.copy(field), colours.text), 0);
        QVERIFY(pixelsNear(closed.copy(field), colours.dimmed) > 0);
        QCOMPARE(w.cbDifficulty->listView()->sizeHintForRow(0), 16);
    }

    // A name longer than its column ends in "…" before the words column; the line's tooltip
    // shows it whole.
    void longNameInTheGradeListIsElided()
    {
        // Far wider than the name column of 135 pixels, and with umlauts, so shortening and
        // reading are tested together.
        const QString name = u"Zoë Müller-Lüdenscheidt the Third"_s;
        m_folder->write(QStringLiteral("score.nf1"), (name + u"|1/1|30|\r\n"_s).toUtf8());
        TfHighScore &w = createWindow();
        showWindow();
        const QRect line(0, 0, 417, 16);
        const QList<FittedText> texts = w.difficultyLineTexts(1, line);
        // The order is grade, name, words, score, so index 1 is the name and index 2 the column it
        // must not run into.
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[1].text, name);
        QVERIFY(isElided(texts[1]));
        QVERIFY(shownText(texts[1]).endsWith(u'…'));
        // Measured with the line's own font, as the result depends on it; the "…" has to fit into
        // the box as well.
        QVERIFY(textWidth(texts[1].font, shownText(texts[1])) <= texts[1].box.width());
        QVERIFY(texts[1].box.right() < texts[2].box.left());
        QVERIFY(!isElided(texts[0]) && !isElided(texts[2]) && !isElided(texts[3]));
        QCOMPARE(w.cbDifficulty->itemToolTip(1, line), name);
        // Grade 2 has no entry and nothing shortened, so there is no tooltip to show.
        QCOMPARE(w.cbDifficulty->itemToolTip(2, line), QString());
    }
};

QTEST_MAIN(TestHighScoreWindow)
#include "tst_high_score_window.moc"
