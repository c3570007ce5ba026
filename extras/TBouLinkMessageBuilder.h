#pragma once

#include "core/CaptureTypes.h"
#include "extras/BouLinkTypes.h"

#include <functional>
#include <memory>

class IBouLinkCounterTexts;
struct TBouLinkAnnounceState;

// The announcements of counting events: each hook takes the user's template for its event,
// checks whether the event is one to announce, fills in the tags and hands the text on, and
// remembers what it announced so that the same announcement is not spoken twice. Whether the
// link is on is the caller's business: a hook called here always does its work.
//
// Tags: "[C1]" … "[C6]" the text bonus counter n shows, "[T1]" … "[T6]" its caption, "[G]" a
// game count, "[C]" a coin count, "[L]" the coin-in limit. Every occurrence is replaced,
// matching exactly.
class TBouLinkMessageBuilder {
public:
    using TSink = std::function<void(const QString&)>;

    TBouLinkMessageBuilder();
    ~TBouLinkMessageBuilder();

    // Where the texts of the counter tags come from (null: the tags stay). Not owned.
    void SetCounterTexts(const IBouLinkCounterTexts* texts) { m_texts = texts; }
    // Where the finished texts go (the send queue).
    void SetSink(TSink sink) { m_sink = std::move(sink); }

    const TBouLinkMessageSettings& Settings() const { return m_settings; }
    TBouLinkMessageSettings& Settings() { return m_settings; }
    // extras/BouLinkAnnounceState.h
    const TBouLinkAnnounceState& State() const { return *m_state; }

    // ---- Hooks ----
    // CounterIdx 0..5: a bonus counted at once on that counter; -1: a bonus whose counter is
    // judged at its end (start), or whose judgment reached no counter (end). Anything else:
    // nothing.
    void BouLink_BonusStartMessage(int CounterIdx);
    void BouLink_BonusEndMessage(int CounterIdx);
    // At every counted game start, with the advanced game counts.
    void BouLink_GamesMessage(const TGamesValue& BouNowGamesCount);
    void BouLink_UpdateCoinCount_HighestTotalCoin(int CoinCount) {
        UpdateCoinCount(TBouLinkCoinRecord::HighestTotalCoin, CoinCount);
    }
    void BouLink_UpdateCoinCount_BestHoldingCoin(int CoinCount) {
        UpdateCoinCount(TBouLinkCoinRecord::BestHoldingCoin, CoinCount);
    }
    void BouLink_UpdateCoinCount_NowContinuousCoin(int CoinCount) {
        UpdateCoinCount(TBouLinkCoinRecord::NowContinuousCoin, CoinCount);
    }
    void BouLink_UpdateCoinCount_TotalCoinIn(int TotalCoinInCount);
    // Forgets the last games, the coin thresholds and the coin-in cycle (not the over flag).
    void BouLink_CountReset();
    // Forgets the continuous-coin threshold (a continuous total ended).
    void BouLink_CountReset_OnlyNowContinuousCoinCount();

    // ---- Tags ----
    QString BouLink_ReplaceCounterTags(const QString& text) const;
    static QString BouLink_ReplaceGamesTag(const QString& text, int value);
    static QString ReplaceCoinsTag(const QString& text, int value);
    static QString ReplaceLimitTag(const QString& text, int value);

    // The game count a games record looks at: the total starts (0) or total games (1) count,
    // 0 when it did not move since the previous call or for any other type.
    int ChosenGamesCount(const TGamesValue& now, int countType) const;

private:
    void UpdateCoinCount(TBouLinkCoinRecord record, int CoinCount);
    void Queue(const QString& text);
    void BonusMessage(int CounterIdx, const std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters>& counters,
                      const TBouLinkBonusStartEndMessage& judged);

    TBouLinkMessageSettings m_settings;
    // Held apart so that this header does not need the records.
    std::unique_ptr<TBouLinkAnnounceState> m_state;
    const IBouLinkCounterTexts* m_texts = nullptr;
    TSink m_sink;
};
