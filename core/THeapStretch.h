#pragma once

#include <cstddef>

// A stretch of the heap in transparent huge pages, while it lasts. Touched a 4 KB page at a time,
// memory costs a page fault a page: ten thousand for 40 MB, fifty thousand for a decoder's buffers
// of a picture of the largest size, a good share of the work that fills them (more so in a
// virtual machine). The stretch is grown at once and marked for huge pages, which fault in 2 MB at
// a time; pages never touched cost nothing. Does nothing where the allocator is not glibc's.
//
// One thread (the user-interface thread) makes and ends stretches; they may overlap (start-up's
// and a picture's), each ending as it began.
class THeapStretch {
public:
    // The heap grows now by about `bytes` and, while the stretch lasts, by as much at a time. With
    // largeBlocks, blocks of any size come from the heap meanwhile instead of mappings of their
    // own, so that a decoder's buffers of hundreds of megabytes fall into the stretch too.
    THeapStretch(std::size_t bytes, bool largeBlocks);
    ~THeapStretch() { End(); }
    THeapStretch(const THeapStretch&) = delete;
    THeapStretch& operator=(const THeapStretch&) = delete;

    // Ends the stretch (once): its mark goes first, for the trim splits the huge pages it cuts
    // into and, marked, the kernel's background collapsing would make them whole 2 MB pages again,
    // holes and all; then the heap grows as before and the memory freed meanwhile goes back to the
    // system.
    void End();

private:
    void* m_from = nullptr;
    std::size_t m_length = 0;
    std::size_t m_pad = 0;
    bool m_largeBlocks = false;
    bool m_ended = false;
};
