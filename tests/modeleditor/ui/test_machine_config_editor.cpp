// The model-definition editor window and the pages built so far: the defaults every page takes
// on a reset, the tree that chooses the pages, the signal-detection page's two views and pin
// check, the zone table, the additional-loading files and the menu entries.
#include "core/AppPaths.h"
#include "core/SharedTypes.h"
#include "core/ui/ControlValue.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "modeleditor/TBonusHitZoneGridModel.h"
#include "modeleditor/ui/TFPMCE_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_MachineInfoSetting.h"
#include "modeleditor/ui/TFPMCE_PageBase.h"
#include "modeleditor/ui/TFPMCE_Setting_AdditionalLoading.h"
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_LayoutFile.h"
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_MachineInfoMemo.h"
#include "modeleditor/ui/TFPMCE_Sub_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone.h"
#include "modeleditor/ui/TForm_MachineConfigEditor.h"
#include "tests/modeleditor/ui/MachineConfigEditorTestSupport.h"
#include "tests/support/TTempAppPath.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace mcetest;

// Two editors are shared across all tests: m_fresh as constructed, and m_reset, which was
// scrambled and then reset. Every other test builds its own editor, so changes made in one test
// never leak into another.
class TestMachineConfigEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Holds the state left by the editor's own reset at construction.
        m_fresh = newEditor();
        m_reset = newEditor();
        // The values right after scrambling are recorded before the reset. This lets
        // everyPageTakesItsDefaults prove that the reset moved each control back, rather than the
        // control never having changed.
        scramble(m_reset.get());
        // Only named widgets are recorded: rows look controls up by object name, and unnamed
        // widgets would all collide under the empty key.
        for (QWidget* w : m_reset->findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                m_scrambled.insert(w->objectName(), valueText(w));
        // Called with false, the reset goes ahead without the confirmation that the menu action
        // asks for.
        m_reset->MachineConfigItemReset(false);
    }
    // Destroys the shared editors explicitly at the end of the test case, ahead of the test object
    // and the application object that QTEST_MAIN set up.
    void cleanupTestCase() {
        m_fresh.reset();
        m_reset.reset();
    }

    // Both answer hooks are shared, so they are reset after each test and row to drop any queued
    // answers and recorded requests.
    void cleanup() {
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
    }

    // ---- Reset ------------------------------------------------------------------------------

    void everyPageTakesItsDefaults_data() {
        // The name is a widget's object name and the value is what valueText renders for it. Names
        // must match the object names exactly, spelling included.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // Using the control name as the row tag makes a failing row name its control.
        auto row = [](const QString& name, const QString& value) { QTest::newRow(qPrintable(name)) << name << value; };

        // The top band.
        row("Edit_MachineInfo_MachineName", "");
        row("Edit_MachineInfo_MachineConfigMemo", "");

        // Machine info.
        row("Edit_Games_AllStartGames_CounterCaption", "累計スタート数");
        row("Edit_Games_TotalGames_CounterCaption", "総ゲーム数");
        row("Edit_Games_Games1st_CounterCaption", "ボーナス間");
        row("Edit_Games_Games2nd_CounterCaption", "ゲーム数２");
        const QStringList captions{"ボーナス１", "ボーナス２", "ボーナス３", "ボーナス４", "ボーナス５", "ボーナス６"};
        // The entries of types and typeTexts go together by position: the content-type index
        // stored for counter n and the text the zone frame shows for it. For example, counter 2
        // has index 4, shown as ＲＥＧ.
        const QStringList types{"0", "4", "6", "11", "11", "11"};
        const QStringList typeTexts{"ＢＩＧ", "ＲＥＧ", "ＡＲＴ", "ＮＥＷ", "ＮＥＷ", "ＮＥＷ"};
        // Control names count from 1 while the lists count from 0, hence [n - 1].
        for (int n = 1; n <= 6; ++n) {
            row(QStringLiteral("Edit_Bonus_BonusCounter%1_CaptionText").arg(n), captions[n - 1]);
            row(QStringLiteral("PopupBox_Bonus_BonusCounter%1_ContentTypeIndex").arg(n), types[n - 1]);
            row(QStringLiteral("PopupBox_Bonus_BonusCounter%1_CalcRatioBase").arg(n), "0");
            row(QStringLiteral("Switch_Bonus_BonusRatio1_UseCalcItemBonus%1").arg(n), "on");
            row(QStringLiteral("Switch_Bonus_BonusRatio2_UseCalcItemBonus%1").arg(n), "on");
            row(QStringLiteral("NumberBox_RatioSetting_Setting%1_Value").arg(n), "100.0");
            row(QStringLiteral("Switch_RatioSetting_Setting%1_UseRatio").arg(n), "off");
            row(QStringLiteral("Switch_BonusHitZone_CalcTarget_Counter%1").arg(n), "off");
            // The zone sub-frame shows the reset captions and types.
            row(QStringLiteral("Label_BonusHitZone_CalcTarget_Counter%1_BonusCaptionText").arg(n), captions[n - 1]);
            row(QStringLiteral("Label_BonusHitZone_CalcTarget_Counter%1_BonusTypeText").arg(n), typeTexts[n - 1]);
        }
        row("PopupBox_Bonus_BonusRatio1_CalcRatioBase", "0");
        row("PopupBox_Bonus_BonusRatio2_CalcRatioBase", "0");

        // Signal detection, both views: BIG on PIN4, REG on PIN3 excluded while BIG is on, ART
        // not used.
        row("Switch_UseExpertMode", "off");
        const QStringList keys{"BIG", "REG", "ART"};
        const QStringList pins{"1", "0", "5"};
        // For each signal t, both views must hold the same pin. Each exclusion switch of t against
        // another signal u is off, except REG excluding BIG (t == 1, u == 0).
        for (int t = 0; t < 3; ++t) {
            row(QStringLiteral("PopupBox_BonusSignal%1_UseSignalPIN").arg(keys[t]), pins[t]);
            row(QStringLiteral("PopupBox_Expert_Signal%1_UseSignalPIN").arg(keys[t]), pins[t]);
            for (int u = 0; u < 3; ++u) {
                // A signal has no switch that excludes itself.
                if (u == t)
                    continue;
                const QString on = t == 1 && u == 0 ? "on" : "off";
                row(QStringLiteral("Switch_BonusSignal%1_ExceptPin_%2").arg(keys[t], keys[u]), on);
                row(QStringLiteral("Switch_Expert_Signal%1_ExceptPin_%2").arg(keys[t], keys[u]), on);
            }
            row(QStringLiteral("PopupBox_Expert_Signal%1_SignalOFFDetectTiming").arg(keys[t]), "0");
            row(QStringLiteral("NumberBox_Expert_Signal%1_SignalOFFDetect_DelaySignal").arg(keys[t]), "1");
            row(QStringLiteral("Switch_Expert_CountPayoutGames_ExceptPin_%1").arg(keys[t]), "off");
            row(QStringLiteral("TrackBar_PinSignal_%1_ON").arg(keys[t]), "0");
            row(QStringLiteral("TrackBar_PinSignal_%1_OFF").arg(keys[t]), "0");
            row(QStringLiteral("Label_PinSignal_%1_ON_Value").arg(keys[t]), "0");
            row(QStringLiteral("Label_PinSignal_%1_OFF_Value").arg(keys[t]), "0");
        }
        row("Switch_Expert_CountPayoutGames_UseSetting", "off");
        row("PopupBox_Expert_CountPayoutGames_Start_CheckType", "0");
        row("NumberBox_Expert_CountPayoutGames_Start_CheckLength", "10");
        row("NumberBox_Expert_CountPayoutGames_Start_ThresholdGames", "8");
        row("PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex", "0");
        row("NumberBox_Expert_CountPayoutGames_End_CheckLength", "10");
        row("NumberBox_Expert_CountPayoutGames_End_ThresholdGames", "5");
        row("Switch_UseDetectTimingDelay", "off");
        row("TrackBar_PinSignal_CoinIn_ON", "0");
        row("TrackBar_NextGameStart", "0");
        row("TrackBar_PinSignal_PayoutEnd_Detect", "0");
        row("Label_PinSignal_CoinIn_ON_Value", "0");
        row("Label_NextGameStart_Value", "0");
        row("Label_PinSignal_PayoutEnd_Detect_Value", "0");
        row("Switch_Expert_SignalReCheckAfterBonus", "off");

        // Bonus chain.
        row("Switch_BonusChainCountUP_EnableChainCountUP", "off");
        row("Switch_BonusChainCountUP_CnainCountUP_SignalBIG", "on");
        row("Switch_BonusChainCountUP_CnainCountUP_SignalREG", "on");
        row("Switch_BonusChainCountUP_CnainCountUP_SignalART", "on");
        row("Switch_BonusChainCountUP_CnainCountUP_SignalOPT", "on");
        row("NumberBox_BonusChainCountUP_ResetWaitGames_Value", "50");

        // Additional loading.
        row("Edit_AdditionalLoading_LayoutFile", "");
        row("Edit_AdditionalLoading_MachineInfoMemoFile", "");
    }
    // Each row is checked on both shared editors, m_fresh and m_reset.
    void everyPageTakesItsDefaults() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        // After the window's own reset at creation, and after a reset of a window whose every
        // control had been changed.
        QWidget* fresh = control(m_fresh.get(), name);
        // A null result means the name could not be matched to one widget. The row then fails here
        // instead of crashing on the next line.
        QVERIFY2(fresh, qPrintable(QStringLiteral("no single control named ") + name));
        QCOMPARE(valueText(fresh), value);
        QWidget* reset = control(m_reset.get(), name);
        QCOMPARE(valueText(reset), value);
        // A list of one item is the only control a scramble cannot move.
        auto* list = qobject_cast<QComboBox*>(reset);
        // Every other control must have held a value different from its default after the
        // scramble; otherwise a reset that did nothing would still pass.
        if (!list || list->count() > 1)
            QVERIFY(m_scrambled.value(name) != value);
    }

    void resetShowsTheNormalViewAndAllZones() {
        auto editor = newEditor();
        TFPMCE_Sub_BasePinSignalSetting* sd = editor->Setting_02_BasePinSetting->SettingSub_BasePinSignalSetting;
        TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone* zone =
            editor->Setting_01_MachineInfo->SettingSub_BonusHitZone;
        // Scrambling leaves the expert view showing, as the comparison below confirms. Picking a
        // later expert tab and deleting a zone adds two more states that the reset must undo.
        scramble(editor.get());
        sd->TabControl_Expert_Base->setCurrentIndex(3);
        zone->Grid_BonusHitZoneModel->DeleteZone(5);
        // Precondition: without the expert view showing before the reset, the return to the normal
        // view would prove nothing.
        QCOMPARE(sd->TabControl_SignalSetting_Base->currentWidget(), sd->TabItem_SignalSetting_Expart);

        editor->MachineConfigItemReset(false);
        QCOMPARE(sd->TabControl_SignalSetting_Base->currentWidget(), sd->TabItem_SignalSetting_Normal);
        QCOMPARE(sd->Label_Title->text(), QStringLiteral("基本設定"));
        QCOMPARE(sd->TabControl_Expert_Base->currentIndex(), 0);
        // The delay groups are disabled with the delay switch off.
        QVERIFY(!sd->GroupBox_Expert_SignalTiming->isEnabled());
        QVERIFY(!sd->GroupBox_Expert_PayoutEndCheck->isEnabled());
        QVERIFY(!sd->GroupBox_Expert_SignalReCheckAfterBonus->isEnabled());
        // 24 rows is the full default zone table, so the deleted zone is back.
        QCOMPARE(zone->Grid_BonusHitZone->model()->rowCount(), 24);
        // Column 1 holds each zone's range. The last zone runs up to 9999.
        QCOMPARE(zone->Grid_BonusHitZoneModel->data(zone->Grid_BonusHitZoneModel->index(23, 1)).toString(),
                 QStringLiteral("2300 ～ 9999"));
        // With the table full, Add is off; Delete is on because more than the first zone remains.
        QVERIFY(!zone->Button_ItemAdd->isEnabled());
        QVERIFY(zone->Button_ItemDelete->isEnabled());
        // Nothing asked, nothing written to the status bar.
        QVERIFY(editor->Label_StatusBar_FormActionHint->text().isEmpty());
    }

    void resetAsksFirstWhenCautioned() {
        auto editor = newEditor();
        // A non-default name reveals whether the reset really ran.
        editor->Edit_MachineInfo_MachineName->setText(QStringLiteral("テスト機"));
        auto& hook = TDialog_MyDialog::answerHook();
        // mrNo is queued, so the action's confirmation is declined.
        hook.setNextAnswer(mrNo);
        editor->Action_ItemReset_Reset->trigger();
        const QList<TMsgDialogRequest> asked = hook.takeRequests();
        // Exactly one prompt: a warning with this caption and text.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].type, int(mmdtWarning));
        QCOMPARE(asked[0].caption, QStringLiteral("設定リセット"));
        QCOMPARE(asked[0].text, QStringLiteral("全ての設定をリセットしますか？"));
        // Declining leaves both the name and the status bar untouched.
        QCOMPARE(editor->Edit_MachineInfo_MachineName->text(), QStringLiteral("テスト機"));
        QVERIFY(editor->Label_StatusBar_FormActionHint->text().isEmpty());

        hook.setNextAnswer(mrYes);
        editor->Action_ItemReset_Reset->trigger();
        QVERIFY(editor->Edit_MachineInfo_MachineName->text().isEmpty());
        const QString hint = editor->Label_StatusBar_FormActionHint->text();
        // The anchored pattern requires the hint to be exactly a timestamp made of three
        // slash-separated two-digit fields and three colon-separated two-digit fields, followed by
        // the reset text.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d 設定リセット実施$"))
                     .match(hint)
                     .hasMatch(),
                 qPrintable(hint));
        // The tooltip repeats the whole hint.
        QCOMPARE(editor->Label_StatusBar_FormActionHint->toolTip(), hint);
    }

    // ---- Window and tree --------------------------------------------------------------------

    void theTreeChoosesThePages_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("page");
        // One row per tree item. The * dereference relies on every listed item's tag choosing a
        // page.
        for (const TMachineConfigEditorTreeItem& item : MachineConfigEditorTreeItems())
            QTest::newRow(item.name) << item.tag << int(*PageForTreeTag(item.tag));
    }
    void theTreeChoosesThePages() {
        QFETCH(int, tag);
        QFETCH(int, page);
        auto editor = newEditor();
        // Any other item first, so that choosing this one is a change of selection.
        editor->TreeView_MenuList->setCurrentItem(editor->TreeViewItemForTag(tag == 81 ? 91 : 81));
        editor->TreeView_MenuList->setCurrentItem(editor->TreeViewItemForTag(tag));
        QCOMPARE(int(editor->ActivePage()), page);
        // Only the active page is visible.
        editor->show();
        // TabItem is indexed by page number, with one entry per page.
        for (int p = 0; p < kMachineConfigEditorPageCount; ++p)
            QCOMPARE(editor->TabItem[std::size_t(p)]->isVisible(), p == page);
    }

    // No page is wider than the page area, scroll bar included: nothing is cut at the right.
    void everyPageFitsTheWindowWidth() {
        auto editor = newEditor();
        editor->show();
        auto* expertMode = editor->Setting_02_BasePinSetting->Switch_UseExpertMode;
        // A negative tag means the same page in the expert view: -21 shows tag 21's page with
        // expert mode on. std::abs strips the sign before the page is chosen.
        for (int tag : {11, 21, -21, 22, 23, 24, 25, 26, 27, 81, 91}) {
            expertMode->setChecked(tag < 0);
            editor->ShowPageForTag(std::abs(tag));
            // Flushes posted events so that pending layout requests are processed before anything
            // is measured.
            QCoreApplication::sendPostedEvents();
            // Every page base inside the active tab is checked, not just the outermost one.
            for (TFPMCE_PageBase* page :
                 editor->TabItem[std::size_t(editor->ActivePage())]->findChildren<TFPMCE_PageBase*>()) {
                QScrollArea* box = page->FramedVertScrollBox_Base;
                // The scroll bar's width is reserved whether or not it is showing, so the page
                // still fits once the bar appears.
                const int room = box->width() - box->verticalScrollBar()->sizeHint().width();
                QVERIFY2(box->widget()->minimumSizeHint().width() <= room,
                         qPrintable(QStringLiteral("tag %1: %2 > %3")
                                        .arg(tag)
                                        .arg(box->widget()->minimumSizeHint().width())
                                        .arg(room)));
            }
        }
        // The expert view's five tabs stand side by side, none cut or scrolled away, also when the
        // page needs its scroll bar.
        expertMode->setChecked(true);
        editor->ShowPageForTag(21);
        QCoreApplication::sendPostedEvents();
        QScrollArea* box = editor->Setting_02_BasePinSetting->FramedVertScrollBox_Base;
        QTabWidget* tabs = editor->Setting_02_BasePinSetting->SettingSub_BasePinSignalSetting->TabControl_Expert_Base;
        // If the scroll bar is already showing, the viewport and the tabs have already shrunk for
        // it, so nothing more is taken off. Otherwise its width is reserved.
        const int room =
            tabs->width() - (box->verticalScrollBar()->isVisible() ? 0 : box->verticalScrollBar()->sizeHint().width());
        // The tab bar's preferred width must fit, so none of the five tabs needs scroll arrows.
        QVERIFY2(tabs->tabBar()->sizeHint().width() <= room,
                 qPrintable(QStringLiteral("%1 > %2").arg(tabs->tabBar()->sizeHint().width()).arg(room)));
    }

    void theEditorStartsOnTheMachineInfoPage() {
        auto editor = newEditor();
        QCOMPARE(editor->windowTitle(), QStringLiteral("機種定義ファイルエディタ"));
        // The machine info page is active and the tree item for tag 11 is selected.
        QCOMPARE(editor->ActivePage(), mcepMachineInfo);
        QCOMPARE(editor->TreeView_MenuList->currentItem(), editor->TreeViewItemForTag(11));
        QCOMPARE(editor->TreeView_MenuList->currentItem()->text(0), QStringLiteral("機種基本情報設定"));
        // Fully expanded, tabs hidden.
        QVERIFY(editor->TreeViewItemForTag(20)->isExpanded());
        QVERIFY(editor->TreeViewItemForTag(90)->isExpanded());
        QVERIFY(editor->Label_StatusBar_FormActionHint->text().isEmpty());
    }

    void tagsThatChooseNoPageChangeNothing() {
        auto editor = newEditor();
        // Tag 27 chooses the bonus chain page, which must stay active through the tags that
        // follow.
        editor->ShowPageForTag(27);
        for (int tag : {28, 29, 92, 99, 0, 35})
            editor->ShowPageForTag(tag);
        QCOMPARE(editor->ActivePage(), mcepBonusChain);
        // A click with no item and clearing the tree's selection are also ignored.
        editor->TreeViewItem_1_Sub0_MachineBasicSettingClick(nullptr);
        editor->TreeView_MenuList->setCurrentItem(nullptr);
        QCOMPARE(editor->ActivePage(), mcepBonusChain);
    }

    void theFirstMessageCoversTheWindowUntilAcknowledged() {
        auto editor = newEditor();
        editor->show();
        QVERIFY(editor->Layout_FirstMessage->isVisible());
        // The overlay's geometry equals the window rectangle, so it covers the whole window.
        QCOMPARE(editor->Layout_FirstMessage->geometry(), editor->rect());
        // In front of the menu bar and the pages alike.
        QCOMPARE(editor->childAt(5, 5), editor->Layout_FirstMessage);
        QCOMPARE(editor->childAt(editor->width() - 5, editor->height() - 5), editor->Layout_FirstMessage);
        editor->Button_FirstMessage_OK->click();
        QVERIFY(!editor->Layout_FirstMessage->isVisible());
        // Hiding and showing again does not bring the message back once it has been acknowledged.
        editor->hide();
        editor->show();
        QVERIFY(!editor->Layout_FirstMessage->isVisible());
    }

    void uploaderAndConverterEntries() {
        QList<QUrl> opened;
        auto editor = newEditor(QUrl(QStringLiteral("https://maker.example.net/uploader/RWK-Next/")));
        // OpenUrl is replaced so no browser opens. The trigger must pass the address given to
        // newEditor unchanged.
        editor->OpenUrl = [&](const QUrl& url) { opened << url; };
        QCOMPARE(editor->Action_Uploder_GoUploder->text(), QStringLiteral("[web] 機種定義ファイルアップローダーへ"));
        editor->Action_Uploder_GoUploder->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://maker.example.net/uploader/RWK-Next/"))});
        // Without an address the entry is off.
        QVERIFY(!newEditor()->Action_Uploder_GoUploder->isEnabled());

        // The converter entry stays off until a window is set; any QWidget will do.
        QVERIFY(!editor->Action_Convert_ShowMachineConfigConvert->isEnabled());
        QWidget converter;
        editor->SetConvertMachineConfigWindow(&converter);
        QVERIFY(editor->Action_Convert_ShowMachineConfigConvert->isEnabled());
        editor->Action_Convert_ShowMachineConfigConvert->trigger();
        QVERIFY(converter.isVisible());
        // Unset before the local widget is destroyed. The widget was declared after the editor and
        // so goes first, and the editor must not keep its address.
        editor->SetConvertMachineConfigWindow(nullptr);
    }

    void foldingASubFrameLeavesItsTitleBar() {
        auto editor = newEditor();
        editor->show();
        auto* counters = editor->Setting_01_MachineInfo->SettingSub_BonusCounter;
        // The open height is recorded so the fold and the unfold can be measured against it.
        const int open = counters->sizeHint().height();
        // Tag 0 marks the frame open and 1 marks it folded.
        QCOMPARE(counters->Tag(), 0);
        counters->SpeedButton_OpenClose->click();
        QCOMPARE(counters->Tag(), 1);
        QVERIFY(!counters->Layout_Setting->isVisible());
        // Folded, the frame's height drops below a third of its open height.
        QVERIFY(counters->sizeHint().height() < open / 3);
        // A reset keeps the fold state.
        editor->MachineConfigItemReset(false);
        QCOMPARE(counters->Tag(), 1);
        counters->SpeedButton_OpenClose->click();
        // Unfolding restores exactly the recorded open height.
        QCOMPARE(counters->sizeHint().height(), open);
    }

    // ---- Machine info -----------------------------------------------------------------------

    void counterCaptionsAndTypesReachTheZoneTargets() {
        auto editor = newEditor();
        auto* counters = editor->Setting_01_MachineInfo->SettingSub_BonusCounter;
        auto* zone = editor->Setting_01_MachineInfo->SettingSub_BonusHitZone;
        // Arrays are zero-based: index 2 is counter 3. The X is appended to its default caption,
        // and the zone label follows every keystroke.
        QTest::keyClicks(counters->Edit_Bonus_BonusCounter_CaptionText[2], QStringLiteral("X"));
        QCOMPARE(zone->Label_BonusHitZone_CalcTarget_Counter_BonusCaptionText[2]->text(),
                 QStringLiteral("ボーナス３X"));
        // Setting counter 6's type through SetControlValue_Int also updates its label in the zone
        // frame.
        SetControlValue_Int(counters->PopupBox_Bonus_BonusCounter_ContentTypeIndex[5], 13);
        QCOMPARE(zone->Label_BonusHitZone_CalcTarget_Counter_BonusTypeText[5]->text(), QStringLiteral("ＣＺ"));
        // The odds bases are shown nowhere else.
        counters->PopupBox_Bonus_BonusCounter_CalcRatioBase[0]->setCurrentIndex(6);
        // Counter 1's label keeps its default type text after the odds base changes.
        QCOMPARE(zone->Label_BonusHitZone_CalcTarget_Counter_BonusTypeText[0]->text(), QStringLiteral("ＢＩＧ"));
    }

    void zoneButtonsFollowTheTable() {
        auto editor = newEditor();
        auto* zone = editor->Setting_01_MachineInfo->SettingSub_BonusHitZone;
        QTableView* grid = zone->Grid_BonusHitZone;
        // The first zone cannot be deleted, nor can nothing.
        zone->Button_ItemDeleteClick();
        grid->selectRow(0);
        zone->Button_ItemDeleteClick();
        QCOMPARE(grid->model()->rowCount(), 24);

        grid->selectRow(1);
        // Deleting the zone at row 1 also clears the selection and re-enables Add, since the table
        // is below 24 rows.
        zone->Button_ItemDelete->click();
        QCOMPARE(grid->model()->rowCount(), 23);
        QVERIFY(!grid->selectionModel()->hasSelection());
        QVERIFY(zone->Button_ItemAdd->isEnabled());
        // A zone runs up to just before the next zone's start. With the zone starting at 100
        // removed, the first zone reaches 199, one before the next start of 200.
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("1 ～ 199"));

        // Adding 150 inserts a zone at row 1 that runs from 150 to 199. The table is full again,
        // so Add goes off.
        zone->NumberBox_AddGamesValue->setValue(150);
        zone->Button_ItemAdd->click();
        QCOMPARE(grid->model()->rowCount(), 24);
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("150 ～ 199"));
        QVERIFY(!zone->Button_ItemAdd->isEnabled());

        // A name typed into the grid is the zone's; "初期化" takes the zones back and clears
        // the targets.
        QVERIFY(grid->model()->setData(grid->model()->index(1, 2), QStringLiteral("序盤")));
        QCOMPARE(zone->BonusHitZoneDataItem()[1].ZoneName, QStringLiteral("序盤"));
        zone->Switch_BonusHitZone_CalcTarget_Counter[0]->setChecked(true);
        zone->Button_ItemReset->click();
        // Reset puts row 1 back to its default start of 100 with an empty name, and it unchecks
        // the calculation targets.
        QCOMPARE(zone->BonusHitZoneDataItem()[1], (TBonusHitZoneDataItem{100, QString()}));
        QVERIFY(!zone->Switch_BonusHitZone_CalcTarget_Counter[0]->isChecked());

        // Only the first zone left: delete is off.
        for (int r = 23; r >= 1; --r) {
            grid->selectRow(r);
            zone->Button_ItemDeleteClick();
        }
        QCOMPARE(grid->model()->rowCount(), 1);
        QVERIFY(!zone->Button_ItemDelete->isEnabled());
    }

    // ---- Signal detection -------------------------------------------------------------------

    void theTwoViewsMirrorEachOther() {
        auto editor = newEditor();
        TFPMCE_Sub_BasePinSignalSetting* sd = editor->Setting_02_BasePinSetting->SettingSub_BasePinSignalSetting;
        // Changes made through the widget itself and through SetControlValue_Int both reach the
        // other view.
        sd->PopupBox_BonusSignal_UseSignalPIN[0]->setCurrentIndex(4);
        QCOMPARE(sd->PopupBox_Expert_Signal_UseSignalPIN[0]->currentIndex(), 4);
        SetControlValue_Int(sd->PopupBox_Expert_Signal_UseSignalPIN[2], 6);
        QCOMPARE(sd->PopupBox_BonusSignal_UseSignalPIN[2]->currentIndex(), 6);
        // ExceptPin[t][u] is the switch of signal t against signal u, in the order BIG, REG, ART:
        // [2][1] is ART's switch against REG.
        sd->Switch_BonusSignal_ExceptPin[2][1]->click();
        QVERIFY(sd->Switch_Expert_Signal_ExceptPin[2][1]->isChecked());
        SetControlValue_Bool(sd->Switch_Expert_Signal_ExceptPin[1][0], false);
        QVERIFY(!sd->Switch_BonusSignal_ExceptPin[1][0]->isChecked());
        // The normal view has the expert list's items.
        QCOMPARE(sd->PopupBox_BonusSignal_UseSignalPIN[1]->count(), 7);
        QCOMPARE(sd->PopupBox_BonusSignal_UseSignalPIN[1]->itemText(5), QStringLiteral("使用しない"));
    }

    void expertModeSwitchesTheView() {
        auto editor = newEditor();
        TFPMCE_BasePinSignalSetting* page = editor->Setting_02_BasePinSetting;
        TFPMCE_Sub_BasePinSignalSetting* sd = page->SettingSub_BasePinSignalSetting;
        // Each click toggles expert mode, switching the view and its title together.
        page->Switch_UseExpertMode->click();
        QCOMPARE(sd->TabControl_SignalSetting_Base->currentWidget(), sd->TabItem_SignalSetting_Expart);
        QCOMPARE(sd->Label_Title->text(), QStringLiteral("詳細設定"));
        QCOMPARE(sd->TabControl_Expert_Base->tabText(0), QStringLiteral("信号種別１(主にBIG)"));
        page->Switch_UseExpertMode->click();
        QCOMPARE(sd->Label_Title->text(), QStringLiteral("基本設定"));
    }

    void expertControlsFollowTheirChoosers() {
        auto editor = newEditor();
        TFPMCE_Sub_BasePinSignalSetting* sd = editor->Setting_02_BasePinSetting->SettingSub_BasePinSignalSetting;
        // For REG (index 1), timing 1 shows the delay tab and timing 0 shows the pin-signal tab.
        SetControlValue_Int(sd->PopupBox_Expert_Signal_SignalOFFDetectTiming[1], 1);
        QCOMPARE(sd->TabControl_Expert_Signal_SignalOFFDetect_Type[1]->currentWidget(),
                 sd->TabItem_Expert_Signal_SignalOFFDetect_DelaySignal[1]);
        SetControlValue_Int(sd->PopupBox_Expert_Signal_SignalOFFDetectTiming[1], 0);
        QCOMPARE(sd->TabControl_Expert_Signal_SignalOFFDetect_Type[1]->currentWidget(),
                 sd->TabItem_Expert_Signal_SignalOFFDetect_PINSignal[1]);

        // The OPT start type has one entry: a stored 1 takes it.
        SetControlValue_Int(sd->PopupBox_Expert_CountPayoutGames_Start_CheckType, 1);
        QCOMPARE(sd->PopupBox_Expert_CountPayoutGames_Start_CheckType->currentIndex(), 0);
        // The count-check tab follows the clamped index.
        QCOMPARE(sd->TabContro_Expert_CountPayoutGames_Start_CountType->currentWidget(),
                 sd->TabItem_Expert_CountPayoutGames_Start_TypeCountCheck);

        // The label beside a track bar shows the bar's value.
        SetControlValue_Int(sd->TrackBar_PinSignal_OFF[2], 3);
        QCOMPARE(sd->Label_PinSignal_OFF_Value[2]->text(), QStringLiteral("3"));
        SetControlValue_Int(sd->TrackBar_NextGameStart, 9);
        // The label reads 5, not the requested 9.
        QCOMPARE(sd->Label_NextGameStart_Value->text(), QStringLiteral("5"));

        // The delay groups follow the switch and keep their values.
        SetControlValue_Bool(sd->Switch_UseDetectTimingDelay, true);
        QVERIFY(sd->GroupBox_Expert_SignalTiming->isEnabled());
        SetControlValue_Bool(sd->Switch_UseDetectTimingDelay, false);
        QVERIFY(!sd->GroupBox_Expert_PayoutEndCheck->isEnabled());
        // Disabling the groups keeps the value set earlier on the track bar.
        QCOMPARE(sd->TrackBar_PinSignal_OFF[2]->value(), 3);
    }

    void pinCheckReadsTheChosenLines_data() {
        QTest::addColumn<int>("big");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("passes");
        // big, reg and art are pin list indices. Two signals sharing a used line fail, while
        // sharing index 5 does not.
        QTest::newRow("defaults") << 1 << 0 << 5 << true;
        QTest::newRow("BIG and REG not used") << 5 << 5 << 2 << true;
        QTest::newRow("BIG and REG on PIN4") << 1 << 1 << 5 << false;
        QTest::newRow("BIG and ART on the external input") << 6 << 0 << 6 << false;
    }
    void pinCheckReadsTheChosenLines() {
        QFETCH(int, big);
        QFETCH(int, reg);
        QFETCH(int, art);
        QFETCH(bool, passes);
        auto editor = newEditor();
        TFPMCE_BasePinSignalSetting* page = editor->Setting_02_BasePinSetting;
        TFPMCE_Sub_BasePinSignalSetting* sd = page->SettingSub_BasePinSignalSetting;
        // Set in the expert view, as a loaded model sets them; the check reads the normal view.
        SetControlValue_Int(sd->PopupBox_Expert_Signal_UseSignalPIN[0], big);
        SetControlValue_Int(sd->PopupBox_Expert_Signal_UseSignalPIN[1], reg);
        SetControlValue_Int(sd->PopupBox_Expert_Signal_UseSignalPIN[2], art);
        QCOMPARE(page->PinSettingDoubleCheck(), passes);
    }

    // ---- Additional loading -----------------------------------------------------------------

    void chosenFilesAreStoredInsideTheirFolder_data() {
        QTest::addColumn<bool>("memo");
        QTest::addColumn<QString>("file");   // relative to AppPath; empty: the dialog is cancelled
        QTest::addColumn<QString>("stored"); // the edit afterwards; "-" keeps the previous name
        QTest::addColumn<bool>("refused");
        // A file in a sub-folder is stored relative to the folder, with backslash separators.
        QTest::newRow("layout in its folder") << false << "Layout/a.RWKT_Layout"
                                              << "a.RWKT_Layout" << false;
        QTest::newRow("layout in a sub-folder") << false << "Layout/sub/b.RWKT_Layout"
                                                << "sub\\b.RWKT_Layout" << false;
        // A file outside the folder, even in a sibling folder, is refused with one message, and
        // the edit keeps its previous name.
        QTest::newRow("layout beside the folder") << false << "PlayMemo/c.RWKT_Layout"
                                                  << "-" << true;
        QTest::newRow("layout elsewhere") << false << "../elsewhere/d.RWKT_Layout"
                                          << "-" << true;
        // Cancelling shows no message and keeps the name.
        QTest::newRow("layout cancelled") << false << ""
                                          << "-" << false;
        QTest::newRow("memo in its folder") << true << "PlayMemo/m.txt"
                                            << "m.txt" << false;
        QTest::newRow("memo beside the folder") << true << "Layout/m.txt"
                                                << "-" << true;
    }
    void chosenFilesAreStoredInsideTheirFolder() {
        QFETCH(bool, memo);
        QFETCH(QString, file);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        // Supplies the AppPath folder that writeFile creates files under and that the dialog's
        // starting folder is checked against.
        TTempAppPath app;
        auto editor = newEditor();
        TFPMCE_Setting_AdditionalLoading* page = editor->Setting_08_AdditionalLoadingSetting;
        QLineEdit* edit =
            memo ? page->SettingSub_AdditionalLoad_MachineInfoMemo->Edit_AdditionalLoading_MachineInfoMemoFile
                 : page->SettingSub_AdditionalLoad_LayoutFile->Edit_AdditionalLoading_LayoutFile;
        QPushButton* reference =
            memo ? page->SettingSub_AdditionalLoad_MachineInfoMemo->Button_Reference_MachineInfoMemoFile
                 : page->SettingSub_AdditionalLoad_LayoutFile->Button_Reference_LayoutFile;
        // A previous name makes a refusal or a cancel visible as an unchanged edit.
        edit->setText(QStringLiteral("previous.name"));
        // An empty answer from the file dialog stands for cancelling it.
        TFileDialogs::answerHook().setNextAnswer(file.isEmpty() ? QString() : app.writeFile(file, "x"));
        // A refusal shows a message box, so an answer for it is queued first.
        if (refused)
            TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        reference->click();

        const QList<TFileDialogRequest> requests = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(requests.size(), 1);
        // The dialog opens in AppPath followed by PlayMemo/ for the memo and Layout/ for the
        // layout.
        QCOMPARE(requests[0].folder, AppPath() + (memo ? QStringLiteral("PlayMemo/") : QStringLiteral("Layout/")));
        QCOMPARE(edit->text(), stored == QLatin1String("-") ? QStringLiteral("previous.name") : stored);
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(messages.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(messages[0].caption, QStringLiteral("ファイルの指定"));
    }

    void clearEmptiesTheName() {
        auto editor = newEditor();
        auto* layout = editor->Setting_08_AdditionalLoadingSetting->SettingSub_AdditionalLoad_LayoutFile;
        layout->Edit_AdditionalLoading_LayoutFile->setText(QStringLiteral("a.RWKT_Layout"));
        // The edit is read-only, so only the reference button and Clear change it.
        QVERIFY(layout->Edit_AdditionalLoading_LayoutFile->isReadOnly());
        layout->Button_ItemClear->click();
        QVERIFY(layout->Edit_AdditionalLoading_LayoutFile->text().isEmpty());
    }

private:
    // The editor as constructed, shared by the reset rows.
    std::unique_ptr<TForm_MachineConfigEditor> m_fresh;
    // The editor that was scrambled and then reset in initTestCase.
    std::unique_ptr<TForm_MachineConfigEditor> m_reset;
    // Maps each named control to its value text after the scramble and before the reset.
    QHash<QString, QString> m_scrambled;
};

// Generates main(), which creates the application object and runs every private slot of the class.
QTEST_MAIN(TestMachineConfigEditor)
#include "test_machine_config_editor.moc"
