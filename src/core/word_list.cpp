#include "core/word_list.h"

#include "core/alphabet.h"
#include "core/extra_letter_collector.h"
#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/page_array.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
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
        : m_data(data), m_size(size), m_pos(start)
    {
    }

    // The next line, from its first character to just before its line end.
    bool next(qsizetype *begin, qsizetype *end)
    {
        if (m_pos >= m_size)
            return false;
        // A line feed is searched for again only once passed (a file of lone carriage returns
        // has none); a carriage return only up to it, so that no search runs far ahead of
        // the line.
        if (m_nextLf < m_pos)
            m_nextLf = findChar(m_data, m_pos, m_size, '\n');
        const qsizetype lineEnd = findChar(m_data, m_pos, m_nextLf, '\r');
        *begin = m_pos;
        *end = lineEnd;
        m_pos = lineEnd;
        if (lineEnd < m_size) {
            const bool crLf = m_data[lineEnd] == Char(u'\r') && lineEnd + 1 < m_size &&
                              m_data[lineEnd + 1] == Char(u'\n');
            m_pos += crLf ? 2 : 1;
        }
        return true;
    }

    bool next(QStringView *line) requires std::is_same_v<Char, QChar>
    {
        qsizetype begin = 0;
        qsizetype end = 0;
        if (!next(&begin, &end))
            return false;
        *line = QStringView(m_data + begin, end - begin);
        return true;
    }

    // Just past the end of the last line found.
    qsizetype position() const { return m_pos; }

private:
    const Char *m_data;
    qsizetype m_size;
    qsizetype m_pos;
    qsizetype m_nextLf = -1;
};

LineCursor<QChar> linesOf(const QString &text)
{
    return LineCursor<QChar>(text.constData(), text.size(), 0);
}

QString describeRead(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot read word list \"%1\": %2").arg(path, reason);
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

// The first line may name the list the file was made for after the count ("3;list=x.lst"). A
// program that knows only the count never uses that line otherwise.
const QString kListKey = QStringLiteral(";list=");
// Last on that line, the alphabet of the grid ("3;list=x.lst;alphabet=russian"), written for
// any list with Cyrillic or Greek letters. A file without it is a Latin list's.
const QString kAlphabetKey = QStringLiteral(";alphabet=");

// The list's file name as its letters file records it, on one line.
QString ownerNameOf(const QString &wordList)
{
    QString name = QFileInfo(wordList).fileName();
    for (QChar &c : name) {
        if (c == u'\r' || c == u'\n')
            c = QChar(QChar::ReplacementCharacter);
    }
    return name;
}

struct LettersFile
{
    enum class Kind { Missing, Letters, Foreign } kind = Kind::Missing;
    qint64 count = -1; // -1 when the count is too large to be any list's
    QStringList letters;
    QString alphabet;

    bool fits(qsizetype words) const { return kind == Kind::Letters && count == words; }
};

// What lies at a letters file's name. Anything but a count followed by lines of one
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
    const DecodedText decoded = decodeTextFile(contents.bytes);
    if (!decoded.isText())
        return result;
    LineCursor<QChar> cursor = linesOf(decoded.text);
    QStringList lines;
    QStringView line;
    QString owner;
    QString alphabet;
    while (cursor.next(&line)) {
        if (lines.isEmpty()) {
            if (const qsizetype key = line.lastIndexOf(kAlphabetKey); key >= 0) {
                alphabet = line.mid(key + kAlphabetKey.size()).toString();
                line = line.left(key);
            }
            const qsizetype key = line.indexOf(kListKey);
            if (key >= 0) {
                owner = line.mid(key + kListKey.size()).toString();
                line = line.left(key);
            }
        }
        const bool wellFormed = lines.isEmpty() ? isCount(line) : isOneCharacter(line);
        if (!wellFormed)
            return result;
        lines.append(line.toString());
    }
    if (lines.isEmpty())
        return result;
    // Another list's letters: never used, and left to it while that list is there.
    const bool othersList = !owner.isEmpty() && owner != ownerNameOf(wordList);
    if (othersList && QFileInfo::exists(info.absolutePath() + u'/' + owner))
        return result;
    result.kind = LettersFile::Kind::Letters;
    bool ok = false;
    const qint64 count = lines.takeFirst().toLongLong(&ok);
    result.count = ok && !othersList ? count : -1;
    result.letters = std::move(lines);
    result.alphabet = alphabet;
    return result;
}

