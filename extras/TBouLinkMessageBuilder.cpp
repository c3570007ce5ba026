/*
 * Turns counting events into announcement texts. Each hook checks its settings in m_settings and
 * compares the event with what TBouLinkAnnounceState remembers. It then fills the tags through the
 * Replace helpers and hands the finished text to Queue, which passes it to the sink. The games
 * hook compares every game count with the counts of its previous call and stores the new counts
 * last. The coin hooks keep one checkpoint per record, plus one coin-in cycle mark and an over
 * flag. The reset hooks clear that memory so the same thresholds can be announced again.
 */
#include "extras/TBouLinkMessageBuilder.h"

#include "core/CaptureRecords.h"
#include "extras/BouLinkAnnounceState.h"
#include "extras/IBouLinkCounterTexts.h"

#include <algorithm>

namespace {
// Takes the text by value, so the caller's string is left untouched, and QString::replace changes
// every occurrence of the tag.
QString Replaced(QString text, const QString& tag, const QString& by) { return text.replace(tag, by); }

// Maps the milestone setting to a game cycle: blagc500G gives 500, blagc1000G gives 1000, and any
// other value gives 1000000, so only multiples of a million would pass the modulo test.
int ArriveCycle(int sendCycle) {
    switch (sendCycle) {
    case blagc500G: return 500;
    case blagc1000G: return 1000;
    default: return 1000000;
    }
}

// Turns the count-down choice into how many games before the last are counted down: index 0 gives
// 10, 1 gives 5, 2 gives 3, and anything else gives 1.
int CountDownLength(int valueIndex) {
    switch (valueIndex) {
    case 0: return 10;
    case 1: return 5;
    case 2: return 3;
    default: return 1;
    }
}

// The remaining-games switches by the remaining count they stand for.
bool RemainSwitchOn(const TBouLinkRemainGames& r, int remaining) {
    // Any remaining count without a switch, such as 250, gives false, so only these six counts can
    // ever be announced.
    switch (remaining) {
    case 500: return r.RemainSend500G;
    case 400: return r.RemainSend400G;
    case 300: return r.RemainSend300G;
    case 200: return r.RemainSend200G;
    case 100: return r.RemainSend100G;
    case 50: return r.RemainSend50G;
    default: return false;
    }
}
} // namespace

// Starts from the initial message settings and an empty announce state; nothing leaves the builder
// until SetSink has been given a sink.
TBouLinkMessageBuilder::TBouLinkMessageBuilder()
    : m_settings(BouLinkInitialMessageSettings()), m_state(std::make_unique<TBouLinkAnnounceState>()) {}

TBouLinkMessageBuilder::~TBouLinkMessageBuilder() = default;

// Without a sink the text is dropped silently.
void TBouLinkMessageBuilder::Queue(const QString& text) {
    if (m_sink)
        m_sink(text);
}

QString TBouLinkMessageBuilder::BouLink_ReplaceCounterTags(const QString& text) const {
    if (!m_texts)
        return text;
    QString out = text;
    // Tag number n maps to index n-1 of the texts, so "[C3]" takes BonusCounterText(2); the coin
    // tag "[C]" is not touched, because no "[Cn]" pattern matches it.
    for (int n = 1; n <= kBouLinkBonusCounters; ++n) {
        out.replace(QStringLiteral("[C%1]").arg(n), m_texts->BonusCounterText(n - 1));
        out.replace(QStringLiteral("[T%1]").arg(n), m_texts->BonusCounterCaption(n - 1));
    }
    return out;
}

QString TBouLinkMessageBuilder::BouLink_ReplaceGamesTag(const QString& text, int value) {
    return Replaced(text, QStringLiteral("[G]"), QString::number(value));
}

QString TBouLinkMessageBuilder::ReplaceCoinsTag(const QString& text, int value) {
    return Replaced(text, QStringLiteral("[C]"), QString::number(value));
}

QString TBouLinkMessageBuilder::ReplaceLimitTag(const QString& text, int value) {
    return Replaced(text, QStringLiteral("[L]"), QString::number(value));
}

void TBouLinkMessageBuilder::BonusMessage(
    int CounterIdx, const std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters>& counters,
    const TBouLinkBonusStartEndMessage& judged) {
    if (CounterIdx == -1) {
        // The judging and not-reached messages name no counter: no tags are replaced.
        if (judged.SendEnabled)
            Queue(judged.SendMessage);
        return;
    }
    // Any other index outside the counters, such as 6 or -2, sends nothing instead of reading past
    // the array.
    if (CounterIdx < 0 || CounterIdx >= kBouLinkBonusCounters)
        return;
    const TBouLinkBonusStartEndMessage& m = counters[std::size_t(CounterIdx)];
    if (m.SendEnabled)
        Queue(BouLink_ReplaceCounterTags(m.SendMessage));
}

void TBouLinkMessageBuilder::BouLink_BonusStartMessage(int CounterIdx) {
    // The start hook pairs the per-counter start messages with the payout-check message, which is
    // the one sent for -1.
    BonusMessage(CounterIdx, m_settings.BonusStartMessage_Counter, m_settings.BonusStartMessage_PayoutCheck);
}

