#include "capture/TForm_DataCapture.h"
#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayoutStandIn.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"
#include "mainwindow/ui/TUserPromptAdapter.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetAppPath(GetAppPath());
    MakeAppFolders();

    TForm_Main mainWindow;
    SetAppStatusView(&mainWindow);
    SetDataCaptureStatus(0);
    ClearAppStatusMessages();
    AddAppStatusMessage(QStringLiteral("プログラム起動"));

    TMainWindowEngineDisplay display(&mainWindow);
    TUserPromptAdapter prompt;
    TForm_DataCapture engine;
    TEngineLinks links;
    links.display = &display;
    links.prompt = &prompt;
    engine.setLinks(links);
    engine.DataReset(false);

    TLayoutStandIn layout(&mainWindow);
    mainWindow.SetLayoutEditorLink(&layout);
    mainWindow.show();
    QTimer::singleShot(0, &mainWindow, [&] {
        layout.LayoutReset();
        engine.CounterValueAllRenew();
    });
    const int rc = app.exec();
    SetAppStatusView(nullptr);
    return rc;
}
