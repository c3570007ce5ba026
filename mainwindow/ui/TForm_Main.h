#pragma once

#include "capture/IMainFormCaption.h"
#include "core/IAppStatusView.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAction;
class QGraphicsObject;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QMenu;
class QProgressBar;
class TDisplayItem;
class TFPBackGround;
class TFPBonusHitGameZone;
class TFPCaptionLabel;
class TFPCoinChart;
class TFPCoinPayoutLog;
class TFPCounter;
class TFPLayerBasePanel;
class TFPScenePicture;
class TFPSlumpGraph;
class TFPTextInfomation;
class TLayerItem;
class TSizeGrip;
class ILayoutEditorLink;
class ITextInfomationWindowLink;

// The main window: a stack of layers holding every display item, under a menu bar and over a
// status bar. The public item fields are the one registry through which the counting engine,
// the data-file manager, the layout editor and the layout file reach the items; they are set
// once while the window is created and never replaced.
class TForm_Main : public QMainWindow, public IAppStatusView, public IMainFormCaption {
    Q_OBJECT
public:
    explicit TForm_Main(QWidget* parent = nullptr);
    ~TForm_Main() override;

    // The client sizes the layout editor's window client page allows; the size grip keeps to them.
    static constexpr int kMinClientWidth = 220;
    static constexpr int kMaxClientWidth = 1920;
    static constexpr int kMinClientHeight = 100;
    static constexpr int kMaxClientHeight = 1200;

    // Resizes the window so that the display area below the menu bar has this size. Does
    // nothing while the size grip is held.
    void SetNewFormClientSize(int NewClientWidth, int NewClientHeight);
    // The size of the display area below the menu bar.
    QSize clientAreaSize() const;
    bool NowSizeGripResizing() const { return workNowSizeGripResize; }
    // The layout editor's window-client page, once the editor exists.
    void SetLayoutEditorLink(ILayoutEditorLink* link) { m_layoutEditor = link; }
    // The text information window, once it exists: the text information box passes it every row
    // text it writes, and every caption tells it when its text changes.
    void SetTextInfomationWindowLink(ITextInfomationWindowLink* link);

    QGraphicsScene* DisplayScene() const { return m_scene; }
    QGraphicsView* DisplayView() const { return m_view; }
    // Every display item of every layer, in creation order (for the layout editor's switches
    // and for tests).
    const QList<QGraphicsObject*>& DisplayItems() const { return m_items; }
    // Whether the hidden extra menu has been unlocked in this run.
    bool ExtraMenuUnlocked() const { return workClickSuccess; }

    // ---- Layers, back to front ----
    // Holds the window background under every layer.
    TLayerItem* Layout_MainFormBG = nullptr;
    TLayerItem* Layout_Layer99_BackGround = nullptr;
    TLayerItem* Layout_Layer7_ScenePicture = nullptr;
    TLayerItem* Layout_Layer6_SubCounter = nullptr;
    TLayerItem* Layout_Layer5_Infomation = nullptr;
    TLayerItem* Layout_Layer4_Coins = nullptr;
    TLayerItem* Layout_Layer3_Bonus = nullptr;
    TLayerItem* Layout_Layer2_Games = nullptr;
    TLayerItem* Layout_Layer1_ItemMask = nullptr;
    TLayerItem* Layout_Layer0_LayerSetting = nullptr;

    // ---- Surfaces ----
    TFPBackGround* MainFormBackGround = nullptr;
    TFPBackGround* BackGround_BG[6] = {};   // BackGround_BG1 .. BG6, BG1 in front
    TFPBackGround* ObjectMask_Mask[6] = {}; // ObjectMask_Mask1 .. Mask6, Mask1 in front
    TFPLayerBasePanel* LayerBasePanel_Layer2_Games = nullptr;
    TFPLayerBasePanel* LayerBasePanel_Layer3_Bonus = nullptr;
    TFPLayerBasePanel* LayerBasePanel_Layer4_Coins = nullptr;
    TFPLayerBasePanel* LayerBasePanel_Layer6_SubCounter = nullptr;
    TFPScenePicture* ScenePicture = nullptr;
    // The information layer, front to back.
    TFPTextInfomation* Info_TextInfomation = nullptr;
    TFPSlumpGraph* Info_SlumpGraph = nullptr;
    TFPCoinPayoutLog* Info_CoinPayoutLog = nullptr;
    TFPBonusHitGameZone* Info_BonusHitGameZone = nullptr;

