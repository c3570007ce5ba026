/*
 * Checks how a layout file's payout log icon table, the OPT background colour and the slump
 * graph's games chip setting are read for layouts of versions 110 and 120, that a converted chip
 * setting saves and reads back as its index, and that a load draws the slump graph once. Each test
 * builds a fresh rig and loads a fixture, or generated XML, through the file manager. It then
 * reads the result from the global icon tables, the editor's controls and the main window. The
 * tests that touch the global icon table reset it when they finish.
 */
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_Setting_LayerInfomation.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect.h"
#include "layouteditor/ui/TFPLE_Sub_SlumpGraphSetting.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TPayoutLogIconView.h"
#include "layoutfile/ui/TForm_LayoutFileManager.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/TTempAppPath.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

namespace {
// A layout of the given version with the slump graph's games chips stored as given (no key
// when `stored` is null).
QByteArray SlumpGraphLayout(int version, const QByteArray& stored) {
    // The version goes in General/SettingVersion. The slump graph section is always written, even
    // when its key is not.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LayoutSetting><General>"
                     "<General Name=\"SettingVersion\">" +
                     QByteArray::number(version) + "</General></General><LayerInfomation_SlumpGraph>";
    // A default-constructed QByteArray is null, so the "missing" row writes an empty section and
    // the loader's default applies.
    if (!stored.isNull())
        xml += "<LayerInfomation_SlumpGraph Name=\"ShowGamesMaxCount\">" + stored + "</LayerInfomation_SlumpGraph>";
    return xml + "</LayerInfomation_SlumpGraph></LayoutSetting>";
}

// The main window, the layout editor over it and the layout file manager, as the program wires
// them.
struct TPayoutSlumpSectionsRig : TAppFolder, TLayoutEditorRig {
    // The slump graph settings page on the editor's fifth-layer information page; payout() returns
    // the coin payout log page beside it.
    TFPLE_Sub_SlumpGraphSetting* slump() const {
        return editor->Setting_Layer5_Infomation->LayerInfomation_SlumpGraphSetting;
    }
    TFPLE_Sub_CoinPayoutLogSetting* payout() const {
        return editor->Setting_Layer5_Infomation->LayerInfomation_CoinPayoutLogSetting;
    }
    // Writes the bytes under the temporary app folder and loads them through the manager. It
    // returns false when the file cannot be written in full.
    bool load(const QByteArray& bytes) {
        const QString file = app.path() + QStringLiteral("Layout/in.RWKT_Layout");
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        return bool(manager->LoadLayoutFromFile(file));
    }
    // A failed save stops the whole run, since every caller goes on to search the saved bytes.
    QByteArray save() {
        const QString file = app.path() + QStringLiteral("Layout/saved.RWKT_Layout");
        if (!manager->SaveLayout(file))
            qFatal("save failed");
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

// Tables are flat, one entry per bonus state and payout value. State r and payout p sit at r *
// PayoutLogIconValueCount + p, so BIG at payout 5 is plibstBIG * PayoutLogIconValueCount + 5.
constexpr int kEntries = PayoutLogBonusStateCount * PayoutLogIconValueCount;
using TTable = QList<int>;

// Every entry the number.
TTable Numbers() { return TTable(kEntries, pliiNumber); }
// What a version-120 layout without icon keys gives: a blank colour at 0, the replay at 3.
TTable TodaysDefaults() {
    // Starts from all numbers and changes only columns 0 and 3 of each state row.
    TTable t = Numbers();
    for (int r = 0; r < PayoutLogBonusStateCount; ++r) {
        t[r * PayoutLogIconValueCount + 0] = pliiColorNull;
        t[r * PayoutLogIconValueCount + 3] = pliiReplay;
    }
    return t;
}
// The same payout in every row.
TTable InEveryRow(TTable t, int payout, int type) {
    // Writes the one column into each state row, so a payout-2 change lands in every bonus state.
    for (int r = 0; r < PayoutLogBonusStateCount; ++r)
        t[r * PayoutLogIconValueCount + payout] = type;
    return t;
}
TTable With(TTable t, int state, int payout, int type) {
    t[state * PayoutLogIconValueCount + payout] = type;
    return t;
}

// Flattens the global table row by row, in the same order the helpers index, so QCOMPARE sees
// equal lists only when every entry matches.
TTable CurrentTable() {
    TTable t;
    for (const auto& row : PayoutLogIconTypeTable)
        for (TPayoutLogIconType entry : row)
            t << int(entry);
    return t;
}

// The OPT item background colour expected after loading older layouts and version-120 layouts.
// Each row checks it against both the editor's colour button and the global colour table.
constexpr int kOlderOPT = -1056987904;
constexpr int kTodayOPT = -1059216128;
} // namespace

class TestPayoutSlumpSections : public QObject {
    Q_OBJECT
private slots:
    // Loads the display images and payout icons once, because the grid checks compare the cached
    // icon images. They are freed in the reverse order.
    void initTestCase() {
        LoadDisplayImages();
        LoadPayoutLogIcons();
    }
    void cleanupTestCase() {
        FreePayoutLogIcons();
        FreeDisplayImages();
    }

