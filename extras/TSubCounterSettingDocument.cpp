/*
 * Turns the sub-counter settings into a settings document and back, and reads and writes the
 * separate status text. ToBytes and FromBytes both run exchangeKeys, which walks every section and
 * key in one fixed order. It runs with a writer that stores each field, or with a reader that
 * fills each field from the document or from its default. After reading, the Keep...InRange
 * functions bring the keys, the gamepad and the counter settings into the window's ranges, and
 * each stored counter value into its counter's range. The status text is a line-based Name=Value
 * format, written by SubCounterStatusText and parsed by ReadSubCounterStatusText.
 */
#include "extras/TSubCounterSettingDocument.h"

#include "core/TSettingsDocument.h"
#include "extras/SettingFileName.h"

#include <QStringDecoder>

#include <algorithm>

namespace {
// Fixed section names of the document; the counters' own sections are named per counter by
// exchangeCounter instead.
const QString kRoot = QStringLiteral("SubCounterSetting");
const QString kSE = QStringLiteral("SE_Setting");
const QString kKeyboard = QStringLiteral("KeyAssign_Keyboard");
const QString kGamePad = QStringLiteral("KeyAssign_GamePad");
const QString kStatus = QStringLiteral("SubCounterStatus");

constexpr int kCaptionMax = kSubCounterCaptionMax;
// The largest index a key pair may hold; KeepKeyAssignInRange sets any index outside
// 0..kKeyIndexMax to 0.
constexpr int kKeyIndexMax = kSubCounterKeyIndexCount - 1;
constexpr int kPayoutSizeMin = 1;
constexpr int kPayoutSizeMax = kSubCounterPayoutSizeMax;
constexpr int kLimitMin = kSubCounterLimitMin;
constexpr int kLimitMax = kSubCounterLimitMax;
constexpr int kMagnificationMax = kSubCounterMagnificationMax;
constexpr int kGamePads = kSubCounterGamePads;
constexpr int kGamePadButtons = kSubCounterGamePadButtons;

// Fills %1 of the pattern with n, so Key("SubCounter%1Value", 3) gives "SubCounter3Value".
QString Key(const char* pattern, int n) { return QString::fromLatin1(pattern).arg(n); }

// The writer and the reader walk the document through the same list of keys (exchangeKeys), so
// the two cannot drift apart; the reader applies the defaults, the writer ignores them.
class TKeyWriter {
public:
    explicit TKeyWriter(TSettingsDocument& doc) : m_doc(doc) {}
    // The writer takes each field by non-const reference only to match the reader's signature; it
    // never changes the field and ignores the trailing default.
    void boolean(const QString& section, const QString& key, bool& v, bool) { m_doc.writeBool(section, key, v); }
    void integer(const QString& section, const QString& key, std::int32_t& v, int) {
        m_doc.writeInteger(section, key, v);
    }
    // An enumeration is stored as its integer value.
    template <typename E> void number(const QString& section, const QString& key, E& v, int) {
        m_doc.writeInteger(section, key, int(v));
    }
    void text(const QString& section, const QString& key, QString& v, const QString&) {
        m_doc.writeString(section, key, v);
    }

private:
    TSettingsDocument& m_doc;
};

class TKeyReader {
public:
    explicit TKeyReader(const TSettingsDocument& doc) : m_doc(doc) {}
    void boolean(const QString& section, const QString& key, bool& v, bool def) {
        v = m_doc.readBool(section, key, def);
    }
    void integer(const QString& section, const QString& key, std::int32_t& v, int def) {
        v = m_doc.readInteger(section, key, def);
    }
    // Enumerations come in as read; KeepSubCounterSettingInRange turns unknown members into the
    // first one. The byte keeps any number the enumeration cannot hold out of range.
    template <typename E> void number(const QString& section, const QString& key, E& v, int def) {
        const int read = m_doc.readInteger(section, key, def);
        // Example: a stored -3 or 300 is kept as 255 rather than cast into some other member of
        // the enumeration.
        v = E(read >= 0 && read <= 255 ? read : 255);
    }
    void text(const QString& section, const QString& key, QString& v, const QString& def) {
        v = m_doc.readString(section, key, def);
    }

private:
    const TSettingsDocument& m_doc;
};

// Reads or writes one counter's section "SubCounter<n>Setting", with n counted from 1; the default
// caption is the fixed prefix followed by n, so each counter's default caption differs.
template <class Io> void exchangeCounter(Io& io, int n, TSubCounterSetting_NEW_v2& s) {
    const QString section = Key("SubCounter%1Setting", n);
    io.text(section, QStringLiteral("Caption"), s.CounterCaption, QStringLiteral("項目") + QString::number(n));
    io.number(section, QStringLiteral("TriggerType"), s.CounterTriggerType, scttManual);
    io.number(section, QStringLiteral("RatioCalcBaseType"), s.CounterRatioCalcBaseType, scrcbtNone);
    io.boolean(section, QStringLiteral("Manual_EnableMinusValue"), s.Manual_EnableMinusValue, false);
    io.integer(section, QStringLiteral("PayoutCount_TriggerCount"), s.PayoutCount_TriggerValue, 1);
    io.boolean(section, QStringLiteral("PayoutCount_ExceptBonusMode_BIG"), s.PayoutCount_ExceptBonusMode_BIG, false);
    io.boolean(section, QStringLiteral("PayoutCount_ExceptBonusMode_REG"), s.PayoutCount_ExceptBonusMode_REG, false);
    io.boolean(section, QStringLiteral("PayoutCount_ExceptBonusMode_ART"), s.PayoutCount_ExceptBonusMode_ART, false);
    io.boolean(section, QStringLiteral("PayoutCount_ExceptBonusMode_OPT"), s.PayoutCount_ExceptBonusMode_OPT, false);
    io.integer(section, QStringLiteral("AutoCountUp_TriggerValue"), s.AutoCountUp_TriggerValue, 1);
    io.boolean(section, QStringLiteral("AutoCountUp_NoReWrite"), s.AutoCountUp_NoReWrite, false);
    io.integer(section, QStringLiteral("AutoCountUp_MaxValue"), s.AutoCountUp_MaxValue, 16);
    io.boolean(section, QStringLiteral("AutoCountUp_MaxToReset"), s.AutoCountUp_MaxToReset, false);
    io.integer(section, QStringLiteral("AutoCountDown_TriggerValue"), s.AutoCountDown_TriggerValue, 1);
    io.boolean(section, QStringLiteral("AutoCountDown_NoReWrite"), s.AutoCountDown_NoReWrite, false);
    io.integer(section, QStringLiteral("AutoCountDown_StartValue"), s.AutoCountDown_StartValue, 16);
    io.boolean(section, QStringLiteral("AutoCountDown_CountStartInNextGame"), s.AutoCountDown_CountStartInNextGame,
               false);
    // Target keys are numbered from 1 while the arrays are indexed from 0, so target j in the
    // document is array element j-1.
    for (int j = 1; j <= kSubCounterCount; ++j) {
        io.boolean(section, Key("CalcTargetCounter%1", j), s.CounterValueSum_CalcTargetCounter[std::size_t(j - 1)],
                   false);
        io.integer(section, Key("CounterPointMag%1", j), s.PointMagSum_CounterPointMag[std::size_t(j - 1)], 0);
    }
    io.boolean(section, QStringLiteral("SE_Enable_Start"), s.SE_Enable_Start, false);
    io.boolean(section, QStringLiteral("SE_Enable_ValueIncDec"), s.SE_Enable_ValueIncDec, false);
    io.boolean(section, QStringLiteral("SE_Enable_EndClear"), s.SE_Enable_EndClear, false);
}

// Every key, in the document's order.
template <class Io> void exchangeKeys(Io& io, TSubCounterSettingValues& v) {
    io.boolean(kSE, QStringLiteral("Enabled_CursorMove"), v.SE.SE_Enabled_CursorMove, false);
    io.boolean(kSE, QStringLiteral("Enabled_SubCounterClicked"), v.SE.SE_Enabled_SubCounterClicked, false);

    // Pairs 0..kSubCounterCount-1 are the per-counter keys; the pair after them, at index
    // kSubCounterCount, is stored under the SubCounterSelected names below.
    for (int n = 1; n <= kSubCounterCount; ++n) {
        TKeyBoardKeyAssign::TKeyPair& pair = v.Keys.Keys[std::size_t(n - 1)];
        io.integer(kKeyboard, Key("SubCounter%1UpKey", n), pair.Up, 0);
        io.integer(kKeyboard, Key("SubCounter%1DownKey", n), pair.Down, 0);
    }
    TKeyBoardKeyAssign::TKeyPair& focused = v.Keys.Keys[kSubCounterCount];
    io.integer(kKeyboard, QStringLiteral("SubCounterSelectedUpKey"), focused.Up, 11);
    io.integer(kKeyboard, QStringLiteral("SubCounterSelectedDownKey"), focused.Down, 36);

    io.boolean(kGamePad, QStringLiteral("UseGamePad"), v.GamePad.UseGamePad, false);
    io.integer(kGamePad, QStringLiteral("GamePadID"), v.GamePad.GamePadID, 0);
    io.boolean(kGamePad, QStringLiteral("UsePOV"), v.GamePad.UsePOV, false);
    io.integer(kGamePad, QStringLiteral("CountUpButton"), v.GamePad.ButtonCountUpIndex, 0);
    io.integer(kGamePad, QStringLiteral("CountDownButton"), v.GamePad.ButtonCountDownIndex, 1);

    for (int n = 1; n <= kSubCounterCount; ++n)
        exchangeCounter(io, n, v.Counters[std::size_t(n - 1)]);

    // Each counter's value and running flag are exchanged as stored; FromBytes brings the value
    // into range only after every counter setting has been read.
    for (int n = 1; n <= kSubCounterCount; ++n) {
        TSubCounterStatus& s = v.Status[std::size_t(n - 1)];
        io.integer(kStatus, Key("SubCounter%1Value", n), s.CounterValue, 0);
        io.boolean(kStatus, Key("SubCounter%1AutoCountEnabled", n), s.AutoCountEnabled, false);
    }
}

// The ratio-base list in display order; kRatioBaseOfEntry pairs each entry with its base by
// position, so both arrays must keep the same order and length.
const QString kRatioBaseEntries[kSubCounterRatioBaseEntries] = {
    QStringLiteral("使用しない"),     QStringLiteral("累計スタート数"),  QStringLiteral("総ゲーム数"),
    QStringLiteral("ゲーム数１累計"), QStringLiteral("ゲーム数２累計"),  QStringLiteral("BIG中ゲーム数"),
    QStringLiteral("REG中ゲーム数"),  QStringLiteral("AT/ART中ゲーム数")};
// The base each entry stands for, by entry number.
constexpr TSubCounterRatioCalcBaseType kRatioBaseOfEntry[kSubCounterRatioBaseEntries] = {
    scrcbtNone,          scrcbtAllStartGames, scrcbtTotalGames,   scrcbtGames1stTotal,
    scrcbtGames2ndTotal, scrcbtModeBIGTotal,  scrcbtModeREGTotal, scrcbtModeARTTotal};

// A running flag as the status text keeps it; false when the text is none.
bool ParseRunning(const QString& text, bool& running) {
    // Accepts True or False in any letter case; otherwise it needs a decimal number, where any
    // non-zero value means running, so the -1 written by SubCounterStatusText reads as running.
    // running is left unchanged when false is returned.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        running = true;
    else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        running = false;
    else {
        int number = 0;
        if (!TSettingsDocument::parseInteger(text, &number))
            return false;
        running = number != 0;
    }
    return true;
}
} // namespace

