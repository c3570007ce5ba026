/*
 * Reads and writes a model's settings file, an INI-style TSettingsDocument whose General section
 * must carry a fixed maker mark and a version no newer than kVersion. One templated walk,
 * exchangeModel, names every section, key and default once. It runs with TKeyReader to fill a
 * TXMLMachineConfigSetting or with TKeyWriter to store one, so loading and saving use the same
 * keys in the same order. Loading goes from file to bytes (readWholeFile), to a checked document
 * (openModelDocument), to the walk, and sets UsableMachineConfigFile only after every step passes.
 * The info variants read only the name, the memo and the attached file names.
 */
#include "capture/MachineConfigFile.h"

#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "core/TSettingsDocument.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The ConfigMaker value under General must equal this exactly, or the file is refused; saving
// writes it.
const char* const kMaker = "RWKTMC";
// Saving writes this version; reading accepts 1..kVersion, so a missing or zero version, or 103
// and up, is refused.
constexpr int kVersion = 102;
// UsePinIndex of BIG, REG, ART and OPT when the file has none: PIN4, PIN3, not used, not used.
constexpr int kDefaultPinIndex[4] = {1, 0, 5, 5};

// errorText is optional; with a null pointer the message is dropped.
void setError(QString* errorText, const QString& text) {
    if (errorText)
        *errorText = text;
}

