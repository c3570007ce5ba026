// The games log window's settings document over a plain-record stand-in for its owner.
#include "core/TSettingsDocument.h"
#include "tests/support/TPlainFormPlacement.h"
#include "windowsettings/FormSetting_GamesLog.h"
#include "windowsettings/IGamesLogSettingTarget.h"

#include <QFile>
#include <QTest>

#include <array>
#include <numeric>

namespace {
// Everything a document holds, as plain values; every value starts at the document's default.
class TGamesLogTarget : public IGamesLogSettingTarget {
public:
    // Starts at TPlainFormPlacement's own values: the tests below see top 100, left 200 and width
    // 800 whenever nothing is restored.
    TPlainFormPlacement placement;
    // One colour per TGamesLogHeaderColorGroup, indexed directly by the group value, so there are
    // exactly five groups.
    std::array<TAlphaColor, 5> headers{0x500000FF, 0x50FF0000, 0x50FFFF00, 0x50FFA500, 0x508A2BE2};
    // Indexed directly by column tag 0 to 63; the constructor sets every entry to true and then
    // hides a fixed list of tags.
    std::array<bool, 64> visible{};
    // One switch per TGamesLogBonusAddTextItem, all set to true by the constructor.
    std::array<bool, 10> switches{};
    // Five user-defined texts, all empty at the start.
    std::array<QString, 5> texts;
    // The aggregate order is family, size, style, as the round trip's checks on font.size 17 and
    // font.style 5 confirm.
    TGamesLogGridFontSetting font{QStringLiteral("Noto Sans CJK JP"), 13, 0};
    bool clearSelect = false;
    // One text and background pair per bonus type, indexed by TSlumpGraphTargetBonusType; the
    // constructor fills every entry.
    std::array<TGridCellColor, kSlumpGraphTargetBonusTypeCount> pairs{};
    int opacity = 75;
    int mode = 0;
    // Counts CellColorsRead calls: a successful read is expected to make exactly one, and a failed
    // parse none.
    int cellColorsRead = 0;
    // Widths by tag; the writer stores 61 of them, and the round trip compares tags 0 to 60.
    std::array<double, 64> widths{};
    // order[p] is the tag shown at position p; it starts as the identity, so position p holds tag
    // p.
    std::array<int, 64> order{};
    // Each MoveColumn call is recorded as "move from>to", so the column-order rows can check
    // exactly which moves a reader made and in what order.
    QStringList calls;

    TGamesLogTarget() {
        visible.fill(true);
        // These 15 tags start hidden, so 49 of the 64 are visible; 12 of them lie below 61, which
        // leaves 49 visible among tags 0 to 60.
        for (int tag : {24, 25, 26, 27, 28, 46, 47, 48, 49, 50, 59, 60, 61, 62, 63})
            visible[tag] = false;
        switches.fill(true);
        // Every width starts at 60, and the lines below override single tags: 100 for six tags, 40
        // for tag 6, 45 for tag 59.
        widths.fill(60);
        widths[5] = widths[57] = widths[58] = widths[61] = widths[62] = widths[63] = 100;
        widths[6] = 40;
        widths[59] = 45;
        // Identity column order: position 0 holds tag 0, and so on up to 63.
        std::iota(order.begin(), order.end(), 0);
        const TAlphaColor black = 0xFF000000, white = 0xFFFFFFFF;
        // Text colour comes first and background second, as the TextColor and BGColor checks in
        // the round trip show; every bonus type starts black on white before the groups below
        // override it.
        pairs.fill({black, white});
        // Each group below shares one text and background pair; each bonus type is named in at
        // most one group, so the order of the loops does not matter.
        for (auto k : {sgtbtSignal_BIG, sgtbtDetail_BIG, sgtbtDetail_NBB, sgtbtDetail_SBB, sgtbtDetail_HBB,
                       sgtbtCounter_Counter01})
            pairs[k] = {white, 0xFFFF0000};
        for (auto k : {sgtbtSignal_REG, sgtbtDetail_REG, sgtbtDetail_MID, sgtbtCounter_Counter02})
            pairs[k] = {black, 0xFF90EE90};
        for (auto k : {sgtbtSignal_ART, sgtbtDetail_ART, sgtbtDetail_AT, sgtbtDetail_RT, sgtbtDetail_CT,
                       sgtbtDetail_SIN, sgtbtCounter_Counter03})
            pairs[k] = {black, 0xFFADD8E6};
        for (auto k : {sgtbtSignal_OPT, sgtbtDetail_NEW, sgtbtDetail_ETC, sgtbtDetail_ChanceZone,
                       sgtbtDetail_ChanceBonus, sgtbtCounter_Counter04, sgtbtCounter_Counter05, sgtbtCounter_Counter06})
            pairs[k] = {black, 0xFFFFA500};
        for (auto k : {sgtbtSignal_NowChecking, sgtbtDetail_NowChecking, sgtbtCounter_NowChecking})
            pairs[k] = {white, 0xFF4169E1};
        for (auto k : {sgtbtSignal_NotReached, sgtbtDetail_NotReached, sgtbtCounter_NotReached})
            pairs[k] = {white, 0xFF708090};
    }

