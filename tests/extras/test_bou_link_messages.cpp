// The announcements of counting events: which events speak, in which words, and never twice.
#include "core/CaptureRecords.h"
#include "extras/BouLinkAnnounceState.h"
#include "extras/IBouLinkCounterTexts.h"
#include "extras/TBouLinkMessageBuilder.h"

#include <QTest>

namespace {
// Counter index 0 gives the text 11 and the caption ボーナス1, index 2 gives 33 and ボーナス3, so each
// filled tag shows which index it came from.
class TCounterTexts : public IBouLinkCounterTexts {
public:
    QString BonusCounterText(int index) const override { return QString::number((index + 1) * 11); }
    QString BonusCounterCaption(int index) const override { return QStringLiteral("ボーナス%1").arg(index + 1); }
};

// Wires a builder to the counter texts and a sink that collects every announcement. coinList
// replaces one coin record's list with the given values, each with the text +value, and switches
// that record's announcement on.
struct TRig {
    TCounterTexts texts;
    TBouLinkMessageBuilder b;
    QStringList queued;
    TRig() {
        b.SetCounterTexts(&texts);
        b.SetSink([this](const QString& t) { queued << t; });
    }
    // Returns the texts queued so far and empties the list, so each check sees only what was
    // announced since the last take.
    QStringList take() { return std::exchange(queued, {}); }
    TBouLinkMessageSettings& s() { return b.Settings(); }
    void coinList(TBouLinkCoinRecord k, std::initializer_list<int> values) {
        TBouLinkCoinsMessageItem& list = s().MessageItem_Coin[std::size_t(k)];
        list = {};
        int i = 0;
        for (int v : values)
            list.SendItem[std::size_t(i++)] = {v, QStringLiteral("+%1").arg(v)};
        list.ItemCount = i;
        s().UpdateCoinsMessage[std::size_t(k)].UpdateCoinsSendEnabled = true;
    }
};

// Fills only the counts the tests use; every other field stays zero.
TGamesValue Games(int allStarts, int total, int now1st = 0) {
    TGamesValue g{};
    g.Total_AllStartGames = allStarts;
    g.Total_TotalGames = total;
    g.NowGames_Games1st = now1st;
    return g;
}
} // namespace

class TestBouLinkMessages : public QObject {
    Q_OBJECT
private slots:
    void bonusMessages() {
        TRig r;
        r.s().BonusStartMessage_Counter[2].SendEnabled = true;
        // Counter 2 with its default message uses the text and caption of index 2, giving the 33
        // and ボーナス3 in the first expected line.
        r.b.BouLink_BonusStartMessage(2);
        // Every counter and caption tag is filled; the rest, apostrophe included, is sent as written.
        r.s().BonusStartMessage_Counter[0] = {true, QStringLiteral("[C1][T1]/[C6][T6]")};
        r.b.BouLink_BonusStartMessage(0);
        r.b.BouLink_BonusStartMessage(1); // switched off
        // Index 6 and -2 add nothing to the expected texts; -1 is the judging message, for both
        // start and end.
        r.b.BouLink_BonusStartMessage(6);
        r.b.BouLink_BonusStartMessage(-2);
        r.s().BonusStartMessage_PayoutCheck = {true, QStringLiteral("判別[C1]")};
        r.b.BouLink_BonusStartMessage(-1);
        r.s().BonusEndMessage_Counter[5].SendEnabled = true;
        r.b.BouLink_BonusEndMessage(5);
        r.s().BonusEndMessage_UnReadchedThreshold.SendEnabled = true;
        r.b.BouLink_BonusEndMessage(-1);
        QCOMPARE(r.take(), (QStringList{QStringLiteral("33回目のボーナス3、スタ'ートです。"),
                                        QStringLiteral("11ボーナス1/66ボーナス6"),
                                        // The judging messages name no counter: no tags replaced.
                                        QStringLiteral("判別[C1]"), QStringLiteral("ボーナス6終了しました。"),
                                        QStringLiteral("ボ'ーナス終了しました。獲得枚数が条件に達しませんでした。")}));
    }

