/*
 * Turns one games-log record into the text of each games log grid cell, dispatched by column tag
 * in GamesLogCellText. Numeric columns are plain decimal. The bonus-name, signal-state,
 * bonus-state, date and debug columns go through helpers that apply ordered rules, where a later
 * rule overwrites an earlier one, so the order of the loops and tests decides which text wins. The
 * model configuration may be null; then counter captions come out empty or the default text stays.
 */
#include "historywindows/GamesLogCells.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "historywindows/GamesLogColumns.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace {
QString Num(std::int32_t v) { return QString::number(v); }

// word selects which of the four type words of BonusStatus_OnGameStart belongs to the signal, so
// one loop can handle all four.
struct SignalOrder {
    Word bit;
    const char* oneShot;
    Word TBonusTypeFlag_InGamesStatus::*word;
};
// The order the rules visit the signals, so that BIG, visited last, wins.
constexpr SignalOrder kOptToBig[4] = {
    {SignalBit::OPT, "[1ShotOPT]", &TBonusTypeFlag_InGamesStatus::TypeOPT},
    {SignalBit::ART, "[1ShotART]", &TBonusTypeFlag_InGamesStatus::TypeART},
    {SignalBit::REG, "[1ShotREG]", &TBonusTypeFlag_InGamesStatus::TypeREG},
    {SignalBit::BIG, "[1ShotBIG]", &TBonusTypeFlag_InGamesStatus::TypeBIG},
};

// The name of the highest signal in a flag word, "-" for none.
QString HighestSignalName(Word flags) {
    // BIG is tested first, so with several bits set the highest wins: REG and ART together give
    // "REG".
    if (flags & SignalBit::BIG)
        return QStringLiteral("BIG");
    if (flags & SignalBit::REG)
        return QStringLiteral("REG");
    if (flags & SignalBit::ART)
        return QStringLiteral("ART");
    if (flags & SignalBit::OPT)
        return QStringLiteral("OPT");
    return QStringLiteral("-");
}

// The judging texts over the four type words: "条件判断中", overridden by "条件未達".
void ApplyJudgingTexts(QString& text, Word typeWord) {
    // Failed is tested second, so a word with both bits reads "条件未達".
    if (typeWord & CounterStatus::Judging)
        text = QStringLiteral("条件判断中");
    if (typeWord & CounterStatus::Failed)
        text = QStringLiteral("条件未達");
}

// The Delphi date range (years 1 .. 9999): a value outside it comes from a damaged record.
constexpr double kFirstDay = -693593.0;
// The bound is exclusive, as the check in GamesLogDateTimeText uses >=.
constexpr double kLastDay = 2958466.0;
} // namespace

// counterNumber is 1-based and maps to CounterSetting entries 0..5. A null config or a number
// outside 1..6 gives an empty caption.
QString GamesLogCounterCaption(const TXMLMachineConfigSetting* config, int counterNumber) {
    if (!config || counterNumber < 1 || counterNumber > 6)
        return {};
    return config->BonusCounter.CounterSetting[counterNumber - 1].CounterCaption;
}

QString GamesLogBonusNameText(const TGamesLogData_New_d1& record, const TXMLMachineConfigSetting* config) {
    // Three passes overwrite this in turn. The first sets the caption of each signal on at game
    // start, with BIG last, so BIG wins. The second sets a one-shot label for a signal that was on
    // only during the game. The third lets judging or failed in any type word override everything.
    // Example: BIG on at start on counter 2 and REG only during the game gives "[1ShotREG]".
    QString text = QStringLiteral("-");
    const TBonusFlagCheck_NEW_d1& f = record.BonusFlag;
    const TBonusTypeFlag_InGamesStatus& s = record.BonusStatus_OnGameStart;
    for (const SignalOrder& o : kOptToBig) {
        if (!(f.StartOfGame & o.bit))
            continue;
        // A counter number of 7..15 is no valid state: the text stays as it was.
        const int c = CounterStatus::NumberOf(s.*o.word);
        // With a null config this still replaces "-" with an empty caption.
        if (c >= 1 && c <= 6)
            text = GamesLogCounterCaption(config, c);
    }
    for (const SignalOrder& o : kOptToBig)
        if (!(f.StartOfGame & o.bit) && (f.InGame & o.bit) && !(f.EndOfGame & o.bit))
            text = QString::fromLatin1(o.oneShot);
    for (const SignalOrder& o : kOptToBig)
        ApplyJudgingTexts(text, s.*o.word);
    return text;
}

