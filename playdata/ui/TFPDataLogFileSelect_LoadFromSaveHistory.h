#pragma once

// The save-history picker: the data-file manager's 20 latest saves (date, archive, model file,
// the archive's memo) with a state icon per row: the archive is unchanged since the save, changed
// since, or a file is missing. A click on a row puts its archive and model file into the host's
// two edits and tells the manager which entry was chosen.

#include <QWidget>

class IDataLogSaveHistorySource;
class QLineEdit;
class QPixmap;
class QTableView;
class TPickerGridModel;

class TFPDataLogFileSelect_LoadFromSaveHistory : public QWidget {
    Q_OBJECT
public:
    explicit TFPDataLogFileSelect_LoadFromSaveHistory(QWidget* parent = nullptr);

    // The history shown and told about (the data-file manager).
    void SetSource(IDataLogSaveHistorySource* source) { m_source = source; }
    // The host's edits for the chosen archive and model file (none by default).
    QLineEdit* TargetObject_SaveHistory_DataLogFile_FileName = nullptr;
    QLineEdit* TargetObject_SaveHistory_UseMachineConfig_FileName = nullptr;

    // Reads the memo of each entry's archive and shows the entries in use, none selected.
    void RefreshHistoryList();
    int RowCount() const { return m_rows; }
    // A click on a row (also by keyboard).
    void Grid_SaveHistoryListCellClick(int row);

    // The state icons "LogCheck_NG", "LogCheck_Check", "LogCheck_OK2_" (index 0, 1, 2), drawn at
    // size × size pixels.
    static QPixmap StateIcon(int index, int size = 32);

    QTableView* Grid_SaveHistoryList = nullptr;

private:
    IDataLogSaveHistorySource* m_source = nullptr;
    TPickerGridModel* m_model = nullptr;
    int m_rows = 0;
};
