#pragma once

#include "capture/ICaptureSettings.h"
#include "mainwindow/ui/IEnvironmentalSettingLinks.h"
#include "windowsettings/TEnvironmentalSettingValues.h"

#include <QList>
#include <QWidget>
#include <memory>

class ISystemAwakeRequest;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

// The program settings window "環境設定": keeping the machine and the display awake, the
// update check, the files loaded at start-up, the capture-device options, the automatic backup
// period, the coin-signal watchdog and the window positions of play data. Created once at
// start-up, it reads AppSetting\Environmental.Setting then and writes it when it goes; other
// windows read the settings through its properties.
//
// The controls are only a view: a property setter stores the value and shows all settings
// again (ReflectSettings), and the apply button takes the active tab's controls back
// (ChangeSetting). Changes not applied are lost when the tab changes, as the note under the
// tabs says.
class TForm_EnvironmentalSetting : public QWidget, public ICaptureSettings {
    Q_OBJECT
public:
    // Links that are null are passed over (see IEnvironmentalSettingLinks.h). Without an awake
    // request the desktop's D-Bus services are asked.
    explicit TForm_EnvironmentalSetting(const TEnvironmentalSettingLinks& links = {},
                                        std::unique_ptr<ISystemAwakeRequest> awake = {}, QWidget* parent = nullptr);
    ~TForm_EnvironmentalSetting() override;

    // Wires the windows created after this one.
    void SetLinks(const TEnvironmentalSettingLinks& links) { m_links = links; }

    // ---- Settings ----
    const TEnvironmentalSettingValues& Settings() const { return work; }
    bool System_RestrictionScreenSaver() const { return work.System_RestrictionScreenSaver; }
    bool VersionCheck_OnStarting() const { return work.VersionCheck_OnStarting; }
    bool CaptureDeviceList_DeviceListOpenEveryTime() const override {
        return work.CaptureDeviceList_DeviceListOpenEveryTime;
    }
    bool CaptureDeviceList_AddDeviceIDToMainFormCaption() const override {
        return work.CaptureDeviceList_AddDeviceIDToMainFormCaption;
    }
    bool CaptureDeviceList_UseComPortDevice() const override { return work.CaptureDeviceList_UseComPortDevice; }
    const QString& LoadingOnStartup_LayoutFile() const { return work.LoadingOnStartup_LayoutFile; }
    const QString& LoadingOnStartup_BouLinkSetting() const { return work.LoadingOnStartup_BouLinkSetting; }
    bool LoadingOnStartup_BouLinkStart() const { return work.LoadingOnStartup_BouLinkStart; }
    const QString& LoadingOnStartup_MachineConfig() const { return work.LoadingOnStartup_MachineConfig; }
    bool LoadingOnStartup_MachineConfig_LoadWithStartDataCapture() const {
        return work.LoadingOnStartup_MachineConfig_LoadWithStartDataCapture;
    }
    bool LoadingOnStartup_ShowDataLogManager() const { return work.LoadingOnStartup_ShowDataLogManager; }
    bool DataAutoBackupEnabled() const override { return work.DataAutoBackupEnabled; }
    int DataAutoBackupCycle() const { return work.DataAutoBackupCycle; }
    bool GameStartCountUpCheckEnabled() const { return work.GameStartCountUpCheckEnabled; }
    int GameStartCountUpCheckCycle() const { return work.GameStartCountUpCheckCycle; }
    int GameStartCountUpCheckFormShowPlaySoundType() const { return work.GameStartCountUpCheckFormShowPlaySoundType; }
    bool UseDataLogSavedFormPos() const { return work.UseDataLogSavedFormPos; }

