#include "program/TProgram.h"

#include "program/TProgramLinks.h"

#include "capture/ICaptureSettings.h"
#include "capture/ICaptureTools.h"
#include "capture/IHistoryWindows.h"
#include "capture/TCaptureDeviceControl.h"
#include "capture/TForm_DataCapture.h"
#include "capture/TFtdiDriverLibftdi.h"
#include "capture/TSampleBuffer.h"
#include "capture/ui/TForm_ComPortDataNoReceive.h"
#include "capture/ui/TForm_ExSetting_CounterValueChange.h"
#include "capture/ui/TForm_FT245RL.h"
#include "capture/ui/TForm_FT245RLDeviceTypeCheck.h"
#include "capture/ui/TForm_PinMonitor.h"
#include "capture/ui/TForm_PinStateChangeLog.h"
#include "capture/ui/TForm_SignalCheckGames.h"
#include "capture/ui/TForm_VirtualBalance.h"
#include "core/AppStatusLine.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TPolishOnShow.h"
#include "extras/IBouLinkCounterTexts.h"
#include "extras/ISubCounterMainItems.h"
#include "extras/ui/TForm_BouLink_MessageSendLog.h"
#include "extras/ui/TForm_BouLink_Setting.h"
#include "extras/ui/TForm_SoundUnit.h"
#include "extras/ui/TForm_SubCounter.h"
#include "extras/ui/TForm_SubCounterSetting.h"
#include "extras/ui/TSubCounterArchiveParts.h"
#include "historywindows/ISlumpGraphColorSource.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "historywindows/ui/TForm_BonusLogSetting.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_CoinChart_Setting.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_GamesLogSetting.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "historywindows/ui/TForm_PayoutCountSetting.h"
#include "historywindows/ui/TForm_TextInfomation.h"
#include "layouteditor/ui/TForm_CoinPayoutLogIconSelect.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TForm_LayoutItemSwitch.h"
#include "layouteditor/ui/TForm_SegImageSelect.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/VersionCheckRules.h"
#include "mainwindow/ui/IEnvironmentalSettingLinks.h"
#include "mainwindow/ui/ISystemAwakeRequest.h"
#include "mainwindow/ui/ITextInfomationWindowLink.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TForm_EnvironmentalSetting.h"
#include "mainwindow/ui/TForm_Help.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TForm_ProgramClose.h"
#include "mainwindow/ui/TForm_Splash.h"
#include "mainwindow/ui/TForm_VersionCheck.h"
#include "mainwindow/ui/TLayerItem.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"
#include "modeleditor/ui/TForm_ConvertMachineConfig.h"
#include "modeleditor/ui/TForm_MachineConfigEditor.h"
#include "playdata/TAutoBackup.h"
#include "playdata/ui/TForm_DataExportCSV.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "playdata/ui/TForm_MakeBackupData_Splash.h"
#include "playdata/ui/TForm_PlayMemo.h"
#include "program/TDataFileWorkflowHost.h"
#include "program/TProgramArchiveParts.h"
#include "program/TUserPromptAdapter.h"
#include "windowsettings/ui/TVirtualBalanceFormSetting.h"
#include <QPushButton>

#include <QApplication>

#include <sys/resource.h>

namespace {
// The process runs at a raised priority so the reader keeps up; an ordinary user may not raise
// it, which is fine: the reader thread copes at normal priority.
void RaiseProcessPriority() { setpriority(PRIO_PROCESS, 0, -5); }
} // namespace

struct TProgram::Parts {
    std::unique_ptr<TMainWindowEngineDisplay> display;
    TUserPromptAdapter prompt;
    std::unique_ptr<TFtdiDriverLibftdi> ownDriver;
    IFtdiDriver* driver = nullptr;
    TEngineSettingsLink settingsLink;
    TCaptureToolsLink toolsLink;
    THistoryWindowsLink historyLink;
    TTextInfomationWindowLink textInfomationLink;
    TExtrasLink extrasLink;
    TBouLinkSettingLink bouLinkSettingLink;
    TBouLinkCounterTexts bouLinkCounterTexts;
    TSlumpGraphColorLink slumpGraphColors;
    std::array<TSubCounterMainItems, kSubCounterCount> subCounterItems;
    TSubCounterArchiveParts subCounterArchiveParts;
    ILayoutEditorLink* layoutEditor = nullptr;
    // Where the about box, the update check and the model editor's uploader page point.
    TUpdateSites sites;
    // What the windows put into backups (and archives), and the automatic backups the engine
    // writes at capture start and stop and on its timer.
    TProgramArchiveParts archiveParts;
    std::unique_ptr<TAutoBackup> autoBackup;
    // What a load replays into the windows and where the archive's progress shows.
    TProgramLoadReplay loadReplay;
    // The data-file manager's workflows over the engine, the archive and the windows.
    std::unique_ptr<TDataFileWorkflowHost> dataFileHost;
};

TProgram::TProgram() : TProgram(TOptions()) {}

TProgram::TProgram(TOptions options) : m_options(std::move(options)), m_parts(std::make_unique<Parts>()) {}

