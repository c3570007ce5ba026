// Writes the extreme layouts into a folder, to be loaded by the running program (its layout
// editor's file menu) and by the benchmarks:
//   make_extreme_layouts OUTDIR
// Give it the Layout folder of the program that is to load them (build/Layout, build-rel/Layout):
// the picture layout names its picture relative to that folder.
//   ExtremeTopOfRange.RWKT_Layout       every value at the top of its control's range
//   ExtremeLongestTexts.RWKT_Layout     every text at its longest
//   ExtremeTopOfRangeLongestTexts.RWKT_Layout  both at once
//   ExtremeIntegerMax.RWKT_Layout       every integer key at 2147483647
//   HugePictures.RWKT_Layout            every picture key names HugePicture.png, an 8192 x 8192
//                                       PNG of a few kilobytes written beside it
// The values the extremes leave alone are the default layout's. The program is created offscreen
// over a temporary program folder: its layout editor's controls give the ranges. The layout
// reader's fuzz target is seeded with the first and the fourth (fuzz/corpus/fuzz_layout_file).
#include "program/TProgram.h"
#include "tests/support/ProgramTool.h"
#include "tests/support/TTempAppPath.h"
#include "tests/support/layout/ExtremeLayouts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramTool::MuteSounds();
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_extreme_layouts OUTDIR" << Qt::endl;
        return 2;
    }
    const QDir out(QDir().absoluteFilePath(args.at(1)));
    if (!QDir().mkpath(out.path())) {
        err << "cannot make " << out.path() << Qt::endl;
        return 1;
    }

    TTempAppPath folder;
    TProgram::TOptions options;
    options.versionCheck = [] {};
    TProgram program(options);
    program.Create();
    QFile resource(QStringLiteral(":/layout/AppDefaultLayout.RWKT_Layout"));
    if (!resource.open(QIODevice::ReadOnly)) {
        err << "the default layout is missing from the program" << Qt::endl;
        return 1;
    }
    const QByteArray base = resource.readAll();
    const ExtremeLayouts::TRowControl controls = ExtremeLayouts::EditorControls(*program.Form_LayoutEditor);

    using namespace ExtremeLayouts;
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("ExtremeTopOfRange.RWKT_Layout"), ExtremeLayout(base, TopOfRange, controls)},
        {QStringLiteral("ExtremeLongestTexts.RWKT_Layout"), ExtremeLayout(base, LongestTexts, controls)},
        {QStringLiteral("ExtremeTopOfRangeLongestTexts.RWKT_Layout"),
         ExtremeLayout(base, TopOfRange | LongestTexts, controls)},
        {QStringLiteral("ExtremeIntegerMax.RWKT_Layout"), ExtremeLayout(base, IntegerMax)},
        {QStringLiteral("HugePictures.RWKT_Layout"), PicturesLayout(base, QStringLiteral("HugePicture.png"))},
        {QStringLiteral("HugePicture.png"), HugePicturePng()},
    };
    for (const auto& [name, bytes] : files) {
        if (!WriteFile(out.filePath(name), bytes)) {
            err << "cannot write " << out.filePath(name) << Qt::endl;
            return 1;
        }
        err << "written: " << out.filePath(name) << " (" << bytes.size() << " bytes)" << Qt::endl;
    }
    return 0;
}