    void SetSystem_RestrictionScreenSaver(bool v) { setWork(&V::System_RestrictionScreenSaver, v); }
    void SetVersionCheck_OnStarting(bool v) { setWork(&V::VersionCheck_OnStarting, v); }
    void SetCaptureDeviceList_DeviceListOpenEveryTime(bool v) {
        setWork(&V::CaptureDeviceList_DeviceListOpenEveryTime, v);
    }
    void SetCaptureDeviceList_AddDeviceIDToMainFormCaption(bool v) {
        setWork(&V::CaptureDeviceList_AddDeviceIDToMainFormCaption, v);
    }
    void SetCaptureDeviceList_UseComPortDevice(bool v) { setWork(&V::CaptureDeviceList_UseComPortDevice, v); }
    void SetLoadingOnStartup_LayoutFile(const QString& v) { setWork(&V::LoadingOnStartup_LayoutFile, v); }
    void SetLoadingOnStartup_BouLinkSetting(const QString& v) { setWork(&V::LoadingOnStartup_BouLinkSetting, v); }
    void SetLoadingOnStartup_BouLinkStart(bool v) { setWork(&V::LoadingOnStartup_BouLinkStart, v); }
    void SetLoadingOnStartup_MachineConfig(const QString& v) { setWork(&V::LoadingOnStartup_MachineConfig, v); }
    void SetLoadingOnStartup_MachineConfig_LoadWithStartDataCapture(bool v) {
        setWork(&V::LoadingOnStartup_MachineConfig_LoadWithStartDataCapture, v);
    }
    void SetLoadingOnStartup_ShowDataLogManager(bool v) { setWork(&V::LoadingOnStartup_ShowDataLogManager, v); }
    void SetDataAutoBackupEnabled(bool v) { setWork(&V::DataAutoBackupEnabled, v); }
    void SetDataAutoBackupCycle(int v) { setWork(&V::DataAutoBackupCycle, v); }
    void SetGameStartCountUpCheckEnabled(bool v) { setWork(&V::GameStartCountUpCheckEnabled, v); }
    void SetGameStartCountUpCheckCycle(int v) { setWork(&V::GameStartCountUpCheckCycle, v); }
    void SetGameStartCountUpCheckFormShowPlaySoundType(int v) {
        setWork(&V::GameStartCountUpCheckFormShowPlaySoundType, v);
    }
    void SetUseDataLogSavedFormPos(bool v) { setWork(&V::UseDataLogSavedFormPos, v); }

    // Applies a read settings document: every setting through its property, the file names
    // and the three lists through their controls, then ChangeSetting(true).
    void ApplySettingDocument(const TEnvironmentalSettingValues& values);

    // Takes the active tab's controls (every tab's when isFirstTime) into the settings and
    // applies them: the backup timer and the watchdog follow the capture tab. Label_Status
    // shows what was updated; nothing is written to disk.
    void ChangeSetting(bool isFirstTime);
    // Shows the settings in the controls; the backup group is enabled only while no capture
    // reader runs. Capture start and stop call it too.
    void ReflectSettings() override;

    // The start-up loading, called once by the main window's first show in this order. A file
    // that is not set, not there or named outside its folder is passed over without a word;
    // one that does not load is reported on the status line and the start-up goes on.
    void LoadingOnStartup_LoadLayoutFile();
    void LoadingOnStartup_LoadBouLinkSetting();
    void LoadingOnStartup_LoadMachineConfigFile();

    // Every 30 seconds: keeps the display on while System_RestrictionScreenSaver is on.
    void Timer_SystemSettingTimer();

    // ---- Controls ----
    QTabWidget* TabControl1 = nullptr;
    QWidget* TabItem1_SystemSetting = nullptr;
    QWidget* TabItem2_StartUp = nullptr;
    QWidget* TabItem3_DataCapture = nullptr;
    QWidget* TabItem4_FormPos = nullptr;

    QCheckBox* Switch_System_Restriction_Stanby = nullptr;
    QCheckBox* Switch_System_Restriction_ScreenSaver = nullptr;

