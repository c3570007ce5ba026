// The whole program over a temporary program folder, with one of its windows opened, for looking
// at it (screenshots): program_host [layouteditor [page [tab]]]
#include "core/AppPaths.h"
#include "core/ui/QtJapaneseTranslation.h"
#include "layouteditor/ui/TFPLE_SettingPageBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallQtJapaneseTranslation();
    TTempAppPath folder;
    const QStringList args = app.arguments();
    TProgram::TOptions options;
    options.versionCheck = [] {};
    TProgram program(options);
    program.Create();
    program.Form_Main->move(0, 0);
    program.Form_Main->show();
    if (args.value(1) == QLatin1String("layouteditor")) {
        QTimer::singleShot(300, [&] {
            TForm_LayoutEditor* editor = program.Form_LayoutEditor;
            editor->ShowLayoutEditor();
            editor->move(200, 120);
            const int page = args.value(2).toInt();
            editor->TreeView_Menu->setCurrentItem(editor->TreeView_Menu->topLevelItem(page));
            if (args.size() > 3)
                editor->Pages().value(page)->TabControl_Main->setCurrentIndex(args.value(3).toInt());
        });
    }
    return app.exec();
}
