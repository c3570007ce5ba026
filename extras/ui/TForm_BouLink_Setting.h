#pragma once

#include "extras/IBouLinkView.h"
#include "extras/TBouLinkController.h"

#include <QMainWindow>

#include <array>

class IBouLinkCounterTexts;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFPBouLink_MessageList;
class TFPBouLink_Sub_SendItem;
class TForm_BouLink_MessageSendLog;
struct TBouLinkSettingValues;

// The window "棒読みちゃん連携": where the user sets up the link to 棒読みちゃん, switches it on
// and off, and writes the message templates and threshold lists of the counting events. It owns
// the running link (the queue, the sends and the hooks the counting engine calls) and the
// speech-link settings document. Created once at start-up, it lives until exit.
//
// Pages show the stored message settings when their tab is clicked and store what was changed
// only when the page's "適用" is pressed. The link settings of the first page are read at every
// send.
class TForm_BouLink_Setting : public QMainWindow, public IBouLinkView {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 660;
    static constexpr int kClientHeight = 540;

    // sendLog: the send-log window; texts: the main window's bonus counters for the counter tags.
    // Both outlive the window.
    explicit TForm_BouLink_Setting(TForm_BouLink_MessageSendLog* sendLog, const IBouLinkCounterTexts* texts,
                                   QWidget* parent = nullptr);
    ~TForm_BouLink_Setting() override;

    TBouLinkController& Link() { return *m_link; }
    bool BouLinkEnabled() const { return m_link->BouLinkEnabled(); }

    // ---- The link ----
    void SetBouLinkEnabled(bool value) { m_link->SetBouLinkEnabled(value); }
    void Button_BouLink_LinkStartEndClick() { m_link->Button_BouLink_LinkStartEndClick(); }
    // Queues "棒読みちゃん読み上げテスト", whatever the link's state.
    void Button_BouLink_LinkTestClick();
    void BouLink_MessageQueueAdd(const QString& Msg) { m_link->BouLink_MessageQueueAdd(Msg); }

    // ---- Hooks of the counting engine ----
    void BouLink_BonusStartMessage(int CounterIdx) { m_link->BouLink_BonusStartMessage(CounterIdx); }
    void BouLink_BonusEndMessage(int CounterIdx) { m_link->BouLink_BonusEndMessage(CounterIdx); }
    void BouLink_GamesMessage(const TGamesValue& g) { m_link->BouLink_GamesMessage(g); }
    void BouLink_UpdateCoinCount_HighestTotalCoin(int v) { m_link->BouLink_UpdateCoinCount_HighestTotalCoin(v); }
    void BouLink_UpdateCoinCount_BestHoldingCoin(int v) { m_link->BouLink_UpdateCoinCount_BestHoldingCoin(v); }
    void BouLink_UpdateCoinCount_NowContinuousCoin(int v) { m_link->BouLink_UpdateCoinCount_NowContinuousCoin(v); }
    void BouLink_UpdateCoinCount_TotalCoinIn(int v) { m_link->BouLink_UpdateCoinCount_TotalCoinIn(v); }
    void BouLink_CountReset() { m_link->BouLink_CountReset(); }
    void BouLink_CountReset_OnlyNowContinuousCoinCount() { m_link->BouLink_CountReset_OnlyNowContinuousCoinCount(); }

    // ---- The settings document ----
    // The document of the settings and controls in force (the play-data part "BouLink.data").
    bool BouLinkSetting_DetailToStream(QByteArray& SaveSettingStream) const;
    // Reads a document into the settings and the controls; the link's recorded state goes into
    // tempBouLinkStatusEnabled and the link is not switched. False when the bytes are no
    // document: nothing changes, errorText says why.
    bool BouLinkSetting_StreamToDetail(const QByteArray& LoadSettingStream, QString* errorText = nullptr);
    // A settings file of the user (full path); the link is not switched.
    bool BouLinkSetting_LoadFromFile(const QString& LoadFileName, QString* errorText = nullptr);
    // Saved under the name with its extension made ".BouLinkSetting".
    bool BouLinkSetting_SaveToFile(const QString& SaveFileName, QString* errorText = nullptr);
    // The play-data part: the settings load, and when the document records the link as on, the
    // link restarts and announces itself. A link that would then be on starts only towards the
    // loopback address or the host configured on this computer; otherwise it stays off and the
    // status line says why. False when the bytes are no document (nothing changes).
    bool BouLinkSetting_LoadFromMemoryStream(const QByteArray& LoadMemoryStream);
    bool tempBouLinkStatusEnabled = false;

