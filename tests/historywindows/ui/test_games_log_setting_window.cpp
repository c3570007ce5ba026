// The games log settings window: every control carries its change into the games log window at
// once, the cell colour reset and the copy from the slump graph, and the window's settings
// document (AppSetting file and user files).
#include "core/AppPaths.h"
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelectBase.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "historywindows/GamesLogSettingItems.h"
#include "historywindows/ISlumpGraphColorSource.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_GamesLogSetting.h"
#include "historywindows/ui/TLogGridHeaderView.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// A slump graph whose every key has a colour of its own, told apart by the key.
class TFakeSlumpGraph : public ISlumpGraphColorSource {
public:
    // Each key maps to its own colour by adding the key to one base value, so a copied background
    // shows which key it came from. For example, key 3 gives 0xFF102003.
    TAlphaColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const override { return 0xFF102000u + key; }
};

// The games log window with its settings window, as the program makes them.
struct TRig {
    // Members are built top to bottom and destroyed in reverse. So the settings window is created
    // after, and destroyed before, the slump graph and the games log window it is given pointers
    // to. Its document is written at its end while the log window still exists.
    TFakeSlumpGraph slumpGraph;
    TForm_GamesLog log;
    TForm_GamesLogSetting setting{&log, &slumpGraph};
};

// Linear search over the cell colour pairs for the one holding the key; returns -1 when no pair
// has it. Callers index button arrays with the result, so they pass only keys that have a pair.
int PairOf(TSlumpGraphTargetBonusType key) {
    for (int i = 0; i < kGamesLogCellColorPairCount; ++i)
        if (GamesLogCellColorPair(i).key == key)
            return i;
    return -1;
}

// An unreadable or missing file gives an empty array, so a comparison with a written document
// fails instead of throwing.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One control worked as a user works it, and what the games log window must show afterwards.
struct TControlCase {
    // Used as the data row name and in failure output; each row's name comes from here.
    QString name;
    // Works the control on a fresh rig; it may be run twice on the same rig.
    std::function<void(TRig&)> act;
    // Must hold both after the first and after the second act, so checks compare against the
    // control's current state rather than a fixed value where the act toggles.
    std::function<bool(TRig&)> reached;
};