void TBouLinkMessageBuilder::BouLink_BonusEndMessage(int CounterIdx) {
    // The end hook pairs the per-counter end messages with the not-reached message, which is the
    // one sent for -1.
    BonusMessage(CounterIdx, m_settings.BonusEndMessage_Counter, m_settings.BonusEndMessage_UnReadchedThreshold);
}

int TBouLinkMessageBuilder::ChosenGamesCount(const TGamesValue& now, int countType) const {
    // Reads the counts stored by the previous BouLink_GamesMessage call, so it only means "moved"
    // while that call has not yet overwritten them.
    const TGamesValue& last = m_state->BouLastGamesCount;
    switch (countType) {
    case blgctAllStartGames: return last.Total_AllStartGames == now.Total_AllStartGames ? 0 : now.Total_AllStartGames;
    case blgctTotalGames: return last.Total_TotalGames == now.Total_TotalGames ? 0 : now.Total_TotalGames;
    default: return 0;
    }
}

// Every step reads the previous counts, either through ChosenGamesCount or the first-games
// comparison, so storing now into BouLastGamesCount has to stay the last step; moved earlier,
// every count would look unchanged and nothing would be announced.
void TBouLinkMessageBuilder::BouLink_GamesMessage(const TGamesValue& now) {
    const TBouLinkMessageSettings& s = m_settings;

    // 1: chosen game counts between bonuses.
    if (s.GamesMessageBase.SendEnabled && now.NowGames_Games1st != m_state->BouLastGamesCount.NowGames_Games1st) {
        // Example: with slots 100 and 300 and a first-games count of 300, the base message plus
        // slot 300's addition is sent, with "[G]" read as 300.
        const TBouLinkGamesMessageItem& list = s.MessageItem_GamesCount;
        // Only the first ItemCount slots, clamped to the slot array, are searched; when several
        // slots hold the same value, the last one wins.
        const int count = std::clamp(list.ItemCount, 0, kBouLinkListSlots);
        const TBouLinkGamesMessageAddMessage* found = nullptr;
        for (int i = 0; i < count; ++i)
            if (list.SendItem[std::size_t(i)].GamesValue == now.NowGames_Games1st)
                found = &list.SendItem[std::size_t(i)];
        if (found)
            Queue(BouLink_ReplaceGamesTag(s.GamesMessageBase.SendMessage + found->AddMessage, now.NowGames_Games1st));
    }

    // 2, 3: milestones.
    const TBouLinkArriveGames& arrive = s.ArriveGamesMessage;
    if (arrive.SendEnabled) {
        // Example: with SendCycle blagc1000G and a total of 3000 that moved since the last call,
        // 3000 % 1000 is 0 and the message says 3000; an unchanged total gives 0 and is skipped.
        const int g = ChosenGamesCount(now, arrive.CountType);
        if (g > 0 && g % ArriveCycle(arrive.SendCycle) == 0)
            Queue(BouLink_ReplaceGamesTag(arrive.SendMessage, g));
    }

    // 4: the games remaining to the target.
    const TBouLinkRemainGames& r = s.RemainGamesMessage;
    if (r.RemainSendEnabled) {
        const int g = ChosenGamesCount(now, r.CountType);
        if (g > 0) {
            // Example: a target of 3000 and 2700 games give 300 remaining, which is sent only if
            // RemainSend300G is on; past the target the remaining count is negative and nothing is
            // sent.
            const int remaining = r.RemainGamesValue - g;
            if (remaining >= 0 && RemainSwitchOn(r, remaining)) {
                const QString text = BouLink_ReplaceGamesTag(r.RemainSendMessage, remaining);
                // An empty template gives an empty text, which is not queued.
                if (!text.isEmpty())
                    Queue(text);
            }
        }
    }

    // 5: the last game, and the count-down before it.
    if (r.LastSendEnabled) {
        const int g = ChosenGamesCount(now, r.CountType);
        if (g > 0) {
            const int remaining = r.RemainGamesValue - g;
            QString text;
            // Example: with ValueIndex 1, the last five games before the target are counted down,
            // and a remaining count of 3 queues just "3".
            if (r.LastSend_CountDown_Enabled && remaining >= 1 &&
                remaining <= CountDownLength(r.LastSend_CountDown_ValueIndex))
                text = QString::number(remaining); // only the number is spoken
            // At 0 remaining the last-game message is used, with "[G]" set to the target itself;
            // the count-down needs at least 1 remaining, so the two cases never both apply.
            if (remaining == 0)
                text = BouLink_ReplaceGamesTag(r.LastSendMessage, r.RemainGamesValue);
            if (!text.isEmpty())
                Queue(text);
        }
    }

    // 6.
    m_state->BouLastGamesCount = now;
}

