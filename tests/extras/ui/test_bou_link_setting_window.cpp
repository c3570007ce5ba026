// The speech link's settings window as a user works it: the link page, the pages of message
// templates and lists, apply and test buttons, the settings files and the play-data part; and
// the send-log window.
#include "core/AppStatusLine.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "extras/IBouLinkCounterTexts.h"
#include "extras/TBouLinkSettingDocument.h"
#include "extras/ui/TFPBouLink_MessageList.h"
#include "extras/ui/TFPBouLink_Sub_SendItem.h"
#include "extras/ui/TForm_BouLink_MessageSendLog.h"
#include "extras/ui/TForm_BouLink_Setting.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TFakeBouyomiChan.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QWindow>

namespace {
// Counter texts for the tests: index 1 gives "4" and "BIG2", so the template "[C2]回目の[T2]" becomes
// "4回目のBIG2", as the test buttons show.
class TCounterTexts : public IBouLinkCounterTexts {
public:
    QString BonusCounterText(int index) const override { return QString::number(index + 3); }
    QString BonusCounterCaption(int index) const override { return QStringLiteral("BIG%1").arg(index + 1); }
};

// Members are built in declaration order, so the temporary app path, the counter texts and the log
// window all exist before the settings window takes their addresses.
struct TRig {
    TTempAppPath app;
    TCounterTexts texts;
    TForm_BouLink_MessageSendLog log;
    TForm_BouLink_Setting w{&log, &texts};
    // The send timer is stopped so queued messages stay where the tests can read them; a tick is
    // run by calling Timer_BouLinkMessageSendTimer by hand.
    TRig() { w.Link().SendTimer().stop(); }
    TBouLinkMessageSettings& settings() { return w.Link().Messages().Settings(); }
    const QStringList& queue() { return w.Link().BouSendMessageQueueList(); }
    // Clicks the middle of the tab's rectangle, so the page change goes through the tab bar's
    // mouse handling as a user's click does.
    void clickTab(QTabWidget* tabs, int index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Points both the socket link and the HTTP link at the fake peer's ports on the loopback
    // address.
    void pointAt(const TFakeBouyomiChan& peer) {
        w.Edit_BouLink_Socket_LinkHost->setText(QStringLiteral("127.0.0.1"));
        w.NumberBox_BouLink_Socket_LinkPort->setValue(peer.talkPort());
        w.Edit_BouLink_HTTP_LinkHost->setText(QStringLiteral("127.0.0.1"));
        w.NumberBox_BouLink_HTTP_LinkPort->setValue(peer.httpPort());
    }
    // Waits up to ten seconds for the link to have no send in flight, and returns false on timeout
    // so the caller's QVERIFY fails.
    bool idle() {
        return QTest::qWaitFor([this] { return !w.Link().SendInFlight(); }, 10000);
    }
};

// A port on this computer where nothing listens.
quint16 ClosedPort() {
    // The listener takes a free port from the system and is closed when this returns, which leaves
    // a port number with nothing listening; 0 means no port was found, and the caller checks for
    // it.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

// Builds the bytes of a settings document with the given link type, host (used for both links) and
// recorded link state, plus a marker games message that shows whether a load took effect.
QByteArray Archive(bool on, const QString& host, int type = 0) {
    TBouLinkSettingValues v;
    v.Link.LinkType = type;
    v.Link.LinkHost = v.Link.LinkHost_HTTP = host;
    v.BouLinkStatusEnabled = on;
    v.Messages.GamesMessageBase.SendMessage = QStringLiteral("データファイルの[G]");
    return TBouLinkSettingDocument::ToBytes(v);
}
} // namespace

class TestBouLinkSettingWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: clears the status lines and resets both dialog hooks, and enables the
    // message-dialog hook so dialogs are recorded and answered instead of waiting for a user.
    void init() {
        ClearAppStatusMessages();
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TDialog_MyDialog::answerHook().setEnabled(true);
    }