// Strips every character up to the blank (blanks, tabs, line ends, control characters) from both
// ends, and nothing else: a full-width blank belongs to the name.
QString trimmedText(const QString& s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && s[end - 1].unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

// Only the writer acts on this, so a name with edge blanks is trimmed when saved, while the reader
// returns what the file holds.
enum class TTrim { No, Yes };

// The reader and the writer walk the record through the same list of keys below, so the two
// cannot drift apart. The reader applies the defaults; the writer ignores them.
class TKeyReader {
public:
    // The exchange functions test this with if constexpr to run read-only steps: the default model
    // name, the 25th zone and zone sorting.
    static constexpr bool reading = true;
    explicit TKeyReader(const TSettingsDocument& doc) : m_doc(doc) {}

    // def is handed to readString as the fallback; the trim flag is ignored on reading.
    void text(const QString& section, const QString& key, QString& field, const QString& def = {}, TTrim = TTrim::No) {
        field = m_doc.readString(section, key, def);
    }
    void integer(const QString& section, const QString& key, int& field, int def) {
        field = m_doc.readInteger(section, key, def);
    }
    void boolean(const QString& section, const QString& key, bool& field, bool def) {
        field = m_doc.readBool(section, key, def);
    }
    void ratio(const QString& section, const QString& key, float& field, float def) {
        // The value is read as a double and narrowed only when it fits.
        const double v = m_doc.readFloat(section, key, def);
        // A number a single cannot hold is as unreadable as a word.
        field = std::fabs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : def;
    }
    // Ordinals are one byte: -1 (no value) becomes 255.
    template <class E> void ordinal(const QString& section, const QString& key, E& field, int def) {
        // The integer is cut to its low byte, e.g. 300 becomes 44 and the default -1 becomes 255.
        field = E(std::uint8_t(m_doc.readInteger(section, key, def)));
    }
    // Older files carry the value under another key, which wins when it holds something.
    void textWithOlderKey(const QString& section, const QString& olderKey, const QString& key, QString& field) {
        // The first key name is read with an empty fallback; the second is consulted only when
        // that comes back empty.
        field = m_doc.readString(section, olderKey);
        if (field.isEmpty())
            field = m_doc.readString(section, key);
    }
    void integerWithOlderKey(const QString& section, const QString& olderKey, const QString& key, int& field, int def) {
        // -1 marks the first key as absent, so a first key that holds exactly -1 also falls
        // through to the second key or def.
        field = m_doc.readInteger(section, olderKey, -1);
        if (field == -1)
            field = m_doc.readInteger(section, key, def);
    }

private:
    const TSettingsDocument& m_doc;
};

class TKeyWriter {
public:
    // Every default argument is ignored here; fields are written exactly as they stand, apart from
    // TTrim::Yes text.
    static constexpr bool reading = false;
    explicit TKeyWriter(TSettingsDocument& doc) : m_doc(doc) {}

    void text(const QString& section, const QString& key, QString& field, const QString& = {}, TTrim trim = TTrim::No) {
        m_doc.writeString(section, key, trim == TTrim::Yes ? trimmedText(field) : field);
    }
    void integer(const QString& section, const QString& key, int& field, int) {
        m_doc.writeInteger(section, key, field);
    }
    void boolean(const QString& section, const QString& key, bool& field, bool) {
        m_doc.writeBool(section, key, field);
    }
    void ratio(const QString& section, const QString& key, float& field, float) {
        m_doc.writeFloat(section, key, double(field));
    }
    template <class E> void ordinal(const QString& section, const QString& key, E& field, int) {
        m_doc.writeInteger(section, key, int(field));
    }
    // Only the second key name is written, so a file saved here no longer carries the first one.
    void textWithOlderKey(const QString& section, const QString&, const QString& key, QString& field) {
        m_doc.writeString(section, key, field);
    }
    void integerWithOlderKey(const QString& section, const QString&, const QString& key, int& field, int) {
        m_doc.writeInteger(section, key, field);
    }

private:
    TSettingsDocument& m_doc;
};

// Example: numbered("Zone%1_ZoneName", 3) gives "Zone3_ZoneName".
QString numbered(const char* pattern, int n) { return QString::fromLatin1(pattern).arg(n); }

// Name and memo are trimmed on saving; after reading, an empty name is replaced by a fixed
// placeholder, so a read model always has a name.
template <class Io> void exchangeMachineInfo(Io& io, TXMLMachineConfigSetting& s) {
    const QString sec = QStringLiteral("MachineInfo");
    io.text(sec, "MachineName", s.MachineName, {}, TTrim::Yes);
    io.text(sec, "MachineConfigMemo", s.MachineConfigMemo, {}, TTrim::Yes);
    // The placeholder is applied only when reading, so a saved file still holds an empty name if
    // the record had one.
    if constexpr (Io::reading) {
        if (s.MachineName.isEmpty())
            s.MachineName = QStringLiteral("機種名未設定");
    }
}

// Names are stored as given; the layout and memo path functions at the end resolve them to files.
template <class Io> void exchangeAdditionalFiles(Io& io, TXMLMachineConfigSetting& s) {
    const QString sec = QStringLiteral("AdditionalLoadFile");
    io.text(sec, "LayoutFileName", s.AdditionalLoadFiles.LayoutFileName);
    io.text(sec, "MachineInfoMemoFileName", s.AdditionalLoadFiles.MachineInfoMemoFileName);
}

// Items 0..5 map to Counter1..Counter6, e.g. prefix "CounterUp_PayoutCount_" and k 1 give
// "CounterUp_PayoutCount_Counter1ThresholdValue" and "...Counter1ThresholdEnable".
template <class Io>
void exchangeThresholds(Io& io, const QString& sec, const char* prefix, TCounterUpThresholdItem (&items)[6]) {
    for (int k = 1; k <= 6; ++k) {
        const QString counter = QLatin1String(prefix) + numbered("Counter%1", k);
        io.integer(sec, counter + QLatin1String("ThresholdValue"), items[k - 1].ThresholdValue, 0);
        io.boolean(sec, counter + QLatin1String("ThresholdEnable"), items[k - 1].ThresholdEnable, false);
    }
}

// One BonusTypeN section per signal; each key's last argument is the value a file without that key
// gets.
template <class Io> void exchangePinSetting(Io& io, const QString& sec, TBonusPinSetting& p, int defaultPinIndex) {
    io.integer(sec, "UsePinIndex", p.UsePinIndex, defaultPinIndex);
    io.boolean(sec, "Except_BonusPinSignalBIG", p.Except_BonusPinSignalBIG, false);
    io.boolean(sec, "Except_BonusPinSignalREG", p.Except_BonusPinSignalREG, false);
    io.boolean(sec, "Except_BonusPinSignalART", p.Except_BonusPinSignalART, false);
    io.integer(sec, "ExpertMode_SignalOFF_DetectTypeIndex", p.ExpertMode_SignalOFF_DetectTypeIndex, 0);
    io.integer(sec, "ExpertMode_SignalOFF_Type_PayoutCount_CheckGames",
               p.ExpertMode_SignalOFF_Type_PayoutCount_CheckGames, 8);
    io.integer(sec, "ExpertMode_SignalOFF_Type_PayoutCount_PayedGames",
               p.ExpertMode_SignalOFF_Type_PayoutCount_PayedGames, 5);
    io.integer(sec, "ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount",
               p.ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount, 2);
    // Timing and check types are one-byte ordinals, read through ordinal's byte cut.
    io.ordinal(sec, "CounterUpTiming_TypeIndex", p.CounterUpTimingType, 0);
    io.integer(sec, "CounterUp_SignalOn_UpCounterIndex", p.CounterUp_SignalOn_UpCounterIndex, 0);
    io.integer(sec, "CounterUp_SignalOn_CounterBlinkTypeIndex", p.CounterUp_SignalOn_CounterBlinkTypeIndex, 4);
    io.integer(sec, "CounterUp_SignalOn_CounterBlinkCount", p.CounterUp_SignalOn_CounterBlinkCount, 4);
    io.ordinal(sec, "CounterUp_PayoutCheck_AfterCheckType", p.CounterUpAfterCheckType, 0);
    exchangeThresholds(io, sec, "CounterUp_PayoutCount_", p.CounterUp_CheckCoinCount_Setting);
    io.integer(sec, "CounterUp_PayoutCount_CounterBlinkCount", p.CounterUp_CheckCoinCount_CounterBlinkCount, 4);
    exchangeThresholds(io, sec, "CounterUp_GamesCount_", p.CounterUp_CheckGamesCount_Setting);
    io.integer(sec, "CounterUp_GamesCount_CounterBlinkCount", p.CounterUp_CheckGamesCount_CounterBlinkCount, 4);
    io.boolean(sec, "Job_BonusStart_ResetNowGames1st", p.Job_BonusStart_ResetNowGames1st, false);
    io.boolean(sec, "Job_BonusStart_ResetNowGames2nd", p.Job_BonusStart_ResetNowGames2nd, false);
    io.boolean(sec, "Job_BonusStart_DisabledSlumpGraphSeparator", p.Job_BonusStart_DisabledSlumpGraphSeparator, false);
    io.boolean(sec, "Job_BonusStart_ShowGetCoinsInBonus", p.Job_BonusStart_ShowGetCoinsInBonus, false);
    io.ordinal(sec, "Job_BonusStart_ShowCoinCountType", p.Job_BonusStart_ShowCoinCountType, 0);
    // The caption is looked up under the plain Caption_Default key first, then under the
    // TotalCoinsChangeCaption_Default key; saving writes only the latter.
    io.textWithOlderKey(sec, "Job_BonusStart_Caption_Default", "Job_BonusStart_TotalCoinsChangeCaption_Default",
                        p.Job_BonusStart_TotalCoinsChangeCaption_Default);
    // The default -1 is stored as 255.
    io.ordinal(sec, "Job_BonusStart_GetCoinsFix_FixType", p.Job_BonusStart_GetCoinsFix_FixType, -1);
    // FixValue is looked up first, SpecifiedValue second; saving writes only SpecifiedValue.
    io.integerWithOlderKey(sec, "Job_BonusStart_GetCoinsFix_FixValue", "Job_BonusStart_GetCoinsFix_SpecifiedValue",
                           p.Job_BonusStart_GetCoinsFix_SpecifiedValue, 0);
    io.boolean(sec, "Job_BonusStart_ShowBonusGetCoinsCounter", p.Job_BonusStart_ShowBonusGetCoinsCounter, true);
    io.text(sec, "Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default",
            p.Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default);
    io.boolean(sec, "Job_InBonus_CountUpTotalGames", p.Job_InBonus_CountUpTotalGames, false);
    io.boolean(sec, "Job_InBonus_CountUpNowGames1st", p.Job_InBonus_CountUpNowGames1st, false);
    io.boolean(sec, "Job_InBonus_CountUpNowGames2nd", p.Job_InBonus_CountUpNowGames2nd, false);
    io.boolean(sec, "Job_BonusEnd_ResetNowGames1st", p.Job_BonusEnd_ResetNowGames1st, true);
    io.boolean(sec, "Job_BonusEnd_ResetNowGames2nd", p.Job_BonusEnd_ResetNowGames2nd, false);
    io.boolean(sec, "Job_BonusEnd_CheckPayoutCount_NotReached_NoReset", p.Job_BonusEnd_PayoutCount_NotReadched_NoReset,
               false);
    io.integer(sec, "Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType",
               p.Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType, 0);
    io.integer(sec, "Job_BonusEnd_ShowBonusGetCoinsCounter_KeepCount",
               p.Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount, 1);
}

// Sorted by start, names moving with their starts; the first zone always starts at game 1 and
// the last at 10000, whatever the file said.
void normaliseZones(TBonusHitZoneItem (&zones)[25]) {
    // Exchange sort of the 25 zones by start, swapping whole items so each name stays with its
    // start; zones with no start in the file read as 10000 and sink to the end.
    for (int i = 0; i < 24; ++i) {
        for (int j = i + 1; j < 25; ++j) {
            if (zones[j].ZoneStartGame < zones[i].ZoneStartGame)
                std::swap(zones[i], zones[j]);
        }
    }
    // Whatever the smallest start was, e.g. 5, the first zone is forced to start at game 1.
    zones[0].ZoneStartGame = 1;
    // The last zone is forced to 10000 even if the file gave Zone24 another start.
    zones[24].ZoneStartGame = 10000;
}

template <class Io> void exchangeHitZones(Io& io, TXMLMachineConfigSetting& s) {
    const QString sec = QStringLiteral("BonusHitZone");
    // The last zone is never written: it always starts at 10000.
    const int zoneCount = Io::reading ? 25 : 24;
    for (int n = 0; n < zoneCount; ++n) {
        // 10000 is the start of a zone the file does not list, which puts it after every listed
        // zone.
        io.integer(sec, numbered("Zone%1_ZoneStartGame", n), s.BonusHitZoneItem[n].ZoneStartGame, 10000);
        io.text(sec, numbered("Zone%1_ZoneName", n), s.BonusHitZoneItem[n].ZoneName);
    }
    // Counter1..Counter6 map to indices 0..5.
    for (int n = 1; n <= 6; ++n)
        io.boolean(sec, numbered("Counter%1_CalcTargetEnabled", n), s.BonusHitZoneCounterCalcTargetEnabled[n - 1],
                   false);
    // Normalising runs only after reading; before saving, modelDocument sets zone 0's start to 1
    // on a copy.
    if constexpr (Io::reading)
        normaliseZones(s.BonusHitZoneItem);
}

// Every section after General, in the order the file has always had them.
template <class Io> void exchangeModel(Io& io, TXMLMachineConfigSetting& s) {
    // The sections run in a fixed order, from machine info to the attached file names.
    exchangeMachineInfo(io, s);

    QString sec = QStringLiteral("GameCounter");
    TGamesCounterSetting& games = s.GamesCounter;
    // Captions fall back to these defaults when the key is absent, and are trimmed on saving.
    io.text(sec, "AllStartGames_Caption", games.AllStartGamesCaption, QStringLiteral("累計スタート数"), TTrim::Yes);
    io.text(sec, "TotalGames_Caption", games.TotalGamesCaption, QStringLiteral("総ゲーム数"), TTrim::Yes);
    io.text(sec, "Counter1st_Caption", games.NowGames1stCaption, QStringLiteral("ゲーム数１"), TTrim::Yes);
    io.text(sec, "Counter2nd_Caption", games.NowGames2ndCaption, QStringLiteral("ゲーム数２"), TTrim::Yes);

    sec = QStringLiteral("BonusCounter");
    for (int n = 1; n <= 6; ++n) {
        TBonusCounterType& c = s.BonusCounter.CounterSetting[n - 1];
        io.text(sec, numbered("Counter%1_Caption", n), c.CounterCaption, {}, TTrim::Yes);
        // Content type and ratio base both default to 1 for a counter the file omits.
        io.integer(sec, numbered("Counter%1_CounterContentTypeIndex", n), c.CounterContentTypeIndex, 1);
        io.integer(sec, numbered("Counter%1_BonusRatioBase", n), c.RatioCalcBaseIndex, 1);
        io.boolean(sec, numbered("Counter%1_BonusRatioCalc1AddingUpItem", n), c.BonusRatioCalc1AddingUpItem, true);
        io.boolean(sec, numbered("Counter%1_BonusRatioCalc2AddingUpItem", n), c.BonusRatioCalc2AddingUpItem, true);
    }
    // These two have always been stored under the sixth counter's prefix.
    io.integer(sec, "Counter6_BonusRatioCalc1CalcBaseIndex", s.BonusCounter.BonusRatioCalc1_CalcBaseIndex, 0);
    io.integer(sec, "Counter6_BonusRatioCalc2CalcBaseIndex", s.BonusCounter.BonusRatioCalc2_CalcBaseIndex, 0);

    sec = QStringLiteral("BonusRatio");
    for (int n = 1; n <= 6; ++n) {
        // A missing or out-of-range ratio becomes 100.
        io.ratio(sec, numbered("Setting%1Ratio", n), s.RatioSetting[n - 1].Ratio, 100.0f);
        io.boolean(sec, numbered("Setting%1RatioEnable", n), s.RatioSetting[n - 1].RatioEnable, false);
    }

    exchangeHitZones(io, s);

    // BonusType1..BonusType4 fill BonusPinSetting[0..3], the BIG, REG, ART and OPT order, each
    // with its own default pin index.
    for (int t = 0; t < 4; ++t)
        exchangePinSetting(io, numbered("BonusType%1", t + 1), s.BonusPinSetting[t], kDefaultPinIndex[t]);

    // Single-key sections name their section inline.
    io.boolean("ExpertMode", "UseExpertMode", s.BonusPinUseExpertMode, false);

    sec = QStringLiteral("BonusOPTDetectSetting");
    TBonusOPTDetectSetting& opt = s.BonusPinOPTDetectSetting;
    // The on/off switch goes to s.BonusPinUseOPTDetect, not into the OPT detect setting itself.
    io.boolean(sec, "UseBonusOPTDetectSetting", s.BonusPinUseOPTDetect, false);
    io.boolean(sec, "DetectExceptPIN_BIG", opt.DetectExceptPIN_BIG, false);
    io.boolean(sec, "DetectExceptPIN_REG", opt.DetectExceptPIN_REG, false);
    io.boolean(sec, "DetectExceptPIN_ART", opt.DetectExceptPIN_ART, false);
    io.integer(sec, "SignalON_DetectType", opt.SignalON_DetectType, 0);
    io.integer(sec, "SignalON_DetectSignalOn_PinIndex", opt.SignalON_DetectSignalON_PinIndex, 0);
    io.integer(sec, "SignalON_CheckGamesLength", opt.SignalON_CheckGamesLength, 10);
    io.integer(sec, "SignalON_ThresholdCount", opt.SignalON_ThresholdCount, 8);
    io.integer(sec, "SignalOFF_CheckGamesLength", opt.SignalOFF_CheckGamesLength, 10);
    io.integer(sec, "SignalOFF_ThresholdCount", opt.SignalOFF_ThresholdCount, 5);

    // One boolean under its own section, GamesCountAdd.
    io.boolean("GamesCountAdd", "Normal_NowGames2nd", s.GamesCountAdd_Normal_NowGames2nd, false);

    sec = QStringLiteral("SignalDetectDelayTiming");
    TSignalDetectTimingSetting& timing = s.SignalDetectTimingSetting;
    io.boolean(sec, "UseSignalDetectTimingSetting", timing.UseSignalDetectTimingSetting, false);
    io.integer(sec, "GamesStartDetect_DetectIndex", timing.GamesStartDetect_DetectIndex, 0);
    io.integer(sec, "GamesStartDetect_CoinInDetectDelayIndex", timing.GamesStartDetect_CoinInDetectDelayIndex, 0);
    io.integer(sec, "SignalBIG_ON_DetectIndex", timing.SignalBIG_ON_DetectIndex, 0);
    io.integer(sec, "SignalBIG_OFF_DetectIndex", timing.SignalBIG_OFF_DetectIndex, 0);
    io.integer(sec, "SignalREG_ON_DetectIndex", timing.SignalREG_ON_DetectIndex, 0);
    io.integer(sec, "SignalREG_OFF_DetectIndex", timing.SignalREG_OFF_DetectIndex, 0);
    io.integer(sec, "SignalART_ON_DetectIndex", timing.SignalART_ON_DetectIndex, 0);
    io.integer(sec, "SignalART_OFF_DetectIndex", timing.SignalART_OFF_DetectIndex, 0);
    io.integer(sec, "PayoutEndCheck_AddWaitTimeIndex", timing.PayoutEndCheck_AddWaitTimeIndex, 0);
    io.boolean(sec, "SignalRecheckAfterBonus", timing.SignalReCheckAfterBonus_Enabled, false);

    sec = QStringLiteral("BonusChainCountUP");
    TBonusChainCountUPSetting& chain = s.BonusChainCountUPSetting;
    io.boolean(sec, "BonusChainCountUPEnabled", chain.BonusChainCountUPEnabled, false);
    io.boolean(sec, "CountUPEnabled_SignalBIG", chain.CountUpEnabled_SignalBIG, true);
    io.boolean(sec, "CountUPEnabled_SignalREG", chain.CountUpEnabled_SignalREG, true);
    io.boolean(sec, "CountUPEnabled_SignalART", chain.CountUpEnabled_SignalART, true);
    io.boolean(sec, "CountUPEnabled_SignalOPT", chain.CountUpEnabled_SignalOPT, true);
    // Both a plain signal and an OPT signal count toward a chain by default; the reset wait
    // defaults to 50 games.
    io.integer(sec, "ResetWaitGames", chain.ResetWaitGames, 50);

    // The attached file names come last, after every counting setting.
    exchangeAdditionalFiles(io, s);
}

// Parses the bytes and applies the validity rule. The record is marked unusable first; nothing
// else of it is touched here.
bool openModelDocument(const QByteArray& bytes, TSettingsDocument& doc, TXMLMachineConfigSetting& setting,
                       QString* errorText) {
    setting.UsableMachineConfigFile = false;
    QString why;
    if (!doc.loadFromBytes(bytes, &why)) {
        setError(errorText, QStringLiteral("機種定義ファイルが正しくありません。%1").arg(why));
        return false;
    }
    // The maker is checked before the version, so a file of another kind is reported as not a
    // model file rather than as a wrong version.
    const QString maker = doc.readString(QStringLiteral("General"), QStringLiteral("ConfigMaker"));
    // A missing ConfigVersion reads as 0 and so fails the range check.
    const int version = doc.readInteger(QStringLiteral("General"), QStringLiteral("ConfigVersion"), 0);
    if (maker != QLatin1String(kMaker)) {
        setError(errorText, QStringLiteral("機種定義ファイルではありません。"));
        return false;
    }
    // The message includes the version found, e.g. 0 for a file without one.
    if (version <= 0 || version > kVersion) {
        setError(errorText, QStringLiteral("対応していない機種定義ファイルのバージョンです（%1）。").arg(version));
        return false;
    }
    return true;
}

template <class Fill>
bool readModel(const QByteArray& bytes, TXMLMachineConfigSetting& setting, QString* errorText, Fill fill) {
    // Cleared first, so a successful read leaves errorText empty.
    setError(errorText, {});
    TSettingsDocument doc;
    if (!openModelDocument(bytes, doc, setting, errorText))
        return false;
    TKeyReader io(doc);
    // The reader has no failure path: any missing or unreadable value takes its default.
    fill(io, setting);
    // Set only after fill, so a record is flagged usable only once it has been read through.
    setting.UsableMachineConfigFile = true;
    return true;
}

// Tells apart three failures, a missing file, one that cannot be opened and a read error, each
// with its own message.
bool readWholeFile(const QString& fileName, QByteArray& bytes, QString* errorText) {
    QFile f(fileName);
    if (!f.exists()) {
        setError(errorText, QStringLiteral("機種定義ファイルが見つかりません。"));
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        setError(errorText, QStringLiteral("機種定義ファイルを開けません。（%1）").arg(FileReadErrorText(fileName)));
        return false;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        setError(errorText, QStringLiteral("機種定義ファイルを読み込めません。（%1）").arg(FileReadErrorText(fileName)));
        // Partly read bytes are dropped, so a failed read always leaves bytes empty.
        bytes.clear();
        return false;
    }
    return true;
}

// Reads every section.
void readFullModel(TKeyReader& io, TXMLMachineConfigSetting& s) { exchangeModel(io, s); }

// Reads only MachineInfo and AdditionalLoadFile; every other field of s keeps the value it had.
void readModelHeader(TKeyReader& io, TXMLMachineConfigSetting& s) {
    exchangeMachineInfo(io, s);
    exchangeAdditionalFiles(io, s);
}

template <class Fill>
bool loadModel(const QString& fileName, TXMLMachineConfigSetting& setting, QString* errorText, QByteArray* rawBytes,
               Fill fill) {
    QByteArray bytes;
    const bool read = readWholeFile(fileName, bytes, errorText);
    // rawBytes gets the file's bytes even when the document check fails, and stays empty when the
    // file could not be read.
    if (rawBytes)
        *rawBytes = bytes;
    if (!read) {
        // readModel is never reached here, so the record is marked unusable directly.
        setting.UsableMachineConfigFile = false;
        return false;
    }
    return readModel(bytes, setting, errorText, fill);
}

TSettingsDocument modelDocument(const TXMLMachineConfigSetting& setting) {
    // General is written first, so a saved file passes openModelDocument's maker and version
    // checks.
    TSettingsDocument doc(QStringLiteral("MachineConfig"));
    doc.writeString(QStringLiteral("General"), QStringLiteral("ConfigMaker"), QLatin1String(kMaker));
    doc.writeInteger(QStringLiteral("General"), QStringLiteral("ConfigVersion"), kVersion);
    // Working on a copy lets zone 0's start be forced to 1 without changing the caller's record.
    TXMLMachineConfigSetting copy = setting;
    copy.BonusHitZoneItem[0].ZoneStartGame = 1;
    TKeyWriter io(doc);
    exchangeModel(io, copy);
    return doc;
}

} // namespace

