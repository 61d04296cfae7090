#pragma once

#include "core/play_statistics.h"

#include <QObject>
#include <QString>

#include <utility>

namespace vorpex {

class GameModel;

// The statistics file: beside the settings, one JSON object written in one replacement. Reading
// never trusts it: a file that is too large, no regular file, no JSON of ours or holding figures
// that cannot be is damaged, and its statistics start afresh.
class StatisticsFile
{
public:
    static constexpr qint64 kMaxBytes = 256 * 1024;
    static QString fileName();

    explicit StatisticsFile(QString path) : m_path(std::move(path)) {}
    const QString &path() const { return m_path; }

    struct Reading
    {
        PlayStatistics statistics;
        bool damaged = false; // the file was there but could not be taken
    };
    Reading read() const;
    // Throws an error that names the file when it cannot be written; the old file stays.
    void write(const PlayStatistics &statistics) const;

private:
    QString m_path;
};

// Keeps the statistics of play: it counts each word as it ends and each game as it ends, and
// writes the file at once, so a crash loses nothing counted. The score files are no business
// of it.
class StatisticsKeeper : public QObject
{
    Q_OBJECT
public:
    explicit StatisticsKeeper(QObject *parent = nullptr) : QObject(parent) {}

    // Reads the file; with no file the statistics only live for this run.
    void open(const QString &file);
    const QString &file() const { return m_file; }
    // Counts the words and games of the model from now on.
    void follow(const GameModel &game);

    const PlayStatistics &statistics() const { return m_statistics; }
    // True once when the file read at open was damaged and its statistics were reset.
    bool takeResetNotice() { return std::exchange(m_resetNotice, false); }

    void recordWord(int grade, WordOutcome outcome, int misses, int hints);
    void recordGame(int grade, const GameResult &result);
    // Forgets every figure and writes the empty statistics.
    void reset();

Q_SIGNALS:
    void changed();
    // The file could not be written; told once per run, play goes on.
    void writeFailed(const QString &message);

private:
    void save();

    QString m_file;
    PlayStatistics m_statistics;
    bool m_resetNotice = false;
    bool m_failureTold = false;
};

} // namespace vorpex
