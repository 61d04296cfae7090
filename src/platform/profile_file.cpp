#include "platform/profile_file.h"

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QHash>

namespace vorpex {

struct ProfileFile::Document
{
    QStringList lines;
    QString lineEnd = QStringLiteral("\r\n");
    // A rewrite keeps the file's encoding, so a file saved as UTF-16 or Windows-1252 by an
    // editor stays readable to that editor.
    TextEncoding encoding = TextEncoding::Utf8;
    bool endsWithLineEnd = true;

    // The lines taken apart once, for a reading that answers many reads.
    struct Line
    {
        QString section; // null unless the line is a section header
        QString key;     // empty unless the line holds a key
        QString value;
    };
    QList<Line> parsed;
    bool isParsed = false;
    // For a reading whose names are all plain ASCII: the first value of each section and key,
    // found by their lower-case names, so that skinning a window is not a scan per key.
    QHash<QString, QString> firstValues;
    bool isIndexed = false;
};

namespace {

using Document = ProfileFile::Document;

// Line ends: LF, CR LF and a lone CR (files from old Macs) all end a line; a rewrite keeps
// the kind of the file's first line end.
QString firstLineEnd(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return QStringLiteral("\n");
        if (text[i] == u'\r')
            return i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n")
                                                               : QStringLiteral("\r");
    }
    return QStringLiteral("\r\n");
}

Document documentOf(const DecodedText &decoded)
{
    Document doc;
    doc.encoding = decoded.encoding;
    doc.lineEnd = firstLineEnd(decoded.text);
    doc.lines = splitLines(decoded.text, &doc.endsWithLineEnd);
    return doc;
}

// A file that is there but cannot be read (a folder, a pipe, a device, no permission, too
// large, bytes that are no text) reads as empty, as a missing one does, and is reported once
// per run.
Document load(const QString &path, FileContents::Status *status = nullptr)
{
    Document doc;
    const QString resolved = resolvePath(path);
    FileContents contents = readRegularFile(resolved, kMaxProfileFileBytes);
    DecodedText decoded;
    if (contents.isRead()) {
        decoded = decodeTextFile(contents.bytes);
        if (!decoded.isText()) {
            contents.status = FileContents::Status::Refused;
            contents.reason = decoded.problem;
        }
    }
    if (status)
        *status = contents.status;
    else if (contents.isRefused())
        reportErrorOnce(cannotReadMessage(resolved, contents.reason));
    if (!contents.isRead())
        return doc;
    return documentOf(decoded);
}

// A file that exists but cannot be read is never replaced by one made from nothing; the
// refused write says why.
Document loadForWrite(const QString &path)
{
    // A file the write would refuse is refused before it is read, with the write's reason;
    // every write of the run meets it again, and saying so once is enough.
    try {
        writeTargetOf(resolvePath(path));
    } catch (const Error &e) {
        failOnce(e.message());
    }
    FileContents::Status status = FileContents::Status::Missing;
    Document doc = load(path, &status);
    if (status == FileContents::Status::Refused) {
        const QString resolved = resolvePath(path);
        // Every write of the run meets it again; saying so once is enough.
        failOnce(QStringLiteral("Cannot write \"%1\": it is there but cannot be read, so it "
                                "is left as it is")
                     .arg(resolved));
    }
    return doc;
}

void save(const QString &path, const Document &doc)
{
    QString text;
    for (const QString &line : doc.lines)
        text += line + doc.lineEnd;
    // The file keeps its encoding where it reads back as written. Otherwise it becomes UTF-8:
    // for a value Windows-1252 cannot hold, and for Windows-1252 bytes that would read as
    // UTF-8 once the only bytes that are not have gone; a byte-order mark settles text that
    // starts like one.
    QByteArray bytes;
    for (const TextEncoding encoding : {doc.encoding, TextEncoding::Utf8, TextEncoding::Utf8Bom}) {
        const std::optional<QByteArray> encoded = encodeText(text, encoding);
        if (!encoded)
            continue;
        bytes = *encoded;
        if (decodeTextFile(bytes).text == text)
            break;
    }
    writeFileAtomically(resolvePath(path), bytes);
}

// The section named by a header line, or a null string for any other line.
// Trimmed in place: only the parts kept are copied, since every line of every file passes here.
QString sectionOf(const QString &line)
{
    const QStringView t = QStringView(line).trimmed();
    if (!t.startsWith(u'['))
        return QString();
    const qsizetype close = t.indexOf(u']');
    QString name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed().toString();
    if (name.isNull())
        name = QStringLiteral("");
    return name;
}

bool isComment(QStringView trimmed)
{
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// Splits a "key=value" line; false for lines without "=", comments and headers.
bool keyValueOf(const QString &line, QString *key, QString *value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    const QStringView k = QStringView(line).left(eq).trimmed();
    if (k.isEmpty() || isComment(k) || k.startsWith(u'['))
        return false;
    *key = k.toString();
    if (value)
        *value = QStringView(line).mid(eq + 1).trimmed().toString();
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Printable ASCII, where lower case matches as sameName does and the separator of indexKey
// cannot occur; other names go the long way.
bool isPlainName(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

QString indexKey(const QString &section, const QString &key)
{
    QString joined(section.size() + 1 + key.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(joined.data());
    const auto lower = [&out](const QString &name) {
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            *out++ = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
        }
    };
    lower(section);
    *out++ = u'\x01';
    lower(key);
    return joined;
}

// A value enclosed in matching quotation marks loses them, as the Windows API does.
QString unquote(const QString &value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString cutToMaxLength(const QString &value)
{
    if (value.size() <= ProfileFile::kMaxValueLength)
        return value;
    qsizetype cut = ProfileFile::kMaxValueLength;
    // Count code points, so a character outside the BMP is never split.
    const std::u32string cps = toCodePoints(value);
    if (cps.size() <= size_t(ProfileFile::kMaxValueLength))
        return value;
    return fromCodePoints(std::u32string_view(cps).substr(0, size_t(cut)));
}

// Line breaks and NULs in a written name or value would break the line structure.
QString oneLine(const QString &text)
{
    QString s = text;
    for (QChar &c : s) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            c = u' ';
    }
    return s;
}

// Index of the first header line of the section, or -1.
qsizetype findSection(const Document &doc, const QString &section)
{
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const QString name = sectionOf(doc.lines[i]);
        if (!name.isNull() && sameName(name, section))
            return i;
    }
    return -1;
}

// One past the last line of the section that starts at header index h.
qsizetype sectionEnd(const Document &doc, qsizetype h)
{
    qsizetype i = h + 1;
    while (i < doc.lines.size() && sectionOf(doc.lines[i]).isNull())
        ++i;
    return i;
}

// Stores the value in the document; the rules of ProfileFile::writeString.
void writeInto(Document &doc, const QString &section, const QString &key, const QString &value)
{
    const QString sec = oneLine(section);
    const QString k = oneLine(key);
    const QString v = oneLine(value);

    // The first occurrence of the key in any section of that name is the one reads find.
    bool inSection = false;
    for (QString &line : doc.lines) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            inSection = sameName(name, sec);
            continue;
        }
        QString existing;
        if (inSection && keyValueOf(line, &existing, nullptr) && sameName(existing, k)) {
            line = existing + u'=' + v;
            return;
        }
    }

    const qsizetype header = findSection(doc, sec);
    if (header >= 0) {
        // After the section's last non-blank line, so blank separator lines stay below it.
        qsizetype at = sectionEnd(doc, header);
        while (at > header + 1 && doc.lines[at - 1].trimmed().isEmpty())
            --at;
        doc.lines.insert(at, k + u'=' + v);
    } else {
        if (!doc.lines.isEmpty() && !doc.lines.last().trimmed().isEmpty())
            doc.lines.append(QString());
        doc.lines.append(u'[' + sec + u']');
        doc.lines.append(k + u'=' + v);
    }
}

// Removes every section of that name; answers whether there was one.
bool eraseFrom(Document &doc, const QString &section)
{
    bool changed = false;
    for (qsizetype h = findSection(doc, section); h >= 0; h = findSection(doc, section)) {
        doc.lines.remove(h, sectionEnd(doc, h) - h);
        changed = true;
    }
    return changed;
}

} // namespace

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {}

