/*
 * Runs a fixed-size window whose two pages, the ranked lists and the play statistics, share one
 * grade drop-down and one place on the skin. The constructor builds the widgets and loads the
 * score table; each showing then passes through FormShow, which reads the texts of the language in
 * use and lets applyPage refill the drop-down and fill the page named by m_page. A choice in the
 * drop-down changes only what is displayed, while m_grade stays the grade in play. CheckHighScore
 * works on the same table without the window being shown, and the destructor writes that table
 * back.
 */
#include "dialogs/high_score_window.h"

#include "controls/button3d.h"
#include "controls/caption_contrast.h"
#include "controls/fitted_text.h"
#include "controls/highscore3d.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/plasma_form.h"
#include "controls/spoken_text.h"
#include "controls/window_move.h"
#include "core/language_file.h"
#include "core/statistics_keeper.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/difficulty_line.h"
#include "dialogs/message_boxes.h"
#include "dialogs/statistics_page.h"
#include "localisation/skin.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/profile_file.h"
#include "platform/tag.h"

#include <QLabel>
#include <QPainter>

#include <utility>

namespace vorpex {

namespace {

// The result code that done() hands to a modal caller when the player presses Close.
constexpr int kClosed = 1;
constexpr int kGradeItemHeight = 16;
// The page buttons take the skin's small buttons, beside the designed Close.
constexpr int kSmallButtonGroup = 2;
constexpr QRect kStatisticsButton{314, 396, 96, 38};
constexpr QRect kResetButton{40, 396, 96, 38};
// The line of an empty table that says so, under the table's caption.
constexpr QRect kEmptyLine{0, 120, 417, 40};

} // namespace

TfHighScore::TfHighScore(const QString &skinFile, QWidget *parent)
    : SkinnedDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setSkinInForce(skinFile);
    setObjectName(QStringLiteral("fHighScore"));
    setFont(designFont(11));
    setFixedSize(kSize);

    // Back to front.
    pfHighscore = addComponent(new TPlasmaForm(this), QStringLiteral("pfHighscore"));
    pfHighscore->setMoveable(false);
    lCaption = addComponent(new QLabel(this), QStringLiteral("lCaption"));
    lCaption->setFont(designFont(11, true));
    lCaption->setTextFormat(Qt::PlainText);
    lCaption->setText(QStringLiteral("Highscore - FREE Vorpex"));
    lCaption->adjustSize();
    lCaption->move(16, 2);
    setWindowTitle(lCaption->text());
    PaintBox1 = addComponent(new TPaintBox(this), QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(2, 0, 447, 17);
    bClose = addComponent(new TButton3D(this), QStringLiteral("bClose"));
    setTag(bClose, 1);
    bClose->setFont(designFont(11, true));
    bClose->setText(QStringLiteral("Close"));
    bClose->setGeometry(155, 392, 141, 47);
    bClose->setDefault(true);
    HighScore3D = addComponent(new THighScore3D(this), QStringLiteral("HighScore3D"));
    HighScore3D->setFont(designFont(11, true));
    HighScore3D->setGeometry(16, 32, 417, 300);
    HighScore3D->setCols_Width(QStringLiteral("29|240|63|90|"));
    HighScore3D->setItems_Top(30);
    HighScore3D->setTable_Caption(QStringLiteral("HighScore"));
    HighScore3D->setTable_Caption_Height(23);
    cbDifficulty = addComponent(new OwnerDrawComboBox(this), QStringLiteral("cbDifficulty"));
    cbDifficulty->setGeometry(16, 352, 417, 22);
    cbDifficulty->setItemHeight(kGradeItemHeight);
    cbDifficulty->setDrawItem(
        [this](QPainter &painter, int index, const QRect &rect, bool focused) {
            cbDifficultyDrawItem(painter, index, rect, focused);
        });
    // The tooltip is built from the same fitted texts as the painting, so both work with the same
    // boxes and fonts.
    cbDifficulty->setItemToolTip([this](int index, const QRect &rect) {
        return elidedTextsToolTip(difficultyLineTexts(index, rect));
    });
    bStatistics = addComponent(new TButton3D(this), QStringLiteral("bStatistics"));
    setTag(bStatistics, kSmallButtonGroup);
    bStatistics->setFont(designFont(11, true));
    bStatistics->setText(QStringLiteral("Statistics"));
    bStatistics->setGeometry(kStatisticsButton);
    bReset = addComponent(new TButton3D(this), QStringLiteral("bReset"));
    setTag(bReset, kSmallButtonGroup);
    bReset->setFont(designFont(11, true));
    bReset->setText(QStringLiteral("Reset"));
    bReset->setGeometry(kResetButton);
    // Reset belongs to the statistics page alone; applyPage shows and hides it from here on.
    bReset->hide();
    // As a child of the table, the label is placed in the table's own coordinates and disappears
    // with it when the statistics page shows.
    lEmpty = new QLabel(HighScore3D);
    lEmpty->setObjectName(QStringLiteral("lEmpty"));
    lEmpty->setFont(designFont(11, true));
    lEmpty->setTextFormat(Qt::PlainText);
    lEmpty->setAlignment(Qt::AlignCenter);
    lEmpty->setWordWrap(true);
    lEmpty->setGeometry(kEmptyLine);
    StatisticsPage = new TStatisticsPage(this);
    StatisticsPage->move(HighScore3D->pos());
    StatisticsPage->hide();

    connect(bClose, &QPushButton::clicked, this, [this] { guarded([this] { bCloseClick(); }); });
    connect(bStatistics, &QPushButton::clicked, this,
            [this] { guarded([this] { bStatisticsClick(); }); });
    connect(bReset, &QPushButton::clicked, this, [this] { guarded([this] { bResetClick(); }); });
    connect(PaintBox1, &TPaintBox::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                guarded([&] { PaintBox1MouseDown(b, m, p); });
            });
    // Only the player's choice counts as a change, not the selection the showing makes.
    connect(cbDifficulty, &QComboBox::activated, this,
            [this] { guarded([this] { cbDifficultyChange(); }); });

