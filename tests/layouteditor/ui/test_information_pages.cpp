/*
 * Tests the information layer's settings page against the main window's text box, bonus zones and
 * coin chart. Most tests build a TInformationPagesRig, which binds the page to a fresh main
 * window. A few build and bind by hand because they must place items before binding, drop the page
 * afterwards, or never bind at all. Controls are driven through their own signals (clicks, key
 * presses, SetControlValue_*), through the items' menus, or through the font dialog's answer hook.
 * The checks then read both the items and the page's controls. init resets that hook before every
 * test function, so each test starts from the same dialog state.
 */
#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TColorChoiceControls.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelect.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_Setting_LayerInfomation.h"
#include "layouteditor/ui/TFPLE_Sub_BonusHitZoneSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinChartSetting.h"
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting.h"
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting_Detail.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPBonusHitZoneInfoDetail.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {
// The main window and the information layer's page bound to its items, as the editor binds them.
struct TInformationPagesRig {
    // Members are built in declaration order and destroyed in reverse. The temporary application
    // path therefore exists before the form is made and outlives it.
    TTempAppPath app;
    TForm_Main form;
    // Declared after the form, the page is destroyed first. That is the order
    // itemsOutliveTheirPages checks by hand: the page goes and the items remain.
    TFPLE_Setting_LayerInfomation page;
    TInformationPagesRig() {
        // The chart is assigned before BindItems, so the chart frame has an item to bind to.
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        page.BindItems(&form);
    }
    // The four accessors return the page's sub-frames by their fields. The tests compare these
    // against the items' back-pointers and drive their controls.
    TFPLE_Sub_TextInfomationSetting* text() const { return page.LayerInfomation_TextInfomationSetting; }
    TFPLE_Sub_TextInfomationSetting_Detail* detail() const { return page.LayerInfomation_TextInfomationSetting_Detail; }
    TFPLE_Sub_CoinChartSetting* chart() const { return page.LayerInfomation_CoinChartSetting; }
    TFPLE_Sub_BonusHitZoneSetting* zones() const { return page.LayerInfomation_BonusHitZoneSetting; }
};

// Selects the target item in data-driven rows. It is stored in an int column and compared back as
// an int.
enum TItem { ItemText, ItemZones, ItemChart };
} // namespace

class TestInformationPages : public QObject {
    Q_OBJECT
private slots:
    void init() { TDialog_FontSelectBase::answerHook().reset(); }

    // Binding opens each frame, shows the item in the controls and makes the frame the item's page.
    void binding() {
        TInformationPagesRig rig;
        // Binding opens every frame, not only the one for a visible item.
        QVERIFY(rig.text()->IsOpen() && rig.detail()->IsOpen() && rig.chart()->IsOpen() && rig.zones()->IsOpen());
        // The items store their frames through interface pointers, so each comparison casts the
        // frame to the same interface type. The chart uses ICoinChartViewOwner where the others
        // use ILayoutSettingPage.
        QCOMPARE(rig.form.Info_TextInfomation->SynchronizeLayoutSettingFrame,
                 static_cast<ILayoutSettingPage*>(rig.text()));
        QCOMPARE(rig.form.Info_TextInfomation->SynchronizeLayoutSettingDetailFrame,
                 static_cast<ILayoutSettingPage*>(rig.detail()));
        QCOMPARE(rig.form.Info_CoinChart->SynchronizeLayoutSettingFrame,
                 static_cast<ICoinChartViewOwner*>(rig.chart()));
        QCOMPARE(rig.form.Info_BonusHitGameZone->SynchronizeLayoutSettingFrame,
                 static_cast<ILayoutSettingPage*>(rig.zones()));
        // The controls show the item's current values: the chart's width in the width box and the
        // text box's font family in the name label.
        QCOMPARE(rig.chart()->NumberBox_CoinChart_AreaWidth->value(), int(rig.form.Info_CoinChart->Size().width()));
        QCOMPARE(rig.text()->Label_TextInfomation_FontName_Value->text(),
                 rig.form.Info_TextInfomation->ItemFont().family());
        // Frame finds a sub-frame by its object name.
        QCOMPARE(rig.page.Frame(QStringLiteral("LayerInfomation_BonusHitZoneSetting")),
                 static_cast<TFPLE_SubFrameBase*>(rig.zones()));
    }

