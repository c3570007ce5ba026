// What the games log grid shows for one game: the text of every column group and the colour
// rule in its three modes.
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureState.h"
#include "historywindows/GamesLogCells.h"
#include "historywindows/GamesLogColumns.h"
#include "historywindows/TGamesLogCellColors.h"
#include "tests/support/GamesLogDataMetaType.h"

#include <QTest>

#include <functional>

namespace {
using Edit = std::function<void(TGamesLogData_New_d1&)>;

// Starts from a value-initialised record, so every field is zero, and then runs the edit if one is
// given; an empty std::function is skipped, so Record() is the all-zero record the tests use as
// the case with nothing set.
TGamesLogData_New_d1 Record(const Edit& edit = {}) {
    TGamesLogData_New_d1 r{};
    if (edit)
        edit(r);
    return r;
}

// Gives the six counters distinct captions, so the bonus-name text shows which counter was picked.
// The first four pins count up at signal-on, each pin pointing at the counter of the same index.
TXMLMachineConfigSetting Model() {
    TXMLMachineConfigSetting c;
    // Index i holds the caption of counter i. With Counter(1) giving the first caption and
    // Counter(3) the third in the tests, counter numbers in a status word count from 1.
    const char* captions[6] = {"ＢＩＧ", "ＲＥＧ", "ＡＲＴ", "ＣＺ", "五", "六"};
    for (int i = 0; i < 6; ++i)
        c.BonusCounter.CounterSetting[i].CounterCaption = QString::fromUtf8(captions[i]);
    for (int s = 0; s < 4; ++s) {
        c.BonusPinSetting[s].CounterUpTimingType = bcatt_SignalOn;
        c.BonusPinSetting[s].CounterUp_SignalOn_UpCounterIndex = s;
    }
    return c;
}

// Puts the counter number from bit 12 upwards and ORs any status flags into the low bits. For
// example, Counter(2) is 0x2000, and Counter(3, CounterStatus::Judging) is 0x3000 with the judging
// flag added.
Word Counter(int number, Word flags = 0) { return Word((number << 12) | flags); }
} // namespace

