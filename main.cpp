#include "ProcessTuning.h"
#include "core/AppPaths.h"
#include "core/ui/QtJapaneseTranslation.h"
#include "mainwindow/TUpdateFetchProcess.h"
#include "mainwindow/ui/TForm_Main.h"
#include "pictures/TPictureQueue.h"
#include "program/TProgram.h"

#include <QApplication>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
} // namespace

int main(int argc, char* argv[]) {
    // Started by the program itself to ask the update server; no window, no program folder.
    if (TUpdateFetchProcess::IsFetchCall(argc, argv))
        return TUpdateFetchProcess::RunFetch(argc, argv);
    MapLargeBlocksOnTheirOwn();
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
        // The layout's pictures are read in the background once start-up has handed its heap
        // stretch back: the allocator's settings stay as they are while the workers decode.
        TPictureQueue pictures(&app);
        pictures.SetHeld(true);
        TProgram program;
        program.Create();
        program.Form_Main->show();
        QTimer::singleShot(0, &app, &NotifyReadyWhenAsked);
        QTimer::singleShot(0, &app, [&pictures] {
            ReleaseStartupMemory();
            pictures.SetHeld(false);
        });
        rc = app.exec();
    }
    return rc;
}
