#include "core/AppPaths.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TProgram.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetAppPath(GetAppPath());
    MakeAppFolders();
    int rc = 0;
    {
        TProgram program;
        program.Create();
        program.Form_Main->show();
        rc = app.exec();
    }
    return rc;
}
