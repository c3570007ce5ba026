// What the bonus log grid shows for each row of the refined bonus list: cell texts, colours, the
// signal lanes and their joins, over small bonus logs written as the counting engine writes them.
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "historywindows/BonusLogCells.h"
#include "historywindows/BonusLogColumns.h"
#include "historywindows/BonusLogImages.h"
#include "historywindows/BonusLogSettingTables.h"
#include "historywindows/GamesLogCells.h"
#include "historywindows/TBonusLogCellColors.h"
#include "playdata/TRefineBonusLog.h"

#include <QTest>

#include <vector>

namespace {
// Shorthands for the signal bits; they are OR-ed together where several bonuses run at once.
constexpr Word BIG = SignalBit::BIG, REG = SignalBit::REG, ART = SignalBit::ART, OPT = SignalBit::OPT;

// A bonus log as the engine writes it: a start record when a bonus starts (the running signals,
// its own among them, in NowStatus), an end record when it ends (its own signal still on), and the
// start record's end index set then.
struct TBonusLogFixture {
    // Records in write order; each record's BonusLogIndex equals its position in the vector.
    std::vector<TBonusLogData> log;
    // 400 empty games, so every game number used here, up to 140, has an entry a test can fill.
    std::vector<TGamesLogData_New_d1> games = std::vector<TGamesLogData_New_d1>(400);
    // Bits of the bonuses running at the moment a record is added; start() sets a bit and end()
    // clears it.
    Word running = 0;
    TRefineBonusLog list;
    TBonusLogCaptionWords words;
    TXMLMachineConfigSetting config;

    TBonusLogFixture() { log.reserve(32); }

    // Builds a record whose numbers all derive from the game: the timestamp advances 1/1440 per
    // game, all-start games is game, total games 2 × game, now-games game mod 100 and the BIG-mode
    // total 3 × game, so each cell text can be checked by arithmetic.
    int add(Word signal, bool start, int game, Word status) {
        TBonusLogData r{};
        r.BonusLogIndex = int(log.size());
        r.DateTime = 45000.5 + game / 1440.0;
        r.SignalTypeFlag = signal;
        r.StartRecordFlag = start ? 1 : 0;
        r.GamesLogIndex = game;
        r.BonusCounterStatus = status;
        r.GamesLog.GamesCount.Total_AllStartGames = game;
        r.GamesLog.GamesCount.Total_TotalGames = 2 * game;
        r.GamesLog.GamesCount.NowGames_Games1st = game % 100;
        r.GamesLog.GamesCount.ModeTotal_BonusBIG = 3 * game;
        // NowStatus is the running bits plus Judging, as the engine writes it.
        r.GamesLog.BonusFlag.NowStatus = Word(running | SignalBit::Judging);
        log.push_back(r);
        return int(log.size()) - 1;
    }
    int start(Word signal, int game, Word status = 0) {
        // The signal is marked running before the record is written, so the start record's
        // NowStatus includes its own bonus.
        running |= signal;
        const int i = add(signal, true, game, status);
        log[i].BonusStartIndex = i;
        // -1 marks a bonus that has not ended; a later end() overwrites it, and a start with no
        // end() stays a running bonus.
        log[i].BonusEndIndex = -1;
        return i;
    }
    int end(int s, int game, Word status = 0) {
        // The end record reuses the start's signal and is written before the signal is cleared, so
        // its NowStatus still shows its own bonus.
        const int i = add(log[s].SignalTypeFlag, false, game, status);
        log[i].BonusStartIndex = s;
        log[i].BonusEndIndex = i;
        // Setting the start record's end index links the pair in both directions.
        log[s].BonusEndIndex = i;
        running &= Word(~log[s].SignalTypeFlag);
        return i;
    }
    // Must be called after the last start or end; cell, rows and lanes read only the refined list
    // built here.
    void rebuild() { list.Rebuild(log.data(), int(log.size())); }
    TBonusLogCellSource source() const {
        // The games count passed is one less than the vector's size; the source carries the raw
        // log, the games log, the model and the caption words the cell functions read.
        return {log.data(), int(log.size()), games.data(), int(games.size()) - 1, &config, &words};
    }
    TBonusLogRows rows() const { return {list.RefineBonusLogData().data(), list.RefineBonusLogDataCount()}; }
    // Row 0 is the newest row of the refined list, as the split and overlap tests show.
    QString cell(int row, int tag) const { return BonusLogCellText(tag, row, list[row], source()); }
    TBonusLogLaneSets lanes(int row, bool connected = true) const {
        return BonusLogSignalLanes(rows(), row, source(), connected);
    }
};

// Formats a record's timestamp the way the store-date cells do, so the expected texts follow the
// same formatting.
QString Date(const TBonusLogFixture& f, int record) { return GamesLogDateTimeText(f.log[record].DateTime); }
} // namespace

