// The file pickers as a host window embeds them: the play-data picker with its folder menu and the
// rename dialog, the model picker, the save-history picker and the backup picker with its rebuild;
// and the notice of a full backup.

#include "capture/MachineConfigFile.h"
#include "core/SharedTypes.h"
#include "core/ui/TDialog_MyDialog.h"
#include "playdata/AutoBackupInfo.h"
#include "playdata/IDataLogSaveHistorySource.h"
#include "playdata/TAutoBackup.h"
#include "playdata/TAutoBackupRebuild.h"
#include "playdata/ui/TDialog_DataFolderRename.h"
#include "playdata/ui/TFPBackupDataRebuildFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect_LoadFromSaveHistory.h"
#include "playdata/ui/TFPMachineConfigSelect.h"
#include "playdata/ui/TForm_MakeBackupData_Splash.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Drives the play-data pickers inside a test host window and checks what they hand back to it.
// THost embeds a picker and wires in its folder label, file edit and next button, so each test
// reads the picker's answers from those host widgets. The tree, grid and selection helpers read
// and drive the pickers' Qt views directly. THistorySource supplies a save history and TBackups
// writes two complete backup slots. init resets the shared dialog answer hooks, so queued answers
// and recorded requests from one test never reach the next.
QByteArray Fixture(const QString& name) {
    // PC_TEST_DATA_DIR is joined to the literal at compile time. A fixture that cannot be opened
    // yields an empty array, so the test goes on and writes empty files instead of failing here.
    QFile f(QStringLiteral(PC_TEST_DATA_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a host hands a picker: a folder label, a file edit and a next button (its clicks counted).
struct THost {
    QWidget window;
    // Members initialize in declaration order, so window exists before these children are parented
    // to it, and they are destroyed along with it.
    QLabel* folder = new QLabel(&window);
    QLineEdit* file = new QLineEdit(&window);
    QPushButton* next = new QPushButton(QStringLiteral("次へ"), &window);
    int nextClicks = 0;
    THost() {
        auto* col = new QVBoxLayout(&window);
        col->addWidget(folder);
        col->addWidget(file);
        col->addWidget(next);
        // The count lets a test check that a double click pressed the host's next button exactly
        // once.
        QObject::connect(next, &QPushButton::clicked, [this] { ++nextClicks; });
    }
    template <typename Picker> Picker* embed(Picker* picker) {
        // The cast relies on the layout being the QVBoxLayout set in the constructor. Index 0 with
        // stretch 1 puts the picker above the three host widgets and gives it the spare height.
        static_cast<QVBoxLayout*>(window.layout())->insertWidget(0, picker, 1);
        // The picker writes its chosen folder and file into these host widgets, which is where the
        // tests read them.
        picker->ReturnValue_FolderName_LabelObject = folder;
        picker->ReturnValue_FileName_EditObject = file;
        picker->SetNextActionButton(next);
        // A fixed size and a visible, exposed window give visualRect real cell positions for the
        // mouse double-click test. A window that fails to expose only produces a warning.
        window.resize(800, 400);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the host window was not shown");
        return picker;
    }
};

// Reads a single level: the root's text followed by its direct children in tree order.
// Grandchildren are not listed, and an empty tree gives an empty list.
QStringList TreeTexts(const QTreeWidget* tree) {
    QStringList out;
    if (tree->topLevelItemCount() == 0)
        return out;
    const QTreeWidgetItem* root = tree->topLevelItem(0);
    out << root->text(0);
    for (int i = 0; i < root->childCount(); ++i)
        out << root->child(i)->text(0);
    return out;
}

// A child of -1 selects the root itself. Otherwise the index counts the root's children. Setting
// the current item takes the place of a mouse click.
void ClickTreeItem(QTreeWidget* tree, int child) {
    QTreeWidgetItem* root = tree->topLevelItem(0);
    tree->setCurrentItem(child < 0 ? root : root->child(child));
}

// Reads the display text of each row in model order, so it shows the order left after any sort.
QStringList GridColumn(const QTableView* grid, int column) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, column).data().toString();
    return out;
}

// Reads the header caption, which is where the pickers append their sort markers.
QString Header(const QTableView* grid, int column) {
    return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// ClearAndSelect with Rows replaces any earlier selection and makes the whole row current, as a
// single click would.
void SelectRow(QTableView* grid, int row) {
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The data-file manager's save history as the history picker reads it.
class THistorySource : public IDataLogSaveHistorySource {
public:
    // All 20 entries start default-constructed, and the count always reports 20, so the picker
    // itself has to decide which entries are in use.
    TDataLogSaveHistory entries[20];
    QList<int> checked;
    TDataLogSaveHistory* DataLogSaveHistory() override { return entries; }
    int DataLogSaveHistoryCount() const override { return 20; }
    // Records every index the picker reports as checked. An empty list shows that a selection
    // never reached the source.
    void DataLogSaveHistory_ItemCheck(int Index) override { checked << Index; }
};

// Complete backups of a small play in both slots of one device.
struct TBackups {
    // h is declared before rig, so the harness exists when rig.links(*h) hands both to
    // TAutoBackup.
    std::unique_ptr<TEngineHarness> h = std::make_unique<TEngineHarness>();
    TArchiveRig rig;
    TBackups() {
        h->apply(PlayDataTestModel(true));
        // Eight generated games give the backups real content to rebuild from.
        PlayGeneratedGames(*h, 8);
        TAutoBackup backup(rig.links(*h));
        // Each slot is cleared before its full write. Both slots of FTDEV01 then hold exactly one
        // complete backup, which the backup tests see as two rows.
        for (int slot = 0; slot < 2; ++slot) {
            backup.ClearAutoBackupFolder(QStringLiteral("FTDEV01"), slot);
            backup.WriteAutoBackupFull(QStringLiteral("FTDEV01"), slot);
        }
    }
};
} // namespace

class TestPickers : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The hooks are static queues shared by every test, so leftovers must be dropped here.
        TDialog_MyDialog::answerHook().reset();
        TDialog_DataFolderRename::answerHook().reset();
    }

    void theDataLogPickerReportsTheChosenFolderAndFile() {
        TTempAppPath app;
        const QByteArray good = Fixture(QStringLiteral("playdata/d1_complete.qxjpz"));
        // Layout: one file in the GamesLog root, two good files and one unreadable file in "b
        // day", and an empty "a day".
        app.writeFile(QStringLiteral("GamesLog/top.qxjpz"), good);
        app.writeFile(QStringLiteral("GamesLog/b day/second.qxjpz"), good);
        app.writeFile(QStringLiteral("GamesLog/b day/first.qxjpz"), good);
        app.writeFile(QStringLiteral("GamesLog/b day/broken.qxjpz"), "not an archive");
        QVERIFY(QDir().mkpath(app.path() + QStringLiteral("GamesLog/a day")));
        THost host;
        auto* picker = host.embed(new TFPDataLogFileSelect);
        picker->MakeFolderList();
        // The root label comes first, then the subfolders in name order. The empty "a day" is
        // still listed.
        QCOMPARE(TreeTexts(picker->TreeView_Folder), (QStringList{"データログフォルダ", "a day", "b day"}));
        // The host label receives a backslash-separated path relative to the app folder, ending
        // with a separator.
        QCOMPARE(host.folder->text(), QStringLiteral("GamesLog\\"));
        QCOMPARE(GridColumn(picker->Grid_DataLogFile, 0), QStringList{"top"});
        QCOMPARE(Header(picker->Grid_DataLogFile, 0), QStringLiteral("ログファイル名"));

        // Child 1 is "b day", because the children are in name order.
        ClickTreeItem(picker->TreeView_Folder, 1);
        QCOMPARE(host.folder->text(), QStringLiteral("GamesLog\\b day\\"));
        // broken.qxjpz is left out and names are shown without extension. They are sorted
        // ascending, so "first" comes before "second" even though "second" was written first.
        QCOMPARE(GridColumn(picker->Grid_DataLogFile, 0), (QStringList{"first", "second"}));
        // Both rows come from the same fixture, so they show the same column-2 text.
        QCOMPARE(GridColumn(picker->Grid_DataLogFile, 2), (QStringList{"d1の保存", "d1の保存"}));
        // Switching folders chooses no file.
        QVERIFY(host.file->text().isEmpty());

        SelectRow(picker->Grid_DataLogFile, 1);
        // Row 1 is "second" in ascending order. The stored selection keeps the extension.
        QCOMPARE(picker->SelectedDataLogFileName, QStringLiteral("second.qxjpz"));
        QCOMPARE(host.file->text(), QStringLiteral("second.qxjpz"));
        // Sorting keeps the chosen file chosen.
        picker->Grid_DataLogFile->horizontalHeader()->sectionClicked(0);
        // After two clicks on the name header the order is descending and the caption carries the
        // marker. The current index follows the chosen file to its new row 0.
        picker->Grid_DataLogFile->horizontalHeader()->sectionClicked(0);
        QCOMPARE(GridColumn(picker->Grid_DataLogFile, 0), (QStringList{"second", "first"}));
        QCOMPARE(Header(picker->Grid_DataLogFile, 0), QStringLiteral("ログファイル名[▼]"));
        QCOMPARE(picker->Grid_DataLogFile->selectionModel()->currentIndex().row(), 0);
        QCOMPARE(host.file->text(), QStringLiteral("second.qxjpz"));

        // After the descending sort, row 1 is "first".
        const QRect cell = picker->Grid_DataLogFile->visualRect(picker->Grid_DataLogFile->model()->index(1, 0));
        // A double click as the system delivers it: a press, then the double-click press.
        QTest::mouseClick(picker->Grid_DataLogFile->viewport(), Qt::LeftButton, {}, cell.center());
        // The press selects "first" and the double click presses next. A count of 1 shows it was
        // pressed only once.
        QTest::mouseDClick(picker->Grid_DataLogFile->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(host.nextClicks, 1);
        QCOMPARE(host.file->text(), QStringLiteral("first.qxjpz"));

        // Another folder: the choice and the sort are gone.
        ClickTreeItem(picker->TreeView_Folder, 0);
        // Returning to the root clears the choice and the host edit, and drops the sort marker
        // from the header.
        QVERIFY(picker->SelectedDataLogFileName.isEmpty());
        QVERIFY(host.file->text().isEmpty());
        QCOMPARE(Header(picker->Grid_DataLogFile, 0), QStringLiteral("ログファイル名"));
    }

    void theFolderMenuCreatesAndRenamesDataFolders() {
        TTempAppPath app;
        app.writeFile(QStringLiteral("GamesLog/day/play.qxjpz"), Fixture(QStringLiteral("playdata/d1_complete.qxjpz")));
        THost host;
        auto* picker = host.embed(new TFPDataLogFileSelect);
        QStringList opened;
        // Captures the folder the explorer action would open.
        picker->OpenFolder = [&](const QString& folder) { opened << folder; };
        picker->MakeFolderList();

        // The root is still current, so the rename item is disabled.
        picker->PrepareFolderMenu();
        QVERIFY(!picker->MenuItem_RenameFolder->isEnabled());
        // The second creation finds the first name taken and gets a suffix 1. The new folders sort
        // after "day".
        picker->MenuItem_CreateFolder->trigger();
        picker->MenuItem_CreateFolder->trigger();
        QCOMPARE(TreeTexts(picker->TreeView_Folder),
                 (QStringList{"データログフォルダ", "day", "新規DataFolder", "新規DataFolder1"}));

        // Child 0 is "day".
        ClickTreeItem(picker->TreeView_Folder, 0);
        picker->PrepareFolderMenu();
        QVERIFY(picker->MenuItem_RenameFolder->isEnabled());
        // The hook supplies the dialog's result, the new name and its acceptance, in place of user
        // input.
        TDialog_DataFolderRename::answerHook().setNextAnswer({QStringLiteral("2025年3月"), true});
        picker->MenuItem_RenameFolder->trigger();
        // The request records the old name relative to GamesLog, with a trailing backslash.
        QCOMPARE(TDialog_DataFolderRename::answerHook().takeRequests(), QStringList{"day\\"});
        QCOMPARE(Dialog_DataFolderRename()->Label_OldFolderName->text(), QStringLiteral("day\\"));
        // The rename moves the folder's contents, so the play file is found under the new name.
        QVERIFY(QFileInfo::exists(app.path() + QStringLiteral("GamesLog/2025年3月/play.qxjpz")));
        QCOMPARE(TreeTexts(picker->TreeView_Folder),
                 (QStringList{"データログフォルダ", "2025年3月", "新規DataFolder", "新規DataFolder1"}));

        // A name that leaves the data folder is refused with a message; nothing moves.
        ClickTreeItem(picker->TreeView_Folder, 0);
        // The renamed folder still sorts first, so child 0 selects it again.
        TDialog_DataFolderRename::answerHook().setNextAnswer({QStringLiteral("../escaped"), true});
        // The refusal is shown in a message box, which needs a queued answer. mrOk dismisses it.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        picker->MenuItem_RenameFolder->trigger();
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0].type, int(mmdtError));
        QCOMPARE(said[0].text, QStringLiteral("フォルダ名に「\\」や「/」は使用できません。"));
        // Checks where the escaping name would have landed, in the app folder outside GamesLog.
        QVERIFY(!QFileInfo::exists(app.path() + QStringLiteral("escaped")));
        QVERIFY(QFileInfo::exists(app.path() + QStringLiteral("GamesLog/2025年3月/play.qxjpz")));
        // Onto an existing folder: refused too.
        TDialog_DataFolderRename::answerHook().setNextAnswer({QStringLiteral("新規DataFolder"), true});
        // The second refusal: the target name belongs to an existing sibling folder.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        picker->MenuItem_RenameFolder->trigger();
        QCOMPARE(TDialog_MyDialog::answerHook().takeRequests()[0].text,
                 QStringLiteral("同じ名前のファイルまたはフォルダが既に存在します。"));
        QVERIFY(QFileInfo::exists(app.path() + QStringLiteral("GamesLog/2025年3月/play.qxjpz")));

        picker->MenuItem_ExecuteExplorer->trigger();
        // The action is given the data root with forward slashes and a trailing slash, even while
        // a subfolder is current.
        QCOMPARE(opened, QStringList{app.path() + QStringLiteral("GamesLog/")});
    }

    void theRenameDialogAsAUserWorksIt() {
        TTempAppPath app;
        QVERIFY(QDir().mkpath(app.path() + QStringLiteral("GamesLog/old")));
        TDialog_DataFolderRename dialog;
        dialog.RootFolder = app.path() + QStringLiteral("GamesLog/");
        // The root is given with forward slashes, and the target relative to it with a trailing
        // backslash.
        dialog.TargetFolderName = QStringLiteral("old\\");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("データフォルダのリネーム"));
        dialog.show();
        QCOMPARE(dialog.Label_OldFolderName->text(), QStringLiteral("old\\"));
        QCOMPARE(dialog.Edit_NewFolderName->text(), QStringLiteral("old\\"));
        // Unchanged: closes with OK and changes nothing.
        QTest::mouseClick(dialog.Button_Rename, Qt::LeftButton);
        // An unchanged name closes with mrOk and renames nothing.
        QCOMPARE(dialog.result(), int(mrOk));
        QVERIFY(QFileInfo(app.path() + QStringLiteral("GamesLog/old")).isDir());
        // The same dialog is shown again. Each button click sets its result anew.
        dialog.show();
        dialog.Edit_NewFolderName->setText(QStringLiteral("new"));
        // Cancel leaves the folder alone even though the edit now holds a new name.
        QTest::mouseClick(dialog.Button_Cancel, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(mrCancel));
        QVERIFY(QFileInfo(app.path() + QStringLiteral("GamesLog/old")).isDir());
        dialog.show();
        dialog.Edit_NewFolderName->setText(QStringLiteral("new"));
        // A plain name with no separator renames the folder under the root.
        QTest::mouseClick(dialog.Button_Rename, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(mrOk));
        QVERIFY(QFileInfo(app.path() + QStringLiteral("GamesLog/new")).isDir());
    }

    void theModelPickerListsUsableModelsOnly() {
        TTempAppPath app;
        TXMLMachineConfigSetting model = MakeTestMachineConfig();
        model.MachineName = QStringLiteral("機種Ｂ");
        // The two valid files differ only in MachineName. Their file-name order is the reverse of
        // their machine-name order, so the sort below visibly reorders the rows.
        app.writeFile(QStringLiteral("MachineConfig/b.rwktmc"), MachineConfigToBytes(model));
        model.MachineName = QStringLiteral("機種Ａ");
        app.writeFile(QStringLiteral("MachineConfig/c.rwktmc"), MachineConfigToBytes(model));
        // Unparsable XML is not listed. The "maker" folder adds a subfolder with one valid file.
        app.writeFile(QStringLiteral("MachineConfig/broken.rwktmc"), "<MachineConfig>");
        app.writeFile(QStringLiteral("MachineConfig/maker/x.rwktmc"), MachineConfigToBytes(model));
        THost host;
        auto* picker = host.embed(new TFPMachineConfigSelect);
        QStringList opened;
        picker->OpenFolder = [&](const QString& folder) { opened << folder; };
        picker->MakeFolderList();
        QCOMPARE(TreeTexts(picker->TreeView_Folder), (QStringList{"機種定義フォルダ", "maker"}));
        QCOMPARE(host.folder->text(), QStringLiteral("MachineConfig\\"));
        // broken.rwktmc is omitted, and file names appear without extension.
        QCOMPARE(GridColumn(picker->Grid_MachineConfigFile, 0), (QStringList{"b", "c"}));
        QCOMPARE(GridColumn(picker->Grid_MachineConfigFile, 1), (QStringList{"機種Ｂ", "機種Ａ"}));
        QCOMPARE(Header(picker->Grid_MachineConfigFile, 1), QStringLiteral("機種名"));
        // The handler is called directly. One click on the name column sorts it ascending and
        // marks the header with ▲, which puts c ahead of b.
        picker->GridHeaderClick(1);
        QCOMPARE(GridColumn(picker->Grid_MachineConfigFile, 0), (QStringList{"c", "b"}));
        QCOMPARE(Header(picker->Grid_MachineConfigFile, 1), QStringLiteral("機種名[▲]"));
        SelectRow(picker->Grid_MachineConfigFile, 0);
        QCOMPARE(picker->SelectedMachineConfigFileName, QStringLiteral("c.rwktmc"));
        QCOMPARE(host.file->text(), QStringLiteral("c.rwktmc"));
        // Calling the double-click handler directly presses the host's next button once.
        picker->GridCellDblClick();
        QCOMPARE(host.nextClicks, 1);
        // Child 0 is "maker". Changing folders clears the choice and the sort marker.
        ClickTreeItem(picker->TreeView_Folder, 0);
        QCOMPARE(host.folder->text(), QStringLiteral("MachineConfig\\maker\\"));
        QVERIFY(host.file->text().isEmpty());
        QVERIFY(picker->SelectedMachineConfigFileName.isEmpty());
        QCOMPARE(Header(picker->Grid_MachineConfigFile, 1), QStringLiteral("機種名"));
        picker->MenuItem_ExecuteExplorer->trigger();
        // As in the data picker, the explorer action gets the root folder with forward slashes.
        QCOMPARE(opened, QStringList{app.path() + QStringLiteral("MachineConfig/")});
    }

    void theHistoryPickerShowsEachSaveWithItsState() {
        TTempAppPath app;
        app.writeFile(QStringLiteral("GamesLog/day/play.qxjpz"), Fixture(QStringLiteral("playdata/d1_complete.qxjpz")));
        THistorySource source;
        // Entry 0 points at the written fixture. Entry 1 points at a file that was never written,
        // and entry 2 at a path that climbs out of GamesLog. Entry 3 is left default-constructed.
        source.entries[0] = {QStringLiteral("2025/03/09 08:05:07"),
                             QStringLiteral("GamesLog\\day\\play.qxjpz"),
                             {},
                             QStringLiteral("MachineConfig\\m.rwktmc"),
                             0x702};
        source.entries[1] = {QStringLiteral("2025/03/08 21:00:00"),
                             QStringLiteral("GamesLog\\gone.qxjpz"),
                             {},
                             QStringLiteral("MachineConfig\\m.rwktmc"),
                             0x400};
        source.entries[2] = {
            QStringLiteral("2025/03/07 21:00:00"), QStringLiteral("GamesLog\\..\\..\\etc\\x"), {}, QString(), 0};
        source.entries[4] = {
            QStringLiteral("2025/03/01 00:00:00"), QStringLiteral("GamesLog\\late.qxjpz"), {}, QString(), 0};
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* picker = new TFPDataLogFileSelect_LoadFromSaveHistory(&window);
        auto* archive = new QLineEdit(&window);
        auto* model = new QLineEdit(&window);
        layout->addWidget(picker);
        layout->addWidget(archive);
        layout->addWidget(model);
        picker->SetSource(&source);
        picker->RefreshHistoryList();
        // Entries after the first free one are not shown.
        QCOMPARE(picker->RowCount(), 3);
        // Only three rows appear: the default entries[3] ends the list, so entries[4] is never
        // shown.
        QCOMPARE(GridColumn(picker->Grid_SaveHistoryList, 1),
                 (QStringList{"2025/03/09 08:05:07", "2025/03/08 21:00:00", "2025/03/07 21:00:00"}));
        // The paths are shown relative to the GamesLog and MachineConfig folders.
        QCOMPARE(GridColumn(picker->Grid_SaveHistoryList, 2)[0], QStringLiteral("day\\play.qxjpz"));
        QCOMPARE(GridColumn(picker->Grid_SaveHistoryList, 3)[0], QStringLiteral("m.rwktmc"));
        // The found file shows the fixture's text. The unwritten file and the climbing path both
        // get the not-found text.
        QCOMPARE(
            GridColumn(picker->Grid_SaveHistoryList, 4),
            (QStringList{"d1の保存", "データログファイルが見つかりません。", "データログファイルが見つかりません。"}));
        QCOMPARE(Header(picker->Grid_SaveHistoryList, 1), QStringLiteral("データログ保存日時"));
        // Column 0 carries an icon for the row's state.
        QVERIFY(!picker->Grid_SaveHistoryList->model()->index(0, 0).data(Qt::DecorationRole).isNull());
        // No row is current after a refresh.
        QCOMPARE(picker->Grid_SaveHistoryList->selectionModel()->currentIndex().row(), -1);

        // Without the host's edits a click does nothing.
        SelectRow(picker->Grid_SaveHistoryList, 0);
        // The target edits are not yet attached, so selecting row 0 reports nothing to the source.
        QVERIFY(source.checked.isEmpty());
        picker->TargetObject_SaveHistory_DataLogFile_FileName = archive;
        picker->TargetObject_SaveHistory_UseMachineConfig_FileName = model;
        // Once the edits are attached, a selection copies the full stored paths and reports
        // exactly its own index.
        SelectRow(picker->Grid_SaveHistoryList, 1);
        QCOMPARE(archive->text(), QStringLiteral("GamesLog\\gone.qxjpz"));
        QCOMPARE(model->text(), QStringLiteral("MachineConfig\\m.rwktmc"));
        QCOMPARE(source.checked, QList<int>{1});
    }

    void theBackupPickerRebuildsAnArchive() {
        TTempAppPath app;
        // Declared after app, so the backups are written inside the temporary app folder.
        TBackups backups;
        TFPBackupDataRebuildFileSelect picker;
        QStringList rebuilt;
        picker.Rebuilt = [&](const QString& file) { rebuilt << file; };
        picker.show();
        picker.MakeBackupDataList();
        // Two slots give two rows, both for device FTDEV01.
        QCOMPARE(picker.BackupList().Count(), 2);
        QCOMPARE(GridColumn(picker.Grid_BackupDataList, 1), (QStringList{"FTDEV01", "FTDEV01"}));
        QCOMPARE(Header(picker.Grid_BackupDataList, 3), QStringLiteral("備考"));
        // Nothing chosen, nothing happens.
        picker.Button_DataBackupRebuild_MakeBackupRebuildData->click();
        // With no row selected, the button reports no rebuild.
        QVERIFY(rebuilt.isEmpty());

        SelectRow(picker.Grid_BackupDataList, 0);
        // One answer is queued, for the completion message.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        picker.Button_DataBackupRebuild_MakeBackupRebuildData->click();
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0].caption, QStringLiteral("自動バックアップからデータログファイル作成"));
        QCOMPARE(
            said[0].text,
            QStringLiteral("GamesLog\\自動バックアップから作成\\ フォルダへ\r\nデータログファイルを作成しました。"));
        QCOMPARE(rebuilt.size(), 1);
        // The rebuilt archive lies under RebuildFolder and exists on disk.
        QVERIFY(rebuilt[0].startsWith(TAutoBackupRebuild::RebuildFolder()));
        QVERIFY(QFileInfo::exists(rebuilt[0]));
    }

    void anIncompleteBackupOffersTheOtherSlot() {
        TTempAppPath app;
        TBackups backups;
        const QString slot0 = AutoBackupFiles::SlotFolder(QStringLiteral("FTDEV01"), 0);
        // Removing one data part leaves slot 0 incomplete.
        QVERIFY(QFile::remove(slot0 + QStringLiteral("/Data_GamesLog/GamesLog.data.000")));
        TFPBackupDataRebuildFileSelect picker;
        QStringList rebuilt;
        picker.Rebuilt = [&](const QString& file) { rebuilt << file; };
        picker.MakeBackupDataList();
        // The row is looked up by folder, since the test does not fix the list order.
        const int row = picker.BackupList().RowOfFolder(slot0);
        QVERIFY(row >= 0);
        picker.SelectRow(row);
        // Answers are consumed in order: mrYes accepts the offer of the other slot, and mrOk
        // dismisses the completion message.
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        picker.Button_DataBackupRebuild_MakeBackupRebuildData->click();
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[0].type, int(mmdtConfirm));
        QVERIFY(said[0].text.contains(QStringLiteral("不完全")));
        QVERIFY(said[0].text.contains(QStringLiteral("Data_GamesLog/GamesLog.data.000 がありません")));
        QVERIFY(said[0].text.contains(QStringLiteral("もう一方の自動バックアップ")));
        QCOMPARE(said[1].type, int(mmdtInfomation));
        QCOMPARE(rebuilt.size(), 1);
        // With two rows, 1 - row is the other slot. After rebuilding from it, the picker moves its
        // selection there.
        QCOMPARE(picker.SelectedRow(), 1 - row);

        // Declined: nothing is written.
        picker.SelectRow(row);
        // Only one answer is queued. Declining ends the action, so no completion message follows.
        TDialog_MyDialog::answerHook().setNextAnswer(mrNo);
        picker.Button_DataBackupRebuild_MakeBackupRebuildData->click();
        QCOMPARE(rebuilt.size(), 1);
        // The rebuild folder still holds only the file from the first rebuild.
        QCOMPARE(QDir(TAutoBackupRebuild::RebuildFolder()).entryList({QStringLiteral("*.qxjpz")}).size(), 1);
    }

    void theBackupNoticeShowsWhatIsWritten() {
        TForm_MakeBackupData_Splash splash;
        // The notice is frameless, stays on top and has a fixed 300 by 75 size.
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.size(), QSize(300, 75));
        // The argument becomes the third line of the message.
        splash.Show_MakeBackUpData(QStringLiteral("FTDEV01_0"));
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.Label_Message->text(),
                 QStringLiteral("バックアップデータを作成中です。\nしばらくお待ちください。\nFTDEV01_0"));
        // CloseSplash only hides the notice, so it can be shown again with a different message.
        splash.CloseSplash();
        QVERIFY(!splash.isVisible());
        splash.Show_MakeReBbuildDataLogFile();
        QCOMPARE(
            splash.Label_Message->text(),
            QStringLiteral("自動バックアップデータから\nデータログファイルを作成中です。\nしばらくお待ちください。"));
        splash.CloseSplash();
    }
};

QTEST_MAIN(TestPickers)
#include "test_pickers.moc"
