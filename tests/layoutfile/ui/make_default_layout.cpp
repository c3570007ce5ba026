// Writes the program's default layout from its short hand-written seed:
//   make_default_layout [SEED [OUT]]
// (by default resources/layout/seed/DefaultLayoutSeed.RWKT_Layout and
// resources/layout/AppDefaultLayout.RWKT_Layout of the source tree). The whole program is created
// offscreen over a temporary program folder, the seed goes through the layout editor's pages as
// any layout file does, and the layout file manager saves the pages: every section and every key,
// in the form the program itself writes. Run it after changing the seed and commit both files.
#include "core/ui/QtJapaneseTranslation.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "program/TProgram.h"
#include "tests/support/ProgramTool.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramTool::MuteSounds();
    QApplication app(argc, argv);
    InstallQtJapaneseTranslation();
    const QStringList args = app.arguments();
    const QString source = QStringLiteral(PC_SOURCE_DIR "/resources/layout/");
    const QString seed =
        QDir().absoluteFilePath(args.value(1, source + QStringLiteral("seed/DefaultLayoutSeed.RWKT_Layout")));
    const QString out = QDir().absoluteFilePath(args.value(2, source + QStringLiteral("AppDefaultLayout.RWKT_Layout")));

    TTempAppPath folder;
    TProgram::TOptions options;
    options.versionCheck = [] {};
    TProgram program(options);
    program.Create();
    QTextStream err(stderr);
    if (const TLayoutFileResult loaded = program.Form_LayoutFileManager->LoadLayoutFromFile(seed); !loaded) {
        err << "cannot read the seed " << seed << ": " << loaded.reason << Qt::endl;
        return 1;
    }
    if (const TLayoutFileResult saved = program.Form_LayoutFileManager->SaveLayout(out); !saved) {
        err << "cannot write " << out << ": " << saved.reason << Qt::endl;
        return 1;
    }
    err << "written: " << out << Qt::endl;
    return 0;
}
