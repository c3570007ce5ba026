#include "core/AppPaths.h"
#include "core/ui/QtJapaneseTranslation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include <array>
#include <cerrno>
#include <cstdint>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace {
// A program that starts this one (the start-up benchmarks, a session script) may hand it a pipe
// in PC_READY_FD: once the main window is up and drawn and the event loop runs, "ready" goes
// down it, so the starter times start-up from outside and knows when the program idles. Only an
// inherited, open descriptor other than the standard ones is written to, once.
void NotifyReadyWhenAsked() {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("PC_READY_FD", &ok);
    if (!ok || fd <= STDERR_FILENO || fcntl(fd, F_GETFD) == -1)
        return;
    // Shown means drawn: the window's first paint is among the events pending now.
    QCoreApplication::processEvents();
    static const char line[] = "ready\n";
    ssize_t written;
    do
        written = write(fd, line, sizeof line - 1);
    while (written < 0 && errno == EINTR);
    close(fd);
}

#if defined(__GLIBC__)
// What the heap grows by at once while the windows are created: more than start-up uses.
constexpr std::size_t kStartupHeapStretch = std::size_t(64) << 20;
// glibc's own pad, given back once start-up is over.
constexpr int kDefaultTopPad = 128 * 1024;
#endif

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
    if (after > from)
        madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE);
#endif
}

// Creating every window and applying the default layout leaves a few megabytes of freed start-up
// memory that the allocator keeps; the idle program hands it back, with the heap's start-up
// stretch.
void ReleaseStartupMemory() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, kDefaultTopPad);
    malloc_trim(0);
#endif
}
} // namespace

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

int main(int argc, char* argv[]) {
    GrowHeapForStartup();
    QApplication app(argc, argv);
    // Qt's file dialogs and edit-box menus speak Japanese like the rest; without the translation
    // file they stay English and the program runs as before.
    InstallQtJapaneseTranslation();
    SetJapaneseDefaultLocale();
    SetAppPath(GetAppPath());
    MakeAppFolders();
    int rc = 0;
    {
        TProgram program;
        program.Create();
        program.Form_Main->show();
        QTimer::singleShot(0, &app, &NotifyReadyWhenAsked);
        QTimer::singleShot(0, &app, &ReleaseStartupMemory);
        rc = app.exec();
    }
    return rc;
}
