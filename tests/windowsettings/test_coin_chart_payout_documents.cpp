// The coin chart and payout count window documents: their bytes key by key, the order in which the
// reader pushes keys into the controls, the defaults of missing keys, and broken documents.
#include "tests/support/TRecordingFormPlacement.h"
#include "windowsettings/FormSetting_CoinChart.h"
#include "windowsettings/FormSetting_PayoutCount.h"
#include "windowsettings/ICoinChartSettingTarget.h"
#include "windowsettings/IPayoutCountSettingTarget.h"

#include <QStringList>
#include <QTest>

namespace {
// Stands in for the coin chart settings form. Each getter returns its field, and each setter
// stores the value and appends one "name=value" entry to sets, so a test can check both the final
// values and the order in which the reader pushed them.
class TFakeCoinChartSetting : public ICoinChartSettingTarget {
public:
    // Records each placement call the reader makes as a step, and holds the normal bounds the
    // writer reads.
    TRecordingFormPlacement window;
    // Gets one entry per setter call, in call order; it stays empty when a reader touches no
    // control.
    QStringList sets;
    // Indexed by TCoinChartSettingColor; every colour is zero until SetDefaults or the reader
    // fills it.
    TAlphaColor colors[kCoinChartSettingColorCount] = {};
    // Holds one index per chart line, in the order of the LineWidth keys in the document, from
    // Normal at 0 to Expectation at 5.
    int widths[6] = {};
    int opacity = 0, interval = 0;
    // gradient starts on so that the missing-keys test can see the reader switch it off.
    bool gradient = true, reload = false;

    IFormPlacement& CoinChartPlacement() override { return window; }
    const IFormPlacement& CoinChartPlacement() const override { return window; }
    TAlphaColor SettingColor(TCoinChartSettingColor w) const override { return colors[w]; }
    void SetSettingColor(TCoinChartSettingColor w, TAlphaColor c) override {
        colors[w] = c;
        // The colour is recorded through qint32, so the entry shows the same signed number the
        // document stores.
        sets << QStringLiteral("color%1=%2").arg(int(w)).arg(qint32(c));
    }
    int LineWidthIndex(int line) const override { return widths[line]; }
    void SetLineWidthIndex(int line, int index) override {
        widths[line] = index;
        sets << QStringLiteral("width%1=%2").arg(line).arg(index);
    }
    int HighLowColorBGOpacity() const override { return opacity; }
    // The assignment inside arg stores the value and records the stored one in a single
    // expression.
    void SetHighLowColorBGOpacity(int v) override { sets << QStringLiteral("opacity=%1").arg(opacity = v); }
    bool UseHighLowColorBG() const override { return gradient; }
    // The bool goes through arg as a number, so the entry reads gradient=0 or gradient=1, as the
    // expected lists spell it.
    void SetUseHighLowColorBG(bool on) override { sets << QStringLiteral("gradient=%1").arg(gradient = on); }
    bool AutoDataReload() const override { return reload; }
    void SetAutoDataReload(bool on) override { sets << QStringLiteral("reload=%1").arg(reload = on); }
    int AutoReloadIntervalIndex() const override { return interval; }
    void SetAutoReloadIntervalIndex(int v) override { sets << QStringLiteral("interval=%1").arg(interval = v); }
};

// Stands in for the payout count form: one show flag per row, and each setter stores its flag and
// records it in sets as 0 or 1.
class TFakePayoutCountSetting : public IPayoutCountSettingTarget {
public:
    TRecordingFormPlacement window;
    // All rows start hidden, so any row shown after a read was set by the reader.
    bool rows[18] = {};
    QStringList sets;

