/*
 * Reads regular files whole, up to a size limit, and tells a missing file from one that was
 * refused. Both entry points open through openRegular, which checks the file behind the
 * descriptor; readRegularFile then copies the bytes with readOpened, while viewRegularFile maps
 * large files and copies the rest. Paths starting with a colon are Qt resources and go through
 * QFile instead. Failures come back as a status and a reason, not as exceptions, so callers must
 * look at the status before the bytes.
 */
#include "platform/file_reader.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vorpex {

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whole megabytes are rounded down: a limit of 4194304 reads as 4 MB, while 65536 stays below one
// megabyte and is given in bytes.
QString tooLargeReason(qint64 maxBytes)
{
    return maxBytes >= 1024 * 1024
               ? QStringLiteral("the file is larger than %1 MB").arg(maxBytes / (1024 * 1024))
               : QStringLiteral("the file is larger than %1 bytes").arg(maxBytes);
}

// Sole owner of a file descriptor, closed when the object goes; -1 means it owns none. Moving
// leaves -1 behind, so openRegular can return one by value and the descriptor is still closed just
// once.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};
} // namespace

QString cannotReadMessage(const QString &path, const QString &reason)
{
    // Both values go into one arg call, so a %2 that happens to stand in the path is kept as text.
    return QStringLiteral("Cannot read \"%1\": %2").arg(path, reason);
}

namespace {
// Opens a regular file for reading, or says why not: a missing file leaves the status Missing
// and the descriptor closed.
Descriptor openRegular(const QString &path, qint64 maxBytes, bool refuseLarge,
                       FileContents::Status *status, QString *reason, struct stat *info)
{
    *status = FileContents::Status::Missing;
    auto refuse = [&](const QString &why) {
        *status = FileContents::Status::Refused;
        *reason = why;
        return Descriptor(-1);
    };
    // Non-blocking, so that opening a named pipe without a writer returns at once.
    const QByteArray name = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor from programs started later, and O_NOCTTY keeps a terminal
    // opened by this name from becoming the controlling one.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        // ENOTDIR means that a part of the path before the last is no folder, so nothing can lie
        // there either. The status is still Missing from the start of the function.
        if (error == ENOENT || error == ENOTDIR)
            return Descriptor(-1);
        return refuse(systemReason(error));
    }
    if (::fstat(fd.get(), info) != 0)
        return refuse(systemReason(errno));
    if (S_ISDIR(info->st_mode))
        return refuse(QStringLiteral("it is a folder"));
    if (!S_ISREG(info->st_mode))
        return refuse(QStringLiteral("it is not a regular file"));
    // Refused by its size before a byte is read; a caller that wants just the beginning passes
    // this check.
    if (refuseLarge && qint64(info->st_size) > maxBytes)
        return refuse(tooLargeReason(maxBytes));
    *status = FileContents::Status::Read;
    // Read means no more than opened here. readOpened gives its own status afterwards, but a
    // mapped view keeps this one.
    return fd;
}
} // namespace