    void createdOffAndShowingTheInitialSettings() {
        TRig r;
        QCOMPARE(r.w.windowTitle(), QStringLiteral("棒読みちゃん連携"));
        QVERIFY(!r.w.BouLinkEnabled());
        QCOMPARE(r.w.Label_BouLink_NowStatus_Status->text(), QStringLiteral("連携停止"));
        QVERIFY(r.w.Label_BouLink_NowStatus_ActionLog->text().isEmpty());
        QCOMPARE(r.w.Button_BouLink_LinkStartEnd->text(), QStringLiteral("連携開始"));
        QCOMPARE(r.w.Edit_BouLink_Socket_LinkHost->text(), QStringLiteral("localhost"));
        QCOMPARE(r.w.NumberBox_BouLink_Socket_LinkPort->value(), 50001);
        QCOMPARE(r.w.NumberBox_BouLink_HTTP_LinkPort->value(), 50080);
        // The game-count message list starts with twenty default rows.
        QCOMPARE(r.w.MessageList_GamesMessage->StringGrid->rowCount(), 20);
        QCOMPARE(r.w.MessageList_CoinCount[2]->StringGrid->item(19, 0)->text(), QStringLiteral("20000"));
        QCOMPARE(r.w.FPBouLink_Sub_SendItem_BonusStart_Counter[2]->SendMessageText(),
                 QStringLiteral("[C3]回目の[T3]、スタ'ートです。"));
        QCOMPARE(r.w.MessageList_GamesMessage->NumberBox_AddValue->value(), 1000);
        QCOMPARE(r.w.TabControl_BouLink->currentIndex(), 0);
        QVERIFY(r.w.Label_info_NeedButton->isHidden());
        QVERIFY(r.w.Link().SendTimer().interval() == 500);
    }

    void switchingOnLocksWhereMessagesGo() {
        TRig r;
        // Index 1 selects the HTTP link, as the start announcement below names it.
        r.w.PopupBox_BouLink_LinkType->setCurrentIndex(1);
        QTest::mouseClick(r.w.Button_BouLink_LinkStartEnd, Qt::LeftButton);
        QVERIFY(r.w.BouLinkEnabled());
        QCOMPARE(r.queue(), QStringList{"棒読みちゃんとHTTP連携を開始します。"});
        QCOMPARE(r.w.Button_BouLink_LinkStartEnd->text(), QStringLiteral("連携停止"));
        QCOMPARE(r.w.Label_BouLink_NowStatus_Status->text(), QStringLiteral("連携中"));
        QVERIFY(r.w.Label_BouLink_NowStatus_ActionLog->text().endsWith(QStringLiteral("棒読みちゃんとの連携を開始。")));
        // While the link is on, the link type and both connection groups are locked, but the voice
        // ID stays editable.
        QVERIFY(!r.w.PopupBox_BouLink_LinkType->isEnabled());
        QVERIFY(!r.w.GroupBox_BouLink_Socket->isEnabled());
        QVERIFY(!r.w.GroupBox_BouLink_HTTP->isEnabled());
        QVERIFY(r.w.Edit_BouLink_VoiceID->isEnabled());
        // Switching off queues nothing and frees the controls.
        QTest::mouseClick(r.w.Button_BouLink_LinkStartEnd, Qt::LeftButton);
        QCOMPARE(r.queue().size(), 1);
        QVERIFY(r.w.GroupBox_BouLink_HTTP->isEnabled());
        // The test button queues its text even while the link is off; the next tick drops it.
        r.w.Link().ClearQueue();
        QTest::mouseClick(r.w.Button_BouLink_LinkTest, Qt::LeftButton);
        QCOMPARE(r.queue(), QStringList{"棒読みちゃん読み上げテスト"});
        // A tick while the link is off drops the queued text instead of sending it.
        r.w.Link().Timer_BouLinkMessageSendTimer();
        QVERIFY(r.queue().isEmpty());
    }