    IFormPlacement& PayoutCountPlacement() override { return window; }
    const IFormPlacement& PayoutCountPlacement() const override { return window; }
    bool ShowItem(int row) const override { return rows[row]; }
    void SetShowItem(int row, bool on) override {
        rows[row] = on;
        sets << QStringLiteral("row%1=%2").arg(row).arg(on);
    }
};

// Builds one key line exactly as the writers emit it: four spaces, an element named like its
// section with a Name attribute, the value pasted in unescaped, then CRLF. For example,
// Key("Form", "Top", "120") gives <Form Name="Top">120</Form> after the indent.
QByteArray Key(const char* section, const char* name, const QByteArray& value) {
    return QByteArray("    <") + section + " Name=\"" + name + "\">" + value + "</" + section + ">\r\n";
}
// Wraps keys in a section element indented by two spaces, with CRLF after both tags.
QByteArray Section(const char* name, const QByteArray& keys) {
    return QByteArray("  <") + name + ">\r\n" + keys + "  </" + name + ">\r\n";
}
// Adds the XML declaration and the root element around the sections; the byte comparisons depend
// on this exact prolog and on CRLF line ends.
QByteArray Document(const char* root, const QByteArray& sections) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<") + root + ">\r\n" + sections + "</" + root +
           ">\r\n";
}
// Builds the form section in the writer's key order: Top, Left, Width, Height, then FirstTime,
// always False.
QByteArray FormSection(int top, int left, int width, int height) {
    return Section("Form", Key("Form", "Top", QByteArray::number(top)) + Key("Form", "Left", QByteArray::number(left)) +
                               Key("Form", "Width", QByteArray::number(width)) +
                               Key("Form", "Height", QByteArray::number(height)) + Key("Form", "FirstTime", "False"));
}

// The coin chart document as the settings window's reset values write it.
QByteArray DefaultCoinChartDocument() {
    // Sections and keys appear in the order the writer emits them; the tests compare whole byte
    // arrays, so reordering anything here or in the writer fails them.
    return Document(
        "FormSetting_CoinChart",
        FormSection(120, 340, 500, 260) +
            Section("BasicColorSetting", Key("BasicColorSetting", "BasicColor_Label", "-16777216") +
                                             Key("BasicColorSetting", "BasicColor_Axis", "-16777216") +
                                             Key("BasicColorSetting", "BasicColor_GridLine", "-2894893")) +
            Section("BackGroundColorSetting", Key("BackGroundColorSetting", "BGdColor", "-1")) +
            Section("HighLowColorBGSetting", Key("HighLowColorBGSetting", "HighLowColorBG_ColorHigh", "-65536") +
                                                 Key("HighLowColorBGSetting", "HighLowColorBG_ColorZero", "-11861941") +
                                                 Key("HighLowColorBGSetting", "HighLowColorBG_ColorLow", "-16776961") +
                                                 Key("HighLowColorBGSetting", "HighLowColorBG_Opacity", "100") +
                                                 Key("HighLowColorBGSetting", "HighLowColorBG_UseColorBG", "False")) +
            Section("CoinsLineColorSetting", Key("CoinsLineColorSetting", "LineColor_Normal", "-2894893") +
                                                 Key("CoinsLineColorSetting", "LineColor_BIG", "-65536") +
                                                 Key("CoinsLineColorSetting", "LineColor_REG", "-16711936") +
                                                 Key("CoinsLineColorSetting", "LineColor_ART", "-5383962") +
                                                 Key("CoinsLineColorSetting", "LineColor_OPT", "-256") +
                                                 Key("CoinsLineColorSetting", "LineColor_Expectation", "-16776961")) +
            Section("ChartLineWidthSetting", Key("ChartLineWidthSetting", "LineWidth_Normal", "0") +
                                                 Key("ChartLineWidthSetting", "LineWidth_BIG", "1") +
                                                 Key("ChartLineWidthSetting", "LineWidth_REG", "2") +
                                                 Key("ChartLineWidthSetting", "LineWidth_ART", "3") +
                                                 Key("ChartLineWidthSetting", "LineWidth_OPT", "0") +
                                                 Key("ChartLineWidthSetting", "LineWidth_Expectation", "1")) +
            Section("AutoDataReload",
                    Key("AutoDataReload", "TimerEnabled", "True") + Key("AutoDataReload", "TimerInterval", "2")));
}

// The values of that document by control, colours in the order of TCoinChartSettingColor.
constexpr TAlphaColor kDocumentColors[kCoinChartSettingColorCount] = {
    0xFF000000u, 0xFF000000u, 0xFFD3D3D3u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFF4B004Bu, 0xFF0000FFu,
    0xFFD3D3D3u, 0xFFFF0000u, 0xFF00FF00u, 0xFFADD8E6u, 0xFFFFFF00u, 0xFF0000FFu};
