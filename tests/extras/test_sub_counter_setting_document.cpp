// The sub-counter settings document and the counters' status text: what is written, what is read
// back, what a damaged one does, and the rules of the settings window's lists.
#include "extras/TSubCounterSettingDocument.h"

#include <QTest>

namespace {
// Wraps a body in the XML declaration and the SubCounterSetting root, with CRLF line ends, as
// UTF-8, so tests can feed hand-built documents to FromBytes.
QByteArray SubCounterDocument(const QString& body) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SubCounterSetting>\r\n") + body +
            QStringLiteral("</SubCounterSetting>\r\n"))
        .toUtf8();
}

// One key of a section as the documents hold it.
QString KeyLine(const QString& section, const QString& name, const QString& value) {
    // For example, section SE_Setting, name X and value True give the line with four spaces,
    // <SE_Setting Name="X">True</SE_Setting> and CRLF; the element is named after its section, not
    // after the key.
    return QStringLiteral("    <%1 Name=\"%2\">%3</%1>\r\n").arg(section, name, value);
}

QString Section(const QString& section, const QList<std::pair<QString, QString>>& keys) {
    // Two-space open and close tags around the key lines in the given order; the order matters
    // because tests compare text with contains and startsWith.
    QString out = QStringLiteral("  <%1>\r\n").arg(section);
    for (const auto& [name, value] : keys)
        out += KeyLine(section, name, value);
    return out + QStringLiteral("  </%1>\r\n").arg(section);
}

TSubCounterSettingValues EditedSubCounterSetting() {
    // Starts from defaults and changes values in every section, so a round trip that drops or
    // swaps a field fails Same().
    TSubCounterSettingValues v;
    v.SE = {true, false};
    // Keys[0] is written as SubCounter1UpKey 2 and SubCounter1DownKey 3, Keys[7] as SubCounter8,
    // and Keys[8] as the SubCounterSelected keys.
    v.Keys.Keys[0] = {2, 3};
    v.Keys.Keys[7] = {36, 11};
    v.Keys.Keys[8] = {1, 0};
    // Fields are UseGamePad, GamePadID, UsePOV and the up and down button indexes. Passing them
    // through KeepGamePadAssignInRange also fills the button bits, as reading does.
    v.GamePad = KeepGamePadAssignInRange({true, 1, true, 4, 7});
    TSubCounterSetting_NEW_v2& c = v.Counters[2];
    // The markup characters check escaping: they are written as &lt;&amp;&gt;.
    c.CounterCaption = QStringLiteral("チェリー<&>");
    c.CounterTriggerType = scttAutoCountDown;
    c.CounterRatioCalcBaseType = scrcbtModeREGTotal;
    c.Manual_EnableMinusValue = true;
    // One value for all three sizes, because reading sets all three from
    // AutoCountDown_TriggerValue; different values would not survive the round trip.
    c.PayoutCount_TriggerValue = c.AutoCountUp_TriggerValue = c.AutoCountDown_TriggerValue = 15;
    c.PayoutCount_ExceptBonusMode_REG = true;
    c.PayoutCount_ExceptBonusMode_OPT = true;
    c.AutoCountUp_NoReWrite = true;
    c.AutoCountUp_MaxValue = 99;
    c.AutoCountUp_MaxToReset = true;
    c.AutoCountDown_NoReWrite = true;
    c.AutoCountDown_StartValue = 32;
    c.AutoCountDown_CountStartInNextGame = true;
    c.SE_Enable_Start = c.SE_Enable_ValueIncDec = c.SE_Enable_EndClear = true;
    TSubCounterSetting_NEW_v2& p = v.Counters[6];
    p.CounterTriggerType = scttPointMagSum;
    p.CounterValueSum_CalcTargetCounter[1] = true;
    // -10 and 10 are the ends of the range reading keeps, since -20 comes back as -10.
    p.PointMagSum_CounterPointMag = {-10, 3, 0, 0, 10, 0, 0, 1};
    v.Counters[5].Manual_EnableMinusValue = true; // so that it may hold -40
    // 9999 is the largest value a counter may hold.
    v.Status[0] = {12, true};
    v.Status[5] = {-40, false};
    v.Status[7] = {9999, true};
    return v;
}

