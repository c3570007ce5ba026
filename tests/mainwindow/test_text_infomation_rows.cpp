// The rows of the text information box: what each shows, the change mask and the layout.
#include "core/CaptureRecords.h"
#include "mainwindow/TextInfomationRows.h"

#include <QTest>

#include <functional>

// Registers the change-callback type with Qt's meta-type system so a QTest data column can carry
// it. measuringAgainMeasuresWhatChanged_data relies on this.
Q_DECLARE_METATYPE(std::function<void(TTextInfomationRows&, QFont&)>)

namespace {
// Builds a mask with only the given row's bit set, for example Bit(13) is 8192. Row numbers up to
// 63 fit in the 64-bit change mask.
constexpr std::uint64_t Bit(int row) { return std::uint64_t(1) << row; }
// Reads a row's value text as the last renewal left it, so tests see the displayed text rather
// than pending values.
QString Value(const TTextInfomationRows& rows, int row) { return rows.InfoItem[size_t(row)].ValueText; }
} // namespace

// Checks that the setters of TTextInfomationRows only mark rows in a change mask, that
// RenewChangedRows writes the texts, and that the measure and layout helpers size only the visible
// rows.
class TestTextInfomationRows : public QObject {
    Q_OBJECT
private slots:
    // A fresh object has an empty change mask, preset captions in rows 0, 21 and 37, and the
    // sentinel -99999 in the ratio work array, which probabilities() shows is rendered as dashes.
    // TextInfomationRowGroup puts rows 10, 21 and 22 in groups 0, 1 and 2.
    void startsWithBuiltinCaptionsAndNothingMarked() {
        TTextInfomationRows rows;
        QCOMPARE(rows.ChangeMask(), std::uint64_t(0));
        QCOMPARE(rows.InfoItem[0].CaptionText, QStringLiteral("累計スタート数"));
        QCOMPARE(rows.InfoItem[21].CaptionText, QStringLiteral("継続引継判断"));
        QCOMPARE(rows.InfoItem[37].CaptionText, QStringLiteral("現在継続回数"));
        QCOMPARE(rows.work_Bonus_BonusRatioValue[0], -99999.0f);
        QCOMPARE(TextInfomationRowGroup(10), 0);
        QCOMPARE(TextInfomationRowGroup(21), 1);
        QCOMPARE(TextInfomationRowGroup(22), 2);
    }

