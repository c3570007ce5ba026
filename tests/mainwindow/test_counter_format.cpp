/*
 * Data-driven Qt tests for the counter text formatters: each _data slot fills a table of rows, and
 * its paired slot fetches one row at a time and compares the formatter's output with the expected
 * string. Integers are checked as plain text with no digit grouping. Ratios are checked two ways:
 * as percentages, which are cut to the given decimals, and as 1/x fractions, which are rounded.
 * Both are padded to the integer and decimal widths, and show dashes when there is nothing to
 * show. One table rebuilds the percent the way a coin-out over coin-in ratio reaches the
 * formatter, and the last calls the flooring helper directly.
 */
#include "mainwindow/CounterFormat.h"

#include <QTest>

class TestCounterFormat : public QObject {
    Q_OBJECT
private slots:
    void integers_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("seven") << 7 << "7";
        QTest::newRow("no grouping") << 1234567 << "1234567";
        QTest::newRow("negative") << -12 << "-12";
        // The lowest int is included because its magnitude does not fit in an int, yet every digit
        // must still appear.
        QTest::newRow("lowest") << int(INT32_MIN) << "-2147483648";
    }
    void integers() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(FormatCounterIntValue(value), text);
    }

    void ratios_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("integerDigits");
        QTest::addColumn<int>("decimalDigits");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        // The format enums travel through int columns and are turned back into
        // TRatioCounterFormatType in ratios().
        const int pct = rcftRatioPercent;
        const int frac = rcftRatioFraction;
        // Percentages are cut, never rounded up.
        QTest::newRow("pct cut") << 97.86f << 3 << 1 << pct << " 97.8%";
        QTest::newRow("pct 99.99") << 99.99f << 3 << 1 << pct << " 99.9%";
        QTest::newRow("pct 100") << 100.0f << 3 << 1 << pct << "100.0%";
        // When the integer part needs more digits than integerDigits, the text grows rather than
        // being cut: 1234.5 with 3 integer digits keeps all four.
        QTest::newRow("pct longer kept whole") << 1234.5f << 3 << 1 << pct << "1234.5%";
        QTest::newRow("pct two decimals") << 101.256f << 3 << 2 << pct << "101.25%";
        QTest::newRow("pct 2/1 pads") << 5.5f << 2 << 1 << pct << " 5.5%";
        // 5.9 with no decimals is cut to 5, not rounded to 6.
        QTest::newRow("pct no decimals") << 5.9f << 3 << 0 << pct << "   5%";
        // Nothing to show.
        QTest::newRow("pct zero") << 0.0f << 3 << 1 << pct << "---.-%";
        // Zero and negative values both give dashes in the shape of the field, here three dashes,
        // a point and one dash.
        QTest::newRow("pct no coins in") << -1000.0f << 3 << 1 << pct << "---.-%";
        QTest::newRow("pct 2/2 dashes") << -1.0f << 2 << 2 << pct << "--.--%";
        // Fractions are rounded.
        QTest::newRow("frac rounds") << 273.46f << 3 << 1 << frac << "1/273.5";
        QTest::newRow("frac pads") << 5.5f << 3 << 2 << frac << "  1/5.50";
        QTest::newRow("frac longer kept whole") << 12345.6f << 3 << 1 << frac << "1/12345.6";
        QTest::newRow("frac before first bonus") << -1.0f << 3 << 2 << frac << "1/---.--";
        QTest::newRow("frac zero") << 0.0f << 3 << 1 << frac << "1/---.-";
        // -1000, -2000 and -9999 lead to different texts: the first keeps the 1/ prefix, while the
        // others dash the whole width, 6 characters for 2/1 and 8 for 3/2, the lengths of 1/--.-
        // and 1/---.--.
        QTest::newRow("frac sub counter base set") << -1000.0f << 2 << 1 << frac << "1/--.-";
        QTest::newRow("frac sub counter no base") << -2000.0f << 2 << 1 << frac << "------";
        QTest::newRow("frac base switched off") << -9999.0f << 3 << 2 << frac << "--------";
    }
    void ratios() {
        QFETCH(float, value);
        QFETCH(int, integerDigits);
        QFETCH(int, decimalDigits);
        QFETCH(int, format);
        QFETCH(QString, text);
        QCOMPARE(FormatRatioCounterValue(value, integerDigits, decimalDigits, TRatioCounterFormatType(format)), text);
    }

    // The payout ratio travels as a single: out / in in double, stored as single, times 100.
    // 978 of 1000 then arrives as 97.799995 and must still show 97.8, not 97.7.
    void payoutRatioAsTheEngineSendsIt_data() {
        QTest::addColumn<int>("coinOut");
        QTest::addColumn<int>("coinIn");
        QTest::addColumn<int>("decimalDigits");
        QTest::addColumn<QString>("text");
        QTest::newRow("978 of 1000") << 978 << 1000 << 1 << " 97.8%";
        QTest::newRow("999 of 1000") << 999 << 1000 << 1 << " 99.9%";
        QTest::newRow("1 of 3 cut") << 1 << 3 << 1 << " 33.3%";
        QTest::newRow("2 of 3 cut") << 2 << 3 << 1 << " 66.6%";
        QTest::newRow("2 of 3, 2 decimals") << 2 << 3 << 2 << " 66.66%";
        // 1093 of 1000 is 109.3; with two decimals it becomes 109.30, and the trailing zero is
        // padding, not a cut digit.
        QTest::newRow("1093 of 1000, 2 decimals") << 1093 << 1000 << 2 << "109.30%";
        QTest::newRow("9785 of 10000, 2 decimals") << 9785 << 10000 << 2 << " 97.85%";
        // 1 of 30000 is about 0.0033 percent, which cut to two decimals is 0.00 and is padded to
        // three integer digits.
        QTest::newRow("1 of 30000, 2 decimals") << 1 << 30000 << 2 << "  0.00%";
    }
    void payoutRatioAsTheEngineSendsIt() {
        QFETCH(int, coinOut);
        QFETCH(int, coinIn);
        QFETCH(int, decimalDigits);
        QFETCH(QString, text);
        const float ratio = float(double(coinOut) / double(coinIn));
        const float percent = ratio * 100.0f;
        QCOMPARE(FormatRatioCounterValue(percent, 3, decimalDigits, rcftRatioPercent), text);
    }

    void floorKeepsGenuineDigits_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("cut");
        // The float just below 97.8 still gives 97.8, so the flooring allows for an error in the
        // last bit before it cuts.
        QTest::newRow("one below the step") << std::nextafter(97.8f, 0.0f) << 1 << 97.8;
        // 97.79 truly lies below the step, so it drops to 97.7.
        QTest::newRow("well below the step") << 97.79f << 1 << 97.7;
        QTest::newRow("three decimals") << 123.4567f << 3 << 123.456;
        QTest::newRow("no decimals") << 5.999f << 0 << 5.0;
        // Per this row, four decimals gives back the float widened to double, with no cut.
        QTest::newRow("four decimals are not cut") << 1.23456f << 4 << double(1.23456f);
    }
    void floorKeepsGenuineDigits() {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(double, cut);
        // QCOMPARE on doubles uses Qt's fuzzy comparison, so the expected values need not match
        // bit for bit.
        QCOMPARE(FloorSingleToDecimals(value, decimals), cut);
    }
};

QTEST_MAIN(TestCounterFormat)
#include "test_counter_format.moc"
