/*
 * Keeps the play statistics in memory and mirrors them to a JSON file. StatisticsKeeper loads them
 * in open, then counts words and games as the model's signals arrive, and each change goes through
 * save, which tells listeners and rewrites the whole file. StatisticsFile does the reading and
 * writing and accepts only content that carries the expected format and version. Call open before
 * follow, since open replaces whatever was counted so far.
 */
#include "core/statistics_keeper.h"

#include "core/game_model.h"
#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_reader.h"

#include <QJsonDocument>

namespace vorpex {

namespace {
const QString kFormat = QStringLiteral("Vorpex statistics");
constexpr int kVersion = 1;
} // namespace

QString StatisticsFile::fileName()
{
    return QStringLiteral("statistics.json");
}

StatisticsFile::Reading StatisticsFile::read() const
{
    const FileContents contents = readRegularFile(m_path, kMaxBytes);
    // No file is the normal first run and gives empty statistics without the damaged mark; any
    // other failure to read sets it.
    if (contents.status == FileContents::Status::Missing)
        return {};
    Reading damaged;
    damaged.damaged = true;
    if (!contents.isRead())
        return damaged;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contents.bytes, &error);
    const QJsonObject root = document.object();
    // JSON that is not an object yields an empty root, whose missing format reads as an empty
    // string and fails here as well.
    if (error.error != QJsonParseError::NoError ||
        root.value(QStringLiteral("format")).toString() != kFormat ||
        root.value(QStringLiteral("version")).toInt() != kVersion)
        return damaged;
    const std::optional<PlayStatistics> statistics = PlayStatistics::fromJson(root);
    if (!statistics)
        return damaged;
    return {*statistics, false};
}

void StatisticsFile::write(const PlayStatistics &statistics) const
{
    QJsonObject root = statistics.toJson();
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("version"), kVersion);
    writeFileAtomically(m_path, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

void StatisticsKeeper::open(const QString &file)
{
    m_file = file;
    m_statistics = {};
    m_resetNotice = false;
    if (file.isEmpty())
        return;
    StatisticsFile::Reading reading = StatisticsFile(file).read();
    m_statistics = std::move(reading.statistics);
    // A damaged file stays on the disk until the next save replaces it.
    m_resetNotice = reading.damaged;
    Q_EMIT changed();
}

void StatisticsKeeper::follow(const GameModel &game)
{
    // The grade, misses and hints are read from the model while its signal is being handled, so
    // they must still be those of the ended word at that moment.
    connect(&game, &GameModel::wordEnded, this, [this, &game](GameModel::WordEnd how) {
        const WordOutcome outcome = how == GameModel::WordEnd::Won    ? WordOutcome::Won
                                    : how == GameModel::WordEnd::Lost ? WordOutcome::Lost
                                                                      : WordOutcome::GivenUp;
        recordWord(game.GradeOfDifficulty(), outcome, game.wordMisses(), game.wordHints());
    });
    connect(&game, &GameModel::gameEnded, this, &StatisticsKeeper::recordGame);
}

void StatisticsKeeper::recordWord(int grade, WordOutcome outcome, int misses, int hints)
{
    m_statistics.recordWord(grade, outcome, misses, hints);
    save();
}

void StatisticsKeeper::recordGame(int grade, const GameResult &result)
{
    // A game left before any word was played changes no figure and causes no write.
    if (result.wordsPlayed <= 0)
        return;
    m_statistics.recordGame(grade, result);
    save();
}

void StatisticsKeeper::reset()
{
    m_statistics = {};
    save();
}

void StatisticsKeeper::save()
{
    // Sent before the write, so views show the new figures even when the file cannot be written.
    Q_EMIT changed();
    if (m_file.isEmpty())
        return;
    try {
        StatisticsFile(m_file).write(m_statistics);
    } catch (const Error &e) {
        // The exchange answers the old flag and sets it, so the first failure is told and later
        // ones stay silent.
        if (!std::exchange(m_failureTold, true))
            Q_EMIT writeFailed(e.message());
    }
}

} // namespace vorpex
