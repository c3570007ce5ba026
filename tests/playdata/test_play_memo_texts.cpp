// The three memos without their window: the stored text form, the encodings users' files come
// in, the autosave files, the archive stream of the play-history memo and a model's memo file.
#include "core/AnsiCodec.h"
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "playdata/TPlayMemoTexts.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// Tests the play memos without any window. PlayMemoTextToBytes stores text as UTF-8 with a mark,
// CRLF line ends and a final CRLF. PlayMemoBytesToText reverses this and reports through
// TPlayMemoDecoding whether it read Unicode, fell back to the ANSI code page, or had to put U+FFFD
// in place of bytes. Further tests cover the autosave files under a temporary app path, loading
// user files with a status message and a change signal, the play-history archive part, and the
// refusal of a model's memo name that points outside PlayMemo.
Q_DECLARE_METATYPE(TPlayMemoDecoding)

namespace {
// Every stored memo starts with this UTF-8 mark, even an empty one.
const QByteArray kBom("\xEF\xBB\xBF");
// An empty line inside and no final newline, so a round trip checks both the blank interior line
// and the final CRLF the writer adds.
const QString kJapanese = QStringLiteral("本日の設定推測\n・BIG 1/250\n\n末尾の行");

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives a marker instead of empty bytes, so it never matches an
    // expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}
// The load tests expect entry 0 to hold the message from their latest call.
QString NewestStatus() { return AppStatusHistory().entry(0); }
} // namespace

class TestPlayMemoTexts : public QObject {
    Q_OBJECT
private slots:
    // Clears earlier messages so NewestStatus sees only this test's own.
    void init() { ClearAppStatusMessages(); }

