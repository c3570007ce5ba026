/*
 * Builds the text of each bonus-log grid cell from a bonus-log row and the records it points to.
 * TBonusLogCellSource bundles the bonus-log and games-log arrays with their counts, the machine
 * config and optional caption words, and Live fills it from the capture's current arrays. For each
 * cell, BonusLogCellText makes a TCellText that looks up the row's start and end records through
 * BonusStartIndex and BonusEndIndex, falling back to the row itself. It then chooses what to show
 * by the row's kind: start row, end row of a split bonus, or whole bonus. An index the source
 * refuses gives null or an empty value-initialised game record, never a read past the arrays.
 */
#include "historywindows/BonusLogCells.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "historywindows/BonusLogColumns.h"
#include "historywindows/GamesLogCells.h"
#include "playdata/CsvExportTexts.h"
#include "playdata/TRefineBonusLog.h"

namespace {
using Kind = TRefineBonusRowKind;

// Used whenever the source carries no words pointer.
const TBonusLogCaptionWords kDefaultWords;
// Returned by GameRecord for every index it refuses, so callers always get a reference and read
// the fields of an empty record.
const TGamesLogData_New_d1 kNoGame{};

bool IsSplitEnd(const TBonusLogData& row) { return TRefineBonusLog::RowKind(row) == Kind::SplitEnd; }

// The own-signal field of a record among four fields for BIG, REG, ART and OPT: OPT wins over ART
// over REG over BIG; no signal reads 0.
std::int32_t OwnSignalField(Word signalTypeFlag, std::int32_t big, std::int32_t reg, std::int32_t art,
                            std::int32_t opt) {
    // Checking the bits from OPT downward gives the precedence. For example, a flag with both the
    // BIG and REG bits returns reg, and one with REG and ART returns art.
    if (signalTypeFlag & SignalBit::OPT)
        return opt;
    if (signalTypeFlag & SignalBit::ART)
        return art;
    if (signalTypeFlag & SignalBit::REG)
        return reg;
    if (signalTypeFlag & SignalBit::BIG)
        return big;
    return 0;
}

QString Number(std::int32_t value) { return QString::number(value); }

// Formats one cell. It holds references to the row, the source and the row's resolved start S and
// end E records, and works out the row's kind once. BonusLogCellText builds it as a temporary and
// uses it for a single text() call, so every reference outlives it.
class TCellText {
public:
    TCellText(int rowIndex, const TBonusLogData& row, const TBonusLogCellSource& source)
        : m_rowIndex(rowIndex), R(row), m_source(source), m_start(BonusLogIsStartRow(row)), m_splitEnd(IsSplitEnd(row)),
          S(BonusLogStartOf(row, source)), E(BonusLogEndOf(row, source)) {}