    // The menu "設定ファイル".
    void Action_LoadBouLinkSettingExecute();
    void Action_SaveBouLinkSettingExecute();

    // ---- Pages: loaders (the tab clicks) and "適用" ----
    void TabItem1_BouLinkClick();
    void TabItem2_GameCountClick();
    void TabItem2_GameCount_Sub1_GamesMessageClick();
    void TabItem2_GameCount_Sub2_ArriveGamesClick();
    void TabItem3_BonusStartEndClick();
    void TabItem3_BonusStartEnd_Sub1_BonusStartClick();
    void TabItem3_BonusStartEnd_Sub2_BonusEndClick();
    void TabItem4_CoinCountClick();
    // record: TBouLinkCoinRecord.
    void TabItem4_CoinCount_CoinRecordClick(int record);
    void TabItem4_CoinCount_Sub4_TotalCoinInClick();

    void Button_BonusStart_SettingWriteClick();
    void Button_BonusEnd_SettingWriteClick();
    void Button_GamesMessage_SettingWriteClick();
    void Button_GamesCount_ArriveGames_SettingWriteClick();
    void Button_CoinCount_CoinRecord_SettingWriteClick(int record);
    void Button_CoinCount_Sub4_TotalCoinIn_SettingWriteClick();

    // ---- IBouLinkView ----
    TBouLinkConnection BouLinkConnection() const override;
    void ShowBouLinkEnabled(bool enabled) override;
    void SetBouLinkStatusText(const QString& text) override;
    void BouLink_SetActionLog(const QString& text) override;
    void SendMessageLogAdd(const QString& message) override;
    void ShowSendFailure(const QString& caption, const QString& text) override;

    // ---- Controls ----
    QAction* Action_LoadBouLinkSetting = nullptr;
    QAction* Action_SaveBouLinkSetting = nullptr;
    QTabWidget* TabControl_BouLink = nullptr;
    QTabWidget* TabControl_GameCount = nullptr;
    QTabWidget* TabControl_BonusStartEnd = nullptr;
    QTabWidget* TabControl_CoinCount = nullptr;
    QLabel* Label_info_NeedButton = nullptr;
    QLabel* Label_BouLink_NowStatus_Status = nullptr;
    QLabel* Label_BouLink_NowStatus_ActionLog = nullptr;

    // Page 1.
    QComboBox* PopupBox_BouLink_LinkType = nullptr;
    QLineEdit* Edit_BouLink_VoiceID = nullptr;
    QSpinBox* NumberBox_BouLink_Volume = nullptr;
    QPushButton* Button_BouLink_LinkStartEnd = nullptr;
    QPushButton* Button_BouLink_LinkTest = nullptr;
    QGroupBox* GroupBox_BouLink_Socket = nullptr;
    QLineEdit* Edit_BouLink_Socket_LinkHost = nullptr;
    QSpinBox* NumberBox_BouLink_Socket_LinkPort = nullptr;
    QGroupBox* GroupBox_BouLink_HTTP = nullptr;
    QLineEdit* Edit_BouLink_HTTP_LinkHost = nullptr;
    QSpinBox* NumberBox_BouLink_HTTP_LinkPort = nullptr;
    QPlainTextEdit* Memo_BouLink_MessageQueue = nullptr;

