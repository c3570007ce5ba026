/*
 * Converts the link settings to and from a settings document. ToBytes writes the version and then
 * every key. FromBytes loads the bytes, reads the version and every key with its default, then
 * brings the values into range. Both directions walk the same exchangeKeys template: TKeyWriter
 * writes each key, TKeyReader reads it, and each lays out the games list and coin records its own
 * way. The version read decides between the current coin-record keys and the older switch form.
 */
#include "extras/TBouLinkSettingDocument.h"

#include "core/TSettingsDocument.h"
#include "extras/BouLinkRequests.h"

#include <algorithm>

namespace {
// The section names are shared by both directions, so a key written under a section is found there
// again when read.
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

// Fills the single placeholder with a number; for example, Key("MessageItem%1_Games", 2) gives
// "MessageItem2_Games".
QString Key(const char* pattern, int n) { return QString::fromLatin1(pattern).arg(n); }

// A count type or milestone cycle: 0 or 1, anything else 1.
int ZeroOrOne(int value) { return value == 0 || value == 1 ? value : 1; }

// The writer and the reader walk the settings through the same list of keys (exchangeKeys), so
// the two cannot drift apart; the reader applies the defaults, the writer ignores them. The lists
// are written and read differently (the games list keeps its used slots only, the coin records
// have an older form), so each side does them its own way.
class TKeyWriter {
public:
    // Holds the document by reference, so the document must outlive the writer.
    explicit TKeyWriter(TSettingsDocument& doc) : m_doc(doc) {}
    // The default argument goes unused in every writer call: the field is written as it stands.
    void boolean(const QString& section, const QString& key, bool& v, bool) { m_doc.writeBool(section, key, v); }
    void integer(const QString& section, const QString& key, std::int32_t& v, int) {
        m_doc.writeInteger(section, key, v);
    }
    void text(const QString& section, const QString& key, QString& v, const QString&) {
        m_doc.writeString(section, key, v);
    }
    void gamesList(TBouLinkGamesMessageItem& list) {
        // Only the first ItemCount slots, clamped to 0..kBouLinkListSlots, are written. Example: a
        // count of 3 writes MessageItem0 to MessageItem2 and leaves the rest out of the document.
        const int count = std::clamp(list.ItemCount, 0, kBouLinkListSlots);
        m_doc.writeInteger(kGames, QStringLiteral("ItemCount"), count);
        for (int i = 0; i < count; ++i) {
            m_doc.writeInteger(kGames, Key("MessageItem%1_Games", i), list.SendItem[std::size_t(i)].GamesValue);
            m_doc.writeString(kGames, Key("MessageItem%1_Text", i), list.SendItem[std::size_t(i)].AddMessage);
        }
    }
    void coinRecord(int k, TBouLinkUpdateCoins& message, TBouLinkCoinsMessageItem& list) {
        const QString& section = kCoinSections[k];
        m_doc.writeBool(section, QStringLiteral("SendEnabled"), message.UpdateCoinsSendEnabled);
        m_doc.writeString(section, QStringLiteral("SendBaseMessage"), message.UpdateCoinsSendBaseMessage);
        // The count is clamped, but every slot is written whatever it holds, so slots past the
        // count keep their stored values in the document.
        m_doc.writeInteger(section, QStringLiteral("ItemCount"), std::clamp(list.ItemCount, 0, kBouLinkListSlots));
        for (int i = 0; i < kBouLinkListSlots; ++i) {
            m_doc.writeInteger(section, Key("MessageItem%1_Coins", i), list.SendItem[std::size_t(i)].CoinsValue);
            m_doc.writeString(section, Key("MessageItem%1_AddText", i), list.SendItem[std::size_t(i)].AddMessage);
        }
    }

private:
    TSettingsDocument& m_doc;
};

class TKeyReader {
public:
    // The version is used only to decide how coin records are read.
    TKeyReader(const TSettingsDocument& doc, int version) : m_doc(doc), m_version(version) {}
    // A missing key takes the given default.
    void boolean(const QString& section, const QString& key, bool& v, bool def) {
        v = m_doc.readBool(section, key, def);
    }
    void integer(const QString& section, const QString& key, std::int32_t& v, int def) {
        v = m_doc.readInteger(section, key, def);
    }
    void text(const QString& section, const QString& key, QString& v, const QString& def) {
        v = m_doc.readString(section, key, def);
    }
    void gamesList(TBouLinkGamesMessageItem& list) {
        // Starts from an empty list, so slots not taken keep their default-constructed values.
        list = TBouLinkGamesMessageItem{};
        // The stored count is clamped but not tied to the slots: a slot is taken by its own value,
        // not by lying below ItemCount.
        list.ItemCount = std::clamp(m_doc.readInteger(kGames, QStringLiteral("ItemCount"), 0), 0, kBouLinkListSlots);
        // Every slot is looked at, used or not; one whose value is above 0 is taken.
        for (int i = 0; i < kBouLinkListSlots; ++i) {
            // A missing games key reads as -1 and, like 0, leaves the slot empty.
            const int games = m_doc.readInteger(kGames, Key("MessageItem%1_Games", i), -1);
            if (games > 0)
                list.SendItem[std::size_t(i)] = {games, m_doc.readString(kGames, Key("MessageItem%1_Text", i))};
        }
    }
    void coinRecord(int k, TBouLinkUpdateCoins& message, TBouLinkCoinsMessageItem& list) {
        list = TBouLinkCoinsMessageItem{};
        const bool highest = k == int(TBouLinkCoinRecord::HighestTotalCoin);
        // A document counts as older when its version is below the one written now.
        const bool older = m_version < TBouLinkSettingDocument::kSettingVersion;
        // When a BestTotalCoin section exists, the highest record is read from it in any version.
        // Otherwise an older document uses the old section names and a current one the current
        // names; for example, the continuous record of an older document comes from
        // BestContinuousCoin.
        const QString section = highest && m_doc.hasSection(kBestTotalCoin) ? kBestTotalCoin
                                : older                                     ? kOldCoinSections[k]
                                                                            : kCoinSections[k];
        message.UpdateCoinsSendEnabled = m_doc.readBool(section, QStringLiteral("SendEnabled"), false);
        // Older documents store the base message under SendMessage, and a missing one takes the
        // record's default text.
        message.UpdateCoinsSendBaseMessage = m_doc.readString(
            section, older ? QStringLiteral("SendMessage") : QStringLiteral("SendBaseMessage"), kCoinBaseMessages[k]);
        if (older) {
            // One switch per 1000 coins up to 10000. The thresholds they stand for are taken as
            // such documents have always been read (highest difference 1008 … 10008, best
            // holding 1007 … 10007, continuous 1006 … 10006).
            int filled = 0;
            // Missing switches count as on, and the enabled ones are packed from slot 0. Example:
            // with SendTiming1 off and SendTiming2 on for the highest record, slot 0 holds 2008.
            for (int n = 1; n <= 10; ++n)
                if (m_doc.readBool(section, Key("SendTiming%1", n), true))
                    list.SendItem[std::size_t(filled++)] = {n * 1000 + 8 - k, QString()};
            // The count is the number of switches that are on, and the return skips the
            // current-form keys.
            list.ItemCount = filled;
            return;
        }
        list.ItemCount = std::clamp(m_doc.readInteger(section, QStringLiteral("ItemCount"), 0), 0, kBouLinkListSlots);
        // Every slot is read whatever the count says, and a missing coin value takes
        // kBouLinkEmptySlot.
        for (int i = 0; i < kBouLinkListSlots; ++i)
            list.SendItem[std::size_t(i)] = {
                m_doc.readInteger(section, Key("MessageItem%1_Coins", i), kBouLinkEmptySlot),
                m_doc.readString(section, Key("MessageItem%1_AddText", i))};
    }

private:
    const TSettingsDocument& m_doc;
    int m_version;
};

// Every key after the version, in the document's order.
template <class Io> void exchangeKeys(Io& io, TBouLinkSettingValues& v) {
    // Each call passes the section, the key, the field by reference and the default, so the
    // defaults here are what a document lacking the key reads as; for example, a missing LinkPort
    // reads as 50001.
    TBouLinkConnection& l = v.Link;
    io.integer(kLink, QStringLiteral("LinkType"), l.LinkType, bllSocket);
    io.text(kLink, QStringLiteral("VoiceID"), l.VoiceID, QString());
    io.integer(kLink, QStringLiteral("Volume"), l.Volume, 100);
    io.text(kLink, QStringLiteral("LinkHost"), l.LinkHost, QStringLiteral("localhost"));
    io.integer(kLink, QStringLiteral("LinkPort"), l.LinkPort, 50001);
    io.text(kLink, QStringLiteral("LinkHost_HTTP"), l.LinkHost_HTTP, QStringLiteral("localhost"));
    io.integer(kLink, QStringLiteral("LinkPort_HTTP"), l.LinkPort_HTTP, 50080);
    io.boolean(kLink, QStringLiteral("BouLinkStatusEnabled"), v.BouLinkStatusEnabled, false);

    TBouLinkMessageSettings& s = v.Messages;
    // The bonus start and end sections share one layout. This table binds each section's name,
    // counter array, per-counter default and judged message by reference, so one loop walks both.
    const struct {
        const QString& section;
        std::array<TBouLinkBonusStartEndMessage, kBouLinkBonusCounters>& counters;
        QString (*counterDefault)(int);
        QString judged;
        TBouLinkBonusStartEndMessage& judgedMessage;
        QString judgedDefault;
    } bonus[] = {
        {kBonusStart, s.BonusStartMessage_Counter, &BouLinkDefaultBonusStartMessage, QStringLiteral("PayoutCheck"),
         s.BonusStartMessage_PayoutCheck, QStringLiteral("ボ'ーナス/スタ'ートです。条件判断を開始しました。")},
        {kBonusEnd, s.BonusEndMessage_Counter, &BouLinkDefaultBonusEndMessage, QStringLiteral("UnReadchedThreshold"),
         s.BonusEndMessage_UnReadchedThreshold, QStringLiteral("ボ'ーナス終了しました。条件に達しませんでした。")},
    };
    // For each section the counter keys come first, numbered from 1 (Counter1SendEnabled is index
    // 0), followed by the judged pair.
    for (const auto& b : bonus) {
        for (int n = 1; n <= kBouLinkBonusCounters; ++n) {
            TBouLinkBonusStartEndMessage& m = b.counters[std::size_t(n - 1)];
            io.boolean(b.section, Key("Counter%1SendEnabled", n), m.SendEnabled, false);
            io.text(b.section, Key("Counter%1SendMessage", n), m.SendMessage, b.counterDefault(n));
        }
        // The judged keys are built from the prefix; for example, "PayoutCheck" gives
        // PayoutCheckSendEnabled and PayoutCheckSendMessage.
        io.boolean(b.section, b.judged + QStringLiteral("SendEnabled"), b.judgedMessage.SendEnabled, false);
        io.text(b.section, b.judged + QStringLiteral("SendMessage"), b.judgedMessage.SendMessage, b.judgedDefault);
    }

    io.boolean(kGames, QStringLiteral("SendEnabled"), s.GamesMessageBase.SendEnabled, false);
    io.text(kGames, QStringLiteral("SendMessage"), s.GamesMessageBase.SendMessage, QStringLiteral("現在[G]ゲーム目。"));
    // The games list goes through the side-specific handler, after the base games keys of the same
    // section.
    io.gamesList(s.MessageItem_GamesCount);

    TBouLinkArriveGames& a = s.ArriveGamesMessage;
    // The count type and the cycle are stored as plain integers; KeepInRange later folds any value
    // other than 0 and 1 to 1.
    io.integer(kArrive, QStringLiteral("CountType"), a.CountType, blgctTotalGames);
    io.integer(kArrive, QStringLiteral("SendCycle"), a.SendCycle, blagc1000G);
    io.boolean(kArrive, QStringLiteral("SendEnabled"), a.SendEnabled, false);
    io.text(kArrive, QStringLiteral("SendMessage"), a.SendMessage, QStringLiteral("現在トータル[G]ゲーム目です。"));

    TBouLinkRemainGames& r = s.RemainGamesMessage;
    io.integer(kRemain, QStringLiteral("CountType"), r.CountType, blgctTotalGames);
    // A missing target reads as 3000 games, and KeepInRange clamps whatever value is read.
    io.integer(kRemain, QStringLiteral("RemainGamesValue"), r.RemainGamesValue, 3000);
    io.boolean(kRemain, QStringLiteral("RemainSendEnabled"), r.RemainSendEnabled, false);
    io.text(kRemain, QStringLiteral("RemainSendMessage"), r.RemainSendMessage, QStringLiteral("残り[G]ゲームです。"));
    io.boolean(kRemain, QStringLiteral("RemainSend500G"), r.RemainSend500G, false);
    io.boolean(kRemain, QStringLiteral("RemainSend400G"), r.RemainSend400G, false);
    io.boolean(kRemain, QStringLiteral("RemainSend300G"), r.RemainSend300G, false);
    io.boolean(kRemain, QStringLiteral("RemainSend200G"), r.RemainSend200G, false);
    io.boolean(kRemain, QStringLiteral("RemainSend100G"), r.RemainSend100G, false);
    io.boolean(kRemain, QStringLiteral("RemainSend50G"), r.RemainSend50G, false);
    io.boolean(kRemain, QStringLiteral("LastSendEnabled"), r.LastSendEnabled, false);
    io.text(kRemain, QStringLiteral("LastSendMessage"), r.LastSendMessage,
            QStringLiteral("このゲームが最終ゲームです。"));
    io.boolean(kRemain, QStringLiteral("LastSend_CountDown_Enabled"), r.LastSend_CountDown_Enabled, false);
    // Index 1 is the default count-down choice, which the message builder turns into five games.
    io.integer(kRemain, QStringLiteral("LastSend_CountDown_ValueIndex"), r.LastSend_CountDown_ValueIndex, 1);

    // Each coin record is handed over whole with its index k, which picks its section from
    // kCoinSections or kOldCoinSections.
    for (int k = 0; k < kBouLinkCoinRecords; ++k)
        io.coinRecord(k, s.UpdateCoinsMessage[std::size_t(k)], s.MessageItem_Coin[std::size_t(k)]);

    TBouLinkUpdateTotalCoinIn& c = s.UpdateLimitTotalCoinIn;
    // The coin-in cycle and its count-down are stored in two sections but fill one settings
    // struct.
    io.boolean(kCycle, QStringLiteral("SendEnabled"), c.CycleSendEnabled, false);
    io.text(kCycle, QStringLiteral("SendMessage"), c.CycleSendMessage, QStringLiteral("投入枚数が[C]枚を超えました。"));
    // Index 1 is the default cycle, which the message builder reads as 3000 coins.
    io.integer(kCycle, QStringLiteral("SendCycleIndex"), c.CycleCountIndex, 1);
    io.boolean(kCountDown, QStringLiteral("SendEnabled"), c.CountDownSendEnabled, false);
    io.text(kCountDown, QStringLiteral("SendMessage"), c.CountDownSendMessage, QStringLiteral("残り[C]枚です。"));
    // Missing limit and notice-period keys read as 30000 and 30, so by default the count-down
    // starts at 29970.
    io.integer(kCountDown, QStringLiteral("LimitTotalCoinInCount"), c.LimitTotalCoinInCount, 30000);
    io.integer(kCountDown, QStringLiteral("LimitNoticePeriodCount"), c.LimitNoticePeriodCount, 30);
    io.text(kCountDown, QStringLiteral("LimitJustMessage"), c.LimitJustMessage,
            QStringLiteral("投入枚数が規定枚数になりました。"));
    io.text(kCountDown, QStringLiteral("LimitOverMessage"), c.LimitOverMessage,
            QStringLiteral("規定枚数をオーバーしました。"));
}

// What the window's controls could not hold is brought into their ranges, as they would; a
// voice ID that is no number of up to five digits is not taken. The lists keep what they hold:
// the builder only compares their values.
void KeepInRange(TBouLinkSettingValues& v) {
    TBouLinkConnection& l = v.Link;
    // Only the link types 0 and 1 are kept; for example, 5 becomes 1.
    l.LinkType = std::clamp(l.LinkType, 0, 1);
    if (!IsValidBouLinkVoiceId(l.VoiceID))
        l.VoiceID.clear();
    l.Volume = std::clamp(l.Volume, kBouLinkVolumeMin, kBouLinkVolumeMax);
    l.LinkPort = std::clamp(l.LinkPort, kBouLinkPortMin, kBouLinkPortMax);
    l.LinkPort_HTTP = std::clamp(l.LinkPort_HTTP, kBouLinkPortMin, kBouLinkPortMax);
    TBouLinkMessageSettings& s = v.Messages;
    // A stored CountType of 7, or of -1, becomes 1.
    s.ArriveGamesMessage.CountType = ZeroOrOne(s.ArriveGamesMessage.CountType);
    s.ArriveGamesMessage.SendCycle = ZeroOrOne(s.ArriveGamesMessage.SendCycle);
    // The message builder counts with these (remaining games, the coin-in count-down): what its
    // pages could not hold would take it past the integer range.
    TBouLinkRemainGames& r = s.RemainGamesMessage;
    r.CountType = ZeroOrOne(r.CountType);
    r.RemainGamesValue = std::clamp(r.RemainGamesValue, kBouLinkRemainGamesMin, kBouLinkRemainGamesMax);
    // The two choice indexes are held to the choices offered, starting from 0.
    r.LastSend_CountDown_ValueIndex = std::clamp(r.LastSend_CountDown_ValueIndex, 0, kBouLinkCountDownChoices - 1);
    TBouLinkUpdateTotalCoinIn& c = s.UpdateLimitTotalCoinIn;
    c.CycleCountIndex = std::clamp(c.CycleCountIndex, 0, kBouLinkCoinInCycleChoices - 1);
    c.LimitTotalCoinInCount = std::clamp(c.LimitTotalCoinInCount, kBouLinkCoinInLimitMin, kBouLinkCoinInLimitMax);
    c.LimitNoticePeriodCount = std::clamp(c.LimitNoticePeriodCount, kBouLinkNoticePeriodMin, kBouLinkNoticePeriodMax);
}
} // namespace