    FormCreate();
}

// The table is saved in the destructor's body because m_table is still alive there, and this
// happens even if the window was never shown.
TfHighScore::~TfHighScore()
{
    guarded([this] { FormDestroy(); });
}

void TfHighScore::FormCreate()
{
    // The pictures are decoded when the window first shows: a player who never opens the
    // lists never pays for them, and the start stays quick.
    m_table.load();
}

void TfHighScore::FormDestroy()
{
    m_table.saveAll();
}

// The tag set in the constructor picks the button's group: 1 for Close, kSmallButtonGroup for the
// two page buttons.
QString TfHighScore::buttonGroup(const TButton3D &button) const
{
    return dialogButtonGroup(tagOf(&button));
}

// Derives again whatever depends on the skin's picture or on where the skin put the components, so
// it has to run after both are in place.
void TfHighScore::skinLoaded(const SkinSection *)
{
    cbDifficulty->setListColours(
        listColoursOver(pfHighscore->picture(), cbDifficulty->geometry(),
                        captionStripColour(pfHighscore->picture(), PaintBox1->height())));
    // The page lies where the skin puts the table, the page buttons level with Close.
    StatisticsPage->move(HighScore3D->pos());
    // Centres each page button on Close and keeps its x. With the designed sizes that is 392 + (47
    // - 38) / 2 = 396, the y of the button constants.
    for (TButton3D *b : {bStatistics, bReset})
        b->move(b->x(), bClose->y() + (bClose->height() - b->height()) / 2);
    const QImage &picture = pfHighscore->picture();
    const ListColours colours = listColoursOver(picture, StatisticsPage->geometry());
    // The bars take the colour of the caption strip, the skin's own colour, made to read.
    const QRect strip = QRect(0, 0, picture.width(), PaintBox1->height()) & picture.rect();
    // Without a picture the strip is empty and the highlight colour stays. Otherwise smooth
    // scaling shrinks the strip to a single pixel, whose colour blends the whole strip.
    QColor accent = colours.highlight;
    if (!strip.isEmpty())
        accent = picture.copy(strip)
                     .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .pixelColor(0, 0);
    // A one-pixel image of the page's base colour serves as the background against which the
    // accent is made readable.
    QImage under(1, 1, QImage::Format_RGB32);
    under.fill(colours.base);
    StatisticsPage->setColours(colours, readableCaptionColour(accent, under, under.rect()));
}

