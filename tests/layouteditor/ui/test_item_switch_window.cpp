/*
 * Tests the item switch window. It is built over a layout editor bound to the main window and
 * shows and hides display items through the editor's pages. TItemSwitchWindowRig builds the form,
 * the editor and then the window in that order. It offers name lookups for items, page switches
 * and window switches, plus a snapshot of every item's own show state. Tests compare snapshots
 * taken before and after an action, so any item that moved unexpectedly shows up. Others check
 * when the window rereads item states: on show and on "現状再取得", and not while it stays open.
 */
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TForm_LayoutItemSwitch.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QPushButton>
#include <QTest>

namespace {
// The main window, the layout editor bound over it as at the program's start, and the window.
struct TItemSwitchWindowRig {
    // Declaration order gives construction order: the window needs the form and the editor. The
    // unique_ptr members are destroyed in reverse, window first, then editor, then form.
    TTempAppPath app;
    TForm_Main form;
    std::unique_ptr<TForm_LayoutEditor> editor;
    std::unique_ptr<TForm_LayoutItemSwitch> window;
    TItemSwitchWindowRig() {
        // The chart is assigned before the editor is made, as in the rig of the information-page
        // tests, so the editor's pages can bind it.
        form.Info_CoinChart = new TFPCoinChart(form.Layout_Layer5_Infomation);
        editor = std::make_unique<TForm_LayoutEditor>(&form);
        window = std::make_unique<TForm_LayoutItemSwitch>(&form, editor.get());
    }
    // The chart is matched by its field, apart from DisplayItems. Any name found nowhere gives
    // null, which the tests check with QVERIFY.
    QGraphicsObject* item(const QString& name) const {
        if (name == QLatin1String("Info_CoinChart"))
            return form.Info_CoinChart;
        for (QGraphicsObject* i : form.DisplayItems())
            if (i->objectName() == name)
                return i;
        return nullptr;
    }
    // isVisibleTo the parent reads the item's own show state, so an item under a hidden layer
    // still counts as shown if its own flag is on.
    static bool shown(const QGraphicsItem* i) { return i->isVisibleTo(i->parentItem()); }
    // Every item's own show state, by name.
    QHash<QString, bool> visibility() const {
        QHash<QString, bool> out;
        for (QGraphicsObject* i : form.DisplayItems())
            out.insert(i->objectName(), shown(i));
        // Inserted after the loop, the chart's entry holds its own state even if a display item
        // had the same name.
        out.insert(QStringLiteral("Info_CoinChart"), shown(form.Info_CoinChart));
        return out;
    }
    // Returns null when the page or frame is not found, or when the control is not a checkbox,
    // since qobject_cast gives null for another type.
    QCheckBox* pageSwitch(const char* page, const QString& frame, const char* control) const {
        TFPLE_SubFrameBase* f = editor->LayoutFrame(QString::fromLatin1(page), frame);
        return f ? qobject_cast<QCheckBox*>(f->LayoutControl(QString::fromLatin1(control))) : nullptr;
    }
    QCheckBox* itemSwitch(const QString& name) const { return window->ItemSwitch(name); }
};
} // namespace