namespace {
// Reads the whole of an opened regular file.
FileContents readOpened(const Descriptor &fd, const struct stat &info, qint64 maxBytes,
                        bool refuseLarge)
{
    FileContents result;
    auto refuse = [&](const QString &reason) {
        result.status = FileContents::Status::Refused;
        result.reason = reason;
        result.bytes.clear();
        return result;
    };
    // One byte more than the limit tells a file that grew meanwhile.
    result.bytes.resize(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1));
    // With a limit of 100, a file of 10 bytes gets a buffer of 11: one read fills 10, the next
    // returns 0 and ends the loop. Had it grown to 200 bytes meanwhile, the buffer would fill at
    // 11, grow to 101 and fill again, which shows that the limit is passed.
    qint64 filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > maxBytes && refuseLarge)
                return refuse(tooLargeReason(maxBytes));
            if (filled > maxBytes)
                break;
            // Grows past the filled part but never beyond the limit plus one, so the read below
            // has room for at least one byte and a result of 0 can only mean the end of the file.
            result.bytes.resize(qsizetype(std::min<qint64>(filled * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t got =
            ::read(fd.get(), result.bytes.data() + filled, size_t(result.bytes.size() - filled));
        if (got < 0) {
            // A signal came before any byte was taken; the same read is tried again.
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
    // Cuts off the unused end of the buffer and, when just the beginning is wanted, the one byte
    // over the limit.
    result.bytes.truncate(qsizetype(std::min(filled, maxBytes)));
    result.status = FileContents::Status::Read;
    return result;
}
} // namespace

FileContents readRegularFile(const QString &path, qint64 maxBytes, OverLimit overLimit)
{
    const bool refuseLarge = overLimit == OverLimit::Refuse;
    FileContents result;
    if (path.isEmpty())
        return result;

    // The program's own resources are compiled in: nothing hostile can lie there.
    if (path.startsWith(u':')) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return result;
        if (resource.size() > maxBytes && refuseLarge) {
            result.status = FileContents::Status::Refused;
            result.reason = tooLargeReason(maxBytes);
            return result;
        }
        // At most maxBytes are read, which gives the beginning of a larger resource when the
        // caller asked for that.
        result.bytes = resource.read(maxBytes);
        result.status = FileContents::Status::Read;
        return result;
    }

    struct stat info = {};
    const Descriptor fd =
        openRegular(path, maxBytes, refuseLarge, &result.status, &result.reason, &info);
    if (fd.get() < 0)
        return result;
    return readOpened(fd, info, maxBytes, refuseLarge);
}

// The mapping changes hands and the source is left with none, so it is unmapped once. The source
// keeps its status, which then says nothing about its bytes.
FileView::FileView(FileView &&other) noexcept
    : status(other.status), reason(std::move(other.reason)), m_copy(std::move(other.m_copy)),
      m_map(std::exchange(other.m_map, nullptr)), m_mapSize(std::exchange(other.m_mapSize, 0))
{
}

FileView &FileView::operator=(FileView &&other) noexcept
{
    // Without this test, assigning a view to itself would unmap the bytes it is about to keep.
    if (this != &other) {
        if (m_map)
            ::munmap(m_map, m_mapSize);
        status = other.status;
        reason = std::move(other.reason);
        m_copy = std::move(other.m_copy);
        m_map = std::exchange(other.m_map, nullptr);
        m_mapSize = std::exchange(other.m_mapSize, 0);
    }
    return *this;
}

FileView::~FileView()
{
    if (m_map)
        ::munmap(m_map, m_mapSize);
}

QByteArrayView FileView::bytes() const
{
    // A view holds either a mapping or a copy, and a mapping leaves m_copy empty.
    if (m_map)
        return QByteArrayView(static_cast<const char *>(m_map), qsizetype(m_mapSize));
    return QByteArrayView(m_copy);
}

FileView viewRegularFile(const QString &path, qint64 maxBytes)
{
    FileView view;
    FileContents contents;
    // Resources have no descriptor to map, and an empty path comes back as Missing.
    if (path.startsWith(u':') || path.isEmpty()) {
        contents = readRegularFile(path, maxBytes);
    } else {
        struct stat info = {};
        const Descriptor fd = openRegular(path, maxBytes, true, &view.status, &view.reason, &info);
        if (fd.get() < 0)
            return view;
        // A file of 65536 bytes is mapped and one of 65535 is read. The size was held against
        // maxBytes in openRegular.
        if (qint64(info.st_size) >= kMapFromBytes) {
            // The mapping shows the file as it is now; one cut short by another program while
            // it is read would end this one, which a player's own files do not do.
            void *map = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
            // The mapping outlasts the descriptor, which is closed on return; from here the view
            // alone has to release it.
            if (map != MAP_FAILED) {
                view.m_map = map;
                view.m_mapSize = size_t(info.st_size);
                return view;
            }
        }
        // Small files, and files the system cannot map, are read.
        contents = readOpened(fd, info, maxBytes, true);
    }
    // Replaces the status openRegular left, so a read that fails after a good opening ends as
    // Refused.
    view.status = contents.status;
    view.reason = std::move(contents.reason);
    view.m_copy = std::move(contents.bytes);
    return view;
}

} // namespace vorpex
