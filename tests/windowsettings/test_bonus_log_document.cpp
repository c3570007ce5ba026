// The bonus log window's settings document over a plain-record stand-in for its owner.
#include "core/TSettingsDocument.h"
#include "tests/support/TPlainFormPlacement.h"
#include "windowsettings/FormSetting_BonusLog.h"
#include "windowsettings/IBonusLogSettingTarget.h"

#include <QFile>
#include <QTest>

#include <array>
#include <numeric>

namespace {
// Opaque black and white as ARGB; a bonus type pair of kBlack text on kWhite ground is the
// window's plain default.
constexpr TAlphaColor kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// Everything a document holds, as plain values; every value starts at the document's default.
class TTarget : public IBonusLogSettingTarget {
public:
    // Reading may move this placement only when the position is restored. The placement tests rely
    // on its starting values: top 100 and width 800.
    TPlainFormPlacement placement;
    std::array<TAlphaColor, 5> headers{0x500000FF, 0x50FF0000, 0x50FFFF00, 0x50FFA500, 0x508A2BE2};
    // Column switches and widths are indexed by column tag (0 to 35); order maps a position to the
    // tag shown there.
    std::array<bool, 36> switches{};
    std::array<bool, 7> showItems{};
    std::array<QString, 4> captions{QStringLiteral("開始"), QStringLiteral("終了"), QStringLiteral("条件判断開始"),
                                    QStringLiteral("条件未達")};
    bool connected = true;
    TGamesLogGridFontSetting font{QStringLiteral("Noto Sans CJK JP"), 13, 0};
    bool clearSelect = false;
    std::array<TGridCellColor, kSlumpGraphTargetBonusTypeCount> pairs{};
    int opacity = 75;
    int darken = 0;
    int mode = 0;
    // Counts CellColorsRead calls. The tests expect one call after a document is read and none
    // when the bytes are rejected.
    int cellColorsRead = 0;
    std::array<double, 36> widths{};
    std::array<int, 36> order{};

    // Sets each value to the document's default. Tags 18 to 22 are switched off together with tags
    // 29 to 33 (tag + 11: 18 pairs with 29). Widths default to 80, except the six set below. The
    // order starts as the identity.
    TTarget() {
        switches.fill(true);
        for (int tag = 18; tag <= 22; ++tag)
            switches[tag] = switches[tag + 11] = false;
        showItems.fill(true);
        widths.fill(80);
        widths[0] = 40;
        widths[9] = 100;
        widths[10] = widths[11] = 75;
        widths[12] = 31;
        widths[35] = 300;
        std::iota(order.begin(), order.end(), 0);
        // Every pair starts black on white and only the listed groups get colours. roundTrip
        // relies on the pairs left black on white never being written.
        pairs.fill({kBlack, kWhite});
        for (auto k : {sgtbtSignal_BIG, sgtbtDetail_BIG, sgtbtDetail_NBB, sgtbtDetail_SBB, sgtbtDetail_HBB,
                       sgtbtCounter_Counter01})
            pairs[k] = {kWhite, 0xFFFF0000};
        for (auto k : {sgtbtSignal_REG, sgtbtDetail_REG, sgtbtDetail_MID, sgtbtCounter_Counter02})
            pairs[k] = {kBlack, 0xFF90EE90};
        for (auto k : {sgtbtSignal_ART, sgtbtDetail_ART, sgtbtDetail_AT, sgtbtDetail_RT, sgtbtDetail_CT,
                       sgtbtDetail_SIN, sgtbtCounter_Counter03})
            pairs[k] = {kBlack, 0xFFADD8E6};
        for (auto k : {sgtbtSignal_OPT, sgtbtDetail_NEW, sgtbtDetail_ETC, sgtbtDetail_ChanceBonus,
                       sgtbtCounter_Counter04, sgtbtCounter_Counter05, sgtbtCounter_Counter06})
            pairs[k] = {kBlack, 0xFFFFA500};
        // Documents without it have always read the ChanceZone text white.
        pairs[sgtbtDetail_ChanceZone] = {kWhite, 0xFFFFA500};
        for (auto k : {sgtbtSignal_NowChecking, sgtbtDetail_NowChecking, sgtbtCounter_NowChecking})
            pairs[k] = {kWhite, 0xFF4169E1};
        for (auto k : {sgtbtSignal_NotReached, sgtbtDetail_NotReached, sgtbtCounter_NotReached})
            pairs[k] = {kWhite, 0xFF708090};
    }

