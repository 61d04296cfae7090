/*
 * Keeps the four grades' ranked lists in memory and in step with their score files. load fills the
 * lists and m_onDisk, the record of what each file is known to hold; addEntry and saveAll update
 * that record only after a write has returned without throwing. checkHighScore finds the place of
 * a result, asks for the name and hands the finished line to addEntry.
 */
#include "core/high_score_table.h"

#include "core/high_score_file.h"
#include "platform/error.h"
#include "platform/paths.h"

namespace vorpex {

void HighScoreTable::load()
{
    for (int g = 0; g < kGradeCount; ++g) {
        m_grades[size_t(g)].entries = readScoreFile(scoreFileName(g));
        // A missing file leaves m_onDisk unset on a first load. An unset optional differs from any
        // list, even an empty one, so saveAll still reports a failure to create that file.
        if (fileExists(scoreFileName(g)))
            m_onDisk[size_t(g)] = m_grades[size_t(g)].entries;
    }
}

void HighScoreTable::saveAll()
{
    QStringList failures;
    for (size_t g = 0; g < size_t(kGradeCount); ++g) {
        try {
            writeScoreFile(scoreFileName(int(g)), m_grades[g].entries);
            m_onDisk[g] = m_grades[g].entries;
        } catch (const Error &e) {
            if (m_grades[g].entries != m_onDisk[g])
                failures.append(e.message());
        }
    }
    if (!failures.isEmpty())
        fail(failures.join(u'\n'));
}

void HighScoreTable::addEntry(int grade, int place, const QString &line)
{
    THighScore &record = m_grades[indexOf(grade)];
    insertHighScoreEntry(record.entries, place, line);
    writeScoreFile(scoreFileName(grade), record.entries);
    m_onDisk[indexOf(grade)] = record.entries;
}

size_t HighScoreTable::indexOf(int grade)
{
    if (grade < 0 || grade >= kGradeCount)
        fail(QStringLiteral("Grade %1 out of range").arg(grade));
    return size_t(grade);
}

const THighScore &HighScoreTable::grade(int grade) const
{
    return m_grades[indexOf(grade)];
}

void HighScoreTable::setCaption(int grade, const QString &caption)
{
    m_grades[indexOf(grade)].caption = caption;
}

void HighScoreTable::setCaptions(const QString &listFor, const QStringList &gradeNames)
{
    const QStringList names = completeGradeNames(gradeNames);
    for (int g = 0; g < kGradeCount; ++g)
        m_grades[size_t(g)].caption = highScoreTableCaption(listFor, names[g]);
}

bool checkHighScore(HighScoreTable &table, int grade, const GameResult &result,
                    const std::function<QString()> &askName)
{
    if (result.score <= 0)
        return false;
    // A result tied with the tenth entry of a full list gets place 10 and is turned away before a
    // name is asked for; in a list of seven the last place is 7, which appends.
    const int place = highScorePlace(table.entries(grade), result);
    if (place >= kMaxHighScoreEntries)
        return false;
    const QString name = askName();
    if (isBlankName(name))
        return false;
    table.addEntry(grade, place, highScoreEntryLine(name, result));
    return true;
}

} // namespace vorpex
