#pragma once

#include "controls/fitted_text.h"
#include "core/high_score_table.h"
#include "localisation/skinned_window.h"

class QLabel;
class QPainter;

namespace vorpex {

class MessageBoxes;
class OwnerDrawComboBox;
class TButton3D;
class THighScore3D;
class TPaintBox;
class TPlasmaForm;

// The high-score window: it holds the four ranked lists for the whole run, shows one of them
// as a table and offers the grades, each with its best entry, in a drop-down list.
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
    // Where the name prompt shows.
    void setMessageBoxes(MessageBoxes *boxes) { m_boxes = boxes; }

    // The end-of-game check: a result that takes one of the first ten places of the grade's
    // list asks for the player's name in the input box; a name that is not blank enters the
    // list and the grade's file at once. Answers whether an entry entered the list. A file that
    // cannot be written is reported; the entry stays for the write at exit.
    bool CheckHighScore(int grade, const GameResult &result, const QString &capTop10,
                        const QString &msgEnterName);

    const HighScoreTable &highScores() const { return m_table; }

    TPlasmaForm *pfHighscore;
    QLabel *lCaption;
    TPaintBox *PaintBox1;
    TButton3D *bClose;
    THighScore3D *HighScore3D;
    OwnerDrawComboBox *cbDifficulty;

    void FormCreate();
    void FormDestroy();
    void FormShow() override;
    void bCloseClick();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void cbDifficultyChange();
    // One line of the grade list, for the open list and the closed box alike.
    void cbDifficultyDrawItem(QPainter &painter, int index, const QRect &rect, bool focused);
    // The texts of a line of the grade list, as drawn in a rectangle.
    QList<FittedText> difficultyLineTexts(int index, const QRect &rect, bool focused) const;

protected:
    QString buttonGroup(const TButton3D &button) const override;
    void skinLoaded(const SkinSection *skin) override;

private:
    void showGrade(int grade);

    HighScoreTable m_table;
    QString m_languageFile;
    MessageBoxes *m_boxes = nullptr;
    int m_grade = 1;
};

} // namespace vorpex
