/*
 * Writes the bonus log as CSV. WriteBonusLogCsv puts a TBonusLogCsvLines over a TCsvTextWriter,
 * writes the header, then writes one line per input row until the writer reports an error; Finish
 * gives the result. Each row is a start row, a joined end row or a plain end row. That case
 * decides which of the row's start and end records, found by index in the bonus log, and which
 * games-log records feed each column. Indexes out of range fall back to the row itself or to a
 * zeroed game record instead of reading past the logs.
 */
#include "playdata/CsvExportBonusLog.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/FileHelpers.h"
#include "playdata/CsvExportTexts.h"
#include "playdata/TCsvTextWriter.h"
#include "playdata/TRefineBonusLog.h"

#include <QIODevice>

#include <string>
#include <vector>

namespace {
// Only the flag value 1 marks a start row; any other value is treated as an end row, joined or
// not.
bool IsStartRow(const TBonusLogData& row) { return row.StartRecordFlag == 1; }

// The counter 1..6 a row's status names; 0 for none.
int RowCounter(const TBonusLogData& row) {
    // Any value outside 1..6 becomes 0, so callers index CounterSetting with counter - 1 only for
    // counters 1..6.
    const int counter = CounterStatus::NumberOf(row.BonusCounterStatus);
    return counter >= 1 && counter <= 6 ? counter : 0;
}

// The signal whose coins a row's "B獲得枚数" reads: OPT over ART over REG over BIG; -1 for none.
int CoinsSignal(Word flags) {
    // Later tests overwrite earlier ones, so when several bits are set the last match wins:
    // BIG|ART gives 2 (ART), and BIG|REG|OPT gives 3.
    int s = -1;
    if (flags & SignalBit::BIG)
        s = 0;
    if (flags & SignalBit::REG)
        s = 1;
    if (flags & SignalBit::ART)
        s = 2;
    if (flags & SignalBit::OPT)
        s = 3;
    return s;
}

// s is 0..3 as CoinsSignal returns it, or -1; -1 gives 0, so a record with no signal bit writes 0.
// The next three helpers keep the same BIG, REG, ART, OPT order.
std::int32_t GetCoinsOf(const TCoinsValue_New_d1& c, int s) {
    const std::int32_t v[4] = {c.InBonus_GetCoins_BIG, c.InBonus_GetCoins_REG, c.InBonus_GetCoins_ART,
                               c.InBonus_GetCoins_OPT};
    return s >= 0 ? v[s] : 0;
}
std::int32_t PayoutOnlyOf(const TCoinsValue_New_d1& c, int s) {
    const std::int32_t v[4] = {c.InBonus_PayoutOnly_BIG, c.InBonus_PayoutOnly_REG, c.InBonus_PayoutOnly_ART,
                               c.InBonus_PayoutOnly_OPT};
    return s >= 0 ? v[s] : 0;
}
std::int32_t FixedGetCoinsOf(const TCoinsFixedValue_New_d1& f, int s) {
    const std::int32_t v[4] = {f.Fixed_InBonus_GetCoins_BIG, f.Fixed_InBonus_GetCoins_REG, f.Fixed_InBonus_GetCoins_ART,
                               f.Fixed_InBonus_GetCoins_OPT};
    return s >= 0 ? v[s] : 0;
}
std::int32_t FixedPayoutOnlyOf(const TCoinsFixedValue_New_d1& f, int s) {
    const std::int32_t v[4] = {f.Fixed_InBonus_PayoutOnly_BIG, f.Fixed_InBonus_PayoutOnly_REG,
                               f.Fixed_InBonus_PayoutOnly_ART, f.Fixed_InBonus_PayoutOnly_OPT};
    return s >= 0 ? v[s] : 0;
}

class TBonusLogCsvLines {
public:
    // Without counters, the empty default m_noCounters stands in; it is declared before
    // m_counters, so it is built before the reference binds to it. Switched-on columns are
    // collected in enum order, and that order is the file's column order.
    TBonusLogCsvLines(TCsvTextWriter& out, const TBonusLogCsvInput& input, const TBonusLogCsvSwitches& switches)
        : m_out(out), m_in(input), m_counters(input.counters ? *input.counters : m_noCounters) {
        for (int c = 0; c < kBonusLogCsvColumnCount; ++c) {
            if (switches[std::size_t(c)])
                m_columns.push_back(c);
        }
    }