// The version is written first under General, then every key. The values are copied because the
// walk takes the settings by non-const reference, and they are written as given, without the range
// pass.
QByteArray TBouLinkSettingDocument::ToBytes(const TBouLinkSettingValues& values) {
    TSettingsDocument doc(kRoot);
    doc.writeInteger(kGeneral, QStringLiteral("SettingVersion"), kSettingVersion);
    TKeyWriter writer(doc);
    TBouLinkSettingValues v = values;
    exchangeKeys(writer, v);
    return doc.toBytes();
}

// On a load failure, errorText carries the document's message and values stays as it was; on
// success, values is replaced only after the whole walk and the range pass.
bool TBouLinkSettingDocument::FromBytes(const QByteArray& bytes, TBouLinkSettingValues& values, QString* errorText) {
    TSettingsDocument doc;
    if (!doc.loadFromBytes(bytes, errorText))
        return false;
    // A document without SettingVersion is read as version 100, which takes the older coin-record
    // form whenever that is below kSettingVersion.
    TKeyReader reader(doc, doc.readInteger(kGeneral, QStringLiteral("SettingVersion"), 100));
    // A fresh value set is filled, so the caller's values change only once reading and clamping
    // are both done.
    TBouLinkSettingValues read;
    exchangeKeys(reader, read);
    KeepInRange(read);
    values = read;
    return true;
}
