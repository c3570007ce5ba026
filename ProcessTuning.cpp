#include "ProcessTuning.h"

#include <QAccessible>

#include <array>
#include <cstdint>
#include <dlfcn.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace {
#if defined(__GLIBC__)
// What the heap grows by at once while the windows are created: more than start-up uses.
constexpr std::size_t kStartupHeapStretch = std::size_t(64) << 20;
// glibc's own pad, given back once start-up is over.
constexpr int kDefaultTopPad = 128 * 1024;
#endif
// The stretch marked for huge pages: [from, from + length).
void* g_hugeStretch = nullptr;
std::size_t g_hugeStretchLength = 0;
} // namespace

// Start-up fills some 40 MB of heap with tens of thousands of small objects (every window's
// controls, the layout editor's above all). Touched 4 KB at a time that is some ten thousand page
// faults, a good share of start-up (more so in a virtual machine). So the heap grows once, by
// more than start-up needs, and that stretch is marked for transparent huge pages: it faults in
// 2 MB at a time. Pages never touched cost nothing, and the idle trim hands back the unused rest.
void GrowHeapForStartup() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = heapEnd();
    mallopt(M_TOP_PAD, int(kStartupHeapStretch));
    // Small blocks come from the top of the heap; once the top is used up the heap grows by the
    // pad. The top holds at most glibc's default pad and a page, so a few blocks reach it.
    std::array<void*, 8> probes{};
    for (void*& probe : probes) {
        probe = malloc(64 * 1024);
        if (heapEnd() != before)
            break;
    }
    const std::uintptr_t after = heapEnd();
    for (void* probe : probes)
        free(probe);
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const std::uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1);
    if (after > from) {
        // The kernel marks what of the range is mapped (and says ENOMEM for the rest).
        g_hugeStretch = reinterpret_cast<void*>(from);
        g_hugeStretchLength = after - from;
        madvise(g_hugeStretch, g_hugeStretchLength, MADV_HUGEPAGE);
    }
#endif
}

// Creating every window and applying the default layout leaves a few megabytes of freed start-up
// memory that the allocator keeps; the idle program hands it back, with the heap's start-up
// stretch. The stretch loses its huge-page mark first: the trim splits the huge pages it cuts
// into, and with the mark the kernel's background collapsing (every ten seconds) would make them
// whole 2 MB pages again, holes and all, some 3 MB more of resident memory.
void ReleaseStartupMemory() {
#if defined(__GLIBC__)
#if defined(MADV_NOHUGEPAGE)
    if (g_hugeStretch) {
        madvise(g_hugeStretch, g_hugeStretchLength, MADV_NOHUGEPAGE);
        g_hugeStretch = nullptr;
    }
#endif
    mallopt(M_TOP_PAD, kDefaultTopPad);
    malloc_trim(0);
#endif
}

// Qt 6.4 builds and caches an accessibility object for every widget that announces a change, even
// while no assistive tool listens: the start-up creates thousands of controls (the layout editor
// alone several thousand), which cost 6 MB and a good share of the start-up that way. Qt's own
// function drops such an event right after building that object when accessibility is off, so
// the program's definition of it, which the dynamic linker prefers to Qt's, drops it before; with
// a screen reader on, every event goes on to Qt's definition unchanged.
void QAccessible::updateAccessibility(QAccessibleEvent* event) {
    if (!QAccessible::isActive())
        return;
    using TUpdate = void (*)(QAccessibleEvent*);
    static const auto qtUpdate =
        reinterpret_cast<TUpdate>(dlsym(RTLD_NEXT, "_ZN11QAccessible19updateAccessibilityEP16QAccessibleEvent"));
    if (qtUpdate)
        qtUpdate(event);
}
