/*
 * Hands out pixel buffers, from malloc or from a mapping that asks for huge pages, and makes
 * QImage objects on them. A buffer travels with the function and argument that free it, so
 * releasePixels and QImage's cleanup work alike for both kinds. newPicture runs allocatePixels and
 * then pictureOn, which takes the buffer over; smaller pictures are left to QImage's own
 * allocation.
 */
#include "platform/picture_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace vorpex {

namespace {
constexpr size_t kHugePage = 2 * 1024 * 1024;
// The mapping's length is kept in front of the pixels, so freeing needs nothing else.
constexpr size_t kHeaderBytes = 64;

void freeMalloced(void *pixels)
{
    std::free(pixels);
}

void unmapHuge(void *start)
{
    ::munmap(start, *static_cast<size_t *>(start));
}

uchar *mapHuge(size_t length)
{
#ifdef MADV_HUGEPAGE
    // Huge pages need 2 MB alignment: map a little more and trim both ends.
    void *area = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(area);
    // Rounds up to the next 2 MB boundary: a base at 3 MB gives 4 MB, so 1 MB is trimmed in front
    // and 1 MB behind.
    const std::uintptr_t aligned = (base + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    const size_t head = aligned - base;
    if (head > 0)
        ::munmap(area, head);
    if (kHugePage - head > 0)
        ::munmap(reinterpret_cast<void *>(aligned + length), kHugePage - head);
    void *start = reinterpret_cast<void *>(aligned);
    // Only a wish: where the system declines, the pages come one by one as usual.
    ::madvise(start, length, MADV_HUGEPAGE);
    return static_cast<uchar *>(start);
#else
    Q_UNUSED(length);
    return nullptr;
#endif
}
} // namespace

PixelMemory allocatePixels(size_t bytes)
{
    if (bytes >= kLargePictureBytes) {
        // The header counts too: 1 MB of pixels takes 2 MB, but exactly 2 MB takes 4 MB.
        const size_t length = (bytes + kHeaderBytes + kHugePage - 1) / kHugePage * kHugePage;
        if (uchar *start = mapHuge(length)) {
            *reinterpret_cast<size_t *>(start) = length;
            return {start + kHeaderBytes, unmapHuge, start};
        }
    }
    // Also reached when the mapping fails. malloc(0) may return null, which would pass for a lack
    // of memory.
    auto *pixels = static_cast<uchar *>(std::malloc(bytes > 0 ? bytes : 1));
    if (!pixels)
        return {};
    return {pixels, freeMalloced, pixels};
}

void releasePixels(const PixelMemory &memory)
{
    if (memory.pixels)
        memory.release(memory.releaseInfo);
}

QImage pictureOn(const PixelMemory &memory, int width, int height, qsizetype stride,
                 QImage::Format format)
{
    QImage picture(memory.pixels, width, height, stride, format, memory.release,
                   memory.releaseInfo);
    // QImage refuses a bad size or stride without calling the cleanup function, so the memory is
    // freed here; the caller must not free it in either case.
    if (picture.isNull())
        releasePixels(memory);
    return picture;
}

QImage newPicture(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return QImage();
    const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits and take 16 bytes.
    const qsizetype stride = (qsizetype(width) * depth + 31) / 32 * 4;
    if (size_t(stride) * size_t(height) < kLargePictureBytes)
        return QImage(width, height, format);
    const PixelMemory memory = allocatePixels(size_t(stride) * size_t(height));
    if (!memory.pixels)
        return QImage();
    return pictureOn(memory, width, height, stride, format);
}

} // namespace vorpex
