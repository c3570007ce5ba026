/*
 * Checks that each counter value and ratio section of a layout file reaches its counter in the
 * main window. It also checks how old key names and setting versions are read, how user digit
 * strips load, and that a save and reload reproduces the same screen and bytes. Each test loads
 * bytes or a file through the rig's layout manager, then finds counters by object name and
 * compares their settings. Some tests also save the layout and read it back as a settings
 * document. The fixture test keeps one rig for all its rows; every other test builds a fresh rig,
 * so no load carries into the next.
 */
#include "core/TSettingsDocument.h"
#include "core/ui/TTaggedImage.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/ui/TFPLE_Setting_CounterImage.h"
#include "layouteditor/ui/TFPLE_Sub_CounterImageSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "pictures/TPictureQueue.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTest>

#include <cstring>
#include <memory>

namespace {
// One section "S" in `keys` renamed to `section`, at a version.
QByteArray Section(const QByteArray& section, QByteArray keys, int version = 120) {
    // The marker `<S ` keeps its trailing space so only the placeholder tag is renamed. For
    // example, section "X" with keys `<S Name="A">1</S>` gives `<X Name="A">1</X>`.
    keys.replace("<S ", "<" + section + " ").replace("</S>", "</" + section + ">");
    // The document holds a General section whose only key is SettingVersion (120 unless given),
    // then the one section. The tests choose the version to pick which key names the reader
    // honours.
    return "<?xml version=\"1.0\"?><LayoutSetting><General><General Name=\"SettingVersion\">" +
           QByteArray::number(version) + "</General></General><" + section + ">" + keys + "</" + section +
           "></LayoutSetting>";
}

// Combines a temporary program folder, used through `app`, with the layout editor rig, whose
// `editor`, `form` and `manager` the helpers below use.
struct TCounterSectionsRig : TAppFolder, TLayoutEditorRig {
    TFPCounter* counter(const char* item) const {
        // This is a linear search over the editor's layer counters that returns the first one
        // whose object name matches. The tests that call it expect the name to exist.
        for (TFPCounter* c : editor->LayerCounters())
            if (c->objectName() == QLatin1String(item))
                return c;
        // No counter has that object name.
        return nullptr;
    }
    // FindLayoutSection maps the section name to its table entry, and that entry's `item` field is
    // the counter's object name.
    TFPCounter* counterOf(const char* section) const { return counter(FindLayoutSection(section)->item); }
    TFPLE_Sub_CounterImageSetting* strips() const {
        // This is the digit-strip settings frame of the editor's counter-image page, which shows
        // the user strip slots.
        return editor->Setting_Layer9_CounterImage->LayoutEditSetting_CounterImageSetting;
    }
    // The main window's items as drawn.
    QImage screen() {
        // The image takes the size of the scene rectangle. Every pixel starts transparent, so two
        // renders of the same scene compare equal pixel for pixel.
        QGraphicsScene* scene = form.DisplayView()->scene();
        QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(0);
        QPainter p(&image);
        scene->render(&p);
        return image;
    }
    QByteArray save(const QString& name) {
        // Saves under the temporary folder's Layout subfolder, beside the strips the tests write
        // there.
        const QString path = app.path() + QStringLiteral("Layout/") + name;
        // A failed save or a failed read gives empty bytes, so a comparison with expected bytes
        // fails instead of reading a stale file.
        if (!manager->SaveLayout(path))
            return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The fixture's values, as its script makes them (tests/data/layoutfile/make_fixtures.py).
QRgb StateColour(int j, int state, int part) {
    // The colour packs full alpha, red 0x10+j, green 0x20+16·state and blue 0x40+32·part. For
    // example, j=2, state=1, part=2 gives 0xFF123080. With j up to 28, state up to 4 and part up
    // to 2, no channel overflows into the next.
    return 0xFF000000u | QRgb(0x10 + j) << 16 | QRgb(0x20 + 16 * state) << 8 | QRgb(0x40 + 32 * part);
}
// There is one code per entry of kValueSections (22 each), indexed by the row's j.
// fixtureLoadsIntoCounters passes each code through CounterEffectOfCode for the expected effect.
constexpr int kEffectCodes[] = {100, 101, 102, 103, 104, 105, 200, 201, 202, 203, 204,
                                205, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309};
// The order matters: a section's index here is the j that the fixture's per-row formulas use for
// its positions, sizes, colours and fonts.
constexpr const char* kValueSections[] = {"LayerGames_AllStartGamesCounterValue",
                                          "LayerGames_TotalGamesCounterValue",
                                          "LayerGames_NowGames1stCounterValue",
                                          "LayerGames_NowGames2ndCounterValue",
                                          "LayerBonus_Bonus1CounterValue",
                                          "LayerBonus_Bonus2CounterValue",
                                          "LayerBonus_Bonus3CounterValue",
                                          "LayerBonus_Bonus4CounterValue",
                                          "LayerBonus_Bonus5CounterValue",
                                          "LayerBonus_Bonus6CounterValue",
                                          "LayerBonus_BonusChainBestCountCounterValue",
                                          "LayerBonus_BonusChainNowCountCounterValue",
                                          "LayerCoins_TotalCoinsValue",
                                          "LayerCoins_HighestTotalCoinsValue",
                                          "LayerCoins_LowestTotalCoinsValue",
                                          "LayerCoins_BestHoldingCoinsValue",
                                          "LayerCoins_NowHoldingCoinsValue",
                                          "LayerCoins_BestCoinsContinuousTotalValue",
                                          "LayerCoins_NowCoinsContinuousTotalValue",
                                          "LayerCoins_TotalCoinInValue",
                                          "LayerCoins_TotalCoinOutValue",
                                          "LayerCoins_BonusGetCoinsValue"};
// Ratio rows number from 0 again, and their colour rows in the fixture begin at 20.
constexpr const char* kRatioSections[] = {
    "LayerBonus_Bonus1CounterRatio",   "LayerBonus_Bonus2CounterRatio",   "LayerBonus_Bonus3CounterRatio",
    "LayerBonus_Bonus4CounterRatio",   "LayerBonus_Bonus5CounterRatio",   "LayerBonus_Bonus6CounterRatio",
    "LayerBonus_BonusCalcRatio1Ratio", "LayerBonus_BonusCalcRatio2Ratio", "LayerCoins_PayoutRatioValue"};

// The strip has a dark fill and one bright pixel on the middle row every 10 columns. Each mark
// sits 5 columns into its block unless that would pass the right edge. For example, width 143 puts
// the last mark at column 140 rather than 145.
QImage Strip(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0xFF202020u);
    for (int x = 0; x < width; x += 10)
        image.setPixel(x + 5 < width ? x + 5 : x, height / 2, 0xFFFFE040u);
    return image;
}
} // namespace

// QtTest runs each private slot as a test, and a slot named with `_data` supplies the rows of the
// slot of the same name.
class TestCounterSections : public QObject {
    Q_OBJECT
    // The fixture loaded once for the rows of one table.
    std::unique_ptr<TCounterSectionsRig> m_fixture;
private slots:
    // Drops the shared fixture rig once all tests have run, so its windows and temporary folder
    // are torn down there.
    void cleanupTestCase() { m_fixture.reset(); }

