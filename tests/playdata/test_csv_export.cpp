// The CSV exports of the games log and the bonus log, read back as a spreadsheet would: decoded from
// CP932 and parsed by a strict RFC 4180 reader.
#include "capture/TForm_DataCapture.h"
#include "core/AnsiCodec.h"
#include "playdata/CsvExportBonusLog.h"
#include "playdata/CsvExportGamesLog.h"
#include "playdata/CsvExportTexts.h"
#include "playdata/TRefineBonusLog.h"
#include "tests/playdata/OverlappingBonusPlay.h"
#include "tests/support/TStrictCsvReader.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Decodes the bytes as ANSI text and parses them strictly; on a parse error it logs the reader's
// message and returns no rows, so the row-count checks that follow fail with that message in the
// output.
QList<QStringList> Parse(const QByteArray& bytes) {
    TStrictCsvReader reader;
    if (!reader.parseAnsi(bytes)) {
        qWarning("%s", qPrintable(reader.error()));
        return {};
    }
    return reader.rows();
}

// Writes the games log into an in-memory buffer instead of a file. A failed write returns an empty
// array, which parses to no rows. The default switches give every column, as the header check in
// the generated-play test relies on.
QByteArray GamesCsv(const TGamesLogCsvInput& input, const TGamesLogCsvSwitches& switches = AllGamesLogCsvSwitches()) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteGamesLogCsv(buffer, input, switches))
        return {};
    return buffer.data();
}

// Same as GamesCsv for the bonus log: an in-memory write, and an empty result when the writer
// reports failure.
QByteArray BonusCsv(const TBonusLogCsvInput& input, const TBonusLogCsvSwitches& switches = AllBonusLogCsvSwitches()) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteBonusLogCsv(buffer, input, switches))
        return {};
    return buffer.data();
}

// The column of a header text.
int Column(const QStringList& header, const QString& text) { return int(header.indexOf(text)); }

// The form of a date field: year/month/day, an hour of one or two digits, then minutes and
// seconds, as in "2025/12/09 0:00:00".
const QRegularExpression kDate(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}:\\d{2}$"));

// A small games log by hand: record 0 (the reset) and the closed games after it.
struct THandLog {
    // Record i gets Total_AllStartGames = i, so each exported line shows which record it came
    // from. For THandLog(3), records 0..3 hold 0, 1, 2, 3.
    std::vector<TGamesLogData_New_d1> records;
    // The memos and counters stay default-built unless a test fills them; input() only points at
    // them, so a THandLog must outlive any input it hands out.
    TGamesMemoArray memos;
    TBonusCounterSetting counters;
    explicit THandLog(int count) : records(std::size_t(count) + 1, TGamesLogData_New_d1{}) {
        for (int i = 0; i < int(records.size()); ++i)
            records[std::size_t(i)].GamesCount.Total_AllStartGames = i;
    }
    // The count excludes record 0. Records 1 up to count-1 become game lines, and a copy of the
    // last record is the final line. So THandLog(3) exports two game lines plus the final line,
    // and THandLog(0) exports the final line only.
    TGamesLogCsvInput input() const {
        TGamesLogCsvInput in;
        in.gamesLog = records.data();
        in.gamesLogDataCount = int(records.size()) - 1;
        in.memos = &memos;
        in.finalRecord = records.back();
        in.counters = &counters;
        return in;
    }
};
} // namespace

