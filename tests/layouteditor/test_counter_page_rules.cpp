/*
 * Checks the plain rules behind the counter effect, duration and ratio-format choices of the
 * layout editor page, with no widgets involved. An effect code is the type times 100 plus the
 * direction, so code / 100 picks the type text and code % 100 the direction text, and each code
 * must map to its effect and back again. Durations are checked as a round trip between seconds and
 * list index, and ratio formats as a mapping between list index, digit pair and cell count.
 */
#include "layouteditor/CounterPageRules.h"

#include <QTest>

class TestCounterPageRules : public QObject {
    Q_OBJECT
private slots:
    // Every code of the page, both ways, with its type and direction texts.
    void effectCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("directionText");
        // The texts are UTF-16 literals, turned into a QString for each row with fromUtf16.
        const struct {
            int code;
            TCounterEffectType effect;
            const char16_t* type;
            const char16_t* direction;
        } rows[] = {
            {0, cetNormal, u"なし", u"なし"},
            {100, cetFrameIn_FromTop, u"フレームイン", u"上から"},
            {101, cetFrameIn_FromBottom, u"フレームイン", u"下から"},
            {102, cetFrameIn_FromLeft, u"フレームイン", u"左から"},
            {103, cetFrameIn_FromRight, u"フレームイン", u"右から"},
            {104, cetFrameIn_FromTopBottom_A, u"フレームイン", u"上下からＡ"},
            {105, cetFrameIn_FromTopBottom_B, u"フレームイン", u"上下からＢ"},
            {200, cetFrameOut_ToTop, u"フレームアウト", u"上へ"},
            {201, cetFrameOut_ToBottom, u"フレームアウト", u"下へ"},
            {202, cetFrameOut_ToLeft, u"フレームアウト", u"左へ"},
            {203, cetFrameOut_ToRight, u"フレームアウト", u"右へ"},
            {204, cetFrameOut_ToTopBottom_A, u"フレームアウト", u"上下へＡ"},
            {205, cetFrameOut_ToTopBottom_B, u"フレームアウト", u"上下へＢ"},
            {300, cetRotate_Forward_Center, u"回転", u"正回転:中央"},
            {301, cetRotate_Forward_UpperLeft, u"回転", u"正回転:左上"},
            {302, cetRotate_Forward_UpperRight, u"回転", u"正回転:右上"},
            {303, cetRotate_Forward_LowerRight, u"回転", u"正回転:右下"},
            {304, cetRotate_Forward_LowerLeft, u"回転", u"正回転:左下"},
            {305, cetRotate_Reverse_Center, u"回転", u"逆回転:中央"},
            {306, cetRotate_Reverse_UpperLeft, u"回転", u"逆回転:左上"},
            {307, cetRotate_Reverse_UpperRight, u"回転", u"逆回転:右上"},
            {308, cetRotate_Reverse_LowerRight, u"回転", u"逆回転:右下"},
            {309, cetRotate_Reverse_LowerLeft, u"回転", u"逆回転:左下"},
        };
        // Each row is named after its code, so a failure reports the code, such as 304.
        for (const auto& r : rows)
            QTest::addRow("%d", r.code) << r.code << int(r.effect) << QString::fromUtf16(r.type)
                                        << QString::fromUtf16(r.direction);
    }
    void effectCodes() {
        QFETCH(int, code);
        QFETCH(int, effect);
        QFETCH(QString, typeText);
        QFETCH(QString, directionText);
        // Both directions are checked: effect to code, and code to effect as an optional holding
        // that effect.
        QCOMPARE(CounterEffectCode(TCounterEffectType(effect)), code);
        QCOMPARE(CounterEffectOfCode(code), std::optional(TCounterEffectType(effect)));
        // For 304: 304 / 100 = 3 picks the rotation type text, and 304 % 100 = 4 picks entry 4 of
        // type 3's direction list.
        QCOMPARE(CounterEffectTypeTexts().value(code / 100), typeText);
        QCOMPARE(CounterEffectDirectionTexts(code / 100).value(code % 100), directionText);
    }

    // The effects the page cannot choose read as "なし"; codes it does not know are none.
    void effectsWithoutCode() {
        // Code 0 is shared with cetNormal, so these effects cannot be recovered from their code.
        for (TCounterEffectType e : {cetPageUp, cetPageDown, cetFrameInOut_TopBottom_A, cetFrameInOut_TopBottom_B})
            QCOMPARE(CounterEffectCode(e), 0);
        // Each unknown code lies just past a real range: 6 is below 100, 106 and 206 follow the
        // six entries of types 1 and 2, 310 follows the ten rotations, 400 is a type with no list,
        // and -1 is negative.
        for (int code : {-1, 6, 106, 206, 310, 400})
            QVERIFY(!CounterEffectOfCode(code).has_value());
        // Type 3 lists ten directions, for codes 300 to 309, and type 4 lists none.
        QCOMPARE(CounterEffectDirectionTexts(3).size(), 10);
        QVERIFY(CounterEffectDirectionTexts(4).isEmpty());
    }

    // A duration reads back as the entry that gives it again.
    void durations_data() {
        // The rows agree with 0.2 s at index 0 and 0.1 s more for each index, up to 0.9 s at index
        // 7.
        QTest::addColumn<float>("seconds");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.2") << 0.2f << 0 << "０.２秒";
        QTest::newRow("0.5") << 0.5f << 3 << "０.５秒";
        QTest::newRow("0.7") << 0.7f << 5 << "０.７秒";
        QTest::newRow("0.9") << 0.9f << 7 << "０.９秒";
        // 0.25 lies halfway between 0.2 and 0.3 and is expected to go to the upper entry, index 1.
        QTest::newRow("0.25 rounds to 0.3") << 0.25f << 1 << "０.３秒";
        // Seconds out of range are clamped: above 0.9 gives the last index 7, and below 0.2 gives
        // the first index 0.
        QTest::newRow("2.0 keeps to the list") << 2.0f << 7 << "０.９秒";
        QTest::newRow("0.0 keeps to the list") << 0.0f << 0 << "０.２秒";
    }
    void durations() {
        QFETCH(float, seconds);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(CounterEffectDurationIndex(seconds), index);
        QCOMPARE(CounterEffectDurationTexts().value(index), text);
        // The seconds of an index must map back to that same index, so float error in the
        // conversion must not move it.
        QCOMPARE(CounterEffectDurationIndex(CounterEffectDurationSeconds(index)), index);
    }

    // The ratio's format entries: digits, the entry of a digit pair, and the cells of each kind.
    void ratioFormats_data() {
        // The rows agree with percent cells = integer digits + decimal digits + 2, and fraction
        // cells one more; for index 3 that is 3 + 2 + 2 = 7, and 8.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("integerDigits");
        QTest::addColumn<int>("decimalDigits");
        QTest::addColumn<int>("percentCells");
        QTest::addColumn<int>("fractionCells");
        QTest::newRow("0") << 0 << 2 << 1 << 5 << 6;
        QTest::newRow("1") << 1 << 2 << 2 << 6 << 7;
        QTest::newRow("2") << 2 << 3 << 1 << 6 << 7;
        QTest::newRow("3") << 3 << 3 << 2 << 7 << 8;
    }
    void ratioFormats() {
        QFETCH(int, index);
        QFETCH(int, integerDigits);
        QFETCH(int, decimalDigits);
        QFETCH(int, percentCells);
        QFETCH(int, fractionCells);
        QCOMPARE(RatioFormatDigits(index), std::pair(integerDigits, decimalDigits));
        // RatioFormatIndex inverts RatioFormatDigits for the four listed digit pairs.
        QCOMPARE(RatioFormatIndex(integerDigits, decimalDigits), index);
        QCOMPARE(RatioFormatCells(rcftRatioPercent, index), percentCells);
        QCOMPARE(RatioFormatCells(rcftRatioFraction, index), fractionCells);
        // The fraction list has four entries, one for each row here.
        QCOMPARE(RatioFormatTexts(rcftRatioFraction).size(), 4);
    }
    void ratioFormatEdges() {
        // Digits the list does not offer show its first entry; no entry counts seven cells.
        QCOMPARE(RatioFormatIndex(4, 1), 0);
        QCOMPARE(RatioFormatIndex(0, 0), 0);
        QCOMPARE(RatioFormatCells(rcftRatioPercent, -1), 7);
        QCOMPARE(RatioFormatCells(rcftRatioFraction, -1), 7);
        // Fraction entry 3 and percent entry 2 spell out 8 and 6 cells, matching fractionCells of
        // row 3 and percentCells of row 2.
        QCOMPARE(RatioFormatTexts(rcftRatioFraction).value(3), QStringLiteral("８桁 ( 1/ + ３桁 + 小数点第２位 )"));
        QCOMPARE(RatioFormatTexts(rcftRatioPercent).value(2), QStringLiteral("６桁 ( ３桁 + 小数点第１位 + ％ )"));
        // The expected width is 16 × 8 = 128 and the height stays 24, so the first and third
        // arguments multiply.
        QCOMPARE(CounterAreaOfCells(16, 24, 8), QSize(128, 24));
    }
};

// A core application is enough, since only plain functions are tested.
QTEST_GUILESS_MAIN(TestCounterPageRules)
#include "test_counter_page_rules.moc"
