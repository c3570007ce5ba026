/*
 * Lists the automatic backups in a grid and rebuilds a data-log archive from the chosen one. The
 * grid model holds no data: its callbacks read cells and header captions from m_list, so after the
 * list is remade or sorted the widget only resets the row count, the header text and the
 * selection. The build goes through TAutoBackupRebuild. A written archive is announced and passed
 * to Rebuilt, and a failure is shown with its reason. An incomplete backup is reported with up to
 * kProblemLines problems and may lead to one retry on the device's other backup.
 */
#include "playdata/ui/TFPBackupDataRebuildFileSelect.h"

#include "core/AppStatusLine.h"
#include "core/SharedTypes.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/WidgetHelpers.h"
#include "playdata/TAutoBackupRebuild.h"
#include "playdata/ui/PickerWidgets.h"
#include "playdata/ui/TPickerGridModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("自動バックアップからデータログファイル作成");
// The lines of a report: at most this many parts are named.
constexpr int kProblemLines = 5;
} // namespace

TFPBackupDataRebuildFileSelect::TFPBackupDataRebuildFileSelect(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFPBackupDataRebuildFileSelect"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("自動バックアップデータの選択"), this);
    outer->addWidget(group);
    auto* col = new QVBoxLayout(group);
    m_model = new TPickerGridModel(4, this);
    // The lambdas capture this, so the model reads the current m_list whenever the view asks for a
    // cell or caption.
    m_model->CellText = [this](int r, int c) { return m_list.CellText(r, c); };
    m_model->HeaderText = [this](int c) { return m_list.SortState().Header(c); };
    Grid_BackupDataList =
        PickerWidgets::NewPickerGrid(group, m_model, QStringLiteral("Grid_BackupDataList"), {150, 150, 170, 250});
    col->addWidget(Grid_BackupDataList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button_DataBackupRebuild_MakeBackupRebuildData = new QPushButton(QStringLiteral("ファイル作成"), group);
    Button_DataBackupRebuild_MakeBackupRebuildData->setObjectName(
        QStringLiteral("Button_DataBackupRebuild_MakeBackupRebuildData"));
    buttons->addWidget(Button_DataBackupRebuild_MakeBackupRebuildData);
    col->addLayout(buttons);

    connect(Grid_BackupDataList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFPBackupDataRebuildFileSelect::Grid_BackupDataListHeaderClick);
    connect(Button_DataBackupRebuild_MakeBackupRebuildData, &QPushButton::clicked, this,
            &TFPBackupDataRebuildFileSelect::Button_DataBackupRebuild_MakeBackupRebuildDataClick);
}

void TFPBackupDataRebuildFileSelect::MakeBackupDataList() {
    m_list.MakeBackupDataList();
    // The selection is cleared before the row count changes, so no row of the old list stays
    // selected in the new one.
    SelectRow(-1);
    SetGridRowCount(Grid_BackupDataList, m_list.Count());
    m_model->HeadersChanged();
}

int TFPBackupDataRebuildFileSelect::SelectedRow() const {
    const QModelIndex current = Grid_BackupDataList->selectionModel()->currentIndex();
    // The current index can stay valid after the selection is cleared, so a row counts only when
    // it is also selected.
    return current.isValid() && Grid_BackupDataList->selectionModel()->isRowSelected(current.row()) ? current.row()
                                                                                                    : -1;
}

void TFPBackupDataRebuildFileSelect::SelectRow(int row) {
    // Blocking the selection model's signals keeps this programmatic selection from reaching
    // connected handlers.
    const QSignalBlocker quiet(Grid_BackupDataList->selectionModel());
    PickerWidgets::SelectGridRow(Grid_BackupDataList, row);
}

void TFPBackupDataRebuildFileSelect::Grid_BackupDataListHeaderClick(int column) {
    const int selected = SelectedRow();
    // The selection is kept by folder name because sorting moves rows: a backup at row 0 that
    // sorts to row 3 is reselected at row 3, and with no selection an empty name gives -1.
    const QString folder = selected >= 0 ? m_list.Rows()[size_t(selected)].DataFolderName : QString();
    m_list.HeaderClick(column);
    m_model->HeadersChanged();
    SelectRow(folder.isEmpty() ? -1 : m_list.RowOfFolder(folder));
    // The viewport is repainted so the cells show the list in its new order.
    Grid_BackupDataList->viewport()->update();
}

void TFPBackupDataRebuildFileSelect::Button_DataBackupRebuild_MakeBackupRebuildDataClick() {
    const int row = SelectedRow();
    if (row >= 0)
        RebuildFromRow(row, true);
}

void TFPBackupDataRebuildFileSelect::RebuildFromRow(int row, bool offerOther) {
    const TDataBackupInfo backup = m_list.Rows()[size_t(row)];
    TAutoBackupRebuild rebuild(Splash, Threads);
    const int result = rebuild.MakeDataLogFileFromAutoBackup(backup.DataFolderName);
    if (result == TAutoBackupRebuild::kWritten) {
        AddAppStatusMessage(QStringLiteral("自動バックアップからデータログファイルを作成：") + rebuild.FileName());
        ShowMsgDialog(
            mmdtInfomation, kCaption,
            QStringLiteral("GamesLog\\自動バックアップから作成\\ フォルダへ\r\nデータログファイルを作成しました。"));
        if (Rebuilt)
            Rebuilt(rebuild.FileName());
        return;
    }
    // Any result other than kWritten and kIncomplete counts as a failure; the reason line is added
    // only when LastError gives one.
    if (result != TAutoBackupRebuild::kIncomplete) {
        const QString reason = rebuild.LastError();
        ShowMsgDialog(mmdtError, kCaption,
                      QStringLiteral("データログファイルの作成に失敗しました。") +
                          (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
        return;
    }
    const QStringList problems = rebuild.Problems();
    QString text =
        QStringLiteral("選択した自動バックアップ（%1 %2）は不完全なため、\r\nデータログファイルを作成できません。")
            .arg(backup.TimeStamp, backup.DeviceID);
    // Example: seven problems give five bullet lines and a last line naming the two left over.
    for (int i = 0; i < problems.size() && i < kProblemLines; ++i)
        text += QStringLiteral("\r\n・") + problems[i];
    if (problems.size() > kProblemLines)
        text += QStringLiteral("\r\n・ほか %1 件").arg(problems.size() - kProblemLines);
    // With offerOther false, or when the other slot's folder is not in the list, the report is
    // shown on its own.
    const int other = offerOther ? m_list.RowOfFolder(AutoBackupFiles::OtherSlotFolder(backup.DataFolderName)) : -1;
    if (other < 0) {
        ShowMsgDialog(mmdtError, kCaption, text);
        return;
    }
    const TDataBackupInfo& alternative = m_list.Rows()[size_t(other)];
    text += QStringLiteral("\r\n\r\nもう一方の自動バックアップ（%1 %2）から\r\nデータログファイルを作成しますか？")
                .arg(alternative.TimeStamp, alternative.Memo);
    if (ShowMsgDialog(mmdtConfirm, kCaption, text) != mrYes)
        return;
    // The other backup is selected first so the grid shows which one the retry uses. Passing
    // offerOther false stops a second incomplete backup from offering the first one back, so the
    // recursion ends after one step.
    SelectRow(other);
    RebuildFromRow(other, false);
}
