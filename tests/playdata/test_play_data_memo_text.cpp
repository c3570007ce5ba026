// The per-game memo part of a play-data archive and the user's memo of the file.

#include "core/AnsiCodec.h"
#include "core/CaptureState.h"
#include "playdata/PlayDataMemoText.h"

#include <QStringEncoder>
#include <QTest>

using namespace PlayDataMemoText;

// Tests the games-memo archive part and the file-memo part. GamesMemo is a shared global that init
// clears before each test and each data row, so every run starts with no memos. BuildGamesMemoPart
// writes "index,text" lines in ascending index order in the ANSI code page. ParseGamesMemoPart
// reads such lines back, detecting a byte order mark, and counts the lines it rejects. The
// file-memo pair stores text as UTF-8 with a mark and CRLF line ends.
class TestPlayDataMemoText : public QObject {
    Q_OBJECT
private slots:
    void init() { GamesMemo.clear(); }

    void writtenInIndexOrderInTheAnsiCodePage() {
        // Index 40 is set before index 3, so the expected output, with 3 first, shows the writer
        // sorts by index rather than keeping insertion order.
        GamesMemo.set(40, QStringLiteral("ＲＥＧ"));
        // The leading blanks are kept on write, as the expected "3,  前に空白" shows, although reading
        // trims them.
        GamesMemo.set(3, QStringLiteral("  前に空白"));
        GamesMemo.set(9, QStringLiteral(" \t\r\n"));        // blanks and controls only: not written
        GamesMemo.set(1000000, QStringLiteral("最後の枠")); // the writer stops at 999,999
        bool lossless = false;
        const QByteArray part = BuildGamesMemoPart(GamesMemo, &lossless);
        QVERIFY(lossless);
        QCOMPARE(part, AnsiCodec::toAnsi(QStringLiteral("3,  前に空白\r\n40,ＲＥＧ\r\n")));
        GamesMemo.clear();
        // With no memos the part is an empty byte array, without even a line end.
        QCOMPARE(BuildGamesMemoPart(GamesMemo), QByteArray());
    }

    void linesRead_data() {
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QString>("memo"); // of the first index
        QTest::addColumn<int>("skipped");
        // Reading trims the blanks on both sides of the memo text.
        const QByteArray sjis = AnsiCodec::toAnsi(QStringLiteral("12,  ＢＩＧ後  \r\n"));
        QTest::newRow("ANSI, trimmed") << sjis << QList<int>{12} << QStringLiteral("ＢＩＧ後") << 0;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + QStringLiteral("7,設定６\r\n").toUtf8()
                                         << QList<int>{7} << QStringLiteral("設定６") << 0;
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 with mark")
            << QByteArray(utf16.encode(QStringLiteral("8,ART\r\n"))) << QList<int>{8} << QStringLiteral("ART") << 0;
        // A lone CR, a lone LF and a missing final line end each close a line, giving three memos.
        QTest::newRow("CR and LF line ends") << QByteArray("1,a\r2,b\n3,c") << QList<int>{1, 2, 3} << "a" << 0;
        // Only the first comma separates the index from the memo.
        QTest::newRow("comma inside the memo") << QByteArray("4,a,b") << QList<int>{4} << "a,b" << 0;
        // Reading accepts index 1,000,000, although the writer skips it.
        QTest::newRow("last slot") << QByteArray("1000000,x") << QList<int>{1000000} << "x" << 0;
        // Five lines are rejected and counted in skipped: a non-numeric index, an index above
        // 1,000,000, a negative index, a line with no comma and an empty index.
        QTest::newRow("bad lines") << QByteArray("x,1\r\n2000000,2\r\n-1,3\r\nno comma\r\n,4\r\n5,ok\r\n")
                                   << QList<int>{5} << "ok" << 5;
        // A 300-character memo is cut to its first 256 characters.
        QTest::newRow("cut to 256") << QByteArray("6,") + QByteArray(300, 'm') << QList<int>{6} << QString(256, 'm')
                                    << 0;
        // Only the first 999 characters are looked at.
        QTest::newRow("text past 999 characters")
            << QByteArray("6,") + QByteArray(999, ' ') + "late" << QList<int>{} << QString() << 0;
    }
    void linesRead() {
        QFETCH(QByteArray, part);
        QFETCH(QList<int>, indexes);
        QFETCH(QString, memo);
        QFETCH(int, skipped);
        // Starting at -1 proves the parser writes the count even when it is zero.
        int skippedLines = -1;
        ParseGamesMemoPart(part, GamesMemo, &skippedLines);
        QCOMPARE(GamesMemo.usedIndexes(), indexes);
        if (!indexes.isEmpty())
            QCOMPARE(GamesMemo[indexes.first()], memo);
        QCOMPARE(skippedLines, skipped);
    }

    void fileMemo() {
        QCOMPARE(BuildFileMemoPart(QStringLiteral("朝一\r\n夕方")),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("朝一\r\n夕方\r\n").toUtf8());
        // An LF in the text is stored as CRLF, and reading keeps the final CRLF the writer added.
        QCOMPARE(ReadFileMemoPart(BuildFileMemoPart(QStringLiteral("朝一\n夕方"))), QStringLiteral("朝一\r\n夕方\r\n"));
        // Bytes without a mark are still read, and a line end is appended.
        QCOMPARE(ReadFileMemoPart(QByteArray("no mark")), QStringLiteral("no mark\r\n"));
        // Empty input gives an empty string with no line end added.
        QCOMPARE(ReadFileMemoPart(QByteArray()), QString());
    }
};

QTEST_GUILESS_MAIN(TestPlayDataMemoText)
#include "test_play_data_memo_text.moc"
