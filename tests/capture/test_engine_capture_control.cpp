// Capture start and stop from the menu, the driver probe, the processing hold, the snapshot of
// the live state and the engine's timers.

#include "capture/TSampleBuffer.h"
#include "core/AppStatusLine.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

#include <QTest>

#include <cstring>
#include <limits>

namespace {
// Compares every byte of the two objects with memcmp, padding included, so whole record structs
// can be checked for any change without listing their fields.
template <typename T> bool sameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// A play with games, coins, a payout and a BIG that still runs.
void playSomething(TEngineHarness& h) {
    // Leaves a BIG running: its lamp goes on and never off, so exactly one bonus record is open
    // when the helper returns.
    QVERIFY(h.apply(MakeTestMachineConfig()));
    h.play.games(3, 3, 8).insertCoins(3).lampOn(PinBit::Pin3).wait(50).game(3, 15);
    h.feed();
    // Guards every later test: if the play was not counted, the snapshot and restore checks built
    // on it would pass against an empty state.
    QVERIFY(NowGamesStatus.Total_AllStartGames > 3);
    QCOMPARE(BonusLogDataCount, 1);
}

// Zero-fills the buffer before saving, so fields the save does not write read as zero instead of
// leftover stack bytes.
TDataCaptureNowStatus_NEW_d1 savedSnapshot(TEngineHarness& h) {
    TDataCaptureNowStatus_NEW_d1 s;
    std::memset(&s, 0, sizeof s);
    h.engine->SaveNowDataCaptureStatusToBuffer(s);
    return s;
}

// The live state a snapshot restores, to tell whether anything changed.
struct TLiveState {
    TGamesValue games = NowGamesStatus;
    TCoinsValue_New_d1 coins = NowCoinsStatus;
    TBonusValue bonus = NowBonusStatus;
    Word bonusFlag = NowBonusFlag;
    int gamesCount = GamesLogDataCount;
    int bonusCount = BonusLogDataCount;
    TBonusLog_StartIndexs startIndex = BonusLog_StartIndex;
    TBonusModeLog100Games sections = NowSectionOfBonusModeLog;
    // Record structs are compared byte for byte and plain values with ==, so a single changed
    // count anywhere in the games, coins or bonus status makes the two states differ.
    bool operator==(const TLiveState& o) const {
        return sameBytes(games, o.games) && sameBytes(coins, o.coins) && sameBytes(bonus, o.bonus) &&
               bonusFlag == o.bonusFlag && gamesCount == o.gamesCount && bonusCount == o.bonusCount &&
               sameBytes(startIndex, o.startIndex) && sameBytes(sections, o.sections);
    }
};
} // namespace

// Qt Test runs each private slot as one test; a slot ending in _data supplies the named rows for
// the slot of the same name without that suffix, and cleanup runs after every test function.
class TestEngineCaptureControl : public QObject {
    Q_OBJECT
private slots:
    // The sample buffer is shared by the whole process, so samples or a latched error left by one
    // test would otherwise be fed into the next.
    void cleanup() { SharedSampleBuffer().Reset(); }

    // ---- Snapshot ------------------------------------------------------------------------------

