// The memo window's and the pin monitor's settings documents: what the writers store, in which
// order, and what the readers take back, defaults included.
#include "tests/support/TRecordingFormPlacement.h"
#include "windowsettings/FormSetting_PinMonitor.h"
#include "windowsettings/FormSetting_PlayMemo.h"

#include <QTest>

namespace {
// Each key is written as "name=value" and split at its first '='; for example, "Top=5" in section
// Form becomes <Form Name="Top">5</Form>.
QByteArray Doc(const QByteArray& root, const QList<QPair<QByteArray, QList<QByteArray>>>& sections) {
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">\r\n";
    for (const auto& [section, keys] : sections) {
        out += "  <" + section + ">\r\n";
        for (const QByteArray& k : keys) {
            const int eq = k.indexOf('=');
            out += "    <" + section + " Name=\"" + k.left(eq) + "\">" + k.mid(eq + 1) + "</" + section + ">\r\n";
        }
        out += "  </" + section + ">\r\n";
    }
    return out + "</" + root + ">\r\n";
}

// AutoClear entries 0, 1 and 2 map to the BIG, REG and ART keys, in that order.
TPinMonitorSettingValues PinValues(bool big, int bigGames, bool reg, int regGames, bool art, int artGames) {
    TPinMonitorSettingValues v;
    v.AutoClear[0] = {big, bigGames};
    v.AutoClear[1] = {reg, regGames};
    v.AutoClear[2] = {art, artGames};
    return v;
}

// What a reader did: the placement steps and the values it read, as one comparable text.
QString Outcome(const TRecordingFormPlacement& form, const QString& values) {
    // For example, "Top=5 Left=6 Keep | 183": the placement steps separated by spaces, then the
    // values read.
    return form.steps.join(QLatin1Char(' ')) + QStringLiteral(" | ") + values;
}
QString PinText(const TPinMonitorSettingValues& v) {
    QStringList parts;
    // Each entry becomes "on" or "off", a slash and its game count.
    for (const auto& a : v.AutoClear)
        parts << QStringLiteral("%1/%2").arg(a.Enabled ? "on" : "off").arg(a.Games);
    return parts.join(QLatin1Char(' '));
}
} // namespace