class TestItemSwitchWindow : public QObject {
    Q_OBJECT
private slots:
    void theWindow() {
        TItemSwitchWindowRig rig;
        TForm_LayoutItemSwitch& w = *rig.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("レイアウトアイテムの表示切替"));
        QCOMPARE(w.size(), QSize(742, 463));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // 63 is the sum of the group counts below: 6 + 5 + 11 + 12 + 5 + 17 + 1 + 6.
        QCOMPARE(w.ItemSwitches().size(), 63);
        QVERIFY(!w.Switch_withCaption->isChecked());
        QCOMPARE(w.Switch_withCaption->text(), QStringLiteral("名称も切替"));
        QCOMPARE(w.Button_RefreshStatus->text(), QStringLiteral("現状再取得"));
        // Every switch sits in its group, under its item's name.
        const QList<std::pair<QGroupBox*, int>> groups = {{w.GroupBox1_ItemMask, 6},     {w.GroupBox2_Games, 5},
                                                          {w.GroupBox3_Bonus, 11},       {w.GroupBox4_Coins, 12},
                                                          {w.GroupBox5_Infomation, 5},   {w.GroupBox6_SubCounter, 17},
                                                          {w.GroupBox7_ScenePicture, 1}, {w.GroupBox8_BackGround, 6}};
        for (const auto& [group, count] : groups)
            QCOMPARE(group->findChildren<QCheckBox*>().size(), count);
        QCOMPARE(w.ItemSwitch(QStringLiteral("Switch_Coins_BestHoldingCoins"))->text(), QStringLiteral("最高保持枚数"));
        // At the fixed size every name is shown whole.
        w.show();
        for (QCheckBox* s : w.ItemSwitches())
            QVERIFY2(s->width() >= s->sizeHint().width(),
                     qPrintable(s->objectName() + QString::number(s->width()) + QLatin1Char(' ') +
                                QString::number(s->sizeHint().width())));
        QCOMPARE(w.ItemSwitch(QStringLiteral("Switch_SubCounter_SubCounterRatio8"))->text(),
                 QStringLiteral("カウンタ８確率"));
    }

    // A switch goes through the item's page: the page's show switch and the item follow, both ways,
    // and nothing else moves.
    void switchesGoThroughThePages_data() {
        QTest::addColumn<QString>("itemSwitch");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("item");
        const auto row = [](const char* s, const char* page, const char* frame, const char* control, const char* item) {
            QTest::newRow(s) << QString::fromLatin1(s) << QString::fromLatin1(page) << QString::fromLatin1(frame)
                             << QString::fromLatin1(control) << QString::fromLatin1(item);
        };
        row("Switch_ItemMask_ItemMask2", "Setting_Layer1_ObjectMask", "LayerObjectMask_ObjectMaskSetting2",
            "Switch_ShowBackGround", "ObjectMask_Mask2");
        row("Switch_BackGround_BackGround6", "Setting_Layer8_BackGround", "LayerBackGround_BackGroundSetting_BG6",
            "Switch_ShowBackGround", "BackGround_BG6");
        row("Switch_Games_LayerBasePanel", "Setting_Layer2_Games", "LayerGames_LayerBasePanelSetting_Games",
            "Switch_ShowLayerBasePanel", "LayerBasePanel_Layer2_Games");
        row("Switch_Bonus_LayerBasePanel", "Setting_Layer3_Bonus", "LayerBonus_LayerBasePanelSetting_Bonus",
            "Switch_ShowLayerBasePanel", "LayerBasePanel_Layer3_Bonus");
        row("Switch_Coins_LayerBasePanel", "Setting_Layer4_Coins", "LayerCoins_LayerBasePanelSetting_Coins",
            "Switch_ShowLayerBasePanel", "LayerBasePanel_Layer4_Coins");
        row("Switch_Info_TextInfomation", "Setting_Layer5_Infomation", "LayerInfomation_TextInfomationSetting",
            "Switch_ShowTextInfomation", "Info_TextInfomation");
        row("Switch_Info_CoinChart", "Setting_Layer5_Infomation", "LayerInfomation_CoinChartSetting",
            "Switch_ShowCoinChart", "Info_CoinChart");
        row("Switch_Info_BonusHitZone", "Setting_Layer5_Infomation", "LayerInfomation_BonusHitZoneSetting",
            "Switch_ShowBonusHitZone", "Info_BonusHitGameZone");
        row("Switch_ScenePicture", "Setting_Layer7_ScenePicture", "LayerScenePicure_ScenePictureSetting",
            "Switch_ShowScenePicture", "ScenePicture");
        row("Switch_SubCounter_LayerBasePanel", "Setting_Layer6_SubCounter",
            "LayerSubCounter_LayerBasePanelSetting_SubCounter", "Switch_ShowLayerBasePanel",
            "LayerBasePanel_Layer6_SubCounter");
        row("Switch_SubCounter_SubCounterValue5", "Setting_Layer6_SubCounter",
            "LayerSubCounter_CounterValueSetting_SubCounter5", "Switch_ShowCounterValue", "Counter_SubCounterValue5");
        row("Switch_SubCounter_SubCounterRatio8", "Setting_Layer6_SubCounter",
            "LayerSubCounter_CounterRatioSetting_SubCounter8", "Switch_ShowCounterRatio", "Counter_SubCounterRatio8");
    }
    void switchesGoThroughThePages() {
        QFETCH(QString, itemSwitch);
        QFETCH(QString, page);
        QFETCH(QString, frame);
        QFETCH(QString, control);
        QFETCH(QString, item);
        TItemSwitchWindowRig rig;
        // Rereads the items first, so each switch starts equal to its item's state.
        rig.window->RefreshItemViewStatus();
        QCheckBox* s = rig.itemSwitch(itemSwitch);
        QCheckBox* shows = rig.pageSwitch(page.toLatin1().constData(), frame, control.toLatin1().constData());
        QGraphicsObject* target = rig.item(item);
        QVERIFY(s && shows && target);
        const bool before = TItemSwitchWindowRig::shown(target);
        QCOMPARE(s->isChecked(), before);
        // Two passes: the first flips the item away from its state, and the second puts it back.
        // Each direction is checked, and the run ends as it began.
        for (const bool on : {!before, before}) {
            // The expected snapshot differs from the current one only at the target, so any other
            // item moving fails the comparison.
            QHash<QString, bool> expected = rig.visibility();
            expected[item] = on;
            s->setChecked(on);
            QCOMPARE(shows->isChecked(), on);
            QCOMPARE(TItemSwitchWindowRig::shown(target), on);
            QCOMPARE(rig.visibility(), expected);
        }
    }

    // A counter's caption goes with it only while "名称も切替" is on; a sub counter's odds never
    // take its name along.
    void captionsFollowOnlyWithTheNameSwitch_data() {
        QTest::addColumn<QString>("itemSwitch");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("withCaption");
        QTest::addColumn<bool>("captionGoes");
        const auto row = [](const char* s, const char* caption, bool with, bool goes) {
            QTest::addRow("%s %s", s, with ? "with its name" : "alone")
                << QString::fromLatin1(s) << QString::fromLatin1(caption) << with << goes;
        };
        for (const bool with : {false, true}) {
            row("Switch_Bonus_Bonus3_Value", "CaptionLabel_Bonus_Bonus3_Caption", with, with);
            row("Switch_Coins_NowCoinsContinuousTotal", "CaptionLabel_Coins_NowCoinsContinuousTotal", with, with);
            row("Switch_Coins_PayoutRatio", "CaptionLabel_Coins_PayoutRatio", with, with);
            row("Switch_Games_TotalGames", "CaptionLabel_Games_TotalGames", with, with);
            row("Switch_Bonus_BonusCalcRatio2", "CaptionLabel_Bonus_BonusCalcRatio2_Caption", with, with);
            row("Switch_Bonus_BonusChainNowCount", "CaptionLabel_Bonus_BonusChain_NowChainCount_Caption", with, with);
            row("Switch_SubCounter_SubCounterValue2", "CaptionLabel_SubCounter2", with, with);
        }
        // A sub counter's odds row is run only with the name switch on, where it still expects the
        // caption to stay.
        row("Switch_SubCounter_SubCounterRatio3", "CaptionLabel_SubCounter3", true, false);
    }
    void captionsFollowOnlyWithTheNameSwitch() {
        QFETCH(QString, itemSwitch);
        QFETCH(QString, caption);
        QFETCH(bool, withCaption);
        QFETCH(bool, captionGoes);
        TItemSwitchWindowRig rig;
        rig.window->show();
        QGraphicsObject* label = rig.item(caption);
        QVERIFY(label);
        // The caption is forced visible so that a hide, if it happens, shows in the check below.
        label->setVisible(true);
        rig.window->Switch_withCaption->setChecked(withCaption);
        QCheckBox* s = rig.itemSwitch(itemSwitch);
        // Setting it on and then off makes the second call a real change, even if the switch
        // started off, since a checkbox only signals on a change.
        s->setChecked(true);
        s->setChecked(false);
        QCOMPARE(TItemSwitchWindowRig::shown(label), !captionGoes);
        // Turning the counter back on brings its caption back in every row.
        s->setChecked(true);
        QVERIFY(TItemSwitchWindowRig::shown(label));
    }

    // Looking at the window shows or hides nothing, even where a switch's item and the pages it
    // couples disagree (a counter hidden, its caption shown).
    void showingAndRefreshingChangeNoItem() {
        TItemSwitchWindowRig rig;
        rig.window->Switch_withCaption->setChecked(true);
        // Showing and hiding first makes the later show a reread of items changed while the window
        // was closed.
        rig.window->show();
        rig.window->hide();
        // Hidden while the window was closed: the next show turns their switches off.
        for (const char* name : {"Counter_Bonus_Bonus3_Value", "Counter_Games_TotalGames"})
            rig.item(QString::fromLatin1(name))->setVisible(false);
        QHash<QString, bool> before = rig.visibility();
        rig.window->show();
        QCOMPARE(rig.visibility(), before);
        QVERIFY(!rig.itemSwitch(QStringLiteral("Switch_Bonus_Bonus3_Value"))->isChecked());
        // A switch whose item was untouched stays on, so the show turned off only the switches of
        // hidden items.
        QVERIFY(rig.itemSwitch(QStringLiteral("Switch_Games_AllStartGames"))->isChecked());
        // Hidden while the window was open: "現状再取得" turns their switches off.
        for (const char* name : {"Counter_Coins_NowCoinsContinuousTotal", "Counter_Bonus_BonusCalcRatio1_Value"})
            rig.item(QString::fromLatin1(name))->setVisible(false);
        before = rig.visibility();
        // The refresh must only read: the snapshot taken before equals the one after.
        rig.window->Button_RefreshStatus->click();
        QCOMPARE(rig.visibility(), before);
        QVERIFY(!rig.itemSwitch(QStringLiteral("Switch_Coins_NowCoinsContinuousTotal"))->isChecked());
        // Every page's show switch stayed as it was.
        QVERIFY(rig.pageSwitch("Setting_Layer3_Bonus", QStringLiteral("LayerBonus_CounterCaptionSetting_Bonus_Bonus3"),
                               "Switch_ShowCounterCaption")
                    ->isChecked());
        QVERIFY(rig.pageSwitch("Setting_Layer4_Coins",
                               QStringLiteral("LayerCoins_CounterCaptionSetting_Coins_NowCoinsContinuousTotal"),
                               "Switch_ShowCounterCaption")
                    ->isChecked());
    }

    // What a page changes reaches the window at "現状再取得" or the next show, not before.
    void thePagesChangesShowAfterARefresh() {
        TItemSwitchWindowRig rig;
        rig.window->show();
        QCheckBox* s = rig.itemSwitch(QStringLiteral("Switch_Coins_LayerBasePanel"));
        QVERIFY(s->isChecked());
        QCheckBox* page =
            rig.pageSwitch("Setting_Layer4_Coins", QStringLiteral("LayerCoins_LayerBasePanelSetting_Coins"),
                           "Switch_ShowLayerBasePanel");
        // Changing the page moves the item but leaves the window's switch as it was until the
        // window rereads.
        page->setChecked(false);
        QVERIFY(s->isChecked());
        rig.window->Button_RefreshStatus->click();
        QVERIFY(!s->isChecked());
        page->setChecked(true);
        // Hiding and showing again rereads the items, so the page's change back shows without the
        // button.
        rig.window->hide();
        rig.window->show();
        QVERIFY(s->isChecked());
    }

    // A focused switch toggles on the space key, and the key's change reaches the page.
    void theSpaceKeyTogglesAFocusedSwitch() {
        TItemSwitchWindowRig rig;
        rig.window->show();
        // Waiting until the window is exposed lets the focus and the key events reach the switch.
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        QGraphicsObject* panel = rig.item(QStringLiteral("LayerBasePanel_Layer3_Bonus"));
        QCheckBox* s = rig.itemSwitch(QStringLiteral("Switch_Bonus_LayerBasePanel"));
        s->setFocus();
        QTest::keyClick(s, Qt::Key_Space);
        QVERIFY(!s->isChecked());
        QVERIFY(!TItemSwitchWindowRig::shown(panel));
        QTest::keyClick(s, Qt::Key_Space);
        QVERIFY(s->isChecked());
        QVERIFY(TItemSwitchWindowRig::shown(panel));
        // The name switch toggles on the space key too.
        QTest::keyClick(rig.window->Switch_withCaption, Qt::Key_Space);
        QVERIFY(rig.window->Switch_withCaption->isChecked());
    }

    // The sub-counter switches back and forth leave the layout as it was.
    void subCounterSwitchesBackAndForthLeaveTheLayout() {
        TItemSwitchWindowRig rig;
        rig.window->show();
        // With the name switch on, the captions go with their counters and must come back with
        // them.
        rig.window->Switch_withCaption->setChecked(true);
        const QHash<QString, bool> before = rig.visibility();
        // Each sub-counter switch is flipped and flipped back in turn, so any item a pair leaves
        // changed appears in the final comparison.
        for (QCheckBox* s : rig.window->ItemSwitches()) {
            if (!s->objectName().startsWith(QLatin1String("Switch_SubCounter_")))
                continue;
            s->setChecked(!s->isChecked());
            s->setChecked(!s->isChecked());
        }
        QCOMPARE(rig.visibility(), before);
    }
};

QTEST_MAIN(TestItemSwitchWindow)
#include "test_item_switch_window.moc"
