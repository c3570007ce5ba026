/*
 * Default contents of the speech-link settings: numbered threshold lists and initial message
 * templates. Every send switch set here is off, so nothing is announced until one is switched on.
 */
#include "extras/BouLinkTypes.h"

namespace {
// step, 2 × step … 20 × step with empty add messages.
template <typename List, typename Slot> List NumberedList(std::int32_t Slot::*value, int step) {
    List list;
    list.ItemCount = kBouLinkDefaultRows;
    for (int i = 0; i < kBouLinkDefaultRows; ++i)
        list.SendItem[std::size_t(i)].*value = (i + 1) * step;
    return list;
}
} // namespace

TBouLinkGamesMessageItem BouLinkDefaultGamesList() {
    return NumberedList<TBouLinkGamesMessageItem>(&TBouLinkGamesMessageAddMessage::GamesValue, 100);
}

TBouLinkCoinsMessageItem BouLinkDefaultCoinsList() {
    return NumberedList<TBouLinkCoinsMessageItem>(&TBouLinkCoinsMessageAddMessage::CoinsValue, 1000);
}

QString BouLinkDefaultBonusStartMessage(int n) {
    // The apostrophe tells the speech program where the accent falls.
    return QStringLiteral("[C%1]回目の[T%1]、スタ'ートです。").arg(n);
}

QString BouLinkDefaultBonusEndMessage(int n) { return QStringLiteral("[T%1]終了しました。").arg(n); }

TBouLinkMessageSettings BouLinkInitialMessageSettings() {
    TBouLinkMessageSettings s;
    // n runs from 1 so each message numbers itself with its counter; the array index is n - 1.
    for (int n = 1; n <= kBouLinkBonusCounters; ++n) {
        s.BonusStartMessage_Counter[std::size_t(n - 1)] = {false, BouLinkDefaultBonusStartMessage(n)};
        s.BonusEndMessage_Counter[std::size_t(n - 1)] = {false, BouLinkDefaultBonusEndMessage(n)};
    }
    s.BonusStartMessage_PayoutCheck = {false, QStringLiteral("ボ'ーナス/スタ'ートです。枚数判断を開始しました。")};
    s.BonusEndMessage_UnReadchedThreshold = {
        false, QStringLiteral("ボ'ーナス終了しました。獲得枚数が条件に達しませんでした。")};
    s.GamesMessageBase = {false, QStringLiteral("現在[G]ゲーム目。")};
    s.MessageItem_GamesCount = BouLinkDefaultGamesList();
    // Counts total games and announces every 1000.
    s.ArriveGamesMessage = {false, blgctTotalGames, blagc1000G, QStringLiteral("現在トータル[G]ゲーム目です。")};

    TBouLinkRemainGames& r = s.RemainGamesMessage;
    r.CountType = blgctTotalGames;
    r.RemainGamesValue = 3000;
    r.RemainSendMessage = QStringLiteral("残り[G]ゲームです。");
    r.LastSendMessage = QStringLiteral("このゲームが最終ゲームです。");
    // Index 1 is the five-count count-down.
    r.LastSend_CountDown_ValueIndex = 1;

    const QString coinMessages[kBouLinkCoinRecords] = {
        QStringLiteral("最高差枚数が[C]枚を超えました。"),
        QStringLiteral("最高手持ち枚数が[C]枚を超えました。"),
        QStringLiteral("継続枚数が[C]枚を超えました。"),
    };
    for (int k = 0; k < kBouLinkCoinRecords; ++k) {
        s.UpdateCoinsMessage[std::size_t(k)] = {false, coinMessages[k]};
        // Each coin record gets its own copy of the default coin list.
        s.MessageItem_Coin[std::size_t(k)] = BouLinkDefaultCoinsList();
    }

    TBouLinkUpdateTotalCoinIn& c = s.UpdateLimitTotalCoinIn;
    c.CycleSendMessage = QStringLiteral("投入枚数が[C]枚を超えました。");
    // Index 1 sends the cycle message every 3000 coins.
    c.CycleCountIndex = 1;
    c.CountDownSendMessage = QStringLiteral("残り[C]枚です。");
    c.LimitTotalCoinInCount = 30000;
    c.LimitNoticePeriodCount = 30;
    c.LimitJustMessage = QStringLiteral("投入枚数が規定枚数になりました。");
    c.LimitOverMessage = QStringLiteral("規定枚数をオーバーしました。");
    return s;
}
