#include "dialogs/language_list.h"

#include "localisation/translation.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

#include <QDir>

#include <algorithm>

namespace vorpex {

namespace {
const QString kMissing = QStringLiteral("-");
// The columns from the line's left edge, and the room an elided text leaves before the next.
constexpr int kAuthorColumn = 80;
constexpr int kEmailColumn = 200;
constexpr int kColumnGap = 4;
} // namespace

LanguageEntry readLanguageEntry(const QString &folder, const QString &fileName)
{
    LanguageEntry entry{fileName, kMissing, kMissing, kMissing};
    const QString path = QDir(folder).filePath(fileName);
    // A file that cannot be read or is no text is listed with dashes and no complaint (bytes
    // that are no text read as an empty file): the player only looks at the list, and choosing
    // the file reports what is wrong with it.
    const FileContents contents = readRegularFile(path, kMaxListedLanguageFileBytes);
    if (!contents.isRead())
        return entry;
    const ProfileFile file = ProfileFile::fromBytes(path, contents.bytes);
    const QString general = QString::fromUtf16(lng::General);
    entry.name = file.readString(general, QStringLiteral("Language name"), kMissing);
    entry.author = file.readString(general, QStringLiteral("Author"), kMissing);
    entry.email = file.readString(general, QStringLiteral("Author E-Mail"), kMissing);
    return entry;
}

QList<LanguageEntry> readLanguageList(const QString &folder)
{
    const QDir dir(folder);
    QList<LanguageEntry> entries;
    const QStringList names =
        dir.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        entries.append(readLanguageEntry(folder, name));
    return entries;
}

QString languageEntryText(const LanguageEntry &entry)
{
    return LinesToText({entry.fileName, entry.name, entry.author, entry.email});
}

int languageEntryInUse(const QList<LanguageEntry> &entries, const QString &languageFile)
{
    const QString inUse = fileNameOf(languageFile);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].fileName == inUse)
            return int(i);
    }
    return -1;
}

QList<FittedText> languageLineTexts(const LanguageEntry &entry, const QRect &line,
                                    const QFont &font)
{
    const int l = line.left();
    const int r = line.left() + line.width();
    QFont regular = font;
    regular.setBold(false);
    QFont bold = regular;
    bold.setBold(true);
    auto column = [&](int from, int to) {
        return QRect(from, line.top(), std::max(0, to - from), line.height());
    };
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    return {{entry.name, column(l, l + kAuthorColumn - kColumnGap), bold, topLeft, Qt::ElideRight},
            {entry.author, column(l + kAuthorColumn, l + kEmailColumn - kColumnGap), regular,
             topLeft, Qt::ElideRight},
            {entry.email, column(l + kEmailColumn, r), regular, topLeft, Qt::ElideRight}};
}

} // namespace vorpex