    // The placement is handed out by reference, so the reader moves the target's own record.
    IFormPlacement& BonusLogPlacement() override { return placement; }
    const IFormPlacement& BonusLogPlacement() const override { return placement; }
    TAlphaColor HeaderColor(TGamesLogHeaderColorGroup g) const override { return headers[g]; }
    void SetHeaderColor(TGamesLogHeaderColorGroup g, TAlphaColor c) override { headers[g] = c; }
    bool ColumnSwitch(int tag) const override { return switches[tag]; }
    void SetColumnSwitch(int tag, bool on) override { switches[tag] = on; }
    bool ShowBonusItem(int i) const override { return showItems[i]; }
    void SetShowBonusItem(int i, bool on) override { showItems[i] = on; }
    QString CaptionText(TBonusLogCaptionItem i) const override { return captions[i]; }
    void SetCaptionText(TBonusLogCaptionItem i, const QString& t) override { captions[i] = t; }
    bool ConnectedLine() const override { return connected; }
    void SetConnectedLine(bool on) override { connected = on; }
    TGamesLogGridFontSetting GridFont() const override { return font; }
    void SetGridFont(const TGamesLogGridFontSetting& f) override { font = f; }
    bool WindowDeactivedClearSelect() const override { return clearSelect; }
    void SetWindowDeactivedClearSelect(bool on) override { clearSelect = on; }
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType k) const override { return pairs[k]; }
    void SetBonusTypeColor(TSlumpGraphTargetBonusType k, TGridCellColor c) override { pairs[k] = c; }
    int BGColorOpacity() const override { return opacity; }
    void SetBGColorOpacity(int p) override { opacity = p; }
    int BonusDivideBGColorDownValue() const override { return darken; }
    void SetBonusDivideBGColorDownValue(int v) override { darken = v; }
    int BGColorMode() const override { return mode; }
    void SetBGColorMode(int m) override { mode = m; }
    void CellColorsRead() override { ++cellColorsRead; }
    double ColumnWidth(int tag) const override { return widths[tag]; }
    void SetColumnWidth(int tag, double w) override { widths[tag] = w; }
    int ColumnCount() const override { return 36; }
    int ColumnTagAt(int p) const override { return order[p]; }
    // Takes the tag out of position from and puts it at position to, shifting the tags between by
    // one. Moving from 4 to 1 in 0 1 2 3 4 5 gives 0 4 1 2 3 5; moving from 1 to 4 gives 0 2 3 4 1
    // 5. When from equals to, the ranges are empty and nothing moves.
    void MoveColumn(int from, int to) override {
        const int tag = order[from];
        if (from > to)
            std::move_backward(order.begin() + to, order.begin() + from, order.begin() + from + 1);
        else
            std::move(order.begin() + from + 1, order.begin() + to + 1, order.begin() + from);
        order[to] = tag;
    }
};