    void gamesBetweenBonuses() {
        TRig r;
        r.s().GamesMessageBase.SendEnabled = true;
        r.s().MessageItem_GamesCount.SendItem[2].AddMessage = QStringLiteral("そろそろ[G]です。");
        // Of these calls, only the one at 300 and the one with 100 current games speak, and the
        // spoken number is NowGames_Games1st. At 300 the slot 2 text is added, with [G] filled as
        // 300.
        r.b.BouLink_GamesMessage(Games(299, 299, 299));
        r.b.BouLink_GamesMessage(Games(300, 300, 300));
        // The same counts again: nothing.
        r.b.BouLink_GamesMessage(Games(300, 300, 300));
        r.b.BouLink_GamesMessage(Games(301, 301, 100));
        QCOMPARE(r.take(), (QStringList{QStringLiteral("現在300ゲーム目。そろそろ300です。"),
                                        QStringLiteral("現在100ゲーム目。")}));
    }

    void milestones_data() {
        QTest::addColumn<int>("countType");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("spoken");
        // Count type 0 follows Total_AllStartGames, the first value Games sets. Cycle 0 speaks
        // every 500 and cycle 1 every 1000, so 750 says nothing.
        QTest::newRow("all starts every 500")
            << 0 << 0 << QList<int>{499, 500, 750, 1000}
            << QStringList{"現在トータル500ゲーム目です。", "現在トータル1000ゲーム目です。"};
        QTest::newRow("every 1000") << 0 << 1 << QList<int>{500, 1000} << QStringList{"現在トータル1000ゲーム目です。"};
        // A count that did not move says nothing again.
        QTest::newRow("unmoved") << 0 << 0 << QList<int>{500, 500} << QStringList{"現在トータル500ゲーム目です。"};
        // Cycle 7 and count type 2 produce no texts for these counts.
        QTest::newRow("other cycle") << 0 << 7 << QList<int>{500, 1000} << QStringList{};
        QTest::newRow("other count type") << 2 << 0 << QList<int>{500} << QStringList{};
    }
    void milestones() {
        QFETCH(int, countType);
        QFETCH(int, cycle);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, spoken);
        TRig r;
        r.s().ArriveGamesMessage.SendEnabled = true;
        r.s().ArriveGamesMessage.CountType = countType;
        r.s().ArriveGamesMessage.SendCycle = cycle;
        for (int c : counts)
            r.b.BouLink_GamesMessage(Games(c, 0));
        QCOMPARE(r.take(), spoken);
    }

    void remainingAndLastGames() {
        TRig r;
        TBouLinkRemainGames& m = r.s().RemainGamesMessage;
        m.RemainSendEnabled = true;
        m.RemainSend500G = true;
        m.RemainSend50G = true;
        m.LastSendEnabled = true;
        m.LastSend_CountDown_Enabled = true;
        m.LastSend_CountDown_ValueIndex = 1; // five counts
        // The expected texts put the goal at 3000 games. 2500 leaves 500, 2950 leaves 50, 2995 to
        // 2999 count down from 5, 3000 is the last game, and 3001 says nothing.
        for (int total : {2499, 2500, 2950, 2994, 2995, 2996, 2997, 2998, 2999, 3000, 3001})
            r.b.BouLink_GamesMessage(Games(0, total));
        QCOMPARE(r.take(), (QStringList{"残り500ゲームです。", "残り50ゲームです。", "5", "4", "3", "2", "1",
                                        "このゲームが最終ゲームです。"}));
    }

    void coinRecords() {
        TRig r;
        r.coinList(TBouLinkCoinRecord::HighestTotalCoin, {1000, 2000});
        r.b.BouLink_UpdateCoinCount_HighestTotalCoin(999);
        r.b.BouLink_UpdateCoinCount_HighestTotalCoin(1000);
        r.b.BouLink_UpdateCoinCount_HighestTotalCoin(1000);
        // 1500 lies between the thresholds 1000 and 2000, so nothing is said.
        r.b.BouLink_UpdateCoinCount_HighestTotalCoin(1500); // only exact thresholds count
        QCOMPARE(r.take(), QStringList{"最高差枚数が1000枚を超えました。+1000"});
        // After a reset, the threshold already announced counts as news again.
        r.b.BouLink_CountReset();
        r.b.BouLink_UpdateCoinCount_HighestTotalCoin(1000);
        QCOMPARE(r.take(), QStringList{"最高差枚数が1000枚を超えました。+1000"});

        // The continuous total falls and rises within a run: only a new high threshold is news,
        // until the run ends.
        r.coinList(TBouLinkCoinRecord::NowContinuousCoin, {1000, 2000});
        r.b.BouLink_UpdateCoinCount_NowContinuousCoin(1000);
        r.b.BouLink_UpdateCoinCount_NowContinuousCoin(2000);
        // Falling back to 1000 within the run repeats nothing. Only the reset of the continuous
        // count allows it again.
        r.b.BouLink_UpdateCoinCount_NowContinuousCoin(1000);
        QCOMPARE(r.take(), (QStringList{"継続枚数が1000枚を超えました。+1000", "継続枚数が2000枚を超えました。+2000"}));
        r.b.BouLink_CountReset_OnlyNowContinuousCoinCount();
        r.b.BouLink_UpdateCoinCount_NowContinuousCoin(1000);
        QCOMPARE(r.take(), QStringList{"継続枚数が1000枚を超えました。+1000"});

        // An empty list (all clear, then applied) announces nothing.
        r.coinList(TBouLinkCoinRecord::BestHoldingCoin, {});
        // The enabled record with no slots must stay silent.
        r.b.BouLink_UpdateCoinCount_BestHoldingCoin(1000);
        QVERIFY(r.take().isEmpty());
    }

    void coinInCycle() {
        TRig r;
        r.s().UpdateLimitTotalCoinIn.CycleSendEnabled = true;
        r.s().UpdateLimitTotalCoinIn.CycleCountIndex = 0;
        // Index 0 speaks every 1000. 950 crosses nothing, 1003 crosses 1000, 2500 crosses 2000,
        // 2999 nothing and 3000 crosses 3000, so the next check point is 4000.
        for (int in : {950, 1003, 2500, 2999, 3000})
            r.b.BouLink_UpdateCoinCount_TotalCoinIn(in);
        QCOMPARE(r.take(), (QStringList{"投入枚数が1000枚を超えました。", "投入枚数が2000枚を超えました。",
                                        "投入枚数が3000枚を超えました。"}));
        QCOMPARE(r.b.State().UpdateLimitTotalCoinInCheckPointValue, 4000);
    }

    void coinInLimit() {
        TRig r;
        r.s().UpdateLimitTotalCoinIn.CountDownSendEnabled = true;
        // Against the default limit of 30000, 29970 leaves 30, 29999 leaves 1, 30000 reaches it
        // and 30001 passes it. 30002 and 30010 add nothing. After the drop to 29990, the 10 left
        // and the overrun are spoken again.
        for (int in : {29969, 29970, 29999, 30000, 30001, 30002, 30010, 29990, 30005})
            r.b.BouLink_UpdateCoinCount_TotalCoinIn(in);
        QCOMPARE(r.take(),
                 (QStringList{"残り30枚です。", "残り1枚です。", "投入枚数が規定枚数になりました。",
                              "規定枚数をオーバーしました。", "残り10枚です。", "規定枚数をオーバーしました。"}));
    }
};

QTEST_GUILESS_MAIN(TestBouLinkMessages)
#include "test_bou_link_messages.moc"