ProfileFile ProfileFile::readOnce(QString path)
{
    ProfileFile file(std::move(path));
    file.keepReading(load(file.m_path));
    return file;
}

ProfileFile ProfileFile::fromBytes(QString path, QByteArrayView bytes)
{
    ProfileFile file(std::move(path));
    file.keepReading(documentOf(decodeTextFile(bytes)));
    return file;
}

void ProfileFile::keepReading(Document doc)
{
    doc.parsed.reserve(doc.lines.size());
    for (const QString &line : std::as_const(doc.lines)) {
        Document::Line parsed;
        parsed.section = sectionOf(line);
        if (parsed.section.isNull())
            keyValueOf(line, &parsed.key, &parsed.value);
        doc.parsed.append(parsed);
    }
    doc.isParsed = true;
    doc.isIndexed = true;
    QList<std::pair<QString, const QString *>> entries;
    QString section;
    for (const Document::Line &line : std::as_const(doc.parsed)) {
        if (!line.section.isNull()) {
            section = line.section;
        } else if (!line.key.isEmpty() && !section.isNull()) {
            if (!isPlainName(section) || !isPlainName(line.key)) {
                doc.isIndexed = false;
                entries.clear();
                break;
            }
            entries.append({indexKey(section, line.key), &line.value});
        }
    }
    // Backwards, so that the first occurrence, the one a scan finds, is the one kept.
    doc.firstValues.reserve(entries.size());
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        doc.firstValues.insert(it->first, *it->second);
    m_reading = std::make_shared<const Document>(std::move(doc));
}

ProfileFile::Document ProfileFile::current() const
{
    return m_reading ? *m_reading : load(m_path);
}

