#include "mainwindow/ui/TProgram.h"

#include "capture/ICaptureSettings.h"
#include "capture/ICaptureTools.h"
#include "capture/TCaptureDeviceControl.h"
#include "capture/TForm_DataCapture.h"
#include "capture/TFtdiDriverLibftdi.h"
#include "capture/TSampleBuffer.h"
#include "capture/ui/TForm_ComPortDataNoReceive.h"
#include "capture/ui/TForm_FT245RL.h"
#include "capture/ui/TForm_FT245RLDeviceTypeCheck.h"
#include "capture/ui/TForm_SignalCheckGames.h"
#include "core/AppStatusLine.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "mainwindow/ui/IEnvironmentalSettingLinks.h"
#include "mainwindow/ui/ISystemAwakeRequest.h"
#include "mainwindow/ui/TForm_EnvironmentalSetting.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TForm_ProgramClose.h"
#include "mainwindow/ui/TForm_Splash.h"
#include "mainwindow/ui/TLayoutStandIn.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"
#include "mainwindow/ui/TUserPromptAdapter.h"

#include <QApplication>

#include <sys/resource.h>

namespace {
// The program settings' view of the engine and of the device reader.
class TEngineSettingsLink : public IEnvironmentalCaptureLink, public IDataReadThreadState {
public:
    TForm_DataCapture* engine = nullptr;
    TCaptureDeviceControl* control = nullptr;

    bool NowDataCaptureRunning() const override { return engine && engine->NowDataCaptureRunning(); }
    void SetAutoBackupTimerEnabled(bool enabled) override {
        if (!engine)
            return;
        if (enabled)
            engine->Timer_AutoBackup.start();
        else
            engine->Timer_AutoBackup.stop();
    }
    void SetAutoBackupTimerInterval(int milliseconds) override {
        if (engine)
            engine->Timer_AutoBackup.setInterval(milliseconds);
    }
    bool LoadDataCaptureMachineConfig(const QString& ConfigFileName) override {
        return engine && engine->LoadDataCaptureMachineConfig(ConfigFileName);
    }
    void DataCapture_Start() override {
        if (engine)
            engine->DataCapture_Start();
    }
    // The backup settings are locked while an FT245RL reads.
    bool DataReadThreadEnabled() const override { return control && control->isWorkingDataReadThread(); }
};

// What the engine and the program settings ask of the capture tools. The watchdog is built; the
// pin monitor, the pin-state-change log and the virtual balance join as they are built.
class TCaptureToolsLink : public ICaptureTools, public ISignalCheckGamesLink {
public:
    TForm_SignalCheckGames* watchdog = nullptr;

    void PinMonitor_ShowPinData_Original(Word) override {}
    void PinMonitor_ShowPinData_Fixed(Word) override {}
    void PinMonitor_ShowBonusMode(Word) override {}
    void PinMonitor_SetDataCaptureSkipCountText(const QString&) override {}
    void PinMonitor_SetShowPayoutLog(int) override {}
    void PinMonitor_AutoClearCountDown() override {}
    void PinMonitor_SignalBitMask(Word) override {}
    void PinMonitor_SetBonusOPT_UseSetting(bool) override {}
    void PinMonitor_SetBonusOPT_ON_CheckGamesLengthThreshold(int, int) override {}
    void PinMonitor_SetBonusOPT_OFF_CheckGamesLengthThreshold(int, int) override {}
    void PinMonitor_SetExceptBonusFlag(Word) override {}
    void PinStateChangeDataAdd(int, int, Word) override {}
    void PinStateChangeLogReset() override {}
    void CalcVirtualBalance(int, int) override {}
    void VirtualBalanceReset() override {}
    void VirtualBalanceReCalc() override {}

