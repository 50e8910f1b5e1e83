// Maps the pages of a freshly allocated buffer in one call before it is filled. On some virtual machines a
// page fault costs microseconds, and a word list and its index are thousands of fresh pages: mapped one
// fault at a time they cost more than reading and indexing the list. Where the system cannot do it, nothing
// happens and the pages are mapped as they are touched.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace lark {

inline void prefaultPages(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace lark
