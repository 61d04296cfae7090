#include "platform/atomic_file.h"

#include "platform/error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vorpex {

namespace {

[[noreturn]] void cannotWrite(const QString &path, const QString &reason)
{
    fail(QStringLiteral("Cannot write \"%1\": %2").arg(path, reason));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a file that is no regular file is, for the message.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

// Checked by its mode bits as well, since the system lets the superuser write anything.
bool isReadOnly(const QByteArray &native, mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.constData(), W_OK) != 0;
}

} // namespace

QString writeTargetOf(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st = {};
    if (::lstat(native.constData(), &st) != 0) {
        // Nothing there: a new file, whose folder the save itself checks.
        if (errno == ENOENT)
            return path;
        cannotWrite(path, systemReason(errno));
    }
    QString target = path;
    if (S_ISLNK(st.st_mode)) {
        const QString linked = QFileInfo(path).symLinkTarget();
        char *real = ::realpath(native.constData(), nullptr);
        if (!real) {
            const int error = errno;
            if (error == ENOENT)
                cannotWrite(path, QStringLiteral("it is a symbolic link to \"%1\", which does "
                                                 "not exist; no file is made through it")
                                      .arg(linked));
            if (error == ELOOP)
                cannotWrite(path, QStringLiteral("it is a symbolic link that leads round in a "
                                                 "loop"));
            cannotWrite(path, systemReason(error));
        }
        target = QFile::decodeName(real);
        std::free(real);
        if (::stat(native.constData(), &st) != 0)
            cannotWrite(path, systemReason(errno));
        if (!S_ISREG(st.st_mode))
            cannotWrite(path, QStringLiteral("it is a symbolic link to \"%1\", which is %2, so "
                                             "it is left as it is")
                                  .arg(target, kindOf(st.st_mode)));
        if (isReadOnly(QFile::encodeName(target), st.st_mode))
            cannotWrite(path, QStringLiteral("it is a symbolic link to \"%1\", which is "
                                             "read-only, so it is left as it is")
                                  .arg(target));
        return target;
    }
    if (!S_ISREG(st.st_mode))
        cannotWrite(path, QStringLiteral("it is %1, not a regular file, so it is left as it is")
                              .arg(kindOf(st.st_mode)));
    if (isReadOnly(native, st.st_mode))
        cannotWrite(path, QStringLiteral("the file is read-only, so it is left as it is"));
    return target;
}

void writeFileAtomically(const QString &path, QByteArrayView bytes)
{
    // The real file, so that the save replaces it in its own folder and never follows a link
    // of its own accord.
    QSaveFile file(writeTargetOf(path));
    auto failed = [&](const QString &reason) { cannotWrite(path, reason); };
    // Unbuffered, because a short write (a full disk) is only seen here: once buffered, the
    // save file commits the cut-off bytes without complaint.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failed(file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        failed(QStringLiteral("the disk took only part of the data"));
    if (!file.commit())
        failed(file.errorString());
}

} // namespace vorpex