// The six LineWidth values of the document, by line index.
constexpr int kDocumentWidths[6] = {0, 1, 2, 3, 0, 1};

// Loads the fake with the values of DefaultCoinChartDocument so that writing it reproduces those
// bytes; each test sets the placement itself.
void SetDefaults(TFakeCoinChartSetting& s) {
    std::copy(std::begin(kDocumentColors), std::end(kDocumentColors), s.colors);
    std::copy(std::begin(kDocumentWidths), std::end(kDocumentWidths), s.widths);
    s.opacity = 100;
    s.gradient = false;
    s.reload = true;
    s.interval = 2;
}
} // namespace

class TestCoinChartPayoutDocuments : public QObject {
    Q_OBJECT
private slots:
    // Writes the default values and compares the whole byte array; the stream starts as "old" to
    // show that the writer replaces its content rather than appending.
    void coinChartWriterKeepsItsKeyOrder() {
        TFakeCoinChartSetting s;
        SetDefaults(s);
        // The writer takes position and size from the normal bounds, not from the current top and
        // left fields.
        s.window.normal.Top = 120;
        s.window.normal.Left = 340;
        s.window.normal.Width = 500;
        s.window.normal.Height = 260;
        QByteArray stream("old");
        FormSetting_CoinChart_DetailToStream(stream, s);
        QCOMPARE(stream, DefaultCoinChartDocument());
    }

    // Reads the default document with restore on and checks both the placement steps and every
    // setter call, in order.
    void coinChartReaderPushesEveryKeyInDocumentOrder() {
        TFakeCoinChartSetting s;
        QVERIFY(FormSetting_CoinChart_StreamToDetail(DefaultCoinChartDocument(), s, true));
        // With restore on and FirstTime False, the four stored bounds are applied in document
        // order and no centring step appears; Keep closes the sequence.
        QCOMPARE(s.window.steps, (QStringList{"Top=120", "Left=340", "Width=500", "Height=260", "Keep"}));
        QStringList expected;
        // Colours are pushed in enum order, which matches the key order of the colour sections in
        // the document.
        for (int c = 0; c < kCoinChartSettingColorCount; ++c) {
            expected << QStringLiteral("color%1=%2").arg(c).arg(qint32(kDocumentColors[c]));
            // The opacity and the switch follow the three gradient colours.
            if (c == ccscHighLowLow)
                expected << "opacity=100"
                         << "gradient=0";
        }
        // Line widths follow all the colours, then the two reload keys close the list, matching
        // the section order.
        for (int w = 0; w < 6; ++w)
            expected << QStringLiteral("width%1=%2").arg(w).arg(kDocumentWidths[w]);
        expected << "reload=1"
                 << "interval=2";
        QCOMPARE(s.sets, expected);

        // Read back, it writes the same bytes.
        s.window.normal = {s.window.top, s.window.left, 0, 0, s.window.width, s.window.height, 1};
        QByteArray again;
        FormSetting_CoinChart_DetailToStream(again, s);
        QCOMPARE(again, DefaultCoinChartDocument());
    }

    // Reads a document with no coin chart keys to see each default the reader supplies.
    void coinChartDefaultsOfMissingKeys() {
        TFakeCoinChartSetting s;
        // Another window's document: every key takes its default; no placement without restore.
        const QByteArray doc =
            Document("FormSetting_PayoutCount", Section("AutoDataReload", Key("AutoDataReload", "TimerInterval", "9")));
        // With restore off the stored position is not applied, yet the document is still read and
        // the call returns true.
        QVERIFY(FormSetting_CoinChart_StreamToDetail(doc, s, false));
        // Centred (no FirstTime in the document), nothing else placed.
        QCOMPARE(s.window.steps, (QStringList{"Left=11", "Top=22", "Keep"}));
        QVERIFY(!s.gradient); // the switch goes off though the form starts with it on
        QCOMPARE(s.opacity, 100);
        // Missing colours take the same values the reset document writes, here for the background
        // and the ART line.
        QCOMPARE(s.colors[ccscBG], 0xFFFFFFFFu);
        QCOMPARE(s.colors[ccscLineART], 0xFFADD8E6u);
        // Auto reload defaults to on.
        QVERIFY(s.reload);
        // Out of range goes to the control, which clamps it.
        QCOMPARE(s.interval, 9);
        // With the placement restored, a document without a size gives the default size.
        TFakeCoinChartSetting t;
        // For an empty root with restore on, the size steps still run and take the defaults of 350
        // by 200.
        QVERIFY(FormSetting_CoinChart_StreamToDetail(Document("FormSetting_CoinChart", QByteArray()), t, true));
        QCOMPARE(QSize(t.window.width, t.window.height), QSize(350, 200));
    }

