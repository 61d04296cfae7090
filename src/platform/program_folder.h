#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vorpex {

// Which folder the program keeps its files in, decided once at start.
enum class FolderKind {
    Home,     // VORPEX_HOME names it
    Portable, // the executable's own folder, its default files beside it and writable
    PerUser,  // the player's own copy of the installed default files
};

// What the choice depends on, gathered from the environment by currentFolderFacts().
struct FolderFacts
{
    QString home; // VORPEX_HOME; empty when unset
    QString executableFolder;
    QString executableName;
    QString dataHome; // the XDG data home
    std::function<bool(const QString &folder)> writable;
};

struct FolderChoice
{
    FolderKind kind = FolderKind::Portable;
    QString folder;
    // PerUser only: the default files the folder is made from, and names in that folder
    // that are not copied (the executable, where the defaults lie beside it).
    QString defaults;
    QStringList notCopied;
    // Every folder the program looked in, in order, for the message when it cannot start.
    QStringList lookedIn;
};

FolderFacts currentFolderFacts();
FolderChoice chooseProgramFolder(const FolderFacts &facts);

// Copies every file below `defaults` that `folder` lacks, making `folder` and its subfolders
// as needed, and never replaces a file that is there: the player's own changes stay, and
// files a newer installation adds (or an interrupted first start missed) are filled in. A
// picture drawn at twice the size (NAME@2x.EXT) is not added beside a picture the player
// changed, which would otherwise hide the change on screens of high pixel density.
// Answers the names copied, relative to the folder. Throws an error naming what failed.
QStringList seedFolder(const QString &defaults, const QString &folder,
                       const QStringList &notCopied = {});

// A skin that seeding copied in (its description file is among `copied`) joins the player's
// skin list when the list lacks it; a skin whose files were there already stays off it, so
// one the player took off the list does not come back. Answers the skins added.
QStringList listNewSkins(const QString &defaults, const QString &folder, const QStringList &copied);

// Makes the chosen folder ready (a per-user folder is created and seeded) and answers it.
// When that fails the error names the folder or file and says where the program looked.
QString prepareProgramFolder(const FolderChoice &choice);

} // namespace vorpex
