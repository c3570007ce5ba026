// A small host of the file pickers, as the data-file manager will embed them, over a program
// folder of sample files: archives (one broken), model files (one broken), a save history and
// automatic backups. For looking at the panels:
//
//   playdata_picker_host [datalog|model|history|backup|rename|splash]

#include "capture/MachineConfigFile.h"
#include "core/AppPaths.h"
#include "playdata/IDataLogSaveHistorySource.h"
#include "playdata/TAutoBackup.h"
#include "playdata/ui/TDialog_DataFolderRename.h"
#include "playdata/ui/TFPBackupDataRebuildFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect_LoadFromSaveHistory.h"
#include "playdata/ui/TFPMachineConfigSelect.h"
#include "playdata/ui/TForm_MakeBackupData_Splash.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A history source with a fixed count of 20. Only the first three entries are filled in main, so
// the others stay default. ItemCheck does nothing, so checking an entry in the picker changes
// nothing here.
class THistory : public IDataLogSaveHistorySource {
public:
    TDataLogSaveHistory entries[20];
    TDataLogSaveHistory* DataLogSaveHistory() override { return entries; }
    int DataLogSaveHistoryCount() const override { return 20; }
    void DataLogSaveHistory_ItemCheck(int) override {}
};

// Reads a sample from PC_TEST_DATA_DIR. A missing or unreadable file gives an empty array, so the
// archives written from it would be empty rather than stopping the host.
QByteArray Fixture(const char* name) {
    QFile f(QStringLiteral(PC_TEST_DATA_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A page: the picker over the folder label and file edit a host gives it.
template <typename Picker> QWidget* Page(Picker* picker, QLabel*& folder, QLineEdit*& file) {
    // The picker gets stretch factor 1, so it takes the spare height above the form rows.
    auto* page = new QWidget;
    auto* col = new QVBoxLayout(page);
    col->addWidget(picker, 1);
    auto* form = new QFormLayout;
    folder = new QLabel(page);
    file = new QLineEdit(page);
    // Read-only, so the file name is only changed through the picker that holds this edit.
    file->setReadOnly(true);
    form->addRow(QStringLiteral("フォルダ"), folder);
    form->addRow(QStringLiteral("ファイル"), file);
    col->addLayout(form);
    // The picker keeps these pointers. The out-parameters are overwritten on each call, but each
    // picker still holds its own pair.
    picker->ReturnValue_FolderName_LabelObject = folder;
    picker->ReturnValue_FileName_EditObject = file;
    return page;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument the data-log tab is shown. A name that is not a tab falls back to the first
    // tab (see the setCurrentIndex call).
    const QString show = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("datalog");
    TTempAppPath folder;
    // One archive is written under three names, one of them in a subfolder. The file holding the
    // bare text "broken" is the archive that cannot be read.
    const QByteArray archive = Fixture("playdata/d1_complete.qxjpz");
    folder.writeFile(QStringLiteral("GamesLog/2025年3月9日 ホール帰り.qxjpz"), archive);
    folder.writeFile(QStringLiteral("GamesLog/朝一から.qxjpz"), archive);
    folder.writeFile(QStringLiteral("GamesLog/こわれたファイル.qxjpz"), "broken");
    folder.writeFile(QStringLiteral("GamesLog/設定6検証/day1.qxjpz"), archive);
    // The three model files come from one test config and differ only in name, memo and layout
    // file name.
    TXMLMachineConfigSetting model = MakeTestMachineConfig();
    for (const QString& name :
         {QStringLiteral("ジャグラー風"), QStringLiteral("ハナハナ風"), QStringLiteral("沖ドキ風")}) {
        model.MachineName = name;
        model.MachineConfigMemo = name + QStringLiteral("の設定");
        model.AdditionalLoadFiles.LayoutFileName = name + QStringLiteral(".RWKT_Layout");
        folder.writeFile(QStringLiteral("MachineConfig/") + name + QStringLiteral(".rwktmc"),
                         MachineConfigToBytes(model));
    }
    // Only an opening tag, so this model file cannot be parsed.
    folder.writeFile(QStringLiteral("MachineConfig/broken.rwktmc"), "<MachineConfig>");
    // An empty subfolder, so the model tree shows a folder with no files.
    QDir().mkpath(folder.path() + QStringLiteral("MachineConfig/ノーマル"));

    // Thirty generated games give the automatic backups data to write.
    TEngineHarness h;
    h.apply(PlayDataTestModel(true));
    PlayGeneratedGames(h, 30);
    TArchiveRig rig;
    TAutoBackup backup(rig.links(h));
    // Each of the two device names gets both slots cleared and fully written, then one
    // WriteAutoBackup call.
    for (const QString& device : {QStringLiteral("FT5XK2Q1"), QStringLiteral("/dev/ttyUSB0")}) {
        for (int slot = 0; slot < 2; ++slot) {
            backup.ClearAutoBackupFolder(device, slot);
            backup.WriteAutoBackupFull(device, slot);
        }
        backup.WriteAutoBackup(device);
    }

    THistory history;
    history.entries[0] = {QStringLiteral("2025/03/09 22:14:05"),
                          QStringLiteral("GamesLog\\朝一から.qxjpz"),
                          {},
                          QStringLiteral("MachineConfig\\沖ドキ風.rwktmc"),
                          0x702};
    history.entries[1] = {QStringLiteral("2025/03/08 21:02:44"),
                          QStringLiteral("GamesLog\\設定6検証\\day1.qxjpz"),
                          {},
                          QStringLiteral("MachineConfig\\ハナハナ風.rwktmc"),
                          0x501};
    // The archive named here is never written to the folder, so this entry points at a missing
    // file.
    history.entries[2] = {QStringLiteral("2025/03/01 19:30:00"),
                          QStringLiteral("GamesLog\\消したファイル.qxjpz"),
                          {},
                          QStringLiteral("MachineConfig\\ジャグラー風.rwktmc"),
                          0x400};

    QTabWidget window;
    window.setWindowTitle(QStringLiteral("ピッカー"));
    // Both Page calls reuse these two variables; each picker keeps its own widgets.
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    auto* datalog = new TFPDataLogFileSelect;
    window.addTab(Page(datalog, label, edit), QStringLiteral("データログ"));
    // The folder list is made only after Page has given the picker its label and edit.
    datalog->MakeFolderList();
    auto* models = new TFPMachineConfigSelect;
    window.addTab(Page(models, label, edit), QStringLiteral("機種定義"));
    models->MakeFolderList();
    auto* historyPage = new QWidget;
    auto* historyCol = new QVBoxLayout(historyPage);
    auto* historyPicker = new TFPDataLogFileSelect_LoadFromSaveHistory;
    historyCol->addWidget(historyPicker);
    auto* historyArchive = new QLineEdit(historyPage);
    auto* historyModel = new QLineEdit(historyPage);
    historyCol->addWidget(historyArchive);
    historyCol->addWidget(historyModel);
    historyPicker->TargetObject_SaveHistory_DataLogFile_FileName = historyArchive;
    historyPicker->TargetObject_SaveHistory_UseMachineConfig_FileName = historyModel;
    // The source is set before RefreshHistoryList, so the list is built from the 20 entries above.
    historyPicker->SetSource(&history);
    historyPicker->RefreshHistoryList();
    window.addTab(historyPage, QStringLiteral("保存履歴"));
    // The splash lives on main's stack until app.exec returns, so the pointer held by the backup
    // picker stays valid while the window runs.
    TForm_MakeBackupData_Splash splash;
    auto* backups = new TFPBackupDataRebuildFileSelect;
    backups->Splash = &splash;
    backups->MakeBackupDataList();
    window.addTab(backups, QStringLiteral("復旧"));
    window.resize(800, 420);

    const QStringList pages{QStringLiteral("datalog"), QStringLiteral("model"), QStringLiteral("history"),
                            QStringLiteral("backup")};
    // "rename" and "splash" are not tab names: indexOf gives -1, max lifts it to 0, and the
    // data-log tab shows under the dialog.
    window.setCurrentIndex(std::max<qsizetype>(0, pages.indexOf(show)));
    window.show();
    if (show == QLatin1String("datalog")) {
        // Selects the first top-level folder, then sends a header click on column 1 to the file
        // grid.
        datalog->TreeView_Folder->setCurrentItem(datalog->TreeView_Folder->topLevelItem(0));
        datalog->GridHeaderClick(1);
    }
    if (show == QLatin1String("rename")) {
        TDialog_DataFolderRename* dialog = Dialog_DataFolderRename();
        // The folder name uses backslash separators and a trailing one, like the history paths.
        dialog->TargetFolderName = QStringLiteral("設定6検証\\");
        // A zero-delay timer runs only once app.exec starts the event loop, so the dialog opens
        // after the tab window is shown.
        QTimer::singleShot(0, [dialog] { dialog->ShowRename(); });
    }
    if (show == QLatin1String("splash"))
        QTimer::singleShot(0, [&splash] { splash.Show_MakeBackUpData(QStringLiteral("FT5XK2Q1_0")); });
    return app.exec();
}