    void snapshotRoundTrip() {
        TEngineHarness h;
        playSomething(h);
        // Blink and image states are set before saving so the snapshot carries them; Bonus2 gets a
        // counted blink, which the restore later turns into a normal one.
        h.display.counterBlink[TCounterId::Counter_Bonus_Bonus1_Value] = {cbtAlwaysBlink, 0};
        h.display.counterBlink[TCounterId::Counter_Bonus_Bonus2_Value] = {cbtBlinkCount, 4};
        h.display.counterImage[TCounterId::Counter_Bonus_Bonus2_Value] = citBlinkOFF;
        TDataCaptureNowStatus_NEW_d1 s;
        // Filling with 0xAB shows which fields the save leaves alone: any field it does not write
        // still reads 0xABABABAB afterwards.
        std::memset(&s, 0xAB, sizeof s);
        h.engine->SaveNowDataCaptureStatusToBuffer(s);
        const TLiveState before;
        // Kept to check both the words stored in the snapshot and the engine's own words after the
        // restore.
        const Word pinWord = h.engine->LastPinData;
        const Word fixedWord = h.engine->LastFixedSignalData;

        // What the snapshot does not own stays as the caller left it.
        QCOMPARE(s.GamesLog.CoinsCount_Fixed.Fixed_TotalCoinIn, std::int32_t(0xABABABAB));
        QCOMPARE(s.GamesLog.PinData, pinWord);
        QCOMPARE(s.GamesLog.LastFixedSignalData, pinWord);
        QCOMPARE(s.GamesLog.FixedSignalData, fixedWord);
        // The snapshot's bonus flag is the one in the games record at index GamesLogDataCount, the
        // record of the game still in progress.
        QVERIFY(sameBytes(s.GamesLog.BonusFlag, GamesLogData[GamesLogDataCount].BonusFlag));
        QCOMPARE(s.BonusCounter_BlinkMode[0].BlinkType, cbtAlwaysBlink);
        QCOMPARE(s.BonusCounter_BlinkMode[1].BlinkType, cbtBlinkCount);
        QCOMPARE(s.BonusCounter_ImageType[1], citBlinkOFF);

        // Resetting must change the live state; otherwise the equality after the load would prove
        // nothing about the restore.
        QVERIFY(h.engine->DataReset(false));
        QVERIFY(!(TLiveState() == before));
        h.prompt.dialogs.clear();
        // The load puts back every global that TLiveState covers, together with the engine's last
        // pin and fixed-signal words, and leaves both wait counters at zero.
        QVERIFY(h.engine->LoadNowDataCaptureStatusFromBuffer(s));
        QVERIFY(TLiveState() == before);
        QCOMPARE(h.engine->LastPinData, pinWord);
        QCOMPARE(h.engine->LastFixedSignalData, fixedWord);
        QCOMPARE(PayoutEndWaitCount, 0);
        QCOMPARE(NextGameStartWaitCount, 0);
        // Restoring ends by showing the bonus mode on the pin monitor, so it is the last tool call
        // recorded.
        QCOMPARE(h.tools.calls.last(), QStringLiteral("PinMonitor_ShowBonusMode"));
        QCOMPARE(h.display.counterBlink.value(TCounterId::Counter_Bonus_Bonus1_Value),
                 std::make_pair(cbtAlwaysBlink, 0));
        // The counted blink comes back as cbtNormal with count 0, while the stored image
        // citBlinkOFF is kept as it was.
        QCOMPARE(h.display.counterBlink.value(TCounterId::Counter_Bonus_Bonus2_Value), std::make_pair(cbtNormal, 0));
        QCOMPARE(h.display.counterImage.value(TCounterId::Counter_Bonus_Bonus2_Value), citBlinkOFF);

        // Counting goes on from the restored state: the BIG still runs, so its lamp going OFF
        // ends it.
        const int games = NowGamesStatus.Total_AllStartGames;
        // One game with no payout, then the BIG lamp going off: the start count rises by exactly
        // one, the BIG bit clears and the bonus log now holds two records, the first one ending at
        // index 1.
        h.play.game(3, 0).lampOff(PinBit::Pin3).wait(50);
        h.feed();
        QCOMPARE(NowGamesStatus.Total_AllStartGames, games + 1);
        QCOMPARE(NowBonusFlag & SignalBit::BIG, 0);
        QCOMPARE(BonusLogDataCount, 2);
        QCOMPARE(BonusLogData[0].BonusEndIndex, 1);
    }