class TestBonusLogRows : public QObject {
    Q_OBJECT
private slots:
    void columns() {
        QCOMPARE(BonusLogColumn(0).header, "回前");
        QCOMPARE(BonusLogColumn(35).width, 300);
        QCOMPARE(BonusLogColumn(12).width, 31);
        // Column 12 draws the signal lanes; its width of 31 equals the lane image width checked in
        // overlappingBonusesShareTheLanes.
        QVERIFY(BonusLogColumn(12).kind == TBonusLogCellKind::SignalLaneImage);
        // Trailing: 0, 1, 3, 4, 6, 7, 8 and 13..34.
        for (int tag = 0; tag < kBonusLogColumnCount; ++tag) {
            const bool trailing =
                tag == 0 || tag == 1 || tag == 3 || tag == 4 || (tag >= 6 && tag <= 8) || (tag >= 13 && tag <= 34);
            QCOMPARE(BonusLogColumn(tag).trailing, trailing);
        }
        QCOMPARE(BonusLogMenuItemName(1), QStringLiteral("MenuItem10_Games_01_AllStartGames"));
        QCOMPARE(BonusLogMenuItemName(33), QStringLiteral("MenuItem41_Coins_Fixed_05_InBonus_PayoutOnly_OPT"));
        QCOMPARE(BonusLogMenuItemName(35), QStringLiteral("MenuItem80_Other_01_StoreDate"));
        // Tag 0 has no menu item, and the sub-menus hold 35 items in all.
        QVERIFY(BonusLogMenuItemName(0).isEmpty());
        int items = 0;
        for (int s = 0; s < kBonusLogSubMenuCount; ++s)
            items += BonusLogSubMenu(s).count;
        QCOMPARE(items, 35);
        QCOMPARE(BonusLogColumnSwitch(12)->name, "Switch_ShowHeader_Bonus_VirualBonusFlag");
        // Only some columns have a show switch; tag 0 has none.
        QVERIFY(!BonusLogColumnSwitch(0));
    }

