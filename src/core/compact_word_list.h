#pragma once

#include "platform/page_array.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace vorpex {

// The lines of a word list in little memory: their UTF-8 bytes back to back and where each
// line starts. A million short words take about a third of what as many strings would, and
// the memory goes back to the system when the list is cleared or replaced.
class CompactWordList
{
public:
    CompactWordList() = default;
    static CompactWordList fromLines(const QStringList &lines);

    qsizetype size() const { return m_starts.size(); }
    bool isEmpty() const { return m_starts.isEmpty(); }
    QByteArrayView utf8At(qsizetype i) const
    {
        const quint32 begin = m_starts[i];
        const qsizetype end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_text.size();
        return QByteArrayView(m_text.data() + begin, end - begin);
    }
    QString at(qsizetype i) const { return QString::fromUtf8(utf8At(i)); }
    QStringList toStringList() const;
    void clear();

    // Building: a line's UTF-8 bytes, or room for at most maxBytes of them that the caller
    // fills and then ends with endLine(bytes written).
    void reserve(qsizetype lines, qsizetype bytes);
    void appendLine(QByteArrayView utf8);
    char *beginLine(qsizetype maxBytes);
    void endLine(qsizetype written);
    // Gives back the room reserved and not used.
    void squeeze();

    // The memory held, for measuring.
    qint64 memoryBytes() const { return qint64(m_text.capacityBytes() + m_starts.capacityBytes()); }

    friend bool operator==(const CompactWordList &a, const CompactWordList &b);

private:
    PageArray<char> m_text;
    PageArray<quint32> m_starts;
};

} // namespace vorpex