TProgram::~TProgram() {
    m_closing = true;
    SetSegImageSelectMaker({});
    // The close query stops a running capture; a run that ends any other way stops it here,
    // while the windows the stop reports to still exist.
    if (Form_DataCapture && Form_DataCapture->NowDataCaptureRunning())
        Form_DataCapture->DataCapture_Stop();
    // Reverse creation order: the main window, created first, goes last, and the shutdown notice
    // outlives every window that advances it.
    for (int i = int(m_windows.size()) - 1; i >= 0; --i) {
        QObject* w = m_windows[i].window;
        // A window never made still takes its turn: the notice steps as its destructor would.
        if (!w) {
            StepProgramCloseProgress();
            continue;
        }
        if (w == Form_DataCapture) {
            // Only the prompt stays: through it the engine steps the shutdown notice as it goes.
            TEngineLinks last;
            last.prompt = &m_parts->prompt;
            Form_DataCapture->setLinks(last);
            // The report names the engine's model; once the engine is gone it names none.
            if (Form_TextInfomation)
                Form_TextInfomation->SetSources({});
        }
        // Events still run between the windows' shutdown steps: nothing may reach a window
        // that is gone.
        if (w == Form_GamesLog)
            m_parts->historyLink.gamesLog = nullptr;
        if (w == Form_BonusLog)
            m_parts->historyLink.bonusLog = nullptr;
        if (w == Form_BonusLogSetting) {
            m_parts->historyLink.bonusLogSetting = nullptr;
            m_parts->archiveParts.bonusLogSetting = nullptr;
        }
        if (w == Form_PayoutCountSetting)
            m_parts->archiveParts.payoutCountSetting = nullptr;
        if (w == Form_CoinChart_Setting)
            m_parts->archiveParts.coinChartSetting = nullptr;
        if (w == Form_GamesLogSetting)
            m_parts->archiveParts.gamesLogSetting = nullptr;
        if (w == Form_TextInfomation) {
            m_parts->historyLink.textInfomation = nullptr;
            m_parts->textInfomationLink.window = nullptr;
        }
        if (w == Form_SubCounter) {
            m_parts->extrasLink.subCounter = nullptr;
            m_parts->archiveParts.subCounter = nullptr;
        }
        if (w == Form_PinMonitor)
            m_parts->archiveParts.pinMonitor = nullptr;
        if (w == Form_PlayMemo)
            m_parts->archiveParts.playMemo = nullptr;
        if (w == Form_EnvironmentalSetting)
            m_parts->archiveParts.settings = nullptr;
        if (w == Form_MakeBackupData_Splash)
            m_parts->autoBackup.reset();
        if (w == Form_SubCounterSetting)
            m_parts->subCounterArchiveParts.window = nullptr;
        if (w == Form_DataFileManager) {
            // The automatic backup asks the manager for its load/save flag until here.
            if (m_parts->autoBackup)
                m_parts->autoBackup->DataLoadSaveFlag = nullptr;
            m_parts->loadReplay.manager = nullptr;
            m_parts->dataFileHost.reset();
        }
        if (w == Form_PayoutCount)
            m_parts->loadReplay.payoutCount = nullptr;
        if (w == Form_SoundUnit)
            m_parts->extrasLink.soundUnit = nullptr;
        if (w == Form_PayoutCount)
            m_parts->historyLink.payoutCount = nullptr;
        if (w == Form_CoinChart)
            m_parts->historyLink.coinChart = nullptr;
        if (w == Form_BouLink_Setting) {
            m_parts->extrasLink.bouLink = nullptr;
            m_parts->archiveParts.bouLink = nullptr;
            m_parts->bouLinkSettingLink.window = nullptr;
        }
        if (w == Form_VirtualBalance) {
            TVirtualBalanceFormSetting(Form_VirtualBalance, Form_VirtualBalance->PopupBox_LendingRate,
                                       Form_VirtualBalance->ComboBox_ExchangePrize_ExchangeRate)
                .WriteAppSetting();
            // Timers that run during the shutdown steps may still count coins.
            m_parts->toolsLink.virtualBalance = nullptr;
            m_parts->archiveParts.virtualBalance = nullptr;
        }
        if (w == Form_Main) {
            SetAppStatusView(nullptr);
            m_parts->slumpGraphColors.graph = nullptr;
            m_parts->archiveParts.main = nullptr;
        }
        delete w;
    }
    m_windows.clear();
}

void TProgram::Register(const QString& className, QObject* window) {
    m_windows.append(Entry{className, window});
    m_creationOrder << className;
    // The window is complete: the splash shows its step and earlier windows' timers run, never
    // inside a constructor.
    LetStartupProgressShow();
}

void TProgram::Reserve(const QString& className) {
    StepStartupProgress();
    m_windows.append(Entry{className, nullptr});
    LetStartupProgressShow();
}

void TProgram::Place(const QString& className, QObject* window) {
    for (Entry& e : m_windows)
        if (e.className == className && !e.window) {
            e.window = window;
            m_creationOrder << className;
            return;
        }
}

TSubCounterArchiveParts& TProgram::SubCounterArchiveParts() { return m_parts->subCounterArchiveParts; }

QStringList TProgram::CreationOrder() const { return m_creationOrder; }

TForm_Help* TProgram::HelpWindow() {
    if (Form_Help || m_closing)
        return Form_Help;
    IFtdiDriver* driver = m_parts->driver;
    Form_Help = new TForm_Help(m_parts->sites.webSite, [driver] { return driver->LibraryVersion(); });
    Place(QStringLiteral("TForm_Help"), Form_Help);
    Form_Help->OnCheckNewVersion = [this] { Form_VersionCheck->CheckAppNewVersion(); };
    // A check that runs already (the start-up one) holds the button as it would have.
    Form_Help->SetUpdateCheckRunning(Form_VersionCheck->isChecking());
    QObject::connect(Form_VersionCheck, &TForm_VersionCheck::checkingChanged, Form_Help,
                     &TForm_Help::SetUpdateCheckRunning);
    Form_Help->SetOnlineManualAction(Form_Main->Action_Help_OnlineManual);
    SetCenterAllFormsList();
    return Form_Help;
}

