// What the speech link puts on the wire, and the checks on where it may send.
#include "extras/BouLinkRequests.h"
#include "extras/BouLinkTypes.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

// Data-driven Qt Test cases for the functions that build speech-link requests and check hosts,
// voice IDs and file names. Each `_data` slot fills a table that the slot of the same name reads
// row by row through QFETCH.
class TestBouLinkRequests : public QObject {
    Q_OBJECT
private slots:
    // Three kana come to 9 bytes of UTF-8, so the command is a 15-byte header, then the text, then
    // CRLF. The header holds volume 100 as bytes 64 00 at offsets 6–7. It holds the length 9 as 09
    // 00 00 00 at offsets 11–14.
    void talkCommandForTesuto() {
        const QByteArray bytes = BouLinkTalkCommand(QStringLiteral("テスト"), 100, QString());
        // This hex is 16 bytes long, but only its first 15 are compared, so the last byte plays no
        // part.
        const QByteArray header = QByteArray::fromHex("0100FFFFFFFF64000000000900000000");
        QCOMPARE(bytes.size(), 15 + 9 + 2);
        QCOMPARE(bytes.left(15), header.left(15));
        QCOMPARE(bytes.mid(15, 9), QStringLiteral("テスト").toUtf8());
        QCOMPARE(bytes.right(2), QByteArray("\r\n"));
    }

