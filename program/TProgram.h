#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class IFtdiDriver;
class ILayoutEditorLink;
class ILayoutFileLink;
class TCaptureDeviceControl;
class TForm_BouLink_MessageSendLog;
class TForm_CoinPayoutLogIconSelect;
class TForm_BouLink_Setting;
class TForm_CoinChart;
class TForm_CoinChart_Setting;
class TForm_ComPortDataNoReceive;
class TForm_DataCapture;
class TForm_DataExportCSV;
class TForm_DataFileManager;
class TForm_ExSetting_CounterValueChange;
class TForm_EnvironmentalSetting;
class TForm_FT245RL;
class TForm_FT245RLDeviceTypeCheck;
class TForm_BonusLog;
class TForm_BonusLogSetting;
class TForm_GamesLog;
class TForm_GamesLogSetting;
class TForm_Help;
class TForm_ConvertMachineConfig;
class TForm_MachineConfigEditor;
class TForm_Main;
class TForm_MakeBackupData_Splash;
class TForm_PayoutCount;
class TForm_PayoutCountSetting;
class TForm_PinMonitor;
class TForm_PinStateChangeLog;
class TForm_PlayMemo;
class TForm_ProgramClose;
class TForm_SignalCheckGames;
class TForm_VersionCheck;
class TForm_SoundUnit;
class TForm_SubCounter;
class TForm_SubCounterSetting;
class TSubCounterArchiveParts;
class TForm_TextInfomation;
class TForm_VirtualBalance;
class TForm_LayoutEditor;
class TForm_LayoutFileManager;
class TForm_SegImageSelect;
class TForm_LayoutItemSwitch;
class TMainWindowEngineDisplay;
class TUserPromptAdapter;
class QObject;
class QWidget;

// The program as a whole: every window created once, in a fixed order, alive for the run and
// destroyed in reverse order, the main window first up and last down; the splash while they are
// created, the first-show sequence of the main window, its close query and the shutdown notice.
// A window that neither shows at start-up nor takes counting events (the about box, the CSV
// export, the digit-image picker; the colour, font and folder-rename dialogs) is made when first
// needed instead, bound as it would have been at start-up; it keeps its place in the order: the
// splash steps for it at start-up and the shutdown notice at its turn whether or not it was made.
class TProgram {
public:
    struct TOptions {
        // The FTDI driver; the program's own (libftdi) when null.
        IFtdiDriver* ftdiDriver = nullptr;
        // Replaces the update check of the first show (tests record the call); the program's
        // own check when empty.
        std::function<void()> versionCheck;
        // Where the update check asks, in place of the program's setting; and the time-out of
        // each exchange (10 s when 0). Tests point the check at a local server.
        QUrl updateServer;
        int updateCheckTimeoutMs = 0;
        // Replace the layout editor and the layout file manager as the main window and the
        // start-up reach them (tests record the calls); the real windows are created all the same.
        ILayoutEditorLink* layoutEditor = nullptr;
        ILayoutFileLink* layoutFile = nullptr;
        // Each first-show step reports its name here before it runs (tests check the order).
        std::function<void(const QString&)> trace;
    };

    TProgram();
    explicit TProgram(TOptions options);
    // Destroys the windows in reverse creation order; each that has a shutdown step advances the
    // shutdown notice.
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Shows the splash and creates every window in order. Call once.
    void Create();