// Compares every setting field written to the document, arrays included.
bool SameCounter(const TSubCounterSetting_NEW_v2& a, const TSubCounterSetting_NEW_v2& b) {
    return a.CounterCaption == b.CounterCaption && a.CounterTriggerType == b.CounterTriggerType &&
           a.CounterRatioCalcBaseType == b.CounterRatioCalcBaseType &&
           a.Manual_EnableMinusValue == b.Manual_EnableMinusValue &&
           a.PayoutCount_TriggerValue == b.PayoutCount_TriggerValue &&
           a.PayoutCount_ExceptBonusMode_BIG == b.PayoutCount_ExceptBonusMode_BIG &&
           a.PayoutCount_ExceptBonusMode_REG == b.PayoutCount_ExceptBonusMode_REG &&
           a.PayoutCount_ExceptBonusMode_ART == b.PayoutCount_ExceptBonusMode_ART &&
           a.PayoutCount_ExceptBonusMode_OPT == b.PayoutCount_ExceptBonusMode_OPT &&
           a.AutoCountUp_TriggerValue == b.AutoCountUp_TriggerValue &&
           a.AutoCountUp_NoReWrite == b.AutoCountUp_NoReWrite && a.AutoCountUp_MaxValue == b.AutoCountUp_MaxValue &&
           a.AutoCountUp_MaxToReset == b.AutoCountUp_MaxToReset &&
           a.AutoCountDown_TriggerValue == b.AutoCountDown_TriggerValue &&
           a.AutoCountDown_NoReWrite == b.AutoCountDown_NoReWrite &&
           a.AutoCountDown_StartValue == b.AutoCountDown_StartValue &&
           a.AutoCountDown_CountStartInNextGame == b.AutoCountDown_CountStartInNextGame &&
           a.CounterValueSum_CalcTargetCounter == b.CounterValueSum_CalcTargetCounter &&
           a.PointMagSum_CounterPointMag == b.PointMagSum_CounterPointMag && a.SE_Enable_Start == b.SE_Enable_Start &&
           a.SE_Enable_ValueIncDec == b.SE_Enable_ValueIncDec && a.SE_Enable_EndClear == b.SE_Enable_EndClear;
}

bool Same(const TSubCounterSettingValues& a, const TSubCounterSettingValues& b) {
    if (a.SE.SE_Enabled_CursorMove != b.SE.SE_Enabled_CursorMove ||
        a.SE.SE_Enabled_SubCounterClicked != b.SE.SE_Enabled_SubCounterClicked)
        return false;
    // The loop includes index kSubCounterCount, the entry these tests use for the selected-counter
    // keys.
    for (int e = 0; e <= kSubCounterCount; ++e)
        if (a.Keys.Keys[std::size_t(e)].Up != b.Keys.Keys[std::size_t(e)].Up ||
            a.Keys.Keys[std::size_t(e)].Down != b.Keys.Keys[std::size_t(e)].Down)
            return false;
    const TGamePadAssign &p = a.GamePad, &q = b.GamePad;
    if (p.UseGamePad != q.UseGamePad || p.GamePadID != q.GamePadID || p.UsePOV != q.UsePOV ||
        p.ButtonCountUpIndex != q.ButtonCountUpIndex || p.ButtonCountDownIndex != q.ButtonCountDownIndex ||
        p.ButtonCountUpBit != q.ButtonCountUpBit || p.ButtonCountDownBit != q.ButtonCountDownBit)
        return false;
    for (int i = 0; i < kSubCounterCount; ++i) {
        if (!SameCounter(a.Counters[std::size_t(i)], b.Counters[std::size_t(i)]))
            return false;
        if (a.Status[std::size_t(i)].CounterValue != b.Status[std::size_t(i)].CounterValue ||
            a.Status[std::size_t(i)].AutoCountEnabled != b.Status[std::size_t(i)].AutoCountEnabled)
            return false;
    }
    return true;
}

using TStatus = std::array<TSubCounterStatus, kSubCounterCount>;
} // namespace

