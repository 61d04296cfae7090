/*
 * Moves gallows picture sets between the settings file, the exchange files and the rows of the
 * options dialog. An import checks the exchange file, turns its sections into entries and only
 * then touches the settings, so a refusal on the way changes nothing. An export first classifies
 * its target, then adds one section numbered above those present. Errors leave through fail, which
 * throws. The remaining functions hold no state: they work out row texts, ticks after a delete,
 * file names, mail links and the areas under the pointer.
 */
#include "dialogs/picture_set_list.h"

#include "core/settings.h"
#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace vorpex {

namespace {

const QString kName = QString::fromUtf16(picture_set_keys::Name);
const QString kFilename = QString::fromUtf16(picture_set_keys::Filename);
const QString kAuthorName = QString::fromUtf16(picture_set_keys::AuthorName);
const QString kAuthorMail = QString::fromUtf16(picture_set_keys::AuthorMail);
const QString kSectionPrefix = QString::fromUtf16(picture_set_keys::SectionPrefix);

QString withoutBars(QString field)
{
    // One character replaces one, so the field keeps its length.
    return field.replace(u'|', u' ');
}

// An exchange file is a small INI text; anything else (a picture chosen by mistake, a huge
// or binary file) is refused before it is parsed.
void checkExchangeFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        fail(QStringLiteral("Cannot read \"%1\": the file does not exist").arg(path));
    // A folder exists too, so it needs a refusal of its own.
    if (!info.isFile())
        fail(QStringLiteral("\"%1\" is not a file").arg(path));
    // Checked before the file is opened, which bounds what readAll takes into memory below.
    if (info.size() > picture_sets::kMaxExchangeFileBytes)
        fail(QStringLiteral("\"%1\" is too large for a picture-set exchange file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    // A single zero byte anywhere is enough to refuse the file.
    if (file.readAll().contains('\0'))
        fail(QStringLiteral("\"%1\" is not a picture-set exchange file").arg(path));
}

// What an export finds at its file: nothing (or nothing but blanks and comments), an exchange
// file, or a file of something else. An exchange file is INI text with at least one set
// section; any line that is no section, key, comment or blank is not of one.
enum class ExportTarget { New, ExchangeFile, Other };

ExportTarget exportTargetOf(const QString &path)
{
    // Refused here, before anything is read, as every write refuses it.
    writeTargetOf(path);
    const QFileInfo info(path);
    if (!info.exists())
        return ExportTarget::New;
    // No error here: the caller answers NotExchangeFile and leaves the file as it is.
    if (info.size() > picture_sets::kMaxExchangeFileBytes)
        return ExportTarget::Other;
    const FileContents contents = readRegularFile(path, picture_sets::kMaxExchangeFileBytes);
    if (contents.isRefused())
        fail(cannotReadMessage(path, contents.reason));
    const DecodedText decoded = decodeTextFile(contents.bytes);
    if (!decoded.isText() || !looksLikeText(contents.bytes))
        return ExportTarget::Other;
    // Both flags stay set once raised: inSection by any section header, setSection by one made of
    // the prefix and digits alone.
    bool inSection = false;
    bool setSection = false;
    for (const QString &line : splitLines(decoded.text)) {
        const QStringView t = QStringView(line).trimmed();
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#'))
            continue;
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            inSection = true;
            const QString name = t.mid(1, t.size() - 2).trimmed().toString();
            // For "[Graphic 3]" this is "3". A name shorter than the prefix gives an empty text,
            // which the test below turns down.
            const QString digits = name.mid(kSectionPrefix.size());
            setSection = setSection || (name.startsWith(kSectionPrefix, Qt::CaseInsensitive) &&
                                        !digits.isEmpty() &&
                                        std::all_of(digits.begin(), digits.end(), [](QChar c) {
                                            return c >= u'0' && c <= u'9';
                                        }));
            continue;
        }
        // A key needs a section above it and at least one character before its "=": "a=5" passes,
        // "=5" does not.
        if (!inSection || t.indexOf(u'=') <= 0)
            return ExportTarget::Other;
    }
    // One set section is enough, even beside sections with other names.
    if (setSection)
        return ExportTarget::ExchangeFile;
    // Without any section only blanks and comments were found, since a key would have returned
    // above; such a file counts as new.
    return inSection ? ExportTarget::Other : ExportTarget::New;
}

// "Graphic 12" gives 12; any other name gives 0.
qint64 setNumberOf(const QString &section)
{
    if (!section.startsWith(kSectionPrefix, Qt::CaseInsensitive))
        return 0;
    const QString digits = section.mid(kSectionPrefix.size());
    // Fifteen digits fit a qint64 with room to spare, so the conversion cannot overflow; a longer
    // number counts as none.
    if (digits.isEmpty() || digits.size() > 15)
        return 0;
    // Tested by hand because toLongLong would also take a sign or leading blanks.
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    return digits.toLongLong();
}

} // namespace