    // The icon table of a layout, whatever its version, replaces all 95 entries; older layouts
    // are converted, a count that names no slot sets nothing, and an unknown type is the number.
    void iconTables_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<TTable>("table");
        QTest::addColumn<int>("optColour");
        // The baseline the version-110 rows build on: numbers everywhere except the replay at
        // payout 3.
        const TTable replayAt3 = InEveryRow(Numbers(), 3, pliiReplay);
        QTest::newRow("110 without the Replay key: the replay at 3, the index keys elsewhere")
            << "payout_v110_no_replay.RWKT_Layout" << With(replayAt3, plibstBIG, 5, pliiSuika) << kOlderOPT;
        QTest::newRow("110 Cherry and Bell01 at 2: the later fruit")
            << "payout_v110_cherry_bell.RWKT_Layout" << InEveryRow(replayAt3, 2, pliiBell) << kOlderOPT;
        QTest::newRow("110 a fruit at 19: nothing") << "payout_v110_fruit_19.RWKT_Layout" << Numbers() << kOlderOPT;
        QTest::newRow("110 a fruit at -1: nothing") << "payout_v110_fruit_minus1.RWKT_Layout" << Numbers() << kOlderOPT;
        QTest::newRow("110 with keys of 120: ignored")
            << "payout_v110_with_v120_keys.RWKT_Layout" << replayAt3 << kOlderOPT;
        QTest::newRow("120 without icon keys")
            << "payout_v120_no_icon_keys.RWKT_Layout" << TodaysDefaults() << kTodayOPT;
        TTable stored = TodaysDefaults();
        stored = With(stored, plibstNormal, 7, pliiNumber);     // 200
        stored = With(stored, plibstBIG, 7, pliiCherry);        // 5
        stored = With(stored, plibstREG, 7, pliiReplay);        // 262: its low byte
        stored = With(stored, plibstART, 7, pliiUserIcon1 + 9); // 29: the tenth user icon
        stored = With(stored, plibstOPT, 7, pliiNumber);        // 30
        QTest::newRow("120 stored types") << "payout_v120_stored_types.RWKT_Layout" << stored << kTodayOPT;
    }
    void iconTables() {
        QFETCH(QString, fixture);
        QFETCH(TTable, table);
        QFETCH(int, optColour);
        TPayoutSlumpSectionsRig rig;
        // Filling every entry with the BAR icon first means any entry the load left alone shows up
        // as a mismatch.
        for (auto& row : PayoutLogIconTypeTable)
            row.fill(pliiBonusBAR);
        QVERIFY(rig.load(Fixture(fixture)));
        QCOMPARE(CurrentTable(), table);
        QCOMPARE(int(GetControlValue_Color(rig.payout()->ColorButton_CoinPayoutLog_ItemBGColor[plibstOPT])), optColour);
        QCOMPARE(int(PayoutLogIconBGColors[plibstOPT]), optColour);
        // The grids show the table just read.
        const TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* grid = rig.payout()->IconSelect_SignalBIG;
        // Equal cache keys mean each BIG grid cell shows the very image the table now gives for
        // that payout.
        for (int k : {2, 3, 5, 7})
            QCOMPARE(grid->Cell(k)->Cell().IconImage().cacheKey(), PayoutLogIconImage(plibstBIG, k).cacheKey());
        // Restores the global table so the next row or test does not start from this fixture's
        // icons.
        ResetPayoutLogIconTypeTable();
    }

