/*
 * Implements the sub counters' value rules: the default settings and keys, the texts tiles and
 * lists show, the value range of each trigger type with clamping into it, and the ratio of a game
 * count to a counter's value. Every function maps its arguments to a result and keeps no state.
 */
#include "extras/SubCounterTypes.h"

#include "core/CaptureRecords.h"

#include <algorithm>

TSubCounterSetting_NEW_v2 DefaultSubCounterSetting(int counterNumber) {
    TSubCounterSetting_NEW_v2 s;
    // counterNumber is not checked; 3 gives "項目3".
    s.CounterCaption = QStringLiteral("項目") + QString::number(counterNumber);
    // Only the three trigger values are raised to 1; the count-up limit and count-down start keep
    // the struct's 16.
    s.PayoutCount_TriggerValue = 1;
    s.AutoCountUp_TriggerValue = 1;
    s.AutoCountDown_TriggerValue = 1;
    return s;
}

TKeyBoardKeyAssign DefaultKeyBoardKeyAssign() {
    TKeyBoardKeyAssign a;
    // Entry kSubCounterCount (8) is the focused counter's pair; 11 and 36 are the first and last
    // letter indexes of SubCounterKeyChar.
    a.Keys[kSubCounterCount] = {11, 36};
    return a;
}

std::uint32_t GamePadButtonBit(int buttonIndex) {
    // Shifting a 32-bit value by a negative amount or by 32 or more is undefined behaviour, hence
    // the check; index 3 gives 8.
    return buttonIndex >= 0 && buttonIndex < 32 ? std::uint32_t(1) << buttonIndex : 0;
}

QString SubCounterModeText(const TSubCounterSetting_NEW_v2& setting) {
    switch (setting.CounterTriggerType) {
    case scttManual: return QStringLiteral("手動");
    case scttPayoutCount: return QStringLiteral("払出") + QString::number(setting.PayoutCount_TriggerValue);
    case scttAutoCountUp: return QStringLiteral("自U") + QString::number(setting.AutoCountUp_TriggerValue);
    case scttAutoCountDown: return QStringLiteral("自D") + QString::number(setting.AutoCountDown_TriggerValue);
    case scttCounterValueSum: return QStringLiteral("カ合");
    case scttPointMagSum: return QStringLiteral("ポ計");
    }
    // Reached only for a value outside the six enumerators.
    return QStringLiteral("---");
}

QString SubCounterTriggerTypeText(TSubCounterTriggerType type) {
    switch (type) {
    case scttManual: return QStringLiteral("手動");
    case scttPayoutCount: return QStringLiteral("払出枚数");
    case scttAutoCountUp: return QStringLiteral("自動カウントアップ");
    case scttAutoCountDown: return QStringLiteral("自動カウントダウン");
    case scttCounterValueSum: return QStringLiteral("カウンタ合算");
    case scttPointMagSum: return QStringLiteral("ポイント計算");
    }
    return QString();
}

TSubCounterButtonRow SubCounterButtonRowFor(TSubCounterTriggerType type) {
    switch (type) {
    case scttManual:
    case scttPayoutCount: return TSubCounterButtonRow::Normal;
    case scttAutoCountUp: return TSubCounterButtonRow::AutoCountUp;
    case scttAutoCountDown: return TSubCounterButtonRow::AutoCountDown;
    // Sum and point counters, and any unknown type, get no row.
    default: return TSubCounterButtonRow::None;
    }
}

bool SubCounterRatioLabelVisible(TSubCounterTriggerType type) {
    return type == scttManual || type == scttPayoutCount || type == scttCounterValueSum;
}

TSubCounterValueRange SubCounterValueRange(const TSubCounterSetting_NEW_v2& setting) {
    switch (setting.CounterTriggerType) {
    case scttManual: return {setting.Manual_EnableMinusValue ? kSubCounterManualMin : 0, kSubCounterValueMax};
    case scttPayoutCount: return {0, kSubCounterValueMax};
    case scttAutoCountUp: return {-1, kSubCounterValueMax};
    case scttAutoCountDown: return {0, kSubCounterValueMax};
    case scttCounterValueSum:
    case scttPointMagSum: return {kSubCounterSumMin, kSubCounterValueMax};
    }
    // A type no reader lets through: the widest range of them all.
    return {kSubCounterSumMin, kSubCounterValueMax};
}

