#include "core/AppPaths.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetAppPath(GetAppPath());
    MakeAppFolders();
    TForm_Main mainWindow;
    mainWindow.show();
    return app.exec();
}
