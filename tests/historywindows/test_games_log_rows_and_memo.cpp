// Which game each row shows, the checked record access, and the memo rules.
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "historywindows/GamesLogMemo.h"
#include "historywindows/GamesLogRows.h"

#include <QTest>

#include <climits>

class TestGamesLogRowsAndMemo : public QObject {
    Q_OBJECT
private slots:
    // Rows are count - 1: record 0 precedes the first game and record count is the game in
    // progress; row 0 shows the newest completed game and the last row shows game 1.
    void rowsFollowTheCount_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("topGame");
        QTest::addColumn<int>("bottomGame");
        QTest::newRow("no game") << 0 << 0 << -1 << -1;
        QTest::newRow("first game in progress") << 1 << 0 << -1 << -1;
        QTest::newRow("one completed game") << 2 << 1 << 1 << 1;
        // With 1000001 records there are 1000000 rows, row 0 shows record 1000000 and the last row
        // shows record 1.
        QTest::newRow("a million games") << 1000001 << 1000000 << 1000000 << 1;
        // A damaged file: no rows rather than a negative count.
        QTest::newRow("negative") << -5 << 0 << -1 << -1;
        QTest::newRow("most negative") << INT_MIN << 0 << -1 << -1;
    }
    void rowsFollowTheCount() {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, topGame);
        QFETCH(int, bottomGame);
        QCOMPARE(GamesLogRowCount(count), rows);
        QCOMPARE(GamesLogRecordIndexOfRow(count, 0), topGame);
        // When rows is 0 this asks for row -1, so it doubles as a check of the out-of-range answer
        // -1.
        QCOMPARE(GamesLogRecordIndexOfRow(count, rows - 1), bottomGame);
        QCOMPARE(GamesLogRecordIndexOfRow(count, rows), -1);
        QCOMPARE(GamesLogRecordIndexOfRow(count, -1), -1);
        if (rows > 0) {
            QCOMPARE(GamesLogRowOfRecordIndex(count, topGame), 0);
            QCOMPARE(GamesLogRowOfRecordIndex(count, bottomGame), rows - 1);
        }
        // Neither record 0 nor the game in progress has a row.
        QCOMPARE(GamesLogRowOfRecordIndex(count, 0), -1);
        // Record count is the game still in progress and never gets a row.
        QCOMPARE(GamesLogRowOfRecordIndex(count, count), -1);
    }

    void aCountBeyondTheLogStaysWithinIt() {
        // The row count is clamped to the slots of the log, so even INT_MAX records give only
        // kGamesLogSlots - 1 rows.
        QCOMPARE(GamesLogRowCount(INT_MAX), kGamesLogSlots - 1);
        QCOMPARE(GamesLogRowCount(kGamesLogSlots), kGamesLogSlots - 1);
    }

    void recordCopiesAreChecked() {
        // GamesLogData is global state shared by every test in this process.
        GamesLogData[5].GamesCount.Total_TotalGames = 55;
        QCOMPARE(GamesLogRecordCopy(5).GamesCount.Total_TotalGames, 55);
        GamesLogData[kGamesLogSlots - 1].GamesCount.Total_TotalGames = 7;
        QCOMPARE(GamesLogRecordCopy(kGamesLogSlots - 1).GamesCount.Total_TotalGames, 7);
        // Any index outside 0 .. kGamesLogSlots - 1 yields a zero-filled record rather than a read
        // of the array.
        for (int g : {-1, kGamesLogSlots, INT_MAX, INT_MIN})
            QCOMPARE(GamesLogRecordCopy(g).GamesCount.Total_TotalGames, 0);
        // The two records are reset so later tests find the shared log empty again.
        GamesLogData[5] = {};
        GamesLogData[kGamesLogSlots - 1] = {};
    }

    void bonusTextAppends_data() {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("memo");
        // The text is appended after one space, even to an empty memo or when the text itself is
        // empty.
        QTest::newRow("one letter") << "a"
                                    << "BIG"
                                    << "a BIG";
        QTest::newRow("empty memo") << ""
                                    << "BIG"
                                    << " BIG";
        QTest::newRow("empty text") << "x"
                                    << ""
                                    << "x ";
        QTest::newRow("full memo stays") << QString(256, QLatin1Char('m')) << "BIG" << QString(256, QLatin1Char('m'));
        // 250 characters plus the space leave room for five more, so the text is cut after its
        // fifth character, giving exactly 256.
        QTest::newRow("cut at 256") << QString(250, QLatin1Char('m')) << "ボーナス間1:12G "
                                    << QString(250, QLatin1Char('m')) + QStringLiteral(" ボーナス間");
        // A cut through a character outside the basic plane drops its first half too.
        QTest::newRow("no half surrogate") << QString(254, QLatin1Char('m')) << QStringLiteral("𠮷x")
                                           << QString(254, QLatin1Char('m')) + QLatin1Char(' ');
    }
    void bonusTextAppends() {
        QFETCH(QString, old);
        QFETCH(QString, add);
        QFETCH(QString, memo);
        TGamesMemoArray memos;
        memos.set(7, old);
        GamesLogMemoAddBonusText(memos, 7, add);
        QCOMPARE(memos[7], memo);
        // Whatever the input, the result never exceeds kGamesMemoMaxLength.
        QVERIFY(memos[7].size() <= kGamesMemoMaxLength);
    }

    void bonusTextOutsideTheMemosChangesNothing() {
        TGamesMemoArray memos;
        // Indexes outside 0 .. kGamesMemoSlots - 1 are ignored and must not create any entry.
        for (int g : {-1, kGamesMemoSlots, INT_MAX})
            GamesLogMemoAddBonusText(memos, g, QStringLiteral("BIG"));
        QVERIFY(memos.usedIndexes().isEmpty());
        GamesLogMemoAddBonusText(memos, kGamesMemoSlots - 1, QStringLiteral("BIG"));
        QCOMPARE(memos.usedIndexes(), QList<int>{kGamesMemoSlots - 1});
    }

    void storeNeedsAGameThatExists() {
        // A memo may be stored only for a game number from 1 up to the second argument, so with 0
        // games nothing is allowed.
        QVERIFY(!GamesLogMemoStoreAllowed(0, 10));
        QVERIFY(!GamesLogMemoStoreAllowed(-1, 10));
        QVERIFY(!GamesLogMemoStoreAllowed(11, 10));
        QVERIFY(GamesLogMemoStoreAllowed(1, 10));
        QVERIFY(GamesLogMemoStoreAllowed(10, 10));
        QVERIFY(!GamesLogMemoStoreAllowed(1, 0));
    }

    void switchesAtCreation() {
        // These are the expected switch values of a newly created games log.
        const TGamesLogBonusAddTextSwitches s = GamesLogDefaultBonusAddTextSwitches();
        QVERIFY(s.BonusAddText_Enabled);
        QVERIFY(!s.BonusAddText_BonusStart_AddItem_BonusSignalType_Enabled);
        QVERIFY(s.BonusAddText_BonusStart_AddItem_NowGames1st_Enabled);
        QVERIFY(!s.BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled);
        QVERIFY(s.BonusAddText_BonusStart_AddItem_BonusCaption_Enabled);
        QVERIFY(!s.BonusAddText_BonusEnd_AddItem_BonusSignalType_Enabled);
        QVERIFY(!s.BonusAddText_BonusEnd_AddItem_NowGames1st_Enabled);
        QVERIFY(!s.BonusAddText_BonusEnd_AddItem_NowGames2nd_Enabled);
        QVERIFY(s.BonusAddText_BonusEnd_AddItem_BonusJudgmentResult_Enabled);
        QVERIFY(s.BonusAddText_BonusEnd_AddItem_BonusGetCoins_Enabled);
    }

    void userTexts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        // Text that trims to nothing falls back to the default label, whose number is index + 1:
        // index 2 gives 3 and index 0 gives 1.
        QTest::newRow("blanks give the default") << 2 << "  "
                                                 << "ユーザー定義3";
        QTest::newRow("empty") << 0 << ""
                               << "ユーザー定義1";
        QTest::newRow("trimmed") << 4 << "\t 中段チェリー \r\n"
                                 << "中段チェリー";
        // A full-width space is not treated as blank and comes back unchanged.
        QTest::newRow("a full-width space is text") << 1 << "　"
                                                    << "　";
    }
    void userTexts() {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QCOMPARE(GamesLogUserDefinedText(index, text), button);
    }
};

QTEST_GUILESS_MAIN(TestGamesLogRowsAndMemo)
#include "test_games_log_rows_and_memo.moc"
