// The speech-link settings document: what is written, what is read back, and the older form.
#include "core/CaptureRecords.h"
#include "core/TSettingsDocument.h"
#include "extras/TBouLinkMessageBuilder.h"
#include "extras/TBouLinkSettingDocument.h"

#include <QFile>
#include <QTest>

namespace {
// Wraps a body in the XML declaration and root element with CRLF line ends, so a test supplies
// only the sections it needs.
QByteArray Document(const QString& body) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BouLinkSetting>\r\n") + body +
            QStringLiteral("</BouLinkSetting>\r\n"))
        .toUtf8();
}

// Collects the values of the used slots, up to ItemCount, in slot order.
QList<int> Values(const TBouLinkCoinsMessageItem& list) {
    QList<int> out;
    for (int i = 0; i < list.ItemCount; ++i)
        out << list.SendItem[std::size_t(i)].CoinsValue;
    return out;
}

// Builds values that differ from the defaults in every part. It serves both as data to write and
// as the values a failed read must leave untouched.
TBouLinkSettingValues Edited() {
    TBouLinkSettingValues v;
    v.Link = {bllHttp, QStringLiteral("70000"),     35,   QStringLiteral("speech-pc"),
              50002,   QStringLiteral("127.0.0.1"), 50081};
    v.BouLinkStatusEnabled = true;
    TBouLinkMessageSettings& s = v.Messages;
    // The text holds every XML-special character, so the writer must escape them and the reader
    // restore them.
    s.BonusStartMessage_Counter[3] = {true, QStringLiteral("四番<&>\"'")};
    // An enabled message with empty text must come back empty rather than replaced by a default.
    s.BonusEndMessage_UnReadchedThreshold = {true, QString()};
    s.GamesMessageBase = {true, QStringLiteral("[G]G")};
    // Cleared before filling, so only the three slots set below differ from an empty list.
    s.MessageItem_GamesCount = {};
    s.MessageItem_GamesCount.ItemCount = 3;
    s.MessageItem_GamesCount.SendItem[0] = {50, QStringLiteral("a")};
    // A slot with a value but no text must also survive the round trip.
    s.MessageItem_GamesCount.SendItem[1] = {777, QString()};
    s.MessageItem_GamesCount.SendItem[2] = {3000, QStringLiteral("c")};
    s.ArriveGamesMessage = {true, blgctAllStartGames, blagc500G, QStringLiteral("m")};
    s.RemainGamesMessage.RemainSend300G = true;
    s.RemainGamesMessage.LastSend_CountDown_ValueIndex = 2;
    s.RemainGamesMessage.RemainGamesValue = 1234;
    s.UpdateCoinsMessage[1] = {true, QStringLiteral("手持ち[C]")};
    s.MessageItem_Coin[2] = {};
    s.MessageItem_Coin[2].ItemCount = 1;
    s.MessageItem_Coin[2].SendItem[0] = {42, QStringLiteral("x")};
    s.UpdateLimitTotalCoinIn.CycleCountIndex = 0;
    s.UpdateLimitTotalCoinIn.LimitTotalCoinInCount = 12345;
    return v;
}
} // namespace

class TestBouLinkDocument : public QObject {
    Q_OBJECT
private slots:
    void roundTrip() {
        const TBouLinkSettingValues written = Edited();
        TBouLinkSettingValues read;
        // FromBytes returns true on success and fills read from the bytes ToBytes made.
        QVERIFY(TBouLinkSettingDocument::FromBytes(TBouLinkSettingDocument::ToBytes(written), read));
        QCOMPARE(read.Link, written.Link);
        QCOMPARE(read.BouLinkStatusEnabled, true);
        QVERIFY(read.Messages == written.Messages);
        // The window's initial settings come back as they were too.
        TBouLinkSettingValues initial;
        // Default values written and read back must equal a fresh default, so the read defaults do
        // not overwrite what the window starts with.
        QVERIFY(TBouLinkSettingDocument::FromBytes(TBouLinkSettingDocument::ToBytes({}), read));
        QVERIFY(read.Messages == initial.Messages);
    }

