/*
 * Holds the drawn words of the current list in memory and those of other lists as JSON entries it
 * passes on as they are. open() splits the file's entries into these two, and save() writes them
 * back with the current list in front, so the file runs from the list opened last to the oldest. A
 * WordListIdentity both labels an entry and decides whether it still applies.
 */
#include "core/draw_history.h"

#include "platform/atomic_file.h"
#include "platform/file_reader.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorpex {

namespace {
const QString kFormat = QStringLiteral("Vorpex drawn words");
constexpr int kVersion = 1;
// Far more than any player draws; a larger file is no history of ours.
constexpr qint64 kMaxHistoryFileBytes = 16LL * 1024 * 1024;

QJsonObject entryOf(const WordListIdentity &list, const DrawnWords &drawn)
{
    // Written in drawing order, so that open() can replay them through add() and get the same
    // order back.
    QJsonArray words;
    for (const quint32 word : drawn.order())
        words.append(qint64(word));
    return {{QStringLiteral("path"), list.path},
            {QStringLiteral("size"), list.size},
            {QStringLiteral("modified"), list.modified},
            {QStringLiteral("words"), qint64(list.words)},
            {QStringLiteral("drawn"), words}};
}

bool isEntryOf(const QJsonObject &entry, const WordListIdentity &list)
{
    // An absent number reads as -2, which differs from the -1 of an unset identity, so the two are
    // not taken for equal.
    return entry.value(QStringLiteral("path")).toString() == list.path &&
           entry.value(QStringLiteral("size")).toInteger(-2) == list.size &&
           entry.value(QStringLiteral("modified")).toInteger(-2) == list.modified &&
           entry.value(QStringLiteral("words")).toInteger(-2) == list.words;
}

// The lists the file remembers, or none when it is missing, damaged or someone else's.
QJsonArray readLists(const QString &file)
{
    const FileContents contents = readRegularFile(file, kMaxHistoryFileBytes);
    if (!contents.isRead())
        return {};
    // Bytes that are not JSON give an empty object, which then fails the format check.
    const QJsonObject root = QJsonDocument::fromJson(contents.bytes).object();
    if (root.value(QStringLiteral("format")).toString() != kFormat ||
        root.value(QStringLiteral("version")).toInt() != kVersion)
        return {};
    return root.value(QStringLiteral("lists")).toArray();
}
} // namespace

WordListIdentity WordListIdentity::of(const QString &listPath, qsizetype words)
{
    const QFileInfo info(listPath);
    WordListIdentity identity;
    identity.path = info.canonicalFilePath();
    // The canonical path is empty for a file that does not exist; the absolute one still names it.
    if (identity.path.isEmpty())
        identity.path = info.absoluteFilePath();
    identity.size = info.size();
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    identity.words = words;
    return identity;
}

void DrawHistory::open(const WordListIdentity &list)
{
    m_list = list;
    m_drawn.reset(list.words);
    m_otherLists = {};
    if (m_file.isEmpty())
        return;
    for (const QJsonValue &value : readLists(m_file)) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("path")).toString() != list.path) {
            // One place is left for the current list: of 16 kept, at most 15 are others, and the
            // oldest, at the end of the file, fall off.
            if (!entry.isEmpty() && m_otherLists.size() < kListsKept - 1)
                m_otherLists.append(entry);
            continue;
        }
        // The same list changed since starts afresh; its old words are dropped.
        if (!isEntryOf(entry, list))
            continue;
        // A value that is no number becomes -1, which add() ignores like repeats and places past
        // the end of the list.
        for (const QJsonValue &word : entry.value(QStringLiteral("drawn")).toArray())
            m_drawn.add(word.toInteger(-1));
    }
}

void DrawHistory::save() const
{
    if (m_file.isEmpty() || m_list.path.isEmpty())
        return;
    QJsonArray lists{entryOf(m_list, m_drawn)};
    for (const QJsonValue &entry : m_otherLists)
        lists.append(entry);
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("lists"), lists}};
    writeFileAtomically(m_file, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

} // namespace vorpex