TForm_DataExportCSV* TProgram::DataExportCSVWindow() {
    if (Form_DataExportCSV || m_closing)
        return Form_DataExportCSV;
    Form_DataExportCSV = new TForm_DataExportCSV;
    Place(QStringLiteral("TForm_DataExportCSV"), Form_DataExportCSV);
    Form_DataExportCSV->SetDataCapture(Form_DataCapture);
    // The bonus export writes the bonus log window's own rows, with its filters. A rebuild still
    // waiting for the window's next tick runs first, so that a bonus counted just before the
    // export is in the file as it is in the window.
    Form_DataExportCSV->RefineBonusLogSource = [this]() -> const TRefineBonusLog* {
        if (!Form_BonusLog)
            return nullptr;
        Form_BonusLog->Timer1Timer();
        return &Form_BonusLog->RefineBonusLog();
    };
    return Form_DataExportCSV;
}

TForm_SegImageSelect* TProgram::SegImageSelectWindow() {
    if (Form_SegImageSelect || m_closing)
        return Form_SegImageSelect;
    // A choice draws every counter again through the layout editor.
    Form_SegImageSelect = new TForm_SegImageSelect(Form_LayoutEditor);
    Place(QStringLiteral("TForm_SegImageSelect"), Form_SegImageSelect);
    return Form_SegImageSelect;
}

void TProgram::SetCenterAllFormsList() {
    // The program settings' position reset, in its order; a window made on first use joins when
    // it is made (and is centred then).
    ::SetCenterAllFormsList({Form_Main, Form_DataFileManager, Form_MachineConfigEditor, Form_GamesLog,
                             Form_GamesLogSetting, Form_BonusLog, Form_BonusLogSetting, Form_PayoutCount,
                             Form_PayoutCountSetting, Form_CoinChart, Form_CoinChart_Setting, Form_PlayMemo,
                             Form_SubCounter, Form_SubCounterSetting, Form_VirtualBalance, Form_PinMonitor,
                             Form_PinStateChangeLog, Form_BouLink_Setting, Form_Help});
}

