// The texts of the text information window: figures, the carry-over state, which box row
// feeds which label, and the clipboard report.
#include "core/CaptureRecords.h"
#include "historywindows/TextInfomationLabels.h"

#include <QDateTime>
#include <QSet>
#include <QTest>

using V = TTextInfomationValueLabel;
using C = TTextInfomationCaptionLabel;

namespace {
// Returns the text of the first write aimed at the label, or a marker text when none is, so a
// label that was never written fails its comparison with a readable value.
QString TextOf(const TTextInfomationLabelWrites& writes, V label) {
    for (const auto& [l, text] : writes)
        if (l == label)
            return text;
    return QStringLiteral("<not written>");
}
// Keeps the labels in write order, so a comparison checks both which labels are written and the
// order they are written in.
QList<V> LabelsOf(const TTextInfomationLabelWrites& writes) {
    QList<V> out;
    for (const auto& w : writes)
        out << w.first;
    return out;
}
} // namespace

// Checks the label texts as plain functions of their inputs; no window is built.
class TestTextInfomationLabels : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs coins in and out with the shown ratio. The figure is cut after two decimals
    // rather than rounded: 3 in and 2 out is 66.666…, shown as 66.66%. The 12345 of 10000 row
    // expects 123.44%, not 123.45%, which is the same single-precision cut as the 97.45 row.
    void payoutRatio_data() {
        QTest::addColumn<int>("coinIn");
        QTest::addColumn<int>("coinOut");
        QTest::addColumn<QString>("text");
        // Zero coins in has no ratio, so the four-dash placeholder is expected.
        QTest::newRow("no coins in") << 0 << 0 << QStringLiteral("----.--%");
        // A negative coin-in count takes the same placeholder as zero, even though coins out is
        // positive.
        QTest::newRow("negative coins in") << -3 << 5 << QStringLiteral("----.--%");
        // 97.45 lies just below itself in single precision.
        QTest::newRow("97.45 shows 97.44") << 10000 << 9745 << QStringLiteral("97.44%");
        QTest::newRow("cut, not rounded") << 3 << 2 << QStringLiteral("66.66%");
        QTest::newRow("even") << 1 << 1 << QStringLiteral("100.00%");
        QTest::newRow("above 100") << 10000 << 12345 << QStringLiteral("123.44%");
        QTest::newRow("nothing out") << 48 << 0 << QStringLiteral("0.00%");
        // A negative ratio gets a placeholder one dash shorter before the point than the no-coins
        // case, so the two cases stay distinguishable.
        QTest::newRow("negative ratio") << 10 << -5 << QStringLiteral("---.--%");
    }
    void payoutRatio() {
        QFETCH(int, coinIn);
        QFETCH(int, coinOut);
        QFETCH(QString, text);
        QCOMPARE(TextInfomationWindowPayoutRatioText(coinIn, coinOut), text);
    }

    // Only -1 has a text of its own. Zero and every other negative share the dash text. A positive
    // count is written as the number followed by G.
    void carryOver_data() {
        QTest::addColumn<int>("remain");
        QTest::addColumn<QString>("text");
        QTest::newRow("waiting for the end") << -1 << QStringLiteral("終了待機");
        QTest::newRow("none") << 0 << QStringLiteral("-----");
        QTest::newRow("other negative") << -2 << QStringLiteral("-----");
        // An ASCII opening parenthesis and a fullwidth closing one.
        QTest::newRow("games left") << 5 << QStringLiteral("(5G）");
        QTest::newRow("two digits") << 12 << QStringLiteral("(12G）");
    }
    void carryOver() {
        QFETCH(int, remain);
        QFETCH(QString, text);
        QCOMPARE(TextInfomationCarryOverText(remain), text);
    }

    // Walks box rows 0 to 37. Rows 20 and 21 have no label, and every other row must map to a
    // label no earlier row used. With 36 mapped rows and no repeats, the set ends with exactly 36
    // labels.
    void boxRowsMirrorIntoOneLabelEach() {
        QSet<int> labels;
        for (int row = 0; row < 38; ++row) {
            const auto label = TextInfomationValueLabelOfBoxRow(row);
            QCOMPARE(label.has_value(), row != 20 && row != 21);
            if (label) {
                // The row number is the failure message, so a repeated label names the row that
                // repeats it.
                QVERIFY2(!labels.contains(int(*label)), qPrintable(QString::number(row)));
                labels.insert(int(*label));
            }
        }
        // The box feeds 36 labels: every one but the unconfirmed continuous total, the carry-over
        // state, the current continuous total and the corrected group.
        QCOMPARE(labels.size(), 36);
        // Spot checks pin the mapping at its ends and on both sides of the gap: row 19 is the last
        // before the unmapped rows, row 22 the first after.
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(4), V::Games_Total_Games1st);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(11), V::Coins_TotalCoinIn);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(12), V::Coins_TotalCoinOut);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(13), V::Coins_TotalCoins);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(19), V::Coins_BestContinuousCoin);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(22), V::Bonus_Counter1_BonusCount);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(23), V::Bonus_Counter1_BonusRatio);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(33), V::Bonus_Counter6_BonusRatio);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(35), V::Bonus_TotalCalcBonusRatio2);
        QCOMPARE(*TextInfomationValueLabelOfBoxRow(37), V::Bonus_NowBonusChainCount);
        // Rows outside 0 to 37 map to no label rather than wrapping or clamping.
        QVERIFY(!TextInfomationValueLabelOfBoxRow(-1));
        QVERIFY(!TextInfomationValueLabelOfBoxRow(38));
    }

    // Each name is compared in full, letter for letter, because the window looks its labels up by
    // these names.
    void labelNamesKeepTheirSpelling() {
        QCOMPARE(TextInfomationValueLabelName(V::Coins_NowContinuousCoin),
                 QStringLiteral("Label_Coins_NowContinuousCoin_Value"));
        QCOMPARE(TextInfomationValueLabelName(V::Coins_Fixed_BestHighestCoiuns),
                 QStringLiteral("Label_Coins_Fixed_BestHighestCoiuns_Value"));
        QCOMPARE(TextInfomationValueLabelName(V::Bonus_Counter3_BonusRatio),
                 QStringLiteral("Label_Bonus_Counter3_BonusRatio_Value"));
        QCOMPARE(TextInfomationCaptionLabelName(C::Coins_NowContinuousCoins),
                 QStringLiteral("Label_Coins_NowContinuousCoins"));
        QCOMPARE(TextInfomationCaptionLabelName(C::Bonus_Counter6_Caption),
                 QStringLiteral("Label_Bonus_Counter6_Caption"));
        QCOMPARE(TextInfomationCaptionLabelDesignText(C::Bonus_Counter1_Caption), QStringLiteral("カウンタ１"));
        // The source item name is not built from the enum name: Coins_TotalCoins reads from an
        // item ending in TotalCoin, and Coins_TotalHighestCoin from one with the words in another
        // order.
        QCOMPARE(TextInfomationCaptionSourceItem(C::Coins_TotalCoins), QStringLiteral("CaptionLabel_Coins_TotalCoin"));
        QCOMPARE(TextInfomationCaptionSourceItem(C::Coins_TotalHighestCoin),
                 QStringLiteral("CaptionLabel_Coins_HighestTotalCoins"));
        // The totals, chain counts, unconfirmed total, carry-over and corrected group keep theirs.
        for (C kept : {C::Games_Total_Games1st, C::Bonus_BestBonusChainCount, C::Coins_NowContinuousCoins_2nd,
                       C::Coins_ContinuousCheck, C::Coins_Fixed_TotalCoinOut})
            QVERIFY(TextInfomationCaptionSourceItem(kept).isEmpty());
        // Captions of the bonus counters and of Bonus_TotalCalcBonusRatio2 take a hint; the game
        // and chain captions do not.
        QVERIFY(TextInfomationCaptionTakesHint(C::Bonus_Counter1_Caption));
        QVERIFY(TextInfomationCaptionTakesHint(C::Bonus_TotalCalcBonusRatio2));
        QVERIFY(!TextInfomationCaptionTakesHint(C::Games_Now_AllStartGames));
        QVERIFY(!TextInfomationCaptionTakesHint(C::Bonus_BestBonusChainCount));
    }

    // The engine's records: games, chains and real-time coins in their order, nothing of what
    // only the box writes.
    void newValuesWriteTheLiveRecords() {
        // Brace initialisation zeroes every field, so any field left unset writes 0.
        TGamesValue g{};
        g.Total_AllStartGames = 1234;
        g.Total_TotalGames = 1200;
        g.NowGames_Games1st = 56;
        g.NowGames_Games2nd = 7;
        g.Total_Games1st = 1100;
        g.Total_Games2nd = 100;
        g.ModeTotal_Normal = 1000;
        g.ModeTotal_BonusBIG = 120;
        g.ModeTotal_BonusREG = 60;
        g.ModeTotal_BonusART = 20;
        g.ModeTotal_BonusOPT = 0;
        TCoinsValue_New_d1 c{};
        c.TotalCoinIn = 3600;
        c.TotalCoinOut = 3400;
        c.Result_CoinsHighestCount = 150;
        c.Result_CoinsLowestCount = -420;
        c.Result_BestHoldingCoinsCount = 180;
        c.NowHoldingCoinsCount = -200;
        TCoinsContinuousTotalValue_New_d1 t{};
        t.Real_Result_BestContinuousTotal = 700;
        t.Real_ContinuousTotal = 33;
        t.Real_ContinuousTotal_2nd = 12;
        t.ClearRemainGames = 5;
        TBonusValue b{};
        b.BonusCount[0] = 9;
        b.BonusChainStatus.Result_BestBonusChainCount = 4;
        b.BonusChainStatus.NowBonusChainCount = 2;

        const TTextInfomationLabelWrites writes = TextInfomationNewValuesWrites(g, c, t, b);
        // Twenty-three writes in a fixed order: games, then the two chain counts, then coins with
        // coins out before coins in. Nothing from the corrected group or the carry-over state
        // appears.
        QCOMPARE(LabelsOf(writes),
                 (QList<V>{V::Games_Now_AllStartGames,  V::Games_Now_TotalGames,        V::Games_Now_NowGames1st,
                           V::Games_Now_NowGames2nd,    V::Games_Total_Games1st,        V::Games_Total_Games2nd,
                           V::Games_Total_Normal,       V::Games_Total_InBIG,           V::Games_Total_InREG,
                           V::Games_Total_InART,        V::Games_Total_InOPT,           V::Bonus_BestBonusChainCount,
                           V::Bonus_NowBonusChainCount, V::Coins_TotalCoinOut,          V::Coins_TotalCoinIn,
                           V::Coins_PayoutRatio,        V::Coins_TotalHighestCoin,      V::Coins_TotalLowestCoin,
                           V::Coins_BestHoldingCoin,    V::Coins_NowHoldingCoin,        V::Coins_BestContinuousCoin,
                           V::Coins_NowContinuousCoin,  V::Coins_NowContinuousCoins_2nd}));
        QCOMPARE(TextOf(writes, V::Games_Now_AllStartGames), QStringLiteral("1234"));
        QCOMPARE(TextOf(writes, V::Games_Total_Games2nd), QStringLiteral("100"));
        QCOMPARE(TextOf(writes, V::Games_Total_InART), QStringLiteral("20"));
        QCOMPARE(TextOf(writes, V::Bonus_BestBonusChainCount), QStringLiteral("4"));
        // 3400 out of 3600 in is 94.444…, cut to 94.44%.
        QCOMPARE(TextOf(writes, V::Coins_PayoutRatio), QStringLiteral("94.44%"));
        // A negative lowest count keeps its sign.
        QCOMPARE(TextOf(writes, V::Coins_TotalLowestCoin), QStringLiteral("-420"));
        QCOMPARE(TextOf(writes, V::Coins_NowContinuousCoins_2nd), QStringLiteral("12"));

        // The real-time writes are the eleven coin labels. The last one is the carry-over text
        // built from ClearRemainGames, so 5 gives the same "(5G）" that carryOver expects.
        const TTextInfomationLabelWrites realtime = TextInfomationCoinsRealtimeWrites(c, t);
        QCOMPARE(realtime.size(), size_t(11));
        QCOMPARE(realtime.back().first, V::Coins_ContinuousCheck);
        QCOMPARE(realtime.back().second, QStringLiteral("(5G）"));
        QCOMPARE(TextOf(realtime, V::Coins_NowHoldingCoin), QStringLiteral("-200"));
    }

    // The corrected group comes from the game record alone, its own continuous totals included.
    void fixedCoinsComeFromTheRecord() {
        TGamesLogData_New_d1 r{};
        r.CoinsCount_Fixed.Fixed_TotalCoinIn = 3;
        r.CoinsCount_Fixed.Fixed_TotalCoinOut = 2;
        r.CoinsCount_Fixed.Fixed_Result_CoinsHighestCount = 5;
        r.CoinsCount_Fixed.Fixed_Result_CoinsLowestCount = -9;
        r.CoinsCount_Fixed.Fixed_Result_BestHoldingCoinsCount = 11;
        r.CoinsCount_Fixed.Fixed_NowHoldingCoinsCount = -1;
        r.CoinsContinuousTotal.Fixed_Result_BestContinuousTotal = 40;
        r.CoinsContinuousTotal.Fixed_ContinuousTotal = 30;
        r.CoinsContinuousTotal.Fixed_ContinuousTotal_2nd = 20;
        // This real-time total is set so that a corrected write taken from the wrong field would
        // show 999.
        r.CoinsContinuousTotal.Real_ContinuousTotal = 999; // not the corrected group's
        const TTextInfomationLabelWrites w = TextInfomationCoinsFixedWrites(r);
        // Eleven writes, each filled from the CoinsCount_Fixed or CoinsContinuousTotal Fixed_
        // fields.
        QCOMPARE(w.size(), size_t(11));
        QCOMPARE(TextOf(w, V::Coins_Fixed_TotalCoinOut), QStringLiteral("2"));
        QCOMPARE(TextOf(w, V::Coins_Fixed_TotalCoinIn), QStringLiteral("3"));
        // -1 equals both coins out minus coins in (2 − 3) and the now-holding count, so this row
        // does not tell those two sources apart.
        QCOMPARE(TextOf(w, V::Coins_Fixed_TotalCoins), QStringLiteral("-1"));
        // 2 of 3 gives 66.66%, matching the "cut, not rounded" ratio row.
        QCOMPARE(TextOf(w, V::Coins_Fixed_PayoutRatio), QStringLiteral("66.66%"));
        QCOMPARE(TextOf(w, V::Coins_Fixed_BestHighestCoiuns), QStringLiteral("5"));
        QCOMPARE(TextOf(w, V::Coins_Fixed_LowestCoins), QStringLiteral("-9"));
        QCOMPARE(TextOf(w, V::Coins_Fixed_BestHoldingCoins), QStringLiteral("11"));
        QCOMPARE(TextOf(w, V::Coins_Fixed_NowHoldingCoins), QStringLiteral("-1"));
        QCOMPARE(TextOf(w, V::Coins_Fixed_BestContinuousCoins), QStringLiteral("40"));
        // Reads 30 from Fixed_ContinuousTotal, not the 999 real-time total.
        QCOMPARE(TextOf(w, V::Coins_Fixed_NowContinuousCoins), QStringLiteral("30"));
        QCOMPARE(TextOf(w, V::Coins_Fixed_NowContinuousCoins_2nd), QStringLiteral("20"));

        // A zeroed record has zero coins in, so its ratio takes the placeholder.
        TGamesLogData_New_d1 empty{};
        QCOMPARE(TextOf(TextInfomationCoinsFixedWrites(empty), V::Coins_Fixed_PayoutRatio), QStringLiteral("----.--%"));
    }

    // Every date and time field is zero padded to two digits (July becomes 07, 9:05:07 becomes
    // 09:05:07), and the text ends in two spaces.
    void reportDateTime() {
        QCOMPARE(TextInfomationReportDateTimeText(QDateTime(QDate(2025, 7, 3), QTime(9, 5, 7))),
                 QStringLiteral("2025/07/03 09:05:07  "));
        QCOMPARE(TextInfomationReportDateTimeText(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0))),
                 QStringLiteral("2024/12/31 23:59:00  "));
    }

    // Every group line by line; the corrected group, the totals, the unconfirmed continuous total
    // and the carry-over state stay out.
    void reportText() {
        // Captions are filled as C<i> and values as v<i>, so each report line shows which indices
        // it was built from.
        TTextInfomationShownTexts shown;
        for (int i = 0; i < TextInfomationCaptionLabelCount; ++i)
            shown.captions[size_t(i)] = QStringLiteral("C%1").arg(i);
        for (int i = 0; i < TextInfomationValueLabelCount; ++i)
            shown.values[size_t(i)] = QStringLiteral("v%1").arg(i);
        const QString report =
            TextInfomationReportText(QStringLiteral("2025/07/03 09:05:07  "), QStringLiteral("機種"), shown);
        // Lines end in CR LF. Games lines pair captions 0–3 with values 0–3. Captions 11–16 take
        // values 11–16 plus their ratios from 17–22. Captions 17–20 take values 23–26. Captions
        // 21–30 take values 27–36, and value 30 alone has no unit. Captions and values 4–10 are
        // never printed.
        const QString expected =
            QStringLiteral("2025/07/03 09:05:07  \r\n"
                           "=機種名=\r\n機種\r\n\r\n"
                           "=ゲーム数=\r\n"
                           "C0\tv0回\r\nC1\tv1回\r\nC2\tv2回\r\nC3\tv3回\r\n"
                           "\r\n=ボーナス回数/確率=\r\n"
                           "C11\tv11回\tv17\r\nC12\tv12回\tv18\r\nC13\tv13回\tv19\r\n"
                           "C14\tv14回\tv20\r\nC15\tv15回\tv21\r\nC16\tv16回\tv22\r\n"
                           "C17\tv23\r\nC18\tv24\r\n"
                           "C19\tv25回\r\nC20\tv26回\r\n"
                           "\r\n=コイン枚数(リアルタイム系)=\r\n"
                           "C21\tv27枚\r\nC22\tv28枚\r\nC23\tv29枚\r\n"
                           "C24\tv30\r\n"
                           "C25\tv31枚\r\nC26\tv32枚\r\nC27\tv33枚\r\nC28\tv34枚\r\nC29\tv35枚\r\nC30\tv36枚\r\n");
        QCOMPARE(report, expected);
        // With an empty date and machine name, sections 1 to 3 of the CR LF split are the heading,
        // an empty name line and the blank separator, so the name keeps its line even when empty.
        QCOMPARE(TextInfomationReportText(QString(), QString(), shown).section(QStringLiteral("\r\n"), 1, 3),
                 QStringLiteral("=機種名=\r\n\r\n"));
    }
};

// No widget is created, so the application runs without a GUI.
QTEST_GUILESS_MAIN(TestTextInfomationLabels)
#include "test_text_infomation_labels.moc"
