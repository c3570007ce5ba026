#include "core/AppPaths.h"
#include "core/ui/QtJapaneseTranslation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"

#include <QApplication>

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
        rc = app.exec();
    }
    return rc;
}
