/*
 * Builds the CSV export window with two tabs, one for the games log and one for the bonus log.
 * Each tab has grouped check boxes, one per CSV column, plus all-off, all-on and export buttons.
 * The check boxes live in the Switch_* arrays indexed by column number, and GamesLogSwitches and
 * BonusLogSwitches read them back in that order. An export asks for a file name, collects the
 * switches, and passes the engine's live data to the export function. Finish then reports the
 * result on the status line, with a beep on success or an error dialog on failure.
 */
#include "playdata/ui/TForm_DataExportCSV.h"

#include "capture/TForm_DataCapture.h"
#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "core/CaptureState.h"
#include "core/SharedTypes.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "playdata/CsvExportBonusLog.h"
#include "playdata/CsvExportGamesLog.h"
#include "playdata/TRefineBonusLog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The fixed client size; setFixedSize below keeps the user from resizing the window.
constexpr int kClientWidth = 724;
constexpr int kClientHeight = 584;
// Switches per column inside a group box: the small groups along the top four, the long coin
// groups below them twelve, in two columns.
constexpr int kSmallGroupRows = 4;
constexpr int kCoinGroupRows = 12;
// The group indexes of the two coin groups; groups 0, 1 and 4 go along the top.
constexpr int kRealTimeCoinsGroup = 2;
constexpr int kFixedCoinsGroup = 3;
// Group 2 or 3 gives 12 rows per column; any other group gives 4.
constexpr int RowsOfGroup(int group) {
    return group == kRealTimeCoinsGroup || group == kFixedCoinsGroup ? kCoinGroupRows : kSmallGroupRows;
}
const QString kCaption = QStringLiteral("データエクスポート(CSV)");
} // namespace

TForm_DataExportCSV::TForm_DataExportCSV(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::CustomizeWindowHint) {
    // Steps the startup progress; the destructor steps the close progress to match.
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_DataExportCSV"));
    setWindowTitle(kCaption);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    TabControl_DataExport = new QTabWidget(this);
    TabControl_DataExport->setObjectName(QStringLiteral("TabControl_DataExport"));
    // Index 0 is the games log and index 1 the bonus log. BuildTab fills the button and switch
    // pointers that the connections below use.
    TabControl_DataExport->addTab(BuildTab(true), QStringLiteral("ゲーム履歴エクスポート"));
    TabControl_DataExport->addTab(BuildTab(false), QStringLiteral("ボーナス履歴エクスポート"));
    TabControl_DataExport->setCurrentIndex(0);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addWidget(TabControl_DataExport);
    setFixedSize(kClientWidth, kClientHeight);

    // These connections come after both BuildTab calls, because the button pointers are null until
    // then.
    connect(Button_GamesLog_DataExportCSV_MakeFile, &QPushButton::clicked, this,
            &TForm_DataExportCSV::DataExportCSV_GamesLog);
    connect(Button_BonusLog_DataExportCSV_MakeFile, &QPushButton::clicked, this,
            &TForm_DataExportCSV::DataExportCSV_BonusLog);
    // Sets the first count switches of an array to one state.
    const auto setAll = [](QCheckBox* const* switches, int count, bool on) {
        for (int i = 0; i < count; ++i)
            switches[i]->setChecked(on);
    };
    connect(Button_GamesLog_AllDisabled, &QPushButton::clicked, this,
            [this, setAll] { setAll(Switch_GamesLog, kGamesLogCsvColumnCount, false); });
    connect(Button_GamesLog_AllEnabled, &QPushButton::clicked, this,
            [this, setAll] { setAll(Switch_GamesLog, kGamesLogCsvColumnCount, true); });
    connect(Button_BonusLog_AllDisabled, &QPushButton::clicked, this,
            [this, setAll] { setAll(Switch_BonusLog, kBonusLogCsvColumnCount, false); });
    connect(Button_BonusLog_AllEnabled, &QPushButton::clicked, this,
            [this, setAll] { setAll(Switch_BonusLog, kBonusLogCsvColumnCount, true); });
    CenterFormOnScreen(this);
}