void TBouLinkMessageBuilder::UpdateCoinCount(TBouLinkCoinRecord record, int CoinCount) {
    // The record's enum value indexes the settings, the threshold lists and the checkpoints alike.
    const std::size_t k = std::size_t(record);
    const TBouLinkUpdateCoins& message = m_settings.UpdateCoinsMessage[k];
    if (!message.UpdateCoinsSendEnabled)
        return;
    // Only a threshold reached exactly counts; the list is ascending, so the walk ends at the
    // first value above the count.
    const TBouLinkCoinsMessageAddMessage* match = nullptr;
    for (const TBouLinkCoinsMessageAddMessage& slot : m_settings.MessageItem_Coin[k].SendItem) {
        if (slot.CoinsValue > CoinCount)
            break;
        if (slot.CoinsValue == CoinCount) {
            match = &slot;
            break;
        }
    }
    if (!match)
        return;
    // Each record keeps the last threshold it announced, so the same threshold reached again while
    // the count hovers at it sends nothing.
    std::int32_t& checkPoint = m_state->CheckPointValue[k];
    if (match->CoinsValue == checkPoint)
        return;
    // The continuous total falls and rises within one run: only a threshold above the last one
    // announced is news.
    if (record == TBouLinkCoinRecord::NowContinuousCoin && match->CoinsValue < checkPoint)
        return;
    // For the highest and best-holding records, a threshold below the checkpoint is still
    // announced and becomes the new checkpoint. Example: with thresholds 1000 and 2000 and a
    // checkpoint of 2000, a count of 1000 announces 1000.
    checkPoint = match->CoinsValue;
    Queue(ReplaceCoinsTag(message.UpdateCoinsSendBaseMessage + match->AddMessage, match->CoinsValue));
}

void TBouLinkMessageBuilder::BouLink_UpdateCoinCount_TotalCoinIn(int TotalCoinInCount) {
    const TBouLinkUpdateTotalCoinIn& c = m_settings.UpdateLimitTotalCoinIn;

    // 1: every 1000 or 3000 coins; a jump over several multiples gives one message.
    if (c.CycleSendEnabled) {
        // Index 0 gives a 1000-coin cycle, and any other index gives 3000.
        const int cycle = c.CycleCountIndex == 0 ? 1000 : 3000;
        std::int32_t& due = m_state->UpdateLimitTotalCoinInCheckPointValue;
        // A zero mark, as after construction or BouLink_CountReset, restarts at the first cycle.
        if (due <= 0)
            due = cycle;
        if (TotalCoinInCount >= due) {
            // Rounds down to the last multiple passed. Example: with a cycle of 1000, a count of
            // 3500 announces 3000 and sets the next mark to 4000, so a count of 3999 afterwards
            // stays quiet.
            const int reached = cycle * (TotalCoinInCount / cycle);
            Queue(ReplaceCoinsTag(c.CycleSendMessage, reached));
            due = reached + cycle;
        }
    }

    // 2: the count-down to the coin-in limit.
    if (c.CountDownSendEnabled) {
        const int limit = c.LimitTotalCoinInCount;
        const int period = c.LimitNoticePeriodCount;
        bool& over = m_state->UpdateLimitTotalCoinInCheckLimitOver;
        // Falling back to the limit or below re-arms the over message.
        if (TotalCoinInCount <= limit)
            over = false;
        // Below the notice window nothing is said, and this return ends the whole hook, which is
        // why the cycle step comes first. Example: with a limit of 30000 and a period of 30, a
        // count of 29969 is silent and 29970 says 30.
        if (TotalCoinInCount < limit - period)
            return;
        if (TotalCoinInCount < limit) {
            Queue(ReplaceCoinsTag(c.CountDownSendMessage, limit - TotalCoinInCount));
            over = false;
        } else if (TotalCoinInCount == limit) {
            // The exact-limit message is sent on every call at the limit, since reaching it sets
            // no flag.
            Queue(ReplaceLimitTag(c.LimitJustMessage, limit));
        } else {
            const QString text = ReplaceLimitTag(c.LimitOverMessage, limit);
            // Only the first count above the limit sends the over message; later counts above it
            // stay silent until the count drops back to the limit.
            if (!over)
                Queue(text);
            over = true;
        }
    }
}

void TBouLinkMessageBuilder::BouLink_CountReset() {
    // Zeroing the stored game counts makes the next games call see every nonzero count as moved.
    TGamesValue& last = m_state->BouLastGamesCount;
    last.Total_AllStartGames = 0;
    last.Total_TotalGames = 0;
    last.NowGames_Games1st = 0;
    last.NowGames_Games2nd = 0;
    // Clearing the checkpoints lets every coin threshold be announced again, and a zero cycle mark
    // restarts the coin-in cycle at its first multiple.
    m_state->CheckPointValue.fill(0);
    m_state->UpdateLimitTotalCoinInCheckPointValue = 0;
}

void TBouLinkMessageBuilder::BouLink_CountReset_OnlyNowContinuousCoinCount() {
    // Only the continuous record's checkpoint is cleared, so its thresholds, which otherwise block
    // anything lower, can be announced from the lowest again.
    m_state->CheckPointValue[std::size_t(TBouLinkCoinRecord::NowContinuousCoin)] = 0;
}