    // Every counter value and ratio section of the fixture, each key off its default, lands in
    // its counter.
    void fixtureLoadsIntoCounters_data() {
        // The row name is the section name, and j is the section's index within its own table.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("ratio");
        QTest::addColumn<int>("j");
        for (int j = 0; j < int(std::size(kValueSections)); ++j)
            QTest::newRow(kValueSections[j]) << QByteArray(kValueSections[j]) << false << j;
        for (int j = 0; j < int(std::size(kRatioSections)); ++j)
            QTest::newRow(kRatioSections[j]) << QByteArray(kRatioSections[j]) << true << j;
    }
    void fixtureLoadsIntoCounters() {
        QFETCH(QByteArray, section);
        QFETCH(bool, ratio);
        QFETCH(int, j);
        // Only the first row builds the rig and loads the fixture; every later row reads the
        // counters that load produced.
        if (!m_fixture) {
            m_fixture = std::make_unique<TCounterSectionsRig>();
            QVERIFY(m_fixture->manager->LoadLayoutFromStream(Fixture(QStringLiteral("counter_pages.RWKT_Layout"))));
        }
        const TFPCounter* c = m_fixture->counterOf(section.constData());
        QVERIFY(c);
        const TCounterSettings& s = c->Settings();
        // The fixture leaves each counter hidden while every other key differs from its default.
        QVERIFY(!c->isVisible());
        // Positions and sizes follow the fixture's per-row formulas. For example, value row j=3
        // sits at (103, 56) with size 93×30.
        QCOMPARE(c->pos(), QPointF(100 + j, 50 + 2 * j));
        QCOMPARE(c->Size(), ratio ? QSizeF(110 + j, 40) : QSizeF(90 + j, 30));
        QCOMPARE(c->CounterBackGroundColor(), QRgb(0xFF008080u + j));
        // The reference point cycles 1..4 with j, and line thickness cycles 1..5 below. For
        // example, j=5 gives point 2 and thickness 1.
        QCOMPARE(int(c->FrameRotateReferencePoint()), 1 + j % 4);
        QCOMPARE(c->FrameRotateAngle(), 10 + j);
        QCOMPARE(s.workFrameBoxLineThickness, 1 + j % 5);
        QCOMPARE(c->FrameBoxLineColor(), QRgb(0xFF0000FFu));
        QVERIFY(s.workUseShadowEffect);
        QCOMPARE(c->CounterValueType(), cvtText);
        // Ratio rows read the fixture's colour rows from 20 onward, so ratio j=1 uses colour row
        // 21.
        const int colourRow = ratio ? 20 + j : j;
        // Five look states are checked, each cast to its slot, with the font, border and back
        // colours as parts 0, 1 and 2.
        for (int state = 0; state < 5; ++state) {
            const auto slot = TCounterLookSlot(state);
            QCOMPARE(s.TextFontColor(slot), StateColour(colourRow, state, 0));
            QCOMPARE(s.TextBorderColor(slot), StateColour(colourRow, state, 1));
            QCOMPARE(s.TextBackColor(slot), StateColour(colourRow, state, 2));
        }
        const QFont font = c->CounterTextFont();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pixelSize(), 13 + j % 5);
        // The style runs 1..15 and is read as a bit mask: 1 bold, 2 italic, 4 underline, 8
        // strike-out. For example, j=5 gives style 6, which is italic and underlined only.
        const int style = 1 + j % 15;
        QCOMPARE(font.bold(), (style & 1) != 0);
        QCOMPARE(font.italic(), (style & 2) != 0);
        QCOMPARE(font.underline(), (style & 4) != 0);
        QCOMPARE(font.strikeOut(), (style & 8) != 0);
        if (ratio) {
            // The integer and decimal digit counts cycle through three pairs by j % 3. For
            // example, j=4 expects 2 and 2.
            constexpr int digits[3][2] = {{2, 1}, {2, 2}, {3, 1}};
            QCOMPARE(s.workRatioIntegerDigits, digits[j % 3][0]);
            QCOMPARE(s.workRatioDecimalDigits, digits[j % 3][1]);
            const int images[] = {4, 3, 1, 2, 0};
            for (int state = 0; state < 5; ++state)
                QCOMPARE(c->ImageIndex(TCounterLookSlot(state)), images[state]);
            QCOMPARE(c->CounterTextAlignHriz(), TTextAlign::Trailing);
            QCOMPARE(c->CounterTextAlignVert(), TTextAlign::Center);
            QCOMPARE(s.workTextDrawMargin, 4);
            QCOMPARE(s.workTextBorderThickness, 5);
            // The remaining checks cover keys that only value sections carry.
            return;
        }
        QCOMPARE(c->CounterBaseDigits(), j % 4 + 1);
        const int images[] = {2, 4, 2, 1, 0};
        for (int state = 0; state < 5; ++state)
            QCOMPARE(c->ImageIndex(TCounterLookSlot(state)), images[state]);
        QCOMPARE(c->CounterTextAlignHriz(), TTextAlign::Center);
        QCOMPARE(c->CounterTextAlignVert(), TTextAlign::Trailing);
        QCOMPARE(s.workTextDrawMargin, 3);
        QCOMPARE(s.workTextBorderThickness, 2);
        QCOMPARE(s.workCounterTextAdditionalText, QStringLiteral("枚"));
        // The row's code is mapped through CounterEffectOfCode and dereferenced, so each code in
        // kEffectCodes must map to an effect.
        QCOMPARE(int(s.workCounterEffectType), int(*CounterEffectOfCode(kEffectCodes[j])));
        // The stored duration is 1 + j % 7, and the expected seconds are (stored + 2) / 10. For
        // example, j=0 stores 1 and expects 0.3.
        QCOMPARE(s.workCounterEffectDuration, float(1 + j % 7 + 2) / 10.0f);
        QVERIFY(s.workCounterEffectOnlyBlinkOn);
        QVERIFY(s.workCounterEffectNoResetStartPos);
        // Drawing is on again after the load, with no change effect left running.
        QVERIFY(c->CounterDrawEnabled);
        QVERIFY(!c->CounterEffectRunning());
        QVERIFY(!s.workCounterEffectStop_NowLayoutEditing);
    }

