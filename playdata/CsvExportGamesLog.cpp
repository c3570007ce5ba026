/*
 * Builds the games-log CSV export. WriteGamesLogCsv wraps the device in a TCsvTextWriter and hands
 * it to a TGamesLogCsvLines, which fixes the switched-on columns and makes the CP932 texts once.
 * It then writes the header, one line per closed record (each with the record before it) and a
 * last line for finalRecord, and returns the writer's Finish result. LiveGamesLogCsvInput fills
 * the input from the engine's global games log, memos and live status; ExportGamesLogCsvFile runs
 * the same writer through WriteFileReplacingWith.
 */
#include "playdata/CsvExportGamesLog.h"

#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "core/FileHelpers.h"
#include "playdata/CsvExportTexts.h"
#include "playdata/TCsvTextWriter.h"

#include <QIODevice>

#include <string>
#include <vector>

namespace {
// The texts every line may need, in CP932, made once per export.
struct TGamesLogCsvTexts {
    // Indexed by TCsvBonusStateText, so column gcBonusState1 only looks a text up per line instead
    // of converting a caption each time.
    std::string bonusState[kCsvBonusStateTextCount];
    // The two fixed texts of ClearRemainGames (0 and any negative value); a positive count is
    // formatted per line.
    std::string clearRemainZero = CsvAnsi(CsvClearRemainGamesText(0));
    std::string clearRemainWaiting = CsvAnsi(CsvClearRemainGamesText(-1));
    std::string latestMark = CsvAnsi(QString::fromUtf16(kCsvLatestRowMark));

    // With null counters the captions come from a value-initialised TBonusCounterSetting, so the
    // export still runs without a model.
    explicit TGamesLogCsvTexts(const TBonusCounterSetting* counters) {
        const TBonusCounterSetting none{};
        for (int i = 0; i < kCsvBonusStateTextCount; ++i)
            bonusState[i] = CsvAnsi(CsvBonusStateText(i, counters ? *counters : none));
    }
};

class TGamesLogCsvLines {
public:
    // m_columns keeps the indices of the switched-on columns in ascending order, so the output
    // follows the column enum, e.g. switches on for 5 and 2 give {2, 5}.
    TGamesLogCsvLines(TCsvTextWriter& out, const TGamesLogCsvSwitches& switches, const TBonusCounterSetting* counters)
        : m_out(out), m_texts(counters) {
        for (int c = 0; c < kGamesLogCsvColumnCount; ++c) {
            if (switches[std::size_t(c)])
                m_columns.push_back(c);
        }
    }

    // The header has 1 + m_columns.size() fields, the same count Line writes, so each value sits
    // under its caption.
    void Header() {
        // The first field is the mark's: empty in the header, as on every line but the last.
        m_out.Text({});
        for (int c : m_columns)
            m_out.Text(CsvAnsi(GamesLogCsvColumn(c).header));
        m_out.EndLine();
    }