// Taking a 64-bit value lets a caller pass a sum wider than int, and the result fits int because
// both bounds do. Example: a payout counter given 12000 keeps 9999 and given -5 keeps 0; a sum
// counter goes no lower than -699930.
int KeepSubCounterValueInRange(const TSubCounterSetting_NEW_v2& setting, std::int64_t value) {
    const TSubCounterValueRange range = SubCounterValueRange(setting);
    return int(std::clamp<std::int64_t>(value, range.lowest, range.highest));
}

bool SubCounterIsSumSource(TSubCounterTriggerType type) { return type == scttManual || type == scttPayoutCount; }

bool SubCounterIsAutomatic(TSubCounterTriggerType type) { return type == scttAutoCountUp || type == scttAutoCountDown; }

QChar SubCounterKeyChar(int keyIndex) {
    // Index 1 gives '0', 10 gives '9', 11 gives 'a' and 36 gives 'z'.
    if (keyIndex >= 1 && keyIndex <= 10)
        return QChar(u'0' + (keyIndex - 1));
    if (keyIndex >= 11 && keyIndex <= 36)
        return QChar(u'a' + (keyIndex - 11));
    return QChar();
}

// Each base picks one field of the games record; no field is combined or scaled.
int SubCounterRatioGames(TSubCounterRatioCalcBaseType base, const TGamesValue& games) {
    switch (base) {
    case scrcbtAllStartGames: return games.Total_AllStartGames;
    case scrcbtTotalGames: return games.Total_TotalGames;
    case scrcbtGames1stTotal: return games.Total_Games1st;
    case scrcbtGames2ndTotal: return games.Total_Games2nd;
    case scrcbtModeNormalTotal: return games.ModeTotal_Normal;
    case scrcbtModeBIGTotal: return games.ModeTotal_BonusBIG;
    case scrcbtModeREGTotal: return games.ModeTotal_BonusREG;
    case scrcbtModeARTTotal: return games.ModeTotal_BonusART;
    default: return 0;
    }
}

TSubCounterRatio SubCounterRatio(TSubCounterRatioCalcBaseType base, int counterValue, const TGamesValue& games) {
    if (base == scrcbtNone)
        return {QStringLiteral("------"), -2000.0f};
    // Checked before dividing, so a zero or negative value never reaches the division.
    if (counterValue <= 0)
        return {QStringLiteral("1/---.-"), -1000.0f};
    // Divided in double precision, kept as the single-precision figure the ratio item shows.
    const float x = float(double(SubCounterRatioGames(base, games)) / double(counterValue));
    return {QString::asprintf("1/%.2f", double(x)), x};
}

QString SubCounterFullWidthNumber(int number) {
    QString text = QString::number(number);
    // The text comes from QString::number, so it holds only ASCII digits and perhaps a minus sign.
    // Each digit moves to U+FF10 plus its value, and the minus stays half-width, so -5 gives "-５".
    for (QChar& c : text)
        if (c.isDigit())
            c = QChar(char16_t(0xFF10 + c.digitValue()));
    return text;
}

QString SubCounterKeyIndexText(int keyIndex) {
    if (keyIndex >= 1 && keyIndex <= 10)
        return SubCounterFullWidthNumber(keyIndex - 1);
    // U+FF21 is full-width 'A', so 11 gives "Ａ" and 36 gives "Ｚ"; 0, negatives and 37 or more give
    // "無効".
    if (keyIndex >= 11 && keyIndex < kSubCounterKeyIndexCount)
        return QString(QChar(char16_t(0xFF21 + keyIndex - 11)));
    return QStringLiteral("無効");
}

QString SubCounterPayoutSizeText(int size) { return SubCounterFullWidthNumber(size) + QStringLiteral("枚払出"); }

// Indexes are zero-based but shown one-based: the shown number is the index plus one.
QString SubCounterGamePadText(int padIndex) {
    return QStringLiteral("ゲームパッド") + SubCounterFullWidthNumber(padIndex + 1);
}

QString SubCounterGamePadButtonText(int buttonIndex) {
    return QStringLiteral("ボタン") + SubCounterFullWidthNumber(buttonIndex + 1);
}