// A letters file that cannot be written only costs the next load a scan.
bool writeLettersFile(const QString &resolved, const QStringList &items, const QString &wordList,
                      const QString &alphabet)
{
    const bool namesAlphabet = alphabet != Alphabet::kLatin || holdsNonLatinLetters(items);
    QByteArray bytes;
    for (qsizetype i = 0; i < items.size(); ++i) {
        bytes += items[i].toUtf8();
        if (i == 0)
            bytes += (kListKey + ownerNameOf(wordList)).toUtf8();
        if (i == 0 && namesAlphabet)
            bytes += (kAlphabetKey + alphabet).toUtf8();
        bytes += "\r\n";
    }
    try {
        writeFileAtomically(resolved, bytes);
        return true;
    } catch (const Error &) {
        return false;
    }
}

// Lets the user interface handle its events every few milliseconds of a load.
class Answering
{
public:
    explicit Answering(WordListProgress *progress) : m_progress(progress) { m_timer.start(); }

    // Called often; answers false once the player cancelled.
    bool check()
    {
        if (!m_progress || m_timer.elapsed() < kAnswerEveryMs)
            return true;
        return answered(m_progress->keepAnswering());
    }
    // After the progress display let events run itself.
    bool answered(bool goOn)
    {
        m_timer.restart();
        return goOn;
    }

private:
    WordListProgress *m_progress;
    QElapsedTimer m_timer;
};

// Lines are checked for the time only every so many; reading one takes well under a
// microsecond.
constexpr int kLinesBetweenChecks = 256;
// The first reading of an 8-bit list goes through it in pieces of about this size.
constexpr qsizetype kPieceBytes = 1 << 20;

// A list's text: its bytes, and, for UTF-16, its characters. Reading it checks that it is
// text, finds its encoding and counts its non-empty lines.
struct ListText
{
    QByteArrayView bytes;
    bool mapped = false; // the bytes are a file mapping, whose pages can be let go
    TextEncoding encoding = TextEncoding::Utf8;
    qsizetype start = 0; // past the byte-order mark
    QString utf16;
    qsizetype words = 0;
};

qsizetype countWords(LineCursor<char> &&cursor)
{
    qsizetype words = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    while (cursor.next(&begin, &end))
        words += end > begin ? 1 : 0;
    return words;
}

// Throws an Error naming the file when the bytes are no text.
ListText readListText(const QString &path, const FileView &view, Answering &answering)
{
    const QByteArrayView bytes = view.bytes();
    ListText text;
    text.bytes = bytes;
    text.mapped = view.isMapped();
    text.encoding = byteOrderMarkOf(bytes);
    text.start = byteOrderMarkSize(text.encoding);
    if (text.encoding == TextEncoding::Utf16Le || text.encoding == TextEncoding::Utf16Be) {
        bool ok = false;
        text.utf16 =
            decodeUtf16(bytes.sliced(text.start), text.encoding == TextEncoding::Utf16Be, &ok);
        if (!ok)
            fail(describeRead(path, damagedUtf16Problem()));
        LineCursor<QChar> cursor = linesOf(text.utf16);
        QStringView line;
        while (cursor.next(&line))
            text.words += line.isEmpty() ? 0 : 1;
        answering.check();
        return text;
    }
    bool utf8 = true;
    // Pieces end just past a line feed, so that neither a line end nor a UTF-8 character
    // is ever cut in two.
    for (qsizetype pos = text.start; pos < bytes.size();) {
        qsizetype end = std::min(pos + kPieceBytes, bytes.size());
        if (end < bytes.size())
            end = findChar(bytes.data(), end, bytes.size(), '\n') + 1;
        end = std::min(end, bytes.size());
        const QByteArrayView piece = bytes.sliced(pos, end - pos);
        prepareForReading(piece.data(), piece.size());
        if (piece.contains('\0')) {
            fail(describeRead(path, text.encoding == TextEncoding::Utf8 ? nulBytesProblem()
                                                                        : nulCharactersProblem()));
        }
        utf8 = utf8 && isValidUtf8(piece);
        text.words += countWords(LineCursor<char>(piece.data(), piece.size(), 0));
        if (text.mapped)
            releaseMappedPages(piece.data(), piece.size());
        pos = end;
        answering.check();
    }
    if (!utf8)
        text.encoding = TextEncoding::Windows1252;
    return text;
}

