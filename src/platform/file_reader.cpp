#include "platform/file_reader.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorpex {

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString tooLargeReason(qint64 maxBytes)
{
    return maxBytes >= 1024 * 1024
               ? QStringLiteral("the file is larger than %1 MB").arg(maxBytes / (1024 * 1024))
               : QStringLiteral("the file is larger than %1 bytes").arg(maxBytes);
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};
} // namespace

QString cannotReadMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot read \"%1\": %2").arg(path, reason);
}

FileContents readRegularFile(const QString &path, qint64 maxBytes, OverLimit overLimit)
{
    const bool refuseLarge = overLimit == OverLimit::Refuse;
    FileContents result;
    if (path.isEmpty())
        return result;
    auto refuse = [&](const QString &reason) {
        result.status = FileContents::Status::Refused;
        result.reason = reason;
        result.bytes.clear();
        return result;
    };

    // The program's own resources are compiled in: nothing hostile can lie there.
    if (path.startsWith(u':')) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return result;
        if (resource.size() > maxBytes && overLimit == OverLimit::Refuse)
            return refuse(tooLargeReason(maxBytes));
        result.bytes = resource.read(maxBytes);
        result.status = FileContents::Status::Read;
        return result;
    }

    // Non-blocking, so that opening a named pipe without a writer returns at once.
    const QByteArray name = QFile::encodeName(path);
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return result;
        return refuse(systemReason(error));
    }
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return refuse(systemReason(errno));
    if (S_ISDIR(info.st_mode))
        return refuse(QStringLiteral("it is a folder"));
    if (!S_ISREG(info.st_mode))
        return refuse(QStringLiteral("it is not a regular file"));
    if (refuseLarge && qint64(info.st_size) > maxBytes)
        return refuse(tooLargeReason(maxBytes));

    // One byte more than the limit tells a file that grew meanwhile.
    result.bytes.resize(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1));
    qint64 filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > maxBytes && refuseLarge)
                return refuse(tooLargeReason(maxBytes));
            if (filled > maxBytes)
                break;
            result.bytes.resize(qsizetype(std::min<qint64>(filled * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t got =
            ::read(fd.get(), result.bytes.data() + filled, size_t(result.bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return refuse(systemReason(errno));
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes && refuseLarge)
        return refuse(tooLargeReason(maxBytes));
    result.bytes.truncate(qsizetype(std::min(filled, maxBytes)));
    result.status = FileContents::Status::Read;
    return result;
}

} // namespace vorpex