void TProgram::Create() {
    TPolishOnShow::Install();
    SetSplashFactory([] { return std::make_unique<TForm_Splash>(); });
    ShowSplash();

    // 1: the main window.
    StepStartupProgress();
    RaiseProcessPriority();
    Form_Main = new TForm_Main;
    Register(QStringLiteral("TForm_Main"), Form_Main);
    m_parts->display = std::make_unique<TMainWindowEngineDisplay>(Form_Main);
    // The coin-difference chart on the information layer.
    Form_Main->Info_CoinChart = new TFPCoinChart(Form_Main->Layout_Layer5_Infomation);

    // 2: the message dialog (one for the run).
    MsgDialog();
    // 3: the text information window. The box and the captions of the main window reach it from
    // now on; the engine does once it exists.
    Form_TextInfomation = new TForm_TextInfomation;
    Register(QStringLiteral("TForm_TextInfomation"), Form_TextInfomation);
    Form_TextInfomation->SetSources(TTextInfomationSources{
        [this](const QString& itemName) {
            for (const TFPCaptionLabel* caption : Form_Main->CaptionLabels())
                if (caption->objectName() == itemName)
                    return caption->CaptionText();
            return QString();
        },
        [this] { return Form_DataCapture ? Form_DataCapture->DataCaptureMachineConfig.MachineName : QString(); },
        {}});
    m_parts->textInfomationLink.window = Form_TextInfomation;
    m_parts->historyLink.textInfomation = Form_TextInfomation;
    Form_Main->SetTextInfomationWindowLink(&m_parts->textInfomationLink);
    Form_TextInfomation->GetCounterCaptionText();
    // 4: the shutdown notice.
    Form_ProgramClose = new TForm_ProgramClose;
    Register(QStringLiteral("TForm_ProgramClose"), Form_ProgramClose);
    // 5: the sound unit, before every window that plays a sound.
    Form_SoundUnit = new TForm_SoundUnit;
    Register(QStringLiteral("TForm_SoundUnit"), Form_SoundUnit);
    m_parts->extrasLink.soundUnit = Form_SoundUnit;
    // 6: the speech link's send log.
    Form_BouLink_MessageSendLog = new TForm_BouLink_MessageSendLog;
    Register(QStringLiteral("TForm_BouLink_MessageSendLog"), Form_BouLink_MessageSendLog);
    // 7: the payout icon picker of the layout editor's icon grids.
    Form_CoinPayoutLogIconSelect = new TForm_CoinPayoutLogIconSelect;
    Register(QStringLiteral("TForm_CoinPayoutLogIconSelect"), Form_CoinPayoutLogIconSelect);

    // 8: the coin-in/out signal watchdog.
    Form_SignalCheckGames = new TForm_SignalCheckGames(Form_Main);
    Form_SignalCheckGames->PlayWarningSound = [this] { Form_SoundUnit->PlaySEData(SEPlayBeep02); };
    Register(QStringLiteral("TForm_SignalCheckGames"), Form_SignalCheckGames);
    m_parts->toolsLink.watchdog = Form_SignalCheckGames;

    // The FTDI driver (no window): the about box shows its version, the device windows use it.
    m_parts->driver = m_options.ftdiDriver;
    if (!m_parts->driver) {
        m_parts->ownDriver = std::make_unique<TFtdiDriverLibftdi>();
        m_parts->driver = m_parts->ownDriver.get();
    }
    IFtdiDriver* driver = m_parts->driver;

    // 13: the layout editor: its pages bind every display item for the run (whether or not the
    // user opens it); the first show resets the layout through it.
    Form_LayoutEditor = new TForm_LayoutEditor(Form_Main);
    Register(QStringLiteral("TForm_LayoutEditor"), Form_LayoutEditor);
    m_parts->layoutEditor = m_options.layoutEditor ? m_options.layoutEditor : Form_LayoutEditor;
    Form_Main->SetLayoutEditorLink(m_parts->layoutEditor);

    // 14: the about box, made when first opened (HelpWindow).
    TUpdateSites& sites = m_parts->sites;
    sites = ReadUpdateSites(VersionCheckFileName());
    if (m_options.updateServer.isValid())
        sites.updateServer = m_options.updateServer;
    Reserve(QStringLiteral("TForm_Help"));

    // 15: the CSV export, made when the data-file manager first opens it (DataExportCSVWindow).
    Reserve(QStringLiteral("TForm_DataExportCSV"));

    // 16, 17: the coin chart window, a copy of the main window's chart, and its settings window,
    // which binds itself to the window's chart and reads FormCoinChart.Setting.
    Form_CoinChart = new TForm_CoinChart(Form_Main->Info_CoinChart);
    Register(QStringLiteral("TForm_CoinChart"), Form_CoinChart);
    m_parts->historyLink.coinChart = Form_CoinChart;
    Form_CoinChart_Setting = new TForm_CoinChart_Setting(Form_CoinChart);
    Register(QStringLiteral("TForm_CoinChart_Setting"), Form_CoinChart_Setting);
    m_parts->archiveParts.coinChartSetting = Form_CoinChart_Setting;
    Form_CoinChart->SetSettingWindow(Form_CoinChart_Setting);

    // 18: the memo window.
    Form_PlayMemo = new TForm_PlayMemo;
    Register(QStringLiteral("TForm_PlayMemo"), Form_PlayMemo);
    m_parts->archiveParts.main = Form_Main;
    m_parts->archiveParts.playMemo = Form_PlayMemo;

    // 19: the notice of a full backup and of a rebuild from a backup.
    Form_MakeBackupData_Splash = new TForm_MakeBackupData_Splash;
    Register(QStringLiteral("TForm_MakeBackupData_Splash"), Form_MakeBackupData_Splash);

    // 20: the converter of previous-generation model files; it learns the editor at slot 42.
    Form_ConvertMachineConfig = new TForm_ConvertMachineConfig;
    Register(QStringLiteral("TForm_ConvertMachineConfig"), Form_ConvertMachineConfig);

    // 21: the capture engine.
    TEngineLinks links;
    links.display = m_parts->display.get();
    links.tools = &m_parts->toolsLink;
    links.history = &m_parts->historyLink;
    links.prompt = &m_parts->prompt;
    links.caption = Form_Main;
    links.extras = &m_parts->extrasLink;
    Form_DataCapture = new TForm_DataCapture(links);
    Register(QStringLiteral("TForm_DataCapture"), Form_DataCapture);
    // The automatic backups, with the parts of the windows that exist (each joins as it is
    // created). The data-file manager's load/save flag holds off the timer's backups once the
    // manager exists.
    TPlayDataArchiveLinks archiveLinks;
    archiveLinks.engine = Form_DataCapture;
    archiveLinks.parts = &m_parts->archiveParts;
    archiveLinks.prompt = &m_parts->prompt;
    m_parts->loadReplay.display = m_parts->display.get();
    m_parts->loadReplay.mainCoinChart = Form_Main->Info_CoinChart;
    archiveLinks.replay = &m_parts->loadReplay;
    archiveLinks.progress = &m_parts->loadReplay;
    m_parts->autoBackup = std::make_unique<TAutoBackup>(archiveLinks, Form_MakeBackupData_Splash);
    links.backup = m_parts->autoBackup.get();
    Form_DataCapture->setLinks(links);
    // The slump graph gives each bonus the kind its counter has in the model in use.
    Form_Main->Info_SlumpGraph->SetMachineConfig(&Form_DataCapture->DataCaptureMachineConfig);
    m_parts->slumpGraphColors.graph = Form_Main->Info_SlumpGraph;

    // 22, 23 (and the serial unit's warning, which needs the device control): the devices.
    DeviceControl = new TCaptureDeviceControl(*Form_DataCapture, *driver, SharedSampleBuffer());
    Register(QStringLiteral("TCaptureDeviceControl"), DeviceControl);
    Form_FT245RLDeviceTypeCheck = new TForm_FT245RLDeviceTypeCheck(DeviceControl->ft245());
    Register(QStringLiteral("TForm_FT245RLDeviceTypeCheck"), Form_FT245RLDeviceTypeCheck);
    Form_FT245RL = new TForm_FT245RL(*DeviceControl);
    Register(QStringLiteral("TForm_FT245RL"), Form_FT245RL);
    Form_ComPortDataNoReceive = new TForm_ComPortDataNoReceive(*DeviceControl, Form_Main);
    Register(QStringLiteral("TForm_ComPortDataNoReceive"), Form_ComPortDataNoReceive);

    // 24: the games log.
    Form_GamesLog = new TForm_GamesLog;
    Register(QStringLiteral("TForm_GamesLog"), Form_GamesLog);
    Form_GamesLog->SetEngineView(TGamesLogEngineView{&Form_DataCapture->DataCaptureMachineConfig,
                                                     [this] { return Form_DataCapture->NowDataClearExecuting(); }});
    m_parts->historyLink.gamesLog = Form_GamesLog;

    // 25: the bonus log. A double click on a bonus shows its game in the games log.
    Form_BonusLog = new TForm_BonusLog;
    Register(QStringLiteral("TForm_BonusLog"), Form_BonusLog);
    Form_BonusLog->SetEngineView(TBonusLogEngineView{&Form_DataCapture->DataCaptureMachineConfig,
                                                     [this] { return Form_DataCapture->NowDataClearExecuting(); }});
    Form_BonusLog->ShowGameInGamesLog = [this](int game) {
        Form_GamesLog->SelectGame(game);
        ShowToolWindow(Form_GamesLog);
    };
    m_parts->historyLink.bonusLog = Form_BonusLog;

    // 26: the games log's settings window, which owns the games log's settings document and
    // answers the games log window's menu.
    Form_GamesLogSetting = new TForm_GamesLogSetting(Form_GamesLog, &m_parts->slumpGraphColors);
    Register(QStringLiteral("TForm_GamesLogSetting"), Form_GamesLogSetting);
    m_parts->archiveParts.gamesLogSetting = Form_GamesLogSetting;

    // 27: the bonus log's settings window, which owns the bonus log's settings document.
    Form_BonusLogSetting = new TForm_BonusLogSetting(*Form_BonusLog);
    Register(QStringLiteral("TForm_BonusLogSetting"), Form_BonusLogSetting);
    m_parts->archiveParts.bonusLogSetting = Form_BonusLogSetting;
    Form_BonusLogSetting->SetMachineConfig(&Form_DataCapture->DataCaptureMachineConfig);
    Form_BonusLogSetting->SetSlumpGraphColorSource(
        [this](TSlumpGraphTargetBonusType key) { return m_parts->slumpGraphColors.GetBonusTypeColor(key); });
    m_parts->historyLink.bonusLogSetting = Form_BonusLogSetting;

    // 28, 29: the payout count window and its settings window, which reads FormPayoutCount.Setting.
    Form_PayoutCount = new TForm_PayoutCount;
    Register(QStringLiteral("TForm_PayoutCount"), Form_PayoutCount);
    m_parts->historyLink.payoutCount = Form_PayoutCount;
    m_parts->loadReplay.payoutCount = Form_PayoutCount;
    Form_PayoutCountSetting = new TForm_PayoutCountSetting(Form_PayoutCount);
    Register(QStringLiteral("TForm_PayoutCountSetting"), Form_PayoutCountSetting);
    m_parts->archiveParts.payoutCountSetting = Form_PayoutCountSetting;
    Form_PayoutCount->SetSettingWindow(Form_PayoutCountSetting);

    // 30: the sub counters, mirrored on the main window's sub-counter layer.
    std::array<ISubCounterMainItems*, kSubCounterCount> subCounterItems{};
    for (int i = 0; i < kSubCounterCount; ++i) {
        TSubCounterMainItems& items = m_parts->subCounterItems[std::size_t(i)];
        items.caption = Form_Main->CaptionLabel_SubCounter[i];
        items.value = Form_Main->Counter_SubCounterValue[i];
        items.ratio = Form_Main->Counter_SubCounterRatio[i];
        subCounterItems[std::size_t(i)] = &items;
    }
    Form_SubCounter = new TForm_SubCounter(Form_SoundUnit, subCounterItems, Form_Main);
    Register(QStringLiteral("TForm_SubCounter"), Form_SubCounter);
    m_parts->extrasLink.subCounter = Form_SubCounter;
    m_parts->archiveParts.subCounter = Form_SubCounter;

    // 31: the sub-counter settings window, which hands the counters' settings, keys, gamepad and
    // sound switches to the sub counters as it is created.
    Form_SubCounterSetting = new TForm_SubCounterSetting(Form_SubCounter, Form_Main);
    Register(QStringLiteral("TForm_SubCounterSetting"), Form_SubCounterSetting);
    m_parts->subCounterArchiveParts.window = Form_SubCounterSetting;
    m_parts->archiveParts.subCounterParts = &m_parts->subCounterArchiveParts;
    Form_SubCounter->Action_ShowSubCounterSetting->setEnabled(true);
    QObject::connect(Form_SubCounter->Action_ShowSubCounterSetting, &QAction::triggered, Form_SubCounterSetting,
                     [this] { ShowToolWindow(Form_SubCounterSetting); });

    // 32, 33: the pin monitor and the pin-state-change log.
    Form_PinMonitor = new TForm_PinMonitor(Form_DataCapture);
    Register(QStringLiteral("TForm_PinMonitor"), Form_PinMonitor);
    Form_PinMonitor->OnSignalCheckColor = [this](TAlphaColor color) { Form_Main->SetSignalCheckIndicator(color); };
    m_parts->toolsLink.pinMonitor = Form_PinMonitor;
    m_parts->archiveParts.pinMonitor = Form_PinMonitor;
    Form_PinStateChangeLog = new TForm_PinStateChangeLog;
    Register(QStringLiteral("TForm_PinStateChangeLog"), Form_PinStateChangeLog);
    m_parts->toolsLink.pinLog = Form_PinStateChangeLog;
    Form_PinMonitor->OnShowPinStateChangeLog = [this] { ShowToolWindow(Form_PinStateChangeLog); };

    // 34: the virtual balance, with its stored rates and place.
    Form_VirtualBalance = new TForm_VirtualBalance;
    Register(QStringLiteral("TForm_VirtualBalance"), Form_VirtualBalance);
    TVirtualBalanceFormSetting(Form_VirtualBalance, Form_VirtualBalance->PopupBox_LendingRate,
                               Form_VirtualBalance->ComboBox_ExchangePrize_ExchangeRate)
        .ReadAppSetting();
    m_parts->toolsLink.virtualBalance = Form_VirtualBalance;
    m_parts->archiveParts.virtualBalance = Form_VirtualBalance;

    // 35, 36, 37: the colour dialog and the two font dialogs, one each for the run, made when the
    // settings windows and the layout editor's pages first open them (EditorDialogs.h). 38: the
    // data-folder rename dialog, likewise made when the archive picker first opens it.

    // 39: the update check.
    Form_VersionCheck = new TForm_VersionCheck(sites.updateServer);
    if (m_options.updateCheckTimeoutMs > 0)
        Form_VersionCheck->SetTimeoutMs(m_options.updateCheckTimeoutMs);
    Register(QStringLiteral("TForm_VersionCheck"), Form_VersionCheck);

    // 40: the program settings.
    m_parts->settingsLink.engine = Form_DataCapture;
    m_parts->settingsLink.control = DeviceControl;
    TEnvironmentalSettingLinks settingLinks;
    settingLinks.capture = &m_parts->settingsLink;
    settingLinks.readThread = &m_parts->settingsLink;
    settingLinks.signalCheck = &m_parts->toolsLink;
    Form_EnvironmentalSetting = new TForm_EnvironmentalSetting(settingLinks);
    Register(QStringLiteral("TForm_EnvironmentalSetting"), Form_EnvironmentalSetting);
    links = Form_DataCapture->links();
    links.settings = Form_EnvironmentalSetting;
    Form_DataCapture->setLinks(links);
    m_parts->archiveParts.settings = Form_EnvironmentalSetting;
    TVersionCheckLinks versionLinks;
    versionLinks.versionCheckOnStarting = [this] { return Form_EnvironmentalSetting->VersionCheck_OnStarting(); };
    versionLinks.openHomePage = [this] {
        if (TForm_Help* help = HelpWindow())
            help->Button_Link_HomePageClick();
    };
    Form_VersionCheck->SetLinks(versionLinks);

    // 41: the data-file manager; from now on its load/save flag holds off the timed backups.
    Form_DataFileManager = new TForm_DataFileManager;
    Register(QStringLiteral("TForm_DataFileManager"), Form_DataFileManager);
    {
        TPlayDataArchiveLinks managerLinks;
        managerLinks.engine = Form_DataCapture;
        managerLinks.parts = &m_parts->archiveParts;
        managerLinks.replay = &m_parts->loadReplay;
        managerLinks.progress = &m_parts->loadReplay;
        managerLinks.prompt = &m_parts->prompt;
        m_parts->dataFileHost = std::make_unique<TDataFileWorkflowHost>(*Form_DataCapture, managerLinks);
    }
    m_parts->dataFileHost->manager = Form_DataFileManager;
    m_parts->dataFileHost->playMemo = Form_PlayMemo;
    m_parts->dataFileHost->coinChart = Form_CoinChart;
    m_parts->dataFileHost->autoBackup = m_parts->autoBackup.get();
    m_parts->loadReplay.manager = Form_DataFileManager;
    Form_DataFileManager->SetHost(m_parts->dataFileHost.get());
    Form_DataFileManager->SetBackupSplash(Form_MakeBackupData_Splash);
    Form_DataFileManager->MachineConfigUsable = [this] {
        return Form_DataCapture->DataCaptureMachineConfig.UsableMachineConfigFile;
    };
    Form_DataFileManager->TotalGames = [] { return NowGamesStatus.Total_TotalGames; };
    Form_DataFileManager->Games1st = [] { return NowGamesStatus.NowGames_Games1st; };
    Form_DataFileManager->ShowDataExportCSV = [this] { ShowToolWindow(DataExportCSVWindow()); };
    m_parts->autoBackup->DataLoadSaveFlag = [this] { return Form_DataFileManager->NowDataLoadSaveing(); };

    // 42: the model-definition editor.
    Form_MachineConfigEditor = new TForm_MachineConfigEditor(UploaderPageUrl(sites.uploaderSite));
    Register(QStringLiteral("TForm_MachineConfigEditor"), Form_MachineConfigEditor);
    Form_ConvertMachineConfig->SetMachineConfigEditor(Form_MachineConfigEditor);
    Form_MachineConfigEditor->SetConvertMachineConfigWindow(Form_ConvertMachineConfig);
    Form_DataFileManager->Button_Menu_GoMachineConfigEditor->setText(
        Form_Main->Action_Tools_MachineConfigEditor->text());
    Form_DataFileManager->RunMachineConfigEditor = [this] { Form_Main->Action_Tools_MachineConfigEditor->trigger(); };

    // 43: the digit-image picker of the counter pages, made when a page first opens it.
    Reserve(QStringLiteral("TForm_SegImageSelect"));
    SetSegImageSelectMaker([this] { return SegImageSelectWindow(); });

    // 44: the layout file manager: loads and saves layouts through the layout editor's pages.
    Form_LayoutFileManager = new TForm_LayoutFileManager(Form_Main, Form_LayoutEditor);
    Register(QStringLiteral("TForm_LayoutFileManager"), Form_LayoutFileManager);
    Form_LayoutEditor->SetLayoutFileLink(Form_LayoutFileManager);
    ILayoutFileLink* layoutFile = m_options.layoutFile ? m_options.layoutFile : Form_LayoutFileManager;
    settingLinks.layoutFile = layoutFile;
    m_parts->dataFileHost->layoutFile = layoutFile;

    // 45: the item show/hide window, opened from the main window's menu and the layout editor's.
    // It switches items only through the editor's pages.
    Form_LayoutItemSwitch = new TForm_LayoutItemSwitch(Form_Main, Form_LayoutEditor);
    Register(QStringLiteral("TForm_LayoutItemSwitch"), Form_LayoutItemSwitch);
    Form_LayoutEditor->SetLayoutItemSwitch(Form_LayoutItemSwitch);

    // 46: the speech link, which the engine's hooks and the program settings' start-up loading
    // reach from now on.
    m_parts->bouLinkCounterTexts.display = m_parts->display.get();
    Form_BouLink_Setting = new TForm_BouLink_Setting(Form_BouLink_MessageSendLog, &m_parts->bouLinkCounterTexts);
    Register(QStringLiteral("TForm_BouLink_Setting"), Form_BouLink_Setting);
    m_parts->extrasLink.bouLink = Form_BouLink_Setting;
    m_parts->archiveParts.bouLink = Form_BouLink_Setting;
    m_parts->bouLinkSettingLink.window = Form_BouLink_Setting;
    settingLinks.bouLink = &m_parts->bouLinkSettingLink;
    Form_EnvironmentalSetting->SetLinks(settingLinks);

    // 47: the manual counter correction (extra menu).
    Form_ExSetting_CounterValueChange = new TForm_ExSetting_CounterValueChange(*Form_DataCapture);
    Register(QStringLiteral("TForm_ExSetting_CounterValueChange"), Form_ExSetting_CounterValueChange);

    QObject::connect(Form_Main->Action_DataCapture_Start, &QAction::triggered, Form_DataCapture,
                     [this] { Form_DataCapture->DataCapture_Start(); });
    QObject::connect(Form_Main->Action_DataCapture_Stop, &QAction::triggered, Form_DataCapture,
                     [this] { Form_DataCapture->DataCapture_Stop(); });
    QObject::connect(Form_Main->Action_DataCapture_DataReset, &QAction::triggered, Form_DataCapture, [this] {
        if (!Form_DataCapture->DataReset(true))
            return;
        // The backups of the play that is gone go too (nothing without a device).
        const QString id = DeviceControl->workTargetDeviceSerialNumber();
        m_parts->autoBackup->ClearAutoBackupFolder(id, 0);
        m_parts->autoBackup->ClearAutoBackupFolder(id, 1);
        Form_DataFileManager->ClearLastLoadGamesLogFile();
    });
    QObject::connect(Form_Main->Action_File_ShowDataFileManager, &QAction::triggered, Form_DataFileManager,
                     [this] { Form_DataFileManager->ShowManagerMenu(); });
    QObject::connect(Form_Main->Action_ViewLog_ShowGamesLog, &QAction::triggered, Form_GamesLog,
                     [this] { ShowToolWindow(Form_GamesLog); });
    QObject::connect(Form_Main->Action_ViewLog_ShowBonusLog, &QAction::triggered, Form_BonusLog,
                     [this] { ShowToolWindow(Form_BonusLog); });
    QObject::connect(Form_Main->Action_ViewLog_ShowTextInfomationWindow, &QAction::triggered, Form_TextInfomation,
                     [this] { ShowToolWindow(Form_TextInfomation); });
    QObject::connect(Form_Main->Action_Help_About, &QAction::triggered, Form_Main,
                     [this] { ShowToolWindow(HelpWindow()); });
    QObject::connect(Form_Main->Action_Help_OnlineManual, &QAction::triggered, Form_Main, [this] {
        if (TForm_Help* help = HelpWindow())
            help->Button_Link_OnlineManualClick();
    });
    QObject::connect(Form_Main->Action_Tools_ProgramSetting, &QAction::triggered, Form_EnvironmentalSetting,
                     [this] { ShowToolWindow(Form_EnvironmentalSetting); });
    QObject::connect(Form_Main->Action_ViewLog_ShowPayoutCount, &QAction::triggered, Form_PayoutCount,
                     [this] { ShowToolWindow(Form_PayoutCount); });
    QObject::connect(Form_Main->Action_ViewLog_ShowCoinChartWindow, &QAction::triggered, Form_CoinChart,
                     [this] { ShowToolWindow(Form_CoinChart); });
    QObject::connect(Form_Main->Action_Tools_PinStatusMonitor, &QAction::triggered, Form_PinMonitor, [this] {
        Form_PinMonitor->ForcedChangeBonusSignalChangePanel_Disabled();
        ShowToolWindow(Form_PinMonitor);
    });
    QObject::connect(Form_Main->Action_Help_ExMenu_BonusSignalChangePanel, &QAction::triggered, Form_PinMonitor,
                     [this] {
                         Form_PinMonitor->ForcedChangeBonusSignalChangePanel_Enabled();
                         ShowToolWindow(Form_PinMonitor);
                     });
    QObject::connect(Form_Main->Action_Tools_PinStatusChangeLog, &QAction::triggered, Form_PinStateChangeLog,
                     [this] { ShowToolWindow(Form_PinStateChangeLog); });
    QObject::connect(Form_Main->Action_Tools_ShowPlayMemo, &QAction::triggered, Form_PlayMemo,
                     [this] { ShowToolWindow(Form_PlayMemo); });
    QObject::connect(Form_Main->Action_Tools_MachineConfigEditor, &QAction::triggered, Form_MachineConfigEditor,
                     [this] { ShowToolWindow(Form_MachineConfigEditor); });
    QObject::connect(Form_Main->Action_Tools_SubCounter, &QAction::triggered, Form_SubCounter,
                     [this] { ShowToolWindow(Form_SubCounter); });
    QObject::connect(Form_Main->Action_Tools_SubCounterSetting, &QAction::triggered, Form_SubCounterSetting,
                     [this] { ShowToolWindow(Form_SubCounterSetting); });
    QObject::connect(Form_Main->Action_Tools_VirtualBalance, &QAction::triggered, Form_VirtualBalance,
                     [this] { ShowToolWindow(Form_VirtualBalance); });
    QObject::connect(Form_Main->Action_Help_ExMenu_CounterValueChange, &QAction::triggered,
                     Form_ExSetting_CounterValueChange, [this] { ShowToolWindow(Form_ExSetting_CounterValueChange); });

    QObject::connect(Form_Main->Action_Tools_BouLink, &QAction::triggered, Form_BouLink_Setting,
                     [this] { ShowToolWindow(Form_BouLink_Setting); });
    QObject::connect(Form_Main->Action_Tools_BouLink_MessageSendLog, &QAction::triggered, Form_BouLink_MessageSendLog,
                     [this] { ShowToolWindow(Form_BouLink_MessageSendLog); });

    SetCenterAllFormsList();

    Form_Main->OnFirstShow = [this] { MainFormFirstShow(); };
    Form_Main->OnEveryShow = [this] { Form_DataCapture->FTD2XX_DLL_Check(); };
    Form_Main->OnFirstActivate = [this] {
        if (Form_EnvironmentalSetting->Settings().LoadingOnStartup_ShowDataLogManager)
            Form_DataFileManager->ShowManagerMenu();
    };
    Form_Main->OnCloseQuery = [this] {
        if (!MainFormCloseQuery())
            return false;
        // The run ends with the main window, whatever other window is still open.
        QCoreApplication::quit();
        return true;
    };
    RefreshDataCaptureMenu();
}

