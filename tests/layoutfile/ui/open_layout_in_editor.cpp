// The whole program as main.cpp builds it, with the layout editor shown beside the main window,
// loading one layout through the editor's file menu (its file dialog answered), for looking at
// the result and for measuring it on the release build:
//   open_layout_in_editor LAYOUTFILE [SECONDS [PICTURE.png]]
// Prints the milliseconds the menu's load took (as on a clock, and as processor time of the whole
// process, which a busy machine disturbs less), the milliseconds until the main window had drawn
// it (both ways too), and the process's peak resident memory; then saves the main window's item area as PICTURE
// (for comparing two builds' looks), and stays up SECONDS (default 0) for a screenshot.
// The program folder is the layout file's folder's parent (so build-rel/Layout/x.RWKT_Layout runs
// over build-rel/, as the program there would), and the layout's pictures are found as the
// program finds them.
#include "core/AppPaths.h"
#include "core/ui/TFileDialogs.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/support/ProgramTool.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <ctime>
#include <fstream>
#include <string>

namespace {
double ProcessorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long PeakResidentMiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6)) / 1024;
    return -1;
}
} // namespace

int main(int argc, char* argv[]) {
    ProgramTool::MuteSounds();
    QApplication app(argc, argv);
    ProgramTool::SpeakJapanese();
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: open_layout_in_editor LAYOUTFILE [SECONDS [PICTURE.png]]" << Qt::endl;
        return 2;
    }
    const QFileInfo layout(args.at(1));
    QDir programFolder = layout.absoluteDir();
    programFolder.cdUp();
    SetAppPath(programFolder.path() + QLatin1Char('/'));
    MakeAppFolders();

    const std::unique_ptr<TProgram> started = ProgramTool::StartShown();
    TProgram& program = *started;
    TForm_LayoutEditor* editor = program.Form_LayoutEditor;
    editor->ShowLayoutEditor();
    const int beside = program.Form_Main->frameGeometry().right() + 8;
    const bool room = beside + editor->frameGeometry().width() <= editor->screen()->geometry().width();
    editor->move(room ? beside : 200, room ? 0 : 120);
    (void)QTest::qWaitForWindowExposed(editor);
    QCoreApplication::processEvents();

    TFileDialogs::answerHook().setNextAnswer(layout.absoluteFilePath());
    QElapsedTimer timer;
    const double processorBefore = ProcessorMs();
    timer.start();
    editor->Action_File_LoadLayoutFileAction->trigger();
    const qint64 loadMs = timer.elapsed();
    const double loadProcessorMs = ProcessorMs() - processorBefore;
    QCoreApplication::processEvents();
    const qint64 drawnMs = timer.elapsed();
    const double drawnProcessorMs = ProcessorMs() - processorBefore;
    out << "layout: " << layout.absoluteFilePath() << Qt::endl;
    out << "load_ms: " << loadMs << Qt::endl;
    out << "load_cpu_ms: " << qRound(loadProcessorMs) << Qt::endl;
    out << "drawn_ms: " << drawnMs << Qt::endl;
    out << "drawn_cpu_ms: " << qRound(drawnProcessorMs) << Qt::endl;
    out << "peak_rss_mb: " << PeakResidentMiB() << Qt::endl;
    out << "status: " << editor->Label_StatusBar_FormActionHint->text() << Qt::endl;
    if (const QString picture = args.value(3); !picture.isEmpty())
        program.Form_Main->DisplayView()->grab().save(picture);
    const int seconds = args.value(2).toInt();
    if (seconds <= 0)
        return 0;
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
