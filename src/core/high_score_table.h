#pragma once

#include "core/high_score_list.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace vorpex {

// One grade's ranked entry lines (first line = first place) and the caption its table shows.
struct THighScore
{
    QStringList entries;
    QString caption;
};

// The four lists, one per grade, held for the whole run. They are read from the score files
// in the working directory at start, each new entry is written to its grade's file at once,
// and all four files are written again at exit.
class HighScoreTable
{
public:
    // Grades whose file is missing or unreadable start empty; captions are left as they are.
    void load();
    // Writes all four files, empty ones too. Every file is tried; the failures are thrown
    // together afterwards, leaving out files that already hold their list (as read or last
    // written): with a full disk at exit those lose nothing, and the player has quit.
    void saveAll();

    // Inserts the line at the place, keeps the top ten and writes the grade's file. When the
    // write fails the entry stays in memory for the write at exit, and the error is thrown.
    void addEntry(int grade, int place, const QString &line);

    const THighScore &grade(int grade) const;
    const QStringList &entries(int grade) const { return this->grade(grade).entries; }
    const QString &caption(int grade) const { return this->grade(grade).caption; }
    void setCaption(int grade, const QString &caption);
    // Each grade's caption from the "Highscore-List for" text and the language's grade names,
    // completed to four.
    void setCaptions(const QString &listFor, const QStringList &gradeNames);

private:
    // Throws for a grade outside 0 to 3.
    static size_t indexOf(int grade);

    std::array<THighScore, kGradeCount> m_grades;
    // What each grade's file holds, once known.
    std::array<std::optional<QStringList>, kGradeCount> m_onDisk;
};

// The end-of-game check: a positive result that takes one of the first ten places asks for a
// name; a name that is not blank enters the list and its grade's file at once. The window
// plugs its input box into askName (a cancelled box gives an empty name). Answers whether an
// entry was stored.
bool checkHighScore(HighScoreTable &table, int grade, const GameResult &result,
                    const std::function<QString()> &askName);

} // namespace vorpex