TForm_DataExportCSV::~TForm_DataExportCSV() { StepProgramCloseProgress(); }

QWidget* TForm_DataExportCSV::BuildTab(bool gamesLog) {
    auto* tab = new QWidget;
    // count bounds every index written into the switch array below.
    const int count = gamesLog ? int(kGamesLogCsvColumnCount) : int(kBonusLogCsvColumnCount);
    QCheckBox** switches = gamesLog ? Switch_GamesLog : Switch_BonusLog;

    QGroupBox* groups[kCsvColumnGroupCount];
    QGridLayout* grids[kCsvColumnGroupCount];
    // The number of switches placed in each group so far, which decides the next switch's cell.
    int filled[kCsvColumnGroupCount] = {};
    for (int g = 0; g < kCsvColumnGroupCount; ++g) {
        groups[g] = new QGroupBox(gamesLog ? GamesLogCsvGroupCaption(g) : BonusLogCsvGroupCaption(g), tab);
        grids[g] = new QGridLayout(groups[g]);
        grids[g]->setContentsMargins(8, 4, 8, 4);
        grids[g]->setVerticalSpacing(2);
    }
    for (int c = 0; c < count; ++c) {
        const TCsvColumnInfo info = gamesLog ? GamesLogCsvColumn(c) : BonusLogCsvColumn(c);
        // info.group must lie in 0..kCsvColumnGroupCount-1, since it indexes both groups and
        // grids.
        auto* sw = new QCheckBox(info.header, groups[info.group]);
        sw->setObjectName(QString::fromLatin1(info.switchName));
        sw->setChecked(true);
        // Switches fill a group column by column. In a coin group (12 rows) the 13th switch, n =
        // 12, goes to row 0 of column 1; in a small group (4 rows) the 5th switch, n = 4, goes to
        // row 0 of column 1.
        const int n = filled[info.group]++;
        const int rows = RowsOfGroup(info.group);
        grids[info.group]->addWidget(sw, n % rows, n / rows);
        // Stored by column number, not by position in a group, so the switches read back in CSV
        // column order.
        switches[c] = sw;
    }
    for (int g = 0; g < kCsvColumnGroupCount; ++g)
        grids[g]->setRowStretch(RowsOfGroup(g), 1);

    // The small groups side by side along the top, the two coin groups below them with the whole
    // width: their switches read as the full column headers ("補：B獲得枚数(REG)"), and beside a
    // column of the small groups two coin groups of two columns each would not fit the window.
    auto* top = new QHBoxLayout;
    // Groups 0, 1 and 4 are indexed directly, so this needs at least five groups.
    top->addWidget(groups[0]);
    top->addWidget(groups[1]);
    top->addWidget(groups[4]);
    top->addStretch(1);
    auto* coins = new QHBoxLayout;
    coins->addWidget(groups[kRealTimeCoinsGroup], 1);
    coins->addWidget(groups[kFixedCoinsGroup], 1);
    auto* switchArea = new QVBoxLayout;
    switchArea->addLayout(top);
    switchArea->addLayout(coins, 1);

    auto* allOff = new QPushButton(QStringLiteral("全て無効"), tab);
    auto* allOn = new QPushButton(QStringLiteral("全て有効"), tab);
    auto* make = new QPushButton(QStringLiteral("データエクスポート"), tab);
    make->setMinimumWidth(140);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(allOff);
    buttons->addWidget(allOn);
    buttons->addStretch(1);
    buttons->addWidget(make);
    auto* layout = new QVBoxLayout(tab);
    // The switch area takes any spare height; the buttons keep their natural height.
    layout->addLayout(switchArea, 1);
    layout->addLayout(buttons);

    const QString prefix = gamesLog ? QStringLiteral("GamesLog") : QStringLiteral("BonusLog");
    // With the prefix "GamesLog" this gives "Button_GamesLog_DataExportCSV_MakeFile", and likewise
    // for the two other buttons.
    make->setObjectName(QStringLiteral("Button_%1_DataExportCSV_MakeFile").arg(prefix));
    allOff->setObjectName(QStringLiteral("Button_%1_AllDisabled").arg(prefix));
    allOn->setObjectName(QStringLiteral("Button_%1_AllEnabled").arg(prefix));
    (gamesLog ? Button_GamesLog_DataExportCSV_MakeFile : Button_BonusLog_DataExportCSV_MakeFile) = make;
    (gamesLog ? Button_GamesLog_AllDisabled : Button_BonusLog_AllDisabled) = allOff;
    (gamesLog ? Button_GamesLog_AllEnabled : Button_BonusLog_AllEnabled) = allOn;
    return tab;
}