// Texts are read at each showing, so a language changed in between takes effect. The table's
// captions and both text sets must be in place before applyPage, which uses them.
void TfHighScore::FormShow()
{
    const ProfileFile language = ProfileFile::readOnce(m_languageFile);
    m_texts = HighScoreTexts::read(language, lCaption->text());
    m_statisticsTexts = StatisticsTexts::read(language);
    lCaption->setText(m_texts.Caption);
    lCaption->adjustSize();
    setWindowTitle(lCaption->text());
    bClose->setText(m_texts.Close);
    bReset->setText(m_statisticsTexts.Reset);
    m_table.setCaptions(m_texts.ListFor, m_texts.Grades);
    lEmpty->setText(m_statisticsTexts.EmptyList);
    applyPage();
}

// While the window is hidden only the choice is kept, and FormShow applies it later; applying it
// at once would use texts not yet read for the coming showing.
void TfHighScore::showPage(Page page)
{
    m_page = page;
    if (isVisible())
        applyPage();
}

void TfHighScore::applyPage()
{
    const bool statistics = m_page == Page::Statistics;
    HighScore3D->setVisible(!statistics);
    StatisticsPage->setVisible(statistics);
    bReset->setVisible(statistics);
    bStatistics->setText(statistics ? m_statisticsTexts.HighScores : m_statisticsTexts.Statistics);

    // The list is rebuilt on each page change because only the statistics page has the extra line
    // for all grades. The selection starts afresh too: a grade picked on one page is not carried
    // to the other.
    cbDifficulty->clear();
    cbDifficulty->addItems(m_texts.Grades);
    if (statistics) {
        cbDifficulty->addItem(m_statisticsTexts.AllGrades);
        cbDifficulty->setAccessibleName(m_statisticsTexts.StatisticsFor);
        for (int g = 0; g < cbDifficulty->count(); ++g)
            cbDifficulty->setItemData(g, cbDifficulty->itemText(g), Qt::AccessibleTextRole);
        // All grades first: after an evening's play that is what the player looks for.
        cbDifficulty->setCurrentIndex(kGradeCount);
        // Setting the index from code does not emit activated, so the page has to be filled by an
        // explicit call; the same holds for showGrade below.
        showStatistics(kGradeCount);
        return;
    }
    // A reader hears each line of the grade list as it is drawn: the grade and its best entry.
    cbDifficulty->setAccessibleName(m_texts.ListFor);
    for (int g = 0; g < cbDifficulty->count(); ++g) {
        const QStringList entries = g < kGradeCount ? m_table.entries(g) : QStringList();
        QString line = cbDifficulty->itemText(g);
        if (!entries.isEmpty())
            line += QStringLiteral(", ") + spokenHighScoreRow(1, entries.first(), spokenWords());
        cbDifficulty->setItemData(g, line, Qt::AccessibleTextRole);
    }

    const int grade = m_grade;
    cbDifficulty->setCurrentIndex(grade);
    showGrade(grade);
}

// The grade goes to the table unchecked, so callers must pass a valid one: either m_grade or a
// line of the drop-down, which lists just the grades on this page.
void TfHighScore::showGrade(int grade)
{
    HighScore3D->setItems(m_table.entries(grade));
    HighScore3D->setTable_Caption(m_table.caption(grade));
    lEmpty->setVisible(m_table.entries(grade).isEmpty());
}

// An index outside the grades, including the -1 of an empty selection, stands for all grades
// together. With four grades, 0 to 3 show one grade and 4 shows the sum.
void TfHighScore::showStatistics(int index)
{
    // An empty tally stands in when no keeper was given. It is declared before the reference so
    // that it outlives it.
    const PlayStatistics none;
    const PlayStatistics &s = m_statistics ? m_statistics->statistics() : none;
    const bool overall = index < 0 || index >= kGradeCount;
    const QString name = overall ? m_statisticsTexts.AllGrades : cbDifficulty->itemText(index);
    StatisticsPage->showTally(overall ? s.overall() : s.grade(index),
                              highScoreTableCaption(m_statisticsTexts.StatisticsFor, name),
                              m_missesLimit, m_statisticsTexts);
    // Reset depends on the tallies of all grades, not on the one displayed, so it stays enabled
    // for a grade without games as long as another has some.
    bReset->setEnabled(m_statistics && !s.isEmpty());
}