// Shows the highest signal at start, during and at end of the game, for example "BIG/BIG/-" for a
// bonus that ended within this game.
QString GamesLogSignalStateText(const TGamesLogData_New_d1& record) {
    const TBonusFlagCheck_NEW_d1& f = record.BonusFlag;
    return HighestSignalName(f.StartOfGame) + QLatin1Char('/') + HighestSignalName(f.InGame) + QLatin1Char('/') +
           HighestSignalName(f.EndOfGame);
}

// 0 means nothing is pending and shows "----". A negative value shows the waiting text. A positive
// value gets "G" appended: 12 gives "12G".
QString GamesLogClearRemainGamesText(int v) {
    if (v == 0)
        return QStringLiteral("----");
    if (v < 0)
        return QStringLiteral("終了待機");
    return QString::number(v) + QLatin1Char('G');
}

QString GamesLogPinChangeCountText(const TPinSignalChangeCount_NEW_d1& counts) {
    QString text;
    text.reserve(8);
    for (int line = 7; line >= 0; --line) {
        const int n = counts.ChangeCount[line];
        if (n <= 9)
            text += QChar(u'0' + n);
        else if (n <= 35)
            text += QChar(u'A' + (n - 10));
        else
            text += QLatin1Char('@');
    }
    return text;
}

QString GamesLogRefineBonusModeText(const TBonusTypeFlag_InGamesStatus& s) {
    // Each word is written as four zero-padded upper-case hex digits, so 0x1a gives "001A". Only
    // the BIG, REG and ART words are shown.
    const auto hex = [](Word w) { return QStringLiteral("%1").arg(w, 4, 16, QLatin1Char('0')).toUpper(); };
    return hex(s.TypeBIG) + QLatin1Char('/') + hex(s.TypeREG) + QLatin1Char('/') + hex(s.TypeART);
}

QString GamesLogPinChangeCountBonusText(const TPinSignalChangeCount_NEW_d1& c) {
    // The order is BIG, REG, ART, OPT, EX1, EX2, for example "1:0:0:0:0:0".
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(c.ChangeCount_BIG)
        .arg(c.ChangeCount_REG)
        .arg(c.ChangeCount_ART)
        .arg(c.ChangeCount_OPT)
        .arg(c.ChangeCount_EX1)
        .arg(c.ChangeCount_EX2);
}

// The value counts days from 1899-12-30, with the fraction being the time of day. Non-finite
// values and values outside years 1..9999 give an empty text.
QString GamesLogDateTimeText(TDateTime value) {
    if (!std::isfinite(value) || value < kFirstDay || value >= kLastDay)
        return {};
    static const QDate epoch(1899, 12, 30);
    const double days = std::trunc(value);
    // Before the epoch the fraction still counts forward from midnight.
    const double fraction = std::fabs(value - days);
    qint64 ms = qint64(std::llround(fraction * 86400000.0));
    const QDate date = epoch.addDays(qint64(days));
    // Rounding a fraction just under 1 can reach a full day. The clamp keeps the time at
    // 23:59:59.999, so the date is never pushed a day forward.
    if (ms >= 86400000)
        ms = 86400000 - 1;
    const QString dateText = date.toString(QStringLiteral("yyyy/MM/dd"));
    // An exact midnight shows the date alone.
    if (ms == 0)
        return dateText;
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms));
    return dateText + QLatin1Char(' ') + time.toString(QStringLiteral("H:mm:ss"));
}