// The list is rebuilt on every call, by the data function and again by each test row. The order of
// appends must stay the same from call to call, because rows carry only an index into it.
QList<TControlCase> ControlCases() {
    QList<TControlCase> cases;
    // One case per column switch. A click toggles the box, so the check compares the column's
    // visibility with whatever the box now shows.
    for (int i = 0; i < kGamesLogColumnSwitchCount; ++i) {
        const int tag = GamesLogColumnSwitch(i).tag;
        cases.append(
            {QString::fromLatin1(GamesLogColumnSwitch(i).name),
             [i](TRig& r) { r.setting.Switch_ShowHeader[i]->click(); },
             [i, tag](TRig& r) { return r.log.ColumnVisible(tag) == r.setting.Switch_ShowHeader[i]->isChecked(); }});
    }
    // Each header colour item gets its own value so a wrong mapping shows. For example, item 2
    // sets 0x7F123458 and expects that colour on item 2's group.
    for (int i = 0; i < kGamesLogHeaderColorItemCount; ++i) {
        // The colour dialog writes into the button live, as setColor does.
        cases.append({QString::fromLatin1(GamesLogHeaderColorItem(i).name),
                      [i](TRig& r) { r.setting.ColorButton_ShowHeader_HeaderColor[i]->setColor(0x7F123456u + i); },
                      [i](TRig& r) { return r.log.HeaderColor(GamesLogHeaderColorItem(i).group) == 0x7F123456u + i; }});
    }
    for (int i = 0; i < kGamesLogMemoSwitchCount; ++i) {
        cases.append({QString::fromLatin1(GamesLogMemoSwitch(i).name),
                      [i](TRig& r) { r.setting.Switch_GamesLogMemo[i]->click(); },
                      [i](TRig& r) {
                          // The field is a pointer to a bool member of BonusAddText, picked per
                          // switch, so one lambda checks whichever memo flag switch i drives.
                          return r.log.BonusAddText.*GamesLogMemoSwitch(i).field ==
                                 r.setting.Switch_GamesLogMemo[i]->isChecked();
                      }});
    }
    // The user texts are set with surrounding spaces. The check expects the trimmed text on quick
    // item button 8 + i, so text 1 lands on button 8 and text 2 on button 9.
    for (int i = 0; i < kGamesLogUserTextCount; ++i) {
        cases.append(
            {QStringLiteral("Edit_GamesLogMemo_UserDefinedText_Text%1").arg(i + 1),
             [i](TRig& r) { r.setting.Edit_GamesLogMemo_UserDefinedText[i]->setText(QStringLiteral(" 小役 ")); },
             [i](TRig& r) { return r.log.QuickItemButtons[8 + i]->text() == QStringLiteral("小役"); }});
    }
    for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
        const TSlumpGraphTargetBonusType key = GamesLogCellColorPair(pair).key;
        const QString stem =
            QStringLiteral("ColorButton_CellColor_") + QString::fromLatin1(GamesLogCellColorPair(pair).stem);
        // Setting only the text colour must leave that key's background at its default, so the two
        // buttons of a pair write separate halves of the cell colour.
        cases.append({stem + QStringLiteral("_TextColor"),
                      [pair](TRig& r) { r.setting.ColorButton_CellColor_TextColor[pair]->setColor(0xFF010203u); },
                      [key](TRig& r) {
                          return r.log.GetBonusTypeColor(key).TextColor == 0xFF010203u &&
                                 r.log.GetBonusTypeColor(key).BGColor ==
                                     TGamesLogCellColors::DefaultBonusTypeColor(key).BGColor;
                      }});
        // The mirror of the text colour case: the background changes, and the text colour stays at
        // the key's default.
        cases.append({stem + QStringLiteral("_BGColor"),
                      [pair](TRig& r) { r.setting.ColorButton_CellColor_BGColor[pair]->setColor(0x80A0B0C0u); },
                      [key](TRig& r) {
                          return r.log.GetBonusTypeColor(key).BGColor == 0x80A0B0C0u &&
                                 r.log.GetBonusTypeColor(key).TextColor ==
                                     TGamesLogCellColors::DefaultBonusTypeColor(key).TextColor;
                      }});
    }
    // The track bar has both a slider and a spin box. The two cases move each one, and either must
    // reach the log window's opacity, 40 and 12 here.
    cases.append({QStringLiteral("ComboTrackBar_CellColor_BGColorOpacity"),
                  [](TRig& r) { r.setting.ComboTrackBar_CellColor_BGColorOpacity->slider()->setValue(40); },
                  [](TRig& r) { return r.log.BonusTypeColor_BGColorOpacity() == 40; }});
    cases.append({QStringLiteral("ComboTrackBar_CellColor_BGColorOpacity (typed)"),
                  [](TRig& r) { r.setting.ComboTrackBar_CellColor_BGColorOpacity->spinBox()->setValue(12); },
                  [](TRig& r) { return r.log.BonusTypeColor_BGColorOpacity() == 12; }});
    // The mode is first put to bonus counter directly on the log window, so the check proves the
    // control's handler set it back. The combo has one item, and index 2 is outside it. The
    // expected result is signal mode with the first cell colour tab current.
    cases.append({QStringLiteral("PopupBox_CellColor_BGColorMode"),
                  [](TRig& r) {
                      r.log.SetBonusTypeColor_BGColorMode(sgbtbgcmBonusCounter);
                      SetControlValue_Int(r.setting.PopupBox_CellColor_BGColorMode, 2);
                  },
                  [](TRig& r) {
                      return r.log.BonusTypeColor_BGColorMode() == sgbtbgcmBonusSignal &&
                             r.setting.TabControl_CellColor->currentIndex() == 0;
                  }});
    // The check compares the log window's flag with the box's current state, so it holds after a
    // click in either direction.
    cases.append({QStringLiteral("Switch_Cell_WindowDeActive_ClearSelectedRow"),
                  [](TRig& r) { r.setting.Switch_Cell_WindowDeActive_ClearSelectedRow->click(); },
                  [](TRig& r) {
                      return r.log.WindowDeactivedClearSelect() ==
                             r.setting.Switch_Cell_WindowDeActive_ClearSelectedRow->isChecked();
                  }});
    // The switch drives whether the grid's horizontal header lets sections be moved; it starts
    // off, as the creation test checks.
    cases.append({QStringLiteral("Switch_ShowHeader_ColumnMoveEnabled"),
                  [](TRig& r) { r.setting.Switch_ShowHeader_ColumnMoveEnabled->click(); },
                  [](TRig& r) {
                      return r.log.Grid_GamesLog->horizontalHeader()->sectionsMovable() ==
                             r.setting.Switch_ShowHeader_ColumnMoveEnabled->isChecked();
                  }});
    // Hiding all items leaves tag 0 showing: every tag from 1 up must be hidden, and tag 0 must
    // still be visible.
    cases.append({QStringLiteral("Button_ShowHeader_HideAllItem"),
                  [](TRig& r) { r.setting.Button_ShowHeader_HideAllItem->click(); },
                  [](TRig& r) {
                      for (int tag = 1; tag < kGamesLogColumnCount; ++tag)
                          if (r.log.ColumnVisible(tag))
                              return false;
                      return r.log.ColumnVisible(0);
                  }});
    // Showing all items makes visible exactly the columns that have a switch, plus tag 0. A column
    // without a switch, where GamesLogColumnSwitchOfTag returns a negative index, must stay
    // hidden.
    cases.append({QStringLiteral("Button_ShowHeader_ShowAllItem"),
                  [](TRig& r) { r.setting.Button_ShowHeader_ShowAllItem->click(); },
                  [](TRig& r) {
                      for (int tag = 0; tag < kGamesLogColumnCount; ++tag)
                          if (r.log.ColumnVisible(tag) != (GamesLogColumnSwitchOfTag(tag) >= 0 || tag == 0))
                              return false;
                      return true;
                  }});
    // The pay-out-only column is hidden on the log window first, and the fixed group is turned off
    // and then on. So the check sees what AllON alone restores.
    cases.append({QStringLiteral("Button_ShowHeader_Coins_Fixed_AllON"),
                  [](TRig& r) {
                      r.log.SetColumnVisible(GamesLogTag::PayoutOnlyInBonus_NowBonus, false);
                      r.setting.Button_ShowHeader_Coins_Fixed_AllOFF->click();
                      r.setting.Button_ShowHeader_Coins_Fixed_AllON->click();
                  },
                  [](TRig& r) {
                      // Its 21 columns, nothing else: the real-time pay-out-only columns stay hidden.
                      for (int tag = GamesLogTag::Fixed_TotalCoinIn; tag <= GamesLogTag::Fixed_NowHoldingCoinsCount;
                           ++tag)
                          if (!r.log.ColumnVisible(tag))
                              return false;
                      return !r.log.ColumnVisible(GamesLogTag::PayoutOnlyInBonus_NowBonus);
                  }});
    // Turning the real-time coin range off must not touch the fixed group; Fixed_TotalCoinIn stays
    // visible.
    cases.append({QStringLiteral("Button_ShowHeader_Coins_Realtime_AllOFF"),
                  [](TRig& r) { r.setting.Button_ShowHeader_Coins_Realtime_AllOFF->click(); },
                  [](TRig& r) {
                      for (int tag = GamesLogTag::TotalCoinIn; tag <= GamesLogTag::NowHoldingCoinsCount; ++tag)
                          if (r.log.ColumnVisible(tag))
                              return false;
                      return r.log.ColumnVisible(GamesLogTag::Fixed_TotalCoinIn);
                  }});
    // TotalGames is widened to 222 before the reset. Both it and the untouched Fixed_TotalCoinIn
    // must then equal the width the header's FittingWidth gives with 60.
    cases.append({QStringLiteral("Button_ShowHeader_ResetColumnWidth"),
                  [](TRig& r) {
                      r.log.SetColumnWidth(GamesLogTag::TotalGames, 222);
                      r.setting.Button_ShowHeader_ResetColumnWidth->click();
                  },
                  [](TRig& r) {
                      auto* header = static_cast<TLogGridHeaderView*>(r.log.Grid_GamesLog->horizontalHeader());
                      return r.log.ColumnWidth(GamesLogTag::TotalGames) ==
                                 header->FittingWidth(GamesLogTag::TotalGames, 60) &&
                             r.log.ColumnWidth(GamesLogTag::Fixed_TotalCoinIn) ==
                                 header->FittingWidth(GamesLogTag::Fixed_TotalCoinIn, 60);
                  }});
    // One column is moved out of place. After the reset, position p must hold tag p for every
    // position, so the default order is tags in ascending order.
    cases.append({QStringLiteral("Button_ShowHeader_ReserColumnOrder"),
                  [](TRig& r) {
                      r.log.MoveColumn(12, 1);
                      r.setting.Button_ShowHeader_ReserColumnOrder->click();
                  },
                  [](TRig& r) {
                      for (int p = 0; p < kGamesLogColumnCount; ++p)
                          if (r.log.ColumnTagAt(p) != p)
                              return false;
                      return true;
                  }});
    return cases;
}
} // namespace