// Each counter starts from DefaultSubCounterSetting with its number 1..kSubCounterCount; the other
// members keep their in-class initializers.
TSubCounterSettingValues::TSubCounterSettingValues() {
    for (int i = 0; i < kSubCounterCount; ++i)
        Counters[std::size_t(i)] = DefaultSubCounterSetting(i + 1);
}

QByteArray TSubCounterSettingDocument::ToBytes(const TSubCounterSettingValues& values) {
    TSettingsDocument doc(kRoot);
    TKeyWriter writer(doc);
    // exchangeKeys takes non-const references in both directions, so the writer works on a copy of
    // the const input.
    TSubCounterSettingValues v = values;
    exchangeKeys(writer, v);
    return doc.toBytes();
}

bool TSubCounterSettingDocument::FromBytes(const QByteArray& bytes, TSubCounterSettingValues& values,
                                           QString* errorText) {
    // When the document fails to load, the function returns before reading anything, so values
    // stays as it was.
    TSettingsDocument doc;
    if (!doc.loadFromBytes(bytes, errorText))
        return false;
    TKeyReader reader(doc);
    // The fields are filled into a local object and copied into values only at the end, so a
    // caller never sees a partly read result.
    TSubCounterSettingValues read;
    exchangeKeys(reader, read);
    read.Keys = KeepKeyAssignInRange(read.Keys);
    read.GamePad = KeepGamePadAssignInRange(read.GamePad);
    for (int i = 0; i < kSubCounterCount; ++i) {
        TSubCounterSetting_NEW_v2& s = read.Counters[std::size_t(i)];
        // The setting is corrected before the value, because KeepSubCounterValueInRange judges the
        // value by the counter's corrected type and limits.
        s = KeepSubCounterSettingInRange(s);
        TSubCounterStatus& status = read.Status[std::size_t(i)];
        status.CounterValue = KeepSubCounterValueInRange(s, status.CounterValue);
    }
    values = read;
    return true;
}

