#pragma once

#include "playdata/CsvExportColumns.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;
class QTabWidget;
class TForm_DataCapture;
class TRefineBonusLog;

// "データエクスポート(CSV)": writes the games log or the bonus log as a CSV file for spreadsheets,
// with the columns the user switches on (every switch is on after each start; nothing is stored).
// The data-file manager opens it with ShowDataExportCSV. The bonus export writes the rows the bonus
// log window lists, from the refined list RefineBonusLogSource gives.
class TForm_DataExportCSV : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DataExportCSV(QWidget* parent = nullptr);
    ~TForm_DataExportCSV() override;

    // The engine whose logs, game in progress and model captions are exported. The window is created
    // before the engine, so the program sets it once the engine exists.
    void SetDataCapture(TForm_DataCapture* engine) { m_engine = engine; }
    // The bonus log window's refined list as it stands; the bonus export does nothing without one.
    std::function<const TRefineBonusLog*()> RefineBonusLogSource;

    // Brings the window up without waiting (the data-file manager's export button).
    void ShowDataExportCSV();

    // One export each (the two "データエクスポート" buttons): nothing with an empty log or a
    // cancelled save dialog; true when a file was written. A file that cannot be written is said
    // in a message and on the status line, and leaves no partial file behind.
    bool DataExportCSV_GamesLog();
    bool DataExportCSV_BonusLog();

    TGamesLogCsvSwitches GamesLogSwitches() const;
    TBonusLogCsvSwitches BonusLogSwitches() const;

    QTabWidget* TabControl_DataExport = nullptr;
    QCheckBox* Switch_GamesLog[kGamesLogCsvColumnCount] = {};
    QCheckBox* Switch_BonusLog[kBonusLogCsvColumnCount] = {};
    QPushButton* Button_GamesLog_DataExportCSV_MakeFile = nullptr;
    QPushButton* Button_GamesLog_AllDisabled = nullptr;
    QPushButton* Button_GamesLog_AllEnabled = nullptr;
    QPushButton* Button_BonusLog_DataExportCSV_MakeFile = nullptr;
    QPushButton* Button_BonusLog_AllDisabled = nullptr;
    QPushButton* Button_BonusLog_AllEnabled = nullptr;

private:
    QWidget* BuildTab(bool gamesLog);
    // The chosen file for an export, ".csv" added when the name has no extension; empty when
    // cancelled.
    QString AskFileName(const QString& title);
    bool Finish(bool written, const QString& fileName, const QString& errorText);

    TForm_DataCapture* m_engine = nullptr;
};
