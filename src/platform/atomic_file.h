#pragma once

#include <QByteArrayView>
#include <QString>

namespace vorpex {

// The file a write of path replaces: path itself when it is a regular file or nothing is
// there, the file a symbolic link leads to when that is a regular file (the link stays, as
// dotfile managers expect). Anything else throws an error that names path and the reason: a
// folder, a device, a named pipe or a socket is never replaced, a link that leads nowhere never
// creates a file, and a read-only file stays as the player protected it.
QString writeTargetOf(const QString &path);

// Replaces a file in one step, so a crash or a full disk never leaves it half-written. A link
// is written through to its file, which is replaced in its own folder. A failure throws an
// error that names the file and leaves the old file as it was; see writeTargetOf for what is
// never written.
void writeFileAtomically(const QString &path, QByteArrayView bytes);

} // namespace vorpex