    void voiceIdTakesFiveDigitsOnly() {
        TRig r;
        r.w.show();
        r.w.Edit_BouLink_VoiceID->setFocus();
        // Letters and symbols are refused and digits past the fifth are cut off: "12a&3456789"
        // leaves "12345".
        QTest::keyClicks(r.w.Edit_BouLink_VoiceID, QStringLiteral("12a&3456789"));
        QCOMPARE(r.w.Edit_BouLink_VoiceID->text(), QStringLiteral("12345"));
    }

    void listEditing() {
        TRig r;
        r.w.show();
        r.clickTab(r.w.TabControl_BouLink, 1);
        TFPBouLink_MessageList& list = *r.w.MessageList_GamesMessage;
        list.NumberBox_AddValue->setValue(1550);
        QTest::mouseClick(list.Button_ItemAdd, Qt::LeftButton);
        QCOMPARE(list.StringGrid->rowCount(), 21);
        // The new value 1550 goes in sorted order between 1500 and 1600, at row 15, and that row
        // becomes the selection.
        QCOMPARE(list.StringGrid->item(14, 0)->text(), QStringLiteral("1500"));
        QCOMPARE(list.StringGrid->item(15, 0)->text(), QStringLiteral("1550"));
        QCOMPARE(list.StringGrid->item(16, 0)->text(), QStringLiteral("1600"));
        QCOMPARE(list.SelectedRow(), 15);
        // The same value again only beeps.
        QTest::mouseClick(list.Button_ItemAdd, Qt::LeftButton);
        QCOMPARE(list.StringGrid->rowCount(), 21);

        // Fifty rows at most: the add button goes grey, and comes back with a deletion.
        TBouLinkMessageRows rows;
        // Forty-nine rows, 10 through 490, so one more add reaches the limit of fifty; 5 is the
        // smallest value and lands at row 0.
        for (int i = 1; i <= 49; ++i)
            rows.append({i * 10, QString()});
        list.SetRows(rows);
        list.NumberBox_AddValue->setValue(5);
        QTest::mouseClick(list.Button_ItemAdd, Qt::LeftButton);
        QCOMPARE(list.StringGrid->rowCount(), 50);
        QCOMPARE(list.StringGrid->item(0, 0)->text(), QStringLiteral("5"));
        QVERIFY(!list.Button_ItemAdd->isEnabled());
        // The add left row 0 selected, so the delete removes it, and afterwards no row is
        // selected.
        QTest::mouseClick(list.Button_ItemDelete, Qt::LeftButton);
        QCOMPARE(list.StringGrid->rowCount(), 49);
        QCOMPARE(list.SelectedRow(), -1);
        QVERIFY(list.Button_ItemAdd->isEnabled());
        QTest::mouseClick(list.Button_ItemDelete, Qt::LeftButton); // nothing selected: nothing
        QCOMPARE(list.StringGrid->rowCount(), 49);

        // All clear, then apply: an empty list is stored.
        QTest::mouseClick(list.Button_ItemAllClear, Qt::LeftButton);
        QTest::mouseClick(r.w.Button_GamesMessage_SettingWrite, Qt::LeftButton);
        // With no rows stored, the item count is 0 and the first slot reads 99999999.
        QCOMPARE(r.settings().MessageItem_GamesCount.ItemCount, 0);
        QCOMPARE(r.settings().MessageItem_GamesCount.SendItem[0].GamesValue, 99999999);
        QVERIFY(r.w.Label_BouLink_NowStatus_ActionLog->text().endsWith(
            QStringLiteral("ボーナス間指定ゲーム数設定を更新しました。")));
        // The default button brings back the twenty starting rows.
        QTest::mouseClick(list.Button_ItemDefault, Qt::LeftButton);
        QCOMPARE(list.StringGrid->rowCount(), 20);
    }