    // Returns the text for one column tag. Tags the switch does not list give an empty string. The
    // +1 to +4 tags after each NowBonus tag show the row's own BIG, REG, ART and OPT values, in
    // that order.
    QString text(int tag) const {
        namespace T = BonusLogTag;
        const TCoinsValue_New_d1& bc = R.BonusCoinsCount;
        // The fixed-coin values of the game the row itself points to; kNoGame when that index is
        // refused.
        const TCoinsFixedValue_New_d1& fx = m_source.GameRecord(R.GamesLogIndex).CoinsCount_Fixed;
        const TBonusLogCaptionWords& words = m_source.words ? *m_source.words : kDefaultWords;
        switch (tag) {
        // Shown one-based, so row index 0 reads "1".
        case T::DataIndex: return Number(m_rowIndex + 1);
        case T::AllStartGames: return Value(&TGamesValue::Total_AllStartGames);
        case T::AllStartGames_StartToEnd: return Span(&TGamesValue::Total_AllStartGames);
        case T::AllStartGames_ContinuousGames:
            // A start row has no games yet and shows "0". Other rows show end minus start: a start
            // at 1200 and an end at 1350 show "150".
            return m_start
                       ? QStringLiteral("0")
                       : Number(E.GamesLog.GamesCount.Total_AllStartGames - S.GamesLog.GamesCount.Total_AllStartGames);
        case T::TotalGames: return Number(R.GamesLog.GamesCount.Total_TotalGames);
        case T::TotalGames_StartToEnd: return Span(&TGamesValue::Total_TotalGames);
        case T::Games1st: return Value(&TGamesValue::NowGames_Games1st);
        case T::Games2nd: return Value(&TGamesValue::NowGames_Games2nd);
        case T::BonusModeContinuousGames: return ModeGames();
        case T::BonusName: return BonusLogBonusNameText(R, m_source.config, words);
        case T::BonusType: return BonusLogBonusTypeText(R, m_source.config);
        case T::SignalType: return BonusLogSignalTypeText(R, words);
        case T::GetCoins_NowBonus: {
            // A start row reads its start record and every other row its end record, then takes
            // the field of that record's own signal.
            const TBonusLogData& X = m_start ? S : E;
            const TCoinsValue_New_d1& c = X.BonusCoinsCount;
            return Number(OwnSignalField(X.SignalTypeFlag, c.InBonus_GetCoins_BIG, c.InBonus_GetCoins_REG,
                                         c.InBonus_GetCoins_ART, c.InBonus_GetCoins_OPT));
        }
        case T::GetCoins_NowBonus + 1: return Number(bc.InBonus_GetCoins_BIG);
        case T::GetCoins_NowBonus + 2: return Number(bc.InBonus_GetCoins_REG);
        case T::GetCoins_NowBonus + 3: return Number(bc.InBonus_GetCoins_ART);
        case T::GetCoins_NowBonus + 4: return Number(bc.InBonus_GetCoins_OPT);
        case T::PayoutOnly_NowBonus: {
            const TBonusLogData& X = m_start ? S : E;
            const TCoinsValue_New_d1& c = X.BonusCoinsCount;
            return Number(OwnSignalField(X.SignalTypeFlag, c.InBonus_PayoutOnly_BIG, c.InBonus_PayoutOnly_REG,
                                         c.InBonus_PayoutOnly_ART, c.InBonus_PayoutOnly_OPT));
        }
        case T::PayoutOnly_NowBonus + 1: return Number(bc.InBonus_PayoutOnly_BIG);
        case T::PayoutOnly_NowBonus + 2: return Number(bc.InBonus_PayoutOnly_REG);
        case T::PayoutOnly_NowBonus + 3: return Number(bc.InBonus_PayoutOnly_ART);
        case T::PayoutOnly_NowBonus + 4: return Number(bc.InBonus_PayoutOnly_OPT);
        case T::ContinuousCoins: return Number(R.CoinsContinuousTotal.Real_ContinuousTotal);
        case T::Fixed_GetCoins_NowBonus: {
            const TBonusLogData& X = m_start ? S : E;
            // The fixed values come from the game the chosen start or end record points to, not
            // from the row's own game.
            const TCoinsFixedValue_New_d1& f = m_source.GameRecord(X.GamesLogIndex).CoinsCount_Fixed;
            return Number(OwnSignalField(X.SignalTypeFlag, f.Fixed_InBonus_GetCoins_BIG, f.Fixed_InBonus_GetCoins_REG,
                                         f.Fixed_InBonus_GetCoins_ART, f.Fixed_InBonus_GetCoins_OPT));
        }
        case T::Fixed_GetCoins_NowBonus + 1: return Number(fx.Fixed_InBonus_GetCoins_BIG);
        case T::Fixed_GetCoins_NowBonus + 2: return Number(fx.Fixed_InBonus_GetCoins_REG);
        case T::Fixed_GetCoins_NowBonus + 3: return Number(fx.Fixed_InBonus_GetCoins_ART);
        case T::Fixed_GetCoins_NowBonus + 4: return Number(fx.Fixed_InBonus_GetCoins_OPT);
        case T::Fixed_PayoutOnly_NowBonus: {
            const TBonusLogData& X = m_start ? S : E;
            const TCoinsFixedValue_New_d1& f = m_source.GameRecord(X.GamesLogIndex).CoinsCount_Fixed;
            return Number(OwnSignalField(X.SignalTypeFlag, f.Fixed_InBonus_PayoutOnly_BIG,
                                         f.Fixed_InBonus_PayoutOnly_REG, f.Fixed_InBonus_PayoutOnly_ART,
                                         f.Fixed_InBonus_PayoutOnly_OPT));
        }
        case T::Fixed_PayoutOnly_NowBonus + 1: return Number(fx.Fixed_InBonus_PayoutOnly_BIG);
        case T::Fixed_PayoutOnly_NowBonus + 2: return Number(fx.Fixed_InBonus_PayoutOnly_REG);
        case T::Fixed_PayoutOnly_NowBonus + 3: return Number(fx.Fixed_InBonus_PayoutOnly_ART);
        case T::Fixed_PayoutOnly_NowBonus + 4: return Number(fx.Fixed_InBonus_PayoutOnly_OPT);
        case T::Fixed_ContinuousCoins:
            // Read from the row's own game record, like fx.
            return Number(m_source.GameRecord(R.GamesLogIndex).CoinsContinuousTotal.Fixed_ContinuousTotal);
        case T::StoreDate: return Dates();
        default: return {};
        }
    }

private:
    // Start rows and whole bonuses show the start's value, the end rows of split bonuses the end's.
    QString Value(std::int32_t TGamesValue::*field) const {
        // Reads E on a split end row and S on every other row.
        return Number((m_splitEnd ? E : S).GamesLog.GamesCount.*field);
    }
    // "S～" on start rows, "～E" on split end rows, "S～E" on whole bonuses.
    QString Span(std::int32_t TGamesValue::*field) const {
        // A whole bonus starting at 500 and ending at 620 shows "500～620".
        const QString tilde = QStringLiteral("～");
        if (m_start)
            return Number(S.GamesLog.GamesCount.*field) + tilde;
        if (m_splitEnd)
            return tilde + Number(E.GamesLog.GamesCount.*field);
        return Number(S.GamesLog.GamesCount.*field) + tilde + Number(E.GamesLog.GamesCount.*field);
    }
    // A start row shows "0". Otherwise it shows the bonus-mode game total at the end minus that at
    // the start, both read with the row's own signal flag. If BonusModeTotalOf refuses either one,
    // the cell is empty.
    QString ModeGames() const {
        if (m_start)
            return QStringLiteral("0");
        std::int32_t s = 0, e = 0;
        if (!BonusModeTotalOf(S.GamesLog.GamesCount, R.SignalTypeFlag, s) ||
            !BonusModeTotalOf(E.GamesLog.GamesCount, R.SignalTypeFlag, e))
            return {};
        return Number(e - s);
    }
    // Always the fixed words "開始" and "終了", whatever words the bonus names use.
    QString Dates() const {
        const QString start = QStringLiteral("開始"), tilde = QStringLiteral("～"), end = QStringLiteral("終了");
        if (m_start)
            return start + GamesLogDateTimeText(S.DateTime) + tilde;
        if (m_splitEnd)
            return tilde + GamesLogDateTimeText(E.DateTime) + end;
        return start + GamesLogDateTimeText(S.DateTime) + tilde + GamesLogDateTimeText(E.DateTime) + end;
    }