QString ProfileFile::readString(const QString &section, const QString &key,
                                const QString &def) const
{
    if (m_reading && m_reading->isIndexed && isPlainName(section) && isPlainName(key)) {
        const auto found = m_reading->firstValues.constFind(indexKey(section, key));
        return cutToMaxLength(found == m_reading->firstValues.cend() ? def : unquote(*found));
    }
    const Document doc = current();
    bool inSection = false;
    if (doc.isParsed) {
        for (const Document::Line &line : doc.parsed) {
            if (!line.section.isNull())
                inSection = sameName(line.section, section);
            else if (inSection && !line.key.isEmpty() && sameName(line.key, key))
                return cutToMaxLength(unquote(line.value));
        }
        return cutToMaxLength(def);
    }
    for (const QString &line : doc.lines) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            inSection = sameName(name, section);
            continue;
        }
        if (!inSection)
            continue;
        QString k, v;
        if (keyValueOf(line, &k, &v) && sameName(k, key))
            return cutToMaxLength(unquote(v));
    }
    return cutToMaxLength(def);
}

bool ProfileFile::parseInteger(const QString &text, int *value)
{
    bool ok = false;
    qint64 n = 0;
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        const QString digits = text.mid(2);
        // Up to 32 bits, which wrap to negative numbers above 0x7FFFFFFF.
        if (digits.size() > 8 || digits.startsWith(u'+') || digits.startsWith(u'-'))
            return false;
        n = qint64(digits.toUInt(&ok, 16));
        if (!ok)
            return false;
        *value = int(quint32(n));
        return true;
    }
    n = text.toLongLong(&ok, 10);
    if (!ok || n < INT_MIN || n > INT_MAX)
        return false;
    *value = int(n);
    return true;
}

int ProfileFile::readInteger(const QString &section, const QString &key, int def) const
{
    const QString text = readString(section, key, QString());
    int value = 0;
    return parseInteger(text, &value) ? value : def;
}

bool ProfileFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

QStringList ProfileFile::readSections() const
{
    const Document doc = current();
    QStringList names;
    // The original lists the names NUL-separated in an 8192-byte buffer that ends with one
    // more NUL; only the names that fit whole are kept.
    qsizetype used = 0;
    for (const QString &line : doc.lines) {
        const QString name = sectionOf(line);
        if (name.isNull())
            continue;
        const qsizetype need = name.size() + 1;
        if (used + need > kSectionListBytes - 1)
            break;
        used += need;
        names.append(name);
    }
    return names;
}

QStringList ProfileFile::readKeys(const QString &section) const
{
    const Document doc = current();
    QStringList keys;
    bool inSection = false;
    for (const QString &line : doc.lines) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            inSection = sameName(name, section);
            continue;
        }
        QString k;
        if (inSection && keyValueOf(line, &k, nullptr))
            keys.append(k);
    }
    return keys;
}

QList<ProfileSection> ProfileFile::readAllSections() const
{
    const Document doc = current();
    QList<ProfileSection> sections;
    for (const QString &line : doc.lines) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            sections.append(ProfileSection{name, {}});
            continue;
        }
        QString k, v;
        if (!sections.isEmpty() && keyValueOf(line, &k, &v))
            sections.last().entries.append({k, cutToMaxLength(unquote(v))});
    }
    return sections;
}

QString ProfileSection::value(const QString &key, const QString &def) const
{
    for (const auto &[k, v] : entries) {
        if (sameName(k, key))
            return v;
    }
    return cutToMaxLength(def);
}

bool ProfileFile::sectionExists(const QString &section) const
{
    return findSection(current(), section) >= 0;
}

void ProfileFile::writeString(const QString &section, const QString &key, const QString &value)
{
    m_reading.reset();
    Document doc = loadForWrite(m_path);
    writeInto(doc, section, key, value);
    save(m_path, doc);
}

void ProfileFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void ProfileFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void ProfileFile::eraseSection(const QString &section)
{
    m_reading.reset();
    Document doc = loadForWrite(m_path);
    if (eraseFrom(doc, section))
        save(m_path, doc);
}

ProfileEdit::ProfileEdit(const ProfileFile &file)
    : m_path(file.path()), m_doc(std::make_unique<Document>(loadForWrite(file.path())))
{
}

ProfileEdit::~ProfileEdit() = default;

void ProfileEdit::writeString(const QString &section, const QString &key, const QString &value)
{
    writeInto(*m_doc, section, key, value);
    m_changed = true;
}

void ProfileEdit::eraseSection(const QString &section)
{
    if (eraseFrom(*m_doc, section))
        m_changed = true;
}

void ProfileEdit::renameSection(const QString &from, const QString &to)
{
    const QString name = oneLine(to);
    for (QString &line : m_doc->lines) {
        const QString current = sectionOf(line);
        if (!current.isNull() && sameName(current, from)) {
            line = u'[' + name + u']';
            m_changed = true;
        }
    }
}

void ProfileEdit::commit()
{
    if (m_changed)
        save(m_path, *m_doc);
    m_changed = false;
}

} // namespace vorpex