// Each test builds its own rig, a log window paired with a settings window, and drives controls
// directly or through the dialog answer hooks. File dialogs, message dialogs and the font dialog
// never block; each takes the answer set beforehand and records what it was asked.
class TestGamesLogSettingWindow : public QObject {
    Q_OBJECT
private:
    // Every test has a program folder of its own: the window writes its document there at its end.
    std::unique_ptr<TTempAppPath> m_app;

private slots:
    // A fresh program folder per test, so a document written when one test's windows close is not
    // read by the next test's windows.
    void init() { m_app = std::make_unique<TTempAppPath>(); }
    // The hooks are reset after each test so an unused answer or recorded request cannot carry
    // into the next test.
    void cleanup() {
        m_app.reset();
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TDialog_FontSelectBase::answerHook().reset();
    }

    // Checks the window as built: a fixed size, since the minimum equals the maximum, three tabs,
    // the first tab current, and controls that mirror the log window's current state.
    void createdAsDesigned() {
        TRig r;
        QCOMPARE(r.setting.windowTitle(), QStringLiteral("ゲーム履歴 表示項目設定"));
        QCOMPARE(r.setting.size(), QSize(807, 712));
        QCOMPARE(r.setting.minimumSize(), r.setting.maximumSize());
        QCOMPARE(r.setting.TabControl_SettingBase->count(), 3);
        QCOMPARE(r.setting.TabControl_SettingBase->tabText(1), QStringLiteral("セル表示"));
        QCOMPARE(r.setting.TabControl_SettingBase->currentIndex(), 0);
        QCOMPARE(r.setting.Action_FileLoad->text(), QStringLiteral("ゲーム履歴表示設定の読み込み"));
        QCOMPARE(r.setting.Action_FileSave->text(), QStringLiteral("ゲーム履歴表示設定の保存"));
        // The switches show the columns the games log window shows, the colours its colours.
        for (int i = 0; i < kGamesLogColumnSwitchCount; ++i)
            QCOMPARE(r.setting.Switch_ShowHeader[i]->isChecked(), r.log.ColumnVisible(GamesLogColumnSwitch(i).tag));
        // The fifth header colour button starts with the same value the header reset puts back, as
        // the reset test's fifth expected colour shows.
        QCOMPARE(r.setting.ColorButton_ShowHeader_HeaderColor[4]->color(), TAlphaColor(0x508A2BE2));
        const int mid = PairOf(sgtbtDetail_MID);
        QCOMPARE(r.setting.ColorButton_CellColor_BGColor[mid]->color(), TAlphaColor(0xFF90EE90));
        QCOMPARE(r.setting.ComboTrackBar_CellColor_BGColorOpacity->value(), 75);
        // The mode combo offers a single entry, so only the signal mode can be chosen from it.
        QCOMPARE(r.setting.PopupBox_CellColor_BGColorMode->count(), 1);
        QCOMPARE(r.setting.PopupBox_CellColor_BGColorMode->itemText(0), QStringLiteral("信号種別で色分けし表示する"));
        QCOMPARE(r.setting.TabControl_CellColor->currentIndex(), 0);
        // The font name label shows dashes until a font is chosen in the dialog, as the font test
        // also checks.
        QCOMPARE(r.setting.Label_CellFont_FontName_Value->text(), QStringLiteral("---------------"));
        QVERIFY(!r.setting.Switch_ShowHeader_ColumnMoveEnabled->isChecked());
        // The memo switches show what the games log window has in force.
        for (int i = 0; i < kGamesLogMemoSwitchCount; ++i)
            QCOMPARE(r.setting.Switch_GamesLogMemo[i]->isChecked(), r.log.BonusAddText.*GamesLogMemoSwitch(i).field);
        QCOMPARE(r.setting.Edit_GamesLogMemo_UserDefinedText[0]->placeholderText(),
                 QStringLiteral("メモテキストを入力してください。"));

        // The games log window's menu reaches the window.
        QVERIFY(r.log.Action_ShowSetting->isEnabled());
        QVERIFY(r.log.Action_LoadSetting->isEnabled());
        r.log.Action_ShowSetting->trigger();
        QVERIFY(r.setting.isVisible());
        // An empty answer stands for a cancelled dialog; the test checks only the request the load
        // action made: one request, with its caption and filter.
        TFileDialogs::answerHook().setNextAnswer(QString());
        r.log.Action_LoadSetting->trigger();
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].caption, QStringLiteral("ゲーム履歴表示設定の読み込み"));
        QCOMPARE(asked[0].filter, QStringLiteral("ゲーム履歴設定 (*.GamesLogSetting)"));
    }

    // Every control, worked as a user works it, changes the games log window at once; the
    // grid repaints from that state.
    void eachControlReachesTheGamesLog_data() {
        // Rows carry only an index, since QTest data columns cannot hold the lambdas; the test
        // looks the case up again by that index.
        QTest::addColumn<int>("index");
        const QList<TControlCase> cases = ControlCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases[i].name)) << i;
    }
    void eachControlReachesTheGamesLog() {
        QFETCH(int, index);
        // The list is rebuilt here, and the same index picks the same case because the order of
        // appends never changes between calls.
        const TControlCase c = ControlCases()[index];
        TRig r;
        c.act(r);
        QVERIFY(c.reached(r));
        // Worked a second time (switches back, the same value again), it still agrees.
        c.act(r);
        QVERIFY(c.reached(r));
    }

    // Every header colour button is set to opaque black first, so each of the reset colours
    // checked afterwards had to be written by the reset.
    void headerColourReset() {
        TRig r;
        for (TColorButton* b : r.setting.ColorButton_ShowHeader_HeaderColor)
            b->setColor(0xFF000000u);
        r.setting.Button_HeaderColor_Reset->click();
        // The expected colours, in header colour item order; the fifth is the same one the
        // creation test sees on button 4.
        const TAlphaColor expected[5] = {0x500000FF, 0x50FF0000, 0x50FFFF00, 0x50FFA500, 0x508A2BE2};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(r.log.HeaderColor(GamesLogHeaderColorItem(i).group), expected[i]);
    }

    // The columns hidden through the games log window's own menu turn their switches off.
    void switchesFollowTheGridMenu() {
        TRig r;
        // The submenu is found by object name among the popup menu's children.
        QMenu* games = r.log.PopupMenu1->findChild<QMenu*>(QStringLiteral("MenuItem_Top_10_Games"));
        QVERIFY(games);
        // The popup menu's aboutToShow signal is emitted first, as opening the menu would emit it,
        // before the submenu's last action is triggered.
        emit r.log.PopupMenu1->aboutToShow();
        // Triggering this last action hides NowGames2nd. The log window must then report the
        // column hidden and clear its switch without any click on the switch.
        games->actions().constLast()->trigger();
        const int i = GamesLogColumnSwitchOfTag(GamesLogTag::NowGames2nd);
        QVERIFY(!r.log.ColumnVisible(GamesLogTag::NowGames2nd));
        QVERIFY(!r.setting.Switch_ShowHeader[i]->isChecked());
        // Space on a switch toggles it and its column.
        QTest::keyClick(r.setting.Switch_ShowHeader[i], Qt::Key_Space);
        QVERIFY(r.setting.Switch_ShowHeader[i]->isChecked());
        QVERIFY(r.log.ColumnVisible(GamesLogTag::NowGames2nd));
    }

    // Every pair's colours, the opacity, and the mode are moved off their defaults before the
    // reset, so each default checked afterwards was put back by it.
    void resetPutsBackEveryCellColour() {
        TRig r;
        for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
            r.setting.ColorButton_CellColor_TextColor[pair]->setColor(0xFF111111u);
            r.setting.ColorButton_CellColor_BGColor[pair]->setColor(0xFF222222u);
        }
        r.setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(10);
        // The mode is changed on the log window directly, because the combo cannot select the
        // detail mode.
        r.log.SetBonusTypeColor_BGColorMode(sgbtbgcmBonusDetail);
        r.setting.Button_CellColor_ColorReset->click();
        for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
            const TSlumpGraphTargetBonusType key = GamesLogCellColorPair(pair).key;
            const TGridCellColor def = TGamesLogCellColors::DefaultBonusTypeColor(key);
            QCOMPARE(r.log.GetBonusTypeColor(key).TextColor, def.TextColor);
            QCOMPARE(r.log.GetBonusTypeColor(key).BGColor, def.BGColor);
            QCOMPARE(r.setting.ColorButton_CellColor_TextColor[pair]->color(), def.TextColor);
            QCOMPARE(r.setting.ColorButton_CellColor_BGColor[pair]->color(), def.BGColor);
        }
        // The opacity returns to 75 in both the log window and the track bar, the value the
        // creation test sees.
        QCOMPARE(r.log.BonusTypeColor_BGColorOpacity(), 75);
        QCOMPARE(r.setting.ComboTrackBar_CellColor_BGColorOpacity->value(), 75);
        QCOMPARE(r.log.BonusTypeColor_BGColorMode(), sgbtbgcmBonusSignal);
    }

    // Only the Normal pair's background is changed before the copy. After the copy, that key keeps
    // the changed colour while every other key takes the fake graph's colour. Every text colour
    // stays at its default.
    void copyFromTheSlumpGraphTakesBackgroundsOnly() {
        TRig r;
        const int normal = PairOf(sgtbtNormal_Normal);
        r.setting.ColorButton_CellColor_BGColor[normal]->setColor(0xFFABCDEFu);
        r.setting.Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->click();
        for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
            const TSlumpGraphTargetBonusType key = GamesLogCellColorPair(pair).key;
            const TGridCellColor def = TGamesLogCellColors::DefaultBonusTypeColor(key);
            QCOMPARE(r.log.GetBonusTypeColor(key).TextColor, def.TextColor);
            const TAlphaColor background =
                key == sgtbtNormal_Normal ? 0xFFABCDEFu : r.slumpGraph.GetBonusTypeColor(key);
            QCOMPARE(r.log.GetBonusTypeColor(key).BGColor, background);
            QCOMPARE(r.setting.ColorButton_CellColor_BGColor[pair]->color(), background);
        }
        // Without a slump graph the button does nothing.
        TForm_GamesLog log;
        // With no slump graph source, the copy button starts disabled.
        TForm_GamesLogSetting alone(&log);
        QVERIFY(!alone.Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->isEnabled());
    }

    // The font dialog works on the games log grid: "キャンセル" leaves font and labels, "決定"
    // keeps the choice and names it in the page.
    void gridFontThroughTheDialog() {
        // The first dialog turns bold on but is answered without OK. The font's bold flag and the
        // name label must stay as they were.
        TRig r;
        const QFont before = r.log.GetGridFont();
        TFontDialogAnswer cancel;
        cancel.userActions = [](TDialog_FontSelectBase& d) { d.Switch_FontStyle_Bold->click(); };
        TDialog_FontSelectBase::answerHook().setNextAnswer(cancel);
        r.setting.Button_CellFont_FontSelect->click();
        QCOMPARE(r.log.GetGridFont().bold(), before.bold());
        QCOMPARE(r.setting.Label_CellFont_FontName_Value->text(), QStringLiteral("---------------"));

        // The second dialog is answered with OK, after turning bold on and setting size 21 inside
        // the dialog.
        TFontDialogAnswer ok;
        ok.ok = true;
        QString nameWhileChoosing;
        ok.userActions = [&](TDialog_FontSelectBase& d) {
            d.Switch_FontStyle_Bold->click();
            d.ComboTrackBar_FontSize->setValue(21);
            // The label is read while the dialog is still open. The later check expects dashes, so
            // the name is written only after the dialog returns.
            nameWhileChoosing = r.setting.Label_CellFont_FontName_Value->text();
        };
        TDialog_FontSelectBase::answerHook().setNextAnswer(ok);
        r.setting.Button_CellFont_FontSelect->click();
        QCOMPARE(nameWhileChoosing, QStringLiteral("---------------"));
        QVERIFY(r.log.GetGridFont().bold());
        // The size chosen in the dialog, 21, becomes the grid font's pixel size and the size
        // label's text.
        QCOMPARE(r.log.GetGridFont().pixelSize(), 21);
        QCOMPARE(r.setting.Label_CellFont_FontName_Value->text(), r.log.GetGridFont().family());
        QCOMPARE(r.setting.Label_CellFont_FontSize_Value->text(), QStringLiteral("21"));
    }

    // Read at creation, written when the window goes; the next window starts where it left.
    void appSettingFileAtCreationAndDestruction() {
        // Owned by the test object, so the folder outlives the inner scope where the first rig
        // writes its file.
        TTempAppPath& app = *m_app;
        QByteArray written;
        {
            TRig r;
            r.setting.Switch_ShowHeader[GamesLogColumnSwitchOfTag(GamesLogTag::PayoutOnlyInBonus_NowBonus)]->click();
            r.setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(33);
            r.setting.Edit_GamesLogMemo_UserDefinedText[1]->setText(QStringLiteral("押し順"));
            r.setting.Switch_GamesLogMemo[0]->click();
            r.log.MoveColumn(20, 1);
            // Taken just before the rig goes, so the file written at its end can be compared byte
            // for byte with this document.
            written = r.setting.SettingDocument();
        }
        // The path under the program folder that the settings window writes at its end and reads
        // at creation.
        const QString file = app.path() + QStringLiteral("AppSetting/FormGamesLog.Setting");
        QCOMPARE(ReadFile(file), written);
        // A second rig in the same folder must start with every change the first one made: the
        // hidden column, opacity 33, the user text, the moved column and the memo flag.
        TRig again;
        QVERIFY(!again.log.ColumnVisible(GamesLogTag::PayoutOnlyInBonus_NowBonus));
        QCOMPARE(again.log.BonusTypeColor_BGColorOpacity(), 33);
        QCOMPARE(again.setting.ComboTrackBar_CellColor_BGColorOpacity->value(), 33);
        QCOMPARE(again.log.QuickItemButtons[9]->text(), QStringLiteral("押し順"));
        QCOMPARE(again.log.ColumnTagAt(1), 20);
        QCOMPARE(again.log.BonusAddText.BonusAddText_Enabled, again.setting.Switch_GamesLogMemo[0]->isChecked());
        // Everything but the placement, which the desktop of the test screen narrows.
        const auto options = [](const QByteArray& doc) { return doc.mid(doc.indexOf("<ShowHeader>")); };
        QCOMPARE(options(again.setting.SettingDocument()), options(written));
    }

    // Values from a document stay within the controls and the desktop.
    void documentValuesAreClamped() {
        TRig r;
        QByteArray doc = r.setting.SettingDocument();
        // Replaces the text between the opening tag that matches the section and key, and the next
        // '<'. For example, it rewrites the value of a Form entry named Width to 100000.
        const auto set = [&doc](const char* section, const char* key, const QByteArray& value) {
            const QByteArray open = QByteArray("<") + section + " Name=\"" + key + "\">";
            const int from = doc.indexOf(open);
            QVERIFY2(from >= 0, key);
            const int start = from + open.size();
            doc.replace(start, doc.indexOf('<', start) - start, value);
        };
        set("Form", "Width", "100000");
        set("Form", "Height", "-5");
        set("GridFontSetting", "FontSize", "1000");
        set("BonusTypeColor", "BGColorOpacity", "500");
        set("BonusTypeColor", "BGColorMode", "2");
        set("ColumnWidth", "Column_10_TotalGames", "1e9");
        set("ColumnWidth", "Column_10_NowGames1st", "-40");
        // The checks that follow give each clamp: a width no wider than the desktop, a height of
        // -5 raised to the minimum height, and font size 1000 cut to 128. Opacity 500 becomes 100,
        // and mode 2 ends as the signal mode. Column widths become 4000 from 1e9 and 0 from -40.
        QVERIFY(r.setting.ApplySettingDocument(doc, true));
        // The available virtual desktop spans all screens, so the log window's width is checked
        // against that combined size.
        const QSize desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry().size();
        QVERIFY(r.log.width() <= desktop.width());
        QCOMPARE(r.log.height(), r.log.minimumHeight());
        QCOMPARE(r.log.GetGridFont().pixelSize(), 128);
        QCOMPARE(r.log.BonusTypeColor_BGColorOpacity(), 100);
        QCOMPARE(r.log.BonusTypeColor_BGColorMode(), sgbtbgcmBonusSignal);
        QCOMPARE(r.log.ColumnWidth(GamesLogTag::TotalGames), 4000);
        QCOMPARE(r.log.ColumnWidth(GamesLogTag::NowGames1st), 0);
    }

    // Colours a document holds show in the buttons, the pages that are never shown included.
    void documentColoursShowInTheButtons() {
        // Colours are stored as signed 32-bit integers; -65536 is 0xFFFF0000 and -1 is 0xFFFFFFFF.
        TRig r;
        QByteArray doc = r.setting.SettingDocument();
        // The replacement string must match the default document exactly. If it did not, nothing
        // would change and the comparisons below would fail.
        doc.replace("<BonusTypeColor Name=\"BonusDetail_CZ_BGColor\">-23296<",
                    "<BonusTypeColor Name=\"BonusDetail_CZ_BGColor\">-1<");
        doc.replace("<BonusTypeColor Name=\"BonusDetail_CB_TextColor\">-16777216<",
                    "<BonusTypeColor Name=\"BonusDetail_CB_TextColor\">-65536<");
        // The ChanceZone and ChanceBonus pairs sit on a page the mode combo cannot select. Their
        // buttons must still take the loaded colours, and the log window the background.
        QVERIFY(r.setting.ApplySettingDocument(doc, false));
        QCOMPARE(r.setting.ColorButton_CellColor_BGColor[PairOf(sgtbtDetail_ChanceZone)]->color(),
                 TAlphaColor(0xFFFFFFFF));
        QCOMPARE(r.setting.ColorButton_CellColor_TextColor[PairOf(sgtbtDetail_ChanceBonus)]->color(),
                 TAlphaColor(0xFFFF0000));
        QCOMPARE(r.log.GetBonusTypeColor(sgtbtDetail_ChanceZone).BGColor, TAlphaColor(0xFFFFFFFF));
    }

    // Saved through the file menu, the file is the document; loaded again it restores every
    // setting, and the games log window stays where it is.
    void userFileRoundTripEqualsTheDocument() {
        // Many settings are changed on both windows before the save, so a load after they are put
        // back can show which ones the file restores.
        TTempAppPath& app = *m_app;
        TRig r;
        r.log.SetColumnMoveEnabled(true);
        r.log.MoveColumn(12, 1);
        r.log.MoveColumn(60, 2);
        r.setting.Switch_ShowHeader[GamesLogColumnSwitchOfTag(GamesLogTag::PinOriginalStatus)]->click();
        r.setting.Switch_ShowHeader[GamesLogColumnSwitchOfTag(GamesLogTag::TotalCoinIn)]->click();
        r.log.SetColumnWidth(GamesLogTag::PinOriginalStatus, 123);
        r.setting.ColorButton_ShowHeader_HeaderColor[0]->setColor(0x11223344u);
        r.setting.ColorButton_CellColor_BGColor[PairOf(sgtbtSignal_REG)]->setColor(0xFF040506u);
        r.setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(55);
        r.setting.Switch_Cell_WindowDeActive_ClearSelectedRow->click();
        r.setting.Switch_GamesLogMemo[2]->click();
        r.setting.Edit_GamesLogMemo_UserDefinedText[2]->setText(QStringLiteral("  中段 "));
        // A copy of the grid font with pixel size 15 and italic is set back on the log window, so
        // the font part of the document differs from the default.
        QFont font = r.log.GetGridFont();
        font.setPixelSize(15);
        font.setItalic(true);
        r.log.SetGridFont(font);
        const QByteArray document = r.setting.SettingDocument();

        // Typed without an extension: the file gets it.
        TFileDialogs::answerHook().setNextAnswer(app.path() + QStringLiteral("FormSetting/FormGamesLog/mine"));
        r.setting.Action_FileSave->trigger();
        const QString file = app.path() + QStringLiteral("FormSetting/FormGamesLog/mine.GamesLogSetting");
        QCOMPARE(ReadFile(file), document);
        // The save dialog was opened on the FormSetting/FormGamesLog folder under the program
        // folder.
        QCOMPARE(TFileDialogs::answerHook().takeRequests().value(0).folder,
                 app.path() + QStringLiteral("FormSetting/FormGamesLog/"));

        // Everything changed back, the window moved; the file brings the settings back.
        r.setting.Button_ShowHeader_ShowAllItem->click();
        r.setting.Button_CellColor_ColorReset->click();
        r.setting.Button_HeaderColor_Reset->click();
        r.setting.Button_ShowHeader_ReserColumnOrder->click();
        r.setting.Switch_Cell_WindowDeActive_ClearSelectedRow->click();
        r.setting.Switch_GamesLogMemo[2]->click();
        r.setting.Edit_GamesLogMemo_UserDefinedText[2]->clear();
        QVERIFY(r.setting.SettingDocument() != document);
        // The window is moved 13 and 17 pixels before the load, and the load must leave it there.
        // It is then moved back, because the document includes the placement.
        r.log.move(r.log.pos() + QPoint(13, 17));
        const QPoint moved = r.log.pos();
        TFileDialogs::answerHook().setNextAnswer(file);
        r.setting.Action_FileLoad->trigger();
        QCOMPARE(r.log.pos(), moved);
        r.log.move(moved - QPoint(13, 17));
        QCOMPARE(r.setting.SettingDocument(), document);
        QCOMPARE(r.log.ColumnTagAt(1), 12);
        QCOMPARE(r.log.ColumnTagAt(2), 60);
        // The log window holds the trimmed user text, while the edit box keeps the spaces as
        // loaded.
        QCOMPARE(r.log.UserDefinedText_Text03, QStringLiteral("中段"));
        QCOMPARE(r.setting.Edit_GamesLogMemo_UserDefinedText[2]->text(), QStringLiteral("  中段 "));
        // A successful load raises no message dialog.
        QCOMPARE(TDialog_MyDialog::answerHook().takeRequests().size(), 0);
    }

    // A user file that cannot be read leaves every setting as it was and says why.
    void aBrokenUserFileChangesNothing_data() {
        // An empty reason marks a file that exists but cannot be parsed. The gone row writes no
        // file and expects the not-found text in the message.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("why");
        QTest::newRow("not XML") << QByteArray("this is no settings file") << true << QString();
        QTest::newRow("cut short") << QByteArray("<?xml version=\"1.0\"?>\r\n<FormSetting_GamesLog>\r\n  <ShowHeader>")
                                   << true << QString();
        QTest::newRow("empty") << QByteArray() << true << QString();
        // The length is given explicitly so the leading zero byte and the bytes after it are
        // written.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << true << QString();
        QTest::newRow("gone") << QByteArray() << false << QStringLiteral("ファイルが見つかりません");
    }
    void aBrokenUserFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, why);
        TTempAppPath& app = *m_app;
        TRig r;
        // Two settings are moved off their defaults first, so a failed load that reset to defaults
        // would also change the document.
        r.setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(20);
        r.setting.Switch_ShowHeader[5]->click();
        const QByteArray before = r.setting.SettingDocument();
        const QString path = app.path() + QStringLiteral("FormSetting/FormGamesLog/broken.GamesLogSetting");
        if (exists)
            app.writeFile(QStringLiteral("FormSetting/FormGamesLog/broken.GamesLogSetting"), bytes);
        TFileDialogs::answerHook().setNextAnswer(path);
        // OK is the answer the error message dialog receives, so it closes without blocking.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        r.setting.Action_FileLoad->trigger();
        // The document after the failed load must equal the one taken before it, byte for byte.
        QCOMPARE(r.setting.SettingDocument(), before);
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        // Exactly one message, of the error type, naming the file the user chose.
        QCOMPARE(said[0].type, int(mmdtError));
        QVERIFY2(said[0].text.contains(QStringLiteral("broken.GamesLogSetting")), qPrintable(said[0].text));
        if (!why.isEmpty()) {
            QVERIFY2(said[0].text.contains(why), qPrintable(said[0].text));
        } else {
            // A parse failure must say the settings were not changed and carry the reason in at
            // least four lines of text.
            QVERIFY2(said[0].text.contains(QStringLiteral("設定は変更されていません。")), qPrintable(said[0].text));
            // The document layer's reason, not only that it failed.
            QVERIFY2(said[0].text.split(QLatin1Char('\n')).size() >= 4, qPrintable(said[0].text));
        }
    }

    // The save target already exists as a folder.
    void aFailedSaveSaysSoAndKeepsTheOldFile() {
        TTempAppPath& app = *m_app;
        TRig r;
        // A folder where the file should go: the temporary-file write cannot replace it.
        const QString target = app.path() + QStringLiteral("FormSetting/FormGamesLog/taken.GamesLogSetting");
        QVERIFY(QDir().mkpath(target));
        TFileDialogs::answerHook().setNextAnswer(target);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        r.setting.Action_FileSave->trigger();
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        QVERIFY(said[0].text.contains(QStringLiteral("保存できません")));
        // After the failed save the path must still be a folder, so nothing replaced it.
        QVERIFY(QFileInfo(target).isDir());
    }
};

// Creates the application object that the windows need and runs every private slot of the test
// class as a test.
QTEST_MAIN(TestGamesLogSettingWindow)
#include "test_games_log_setting_window.moc"
