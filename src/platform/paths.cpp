/*
 * Turns names stored with Windows separators and careless letter case into paths that work on a
 * case-sensitive file system. joinPath, fileNameOf and folderOf work on text alone, while
 * resolvePath looks at the disk and the two existence checks go through it. The program folder is
 * the only state kept: a fixed one wins over VORPEX_HOME, which wins over the folder of the
 * executable.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>

namespace vorpex {

namespace {
// Shared by the getter and the setter, and created on first use. Empty means that no folder has
// been fixed.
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
    // A leading "/" here would turn a relative name into a full path.
    if (folder.isEmpty())
        return part;
    if (folder.endsWith(u'/'))
        return folder + part;
    return folder + u'/' + part;
}

// The entry of a folder that is the name in another letter case; of several, the first in
// name order, so the choice does not depend on the order the system lists them in. Read
// straight from the folder: this runs for every file that is not there, such as the score
// files before the first game.
QString entryInOtherCase(const QString &folder, const QString &name)
{
    // An empty folder is the start of a relative name, so the working directory is listed. A
    // folder that cannot be opened counts as having no match.
    DIR *dir = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder));
    if (!dir)
        return QString();
    QString match;
    while (const dirent *entry = ::readdir(dir)) {
        const QString candidate = QFile::decodeName(entry->d_name);
        if (candidate == u"." || candidate == u"..")
            continue;
        // Order goes by character code, capitals first: of "Score.dat" and "SCORE.dat", the second
        // is taken.
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 &&
            (match.isEmpty() || candidate < match))
            match = candidate;
    }
    ::closedir(dir);
    return match;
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
    // An empty argument lifts the fixed folder again. A relative one stays relative, unlike
    // VORPEX_HOME, which is made absolute.
    fixedProgramFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString joinPath(const QString &folder, const QString &storedName)
{
    const QString name = withSlashes(storedName);
    if (isFullPath(name))
        return QDir::cleanPath(name);
    if (folder.isEmpty())
        return name.isEmpty() ? QString() : QDir::cleanPath(name);
    // Cleaning also folds "..": "a" joined with "..\b.bmp" gives "b.bmp".
    return QDir::cleanPath(withSlashes(folder) + u'/' + name);
}

QString resolvePath(const QString &storedName)
{
    const QString slashed = withSlashes(storedName);
    // The usual case ends here, without listing any folder.
    if (slashed.isEmpty() || QFileInfo::exists(slashed))
        return slashed;

    const bool absolute = isFullPath(slashed);
    // Walks down from the root or the working directory, correcting one component at a time. If
    // the disk holds "pics/cat.bmp", the name "Pics\Cat.BMP" first becomes "pics" and then
    // "pics/cat.bmp"; "Pics\New.bmp" ends as "pics/New.bmp".
    const QStringList parts = slashed.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const QString exact = appendComponent(current, part);
        // The dot names are taken as they stand, since entryInOtherCase skips them.
        if (part == u"." || part == u".." || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QString match = entryInOtherCase(current, part);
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
    // A name that ends in a separator has an empty last component.
    const qsizetype cut = slashed.lastIndexOf(u'/');
    return cut < 0 ? slashed : slashed.mid(cut + 1);
}

QString folderOf(const QString &storedName)
{
    const QString slashed = withSlashes(storedName);
    const qsizetype cut = slashed.lastIndexOf(u'/');
    if (cut < 0)
        return QString();
    // For "/x" the text before the separator is empty, which would read as no folder, so the root
    // is named.
    return cut == 0 ? QStringLiteral("/") : slashed.left(cut);
}

} // namespace vorpex