    // The row-number header always comes first, then the headers of m_columns, in the order Line
    // writes their values.
    void Header() {
        m_out.Text(CsvAnsi(BonusLogCsvRowNumberHeader()));
        for (int c : m_columns)
            m_out.Text(CsvAnsi(BonusLogCsvColumn(c).header));
        m_out.EndLine();
    }

    // n counts from 0; the file numbers rows from 1.
    void Line(int n, const TBonusLogData& row) {
        const bool start = IsStartRow(row);
        const bool joined = TRefineBonusLog::IsJoinedEnd(row);
        // S and E: the bonus's start and end records. An index that names no record of the log (a
        // damaged play file) falls back to the row itself rather than reading outside the log.
        const TBonusLogData& S = Record(row.BonusStartIndex, row);
        const TBonusLogData& E = Record(row.BonusEndIndex, row);
        const TBonusLogData& V = (start || joined) ? S : E; // the start value's record
        const TBonusLogData& R = start ? S : E;             // the record whose game the coins come from
        // The "now bonus" coin columns take the signal from R's flags and read that signal's count
        // from R's games record, so a start row reads its start game and any other row reads its
        // end game.
        const int coinsSignal = CoinsSignal(R.SignalTypeFlag);
        // gR follows the chosen record while g follows the row's own games index. The fixed
        // per-signal columns and the fixed continuous count read g; the fixed "now bonus" columns
        // read gR.
        const TGamesLogData_New_d1& gR = Game(R.GamesLogIndex);
        const TGamesLogData_New_d1& g = Game(row.GamesLogIndex);
        const TCoinsValue_New_d1& bc = row.BonusCoinsCount;
        const TCoinsFixedValue_New_d1& gf = g.CoinsCount_Fixed;

        m_out.Int(n + 1);
        for (int column : m_columns) {
            switch (column) {
            case bcAllStartGames: m_out.Int(V.GamesLog.GamesCount.Total_AllStartGames); break;
            case bcAllStartGamesStartToEnd: Range(start, joined, S, E, &TGamesValue::Total_AllStartGames); break;
            case bcAllStartGamesContinuousGames:
                // End minus start of the total start count; a start row writes 0. For example, S
                // at 100 and E at 130 writes 30.
                m_out.Int(
                    start ? 0 : E.GamesLog.GamesCount.Total_AllStartGames - S.GamesLog.GamesCount.Total_AllStartGames);
                break;
            case bcTotalGames: m_out.Int(row.GamesLog.GamesCount.Total_TotalGames); break;
            case bcTotalGamesStartToEnd: Range(start, joined, S, E, &TGamesValue::Total_TotalGames); break;
            case bcGames1st: m_out.Int(V.GamesLog.GamesCount.NowGames_Games1st); break;
            case bcGames2nd: m_out.Int(V.GamesLog.GamesCount.NowGames_Games2nd); break;
            case bcBonusModeContinuousGames: ModeGames(start, row.SignalTypeFlag, S, E); break;
            case bcBonusName: m_out.Text(CsvAnsi(CsvBonusNameText(row, m_counters))); break;
            case bcBonusType: m_out.Text(CsvAnsi(CsvBonusTypeText(row, m_counters))); break;
            case bcSignalType: m_out.Text(CsvAnsi(CsvBonusSignalTypeText(row))); break;
            case bcGetCoinsNowBonus: m_out.Int(GetCoinsOf(gR.CoinsCount_RealTime, coinsSignal)); break;
            case bcGetCoinsBIG: m_out.Int(bc.InBonus_GetCoins_BIG); break;
            case bcGetCoinsREG: m_out.Int(bc.InBonus_GetCoins_REG); break;
            case bcGetCoinsART: m_out.Int(bc.InBonus_GetCoins_ART); break;
            case bcGetCoinsOPT: m_out.Int(bc.InBonus_GetCoins_OPT); break;
            case bcPayoutOnlyNowBonus: m_out.Int(PayoutOnlyOf(gR.CoinsCount_RealTime, coinsSignal)); break;
            case bcPayoutOnlyBIG: m_out.Int(bc.InBonus_PayoutOnly_BIG); break;
            case bcPayoutOnlyREG: m_out.Int(bc.InBonus_PayoutOnly_REG); break;
            case bcPayoutOnlyART: m_out.Int(bc.InBonus_PayoutOnly_ART); break;
            case bcPayoutOnlyOPT: m_out.Int(bc.InBonus_PayoutOnly_OPT); break;
            case bcContinuousCoins: m_out.Int(row.CoinsContinuousTotal.Real_ContinuousTotal); break;
            case bcFixedGetCoinsNowBonus: m_out.Int(FixedGetCoinsOf(gR.CoinsCount_Fixed, coinsSignal)); break;
            case bcFixedGetCoinsBIG: m_out.Int(gf.Fixed_InBonus_GetCoins_BIG); break;
            case bcFixedGetCoinsREG: m_out.Int(gf.Fixed_InBonus_GetCoins_REG); break;
            case bcFixedGetCoinsART: m_out.Int(gf.Fixed_InBonus_GetCoins_ART); break;
            case bcFixedGetCoinsOPT: m_out.Int(gf.Fixed_InBonus_GetCoins_OPT); break;
            case bcFixedPayoutOnlyNowBonus: m_out.Int(FixedPayoutOnlyOf(gR.CoinsCount_Fixed, coinsSignal)); break;
            case bcFixedPayoutOnlyBIG: m_out.Int(gf.Fixed_InBonus_PayoutOnly_BIG); break;
            case bcFixedPayoutOnlyREG: m_out.Int(gf.Fixed_InBonus_PayoutOnly_REG); break;
            case bcFixedPayoutOnlyART: m_out.Int(gf.Fixed_InBonus_PayoutOnly_ART); break;
            case bcFixedPayoutOnlyOPT: m_out.Int(gf.Fixed_InBonus_PayoutOnly_OPT); break;
            case bcFixedContinuousCoins: m_out.Int(g.CoinsContinuousTotal.Fixed_ContinuousTotal); break;
            // bcStoreDateTime is the last enum value, so when it is switched on its comma-less
            // field is the last one written.
            case bcStoreDateTime: DateTimes(start, joined, S, E); break;
            default: break;
            }
        }
        m_out.EndLine();
    }

private:
    // The index must be below both the log's count and kBonusLogSlots; a null log or a negative
    // index returns the fallback.
    const TBonusLogData& Record(std::int32_t index, const TBonusLogData& fallback) const {
        if (m_in.bonusLog && index >= 0 && index < m_in.bonusLogDataCount && index < kBonusLogSlots)
            return m_in.bonusLog[index];
        return fallback;
    }

