/*
 * Tests pure helpers of the capture layer. TDeviceNameReply gathers the unit's name reply across
 * reads and tells a full match from an early failure. DeviceIdToken turns a device ID into a
 * string usable as a backup folder name. The start-failure and no-data messages are checked for
 * their Japanese texts.
 */
#include "capture/CaptureDevices.h"
#include "capture/DeviceIdToken.h"
#include "capture/IAutoBackup.h"
#include "capture/TDeviceNameReply.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>

#include <QTest>

using Pieces = QList<QByteArray>;

class TestSerialUnitReply : public QObject {
    Q_OBJECT
private slots:
    void nameReply_data() {
        QTest::addColumn<Pieces>("pieces");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("failedEarly");
        QTest::newRow("in one read") << Pieces{"TQ-PulseLink"} << true << false;
        QTest::newRow("split over reads") << Pieces{"TQ-Pu", "lse", "Link"} << true << false;
        QTest::newRow("byte by byte") << Pieces{"T", "Q", "-", "P", "u", "l", "s", "e", "L", "i", "n", "k"} << true
                                      << false;
        // The name is complete, but the extra "\r\n" both spoils the match and marks the reply as
        // failed.
        QTest::newRow("followed by CR LF") << Pieces{"TQ-PulseLink", "\r\n"} << false << true;
        QTest::newRow("wrong name") << Pieces{"TQ-PulseLinK"} << false << true;
        // A stray leading byte fails the reply at once, since the bytes can no longer form the
        // name.
        QTest::newRow("something before") << Pieces{"xTQ-PulseLink"} << false << true;
        // A correct start that is cut short is neither matched nor failed, because more reads
        // could complete it.
        QTest::newRow("incomplete") << Pieces{"TQ-Pulse"} << false << false;
        QTest::newRow("nothing") << Pieces{} << false << false;
    }
    void nameReply() {
        QFETCH(Pieces, pieces);
        QFETCH(bool, matches);
        QFETCH(bool, failedEarly);
        TDeviceNameReply reply;
        for (const QByteArray& p : pieces)
            reply.add(p);
        QCOMPARE(reply.matches(), matches);
        QCOMPARE(reply.hasFailed(), failedEarly);
        // clear discards what was gathered, so the reply no longer matches.
        reply.clear();
        QVERIFY(!reply.matches());
    }

    void longReplyIsCut() {
        TDeviceNameReply reply;
        reply.add(QByteArray(5000, 'x'));
        reply.add("more");
        // 5000 + 4 bytes were added, but only kKeepLimit are kept.
        QCOMPARE(reply.bytes().size(), TDeviceNameReply::kKeepLimit);
    }