// Copies the non-empty lines into the list as UTF-8; collects their extra letters and
// reports the progress when asked to.
class ListBuilder
{
public:
    ListBuilder(const ListText &text, Answering &answering, ExtraLetterCollector *collector,
                WordListProgress *progress, ScriptCounter *scripts = nullptr)
        : m_text(text), m_answering(answering), m_collector(collector), m_progress(progress),
          m_scripts(scripts)
    {
    }

    CompactWordList build()
    {
        CompactWordList words;
        const qint64 size = m_text.bytes.size();
        m_step = std::max<qint64>(size / 10, 1);
        m_nextMark = m_step;
        // Room for the longest the UTF-8 can be; pages never written cost nothing.
        const qsizetype room = m_text.encoding == TextEncoding::Windows1252 ? 3 * size : size;
        words.reserve(m_text.words, room);
        if (!m_text.utf16.isNull())
            buildFromUtf16(words);
        else
            buildFromBytes(words);
        words.squeeze();
        return words;
    }

private:
    void buildFromBytes(CompactWordList &words)
    {
        const char *data = m_text.bytes.data();
        LineCursor<char> cursor(data, m_text.bytes.size(), m_text.start);
        const bool utf8 = m_text.encoding != TextEncoding::Windows1252;
        qsizetype begin = 0;
        qsizetype end = 0;
        qsizetype windowBegin = m_text.start;
        qsizetype windowEnd = m_text.start;
        while (cursor.next(&begin, &end)) {
            // The file is read in windows: the next read in one call, the last let go.
            if (begin >= windowEnd) {
                if (m_text.mapped)
                    releaseMappedPages(data + windowBegin, begin - windowBegin);
                windowBegin = begin;
                windowEnd = std::min(begin + kPieceBytes, m_text.bytes.size());
                prepareForReading(data + windowBegin, windowEnd - windowBegin);
            }
            const QByteArrayView line(data + begin, end - begin);
            if (!line.isEmpty()) {
                if (utf8) {
                    words.appendLine(line);
                } else {
                    char *out = words.beginLine(3 * line.size());
                    words.endLine(windows1252ToUtf8(line, out));
                }
                if (m_collector)
                    m_collector->addUtf8Line(words.utf8At(words.size() - 1));
                if (m_scripts)
                    m_scripts->addUtf8Line(words.utf8At(words.size() - 1));
            }
            if (!lineDone(cursor.position()))
                break;
        }
    }

    void buildFromUtf16(CompactWordList &words)
    {
        LineCursor<QChar> cursor = linesOf(m_text.utf16);
        QStringView line;
        while (cursor.next(&line)) {
            if (!line.isEmpty()) {
                char *out = words.beginLine(3 * line.size());
                words.endLine(utf16ToUtf8(line, out));
                if (m_collector)
                    m_collector->addUtf8Line(words.utf8At(words.size() - 1));
                if (m_scripts)
                    m_scripts->addUtf8Line(words.utf8At(words.size() - 1));
            }
            if (!lineDone(m_text.start + 2 * cursor.position()))
                break;
        }
    }

    // The progress counts the file's bytes up to and including each line's end. Answers false
    // when the player cancelled.
    bool lineDone(qint64 consumed)
    {
        if (++m_lines % kLinesBetweenChecks == 0 && !m_answering.check())
            return false;
        // The display moves on each time a tenth of the file has been read; waiting for the
        // bytes read to hit a multiple of the tenth exactly would leave it, and Cancel, mostly
        // dead.
        if (!m_progress || consumed < m_nextMark)
            return true;
        m_nextMark = (consumed / m_step + 1) * m_step;
        return m_answering.answered(m_progress->step(consumed));
    }