    void talkCommandFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QByteArray>("header");
        // With no text the length field at offsets 11–14 is zero, and the command is 15 + 0 + 2 =
        // 17 bytes.
        QTest::newRow("empty message") << QString() << 100 << QString()
                                       << QByteArray::fromHex("0100FFFFFFFF640000000000000000");
        // The voice and the volume go as their low 16 bits.
        QTest::newRow("voice 70000") << QStringLiteral("a") << 0 << QStringLiteral("70000")
                                     << QByteArray::fromHex("0100FFFFFFFF00007011000100000000").left(15);
        // The blanks around the voice are trimmed, so " 3 " gives 03 00 at offsets 8–9.
        QTest::newRow("voice with blanks") << QStringLiteral("a") << 55 << QStringLiteral(" 3 ")
                                           << QByteArray::fromHex("0100FFFFFFFF37000300000100000000").left(15);
        // A voice that does not parse as a number goes out as 00 00, with no error.
        QTest::newRow("voice not a number") << QStringLiteral("a") << 55 << QStringLiteral("x1")
                                            << QByteArray::fromHex("0100FFFFFFFF37000000000100000000").left(15);
    }
    void talkCommandFields() {
        QFETCH(QString, text);
        QFETCH(int, volume);
        QFETCH(QString, voice);
        QFETCH(QByteArray, header);
        const QByteArray bytes = BouLinkTalkCommand(text, volume, voice);
        QCOMPARE(bytes.left(15), header);
        // The size check ties the length of the body to the UTF-8 size of the text, not to its
        // count of characters.
        QCOMPARE(bytes.size(), 15 + text.toUtf8().size() + 2);
    }

    void httpRequest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("query");
        // A voice of only blanks leaves out the voice parameter. The kana are percent-encoded byte
        // by byte, three bytes each.
        QTest::newRow("no voice") << QStringLiteral("テスト") << QStringLiteral("  ")
                                  << QStringLiteral("text=%E3%83%86%E3%82%B9%E3%83%88&volume=100");
        // Over HTTP the voice 70000 goes out whole, unlike the socket command, which keeps only
        // its low 16 bits (70000 = 0x11170 there becomes 70 11).
        QTest::newRow("voice 70000") << QStringLiteral("abc") << QStringLiteral("70000")
                                     << QStringLiteral("text=abc&voice=70000&volume=100");
        QTest::newRow("empty message") << QString() << QString() << QStringLiteral("text=&volume=100");
        QTest::newRow("empty message, voice")
            << QStringLiteral("") << QStringLiteral("3") << QStringLiteral("text=&voice=3&volume=100");
        QTest::newRow("voice with blanks")
            << QStringLiteral("a") << QStringLiteral(" 3 ") << QStringLiteral("text=a&voice=3&volume=100");
        // Only a settings document can hold these: they count as voice 0.
        QTest::newRow("voice not a number")
            << QStringLiteral("a") << QStringLiteral("x1") << QStringLiteral("text=a&voice=0&volume=100");
        // Because the voice is parsed as a number rather than copied, "1&volume=0" becomes voice=0
        // and cannot add a second volume.
        QTest::newRow("voice with a parameter")
            << QStringLiteral("a") << QStringLiteral("1&volume=0") << QStringLiteral("text=a&voice=0&volume=100");
    }
    void httpRequest() {
        QFETCH(QString, text);
        QFETCH(QString, voice);
        QFETCH(QString, query);
        // The host is passed with blanks around it, and the expected URL shows it trimmed. The
        // parameters always come in the order text, voice, volume.
        const QUrl url = BouLinkTalkUrl(QStringLiteral(" localhost "), 50080, text, voice, 100);
        QCOMPARE(url.toString(QUrl::FullyEncoded), QStringLiteral("http://localhost:50080/talk?") + query);
    }

    // Nothing in a message can add or change a parameter of the request.
    void httpRequestKeepsTheMessageWhole() {
        // This text holds each character with a meaning in a query or URL: &, =, +, %, space, #
        // and ?, plus one that is not ASCII.
        const QString text = QStringLiteral("a&volume=0&voice=1+b %41 #frag?x=ñ");
        const QUrl url = BouLinkTalkUrl(QStringLiteral("127.0.0.1"), 50080, text, QString(), 40);
        const QUrlQuery query(url);
        // There are exactly two items because the voice is empty and is left out, and the text
        // stays one item.
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), text);
        QCOMPARE(query.queryItemValue(QStringLiteral("volume")), QStringLiteral("40"));
        QCOMPARE(url.path(), QStringLiteral("/talk"));
        QVERIFY(url.fragment().isEmpty());
        // Every '+' must be percent-encoded, so a server that reads '+' as a space still gets the
        // text as written.
        QVERIFY(!url.toString(QUrl::FullyEncoded).contains(QLatin1Char('+')));
    }

    void hosts_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("loopback");
        // Surrounding blanks, upper case and a trailing dot all still count as the loopback name.
        QTest::newRow("localhost") << QStringLiteral(" localhost ") << true << true;
        QTest::newRow("LOCALHOST.") << QStringLiteral("LOCALHOST.") << true << true;
        QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1") << true << true;
        QTest::newRow("127.1.2.3") << QStringLiteral("127.1.2.3") << true << true;
        QTest::newRow("::1") << QStringLiteral("::1") << true << true;
        QTest::newRow("lan address") << QStringLiteral("192.168.0.20") << true << false;
        QTest::newRow("host name") << QStringLiteral("speech-pc.local") << true << false;
        QTest::newRow("ipv6") << QStringLiteral("fe80::1") << true << false;
        QTest::newRow("empty") << QStringLiteral("  ") << false << false;
        // Anything beyond a bare host is invalid: a scheme, path, user part or port.
        QTest::newRow("scheme") << QStringLiteral("http://evil") << false << false;
        QTest::newRow("path") << QStringLiteral("host/talk?x=1") << false << false;
        QTest::newRow("user") << QStringLiteral("user@host") << false << false;
        QTest::newRow("port") << QStringLiteral("host:80") << false << false;
        QTest::newRow("blank inside") << QStringLiteral("a b") << false << false;
        QTest::newRow("leading hyphen") << QStringLiteral("-host") << false << false;
        QTest::newRow("kana") << QStringLiteral("ホスト") << false << false;
        // A single 64-character label is rejected, one more than the 63 allowed for a DNS label.
        QTest::newRow("long label") << QString(64, QLatin1Char('a')) << false << false;
    }
    void hosts() {
        QFETCH(QString, host);
        QFETCH(bool, valid);
        QFETCH(bool, loopback);
        QCOMPARE(IsValidBouLinkHost(host), valid);
        QCOMPARE(IsLoopbackBouLinkHost(host), loopback);
    }

    void voiceIds_data() {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<bool>("valid");
        // An empty or blank voice ID is valid and means no voice is sent.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("blanks") << QStringLiteral("  ") << true;
        QTest::newRow("five digits") << QStringLiteral("70000") << true;
        // At most five ASCII digits are accepted, so 70000 passes although it exceeds 16 bits,
        // while 100000 and full-width digits fail.
        QTest::newRow("six digits") << QStringLiteral("100000") << false;
        QTest::newRow("sign") << QStringLiteral("-1") << false;
        QTest::newRow("parameter") << QStringLiteral("1&x") << false;
        QTest::newRow("full-width digit") << QStringLiteral("１") << false;
    }
    void voiceIds() {
        QFETCH(QString, voice);
        QFETCH(bool, valid);
        QCOMPARE(IsValidBouLinkVoiceId(voice), valid);
    }

    void archiveStart_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("loadedHost");
        QTest::addColumn<QString>("configuredHost");
        QTest::addColumn<bool>("allowed");
        // A loaded link to a loopback host is allowed whatever host is configured here.
        QTest::newRow("loopback name") << 0 << QStringLiteral("localhost") << QStringLiteral("speech-pc") << true;
        QTest::newRow("loopback address") << 1 << QStringLiteral("127.0.0.1") << QStringLiteral("speech-pc") << true;
        // The comparison with the configured host ignores case and surrounding blanks.
        QTest::newRow("the host set here") << 0 << QStringLiteral("Speech-PC ") << QStringLiteral("speech-pc") << true;
        QTest::newRow("another host") << 0 << QStringLiteral("192.168.1.9") << QStringLiteral("localhost") << false;
        QTest::newRow("another http host")
            << 1 << QStringLiteral("far.example") << QStringLiteral("localhost") << false;
        // An invalid host is refused even when it matches the configured host exactly.
        QTest::newRow("not a host") << 0 << QStringLiteral("a/b") << QStringLiteral("a/b") << false;
    }
    void archiveStart() {
        QFETCH(int, type);
        QFETCH(QString, loadedHost);
        QFETCH(QString, configuredHost);
        QFETCH(bool, allowed);
        TBouLinkConnection loaded, here;
        // Both sides share one link type, so only that type's host field takes part in the check.
        loaded.LinkType = here.LinkType = type;
        // The host of the other link type plays no part.
        (type == bllHttp ? loaded.LinkHost_HTTP : loaded.LinkHost) = loadedHost;
        (type == bllHttp ? here.LinkHost_HTTP : here.LinkHost) = configuredHost;
        (type == bllHttp ? loaded.LinkHost : loaded.LinkHost_HTTP) = QStringLiteral("elsewhere.example");
        // An empty refusal text means the start is allowed. Any other text is the reason it is
        // refused.
        const QString refusal = BouLinkArchiveStartRefusal(loaded, here);
        QCOMPARE(refusal.isEmpty(), allowed);
    }

    void settingFileNames_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("other extension") << "/a/b/x.txt"
                                         << "/a/b/x.BouLinkSetting";
        QTest::newRow("no extension") << "/a/b/x"
                                      << "/a/b/x.BouLinkSetting";
        QTest::newRow("already") << "/a/b/x.BouLinkSetting"
                                 << "/a/b/x.BouLinkSetting";
        // Only the last extension of the file name is replaced. A dot in a folder name is left
        // alone, and "x.v1.txt" keeps ".v1".
        QTest::newRow("dotted folder") << "/a/b.c/x"
                                       << "/a/b.c/x.BouLinkSetting";
        QTest::newRow("two dots") << "/a/x.v1.txt"
                                  << "/a/x.v1.BouLinkSetting";
    }
    void settingFileNames() {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(BouLinkSettingFileName(chosen), saved);
    }
};

// The tests run with no GUI. Including the .moc file is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestBouLinkRequests)
#include "test_bou_link_requests.moc"