    void tabClickDropsWhatWasNotApplied() {
        TRig r;
        r.w.show();
        r.clickTab(r.w.TabControl_BouLink, 2);
        // Page 2 shows the hint that changes need the apply button.
        QVERIFY(!r.w.Label_info_NeedButton->isHidden());
        TFPBouLink_Sub_SendItem* line = r.w.FPBouLink_Sub_SendItem_BonusStart_Counter[0];
        line->Edit_SendItem_SendMessage->setText(QStringLiteral("変えた"));
        // Leaving the page and coming back reloads it from the stored settings, so the edit that
        // was not applied is lost.
        r.clickTab(r.w.TabControl_BouLink, 1);
        r.clickTab(r.w.TabControl_BouLink, 2);
        QCOMPARE(line->SendMessageText(), QStringLiteral("[C1]回目の[T1]、スタ'ートです。"));
        // Applied, it stays.
        line->Edit_SendItem_SendMessage->setText(QStringLiteral("変えた"));
        // Both the enabled switch and the text are stored by the apply button.
        line->Switch_SendItem_Enabled->setChecked(true);
        QTest::mouseClick(r.w.Button_BonusStart_SettingWrite, Qt::LeftButton);
        r.clickTab(r.w.TabControl_BouLink, 0);
        // The apply-button hint is hidden again on page 0.
        QVERIFY(r.w.Label_info_NeedButton->isHidden());
        r.clickTab(r.w.TabControl_BouLink, 2);
        QCOMPARE(line->SendMessageText(), QStringLiteral("変えた"));
        QCOMPARE(r.settings().BonusStartMessage_Counter[0], (TBouLinkBonusStartEndMessage{true, "変えた"}));
    }

    void applyButtons() {
        TRig r;
        // The cycle index and the limit are stored together by one apply; a second apply with
        // index 1 replaces the stored index.
        r.w.PopupBox_CoinCount_TotalCoinIn_Cycle->setCurrentIndex(0);
        r.w.NumberBox_CoinCount_LimitTotalCoinIn->setValue(20000);
        QTest::mouseClick(r.w.Button_CoinCount_Sub4_TotalCoinIn_SettingWrite, Qt::LeftButton);
        QCOMPARE(r.settings().UpdateLimitTotalCoinIn.CycleCountIndex, 0);
        QCOMPARE(r.settings().UpdateLimitTotalCoinIn.LimitTotalCoinInCount, 20000);
        r.w.PopupBox_CoinCount_TotalCoinIn_Cycle->setCurrentIndex(1);
        QTest::mouseClick(r.w.Button_CoinCount_Sub4_TotalCoinIn_SettingWrite, Qt::LeftButton);
        QCOMPARE(r.settings().UpdateLimitTotalCoinIn.CycleCountIndex, 1);

        r.w.FPBouLink_Sub_SendItem_Update[2]->Edit_SendItem_SendMessage->setText(QStringLiteral("継続[C]"));
        QTest::mouseClick(r.w.Button_CoinCount_Update_SettingWrite[2], Qt::LeftButton);
        QCOMPARE(r.settings().UpdateCoinsMessage[2].UpdateCoinsSendBaseMessage, QStringLiteral("継続[C]"));
        QVERIFY(r.w.Label_BouLink_NowStatus_ActionLog->text().endsWith(
            QStringLiteral("記録更新(継続枚数)メッセージ設定を更新しました。")));

        r.w.PopupBox_GamesCount_ArriveGames_CountType->setCurrentIndex(0);
        r.w.PopupBox_GamesCount_ArriveGames_SendCycle->setCurrentIndex(0);
        r.w.Switch_GamesCount_RemainGames[1]->setChecked(true); // 400G
        r.w.NumberBox_GamesCount_RemainGames_Value->setValue(4321);
        r.w.ComboBox_GamesCount_LastGames_CountDownValue->setCurrentIndex(2);
        QTest::mouseClick(r.w.Button_GamesCount_ArriveGames_SettingWrite, Qt::LeftButton);
        const TBouLinkMessageSettings& s = r.settings();
        QCOMPARE(s.ArriveGamesMessage.CountType, 0);
        QCOMPARE(s.ArriveGamesMessage.SendCycle, 0);
        QVERIFY(s.RemainGamesMessage.RemainSend400G && !s.RemainGamesMessage.RemainSend500G);
        QCOMPARE(s.RemainGamesMessage.RemainGamesValue, 4321);
        QCOMPARE(s.RemainGamesMessage.LastSend_CountDown_ValueIndex, 2);
    }

