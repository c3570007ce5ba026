#pragma once

#include <cstddef>

// A stretch of the heap in transparent huge pages, while it lasts. Touched a 4 KB page at a time,
// memory costs a page fault a page: ten thousand for the 40 MB of start-up's windows, a good share
// of the work that fills them (more so in a virtual machine). The stretch is grown at once and
// marked for huge pages, which fault in 2 MB at a time; pages never touched cost nothing. Does
// nothing where the allocator is not glibc's.
//
// It changes the allocator's settings for the whole process: one thread (the user-interface
// thread) makes and ends stretches, before other threads allocate much (the picture workers wait
// for start-up's to end). Stretches may overlap, each ending as it began.
class THeapStretch {
public:
    // The heap grows now by about `bytes` and, while the stretch lasts, by as much at a time.
    explicit THeapStretch(std::size_t bytes);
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
    bool m_ended = false;
};