void TfHighScore::cbDifficultyChange()
{
    const int index = cbDifficulty->currentIndex();
    if (index < 0)
        return;
    if (m_page == Page::Statistics)
        showStatistics(index);
    else
        showGrade(index);
}

void TfHighScore::bStatisticsClick()
{
    showPage(m_page == Page::Statistics ? Page::HighScores : Page::Statistics);
}

// Resets the whole keeper, whichever grade is selected. Any answer but "Yes", such as closing the
// box, leaves the tallies alone.
void TfHighScore::bResetClick()
{
    if (!m_statistics)
        return;
    const QString question = languageText(ProfileFile::readOnce(m_languageFile), lng::MsgCaption,
                                          QStringLiteral("Question"));
    if (givenBoxes(m_boxes).ShowMsgBox(question, m_statisticsTexts.ResetQuestion, MsgYesNo, false) !=
        ChoiceYesOk)
        return;
    m_statistics->reset();
    // Fills the page again for the same selection, which also brings the Reset button's state up
    // to date.
    showStatistics(cbDifficulty->currentIndex());
}

void TfHighScore::cbDifficultyDrawItem(QPainter &painter, int index, const QRect &rect,
                                       bool focused)
{
    const ListColours &colours = cbDifficulty->listColours();
    // The highlighted line is marked once, across the whole row.
    painter.fillRect(rect, focused ? colours.highlight : colours.base);
    // The lists dim the grades not in play; the statistics page shows every grade alike.
    painter.setPen(focused ? colours.highlightedText
                   : index == m_grade || m_page == Page::Statistics ? colours.text
                                                                    : colours.dimmed);
    for (const FittedText &t : difficultyLineTexts(index, rect))
        drawFittedText(painter, t);
}

// Serves both painting and tooltip. An index of -1 gives an empty name and no entry. In a row from
// x 0, the best entry's name may fill x 120 to 248 before it is elided.
QList<FittedText> TfHighScore::difficultyLineTexts(int index, const QRect &rect) const
{
    const QFont font = cbDifficulty->font();
    // The statistics page lists the grades alone.
    const QStringList entries = m_page == Page::HighScores && index >= 0 && index < kGradeCount
                                    ? m_table.entries(index)
                                    : QStringList();
    return difficultyLineFittedTexts(rect, cbDifficulty->itemText(index), entries, font);
}

void TfHighScore::bCloseClick()
{
    done(kClosed);
}

void TfHighScore::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    beginWindowMove(PaintBox1, this, pos);
}

bool TfHighScore::CheckHighScore(int grade, const GameResult &result, const QString &capTop10,
                                 const QString &lastName)
{
    // Lives outside the callback so that the catch block can tell a failure after a name was
    // given, answered with true, from one before it, answered with false.
    bool named = false;
    const auto askName = [&] {
        // The language is read here rather than taken from m_texts, which stays unfilled until the
        // window first shows.
        const ProfileFile language = ProfileFile::readOnce(m_languageFile);
        const QStringList grades = HighScoreTexts::read(language, QString()).Grades;
        // The place is worked out while the list does not yet hold the new entry.
        const QString prompt = StatisticsTexts::read(language).rank(
            result.score, highScorePlace(m_table.entries(grade), result), grades.value(grade));
        // Emitted before the modal prompt, which holds up this function until the player answers.
        Q_EMIT topTenReached();
        // The default text is empty and the last name is merely offered, so a cancel returns a
        // blank name instead of entering the last one again.
        const QString name = givenBoxes(m_boxes).ShowInputBox(capTop10, prompt, QString(), lastName);
        named = !isBlankName(name);
        // Listeners get the cleaned name, while checkHighScore receives the text as typed.
        if (named)
            Q_EMIT nameEntered(cleanHighScoreName(name));
        return name;
    };
    try {
        return checkHighScore(m_table, grade, result, askName);
    } catch (const Error &e) {
        // Once a name was given only the grade's file can fail: the entry is in the list
        // already and is written with the others at exit.
        reportError(e.message());
        return named;
    }
}

} // namespace vorpex
