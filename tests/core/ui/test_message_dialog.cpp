/*
 * Tests the message dialog through its free functions: ShowMsgDialog for modal questions that
 * return the answer, ShowMsgDialogNoModal for notices, CloseMsgDialog, and MsgDialog() for the
 * dialog they show. init and cleanup reset the answer hook, and cleanup also closes the dialog, so
 * queued answers or an open notice do not carry over to the next test. A modal show is answered
 * either by a queued hook answer or, with the hook disabled, by a zero-delay timer that clicks or
 * closes the dialog once its modal loop runs. Widgets are found by object name, so renaming one
 * breaks these tests.
 */
#include "core/SharedTypes.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TDialog_MyDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// findChild returns null when no child has that name, and the callers use the result without
// checking it.
template <typename T = QWidget> T* part(const char* name) {
    return MsgDialog()->findChild<T*>(QString::fromLatin1(name));
}
// Buttons are checked in the fixed order OK, Yes, No, Cancel, so the expected lists in
// buttonsByType must follow that order.
QStringList visibleButtons() {
    QStringList names;
    for (const char* n : {"Button_OK", "Button_Yes", "Button_No", "Button_Cancel"}) {
        if (!part<QPushButton>(n)->isHidden())
            names << QString::fromLatin1(n);
    }
    return names;
}
// Lines are numbered from 1 and joined with no trailing newline; manyLines(2) is two lines.
QString manyLines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("%1 行目のメッセージ").arg(i);
    return lines.join(QLatin1Char('\n'));
}
} // namespace

class TestMessageDialog : public QObject {
    Q_OBJECT
private slots:
    void init() { TDialog_MyDialog::answerHook().reset(); }
    void cleanup() {
        CloseMsgDialog();
        TDialog_MyDialog::answerHook().reset();
    }

    // Offscreen no user could answer a modal dialog, so a show takes a queued answer; a program
    // started to show its dialogs anyway (the whole-program benchmarks answer them themselves)
    // shows them, unless an answer is queued.
    void offscreenShowsTakeAnswers_data() {
        QTest::addColumn<bool>("showDialogs");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<bool>("answered");
        // With no variable set and no answer queued, the hook is active, so an offscreen show does
        // not block.
        QTest::newRow("offscreen") << false << false << true;
        // With PC_SHOW_DIALOGS set and nothing queued, the hook is inactive and a real dialog
        // would show.
        QTest::newRow("asked to show them") << true << false << false;
        QTest::newRow("asked to show them, answer queued") << true << true << true;
    }
    void offscreenShowsTakeAnswers() {
        QFETCH(bool, showDialogs);
        QFETCH(bool, queued);
        QFETCH(bool, answered);
        // The variable is removed before the QCOMPARE, because a failing compare returns at once
        // and would leave it set for later tests.
        if (showDialogs)
            qputenv("PC_SHOW_DIALOGS", "1");
        if (queued)
            TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        const bool active = TDialog_MyDialog::answerHook().isActive();
        qunsetenv("PC_SHOW_DIALOGS");
        QCOMPARE(active, answered);
    }

