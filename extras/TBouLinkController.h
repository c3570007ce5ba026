#pragma once

#include "extras/BouLinkTypes.h"
#include "extras/TBouLinkMessageBuilder.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

class IBouLinkCounterTexts;
class IBouLinkView;
class TBouLinkSender;

// The speech link as it runs: whether it is on, the send queue (at most five messages, what does
// not fit is lost), the 500 ms tick that sends one message at a time, the counting-event hooks
// and the report of every send. A send never holds the user-interface thread: it goes out in
// the background, one at a time; the next message waits until the one under way is done or has
// failed, which a silent host makes it do within the 2 s time-out. A failed send switches the
// link off and says so once; the messages still waiting are then dropped tick by tick.
class TBouLinkController : public QObject {
    Q_OBJECT
public:
    // view: the settings window (outlives the controller).
    explicit TBouLinkController(IBouLinkView* view, QObject* parent = nullptr);
    ~TBouLinkController() override;

    TBouLinkMessageBuilder& Messages() { return m_messages; }
    const TBouLinkMessageBuilder& Messages() const { return m_messages; }
    void SetCounterTexts(const IBouLinkCounterTexts* texts) { m_messages.SetCounterTexts(texts); }
    TBouLinkSender& Sender() { return *m_sender; }

    // ---- Link state ----
    bool BouLinkEnabled() const { return workBouLinkEnabled; }
    void SetBouLinkEnabled(bool value);
    // Toggles the link; switched on, it announces itself in the words of its link type.
    void Button_BouLink_LinkStartEndClick();

    // ---- Queue ----
    // Appends the message when fewer than five wait; otherwise it is dropped without a word.
    // The link's state does not matter here.
    void BouLink_MessageQueueAdd(const QString& Msg);
    const QStringList& BouSendMessageQueueList() const { return m_queue; }
    void ClearQueue() { m_queue.clear(); }
    // One tick: the oldest message is sent while the link is on (it waits while a send is under
    // way) and discarded while it is off.
    void Timer_BouLinkMessageSendTimer();
    QTimer& SendTimer() { return Timer_BouLinkMessageSend; }

    // ---- Sending ----
    // Sends one message outside the queue (the settings window's test buttons, which use the
    // socket link whatever the link type); nothing while the link is off. Behind a send under
    // way it waits; a newer one replaces it.
    void BouLink_SendMessage_Socket(const QString& text);
    void BouLink_SendMessage_HTTP(const QString& text);
    bool SendInFlight() const;

    // ---- Hooks of the counting engine; nothing while the link is off ----
    void BouLink_BonusStartMessage(int CounterIdx) {
        WhenOn(&TBouLinkMessageBuilder::BouLink_BonusStartMessage, CounterIdx);
    }
    void BouLink_BonusEndMessage(int CounterIdx) {
        WhenOn(&TBouLinkMessageBuilder::BouLink_BonusEndMessage, CounterIdx);
    }
    void BouLink_GamesMessage(const TGamesValue& BouNowGamesCount) {
        if (workBouLinkEnabled)
            m_messages.BouLink_GamesMessage(BouNowGamesCount);
    }
    void BouLink_UpdateCoinCount_HighestTotalCoin(int CoinCount) {
        WhenOn(&TBouLinkMessageBuilder::BouLink_UpdateCoinCount_HighestTotalCoin, CoinCount);
    }
    void BouLink_UpdateCoinCount_BestHoldingCoin(int CoinCount) {
        WhenOn(&TBouLinkMessageBuilder::BouLink_UpdateCoinCount_BestHoldingCoin, CoinCount);
    }
    void BouLink_UpdateCoinCount_NowContinuousCoin(int CoinCount) {
        WhenOn(&TBouLinkMessageBuilder::BouLink_UpdateCoinCount_NowContinuousCoin, CoinCount);
    }
    void BouLink_UpdateCoinCount_TotalCoinIn(int TotalCoinInCount) {
        WhenOn(&TBouLinkMessageBuilder::BouLink_UpdateCoinCount_TotalCoinIn, TotalCoinInCount);
    }
    // The resets work whatever the link's state.
    void BouLink_CountReset() { m_messages.BouLink_CountReset(); }
    void BouLink_CountReset_OnlyNowContinuousCoinCount() { m_messages.BouLink_CountReset_OnlyNowContinuousCoinCount(); }

signals:
    // A send ended: done (the message reached the speech program) or not.
    void sendFinished(const QString& message, bool done);

private:
    void WhenOn(void (TBouLinkMessageBuilder::*hook)(int), int value) {
        if (workBouLinkEnabled)
            (m_messages.*hook)(value);
    }
    struct TPendingSend {
        TBouLinkLinkType kind;
        QString text;
    };
    void Send(TBouLinkLinkType kind, const QString& text);
    void StartSend(const TPendingSend& send);
    void SenderFinished(bool done, const QString& reason);
    void SendFailed(const QString& reason);

    IBouLinkView* m_view;
    TBouLinkMessageBuilder m_messages;
    TBouLinkSender* m_sender;
    QTimer Timer_BouLinkMessageSend;
    QStringList m_queue;
    bool workBouLinkEnabled = false;
    // Counts the times the link was switched on: a send that fails after the user switched the
    // link off (and perhaps on again) is no failure of the link in force.
    int m_linkSession = 0;
    std::optional<TPendingSend> m_inFlight;
    int m_inFlightSession = 0;
    std::optional<TPendingSend> m_waiting;
};