    // Binding reads the items' places into the boxes without moving the items on the way.
    void bindingKeepsTheItemsWhereTheyAre() {
        TTempAppPath app;
        TForm_Main form;
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        // These places and sizes are off the defaults and include a negative x. A bind that wrote
        // the boxes' starting values back into the items would show here as a move.
        form.Info_CoinChart->setPos(30, 40);
        form.Info_CoinChart->SetSize(QSizeF(300, 120));
        form.Info_TextInfomation->setPos(-5, 70);
        form.Info_BonusHitGameZone->setPos(600, 8);
        TFPLE_Setting_LayerInfomation page;
        page.BindItems(&form);
        QCOMPARE(form.Info_CoinChart->pos(), QPointF(30, 40));
        QCOMPARE(form.Info_CoinChart->Size(), QSizeF(300, 120));
        QCOMPARE(form.Info_TextInfomation->pos(), QPointF(-5, 70));
        QCOMPARE(form.Info_BonusHitGameZone->pos(), QPointF(600, 8));
        // The boxes then hold the items' values, including the negative x, which shows that the
        // box's range admits it.
        QCOMPARE(page.LayerInfomation_CoinChartSetting->NumberBox_CoinChart_PosY->value(), 40);
        QCOMPARE(page.LayerInfomation_TextInfomationSetting->NumberBox_TextInfomation_PosX->value(), -5);
        QCOMPARE(page.LayerInfomation_BonusHitZoneSetting->NumberBox_BonusHitZone_PosX->value(), 600);
    }

    // A page that is gone is no longer reached: the items' own menus then work on the items.
    void itemsOutliveTheirPages() {
        TTempAppPath app;
        TForm_Main form;
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        auto page = std::make_unique<TFPLE_Setting_LayerInfomation>();
        page->BindItems(&form);
        // Destroying the page must clear each item's back-pointer. Otherwise the menu trigger and
        // SetItemFont below would reach a destroyed frame.
        page.reset();
        QVERIFY(!form.Info_CoinChart->SynchronizeLayoutSettingFrame);
        QVERIFY(!form.Info_TextInfomation->SynchronizeLayoutSettingFrame);
        QVERIFY(!form.Info_TextInfomation->SynchronizeLayoutSettingDetailFrame);
        QVERIFY(!form.Info_BonusHitGameZone->SynchronizeLayoutSettingFrame);
        // With no frame bound, the chart's own menu entry changes its model directly.
        form.Info_CoinChart->MenuItem_ViewCoinsRange_MaxMin->trigger();
        QCOMPARE(form.Info_CoinChart->Model().CoinsRange(), ccrMaxMin);
        // Passes by completing: the zone item's font change must not reach a frame.
        form.Info_BonusHitGameZone->SetItemFont(QFont());
    }

    // Frames not yet bound change nothing whatever their controls are set to.
    void unboundFramesDoNothing() {
        TTempAppPath app;
        TForm_Main form;
        // This page is never bound, so every frame's LayoutItem stays null.
        TFPLE_Setting_LayerInfomation page;
        const QPointF textPos = form.Info_TextInfomation->pos();
        const QSizeF zoneSize = form.Info_BonusHitGameZone->Size();
        // Each setter is applied to every control whatever its kind, so every handler wired to a
        // control gets a chance to run while no item is bound.
        for (TFPLE_SubFrameBase* frame : page.Frames()) {
            for (QWidget* control : frame->LayoutControls()) {
                SetControlValue_Bool(control, false);
                SetControlValue_Int(control, 1);
                SetControlValue_Text(control, QStringLiteral("x"));
            }
            // Layout steps are run directly as well, bypassing the controls, to cover code reached
            // only through RunLayoutStep.
            frame->RunLayoutStep(TLayoutPageStep::CoinChartSizeThroughMinimum);
            frame->RunLayoutStep(TLayoutPageStep::TextInfomationItemVisible);
            QVERIFY(!frame->LayoutItem());
        }
        QCOMPARE(form.Info_TextInfomation->pos(), textPos);
        QVERIFY(form.Info_TextInfomation->isVisible());
        QCOMPARE(form.Info_BonusHitGameZone->Size(), zoneSize);
        // Row 0's caption is still the built-in one, so the "x" typed into every edit went
        // nowhere.
        QCOMPARE(form.Info_TextInfomation->Rows().InfoItem[0].CaptionText, TextInfomationBuiltinCaption(0));
    }