    // The test buttons speak the line at once through the socket link, whatever the link type.
    void testButtonsSpeakTheLine() {
        TRig r;
        TFakeBouyomiChan peer;
        QVERIFY(peer.listen());
        r.pointAt(peer);
        // The HTTP link type is selected, yet every line below must reach the peer through the
        // socket.
        r.w.PopupBox_BouLink_LinkType->setCurrentIndex(1);
        QTest::mouseClick(r.w.FPBouLink_Sub_SendItem_GamesMessage->Button_SendItem_Test, Qt::LeftButton);
        // The link is off, so the first click sends nothing and the peer's final list does not
        // contain it.
        QVERIFY(r.idle()); // the link is off: nothing is sent
        r.w.SetBouLinkEnabled(true);

        auto click = [&](QPushButton* b) {
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY(r.idle());
        };
        click(r.w.FPBouLink_Sub_SendItem_GamesMessage->Button_SendItem_Test);
        TFPBouLink_MessageList& games = *r.w.MessageList_GamesMessage;
        // Row 2 holds 300; once it is selected, the test uses that value and appends the row's own
        // text, giving "現在300ゲーム目。さん300".
        games.StringGrid->item(2, 1)->setText(QStringLiteral("さん[G]"));
        games.StringGrid->selectRow(2);
        click(r.w.FPBouLink_Sub_SendItem_GamesMessage->Button_SendItem_Test);
        click(r.w.FPBouLink_Sub_SendItem_BonusStart_Counter[1]->Button_SendItem_Test);
        click(r.w.FPBouLink_Sub_SendItem_BonusEnd_PayoutCheck_UnreachedThreshold->Button_SendItem_Test);
        click(r.w.FPBouLink_Sub_SendItem_GamesCount_ArriveGames->Button_SendItem_Test);
        click(r.w.FPBouLink_Sub_SendItem_Update[0]->Button_SendItem_Test);
        click(r.w.FPBouLink_Sub_SendItem_Update[2]->Button_SendItem_Test);
        click(r.w.FPBouLink_Sub_SendItem_CoinCount_LimitCountDown->Button_SendItem_Test);
        QTRY_COMPARE(
            peer.spoken(),
            (QStringList{"現在100ゲーム目。", "現在300ゲーム目。さん300", "4回目のBIG2、スタ'ートです。",
                         "ボ'ーナス終了しました。獲得枚数が条件に達しませんでした。", "現在トータル1000ゲーム目です。",
                         "最高差枚数が1000枚を超えました。", "継続枚数が1000枚を超えました。", "残り30枚です。"}));
        // No HTTP connection was made even though the HTTP link type was selected.
        QCOMPARE(peer.httpConnections(), 0);
        // Each spoken line is logged, and the log lists the newest first, so row 0 holds the last
        // one sent.
        QCOMPARE(r.log.LogCount(), 8);
        QCOMPARE(r.log.LogMessage(0), QStringLiteral("残り30枚です。"));
    }