    void deviceIdToken_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("token");
        // IDs made only of letters, digits, '_' and '-' are used as they are.
        QTest::newRow("ftdi serial kept") << "A9XK3LQ2"
                                          << "A9XK3LQ2";
        QTest::newRow("port name kept") << "ttyUSB0"
                                        << "ttyUSB0";
        QTest::newRow("dash and underscore kept") << "COM_3-a"
                                                  << "COM_3-a";
        // Any other character makes the whole ID encoded: "hex-" followed by the lowercase hex of
        // its UTF-8 bytes, so "../../x" gives 2e 2e 2f 2e 2e 2f 78.
        QTest::newRow("parent steps") << "../../x"
                                      << "hex-2e2e2f2e2e2f78";
        QTest::newRow("dot") << "."
                             << "hex-2e";
        // "hex-2e" has only allowed characters, yet it is encoded too, so a plain ID can never
        // equal the token of an encoded one.
        QTest::newRow("looks encoded") << "hex-2e"
                                       << "hex-6865782d3265";
        QTest::newRow("device path") << "/dev/pts/3"
                                     << "hex-2f6465762f7074732f33";
        QTest::newRow("backslash") << "a\\b"
                                   << "hex-615c62";
        QTest::newRow("blank") << " "
                               << "hex-20";
        // The empty ID still gives a non-empty token, the bare prefix "hex-".
        QTest::newRow("empty is never empty") << ""
                                              << "hex-";
        // Each kana is three UTF-8 bytes, so the four characters give 24 hex digits.
        QTest::newRow("non-ascii") << QStringLiteral("シリアル") << "hex-e382b7e383aae382a2e383ab";
    }
    void deviceIdToken() {
        QFETCH(QString, id);
        QFETCH(QString, token);
        const QString t = DeviceIdToken(id);
        QCOMPARE(t, token);
        QVERIFY(!t.isEmpty());
        for (QChar c : t)
            QVERIFY(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-'));
    }

    // A token names a backup folder ("<token>_<slot>"), which the file system allows 255 bytes:
    // a long ID keeps a token of at most 128 characters, ending in a hash of the whole ID, so
    // that long IDs which differ only at their ends still get folders of their own.
    void longIdsKeepTheirFoldersWithinTheLimit_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sameStart");
        // 126 kana are 378 UTF-8 bytes, or 756 hex digits, well over 128, so the token is
        // shortened.
        QTest::newRow("kana") << QString(126, QChar(0x3042)) << QString(125, QChar(0x3042)) + QStringLiteral("い");
        QTest::newRow("plain characters") << QString(300, QLatin1Char('A')) << QString(299, QLatin1Char('A')) + "B";
        // 63 dots give "hex-" plus 126 hex digits, 130 characters, just past 128.
        QTest::newRow("just over") << QString(63, QLatin1Char('.')) << QString(62, QLatin1Char('.')) + "/";
    }
    void longIdsKeepTheirFoldersWithinTheLimit() {
        QFETCH(QString, id);
        QFETCH(QString, sameStart);
        const QString token = DeviceIdToken(id);
        QVERIFY2(token.size() <= 128, qPrintable(token));
        QVERIFY(token.startsWith(QLatin1String("hex-")));
        QCOMPARE(DeviceIdToken(id), token);
        // The second ID differs only in its last character, and the token must still differ.
        QVERIFY(DeviceIdToken(sameStart) != token);
        for (QChar c : token)
            QVERIFY(c.isLetterOrNumber() || c == QLatin1Char('-'));
        TTempAppPath app;
        // The folder "<token>_<slot>" must be creatable under DataAutoBackup in a temporary app
        // path.
        QVERIFY(QDir(app.path()).mkpath(QStringLiteral("DataAutoBackup/") + AutoBackupSlotFolderName(id, 1)));
    }

    void messages_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("speed") << int(TDeviceStartResult::SpeedTypeUnknown) << "デバイスタイプの取得に失敗"
                               << "デバイスエラー"
                               << "デバイスタイプの取得に失敗しました。";
        QTest::newRow("port") << int(TDeviceStartResult::ComPortOpenFailed) << "COMポートのオープンに失敗"
                              << "COMポートエラー"
                              << "COMポートのオープンに失敗しました。";
        QTest::newRow("unit") << int(TDeviceStartResult::UnitCheckFailed) << "TQ-PulseLinkとの通信に失敗"
                              << "TQ-PulseLinkエラー"
                              << "TQ-PulseLinkとの通信に失敗しました。";
        // A successful start has no message: all three texts are empty.
        QTest::newRow("started") << int(TDeviceStartResult::Started) << ""
                                 << ""
                                 << "";
    }
    void messages() {
        QFETCH(int, result);
        QFETCH(QString, status);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const TDeviceMessage m = DeviceStartFailureMessage(TDeviceStartResult(result));
        QCOMPARE(m.statusText, status);
        QCOMPARE(m.caption, caption);
        QCOMPARE(m.text, text);
    }

    void noDataWarningNamesTheUnitRightly() {
        const QString all = ComPortNoDataWarningCaption() + ComPortNoDataWarningLines().join(QString());
        // The warning texts must not contain "TV-" anywhere in the caption or lines.
        QVERIFY(!all.contains(QStringLiteral("TV-")));
        QCOMPARE(ComPortNoDataWarningLines().first(), QStringLiteral("TQ-PulseLinkからデータを受信出来ていません。"));
    }
};

QTEST_GUILESS_MAIN(TestSerialUnitReply)
#include "test_serial_unit_reply.moc"
