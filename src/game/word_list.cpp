#include "game/word_list.h"

#include "game/extra_letter_collector.h"
#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace vorpex {

namespace {

const QString kDefaultWordList = QStringLiteral("english.lst");

bool g_loading = false;

class LoadingFlag
{
public:
    LoadingFlag() { g_loading = true; }
    ~LoadingFlag() { g_loading = false; }
    LoadingFlag(const LoadingFlag &) = delete;
    LoadingFlag &operator=(const LoadingFlag &) = delete;
};

qsizetype findChar(const char *data, qsizetype from, qsizetype size, char c)
{
    const void *hit = std::memchr(data + from, c, size_t(size - from));
    return hit ? static_cast<const char *>(hit) - data : size;
}

qsizetype findChar(const QChar *data, qsizetype from, qsizetype size, char c)
{
    const qsizetype hit = QStringView(data + from, size - from).indexOf(QChar(char16_t(c)));
    return hit < 0 ? size : from + hit;
}

// Finds the lines of a text one after another, in its bytes or in its decoded characters
// alike: line ends are ASCII, and neither UTF-8 nor Windows-1252 makes them out of anything
// else. A line ends at LF, CR LF or a lone CR (files from old Macs); text after the last line
// end is a line too.
template <class Char> class LineCursor
{
public:
    LineCursor(const Char *data, qsizetype size, qsizetype start)
        : m_data(data), m_size(size), m_pos(start),
          m_nextCr(start < size ? findChar(data, start, size, '\r') : size)
    {
    }

    bool next(QStringView *line) requires std::is_same_v<Char, QChar>
    {
        qsizetype begin = 0;
        if (!advance(&begin))
            return false;
        *line = QStringView(m_data + begin, m_lineEnd - begin);
        return true;
    }

    bool next() { return advance(nullptr); }

    // Just past the end of the last line found.
    qsizetype position() const { return m_pos; }

private:
    bool advance(qsizetype *begin)
    {
        if (m_pos >= m_size)
            return false;
        // Each kind of line end is searched for again only once passed.
        if (m_nextLf < m_pos)
            m_nextLf = findChar(m_data, m_pos, m_size, '\n');
        if (m_nextCr < m_pos)
            m_nextCr = findChar(m_data, m_pos, m_size, '\r');
        const qsizetype end = std::min(m_nextLf, m_nextCr);
        if (begin)
            *begin = m_pos;
        m_lineEnd = end;
        m_pos = end;
        if (end < m_size) {
            const bool crLf =
                m_data[end] == Char(u'\r') && end + 1 < m_size && m_data[end + 1] == Char(u'\n');
            m_pos += crLf ? 2 : 1;
        }
        return true;
    }

    const Char *m_data;
    qsizetype m_size;
    qsizetype m_pos;
    qsizetype m_lineEnd = 0;
    qsizetype m_nextLf = -1;
    qsizetype m_nextCr;
};

LineCursor<QChar> linesOf(const QString &text)
{
    return LineCursor<QChar>(text.constData(), text.size(), 0);
}

QString describeRead(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot read word list \"%1\": %2").arg(path, reason);
}

QByteArray readWordListFile(const QString &resolved)
{
    FileContents contents = readRegularFile(resolved, kMaxWordListFileBytes);
    if (contents.status == FileContents::Status::Missing)
        fail(describeRead(resolved, QStringLiteral("the file does not exist")));
    if (contents.isRefused())
        fail(describeRead(resolved, contents.reason));
    return std::move(contents.bytes);
}

bool isSameFile(const QString &a, const QString &b)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                       std::filesystem::path(QFile::encodeName(b).toStdString()),
                                       error);
}

bool isOneCharacter(QStringView line)
{
    return line.size() == 1 ||
           (line.size() == 2 && line[0].isHighSurrogate() && line[1].isLowSurrogate());
}

