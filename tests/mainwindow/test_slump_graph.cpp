// The slump graph's rules: sizes, which bonuses become rows, chain markers, colour keys and the
// chips of a drawn graph.
#include "mainwindow/DisplayImages.h"
#include "mainwindow/SlumpGraph.h"
#include "mainwindow/SlumpGraphPlay.h"
#include "tests/support/Screenshot.h"

#include <QPainter>
#include <QTest>

#include <vector>

namespace {

// A bonus log written record by record, as the engine writes it.
struct TBonusLog {
    std::vector<TBonusLogData> records;

    // A start record; returns its index.
    int start(Word signal, Word counterStatus, int games, int chainIndex = 1, int chainCount = 1) {
        TBonusLogData r{};
        r.BonusLogIndex = int(records.size());
        r.SignalTypeFlag = signal;
        r.StartRecordFlag = 1;
        r.BonusStartIndex = int(records.size());
        r.BonusCounterStatus = counterStatus;
        r.GamesLog.GamesCount.NowGames_Games1st = games;
        r.GamesLog.BonusCount.BonusChainStatus.BonusChainIndex = Word(chainIndex);
        r.GamesLog.BonusCount.BonusChainStatus.NowBonusChainCount = Word(chainCount);
        records.push_back(r);
        return int(records.size()) - 1;
    }
    void end(int startIndex) {
        TBonusLogData r = records[size_t(startIndex)];
        r.BonusLogIndex = int(records.size());
        r.StartRecordFlag = 0;
        r.BonusStartIndex = startIndex;
        records.push_back(r);
    }
    // A whole bonus: its start and its end record.
    int bonus(Word signal, Word counterStatus, int games, int chainIndex = 1, int chainCount = 1) {
        const int s = start(signal, counterStatus, games, chainIndex, chainCount);
        end(s);
        return s;
    }
    TSlumpGraphPlay play() const {
        TSlumpGraphPlay p;
        p.BonusLog = records.data();
        p.BonusLogCount = int(records.size());
        return p;
    }
};

constexpr Word Counter(int n) { return Word((n << 12) | CounterStatus::Judged); }

} // namespace

class TestSlumpGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadDisplayImages(); }
    void cleanupTestCase() { FreeDisplayImages(); }

    void defaultSizes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::newRow("vertical") << int(sgst_Vert) << QSize(232, 111);
        QTest::newRow("horizontal") << int(sgst_Hriz) << QSize(211, 114);
    }
    void defaultSizes() {
        QFETCH(int, type);
        QFETCH(QSize, size);
        TSlumpGraphSetting s;
        s.workSlumpGraphShowType = TSlumpGraphShowType(type);
        QCOMPARE(SlumpGraphSize(s), size);
        QCOMPARE(MakeSlumpGraphImage(s, TSlumpGraphPlay{}).size(), size);
    }

    void sizesFollowTheAdditions() {
        TSlumpGraphSetting s;
        s.workUseBonusTypeIcon = s.workUseBonusStartGamesCount = s.workUseBonusChainLine = false;
        // Vertical, bare: W = 4 + 10 + 6 + 2 + (8 + 2) x 7, H = 4 + 0 + 6 + 60 + 2 + 6.
        QCOMPARE(SlumpGraphSize(s), QSize(92, 78));
        s.workSlumpGraphShowType = sgst_Hriz;
        // Horizontal, bare: the number column and its gap vanish, rows as high as the chips.
        QCOMPARE(SlumpGraphSize(s), QSize(4 + 8 - 2 + 8 + 2 + 120, 4 + 6 + 4 + 2 + 8 * 7));
        s.workSlumpGraphShowType = TSlumpGraphShowType(7);
        QVERIFY(MakeSlumpGraphImage(s, TSlumpGraphPlay{}).isNull());
    }

    void rowSelection_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<int>>("rows");
        // The log of every case: BIG (counter 1) after 50, REG (counter 2) after 300, a failed
        // ART after 20, a SIN bonus (counter 3) after 80, an OPT (counter 4) after 10.
        QTest::newRow("newest first, start records only") << "" << QList<int>{8, 6, 2, 0};
        QTest::newRow("failed bonuses shown when asked") << "failed" << QList<int>{8, 6, 4, 2, 0};
        QTest::newRow("a non-separating signal takes no row") << "opt" << QList<int>{6, 2, 0};
        QTest::newRow("SIN left out") << "sin" << QList<int>{8, 2, 0};
        QTest::newRow("at most B rows") << "two" << QList<int>{8, 6};
        QTest::newRow("after a reset: nothing beyond the count") << "reset" << QList<int>{};
    }
    void rowSelection() {
        QFETCH(QString, setup);
        QFETCH(QList<int>, rows);
        TBonusLog log;
        log.bonus(SignalBit::BIG, Counter(1), 50);
        log.bonus(SignalBit::REG, Counter(2), 300);
        log.bonus(SignalBit::ART, CounterStatus::Failed, 20);
        log.bonus(SignalBit::ART, Counter(3), 80);
        log.bonus(SignalBit::OPT, Counter(4), 10);
        TSlumpGraphSetting s;
        TSlumpGraphPlay play = log.play();
        play.CounterKinds = {0, 4, BonusKindSIN, 11, 0, 0};
        if (setup == "failed")
            s.workCheckPayout_NotReached_NoShow = false;
        if (setup == "opt")
            s.workDisabledSlumpGraphSeparator_BonusOPT = true;
        if (setup == "sin")
            s.workBonusType_SingleBonus_NoShow = true;
        if (setup == "two")
            s.workShowBonusMaxCount = 2;
        if (setup == "reset")
            play.BonusLogCount = 0;
        const std::vector<int> selected = SelectSlumpGraphRows(s, play);
        QCOMPARE(QList<int>(selected.begin(), selected.end()), rows);
    }

    void chainMarkers() {
        // Oldest first: a run of three counted bonuses, then an older-style run whose count never
        // passes 1, then a run of two.
        TBonusLog log;
        log.bonus(SignalBit::BIG, Counter(1), 300, 1, 1);
        log.bonus(SignalBit::BIG, Counter(1), 10, 2, 2);
        log.bonus(SignalBit::REG, Counter(2), 20, 3, 3);
        log.bonus(SignalBit::BIG, Counter(1), 400, 1, 1);
        log.bonus(SignalBit::BIG, Counter(1), 5, 2, 1);
        log.bonus(SignalBit::BIG, Counter(1), 700, 1, 1);
        log.bonus(SignalBit::REG, Counter(2), 30, 2, 2);
        TSlumpGraphSetting s;
        const TSlumpGraphPlay play = log.play();
        const std::vector<int> rows = SelectSlumpGraphRows(s, play);
        QCOMPARE(int(rows.size()), 7);
        const std::vector<TSlumpChainMark> marks = SlumpGraphChainMarks(play, rows);
        const TSlumpChainMark none{}, line{TSlumpChainMark::Line, 0};
        const std::vector<TSlumpChainMark> expected = {{TSlumpChainMark::Arrow, 2},
                                                       line, // the newest run of two
                                                       none,
                                                       none, // the uncounted run
                                                       {TSlumpChainMark::Arrow, 3},
                                                       line,
                                                       line};
        QCOMPARE(marks.size(), expected.size());
        for (size_t i = 0; i < marks.size(); ++i)
            QVERIFY2(marks[i] == expected[i], qPrintable(QStringLiteral("row %1").arg(i)));
    }

    void colourKeys() {
        TSlumpGraphSetting s;
        // The keys with a colour, by ordinal, and their defaults; every other key reads black.
        const QList<QPair<int, QRgb>> keyed = {
            {1, 0xFFFF0000},  {2, 0xFF90EE90},  {3, 0xFFADD8E6},  {4, 0xFFFFA500},  {5, 0xFF4169E1},  {6, 0xFF708090},
            {7, 0xFFFF0000},  {8, 0xFFFF0000},  {9, 0xFFFF0000},  {10, 0xFFFF0000}, {11, 0xFF90EE90}, {12, 0xFF90EE90},
            {13, 0xFFADD8E6}, {14, 0xFFADD8E6}, {15, 0xFFADD8E6}, {16, 0xFFADD8E6}, {17, 0xFFADD8E6}, {18, 0xFFFFA500},
            {19, 0xFFFFA500}, {20, 0xFFFFA500}, {21, 0xFFFFA500}, {25, 0xFF4169E1}, {26, 0xFF708090}, {33, 0xFFFF0000},
            {34, 0xFF90EE90}, {35, 0xFFADD8E6}, {36, 0xFFFFA500}, {37, 0xFFFFA500}, {38, 0xFFFFA500}, {45, 0xFF4169E1},
            {46, 0xFF708090}};
        QCOMPARE(keyed.size(), 31);
        for (int key = 0; key < kSlumpGraphTargetBonusTypeCount; ++key) {
            QRgb expected = 0xFF000000;
            for (const auto& [k, c] : keyed)
                if (k == key)
                    expected = c;
            QCOMPARE(GetSlumpGraphBonusTypeColor(s, TSlumpGraphTargetBonusType(key)), expected);
        }
        // Setting a key without a colour stores nothing.
        for (int key : {0, 22, 23, 24, 27, 32, 39, 40, 44}) {
            QVERIFY(!SetSlumpGraphBonusTypeColor(s, TSlumpGraphTargetBonusType(key), 0xFF123456));
            QCOMPARE(GetSlumpGraphBonusTypeColor(s, TSlumpGraphTargetBonusType(key)), QRgb(0xFF000000));
        }
        for (const auto& [k, c] : keyed)
            QCOMPARE(GetSlumpGraphBonusTypeColor(s, TSlumpGraphTargetBonusType(k)), c);
        QVERIFY(SetSlumpGraphBonusTypeColor(s, sgtbtDetail_MID, 0xFF123456));
        QCOMPARE(s.workBonusTypeColor_Detail_MID, QRgb(0xFF123456));
    }

    void bonusChipColours_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRgb>("colour");
        const TSlumpGraphSetting d;
        QTest::newRow("counter: judged into 2") << 2 << 2 << 0x2020 << 4 << d.workBonusTypeColor_Counter_Counter02;
        QTest::newRow("counter: being judged") << 2 << 2 << 0x0010 << -1 << d.workBonusTypeColor_Counter_NowChecking;
        QTest::newRow("counter: failed") << 2 << 2 << 0x0040 << -1 << d.workBonusTypeColor_Counter_NotReached;
        QTest::newRow("counter: number 9") << 2 << 1 << 0x9020 << -1 << d.workChipBaseColor;
        QTest::newRow("signal: judged takes its signal") << 0 << 2 << 0x2020 << 4 << d.workBonusTypeColor_Signal_REG;
        QTest::newRow("signal: failed wins") << 0 << 1 << 0x0050 << -1 << d.workBonusTypeColor_Signal_NotReached;
        QTest::newRow("signal: two signals") << 0 << 3 << 0x1020 << 0 << d.workChipBaseColor;
        QTest::newRow("detail: kind SIN") << 1 << 4 << 0x3020 << 10 << d.workBonusTypeColor_Detail_SIN;
        QTest::newRow("detail: reserve kind") << 1 << 4 << 0x3020 << 17 << d.workBonusTypeColor_Detail_Reserve;
        QTest::newRow("detail: being judged") << 1 << 4 << 0x0010 << -1 << d.workBonusTypeColor_Detail_NowChecking;
        QTest::newRow("detail: no counter") << 1 << 4 << 0x0020 << -1 << d.workChipBaseColor;
    }
    void bonusChipColours() {
        QFETCH(int, mode);
        QFETCH(int, signal);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(QRgb, colour);
        TSlumpGraphSetting s;
        s.workBonusTypeColor_BonusTypeBGColorMode = TSlumpGraphBonusTypeBGColorMode(mode);
        QCOMPARE(SlumpGraphBonusChipColor(s, Word(signal), Word(status), kind), colour);
    }

    void litChips_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("lit");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("99") << 99 << 1;
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("999") << 999 << 10;
        QTest::newRow("2500") << 2500 << 10;
        QTest::newRow("negative") << -5 << 0;
    }
    void litChips() {
        QFETCH(int, games);
        QFETCH(int, lit);
        QCOMPARE(SlumpGraphLitChipCount(games, 10), lit);
    }

    // The drawn graph: the chips of the current stretch light from the bottom, a bonus column
    // shows its chip colour, icon and lit chips, and the start games are capped at 9999.
    void drawnGraph() {
        TBonusLog log;
        log.bonus(SignalBit::REG, Counter(2), 12345);
        TSlumpGraphSetting s;
        s.workDisabledSlumpGraphSeparator_BonusART = true;
        TSlumpGraphPlay play = log.play();
        play.CounterKinds = {0, 4, 6, 0, 0, 0};
        play.NowGames1st = 150;
        play.NowSection.GamesSection[1] = SignalBit::ART;
        const QImage graph = MakeSlumpGraphImage(s, play);
        QCOMPARE(graph.size(), QSize(232, 111));
        // Vertical geometry: chips from y0 = 2 + 13 + 2 = 17, chip p at y0 + 6 (9 - p); the
        // current stretch at x 4..13; bonus place 0 at x = 2 + 6 + 10 + 2 = 20.
        const auto at = [&](int x, int y) { return graph.pixel(x, y); };
        QCOMPARE(at(8, 17 + 6 * 9 + 1), s.workNowGamesChipColor);
        QCOMPARE(at(8, 17 + 6 * 8 + 1), s.workOtherChipColor); // ART ran in that hundred
        QCOMPARE(at(8, 17 + 6 * 7 + 1), s.workChipBaseColor);
        for (int p = 0; p < 10; ++p)
            QCOMPARE(at(21, 17 + 6 * (9 - p) + 1), s.workGamesChipColor);
        QCOMPARE(at(21 + 30, 17 + 1), s.workChipBaseColor);                   // place 1: empty
        QCOMPARE(at(21 + 30, 17 + 60 + 2 + 2 + 1), s.workBonusChipBaseColor); // its bonus chip
        // The REG icon (kind 4) sits unscaled on the chip's colour; the number shows 9999.
        QImage icon(28, 12, QImage::Format_ARGB32_Premultiplied);
        icon.fill(QColor::fromRgba(s.workBonusTypeColor_Signal_REG));
        QPainter(&icon).drawImage(0, 0, BonusTypeIconTable[4]);
        QCOMPARE(graph.copy(20, 81, 28, 12).convertToFormat(QImage::Format_ARGB32),
                 icon.convertToFormat(QImage::Format_ARGB32));
        QImage number(28, 12, QImage::Format_ARGB32_Premultiplied);
        number.fill(Qt::transparent);
        {
            QPainter p(&number);
            DrawSlumpNumber(p, 4, 9999, 0, 0);
        }
        QCOMPARE(graph.copy(20, 95, 28, 12), number);
    }

    void numbersAreCapped() {
        const auto drawn = [](int digits, int value) {
            QImage image(28, 12, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            DrawSlumpNumber(p, digits, value, 0, 0);
            return image;
        };
        QCOMPARE(drawn(4, 12345), drawn(4, 9999));
        QCOMPARE(drawn(2, 120), drawn(2, 99));
        QVERIFY(drawn(4, 42) != drawn(4, 9999));
    }

    void gradationDarkensUnlitChips() {
        TSlumpGraphSetting s;
        s.workGamesCountGradation_Enable = true;
        s.workGamesCountGradation_StepIndex = 1;
        QCOMPARE(SlumpGraphUnlitChipColor(s, 0), s.workChipBaseColor);
        // 0xA0 - 2 x 2 x 3 = 0x94 on every channel; alpha kept.
        QCOMPARE(SlumpGraphUnlitChipColor(s, 3), QRgb(0xFF949494));
        QCOMPARE(SlumpGraphUnlitChipColor(s, 50), QRgb(0xFF000000));
    }

    // Horizontal rows with the separator after every fifth chip and the gradation on: the bars
    // run across the whole picture in the gaps, under the frame and the chips.
    void horizontalGraphWithSeparators() {
        TBonusLog log;
        log.bonus(SignalBit::BIG, Counter(1), 730, 1, 1);
        log.bonus(SignalBit::REG, Counter(2), 15, 2, 2);
        log.bonus(SignalBit::ART, Counter(3), 260, 1, 1);
        TSlumpGraphSetting s;
        s.workSlumpGraphShowType = sgst_Hriz;
        s.workShowGamesMaxCount = 12;
        s.workGamesCountSeparatorLine_Enable = true;
        s.workGamesCountGradation_Enable = true;
        s.workGamesCountGradation_StepIndex = 3;
        TSlumpGraphPlay play = log.play();
        play.CounterKinds = {0, 4, 6, 0, 0, 0};
        play.NowGames1st = 420;
        const QImage graph = MakeSlumpGraphImage(s, play);
        SaveScreenshot(graph, QStringLiteral("slump_graph_horizontal"));
        // O 2, S 2, T 28, BW 28, I 2, GW 10, a chain column of 19 + 2: chips from xG = 68; the gaps
        // before chips 5 and 10 carry the bars, in the chip rows and between them.
        QCOMPARE(graph.size(), QSize(2 * 2 + 4 * 2 + 28 + 28 + 2 + 12 * 12 + 21, 2 * 2 + 3 * 2 + 4 + 2 + 14 * 7));
        for (int x : {68 + 12 * 5 - 2, 68 + 12 * 10 - 1})
            for (int y : {4, 30, 31, graph.height() - 3})
                QCOMPARE(graph.pixel(x, y), s.workGamesCountSeparatorLine_LineColor);
        // The outer frame covers the bars' ends.
        QCOMPARE(graph.pixel(68 + 12 * 5 - 2, 0), s.workLineColor);
    }
};

QTEST_MAIN(TestSlumpGraph)
#include "test_slump_graph.moc"
