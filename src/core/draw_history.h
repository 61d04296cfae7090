#pragma once

#include "core/drawn_words.h"

#include <QJsonArray>
#include <QString>

#include <utility>

namespace vorpex {

// Which list the words were drawn from: its full path, its size and the time it was last
// changed, and how many words it holds. A list that changed is another list.
struct WordListIdentity
{
    QString path;
    qint64 size = -1;
    qint64 modified = -1; // milliseconds since the epoch
    qsizetype words = 0;

    static WordListIdentity of(const QString &listPath, qsizetype words);
    bool operator==(const WordListIdentity &other) const = default;
};

// The words drawn from each list, remembered across sessions in a small file of their own, so
// that no word comes again before every word of its list has been drawn. The file keeps the
// lists played last; a missing, damaged or foreign file is ignored and replaced.
class DrawHistory
{
public:
    static constexpr int kListsKept = 16;

    explicit DrawHistory(QString file = QString()) : m_file(std::move(file)) {}
    const QString &file() const { return m_file; }

    // Takes up what the file remembers of the list; a list that changed since starts afresh.
    void open(const WordListIdentity &list);
    const WordListIdentity &list() const { return m_list; }
    DrawnWords &drawn() { return m_drawn; }

    // Writes the file in one replacement; the other lists' words stay. Throws an Error naming
    // the file when it cannot be written.
    void save() const;

private:
    QString m_file;
    WordListIdentity m_list;
    DrawnWords m_drawn;
    QJsonArray m_otherLists;
};

} // namespace vorpex