// This word is the current flag word, not a game-start type word. For each signal on, in
// OPT-to-BIG order so BIG wins, it shows the caption of the counter that the signal's pin counts
// up on signal-on. Here the counter index is 0-based (0..5). The judging and failed bits of the
// same word then override it, and with a null config only those bits can change the dashes.
QString GamesLogBonusStateText(Word nowBonusFlag, const TXMLMachineConfigSetting* config) {
    QString text = QStringLiteral("---------");
    struct Signal {
        Word bit;
        int index;
    };
    static constexpr Signal kSignals[4] = {
        {SignalBit::OPT, bsiOPT}, {SignalBit::ART, bsiART}, {SignalBit::REG, bsiREG}, {SignalBit::BIG, bsiBIG}};
    if (config) {
        for (const Signal& s : kSignals) {
            const TBonusPinSetting& pin = config->BonusPinSetting[s.index];
            if ((nowBonusFlag & s.bit) && pin.CounterUpTimingType == bcatt_SignalOn) {
                const int counter = pin.CounterUp_SignalOn_UpCounterIndex;
                if (counter >= 0 && counter <= 5)
                    text = config->BonusCounter.CounterSetting[counter].CounterCaption;
            }
        }
    }
    if (nowBonusFlag & CounterStatus::Judging)
        text = QStringLiteral("条件判断中");
    if (nowBonusFlag & CounterStatus::Failed)
        text = QStringLiteral("条件未達");
    return text;
}

