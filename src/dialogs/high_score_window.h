#pragma once

#include "controls/fitted_text.h"
#include "core/high_score_table.h"
#include "core/statistics_texts.h"
#include "dialogs/dialog_texts.h"
#include "localisation/skinned_window.h"

class QLabel;
class QPainter;

namespace vorpex {

class MessageBoxes;
class OwnerDrawComboBox;
class StatisticsKeeper;
class TStatisticsPage;
class TButton3D;
class THighScore3D;
class TPaintBox;
class TPlasmaForm;

// The high-score window: it holds the four ranked lists for the whole run, shows one of them
// as a table and offers the grades, each with its best entry, in a drop-down list. Its second
// page shows the statistics of play of a grade or of all grades, with a button to reset them.
class TfHighScore : public SkinnedDialog
{
    Q_OBJECT
public:
    static constexpr QSize kSize{450, 450};

    // Reads the score files from the working directory; takes the skin in force at its first
    // showing.
    explicit TfHighScore(const QString &skinFile, QWidget *parent = nullptr);
    // Writes the four score files to the working directory of that moment.
    ~TfHighScore() override;

    // What the window shows in force besides its skin: the language and the grade.
    void setLanguageFile(const QString &languageFile) { m_languageFile = languageFile; }
    void setGrade(int grade) { m_grade = grade; }
    // The statistics the second page shows and resets; none leaves the page empty.
    void setStatistics(StatisticsKeeper *statistics) { m_statistics = statistics; }
    // The misses the picture set in use allows: the chart has a bar for each.
    void setMissesLimit(int misses) { m_missesLimit = misses; }

    enum class Page { HighScores, Statistics };
    // The page the window shows, now and at its next showing.
    void showPage(Page page);
    Page page() const { return m_page; }
    // Where the name prompt shows.
    void setMessageBoxes(MessageBoxes *boxes) { m_boxes = boxes; }

    // The end-of-game check: a result that takes one of the first ten places of the grade's
    // list asks for the player's name in the input box; a name that is not blank enters the
    // list and the grade's file at once. Answers whether an entry entered the list. A file that
    // cannot be written is reported; the entry stays for the write at exit.
    // The prompt tells the score and the place it takes; the last name entered is offered.
    bool CheckHighScore(int grade, const GameResult &result, const QString &capTop10,
                        const QString &lastName);

    const HighScoreTable &highScores() const { return m_table; }

    TPlasmaForm *pfHighscore;
    QLabel *lCaption;
    TPaintBox *PaintBox1;
    TButton3D *bClose;
    THighScore3D *HighScore3D;
    OwnerDrawComboBox *cbDifficulty;
    TButton3D *bStatistics;
    TButton3D *bReset;
    QLabel *lEmpty;
    TStatisticsPage *StatisticsPage;

    void FormCreate();
    void FormDestroy();
    void FormShow() override;
    void bCloseClick();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void cbDifficultyChange();
    void bStatisticsClick();
    void bResetClick();
    // One line of the grade list, for the open list and the closed box alike.
    void cbDifficultyDrawItem(QPainter &painter, int index, const QRect &rect, bool focused);
    // The texts of a line of the grade list, as drawn in a rectangle.
    QList<FittedText> difficultyLineTexts(int index, const QRect &rect) const;

Q_SIGNALS:
    // A game's score earned a place in a top-ten list: the name prompt follows.
    void topTenReached();
    // A name that is not blank entered a top-ten list.
    void nameEntered(const QString &name);

protected:
    QString buttonGroup(const TButton3D &button) const override;
    void skinLoaded(const SkinSection *skin) override;

private:
    void showGrade(int grade);
    void showStatistics(int index);
    void applyPage();

    HighScoreTable m_table;
    QString m_languageFile;
    MessageBoxes *m_boxes = nullptr;
    int m_grade = 1;
    StatisticsKeeper *m_statistics = nullptr;
    int m_missesLimit = 0;
    Page m_page = Page::HighScores;
    HighScoreTexts m_texts;
    StatisticsTexts m_statisticsTexts;
};

} // namespace vorpex