// Each slot calls the free cell functions or TGamesLogCellColors directly, so no grid widget is
// built.
class TestGamesLogCells : public QObject {
    Q_OBJECT
private slots:
    // Every numeric column reads its own field: each field gets a distinct value.
    void numericColumns_data() {
        // The tag is the column position. Rows take the first and last of each run of alike
        // columns, such as bonus 1 and 6 or now bonus and OPT, and leave out columns 4 to 6, which
        // are checked in other slots.
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("text");
        // The index column prints the index passed to GamesLogCellText (123 below), not a field of
        // the record.
        QTest::newRow("index") << 0 << "123";
        QTest::newRow("total games") << 1 << "11";
        QTest::newRow("games 1 at the start") << 2 << "17";
        QTest::newRow("games 2 at the start") << 3 << "18";
        QTest::newRow("bonus 1") << 7 << "1";
        QTest::newRow("bonus 6") << 12 << "6";
        QTest::newRow("coin in") << 13 << "1000";
        QTest::newRow("coin out") << 14 << "950";
        QTest::newRow("difference") << 15 << "-50";
        QTest::newRow("bet") << 16 << "3";
        QTest::newRow("paid") << 17 << "15";
        QTest::newRow("paid fixed") << 18 << "14";
        QTest::newRow("get now bonus") << 19 << "101";
        QTest::newRow("get OPT") << 23 << "105";
        QTest::newRow("payout only now bonus") << 24 << "201";
        QTest::newRow("payout only OPT") << 28 << "205";
        QTest::newRow("continuous") << 29 << "301";
        QTest::newRow("continuous 2nd") << 30 << "302";
        QTest::newRow("highest") << 32 << "401";
        // A negative count keeps its minus sign.
        QTest::newRow("lowest") << 33 << "-402";
        QTest::newRow("best holding") << 34 << "403";
        QTest::newRow("holding") << 35 << "404";
        // From column 36 the columns read the fixed block of the record, with the same order of
        // meanings as the real-time columns 13 to 35.
        QTest::newRow("fixed in") << 36 << "2000";
        QTest::newRow("fixed out") << 37 << "2100";
        QTest::newRow("fixed difference") << 38 << "100";
        QTest::newRow("fixed bet") << 39 << "6";
        QTest::newRow("fixed paid") << 40 << "7";
        QTest::newRow("fixed get now bonus") << 41 << "501";
        QTest::newRow("fixed get OPT") << 45 << "505";
        QTest::newRow("fixed payout only now bonus") << 46 << "601";
        QTest::newRow("fixed payout only OPT") << 50 << "605";
        QTest::newRow("fixed continuous") << 51 << "701";
        QTest::newRow("fixed continuous 2nd") << 52 << "702";
        QTest::newRow("fixed highest") << 53 << "801";
        QTest::newRow("fixed lowest") << 54 << "802";
        QTest::newRow("fixed best holding") << 55 << "803";
        QTest::newRow("fixed holding") << 56 << "804";
    }
    // One record gives every field a different value, so a column reading the wrong field would
    // print a different number and fail its row.
    void numericColumns() {
        QFETCH(int, tag);
        QFETCH(QString, text);
        const TGamesLogData_New_d1 r = Record([](TGamesLogData_New_d1& r) {
            r.GamesCount.Total_TotalGames = 11;
            r.GamesCount.AtTheStart_Games1st = 17;
            r.GamesCount.AtTheStart_Games2nd = 18;
            // 99 appears in no row, so a games column that read the live count instead of the
            // count at the start would fail.
            r.GamesCount.NowGames_Games1st = 99; // the live count is not what the row shows
            for (int i = 0; i < 6; ++i)
                r.BonusCount.BonusCount[i] = i + 1;
            TCoinsValue_New_d1& c = r.CoinsCount_RealTime;
            // The comma operator chains the assignments, keeping related fields on one line.
            c.TotalCoinIn = 1000, c.TotalCoinOut = 950, c.InGame_InsertCoins = 3, c.InGame_PayoutCoins = 15;
            c.InGame_PayoutCoinsFixed = 14;
            c.InBonus_GetCoins_NowBonus = 101, c.InBonus_GetCoins_OPT = 105;
            c.InBonus_PayoutOnly_NowBonus = 201, c.InBonus_PayoutOnly_OPT = 205;
            c.Result_CoinsHighestCount = 401, c.Result_CoinsLowestCount = -402;
            c.Result_BestHoldingCoinsCount = 403, c.NowHoldingCoinsCount = 404;
            TCoinsFixedValue_New_d1& f = r.CoinsCount_Fixed;
            f.Fixed_TotalCoinIn = 2000, f.Fixed_TotalCoinOut = 2100, f.Fixed_InGame_InsertCoins = 6;
            f.Fixed_InGame_PayoutCoins = 7, f.Fixed_InBonus_GetCoins_NowBonus = 501, f.Fixed_InBonus_GetCoins_OPT = 505;
            f.Fixed_InBonus_PayoutOnly_NowBonus = 601, f.Fixed_InBonus_PayoutOnly_OPT = 605;
            f.Fixed_Result_CoinsHighestCount = 801, f.Fixed_Result_CoinsLowestCount = 802;
            f.Fixed_Result_BestHoldingCoinsCount = 803, f.Fixed_NowHoldingCoinsCount = 804;
            r.CoinsContinuousTotal.Real_ContinuousTotal = 301, r.CoinsContinuousTotal.Real_ContinuousTotal_2nd = 302;
            r.CoinsContinuousTotal.Fixed_ContinuousTotal = 701, r.CoinsContinuousTotal.Fixed_ContinuousTotal_2nd = 702;
        });
        // The empty context carries no model and no memos; the numeric columns need neither.
        QCOMPARE(GamesLogCellText(tag, 123, r, {}), text);
        // Every numeric column is right-aligned, which agrees with the rule checked in
        // columnTable.
        QCOMPARE(GamesLogColumn(tag).trailing, true);
    }

