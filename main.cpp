#include "core/AppPaths.h"
#include "core/ui/QtJapaneseTranslation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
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

// Creating every window and applying the default layout leaves a few megabytes of freed start-up
// memory that the allocator keeps; the idle program hands it back.
void ReleaseStartupMemory() {
#if defined(__GLIBC__)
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