class TestSubCounterSettingDocument : public QObject {
    Q_OBJECT
private slots:
    void theDocumentIsWrittenKeyByKey() {
        // The edited setting is written and checked as text: the head exactly, the rest in pieces.
        const QString text = QString::fromUtf8(TSubCounterSettingDocument::ToBytes(EditedSubCounterSetting()));
        const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SubCounterSetting>\r\n") +
                             Section(QStringLiteral("SE_Setting"),
                                     {{"Enabled_CursorMove", "True"}, {"Enabled_SubCounterClicked", "False"}}) +
                             QStringLiteral("  <KeyAssign_Keyboard>\r\n") +
                             KeyLine(QStringLiteral("KeyAssign_Keyboard"), QStringLiteral("SubCounter1UpKey"), "2") +
                             KeyLine(QStringLiteral("KeyAssign_Keyboard"), QStringLiteral("SubCounter1DownKey"), "3") +
                             KeyLine(QStringLiteral("KeyAssign_Keyboard"), QStringLiteral("SubCounter2UpKey"), "0");
        // On failure the message shows the first 600 characters of what was written.
        QVERIFY2(text.startsWith(head), qPrintable(text.left(600)));
        QVERIFY(text.contains(
            KeyLine(QStringLiteral("KeyAssign_Keyboard"), QStringLiteral("SubCounter8DownKey"), "11") +
            KeyLine(QStringLiteral("KeyAssign_Keyboard"), QStringLiteral("SubCounterSelectedUpKey"), "1") +
            KeyLine(QStringLiteral("KeyAssign_Keyboard"), QStringLiteral("SubCounterSelectedDownKey"), "0") +
            QStringLiteral("  </KeyAssign_Keyboard>\r\n") +
            Section(QStringLiteral("KeyAssign_GamePad"), {{"UseGamePad", "True"},
                                                          {"GamePadID", "1"},
                                                          {"UsePOV", "True"},
                                                          {"CountUpButton", "4"},
                                                          {"CountDownButton", "7"}})));
        // Enumerations are written as numbers (the trigger type as 3, the ratio base as 7), flags
        // as True or False, and the payout size under the key PayoutCount_TriggerCount.
        QList<std::pair<QString, QString>> third = {{"Caption", "チェリー&lt;&amp;&gt;"},
                                                    {"TriggerType", "3"},
                                                    {"RatioCalcBaseType", "7"},
                                                    {"Manual_EnableMinusValue", "True"},
                                                    {"PayoutCount_TriggerCount", "15"},
                                                    {"PayoutCount_ExceptBonusMode_BIG", "False"},
                                                    {"PayoutCount_ExceptBonusMode_REG", "True"},
                                                    {"PayoutCount_ExceptBonusMode_ART", "False"},
                                                    {"PayoutCount_ExceptBonusMode_OPT", "True"},
                                                    {"AutoCountUp_TriggerValue", "15"},
                                                    {"AutoCountUp_NoReWrite", "True"},
                                                    {"AutoCountUp_MaxValue", "99"},
                                                    {"AutoCountUp_MaxToReset", "True"},
                                                    {"AutoCountDown_TriggerValue", "15"},
                                                    {"AutoCountDown_NoReWrite", "True"},
                                                    {"AutoCountDown_StartValue", "32"},
                                                    {"AutoCountDown_CountStartInNextGame", "True"}};
        // For each counter in turn its target flag and its point magnification are written as a
        // pair.
        for (int j = 1; j <= kSubCounterCount; ++j)
            third << std::pair<QString, QString>{QStringLiteral("CalcTargetCounter%1").arg(j), "False"}
                  << std::pair<QString, QString>{QStringLiteral("CounterPointMag%1").arg(j), "0"};
        third << std::pair<QString, QString>{"SE_Enable_Start", "True"}
              << std::pair<QString, QString>{"SE_Enable_ValueIncDec", "True"}
              << std::pair<QString, QString>{"SE_Enable_EndClear", "True"};
        QVERIFY(text.contains(Section(QStringLiteral("SubCounter3Setting"), third)));
        QVERIFY(
            text.contains(KeyLine(QStringLiteral("SubCounter7Setting"), QStringLiteral("CounterPointMag1"), "-10")));
        // The status section comes last, counter 8 value and running flag just before the closing
        // tags.
        QVERIFY(text.endsWith(
            KeyLine(QStringLiteral("SubCounterStatus"), QStringLiteral("SubCounter8Value"), "9999") +
            KeyLine(QStringLiteral("SubCounterStatus"), QStringLiteral("SubCounter8AutoCountEnabled"), "True") +
            QStringLiteral("  </SubCounterStatus>\r\n</SubCounterSetting>\r\n")));
        // The sections in the document's order.
        const QStringList order = {"<SE_Setting>",         "<KeyAssign_Keyboard>", "<KeyAssign_GamePad>",
                                   "<SubCounter1Setting>", "<SubCounter8Setting>", "<SubCounterStatus>"};
        // Each section must start after the previous one; indexOf gives -1 for a missing section,
        // which fails next > at.
        int at = 0;
        for (const QString& s : order) {
            const int next = int(text.indexOf(s));
            QVERIFY2(next > at, qPrintable(s));
            at = next;
        }
    }