    // Column 4: counter captions, one-shot signals and the judgment, BIG winning.
    void bonusNameText_data() {
        // addColumn needs the record type to be known to Qt's meta-type system for it to be stored
        // in a data row.
        QTest::addColumn<TGamesLogData_New_d1>("record");
        QTest::addColumn<QString>("text");
        // With no flag bits at all the column prints a dash.
        QTest::newRow("no bonus") << Record() << "-";
        QTest::newRow("REG running on counter 2") << Record([](auto& r) {
            r.BonusFlag.StartOfGame = SignalBit::REG;
            // Counter 2 names the second caption, so the text is the REG caption.
            r.BonusStatus_OnGameStart.TypeREG = Counter(2);
        }) << "ＲＥＧ";
        // With BIG and REG both set at the start, BIG's caption is the one shown.
        QTest::newRow("BIG wins over REG") << Record([](auto& r) {
            r.BonusFlag.StartOfGame = SignalBit::BIG | SignalBit::REG;
            r.BonusStatus_OnGameStart.TypeBIG = Counter(1);
            r.BonusStatus_OnGameStart.TypeREG = Counter(2);
        }) << "ＢＩＧ";
        // A flag set only during the game, with nothing at the start, gives the one-shot text
        // instead of a caption.
        QTest::newRow("REG only in the middle")
            << Record([](auto& r) { r.BonusFlag.InGame = SignalBit::REG; }) << "[1ShotREG]";
        // A status word that is just the Failed flag, with no counter number, gives the
        // not-reached text.
        QTest::newRow("BIG not reached") << Record([](auto& r) {
            r.BonusFlag.StartOfGame = SignalBit::BIG;
            r.BonusStatus_OnGameStart.TypeBIG = CounterStatus::Failed;
        }) << "条件未達";
        QTest::newRow("OPT being judged") << Record([](auto& r) {
            r.BonusFlag.StartOfGame = SignalBit::OPT;
            r.BonusStatus_OnGameStart.TypeOPT = CounterStatus::Judging;
        }) << "条件判断中";
        // A damaged record: counter number 9 names no counter; the text stays as it was.
        QTest::newRow("counter 9 is no counter") << Record([](auto& r) {
            // Only six captions exist, so number 9 picks none and the default dash stays.
            r.BonusFlag.StartOfGame = SignalBit::BIG;
            r.BonusStatus_OnGameStart.TypeBIG = Counter(9);
        }) << "-";
        QTest::newRow("counter 15 after a valid one") << Record([](auto& r) {
            // ART names a valid counter and BIG an invalid one (15); the ART caption survives, so
            // a bad number neither replaces nor clears text already chosen.
            r.BonusFlag.StartOfGame = SignalBit::BIG | SignalBit::ART;
            r.BonusStatus_OnGameStart.TypeART = Counter(3);
            r.BonusStatus_OnGameStart.TypeBIG = Counter(15);
        }) << "ＡＲＴ";
    }
    void bonusNameText() {
        QFETCH(TGamesLogData_New_d1, record);
        QFETCH(QString, text);
        const TXMLMachineConfigSetting model = Model();
        // The context supplies the model for captions and no memo array.
        QCOMPARE(GamesLogCellText(4, 1, record, {&model, nullptr}), text);
    }

