#include "platform/atomic_file.h"

#include "platform/error.h"

#include <QSaveFile>

namespace vorpex {

void writeFileAtomically(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    auto cannotWrite = [&](const QString &reason) {
        fail(QStringLiteral("Cannot write \"%1\": %2").arg(path, reason));
    };
    // Unbuffered, because a short write (a full disk) is only seen here: once buffered, the
    // save file commits the cut-off bytes without complaint.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        cannotWrite(file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        cannotWrite(QStringLiteral("the disk took only part of the data"));
    if (!file.commit())
        cannotWrite(file.errorString());
}

} // namespace vorpex