    // The frame-line switches draw the item's frame line 1 pixel wide or not at all.
    void frameLine_data() {
        // Each item has its own switch. stroke is the expected line width after the click: 1 when
        // on, 0 when off.
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("stroke");
        QTest::newRow("text box on") << int(ItemText) << true << 1;
        QTest::newRow("text box off") << int(ItemText) << false << 0;
        QTest::newRow("zones on") << int(ItemZones) << true << 1;
        QTest::newRow("zones off") << int(ItemZones) << false << 0;
        QTest::newRow("chart on") << int(ItemChart) << true << 1;
        QTest::newRow("chart off") << int(ItemChart) << false << 0;
    }
    void frameLine() {
        QFETCH(int, item);
        QFETCH(bool, on);
        QFETCH(int, stroke);
        TInformationPagesRig rig;
        // The text box and zones report FrameStrokeThickness, while the chart reports
        // FrameBoxLineThickness.
        QCheckBox* sw = item == ItemText    ? rig.text()->Switch_TextInfomation_UseFrameBoxLine
                        : item == ItemZones ? rig.zones()->Switch_BonusHitZone_UseFrameBoxLine
                                            : rig.chart()->Switch_CoinChart_UseFrameBoxLine;
        const auto thickness = [&] {
            return item == ItemText    ? rig.form.Info_TextInfomation->FrameStrokeThickness()
                   : item == ItemZones ? rig.form.Info_BonusHitGameZone->FrameStrokeThickness()
                                       : rig.form.Info_CoinChart->FrameBoxLineThickness();
        };
        // The switch is first set to the opposite state, then the click toggles it to the target,
        // so the handler runs on a real change. For "chart on" (stroke 1): the switch starts off,
        // so the width is 1 - 1 = 0; the click turns it on and the width becomes 1.
        SetControlValue_Bool(sw, !on);
        QCOMPARE(thickness(), 1 - stroke);
        sw->click();
        QCOMPARE(sw->isChecked(), on);
        QCOMPARE(thickness(), stroke);
    }

    // "比率グラフ" off hides the graph of every zone row; the other columns keep their widths.
    void zoneHitGraphColumn() {
        TInformationPagesRig rig;
        TFPBonusHitGameZone* zones = rig.form.Info_BonusHitGameZone;
        QList<QRectF> games, counts;
        // Before the switch, every row must have a graph, and the widths of the games and count
        // columns are recorded for the comparison afterwards.
        for (int i = 0; i < BonusHitZoneRowCount; ++i) {
            QVERIFY(!zones->ZoneInfoDetail(i)->ZoneHitGraphRect().isEmpty());
            games << zones->ZoneInfoDetail(i)->ZoneGamesRect();
            counts << zones->ZoneInfoDetail(i)->HitStayCountRect();
        }
        // Because every row had a graph, the switch was on; this click turns it off.
        rig.zones()->Switch_ItemDetail_ShowItem_ZoneHitGraph->click();
        for (int i = 0; i < BonusHitZoneRowCount; ++i) {
            QVERIFY(zones->ZoneInfoDetail(i)->ZoneHitGraphRect().isEmpty());
            QCOMPARE(zones->ZoneInfoDetail(i)->ZoneGamesRect().width(), games[i].width());
            QCOMPARE(zones->ZoneInfoDetail(i)->HitStayCountRect().width(), counts[i].width());
        }
    }

    // A width typed below the box's range ends at its minimum, and so does the chart.
    void chartWidthTypedBelowTheRange() {
        TInformationPagesRig rig;
        QSpinBox* box = rig.chart()->NumberBox_CoinChart_AreaWidth;
        // Selecting all makes the typed text replace the current value instead of being appended.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("50"));
        QTest::keyClick(box, Qt::Key_Return);
        // After Return, the typed 50 is clamped to the box's minimum of 70. Both the value and the
        // shown text read 70, and the chart's width follows to 70.0.
        QCOMPARE(box->value(), 70);
        QCOMPARE(box->text(), QStringLiteral("70"));
        QCOMPARE(rig.form.Info_CoinChart->Size().width(), 70.0);
    }