    // Three inputs that must fail to parse: no bytes, the default document cut after 300 bytes,
    // and bytes that are not XML.
    void brokenDocumentsChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The cut leaves elements open, so the reader must reject the document as a whole rather
        // than apply the keys before the cut.
        QTest::newRow("truncated") << DefaultCoinChartDocument().left(300);
        QTest::newRow("not xml") << QByteArray("PK\x03\x04 garbage");
    }
    // Both readers must return false and leave their fakes untouched, with no setter call and no
    // placement step, so a document is parsed in full before any control changes.
    void brokenDocumentsChangeNothing() {
        QFETCH(QByteArray, bytes);
        TFakeCoinChartSetting chart;
        QVERIFY(!FormSetting_CoinChart_StreamToDetail(bytes, chart, true));
        QVERIFY(chart.sets.isEmpty());
        QVERIFY(chart.window.steps.isEmpty());
        TFakePayoutCountSetting payout;
        // The payout reader gets the same coin chart bytes, so its failure here comes from the
        // parse and not from the root or the key names.
        QVERIFY(!FormSetting_PayoutCount_StreamToDetail(bytes, payout, true));
        QVERIFY(payout.sets.isEmpty());
        QVERIFY(payout.window.steps.isEmpty());
    }

    // Writes a mixed pattern of rows, compares the bytes, then reads them back into a fresh fake.
    void payoutCountDocumentRoundTrip() {
        TFakePayoutCountSetting s;
        // Rows 0, 3, 6, 9, 12 and 15 are hidden; all others are shown.
        for (int row = 0; row < 18; ++row)
            s.rows[row] = row % 3 != 0;
        s.window.normal.Top = 30;
        s.window.normal.Left = 40;
        s.window.normal.Width = 370;
        s.window.normal.Height = 535;
        QByteArray stream;
        FormSetting_PayoutCount_DetailToStream(stream, s);
        QByteArray rows;
        // Key names carry the row as two digits: row 7 is PayoutCount07 and row 12 is
        // PayoutCount12.
        for (int row = 0; row < 18; ++row)
            rows += Key("ShowItem", QByteArray("PayoutCount") + (row < 10 ? "0" : "") + QByteArray::number(row),
                        row % 3 != 0 ? "True" : "False");
        QCOMPARE(stream,
                 Document("FormSetting_PayoutCount", FormSection(30, 40, 370, 535) + Section("ShowItem", rows)));

        TFakePayoutCountSetting back;
        QVERIFY(FormSetting_PayoutCount_StreamToDetail(stream, back, true));
        QCOMPARE(QPoint(back.window.left, back.window.top), QPoint(40, 30));
        for (int row = 0; row < 18; ++row)
            QCOMPARE(back.rows[row], row % 3 != 0);
        // The reader makes exactly one SetShowItem call per row, with none repeated.
        QCOMPARE(back.sets.size(), 18);
    }

    // With no ShowItem section every row takes its default, and only row 0 is hidden.
    void payoutCountDocumentWithoutRowsHidesOnlyTheZeroRow() {
        TFakePayoutCountSetting s;
        // Restore is off and FormSection writes FirstTime False, so neither a stored nor a centred
        // position is applied.
        QVERIFY(FormSetting_PayoutCount_StreamToDetail(Document("FormSetting_PayoutCount", FormSection(1, 2, 3, 4)), s,
                                                       false));
        QVERIFY(!s.rows[0]);
        for (int row = 1; row < 18; ++row)
            QVERIFY(s.rows[row]);
        // Without RestorePosition the stored placement is not applied.
        QCOMPARE(QPoint(s.window.left, s.window.top), QPoint(200, 100));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestCoinChartPayoutDocuments)
#include "test_coin_chart_payout_documents.moc"