    // Page 2.
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_GamesMessage = nullptr;
    TFPBouLink_MessageList* MessageList_GamesMessage = nullptr;
    QPushButton* Button_GamesMessage_SettingWrite = nullptr;
    QComboBox* PopupBox_GamesCount_ArriveGames_CountType = nullptr;
    QComboBox* PopupBox_GamesCount_ArriveGames_SendCycle = nullptr;
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_GamesCount_ArriveGames = nullptr;
    QComboBox* PopupBox_GamesCount_RemainGames_CountType = nullptr;
    QSpinBox* NumberBox_GamesCount_RemainGames_Value = nullptr;
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_GamesCount_RemainGames = nullptr;
    std::array<QCheckBox*, 6> Switch_GamesCount_RemainGames{}; // 500G, 400G … 50G
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_GamesCount_LastGames = nullptr;
    QCheckBox* Switch_GamesCount_LastGames_CountDown = nullptr;
    QComboBox* ComboBox_GamesCount_LastGames_CountDownValue = nullptr;
    QPushButton* Button_GamesCount_ArriveGames_SettingWrite = nullptr;

    // Page 3.
    std::array<TFPBouLink_Sub_SendItem*, 6> FPBouLink_Sub_SendItem_BonusStart_Counter{};
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_BonusStart_PayoutCheck = nullptr;
    QPushButton* Button_BonusStart_SettingWrite = nullptr;
    std::array<TFPBouLink_Sub_SendItem*, 6> FPBouLink_Sub_SendItem_BonusEnd_Counter{};
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_BonusEnd_PayoutCheck_UnreachedThreshold = nullptr;
    QPushButton* Button_BonusEnd_SettingWrite = nullptr;

    // Page 4, the three coin records by TBouLinkCoinRecord, then the coin-in page.
    std::array<TFPBouLink_Sub_SendItem*, 3> FPBouLink_Sub_SendItem_Update{};
    std::array<TFPBouLink_MessageList*, 3> MessageList_CoinCount{};
    std::array<QPushButton*, 3> Button_CoinCount_Update_SettingWrite{};
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_CoinCount_TotalCoinInCount_Cycle = nullptr;
    QComboBox* PopupBox_CoinCount_TotalCoinIn_Cycle = nullptr;
    TFPBouLink_Sub_SendItem* FPBouLink_Sub_SendItem_CoinCount_LimitCountDown = nullptr;
    QSpinBox* NumberBox_CoinCount_LimitTotalCoinIn = nullptr;
    QSpinBox* NumberBox_CoinCount_LimitNoticePeriod = nullptr;
    QLineEdit* Edit_CoinCount_LimitJustMessage = nullptr;
    QLineEdit* Edit_CoinCount_LimitOverMessage = nullptr;
    QPushButton* Button_CoinCount_Sub4_TotalCoinIn_SettingWrite = nullptr;

private:
    QWidget* BuildLinkPage();
    QWidget* BuildGamesPage();
    QWidget* BuildBonusPage();
    QWidget* BuildCoinPage();
    QWidget* BuildBonusSubPage(bool start);
    QWidget* BuildCoinRecordSubPage(int record);
    QWidget* BuildCoinInSubPage();
    void ConnectTabClicks();
    void ShowNote(bool shown);
    // Test buttons: the line's text, tags filled, sent at once through the socket link.
    void SendTest(const QString& text);
    void SendBonusLineTest(const TFPBouLink_Sub_SendItem* line);
    void SendListLineTest(const TFPBouLink_Sub_SendItem* line, const TFPBouLink_MessageList* list, int noRowValue,
                          bool coins);
    // The link settings and every message setting as a document's values, and back.
    TBouLinkSettingValues CurrentValues() const;
    void ApplyValues(const TBouLinkSettingValues& values);
    void LoadAllPages();
    // The first page's hosts as the user set them on this computer (typed or from a file).
    void RememberConfiguredHosts();

    TForm_BouLink_MessageSendLog* m_sendLog;
    TBouLinkController* m_link = nullptr;
    TBouLinkConnection m_configuredHere;
};
