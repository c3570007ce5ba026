#include "extras/TBouLinkSettingDocument.h"

#include "core/TSettingsDocument.h"
#include "extras/BouLinkRequests.h"

#include <algorithm>

namespace {
const QString kRoot = QStringLiteral("BouLinkSetting");
const QString kGeneral = QStringLiteral("General");
const QString kLink = QStringLiteral("BouyomiChanLink");
const QString kBonusStart = QStringLiteral("BonusStart");
const QString kBonusEnd = QStringLiteral("BonusEnd");
const QString kGames = QStringLiteral("GamesMessage");
const QString kArrive = QStringLiteral("ArriveGames");
const QString kRemain = QStringLiteral("RemainLastGames");
const QString kCycle = QStringLiteral("LimitTotalCoinIn");
const QString kCountDown = QStringLiteral("LimitTotalCoinInCountDown");

// The sections of the coin records as written, by TBouLinkCoinRecord.
const QString kCoinSections[kBouLinkCoinRecords] = {
    QStringLiteral("HighestTotalCoin"), QStringLiteral("BestHoldingCoin"), QStringLiteral("NowContinuousCoin")};
// The same records in documents of version 100 and older.
const QString kOldCoinSections[kBouLinkCoinRecords] = {
    QStringLiteral("HighestTotalCoin"), QStringLiteral("BestHoldingCoin"), QStringLiteral("BestContinuousCoin")};
// Some documents name the highest coin difference so; where it is there it is read.
const QString kBestTotalCoin = QStringLiteral("BestTotalCoin");
// What a missing base message reads as.
const QString kCoinBaseMessages[kBouLinkCoinRecords] = {QStringLiteral("最高差枚数が[C]枚を超えました。"),
                                                        QStringLiteral("手持ち枚数が[C]枚を超えました。"),
                                                        QStringLiteral("継続枚数が[C]枚を超えました。")};

QString Key(const char* pattern, int n) { return QString::fromLatin1(pattern).arg(n); }

// A count type or milestone cycle: 0 or 1, anything else 1.
int ZeroOrOne(int value) { return value == 0 || value == 1 ? value : 1; }

void WriteLink(TSettingsDocument& doc, const TBouLinkSettingValues& v) {
    const TBouLinkConnection& l = v.Link;
    doc.writeInteger(kLink, QStringLiteral("LinkType"), l.LinkType);
    doc.writeString(kLink, QStringLiteral("VoiceID"), l.VoiceID);
    doc.writeInteger(kLink, QStringLiteral("Volume"), l.Volume);
    doc.writeString(kLink, QStringLiteral("LinkHost"), l.LinkHost);
    doc.writeInteger(kLink, QStringLiteral("LinkPort"), l.LinkPort);
    doc.writeString(kLink, QStringLiteral("LinkHost_HTTP"), l.LinkHost_HTTP);
    doc.writeInteger(kLink, QStringLiteral("LinkPort_HTTP"), l.LinkPort_HTTP);
    doc.writeBool(kLink, QStringLiteral("BouLinkStatusEnabled"), v.BouLinkStatusEnabled);
}

void ReadLink(const TSettingsDocument& doc, TBouLinkSettingValues& v) {
    TBouLinkConnection& l = v.Link;
    // The page's controls hold these within their ranges.
    l.LinkType = std::clamp(doc.readInteger(kLink, QStringLiteral("LinkType"), bllSocket), 0, 1);
    l.VoiceID = doc.readString(kLink, QStringLiteral("VoiceID"));
    if (!IsValidBouLinkVoiceId(l.VoiceID))
        l.VoiceID.clear();
    l.Volume = std::clamp(doc.readInteger(kLink, QStringLiteral("Volume"), 100), kBouLinkVolumeMin, kBouLinkVolumeMax);
    l.LinkHost = doc.readString(kLink, QStringLiteral("LinkHost"), QStringLiteral("localhost"));
    l.LinkPort =
        std::clamp(doc.readInteger(kLink, QStringLiteral("LinkPort"), 50001), kBouLinkPortMin, kBouLinkPortMax);
    l.LinkHost_HTTP = doc.readString(kLink, QStringLiteral("LinkHost_HTTP"), QStringLiteral("localhost"));
    l.LinkPort_HTTP =
        std::clamp(doc.readInteger(kLink, QStringLiteral("LinkPort_HTTP"), 50080), kBouLinkPortMin, kBouLinkPortMax);
    v.BouLinkStatusEnabled = doc.readBool(kLink, QStringLiteral("BouLinkStatusEnabled"), false);
}

void WriteBonus(TSettingsDocument& doc, const QString& section,
                const std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters>& counters, const QString& judged,
                const TBouLinkBonusStartEndMessage& judgedMessage) {
    for (int n = 1; n <= kBouLinkBonusCounters; ++n) {
        const TBouLinkBonusStartEndMessage& m = counters[std::size_t(n - 1)];
        doc.writeBool(section, Key("Counter%1SendEnabled", n), m.SendEnabled);
        doc.writeString(section, Key("Counter%1SendMessage", n), m.SendMessage);
    }
    doc.writeBool(section, judged + QStringLiteral("SendEnabled"), judgedMessage.SendEnabled);
    doc.writeString(section, judged + QStringLiteral("SendMessage"), judgedMessage.SendMessage);
}

void ReadBonus(const TSettingsDocument& doc, const QString& section,
               std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters>& counters,
               QString (*defaultMessage)(int), const QString& judged, TBouLinkBonusStartEndMessage& judgedMessage,
               const QString& judgedDefault) {
    for (int n = 1; n <= kBouLinkBonusCounters; ++n) {
        TBouLinkBonusStartEndMessage& m = counters[std::size_t(n - 1)];
        m.SendEnabled = doc.readBool(section, Key("Counter%1SendEnabled", n), false);
        m.SendMessage = doc.readString(section, Key("Counter%1SendMessage", n), defaultMessage(n));
    }
    judgedMessage.SendEnabled = doc.readBool(section, judged + QStringLiteral("SendEnabled"), false);
    judgedMessage.SendMessage = doc.readString(section, judged + QStringLiteral("SendMessage"), judgedDefault);
}

void WriteGames(TSettingsDocument& doc, const TBouLinkMessageSettings& s) {
    doc.writeBool(kGames, QStringLiteral("SendEnabled"), s.GamesMessageBase.SendEnabled);
    doc.writeString(kGames, QStringLiteral("SendMessage"), s.GamesMessageBase.SendMessage);
    const TBouLinkGamesMessageItem& list = s.MessageItem_GamesCount;
    const int count = std::clamp(list.ItemCount, 0, kBouLinkListSlots);
    doc.writeInteger(kGames, QStringLiteral("ItemCount"), count);
    for (int i = 0; i < count; ++i) {
        doc.writeInteger(kGames, Key("MessageItem%1_Games", i), list.SendItem[std::size_t(i)].GamesValue);
        doc.writeString(kGames, Key("MessageItem%1_Text", i), list.SendItem[std::size_t(i)].AddMessage);
    }
}

void ReadGames(const TSettingsDocument& doc, TBouLinkMessageSettings& s) {
    s.GamesMessageBase.SendEnabled = doc.readBool(kGames, QStringLiteral("SendEnabled"), false);
    s.GamesMessageBase.SendMessage =
        doc.readString(kGames, QStringLiteral("SendMessage"), QStringLiteral("現在[G]ゲーム目。"));
    TBouLinkGamesMessageItem& list = s.MessageItem_GamesCount;
    list = TBouLinkGamesMessageItem{};
    list.ItemCount = std::clamp(doc.readInteger(kGames, QStringLiteral("ItemCount"), 0), 0, kBouLinkListSlots);
    for (int i = 0; i < kBouLinkListSlots; ++i) {
        const int games = doc.readInteger(kGames, Key("MessageItem%1_Games", i), -1);
        if (games > 0)
            list.SendItem[std::size_t(i)] = {games, doc.readString(kGames, Key("MessageItem%1_Text", i))};
    }
}

void WriteArriveAndRemain(TSettingsDocument& doc, const TBouLinkMessageSettings& s) {
    const TBouLinkArriveGames& a = s.ArriveGamesMessage;
    doc.writeInteger(kArrive, QStringLiteral("CountType"), a.CountType);
    doc.writeInteger(kArrive, QStringLiteral("SendCycle"), a.SendCycle);
    doc.writeBool(kArrive, QStringLiteral("SendEnabled"), a.SendEnabled);
    doc.writeString(kArrive, QStringLiteral("SendMessage"), a.SendMessage);

    const TBouLinkRemainGames& r = s.RemainGamesMessage;
    doc.writeInteger(kRemain, QStringLiteral("CountType"), r.CountType);
    doc.writeInteger(kRemain, QStringLiteral("RemainGamesValue"), r.RemainGamesValue);
    doc.writeBool(kRemain, QStringLiteral("RemainSendEnabled"), r.RemainSendEnabled);
    doc.writeString(kRemain, QStringLiteral("RemainSendMessage"), r.RemainSendMessage);
    doc.writeBool(kRemain, QStringLiteral("RemainSend500G"), r.RemainSend500G);
    doc.writeBool(kRemain, QStringLiteral("RemainSend400G"), r.RemainSend400G);
    doc.writeBool(kRemain, QStringLiteral("RemainSend300G"), r.RemainSend300G);
    doc.writeBool(kRemain, QStringLiteral("RemainSend200G"), r.RemainSend200G);
    doc.writeBool(kRemain, QStringLiteral("RemainSend100G"), r.RemainSend100G);
    doc.writeBool(kRemain, QStringLiteral("RemainSend50G"), r.RemainSend50G);
    doc.writeBool(kRemain, QStringLiteral("LastSendEnabled"), r.LastSendEnabled);
    doc.writeString(kRemain, QStringLiteral("LastSendMessage"), r.LastSendMessage);
    doc.writeBool(kRemain, QStringLiteral("LastSend_CountDown_Enabled"), r.LastSend_CountDown_Enabled);
    doc.writeInteger(kRemain, QStringLiteral("LastSend_CountDown_ValueIndex"), r.LastSend_CountDown_ValueIndex);
}

void ReadArriveAndRemain(const TSettingsDocument& doc, TBouLinkMessageSettings& s) {
    TBouLinkArriveGames& a = s.ArriveGamesMessage;
    a.CountType = ZeroOrOne(doc.readInteger(kArrive, QStringLiteral("CountType"), 1));
    a.SendCycle = ZeroOrOne(doc.readInteger(kArrive, QStringLiteral("SendCycle"), 1));
    a.SendEnabled = doc.readBool(kArrive, QStringLiteral("SendEnabled"), false);
    a.SendMessage =
        doc.readString(kArrive, QStringLiteral("SendMessage"), QStringLiteral("現在トータル[G]ゲーム目です。"));

    TBouLinkRemainGames& r = s.RemainGamesMessage;
    r.CountType = ZeroOrOne(doc.readInteger(kRemain, QStringLiteral("CountType"), 1));
    r.RemainGamesValue = doc.readInteger(kRemain, QStringLiteral("RemainGamesValue"), 3000);
    r.RemainSendEnabled = doc.readBool(kRemain, QStringLiteral("RemainSendEnabled"), false);
    r.RemainSendMessage =
        doc.readString(kRemain, QStringLiteral("RemainSendMessage"), QStringLiteral("残り[G]ゲームです。"));
    r.RemainSend500G = doc.readBool(kRemain, QStringLiteral("RemainSend500G"), false);
    r.RemainSend400G = doc.readBool(kRemain, QStringLiteral("RemainSend400G"), false);
    r.RemainSend300G = doc.readBool(kRemain, QStringLiteral("RemainSend300G"), false);
    r.RemainSend200G = doc.readBool(kRemain, QStringLiteral("RemainSend200G"), false);
    r.RemainSend100G = doc.readBool(kRemain, QStringLiteral("RemainSend100G"), false);
    r.RemainSend50G = doc.readBool(kRemain, QStringLiteral("RemainSend50G"), false);
    r.LastSendEnabled = doc.readBool(kRemain, QStringLiteral("LastSendEnabled"), false);
    r.LastSendMessage =
        doc.readString(kRemain, QStringLiteral("LastSendMessage"), QStringLiteral("このゲームが最終ゲームです。"));
    r.LastSend_CountDown_Enabled = doc.readBool(kRemain, QStringLiteral("LastSend_CountDown_Enabled"), false);
    r.LastSend_CountDown_ValueIndex = doc.readInteger(kRemain, QStringLiteral("LastSend_CountDown_ValueIndex"), 1);
}

void WriteCoinRecord(TSettingsDocument& doc, const QString& section, const TBouLinkUpdateCoins& message,
                     const TBouLinkCoinsMessageItem& list) {
    doc.writeBool(section, QStringLiteral("SendEnabled"), message.UpdateCoinsSendEnabled);
    doc.writeString(section, QStringLiteral("SendBaseMessage"), message.UpdateCoinsSendBaseMessage);
    doc.writeInteger(section, QStringLiteral("ItemCount"), std::clamp(list.ItemCount, 0, kBouLinkListSlots));
    for (int i = 0; i < kBouLinkListSlots; ++i) {
        doc.writeInteger(section, Key("MessageItem%1_Coins", i), list.SendItem[std::size_t(i)].CoinsValue);
        doc.writeString(section, Key("MessageItem%1_AddText", i), list.SendItem[std::size_t(i)].AddMessage);
    }
}

void ReadCoinRecord(const TSettingsDocument& doc, int version, int k, TBouLinkUpdateCoins& message,
                    TBouLinkCoinsMessageItem& list) {
    list = TBouLinkCoinsMessageItem{};
    const bool highest = k == int(TBouLinkCoinRecord::HighestTotalCoin);
    if (version >= TBouLinkSettingDocument::kSettingVersion) {
        const QString section = highest && doc.hasSection(kBestTotalCoin) ? kBestTotalCoin : kCoinSections[k];
        message.UpdateCoinsSendEnabled = doc.readBool(section, QStringLiteral("SendEnabled"), false);
        message.UpdateCoinsSendBaseMessage =
            doc.readString(section, QStringLiteral("SendBaseMessage"), kCoinBaseMessages[k]);
        list.ItemCount = std::clamp(doc.readInteger(section, QStringLiteral("ItemCount"), 0), 0, kBouLinkListSlots);
        for (int i = 0; i < kBouLinkListSlots; ++i)
            list.SendItem[std::size_t(i)] = {doc.readInteger(section, Key("MessageItem%1_Coins", i), kBouLinkEmptySlot),
                                             doc.readString(section, Key("MessageItem%1_AddText", i))};
        return;
    }
    // The older form: one switch per 1000 coins up to 10000. The thresholds it stood for are
    // taken as such documents have always been read (highest difference 1008 … 10008, best
    // holding 1007 … 10007, continuous 1006 … 10006).
    const QString section = highest && doc.hasSection(kBestTotalCoin) ? kBestTotalCoin : kOldCoinSections[k];
    message.UpdateCoinsSendEnabled = doc.readBool(section, QStringLiteral("SendEnabled"), false);
    message.UpdateCoinsSendBaseMessage = doc.readString(section, QStringLiteral("SendMessage"), kCoinBaseMessages[k]);
    const int offset = 8 - k;
    int filled = 0;
    for (int n = 1; n <= 10; ++n)
        if (doc.readBool(section, Key("SendTiming%1", n), true))
            list.SendItem[std::size_t(filled++)] = {n * 1000 + offset, QString()};
    list.ItemCount = filled;
}

void WriteCoinIn(TSettingsDocument& doc, const TBouLinkUpdateTotalCoinIn& c) {
    doc.writeBool(kCycle, QStringLiteral("SendEnabled"), c.CycleSendEnabled);
    doc.writeString(kCycle, QStringLiteral("SendMessage"), c.CycleSendMessage);
    doc.writeInteger(kCycle, QStringLiteral("SendCycleIndex"), c.CycleCountIndex);
    doc.writeBool(kCountDown, QStringLiteral("SendEnabled"), c.CountDownSendEnabled);
    doc.writeString(kCountDown, QStringLiteral("SendMessage"), c.CountDownSendMessage);
    doc.writeInteger(kCountDown, QStringLiteral("LimitTotalCoinInCount"), c.LimitTotalCoinInCount);
    doc.writeInteger(kCountDown, QStringLiteral("LimitNoticePeriodCount"), c.LimitNoticePeriodCount);
    doc.writeString(kCountDown, QStringLiteral("LimitJustMessage"), c.LimitJustMessage);
    doc.writeString(kCountDown, QStringLiteral("LimitOverMessage"), c.LimitOverMessage);
}

void ReadCoinIn(const TSettingsDocument& doc, TBouLinkUpdateTotalCoinIn& c) {
    c.CycleSendEnabled = doc.readBool(kCycle, QStringLiteral("SendEnabled"), false);
    c.CycleSendMessage =
        doc.readString(kCycle, QStringLiteral("SendMessage"), QStringLiteral("投入枚数が[C]枚を超えました。"));
    c.CycleCountIndex = doc.readInteger(kCycle, QStringLiteral("SendCycleIndex"), 1);
    c.CountDownSendEnabled = doc.readBool(kCountDown, QStringLiteral("SendEnabled"), false);
    c.CountDownSendMessage =
        doc.readString(kCountDown, QStringLiteral("SendMessage"), QStringLiteral("残り[C]枚です。"));
    c.LimitTotalCoinInCount = doc.readInteger(kCountDown, QStringLiteral("LimitTotalCoinInCount"), 30000);
    c.LimitNoticePeriodCount = doc.readInteger(kCountDown, QStringLiteral("LimitNoticePeriodCount"), 30);
    c.LimitJustMessage = doc.readString(kCountDown, QStringLiteral("LimitJustMessage"),
                                        QStringLiteral("投入枚数が規定枚数になりました。"));
    c.LimitOverMessage =
        doc.readString(kCountDown, QStringLiteral("LimitOverMessage"), QStringLiteral("規定枚数をオーバーしました。"));
}
} // namespace