    void whatIsWrittenIsReadBack() {
        const TSubCounterSettingValues written = EditedSubCounterSetting();
        TSubCounterSettingValues read;
        // ToBytes then FromBytes must give back every field that was written.
        QVERIFY(TSubCounterSettingDocument::FromBytes(TSubCounterSettingDocument::ToBytes(written), read));
        QVERIFY(Same(read, written));
        // Defaults too.
        TSubCounterSettingValues defaults;
        // read is filled with edited values first, so passing proves every field is overwritten by
        // defaults, not left over.
        QVERIFY(TSubCounterSettingDocument::FromBytes(TSubCounterSettingDocument::ToBytes(TSubCounterSettingValues()),
                                                      read = EditedSubCounterSetting()));
        QVERIFY(Same(read, defaults));
    }

    void missingAndUnreadableKeysTakeTheirDefaults() {
        TSubCounterSettingValues v = EditedSubCounterSetting();
        // Unreadable values and absent keys take defaults, even though v started with edited
        // values: reading replaces the whole value rather than merging into it.
        QVERIFY(TSubCounterSettingDocument::FromBytes(
            SubCounterDocument(Section(QStringLiteral("SubCounter2Setting"), {{"TriggerType", "zwei"},
                                                                              {"AutoCountUp_MaxValue", "20"},
                                                                              {"Manual_EnableMinusValue", "true"},
                                                                              {"SE_Enable_Start", "1"}}) +
                               Section(QStringLiteral("KeyAssign_GamePad"), {{"CountUpButton", "3"}})),
            v));
        QVERIFY(Same(
            [] {
                TSubCounterSettingValues d;
                d.Counters[1].AutoCountUp_MaxValue = 20;
                d.Counters[1].Manual_EnableMinusValue = true;
                // Only CountUpButton 3 was given; the other game pad fields take the defaults
                // shown here.
                d.GamePad = KeepGamePadAssignInRange({false, 0, false, 3, 1});
                return d;
            }(),
            v));
        QCOMPARE(v.Counters[4].CounterCaption, QStringLiteral("項目5"));
        // The selected-counter keys default to 11 up and 36 down.
        QCOMPARE(v.Keys.Keys[8].Up, 11);
        QCOMPARE(v.Keys.Keys[8].Down, 36);
        // The bit is derived from the index: index 3 gives 1 << 3 = 8, and index 7 gives 128.
        QCOMPARE(v.GamePad.ButtonCountUpBit, 8u);
    }