    // The ratio's format under its old name counts only in layouts of version 100 and lower.
    void legacyRatioFormat_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("integerDigits");
        QTest::addColumn<int>("decimalDigits");
        // At version 100 the old key's 0 gives 2 integer and 1 decimal digits.
        QTest::newRow("100, legacy 0") << QByteArray("TypeImage_Ratio_ValueFormatType") << 100 << 2 << 1;
        // At version 120 the old key is ignored, and the pair 3 and 2 is what the load leaves
        // without a usable key.
        QTest::newRow("120, legacy 0 ignored") << QByteArray("TypeImage_Ratio_ValueFormatType") << 120 << 3 << 2;
        QTest::newRow("120, current 0") << QByteArray("Ratio_ValueFormatType") << 120 << 2 << 1;
    }
    void legacyRatioFormat() {
        QFETCH(QByteArray, key);
        QFETCH(int, version);
        QFETCH(int, integerDigits);
        QFETCH(int, decimalDigits);
        // A fresh rig per row keeps one row's load from carrying into the next.
        TCounterSectionsRig rig;
        // Builds a single-key section whose key name and version come from the row.
        QVERIFY(rig.manager->LoadLayoutFromStream(
            Section("LayerCoins_PayoutRatioValue", "<S Name=\"" + key + "\">0</S>", version)));
        const TCounterSettings& s = rig.counter("Counter_Coins_PayoutRatio")->Settings();
        QCOMPARE(s.workRatioIntegerDigits, integerDigits);
        QCOMPARE(s.workRatioDecimalDigits, decimalDigits);
        // Saved under the current name only.
        TSettingsDocument saved;
        // The saved bytes are parsed again so the test can check keys by name.
        QVERIFY(saved.loadFromBytes(rig.save(QStringLiteral("s.RWKT_Layout"))));
        QVERIFY(!saved.hasKey(QStringLiteral("LayerCoins_PayoutRatioValue"),
                              QString::fromLatin1("TypeImage_Ratio_ValueFormatType")));
        // The default of -1 makes a missing key fail. The expected number is the format index that
        // RatioFormatIndex derives back from the digit pair.
        QCOMPARE(saved.readInteger(QStringLiteral("LayerCoins_PayoutRatioValue"),
                                   QStringLiteral("Ratio_ValueFormatType"), -1),
                 RatioFormatIndex(integerDigits, decimalDigits));
    }

    // Old effect keys give the effect; the save writes the current names with the same values.
    void legacyEffectKeys() {
        TCounterSectionsRig rig;
        // Both the old TypeImage_EffectType (3) and the current EffectSetting_EffectType (1) are
        // present at version 100. The saved type below is 3, so the old key's value is the one
        // kept.
        const QByteArray keys = "<S Name=\"ShowCounterValue\">True</S><S Name=\"TypeImage_EffectType\">3</S>"
                                "<S Name=\"TypeImage_EffectDirection\">4</S><S Name=\"EffectSetting_EffectType\">1</S>"
                                "<S Name=\"TypeImage_EffectDuration\">5</S>";
        QVERIFY(rig.manager->LoadLayoutFromStream(Section("LayerGames_NowGames1stCounterValue", keys, 100)));
        const TCounterSettings& s = rig.counter("Counter_Games_NowGames1st")->Settings();
        QCOMPARE(s.workCounterEffectType, cetRotate_Forward_LowerLeft);
        // The old duration 5 becomes (5 + 2) / 10 = 0.7 seconds, the same rule the fixture test
        // uses.
        QCOMPARE(s.workCounterEffectDuration, 0.7f);
        TSettingsDocument saved;
        QVERIFY(saved.loadFromBytes(rig.save(QStringLiteral("s.RWKT_Layout"))));
        const QString section = QStringLiteral("LayerGames_NowGames1stCounterValue");
        // The old values are written back under the current EffectSetting_ names: type 3,
        // direction 4, duration 5.
        QCOMPARE(saved.readInteger(section, QStringLiteral("EffectSetting_EffectType"), -1), 3);
        QCOMPARE(saved.readInteger(section, QStringLiteral("EffectSetting_EffectDirection"), -1), 4);
        QCOMPARE(saved.readInteger(section, QStringLiteral("EffectSetting_EffectDuration"), -1), 5);
        QVERIFY(!saved.hasKey(section, QStringLiteral("TypeImage_EffectType")));
    }

    // A value section without ShowCounterValue hides its counter; a ratio section without it
    // leaves its ratio shown.
    void missingShowKey() {
        TCounterSectionsRig rig;
        // The General section here has no SettingVersion key, and each section carries only a
        // PositionX key.
        const QByteArray xml = "<?xml version=\"1.0\"?><LayoutSetting><General></General>"
                               "<LayerBonus_Bonus2CounterValue><LayerBonus_Bonus2CounterValue Name=\"PositionX\">5"
                               "</LayerBonus_Bonus2CounterValue></LayerBonus_Bonus2CounterValue>"
                               "<LayerBonus_Bonus2CounterRatio><LayerBonus_Bonus2CounterRatio Name=\"PositionX\">7"
                               "</LayerBonus_Bonus2CounterRatio></LayerBonus_Bonus2CounterRatio></LayoutSetting>";
        QVERIFY(rig.manager->LoadLayoutFromStream(xml));
        QVERIFY(!rig.counter("Counter_Bonus_Bonus2_Value")->isVisible());
        QVERIFY(rig.counter("Counter_Bonus_Bonus2_Ratio")->isVisible());
        // The ratio's stored x of 7 arrives, so its section was read even though it has no show
        // key.
        QCOMPARE(rig.counter("Counter_Bonus_Bonus2_Ratio")->x(), 7.0);
    }

    // The coin-in and coin-out totals came with version 110: an older layout hides them whatever
    // their section says; other counters of old layouts show as stored.
    void totalsHiddenInOldLayouts_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("visible");
        // Coin-in and coin-out at version 100 are hidden even though their sections say to show
        // them. At version 110 they show, and the coin difference shows at 100.
        QTest::newRow("coin-in total, 100")
            << QByteArray("LayerCoins_TotalCoinInValue") << QByteArray("Counter_Coins_TotalCoinIn") << 100 << false;
        QTest::newRow("coin-out total, 100")
            << QByteArray("LayerCoins_TotalCoinOutValue") << QByteArray("Counter_Coins_TotalCoinOut") << 100 << false;
        QTest::newRow("coin-in total, 110")
            << QByteArray("LayerCoins_TotalCoinInValue") << QByteArray("Counter_Coins_TotalCoinIn") << 110 << true;
        QTest::newRow("coin difference, 100")
            << QByteArray("LayerCoins_TotalCoinsValue") << QByteArray("Counter_Coins_TotalCoin") << 100 << true;
    }
    void totalsHiddenInOldLayouts() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, item);
        QFETCH(int, version);
        QFETCH(bool, visible);
        TCounterSectionsRig rig;
        // The only key in the section is ShowCounterValue set to True, so visibility depends only
        // on the version and the item.
        QVERIFY(rig.manager->LoadLayoutFromStream(Section(section, "<S Name=\"ShowCounterValue\">True</S>", version)));
        QCOMPARE(rig.counter(item.constData())->isVisible(), visible);
    }

    // A strip keeps glyphs no larger than its counters draw them, and is read again from its file
    // when a counter draws them larger.
    void aStripIsReadAgainWhenACounterGrows() {
        TCounterSectionsRig rig;
        // The file strip is 1500 wide and 240 high, which gives 100-pixel glyphs at full size (15
        // cells, as the 150-wide case with its 10-pixel glyphs also shows).
        QVERIFY(Strip(1500, 240).save(rig.app.writeFile(QStringLiteral("Layout/s/big.png"), {})));
        const QByteArray xml =
            "<?xml version=\"1.0\"?><LayoutSetting><General></General><UserCounterImage_>"
            "<UserCounterImage_ Name=\"UserImage1_FileName\">s\\big.png</UserCounterImage_></UserCounterImage_>"
            "<LayerGames_TotalGamesCounterValue><LayerGames_TotalGamesCounterValue "
            "Name=\"TypeImage_ImageIndex_Normal\">10</LayerGames_TotalGamesCounterValue>"
            "</LayerGames_TotalGamesCounterValue></LayoutSetting>";
        QVERIFY(rig.manager->LoadLayoutFromStream(xml));
        // Pictures load in the background, so the strip table must not be read before the queue
        // drains.
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        TFPCounter* counter = rig.counter("Counter_Games_TotalGames");
        QCOMPARE(counter->ImageIndex(clsNormal), 10);
        const CounterImageEntry& entry = CounterImageTable[10];
        // At least one cell is counted, so a counter with 0 base digits still divides safely.
        const int cells = std::max(counter->CounterBaseDigits(), 1);
        // At first the glyph is smaller than the file's 100 but at least as large as one cell of
        // the counter.
        QVERIFY(entry.GlyphWidth < 100);
        QVERIFY(entry.GlyphWidth >= int(counter->Width()) / cells);
        QVERIFY(entry.GlyphHeight >= int(counter->Height()));
        // Growing the counter to 100 per cell by 200 makes the strip be read again at exactly
        // 100×200.
        counter->SetSize(QSizeF(100 * cells, 200));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(entry.GlyphWidth, 100);
        QCOMPARE(entry.GlyphHeight, 200);
        // Larger than the file, it keeps what the file has.
        counter->SetSize(QSizeF(300 * cells, 400));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        QCOMPARE(entry.GlyphWidth, 100);
        QCOMPARE(entry.GlyphHeight, 240);
    }

    // The user strips of a layout, read in the background: a picture 150 wide is taken; one 149
    // wide, and a file that does not decode, give the first built-in strip (the counters keep
    // their choice of the slot); a missing one leaves the slot empty. The load goes on, and the
    // names and switches stay as the file had them.
    void userStripsOnLoad_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("previewShown");
        // The width column means 150 is taken as is, -1 means the first built-in strip's width is
        // expected, and 0 means the slot stays empty.
        QTest::newRow("150 wide") << "150" << 150 << true;
        QTest::newRow("149 wide: the first built-in strip") << "149" << -1 << false;
        QTest::newRow("does not decode: the first built-in strip") << "garbage" << -1 << false;
        QTest::newRow("missing") << "missing" << 0 << false;
    }
    void userStripsOnLoad() {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(bool, previewShown);
        TCounterSectionsRig rig;
        // The "garbage" row writes bytes that do not decode, and the "missing" row writes no file
        // at all.
        if (kind == QLatin1String("garbage"))
            rig.app.writeFile(QStringLiteral("Layout/s/u.png"), "not a picture");
        else if (kind != QLatin1String("missing"))
            QVERIFY(Strip(kind.toInt(), 20).save(rig.app.writeFile(QStringLiteral("Layout/s/u.png"), {})));
        // Slot 3 carries a use-transparent switch, and a WindowClient section follows the strips
        // so the test can see that the load went on.
        const QByteArray xml =
            "<?xml version=\"1.0\"?><LayoutSetting><General></General><UserCounterImage_>"
            "<UserCounterImage_ Name=\"UserImage3_FileName\">s\\u.png</UserCounterImage_>"
            "<UserCounterImage_ Name=\"UserImage3_UseTransparent\">True</UserCounterImage_></UserCounterImage_>"
            "<LayerGames_TotalGamesCounterValue><LayerGames_TotalGamesCounterValue "
            "Name=\"TypeImage_ImageIndex_Normal\">"
            "12</LayerGames_TotalGamesCounterValue></LayerGames_TotalGamesCounterValue>"
            "<WindowClient><WindowClient Name=\"ClientAreaWidth\">901</WindowClient></WindowClient></LayoutSetting>";
        QVERIFY(rig.manager->LoadLayoutFromStream(xml));
        QVERIFY(TPictureQueue::Instance().WaitForPictures());
        // Entry 12 is the table entry that user slot 3 fills.
        const CounterImageEntry& entry = CounterImageTable[12];
        QCOMPARE(entry.StripWidth, width < 0 ? CounterImageTable[0].StripWidth : width);
        if (width == 150)
            QCOMPARE(entry.GlyphWidth, 10);
        // The use-transparent switch reaches the entry whenever the slot is filled, including when
        // it falls back to the first built-in strip.
        if (width != 0)
            QVERIFY(entry.UseTransparent);
        // Only a strip taken from the file shows its preview, but the file name and switch stay on
        // the page in every row.
        QCOMPARE(rig.strips()->Image_UserImage(3)->ImageVisible(), previewShown);
        QCOMPARE(rig.strips()->Edit_UserImage_FileName(3)->text(), QStringLiteral("s\\u.png"));
        QVERIFY(rig.strips()->Switch_UserImage_UseTransparent(3)->isChecked());
        // A slot that stayed empty gives the counter the state's default.
        QCOMPARE(rig.counter("Counter_Games_TotalGames")->ImageIndex(clsNormal), width == 0 ? 0 : 12);
        // The load went on to the end.
        QCOMPARE(rig.form.clientAreaSize().width(), 901);
        // The manager's splash count reaching 10 is one more sign that the load ran to its end.
        QCOMPARE(rig.manager->SplashIndexCount(), 10);
    }

    // The default layout saved and loaded again shows the same main window and saves the same
    // bytes.
    void savedLayoutLoadsToTheSameScreen() {
        TCounterSectionsRig rig;
        QVERIFY(rig.manager->LoadAppDefaultLayout());
        // Lets queued updates from the load reach the scene before it is rendered.
        QCoreApplication::processEvents();
        const QImage before = rig.screen();
        const QByteArray first = rig.save(QStringLiteral("a.RWKT_Layout"));
        QVERIFY(!first.isEmpty());
        // Reloads from the file just saved into the Layout folder, not from the built-in default.
        QVERIFY(rig.manager->LoadLayoutFromFile(rig.app.path() + QStringLiteral("Layout/a.RWKT_Layout")));
        QCoreApplication::processEvents();
        // The two renders must match pixel for pixel.
        QCOMPARE(rig.screen(), before);
        QCOMPARE(rig.save(QStringLiteral("b.RWKT_Layout")), first);
        // The counters are where the default layout puts them, inside their layer's panel.
        QCOMPARE(rig.counter("Counter_Games_TotalGames")->pos(), QPointF(6, 68));
        // The scene position is the local position (6, 68) plus the games panel's offset (8, 8).
        QCOMPARE(rig.counter("Counter_Games_TotalGames")->scenePos(), QPointF(14, 76));
        QCOMPARE(rig.counter("Counter_Bonus_Bonus1_Ratio")->Size(), QSizeF(78, 20));
        QVERIFY(rig.counter("Counter_Coins_TotalCoinIn")->isVisible());
    }
};

// Creates the application object and runs the test slots; the moc include supplies the Q_OBJECT
// code for a class defined in a source file.
QTEST_MAIN(TestCounterSections)
#include "test_counter_sections.moc"