TSubCounterSetting_NEW_v2 KeepSubCounterSettingInRange(const TSubCounterSetting_NEW_v2& setting) {
    TSubCounterSetting_NEW_v2 s = setting;
    // The caption is cut to kCaptionMax characters before trimming. A caption with leading spaces
    // can therefore end up shorter than kCaptionMax, while trailing spaces past the cut never
    // count.
    s.CounterCaption = s.CounterCaption.left(kCaptionMax).trimmed();
    if (s.CounterTriggerType > scttPointMagSum)
        s.CounterTriggerType = scttManual;
    if (s.CounterRatioCalcBaseType > scrcbtModeARTTotal)
        s.CounterRatioCalcBaseType = scrcbtNone;
    // All three payout sizes follow the count-down size: a stored count-down size of 0 makes all
    // three 1, and one of 25 makes all three kPayoutSizeMax.
    const int size = std::clamp(int(s.AutoCountDown_TriggerValue), kPayoutSizeMin, kPayoutSizeMax);
    s.PayoutCount_TriggerValue = s.AutoCountUp_TriggerValue = s.AutoCountDown_TriggerValue = size;
    s.AutoCountUp_MaxValue = std::clamp(int(s.AutoCountUp_MaxValue), kLimitMin, kLimitMax);
    s.AutoCountDown_StartValue = std::clamp(int(s.AutoCountDown_StartValue), kLimitMin, kLimitMax);
    // Each weight is clamped to -kMagnificationMax..kMagnificationMax, so a stored 15 becomes
    // kMagnificationMax.
    for (std::int32_t& m : s.PointMagSum_CounterPointMag)
        m = std::clamp(int(m), -kMagnificationMax, kMagnificationMax);
    return s;
}

