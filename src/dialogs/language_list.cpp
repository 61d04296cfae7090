#include "dialogs/language_list.h"

#include "localisation/translation.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

#include <QDir>
#include <QFileInfo>

namespace vorpex {

namespace {
const QString kMissing = QStringLiteral("-");
} // namespace

LanguageEntry readLanguageEntry(const QString &folder, const QString &fileName)
{
    LanguageEntry entry{fileName, kMissing, kMissing, kMissing};
    const QString path = QDir(folder).filePath(fileName);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || info.size() > kMaxListedLanguageFileBytes)
        return entry;
    const ProfileFile file(path);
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

} // namespace vorpex