// The name "A" and pattern "b*.bmp" without an author give "A|b*.bmp|||".
QString PictureSet::rowText() const
{
    QString row;
    for (const QString *field : {&name, &pattern, &authorName, &authorMail})
        row += withoutBars(*field) + u'|';
    return row;
}

PictureSet PictureSet::fromRowText(const QString &text)
{
    // The bar behind the last field yields a fifth, empty part, which is ignored.
    const QStringList fields = text.split(u'|');
    auto field = [&](qsizetype i) { return i < fields.size() ? fields.at(i) : QString(); };
    return {field(0), field(1), field(2), field(3)};
}

namespace picture_sets {

QString notEntered()
{
    return QStringLiteral("not entered");
}

QString sectionName(int number)
{
    return kSectionPrefix + QString::number(number);
}

Rows read(const SettingsFile &settings, const QString &graphicSection)
{
    Rows rows;
    for (const PictureSetEntry &set : settings.readPictureSets()) {
        // Compared before the append, when the size is the row this set is about to get: 0 for the
        // first.
        if (graphicSection == set.section)
            rows.ticked = int(rows.sets.size());
        rows.sets.append({set.name, set.pattern, set.authorName, set.authorMail});
    }
    return rows;
}

int importFile(const SettingsFile &settings, const QString &exchangeFile)
{
    checkExchangeFile(exchangeFile);
    const QList<ProfileSection> sets = ProfileFile(exchangeFile).readAllSections();
    if (sets.size() > kMaxImportSets)
        fail(QStringLiteral("\"%1\" lists %2 picture sets; an import takes at most %3")
                 .arg(exchangeFile)
                 .arg(sets.size())
                 .arg(kMaxImportSets));

    // Absolute, so the stored patterns do not depend on the working directory.
    const QString folder = QFileInfo(exchangeFile).absolutePath();
    // The first "*" of a pattern stands for the picture number: one in the folder would be
    // taken for it, and no picture of the set would ever be found.
    if (folder.contains(u'*'))
        fail(QStringLiteral("Cannot import \"%1\": a \"*\" in the name of its folder would "
                            "stand for the picture number, and no picture of its sets would "
                            "be found")
                 .arg(exchangeFile));
    QList<PictureSetEntry> added;
    for (const ProfileSection &set : sets) {
        auto field = [&](const QString &key) { return withoutBars(set.value(key, notEntered())); };
        // Any folder in the stored name is cut off, so the pattern stays in the exchange file's
        // folder. "." and ".." name folders, not pictures, and are emptied.
        QString file = fileNamePart(field(kFilename));
        if (file == u"." || file == u"..")
            file.clear();
        // The path of a root folder already ends with a slash; a second one is avoided.
        const QString separator = folder.endsWith(u'/') ? QString() : QStringLiteral("/");
        added.append({QString(), field(kName), folder + separator + file, field(kAuthorName),
                      field(kAuthorMail)});
    }
    settings.addPictureSets(added);
    return int(sets.size());
}

Export exportSet(const SettingsFile &settings, int position, const QString &exchangeFile)
{
    const QList<PictureSetEntry> listed = settings.readPictureSets(notEntered());
    // The position refers to the list as just read from the settings, and is checked before the
    // target is looked at.
    if (position < 0 || position >= listed.size())
        fail(QStringLiteral("Out of Range"));
    const PictureSetEntry &from = listed.at(position);

    const ExportTarget found = exportTargetOf(exchangeFile);
    if (found == ExportTarget::Other)
        return {Export::Outcome::NotExchangeFile, QString()};
    ProfileFile target(exchangeFile);
    const QList<ProfileSection> present = target.readAllSections();
    // The highest number counts, not the first gap: a file with "Graphic 1" and "Graphic 5" gets
    // "Graphic 6".
    qint64 highest = 0;
    for (const ProfileSection &s : present)
        highest = qMax(highest, setNumberOf(s.name));
    // sectionName takes an int, so one more than the highest must still fit.
    if (highest >= INT_MAX)
        fail(QStringLiteral("\"%1\" holds no free picture-set number").arg(exchangeFile));
    const QString section = sectionName(int(highest + 1));

    ProfileEdit edit(target);
    edit.writeString(section, kName, from.name);
    // A value loses the blanks at its ends; a file name that begins with one keeps it behind
    // a folder of its own, which an import cuts off.
    QString file = fileNamePart(from.pattern);
    if (!file.isEmpty() && file.front().isSpace())
        file.prepend(u".\\");
    edit.writeString(section, kFilename, file);
    edit.writeString(section, kAuthorName, from.authorName);
    edit.writeString(section, kAuthorMail, from.authorMail);
    edit.commit();
    return {found == ExportTarget::New ? Export::Outcome::Created : Export::Outcome::AddedTo,
            section};
}

// The count is the one before the removal. With row 1 removed, a tick on 3 moves to 2 and a tick
// on 0 stays; removing the ticked row gives 0, or -1 when it was the only one.
int tickAfterDelete(int ticked, int removed, int count)
{
    if (ticked < 0 || ticked < removed)
        return ticked;
    if (ticked > removed)
        return ticked - 1;
    return count > 1 ? 0 : -1;
}

// In "C:\pics\a*.bmp" the last separator is at 7, so the text from 8 on is "a*.bmp". Without a
// separator cut stays -1 and the whole text is returned.
QString fileNamePart(const QString &pattern)
{
    qsizetype cut = -1;
    for (QChar separator : {u'\\', u'/', u':'})
        cut = qMax(cut, pattern.lastIndexOf(separator));
    return pattern.mid(cut + 1);
}

QString previewFile(const QString &pattern)
{
    const qsizetype star = pattern.indexOf(u'*');
    if (star < 0)
        return QString();
    // Only the first asterisk is replaced: "a*b*.bmp" becomes "a8b*.bmp".
    return QString(pattern).replace(star, 1, QString::number(kPreviewStage));
}

QUrl mailLink(const QString &address)
{
    if (address.trimmed().isEmpty())
        return QUrl();
    for (QChar c : address) {
        // In a mailto link "?" starts the header fields and "&" parts them, so an address holding
        // either could add fields of its own.
        if (c.isSpace() || c == u'?' || c == u'&' || c.category() == QChar::Other_Control)
            return QUrl();
    }
    return QUrl(u"mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")),
                QUrl::StrictMode);
}