    // Restore rules for a bonus counter: normal, always-on and always-blink are kept; counted
    // blink, counted on and init become cbtNormal; values outside the enums (9 and 7 here) fall
    // back to cbtNormal and citNormal. The stored image is kept whenever it is a known value.
    void restoredBlinkAndImage_data() {
        QTest::addColumn<int>("storedBlink");
        QTest::addColumn<int>("storedImage");
        QTest::addColumn<int>("blink");
        QTest::addColumn<int>("image");
        QTest::newRow("normal") << int(cbtNormal) << int(citNormal) << int(cbtNormal) << int(citNormal);
        QTest::newRow("always on") << int(cbtAlwaysON) << int(citAlwaysON) << int(cbtAlwaysON) << int(citAlwaysON);
        QTest::newRow("always blinking is kept")
            << int(cbtAlwaysBlink) << int(citBlinkON) << int(cbtAlwaysBlink) << int(citBlinkON);
        QTest::newRow("counted blink becomes normal")
            << int(cbtBlinkCount) << int(citBlinkOFF) << int(cbtNormal) << int(citBlinkOFF);
        QTest::newRow("counted on becomes normal")
            << int(cbtOnCount) << int(citPayoutCheck) << int(cbtNormal) << int(citPayoutCheck);
        QTest::newRow("init becomes normal") << int(cbtInit) << int(citNormal) << int(cbtNormal) << int(citNormal);
        QTest::newRow("unknown values") << 9 << 7 << int(cbtNormal) << int(citNormal);
    }
    void restoredBlinkAndImage() {
        QFETCH(int, storedBlink);
        QFETCH(int, storedImage);
        QFETCH(int, blink);
        QFETCH(int, image);
        TEngineHarness h;
        // No config is applied, so the snapshot is that of an empty engine, zero-filled by the
        // helper.
        TDataCaptureNowStatus_NEW_d1 s = savedSnapshot(h);
        // All six bonus counters get the same stored state, and BonusValueCounter(i) maps each
        // index to its display counter id.
        for (int i = 0; i < 6; ++i) {
            // A count of 5 and a true flag are stored, yet every restored counter reads count 0,
            // as the check below it requires.
            s.BonusCounter_BlinkMode[i] = {TCounterBlinkType(storedBlink), 5, true};
            s.BonusCounter_ImageType[i] = TCounterImageType(storedImage);
        }
        QVERIFY(h.engine->LoadNowDataCaptureStatusFromBuffer(s));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(int(h.display.counterBlink.value(BonusValueCounter(i)).first), blink);
            QCOMPARE(h.display.counterBlink.value(BonusValueCounter(i)).second, 0);
            QCOMPARE(int(h.display.counterImage.value(BonusValueCounter(i))), image);
        }
    }

    // Counts and start indexes become array indexes: a snapshot that points outside the logs is
    // refused and nothing changes; the largest values capture itself reaches are taken.
    void snapshotOutsideTheLogsIsRefused_data() {
        // Bounds checked, as the rows show: the games count may be 0 to 1000001, the bonus count 0
        // to 260000, and a start index from -1 up to one below the bonus count. For example, a
        // start index of 1 with 2 bonuses is taken, while 2 with 2 bonuses is refused.
        QTest::addColumn<int>("gamesCount");
        QTest::addColumn<int>("bonusCount");
        QTest::addColumn<int>("bigStart");
        QTest::addColumn<int>("optStart");
        QTest::addColumn<bool>("taken");
        QTest::newRow("games below 0") << -1 << 2 << -1 << -1 << false;
        QTest::newRow("games past the log") << 1000002 << 2 << -1 << -1 << false;
        QTest::newRow("games huge") << 0x7FFFFFFF << 2 << -1 << -1 << false;
        QTest::newRow("bonuses below 0") << 5 << -1 << -1 << -1 << false;
        QTest::newRow("bonuses past the log") << 5 << 260001 << -1 << -1 << false;
        QTest::newRow("start index below -1") << 5 << 2 << -2 << -1 << false;
        QTest::newRow("start index at the count") << 5 << 2 << 2 << -1 << false;
        QTest::newRow("start index past the log") << 5 << 2 << -1 << 260000 << false;
        QTest::newRow("empty play") << 0 << 0 << -1 << -1 << true;
        // 1000001 games and 260000 bonuses are accepted because a capture can stop with its logs
        // at these counts.
        QTest::newRow("games log full after a stop") << 1000001 << 2 << -1 << -1 << true;
        QTest::newRow("bonus log full after a stop") << 5 << 260000 << -1 << 259999 << true;
        QTest::newRow("last start record") << 5 << 2 << 1 << 0 << true;
    }
    void snapshotOutsideTheLogsIsRefused() {
        QFETCH(int, gamesCount);
        QFETCH(int, bonusCount);
        QFETCH(int, bigStart);
        QFETCH(int, optStart);
        QFETCH(bool, taken);
        TEngineHarness h;
        playSomething(h);
        TDataCaptureNowStatus_NEW_d1 s = savedSnapshot(h);
        // A value no play produced, so an accepted snapshot is seen to replace the live games
        // status.
        s.GamesLog.GamesCount.Total_AllStartGames = 4242;
        s.GamesLogDataCount = gamesCount;
        s.BonusLogDataCount = bonusCount;
        // The first and the fourth start index come from the row; -1 in the other two marks no
        // open record.
        s.BonusLog_StartIndex = {bigStart, -1, -1, optStart};
        const TLiveState before;
        // A refused snapshot must also leave the display untouched, so the number of display calls
        // is kept.
        const int displayCalls = int(h.display.calls.size());

        QCOMPARE(h.engine->LoadNowDataCaptureStatusFromBuffer(s), taken);
        if (taken) {
            QCOMPARE(GamesLogDataCount, gamesCount);
            QCOMPARE(BonusLogDataCount, bonusCount);
            QCOMPARE(NowGamesStatus.Total_AllStartGames, 4242);
        } else {
            QVERIFY(TLiveState() == before);
            QCOMPARE(int(h.display.calls.size()), displayCalls);
        }
    }

    // Counts beyond any play (a damaged file) would overflow the figures worked out from them
    // and the counting that follows: such a snapshot is refused and nothing changes; counts up
    // to the bound are taken and counting goes on from them.
    void snapshotCountsBeyondAnyPlayAreRefused_data() {
        // Rows place the bound at plus or minus 300000000: 300000000 and -300000000 are taken,
        // -300000001 is refused, and so is any INT_MAX or INT_MIN.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("taken");
        constexpr int kMax = std::numeric_limits<int>::max();
        constexpr int kMin = std::numeric_limits<int>::min();
        QTest::newRow("coins out at the limit") << "TotalCoinOut" << kMax << false;
        QTest::newRow("coins in at the lowest") << "TotalCoinIn" << kMin << false;
        QTest::newRow("lowest total at the lowest") << "Result_CoinsLowestCount" << kMin << false;
        QTest::newRow("bonus count at the limit") << "BonusCount5" << kMax << false;
        QTest::newRow("all starts at the limit") << "Total_AllStartGames" << kMax << false;
        QTest::newRow("games just below the bound") << "NowGames_Games2nd" << -300000001 << false;
        QTest::newRow("coins out at the bound") << "TotalCoinOut" << 300000000 << true;
        QTest::newRow("lowest total at the bound") << "Result_CoinsLowestCount" << -300000000 << true;
        QTest::newRow("bonus count at the bound") << "BonusCount0" << 300000000 << true;
    }
    void snapshotCountsBeyondAnyPlayAreRefused() {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(bool, taken);
        TEngineHarness h;
        playSomething(h);
        TDataCaptureNowStatus_NEW_d1 s = savedSnapshot(h);
        TGamesLogData_New_d1& g = s.GamesLog;
        // Maps each row's field name to the count it damages inside the snapshot copy; every name
        // in the data table is a key here, so value() never returns the null default.
        const QHash<QString, std::int32_t*> fields{
            {"TotalCoinOut", &g.CoinsCount_RealTime.TotalCoinOut},
            {"TotalCoinIn", &g.CoinsCount_RealTime.TotalCoinIn},
            {"Result_CoinsLowestCount", &g.CoinsCount_RealTime.Result_CoinsLowestCount},
            {"BonusCount0", &g.BonusCount.BonusCount[0]},
            {"BonusCount5", &g.BonusCount.BonusCount[5]},
            {"Total_AllStartGames", &g.GamesCount.Total_AllStartGames},
            {"NowGames_Games2nd", &g.GamesCount.NowGames_Games2nd},
        };
        *fields.value(field) = value;
        const TLiveState before;

        QCOMPARE(h.engine->LoadNowDataCaptureStatusFromBuffer(s), taken);
        if (!taken) {
            QVERIFY(TLiveState() == before);
            return;
        }
        // The snapshot buffer still holds the value that was written into it, unchanged by the
        // load.
        QCOMPARE(*fields.value(field), value);
        // Works out every shown figure from the restored counts before counting goes on.
        h.engine->CounterValueAllRenew();
        const TCoinsValue_New_d1 coins = NowCoinsStatus;
        // One game with 3 coins in and 2 paid out must add exactly 3 and 2 even from counts at the
        // bound, and the shown total must be out minus in, for example 300000002 minus the coins
        // in.
        h.play.game(3, 2).lampOff(PinBit::Pin3).wait(50);
        h.feed();
        QCOMPARE(NowCoinsStatus.TotalCoinIn, coins.TotalCoinIn + 3);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, coins.TotalCoinOut + 2);
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Coins_TotalCoin),
                 NowCoinsStatus.TotalCoinOut - NowCoinsStatus.TotalCoinIn);
    }

    // Figures made of several counts are worked out in 64 bits and shown clamped, whatever
    // values the live records hold.
    void totalCoinFigureIsClampedNotWrapped_data() {
        // Rows trace the clamp: INT_MAX minus -1 is 2^31, which would wrap to INT_MIN in 32 bits,
        // so INT_MAX is shown; INT_MIN minus 1 shows INT_MIN; 500 minus 300 shows 200.
        QTest::addColumn<int>("coinsOut");
        QTest::addColumn<int>("coinsIn");
        QTest::addColumn<int>("shown");
        constexpr int kMax = std::numeric_limits<int>::max();
        constexpr int kMin = std::numeric_limits<int>::min();
        QTest::newRow("far ahead") << kMax << -1 << kMax;
        QTest::newRow("far behind") << kMin << 1 << kMin;
        QTest::newRow("ordinary") << 500 << 300 << 200;
    }
    void totalCoinFigureIsClampedNotWrapped() {
        QFETCH(int, coinsOut);
        QFETCH(int, coinsIn);
        QFETCH(int, shown);
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        // Written straight into the live records, past the bounds a snapshot load enforces, so the
        // clamp on display is what the test exercises.
        NowCoinsStatus.TotalCoinOut = coinsOut;
        NowCoinsStatus.TotalCoinIn = coinsIn;
        h.engine->CounterValueAllRenew();
        QCOMPARE(h.display.counterInt.value(TCounterId::Counter_Coins_TotalCoin), shown);
    }
    // BonusCount[0] at INT_MAX plus BonusCount[1] at 1 sums to 2^31, which would wrap in 32 bits;
    // with 2^30 start games the expected 0.5 is 2^30 over that 64-bit sum.
    void combinedOddsOfHugeCountsDoNotWrap() {
        TEngineHarness h;
        TXMLMachineConfigSetting config = MakeTestMachineConfig();
        // Marks both counters as items added up for the first combined ratio, so their counts are
        // summed.
        config.BonusCounter.CounterSetting[0].BonusRatioCalc1AddingUpItem = true;
        config.BonusCounter.CounterSetting[1].BonusRatioCalc1AddingUpItem = true;
        config.BonusCounter.BonusRatioCalc1_CalcBaseIndex = 5;
        QVERIFY(h.apply(config));
        NowGamesStatus.Total_AllStartGames = 1 << 30;
        NowBonusStatus.BonusCount[0] = std::numeric_limits<int>::max();
        NowBonusStatus.BonusCount[1] = 1;
        h.engine->BonusRatioReCalcAll();
        QCOMPARE(h.display.counterRatio.value(TCounterId::Counter_Bonus_BonusCalcRatio1_Value), 0.5f);
    }

    // A game count below 0 (nothing the program writes, but a file can hold it) still marks the
    // first section of the bonus-mode log.
    void negativeGameCountMarksTheFirstSection() {
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        TDataCaptureNowStatus_NEW_d1 s = savedSnapshot(h);
        // A pin word with only the Pin3 bit cleared, the bit pattern these tests use for the BIG
        // lamp being lit.
        const Word bigOn = Word(PinBit::AllOff & ~PinBit::Pin3);
        s.GamesLog.GamesCount.NowGames_Games1st = -500;
        // The saved flags and both pin words all say BIG is lit, so the restored engine is inside
        // a running BIG when the next game starts.
        s.NowBonusFlag = SignalBit::BIG;
        s.LastBonusFlag = SignalBit::BIG;
        s.LastPinData = bigOn;
        s.LastFixedSignalData = bigOn;
        QVERIFY(h.engine->LoadNowDataCaptureStatusFromBuffer(s));
        h.play.lampOn(PinBit::Pin3).game();
        h.feed();
        // One game start moves the count from -500 to -499, and the BIG bit must still land in
        // section 0.
        QCOMPARE(NowGamesStatus.NowGames_Games1st, -499);
        QCOMPARE(NowSectionOfBonusModeLog.GamesSection[0] & SignalBit::BIG, SignalBit::BIG);
    }

    // ---- Processing hold ----------------------------------------------------------------------

    void heldTicksCountNothingUntilTheRelease_data() {
        // One hold, and two nested holds where releasing the inner one must not start processing.
        QTest::addColumn<int>("holds");
        QTest::newRow("one hold") << 1;
        QTest::newRow("nested holds") << 2;
    }
    void heldTicksCountNothingUntilTheRelease() {
        QFETCH(int, holds);
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        h.play.games(2, 3, 5);
        // Feeds the play in chunks of one tick's samples and runs the main timer after each chunk,
        // the way a running capture would.
        const auto feedTicks = [&](int from, int to) {
            for (int i = from; i < to; i += TSampleStreamBuilder::kTickSamples) {
                SharedSampleBuffer().Append(h.play.samples().data() + i,
                                            std::min(TSampleStreamBuilder::kTickSamples, to - i));
                h.engine->Timer_DataProcessMainTimer();
            }
        };
        const int half = h.play.size() / 2;
        {
            // Each hold lives as long as its object, so the holds stay in force until this block
            // ends.
            std::vector<TForm_DataCapture::TProcessingHold> held;
            for (int i = 0; i < holds; ++i)
                held.push_back(h.engine->HoldDataProcessing());
            QVERIFY(h.engine->isDataProcessingHeld());
            // While held, neither the timer nor ProcessRemainingSamples counts anything: no game
            // is counted and all half of the samples stay in the buffer.
            feedTicks(0, half);
            h.engine->ProcessRemainingSamples();
            QCOMPARE(NowGamesStatus.Total_AllStartGames, 0);
            QCOMPARE(SharedSampleBuffer().Count(), half);
            // Dropping all but the last hold still processes nothing; the samples wait while any
            // hold remains.
            while (held.size() > 1) {
                held.pop_back();
                QCOMPARE(SharedSampleBuffer().Count(), half);
            }
        }
        // Leaving the block destroys the last hold; the release itself processes the waiting
        // samples, leaving the buffer empty.
        QVERIFY(!h.engine->isDataProcessingHeld());
        QCOMPARE(SharedSampleBuffer().Count(), 0);
        // The second half then completes both games: 2 starts, 6 coins in and 10 out, with no
        // skipped timer runs left over.
        feedTicks(half, h.play.size());
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 2);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 6);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 10);
        QCOMPARE(h.engine->DataCaptureMainSkip, 0);
    }

    // The last run of a stopping capture counts what waits and leaves a latched error alone.
    void remainingSamplesAreCountedWithoutAnError() {
        TEngineHarness h;
        QVERIFY(h.apply(MakeTestMachineConfig()));
        h.play.games(2, 3, 0);
        SharedSampleBuffer().Append(h.play.samples().data(), h.play.size());
        // A latched buffer error must not stop the final run from counting, nor make it call the
        // device.
        SharedSampleBuffer().SetError(kBufferErrorQueueStatus);
        h.engine->ProcessRemainingSamples();
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 2);
        QVERIFY(h.device.calls.isEmpty());
    }

    // ---- Start and stop ------------------------------------------------------------------------

    void startRefusedWhenALogIsFull_data() {
        // Start is refused once the games log holds 1000000 records or the bonus log 260000; one
        // below both limits still starts.
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("bonuses");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("games log full") << 1000000 << 0 << QStringLiteral("保存可能データ数オーバー")
                                        << QStringLiteral("保存可能データ数をオーバーしています。");
        QTest::newRow("games log past the limit") << 1000001 << 0 << QStringLiteral("保存可能データ数オーバー")
                                                  << QStringLiteral("保存可能データ数をオーバーしています。");
        QTest::newRow("bonus log full") << 10 << 260000 << QStringLiteral("保存可能ボーナスデータ数オーバー")
                                        << QStringLiteral("保存可能ボーナスデータ数をオーバーしています。");
        // Empty strings mark the row where the start goes through on the single device.
        QTest::newRow("room for one more game") << 999999 << 259999 << QString() << QString();
    }
    void startRefusedWhenALogIsFull() {
        QFETCH(int, games);
        QFETCH(int, bonuses);
        QFETCH(QString, status);
        QFETCH(QString, text);
        TEngineHarness h;
        h.device.connectedDevices = {QStringLiteral("A1")};
        GamesLogDataCount = games;
        BonusLogDataCount = bonuses;
        h.engine->DataCapture_Start();
        if (status.isEmpty()) {
            QVERIFY(h.prompt.dialogs.isEmpty());
            QCOMPARE(h.device.calls.last(), QStringLiteral("DataCapture_FT245_Start:A1"));
            return;
        }
        // A refused start shows one status message and one error dialog whose caption is the same
        // for both logs, makes no device call and leaves the counts as they were.
        QCOMPARE(h.prompt.statusMessages, QStringList{status});
        QCOMPARE(h.prompt.dialogs.size(), 1);
        QCOMPARE(h.prompt.dialogs[0].type, mmdtError);
        QCOMPARE(h.prompt.dialogs[0].caption, QStringLiteral("保存可能データ数オーバー"));
        QCOMPARE(h.prompt.dialogs[0].text, text);
        QVERIFY(h.device.calls.isEmpty());
        QCOMPARE(GamesLogDataCount, games);
    }

    // The capture starts at once only when the driver is usable, exactly one device is listed, the
    // list is not to be shown every time and the serial unit is not offered; every other row opens
    // the device window. An unusable driver skips the device count altogether.
    void startTakesTheOnlyDeviceOrAsks_data() {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("driverUsable");
        QTest::addColumn<bool>("openEveryTime");
        QTest::addColumn<bool>("useComPort");
        QTest::addColumn<QStringList>("calls");
        const QString list = QStringLiteral("GetCanUseDeviceCount");
        const QString window = QStringLiteral("ShowDeviceSelectWindow");
        QTest::newRow("one device") << QStringList{"A1"} << true << false << false
                                    << QStringList{list, QStringLiteral("DataCapture_FT245_Start:A1")};
        QTest::newRow("two devices") << QStringList{"A1", "B2"} << true << false << false << QStringList{list, window};
        QTest::newRow("no device") << QStringList{} << true << false << false << QStringList{list, window};
        QTest::newRow("list every time") << QStringList{"A1"} << true << true << false << QStringList{list, window};
        QTest::newRow("serial unit offered") << QStringList{"A1"} << true << false << true << QStringList{list, window};
        QTest::newRow("driver unusable") << QStringList{"A1"} << false << false << false << QStringList{window};
    }
    void startTakesTheOnlyDeviceOrAsks() {
        QFETCH(QStringList, devices);
        QFETCH(bool, driverUsable);
        QFETCH(bool, openEveryTime);
        QFETCH(bool, useComPort);
        QFETCH(QStringList, calls);
        TEngineHarness h;
        h.device.connectedDevices = devices;
        h.device.driverUsable = driverUsable;
        // The fake device selects on its own only under the same settings that let the engine
        // start without asking.
        h.device.autoSelect = !openEveryTime && !useComPort;
        h.settings.openListEveryTime = openEveryTime;
        h.settings.useComPort = useComPort;
        h.engine->DataCapture_Start();
        QCOMPARE(h.device.calls, calls);
        QCOMPARE(h.engine->FTD2XXDLL_isOK, driverUsable);
        // The games log limit is 1000000 in every row, whatever the device outcome.
        QCOMPARE(h.engine->GamesLogDataCaptureLimitCount, 1000000);
        if (driverUsable) {
            QVERIFY(h.prompt.dialogs.isEmpty());
            return;
        }
        // With the driver unusable the capture state becomes an error, and a status message and a
        // load-failure dialog are shown.
        QCOMPARE(h.prompt.captureStatus, QList<TDataCaptureStatus>{dcsError});
        QCOMPARE(h.prompt.statusMessages, QStringList{QStringLiteral("データ取得不可。FTDIデバイス使用不可モード")});
        QCOMPARE(h.prompt.dialogs.size(), 1);
        QCOMPARE(h.prompt.dialogs[0].caption, QStringLiteral("FTD2XX.DLL読み込み失敗"));
        QVERIFY(h.prompt.dialogs[0].text.startsWith(QStringLiteral("FTD2XX.DLLの読み込みに失敗しました。\r\n")));
    }

    // A start while the device is already running makes no device call at all.
    void startWhileCapturingDoesNothing() {
        TEngineHarness h;
        h.device.connectedDevices = {QStringLiteral("A1")};
        h.device.running = true;
        h.engine->DataCapture_Start();
        QVERIFY(h.device.calls.isEmpty());
    }

    // A failed driver probe no longer keeps a stop from stopping.
    void stopStopsWhateverTheProbeSaid_data() {
        // The stop follows the chosen device kind alone: FT245 stops whether or not the probe
        // succeeded, the serial unit stops with false, and no chosen kind makes no call.
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("driverUsable");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("FT245RL, probe good") << int(dtFT245) << true << QStringList{"DataCapture_FT245_Stop"};
        QTest::newRow("FT245RL, probe failed") << int(dtFT245) << false << QStringList{"DataCapture_FT245_Stop"};
        QTest::newRow("serial unit, probe failed")
            << int(dtComPort) << false << QStringList{"DataCapture_ComPort_Stop(false)"};
        QTest::newRow("no device chosen") << int(dtUnknown) << true << QStringList{};
    }
    void stopStopsWhateverTheProbeSaid() {
        QFETCH(int, deviceType);
        QFETCH(bool, driverUsable);
        QFETCH(QStringList, calls);
        TEngineHarness h;
        h.device.deviceType = TDataDeviceType(deviceType);
        h.device.driverUsable = driverUsable;
        h.device.running = true;
        // Runs the probe first so a failed verdict is in place when the stop is asked for.
        h.engine->FTD2XX_DLL_Check();
        h.engine->DataCapture_Stop();
        QCOMPARE(h.device.calls, calls);
    }

    // The engine registers itself as the capture state provider when built and clears the
    // registration when destroyed; it is held through a unique_ptr so it can be destroyed while
    // the harness still exists.
    void engineIsTheCaptureStateProvider() {
        auto h = std::make_unique<TEngineHarness>();
        QCOMPARE(DataCaptureStateProvider(), h->engine.get());
        // A config is usable only after one has been applied.
        QVERIFY(!h->engine->isMachineConfigUsable());
        QVERIFY(h->apply(MakeTestMachineConfig()));
        QVERIFY(h->engine->isMachineConfigUsable());
        QVERIFY(!h->engine->isDataCaptureRunning());
        h->device.running = true;
        QVERIFY(h->engine->isDataCaptureRunning());
        h->engine.reset();
        QCOMPARE(DataCaptureStateProvider(), nullptr);
        // Destroying the engine closes the progress display exactly once.
        QCOMPARE(h->prompt.closeProgressSteps, 1);
    }

    // ---- Timers -------------------------------------------------------------------------------

    void blinkTimerStepsTheCountersInOrder() {
        // After construction the blink and text timers run, blink at 1000 ms, while auto backup is
        // idle with a 60000 ms interval.
        TEngineHarness h;
        QVERIFY(h.engine->Timer_CounterBlink.isActive());
        QCOMPARE(h.engine->Timer_CounterBlink.interval(), 1000);
        QVERIFY(h.engine->Timer_TextInfomationRenew.isActive());
        QVERIFY(!h.engine->Timer_AutoBackup.isActive());
        QCOMPARE(h.engine->Timer_AutoBackup.interval(), 60000);
        // One blink tick steps all fourteen counters once, in the order listed below.
        h.engine->Timer_CounterBlinkTimer();
        const QList<TCounterId> order = {
            TCounterId::Counter_Games_AllStartGames,
            TCounterId::Counter_Games_TotalGames,
            TCounterId::Counter_Games_NowGames1st,
            TCounterId::Counter_Games_NowGames2nd,
            TCounterId::Counter_Coins_TotalCoin,
            TCounterId::Counter_Coins_PayoutRatio,
            TCounterId::Counter_Bonus_Bonus1_Value,
            TCounterId::Counter_Bonus_Bonus2_Value,
            TCounterId::Counter_Bonus_Bonus3_Value,
            TCounterId::Counter_Bonus_Bonus4_Value,
            TCounterId::Counter_Bonus_Bonus5_Value,
            TCounterId::Counter_Bonus_Bonus6_Value,
            TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value,
            TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value,
        };
        QCOMPARE(h.display.blinkSteps, order);
    }

    // A backup is written only when auto backup is on, a capture is running with a known device
    // kind, the data manager is not loading or saving and processing is not held; the driver probe
    // plays no part.
    void autoBackupTimer_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("loadSaving");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("FT245RL capture") << true << true << int(dtFT245) << false << false << QStringList{"Write:A1/1"};
        QTest::newRow("serial capture") << true << true << int(dtComPort) << false << false
                                        << QStringList{"Write:A1/1"};
        QTest::newRow("backup off") << false << true << int(dtFT245) << false << false << QStringList{};
        QTest::newRow("no capture") << true << false << int(dtFT245) << false << false << QStringList{};
        QTest::newRow("data manager loading") << true << true << int(dtFT245) << true << false << QStringList{};
        QTest::newRow("processing held") << true << true << int(dtFT245) << false << true << QStringList{};
        QTest::newRow("no device kind") << true << true << int(dtUnknown) << false << false << QStringList{};
    }
    void autoBackupTimer() {
        QFETCH(bool, enabled);
        QFETCH(bool, running);
        QFETCH(int, deviceType);
        QFETCH(bool, loadSaving);
        QFETCH(bool, held);
        QFETCH(QStringList, calls);
        TEngineHarness h;
        h.settings.autoBackup = enabled;
        h.device.running = running;
        h.device.deviceType = TDataDeviceType(deviceType);
        h.device.serialNumber = QStringLiteral("A1/1"); // shown as it is; folders take its token
        h.backup.loadSaving = loadSaving;
        // The probe's verdict does not matter: a running capture is backed up.
        h.device.driverUsable = false;
        // The optional keeps the hold alive for the whole timer call when the row asks for it.
        std::optional<TForm_DataCapture::TProcessingHold> hold;
        if (held)
            hold.emplace(h.engine->HoldDataProcessing());
        // One timer tick either writes a single backup under the device's serial number or records
        // no call.
        h.engine->Timer_AutoBackupTimer();
        QCOMPARE(h.backup.calls, calls);
    }
};

QTEST_GUILESS_MAIN(TestEngineCaptureControl)
#include "test_engine_capture_control.moc"
