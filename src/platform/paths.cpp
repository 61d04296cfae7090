#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorpex {

namespace {
QString &fixedProgramFolder()
{
    static QString folder;
    return folder;
}

QString withSlashes(const QString &name)
{
    QString s = name;
    s.replace(u'\\', u'/');
    return s;
}

bool isFullPath(const QString &slashed)
{
    return slashed.startsWith(u'/');
}

QString appendComponent(const QString &folder, const QString &part)
{
    if (folder.isEmpty())
        return part;
    if (folder.endsWith(u'/'))
        return folder + part;
    return folder + u'/' + part;
}
} // namespace

QString programFolder()
{
    if (!fixedProgramFolder().isEmpty())
        return fixedProgramFolder();
    const QString home = qEnvironmentVariable("VORPEX_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString &folder)
{
    fixedProgramFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString joinPath(const QString &folder, const QString &storedName)
{
    const QString name = withSlashes(storedName);
    if (isFullPath(name))
        return QDir::cleanPath(name);
    if (folder.isEmpty())
        return name.isEmpty() ? QString() : QDir::cleanPath(name);
    return QDir::cleanPath(withSlashes(folder) + u'/' + name);
}

QString resolvePath(const QString &storedName)
{
    const QString slashed = withSlashes(storedName);
    if (slashed.isEmpty() || QFileInfo::exists(slashed))
        return slashed;

    const bool absolute = isFullPath(slashed);
    const QStringList parts = slashed.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const QString exact = appendComponent(current, part);
        if (part == u"." || part == u".." || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString match;
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        const QStringList entries = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty()) {
            // Nothing to match from here on: the rest stays as it was written.
            return appendComponent(current, parts.mid(i).join(u'/'));
        }
        current = appendComponent(current, match);
    }
    return current;
}

bool fileExists(const QString &storedName)
{
    if (storedName.isEmpty())
        return false;
    const QFileInfo info(resolvePath(storedName));
    return info.exists() && !info.isDir();
}

bool directoryExists(const QString &storedName)
{
    if (storedName.isEmpty())
        return false;
    return QFileInfo(resolvePath(storedName)).isDir();
}

QString fileNameOf(const QString &storedName)
{
    const QString slashed = withSlashes(storedName);
    const qsizetype cut = slashed.lastIndexOf(u'/');
    return cut < 0 ? slashed : slashed.mid(cut + 1);
}

QString folderOf(const QString &storedName)
{
    const QString slashed = withSlashes(storedName);
    const qsizetype cut = slashed.lastIndexOf(u'/');
    if (cut < 0)
        return QString();
    return cut == 0 ? QStringLiteral("/") : slashed.left(cut);
}

} // namespace vorpex