TKeyBoardKeyAssign KeepKeyAssignInRange(const TKeyBoardKeyAssign& keys) {
    TKeyBoardKeyAssign k = keys;
    // The extra pair after the per-counter pairs is checked like the others; an index out of range
    // becomes 0 rather than being clamped.
    for (TKeyBoardKeyAssign::TKeyPair& pair : k.Keys) {
        if (pair.Up < 0 || pair.Up > kKeyIndexMax)
            pair.Up = 0;
        if (pair.Down < 0 || pair.Down > kKeyIndexMax)
            pair.Down = 0;
    }
    return k;
}

TGamePadAssign KeepGamePadAssignInRange(const TGamePadAssign& pad) {
    TGamePadAssign p = pad;
    // The ID and the button indexes are clamped rather than reset: a stored button 9 becomes the
    // last button, kGamePadButtons - 1.
    p.GamePadID = std::clamp(int(p.GamePadID), 0, kGamePads - 1);
    p.ButtonCountUpIndex = std::clamp(int(p.ButtonCountUpIndex), 0, kGamePadButtons - 1);
    p.ButtonCountDownIndex = std::clamp(int(p.ButtonCountDownIndex), 0, kGamePadButtons - 1);
    // The bits are recomputed from the clamped indexes, so they always match the indexes, whatever
    // bits were stored.
    p.ButtonCountUpBit = GamePadButtonBit(p.ButtonCountUpIndex);
    p.ButtonCountDownBit = GamePadButtonBit(p.ButtonCountDownIndex);
    return p;
}

void SubCounterSettingConsistencyCheck(std::array<TSubCounterSetting_NEW_v2, kSubCounterCount>& settings) {
    for (int i = 0; i < kSubCounterCount; ++i) {
        TSubCounterSetting_NEW_v2& s = settings[std::size_t(i)];
        // Only sum and point counters have targets to prune; every other counter keeps its target
        // and weight arrays unchanged.
        if (s.CounterTriggerType != scttCounterValueSum && s.CounterTriggerType != scttPointMagSum)
            continue;
        for (int j = 0; j < kSubCounterCount; ++j) {
            // A target is cleared when it is the counter itself or an automatic counter. Example:
            // counter 3 of sum type, with counter 5 automatic, loses targets 3 and 5, while a
            // target of sum or point type stays set.
            if (j != i && !SubCounterIsAutomatic(settings[std::size_t(j)].CounterTriggerType))
                continue;
            s.CounterValueSum_CalcTargetCounter[std::size_t(j)] = false;
            s.PointMagSum_CounterPointMag[std::size_t(j)] = 0;
        }
    }
}

QString SubCounterRatioBaseEntryText(int entry) {
    // Gives empty text for an entry outside 0..kSubCounterRatioBaseEntries-1.
    return entry >= 0 && entry < kSubCounterRatioBaseEntries ? kRatioBaseEntries[entry] : QString();
}