    // Zero-based position of the row in the grid; DataIndex adds one.
    const int m_rowIndex;
    const TBonusLogData& R;
    const TBonusLogCellSource& m_source;
    const bool m_start;
    const bool m_splitEnd;
    // Either record in the source or the row itself; see BonusLogStartOf and BonusLogEndOf.
    const TBonusLogData& S;
    const TBonusLogData& E;
};
} // namespace

// Points the source at the capture's current bonus-log and games-log arrays and counts. Config and
// words may be null: a null config empties the bonus-type text, and null words fall back to
// kDefaultWords.
TBonusLogCellSource TBonusLogCellSource::Live(const TXMLMachineConfigSetting* config,
                                              const TBonusLogCaptionWords* words) {
    return {BonusLogData, BonusLogDataCount, GamesLogData, GamesLogDataCount, config, words};
}

const TBonusLogData* TBonusLogCellSource::BonusRecord(int index) const {
    // Null for a missing array, a negative index, or an index at or past either the row count or
    // kBonusLogSlots. Callers then fall back to the row itself.
    if (!bonusLog || index < 0 || index >= bonusLogDataCount || index >= kBonusLogSlots)
        return nullptr;
    return &bonusLog[index];
}

const TGamesLogData_New_d1& TBonusLogCellSource::GameRecord(int index) const {
    // A refused index gives kNoGame rather than null, so the cell shows an empty record's values.
    if (!gamesLog || index < 0 || index > gamesLogDataCount || index >= kGamesLogSlots)
        return kNoGame;
    return gamesLog[index];
}

