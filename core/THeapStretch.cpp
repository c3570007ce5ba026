#include "core/THeapStretch.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace {
#if defined(__GLIBC__)
// glibc's own pad and its own most of blocks mapped on their own.
constexpr std::size_t kDefaultTopPad = 128 * 1024;
constexpr int kDefaultMappedBlocks = 65536;
#endif
// The stretches that last, oldest first: the heap grows by the newest one's pad.
std::vector<const THeapStretch*> g_stretches;
} // namespace

THeapStretch::THeapStretch(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    m_pad = bytes;
    g_stretches.push_back(this);
    mallopt(M_TOP_PAD, int(bytes));
    // One block just larger than the free top of the heap makes the heap grow now, by the pad; freed,
    // it leaves the pad at the top. The block comes from the heap, whatever its size.
    mallopt(M_MMAP_MAX, 0);
    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = heapEnd();
    void* probe = malloc(mallinfo2().keepcost + 64 * 1024);
    // Seen to be used, so that the compiler keeps the block.
    asm volatile("" : : "r"(probe) : "memory");
    const std::uintptr_t after = heapEnd();
    free(probe);
    mallopt(M_MMAP_MAX, kDefaultMappedBlocks);
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const std::uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1);
    if (after > from) {
        // The kernel marks what of the range is mapped (and says ENOMEM for the rest).
        m_from = reinterpret_cast<void*>(from);
        m_length = after - from;
        madvise(m_from, m_length, MADV_HUGEPAGE);
    }
#else
    (void)bytes;
#endif
}

void THeapStretch::End() {
    if (m_ended)
        return;
    m_ended = true;
#if defined(__GLIBC__)
#if defined(MADV_NOHUGEPAGE)
    if (m_from)
        madvise(m_from, m_length, MADV_NOHUGEPAGE);
#endif
    std::erase(g_stretches, this);
    mallopt(M_TOP_PAD, int(g_stretches.empty() ? kDefaultTopPad : g_stretches.back()->m_pad));
    malloc_trim(0);
#endif
}
