/*
 * Drives the information layer of the layout file through the real main window, layout editor and
 * layout file manager. Each test loads XML layouts and checks what reaches the text information
 * box, the coin chart and the bonus hit zone, and their editor pages. Section builds a one-section
 * layout in memory and fixtures supply whole files; LoadLayoutFromStream feeds either one to the
 * manager. kDetailKeys ties each detail key of the file to a row of the box and to its default
 * visibility, and two data-driven tests walk that table. Each test builds its own rig, and the
 * round trip test saves through the manager to a file under the rig's app folder.
 */
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_Setting_LayerInfomation.h"
#include "layouteditor/ui/TFPLE_Sub_BonusHitZoneSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinChartSetting.h"
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting.h"
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting_Detail.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/LayoutSectionBlocks.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {
// A layout of one section with the keys given as (name, value).
QByteArray Section(const char* section, const QList<QPair<QByteArray, QByteArray>>& keys) {
    // Each key becomes a child element that reuses the section's tag and carries the key in its
    // Name attribute, after an empty General element. For example, Section("X", {{"A", "1"}})
    // gives <X><X Name="A">1</X></X>. Names and values are pasted in without escaping, so they
    // must hold no markup.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting><General></General><";
    xml += section;
    xml += ">";
    for (const auto& [name, value] : keys)
        xml += QByteArray("<") + section + " Name=\"" + name + "\">" + value + "</" + section + ">";
    return xml + "</" + section + "></LayoutSetting>";
}

// The main window, the layout editor over it and the layout file manager, as the program wires
// them.
struct TInformationLayerRig : TAppFolder, TLayoutEditorRig {
    // Shortcuts to the information layer page of the editor and its sub-pages, and to the text
    // information box on the main form built by the base rig.
    TFPLE_Setting_LayerInfomation* page() const { return editor->Setting_Layer5_Infomation; }
    TFPLE_Sub_TextInfomationSetting_Detail* detail() const {
        return page()->LayerInfomation_TextInfomationSetting_Detail;
    }
    TFPLE_Sub_CoinChartSetting* chartPage() const { return page()->LayerInfomation_CoinChartSetting; }
    TFPLE_Sub_BonusHitZoneSetting* zonePage() const { return page()->LayerInfomation_BonusHitZoneSetting; }
    TFPTextInfomation* box() const { return form.Info_TextInfomation; }
    // Writes the current layout with the manager to one fixed file name under the app folder and
    // returns the bytes. A failed save ends the whole run through qFatal instead of failing a
    // single check. Each call overwrites the same file, which is what lets the round trip compare
    // two saves.
    QByteArray save() {
        const QString file = app.path() + QStringLiteral("Layout/saved.RWKT_Layout");
        if (!manager->SaveLayout(file))
            qFatal("save failed");
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

// The rows of the detail section as the file names them, with the box row and the reader's
// default visibility.
struct TDetailKey {
    // group and word form the keys Show<group>_<word> and UserCaption_<group>_<word>. row indexes
    // InfoItem in the box and the RowSwitch and RowEdit arrays of the detail page.
    const char* group;
    const char* word;
    int row;
    bool shown;
};
// Covers rows 0 to 37 once each, but not in row order. The bonus group (rows 22 to 37) is listed
// before the coin group (rows 11 to 21), and within the coins CoinOut (row 12) comes before CoinIn
// (row 11).
const TDetailKey kDetailKeys[] = {
    {"Games", "AllStartGames", 0, true},
    {"Games", "TotalGames", 1, true},
    {"Games", "NowGames1st", 2, true},
    {"Games", "NowGames2nd", 3, true},
    {"Games", "Games1stTotal", 4, true},
    {"Games", "Games2ndTotal", 5, true},
    {"Games", "ModeNormalTotal", 6, false},
    {"Games", "ModeBIGTotal", 7, false},
    {"Games", "ModeREGTotal", 8, false},
    {"Games", "ModeARTTotal", 9, false},
    {"Games", "ModeOPTTotal", 10, false},
    {"Bonus", "BonusCount1", 22, false},
    {"Bonus", "BonusRatio1", 23, false},
    {"Bonus", "BonusCount2", 24, false},
    {"Bonus", "BonusRatio2", 25, false},
    {"Bonus", "BonusCount3", 26, false},
    {"Bonus", "BonusRatio3", 27, false},
    {"Bonus", "BonusCount4", 28, false},
    {"Bonus", "BonusRatio4", 29, false},
    {"Bonus", "BonusCount5", 30, false},
    {"Bonus", "BonusRatio5", 31, false},
    {"Bonus", "BonusCount6", 32, false},
    {"Bonus", "BonusRatio6", 33, false},
    {"Bonus", "TotalRatio1", 34, true},
    {"Bonus", "TotalRatio2", 35, false},
    {"Bonus", "BonusChainBest", 36, true},
    {"Bonus", "BonusChainNow", 37, true},
    {"Coins", "CoinOut", 12, true},
    {"Coins", "CoinIn", 11, true},
    {"Coins", "TotalCoins", 13, true},
    {"Coins", "PayoutRatio", 14, true},
    {"Coins", "TotalBestCoins", 15, true},
    {"Coins", "TotalLowestCoins", 16, true},
    {"Coins", "BestHoldingCoins", 17, true},
    {"Coins", "NowHoldingCoins", 18, true},
    {"Coins", "BestContinuousTotal", 19, true},
    {"Coins", "NowContinuousTotal", 20, true},
    {"Coins", "ContinuousClearRemainGames", 21, false},
};
} // namespace

// Each private slot is one test, and a slot named X_data supplies the rows that X then runs once
// each, read back with QFETCH.
class TestInformationLayer : public QObject {
    Q_OBJECT
private slots:
    // A file without the detail section: each row's default visibility and its built-in caption.
    void detailDefaults_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("shown");
        // One data row per table entry, named by group and word, so a failure names the key at
        // fault.
        for (const TDetailKey& k : kDetailKeys)
            QTest::addRow("%s %s", k.group, k.word) << k.row << k.shown;
    }
    void detailDefaults() {
        QFETCH(int, row);
        QFETCH(bool, shown);
        TInformationLayerRig rig;
        // Everything off and renamed first: the defaults must come from the reader.
        for (int r = 0; r < TextInfomationRowCount; ++r) {
            rig.detail()->RowSwitch[size_t(r)]->setChecked(!shown);
            rig.detail()->RowEdit[size_t(r)]->setText(QStringLiteral("x"));
        }
        QVERIFY(rig.manager->LoadLayoutFromStream(Fixture(QStringLiteral("general_only.RWKT_Layout"))));
        // The box row and the page switch are checked separately, so the load must set both. With
        // general_only, which has no detail section, row 7 (ModeBIGTotal) must end hidden and row
        // 0 (AllStartGames) shown.
        QCOMPARE(rig.box()->Rows().InfoItem[size_t(row)].ItemVisible, shown);
        QCOMPARE(rig.detail()->RowSwitch[size_t(row)]->isChecked(), shown);
        // A missing UserCaption key leaves the edit empty, and the box falls back to the row's
        // built-in caption.
        QCOMPARE(rig.box()->Rows().InfoItem[size_t(row)].CaptionText, TextInfomationBuiltinCaption(row));
        QVERIFY(rig.detail()->RowEdit[size_t(row)]->text().isEmpty());
    }

    // Each key of the detail section reaches its row of the box, and only that row.
    void detailKeyRows_data() {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("shown");
        for (const TDetailKey& k : kDetailKeys)
            QTest::addRow("%s %s", k.group, k.word) << QByteArray(k.group) << QByteArray(k.word) << k.row << k.shown;
    }
    void detailKeyRows() {
        QFETCH(QByteArray, group);
        QFETCH(QByteArray, word);
        QFETCH(int, row);
        QFETCH(bool, shown);
        TInformationLayerRig rig;
        // The caption holds non-ASCII bytes, so the box and the edit only match if the file is
        // decoded as UTF-8.
        const QByteArray caption = "名前" + word;
        QVERIFY(rig.manager->LoadLayoutFromStream(
            Section("LayerInfomation_TextInfomationDetail", {{"Show" + group + "_" + word, shown ? "False" : "True"},
                                                             {"UserCaption_" + group + "_" + word, caption}})));
        // Every other row must keep its default visibility and built-in caption. This catches a
        // key written into a neighbouring row as well as a key that was lost.
        for (const TDetailKey& k : kDetailKeys) {
            const TInfoItem& item = rig.box()->Rows().InfoItem[size_t(k.row)];
            if (k.row == row) {
                QCOMPARE(item.ItemVisible, !shown);
                QCOMPARE(item.CaptionText, QString::fromUtf8(caption));
                QCOMPARE(rig.detail()->RowEdit[size_t(row)]->text(), QString::fromUtf8(caption));
            } else {
                QCOMPARE(item.ItemVisible, k.shown);
                QCOMPARE(item.CaptionText, TextInfomationBuiltinCaption(k.row));
            }
        }
        // The key table names the very controls the page binds to that row.
        QStringList controls;
        // Collects, in table order, the control names of the key rows that match this entry. The
        // list must equal the switch followed by the edit, so each key appears exactly once, the
        // Show key comes before the caption key, and both name this row's own widgets.
        for (const TLayoutRow& r : LayoutRows(TLayoutItemKind::TextInfomationDetail))
            if (r.type == TLayoutRowType::Key && (QByteArray(r.key) == "Show" + group + "_" + word ||
                                                  QByteArray(r.key) == "UserCaption_" + group + "_" + word))
                controls << QString::fromLatin1(r.control);
        QCOMPARE(controls, (QStringList{rig.detail()->RowSwitch[size_t(row)]->objectName(),
                                        rig.detail()->RowEdit[size_t(row)]->objectName()}));
    }

    // The chart as its section sets it up.
    void chart_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<quint32>("labelColour");
        QTest::addColumn<int>("bigWidth");
        QTest::addColumn<int>("payoutIndex");
        const auto chart = [](const QList<QPair<QByteArray, QByteArray>>& keys) {
            return Section("LayerInfomation_CoinChart", keys);
        };
        // The chart is 100 x 100 until a layout sizes it. The width as the chart has it after
        // each change of the width box: at the key's place, through the minimum, and again.
        QTest::newRow("size equal to the present one: through 70 x 50 all the same")
            << chart({{"AreaWidth", "100"}, {"AreaHeight", "100"}}) << QList<int>{100, 70, 100} << 0xFF000000u << 1
            << -1;
        QTest::newRow("another size") << chart({{"AreaWidth", "640"}, {"AreaHeight", "180"}})
                                      << QList<int>{640, 70, 640} << 0xFF000000u << 1 << -1;
        // A width below the 70 minimum comes out as 70 at every step.
        QTest::newRow("width 10 stored: 70")
            << chart({{"AreaWidth", "10"}}) << QList<int>{70, 70, 70} << 0xFF000000u << 1 << -1;
        // Colours are stored as signed 32-bit ARGB values: -16776961 is 0xFF0000FF and -65536 is
        // 0xFFFF0000. The label colour follows ChartBasic_FontColor only.
        QTest::newRow("FontColor red, ChartBasic_FontColor blue: blue")
            << chart({{"ChartBasic_FontColor", "-16776961"}, {"FontColor", "-65536"}}) << QList<int>{100, 70, 100}
            << 0xFF0000FFu << 1 << -1;
        // FontColor alone does not reach the label, which keeps black 0xFF000000.
        QTest::newRow("FontColor red alone: the key's default black")
            << chart({{"FontColor", "-65536"}}) << QList<int>{100, 70, 100} << 0xFF000000u << 1 << -1;
        // A stored index selects a line width: index 3 gives 4, and with no key the width is 1.
        QTest::newRow("BIG line width index 3: 4 wide")
            << chart({{"ChartModeLineWidth_BIG", "3"}}) << QList<int>{100, 70, 100} << 0xFF000000u << 4 << -1;
        // Index 9, which the row names as the last, also gives 4.
        QTest::newRow("BIG line width index 9: the last, 4 wide")
            << chart({{"ChartModeLineWidth_BIG", "9"}}) << QList<int>{100, 70, 100} << 0xFF000000u << 4 << -1;
        // Setting 6 becomes payout index 5. The other rows expect -1, meaning no payout line: the
        // expectation stays off and menu entry 5 stays unchecked.
        QTest::newRow("expectation of setting 6")
            << chart({{"ChartDataView_PayoutRatioLine", "6"}}) << QList<int>{100, 70, 100} << 0xFF000000u << 1 << 5;
    }
    void chart() {
        QFETCH(QByteArray, xml);
        QFETCH(QList<int>, widths);
        QFETCH(quint32, labelColour);
        QFETCH(int, bigWidth);
        QFETCH(int, payoutIndex);
        TInformationLayerRig rig;
        TFPCoinChart* chart = rig.form.Info_CoinChart;
        // Gives each of the six machine payout settings a value, 97 to 102, before the layout
        // picks one of them.
        for (int i = 0; i < 6; ++i)
            chart->SetMachinePayoutRatioValue(i, 97.0f + float(i));
        QList<int> seen;
        // Records the chart's own width on every change of the width box. The list therefore shows
        // the order in which the load sets the box and the chart, not only the final size.
        connect(rig.chartPage()->NumberBox_CoinChart_AreaWidth, &QSpinBox::valueChanged, this,
                [&] { seen << int(chart->Size().width()); });
        QVERIFY(rig.manager->LoadLayoutFromStream(xml));
        QCOMPARE(seen, widths);
        QCOMPARE(chart->ChartLabelColor(), labelColour);
        QCOMPARE(chart->ChartLineWidth(cclBonus_BIG), bigWidth);
        QCOMPARE(chart->Model().MachinePayoutRatioIndex(), payoutIndex);
        // The expectation is active exactly when an index was chosen, and menu entry 5 is checked
        // only in the row that chooses index 5.
        QCOMPARE(chart->Model().ExpectationActive(), payoutIndex >= 0);
        QCOMPARE(chart->MenuItem_MachinePayoutSetting_Setting[5]->isChecked(), payoutIndex == 5);
    }

    // Of the information items only the zone list is hidden by a file without its show key.
    void showKeysMissing() {
        TInformationLayerRig rig;
        // The switches are set against the expected outcome, and the hidden state is confirmed
        // first. The load must then actually turn the box and chart on and the zone off.
        rig.page()->LayerInfomation_TextInfomationSetting->Switch_ShowTextInfomation->setChecked(false);
        rig.chartPage()->Switch_ShowCoinChart->setChecked(false);
        rig.zonePage()->Switch_ShowBonusHitZone->setChecked(true);
        QVERIFY(!rig.box()->isVisible() && !rig.form.Info_CoinChart->isVisible());
        QVERIFY(rig.manager->LoadLayoutFromStream(Fixture(QStringLiteral("general_only.RWKT_Layout"))));
        QVERIFY(rig.box()->isVisible());
        QVERIFY(rig.form.Info_CoinChart->isVisible());
        QVERIFY(!rig.form.Info_BonusHitGameZone->isVisible());
        // The zone page's switch must agree with the zone's hidden state.
        QVERIFY(!rig.zonePage()->Switch_ShowBonusHitZone->isChecked());
    }

    // Stored sizes beyond the page's boxes end at their limits, in the box and in the list.
    void zoneSizeLimits_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QSizeF>("size");
        // The zone starts at 300 x 110, and only the stored dimension changes. Height is clamped
        // to 24..404 and width to 100..700.
        QTest::newRow("height 500: 404") << QByteArray("AreaHeight") << QByteArray("500") << QSizeF(300, 404);
        QTest::newRow("height 10: 24") << QByteArray("AreaHeight") << QByteArray("10") << QSizeF(300, 24);
        QTest::newRow("width 900: 700") << QByteArray("AreaWidth") << QByteArray("900") << QSizeF(700, 110);
        QTest::newRow("width 50: 100") << QByteArray("AreaWidth") << QByteArray("50") << QSizeF(100, 110);
    }
    void zoneSizeLimits() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QSizeF, size);
        TInformationLayerRig rig;
        QVERIFY(rig.manager->LoadLayoutFromStream(Section("LayerInfomation_BonusHitZone", {{key, value}})));
        QCOMPARE(rig.form.Info_BonusHitGameZone->Size(), size);
        // The spin boxes hold the clamped value, not the stored one.
        QCOMPARE(rig.zonePage()->NumberBox_BonusHitZone_AreaWidth->value(), int(size.width()));
        QCOMPARE(rig.zonePage()->NumberBox_BonusHitZone_AreaHeight->value(), int(size.height()));
    }

    // The four sections of a file the program did not write come back byte for byte, and the
    // items show what the file holds.
    void roundTripIsByteIdentical() {
        TInformationLayerRig rig;
        const QByteArray fixture = Fixture(QStringLiteral("information_layer.RWKT_Layout"));
        // Values that differ from the defaults are checked before saving, so the round trip
        // compares a layout that really took effect.
        QVERIFY(rig.manager->LoadLayoutFromStream(fixture));
        QVERIFY(!rig.box()->isVisible());
        QCOMPARE(rig.box()->pos(), QPointF(123, -45));
        QCOMPARE(rig.box()->FrameStrokeThickness(), 0);
        QVERIFY(rig.box()->ShadowEnabled());
        QCOMPARE(rig.box()->ItemFont().pixelSize(), 14);
        QVERIFY(rig.box()->ItemFont().bold() && rig.box()->ItemFont().italic());
        // Row 12 carries a caption from the file, while row 0 has none and keeps its built-in
        // caption.
        QCOMPARE(rig.box()->Rows().InfoItem[12].CaptionText, QStringLiteral("OUT & IN"));
        QCOMPARE(rig.box()->Rows().InfoItem[0].CaptionText, TextInfomationBuiltinCaption(0));
        QCOMPARE(rig.form.Info_CoinChart->Size(), QSizeF(640, 180));
        QCOMPARE(rig.form.Info_CoinChart->ChartLineWidth(cclBonus_BIG), 4);
        QVERIFY(rig.form.Info_CoinChart->UseHighLowColorBG());
        // QCOMPARE on doubles uses a fuzzy compare, so 0.4 matches despite rounding.
        QCOMPARE(rig.form.Info_CoinChart->HighLowColorBG_Opacity(), 0.4);
        QCOMPARE(rig.form.Info_BonusHitGameZone->Size(), QSizeF(280, 200));
        QVERIFY(rig.form.Info_BonusHitGameZone->ItemFont().underline());

        // Saving twice must give the same bytes, so a save cannot depend on state left behind by
        // the one before it.
        const QByteArray first = rig.save();
        QCOMPARE(rig.save(), first);
        // Both files are cut into a head and named section blocks. The head and every section of
        // the fixture must reappear unchanged in the saved file.
        const TLayoutSectionBlocks want = TLayoutSectionBlocks::Cut(fixture);
        const TLayoutSectionBlocks got = TLayoutSectionBlocks::Cut(first);
        QCOMPARE(got.head, want.head);
        // Checking the count keeps the loop from passing trivially if the fixture were cut into
        // fewer sections.
        QCOMPARE(want.sections.size(), 5);
        // The positions of the fixture's sections in the saved file must rise strictly. Any other
        // sections the saved file holds may sit between them.
        qsizetype last = -1;
        for (const auto& [name, block] : want.sections) {
            QCOMPARE(got.Block(name), block);
            // In the file's order.
            const qsizetype at = got.Names().indexOf(name);
            QVERIFY(at > last);
            last = at;
        }
    }
};

// Generates main, which runs every private slot of the class. The moc include below supplies the
// meta-object code that Q_OBJECT needs in this source file.
QTEST_MAIN(TestInformationLayer)
#include "test_information_layer.moc"
