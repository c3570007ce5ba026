// The whole program as main.cpp builds it, in a fresh program folder of its own, with every page
// of the layout editor brought forward in turn and drawn, for comparing two builds' looks:
//   editor_page_shots FOLDER
// Saves into FOLDER the main window's item area after start-up (main.png), the editor as it
// opens (editor.png), and for every page, every tab and sub-tab the whole of each scroll box's
// contents, also what lies below its visible part (page<N>_<tab>_<box>.png). The program's
// files stay in a temporary folder. Run it offscreen for pictures that compare pixel by pixel.
#include "core/AppPaths.h"
#include "layouteditor/ui/TFPLE_SettingPageBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/support/ProgramTool.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

namespace {
void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Brings each tab of the tab control forward in turn, and in each the tabs of the tab controls
// inside it, saving the scroll boxes that show.
void ShootTabs(QTabWidget* tabs, const QString& prefix, const QDir& folder, TForm_LayoutEditor* editor, int* saved) {
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        Settle();
        QWidget* tab = tabs->widget(t);
        const QString name = prefix + QLatin1Char('_') + QString::number(t);
        const QList<QTabWidget*> inner = tab->findChildren<QTabWidget*>();
        if (!inner.isEmpty()) {
            for (QTabWidget* sub : inner)
                ShootTabs(sub, name, folder, editor, saved);
            continue;
        }
        editor->grab().save(folder.filePath(name + QStringLiteral("_window.png")));
        QList<TFramedVertScrollBox*> scrolls = tab->findChildren<TFramedVertScrollBox*>();
        if (auto* own = qobject_cast<TFramedVertScrollBox*>(tab))
            scrolls.prepend(own);
        int box = 0;
        for (TFramedVertScrollBox* scroll : scrolls) {
            if (!scroll->isVisible())
                continue;
            scroll->widget()->grab().save(
                folder.filePath(name + QStringLiteral("_box") + QString::number(box++) + QStringLiteral(".png")));
            ++*saved;
        }
    }
}
} // namespace

int main(int argc, char* argv[]) {
    ProgramTool::MuteSounds();
    QApplication app(argc, argv);
    ProgramTool::SpeakJapanese();
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: editor_page_shots FOLDER" << Qt::endl;
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        out << "cannot make " << folder.path() << Qt::endl;
        return 1;
    }
    QTemporaryDir programFolder;
    if (!programFolder.isValid())
        return 1;
    SetAppPath(programFolder.path() + QLatin1Char('/'));
    MakeAppFolders();

    const std::unique_ptr<TProgram> started = ProgramTool::StartShown();
    TProgram& program = *started;
    Settle();
    program.Form_Main->DisplayView()->grab().save(folder.filePath(QStringLiteral("main.png")));

    TForm_LayoutEditor* editor = program.Form_LayoutEditor;
    editor->ShowLayoutEditor();
    (void)QTest::qWaitForWindowExposed(editor);
    Settle();
    editor->grab().save(folder.filePath(QStringLiteral("editor.png")));
    int saved = 0;
    const QList<TFPLE_SettingPageBase*> pages = editor->Pages();
    for (int p = 0; p < pages.size(); ++p) {
        editor->TreeView_Menu->setCurrentItem(editor->TreeView_Menu->topLevelItem(p));
        Settle();
        ShootTabs(pages[p]->TabControl_Main, QStringLiteral("page%1").arg(p, 2, 10, QLatin1Char('0')), folder, editor,
                  &saved);
    }
    out << "pictures: " << saved + 2 << Qt::endl;
    return 0;
}