    void SignalCheckStart() override { watchdog->SignalCheckStart(); }
    void SignalCheckValueUpdate() override { watchdog->SignalCheckValueUpdate(); }
    void SignalCheckEnd() override { watchdog->SignalCheckEnd(); }
    void SetUpdateConfirmationInterval(int NewValue) override { watchdog->SetUpdateConfirmationInterval(NewValue); }
    void SetUpdateConfirmationFormShowPlaySoundType(int NewValue) override {
        watchdog->SetUpdateConfirmationFormShowPlaySoundType(NewValue);
    }
    void SetUpdateConfirmationEnabled(bool enabled) override { watchdog->UpdateConfirmationEnabled = enabled; }
};

// The process runs at a raised priority so the reader keeps up; an ordinary user may not raise
// it, which is fine: the reader thread copes at normal priority.
void RaiseProcessPriority() { setpriority(PRIO_PROCESS, 0, -5); }
} // namespace

struct TProgram::Parts {
    std::unique_ptr<TMainWindowEngineDisplay> display;
    TUserPromptAdapter prompt;
    std::unique_ptr<TLayoutStandIn> layoutStandIn;
    std::unique_ptr<TFtdiDriverLibftdi> ownDriver;
    TEngineSettingsLink settingsLink;
    TCaptureToolsLink toolsLink;
    ILayoutEditorLink* layoutEditor = nullptr;
};

TProgram::TProgram() : TProgram(TOptions()) {}

TProgram::TProgram(TOptions options) : m_options(std::move(options)), m_parts(std::make_unique<Parts>()) {}

TProgram::~TProgram() {
    // The close query stops a running capture; a run that ends any other way stops it here,
    // while the windows the stop reports to still exist.
    if (Form_DataCapture && Form_DataCapture->NowDataCaptureRunning())
        Form_DataCapture->DataCapture_Stop();
    // The stand-in's captions live in the main window's layers.
    m_parts->layoutStandIn.reset();
    // Reverse creation order: the main window, created first, goes last, and the shutdown notice
    // outlives every window that advances it.
    for (int i = int(m_windows.size()) - 1; i >= 0; --i) {
        QObject* w = m_windows[i].window;
        if (w == Form_DataCapture)
            Form_DataCapture->setLinks({});
        if (w == Form_Main)
            SetAppStatusView(nullptr);
        delete w;
    }
    m_windows.clear();
}

void TProgram::Register(const QString& className, QObject* window) { m_windows.append(Entry{className, window}); }

QStringList TProgram::CreationOrder() const {
    QStringList out;
    for (const Entry& e : m_windows)
        out << e.className;
    return out;
}