    TForm_Main* Form_Main = nullptr;
    // The windows made on first use are nullptr until then; their accessors below make them.
    TForm_TextInfomation* Form_TextInfomation = nullptr;
    TForm_ProgramClose* Form_ProgramClose = nullptr;
    TForm_SoundUnit* Form_SoundUnit = nullptr;
    TForm_BouLink_MessageSendLog* Form_BouLink_MessageSendLog = nullptr;
    TForm_CoinPayoutLogIconSelect* Form_CoinPayoutLogIconSelect = nullptr;
    TForm_SignalCheckGames* Form_SignalCheckGames = nullptr;
    TForm_Help* Form_Help = nullptr;
    TForm_DataExportCSV* Form_DataExportCSV = nullptr;
    TForm_CoinChart* Form_CoinChart = nullptr;
    TForm_CoinChart_Setting* Form_CoinChart_Setting = nullptr;
    TForm_PlayMemo* Form_PlayMemo = nullptr;
    TForm_MakeBackupData_Splash* Form_MakeBackupData_Splash = nullptr;
    TForm_DataCapture* Form_DataCapture = nullptr;
    TCaptureDeviceControl* DeviceControl = nullptr;
    TForm_FT245RLDeviceTypeCheck* Form_FT245RLDeviceTypeCheck = nullptr;
    TForm_FT245RL* Form_FT245RL = nullptr;
    TForm_ComPortDataNoReceive* Form_ComPortDataNoReceive = nullptr;
    TForm_PayoutCount* Form_PayoutCount = nullptr;
    TForm_PayoutCountSetting* Form_PayoutCountSetting = nullptr;
    TForm_SubCounter* Form_SubCounter = nullptr;
    TForm_SubCounterSetting* Form_SubCounterSetting = nullptr;
    TForm_PinMonitor* Form_PinMonitor = nullptr;
    TForm_PinStateChangeLog* Form_PinStateChangeLog = nullptr;
    TForm_VirtualBalance* Form_VirtualBalance = nullptr;
    TForm_VersionCheck* Form_VersionCheck = nullptr;
    TForm_GamesLog* Form_GamesLog = nullptr;
    TForm_GamesLogSetting* Form_GamesLogSetting = nullptr;
    TForm_BonusLog* Form_BonusLog = nullptr;
    TForm_BonusLogSetting* Form_BonusLogSetting = nullptr;
    TForm_EnvironmentalSetting* Form_EnvironmentalSetting = nullptr;
    TForm_DataFileManager* Form_DataFileManager = nullptr;
    TForm_ConvertMachineConfig* Form_ConvertMachineConfig = nullptr;
    TForm_MachineConfigEditor* Form_MachineConfigEditor = nullptr;
    TForm_BouLink_Setting* Form_BouLink_Setting = nullptr;
    TForm_ExSetting_CounterValueChange* Form_ExSetting_CounterValueChange = nullptr;
    TForm_LayoutEditor* Form_LayoutEditor = nullptr;
    TForm_SegImageSelect* Form_SegImageSelect = nullptr;
    TForm_LayoutFileManager* Form_LayoutFileManager = nullptr;
    TForm_LayoutItemSwitch* Form_LayoutItemSwitch = nullptr;

    // The windows made on first use, made where they do not exist yet (nullptr once shutdown began).
    TForm_Help* HelpWindow();
    TForm_DataExportCSV* DataExportCSVWindow();
    TForm_SegImageSelect* SegImageSelectWindow();

    // The windows in the order they came into being, by class name: those of the start-up in
    // their fixed order, then each window made on first use as it was made.
    QStringList CreationOrder() const;
    // What the sub counters put into play-data archives and backups and take back from them.
    TSubCounterArchiveParts& SubCounterArchiveParts();

    // The close query of the main window: refused while the splash is up; otherwise asks, stops a
    // running capture and shows the shutdown notice.
    bool MainFormCloseQuery();
    // The text of the close question.
    static QString CloseQuestion(bool unsavedGameData);

private:
    struct Parts;
    void Register(const QString& className, QObject* window);
    // Keeps the place of a window made on first use; the splash steps for it as its constructor
    // would have.
    void Reserve(const QString& className);
    // A window made on first use takes its place.
    void Place(const QString& className, QObject* window);
    void SetCenterAllFormsList();
    void MainFormFirstShow();
    // The first show's steps after the update check, which may end later than the show.
    void MainFormFirstShowAfterVersionCheck();
    void RunStep(const QString& name, const std::function<void()>& step);
    static void ShowToolWindow(QWidget* window);

    TOptions m_options;
    std::unique_ptr<Parts> m_parts;
    // Windows in their fixed order, owned; a window made on first use has nullptr until then.
    struct Entry {
        QString className;
        QObject* window;
    };
    QList<Entry> m_windows;
    QStringList m_creationOrder;
    // From the start of the shutdown on, no window is made any more.
    bool m_closing = false;
};
