#include "ProcessTuning.h"

#include "core/THeapStretch.h"

#include <QAccessible>

#include <cstddef>
#include <dlfcn.h>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// What the heap grows by at once while the windows are created: more than start-up uses.
constexpr std::size_t kStartupHeapStretch = std::size_t(64) << 20;
std::unique_ptr<THeapStretch> g_startupStretch;
} // namespace

// The picture workers decode into blocks of megabytes, then free them. glibc maps a block of at
// least its mmap threshold on its own and unmaps it when freed, but by default it raises that
// threshold to the size of every mapped block freed (up to 32 MB), after which such blocks come
// from the heap of the thread that asked: each worker's arena then keeps some 20 MB of freed
// memory for itself, 150 MB after a few layout loads, which the system never gets back while the
// program idles. A threshold set once, at glibc's own starting value, stays where it is: every
// block of 128 KB or more is the system's again as soon as it is freed, on whatever thread.
void MapLargeBlocksOnTheirOwn() {
#if defined(__GLIBC__)
    constexpr int kMappedFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

// Start-up fills some 40 MB of heap with tens of thousands of small objects (every window's
// controls, the layout editor's above all). Touched 4 KB at a time that is some ten thousand page
// faults, a good share of start-up (more so in a virtual machine). So the heap grows once, by
// more than start-up needs, and that stretch is marked for transparent huge pages: it faults in
// 2 MB at a time. Pages never touched cost nothing, and the idle trim hands back the unused rest.
void GrowHeapForStartup() { g_startupStretch = std::make_unique<THeapStretch>(kStartupHeapStretch); }

// Creating every window and applying the default layout leaves a few megabytes of freed start-up
// memory that the allocator keeps; the idle program hands it back, with the heap's start-up
// stretch (see THeapStretch::End).
void ReleaseStartupMemory() { g_startupStretch.reset(); }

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
