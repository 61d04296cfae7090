#pragma once

#include <QString>

namespace vorpex {

// The folder that holds the executable, or the folder named by VORPEX_HOME when it is set;
// no trailing separator.
QString programFolder();
// Tests and the start-up code fix the folder once it is known.
void setProgramFolder(const QString &folder);

// Joins a folder and a stored name. Stored names keep the backslashes of files made on
// Windows; a name that is already a full path is used as it is.
QString joinPath(const QString &folder, const QString &storedName);

// Turns a stored name into the path of an existing file where one matches: "\" becomes "/",
// and where the exact path does not exist each component is matched without regard to
// letter case. Where nothing matches, the name with "/" separators comes back, so that a
// write creates it.
QString resolvePath(const QString &storedName);

bool fileExists(const QString &storedName); // a file, not a folder
bool directoryExists(const QString &storedName);

// The last component of a stored name ("a\b\c.lst" gives "c.lst") and everything before it
// without the separator.
QString fileNameOf(const QString &storedName);
QString folderOf(const QString &storedName);

} // namespace vorpex