    // An index that fails the check returns m_noGame, a value-initialized record, so its columns
    // write zeros.
    const TGamesLogData_New_d1& Game(std::int32_t index) const {
        // The game in progress (index GamesLogDataCount) has its record too.
        if (m_in.gamesLog && index >= 0 && index <= m_in.gamesLogDataCount && index < kGamesLogSlots)
            return m_in.gamesLog[index];
        return m_noGame;
    }

    // "S～" for a start row, "～E" for an end row, "S～E" for a joined one.
    void Range(bool start, bool joined, const TBonusLogData& S, const TBonusLogData& E,
               std::int32_t TGamesValue::*field) {
        // m_field is shared with DateTimes, so it is cleared first. S at 120 and E at 150 give
        // "120～150" for a joined row, "120～" for a start row and "～150" for a plain end row.
        m_field.clear();
        if (start || joined)
            TCsvTextWriter::AppendInt(m_field, S.GamesLog.GamesCount.*field);
        m_field += m_tilde;
        if (!start)
            TCsvTextWriter::AppendInt(m_field, E.GamesLog.GamesCount.*field);
        m_out.Text(m_field);
    }

    // A start row writes 0. An end row writes e - s only when BonusModeTotalOf yields both totals
    // for the row's signal flag; otherwise it writes an empty field.
    void ModeGames(bool start, Word flag, const TBonusLogData& S, const TBonusLogData& E) {
        std::int32_t s = 0, e = 0;
        if (!start &&
            !(BonusModeTotalOf(S.GamesLog.GamesCount, flag, s) && BonusModeTotalOf(E.GamesLog.GamesCount, flag, e))) {
            m_out.Text({});
            return;
        }
        m_out.Int(start ? 0 : e - s);
    }