    // ---- Caption labels ----
    TFPCaptionLabel* CaptionLabel_Games_AllStartGames = nullptr;
    TFPCaptionLabel* CaptionLabel_Games_TotalGames = nullptr;
    TFPCaptionLabel* CaptionLabel_Games_NowGames1st = nullptr;
    TFPCaptionLabel* CaptionLabel_Games_NowGames2nd = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_Bonus1_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_Bonus2_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_Bonus3_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_Bonus4_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_Bonus5_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_Bonus6_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_BonusCalcRatio1_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_BonusCalcRatio2_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_BonusChain_NowChainCount_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Bonus_BonusChain_BestChainCount_Caption = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_TotalCoin = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_PayoutRatio = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_BestHoldingCoins = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_NowHoldingCoins = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_BestCoinsContinuousTotal = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_NowCoinsContinuousTotal = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_TotalCoinIn = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_TotalCoinOut = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_HighestTotalCoins = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_LowestTotalCoins = nullptr;
    TFPCaptionLabel* CaptionLabel_Coins_BonusGetCoins = nullptr;
    TFPCaptionLabel* CaptionLabel_SubCounter[8] = {}; // CaptionLabel_SubCounter1 .. 8
    // Bonus captions 1..6 by index.
    TFPCaptionLabel* BonusCaption(int index) const;
    // Every caption label, in creation order.
    const QList<TFPCaptionLabel*>& CaptionLabels() const { return m_captions; }

    // ---- Information layer ----
    // The coin-difference chart; the program makes it a child of Layout_Layer5_Infomation.
    TFPCoinChart* Info_CoinChart = nullptr;

    // ---- Counters ----
    TFPCounter* Counter_Games_AllStartGames = nullptr;
    TFPCounter* Counter_Games_TotalGames = nullptr;
    TFPCounter* Counter_Games_NowGames1st = nullptr;
    TFPCounter* Counter_Games_NowGames2nd = nullptr;
    TFPCounter* Counter_Bonus_Bonus1_Value = nullptr;
    TFPCounter* Counter_Bonus_Bonus2_Value = nullptr;
    TFPCounter* Counter_Bonus_Bonus3_Value = nullptr;
    TFPCounter* Counter_Bonus_Bonus4_Value = nullptr;
    TFPCounter* Counter_Bonus_Bonus5_Value = nullptr;
    TFPCounter* Counter_Bonus_Bonus6_Value = nullptr;
    TFPCounter* Counter_Bonus_Bonus1_Ratio = nullptr;
    TFPCounter* Counter_Bonus_Bonus2_Ratio = nullptr;
    TFPCounter* Counter_Bonus_Bonus3_Ratio = nullptr;
    TFPCounter* Counter_Bonus_Bonus4_Ratio = nullptr;
    TFPCounter* Counter_Bonus_Bonus5_Ratio = nullptr;
    TFPCounter* Counter_Bonus_Bonus6_Ratio = nullptr;
    TFPCounter* Counter_Bonus_BonusCalcRatio1_Value = nullptr;
    TFPCounter* Counter_Bonus_BonusCalcRatio2_Value = nullptr;
    TFPCounter* Counter_Bonus_BonusChain_NowChainCount_Value = nullptr;
    TFPCounter* Counter_Bonus_BonusChain_BestChainCount_Value = nullptr;
    TFPCounter* Counter_Coins_TotalCoin = nullptr;
    TFPCounter* Counter_Coins_PayoutRatio = nullptr;
    TFPCounter* Counter_Coins_BestHoldingCoins = nullptr;
    TFPCounter* Counter_Coins_NowHoldingCoins = nullptr;
    TFPCounter* Counter_Coins_BestCoinsContinuousTotal = nullptr;
    TFPCounter* Counter_Coins_NowCoinsContinuousTotal = nullptr;
    TFPCounter* Counter_Coins_TotalCoinIn = nullptr;
    TFPCounter* Counter_Coins_TotalCoinOut = nullptr;
    TFPCounter* Counter_Coins_HighestTotalCoins = nullptr;
    TFPCounter* Counter_Coins_LowestTotalCoins = nullptr;
    TFPCounter* Counter_Coins_BonusGetCoins = nullptr;
    TFPCounter* Counter_SubCounterValue[8] = {};
    TFPCounter* Counter_SubCounterRatio[8] = {};
    // Bonus counters 1..6 by index, as the engine addresses them.
    TFPCounter* BonusValueCounter(int index) const;
    TFPCounter* BonusRatioCounter(int index) const;

    // ---- Status bar and the layout-loading notice ----
    QWidget* Layout_AppStatus = nullptr;
    QLabel* Rectangle_AppStatus_DataCapture_Running = nullptr;
    QLabel* Label_AppStatus_DataCapture_Running_Value = nullptr;
    // Coin-signal indicator: red while coin in or coin out was ON within the pin monitor's
    // last 200 ms, white otherwise.
    QLabel* Rectangle_AppStatus_SignalCheck = nullptr;
    QLabel* Label_AppStatsu_AppInfoText = nullptr;
    TSizeGrip* SizeGrip_FormMain = nullptr;
    // The layout editor's selection and grid on the top layer (the editor makes them; the main
    // window only holds them).
    QGraphicsObject* ObjectMoveSelection = nullptr;
    QGraphicsObject* LayoutPositionGrid = nullptr;
    QWidget* Layout_LoadLayoutSplash = nullptr;
    QLabel* Label_LoadLayoutSplash_Caption = nullptr;
    QProgressBar* ProgressBar_LoadLayoutSplash = nullptr;

