#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace vorpex {

// Memory taken from the system in whole pages and given back to it whole when freed or cut
// short. The general allocator may keep a freed block of many megabytes for later, so a large
// word list replaced by a small one would stay with the process. Room that is reserved but
// never written costs nothing.
class PageMemory
{
public:
    PageMemory() = default;
    PageMemory(PageMemory &&other) noexcept;
    PageMemory &operator=(PageMemory &&other) noexcept;
    PageMemory(const PageMemory &) = delete;
    PageMemory &operator=(const PageMemory &) = delete;
    ~PageMemory();

    // At least that many bytes of room, keeping what is there; throws std::bad_alloc.
    void reserve(size_t bytes);
    // Makes the room up to that many bytes ready to be written, some way ahead, in one call
    // each time: on a virtual machine, meeting each fresh page on its first write can cost
    // more than writing it.
    void prepare(size_t bytes)
    {
        if (bytes > m_prepared)
            prepareAhead(bytes);
    }
    // Gives back every whole page past that many bytes.
    void shrink(size_t bytes);
    void release();

    char *data() const { return m_data; }
    size_t capacity() const { return m_capacity; }

private:
    void prepareAhead(size_t bytes);

    char *m_data = nullptr;
    size_t m_capacity = 0;
    size_t m_prepared = 0;
};

// Reads the pages of a mapped file that hold these bytes in one call, for the same reason.
void prepareForReading(const char *data, qsizetype size);
// Lets go of the pages of a file mapping (and only of one: other memory would lose its bytes)
// that lie wholly within these bytes; they are read from the file again when touched. A large
// file read once from start to end then never takes its whole size of memory at once.
void releaseMappedPages(const char *data, qsizetype size);

// A growable array of plain values in such memory.
template <class T> class PageArray
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PageArray() = default;
    PageArray(PageArray &&other) noexcept
        : m_memory(std::move(other.m_memory)), m_size(std::exchange(other.m_size, 0))
    {
    }
    PageArray &operator=(PageArray &&other) noexcept
    {
        m_memory = std::move(other.m_memory);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }
    PageArray(const PageArray &other) { *this = other; }
    PageArray &operator=(const PageArray &other)
    {
        if (this != &other) {
            clear();
            if (other.m_size > 0)
                std::memcpy(extend(other.m_size), other.data(), sizeof(T) * size_t(other.m_size));
        }
        return *this;
    }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // Never null, so that an empty array can be sliced.
    const T *data() const
    {
        return m_memory.data() ? reinterpret_cast<const T *>(m_memory.data()) : &kNothing;
    }
    T operator[](qsizetype i) const { return data()[i]; }
    // The bytes held, reserved room included.
    size_t capacityBytes() const { return m_memory.capacity(); }

    void reserve(qsizetype count) { m_memory.reserve(sizeof(T) * size_t(count)); }
    // Room for count more values at the end, which the caller writes; they count as held.
    // No room asked for gives no pointer.
    T *extend(qsizetype count)
    {
        if (count <= 0)
            return nullptr;
        const size_t needed = sizeof(T) * size_t(m_size + count);
        if (needed > m_memory.capacity())
            m_memory.reserve(std::max(needed, 2 * m_memory.capacity()));
        m_memory.prepare(needed);
        T *at = reinterpret_cast<T *>(m_memory.data()) + m_size;
        m_size += count;
        return at;
    }
    void append(T value) { *extend(1) = value; }
    void truncate(qsizetype count) { m_size = std::min(m_size, count); }
    void squeeze() { m_memory.shrink(sizeof(T) * size_t(m_size)); }
    void clear()
    {
        m_memory.release();
        m_size = 0;
    }

private:
    static constexpr T kNothing{};
    PageMemory m_memory;
    qsizetype m_size = 0;
};

} // namespace vorpex