    // "開始S" for a start row, "～E終了" for an end row, "開始S～E終了" for a joined one; the line's
    // last field, without a comma.
    void DateTimes(bool start, bool joined, const TBonusLogData& S, const TBonusLogData& E) {
        // Same case split as Range, with the start and end marks around the two date-times.
        m_field.clear();
        if (start || joined) {
            m_field += m_startMark;
            AppendCsvDateTimeText(m_field, S.DateTime);
        }
        if (!start) {
            m_field += m_tilde;
            AppendCsvDateTimeText(m_field, E.DateTime);
            m_field += m_endMark;
        }
        m_out.TextNoComma(m_field);
    }

    TCsvTextWriter& m_out;
    const TBonusLogCsvInput& m_in;
    const TBonusCounterSetting m_noCounters{};
    const TBonusCounterSetting& m_counters;
    const TGamesLogData_New_d1 m_noGame{};
    std::vector<int> m_columns;
    std::string m_field;
    // The marks are converted once with CsvAnsi, so the fields are built in the same encoding as
    // the other text fields.
    const std::string m_tilde = CsvAnsi(QStringLiteral("～"));
    const std::string m_startMark = CsvAnsi(QStringLiteral("開始"));
    const std::string m_endMark = CsvAnsi(QStringLiteral("終了"));
};
} // namespace

// The row's counter caption when it names counter 1..6, otherwise the condition text of its status
// bits, then the start or end suffix.
QString CsvBonusNameText(const TBonusLogData& row, const TBonusCounterSetting& counters) {
    const int counter = RowCounter(row);
    QString text =
        counter ? counters.CounterSetting[counter - 1].CounterCaption : CsvConditionText(row.BonusCounterStatus);
    if (IsStartRow(row))
        text += QStringLiteral("(開始)");
    else if (!TRefineBonusLog::IsJoinedEnd(row))
        text += QStringLiteral("(終了)");
    return text;
}

// A row with no counter and no Failed bit gets an empty string.
QString CsvBonusTypeText(const TBonusLogData& row, const TBonusCounterSetting& counters) {
    const int counter = RowCounter(row);
    if (counter)
        return CsvCounterContentTypeName(counters.CounterSetting[counter - 1].CounterContentTypeIndex);
    return (row.BonusCounterStatus & CounterStatus::Failed) ? QStringLiteral("条件未達") : QString();
}

QString CsvBonusSignalTypeText(const TBonusLogData& row) {
    QString text = CsvSignalTypeName(row.SignalTypeFlag);
    if (IsStartRow(row))
        text += QStringLiteral("開始");
    else if (!TRefineBonusLog::IsJoinedEnd(row))
        text += QStringLiteral("終了");
    return text;
}

// The input holds only pointers and counts, so it must be written before the list or the global
// logs change.
TBonusLogCsvInput LiveBonusLogCsvInput(const TRefineBonusLog& list, const TBonusCounterSetting& counters) {
    TBonusLogCsvInput input;
    input.rows = list.RefineBonusLogData().data();
    input.rowCount = list.RefineBonusLogDataCount();
    input.bonusLog = BonusLogData;
    input.bonusLogDataCount = BonusLogDataCount;
    input.gamesLog = GamesLogData;
    input.gamesLogDataCount = GamesLogDataCount;
    input.counters = &counters;
    return input;
}

// The loop stops at the first writer error. A null rows pointer writes the header alone.
bool WriteBonusLogCsv(QIODevice& out, const TBonusLogCsvInput& input, const TBonusLogCsvSwitches& switches) {
    TCsvTextWriter writer(out);
    TBonusLogCsvLines lines(writer, input, switches);
    lines.Header();
    const int count = input.rows ? input.rowCount : 0;
    for (int n = 0; n < count && writer.ok(); ++n)
        lines.Line(n, input.rows[n]);
    return writer.Finish();
}

// The lambda captures by reference and runs inside the call, so input and switches need only live
// for the length of this call.
bool ExportBonusLogCsvFile(const QString& fileName, const TBonusLogCsvInput& input,
                           const TBonusLogCsvSwitches& switches, QString* errorText) {
    return WriteFileReplacingWith(
        fileName, [&](QIODevice& file) { return WriteBonusLogCsv(file, input, switches); }, errorText);
}