    IFormPlacement& GamesLogPlacement() override { return placement; }
    const IFormPlacement& GamesLogPlacement() const override { return placement; }
    TAlphaColor HeaderColor(TGamesLogHeaderColorGroup g) const override { return headers[g]; }
    void SetHeaderColor(TGamesLogHeaderColorGroup g, TAlphaColor c) override { headers[g] = c; }
    // The tag indexes the array without a bounds check, so callers must pass 0 to 63; the same
    // holds for the other tag-indexed accessors.
    bool ColumnVisible(int tag) const override { return visible[tag]; }
    void SetColumnVisible(int tag, bool v) override { visible[tag] = v; }
    bool BonusAddTextSwitch(TGamesLogBonusAddTextItem i) const override { return switches[i]; }
    void SetBonusAddTextSwitch(TGamesLogBonusAddTextItem i, bool on) override { switches[i] = on; }
    QString UserDefinedText(int i) const override { return texts[i]; }
    void SetUserDefinedText(int i, const QString& t) override { texts[i] = t; }
    TGamesLogGridFontSetting GridFont() const override { return font; }
    void SetGridFont(const TGamesLogGridFontSetting& f) override { font = f; }
    bool WindowDeactivedClearSelect() const override { return clearSelect; }
    void SetWindowDeactivedClearSelect(bool on) override { clearSelect = on; }
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType k) const override { return pairs[k]; }
    void SetBonusTypeColor(TSlumpGraphTargetBonusType k, TGridCellColor c) override { pairs[k] = c; }
    int BGColorOpacity() const override { return opacity; }
    void SetBGColorOpacity(int p) override { opacity = p; }
    int BGColorMode() const override { return mode; }
    void SetBGColorMode(int m) override { mode = m; }
    // Records only that the document finished reading cell colours; no colour is changed here.
    void CellColorsRead() override { ++cellColorsRead; }
    double ColumnWidth(int tag) const override { return widths[tag]; }
    void SetColumnWidth(int tag, double w) override { widths[tag] = w; }
    // Fixed at 64, matching the sizes of visible, widths and order.
    int ColumnCount() const override { return 64; }
    int ColumnTagAt(int p) const override { return order[p]; }
    // Takes the tag out of position from and puts it back at position to, shifting the tags in
    // between by one, the way a grid column drag reorders columns.
    void MoveColumn(int from, int to) override {
        calls << QStringLiteral("move %1>%2").arg(from).arg(to);
        const int tag = order[from];
        // Moving left: positions to to from-1 shift up one. For example, on the identity order
        // MoveColumn(10, 3) gives 0,1,2,10,3,...,9,11.
        if (from > to)
            std::move_backward(order.begin() + to, order.begin() + from, order.begin() + from + 1);
        else
            std::move(order.begin() + from + 1, order.begin() + to + 1, order.begin() + from);
        // Moving right shifts positions from+1 to to down one first; when from equals to, both
        // ranges are empty and the tag is put back where it was.
        order[to] = tag;
    }
};

