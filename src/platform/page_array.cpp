/*
 * Takes anonymous memory straight from the kernel, grows it by remapping and asks for its pages
 * shortly before they are written. The start, the capacity and the prepared length describe one
 * mapping: both lengths are whole pages, and the prepared one never exceeds the capacity. Room
 * must be reserved before it is prepared. Two free functions give similar page advice for mapped
 * files.
 */
#include "platform/page_array.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace vorpex {

namespace {
size_t pageSize()
{
    static const size_t size = size_t(sysconf(_SC_PAGESIZE));
    return size;
}

size_t wholePages(size_t bytes)
{
    // With pages of 4096 bytes, 5000 becomes 8192, while 0 stays 0.
    const size_t page = pageSize();
    return (bytes + page - 1) / page * page;
}

constexpr size_t kPrepareAhead = 1 << 20;
} // namespace

void PageMemory::prepareAhead(size_t bytes)
{
    // Goes at least 1 MiB past what is ready, so many small appends share one system call. The
    // capacity caps it, as nothing is mapped beyond.
    const size_t end =
        std::min(m_capacity, wholePages(std::max(bytes, m_prepared + kPrepareAhead)));
    if (end > m_prepared) {
        // Older kernels do not know the advice; the pages then come as they are written.
        madvise(m_data + m_prepared, end - m_prepared, MADV_POPULATE_WRITE);
        // Moves on even if the advice was refused, so the same range is not tried again.
        m_prepared = end;
    }
}

void releaseMappedPages(const char *data, qsizetype size)
{
    // Rounds inwards, so a page shared with neighbouring bytes stays: for addresses 5000 to 13000
    // and 4096-byte pages, only 8192 to 12288 is dropped.
    const size_t page = pageSize();
    const auto begin = (reinterpret_cast<uintptr_t>(data) + page - 1) / page * page;
    const auto end =
        (reinterpret_cast<uintptr_t>(data) + size_t(std::max<qsizetype>(size, 0))) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
}

void prepareForReading(const char *data, qsizetype size)
{
    if (size <= 0)
        return;
    // Rounds the start down, because madvise refuses an address that is not on a page boundary.
    const auto begin = reinterpret_cast<uintptr_t>(data) / pageSize() * pageSize();
    const auto end = reinterpret_cast<uintptr_t>(data) + size_t(size);
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_READ);
}

PageMemory::PageMemory(PageMemory &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_capacity(std::exchange(other.m_capacity, 0)),
      m_prepared(std::exchange(other.m_prepared, 0))
{
}

PageMemory &PageMemory::operator=(PageMemory &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_prepared = std::exchange(other.m_prepared, 0);
    }
    return *this;
}

PageMemory::~PageMemory()
{
    release();
}

void PageMemory::reserve(size_t bytes)
{
    if (bytes <= m_capacity)
        return;
    const size_t capacity = wholePages(bytes);
    // Growing moves page tables, never bytes, so there is no moment with two copies.
    void *memory = m_data ? mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE)
                          : mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // The members are still untouched here, so a failed growth leaves the old contents usable.
    // After a successful one, pointers into the old place may no longer hold.
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char *>(memory);
    m_capacity = capacity;
}

void PageMemory::shrink(size_t bytes)
{
    const size_t keep = wholePages(bytes);
    if (keep >= m_capacity)
        return;
    if (keep == 0) {
        release();
        return;
    }
    munmap(m_data + keep, m_capacity - keep);
    m_capacity = keep;
    // Pages cut off and reserved again later are fresh, so they must not count as prepared.
    m_prepared = std::min(m_prepared, keep);
}

void PageMemory::release()
{
    if (m_data)
        munmap(m_data, m_capacity);
    m_data = nullptr;
    m_capacity = 0;
    m_prepared = 0;
}

} // namespace vorpex
