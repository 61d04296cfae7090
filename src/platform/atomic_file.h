#pragma once

#include <QByteArrayView>
#include <QString>

namespace vorpex {

// Replaces a file in one step, so a crash or a full disk never leaves it half-written. A
// failure throws an error that names the file and leaves the old file as it was.
void writeFileAtomically(const QString &path, QByteArrayView bytes);

} // namespace vorpex