void TProgram::Create() {
    SetSplashFactory([] { return std::make_unique<TForm_Splash>(); });
    ShowSplash();

    // 1: the main window.
    StepStartupProgress();
    RaiseProcessPriority();
    Form_Main = new TForm_Main;
    Register(QStringLiteral("TForm_Main"), Form_Main);
    m_parts->display = std::make_unique<TMainWindowEngineDisplay>(Form_Main);
    m_parts->layoutStandIn = std::make_unique<TLayoutStandIn>(Form_Main);
    ILayoutEditorLink* layoutEditor =
        m_options.layoutEditor ? m_options.layoutEditor : static_cast<ILayoutEditorLink*>(m_parts->layoutStandIn.get());
    ILayoutFileLink* layoutFile =
        m_options.layoutFile ? m_options.layoutFile : static_cast<ILayoutFileLink*>(m_parts->layoutStandIn.get());
    Form_Main->SetLayoutEditorLink(layoutEditor);
    m_parts->layoutEditor = layoutEditor;

    // 2: the message dialog (one for the run).
    MsgDialog();
    // 4: the shutdown notice.
    Form_ProgramClose = new TForm_ProgramClose;
    Register(QStringLiteral("TForm_ProgramClose"), Form_ProgramClose);

    // 8: the coin-in/out signal watchdog.
    Form_SignalCheckGames = new TForm_SignalCheckGames(Form_Main);
    Form_SignalCheckGames->PlayWarningSound = [] { PlayMessageBeep(1); };
    Register(QStringLiteral("TForm_SignalCheckGames"), Form_SignalCheckGames);
    m_parts->toolsLink.watchdog = Form_SignalCheckGames;

    // 21: the capture engine.
    TEngineLinks links;
    links.display = m_parts->display.get();
    links.tools = &m_parts->toolsLink;
    links.prompt = &m_parts->prompt;
    links.caption = Form_Main;
    Form_DataCapture = new TForm_DataCapture(links);
    Register(QStringLiteral("TForm_DataCapture"), Form_DataCapture);

    // 22, 23 (and the serial unit's warning, which needs the device control): the devices.
    IFtdiDriver* driver = m_options.ftdiDriver;
    if (!driver) {
        m_parts->ownDriver = std::make_unique<TFtdiDriverLibftdi>();
        driver = m_parts->ownDriver.get();
    }
    DeviceControl = new TCaptureDeviceControl(*Form_DataCapture, *driver, SharedSampleBuffer());
    Register(QStringLiteral("TCaptureDeviceControl"), DeviceControl);
    Form_FT245RLDeviceTypeCheck = new TForm_FT245RLDeviceTypeCheck(DeviceControl->ft245());
    Register(QStringLiteral("TForm_FT245RLDeviceTypeCheck"), Form_FT245RLDeviceTypeCheck);
    Form_FT245RL = new TForm_FT245RL(*DeviceControl);
    Register(QStringLiteral("TForm_FT245RL"), Form_FT245RL);
    Form_ComPortDataNoReceive = new TForm_ComPortDataNoReceive(*DeviceControl, Form_Main);
    Register(QStringLiteral("TForm_ComPortDataNoReceive"), Form_ComPortDataNoReceive);

    // 35, 36, 37: the colour dialog and the two font dialogs, one each for the run; the settings
    // windows and the layout editor's pages reach them through EditorDialogs.h.
    Dialog_ColorChoice();
    Dialog_FontSelect();
    Dialog_FontSelect_FontOnly();

    // 40: the program settings.
    m_parts->settingsLink.engine = Form_DataCapture;
    m_parts->settingsLink.control = DeviceControl;
    TEnvironmentalSettingLinks settingLinks;
    settingLinks.capture = &m_parts->settingsLink;
    settingLinks.readThread = &m_parts->settingsLink;
    settingLinks.layoutFile = layoutFile;
    settingLinks.signalCheck = &m_parts->toolsLink;
    Form_EnvironmentalSetting = new TForm_EnvironmentalSetting(settingLinks);
    Register(QStringLiteral("TForm_EnvironmentalSetting"), Form_EnvironmentalSetting);
    links = Form_DataCapture->links();
    links.settings = Form_EnvironmentalSetting;
    Form_DataCapture->setLinks(links);

    QObject::connect(Form_Main->Action_DataCapture_Start, &QAction::triggered, Form_DataCapture,
                     [this] { Form_DataCapture->DataCapture_Start(); });
    QObject::connect(Form_Main->Action_DataCapture_Stop, &QAction::triggered, Form_DataCapture,
                     [this] { Form_DataCapture->DataCapture_Stop(); });
    QObject::connect(Form_Main->Action_DataCapture_DataReset, &QAction::triggered, Form_DataCapture,
                     [this] { Form_DataCapture->DataReset(true); });
    QObject::connect(Form_Main->Action_Tools_ProgramSetting, &QAction::triggered, Form_EnvironmentalSetting, [this] {
        Form_EnvironmentalSetting->show();
        Form_EnvironmentalSetting->raise();
    });

    // The program settings' position reset; the other windows of its list join as they are built.
    SetCenterAllFormsList({Form_Main});

    Form_Main->OnFirstShow = [this] { MainFormFirstShow(); };
    Form_Main->OnEveryShow = [this] { Form_DataCapture->FTD2XX_DLL_Check(); };
    Form_Main->OnCloseQuery = [this] {
        if (!MainFormCloseQuery())
            return false;
        // The run ends with the main window, whatever other window is still open.
        QCoreApplication::quit();
        return true;
    };
    RefreshDataCaptureMenu();
}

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
    RunStep(QStringLiteral("CheckAppNewVersionOnStarting"), [this] {
        if (m_options.versionCheck)
            m_options.versionCheck();
    });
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