    // The chart's own menu moves the page's view popups, whose handlers apply the choice.
    void chartMenuMovesThePopups_data() {
        // Each row names a menu action, the page popup it should move, and the index that popup
        // should land on.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<int>("index");
        QTest::newRow("5000回転") << "MenuItem_ViewGamesRange_5000"
                                  << "PopupBox_CoinChart_DataView_ViewGamesRange" << 3;
        QTest::newRow("最大最小(全範囲)") << "MenuItem_ViewCoinsRange_MaxMin"
                                          << "PopupBox_CoinChart_DataView_ViewCoinsRange" << 1;
        QTest::newRow("設定２") << "MenuItem_MachinePayoutSetting_Setting2"
                                << "PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine" << 2;
    }
    void chartMenuMovesThePopups() {
        QFETCH(QString, action);
        QFETCH(QString, popup);
        QFETCH(int, index);
        TInformationPagesRig rig;
        TFPCoinChart* chart = rig.form.Info_CoinChart;
        // Setting slot 1 is given a ratio value before any menu entry is triggered.
        chart->SetMachinePayoutRatioValue(1, 104.5f);
        auto* a = chart->PopupMenu_CoinChart->findChild<QAction*>(action);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(qobject_cast<QComboBox*>(rig.chart()->LayoutControl(popup))->currentIndex(), index);
        // Only the 5000 row (popup index 3) sets a games range; the other rows expect -1, so one
        // menu choice leaves the other settings alone.
        QCOMPARE(chart->Model().ViewGamesRange(), index == 3 ? 5000 : -1);
        QCOMPARE(chart->MenuItem_ViewCoinsRange_MaxMin->isChecked(), action.contains(QLatin1String("MaxMin")));
        // "Setting2" lands on popup index 2 but model ratio index 1; the other rows expect -1.
        QCOMPARE(chart->Model().MachinePayoutRatioIndex(), action.endsWith(QLatin1String("Setting2")) ? 1 : -1);
    }

    // The box's own menu hides a row: the page's switch follows, and its handler, running while
    // the page copies the rows, writes nothing back.
    void boxMenuMovesTheDetailSwitch() {
        TInformationPagesRig rig;
        TFPTextInfomation* box = rig.form.Info_TextInfomation;
        // Row 14 starts visible, and its neighbour, row 13, is checked afterwards to stay visible.
        const int row = 14;
        QCheckBox* sw = rig.detail()->RowSwitch[row];
        QVERIFY(sw->isChecked());
        QList<bool> guardDuringCopy;
        // Records the refresh guard at each toggle, so the list shows both how many toggles
        // happened and whether each ran inside the page's row copy.
        connect(sw, &QCheckBox::toggled, this, [&] { guardDuringCopy << rig.detail()->NowAllItemRefreshing(); });
        QAction* entry = nullptr;
        // The menu entry for a row carries the row number as its data.
        for (QAction* a : box->PopupMenu_TextInfomation()->findChildren<QAction*>())
            if (a->data() == row)
                entry = a;
        QVERIFY(entry);
        entry->trigger();
        QVERIFY(!sw->isChecked());
        // The list holds exactly one true: one toggle, and it ran while the page was copying the
        // rows, so its handler wrote nothing back.
        QCOMPARE(guardDuringCopy, QList<bool>{true});
        QVERIFY(!rig.detail()->NowAllItemRefreshing());
        QVERIFY(!box->Rows().InfoItem[row].ItemVisible);
        QVERIFY(box->Rows().InfoItem[row - 1].ItemVisible);
    }