bool ReadMachineConfig(const QByteArray& bytes, TXMLMachineConfigSetting& setting, QString* errorText) {
    return readModel(bytes, setting, errorText, readFullModel);
}

// Reads only the name, memo and attached file names, but still marks the record usable when the
// maker and version pass.
bool ReadMachineConfigFileInfo(const QByteArray& bytes, TXMLMachineConfigSetting& setting, QString* errorText) {
    return readModel(bytes, setting, errorText, readModelHeader);
}

bool LoadMachineConfigFile(const QString& fileName, TXMLMachineConfigSetting& setting, QString* errorText,
                           QByteArray* rawBytes) {
    return loadModel(fileName, setting, errorText, rawBytes, readFullModel);
}

bool LoadMachineConfigFileInfo(const QString& fileName, TXMLMachineConfigSetting& setting, QString* errorText) {
    return loadModel(fileName, setting, errorText, nullptr, readModelHeader);
}

// A full load into a throwaway record: true only when the file exists, opens, reads and has the
// right maker and version.
bool CheckMachineConfigFile(const QString& fileName) {
    TXMLMachineConfigSetting scratch;
    return LoadMachineConfigFile(fileName, scratch);
}

// The same document SaveMachineConfigFile writes, as bytes.
QByteArray MachineConfigToBytes(const TXMLMachineConfigSetting& setting) { return modelDocument(setting).toBytes(); }

bool SaveMachineConfigFile(const QString& fileName, const TXMLMachineConfigSetting& setting, QString* errorText) {
    QString why;
    // The save message carries the document's own reason; errorText is cleared only on success.
    if (!modelDocument(setting).saveToFile(fileName, &why)) {
        setError(errorText, QStringLiteral("機種定義ファイルを保存できません。%1").arg(why));
        return false;
    }
    setError(errorText, {});
    return true;
}

// The stored layout name is handed to ResolveStoredName with the Layout/ folder; ResolveStoredName
// decides the result, empty optional included.
std::optional<QString> MachineConfigLayoutFilePath(const TXMLMachineConfigSetting& setting) {
    return ResolveStoredName(setting.AdditionalLoadFiles.LayoutFileName, QStringLiteral("Layout/"));
}

// Same as the layout path, for the memo file under PlayMemo/.
std::optional<QString> MachineConfigMemoFilePath(const TXMLMachineConfigSetting& setting) {
    return ResolveStoredName(setting.AdditionalLoadFiles.MachineInfoMemoFileName, QStringLiteral("PlayMemo/"));
}
