/*
 * Settles which folder the program works in and makes that folder ready. Data moves in one
 * direction: currentFolderFacts gathers the environment into a plain struct, chooseProgramFolder
 * turns those facts into a choice without creating or changing any file, and prepareProgramFolder
 * acts on the choice. Only a per-user choice touches the disk: seedFolder copies the default files
 * the folder lacks, and then listNewSkins uses the names just copied to extend the player's skin
 * list, so these two must run in that order. Failures are thrown as Error, and
 * prepareProgramFolder adds the list of folders that were looked in.
 */
#include "platform/program_folder.h"

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace vorpex {

namespace {

// The installed default files, relative to the executable's folder: "bin" and "games" both
// lie one level below the prefix.
const QString kInstalledDefaults = QStringLiteral("../share/vorpex");
const QString kPerUserName = QStringLiteral("vorpex");

// A folder holds the program's default files when its language files or skins lie there.
bool holdsDefaultFiles(const QString &folder)
{
    // QDir takes an empty path as the current directory, so without this test the answer would
    // depend on where the program was started.
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    if (!dir.entryList({QStringLiteral("*.lng")}, QDir::Files).isEmpty())
        return true;
    return directoryExists(joinPath(folder, QStringLiteral("Skins")));
}

QString lookedInText(const QStringList &folders)
{
    QStringList lines;
    for (const QString &folder : folders)
        lines.append(QStringLiteral("  ") + QDir::toNativeSeparators(folder));
    return QStringLiteral("Vorpex looked for its files in:\n") + lines.join(u'\n');
}

void copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read \"%1\": %2").arg(from, source.errorString()));
    const QByteArray bytes = source.readAll();
    // readAll gives back whatever it got before an error, so the error state must be asked for;
    // otherwise a cut-off copy would be written, and later starts would keep it as a file that is
    // already there.
    if (source.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read \"%1\": %2").arg(from, source.errorString()));
    // Written anew rather than copied, so the player's copy is theirs to change even where the
    // installed file is read-only; atomically, so an interrupted start leaves no half file.
    writeFileAtomically(to, bytes);
}

// A picture drawn at twice the size whose picture the player has changed: shown on a screen
// of high pixel density, it would hide the player's own picture there.
bool besideChangedPicture(const QString &defaults, const QString &folder, const QString &name)
{
    const QString designed = designedNameOf(name);
    if (designed.isEmpty())
        return false;
    QFile own(folder + u'/' + designed);
    // With no picture of the player's own there is nothing to hide. One that seeding copied a
    // moment ago is byte for byte the installed one and also ends in false, so the order in which
    // files are visited does not matter.
    if (!own.exists())
        return false;
    QFile installed(defaults + u'/' + designed);
    // A picture that cannot be compared counts as changed, which leaves the double-size one out.
    // Differing sizes settle the matter before any contents are read.
    if (!own.open(QIODevice::ReadOnly) || !installed.open(QIODevice::ReadOnly) ||
        own.size() != installed.size())
        return true;
    return own.readAll() != installed.readAll();
}

} // namespace

FolderFacts currentFolderFacts()
{
    FolderFacts facts;
    facts.home = qEnvironmentVariable("VORPEX_HOME");
    facts.executableFolder = QCoreApplication::applicationDirPath();
    facts.executableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    facts.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    facts.writable = [](const QString &folder) { return QFileInfo(folder).isWritable(); };
    return facts;
}

// The first match wins: VORPEX_HOME, then defaults beside the executable, then installed defaults.
// VORPEX_HOME is taken without looking for default files in it.
FolderChoice chooseProgramFolder(const FolderFacts &facts)
{
    FolderChoice choice;
    if (!facts.home.isEmpty()) {
        choice.kind = FolderKind::Home;
        // A relative VORPEX_HOME is resolved against the working directory here, so a later change
        // of directory cannot move the program folder.
        choice.folder = QDir::cleanPath(QDir(facts.home).absolutePath());
        choice.lookedIn = {choice.folder};
        return choice;
    }

    const QString beside = QDir::cleanPath(facts.executableFolder);
    // For an executable in /usr/bin this gives /usr/share/vorpex, the ".." being resolved in the
    // text of the path alone.
    const QString installed = QDir::cleanPath(beside + u'/' + kInstalledDefaults);
    // An unknown data home must stay an empty path: joined as usual it would become "/vorpex" at
    // the root. prepareProgramFolder reports the empty path.
    const QString perUser = facts.dataHome.isEmpty()
                                ? QString()
                                : QDir::cleanPath(facts.dataHome + u'/' + kPerUserName);
    choice.lookedIn = {beside, installed};
    if (!perUser.isEmpty())
        choice.lookedIn.append(perUser);

    if (holdsDefaultFiles(beside)) {
        // Facts without a writable function count as writable; calling an empty std::function
        // would throw.
        if (!facts.writable || facts.writable(beside)) {
            choice.kind = FolderKind::Portable;
            choice.folder = beside;
            choice.lookedIn = {beside};
            return choice;
        }
        // A program folder on a read-only medium: each player plays from a copy.
        choice.kind = FolderKind::PerUser;
        choice.folder = perUser;
        choice.defaults = beside;
        choice.notCopied = {facts.executableName};
        // The installed folder was not consulted in this case, so it leaves the list. The per-user
        // folder must stay last, as the message in prepareProgramFolder refers to "the last".
        choice.lookedIn = {beside};
        if (!perUser.isEmpty())
            choice.lookedIn.append(perUser);
        return choice;
    }
    if (holdsDefaultFiles(installed)) {
        choice.kind = FolderKind::PerUser;
        choice.folder = perUser;
        choice.defaults = installed;
        return choice;
    }
    // No default files anywhere: the executable's folder, as it always was; what is missing
    // there is reported where it is needed.
    choice.kind = FolderKind::Portable;
    choice.folder = beside;
    return choice;
}