QString GamesLogCellText(int tag, int g, const TGamesLogData_New_d1& r, const TGamesLogCellSource& source) {
    namespace T = GamesLogTag;
    const TCoinsValue_New_d1& rt = r.CoinsCount_RealTime;
    const TCoinsFixedValue_New_d1& fx = r.CoinsCount_Fixed;
    const TCoinsContinuousTotalValue_New_d1& ct = r.CoinsContinuousTotal;
    // The six bonus counters form one tag range, checked before the switch: tag Bonus1Value + k
    // reads BonusCount[k].
    if (tag >= T::Bonus1Value && tag < T::Bonus1Value + 6)
        return Num(r.BonusCount.BonusCount[tag - T::Bonus1Value]);
    switch (tag) {
    case T::DataIndex: return Num(g);
    case T::TotalGames: return Num(r.GamesCount.Total_TotalGames);
    case T::NowGames1st: return Num(r.GamesCount.AtTheStart_Games1st);
    case T::NowGames2nd: return Num(r.GamesCount.AtTheStart_Games2nd);
    case T::BonusMode1: return GamesLogBonusNameText(r, source.config);
    case T::BonusMode2: return GamesLogSignalStateText(r);
    case T::TotalCoinIn: return Num(rt.TotalCoinIn);
    case T::TotalCoinOut: return Num(rt.TotalCoinOut);
    // The totals are derived as out minus in: 1000 in and 1250 out shows "250", and a loss shows a
    // negative number.
    case T::TotalCoins: return Num(rt.TotalCoinOut - rt.TotalCoinIn);
    case T::InGames_InsertCoins: return Num(rt.InGame_InsertCoins);
    case T::InGames_PayoutCoins: return Num(rt.InGame_PayoutCoins);
    case T::InGames_PayoutCoinsFixed: return Num(rt.InGame_PayoutCoinsFixed);
    case T::GetCoinsInBonus_NowBonus: return Num(rt.InBonus_GetCoins_NowBonus);
    case T::GetCoinsInBonus_NowBonus + 1: return Num(rt.InBonus_GetCoins_BIG);
    case T::GetCoinsInBonus_NowBonus + 2: return Num(rt.InBonus_GetCoins_REG);
    case T::GetCoinsInBonus_NowBonus + 3: return Num(rt.InBonus_GetCoins_ART);
    case T::GetCoinsInBonus_NowBonus + 4: return Num(rt.InBonus_GetCoins_OPT);
    case T::PayoutOnlyInBonus_NowBonus: return Num(rt.InBonus_PayoutOnly_NowBonus);
    case T::PayoutOnlyInBonus_NowBonus + 1: return Num(rt.InBonus_PayoutOnly_BIG);
    case T::PayoutOnlyInBonus_NowBonus + 2: return Num(rt.InBonus_PayoutOnly_REG);
    case T::PayoutOnlyInBonus_NowBonus + 3: return Num(rt.InBonus_PayoutOnly_ART);
    case T::PayoutOnlyInBonus_NowBonus + 4: return Num(rt.InBonus_PayoutOnly_OPT);
    case T::CoinsContinuousTotal: return Num(ct.Real_ContinuousTotal);
    case T::CoinsContinuousTotal_2nd: return Num(ct.Real_ContinuousTotal_2nd);
    case T::CoinsContinuous_ValueClearRemainGames: return GamesLogClearRemainGamesText(ct.ClearRemainGames);
    case T::Result_CoinsHighestCount: return Num(rt.Result_CoinsHighestCount);
    case T::Result_CoinsLowestCount: return Num(rt.Result_CoinsLowestCount);
    case T::Result_BestHoldingCoinsCount: return Num(rt.Result_BestHoldingCoinsCount);
    case T::NowHoldingCoinsCount: return Num(rt.NowHoldingCoinsCount);
    case T::Fixed_TotalCoinIn: return Num(fx.Fixed_TotalCoinIn);
    case T::Fixed_TotalCoinOut: return Num(fx.Fixed_TotalCoinOut);
    case T::Fixed_TotalCoins: return Num(fx.Fixed_TotalCoinOut - fx.Fixed_TotalCoinIn);
    case T::Fixed_InGame_InsertCoins: return Num(fx.Fixed_InGame_InsertCoins);
    case T::Fixed_InGame_PayoutCoins: return Num(fx.Fixed_InGame_PayoutCoins);
    case T::Fixed_InBonus_GetCoins_NowBonus: return Num(fx.Fixed_InBonus_GetCoins_NowBonus);
    case T::Fixed_InBonus_GetCoins_NowBonus + 1: return Num(fx.Fixed_InBonus_GetCoins_BIG);
    case T::Fixed_InBonus_GetCoins_NowBonus + 2: return Num(fx.Fixed_InBonus_GetCoins_REG);
    case T::Fixed_InBonus_GetCoins_NowBonus + 3: return Num(fx.Fixed_InBonus_GetCoins_ART);
    case T::Fixed_InBonus_GetCoins_NowBonus + 4: return Num(fx.Fixed_InBonus_GetCoins_OPT);
    case T::Fixed_InBonus_PayoutOnly_NowBonus: return Num(fx.Fixed_InBonus_PayoutOnly_NowBonus);
    case T::Fixed_InBonus_PayoutOnly_NowBonus + 1: return Num(fx.Fixed_InBonus_PayoutOnly_BIG);
    case T::Fixed_InBonus_PayoutOnly_NowBonus + 2: return Num(fx.Fixed_InBonus_PayoutOnly_REG);
    case T::Fixed_InBonus_PayoutOnly_NowBonus + 3: return Num(fx.Fixed_InBonus_PayoutOnly_ART);
    case T::Fixed_InBonus_PayoutOnly_NowBonus + 4: return Num(fx.Fixed_InBonus_PayoutOnly_OPT);
    case T::Fixed_CoinsContinuousTotal: return Num(ct.Fixed_ContinuousTotal);
    case T::Fixed_CoinsContinuousTotal_2nd: return Num(ct.Fixed_ContinuousTotal_2nd);
    case T::Fixed_Result_CoinsHighestCount: return Num(fx.Fixed_Result_CoinsHighestCount);
    case T::Fixed_Result_CoinsLowestCount: return Num(fx.Fixed_Result_CoinsLowestCount);
    case T::Fixed_Result_BestHoldingCoinsCount: return Num(fx.Fixed_Result_BestHoldingCoinsCount);
    case T::Fixed_NowHoldingCoinsCount: return Num(fx.Fixed_NowHoldingCoinsCount);
    case T::GamesMemo: return source.memos ? (*source.memos)[g] : QString();
    case T::StoreDateTime: return GamesLogDateTimeText(r.DateTime);
    case T::Debug_PinChangeCount: return GamesLogPinChangeCountText(r.PinSignalChangeCount);
    case T::Debug_RefineBonusMode: return GamesLogRefineBonusModeText(r.BonusStatus_OnGameStart);
    case T::Debug_PinChangeCount_Bonus: return GamesLogPinChangeCountBonusText(r.PinSignalChangeCount);
    // Any tag without a case, including tags read from a document that lie outside the grid, gives
    // an empty text.
    default: return {};
    }
}