    // One record; previous is the record before it (for the game counts that a bonus reset to 0),
    // null for none.
    void Line(const TGamesLogData_New_d1& r, const TGamesLogData_New_d1* previous, const QString& memo, bool latest) {
        const TGamesValue& g = r.GamesCount;
        const TCoinsValue_New_d1& c = r.CoinsCount_RealTime;
        const TCoinsFixedValue_New_d1& f = r.CoinsCount_Fixed;
        const TCoinsContinuousTotalValue_New_d1& t = r.CoinsContinuousTotal;
        // The mark field comes first on every line, empty unless this is the game-in-progress
        // line.
        m_out.Text(latest ? std::string_view(m_texts.latestMark) : std::string_view());
        for (int column : m_columns) {
            switch (column) {
            case gcAllStartGames: m_out.Int(g.Total_AllStartGames); break;
            case gcTotalGames: m_out.Int(g.Total_TotalGames); break;
            case gcNowGames1st:
                // A game count at 0 takes the previous record's larger value, see HeldCount.
                m_out.Int(HeldCount(g.NowGames_Games1st, previous, &TGamesValue::NowGames_Games1st));
                break;
            case gcNowGames2nd:
                m_out.Int(HeldCount(g.NowGames_Games2nd, previous, &TGamesValue::NowGames_Games2nd));
                break;
            // CsvBonusStateTextIndex returns 0..kCsvBonusStateTextCount - 1, the bounds of the
            // precomputed array.
            case gcBonusState1: m_out.Text(m_texts.bonusState[CsvBonusStateTextIndex(r)]); break;
            case gcBonusState2:
                // m_field is a scratch buffer shared by several columns; the Append functions add
                // to its end, so it must be cleared first.
                m_field.clear();
                AppendCsvSignalNames(m_field, r.BonusFlag);
                m_out.Text(m_field);
                break;
            case gcBonusCount1:
            case gcBonusCount2:
            case gcBonusCount3:
            case gcBonusCount4:
            case gcBonusCount5:
            // The six enumerators map to BonusCount[0..5] by their offset from gcBonusCount1,
            // which needs them to stay consecutive.
            case gcBonusCount6: m_out.Int(r.BonusCount.BonusCount[column - gcBonusCount1]); break;
            case gcTotalCoinIn: m_out.Int(c.TotalCoinIn); break;
            case gcTotalCoinOut: m_out.Int(c.TotalCoinOut); break;
            // The balance is out minus in, e.g. in 1000, out 1250 gives 250.
            case gcTotalCoins: m_out.Int(c.TotalCoinOut - c.TotalCoinIn); break;
            case gcInsertCoins: m_out.Int(c.InGame_InsertCoins); break;
            case gcPayoutCoins: m_out.Int(c.InGame_PayoutCoins); break;
            case gcPayoutCoinsFixed: m_out.Int(c.InGame_PayoutCoinsFixed); break;
            case gcGetCoinsNowBonus: m_out.Int(c.InBonus_GetCoins_NowBonus); break;
            case gcGetCoinsBIG: m_out.Int(c.InBonus_GetCoins_BIG); break;
            case gcGetCoinsREG: m_out.Int(c.InBonus_GetCoins_REG); break;
            case gcGetCoinsART: m_out.Int(c.InBonus_GetCoins_ART); break;
            case gcGetCoinsOPT: m_out.Int(c.InBonus_GetCoins_OPT); break;
            case gcPayoutOnlyNowBonus: m_out.Int(c.InBonus_PayoutOnly_NowBonus); break;
            case gcPayoutOnlyBIG: m_out.Int(c.InBonus_PayoutOnly_BIG); break;
            case gcPayoutOnlyREG: m_out.Int(c.InBonus_PayoutOnly_REG); break;
            case gcPayoutOnlyART: m_out.Int(c.InBonus_PayoutOnly_ART); break;
            case gcPayoutOnlyOPT: m_out.Int(c.InBonus_PayoutOnly_OPT); break;
            case gcContinuousTotal: m_out.Int(t.Real_ContinuousTotal); break;
            case gcContinuousTotal2nd: m_out.Int(t.Real_ContinuousTotal_2nd); break;
            case gcClearRemainGames: ClearRemainGames(t.ClearRemainGames); break;
            case gcCoinsHighestCount: m_out.Int(c.Result_CoinsHighestCount); break;
            case gcCoinsLowestCount: m_out.Int(c.Result_CoinsLowestCount); break;
            case gcBestHoldingCoinsCount: m_out.Int(c.Result_BestHoldingCoinsCount); break;
            case gcNowHoldingCoinsCount: m_out.Int(c.NowHoldingCoinsCount); break;
            case gcFixedTotalCoinIn: m_out.Int(f.Fixed_TotalCoinIn); break;
            case gcFixedTotalCoinOut: m_out.Int(f.Fixed_TotalCoinOut); break;
            // The same balance from the corrected figures.
            case gcFixedTotalCoins: m_out.Int(f.Fixed_TotalCoinOut - f.Fixed_TotalCoinIn); break;
            case gcFixedInsertCoins: m_out.Int(f.Fixed_InGame_InsertCoins); break;
            case gcFixedPayoutCoins: m_out.Int(f.Fixed_InGame_PayoutCoins); break;
            case gcFixedGetCoinsNowBonus: m_out.Int(f.Fixed_InBonus_GetCoins_NowBonus); break;
            case gcFixedGetCoinsBIG: m_out.Int(f.Fixed_InBonus_GetCoins_BIG); break;
            case gcFixedGetCoinsREG: m_out.Int(f.Fixed_InBonus_GetCoins_REG); break;
            case gcFixedGetCoinsART: m_out.Int(f.Fixed_InBonus_GetCoins_ART); break;
            case gcFixedGetCoinsOPT: m_out.Int(f.Fixed_InBonus_GetCoins_OPT); break;
            case gcFixedPayoutOnlyNowBonus: m_out.Int(f.Fixed_InBonus_PayoutOnly_NowBonus); break;
            case gcFixedPayoutOnlyBIG: m_out.Int(f.Fixed_InBonus_PayoutOnly_BIG); break;
            case gcFixedPayoutOnlyREG: m_out.Int(f.Fixed_InBonus_PayoutOnly_REG); break;
            case gcFixedPayoutOnlyART: m_out.Int(f.Fixed_InBonus_PayoutOnly_ART); break;
            case gcFixedPayoutOnlyOPT: m_out.Int(f.Fixed_InBonus_PayoutOnly_OPT); break;
            case gcFixedContinuousTotal: m_out.Int(t.Fixed_ContinuousTotal); break;
            case gcFixedContinuousTotal2nd: m_out.Int(t.Fixed_ContinuousTotal_2nd); break;
            case gcFixedCoinsHighestCount: m_out.Int(f.Fixed_Result_CoinsHighestCount); break;
            case gcFixedCoinsLowestCount: m_out.Int(f.Fixed_Result_CoinsLowestCount); break;
            case gcFixedBestHoldingCoinsCount: m_out.Int(f.Fixed_Result_BestHoldingCoinsCount); break;
            case gcFixedNowHoldingCoinsCount: m_out.Int(f.Fixed_NowHoldingCoinsCount); break;
            // An empty memo skips the conversion and gives an empty field.
            case gcGamesMemo: m_out.Text(memo.isEmpty() ? std::string() : CsvAnsi(memo)); break;
            case gcStoreDateTime:
                m_field.clear();
                AppendCsvDateTimeText(m_field, r.DateTime);
                m_out.Text(m_field);
                break;
            default: break;
            }
        }
        m_out.EndLine();
    }

private:
    // A count that the game's bonus reset to 0 shows the count it had reached, while the
    // previous record holds more.
    static std::int32_t HeldCount(std::int32_t value, const TGamesLogData_New_d1* previous,
                                  std::int32_t TGamesValue::*field) {
        // Only a 0 is replaced, and only by a larger previous value, e.g. value 0 with previous
        // 350 writes 350; value 12 or previous 0 writes the value itself, as does a null previous
        // (the final line).
        if (value == 0 && previous && previous->GamesCount.*field > value)
            return previous->GamesCount.*field;
        return value;
    }