QStringList seedFolder(const QString &defaults, const QString &folder, const QStringList &notCopied)
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        fail(QStringLiteral("Cannot create the folder \"%1\".").arg(folder));

    const QDir source(defaults);
    QStringList copied;
    QDirIterator it(defaults, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString name = source.relativeFilePath(from);
        // The comparison is with the path relative to the defaults, so a bare file name excludes
        // only a file at the top level, not one of the same name in a subfolder.
        if (notCopied.contains(name))
            continue;
        const QString to = folder + u'/' + name;
        if (QFileInfo::exists(to) || besideChangedPicture(defaults, folder, name))
            continue;
        const QString subfolder = QFileInfo(to).absolutePath();
        if (!QDir().mkpath(subfolder))
            fail(QStringLiteral("Cannot create the folder \"%1\".").arg(subfolder));
        copyFile(from, to);
        copied.append(name);
    }
    // Directory iteration has no fixed order; sorting makes the answer the same for the same
    // files.
    copied.sort();
    return copied;
}

QStringList listNewSkins(const QString &defaults, const QString &folder, const QStringList &copied)
{
    const QString listName = QStringLiteral("Skins/skins.ini");
    const QString installedPath = resolvePath(joinPath(defaults, listName));
    const QString ownPath = resolvePath(joinPath(folder, listName));
    QStringList added;
    // If the player's list was itself copied in this run, it already matches the installed one.
    // Its path is made relative to the folder to have the form of seedFolder's names, such as
    // "Skins/skins.ini".
    if (!QFileInfo::exists(installedPath) || !QFileInfo::exists(ownPath) ||
        copied.contains(QDir(folder).relativeFilePath(ownPath)))
        return added;
    const ProfileFile installed(installedPath);
    ProfileFile own(ownPath);
    for (const QString &skin : installed.readSections()) {
        // The player's list is read from the file again for each skin, so sections written earlier
        // in this loop are seen too.
        if (skin.compare(u"General", Qt::CaseInsensitive) == 0 || own.sectionExists(skin))
            continue;
        const QString description = joinPath(
            QStringLiteral("Skins"), installed.readString(skin, QStringLiteral("Filename"), {}));
        const bool isNew = std::any_of(copied.begin(), copied.end(), [&](const QString &name) {
            return name.compare(description, Qt::CaseInsensitive) == 0;
        });
        if (!isNew)
            continue;
        for (const QString &key : installed.readKeys(skin))
            own.writeString(skin, key, installed.readString(skin, key, {}));
        added.append(skin);
    }
    return added;
}

QString prepareProgramFolder(const FolderChoice &choice)
{
    // Home and portable folders are used as they are: nothing is created in them or copied to
    // them.
    if (choice.kind != FolderKind::PerUser)
        return choice.folder;
    if (choice.folder.isEmpty()) {
        fail(QStringLiteral("There is no folder for the player's own files: the home folder is "
                            "not known.\n\n") +
             lookedInText(choice.lookedIn));
    }
    try {
        const QStringList copied = seedFolder(choice.defaults, choice.folder, choice.notCopied);
        listNewSkins(choice.defaults, choice.folder, copied);
    } catch (const Error &e) {
        fail(e.message() + QStringLiteral("\n\n") + lookedInText(choice.lookedIn) +
             QStringLiteral("\n\nThe last is your own copy of the game's files. Make it "
                            "writable, or name another folder in VORPEX_HOME."));
    }
    return choice.folder;
}

} // namespace vorpex