    // A link that cannot start says so over the window whose button started it, modal to that
    // window, so that a click on the window cannot bury the message; closed, the window leaves
    // the notice to the program's own dialog.
    void aFailedStartStaysOverTheWindow_data() {
        // Link type 0 is the socket link and 1 the HTTP link, as the row names say.
        QTest::addColumn<int>("linkType");
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("socket link") << 0 << true;
        QTest::newRow("HTTP link") << 1 << true;
        QTest::newRow("window closed") << 0 << false;
    }
    void aFailedStartStaysOverTheWindow() {
        QFETCH(int, linkType);
        QFETCH(bool, windowShown);
        TRig r;
        // Both links point at the same closed port, so the start fails for either link type.
        const quint16 port = ClosedPort();
        QVERIFY(port != 0);
        r.w.Edit_BouLink_Socket_LinkHost->setText(QStringLiteral("127.0.0.1"));
        r.w.NumberBox_BouLink_Socket_LinkPort->setValue(port);
        r.w.Edit_BouLink_HTTP_LinkHost->setText(QStringLiteral("127.0.0.1"));
        r.w.NumberBox_BouLink_HTTP_LinkPort->setValue(port);
        r.w.PopupBox_BouLink_LinkType->setCurrentIndex(linkType);
        r.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.w));
        QTest::mouseClick(r.w.Button_BouLink_LinkStartEnd, Qt::LeftButton);
        // Closing the window before the failure arrives sends the notice to the program's own
        // dialog with no parent.
        if (!windowShown)
            r.w.close();
        // A hand-run tick sends the queued start announcement, whose connection then fails.
        r.w.Link().Timer_BouLinkMessageSendTimer();
        QVERIFY(r.idle());
        QVERIFY(!r.w.BouLinkEnabled());