    QCheckBox* Switch_VersionCheck_OnStarting = nullptr;
    QLineEdit* Edit_LoadingOnStartup_LayoutFile = nullptr;
    QPushButton* Button_LoadingOnStartup_LayoutFile_Select = nullptr;
    QPushButton* Button_LoadingOnStartup_LayoutFile_Clear = nullptr;
    QLineEdit* Edit_LoadingOnStartup_BoulinkSetting = nullptr;
    QPushButton* Button_LoadingOnStartup_BoulinkSetting_Select = nullptr;
    QPushButton* Button_LoadingOnStartup_BoulinkSetting_Clear = nullptr;
    QCheckBox* Switch_LoadingOnStartup_BoulinkStart = nullptr;
    QLineEdit* Edit_LoadingOnStartup_MachineConfig = nullptr;
    QPushButton* Button_LoadingOnStartup_MachineConfig_Select = nullptr;
    QPushButton* Button_LoadingOnStartup_MachineConfig_Clear = nullptr;
    QCheckBox* Switch_LoadingOnStartup_MachineConfig_LoadWithStartDataCapture = nullptr;
    QCheckBox* Switch_LoadingOnStartup_ShowDataLogFileManager = nullptr;

    QCheckBox* Switch_CaptureDeviceList_DeviceListOpenEveryTime = nullptr;
    QCheckBox* Switch_CaptureDeviceList_AddDeviceIDToMainFormCaption = nullptr;
    QCheckBox* Switch_CaptureDeviceList_UseComPortDevice = nullptr;
    QGroupBox* GroupBox_DataAutoBackup = nullptr;
    QCheckBox* Switch_DataAutoBackup_EnableAutoBackup = nullptr;
    QComboBox* ComboBox_DataAutoBackup_BackupCycle = nullptr;
    QGroupBox* GroupBox_GameStartCountUpCheck = nullptr;
    QCheckBox* Switch_GameStartCountUpCheck_Enabled = nullptr;
    QComboBox* ComboBox_GameStartCountUpCheck_Cycle = nullptr;
    QComboBox* ComboBox_GameStartCountUpCheck_FormShowPlaySoundType = nullptr;

    QCheckBox* Switch_UseDataLogSavedFormPos = nullptr;
    QPushButton* Button_FormPos_ResetAllFormPos = nullptr;

    QPushButton* Button_System_SettingOK = nullptr;
    QLabel* Label_Status = nullptr;
    QTimer* Timer_SystemSetting = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    using V = TEnvironmentalSettingValues;
    enum TTab { tabSystem = 0, tabStartUp = 1, tabDataCapture = 2, tabFormPos = 3 };
    // One setting and the control that shows it, on its tab.
    struct TSwitchBinding {
        TTab tab;
        QCheckBox* control;
        bool V::*member;
    };
    struct TListBinding {
        TTab tab;
        QComboBox* control;
        int V::*member;
    };
    struct TEditBinding {
        TTab tab;
        QLineEdit* control;
        QString V::*member;
    };
    // A start-up file: its folder under AppPath and how its browse dialog asks for it.
    struct TStartupFileKind {
        QString folder;
        QString title;
        QString filter; // the file kind's own; "all files" follows it
    };

    template <typename T> void setWork(T V::*member, const T& value) {
        work.*member = value;
        ReflectSettings();
    }
    void BuildControls();
    QWidget* BuildSystemTab();
    QWidget* BuildStartUpTab();
    QWidget* BuildDataCaptureTab();
    QWidget* BuildFormPosTab();
    // The edit with its browse and clear buttons; name completes their object names.
    QWidget* AddStartupFileRow(QWidget* tab, const char* name, const TStartupFileKind& kind, QLineEdit** edit,
                               QPushButton** select, QPushButton** clear);
    void TakeControls(TTab tab);
    void ApplyDataCaptureSettings();
    void BrowseStartupFile(QLineEdit* edit, const TStartupFileKind& kind);
    void ReadSettingFile();
    void WriteSettingFile();

    TEnvironmentalSettingValues work;
    TEnvironmentalSettingLinks m_links;
    std::unique_ptr<ISystemAwakeRequest> m_awake;
    QList<TSwitchBinding> m_switches;
    QList<TListBinding> m_lists;
    QList<TEditBinding> m_edits;
};
