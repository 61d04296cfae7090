/*
 * Builds and compares a list held as one run of UTF-8 bytes plus the offset where each line
 * starts. Appending goes through beginLine() and endLine(), which belong in pairs: the first
 * records the start and makes room, the second cuts the text back to the bytes written.
 */
#include "core/compact_word_list.h"

#include <cstring>

namespace vorpex {

CompactWordList CompactWordList::fromLines(const QStringList &lines)
{
    CompactWordList list;
    for (const QString &line : lines)
        list.appendLine(line.toUtf8());
    return list;
}

QStringList CompactWordList::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i));
    return lines;
}

void CompactWordList::clear()
{
    m_text.clear();
    m_starts.clear();
}

void CompactWordList::reserve(qsizetype lines, qsizetype bytes)
{
    m_starts.reserve(lines);
    m_text.reserve(bytes);
}

void CompactWordList::appendLine(QByteArrayView utf8)
{
    char *at = beginLine(utf8.size());
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!utf8.isEmpty())
        std::memcpy(at, utf8.data(), size_t(utf8.size()));
    endLine(utf8.size());
}

char *CompactWordList::beginLine(qsizetype maxBytes)
{
    m_starts.append(quint32(m_text.size()));
    return m_text.extend(maxBytes);
}

void CompactWordList::endLine(qsizetype written)
{
    // With a line starting at 10, room for 8 bytes and 3 written, the text ends at 13, where the
    // next line then starts.
    m_text.truncate(m_starts[m_starts.size() - 1] + written);
}

void CompactWordList::squeeze()
{
    m_text.squeeze();
    m_starts.squeeze();
}

bool operator==(const CompactWordList &a, const CompactWordList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.utf8At(i) != b.utf8At(i))
            return false;
    }
    return true;
}

} // namespace vorpex
