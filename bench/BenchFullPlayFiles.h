#pragma once

// The files a user opens a full play from: a model-definition file and the play-data archive of a
// day-long play of 1,000,000 games, saved by the program's own data-file manager (the program
// built in this process, offscreen). Made once per benchmark process, into a folder of their own
// that lasts as long as the process.

#include "bench/BenchFullPlay.h"
#include "bench/BenchProgram.h"
#include "bench/BenchProgramRun.h"
#include "capture/MachineConfigFile.h"
#include "core/ui/TDialog_MyDialog.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "tests/support/TEngineHarness.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace BenchFullPlayFiles {

inline const QString kModel = QStringLiteral("bench.rwktmc");
inline const QString kArchive = QStringLiteral("full.qxjpz");
constexpr int kGames = 1000000;

struct TFiles {
    QString model;   // the model-definition file
    QString archive; // the play-data archive
};

// The data-file manager's pages filled in as a user fills them, "決定" clicked; every notice is
// answered with OK.
inline bool NewPlay(TForm_DataFileManager& m, const QString& model) {
    m.ShowManagerMenu();
    m.Button_Menu_GoDataNew->click();
    m.Label_DataNew_MachineConfig_FolderName->setText(QStringLiteral("MachineConfig\\"));
    m.Edit_DataNew_MachineConfig_FileName->setText(model);
    m.Switch_DataNew_StartDataCapture->setChecked(false);
    TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
    m.Button_DataNew_GameStart->click();
    return !m.isVisible();
}
inline bool Save(TForm_DataFileManager& m, const QString& name) {
    m.ShowManagerMenu();
    m.Button_Menu_GoDataSave->click();
    m.Edit_DataSave_DataLog_FileName->setText(name);
    TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
    m.Button_DataSave_SaveToFile->click();
    return !m.isVisible();
}

// Null (and why) when they could not be made. Needs the QApplication.
inline const TFiles* FullPlayFiles(std::string* why) {
    static std::unique_ptr<TFiles> files;
    static std::unique_ptr<QTemporaryDir> dir;
    static std::string failure;
    if (files || !failure.empty()) {
        *why = failure;
        return files.get();
    }
    dir = std::make_unique<QTemporaryDir>();
    const TFiles made{dir->filePath(kModel), dir->filePath(kArchive)};
    {
        TBenchProgram program;
        const QString model = AppPath() + QStringLiteral("MachineConfig/") + kModel;
        if (!SaveMachineConfigFile(model, MakeTestMachineConfig()) || !NewPlay(*program->Form_DataFileManager, kModel))
            failure = "no new play on the model";
        BenchFullPlay::FillFullPlay(kGames);
        if (failure.empty() && !Save(*program->Form_DataFileManager, QFileInfo(kArchive).completeBaseName()))
            failure = "the full play was not saved";
        if (failure.empty() && (!QFile::copy(model, made.model) ||
                                !QFile::copy(AppPath() + QStringLiteral("GamesLog/") + kArchive, made.archive)))
            failure = "the play's files could not be kept";
    }
    *why = failure;
    if (failure.empty())
        files = std::make_unique<TFiles>(made);
    return files.get();
}

// For a program the benchmark starts: the script line that opens the full play (through the
// data-file manager, see the driver), and the files it needs in the program's folder. False, the
// benchmark skipped with the reason, when the files could not be made.
struct TOpenFullPlay {
    QString line;
    std::vector<BenchProgramRun::TPlacedFile> files;
};
inline bool OpenFullPlay(benchmark::State& state, TOpenFullPlay* open) {
    std::string why;
    const TFiles* play = FullPlayFiles(&why);
    if (!play) {
        state.SkipWithError(why.c_str());
        return false;
    }
    open->line = BenchProgramRun::Line({QStringLiteral("load-play"), kModel, kArchive});
    open->files = {{play->model, QStringLiteral("MachineConfig/") + kModel},
                   {play->archive, QStringLiteral("GamesLog/") + kArchive}};
    return true;
}

} // namespace BenchFullPlayFiles