// An empty array when the file cannot be opened; the first test checks for this before comparing,
// so a missing file fails there instead of showing up as a byte mismatch.
QByteArray GamesLogGolden() {
    QFile file(QStringLiteral(PC_TEST_DATA_DIR "/windowsettings/FormGamesLog.defaults.Setting"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps the given sections in the XML declaration and the FormSetting_GamesLog root, with CRLF
// line ends like the writer's output.
QByteArray GamesLogDocument(const QByteArray& sections) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_GamesLog>\r\n" + sections +
           "</FormSetting_GamesLog>\r\n";
}
// One "HeaderIndex<position>" key per entry, with the tag as its value; entries keep their given
// order and duplicates are kept, which the column-order rows rely on.
QByteArray ColumnHeader(const QList<std::pair<int, int>>& entries) {
    QByteArray keys;
    for (const auto& [position, tag] : entries)
        keys += "    <ColumnHeader Name=\"HeaderIndex" + QByteArray::number(position) + "\">" +
                QByteArray::number(tag) + "</ColumnHeader>\r\n";
    return "  <ColumnHeader>\r\n" + keys + "  </ColumnHeader>\r\n";
}
} // namespace

class TestGamesLogDocument : public QObject {
    Q_OBJECT
private slots:
    // Every section and key in the writer's order, with every value at its default.
    void writerMatchesTheGoldenDocument() {
        // Built with the constructor defaults, so the writer's output must equal the golden
        // defaults document.
        const TGamesLogTarget target;
        // Filled with "old" so the comparison also proves that the writer replaces the stream's
        // content instead of appending to it.
        QByteArray stream("old");
        FormSetting_GamesLog_DetailToStream(stream, target);
        const QByteArray golden = GamesLogGolden();
        QVERIFY(!golden.isEmpty());
        QCOMPARE(stream, golden);

        // Parses the written bytes again to check the key order within each section, which a byte
        // comparison alone would not explain if it failed.
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(stream));
        QCOMPARE(doc.keys(QStringLiteral("Form")), (QStringList{"Top", "Left", "Width", "Height", "FirstTime"}));
        const QStringList show = doc.keys(QStringLiteral("ShowHeader"));
        // The indexOf checks pin adjacent pairs: the first key of each pair must come directly
        // before the second.
        QCOMPARE(show.size(), 65);
        QCOMPARE(show.indexOf("Coins_RealTime_TotalCoinOut") + 1, show.indexOf("Coins_RealTime_TotalCoinIn"));
        QCOMPARE(show.indexOf("Coins_RealTime_NowHoldingCoinsCount") + 1,
                 show.indexOf("Coins_RealTime_ContinuousTotal"));
        QCOMPARE(show.indexOf("Other_CountUpCounter") + 1, show.indexOf("Other_StoreDateTime"));
        QVERIFY(show.contains("Bonus_VirtulaSignal"));
        const QStringList widths = doc.keys(QStringLiteral("ColumnWidth"));
        // 61 width keys, which fits the tags 0 to 60 that the round trip compares.
        QCOMPARE(widths.size(), 61);
        QCOMPARE(widths.indexOf("Column_30_InGames_PayoutCoins") + 1, widths.indexOf("Column_30_InGames_InsertCoins"));
        QCOMPARE(doc.keys(QStringLiteral("BonusTypeColor")).size(), 66);
        // One ColumnHeader key per position, 64 in all.
        QCOMPARE(doc.keys(QStringLiteral("ColumnHeader")).size(), 64);
        // -16777216 is 0xFF000000 read as a signed 32-bit integer, so the colour is stored as a
        // signed decimal.
        QCOMPARE(doc.readInteger(QStringLiteral("GridFontSetting"), QStringLiteral("FontColor"), 0), -16777216);
    }

    // A root with nothing under it applies the defaults of every section: it writes back as the
    // golden document.
    void emptyDocumentAppliesEveryDefault() {
        // Every field is set away from its default, so each default the reader applies shows up in
        // the written bytes at the end.
        TGamesLogTarget target;
        target.visible.fill(true);
        target.switches.fill(false);
        target.texts.fill(QStringLiteral("x"));
        target.font.style = 15;
        target.clearSelect = true;
        target.pairs.fill({1, 2});
        target.opacity = 10;
        target.mode = 2;
        target.widths.fill(33);
        // Tags 61 to 63 get their constructor widths up front, so the final byte comparison does
        // not depend on the reader touching them.
        target.widths[61] = target.widths[62] = target.widths[63] = 100;
        target.headers.fill(0);
        // The root holds no sections, and restore is true.
        QVERIFY(FormSetting_GamesLog_StreamToDetail(GamesLogDocument(""), target, true));
        // Restored, but centred because "FirstTime" is missing.
        QCOMPARE(target.placement.width, 800);
        QCOMPARE(target.placement.height, 480);
        QCOMPARE(target.placement.left, 11);
        QCOMPARE(target.placement.top, 22);
        // Of tags 0 to 60, the 12 hidden by default (24 to 28, 46 to 50, 59, 60) go back to false,
        // leaving 49 visible.
        QCOMPARE(std::count(target.visible.begin(), target.visible.begin() + 61, true), 49); // 48 + the index
        // The cell colours are read once even though the document has no BonusTypeColor section.
        QCOMPARE(target.cellColorsRead, 1);
        // The placement and tags 61 to 63 are put back to constructor values, because the golden
        // document was written from those and the test changed them above.
        target.placement = TPlainFormPlacement();
        target.visible[61] = target.visible[62] = target.visible[63] = false;
        QByteArray stream;
        FormSetting_GamesLog_DetailToStream(stream, target);
        QCOMPARE(stream, GamesLogGolden());
    }

    void roundTrip() {
        TGamesLogTarget a;
        // The reader is expected to take top 11, left 22, width 900 and height 500 from these
        // bounds, as checked below.
        a.placement.normal = {11, 22, 0, 0, 900, 500, 1};
        a.headers = {1, 2, 3, 0xFFFFFFFF, 0x80808080};
        a.visible[13] = false;
        a.visible[60] = true;
        a.switches[glbatBonusEnd_BonusJudgeResult] = false;
        a.switches[glbatEnabled] = false;
        // Leading and trailing spaces, an empty text, markup with an entity, a tab and non-ASCII
        // characters must all come back unchanged through the XML.
        a.texts = {QStringLiteral("  弱チェリー "), QString(), QStringLiteral("<b>&amp;</b>"), QStringLiteral("a\tb"),
                   QStringLiteral("五")};
        a.font = {QStringLiteral("IPAGothic"), 17, 5};
        a.clearSelect = true;
        a.pairs[sgtbtDetail_ChanceZone] = {0x01020304, 0xFEDCBA98};
        // A background of 0 must be stored and read back as 0, not replaced by the default.
        a.pairs[sgtbtNormal_Normal] = {0xFF123456, 0x00000000};
        a.opacity = 40;
        a.mode = 0;
        // A fractional width must survive, so widths are not rounded to integers on the way.
        a.widths[60] = 77.5;
        a.widths[0] = 12;
        // These three moves give the order 1,2,10,3,4,0,5,...,9,11,...,39,41,...,62,40,63; the
        // reader must rebuild it on b, which starts from the identity.
        a.MoveColumn(10, 3);
        a.MoveColumn(40, 62);
        a.MoveColumn(0, 5);
        QByteArray stream;
        FormSetting_GamesLog_DetailToStream(stream, a);

        TGamesLogTarget b;
        QVERIFY(FormSetting_GamesLog_StreamToDetail(stream, b, true));
        QCOMPARE(b.placement.top, 11);
        QCOMPARE(b.placement.left, 22);
        QCOMPARE(b.placement.width, 900);
        QCOMPARE(b.placement.height, 500);
        QCOMPARE(b.headers, a.headers);
        // Only tags 1 to 60 are compared here, which includes tag 13 hidden and tag 60 shown
        // above.
        for (int tag = 1; tag <= 60; ++tag)
            QCOMPARE(b.visible[tag], a.visible[tag]);
        QCOMPARE(b.switches, a.switches);
        QCOMPARE(b.texts, a.texts);
        QCOMPARE(b.font.family, a.font.family);
        QCOMPARE(b.font.size, 17);
        QCOMPARE(b.font.style, 5);
        QVERIFY(b.clearSelect);
        QCOMPARE(b.pairs[sgtbtDetail_ChanceZone].TextColor, TAlphaColor(0x01020304));
        QCOMPARE(b.pairs[sgtbtDetail_ChanceZone].BGColor, TAlphaColor(0xFEDCBA98));
        QCOMPARE(b.pairs[sgtbtNormal_Normal].TextColor, TAlphaColor(0xFF123456));
        QCOMPARE(b.pairs[sgtbtNormal_Normal].BGColor, TAlphaColor(0));
        QCOMPARE(b.opacity, 40);
        for (int tag = 0; tag <= 60; ++tag)
            QCOMPARE(b.widths[tag], a.widths[tag]);
        // The whole order is compared, so the reader must reproduce all 64 positions from the
        // ColumnHeader section.
        QCOMPARE(b.order, a.order);
    }

    void userFileKeepsThePlacement() {
        TGamesLogTarget a;
        a.placement.normal = {11, 22, 0, 0, 900, 500, 1};
        QByteArray stream;
        FormSetting_GamesLog_DetailToStream(stream, a);
        TGamesLogTarget b;
        // With restore false, b keeps its starting placement even though the stream holds 11, 22
        // and 900 by 500.
        QVERIFY(FormSetting_GamesLog_StreamToDetail(stream, b, false));
        QCOMPARE(b.placement.top, 100);
        QCOMPARE(b.placement.left, 200);
        QCOMPARE(b.placement.width, 800);
    }

    // The stored order is restored by tag, moving only columns that stand later.
    void columnOrder_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QList<int>>("firstTags");
        QTest::addColumn<QStringList>("moves");
        // The first entry moves tag 5 from position 5 to 0; for the second entry, tag 5 already
        // stands earlier, so it is not moved again.
        QTest::newRow("tag 5 twice") << ColumnHeader({{0, 5}, {1, 5}}) << QList<int>{5, 0, 1, 2, 3, 4, 6}
                                     << QStringList{"move 5>0"};
        // The tags 64, -3, 999 and 1000 fall outside 0 to 63 and cause no move.
        QTest::newRow("unknown tags stay") << ColumnHeader({{0, 64}, {1, -3}, {2, 999}, {3, 1000}})
                                           << QList<int>{0, 1, 2, 3, 4, 5, 6} << QStringList{};
        // Position 0 already holds tag 0; for position 1, tag 2 is found at position 2 and moved,
        // after which position 2 already holds tag 1.
        QTest::newRow("a swap") << ColumnHeader({{0, 0}, {1, 2}, {2, 1}}) << QList<int>{0, 2, 1, 3, 4, 5, 6}
                                << QStringList{"move 2>1"};
        QTest::newRow("no section") << QByteArray() << QList<int>{0, 1, 2, 3, 4, 5, 6} << QStringList{};
        // Tag 0 would have to move to position 63, yet no move is made.
        QTest::newRow("the last position is never looked at")
            << ColumnHeader({{63, 0}}) << QList<int>{0, 1, 2, 3, 4, 5, 6} << QStringList{};
    }
    void columnOrder() {
        QFETCH(QByteArray, section);
        QFETCH(QList<int>, firstTags);
        QFETCH(QStringList, moves);
        TGamesLogTarget target;
        // Restore is false here, so the column order is applied whether or not the placement is
        // restored.
        QVERIFY(FormSetting_GamesLog_StreamToDetail(GamesLogDocument(section), target, false));
        // Only the leading positions named by the row are compared.
        QCOMPARE(QList<int>(target.order.begin(), target.order.begin() + firstTags.size()), firstTags);
        QCOMPARE(target.calls, moves);
    }

    void fontKeys() {
        TGamesLogTarget target;
        target.font = {QStringLiteral("Current"), 21, 2};
        // The section carries FontStyle and FontColor but no family or size.
        QVERIFY(FormSetting_GamesLog_StreamToDetail(
            GamesLogDocument("  <GridFontSetting>\r\n"
                             "    <GridFontSetting Name=\"FontStyle\">5</GridFontSetting>\r\n"
                             "    <GridFontSetting Name=\"FontColor\">-65536</GridFontSetting>\r\n"
                             "  </GridFontSetting>\r\n"),
            target, false));
        // Keys missing from a present section keep the target's current values, while a missing
        // section in emptyDocumentAppliesEveryDefault brought back the default style.
        QCOMPARE(target.font.family, QStringLiteral("Current"));
        QCOMPARE(target.font.size, 21);
        QCOMPARE(target.font.style, 5);
    }

    void notADocumentAppliesNothing() {
        TGamesLogTarget target;
        target.opacity = 12;
        // The root and section are never closed, so parsing fails and the reader returns false.
        QVERIFY(!FormSetting_GamesLog_StreamToDetail(QByteArrayLiteral("<FormSetting_GamesLog><ShowHeader>"), target,
                                                     true));
        // Nothing is applied on failure: no value, no cell-colour step and no placement change.
        QCOMPARE(target.opacity, 12);
        QCOMPARE(target.cellColorsRead, 0);
        QCOMPARE(target.placement.top, 100);
    }

    // A document of another window reads like this one's: only matching keys take effect.
    void anotherWindowsDocument() {
        TGamesLogTarget target;
        const QByteArray other = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_BonusLog>\r\n"
                                 "  <BonusTypeColor>\r\n"
                                 "    <BonusTypeColor Name=\"BGColorOpacity\">30</BonusTypeColor>\r\n"
                                 "    <BonusTypeColor Name=\"BGColorMode\">2</BonusTypeColor>\r\n"
                                 "  </BonusTypeColor>\r\n</FormSetting_BonusLog>\r\n";
        // The root name differs, yet the read succeeds and the BonusTypeColor keys that match are
        // applied.
        QVERIFY(FormSetting_GamesLog_StreamToDetail(other, target, false));
        QCOMPARE(target.opacity, 30);
        // The document hands the mode on; its owner narrows it (the window test shows mode 0).
        QCOMPARE(target.mode, 2);
        // The cell-colour step still runs once for the other window's document.
        QCOMPARE(target.cellColorsRead, 1);
    }
};

QTEST_GUILESS_MAIN(TestGamesLogDocument)
#include "test_games_log_document.moc"