    void storedForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // An empty memo still writes the mark, and the mark alone reads back as an empty string.
        QTest::newRow("empty memo: the mark alone") << QString() << kBom;
        QTest::newRow("one line") << "abc" << kBom + "abc\r\n";
        // A CRLF follows every line, so "abc\n" becomes "abc\r\n\r\n", and reading drops exactly
        // one final line end.
        QTest::newRow("an empty last line is kept") << "abc\n" << kBom + "abc\r\n\r\n";
        QTest::newRow("Japanese lines") << kJapanese << kBom + kJapanese.toUtf8().replace("\n", "\r\n") + "\r\n";
    }
    void storedForm() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(PlayMemoTextToBytes(text), bytes);
        TPlayMemoDecoding decoding;
        QCOMPARE(PlayMemoBytesToText(bytes, &decoding), text);
        // The stored form always reads back as Unicode.
        QCOMPARE(decoding, TPlayMemoDecoding::Unicode);
    }

    void reading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // This column type depends on the Q_DECLARE_METATYPE above.
        QTest::addColumn<TPlayMemoDecoding>("decoding");
        // Valid UTF-8 is taken as Unicode even without a mark, and the final CRLF is dropped.
        QTest::newRow("UTF-8 without the mark")
            << QStringLiteral("機種\r\nメモ\r\n").toUtf8() << "機種\nメモ" << TPlayMemoDecoding::Unicode;
        // A bare LF and a bare CR both become \n.
        QTest::newRow("LF and CR endings") << QByteArray("a\nb\rc\n") << "a\nb\nc" << TPlayMemoDecoding::Unicode;
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"メモ\r\n"), 8) << "メモ"
            << TPlayMemoDecoding::Unicode;
        // Bytes that are not valid UTF-8 but decode in the ANSI code page are reported as Ansi.
        QTest::newRow("legacy Japanese code page") << AnsiCodec::toAnsi(QStringLiteral("設定６濃厚\r\nボーナス\r\n"))
                                                   << "設定６濃厚\nボーナス" << TPlayMemoDecoding::Ansi;
        // Neither UTF-8 nor CP932: what decodes is kept, the rest becomes U+FFFD.
        QTest::newRow("damaged text keeps what decodes")
            << QStringLiteral("前半").toUtf8() + QByteArray("\xFF\xFF") + QStringLiteral("後半").toUtf8()
            << QStringLiteral("前半\uFFFD\uFFFD後半") << TPlayMemoDecoding::Damaged;
        // Code-page text with one bad byte is still decoded in the code page, with only the bad
        // byte replaced, rather than decoded as broken UTF-8.
        QTest::newRow("damaged code-page text stays readable")
            << AnsiCodec::toAnsi(QStringLiteral("設定推測メモ")) + QByteArray("\xFF")
            << QStringLiteral("設定推測メモ\uFFFD") << TPlayMemoDecoding::Damaged;
        // After a mark the reader stays with UTF-8: the cut-off lead byte C3 becomes one U+FFFD,
        // and the result is reported as Damaged.
        QTest::newRow("damaged after the mark")
            << kBom + "ok\xC3" << QStringLiteral("ok\uFFFD") << TPlayMemoDecoding::Damaged;
    }
    void reading() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(TPlayMemoDecoding, decoding);
        TPlayMemoDecoding how;
        QCOMPARE(PlayMemoBytesToText(bytes, &how), text);
        QCOMPARE(how, decoding);
    }

    void autosaveRoundTrip() {
        // The autosave files are expected under app.path(), so the memos below must write inside
        // this temporary folder.
        TTempAppPath app;
        {
            TPlayMemoTexts memos;
            memos.SetText(pmkCommonMemo, kJapanese);
            memos.SetText(pmkMachineInfoMemo, QStringLiteral("機種情報"));
            // The play-history memo stays empty: its file holds the mark alone.
            for (int k = 0; k < kPlayMemoKinds; ++k) {
                // Only the kinds given a text with SetText start out modified. The play memo was
                // never set, yet saving it still succeeds and leaves it unmodified.
                QVERIFY(memos.IsModifiedSinceAutoSave(TPlayMemoKind(k)) == (k != pmkPlayMemo));
                QVERIFY(memos.SaveAutoSaveFile(TPlayMemoKind(k)));
                QVERIFY(!memos.IsModifiedSinceAutoSave(TPlayMemoKind(k)));
            }
        }
        // The files are checked after the inner scope has destroyed memos.
        QCOMPARE(ReadFile(app.path() + "PlayMemo/#LastCommonMemo.Txt"),
                 kBom + kJapanese.toUtf8().replace("\n", "\r\n") + "\r\n");
        QCOMPARE(ReadFile(app.path() + "PlayMemo/#LastMachineInfoMemo.Txt"), kBom + "機種情報\r\n");
        QCOMPARE(ReadFile(app.path() + "PlayMemo/#LastPlayMemo.Txt"), kBom);

        // A fresh object must get every text back from the autosave files and start unmodified.
        TPlayMemoTexts next;
        next.LoadAutoSaveFiles();
        QCOMPARE(next.Text(pmkCommonMemo), kJapanese);
        QCOMPARE(next.Text(pmkMachineInfoMemo), QStringLiteral("機種情報"));
        QCOMPARE(next.Text(pmkPlayMemo), QString());
        QVERIFY(!next.IsModifiedSinceAutoSave(pmkCommonMemo));
    }

    void autosaveThatCannotBeWrittenKeepsTheText() {
        TTempAppPath app;
        // A folder where the file should be: the write fails.
        QVERIFY(QDir().mkpath(app.path() + "PlayMemo/#LastCommonMemo.Txt"));
        TPlayMemoTexts memos;
        memos.SetText(pmkCommonMemo, QStringLiteral("大事なメモ"));
        QString error;
        // The failed save returns false and fills error, but the text stays and the memo stays
        // marked modified.
        QVERIFY(!memos.SaveAutoSaveFile(pmkCommonMemo, &error));
        QVERIFY(error.contains(QStringLiteral("メモファイルを保存できません")));
        QCOMPARE(memos.Text(pmkCommonMemo), QStringLiteral("大事なメモ"));
        QVERIFY(memos.IsModifiedSinceAutoSave(pmkCommonMemo));
    }

    void loadingAFileSaysHowItWasRead() {
        TTempAppPath app;
        // writeFile returns the full path that MemoLoadFile then takes.
        const QString ansi = app.writeFile("PlayMemo/old.txt", AnsiCodec::toAnsi(QStringLiteral("古いメモ")));
        // "ok" followed by bytes that decode as neither UTF-8 nor the code page: the file loads
        // but is reported Damaged.
        const QString damaged = app.writeFile("PlayMemo/bad.txt", QByteArray("ok\xFF\xFE\xFF"));
        TPlayMemoTexts memos;
        // Each successful load must emit MemoChanged once, with the memo kind as its first
        // argument.
        QSignalSpy changed(&memos, &TPlayMemoTexts::MemoChanged);
        TPlayMemoLoadResult r = memos.MemoLoadFile(pmkCommonMemo, ansi);
        QVERIFY(r.ok());
        QCOMPARE(r.decoding, TPlayMemoDecoding::Ansi);
        QCOMPARE(memos.Text(pmkCommonMemo), QStringLiteral("古いメモ"));
        // The status message names the code page the file was read in.
        QVERIFY(NewestStatus().contains(QStringLiteral("Shift_JIS")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), int(pmkCommonMemo));

        r = memos.MemoLoadFile(pmkPlayMemo, damaged);
        // Damaged text still counts as a successful load and keeps the part that decodes.
        QVERIFY(r.ok());
        QCOMPARE(r.decoding, TPlayMemoDecoding::Damaged);
        QVERIFY(memos.Text(pmkPlayMemo).startsWith(QStringLiteral("ok")));
        QVERIFY(NewestStatus().contains(QStringLiteral("読み込めた部分だけ")));

        // A missing file leaves the memo alone.
        r = memos.MemoLoadFile(pmkCommonMemo, app.path() + "PlayMemo/none.txt");
        // Missing comes with an error text and leaves the earlier memo in place.
        QCOMPARE(r.status, TPlayMemoLoadResult::Missing);
        QVERIFY(!r.errorText.isEmpty());
        QCOMPARE(memos.Text(pmkCommonMemo), QStringLiteral("古いメモ"));
    }

    // The archive part of the play-history memo, written and read without any window.
    void archiveStream() {
        TPlayMemoTexts memos;
        memos.SetText(pmkPlayMemo, QStringLiteral("高設定挙動\n閉店まで"));
        // The archive part has the same stored form as PlayMemoTextToBytes: mark, CRLF line ends
        // and a final CRLF.
        const QByteArray part = memos.MemoSaveStream(pmkPlayMemo);
        QCOMPARE(part, kBom + QStringLiteral("高設定挙動\r\n閉店まで\r\n").toUtf8());
        TPlayMemoTexts loaded;
        // MemoLoadStream returns the decoding, not a load result.
        QCOMPARE(loaded.MemoLoadStream(pmkPlayMemo, part), TPlayMemoDecoding::Unicode);
        QCOMPARE(loaded.Text(pmkPlayMemo), memos.Text(pmkPlayMemo));
        QCOMPARE(PlayMemoArchivePartName(), QStringLiteral("Memo_PlayMemo.data"));
    }

    void modelMemoFileStaysInsidePlayMemo_data() {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("memo");
        // Backslashes in the stored name reach a file in a sub-folder of PlayMemo.
        QTest::newRow("a file in a sub-folder") << "機種\\解析.txt" << int(TPlayMemoLoadResult::Loaded) << "解析メモ";
        // Both an empty name and the name of a file that does not exist give Missing and keep the
        // previous memo.
        QTest::newRow("no name") << "" << int(TPlayMemoLoadResult::Missing) << "前のメモ";
        QTest::newRow("a name of no file") << "none.txt" << int(TPlayMemoLoadResult::Missing) << "前のメモ";
        // Climbing out with .. gives Refused, not Missing, although secret.txt exists.
        QTest::newRow("climbing out") << "..\\AppSetting\\secret.txt" << int(TPlayMemoLoadResult::Refused)
                                      << "前のメモ";
        QTest::newRow("an absolute name") << "/etc/passwd" << int(TPlayMemoLoadResult::Refused) << "前のメモ";
    }
    void modelMemoFileStaysInsidePlayMemo() {
        QFETCH(QString, storedName);
        QFETCH(int, status);
        QFETCH(QString, memo);
        TTempAppPath app;
        app.writeFile("PlayMemo/機種/解析.txt", QStringLiteral("解析メモ").toUtf8());
        // This readable file outside PlayMemo means a Refused result cannot come from a missing
        // file.
        app.writeFile("AppSetting/secret.txt", QByteArray("secret"));
        TPlayMemoTexts memos;
        memos.SetText(pmkMachineInfoMemo, QStringLiteral("前のメモ"));
        QCOMPARE(int(memos.LoadMachineInfoMemoFromModel(storedName).status), status);
        QCOMPARE(memos.Text(pmkMachineInfoMemo), memo);
        // Only refused names are expected to leave a message about the PlayMemo folder.
        if (status == TPlayMemoLoadResult::Refused)
            QVERIFY(NewestStatus().contains(QStringLiteral("PlayMemoフォルダの外")));
    }
};

QTEST_GUILESS_MAIN(TestPlayMemoTexts)
#include "test_play_memo_texts.moc"
