#pragma once

#include <sys/resource.h>

namespace vorpex::test {

// Makes writes beyond a few bytes fail, even for root: the one way to see a write fail over
// an existing file. The signal the limit raises is ignored so the write reports an error.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace vorpex::test