    // A group's buttons work on that group alone, each switch or edit through its handler.
    void detailGroupButtons() {
        TInformationPagesRig rig;
        TFPTextInfomation* box = rig.form.Info_TextInfomation;
        const qreal height = box->Height();
        // The Coins "all off" button hides rows 11 to 21 only. Rows 0 to 10 and 22 onward stay
        // visible, and the box gets shorter.
        rig.detail()->Button_Coins_AllOFF->click();
        for (int row = 0; row < TextInfomationRowCount; ++row)
            QCOMPARE(box->Rows().InfoItem[size_t(row)].ItemVisible, row < 11 || row > 21);
        QVERIFY(box->Height() < height);
        rig.detail()->RowEdit[0]->setText(QStringLiteral("開始"));
        // Setting the text fires each edit's handler, which writes the caption into the box's rows
        // straight away.
        rig.detail()->RowEdit[12]->setText(QStringLiteral("  "));
        QCOMPARE(box->Rows().InfoItem[0].CaptionText, QStringLiteral("開始"));
        // Blanks only: an empty caption, not the built-in one.
        QCOMPARE(box->Rows().InfoItem[12].CaptionText, QString());
        // Coins' caption clear restores row 12 but leaves row 0, whose caption the Games group's
        // button restores below.
        rig.detail()->Button_Coins_CaptionClear->click();
        QCOMPARE(box->Rows().InfoItem[12].CaptionText, TextInfomationBuiltinCaption(12));
        QCOMPARE(box->Rows().InfoItem[0].CaptionText, QStringLiteral("開始"));
        rig.detail()->Button_Games_CaptionClear->click();
        QCOMPARE(box->Rows().InfoItem[0].CaptionText, TextInfomationBuiltinCaption(0));
        // The cleared edit shows the built-in caption as its placeholder.
        QCOMPARE(rig.detail()->RowEdit[0]->placeholderText(), TextInfomationBuiltinCaption(0));
    }

    // A font chosen in the dialog goes into the zone rows at once and shows on the page.
    void zoneFontFromTheDialog() {
        TInformationPagesRig rig;
        // The queued answer sets the size slider to 17 inside the dialog, and true accepts the
        // dialog.
        TDialog_FontSelectBase::answerHook().setNextAnswer(
            {[](TDialog_FontSelectBase& d) { d.ComboTrackBar_FontSize->slider()->setValue(17); }, true});
        rig.zones()->Button_BonusHitZone_FontSelect->click();
        QCOMPARE(rig.form.Info_BonusHitGameZone->ItemFont().pixelSize(), 17);
        QCOMPARE(rig.zones()->Label_BonusHitZone_FontSize_Value->text(), QStringLiteral("17"));
        QCOMPARE(rig.zones()->Label_BonusHitZone_FontName_Value->text(),
                 rig.form.Info_BonusHitGameZone->ItemFont().family());
    }

    // The colour chosen with the chart's font is also the page's "文字色", which a saved layout
    // reads last: the button follows the dialog, so the choice survives a save and a load.
    void chartFontColourFromTheDialog() {
        TInformationPagesRig rig;
        TFPCoinChart* chart = rig.form.Info_CoinChart;
        // The label colour starts at 0xFF000000 so that the red change made in the dialog is
        // visible afterwards.
        SetControlValue_Color(rig.chart()->ColorButton_CoinChart_Chart_LabelColor, 0xFF000000u);
        TDialog_FontSelectBase::answerHook().setNextAnswer(
            {[](TDialog_FontSelectBase& d) {
                 // Setting only the red channel to 0x80 turns the starting 0xFF000000 into the
                 // 0xFF800000 expected on the chart and on the page's colour button.
                 static_cast<TDialog_FontSelect&>(d).Colors->ComboTrackBar_Color_Red->setValue(0x80);
                 d.ComboTrackBar_FontSize->slider()->setValue(15);
             },
             true});
        rig.chart()->Button_CoinChart_FontSelect->click();
        QCOMPARE(chart->ChartAxisFont().pixelSize(), 15);
        QCOMPARE(chart->ChartLabelColor(), 0xFF800000u);
        QCOMPARE(rig.chart()->ColorButton_CoinChart_Chart_LabelColor->color(), 0xFF800000u);
        QCOMPARE(rig.chart()->Label_CoinChart_FontSize_Value->text(), QStringLiteral("15"));
    }
};

QTEST_MAIN(TestInformationPages)
#include "test_information_pages.moc"
