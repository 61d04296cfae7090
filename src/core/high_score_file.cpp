#include "core/high_score_file.h"

#include "core/high_score_list.h"
#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QFileInfo>

namespace vorpex {

namespace {

// The byte count of the first `lines` lines with their endings.
qsizetype lengthOfLines(QByteArrayView bytes, int lines)
{
    qsizetype i = 0;
    for (int found = 0; found < lines && i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ++found;
        } else if (bytes[i] == '\n') {
            ++found;
        }
    }
    return i;
}

} // namespace

QString scoreFileName(int grade)
{
    return QStringLiteral("score.nf") + QString::number(grade);
}

QStringList readScoreFile(const QString &path)
{
    const QString resolved = resolvePath(path);
    const FileContents contents =
        readRegularFile(resolved, kMaxScoreFileBytes, OverLimit::ReadBeginning);
    if (contents.isRefused())
        reportErrorOnce(cannotReadMessage(resolved, contents.reason));
    if (!contents.isRead())
        return {};
    // Only the first ten lines count, so a long file is read only as far as the limit.
    const QByteArray &bytes = contents.bytes;
    // Cut before decoding, so lines that are dropped anyway cannot decide the encoding.
    const QByteArrayView kept =
        QByteArrayView(bytes).first(lengthOfLines(bytes, kMaxHighScoreEntries));
    return splitLines(decodeText(kept));
}

void writeScoreFile(const QString &path, const QStringList &list)
{
    QByteArray bytes;
    // A first name that begins with U+FEFF would be read back as a byte-order mark and lose
    // it; behind a mark of its own it stays.
    if (!list.isEmpty() && list.first().startsWith(QChar(QChar::ByteOrderMark)))
        bytes += "\xEF\xBB\xBF";
    for (const QString &line : list) {
        QString oneLine = line;
        oneLine.remove(u'\r');
        oneLine.remove(u'\n');
        bytes += oneLine.toUtf8();
        bytes += "\r\n";
    }
    writeFileAtomically(QFileInfo(resolvePath(path)).absoluteFilePath(), bytes);
}

} // namespace vorpex
