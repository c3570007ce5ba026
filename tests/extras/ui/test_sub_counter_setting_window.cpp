// The sub-counter settings window as a user works it: every apply drives the sub-counter window
// and its tiles at once and writes one action-log line to both windows; settings files; the
// document and the status text as the play data bring them.
#include "core/ui/MessageDialog.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "extras/TSubCounterSettingDocument.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TFPSubCounter_Setting.h"
#include "extras/ui/TForm_SubCounter.h"
#include "extras/ui/TForm_SubCounterSetting.h"
#include "tests/support/TRecordingSoundPlayer.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {
// TTempAppPath is declared first, so it is built before both windows and destroyed after them.
struct TSubCounterSettingWindowRig {
    TTempAppPath app;
    TRecordingSoundPlayer sound;
    TForm_SubCounter counters{&sound};
    TForm_SubCounterSetting w{&counters};

    // Dereferences the returned page without a check; reaching a page from a test also builds the
    // pages (the "counter page" row of the first-use test).
    TFPSubCounter_Setting& page(int index) { return *w.SettingSub_SubCounter(index); }
    TFPSubCounter& tile(int index) { return *counters.SubCounter(index); }
    // Chooses a trigger type on a page and applies it.
    void applyType(int index, TSubCounterTriggerType type) {
        // The trigger popup's index is set straight from the enum value, so this relies on the
        // list following the enum order.
        page(index).PopupBox_TriggerType->setCurrentIndex(type);
        page(index).Button_SettingWrite->click();
    }
    // Plain string joining, so app.path() must already end with a separator for this to name the
    // settings folder.
    QString folder() const { return app.path() + QStringLiteral("FormSetting/FormSubCounter/"); }
};