bool isCount(QStringView line)
{
    return !line.isEmpty() &&
           std::all_of(line.begin(), line.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

struct LettersFile
{
    enum class Kind { Missing, Letters, Foreign } kind = Kind::Missing;
    qint64 count = -1; // -1 when the count is too large to be any list's
    QStringList letters;
};

// What lies at the letters file's name. Anything but a count followed by lines of one
// character each is someone else's file ("vorpex20.txt" would have "vorpex20.ini", the
// settings file), and so is the word list itself ("x.ini"); neither is ever written over.
LettersFile inspectLettersFile(const QString &resolved, const QString &wordList)
{
    LettersFile result;
    const QFileInfo info(resolved);
    if (!info.exists() && !info.isSymLink())
        return result;
    result.kind = LettersFile::Kind::Foreign;
    if (isSameFile(resolved, wordList))
        return result;
    const FileContents contents = readRegularFile(resolved, kMaxLettersFileBytes);
    if (contents.isRefused())
        reportErrorOnce(cannotReadMessage(info.absoluteFilePath(), contents.reason));
    if (!contents.isRead())
        return result;
    const QByteArray &bytes = contents.bytes;

    const QString text = decodeText(bytes);
    LineCursor<QChar> cursor = linesOf(text);
    QStringList lines;
    QStringView line;
    while (cursor.next(&line)) {
        const bool wellFormed = lines.isEmpty() ? isCount(line) : isOneCharacter(line);
        if (!wellFormed)
            return result;
        lines.append(line.toString());
    }
    if (lines.isEmpty())
        return result;
    result.kind = LettersFile::Kind::Letters;
    bool ok = false;
    const qint64 count = lines.takeFirst().toLongLong(&ok);
    result.count = ok ? count : -1;
    result.letters = std::move(lines);
    return result;
}

// A letters file that cannot be written only costs the next load a scan.
void writeLettersFile(const QString &resolved, const QStringList &items)
{
    QByteArray bytes;
    for (const QString &item : items) {
        bytes += item.toUtf8();
        bytes += "\r\n";
    }
    try {
        writeFileAtomically(resolved, bytes);
    } catch (const Error &) {
    }
}

QStringList nonEmptyLines(const QString &text)
{
    QStringList words;
    LineCursor<QChar> cursor = linesOf(text);
    QStringView line;
    while (cursor.next(&line)) {
        if (!line.isEmpty())
            words.append(line.toString());
    }
    return words;
}

struct ScanResult
{
    QStringList words;
    QStringList letters;
};

// The progress counts the file's bytes up to and including each line's end; those are found
// by walking the bytes in step with the decoded lines.
ScanResult scanLines(const QByteArray &bytes, const QString &text, WordListProgress *progress)
{
    const qint64 size = bytes.size();
    const qint64 step = std::max<qint64>(size / 10, 1);
    if (progress)
        progress->begin(size);

    ScanResult result;
    ExtraLetterCollector collector;
    LineCursor<QChar> lines = linesOf(text);
    LineCursor<char> byteLines(bytes.constData(), size, hasUtf8Bom(bytes) ? 3 : 0);
    // The display moves on each time a tenth of the file has been read; waiting for the bytes
    // read to hit a multiple of the tenth exactly would leave it, and Cancel, mostly dead.
    qint64 nextMark = step;
    QStringView line;
    while (lines.next(&line)) {
        byteLines.next();
        if (!line.isEmpty()) {
            collector.addLine(line);
            result.words.append(line.toString());
        }
        const qint64 consumed = byteLines.position();
        if (consumed < nextMark)
            continue;
        nextMark = (consumed / step + 1) * step;
        if (progress && !progress->step(consumed))
            break;
    }
    result.letters = collector.letterTexts();

    if (progress)
        progress->finish(size);
    return result;
}

} // namespace

QString lettersFileName(const QString &wordListPath)
{
    const QString name = fileNameOf(wordListPath);
    const qsizetype stop = name.indexOf(u'.');
    return name.left(stop + 1) + u"ini";
}

QString defaultWordListName(const QString &languageFile)
{
    const QString name = ProfileFile(languageFile)
                             .readString(QStringLiteral("General"),
                                         QStringLiteral("Default Wordlist"), kDefaultWordList);
    return fileExists(name) ? name : kDefaultWordList;
}

QString wordListTitle(const QString &wordListFile, int count)
{
    return u"Vorpex v2.0 - " + fileNameOf(wordListFile) + u" [" + QString::number(count) + u']';
}

std::optional<WordListContents> loadWordList(const QString &path, const QString &lettersFolder,
                                             WordListProgress *progress)
{
    if (g_loading)
        return std::nullopt;
    const LoadingFlag loading;

    const QString listPath = resolvePath(path);
    const QByteArray bytes = readWordListFile(listPath);
    const QString text = decodeText(bytes);
    const QString lettersPath = resolvePath(joinPath(lettersFolder, lettersFileName(path)));
    LettersFile stored = inspectLettersFile(lettersPath, listPath);

    WordListContents contents;
    if (stored.kind == LettersFile::Kind::Letters) {
        contents.words = nonEmptyLines(text);
        if (stored.count == contents.words.size()) {
            contents.extraLetters = std::move(stored.letters);
            contents.extraLetters.prepend(QString::number(contents.words.size()));
            return contents;
        }
    }

    ScanResult scanned = scanLines(bytes, text, progress);
    contents.words = std::move(scanned.words);
    contents.extraLetters = std::move(scanned.letters);
    contents.extraLetters.prepend(QString::number(contents.words.size()));
    if (stored.kind != LettersFile::Kind::Foreign)
        writeLettersFile(lettersPath, contents.extraLetters);
    return contents;
}

bool isWordListLoading()
{
    return g_loading;
}

} // namespace vorpex