    void sizeFollowsTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tall");
        QTest::addColumn<bool>("wide");
        QTest::newRow("one short line") << "保存しました。" << false << false;
        QTest::newRow("one long line") << QString(QStringLiteral("とても長いファイル名のメッセージ")).repeated(6)
                                       << false << true;
        QTest::newRow("two lines") << manyLines(2) << false << false;
        QTest::newRow("ten lines") << manyLines(10) << true << false;
    }
    void sizeFollowsTheText() {
        QFETCH(QString, text);
        QFETCH(bool, tall);
        QFETCH(bool, wide);
        ShowMsgDialogNoModal(mmdtInfomation, QStringLiteral("確認"), text);
        TDialog_MyDialog* dialog = MsgDialog();
        const QLabel* label = part<QLabel>("Label_DialogText");
        const int bar = part("Layout_Button")->height();
        const int iconArea = part("Layout_Icon")->width();
        QCOMPARE(label->text(), text);

        QVERIFY(dialog->width() >= 385);
        // The width is never below 385; otherwise it is the icon area plus the label plus 8. For
        // example, an icon area of 50 and a label of 400 give 458.
        QCOMPARE(dialog->width(), std::max(385, iconArea + label->width() + 8));
        QCOMPARE(dialog->width() > 385, wide);
        QCOMPARE(label->height() > 74, tall);
        // A label of at most 74 pixels leaves the text area at 74; a taller one adds 16 to the
        // label's height. The button bar is added in both cases.
        QCOMPARE(dialog->height(), (tall ? label->height() + 16 : 74) + bar);
        // The whole text and the bar fit inside the window.
        QVERIFY(label->geometry().right() < dialog->width());
        // QRect::bottom() is y + height - 1, so this places the bar flush with the window's bottom
        // edge.
        QCOMPARE(part("Layout_Button")->geometry().bottom(), dialog->height() - 1);
    }

    void textIsNeverMarkup() {
        // Tags and an entity must show as they are typed, which plain-text format guarantees.
        ShowMsgDialogNoModal(mmdtError, QStringLiteral("エラー"), QStringLiteral("<b>a&amp;b</b>.rwktmc"));
        QCOMPARE(part<QLabel>("Label_DialogText")->textFormat(), Qt::PlainText);
    }

    void buttonsByType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("icon");
        QTest::newRow("information") << 1 << QStringList{"Button_OK"} << "Button_OK" << true;
        QTest::newRow("error") << 2 << QStringList{"Button_OK"} << "Button_OK" << true;
        QTest::newRow("warning question") << 3 << QStringList{"Button_Yes", "Button_No"} << "Button_No" << true;
        QTest::newRow("confirmation") << 4 << QStringList{"Button_Yes", "Button_No"} << "Button_No" << true;
        // Type 0 and an unknown type both show no buttons and no icon.
        QTest::newRow("none") << 0 << QStringList{} << "" << false;
        QTest::newRow("unknown") << 9 << QStringList{} << "" << false;
    }
    void buttonsByType() {
        QFETCH(int, type);
        QFETCH(QStringList, buttons);
        QFETCH(QString, focus);
        QFETCH(bool, icon);
        ShowMsgDialogNoModal(type, QStringLiteral("題"), QStringLiteral("本文"));
        TDialog_MyDialog* dialog = MsgDialog();
        QCOMPARE(visibleButtons(), buttons);
        QCOMPARE(!part<QLabel>("Glyph_Icon")->pixmap().isNull(), icon);
        // Rows without buttons expect no focus, so focus is checked only when one is named.
        if (!focus.isEmpty())
            QCOMPARE(dialog->focusWidget()->objectName(), focus);
        const int centre = dialog->width() / 2;
        if (buttons.contains(QLatin1String("Button_Yes"))) {
            // Yes ends and No starts 10 pixels either side of the centre. The +1 is needed because
            // QRect::right() is inclusive.
            QCOMPARE(part("Button_Yes")->geometry().right() + 1, centre - 10);
            QCOMPARE(part("Button_No")->x(), centre + 10);
        } else if (!buttons.isEmpty()) {
            const QRect ok = part("Button_OK")->geometry();
            // A single OK button may be off the centre by one pixel from integer halving.
            QVERIFY(qAbs(ok.center().x() - centre) <= 1);
        }
    }

    void arrowKeysMoveBetweenYesAndNo() {
        ShowMsgDialogNoModal(mmdtConfirm, QStringLiteral("確認"), QStringLiteral("続けますか？"));
        TDialog_MyDialog* dialog = MsgDialog();
        auto* yes = part<QPushButton>("Button_Yes");
        auto* no = part<QPushButton>("Button_No");
        QCOMPARE(dialog->focusWidget(), no);
        QTest::keyClick(no, Qt::Key_Left);
        QCOMPARE(dialog->focusWidget(), yes);
        QTest::keyClick(yes, Qt::Key_Left); // nothing left of Yes
        QCOMPARE(dialog->focusWidget(), yes);
        QTest::keyClick(yes, Qt::Key_Right);
        QCOMPARE(dialog->focusWidget(), no);
        QTest::keyClick(no, Qt::Key_Right); // nothing right of No
        QCOMPARE(dialog->focusWidget(), no);
    }

    void answersThroughTheHook_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("confirmation answered No") << 4 << 7 << 7;
        QTest::newRow("confirmation answered Yes") << 4 << 6 << 6;
        QTest::newRow("confirmation closed by its frame") << 4 << 2 << 2;
        QTest::newRow("warning answered No") << 3 << 7 << 7;
        QTest::newRow("information confirmed") << 1 << 1 << 1;
        QTest::newRow("error closed by its frame") << 2 << 2 << 2;
    }
    void answersThroughTheHook() {
        QFETCH(int, type);
        QFETCH(int, answer);
        QFETCH(int, result);
        auto& hook = TDialog_MyDialog::answerHook();
        // One answer is queued. A pending count of zero afterwards shows the show used exactly
        // that one, and the recorded request shows what was asked and that it was modal.
        hook.setNextAnswer(answer);
        QCOMPARE(
            ShowMsgDialog(type, QStringLiteral("プログラム終了の確認"), QStringLiteral("プログラムを終了しますか？")),
            result);
        QCOMPARE(hook.pendingAnswers(), 0);
        const QList<TMsgDialogRequest> asked = hook.takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].type, type);
        QCOMPARE(asked[0].caption, QStringLiteral("プログラム終了の確認"));
        QCOMPARE(asked[0].text, QStringLiteral("プログラムを終了しますか？"));
        QVERIFY(asked[0].modal);
    }

    // The real modal dialog, answered by a click (or the frame) once its loop runs.
    void answersByRealClicks_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("press"); // a button's name, or "frame"
        QTest::addColumn<int>("result");
        QTest::newRow("confirmation: いいえ") << 4 << "Button_No" << 7;
        QTest::newRow("confirmation: はい") << 4 << "Button_Yes" << 6;
        QTest::newRow("confirmation: frame") << 4 << "frame" << 2;
        QTest::newRow("information: 確認") << 1 << "Button_OK" << 1;
        QTest::newRow("error: frame") << 2 << "frame" << 2;
    }
    void answersByRealClicks() {
        QFETCH(int, type);
        QFETCH(QString, press);
        QFETCH(int, result);
        // With the hook disabled the real modal loop runs. A zero-delay timer fires only once that
        // loop inside ShowMsgDialog processes events.
        TDialog_MyDialog::answerHook().setEnabled(false);
        // This flag proves the result came from the timer's action inside the loop, not from some
        // other return path.
        bool pressed = false;
        QTimer::singleShot(0, this, [&] {
            TDialog_MyDialog* dialog = MsgDialog();
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->isModal());
            pressed = true;
            // close() stands in for the frame's close button.
            if (press == QLatin1String("frame"))
                dialog->close();
            else
                QTest::mouseClick(part<QPushButton>(press.toLatin1().constData()), Qt::LeftButton);
        });
        QCOMPARE(ShowMsgDialog(type, QStringLiteral("題"), QStringLiteral("本文")), result);
        QVERIFY(pressed);
        QVERIFY(!MsgDialog()->isVisible());
    }

    void enterTakesTheFocusedAnswer() {
        TDialog_MyDialog::answerHook().setEnabled(false);
        // The warning's focus starts on No, so Return gives No.
        QTimer::singleShot(0, this, [] { QTest::keyClick(MsgDialog()->focusWidget(), Qt::Key_Return); });
        QCOMPARE(ShowMsgDialog(mmdtWarning, QStringLiteral("題"), QStringLiteral("上書きしますか？")), int(mrNo));
    }

    // A timer's message while a question waits must not replace the question on screen.
    void messagesDuringAQuestionKeepTheQuestion() {
        TDialog_MyDialog::answerHook().setEnabled(false);
        int nestedResult = -1;
        // Runs inside the question's modal loop. A notice must not replace the question's text,
        // and CloseMsgDialog must leave the question open.
        QTimer::singleShot(0, this, [&] {
            ShowMsgDialogNoModal(mmdtError, QStringLiteral("棒読みちゃん"), QStringLiteral("送信に失敗しました"));
            QCOMPARE(part<QLabel>("Label_DialogText")->text(), QStringLiteral("終了しますか？"));
            CloseMsgDialog(); // closes the notice, not the question
            QVERIFY(MsgDialog()->isVisible());

            // This fires inside the nested modal loop. The active modal widget is then a second
            // dialog, separate from MsgDialog().
            QTimer::singleShot(0, this, [] {
                auto* nested = qobject_cast<TDialog_MyDialog*>(QApplication::activeModalWidget());
                QVERIFY(nested && nested != MsgDialog());
                QTest::mouseClick(nested->findChild<QPushButton*>(QStringLiteral("Button_OK")), Qt::LeftButton);
            });
            nestedResult = ShowMsgDialog(mmdtInfomation, QStringLiteral("通知"), QStringLiteral("別の知らせ"));
            // After the nested dialog returns, the question is still shown; clicking Yes ends the
            // outer loop.
            QCOMPARE(part<QLabel>("Label_DialogText")->text(), QStringLiteral("終了しますか？"));
            QTest::mouseClick(part<QPushButton>("Button_Yes"), Qt::LeftButton);
        });
        QCOMPARE(ShowMsgDialog(mmdtWarning, QStringLiteral("確認"), QStringLiteral("終了しますか？")), int(mrYes));
        QCOMPARE(nestedResult, int(mrOk));
    }

    void questionTakesOverANotice() {
        ShowMsgDialogNoModal(mmdtInfomation, QStringLiteral("読み込み"), QStringLiteral("読み込み中"));
        TDialog_MyDialog::answerHook().setEnabled(false);
        QTimer::singleShot(0, this, [] {
            // The notice shown earlier must now be the modal question.
            QVERIFY(MsgDialog()->isModal());
            QTest::mouseClick(part<QPushButton>("Button_No"), Qt::LeftButton);
        });
        QCOMPARE(ShowMsgDialog(mmdtConfirm, QStringLiteral("確認"), QStringLiteral("続けますか？")), int(mrNo));
    }

    void noModalNoticeUpdatesAndCloses() {
        ShowMsgDialogNoModal(mmdtInfomation, QStringLiteral("読み込み"), QStringLiteral("読み込み中"));
        TDialog_MyDialog* dialog = MsgDialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        // A second notice reuses the same dialog and only changes its text.
        ShowMsgDialogNoModal(mmdtInfomation, QStringLiteral("読み込み"), QStringLiteral("読み込み完了"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(part<QLabel>("Label_DialogText")->text(), QStringLiteral("読み込み完了"));
        QTest::mouseClick(part<QPushButton>("Button_OK"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        // Even a question type shown without modality closes through CloseMsgDialog.
        ShowMsgDialogNoModal(mmdtConfirm, QStringLiteral("題"), QStringLiteral("本文"));
        QVERIFY(dialog->isVisible());
        CloseMsgDialog();
        QVERIFY(!dialog->isVisible());
    }

    void beepNeverFails() {
        // The values include ones outside the tested dialog types; the test passes if no call
        // crashes.
        for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 255})
            PlayMessageBeep(type);
    }
};

QTEST_MAIN(TestMessageDialog)
#include "test_message_dialog.moc"