// A file that cannot be opened gives empty bytes; writerMatchesTheGoldenDocument checks for that
// before comparing.
QByteArray Golden() {
    QFile file(QStringLiteral(PC_TEST_DATA_DIR "/windowsettings/FormBonusLog.defaults.Setting"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps sections in an XML declaration and a root element, with CRLF line ends like the writer's.
// The root defaults to this window's name; anotherWindowsDocument passes another.
QByteArray Document(const QByteArray& sections, const QByteArray& root = "FormSetting_BonusLog") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">\r\n" + sections + "</" + root + ">\r\n";
}
QByteArray Section(const QByteArray& name, const QList<std::pair<QByteArray, QByteArray>>& keys) {
    // Each key becomes an element named like its section, with the key in a Name attribute.
    // Section("Form", {{"Top", "7"}}) gives <Form> on its own line, then <Form
    // Name="Top">7</Form>, then </Form>.
    QByteArray out = "  <" + name + ">\r\n";
    for (const auto& [key, value] : keys)
        out += "    <" + name + " Name=\"" + key + "\">" + value + "</" + name + ">\r\n";
    return out + "  </" + name + ">\r\n";
}

// Compares every value a document carries, but not the placement or the read counter. Pairs are
// compared by text and background colour.
bool SameTarget(const TTarget& a, const TTarget& b) {
    return a.headers == b.headers && a.switches == b.switches && a.showItems == b.showItems &&
           a.captions == b.captions && a.connected == b.connected && a.font.family == b.font.family &&
           a.font.size == b.font.size && a.font.style == b.font.style && a.clearSelect == b.clearSelect &&
           std::equal(a.pairs.begin(), a.pairs.end(), b.pairs.begin(),
                      [](TGridCellColor x, TGridCellColor y) {
                          return x.TextColor == y.TextColor && x.BGColor == y.BGColor;
                      }) &&
           a.opacity == b.opacity && a.darken == b.darken && a.mode == b.mode && a.widths == b.widths &&
           a.order == b.order;
}
} // namespace

class TestBonusLogDocument : public QObject {
    Q_OBJECT
private slots:
    // Every section and key in the writer's order, with every value at its default.
    void writerMatchesTheGoldenDocument() {
        const TTarget target;
        // The stream starts as "old", so an exact match with the golden bytes shows the writer
        // replaces what the stream held instead of appending to it.
        QByteArray stream("old");
        FormSetting_BonusLog_DetailToStream(stream, target);
        const QByteArray golden = Golden();
        QVERIFY(!golden.isEmpty());
        QCOMPARE(stream, golden);

        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(stream));
        // Of these, 32 are the 36 columns less the index column and the three game columns that
        // have no key.
        QCOMPARE(doc.keys(QStringLiteral("ShowHeader")).size(), 5 + 32);
        // The three game columns without a key.
        for (const char* key :
             {"Games_AllStartGames_ContinuousGames", "Games_TotalGames_StartToEnd", "Games_BonusModeContinuousGames"})
            QVERIFY(!doc.hasKey(QStringLiteral("ShowHeader"), QString::fromLatin1(key)));
        QCOMPARE(doc.keys(QStringLiteral("BonusTypeColor")).size(), 62 + 3);
        // 35 is the 36 columns less column 8, whose width emptyDocumentAppliesEveryDefault shows
        // has no key.
        QCOMPARE(doc.keys(QStringLiteral("ColumnWidth")).size(), 35);
        QCOMPARE(doc.keys(QStringLiteral("ColumnHeader")).size(), 36);
    }

    // A root with nothing under it applies the defaults of every section: it writes back as the
    // golden document.
    void emptyDocumentAppliesEveryDefault() {
        // Every value starts away from its default, so each default the reader applies shows in
        // the written result.
        TTarget target;
        target.switches.fill(false);
        target.showItems.fill(false);
        target.captions.fill(QStringLiteral("x"));
        target.connected = false;
        target.clearSelect = true;
        target.pairs.fill({1, 2});
        target.opacity = 3;
        target.darken = 4;
        target.mode = 2;
        target.widths.fill(9);
        // Passing false reads without restoring the window's position.
        QVERIFY(FormSetting_BonusLog_StreamToDetail(Document(""), target, false));
        QCOMPARE(target.cellColorsRead, 1);
        target.placement.top = 100;
        target.placement.left = 200;
        // Columns 3, 5 and 8 have no keys and keep what they had; their widths too, except 3 and 5.
        QVERIFY(!target.switches[3] && !target.switches[5] && !target.switches[8]);
        QCOMPARE(target.widths[8], 9.0);
        target.switches[3] = target.switches[5] = target.switches[8] = true;
        target.widths[8] = 80;
        // Pairs without a key keep theirs; the writer never writes them.
        QByteArray stream;
        FormSetting_BonusLog_DetailToStream(stream, target);
        QCOMPARE(stream, Golden());
    }

    // Everything the settings window can set comes back from a document it wrote, as a user file.
    void roundTrip() {
        TTarget written;
        written.headers = {0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF00, 0x01020304};
        // Every third tag is switched off, so on and off values both go through the document.
        for (int tag = 0; tag < 36; ++tag)
            written.switches[tag] = tag % 3 != 0;
        // The index column and three game columns have no key: they stay shown.
        written.switches[0] = written.switches[3] = written.switches[5] = written.switches[8] = true;
        written.showItems = {false, true, false, true, true, false, false};
        written.captions = {QStringLiteral("<b>start</b>"), QString(), QStringLiteral("判断"), QStringLiteral("未達")};
        written.connected = false;
        written.font = {QStringLiteral("Noto Serif CJK JP"), 17, 1 | 8};
        written.clearSelect = true;
        for (int k = 0; k < kSlumpGraphTargetBonusTypeCount; ++k)
            written.pairs[k] = {0xFF000000u + TAlphaColor(k), 0x80000000u + TAlphaColor(k * 3)};
        written.opacity = 42;
        written.darken = 99;
        written.mode = 1;
        for (int tag = 0; tag < 36; ++tag)
            written.widths[tag] = tag == 8 ? 80 : 20 + tag * 2.5;
        // Tag 0 stays first; the other tags are shown 35 down to 1.
        std::reverse(written.order.begin() + 1, written.order.end());
        QByteArray stream;
        FormSetting_BonusLog_DetailToStream(stream, written);

        TTarget read;
        // Keys without a pair of the window (all black on white) are not in the document.
        const TTarget defaults;
        // Pairs black on white by default are not written, so the reader leaves them alone; they
        // are copied from written so SameTarget can compare all pairs.
        for (int k = 0; k < kSlumpGraphTargetBonusTypeCount; ++k)
            if (defaults.pairs[k].TextColor == kBlack && defaults.pairs[k].BGColor == kWhite)
                read.pairs[k] = written.pairs[k];
        QVERIFY(FormSetting_BonusLog_StreamToDetail(stream, read, false));
        QVERIFY(SameTarget(read, written));
        // A user file keeps the window where it is.
        QCOMPARE(read.placement.top, 100);
    }

    // The placement moves the bonus log window only with RestorePosition.
    void placement() {
        const QByteArray doc = Document(Section(
            "Form", {{"Top", "7"}, {"Left", "8"}, {"Width", "900"}, {"Height", "333"}, {"FirstTime", "False"}}));
        TTarget target;
        // With RestorePosition the Form section's numbers replace the placement's; without it
        // below, the width stays at its starting 800.
        QVERIFY(FormSetting_BonusLog_StreamToDetail(doc, target, true));
        QCOMPARE(target.placement.top, 7);
        QCOMPARE(target.placement.left, 8);
        QCOMPARE(target.placement.width, 900);
        QCOMPARE(target.placement.height, 333);
        TTarget kept;
        QVERIFY(FormSetting_BonusLog_StreamToDetail(doc, kept, false));
        QCOMPARE(kept.placement.width, 800);
    }

    // Values read from a document stay within the ranges of the settings window's controls.
    void valuesAreClamped_data() {
        // Each row gives a key's section, the stored text and the value the target must hold after
        // reading. The rows show the ranges kept: opacity 0 to 100, darkening 0 to 127, mode 0 to
        // 2, font size 8 to 128, widths 0 to 4000. A style of 255 reads as 15, and a width that is
        // no number reads as 100.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        const QByteArray color = "BonusTypeColor", font = "GridFontSetting", width = "ColumnWidth";
        QTest::newRow("opacity below") << color << QByteArray("BGColorOpacity") << QByteArray("-5") << 0;
        QTest::newRow("opacity above") << color << QByteArray("BGColorOpacity") << QByteArray("250") << 100;
        QTest::newRow("opacity within") << color << QByteArray("BGColorOpacity") << QByteArray("60") << 60;
        QTest::newRow("darkening below") << color << QByteArray("BGColorBonusDivideColorDown") << QByteArray("-1") << 0;
        QTest::newRow("darkening above") << color << QByteArray("BGColorBonusDivideColorDown") << QByteArray("255")
                                         << 127;
        QTest::newRow("mode below") << color << QByteArray("BGColorMode") << QByteArray("-3") << 0;
        QTest::newRow("mode above") << color << QByteArray("BGColorMode") << QByteArray("7") << 2;
        QTest::newRow("mode counter") << color << QByteArray("BGColorMode") << QByteArray("2") << 2;
        QTest::newRow("font size below") << font << QByteArray("FontSize") << QByteArray("0") << 8;
        QTest::newRow("font size above") << font << QByteArray("FontSize") << QByteArray("4000") << 128;
        QTest::newRow("font style bits") << font << QByteArray("FontStyle") << QByteArray("255") << 15;
        QTest::newRow("width below") << width << QByteArray("Bonus_BonusName") << QByteArray("-40") << 0;
        QTest::newRow("width above") << width << QByteArray("Bonus_BonusName") << QByteArray("1e9") << 4000;
        QTest::newRow("width not a number") << width << QByteArray("Bonus_BonusName") << QByteArray("wide") << 100;
    }
    void valuesAreClamped() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        TTarget target;
        QVERIFY(FormSetting_BonusLog_StreamToDetail(Document(Section(section, {{key, value}})), target, false));
        int got = 0;
        // The key picks the field to check; the width rows write Bonus_BonusName, which is read
        // back from column tag 9.
        if (key == "BGColorOpacity")
            got = target.opacity;
        else if (key == "BGColorBonusDivideColorDown")
            got = target.darken;
        else if (key == "BGColorMode")
            got = target.mode;
        else if (key == "FontSize")
            got = target.font.size;
        else if (key == "FontStyle")
            got = target.font.style;
        else
            got = int(target.widths[9]);
        QCOMPARE(got, expected);
    }

    // The words: a missing "BonusJudgmentStart" reads "条件判断開始"; an empty one stays empty for the
    // settings window, whose edit turns it into its own word.
    void captionDefaults() {
        TTarget target;
        // Captions start as "x", so a caption keeping "x" would show a default not applied.
        target.captions.fill(QStringLiteral("x"));
        QVERIFY(FormSetting_BonusLog_StreamToDetail(
            Document(Section("CaptionChange", {{"BonusStart", "スタート"}, {"BonusEnd", ""}})), target, false));
        QCOMPARE(target.captions[blciBonusStart], QStringLiteral("スタート"));
        QCOMPARE(target.captions[blciBonusEnd], QString());
        QCOMPARE(target.captions[blciBonusJudgmentStart], QStringLiteral("条件判断開始"));
        QCOMPARE(target.captions[blciBonusJudgmentUnmatch], QStringLiteral("条件未達"));
    }

    // "FontColor" is never read; ChanceZone and ChanceBonus have their own defaults.
    void fontColorAndChancePairs() {
        TTarget target;
        // Pairs start as 1 on 2, so the ChanceZone and ChanceBonus values seen after reading come
        // from the reader's own defaults, not from TTarget.
        target.pairs.fill({1, 2});
        QVERIFY(FormSetting_BonusLog_StreamToDetail(
            Document(Section("GridFontSetting", {{"FontColor", "-65536"}, {"FontName", "Noto Sans Mono"}})), target,
            false));
        QCOMPARE(target.font.family, QStringLiteral("Noto Sans Mono"));
        QCOMPARE(target.pairs[sgtbtDetail_ChanceZone].TextColor, kWhite);
        QCOMPARE(target.pairs[sgtbtDetail_ChanceZone].BGColor, 0xFFFFA500u);
        QCOMPARE(target.pairs[sgtbtDetail_ChanceBonus].TextColor, kBlack);
    }

    // Column order: a section naming each tag once restores that order; entries of 999, tags of
    // no column and missing keys leave the columns concerned where earlier moves put them.
    void columnOrder_data() {
        // The expected lists match moving each valid tag to the position of its index. In "a tag
        // twice", 9 goes to position 1; the second 9 moves nothing; tag 3, then at position 4,
        // goes to 3, giving 0 9 1 3. In "999 and unknown tags", only tag 5 moves, to position 3.
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("expected"); // the first tags after the reading
        QTest::newRow("every tag") << QList<int>{0, 35, 34, 33, 1} << QList<int>{0, 35, 34, 33, 1};
        QTest::newRow("999 and unknown tags") << QList<int>{0, 999, 77, 5} << QList<int>{0, 1, 2, 5};
        QTest::newRow("a tag twice") << QList<int>{0, 9, 9, 3} << QList<int>{0, 9, 1, 3};
    }
    void columnOrder() {
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, expected);
        QList<std::pair<QByteArray, QByteArray>> keys;
        for (int i = 0; i < stored.size(); ++i)
            keys.append({"HeaderIndex" + QByteArray::number(i), QByteArray::number(stored[i])});
        TTarget target;
        QVERIFY(FormSetting_BonusLog_StreamToDetail(Document(Section("ColumnHeader", keys)), target, false));
        for (int p = 0; p < expected.size(); ++p)
            QCOMPARE(target.order[p], expected[p]);
        // Whatever the document names, the order must stay a permutation of 0 to 35, with no tag
        // lost or repeated.
        QList<int> sorted(target.order.begin(), target.order.end());
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 36; ++i)
            QCOMPARE(sorted[i], i);
    }

    // Another window's document: only the keys of matching names take effect.
    void anotherWindowsDocument() {
        TTarget target;
        // The document below has a BonusTypeColor section with no BGColorOpacity key, and the
        // opacity comes back as its default 75, not the 10 set here.
        target.opacity = 10;
        const QByteArray doc =
            Document(Section("ShowHeader", {{"Games_TotalGames", "False"}, {"Other_GamesMemo", "False"}}) +
                         Section("BonusTypeColor", {{"BonusSignal_BIG_BGColor", "-16711936"}, {"Normal_BGColor", "5"}}),
                     "FormSetting_GamesLog");
        QVERIFY(FormSetting_BonusLog_StreamToDetail(doc, target, false));
        // Games_TotalGames matches a key of this window and switches tag 4 off; Other_GamesMemo
        // does not switch tag 1 off.
        QVERIFY(!target.switches[4]);
        QVERIFY(target.switches[1]);
        QCOMPARE(target.pairs[sgtbtSignal_BIG].BGColor, 0xFF00FF00u);
        QCOMPARE(target.opacity, 75);
    }

    // Bytes that are no document apply nothing.
    void brokenDocumentChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not xml at all");
        // The first 700 bytes of the golden document break off inside it, so they are not a whole
        // document.
        QTest::newRow("truncated") << Golden().left(700);
    }
    void brokenDocumentChangesNothing() {
        QFETCH(QByteArray, bytes);
        TTarget target;
        target.opacity = 33;
        target.switches.fill(false);
        // The reader returns false and changes nothing: the opacity, the switches and the
        // placement keep their values even with RestorePosition, and CellColorsRead is never
        // called.
        QVERIFY(!FormSetting_BonusLog_StreamToDetail(bytes, target, true));
        QCOMPARE(target.opacity, 33);
        QVERIFY(!target.switches[1]);
        QCOMPARE(target.cellColorsRead, 0);
        QCOMPARE(target.placement.top, 100);
    }
};

QTEST_MAIN(TestBonusLogDocument)
#include "test_bonus_log_document.moc"