QByteArray TBouLinkSettingDocument::ToBytes(const TBouLinkSettingValues& values) {
    const TBouLinkMessageSettings& s = values.Messages;
    TSettingsDocument doc(kRoot);
    doc.writeInteger(kGeneral, QStringLiteral("SettingVersion"), kSettingVersion);
    WriteLink(doc, values);
    WriteBonus(doc, kBonusStart, s.BonusStartMessage_Counter, QStringLiteral("PayoutCheck"),
               s.BonusStartMessage_PayoutCheck);
    WriteBonus(doc, kBonusEnd, s.BonusEndMessage_Counter, QStringLiteral("UnReadchedThreshold"),
               s.BonusEndMessage_UnReadchedThreshold);
    WriteGames(doc, s);
    WriteArriveAndRemain(doc, s);
    for (int k = 0; k < kBouLinkCoinRecords; ++k)
        WriteCoinRecord(doc, kCoinSections[k], s.UpdateCoinsMessage[std::size_t(k)],
                        s.MessageItem_Coin[std::size_t(k)]);
    WriteCoinIn(doc, s.UpdateLimitTotalCoinIn);
    return doc.toBytes();
}

bool TBouLinkSettingDocument::FromBytes(const QByteArray& bytes, TBouLinkSettingValues& values, QString* errorText) {
    TSettingsDocument doc;
    if (!doc.loadFromBytes(bytes, errorText))
        return false;
    TBouLinkSettingValues read;
    TBouLinkMessageSettings& s = read.Messages;
    const int version = doc.readInteger(kGeneral, QStringLiteral("SettingVersion"), 100);
    ReadLink(doc, read);
    ReadBonus(doc, kBonusStart, s.BonusStartMessage_Counter, &BouLinkDefaultBonusStartMessage,
              QStringLiteral("PayoutCheck"), s.BonusStartMessage_PayoutCheck,
              QStringLiteral("ボ'ーナス/スタ'ートです。条件判断を開始しました。"));
    ReadBonus(doc, kBonusEnd, s.BonusEndMessage_Counter, &BouLinkDefaultBonusEndMessage,
              QStringLiteral("UnReadchedThreshold"), s.BonusEndMessage_UnReadchedThreshold,
              QStringLiteral("ボ'ーナス終了しました。条件に達しませんでした。"));
    ReadGames(doc, s);
    ReadArriveAndRemain(doc, s);
    for (int k = 0; k < kBouLinkCoinRecords; ++k)
        ReadCoinRecord(doc, version, k, s.UpdateCoinsMessage[std::size_t(k)], s.MessageItem_Coin[std::size_t(k)]);
    ReadCoinIn(doc, s.UpdateLimitTotalCoinIn);
    values = read;
    return true;
}