class TestMemoAndPinMonitorDocuments : public QObject {
    Q_OBJECT
private slots:
    // Writer output byte for byte, then the reader takes the same values back.
    void roundTrip_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("splitPos");
        QTest::addColumn<TPinMonitorSettingValues>("pinValues");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        // SplitPos is written between Height and FirstTime; reading it back replays Top, Left,
        // Width and Height and then Keep.
        QTest::newRow("memo: size and split before FirstTime")
            << "memo" << 183 << TPinMonitorSettingValues{}
            << Doc("FormSetting_PlayMemo",
                   {{"Form", {"Top=5", "Left=6", "Width=420", "Height=380", "SplitPos=183", "FirstTime=False"}}})
            << "Top=5 Left=6 Width=420 Height=380 Keep | 183";
        // The pin monitor writes only Top and Left, and on reading sets only those two, before
        // Keep.
        QTest::newRow("pin monitor: no size; settings in table order")
            << "pin" << 0 << PinValues(false, 5, false, 12, true, 999)
            << Doc("FormSetting_PinMonitor", {{"Form", {"Top=5", "Left=6", "FirstTime=False"}},
                                              {"Setting",
                                               {"AutoClearBIG=False", "AutoClearBIGCount=5", "AutoClearREG=False",
                                                "AutoClearREGCount=12", "AutoClearART=True", "AutoClearARTCount=999"}}})
            << "Top=5 Left=6 Keep | off/5 off/12 on/999";
    }
    void roundTrip() {
        QFETCH(QString, document);
        QFETCH(int, splitPos);
        QFETCH(TPinMonitorSettingValues, pinValues);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        TRecordingFormPlacement form;
        // A minimised window stores its restored-state bounds.
        form.normal.Top = 5;
        form.normal.Left = 6;
        form.normal.Width = 420;
        form.normal.Height = 380;
        // Prefilled so the byte comparison proves that the writer replaces the stream's old
        // content.
        QByteArray stream("old content");
        TRecordingFormPlacement back;
        QString outcome;
        if (document == QLatin1String("memo")) {
            FormSetting_PlayMemo_DetailToStream(stream, form, splitPos);
            // Starts at -1, so a reader that left the split untouched would show up in the
            // outcome.
            int split = -1;
            QVERIFY(FormSetting_PlayMemo_StreamToDetail(stream, back, true, split));
            outcome = Outcome(back, QString::number(split));
        } else {
            FormSetting_PinMonitor_DetailToStream(stream, form, pinValues);
            TPinMonitorSettingValues values;
            QVERIFY(FormSetting_PinMonitor_StreamToDetail(stream, back, true, values));
            outcome = Outcome(back, PinText(values));
        }
        QCOMPARE(stream, bytes);
        QCOMPARE(outcome, readBack);
    }

    // What a reader takes from a document that lacks keys, or is told not to restore.
    void readerDefaults_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("outcome");
        // Without keys, the reader sets the default placement and then centres at 11 and 22
        // because FirstTime is missing; the split gets 150.
        QTest::newRow("memo: empty document centres at the default size")
            << "memo" << Doc("FormSetting_PlayMemo", {}) << true
            << "Top=100 Left=200 Width=400 Height=400 Left=11 Top=22 Keep | 150";
        // With restore false and FirstTime present, only Keep runs, and the split keeps its 77
        // instead of taking the stored 300.
        QTest::newRow("memo: without restore the splitter stays")
            << "memo" << Doc("FormSetting_PlayMemo", {{"Form", {"SplitPos=300", "Width=900", "FirstTime=False"}}})
            << false << "Keep | 77";
        // The starting values on/1, on/2 and on/3 are replaced: missing switches become off and
        // missing counts become 5; the stored Width is not applied.
        QTest::newRow("pin monitor: missing keys are off and 5; no size taken")
            << "pin"
            << Doc("FormSetting_PinMonitor",
                   {{"Form", {"Width=999", "FirstTime=False"}}, {"Setting", {"AutoClearREG=True"}}})
            << true << "Top=100 Left=200 Keep | off/5 on/5 off/5";
        // Even with restore false, a missing FirstTime still centres the window; the counts 0 and
        // 5000 pass through unchanged.
        QTest::newRow("pin monitor: counts come as stored (the window clamps them)")
            << "pin" << Doc("FormSetting_PinMonitor", {{"Setting", {"AutoClearBIGCount=0", "AutoClearARTCount=5000"}}})
            << false << "Left=11 Top=22 Keep | off/0 off/5 off/5000";
        // The root name is not checked: the Form keys of another window's document are applied as
        // usual.
        QTest::newRow("another window's document reads without complaint")
            << "pin" << Doc("FormSetting_VirtuanBalance", {{"Form", {"Top=1", "Left=2", "FirstTime=False"}}}) << true
            << "Top=1 Left=2 Keep | off/5 off/5 off/5";
    }
    void readerDefaults() {
        QFETCH(QString, document);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, restore);
        QFETCH(QString, outcome);
        TRecordingFormPlacement form;
        if (document == QLatin1String("memo")) {
            // Preset to 77 so the rows show whether the reader writes the split.
            int split = 77;
            QVERIFY(FormSetting_PlayMemo_StreamToDetail(bytes, form, restore, split));
            QCOMPARE(Outcome(form, QString::number(split)), outcome);
        } else {
            TPinMonitorSettingValues values = PinValues(true, 1, true, 2, true, 3);
            QVERIFY(FormSetting_PinMonitor_StreamToDetail(bytes, form, restore, values));
            QCOMPARE(Outcome(form, PinText(values)), outcome);
        }
    }

    // Both inputs fail to parse; each reader returns false and leaves the placement, the split and
    // the pin values untouched.
    void brokenDocumentsApplyNothing() {
        TRecordingFormPlacement form;
        int split = 77;
        QVERIFY(!FormSetting_PlayMemo_StreamToDetail("<FormSetting_PlayMemo><Form>", form, true, split));
        TPinMonitorSettingValues values = PinValues(true, 1, true, 2, true, 3);
        QVERIFY(!FormSetting_PinMonitor_StreamToDetail("not xml", form, true, values));
        QVERIFY(form.steps.isEmpty());
        QCOMPARE(split, 77);
        QCOMPARE(values, PinValues(true, 1, true, 2, true, 3));
    }
};

QTEST_GUILESS_MAIN(TestMemoAndPinMonitorDocuments)
#include "test_memo_and_pin_monitor_documents.moc"