void TForm_DataExportCSV::ShowDataExportCSV() { ShowFormInFront(this); }

TGamesLogCsvSwitches TForm_DataExportCSV::GamesLogSwitches() const {
    // Value-initialised, so every entry is false before the loop copies each box's state.
    TGamesLogCsvSwitches s{};
    for (int c = 0; c < kGamesLogCsvColumnCount; ++c)
        s[std::size_t(c)] = Switch_GamesLog[c]->isChecked();
    return s;
}

TBonusLogCsvSwitches TForm_DataExportCSV::BonusLogSwitches() const {
    TBonusLogCsvSwitches s{};
    for (int c = 0; c < kBonusLogCsvColumnCount; ++c)
        s[std::size_t(c)] = Switch_BonusLog[c]->isChecked();
    return s;
}

QString TForm_DataExportCSV::AskFileName(const QString& title) {
    // The dialog opens in DataExport/ under the program folder.
    QString name = TFileDialogs::getSaveFileName(this, title, AppPath() + QStringLiteral("DataExport/"),
                                                 QStringLiteral("CSVファイル (*.csv);;全てのファイル (*.*)"));
    // ".csv" is added only when the name has no suffix: "report" becomes "report.csv", while
    // "report.txt" is kept as it is.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".csv");
    return name;
}

bool TForm_DataExportCSV::Finish(bool written, const QString& fileName, const QString& errorText) {
    if (written) {
        // The status line shows only the file name, without its folder.
        AddAppStatusMessage(QStringLiteral("CSVファイルを出力しました：%1").arg(QFileInfo(fileName).fileName()));
        PlayMessageBeep(6);
        return true;
    }
    AddAppStatusMessage(QStringLiteral("CSVファイルを出力できませんでした：%1").arg(QFileInfo(fileName).fileName()));
    // The dialog shows the full path and the error text the export returned.
    ShowMsgDialog(mmdtError, kCaption,
                  QStringLiteral("CSVファイルを出力できませんでした。\r\n%1\r\n\r\n%2").arg(fileName, errorText));
    return false;
}

bool TForm_DataExportCSV::DataExportCSV_GamesLog() {
    // Returns false with no dialog when there is no engine or the games log is empty.
    if (!m_engine || GamesLogDataCount <= 0)
        return false;
    const QString fileName = AskFileName(QStringLiteral("データエクスポート(ゲーム履歴)"));
    if (fileName.isEmpty())
        return false;
    QString error;
    // The switches are read at export time, so changes made while the dialog was open count.
    const bool written = ExportGamesLogCsvFile(fileName, LiveGamesLogCsvInput(*m_engine), GamesLogSwitches(), &error);
    return Finish(written, fileName, error);
}

bool TForm_DataExportCSV::DataExportCSV_BonusLog() {
    // The bonus export also needs the refined-list callback, in addition to the engine and a
    // non-empty bonus log.
    if (!m_engine || !RefineBonusLogSource || BonusLogDataCount <= 0)
        return false;
    const QString fileName = AskFileName(QStringLiteral("データエクスポート(ボーナス履歴)"));
    if (fileName.isEmpty())
        return false;
    // Taken after the dialog, which lets the engine go on counting while it is open.
    const TRefineBonusLog* list = RefineBonusLogSource();
    // A null list ends the export quietly, with no message.
    if (!list)
        return false;
    QString error;
    const bool written =
        ExportBonusLogCsvFile(fileName, LiveBonusLogCsvInput(*list, m_engine->DataCaptureMachineConfig.BonusCounter),
                              BonusLogSwitches(), &error);
    return Finish(written, fileName, error);
}