TSubCounterRatioCalcBaseType SubCounterRatioBaseOfEntry(int entry, TSubCounterRatioCalcBaseType kept) {
    return entry >= 0 && entry < kSubCounterRatioBaseEntries ? kRatioBaseOfEntry[entry] : kept;
}

int SubCounterRatioBaseEntryOf(TSubCounterRatioCalcBaseType base) {
    // A linear search over the entry table; the first entry mapping to base wins, and -1 means no
    // entry maps to it.
    for (int e = 0; e < kSubCounterRatioBaseEntries; ++e)
        if (kRatioBaseOfEntry[e] == base)
            return e;
    return -1;
}

QByteArray SubCounterStatusText(const std::array<TSubCounterStatus, kSubCounterCount>& status) {
    QString text;
    for (int n = 1; n <= kSubCounterCount; ++n) {
        const TSubCounterStatus& s = status[std::size_t(n - 1)];
        // Each counter writes its value line and then its flag line, the flag as -1 or 0, with CR
        // LF after every line including the last.
        text += Key("SubCounter%1Value=", n) + QString::number(s.CounterValue) + QStringLiteral("\r\n");
        text += Key("SubCounter%1AutoCountEnabled=", n) +
                (s.AutoCountEnabled ? QStringLiteral("-1") : QStringLiteral("0")) + QStringLiteral("\r\n");
    }
    // The UTF-8 byte-order mark is put before the text; ReadSubCounterStatusText strips it again.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool ReadSubCounterStatusText(const QByteArray& bytes, std::array<TSubCounterStatus, kSubCounterCount>& status,
                              QString* errorText) {
    auto fail = [&](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    // The whole buffer is decoded in one stateless call, so hasError reports invalid UTF-8
    // anywhere in it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return fail(QStringLiteral("UTF-8の文字として読めない部分があります"));
    // A leading byte-order mark decodes to U+FEFF and would otherwise become part of the first
    // name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // A counter without a line stays zero-initialized: value 0 and not running. valueSeen and
    // flagSeen record which names have already had a line counted.
    std::array<TSubCounterStatus, kSubCounterCount> read{};
    std::array<bool, kSubCounterCount> valueSeen{};
    std::array<bool, kSubCounterCount> flagSeen{};
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int l = 0; l < lines.size(); ++l) {
        QString line = lines[l];
        // Lines are split on LF and any trailing CR is dropped, so both LF and CR LF line ends are
        // read.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const int eq = int(line.indexOf(QLatin1Char('=')));
        // Fails both when there is no equals sign (eq is -1) and when the name is empty (eq is 0).
        if (eq <= 0)
            return fail(QStringLiteral("%1行目が「名前=値」の形ではありません").arg(l + 1));
        const QString name = line.left(eq);
        const QString value = line.mid(eq + 1);
        // A name that matches none of the counters' keys runs through the whole loop without a
        // match, and the line is ignored.
        for (int n = 1; n <= kSubCounterCount; ++n) {
            TSubCounterStatus& s = read[std::size_t(n - 1)];
            // The first line of a name counts; an empty value leaves the counter's start value.
            if (name.compare(Key("SubCounter%1Value", n), Qt::CaseInsensitive) == 0) {
                // An empty value does not mark the name as seen, so a later non-empty line of the
                // same name still counts.
                if (valueSeen[std::size_t(n - 1)] || value.isEmpty())
                    break;
                valueSeen[std::size_t(n - 1)] = true;
                if (!TSettingsDocument::parseInteger(value, &s.CounterValue))
                    return fail(QStringLiteral("%1行目のサブカウンタ%2の値が数値ではありません").arg(l + 1).arg(n));
                // The counter's type is not known here: the widest range any type allows.
                s.CounterValue = std::clamp(s.CounterValue, kSubCounterSumMin, kSubCounterValueMax);
                break;
            }
            if (name.compare(Key("SubCounter%1AutoCountEnabled", n), Qt::CaseInsensitive) == 0) {
                if (flagSeen[std::size_t(n - 1)] || value.isEmpty())
                    break;
                flagSeen[std::size_t(n - 1)] = true;
                if (!ParseRunning(value, s.AutoCountEnabled))
                    return fail(QStringLiteral("%1行目のサブカウンタ%2の動作状態が読めません").arg(l + 1).arg(n));
                break;
            }
        }
    }
    // status changes only here, after every line has been read without failure.
    status = read;
    return true;
}

QString SubCounterSettingFileName(const QString& chosen) {
    return SettingFileNameWithExtension(chosen, QStringLiteral(".SubCounterSetting"));
}