// Returns an empty array when the file cannot be opened.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestSubCounterSettingWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test slot: clears answers queued and requests recorded by the last test,
    // and turns the message-dialog hook on so questions are recorded and answered from
    // setNextAnswer.
    void init() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
    }

    void createdWithTheDefaultsInForce() {
        TSubCounterSettingWindowRig r;
        QCOMPARE(r.w.windowTitle(), QStringLiteral("サブカウンタの設定"));
        // The width may grow beyond 562 to fit text, while the height is fixed at 401.
        QVERIFY(r.w.width() >= 562);
        QCOMPARE(r.w.height(), 401);
        for (int i = 0; i < kSubCounterCount; ++i) {
            QCOMPARE(r.tile(i).CaptionText(), QStringLiteral("項目%1").arg(i + 1));
            QCOMPARE(r.tile(i).ModeText(), QStringLiteral("手動"));
        }
        // The pages come at the first show and show the defaults in force.
        QVERIFY(!r.w.PagesBuilt());
        r.w.show();
        QCOMPARE(r.w.PopupBox_KeyUp[8]->currentText(), QStringLiteral("Ａ"));
        QCOMPARE(r.w.PopupBox_KeyDown[8]->currentText(), QStringLiteral("Ｚ"));
        QCOMPARE(r.w.PopupBox_CountDownButton->currentText(), QStringLiteral("ボタン２"));
        // The gamepad ID choice is off while gamepad use is off by default.
        QVERIFY(!r.w.PopupBox_GamePadID->isEnabled());
        // The backup copy is a document of the settings in force from the start.
        QByteArray backup;
        r.w.SubCounterSetting_BackupSettingXML_WriteToStream(backup);
        TSubCounterSettingValues v;
        // FromBytes returns true only when the backup parses as a document.
        QVERIFY(TSubCounterSettingDocument::FromBytes(backup, v));
        QCOMPARE(v.Counters[7].CounterCaption, QStringLiteral("項目8"));
    }

    // Every tab of the window shows whole, "カウンタ7" and "カウンタ8" among them, and the notice
    // beside the main tabs keeps clear of the window's edge.
    void everyTabAndTheNoticeShowWhole_data() {
        QTest::addColumn<QString>("tabs");
        QTest::newRow("main") << QStringLiteral("TabControl_Main");
        QTest::newRow("operation") << QStringLiteral("TabControl_Operation");
        QTest::newRow("counters") << QStringLiteral("TabControl_SubCounter");
    }
    void everyTabAndTheNoticeShowWhole() {
        QFETCH(QString, tabs);
        TSubCounterSettingWindowRig r;
        r.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.w));
        auto* widget = r.w.findChild<QTabWidget*>(tabs);
        QVERIFY(widget);
        auto* mainTabs = r.w.findChild<QTabWidget*>(QStringLiteral("TabControl_Main"));
        // The counter tabs sit on main tab 1, so that row switches to it and the other rows to tab
        // 0, making the measured tab bar the visible one.
        mainTabs->setCurrentIndex(tabs == QLatin1String("TabControl_SubCounter") ? 1 : 0);
        QTabBar* bar = widget->tabBar();
        const QFontMetrics metrics(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // Each tab must lie inside its bar and be wider than its text, and the bar must lie
            // inside its tab widget.
            QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
            QVERIFY2(tab.width() > metrics.horizontalAdvance(bar->tabText(i)), qPrintable(bar->tabText(i)));
            QVERIFY2(widget->rect().contains(bar->geometry()), qPrintable(bar->tabText(i)));
        }
        auto* notice = r.w.findChild<QLabel*>(QStringLiteral("Label_Info_NeedApply"));
        // The notice's rectangle is mapped into window coordinates so its right edge can be
        // compared with the window width.
        const QRect inWindow(notice->mapTo(&r.w, QPoint(0, 0)), notice->size());
        const int textRight = inWindow.left() + metrics.horizontalAdvance(notice->text());
        // The text's end plus a 4-pixel margin must fit: with the notice at x 300 and text 250
        // wide, the window needs a width of at least 554.
        QVERIFY(textRight + 4 <= r.w.width());
        QVERIFY(!notice->geometry().intersects(mainTabs->tabBar()->geometry()));
    }

    void aCounterPageDrivesItsTileAtOnce() {
        TSubCounterSettingWindowRig r;
        TFPSubCounter_Setting& p = r.page(1);
        p.Edit_CounterCaption->setText(QStringLiteral("  チェリー  "));
        p.PopupBox_TriggerType->setCurrentIndex(scttPayoutCount);
        // Payout index i means i+1 pieces, so index 2 shows as "払出3" on the tile after the apply.
        p.PopupBox_PayoutCount_TriggerValue->setCurrentIndex(2);
        p.PopupBox_RatioCalcBase->setCurrentIndex(5); // "BIG中ゲーム数"
        // Nothing takes effect before "適用".
        QCOMPARE(r.tile(1).ModeText(), QStringLiteral("手動"));
        p.Button_SettingWrite->click();
        QCOMPARE(r.tile(1).CaptionText(), QStringLiteral("チェリー"));
        QCOMPARE(r.tile(1).ModeText(), QStringLiteral("払出3"));
        const TSubCounterSetting_NEW_v2 stored = r.w.GetNowSubCounterSettingDetail(1);
        QCOMPARE(stored.CounterRatioCalcBaseType, scrcbtModeBIGTotal);
        // The base reaches both the stored setting and the tile's own core, not just the page.
        QCOMPARE(r.tile(1).Core().CounterSetting().CounterRatioCalcBaseType, scrcbtModeBIGTotal);
        // One line in both windows.
        QVERIFY(r.w.ActionLogText().endsWith(QStringLiteral(" サブカウンタ2の設定を変更しました。")));
        // Both windows hold exactly the same log text, so the line went to both.
        QCOMPARE(r.counters.ActionLogText(), r.w.ActionLogText());
        // Edits not applied are dropped when the tab is chosen again.
        p.Edit_CounterCaption->setText(QStringLiteral("未適用"));
        // RefreshSettingDetail reloads the page from the stored setting, so the unapplied caption
        // is replaced by the applied one.
        p.RefreshSettingDetail();
        QCOMPARE(p.Edit_CounterCaption->text(), QStringLiteral("チェリー"));
    }

    void aSumCounterAddsOnlyManualAndPayoutCounters() {
        TSubCounterSettingWindowRig r;
        // Counter 5 (index 4) is made automatic first so the sum page has an automatic counter to
        // refuse.
        r.applyType(4, scttAutoCountDown);
        TFPSubCounter_Setting& p = r.page(2);
        p.PopupBox_TriggerType->setCurrentIndex(scttCounterValueSum);
        // The refresh reloads the stored manual type, so sum is chosen a second time to bring back
        // the target switches for an unapplied sum choice.
        p.RefreshSettingDetail();
        p.PopupBox_TriggerType->setCurrentIndex(scttCounterValueSum);
        // The automatic counter 5 is offered disabled, the page's own counter not at all.
        QVERIFY(!p.Switch_CalcTargetCounter[4]->isEnabled());
        QVERIFY(p.Switch_CalcTargetCounter[2]->isHidden());
        QVERIFY(!p.NumberBox_CounterPointMag[2]->isVisibleTo(&p));
        // Checking index 4 works even though its switch is disabled, since setChecked changes a
        // disabled QCheckBox too; the apply must drop it, and the stored array holds only 0 and 1.
        for (int j : {0, 1, 4})
            p.Switch_CalcTargetCounter[std::size_t(j)]->setChecked(true);
        p.Button_SettingWrite->click();
        QCOMPARE(r.w.GetNowSubCounterSettingDetail(2).CounterValueSum_CalcTargetCounter,
                 (std::array<bool, 8>{true, true, false, false, false, false, false, false}));
        r.counters.SetNewCounterValue(0, 3);
        r.counters.SetNewCounterValue(1, 4);
        // The sum of counters 1 and 2 is 3 + 4 = 7.
        r.counters.CalcCounterSum();
        QCOMPARE(r.tile(2).ValueText(), QStringLiteral("7"));
        QCOMPARE(r.tile(2).ModeText(), QStringLiteral("カ合"));
        // The sound switches of steps are not offered to a sum counter.
        QVERIFY(p.Switch_SE_ValueIncDec->isHidden());
        QVERIFY(p.Switch_SE_Start->isHidden());
    }

    void theThreePayoutSizesAreOneChoice() {
        TSubCounterSettingWindowRig r;
        TFPSubCounter_Setting& p = r.page(0);
        // Setting one size popup to index 6 moves the other two to index 6 as well, which shows as
        // "７枚払出".
        p.PopupBox_AutoCountUp_TriggerValue->setCurrentIndex(6);
        QCOMPARE(p.PopupBox_PayoutCount_TriggerValue->currentIndex(), 6);
        QCOMPARE(p.PopupBox_AutoCountDown_TriggerValue->currentIndex(), 6);
        QCOMPARE(p.PopupBox_AutoCountDown_TriggerValue->currentText(), QStringLiteral("７枚払出"));
    }

    void keysGamepadAndSoundsReachTheSubCounterWindow() {
        TSubCounterSettingWindowRig r;
        // Built explicitly because the window is never shown and the test uses the key and gamepad
        // controls directly.
        r.w.BuildPages();
        r.w.PopupBox_KeyUp[3]->setCurrentIndex(12);  // "Ｂ"
        r.w.PopupBox_KeyDown[3]->setCurrentIndex(2); // "１"
        r.w.Button_KeyBoard_Apply->click();
        QCOMPARE(r.counters.Group().KeyAssign().Keys[3].Up, 12);
        QVERIFY(r.w.ActionLogText().endsWith(QStringLiteral("キー設定(KeyBoard)を更新しました。")));
        // After the apply, B counts up counter 4 (index 3) from 0 to 1 on the sub-counter window.
        QTest::keyClick(&r.counters, Qt::Key_B);
        QCOMPARE(r.tile(3).ValueText(), QStringLiteral("1"));

        r.w.Switch_UseGamePad->setChecked(true);
        // Turning the gamepad switch on enables the button choices at once, before any apply.
        QVERIFY(r.w.PopupBox_CountUpButton->isEnabled());
        r.w.PopupBox_GamePadID->setCurrentIndex(1);
        r.w.PopupBox_CountUpButton->setCurrentIndex(2); // "ボタン３"
        r.w.Button_GamePad_Apply->click();
        const TGamePadAssign pad = r.counters.Group().GamePadAssign();
        QVERIFY(pad.UseGamePad);
        QCOMPARE(pad.GamePadID, 1);
        QCOMPARE(pad.ButtonCountUpIndex, 2);
        // Button index 2 is stored as bit 4 = 1 << 2, in the sub-counter window and in the
        // settings window alike.
        QCOMPARE(pad.ButtonCountUpBit, 4u);
        QCOMPARE(r.w.GetNowGamePadSettingDetail().ButtonCountUpBit, 4u);
        // The gamepad timer runs while gamepad use is applied; switching off and applying stops
        // it.
        QVERIFY(r.counters.GamePadTimer().isActive());
        QVERIFY(r.counters.ActionLogText().endsWith(QStringLiteral("キー設定(GamePad)を更新しました。")));
        r.w.Switch_UseGamePad->setChecked(false);
        r.w.Button_GamePad_Apply->click();
        QVERIFY(!r.counters.GamePadTimer().isActive());

        r.w.Switch_SE_CursorMove->setChecked(true);
        r.w.Button_SE_Apply->click();
        QVERIFY(r.counters.Group().SECommonSetting().SE_Enabled_CursorMove);
        QVERIFY(r.w.ActionLogText().endsWith(QStringLiteral("動作音設定を更新しました。")));
    }

    void aDocumentIsAppliedPartByPart() {
        TSubCounterSettingWindowRig r;
        TSubCounterSettingValues v;
        v.SE.SE_Enabled_SubCounterClicked = true;
        v.Keys.Keys[0] = {13, 14};
        v.Counters[0].CounterTriggerType = scttAutoCountUp;
        // An automatic count-up with trigger 3 shows as "自U3"; Status[0] then gives it value 6
        // with automatic counting on.
        v.Counters[0].AutoCountUp_TriggerValue = v.Counters[0].AutoCountDown_TriggerValue = 3;
        v.Counters[1].CounterCaption = QStringLiteral("合計");
        v.Counters[1].CounterTriggerType = scttCounterValueSum;
        v.Counters[1].CounterValueSum_CalcTargetCounter = {true, false, true, false, false, false, false, false};
        v.Counters[2].CounterRatioCalcBaseType = scrcbtModeNormalTotal;
        v.Counters[2].PayoutCount_TriggerValue = 30;
        v.Counters[2].AutoCountUp_TriggerValue = 30;
        v.Counters[2].AutoCountDown_TriggerValue = 30;
        v.Status[0] = {6, true};
        v.Status[2] = {9, false};
        QVERIFY(r.w.SubCounterSetting_LoadFromMemoryStream(TSubCounterSettingDocument::ToBytes(v)));
        QVERIFY(r.counters.Group().SECommonSetting().SE_Enabled_SubCounterClicked);
        QCOMPARE(r.counters.Group().KeyAssign().Keys[0].Up, 13);
        QCOMPARE(r.w.PopupBox_KeyUp[0]->currentText(), QStringLiteral("Ｃ"));
        QCOMPARE(r.tile(0).ModeText(), QStringLiteral("自U3"));
        QVERIFY(r.tile(0).Core().AutoCountEnabled());
        QCOMPARE(r.tile(0).ValueText(), QStringLiteral("6"));
        // The sum counter lost its automatic target and adds counter 3.
        QCOMPARE(r.w.GetNowSubCounterSettingDetail(1).CounterValueSum_CalcTargetCounter[0], false);
        // Counter 2 now adds only counter 3, whose status value is 9.
        QCOMPARE(r.tile(1).ValueText(), QStringLiteral("9"));
        // A base the list does not offer stays; sizes come back in range.
        QCOMPARE(r.w.GetNowSubCounterSettingDetail(2).CounterRatioCalcBaseType, scrcbtModeNormalTotal);
        // The stored base stays as loaded while its popup shows no selection (index -1), since the
        // list does not offer it.
        QCOMPARE(r.page(2).PopupBox_RatioCalcBase->currentIndex(), -1);
        // The payout size 30 in the document is stored as 18 after loading.
        QCOMPARE(r.w.GetNowSubCounterSettingDetail(2).PayoutCount_TriggerValue, 18);
        QVERIFY(r.w.ActionLogText().endsWith(QStringLiteral("設定内容をデータファイルから読み込みました。")));
        QCOMPARE(r.counters.ActionLogText(), r.w.ActionLogText());
        // The backup copy is the document as applied.
        QByteArray backup;
        r.w.SubCounterSetting_BackupSettingXML_WriteToStream(backup);
        QByteArray now;
        r.w.SubCounterSetting_DetailToStream(now);
        // The backup copy equals the current document byte for byte, so a later restore brings
        // back exactly what was loaded.
        QCOMPARE(backup, now);
    }

    void theStatusTextSetsTheCounters() {
        TSubCounterSettingWindowRig r;
        // Counter 6 (index 5) is made automatic so its automatic flag has meaning when written and
        // read.
        r.applyType(5, scttAutoCountUp);
        for (int i = 0; i < kSubCounterCount; ++i)
            r.counters.SetNewCounterStatus(i, {20 + i, i == 5});
        // The text names only counter 3, and every other counter is set to 0 with automatic
        // counting off rather than kept.
        QVERIFY(r.w.SubCounterStatus_LoadFromStream("\xEF\xBB\xBFSubCounter3Value=5\r\n"));
        for (int i = 0; i < kSubCounterCount; ++i) {
            QCOMPARE(r.tile(i).Core().CounterValue(), i == 2 ? 5 : 0);
            QVERIFY(!r.tile(i).Core().AutoCountEnabled());
        }
        // What is written is read back.
        r.counters.SetNewCounterStatus(5, {3, true});
        QByteArray text;
        QVERIFY(r.w.SubCounterStatus_WriteToStream(text));
        // An enabled automatic flag is written as -1.
        QVERIFY(text.contains("SubCounter6Value=3\r\nSubCounter6AutoCountEnabled=-1\r\n"));
        r.counters.SetNewCounterStatus(5, {0, false});
        QVERIFY(r.w.SubCounterStatus_LoadFromStream(text));
        QCOMPARE(r.tile(5).Core().CounterValue(), 3);
        QVERIFY(r.tile(5).Core().AutoCountEnabled());
        // A damaged text changes no counter and says why.
        QString why;
        // A value that is not a number makes the read fail, leaves counter 6 at 3 and writes a log
        // line.
        QVERIFY(!r.w.SubCounterStatus_LoadFromStream("SubCounter6Value=drei\r\n", &why));
        QCOMPARE(r.tile(5).Core().CounterValue(), 3);
        QVERIFY(r.w.ActionLogText().contains(QStringLiteral("サブカウンタの状態を読み込めませんでした")));
    }

    void settingsFiles() {
        TSubCounterSettingWindowRig r;
        r.page(0).Edit_CounterCaption->setText(QStringLiteral("保存した"));
        r.page(0).Button_SettingWrite->click();

        // The name chosen with another extension is saved with the settings extension instead.
        TFileDialogs::answerHook().setNextAnswer(r.folder() + QStringLiteral("mine.txt"));
        r.w.Action_SaveSubCounterSetting->trigger();
        // takeRequests empties the recorded list; value(0) gives a default request if none was
        // recorded.
        const TFileDialogRequest asked = TFileDialogs::answerHook().takeRequests().value(0);
        QCOMPARE(asked.caption, QStringLiteral("サブカウンタ設定を保存する"));
        // The save dialog starts in the settings folder under the application path.
        QCOMPARE(asked.folder, r.folder());
        QVERIFY(asked.filter.contains(QStringLiteral("*.SubCounterSetting")));
        const QString saved = r.folder() + QStringLiteral("mine.SubCounterSetting");
        QVERIFY(QFile::exists(saved));
        QVERIFY(!QFile::exists(r.folder() + QStringLiteral("mine.txt")));
        QVERIFY(r.w.ActionLogText().endsWith(QStringLiteral("設定ファイルを保存しました。")));

        // The file that will really be written exists: the question names it, and "No" keeps it.
        r.page(0).Edit_CounterCaption->setText(QStringLiteral("上書き"));
        r.page(0).Button_SettingWrite->click();
        TFileDialogs::answerHook().setNextAnswer(r.folder() + QStringLiteral("mine.txt"));
        // The same name now names an existing file, so the save asks before overwriting, and that
        // question is answered No.
        TDialog_MyDialog::answerHook().setNextAnswer(mrNo);
        r.w.Action_SaveSubCounterSetting->trigger();
        // Drops this save's file-dialog request so the load below reads its own request at index
        // 0.
        TFileDialogs::answerHook().takeRequests();
        const QList<TMsgDialogRequest> questions = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().text.contains(QStringLiteral("mine.SubCounterSetting")));
        TSubCounterSettingValues kept;
        // The file still holds the earlier caption, so No left it untouched.
        QVERIFY(TSubCounterSettingDocument::FromBytes(ReadFile(saved), kept));
        QCOMPARE(kept.Counters[0].CounterCaption, QStringLiteral("保存した"));

        // Loading brings the file's settings into force and onto the tile.
        TFileDialogs::answerHook().setNextAnswer(saved);
        r.w.Action_LoadSubCounterSetting->trigger();
        QCOMPARE(TFileDialogs::answerHook().takeRequests().value(0).caption,
                 QStringLiteral("サブカウンタ設定ファイルを読み込む"));
        QCOMPARE(r.tile(0).CaptionText(), QStringLiteral("保存した"));
        QCOMPARE(r.page(0).Edit_CounterCaption->text(), QStringLiteral("保存した"));
        QVERIFY(r.w.ActionLogText().endsWith(QStringLiteral("設定ファイルを読み込みました。")));
    }

    void aDamagedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?>\r\n<SubCounterSetting>\r\n  <SE_Setting>");
        QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10);
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        TSubCounterSettingWindowRig r;
        r.page(3).Edit_CounterCaption->setText(QStringLiteral("今の設定"));
        r.page(3).Button_SettingWrite->click();
        const QString logBefore = r.w.ActionLogText();
        const QString broken =
            r.app.writeFile(QStringLiteral("FormSetting/FormSubCounter/broken.SubCounterSetting"), bytes);
        TFileDialogs::answerHook().setNextAnswer(broken);
        // The single error message is answered with OK.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        r.w.Action_LoadSubCounterSetting->trigger();
        const QList<TMsgDialogRequest> errors = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().type, int(mmdtError));
        QVERIFY(errors.first().text.contains(QStringLiteral("broken.SubCounterSetting")));
        QVERIFY(errors.first().text.contains(QStringLiteral("設定は変更されていません")));
        QCOMPARE(r.tile(3).CaptionText(), QStringLiteral("今の設定"));
        QCOMPARE(r.w.GetNowSubCounterSettingDetail(3).CounterCaption, QStringLiteral("今の設定"));
        // The failed load adds no log line, so the text is unchanged.
        QCOMPARE(r.w.ActionLogText(), logBefore);
    }

    void showingTheWindowShowsTheFirstPagesAndTheStoredSettings() {
        TSubCounterSettingWindowRig r;
        r.w.BuildPages();
        // Main tab 1 is chosen and a page edited but not applied, so the show below has something
        // to reset.
        r.w.TabControl_Main->setCurrentIndex(1);
        r.page(6).Edit_CounterCaption->setText(QStringLiteral("未適用"));
        // The action shows the sub-counter window without showing the settings window.
        r.w.Action_ShowSubCounter->trigger();
        QVERIFY(r.counters.isVisible());
        // Showing returns both tab controls to their first tab and reloads each page from the
        // stored setting, dropping the unapplied caption.
        r.w.show();
        QCOMPARE(r.w.TabControl_Main->currentIndex(), 0);
        QCOMPARE(r.w.TabControl_SubCounter->currentIndex(), 0);
        QCOMPARE(r.page(6).Edit_CounterCaption->text(), QStringLiteral("項目7"));
    }
};

// Generates main, which creates the application and runs every private slot, calling init before
// each.
QTEST_MAIN(TestSubCounterSettingWindow)
#include "test_sub_counter_setting_window.moc"