    // Each data row gives a setter item and the exact mask it must raise. Coin in and coin out
    // also raise rows 13 and 14, the difference and ratio rows that coinRows shows are derived
    // from both coin values.
    void settersMarkTheirRows_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<quint64>("mask");
        QTest::newRow("all starts") << int(TTextInfoItem::Games_Total_AllStartGames) << quint64(Bit(0));
        QTest::newRow("OPT total") << int(TTextInfoItem::Games_ModeOPTTotal) << quint64(Bit(10));
        QTest::newRow("coins in") << int(TTextInfoItem::Coins_CoinIn) << quint64(Bit(11) | Bit(13) | Bit(14));
        QTest::newRow("coins out") << int(TTextInfoItem::Coins_CoinOut) << quint64(Bit(12) | Bit(13) | Bit(14));
        QTest::newRow("lowest") << int(TTextInfoItem::Coins_TotalLowestCoins) << quint64(Bit(16));
        QTest::newRow("best chain total") << int(TTextInfoItem::Coins_BestCoinsContinuousTotal) << quint64(Bit(19));
        QTest::newRow("bonus 3") << int(TTextInfoItem::Bonus_BonusCount3Value) << quint64(Bit(26));
        QTest::newRow("chain now") << int(TTextInfoItem::Bonus_BonusChainNowCount) << quint64(Bit(37));
    }
    // SetValue with 5 only marks rows, so every value text is still "0" until RenewChangedRows.
    // The renewal returns the mask it handled and clears it, so a second renewal returns 0.
    void settersMarkTheirRows() {
        QFETCH(int, item);
        QFETCH(quint64, mask);
        TTextInfomationRows rows;
        rows.SetValue(TTextInfoItem(item), 5);
        QCOMPARE(quint64(rows.ChangeMask()), mask);
        // Nothing is written until the renewal.
        for (int row = 0; row < TextInfomationRowCount; ++row)
            QCOMPARE(Value(rows, row), QStringLiteral("0"));
        QCOMPARE(quint64(rows.RenewChangedRows()), mask);
        QCOMPARE(rows.ChangeMask(), std::uint64_t(0));
        QCOMPARE(rows.RenewChangedRows(), std::uint64_t(0));
    }

    // Each of these ratio items raises a single row, 33 or 35. The renewal formats them the way
    // TextInfomationProbabilityText does: 273.468 is cut to 1/273.46, and -1 gives the
    // before-first-bonus placeholder.
    void ratioSettersMarkTheirRows() {
        TTextInfomationRows rows;
        rows.SetRatioValue(TTextInfoRatioItem::Bonus_BonusRatio6Value, 273.468f);
        rows.SetRatioValue(TTextInfoRatioItem::Bonus_TotalRatio2Value, -1.0f);
        QCOMPARE(quint64(rows.ChangeMask()), quint64(Bit(33) | Bit(35)));
        rows.RenewChangedRows();
        QCOMPARE(Value(rows, 33), QStringLiteral("1/273.46"));
        QCOMPARE(Value(rows, 35), QStringLiteral("1/---.--"));
    }

    // Columns are coin in, coin out, the difference (out minus in) and the ratio (out over in as a
    // percentage, cut to two decimals). With 3 in and 2 out, 2/3 is 66.666…%, which shows as
    // 66.66% rather than 66.67%. With 0 coins in there is no divisor, so dashes appear.
    void coinRows_data() {
        QTest::addColumn<int>("coinIn");
        QTest::addColumn<int>("coinOut");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("no coins in") << 0 << 50 << "50"
                                     << "---.--%";
        QTest::newRow("125 percent") << 1000 << 1250 << "250"
                                     << "125.00%";
        QTest::newRow("cut, not rounded") << 3 << 2 << "-1"
                                          << "66.66%";
        // 978/1000 is exactly 97.8 in decimal but may fall just below it in binary floating point.
        // The expected 97.80% requires that cutting to two decimals does not drop to 97.79.
        QTest::newRow("a single's rounding step") << 1000 << 978 << "-22"
                                                  << "97.80%";
    }
    void coinRows() {
        QFETCH(int, coinIn);
        QFETCH(int, coinOut);
        QFETCH(QString, difference);
        QFETCH(QString, ratio);
        TTextInfomationRows rows;
        rows.SetValue(TTextInfoItem::Coins_CoinIn, coinIn);
        rows.SetValue(TTextInfoItem::Coins_CoinOut, coinOut);
        // A single renewal writes both derived rows, after both coin values are in place.
        rows.RenewChangedRows();
        QCOMPARE(Value(rows, 13), difference);
        QCOMPARE(Value(rows, 14), ratio);
    }

    // -1 means no bonus yet and keeps the "1/" prefix. -9999 and -99999 both give plain dashes.
    // Other values are cut, not rounded, to two decimals, so 5.5 becomes 1/5.50.
    void probabilities_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("cut to two decimals") << 273.468f << "1/273.46";
        QTest::newRow("before the first bonus") << -1.0f << "1/---.--";
        QTest::newRow("base switched off") << -9999.0f << "------";
        QTest::newRow("at creation") << -99999.0f << "------";
        QTest::newRow("small") << 5.5f << "1/5.50";
    }
    void probabilities() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(TextInfomationProbabilityText(value), text);
    }

    // remain feeds ClearRemainGames. At 0, row 20 shows Real_ContinuousTotal (120) and row 21
    // shows dashes. At 5, row 20 shows the second total in parentheses, (40), and row 21 shows 5G.
    // At -1, row 20 shows 120 and row 21 shows the waiting text.
    void carryOver_data() {
        QTest::addColumn<int>("remain");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("state");
        QTest::newRow("none") << 0 << "120"
                              << "----";
        QTest::newRow("counting down") << 5 << "(40)"
                                       << "5G";
        QTest::newRow("waiting for the end") << -1 << "120"
                                             << "終了待機";
    }
    void carryOver() {
        QFETCH(int, remain);
        QFETCH(QString, total);
        QFETCH(QString, state);
        TTextInfomationRows rows;
        TCoinsContinuousTotalValue_New_d1 c{};
        c.Real_ContinuousTotal = 120;
        c.Real_ContinuousTotal_2nd = 40;
        c.ClearRemainGames = remain;
        rows.SetNowCoinsContinuousTotalAndCreaRemainGames(c);
        // The setter raises only bit 20. The renewal also writes row 21, so the mask it returns is
        // wider than ChangeMask was.
        QCOMPARE(quint64(rows.ChangeMask()), quint64(Bit(20)));
        // Row 21 is written with row 20.
        QCOMPARE(quint64(rows.RenewChangedRows()), quint64(Bit(20) | Bit(21)));
        QCOMPARE(Value(rows, 20), total);
        QCOMPARE(Value(rows, 21), state);
    }

    // SetNewValues raises every row: Bit(TextInfomationRowCount) - 1 has exactly the low
    // TextInfomationRowCount bits set. BonusCount[5] lands in row 32, and 870 - 900 = -30 lands in
    // row 13. Row 33 still shows the creation sentinel's dashes, so these structs do not set the
    // ratio values.
    void newValuesMarkEveryRowButLeaveTheOdds() {
        TTextInfomationRows rows;
        TGamesValue g{};
        g.Total_AllStartGames = 300;
        g.ModeTotal_BonusREG = 12;
        TCoinsValue_New_d1 c{};
        c.TotalCoinIn = 900;
        c.TotalCoinOut = 870;
        TCoinsContinuousTotalValue_New_d1 t{};
        TBonusValue b{};
        b.BonusCount[5] = 2;
        b.BonusChainStatus.NowBonusChainCount = 3;
        rows.SetNewValues(g, c, t, b);
        QCOMPARE(quint64(rows.ChangeMask()), quint64(Bit(TextInfomationRowCount) - 1));
        rows.RenewChangedRows();
        QCOMPARE(Value(rows, 0), QStringLiteral("300"));
        QCOMPARE(Value(rows, 8), QStringLiteral("12"));
        QCOMPARE(Value(rows, 13), QStringLiteral("-30"));
        QCOMPARE(Value(rows, 32), QStringLiteral("2"));
        QCOMPARE(Value(rows, 33), QStringLiteral("------"));
        QCOMPARE(Value(rows, 37), QStringLiteral("3"));
    }

    // Captions are trimmed, so "  差枚  " is stored without its spaces. A caption of blanks alone
    // leaves an empty caption, while a null QString restores the built-in caption. The call with
    // row 38 only has to return; nothing is checked after it.
    void userCaptions() {
        TTextInfomationRows rows;
        rows.SetUserItemCaption(13, QStringLiteral("  差枚  "));
        QCOMPARE(rows.InfoItem[13].CaptionText, QStringLiteral("差枚"));
        rows.SetUserItemCaption(13, QStringLiteral("   "));
        QCOMPARE(rows.InfoItem[13].CaptionText, QString());
        rows.SetUserItemCaption(13, QString());
        QCOMPARE(rows.InfoItem[13].CaptionText, QStringLiteral("差枚数"));
        rows.SetUserItemCaption(38, QStringLiteral("x"));
    }

    void layout() {
        TTextInfomationRows rows;
        for (TInfoItem& item : rows.InfoItem)
            item.ItemVisible = false;
        TTextInfomationRowMeasure().Measure(rows.InfoItem, QFont());
        // With every row hidden, the layout gives 100 by 25.
        QCOMPARE(LayoutTextInfomationRows(rows.InfoItem).ItemSize, QSizeF(100, 25));

        rows.InfoItem[3].ItemVisible = true;
        rows.InfoItem[30].ItemVisible = true;
        // Measured by hand: the layout takes the widest caption, the widest value and the
        // tallest row of the visible rows only.
        for (TInfoItem& item : rows.InfoItem) {
            item.CaptionWidth = 40;
            item.ValueWidth = 50;
            item.ItemHeight = 15;
        }
        rows.InfoItem[30].CaptionWidth = 70;
        rows.InfoItem[12].CaptionWidth = 200; // hidden
        const TTextInfomationLayout layout = LayoutTextInfomationRows(rows.InfoItem);
        QCOMPARE(layout.VisibleRows, (std::vector<int>{3, 30}));
        // Width is the widest visible caption (70) plus the widest value (50) plus 8, and height
        // is 2 rows of 15 plus 8. Hidden row 12's caption width of 200 plays no part.
        QCOMPARE(layout.ItemSize, QSizeF(70 + 50 + 8, 15 * 2 + 8));
        // The second visible row starts at y = 4 + 15 = 19 after a margin of 4, and its rect is 17
        // high, 2 more than ItemHeight. Its value rect starts right after the widest caption, at 4
        // + 70 = 74.
        QCOMPARE(layout.CaptionRect(1), QRectF(4, 19, 70, 17));
        QCOMPARE(layout.ValueRect(1), QRectF(74, 19, 50, 17));
    }

    void measuringHiddenRowsGivesNothing() {
        TTextInfomationRows rows;
        rows.InfoItem[2].ItemVisible = false;
        QFont font;
        font.setPixelSize(12);
        font.setItalic(true);
        // An italic 12-pixel font is used so the measurer has real glyphs to size. Hidden row 2
        // must keep a zero width.
        TTextInfomationRowMeasure().Measure(rows.InfoItem, font);
        QCOMPARE(rows.InfoItem[2].CaptionWidth, 0.0f);
        QVERIFY(rows.InfoItem[1].CaptionWidth > 0);
        QVERIFY(rows.InfoItem[1].ValueWidth > 0);
        QVERIFY(rows.InfoItem[1].RightShift > 0);
    }

    // Measuring again measures only the rows whose caption or visibility changed, every row
    // after a change of font, and always ends where measuring every row would.
    void measuringAgainMeasuresWhatChanged_data() {
        // change is applied after a first full measure. measured is the row count the second
        // measure must report.
        QTest::addColumn<std::function<void(TTextInfomationRows&, QFont&)>>("change");
        QTest::addColumn<int>("measured");
        using TChange = std::function<void(TTextInfomationRows&, QFont&)>;
        QTest::newRow("nothing") << TChange([](TTextInfomationRows&, QFont&) {}) << 0;
        QTest::newRow("a caption") << TChange([](TTextInfomationRows& r, QFont&) {
            r.SetUserItemCaption(13, QStringLiteral("とても長い収支の名前"));
        }) << 1;
        QTest::newRow("a caption back to its own") << TChange([](TTextInfomationRows& r, QFont&) {
            r.SetUserItemCaption(5, QString());
        }) << 1;
        QTest::newRow("two rows hidden") << TChange([](TTextInfomationRows& r, QFont&) {
            r.InfoItem[2].ItemVisible = false;
            r.InfoItem[37].ItemVisible = false;
        }) << 2;
        QTest::newRow("the font") << TChange([](TTextInfomationRows&, QFont& f) { f.setPixelSize(20); })
                                  << TextInfomationRowCount;
        QTest::newRow("italic") << TChange([](TTextInfomationRows&, QFont& f) { f.setItalic(true); })
                                << TextInfomationRowCount;
    }
    // The steps are a full first measure, the change, and a second measure counting only what
    // changed. The result is then compared with a measurer that has no memory, and a third measure
    // with nothing changed must return 0. Row 5 is renamed and row 30 hidden beforehand, so that
    // restoring a caption and keeping hidden rows are both covered.
    void measuringAgainMeasuresWhatChanged() {
        QFETCH(std::function<void(TTextInfomationRows&, QFont&)>, change);
        QFETCH(int, measured);
        TTextInfomationRows rows;
        rows.SetUserItemCaption(5, QStringLiteral("別名"));
        rows.InfoItem[30].ItemVisible = false;
        QFont font;
        font.setPixelSize(12);
        TTextInfomationRowMeasure measure;
        QCOMPARE(measure.Measure(rows.InfoItem, font), TextInfomationRowCount);
        change(rows, font);
        QCOMPARE(measure.Measure(rows.InfoItem, font), measured);
        // A copy measured by a new TTextInfomationRowMeasure measures every row from scratch.
        // Every measured field of the incremental result must equal it.
        std::array<TInfoItem, TextInfomationRowCount> fresh = rows.InfoItem;
        TTextInfomationRowMeasure().Measure(fresh, font);
        for (int row = 0; row < TextInfomationRowCount; ++row) {
            const TInfoItem& a = rows.InfoItem[size_t(row)];
            const TInfoItem& b = fresh[size_t(row)];
            QCOMPARE(a.CaptionWidth, b.CaptionWidth);
            QCOMPARE(a.ValueWidth, b.ValueWidth);
            QCOMPARE(a.ItemHeight, b.ItemHeight);
            QCOMPARE(a.RightShift, b.RightShift);
        }
        QCOMPARE(measure.Measure(rows.InfoItem, font), 0);
    }
};


QTEST_MAIN(TestTextInfomationRows)
#include "test_text_infomation_rows.moc"