    // ---- Menu actions; the program connects those that open other windows ----
    QAction* Action_File_ShowDataFileManager = nullptr;
    QAction* Action_File_AppExit = nullptr;
    QAction* Action_DataCapture_Start = nullptr;
    QAction* Action_DataCapture_Stop = nullptr;
    QAction* Action_DataCapture_DataReset = nullptr;
    QAction* Action_ViewLog_ShowGamesLog = nullptr;
    QAction* Action_ViewLog_ShowBonusLog = nullptr;
    QAction* Action_ViewLog_ShowPayoutCount = nullptr;
    QAction* Action_ViewLog_ShowCoinChartWindow = nullptr;
    QAction* Action_ViewLog_ShowTextInfomationWindow = nullptr;
    QAction* Action_Tools_MachineConfigEditor = nullptr;
    QAction* Action_Tools_LayoutEditor = nullptr;
    QAction* Action_Tools_LayoutFileSelect = nullptr;
    QAction* Action_Tools_LayoutItemSwitch = nullptr;
    QAction* Action_Tools_SubCounter = nullptr;
    QAction* Action_Tools_SubCounterSetting = nullptr;
    QAction* Action_Tools_PinStatusMonitor = nullptr;
    QAction* Action_Tools_PinStatusChangeLog = nullptr;
    QAction* Action_Tools_BouLink = nullptr;
    QAction* Action_Tools_BouLink_MessageSendLog = nullptr;
    QAction* Action_Tools_VirtualBalance = nullptr;
    QAction* Action_Tools_ShowPlayMemo = nullptr;
    QAction* Action_Help_About = nullptr;
    QAction* Action_Help_OnlineManual = nullptr;
    QAction* Action_Tools_ProgramSetting = nullptr;
    QAction* Action_Help_ExMenu_CounterValueChange = nullptr;
    QAction* Action_Help_ExMenu_BonusSignalChangePanel = nullptr;
    QMenu* MenuItem_Help_ExtraMenu = nullptr;
    QMenu* MenuItem_Debug = nullptr;

    // The status line and capture indicator.
    void setAppStatusText(const QString& line) override;
    void setAppStatusHint(const QString& hint) override;
    void setDataCaptureIndicator(TAlphaColor fill, const QString& text) override;
    void setDataCaptureMenuEnabled(bool startEnabled, bool stopEnabled) override;
    // The pin monitor's timer colours the coin-signal indicator; repaints only on a change.
    void SetSignalCheckIndicator(TAlphaColor color);
    TAlphaColor SignalCheckIndicator() const { return m_signalCheckColor; }
    // The window caption (capture start adds the device ID when the settings ask for it).
    void SetMainFormCaption(const QString& caption) override { setWindowTitle(caption); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TSizeGrip;
    void BuildMenus();
    void BuildStatusBar(QWidget* parent);
    void BuildLoadLayoutSplash(QWidget* parent);
    void BuildLayersAndItems();
    TFPCounter* NewCounter(TLayerItem* layer, const char* name, bool imageKind, int ratioFormat = -1);
    TFPCaptionLabel* NewCaption(TLayerItem* layer, const char* name, const QString& text);
    // Makes the item a child of its layer, in front of the layer's later items.
    void Register(TDisplayItem* item, TLayerItem* layer, const QString& name);
    // Sizes the display area and the window around it, whoever asks.
    void ApplyClientSize(int width, int height);
    void PlaceOverlays();
    void SizeGripMoved(const QPoint& globalPos);
    void SizeGripPressed(bool pressed);
    void OwnClickMenuEvent(QEvent* event);
    // The placement document AppSetting\FormMain.Setting: read at creation, written at destruction.
    void FormSettingRead();
    void FormSettingWrite();

    QGraphicsScene* m_scene = nullptr;
    QGraphicsView* m_view = nullptr;
    QWidget* m_central = nullptr;
    QList<QGraphicsObject*> m_items;
    QList<TFPCaptionLabel*> m_captions;
    QAction* m_extraMenuSeparator = nullptr;
    // Entries that open a submenu and run its first action on a click of their own ("機種定義
    // ファイル設定", "サブカウンタ", "PIN情報"): the entry, and the action the click runs.
    QMenu* m_ownClickMenu = nullptr;
    QHash<QAction*, QAction*> m_ownClickActions;
    QAction* m_ownClickPressed = nullptr;
    ILayoutEditorLink* m_layoutEditor = nullptr;
    QPoint m_gripStartGlobal;
    QSize m_gripStartClient;

    int workClickCount = 0;
    bool workClickSuccess = false;
    int workFormStyleClientDiffHeight = 0;
    int workFormStyleClientDiffWidth = 0;
    bool workNowSizeGripResize = false;
    bool m_firstShowDone = false;
    TAlphaColor m_signalCheckColor = 0xFFFFFFFF;

public:
    // False from creation until the first activation (start-up tells first show from later ones).
    bool AppWakeup = false;

    // What the program does when the window is shown, activated and asked to close. The first
    // show and the first activation are those while AppWakeup is False.
    std::function<void()> OnFirstShow;
    std::function<void()> OnEveryShow;
    std::function<void()> OnFirstActivate;
    // Returns whether the window may close; without one the window closes.
    std::function<bool()> OnCloseQuery;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