    // The state text has three slots: start of game, during the game and end of game. An empty
    // slot prints a dash.
    void signalStateText() {
        TGamesLogData_New_d1 r{};
        QCOMPARE(GamesLogSignalStateText(r), QStringLiteral("-/-/-"));
        r.BonusFlag.StartOfGame = SignalBit::BIG;
        // BIG and REG together during the game show BIG in the middle slot.
        r.BonusFlag.InGame = SignalBit::BIG | SignalBit::REG;
        // Column 5 gives the same text as GamesLogSignalStateText.
        QCOMPARE(GamesLogCellText(5, 1, r, {}), QStringLiteral("BIG/BIG/-"));
        r = {};
        r.BonusFlag.InGame = SignalBit::REG;
        QCOMPARE(GamesLogSignalStateText(r), QStringLiteral("-/REG/-"));
        // OPT and ART together show ART, so ART outranks OPT.
        r.BonusFlag.EndOfGame = SignalBit::OPT | SignalBit::ART;
        QCOMPARE(GamesLogSignalStateText(r), QStringLiteral("-/REG/ART"));
    }

    void otherTexts_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<TGamesLogData_New_d1>("record");
        QTest::addColumn<QString>("text");
        // Column 31 prints a positive remaining count with a G suffix, the waiting text for -1,
        // and four dashes for 0.
        QTest::newRow("5 games left") << 31 << Record([](auto& r) { r.CoinsContinuousTotal.ClearRemainGames = 5; })
                                      << "5G";
        QTest::newRow("waiting for the end")
            << 31 << Record([](auto& r) { r.CoinsContinuousTotal.ClearRemainGames = -1; }) << "終了待機";
        QTest::newRow("no chain") << 31 << Record() << "----";
        // Eight change counts become eight characters, the last line's count first, as the row
        // name says; the expected string fixes the mapping of each count to its character.
        QTest::newRow("change counts, line 8 first") << 61 << Record([](auto& r) {
            const Word counts[8] = {0, 9, 10, 35, 36, 1000, 2, 7};
            std::copy(std::begin(counts), std::end(counts), r.PinSignalChangeCount.ChangeCount);
        }) << "72@@ZA90";
        QTest::newRow("type words in hex") << 62 << Record([](auto& r) {
            // Only the first three type words are printed, each as four upper-case hex digits
            // joined by slashes; the fourth word (0x1234) does not appear.
            r.BonusStatus_OnGameStart = {Word(0x1020), Word(0x00AB), Word(0xF040), Word(0x1234)};
        }) << "1020/00AB/F040";
        QTest::newRow("per-signal counts") << 63 << Record([](auto& r) {
            auto& c = r.PinSignalChangeCount;
            // The six counts are joined by colons, and 65535 is printed as it is.
            c.ChangeCount_BIG = 1, c.ChangeCount_REG = 2, c.ChangeCount_ART = 3, c.ChangeCount_OPT = 40;
            c.ChangeCount_EX1 = 0, c.ChangeCount_EX2 = 65535;
        }) << "1:2:3:40:0:65535";
        // The moment is a day number whose fraction is the time of day: .5 is noon, and 3723/86400
        // adds 1 h 2 min 3 s, giving 13:02:03.
        QTest::newRow("stored moment") << 58 << Record([](auto& r) { r.DateTime = 45858.5 + 3723.0 / 86400; })
                                       << "2025/07/20 13:02:03";
        // A whole number (midnight) prints the date alone, with no time part.
        QTest::newRow("midnight shows the date") << 58 << Record([](auto& r) { r.DateTime = 45858.0; }) << "2025/07/20";
        // A value far outside any real date prints an empty string rather than a bad date.
        QTest::newRow("damaged moment shows nothing") << 58 << Record([](auto& r) { r.DateTime = 1e300; }) << "";
        QTest::newRow("image column has no text") << 6 << Record() << "";
        // Tag 64 lies past the last column and gives an empty string.
        QTest::newRow("tag beyond the table") << 64 << Record() << "";
    }
    void otherTexts() {
        QFETCH(int, tag);
        QFETCH(TGamesLogData_New_d1, record);
        QFETCH(QString, text);
        QCOMPARE(GamesLogCellText(tag, 1, record, {}), text);
    }

    // The memo column shows the memo of the row's own game, whatever its index.
    void memoColumn() {
        // The memo is looked up by the row index argument, not by anything in the record, so the
        // same empty record serves every case.
        TGamesMemoArray memos;
        memos.set(7, QStringLiteral("チェリー<b>強</b>"));
        const TGamesLogData_New_d1 r{};
        // The memo comes back exactly as stored, markup included.
        QCOMPARE(GamesLogCellText(57, 7, r, {nullptr, &memos}), QStringLiteral("チェリー<b>強</b>"));
        QCOMPARE(GamesLogCellText(57, 8, r, {nullptr, &memos}), QString());
        // A negative index finds no memo and gives an empty string.
        QCOMPARE(GamesLogCellText(57, -5, r, {nullptr, &memos}), QString());
        // Without a memo array in the context the column is empty even for game 7.
        QCOMPARE(GamesLogCellText(57, 7, r, {}), QString());
    }

    // The status panel's bonus-state label.
    void bonusStateText_data() {
        // The flag is the bonus-state word the status panel shows as a label.
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "---------";
        QTest::newRow("REG") << int(SignalBit::REG) << "ＲＥＧ";
        QTest::newRow("BIG over OPT") << int(SignalBit::BIG | SignalBit::OPT) << "ＢＩＧ";
        // With 0x10 added to BIG the label becomes the judging text, and with 0x40 added as well
        // it becomes the not-reached text.
        QTest::newRow("judging") << int(SignalBit::BIG | 0x10) << "条件判断中";
        QTest::newRow("not reached") << int(SignalBit::BIG | 0x10 | 0x40) << "条件未達";
    }
    void bonusStateText() {
        QFETCH(int, flag);
        QFETCH(QString, text);
        const TXMLMachineConfigSetting model = Model();
        QCOMPARE(GamesLogBonusStateText(Word(flag), &model), text);
    }

    void bonusStateTextChecksTheModel() {
        TXMLMachineConfigSetting model = Model();
        // Counted later, not at signal-on: no caption.
        model.BonusPinSetting[bsiREG].CounterUpTimingType = bcatt_AfterCheckCoinsCount;
        QCOMPARE(GamesLogBonusStateText(SignalBit::REG, &model), QStringLiteral("---------"));
        // A counter index outside 0..5 from a damaged model names nothing.
        model.BonusPinSetting[bsiBIG].CounterUp_SignalOn_UpCounterIndex = 6;
        QCOMPARE(GamesLogBonusStateText(SignalBit::BIG, &model), QStringLiteral("---------"));
        model.BonusPinSetting[bsiBIG].CounterUp_SignalOn_UpCounterIndex = -1;
        QCOMPARE(GamesLogBonusStateText(SignalBit::BIG, &model), QStringLiteral("---------"));
        // A null model also produces the placeholder.
        QCOMPARE(GamesLogBonusStateText(SignalBit::BIG, nullptr), QStringLiteral("---------"));
    }

    // The colour rule in the signal mode.
    void signalModeColours_data() {
        QTest::addColumn<TGamesLogData_New_d1>("record");
        QTest::addColumn<int>("key");
        QTest::newRow("normal") << Record() << int(sgtbtNormal_Normal);
        QTest::newRow("BIG at the start")
            << Record([](auto& r) { r.BonusFlag.StartOfGame = SignalBit::BIG; }) << int(sgtbtSignal_BIG);
        QTest::newRow("BIG wins over OPT")
            << Record([](auto& r) { r.BonusFlag.StartOfGame = SignalBit::BIG | SignalBit::OPT; })
            << int(sgtbtSignal_BIG);
        QTest::newRow("BIG not reached") << Record([](auto& r) {
            r.BonusFlag.StartOfGame = SignalBit::BIG;
            r.BonusStatus_OnGameStart.TypeBIG = CounterStatus::Failed;
        }) << int(sgtbtSignal_NotReached);
        QTest::newRow("ART being judged") << Record([](auto& r) {
            r.BonusFlag.StartOfGame = SignalBit::ART;
            // The judging flag is read even when a counter number fills the high bits.
            r.BonusStatus_OnGameStart.TypeART = Counter(3, CounterStatus::Judging);
        }) << int(sgtbtSignal_NowChecking);
        QTest::newRow("REG only in the middle")
            << Record([](auto& r) { r.BonusFlag.InGame = SignalBit::REG; }) << int(sgtbtSignal_REG);
        QTest::newRow("REG in the middle, failed") << Record([](auto& r) {
            r.BonusFlag.InGame = SignalBit::REG;
            // The REG signal during the game with a failed in-game status gives the not-reached
            // key, not the REG key.
            r.BonusStatus_InGames.TypeREG = CounterStatus::Failed;
        }) << int(sgtbtSignal_NotReached);
        QTest::newRow("REG came on and stayed") << Record([](auto& r) {
            // REG still on at the end of the game gives the normal key; only a REG that has gone
            // off by the end counts as the one-shot REG.
            r.BonusFlag.InGame = SignalBit::REG;
            r.BonusFlag.EndOfGame = SignalBit::REG;
        }) << int(sgtbtNormal_Normal);
    }
    void signalModeColours() {
        QFETCH(TGamesLogData_New_d1, record);
        QFETCH(int, key);
        // The constructor's defaults are overwritten below for every key.
        TGamesLogCellColors colors;
        // Distinct pairs, so that the key picked can be told from the colour.
        for (int k = 0; k < kSlumpGraphTargetBonusTypeCount; ++k)
            colors.SetBonusTypeColor(TSlumpGraphTargetBonusType(k), {TAlphaColor(0xFF000000 + k), TAlphaColor(k)});
        const TGridCellColor pair = colors.CellColor(record);
        QCOMPARE(int(pair.BGColor), key);
        QCOMPARE(pair.TextColor, TAlphaColor(0xFF000000 + key));
        // The other two modes paint every game in the Normal pair.
        colors.SetBGColorMode(sgbtbgcmBonusDetail);
        QCOMPARE(colors.CellColor(record).BGColor, TAlphaColor(sgtbtNormal_Normal));
        colors.SetBGColorMode(sgbtbgcmBonusCounter);
        QCOMPARE(colors.CellColor(record).BGColor, TAlphaColor(sgtbtNormal_Normal));
    }

    void colourPairsAndDefaults() {
        TGamesLogCellColors colors;
        // These pin the default pairs of a newly built object.
        QCOMPARE(colors.GetBonusTypeColor(sgtbtSignal_BIG).BGColor, TAlphaColor(0xFFFF0000));
        QCOMPARE(colors.GetBonusTypeColor(sgtbtSignal_BIG).TextColor, TAlphaColor(0xFFFFFFFF));
        QCOMPARE(colors.GetBonusTypeColor(sgtbtCounter_Counter03).BGColor, TAlphaColor(0xFFADD8E6));
        QCOMPARE(colors.GetBonusTypeColor(sgtbtDetail_NotReached).BGColor, TAlphaColor(0xFF708090));
        // Opacity defaults to 75, and the mode defaults to the signal mode.
        QCOMPARE(colors.BGColorOpacity(), 75);
        QCOMPARE(colors.BGColorMode(), sgbtbgcmBonusSignal);

        // The first value of the pair is the text colour and the second the background, as the
        // reads below show.
        colors.SetBonusTypeColor(sgtbtDetail_ChanceZone, {0x11223344, 0x55667788});
        QCOMPARE(colors.GetBonusTypeColor(sgtbtDetail_ChanceZone).TextColor, TAlphaColor(0x11223344));
        QCOMPARE(colors.GetBonusTypeColor(sgtbtDetail_ChanceZone).BGColor, TAlphaColor(0x55667788));
        // Keys without a pair ignore the setter and read black on white.
        for (TSlumpGraphTargetBonusType key : {sgtbtDetail_BonusTrigger, sgtbtDetail_Reserve03, sgtbtDetail_Reserve09,
                                               sgtbtCounter_Counter07, sgtbtCounter_Counter12}) {
            // These keys have no stored pair: the setter is ignored and the getter returns black
            // text on white.
            colors.SetBonusTypeColor(key, {1, 2});
            QCOMPARE(colors.GetBonusTypeColor(key).TextColor, TAlphaColor(0xFF000000));
            QCOMPARE(colors.GetBonusTypeColor(key).BGColor, TAlphaColor(0xFFFFFFFF));
        }
        // A key past the enum (99) also reads white instead of failing.
        colors.SetBonusTypeColor(TSlumpGraphTargetBonusType(99), {1, 2});
        QCOMPARE(colors.GetBonusTypeColor(TSlumpGraphTargetBonusType(99)).BGColor, TAlphaColor(0xFFFFFFFF));
    }

    void headerColours() {
        TGamesLogCellColors colors;
        // Header colours go by column group; column 0 and column 62 belong to groups shown in
        // opaque white.
        QCOMPARE(colors.HeaderColorOfColumn(0), TAlphaColor(0xFFFFFFFF));
        QCOMPARE(colors.HeaderColorOfColumn(2), TAlphaColor(0x500000FF));
        QCOMPARE(colors.HeaderColorOfColumn(6), TAlphaColor(0x50FF0000));
        QCOMPARE(colors.HeaderColorOfColumn(31), TAlphaColor(0x50FFFF00));
        QCOMPARE(colors.HeaderColorOfColumn(52), TAlphaColor(0x50FFA500));
        QCOMPARE(colors.HeaderColorOfColumn(60), TAlphaColor(0x508A2BE2));
        QCOMPARE(colors.HeaderColorOfColumn(62), TAlphaColor(0xFFFFFFFF));
        // Setting the CoinsFixed group colour changes column 36, which shows that column is in
        // that group.
        colors.SetHeaderColor(TGamesLogHeaderGroup::CoinsFixed, 0x12345678);
        QCOMPARE(colors.HeaderColorOfColumn(36), TAlphaColor(0x12345678));
        // The White group ignores its setter, so column 0 stays white.
        colors.SetHeaderColor(TGamesLogHeaderGroup::White, 0x12345678);
        QCOMPARE(colors.HeaderColorOfColumn(0), TAlphaColor(0xFFFFFFFF));
    }

    // Alignment: positions 0-3 and 7-56 right, the others left.
    void columnTable() {
        // Columns 0–3 and 7–56 are right-aligned, and all other columns left-aligned.
        for (int tag = 0; tag < kGamesLogColumnCount; ++tag)
            QCOMPARE(GamesLogColumn(tag).trailing, (tag <= 3) || (tag >= 7 && tag <= 56));
        // A column can be reset to a width different from its initial one. Column 63 has -1, which
        // is shown here only as its stored value.
        QCOMPARE(GamesLogColumn(60).resetWidth, 65);
        QCOMPARE(GamesLogColumn(60).initialWidth, 100);
        QCOMPARE(GamesLogColumn(63).resetWidth, -1);
        QVERIFY(GamesLogColumn(61).hiddenAtCreation && GamesLogColumn(63).hiddenAtCreation);
        QVERIFY(!GamesLogColumn(60).hiddenAtCreation);
        // Every switchable column has exactly one menu item; the index and debug columns none.
        QList<int> items;
        for (int s = 0; s < kGamesLogSubMenuCount; ++s)
            for (int i = 0; i < GamesLogSubMenu(s).itemCount; ++i)
                if (GamesLogSubMenu(s).items[i].tag >= 0)
                    items << GamesLogSubMenu(s).items[i].tag;
        // After sorting, comparing with 1..60 catches any duplicate item as well as any missing
        // one. Column 0 and columns 61–63 have no item.
        std::sort(items.begin(), items.end());
        QList<int> expected;
        for (int tag = 1; tag <= 60; ++tag)
            expected << tag;
        QCOMPARE(items, expected);
    }
};

// The GUI-less main makes a QCoreApplication before running the slots, where the other two test
// files run without any application object.
QTEST_GUILESS_MAIN(TestGamesLogCells)
#include "test_games_log_cells.moc"