// Right and bottom edges are exclusive, and a negative extent becomes 0, which contains no point.
// Text from 20 to 320 gives the check column x 0 to 19 and the columns 20 to 119, 120 to 219 and
// 220 to 319.
HotAreas HotAreas::of(const RowLayout &layout, int listTop, int lastRowBottom)
{
    auto span = [&](int left, int right) {
        return QRect(left, listTop, qMax(0, right - left), qMax(0, lastRowBottom - listTop));
    };
    return {{span(0, layout.textLeft), span(layout.columnLeft(1), layout.columnRight(1)),
             span(layout.columnLeft(2), layout.columnRight(2)),
             span(layout.columnLeft(3), layout.columnRight(3))}};
}

int HotAreas::areaAt(QPoint point) const
{
    for (int i = 0; i < int(areas.size()); ++i) {
        if (areas[size_t(i)].contains(point))
            return i;
    }
    return -1;
}

bool HotAreas::showsHand(QPoint point, int rowHeight, int rowCount) const
{
    // The height is tested first because it divides below.
    if (rowHeight <= 0 || areaAt(point) != 3)
        return false;
    // With rows 20 high, y 45 gives 2 + 1 = 3, so the hand needs at least three rows; y 40 gives
    // 2.
    const int row = point.y() / rowHeight + (point.y() % rowHeight ? 1 : 0);
    return row <= rowCount;
}

} // namespace picture_sets

} // namespace vorpex