    // Example: 0 writes the precomputed zero text, -1 the waiting text, 12 writes "12G".
    void ClearRemainGames(std::int32_t remain) {
        if (remain == 0) {
            m_out.Text(m_texts.clearRemainZero);
        } else if (remain < 0) {
            m_out.Text(m_texts.clearRemainWaiting);
        } else {
            m_field.clear();
            TCsvTextWriter::AppendInt(m_field, remain);
            m_field += 'G';
            m_out.Text(m_field);
        }
    }

    // A reference, so the writer must outlive this object; WriteGamesLogCsv keeps both on its
    // stack.
    TCsvTextWriter& m_out;
    TGamesLogCsvTexts m_texts;
    std::vector<int> m_columns;
    std::string m_field;
};
} // namespace

// The record's slot is read only when GamesLogDataCount is a valid slot; otherwise the record
// starts value-initialised.
TGamesLogData_New_d1 GamesLogCsvFinalRecord(const TForm_DataCapture& engine) {
    TDataCaptureNowStatus_NEW_d1 status{};
    // The snapshot fills the live counts; what it leaves alone comes from the record the engine
    // keeps for the game in progress and from the live continuous totals.
    if (GamesLogDataCount >= 0 && GamesLogDataCount < kGamesLogSlots)
        status.GamesLog = GamesLogData[GamesLogDataCount];
    // Set before the snapshot, so anything the snapshot writes wins over the stored record and
    // these totals.
    status.GamesLog.CoinsContinuousTotal = NowCoinsContinuousTotal;
    engine.SaveNowDataCaptureStatusToBuffer(status);
    return status.GamesLog;
}

// The pointers refer to the global log and memos, which must still be valid when the input is
// written; only finalRecord is copied now.
TGamesLogCsvInput LiveGamesLogCsvInput(const TForm_DataCapture& engine) {
    TGamesLogCsvInput input;
    input.gamesLog = GamesLogData;
    input.gamesLogDataCount = GamesLogDataCount;
    input.memos = &GamesMemo;
    input.finalRecord = GamesLogCsvFinalRecord(engine);
    input.counters = &engine.DataCaptureMachineConfig.BonusCounter;
    return input;
}

// The header and the final line are written in every case, so even an empty log gives two lines.
bool WriteGamesLogCsv(QIODevice& out, const TGamesLogCsvInput& input, const TGamesLogCsvSwitches& switches) {
    TCsvTextWriter writer(out);
    TGamesLogCsvLines lines(writer, switches, input.counters);
    lines.Header();
    // Record 0 is the state at the reset, not a game.
    const int count = input.gamesLog ? std::min(input.gamesLogDataCount, kGamesLogSlots) : 0;
    // Memos are read only when their column is on and memos exist; otherwise every line gets an
    // empty memo.
    const bool withMemo = switches[gcGamesMemo] && input.memos;
    // writer.ok() stops the loop after a refused write instead of formatting lines that would be
    // lost.
    for (int i = 1; i < count && writer.ok(); ++i) {
        const QString memo = withMemo ? (*input.memos)[i] : QString();
        // Record 1 is compared with record 0, so the reset state still serves as the predecessor
        // of the first game.
        lines.Line(input.gamesLog[i], &input.gamesLog[i - 1], memo, false);
    }
    // No predecessor, so the final line's game counts are written as they are, and it has no memo.
    lines.Line(input.finalRecord, nullptr, QString(), true);
    // Finish reports whether every byte reached the device, including those after a failure
    // stopped the loop.
    return writer.Finish();
}

bool ExportGamesLogCsvFile(const QString& fileName, const TGamesLogCsvInput& input,
                           const TGamesLogCsvSwitches& switches, QString* errorText) {
    return WriteFileReplacingWith(
        fileName, [&](QIODevice& file) { return WriteGamesLogCsv(file, input, switches); }, errorText);
}