    // The games chips: up to version 110 the older coding, from 111 the popup index.
    void showGamesMaxCount_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        // The same stored 11 picks five chips under version 110 but sixteen under 120.
        QTest::newRow("110: 11") << 110 << QByteArray("11") << QStringLiteral("５個(～499G)");
        QTest::newRow("110: 10") << 110 << QByteArray("10") << QStringLiteral("２０個(～1999G)");
        QTest::newRow("110: 0") << 110 << QByteArray("0") << QStringLiteral("１０個(～999G)");
        QTest::newRow("110: missing") << 110 << QByteArray() << QStringLiteral("１０個(～999G)");
        QTest::newRow("110: 30, the last entry") << 110 << QByteArray("30") << QStringLiteral("２０個(～1999G)");
        QTest::newRow("120: 11") << 120 << QByteArray("11") << QStringLiteral("１６個(～1599G)");
    }
    void showGamesMaxCount() {
        QFETCH(int, version);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        TPayoutSlumpSectionsRig rig;
        QVERIFY(rig.load(SlumpGraphLayout(version, stored)));
        QComboBox* popup = rig.slump()->PopupBox_SlumpGraph_ShowGamesMaxCount;
        QCOMPARE(popup->currentText(), shown);
        // The graph's count is the popup index plus 5. For example, "120: 11" gives index 11 and
        // 16 chips, and "110: 11" gives index 0 and 5 chips.
        QCOMPARE(rig.form.Info_SlumpGraph->ShowGamesMaxCount(), popup->currentIndex() + 5);
    }

    // A layout of version 110 saves the converted index, which reads back the same.
    void convertedGamesChipsSaveAsTheIndex() {
        TPayoutSlumpSectionsRig rig;
        // A stored 11 under version 110 converts to index 0, so the save must hold 0 along with
        // version 120.
        QVERIFY(rig.load(SlumpGraphLayout(110, "11")));
        const QByteArray saved = rig.save();
        QVERIFY(
            saved.contains("<LayerInfomation_SlumpGraph Name=\"ShowGamesMaxCount\">0</LayerInfomation_SlumpGraph>"));
        QVERIFY(saved.contains("<General Name=\"SettingVersion\">120</General>"));
        // Moving the popup to 9 first means the reload must set index 0 itself rather than leave
        // the popup where it was.
        SetControlValue_Int(rig.slump()->PopupBox_SlumpGraph_ShowGamesMaxCount, 9);
        QVERIFY(rig.load(saved));
        QCOMPARE(rig.slump()->PopupBox_SlumpGraph_ShowGamesMaxCount->currentIndex(), 0);
        QCOMPARE(rig.form.Info_SlumpGraph->ShowGamesMaxCount(), 5);
    }

    // A load draws the slump graph once, however many of its keys change.
    void loadDrawsTheGraphOnce() {
        TPayoutSlumpSectionsRig rig;
        // Counts draws from here, so only the draws caused by the load are compared.
        const int before = rig.form.Info_SlumpGraph->DrawCount();
        QVERIFY(rig.load(Fixture(QStringLiteral("information_payout_slump.RWKT_Layout"))));
        QCOMPARE(rig.form.Info_SlumpGraph->DrawCount(), before + 1);
        // Drawing is held while the keys are applied; the hold must be released once the load
        // ends.
        QVERIFY(!rig.form.Info_SlumpGraph->DrawingHeld());
        QCOMPARE(rig.form.Info_SlumpGraph->GamesChipWidth(), 3);
        // The fixture also carries icon keys, so the global table is reset for the tests that
        // follow.
        ResetPayoutLogIconTypeTable();
    }
};

// Generates main for the test class; the moc include that follows is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestPayoutSlumpSections)
#include "test_payout_slump_sections.moc"