    const ListText &m_text;
    Answering &m_answering;
    ExtraLetterCollector *m_collector;
    WordListProgress *m_progress;
    ScriptCounter *m_scripts;
    qint64 m_step = 1;
    qint64 m_nextMark = 1;
    qint64 m_lines = 0;
};

} // namespace

QString lettersFileName(const QString &wordListPath)
{
    const QString name = fileNameOf(wordListPath);
    const qsizetype stop = name.indexOf(u'.');
    return name.left(stop + 1) + u"ini";
}

QString ownLettersFileName(const QString &wordListFullPath)
{
    // The name only helps a reader of the folder; the number keeps the names apart.
    constexpr qsizetype kNameLength = 64;
    const QByteArray hash =
        QCryptographicHash::hash(wordListFullPath.toUtf8(), QCryptographicHash::Sha256);
    return fileNameOf(wordListFullPath).left(kNameLength) + u'-' +
           QString::fromLatin1(hash.first(8).toHex()) + u".ini";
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

QString typedWordListPath(const QString &typed, const QString &defaultSuffix)
{
    if (typed.isEmpty() || defaultSuffix.isEmpty() || QFileInfo::exists(typed))
        return typed;
    const QString withSuffix = typed + u'.' + defaultSuffix;
    return QFileInfo(withSuffix).isFile() ? withSuffix : typed;
}

WordListContents loadWordList(const QString &path, const LettersFolders &folders,
                              WordListProgress *progress)
{
    Answering answering(progress);

    const QString listPath = resolvePath(path);
    const FileView view = viewRegularFile(listPath, kMaxWordListFileBytes);
    if (view.status == FileContents::Status::Missing)
        fail(describeRead(listPath, QStringLiteral("the file does not exist")));
    if (view.isRefused())
        fail(describeRead(listPath, view.reason));
    const ListText text = readListText(listPath, view, answering);

    const QString besidePath = resolvePath(joinPath(folders.beside, lettersFileName(path)));
    LettersFile beside = inspectLettersFile(besidePath, listPath);
    QString ownPath;
    LettersFile own;
    if (!beside.fits(text.words) && !folders.own.isEmpty()) {
        ownPath = joinPath(folders.own, ownLettersFileName(QFileInfo(listPath).absoluteFilePath()));
        own = inspectLettersFile(ownPath, listPath);
    }

    WordListContents contents;
    for (LettersFile *stored : {&beside, &own}) {
        if (!stored->fits(text.words))
            continue;
        QStringList items = std::move(stored->letters);
        items.prepend(QString::number(text.words));
        // Without the alphabet only a Latin list's letters are enough: which script most
        // letters are in needs them counted. An alphabet of no name known is counted anew.
        const QString alphabet = stored->alphabet.isEmpty() ? Alphabet::kLatin : stored->alphabet;
        if (Alphabet::named(alphabet).name() != alphabet ||
            (stored->alphabet.isEmpty() && holdsNonLatinLetters(items)))
            continue;
        contents.words = ListBuilder(text, answering, nullptr, nullptr).build();
        contents.extraLetters = std::move(items);
        contents.extraLetters[0] = QString::number(contents.words.size());
        contents.alphabet = alphabet;
        return contents;
    }

    ExtraLetterCollector collector;
    ScriptCounter scripts;
    const qint64 size = text.bytes.size();
    if (progress)
        progress->begin(size);
    contents.words = ListBuilder(text, answering, &collector, progress, &scripts).build();
    if (progress)
        progress->finish(size);
    contents.extraLetters = collector.letterTexts();
    contents.extraLetters.prepend(QString::number(contents.words.size()));
    contents.alphabet = chooseAlphabet(scripts.majority(), contents.extraLetters, listPath);

    const bool written =
        beside.kind != LettersFile::Kind::Foreign &&
        writeLettersFile(besidePath, contents.extraLetters, listPath, contents.alphabet);
    if (!written && !ownPath.isEmpty() && own.kind != LettersFile::Kind::Foreign &&
        QDir().mkpath(folders.own))
        writeLettersFile(ownPath, contents.extraLetters, listPath, contents.alphabet);
    return contents;
}

} // namespace vorpex