    void wholeBonus() {
        TBonusLogFixture f;
        // The status ties the bonus to counter 1, so the name cell shows counter 1's caption set
        // below.
        const int s = f.start(BIG, 100, CounterStatus::WithNumber(0, 1));
        const int e = f.end(s, 130, CounterStatus::WithNumber(0, 1));
        f.config.BonusCounter.CounterSetting[0].CounterCaption = QStringLiteral("ＢＩＧ");
        f.rebuild();
        QCOMPARE(f.list.RefineBonusLogDataCount(), 1);
        QCOMPARE(f.cell(0, BonusLogTag::DataIndex), QStringLiteral("1"));
        // Worked from add(): games 100 to 130 give continuous games 30, total games 200～260, and
        // BIG-mode continuous games 3 × 130 − 3 × 100 = 90; the single all-start cell shows the
        // start's 100 while the single total cell shows the end's 260.
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames), QStringLiteral("100"));
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames_StartToEnd), QStringLiteral("100～130"));
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames_ContinuousGames), QStringLiteral("30"));
        QCOMPARE(f.cell(0, BonusLogTag::TotalGames), QStringLiteral("260"));
        QCOMPARE(f.cell(0, BonusLogTag::TotalGames_StartToEnd), QStringLiteral("200～260"));
        QCOMPARE(f.cell(0, BonusLogTag::BonusModeContinuousGames), QStringLiteral("90"));
        QCOMPARE(f.cell(0, BonusLogTag::BonusName), QStringLiteral("ＢＩＧ"));
        QCOMPARE(f.cell(0, BonusLogTag::BonusType), QStringLiteral("BIG"));
        QCOMPARE(f.cell(0, BonusLogTag::SignalType), QStringLiteral("BIG"));
        QCOMPARE(f.cell(0, BonusLogTag::VirtualBonusFlag), QString());
        QCOMPARE(f.cell(0, BonusLogTag::StoreDate),
                 QStringLiteral("開始") + Date(f, s) + QStringLiteral("～") + Date(f, e) + QStringLiteral("終了"));
        // The row game of a whole bonus is its start game.
        QCOMPARE(BonusLogRowGame(f.list[0], f.source()), 100);
    }

    void runningBonus() {
        TBonusLogFixture f;
        // With no end record the end index stays -1, so the only row is a running bonus.
        f.start(BIG, 200);
        f.rebuild();
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames), QStringLiteral("200"));
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames_StartToEnd), QStringLiteral("200～"));
        // Without an end both continuous counts are 0 and the range text stops at the separator.
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames_ContinuousGames), QStringLiteral("0"));
        QCOMPARE(f.cell(0, BonusLogTag::BonusModeContinuousGames), QStringLiteral("0"));
        QCOMPARE(f.cell(0, BonusLogTag::SignalType), QStringLiteral("BIG開始"));
        QCOMPARE(f.cell(0, BonusLogTag::BonusName), QStringLiteral("開始"));
        QCOMPARE(f.cell(0, BonusLogTag::StoreDate), QStringLiteral("開始") + Date(f, 0) + QStringLiteral("～"));
        QCOMPARE(BonusLogRowGame(f.list[0], f.source()), 200);
    }

    // BIG starts (0), REG starts (1), REG ends (2), BIG ends (3): rows BIG split end, REG whole,
    // BIG split start; the caption words of the settings window are used.
    void splitBonus() {
        TBonusLogFixture f;
        // The custom start and end words are appended to the signal name, giving BIGS and BIGE,
        // and stand alone as the name cell.
        f.words.start = QStringLiteral("S");
        f.words.end = QStringLiteral("E");
        const int big = f.start(BIG, 10);
        // The REG is judged at its start and failed at its end, which gives fixed texts for its
        // name and type.
        const int reg = f.start(REG, 12, CounterStatus::Judging);
        f.end(reg, 15, CounterStatus::Failed);
        f.end(big, 20);
        f.rebuild();
        QCOMPARE(f.list.RefineBonusLogDataCount(), 3);
        // Row 0 is the BIG's end piece: it shows the end game 20 and continuous games 20 − 10 =
        // 10.
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames), QStringLiteral("20"));
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames_StartToEnd), QStringLiteral("～20"));
        QCOMPARE(f.cell(0, BonusLogTag::AllStartGames_ContinuousGames), QStringLiteral("10"));
        QCOMPARE(f.cell(0, BonusLogTag::SignalType), QStringLiteral("BIGE"));
        QCOMPARE(f.cell(0, BonusLogTag::BonusName), QStringLiteral("E"));
        QCOMPARE(f.cell(0, BonusLogTag::StoreDate), QStringLiteral("～") + Date(f, 3) + QStringLiteral("終了"));
        QCOMPARE(f.cell(1, BonusLogTag::BonusName), QStringLiteral("条件未達"));
        QCOMPARE(f.cell(1, BonusLogTag::BonusType), QStringLiteral("条件未達"));
        QCOMPARE(f.cell(1, BonusLogTag::SignalType), QStringLiteral("REG"));
        // The REG row shows 0 mode games although the fixture's BIG-mode total grew by 3 × 3
        // between its records.
        QCOMPARE(f.cell(1, BonusLogTag::BonusModeContinuousGames), QStringLiteral("0"));
        QCOMPARE(f.cell(2, BonusLogTag::SignalType), QStringLiteral("BIGS"));
        QCOMPARE(f.cell(2, BonusLogTag::AllStartGames_StartToEnd), QStringLiteral("10～"));
        // The end row of a split bonus shows its own game in the games log.
        QCOMPARE(BonusLogRowGame(f.list[0], f.source()), 20);
        // The whole REG row's game is its start game 12.
        QCOMPARE(BonusLogRowGame(f.list[1], f.source()), 12);
    }

    void bonusNameAndType_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("contentType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        // Counter 2 reads CounterSetting[1]; content type 13 names the CZ type, as typeNames also
        // shows.
        QTest::newRow("counter 2") << int(CounterStatus::WithNumber(0x20, 2)) << 13 << "CZカウンタ"
                                   << "CZ";
        QTest::newRow("undefined type") << int(CounterStatus::WithNumber(0, 2)) << 21 << "CZカウンタ"
                                        << "未定義8";
        // Type 22 has a name in BonusLogSettingTypeName, yet the bonus type cell shows nothing for
        // it.
        QTest::newRow("type beyond the table") << int(CounterStatus::WithNumber(0, 2)) << 22 << "CZカウンタ"
                                               << "";
        // Rows without a counter number take their name from the judgment words set on the fixture
        // below.
        QTest::newRow("judging") << 0x10 << 0 << "判断"
                                 << "";
        QTest::newRow("judged") << 0x30 << 0 << "判断OK"
                                << "";
        QTest::newRow("not reached") << 0x50 << 0 << "未達"
                                     << "条件未達";
        QTest::newRow("counter number 9") << int(CounterStatus::WithNumber(0x40, 9)) << 0 << "未達"
                                          << "条件未達";
        QTest::newRow("nothing") << 0 << 0 << ""
                                 << "";
    }
    void bonusNameAndType() {
        QFETCH(int, status);
        QFETCH(int, contentType);
        QFETCH(QString, name);
        QFETCH(QString, type);
        TBonusLogFixture f;
        f.words.judgment = QStringLiteral("判断");
        f.words.judgmentUnmatch = QStringLiteral("未達");
        // Counter 2's slot gets a caption and the row's content type; start and end records carry
        // the same status.
        f.config.BonusCounter.CounterSetting[1] = {QStringLiteral("CZカウンタ"), contentType};
        const int s = f.start(REG, 5, Word(status));
        f.end(s, 6, Word(status));
        f.rebuild();
        QCOMPARE(f.cell(0, BonusLogTag::BonusName), name);
        QCOMPARE(f.cell(0, BonusLogTag::BonusType), type);
        // No model: a counter has no caption and no type.
        const int counter = status >> 12;
        const bool hasCounter = counter >= 1 && counter <= 6;
        // Without a model, rows with a counter lose both texts, while the others keep the type
        // they had with the model.
        QCOMPARE(BonusLogBonusTypeText(f.list[0], nullptr), hasCounter ? QString() : type);
        if (hasCounter)
            QCOMPARE(BonusLogBonusNameText(f.list[0], nullptr, f.words), QString());
    }

    // The coin columns: the own signal's field of the start or end record, the row's own fields, and
    // the corrected fields of the row's game.
    void coins() {
        TBonusLogFixture f;
        const int s = f.start(ART, 50);
        const int e = f.end(s, 60);
        // The start record's own-signal field gets 5 so that the end record's 111 is seen to win.
        f.log[s].BonusCoinsCount.InBonus_GetCoins_ART = 5;
        f.log[e].BonusCoinsCount.InBonus_GetCoins_ART = 111;
        f.log[e].BonusCoinsCount.InBonus_GetCoins_BIG = 7;
        f.log[e].BonusCoinsCount.InBonus_PayoutOnly_ART = 140;
        f.log[e].BonusCoinsCount.InBonus_PayoutOnly_OPT = 3;
        f.log[e].CoinsContinuousTotal.Real_ContinuousTotal = 321;
        f.games[60].CoinsCount_Fixed.Fixed_InBonus_GetCoins_ART = 109;
        f.games[60].CoinsCount_Fixed.Fixed_InBonus_PayoutOnly_REG = 4;
        f.games[60].CoinsContinuousTotal.Fixed_ContinuousTotal = 300;
        f.rebuild();
        QCOMPARE(f.cell(0, BonusLogTag::GetCoins_NowBonus), QStringLiteral("111"));
        // Offsets from a group's first tag select other signals' fields: +1 reads BIG, +4 reads
        // OPT, and +2 in the fixed payout group reads REG.
        QCOMPARE(f.cell(0, BonusLogTag::GetCoins_NowBonus + 1), QStringLiteral("7"));
        QCOMPARE(f.cell(0, BonusLogTag::PayoutOnly_NowBonus), QStringLiteral("140"));
        QCOMPARE(f.cell(0, BonusLogTag::PayoutOnly_NowBonus + 4), QStringLiteral("3"));
        QCOMPARE(f.cell(0, BonusLogTag::ContinuousCoins), QStringLiteral("321"));
        // Fixed values come from games[60], the game of the end record, not from the bonus
        // records.
        QCOMPARE(f.cell(0, BonusLogTag::Fixed_GetCoins_NowBonus), QStringLiteral("109"));
        QCOMPARE(f.cell(0, BonusLogTag::Fixed_PayoutOnly_NowBonus + 2), QStringLiteral("4"));
        QCOMPARE(f.cell(0, BonusLogTag::Fixed_ContinuousCoins), QStringLiteral("300"));
        // A row whose indexes name no record or game reads itself and an empty game.
        TBonusLogData damaged = f.log[e];
        damaged.BonusStartIndex = 999;
        damaged.BonusEndIndex = 1000;
        damaged.GamesLogIndex = 5000;
        // The game index past the games log gives an empty game, so the fixed total reads 0, while
        // the all-start games cell reads the row's own record and shows 60.
        QCOMPARE(BonusLogCellText(BonusLogTag::Fixed_ContinuousCoins, 0, damaged, f.source()), QStringLiteral("0"));
        QCOMPARE(BonusLogCellText(BonusLogTag::AllStartGames, 0, damaged, f.source()), QStringLiteral("60"));
    }

    // The colour a row takes in each mode (background; the split darkening aside).
    void colours_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("contentType"); // of counter 1
        QTest::addColumn<uint>("background");
        const uint white = 0xFFFFFFFF, red = 0xFFFF0000, green = 0xFF90EE90, blue = 0xFFADD8E6, orange = 0xFFFFA500,
                   royal = 0xFF4169E1, slate = 0xFF708090;
        // Counter 1 as the status's counter number, with no state bits.
        const int c1 = CounterStatus::WithNumber(0, 1);
        // The rows come in three groups by mode: 0 is named after signals, 1 after counter 1's
        // content type, 2 after counter numbers.
        QTest::newRow("signal BIG") << 0 << int(BIG) << 0 << 0 << red;
        QTest::newRow("signal OPT") << 0 << int(OPT) << 0 << 0 << orange;
        QTest::newRow("signal BIG wins over REG") << 0 << int(BIG | REG) << 0 << 0 << red;
        QTest::newRow("signal not reached") << 0 << int(ART) << 0x40 << 0 << slate;
        QTest::newRow("signal judging wins over not reached") << 0 << int(ART) << 0x50 << 0 << royal;
        QTest::newRow("signal none") << 0 << 0 << 0 << 0 << white;
        QTest::newRow("type REG") << 1 << int(BIG) << c1 << 4 << green;
        QTest::newRow("type CB") << 1 << int(BIG) << c1 << 14 << orange;
        QTest::newRow("type undefined") << 1 << int(BIG) << c1 << 18 << orange;
        QTest::newRow("type beyond") << 1 << int(BIG) << c1 << 22 << white;
        // With 0x50 the type mode gives slate, while the signal mode gives royal and the counter
        // mode white.
        QTest::newRow("type not reached wins") << 1 << int(BIG) << (c1 | 0x50) << 0 << slate;
        QTest::newRow("type judging") << 1 << int(BIG) << (c1 | 0x10) << 0 << royal;
        QTest::newRow("type no counter") << 1 << int(BIG) << 0 << 0 << white;
        QTest::newRow("counter 1") << 2 << int(REG) << c1 << 0 << red;
        QTest::newRow("counter 3") << 2 << int(REG) << int(CounterStatus::WithNumber(0x40, 3)) << 0 << blue;
        QTest::newRow("counter none judging") << 2 << int(REG) << 0x10 << 0 << royal;
        QTest::newRow("counter none not reached") << 2 << int(REG) << 0x40 << 0 << slate;
        QTest::newRow("counter none 0x50") << 2 << int(REG) << 0x50 << 0 << white;
        QTest::newRow("counter number 9") << 2 << int(REG) << int(CounterStatus::WithNumber(0x10, 9)) << 0 << royal;
    }
    void colours() {
        QFETCH(int, mode);
        QFETCH(int, signal);
        QFETCH(int, status);
        QFETCH(int, contentType);
        QFETCH(uint, background);
        TXMLMachineConfigSetting config;
        // Only counter 1's content type is set; the type-mode rows reach it through the status's
        // counter number.
        config.BonusCounter.CounterSetting[0].CounterContentTypeIndex = contentType;
        TBonusLogCellColors colors;
        colors.SetBGColorMode(mode);
        TBonusLogData row{};
        // A standalone end record with distinct start and end indexes, built without a fixture, so
        // no refined list is involved.
        row.StartRecordFlag = 0;
        row.BonusStartIndex = 4;
        row.BonusEndIndex = 5;
        row.SignalTypeFlag = Word(signal);
        row.BonusCounterStatus = Word(status);
        const TGridCellColor pair = colors.CellColor(row, &config);
        QCOMPARE(pair.BGColor, TAlphaColor(background));
        // Without a colour of its mode a row is black on white.
        if (background == 0xFFFFFFFF)
            QCOMPARE(pair.TextColor, 0xFF000000u);
    }

    void keysAndDarkening() {
        TBonusLogCellColors colors;
        // Normal_Normal and Counter07 have no colour pair; the keys that have one must number
        // exactly the colour rows, and each row's key must have a pair.
        QVERIFY(!TBonusLogCellColors::HasPair(sgtbtNormal_Normal));
        QVERIFY(!TBonusLogCellColors::HasPair(sgtbtCounter_Counter07));
        int pairs = 0;
        for (int k = 0; k < kSlumpGraphTargetBonusTypeCount; ++k)
            pairs += TBonusLogCellColors::HasPair(TSlumpGraphTargetBonusType(k));
        QCOMPARE(pairs, kBonusLogColorRowCount);
        for (int i = 0; i < kBonusLogColorRowCount; ++i)
            QVERIFY(TBonusLogCellColors::HasPair(BonusLogColorRow(i).key));
        // Setting a key without a pair is ignored, so the getter still returns the white default.
        colors.SetBonusTypeColor(sgtbtNormal_Normal, {1, 2});
        QCOMPARE(colors.GetBonusTypeColor(sgtbtNormal_Normal).BGColor, 0xFFFFFFFFu);
        QCOMPARE(colors.GetBonusTypeColor(sgtbtDetail_ChanceZone).TextColor, 0xFF000000u);

        // Both rows of a split bonus are darkened; 255 makes any colour black, alpha kept.
        TBonusLogFixture f;
        const int big = f.start(BIG, 10);
        const int reg = f.start(REG, 11);
        f.end(reg, 12);
        f.end(big, 13);
        f.rebuild();
        colors.SetBonusTypeColor(sgtbtSignal_BIG, {0xFF000000, 0x80FF8040});
        colors.SetBonusDivideBGColorDownValue(0x50);
        // Darkening subtracts the value from each colour channel, stopping at zero, and keeps
        // alpha: 0x80FF8040 less 0x50 takes FF to AF, 80 to 30 and 40 to 00, giving 0x80AF3000.
        QCOMPARE(colors.CellColor(f.list[0], nullptr).BGColor, 0x80AF3000u);
        QCOMPARE(colors.CellColor(f.list[2], nullptr).BGColor, 0x80AF3000u);
        // Row 1 is the whole REG and keeps its undarkened green.
        QCOMPARE(colors.CellColor(f.list[1], nullptr).BGColor, 0xFF90EE90u);
        colors.SetBonusDivideBGColorDownValue(255);
        QCOMPARE(colors.CellColor(f.list[0], nullptr).BGColor, 0x80000000u);
        // The text colour is left as set, black, by the darkening.
        QCOMPARE(colors.CellColor(f.list[0], nullptr).TextColor, 0xFF000000u);
        // The setters keep their values within range.
        colors.SetBGColorOpacity(130);
        // Opacity is clamped to 100 and the mode to 2.
        QCOMPARE(colors.BGColorOpacity(), 100);
        colors.SetBGColorMode(9);
        QCOMPARE(int(colors.BGColorMode()), 2);
    }

    void typeNames() {
        QCOMPARE(BonusLogSettingTypeName(13), QStringLiteral("CZ"));
        QCOMPARE(BonusLogSettingTypeName(22), QStringLiteral("判断中"));
        QCOMPARE(BonusLogSettingTypeName(23), QStringLiteral("条件未達"));
        // Indexes past 23, and negative ones, give an empty name.
        QCOMPARE(BonusLogSettingTypeName(24), QString());
        QCOMPARE(BonusLogSettingTypeName(-1), QString());
        QCOMPARE(BonusLogSettingTypeName(99), QString());
    }

    // The lanes of consecutive bonuses of one signal join when the newer starts in the game the
    // older ended or in the next one.
    void consecutiveBonusesJoin_data() {
        QTest::addColumn<int>("secondSignal");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("connectedLine");
        QTest::addColumn<bool>("joined");
        QTest::newRow("next game") << int(BIG) << 1 << true << true;
        QTest::newRow("same game") << int(BIG) << 0 << true << true;
        QTest::newRow("two games later") << int(BIG) << 2 << true << false;
        QTest::newRow("other signal") << int(REG) << 1 << true << false;
        QTest::newRow("option off") << int(BIG) << 1 << false << false;
    }
    void consecutiveBonusesJoin() {
        QFETCH(int, secondSignal);
        QFETCH(int, gap);
        QFETCH(bool, connectedLine);
        QFETCH(bool, joined);
        TBonusLogFixture f;
        // The first bonus ends at game 130 and the second starts gap games later.
        const int a = f.start(BIG, 100);
        f.end(a, 130);
        const int b = f.start(Word(secondSignal), 130 + gap);
        f.end(b, 140);
        f.rebuild();
        // Two whole bonuses give two rows, the newer one first.
        QCOMPARE(f.list.RefineBonusLogDataCount(), 2);
        const TBonusLogLaneSets newer = f.lanes(0, connectedLine);
        const TBonusLogLaneSets older = f.lanes(1, connectedLine);
        // Each row shows its own bonus in the middle.
        QCOMPARE(int(newer.middle), secondSignal);
        QCOMPARE(int(older.middle), int(BIG));
        // A join shows as the signal in the newer row's bottom set and in the older row's top set;
        // without a join both stay empty.
        QCOMPARE(int(newer.bottom), joined ? secondSignal : 0);
        QCOMPARE(int(older.top), joined ? int(BIG) : 0);
        QCOMPARE(int(newer.top), 0);
        QCOMPARE(int(older.bottom), 0);
        // ConnectsDown on the newer row and ConnectsUp on the older row report the same join.
        QCOMPARE(BonusLogConnectsDown(f.rows(), 0, f.source(), connectedLine), joined);
        QCOMPARE(BonusLogConnectsUp(f.rows(), 1, f.source(), connectedLine), joined);

        // In the picture: the lane of the joined signal runs through the newer row's bottom and the
        // older row's top.
        const TBarImage bottom = BonusLogSignalLaneImage(newer), top = BonusLogSignalLaneImage(older);
        // BIG's lane is probed at x 4 in red and REG's at x 11 in green; an unjoined lane is grey
        // 0xFFC0C0C0, with y 20 near the bottom, y 1 near the top and y 10 in the middle.
        const uint lane = secondSignal == BIG ? 0xFFFF0000u : 0xFF008000u;
        const int x = secondSignal == BIG ? 4 : 11;
        QCOMPARE(bottom.pixel(x, 20), joined ? lane : 0xFFC0C0C0u);
        QCOMPARE(top.pixel(4, 1), joined ? 0xFFFF0000u : 0xFFC0C0C0u);
        // The middle band always shows the row's own signal, joined or not.
        QCOMPARE(bottom.pixel(x, 10), lane);
    }

    // Overlapping bonuses: the lane of the outer bonus runs through the rows of the inner ones.
    void overlappingBonusesShareTheLanes() {
        TBonusLogFixture f;
        const int big = f.start(BIG, 10);
        const int reg = f.start(REG, 12);
        f.end(reg, 15);
        const int art = f.start(ART, 16);
        f.end(art, 18);
        f.end(big, 20);
        // OPT is left running, so the newest row has no end.
        const int running = f.start(OPT, 21);
        Q_UNUSED(running);
        f.rebuild();
        // Rows: OPT running, BIG split end, ART whole, REG whole, BIG split start.
        QCOMPARE(f.list.RefineBonusLogDataCount(), 5);
        struct Expected {
            Word bottom, middle, top;
        };
        const Expected expected[5] = {
            {0, OPT, OPT},         // starts here and runs on
            {BIG, BIG, 0},         // the BIG ends here
            {BIG, BIG | ART, BIG}, // an ART inside the BIG
            {BIG, BIG | REG, BIG}, // a REG inside the BIG
            {0, BIG, BIG},         // the BIG starts here
        };
        for (int r = 0; r < 5; ++r) {
            const TBonusLogLaneSets sets = f.lanes(r);
            QCOMPARE(int(sets.bottom), int(expected[r].bottom));
            QCOMPARE(int(sets.middle), int(expected[r].middle));
            QCOMPARE(int(sets.top), int(expected[r].top));
        }
        // A running bonus has no end: nothing joins above it, and nothing joins down to it.
        QVERIFY(!BonusLogConnectsUp(f.rows(), 0, f.source(), true));
        // The picture: grey lanes on light grey, the bands in the signal colours.
        const TBarImage image = BonusLogSignalLaneImage(f.lanes(2));
        // 31 pixels wide, the width of column 12, and 22 high.
        QCOMPARE(image.width, 31);
        QCOMPARE(image.height, 22);
        // 0xFFD3D3D3 is the background between lanes; the REG, ART and OPT lanes are probed at x
        // 11, 18 and 25.
        QCOMPARE(image.pixel(0, 0), 0xFFD3D3D3u);
        QCOMPARE(image.pixel(11, 10), 0xFFC0C0C0u); // REG lane, unused
        QCOMPARE(image.pixel(18, 10), 0xFF0000FFu); // ART in the middle
        QCOMPARE(image.pixel(18, 2), 0xFFC0C0C0u);  // not at the top
        QCOMPARE(image.pixel(25, 10), 0xFFC0C0C0u); // OPT lane
        QCOMPARE(image.pixel(3, 21), 0xFFFF0000u);  // BIG through the bottom
        QCOMPARE(image.pixel(6, 0), 0xFFFF0000u);   // and the top
        QCOMPARE(image.pixel(7, 0), 0xFFD3D3D3u);   // lanes are four wide
    }

    // A newer bonus of the same signal below a still running one joins nothing (a snapshot list).
    void nothingJoinsARunningBonusBelow() {
        TBonusLogFixture f;
        f.start(BIG, 10);
        // The second BIG starts in the same game while the first is still running, and only the
        // second ends.
        const int b = f.start(BIG, 10);
        f.end(b, 11);
        f.rebuild();
        QCOMPARE(f.list.RefineBonusLogDataCount(), 2);
        QVERIFY(!BonusLogConnectsDown(f.rows(), 0, f.source(), true));
        QVERIFY(!BonusLogConnectsUp(f.rows(), 1, f.source(), true));
    }
};

QTEST_MAIN(TestBonusLogRows)
#include "test_bonus_log_rows.moc"