void TProgram::ShowToolWindow(QWidget* window) { ShowFormInFront(window); }

void TProgram::RunStep(const QString& name, const std::function<void()>& step) {
    if (m_options.trace)
        m_options.trace(name);
    // A step that fails must not keep the program from coming up: it is reported and the
    // sequence goes on.
    try {
        step();
    } catch (const std::exception& e) {
        AddAppStatusMessage(
            QStringLiteral("起動処理でエラーが発生しました（%1）：%2").arg(name, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        AddAppStatusMessage(QStringLiteral("起動処理でエラーが発生しました（%1）").arg(name));
    }
}

void TProgram::MainFormFirstShow() {
    RunStep(QStringLiteral("LayoutReset"), [this] { m_parts->layoutEditor->LayoutReset(); });
    RunStep(QStringLiteral("LoadingOnStartup_LoadLayoutFile"),
            [this] { Form_EnvironmentalSetting->LoadingOnStartup_LoadLayoutFile(); });
    RunStep(QStringLiteral("LoadingOnStartup_LoadBouLinkSetting"),
            [this] { Form_EnvironmentalSetting->LoadingOnStartup_LoadBouLinkSetting(); });
    RunStep(QStringLiteral("CloseSplash"), [] { CloseSplash(); });
    // Whatever happened above, the splash is gone now, so the program can always be closed.
    if (SplashExists())
        CloseSplash();
    // The check asks the server in the background, so the window comes up at once; the start-up
    // model follows when the check is over, as it would after a check that held the window.
    bool checkStarted = false;
    RunStep(QStringLiteral("CheckAppNewVersionOnStarting"), [this, &checkStarted] {
        if (m_options.versionCheck) {
            m_options.versionCheck();
            return;
        }
        checkStarted = true;
        Form_VersionCheck->CheckAppNewVersionOnStarting([this] { MainFormFirstShowAfterVersionCheck(); });
    });
    if (!checkStarted)
        MainFormFirstShowAfterVersionCheck();
}

void TProgram::MainFormFirstShowAfterVersionCheck() {
    RunStep(QStringLiteral("LoadingOnStartup_LoadMachineConfigFile"),
            [this] { Form_EnvironmentalSetting->LoadingOnStartup_LoadMachineConfigFile(); });
    Form_DataCapture->CounterValueAllRenew();
}

QString TProgram::CloseQuestion(bool unsavedGameData) {
    const QString question = QStringLiteral("プログラムを終了しますか？");
    return unsavedGameData ? QStringLiteral("ゲーム情報が保存されていませんが、") + question : question;
}

bool TProgram::MainFormCloseQuery() {
    if (SplashExists())
        return false;
    if (ShowMsgDialog(mmdtWarning, QStringLiteral("プログラム終了の確認"),
                      CloseQuestion(Form_DataCapture->UnsavedGamesDataLog)) != mrYes)
        return false;
    if (Form_DataCapture->NowDataCaptureRunning())
        Form_DataCapture->DataCapture_Stop();
    QApplication::processEvents();
    Form_ProgramClose->ShowOver(Form_Main);
    return true;
}