    void valuesTheWindowCannotShowComeBackInRange_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("read");
        // field: 0 trigger type, 1 ratio base, 2 limit, 3 start value, 4 magnification 5
        QTest::newRow("trigger type") << "TriggerType"
                                      << "9" << 0 << 0;
        QTest::newRow("negative trigger") << "TriggerType"
                                          << "-1" << 0 << 0;
        QTest::newRow("ratio base") << "RatioCalcBaseType"
                                    << "12" << 1 << 0;
        QTest::newRow("normal-mode base kept") << "RatioCalcBaseType"
                                               << "5" << 1 << 5;
        // The limit is held between 2 and 100: 1 reads as 2 and 500 as 100.
        QTest::newRow("limit low") << "AutoCountUp_MaxValue"
                                   << "1" << 2 << 2;
        QTest::newRow("limit high") << "AutoCountUp_MaxValue"
                                    << "500" << 2 << 100;
        // A start value of 0 reads as 2, and magnification -20 as -10.
        QTest::newRow("start value") << "AutoCountDown_StartValue"
                                     << "0" << 3 << 2;
        QTest::newRow("magnification") << "CounterPointMag5"
                                       << "-20" << 4 << -10;
    }
    void valuesTheWindowCannotShowComeBackInRange() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, field);
        QFETCH(int, read);
        TSubCounterSettingValues v;
        QVERIFY(TSubCounterSettingDocument::FromBytes(
            SubCounterDocument(Section(QStringLiteral("SubCounter4Setting"), {{key, stored}})), v));
        const TSubCounterSetting_NEW_v2& c = v.Counters[3];
        const int got = field == 0   ? int(c.CounterTriggerType)
                        : field == 1 ? int(c.CounterRatioCalcBaseType)
                        : field == 2 ? c.AutoCountUp_MaxValue
                        : field == 3 ? c.AutoCountDown_StartValue
                                     : c.PointMagSum_CounterPointMag[4];
        QCOMPARE(got, read);
    }

    void theThreePayoutSizesComeBackAsTheCountDownSize() {
        // All three sizes are read from AutoCountDown_TriggerValue, whatever the other two keys
        // hold.
        TSubCounterSettingValues v;
        QVERIFY(TSubCounterSettingDocument::FromBytes(
            SubCounterDocument(Section(QStringLiteral("SubCounter2Setting"), {{"PayoutCount_TriggerCount", "30"},
                                                                              {"AutoCountUp_TriggerValue", "30"},
                                                                              {"AutoCountDown_TriggerValue", "30"}}) +
                               Section(QStringLiteral("SubCounter3Setting"), {{"PayoutCount_TriggerCount", "3"},
                                                                              {"AutoCountUp_TriggerValue", "8"},
                                                                              {"AutoCountDown_TriggerValue", "12"}})),
            v));
        // 30 is above the largest size, so all three read as 18.
        QCOMPARE(v.Counters[1].PayoutCount_TriggerValue, 18);
        QCOMPARE(v.Counters[1].AutoCountUp_TriggerValue, 18);
        QCOMPARE(v.Counters[1].AutoCountDown_TriggerValue, 18);
        // Counter 3's own payout 3 and count-up 8 are replaced by its count-down size 12.
        QCOMPARE(v.Counters[2].PayoutCount_TriggerValue, 12);
        QCOMPARE(v.Counters[2].AutoCountUp_TriggerValue, 12);
    }

    void keysAndCaptionsOutsideTheListsAreNotTaken() {
        TSubCounterSettingValues v;
        QVERIFY(TSubCounterSettingDocument::FromBytes(
            SubCounterDocument(
                Section(QStringLiteral("KeyAssign_Keyboard"),
                        {{"SubCounter1UpKey", "37"}, {"SubCounter1DownKey", "-3"}, {"SubCounterSelectedUpKey", "36"}}) +
                Section(QStringLiteral("KeyAssign_GamePad"), {{"GamePadID", "5"}, {"CountDownButton", "12"}}) +
                Section(QStringLiteral("SubCounter1Setting"), {{"Caption", QString(40, QChar(u'あ'))}})),
            v));
        // Key 37 and key -3 fall outside the list and read as 0; 36 is the last key taken.
        QCOMPARE(v.Keys.Keys[0].Up, 0);
        QCOMPARE(v.Keys.Keys[0].Down, 0);
        QCOMPARE(v.Keys.Keys[8].Up, 36);
        // Game pad 5 reads as 1, and button 12 as index 7 with bit 128.
        QCOMPARE(v.GamePad.GamePadID, 1);
        QCOMPARE(v.GamePad.ButtonCountDownIndex, 7);
        QCOMPARE(v.GamePad.ButtonCountDownBit, 128u);
        // A 40-character caption is cut to its first 32 characters.
        QCOMPARE(v.Counters[0].CounterCaption, QString(32, QChar(u'あ')));
    }

    void aDamagedDocumentChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // A document cut after 900 bytes is no longer complete XML.
        QTest::newRow("cut off") << TSubCounterSettingDocument::ToBytes(EditedSubCounterSetting()).left(900);
        QTest::newRow("not xml") << QByteArray("SubCounter1Value=3\r\n");
        QTest::newRow("binary") << QByteArray("PK\x03\x04\x00\x01\xff\xfe", 8);
    }
    void aDamagedDocumentChangesNothing() {
        QFETCH(QByteArray, bytes);
        TSubCounterSettingValues v = EditedSubCounterSetting();
        QString why;
        // A failed read returns false, fills the reason and leaves v as it was, so reading into a
        // live value is all or nothing.
        QVERIFY(!TSubCounterSettingDocument::FromBytes(bytes, v, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(Same(v, EditedSubCounterSetting()));
    }

    void theStatusTextHasSixteenLines() {
        // Counters not set here hold 0 and false.
        TStatus status{};
        status[0] = {12, true};
        status[2] = {-5, false};
        status[7] = {9999, true};
        // The text begins with these three bytes before the first line.
        QByteArray expected("\xEF\xBB\xBF");
        for (int n = 1; n <= 8; ++n) {
            const TSubCounterStatus& s = status[std::size_t(n - 1)];
            // Two CRLF lines per counter, 16 for eight counters; a running flag is written as -1,
            // a stopped one as 0.
            expected += QStringLiteral("SubCounter%1Value=%2\r\nSubCounter%1AutoCountEnabled=%3\r\n")
                            .arg(n)
                            .arg(s.CounterValue)
                            .arg(s.AutoCountEnabled ? "-1" : "0")
                            .toUtf8();
        }
        // Written text and expected bytes must match exactly, including the lead bytes.
        QCOMPARE(SubCounterStatusText(status), expected);
        QVERIFY(expected.startsWith("\xEF\xBB\xBFSubCounter1Value=12\r\nSubCounter1AutoCountEnabled=-1\r\n"));
        TStatus read{};
        // Reading the text back gives every value and flag that was written.
        QVERIFY(ReadSubCounterStatusText(expected, read));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(read[std::size_t(i)].CounterValue, status[std::size_t(i)].CounterValue);
            QCOMPARE(read[std::size_t(i)].AutoCountEnabled, status[std::size_t(i)].AutoCountEnabled);
        }
    }

    void statusLinesAreReadInAnyOrderAndCase() {
        TStatus status{};
        status[1] = {7, true};
        // Names match in any case and order, LF and CRLF ends both work, an unknown name and blank
        // lines are skipped, and True or 7 count as running while False does not.
        QVERIFY(ReadSubCounterStatusText("subcounter5autocountenabled=True\nSUBCOUNTER3VALUE=5\n"
                                         "SubCounter4AutoCountEnabled=7\r\nSubCounter6AutoCountEnabled=False\r\n"
                                         "SubCounter1Value=\r\nOther=x\r\n\r\n",
                                         status));
        // Counters absent from the text are reset, so counter 2's 7 and true become 0 and false;
        // an empty value reads as 0.
        const QList<std::pair<int, bool>> expected = {{0, false}, {0, false}, {5, false}, {0, true},
                                                      {0, true},  {0, false}, {0, false}, {0, false}};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(status[std::size_t(i)].CounterValue, expected[i].first);
            QCOMPARE(status[std::size_t(i)].AutoCountEnabled, expected[i].second);
        }
    }

    void aDamagedStatusTextChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("value no number") << QByteArray("SubCounter1Value=12a\r\n");
        // yes is rejected here, although 7 counts as running.
        QTest::newRow("flag no flag") << QByteArray("SubCounter2AutoCountEnabled=yes\r\n");
        // A line without = fails the whole read, even after a good line.
        QTest::newRow("no name=value") << QByteArray("SubCounter1Value=3\r\ngarbage\r\n");
        QTest::newRow("not utf-8") << QByteArray("SubCounter1Value=3\r\n\xff\xfe\x80\r\n");
    }
    void aDamagedStatusTextChangesNothing() {
        QFETCH(QByteArray, bytes);
        TStatus status{};
        status[0] = {4, true};
        QString why;
        // Failure leaves every counter as it was, here counter 1's 4 and true.
        QVERIFY(!ReadSubCounterStatusText(bytes, status, &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(status[0].CounterValue, 4);
        QVERIFY(status[0].AutoCountEnabled);
    }

    void theRatioListStandsForTheModeTotalsByMeaning() {
        // The window's list has eight entries in this order, and entry and base map both ways.
        const QList<std::pair<QString, TSubCounterRatioCalcBaseType>> list = {{"使用しない", scrcbtNone},
                                                                              {"累計スタート数", scrcbtAllStartGames},
                                                                              {"総ゲーム数", scrcbtTotalGames},
                                                                              {"ゲーム数１累計", scrcbtGames1stTotal},
                                                                              {"ゲーム数２累計", scrcbtGames2ndTotal},
                                                                              {"BIG中ゲーム数", scrcbtModeBIGTotal},
                                                                              {"REG中ゲーム数", scrcbtModeREGTotal},
                                                                              {"AT/ART中ゲーム数", scrcbtModeARTTotal}};
        QCOMPARE(int(list.size()), kSubCounterRatioBaseEntries);
        for (int e = 0; e < kSubCounterRatioBaseEntries; ++e) {
            QCOMPARE(SubCounterRatioBaseEntryText(e), list[e].first);
            QCOMPARE(SubCounterRatioBaseOfEntry(e, scrcbtNone), list[e].second);
            QCOMPARE(SubCounterRatioBaseEntryOf(list[e].second), e);
        }
        // The normal-mode total has no entry: none is shown, and no entry keeps it.
        QCOMPARE(SubCounterRatioBaseEntryOf(scrcbtModeNormalTotal), -1);
        // Entry -1 hands back the current base, so a counter set to the normal-mode total keeps
        // it.
        QCOMPARE(SubCounterRatioBaseOfEntry(-1, scrcbtModeNormalTotal), scrcbtModeNormalTotal);
    }

    void sumCountersLoseThemselvesAndAutomaticTargets() {
        std::array<TSubCounterSetting_NEW_v2, kSubCounterCount> s;
        // Counter i + 1 gets its default setting; all start as manual counters.
        for (int i = 0; i < kSubCounterCount; ++i)
            s[std::size_t(i)] = DefaultSubCounterSetting(i + 1);
        s[2].CounterTriggerType = scttCounterValueSum;
        s[2].CounterValueSum_CalcTargetCounter = {true, true, true, false, true, false, false, false};
        s[4].CounterTriggerType = scttAutoCountDown;
        s[5].CounterTriggerType = scttPointMagSum;
        s[5].PointMagSum_CounterPointMag = {2, 0, 4, 0, 5, 6, 0, 0};
        s[1].CounterValueSum_CalcTargetCounter[4] = true; // a manual counter keeps what it holds
        // Sum counter 3 loses itself (index 2) and the count-down counter 5 (index 4); point
        // counter 6 loses counter 5 and itself, while counter 3 stays.
        SubCounterSettingConsistencyCheck(s);
        QCOMPARE(s[2].CounterValueSum_CalcTargetCounter,
                 (std::array<bool, 8>{true, true, false, false, false, false, false, false}));
        // A sum counter as a target stays (the sums pass over it).
        QCOMPARE(s[5].PointMagSum_CounterPointMag, (std::array<std::int32_t, 8>{2, 0, 4, 0, 0, 0, 0, 0}));
        QVERIFY(s[1].CounterValueSum_CalcTargetCounter[4]);
    }

    void aSettingsFileGetsItsExtension_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // Another extension is replaced and a missing one added, so every row ends in
        // .SubCounterSetting.
        QTest::newRow("txt") << "/a/b/mine.txt"
                             << "/a/b/mine.SubCounterSetting";
        QTest::newRow("none") << "/a/b/mine"
                              << "/a/b/mine.SubCounterSetting";
        QTest::newRow("own") << "/a/b/mine.SubCounterSetting"
                             << "/a/b/mine.SubCounterSetting";
        // A dot in a folder name is not taken as the file's extension.
        QTest::newRow("dot folder") << "/a/b.c/mine"
                                    << "/a/b.c/mine.SubCounterSetting";
        // A name starting with a dot keeps it and gets the extension appended.
        QTest::newRow("hidden") << "/a/.mine"
                                << "/a/.mine.SubCounterSetting";
    }
    void aSettingsFileGetsItsExtension() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(SubCounterSettingFileName(chosen), written);
    }

    void theListsShowFullWidthTexts() {
        // Index 0 has its own text, 1 to 10 are the full-width digits and 11 to 36 the full-width
        // letters.
        QCOMPARE(SubCounterKeyIndexText(0), QStringLiteral("無効"));
        QCOMPARE(SubCounterKeyIndexText(1), QStringLiteral("０"));
        QCOMPARE(SubCounterKeyIndexText(10), QStringLiteral("９"));
        QCOMPARE(SubCounterKeyIndexText(11), QStringLiteral("Ａ"));
        QCOMPARE(SubCounterKeyIndexText(36), QStringLiteral("Ｚ"));
        // Sizes use full-width digits; game pads and buttons are shown one higher than their
        // index, so 1 shows as 2 and 2 as 3.
        QCOMPARE(SubCounterPayoutSizeText(18), QStringLiteral("１８枚払出"));
        QCOMPARE(SubCounterGamePadText(1), QStringLiteral("ゲームパッド２"));
        QCOMPARE(SubCounterGamePadButtonText(2), QStringLiteral("ボタン３"));
    }
};

// Runs the document tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestSubCounterSettingDocument)
#include "test_sub_counter_setting_document.moc"