// Each test builds its input, writes it through the exporters and checks what a strict reader gets
// back. Most tests name columns by header text, so they do not depend on column order.
class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    // The whole games log of a generated play: every column in place on every line.
    void gamesLogOfAGeneratedPlay() {
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        // The memo of game 5 holds a comma, double quotes and a CR LF, so this field only survives
        // if the exporter quotes and escapes it.
        GamesMemo.set(5, QStringLiteral("台移動, \"据え置き\"?\r\n次の日"));
        const QByteArray bytes = GamesCsv(LiveGamesLogCsvInput(*h.engine));
        // The export is ANSI text, so it must not begin with a UTF-8 byte-order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = Parse(bytes);
        // Header, games 1 .. 29, the game in progress; a first field for the mark of the game in
        // progress, the columns, and the empty field the last comma leaves.
        QCOMPARE(rows.size(), 1 + 29 + 1);
        const QStringList& header = rows[0];
        // Besides the columns there is an empty first field for the game-in-progress mark and an
        // empty last field left by the trailing comma.
        QCOMPARE(header.size(), 1 + kGamesLogCsvColumnCount + 1);
        QCOMPARE(header.first(), QString());
        QCOMPARE(header.last(), QString());
        for (int c = 0; c < kGamesLogCsvColumnCount; ++c)
            QCOMPARE(header[1 + c], GamesLogCsvColumn(c).header);
        // Every line, including the final one, is as wide as the header.
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), header.size());

        // Column returns -1 for a header text that is missing, so a renamed header makes the
        // indexing below fail instead of silently reading another column.
        const int allStart = Column(header, QStringLiteral("累計スタート数"));
        const int state1 = Column(header, QStringLiteral("ボーナス状態１"));
        const int state2 = Column(header, QStringLiteral("ボーナス状態２"));
        const int coinIn = Column(header, QStringLiteral("累計投入枚数"));
        const int diff = Column(header, QStringLiteral("差枚数"));
        const int memo = Column(header, QStringLiteral("ゲームメモ"));
        const int date = Column(header, QStringLiteral("データ日時"));
        const int fixedIn = Column(header, QStringLiteral("補：累計投入枚数"));
        // Each closed game line is checked against the record the play left in GamesLogData at the
        // same index.
        for (int i = 1; i <= 29; ++i) {
            const QStringList& row = rows[i];
            const TGamesLogData_New_d1& r = GamesLogData[i];
            QCOMPARE(row[allStart], QString::number(r.GamesCount.Total_AllStartGames));
            QCOMPARE(row[coinIn], QString::number(r.CoinsCount_RealTime.TotalCoinIn));
            // The difference is coins out minus coins in, so 120 out against 150 in must read -30.
            QCOMPARE(row[diff],
                     QString::number(r.CoinsCount_RealTime.TotalCoinOut - r.CoinsCount_RealTime.TotalCoinIn));
            QCOMPARE(row[fixedIn], QString::number(r.CoinsCount_Fixed.Fixed_TotalCoinIn));
            QVERIFY2(kDate.match(row[date]).hasMatch(), qPrintable(row[date]));
            QCOMPARE(row.first(), QString());
            QCOMPARE(row.last(), QString());
        }
        // The memo comes back exactly, comma, quotes and line break included.
        QCOMPARE(rows[5][memo], GamesMemo[5]);
        // Game 7 started while the BIG ran: its caption and the signals of its start, middle and end.
        QCOMPARE(rows[7][state1], QStringLiteral("BIG"));
        // The second state column joins the signals at the start, middle and end of the game with
        // slashes.
        QCOMPARE(rows[7][state2], QStringLiteral("BIG/BIG/BIG"));
        // Game 1 saw no bonus, so each of its three parts is a dash.
        QCOMPARE(rows[1][state2], QStringLiteral("-/-/-"));

        // The final line: the game in progress, marked in the first field.
        const QStringList& last = rows.last();
        // The final line takes its figures from the live status (NowGamesStatus, NowCoinsStatus),
        // not from a closed record.
        QCOMPARE(last[allStart], QString::number(NowGamesStatus.Total_AllStartGames));
        QCOMPARE(last[coinIn], QString::number(NowCoinsStatus.TotalCoinIn));
        QCOMPARE(last[memo], QString());
        QCOMPARE(last.first(), QStringLiteral("最新"));
        QCOMPARE(last.last(), QString());
        // Its corrected figures are those of the game in progress, not zeros.
        QCOMPARE(last[fixedIn], QString::number(GamesLogData[GamesLogDataCount].CoinsCount_Fixed.Fixed_TotalCoinIn));
        QVERIFY(last[fixedIn].toInt() > 0);
        // GamesMemo is global; clearing it keeps the memo of game 5 out of later tests.
        GamesMemo.clear();
    }

    // Each row gives the previous record's game counts, the current record's counts, and the text
    // expected on the current record's line.
    void gameCountsKeepWhatABonusResetTo0_data() {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("exported");
        QTest::newRow("0 after 35 shows 35") << 35 << 0 << QStringLiteral("35");
        QTest::newRow("0 after 0 shows 0") << 0 << 0 << QStringLiteral("0");
        QTest::newRow("a count of its own") << 35 << 2 << QStringLiteral("2");
    }
    // Only record 2's line is the case under test: it is compared against record 1, which holds
    // "previous".
    void gameCountsKeepWhatABonusResetTo0() {
        QFETCH(int, previous);
        QFETCH(int, current);
        QFETCH(QString, exported);
        THandLog log(3);
        log.records[1].GamesCount.NowGames_Games1st = previous;
        log.records[1].GamesCount.NowGames_Games2nd = previous;
        log.records[2].GamesCount.NowGames_Games1st = current;
        log.records[2].GamesCount.NowGames_Games2nd = current;
        log.records[3].GamesCount.NowGames_Games1st = 0; // the final line has no previous record
        TGamesLogCsvSwitches sw = AllGamesLogCsvSwitches(false);
        // Only the two game-count columns are switched on, so each line is the mark, two counts
        // and the empty last field.
        sw[gcNowGames1st] = sw[gcNowGames2nd] = true;
        const QList<QStringList> rows = Parse(GamesCsv(log.input(), sw));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{QString(), "ゲーム数１", "ゲーム数２", QString()}));
        QCOMPARE(rows[2], (QStringList{QString(), exported, exported, QString()}));
        QCOMPARE(rows[3], (QStringList{"最新", "0", "0", QString()}));
    }

    // With no columns switched on, each line keeps only its mark field and a comma. That gives the
    // header, one game line and the final line, each ended by CR LF, with the mark encoded to
    // ANSI.
    void everySwitchOffLeavesEmptyLines() {
        THandLog log(2);
        QCOMPARE(GamesCsv(log.input(), AllGamesLogCsvSwitches(false)),
                 QByteArray(",\r\n,\r\n") + AnsiCodec::toAnsi(QStringLiteral("最新")) + ",\r\n");
    }

    // Only record 0 exists, so no game line is written, only the header and the final line.
    void aLogOfOneRecordGivesTheFinalLineOnly() {
        THandLog log(0);
        const QList<QStringList> rows = Parse(GamesCsv(log.input()));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].first(), QStringLiteral("最新"));
    }

    // Each row gives the start-of-game flag and the BIG and ART statuses at game start, plus the
    // text expected in the first bonus-state column. The captions come from counters 0 and 2,
    // which the test fills in.
    void bonusStateTexts_data() {
        QTest::addColumn<int>("startFlag");
        QTest::addColumn<int>("bigStatus");
        QTest::addColumn<int>("artStatus");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing running") << 0 << 0 << 0 << QStringLiteral("-");
        QTest::newRow("BIG over ART") << (0x1000 | 5) << 0x1000 << 0x3000 << QStringLiteral("大当り");
        QTest::newRow("ART alone") << (0x3000 | 4) << 0 << 0x3000 << QStringLiteral("AT, 上乗せ");
        QTest::newRow("judging without a counter") << (0x10 | 1) << 0x1000 << 0 << QStringLiteral("条件判断中");
        QTest::newRow("not reached wins over judged") << 0x60 << 0 << 0 << QStringLiteral("条件未達");
    }
    void bonusStateTexts() {
        QFETCH(int, startFlag);
        QFETCH(int, bigStatus);
        QFETCH(int, artStatus);
        QFETCH(QString, text);
        // With one record there is no closed game line, so rows[1] is the final line built from
        // record 1.
        THandLog log(1);
        log.counters.CounterSetting[0].CounterCaption = QStringLiteral("大当り");
        log.counters.CounterSetting[2].CounterCaption = QStringLiteral("AT, 上乗せ");
        TGamesLogData_New_d1& r = log.records[1];
        r.BonusFlag.StartOfGame = Word(startFlag);
        r.BonusStatus_OnGameStart.TypeBIG = Word(bigStatus);
        r.BonusStatus_OnGameStart.TypeART = Word(artStatus);
        TGamesLogCsvSwitches sw = AllGamesLogCsvSwitches(false);
        sw[gcBonusState1] = true;
        // The final line: the mark, then the state.
        const QList<QStringList> rows = Parse(GamesCsv(log.input(), sw));
        QCOMPARE(rows[1][1], text);
    }

    void textRules() {
        // Zero remaining games shows dashes, a negative count shows the waiting text, and a
        // positive count shows the number followed by G.
        QCOMPARE(CsvClearRemainGamesText(0), QStringLiteral("----"));
        QCOMPARE(CsvClearRemainGamesText(-3), QStringLiteral("終了待機"));
        QCOMPARE(CsvClearRemainGamesText(12), QStringLiteral("12G"));
        // Type 23 is the last one with a name; 24 lies past the list and gives an empty text.
        QCOMPARE(CsvCounterContentTypeName(23), QStringLiteral("閾値未達"));
        QCOMPARE(CsvCounterContentTypeName(24), QString());
        QCOMPARE(CsvSignalTypeName(3), QStringLiteral("xxx"));
        // The value counts days from 1899/12/30, as 0 shows, and its fraction is the time of day:
        // .5 is 12:00:00. The hour is not zero-padded.
        QCOMPARE(CsvDateTimeText(46000.5), std::string("2025/12/09 12:00:00"));
        // Rounded to the millisecond first: a hair under midnight is the next day.
        QCOMPARE(CsvDateTimeText(46000.0 - 1e-10), std::string("2025/12/09 0:00:00"));
        QCOMPARE(CsvDateTimeText(0), std::string("1899/12/30 0:00:00"));
    }

    // The bonus log of a generated play: the rows of the refined list, joined and split rows told apart.
    void bonusLogOfAGeneratedPlay() {
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        TRefineBonusLog list;
        // The refined list is rebuilt from the bonus log the play left behind.
        list.Rebuild();
        // This is a copy of the machine's counter settings, so changing the content types here
        // leaves the engine's settings as they were.
        TBonusCounterSetting counters = h.engine->DataCaptureMachineConfig.BonusCounter;
        counters.CounterSetting[1].CounterContentTypeIndex = 4;  // REG
        counters.CounterSetting[0].CounterContentTypeIndex = 30; // no such type
        const QList<QStringList> rows = Parse(BonusCsv(LiveBonusLogCsvInput(list, counters)));
        // One header line and six refined rows, which the later comment lists newest first.
        QCOMPARE(rows.size(), 1 + 6);
        const QStringList& header = rows[0];
        QCOMPARE(header.size(), 1 + kBonusLogCsvColumnCount + 1);
        QCOMPARE(header[0], QStringLiteral("回前"));
        // The date ends each row without a comma, so the rows have no empty last field.
        for (int n = 1; n < rows.size(); ++n) {
            // Each row is one field shorter than the header.
            QCOMPARE(rows[n].size(), header.size() - 1);
            // Each row's first field numbers it from 1.
            QCOMPARE(rows[n][0], QString::number(n));
        }
        const auto cell = [&](int n, const char16_t* column) {
            return rows[n][Column(header, QString::fromUtf16(column))];
        };
        // Rows: 1 running BIG (8), 2 REG whole (7), 3 REG not reached (5), 4 BIG split end (3),
        // 5 ART whole (2), 6 BIG split start (0).
        QCOMPARE(cell(1, u"ボーナス名称"), QStringLiteral("BIG(開始)"));
        QCOMPARE(cell(1, u"信号種別"), QStringLiteral("BIG開始"));
        QCOMPARE(cell(1, u"累計スタート数(開始～終了)"), QStringLiteral("29～"));
        QCOMPARE(cell(1, u"累計スタート数(開始～終了間)"), QStringLiteral("0"));
        QCOMPARE(cell(1, u"ボーナス種別"), QString());

        QCOMPARE(cell(2, u"ボーナス名称"), QStringLiteral("REG"));
        QCOMPARE(cell(2, u"ボーナス種別"), QStringLiteral("REG"));
        QCOMPARE(cell(2, u"信号種別"), QStringLiteral("REG"));
        QCOMPARE(cell(2, u"累計スタート数"), QStringLiteral("17"));
        QCOMPARE(cell(2, u"累計スタート数(開始～終了)"), QStringLiteral("17～27"));
        QCOMPARE(cell(2, u"累計スタート数(開始～終了間)"), QStringLiteral("10"));
        // For a joined row, the state-continuation games are the REG mode totals of its end record
        // minus those of its start record, here BonusLogData[7] minus BonusLogData[6].
        QCOMPARE(cell(2, u"状態継続ゲーム数"), QString::number(BonusLogData[7].GamesLog.GamesCount.ModeTotal_BonusREG -
                                                               BonusLogData[6].GamesLog.GamesCount.ModeTotal_BonusREG));
        QVERIFY(cell(2, u"状態継続ゲーム数").toInt() > 0);
        QCOMPARE(cell(2, u"B獲得枚数(REG)"), QString::number(BonusLogData[7].BonusCoinsCount.InBonus_GetCoins_REG));
        // A joined row shows both dates, the start one marked 開始 and the end one marked 終了,
        // separated by ～.
        const QString joinedDate = cell(2, u"データ日時");
        QVERIFY2(QRegularExpression(QStringLiteral("^開始[0-9/ :]+～[0-9/ :]+終了$")).match(joinedDate).hasMatch(),
                 qPrintable(joinedDate));

        QCOMPARE(cell(3, u"ボーナス名称"), QStringLiteral("条件未達"));
        QCOMPARE(cell(3, u"ボーナス種別"), QStringLiteral("条件未達"));

        QCOMPARE(cell(4, u"ボーナス名称"), QStringLiteral("BIG(終了)"));
        QCOMPARE(cell(4, u"信号種別"), QStringLiteral("BIG終了"));
        QCOMPARE(cell(4, u"累計スタート数"), QStringLiteral("11"));
        // A split end row shows only the end of the span, so its start side stays empty.
        QCOMPARE(cell(4, u"累計スタート数(開始～終了)"), QStringLiteral("～11"));
        QCOMPARE(cell(4, u"累計スタート数(開始～終了間)"), QStringLiteral("7"));
        // A content type past the list gives an empty field.
        QCOMPARE(cell(4, u"ボーナス種別"), QString());
        // A split end row's date shows only the end.
        QVERIFY(QRegularExpression(QStringLiteral("^～[0-9/ :]+終了$")).match(cell(4, u"データ日時")).hasMatch());

        QCOMPARE(cell(5, u"ボーナス名称"), QStringLiteral("ART"));
        QCOMPARE(cell(6, u"ボーナス名称"), QStringLiteral("BIG(開始)"));
        QCOMPARE(cell(6, u"累計スタート数(開始～終了)"), QStringLiteral("4～"));
        // A split start row's date shows only the start, with no ～.
        QVERIFY(QRegularExpression(QStringLiteral("^開始[0-9/ :]+$")).match(cell(6, u"データ日時")).hasMatch());
    }

    // With every column off, each bonus line keeps only its row number and a comma.
    void bonusExportWithEverySwitchOff() {
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        TRefineBonusLog list;
        list.Rebuild();
        const QByteArray csv = BonusCsv(LiveBonusLogCsvInput(list, h.engine->DataCaptureMachineConfig.BonusCounter),
                                        AllBonusLogCsvSwitches(false));
        QCOMPARE(csv, AnsiCodec::toAnsi(QStringLiteral("回前,\r\n1,\r\n2,\r\n3,\r\n4,\r\n5,\r\n6,\r\n")));
    }

    // A damaged play file's indexes point outside the logs: the row stands in for the records it
    // names, nothing is read outside the logs.
    void indexesOutsideTheLogsAreNotFollowed() {
        // Every index is far outside the one-row log, including a negative end index.
        TBonusLogData row{};
        row.StartRecordFlag = 0;
        row.SignalTypeFlag = 1;
        row.BonusStartIndex = 999999;
        row.BonusEndIndex = -7;
        row.GamesLogIndex = 2000000000;
        row.GamesLog.GamesCount.Total_AllStartGames = 12;
        TBonusLogCsvInput in;
        in.rows = &row;
        in.rowCount = 1;
        // The bonus log is the row itself, one entry long, so any followed index would read
        // outside it.
        in.bonusLog = &row;
        in.bonusLogDataCount = 1;
        const QList<QStringList> rows = Parse(BonusCsv(in));
        QCOMPARE(rows.size(), 2);
        // The +1 skips the row-number field. With the indexes unusable, both fields fall back on
        // the row's own GamesLog count of 12.
        QCOMPARE(rows[1][1 + bcAllStartGames], QStringLiteral("12"));
        QCOMPARE(rows[1][1 + bcAllStartGamesStartToEnd], QStringLiteral("～12"));
    }

    void aCaptionWithACommaIsQuoted() {
        TBonusLogData row{};
        row.StartRecordFlag = 1;
        row.BonusEndIndex = -1;
        row.BonusCounterStatus = 0x1000;
        TBonusCounterSetting counters;
        // The caption holds a comma, so the exported name field must be quoted to stay one field.
        counters.CounterSetting[0].CounterCaption = QStringLiteral("BIG,赤7");
        TBonusLogCsvInput in;
        in.rows = &row;
        in.rowCount = 1;
        in.counters = &counters;
        TBonusLogCsvSwitches sw = AllBonusLogCsvSwitches(false);
        sw[bcBonusName] = true;
        const QByteArray csv = BonusCsv(in, sw);
        // The raw bytes are checked as well as the parsed result, so the quoting itself is
        // confirmed.
        QVERIFY(csv.contains(AnsiCodec::toAnsi(QStringLiteral("\"BIG,赤7(開始)\""))));
        QCOMPARE(Parse(csv)[1], (QStringList{"1", "BIG,赤7(開始)", QString()}));
    }

    // A file that cannot be made says why and leaves nothing behind; a file there before stays.
    void anUnwritableFolderLeavesNoFile() {
        QTemporaryDir dir;
        // A plain file named like a folder, so a path under it cannot be created.
        const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        THandLog log(3);
        QString error;
        const QString target = blocker + QStringLiteral("/games.csv");
        // Writing under the file fails, and the export reports false with an error message.
        QVERIFY(!ExportGamesLogCsvFile(target, log.input(), AllGamesLogCsvSwitches(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(target));
        // After the failure the folder still holds only the blocker, so no temporary or partial
        // file was left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"not-a-folder"});

        const QString good = dir.filePath(QStringLiteral("games.csv"));
        QVERIFY(ExportGamesLogCsvFile(good, log.input(), AllGamesLogCsvSwitches(), &error));
        QFile written(good);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The same log written to a plain path gives a header, two game lines and the final line.
        QCOMPARE(Parse(written.readAll()).size(), 1 + 2 + 1);
    }
};

// Creates the application object and runs every private slot as a test; each _data slot feeds its
// namesake row by row.
QTEST_MAIN(TestCsvExport)
#include "test_csv_export.moc"