        const QList<TMsgDialogRequest> shown = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QStringLiteral("棒読みちゃん連携失敗"));
        // The request is not application-modal; over a shown window, the dialog is instead made
        // modal to that window alone.
        QVERIFY(!shown[0].modal);
        auto* own = r.w.findChild<TDialog_MyDialog*>();
        if (!windowShown) {
            QCOMPARE(shown[0].parent, nullptr);
            QVERIFY(!own);
            // Closes the program's own notice so it does not outlive the test.
            CloseMsgDialog();
            return;
        }
        QCOMPARE(shown[0].parent, &r.w);
        QVERIFY(own && own->isVisible());
        QCOMPARE(own->windowModality(), Qt::WindowModal);
        QVERIFY(own->windowHandle());
        // The dialog's window is transient for the settings window, so it stays above it.
        QCOMPARE(own->windowHandle()->transientParent(), r.w.windowHandle());
        SaveScreenshot(own, QStringLiteral("bou_link_start_failed"));
        QTest::mouseClick(own->findChild<QPushButton*>(QStringLiteral("Button_OK")), Qt::LeftButton);
        QVERIFY(!own->isVisible());
    }

    void settingFiles() {
        TRig r;
        r.settings().GamesMessageBase.SendMessage = QStringLiteral("保存した[G]");
        r.w.Edit_BouLink_Socket_LinkHost->setText(QStringLiteral("speech-pc"));
        // The save dialog opens in this folder under the temporary app path.
        const QString folder = r.app.path() + QStringLiteral("ExternalAppConfig/");

        // A name chosen with another extension is saved with ".BouLinkSetting" in its place.
        TFileDialogs::answerHook().setNextAnswer(folder + QStringLiteral("mine.txt"));
        r.w.Action_SaveBouLinkSetting->trigger();
        const TFileDialogRequest asked = TFileDialogs::answerHook().takeRequests().value(0);
        QCOMPARE(asked.caption, QStringLiteral("棒読みちゃん連携設定ファイルの保存"));
        QCOMPARE(asked.folder, folder);
        // Only the name with the settings extension is written; the ".txt" name chosen in the
        // dialog never becomes a file.
        QVERIFY(QFile::exists(folder + QStringLiteral("mine.BouLinkSetting")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("mine.txt")));
        QVERIFY(r.w.Label_BouLink_NowStatus_ActionLog->text().endsWith(QStringLiteral("設定ファイルを保存しました。")));

        // The final name exists: the question comes before it is replaced, and "No" keeps it. (The
        // dialog keeps a name with another extension; the window puts its own in its place.)
        r.settings().GamesMessageBase.SendMessage = QStringLiteral("上書き[G]");
        TFileDialogs::answerHook().setNextAnswer(folder + QStringLiteral("mine.txt"));
        // The queued answer 7 declines the replacement, as the unchanged file content below shows.
        TDialog_MyDialog::answerHook().setNextAnswer(7);
        r.w.Action_SaveBouLinkSetting->trigger();
        const QList<TMsgDialogRequest> questions = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().text.contains(QStringLiteral("mine.BouLinkSetting")));
        TBouLinkSettingValues kept;
        QFile file(folder + QStringLiteral("mine.BouLinkSetting"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file still holds the first save's message, not "上書き[G]".
        QVERIFY(TBouLinkSettingDocument::FromBytes(file.readAll(), kept));
        QCOMPARE(kept.Messages.GamesMessageBase.SendMessage, QStringLiteral("保存した[G]"));

        // Loading takes every setting and leaves the link as it was.
        r.w.Edit_BouLink_Socket_LinkHost->setText(QStringLiteral("other"));
        TFileDialogs::answerHook().setNextAnswer(folder + QStringLiteral("mine.BouLinkSetting"));
        r.w.Action_LoadBouLinkSetting->trigger();
        QCOMPARE(r.w.Edit_BouLink_Socket_LinkHost->text(), QStringLiteral("speech-pc"));
        QCOMPARE(r.settings().GamesMessageBase.SendMessage, QStringLiteral("保存した[G]"));
        QCOMPARE(r.w.FPBouLink_Sub_SendItem_GamesMessage->SendMessageText(), QStringLiteral("保存した[G]"));
        QVERIFY(!r.w.BouLinkEnabled());
        QVERIFY(
            r.w.Label_BouLink_NowStatus_ActionLog->text().endsWith(QStringLiteral("設定ファイルを読み込みました。")));

        // A broken file is said so, and changes nothing.
        const QString broken = r.app.writeFile(QStringLiteral("ExternalAppConfig/broken.BouLinkSetting"), "<Bou");
        TFileDialogs::answerHook().setNextAnswer(broken);
        TDialog_MyDialog::answerHook().setNextAnswer(1);
        r.w.Action_LoadBouLinkSetting->trigger();
        const QList<TMsgDialogRequest> errors = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().type, 2);
        // The one error message names the broken file, and the stored settings keep what the
        // earlier load gave.
        QVERIFY(errors.first().text.contains(QStringLiteral("broken.BouLinkSetting")));
        QCOMPARE(r.settings().GamesMessageBase.SendMessage, QStringLiteral("保存した[G]"));
    }

    // The play-data part: the recorded link state restarts the link, towards this computer or
    // the host set up here only.
    void playDataPart_data() {
        QTest::addColumn<bool>("onBefore");
        QTest::addColumn<bool>("recordedOn");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("onAfter");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<bool>("refused");
        // The start announcement names the socket link because Archive records link type 0 by
        // default.
        const QStringList start{"棒読みちゃんとソケット連携を開始します。"};
        // Columns: link state before, state recorded in the file, host in the file, state after,
        // queued messages, and whether a refusal was reported.
        QTest::newRow("recorded on, loopback") << false << true << "127.0.0.1" << true << start << false;
        QTest::newRow("recorded on, already on") << true << true << "localhost" << true << start << false;
        QTest::newRow("recorded on, the host set here") << false << true << "speech-pc" << true << start << false;
        QTest::newRow("recorded off") << false << false << "localhost" << false << QStringList{} << false;
        QTest::newRow("recorded off, on stays on") << true << false << "localhost" << true << QStringList{} << false;
        QTest::newRow("recorded on, another host") << false << true << "192.168.5.5" << false << QStringList{} << true;
        QTest::newRow("on, the file names another host")
            << true << false << "far.example" << false << QStringList{} << true;
    }
    void playDataPart() {
        QFETCH(bool, onBefore);
        QFETCH(bool, recordedOn);
        QFETCH(QString, host);
        QFETCH(bool, onAfter);
        QFETCH(QStringList, queued);
        QFETCH(bool, refused);
        TRig r;
        // The user set up the host here (typed it).
        r.w.Edit_BouLink_Socket_LinkHost->clear();
        QTest::keyClicks(r.w.Edit_BouLink_Socket_LinkHost, QStringLiteral("speech-pc"));
        r.w.SetBouLinkEnabled(onBefore);
        // The load succeeds in every row, including the rows where starting the link is refused.
        QVERIFY(r.w.BouLinkSetting_LoadFromMemoryStream(Archive(recordedOn, host)));
        QCOMPARE(r.w.BouLinkEnabled(), onAfter);
        QCOMPARE(r.queue(), queued);
        // The file's host replaces the typed one even when the start is refused.
        QCOMPARE(r.w.Edit_BouLink_Socket_LinkHost->text(), host);
        QCOMPARE(r.settings().GamesMessageBase.SendMessage, QStringLiteral("データファイルの[G]"));
        // A refusal adds exactly one status line; the other rows add none.
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("連携を開始しませんでした")), refused ? 1 : 0);
        QVERIFY(r.w.Label_BouLink_NowStatus_ActionLog->text().endsWith(
            QStringLiteral("設定内容をデータファイルから読み込み更新しました。")));
    }

    // A host that came from a data file is not this computer's own: a second file naming it
    // does not start the link either.
    void aDataFilesHostIsNotTrusted() {
        TRig r;
        // The first load brings in far.example while the link is off; the second, which records
        // the link as on, names that same host and still leaves the link off.
        QVERIFY(r.w.BouLinkSetting_LoadFromMemoryStream(Archive(false, QStringLiteral("far.example"))));
        QVERIFY(r.w.BouLinkSetting_LoadFromMemoryStream(Archive(true, QStringLiteral("far.example"))));
        QVERIFY(!r.w.BouLinkEnabled());
    }

    void brokenPlayDataPartChangesNothing() {
        TRig r;
        r.w.SetBouLinkEnabled(true);
        // Truncated XML is rejected, and the link state and host stay as they were.
        QVERIFY(!r.w.BouLinkSetting_LoadFromMemoryStream(QByteArray("<BouLinkSetting><General>")));
        QVERIFY(r.w.BouLinkEnabled());
        QCOMPARE(r.w.Edit_BouLink_Socket_LinkHost->text(), QStringLiteral("localhost"));
        QByteArray written;
        // Writing the play-data part again records the link as still on.
        QVERIFY(r.w.BouLinkSetting_DetailToStream(written));
        TBouLinkSettingValues v;
        QVERIFY(TBouLinkSettingDocument::FromBytes(written, v));
        QVERIFY(v.BouLinkStatusEnabled);
    }

    void sendLogWindow() {
        TForm_BouLink_MessageSendLog log;
        QCOMPARE(log.windowTitle(), QStringLiteral("棒読みちゃん連携 メッセージ送信ログ"));
        QCOMPARE(log.StringGrid_MessageSendLog->horizontalHeaderItem(0)->text(), QStringLiteral("時刻"));
        QCOMPARE(log.StringGrid_MessageSendLog->horizontalHeaderItem(1)->text(), QStringLiteral("送信メッセージ"));
        QCOMPARE(log.LogCount(), 0);
        log.SendMessageLogAdd(QStringLiteral("一"));
        log.SendMessageLogAdd(QStringLiteral("二"));
        QCOMPARE(log.LogCount(), 2);
        // The second entry added appears first, in row 0.
        QCOMPARE(log.LogMessage(0), QStringLiteral("二"));
        QVERIFY(
            QTime::fromString(log.StringGrid_MessageSendLog->item(0, 0)->text(), QStringLiteral("H:mm:ss")).isValid());
        // The menu's clear item empties the log.
        log.MenuItem1_1_LogClear->trigger();
        QCOMPARE(log.LogCount(), 0);
    }
};

QTEST_MAIN(TestBouLinkSettingWindow)
#include "test_bou_link_setting_window.moc"