    void writtenShape() {
        const QByteArray bytes = TBouLinkSettingDocument::ToBytes(Edited());
        // The document must start exactly like this: CRLF line ends, two spaces per level, a
        // General section with SettingVersion 101, and then LinkType, which is written as 1 for
        // bllHttp.
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BouLinkSetting>\r\n"
                                 "  <General>\r\n    <General Name=\"SettingVersion\">101</General>\r\n"
                                 "  </General>\r\n  <BouyomiChanLink>\r\n"
                                 "    <BouyomiChanLink Name=\"LinkType\">1</BouyomiChanLink>\r\n"));
        // Reading the output through the generic TSettingsDocument checks the section and key
        // names and their order.
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(bytes));
        QCOMPARE(doc.keys(QStringLiteral("BonusStart")).mid(0, 3),
                 (QStringList{"Counter1SendEnabled", "Counter1SendMessage", "Counter2SendEnabled"}));
        QCOMPARE(doc.keys(QStringLiteral("BonusEnd")).last(), QStringLiteral("UnReadchedThresholdSendMessage"));
        // The games list writes its used slots, each coin list all fifty.
        QCOMPARE(doc.keys(QStringLiteral("GamesMessage")),
                 (QStringList{"SendEnabled", "SendMessage", "ItemCount", "MessageItem0_Games", "MessageItem0_Text",
                              "MessageItem1_Games", "MessageItem1_Text", "MessageItem2_Games", "MessageItem2_Text"}));
        // Three keys plus a value and text pair for each of the fifty slots. Slot 1 of this unused
        // list reads 99999999, the value of an unused slot.
        QCOMPARE(doc.keys(QStringLiteral("NowContinuousCoin")).size(), 3 + 2 * 50);
        QCOMPARE(doc.readInteger(QStringLiteral("NowContinuousCoin"), QStringLiteral("MessageItem1_Coins"), 0),
                 99999999);
        // Booleans are written as the word True.
        QCOMPARE(doc.readString(QStringLiteral("BouyomiChanLink"), QStringLiteral("BouLinkStatusEnabled")),
                 QStringLiteral("True"));
    }

    // A document of the root alone takes the reader's defaults; without a version it is of the
    // older form, whose coin lists are the ten switched-on thresholds.
    void onlyTheRoot() {
        // Starting from the edited values shows that the reader replaces every field with its
        // default rather than keeping what was there.
        TBouLinkSettingValues v = Edited();
        QVERIFY(TBouLinkSettingDocument::FromBytes(Document(QString()), v));
        QCOMPARE(v.Link, TBouLinkConnection{});
        QCOMPARE(v.BouLinkStatusEnabled, false);
        QCOMPARE(v.Messages.MessageItem_GamesCount.ItemCount, 0);
        // Without a version, list 0 takes ten thresholds from 1008 in steps of 1000, list 1 starts
        // at 1007 and list 2 ends at 10006. The slot after the ten holds 99999999.
        QCOMPARE(Values(v.Messages.MessageItem_Coin[0]),
                 (QList<int>{1008, 2008, 3008, 4008, 5008, 6008, 7008, 8008, 9008, 10008}));
        QCOMPARE(Values(v.Messages.MessageItem_Coin[1]).first(), 1007);
        QCOMPARE(Values(v.Messages.MessageItem_Coin[2]).last(), 10006);
        QCOMPARE(v.Messages.MessageItem_Coin[0].SendItem[10].CoinsValue, 99999999);
        // Three read defaults differ from the window's initial texts.
        QCOMPARE(v.Messages.BonusStartMessage_PayoutCheck.SendMessage,
                 QStringLiteral("ボ'ーナス/スタ'ートです。条件判断を開始しました。"));
        QCOMPARE(v.Messages.BonusEndMessage_UnReadchedThreshold.SendMessage,
                 QStringLiteral("ボ'ーナス終了しました。条件に達しませんでした。"));
        QCOMPARE(v.Messages.UpdateCoinsMessage[1].UpdateCoinsSendBaseMessage,
                 QStringLiteral("手持ち枚数が[C]枚を超えました。"));
        // A cycle of 1 and a limit of 30000 are among the reader's defaults.
        QCOMPARE(v.Messages.ArriveGamesMessage.SendCycle, 1);
        QCOMPARE(v.Messages.UpdateLimitTotalCoinIn.LimitTotalCoinInCount, 30000);
    }

    void olderForms_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QList<int>>("highest");
        QTest::addColumn<QString>("highestMessage");
        // Version 100 reads the old switches, so the first threshold (1008) is dropped and nine
        // remain. The message is read from the same section.
        QTest::newRow("version 100, first switch off")
            << "<General><General Name=\"SettingVersion\">100</General></General>"
               "<HighestTotalCoin><HighestTotalCoin Name=\"SendTiming1\">False</HighestTotalCoin>"
               "<HighestTotalCoin Name=\"SendMessage\">old</HighestTotalCoin></HighestTotalCoin>"
            << QList<int>{2008, 3008, 4008, 5008, 6008, 7008, 8008, 9008, 10008} << "old";
        // With no version and both sections present, BestTotalCoin is read, so the third threshold
        // (3008) is dropped and the second kept. BestTotalCoin holds no message here, so the
        // default text is used.
        QTest::newRow("BestTotalCoin is preferred")
            << "<HighestTotalCoin><HighestTotalCoin Name=\"SendTiming2\">False</HighestTotalCoin></HighestTotalCoin>"
               "<BestTotalCoin><BestTotalCoin Name=\"SendTiming3\">False</BestTotalCoin></BestTotalCoin>"
            << QList<int>{1008, 2008, 4008, 5008, 6008, 7008, 8008, 9008, 10008} << "最高差枚数が[C]枚を超えました。";
        // Version 101 reads the slots directly. ItemCount 60 is cut to the fifty slots, slot 0 is
        // 5, and the other 49 are unused.
        QTest::newRow("version 101, ItemCount 60 is 50")
            << "<General><General Name=\"SettingVersion\">101</General></General>"
               "<HighestTotalCoin><HighestTotalCoin Name=\"ItemCount\">60</HighestTotalCoin>"
               "<HighestTotalCoin Name=\"MessageItem0_Coins\">5</HighestTotalCoin></HighestTotalCoin>"
            << (QList<int>{5} + QList<int>(49, 99999999)) << "最高差枚数が[C]枚を超えました。";
    }
    void olderForms() {
        QFETCH(QString, body);
        QFETCH(QList<int>, highest);
        QFETCH(QString, highestMessage);
        TBouLinkSettingValues v;
        QVERIFY(TBouLinkSettingDocument::FromBytes(Document(body), v));
        QCOMPARE(Values(v.Messages.MessageItem_Coin[0]), highest);
        QCOMPARE(v.Messages.UpdateCoinsMessage[0].UpdateCoinsSendBaseMessage, highestMessage);
    }

    // Values the page's controls cannot hold are brought into their ranges; a voice ID that is
    // no number of up to five digits is not taken.
    void linkValuesInRange() {
        // Each value lies outside its control's range: LinkType 7 comes back as 1, Volume 250 as
        // 100, port 80 as 49152 and CountType 5 as 1.
        const QByteArray bytes =
            Document(QStringLiteral("<BouyomiChanLink><BouyomiChanLink Name=\"LinkType\">7</BouyomiChanLink>"
                                    "<BouyomiChanLink Name=\"VoiceID\">1&amp;volume=0</BouyomiChanLink>"
                                    "<BouyomiChanLink Name=\"Volume\">250</BouyomiChanLink>"
                                    "<BouyomiChanLink Name=\"LinkPort\">80</BouyomiChanLink></BouyomiChanLink>"
                                    "<ArriveGames><ArriveGames Name=\"CountType\">5</ArriveGames></ArriveGames>"
                                    "<GamesMessage><GamesMessage Name=\"ItemCount\">2</GamesMessage>"
                                    "<GamesMessage Name=\"MessageItem1_Games\">0</GamesMessage>"
                                    "<GamesMessage Name=\"MessageItem3_Games\">40</GamesMessage></GamesMessage>"));
        TBouLinkSettingValues v;
        QVERIFY(TBouLinkSettingDocument::FromBytes(bytes, v));
        QCOMPARE(v.Link.LinkType, 1);
        // The escaped text reads back as 1&volume=0, which is not a number of up to five digits,
        // so the voice ID is left empty.
        QVERIFY(v.Link.VoiceID.isEmpty());
        QCOMPARE(v.Link.Volume, 100);
        QCOMPARE(v.Link.LinkPort, 49152);
        QCOMPARE(v.Messages.ArriveGamesMessage.CountType, 1);
        // Slots are read as stored, used or not.
        QCOMPARE(v.Messages.MessageItem_GamesCount.ItemCount, 2);
        QCOMPARE(v.Messages.MessageItem_GamesCount.SendItem[1].GamesValue, 99999999);
        QCOMPARE(v.Messages.MessageItem_GamesCount.SendItem[3].GamesValue, 40);
    }

    // Counts at the ends of the 32-bit range (a settings file or the archive part BouLink.data,
    // both read here) are brought into the ranges of their number boxes and choices, and the
    // announcements of remaining games and the coin-in limit count with them from the next game
    // and coin on.
    void hostileCountsComeBackInTheControlsRanges_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QList<int>>("read"); // remaining games, count-down index, cycle index, limit, notice
        QTest::addColumn<QList<int>>("games");
        QTest::addColumn<QList<int>>("coinIn");
        QTest::addColumn<QStringList>("spoken");
        // Stored -2^31 and 2^31-1 alternately.
        QTest::newRow("lowest") << "hostile_low.BouLinkSetting" << QList<int>{50, 2, 0, 1000, 100}
                                << QList<int>{47, 48, 49, 50} << QList<int>{899, 900, 1000, 1001}
                                << QStringList{"3",
                                               "2",
                                               "1",
                                               "このゲームが最終ゲームです。",
                                               "残り100枚です。",
                                               "投入枚数が1000枚を超えました。",
                                               "投入枚数が規定枚数になりました。",
                                               "規定枚数をオーバーしました。"};
        // Each list of games and coin-in counts is chosen to cross the read limits one step at a
        // time. The spoken list gives the texts those calls must queue, in order.
        QTest::newRow("highest") << "hostile_high.BouLinkSetting" << QList<int>{100000, 0, 1, 99999, 10}
                                 << QList<int>{99950, 99990, 100000} << QList<int>{99988, 99989, 99999}
                                 << QStringList{"残り50ゲームです。",
                                                "10",
                                                "このゲームが最終ゲームです。",
                                                "投入枚数が99000枚を超えました。",
                                                "残り10枚です。",
                                                "投入枚数が規定枚数になりました。"};
    }
    void hostileCountsComeBackInTheControlsRanges() {
        QFETCH(QString, fixture);
        QFETCH(QList<int>, read);
        QFETCH(QList<int>, games);
        QFETCH(QList<int>, coinIn);
        QFETCH(QStringList, spoken);
        // PC_TEST_DATA_DIR supplies the folder of the test's data files.
        QFile file(QStringLiteral(PC_TEST_DATA_DIR "/extras/") + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        TBouLinkSettingValues v;
        QVERIFY(TBouLinkSettingDocument::FromBytes(file.readAll(), v));
        const TBouLinkRemainGames& r = v.Messages.RemainGamesMessage;
        const TBouLinkUpdateTotalCoinIn& c = v.Messages.UpdateLimitTotalCoinIn;
        QCOMPARE((QList<int>{r.RemainGamesValue, r.LastSend_CountDown_ValueIndex, c.CycleCountIndex,
                             c.LimitTotalCoinInCount, c.LimitNoticePeriodCount}),
                 read);

        // The builder gets the settings just read and a sink that collects every text. All games
        // calls are made before the coin-in calls, which fixes the order of spoken.
        TBouLinkMessageBuilder builder;
        QStringList queued;
        builder.SetSink([&queued](const QString& t) { queued << t; });
        builder.Settings() = v.Messages;
        for (int g : games) {
            // TGamesValue is zero-initialised, so only the total game count moves.
            TGamesValue now{};
            now.Total_TotalGames = g;
            builder.BouLink_GamesMessage(now);
        }
        for (int in : coinIn)
            builder.BouLink_UpdateCoinCount_TotalCoinIn(in);
        QCOMPARE(queued, spoken);
    }

    void brokenDocumentChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The first 700 bytes of a valid document end in the middle of the XML.
        QTest::newRow("truncated") << TBouLinkSettingDocument::ToBytes({}).left(700);
        QTest::newRow("not xml") << QByteArray("BouLinkStatusEnabled=True");
    }
    void brokenDocumentChangesNothing() {
        QFETCH(QByteArray, bytes);
        TBouLinkSettingValues v = Edited();
        QString why;
        // A failed read returns false, gives a reason through the optional pointer and must leave
        // every value as it was.
        QVERIFY(!TBouLinkSettingDocument::FromBytes(bytes, v, &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(v.Link, Edited().Link);
        QVERIFY(v.Messages == Edited().Messages);
    }
};

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestBouLinkDocument)
#include "test_bou_link_document.moc"