int BonusLogCounterOf(const TBonusLogData& row) {
    const int c = CounterStatus::NumberOf(row.BonusCounterStatus);
    // Only counters 1 to 6 are real. Any other number, such as 0 or 7, reads as 0, which the
    // callers take as no counter.
    return c >= 1 && c <= 6 ? c : 0;
}

bool BonusLogIsStartRow(const TBonusLogData& row) {
    const Kind kind = TRefineBonusLog::RowKind(row);
    // Every kind other than WholeBonus and SplitEnd counts as a start row.
    return kind != Kind::WholeBonus && kind != Kind::SplitEnd;
}

const TBonusLogData& BonusLogStartOf(const TBonusLogData& row, const TBonusLogCellSource& source) {
    const TBonusLogData* s = source.BonusRecord(row.BonusStartIndex);
    // A start index the source refuses leaves the row as its own start.
    return s ? *s : row;
}

const TBonusLogData& BonusLogEndOf(const TBonusLogData& row, const TBonusLogCellSource& source) {
    const TBonusLogData* e = source.BonusRecord(row.BonusEndIndex);
    // A refused end index leaves the row as its own end.
    return e ? *e : row;
}

QString BonusLogCellText(int tag, int rowIndex, const TBonusLogData& row, const TBonusLogCellSource& source) {
    return TCellText(rowIndex, row, source).text(tag);
}

QString BonusLogBonusNameText(const TBonusLogData& row, const TXMLMachineConfigSetting* config,
                              const TBonusLogCaptionWords& words) {
    const Word status = row.BonusCounterStatus;
    const int counter = BonusLogCounterOf(row);
    QString text;
    // With a counter, its caption from the config names the bonus. Without one, the judgment flags
    // decide. They are tested in order, so a later flag overwrites an earlier one: Failed wins
    // over Judged, which wins over Judging. With none set, the name is empty.
    if (counter) {
        text = GamesLogCounterCaption(config, counter);
    } else {
        if (status & CounterStatus::Judging)
            text = words.judgment;
        if (status & CounterStatus::Judged)
            text = words.judgment + QStringLiteral("OK");
        if (status & CounterStatus::Failed)
            text = words.judgmentUnmatch;
    }
    // Start rows get the start word and split end rows the end word; a whole bonus gets no suffix.
    if (BonusLogIsStartRow(row))
        text += words.start;
    else if (IsSplitEnd(row))
        text += words.end;
    return text;
}

QString BonusLogCounterTypeName(int contentTypeIndex) {
    // The names of the CSV export, up to "未定義8"; the grid knows no name beyond it.
    return contentTypeIndex >= 0 && contentTypeIndex <= 21 ? CsvCounterContentTypeName(contentTypeIndex) : QString();
}

QString BonusLogBonusTypeText(const TBonusLogData& row, const TXMLMachineConfigSetting* config) {
    const int counter = BonusLogCounterOf(row);
    // With no counter, only a failed judgment has a type text.
    if (!counter)
        return (row.BonusCounterStatus & CounterStatus::Failed) ? QStringLiteral("条件未達") : QString();
    if (!config)
        return {};
    // Counters are numbered from 1 and the settings from 0, so counter 3 reads CounterSetting[2].
    return BonusLogCounterTypeName(config->BonusCounter.CounterSetting[counter - 1].CounterContentTypeIndex);
}

QString BonusLogSignalTypeText(const TBonusLogData& row, const TBonusLogCaptionWords& words) {
    // The CSV's name for the signal, with the same start and end suffixes as the bonus name.
    QString text = CsvSignalTypeName(row.SignalTypeFlag);
    if (BonusLogIsStartRow(row))
        text += words.start;
    else if (IsSplitEnd(row))
        text += words.end;
    return text;
}

int BonusLogRowGame(const TBonusLogData& row, const TBonusLogCellSource& source) {
    // A whole bonus is placed at the game its start record began at; every other row uses its own
    // game count.
    if (TRefineBonusLog::RowKind(row) == Kind::WholeBonus)
        return BonusLogStartOf(row, source).GamesLog.GamesCount.Total_AllStartGames;
    return row.GamesLog.GamesCount.Total_AllStartGames;
}
