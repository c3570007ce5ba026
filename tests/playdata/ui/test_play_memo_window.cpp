// The memo window: its placement and split document, the editors over the memos, the file
// actions and the autosave files at creation, at closing and at exit.
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "playdata/ui/TForm_PlayMemo.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

namespace {
// Checks TForm_PlayMemo, a window over a TPlayMemoTexts holding three memos. The tests cover its
// default and restored placement and the height of the machine-information pane in its splitter.
// They also check that editors and memo texts stay in step, the PlayMemo autosave files read at
// creation and written on close and destruction, and its file load and save actions. Written memo
// files are compared byte for byte: they begin with kBom and end lines with CR LF. init resets
// both dialog hooks and clears status messages, so each test sees only its own requests.
const QByteArray kBom("\xEF\xBB\xBF");

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // The "(missing)" marker keeps a missing file from matching an expectation that is nearly
    // empty, such as the bare kBom of an empty memo.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Builds the settings document with CR LF line ends and the keys nested inside Form, in the form
// the window itself writes.
QByteArray MemoDocument(const QByteArray& formKeys) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_PlayMemo>\r\n  <Form>\r\n" + formKeys +
           "  </Form>\r\n</FormSetting_PlayMemo>\r\n";
}
// Key("Width", 520) gives one indented line with Name="Width" and the text 520, ending in CR LF.
// The exit test searches the written file for these exact lines.
QByteArray Key(const char* name, int value) {
    return QByteArray("    <Form Name=\"") + name + "\">" + QByteArray::number(value) + "</Form>\r\n";
}

// Shows the window with the machine-information tab in front, so the splitter is laid out.
void ShowSplitTab(TForm_PlayMemo& form) {
    // The splitter pane only gets a real height once its tab is visible. processEvents flushes the
    // pending layout.
    form.TabControl_Memo->setCurrentWidget(form.TabItem_MachineInfoPlayMemo);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
}
} // namespace

class TestPlayMemoWindow : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
        ClearAppStatusMessages();
    }

    void opensCentredAtItsDefaultSize() {
        TTempAppPath app;
        TPlayMemoTexts texts;
        TForm_PlayMemo form(&texts);
        QCOMPARE(form.windowTitle(), QStringLiteral("各種メモ"));
        QCOMPARE(form.size(), QSize(400, 400));
        // Centring is computed from the frame geometry, not the client size.
        QCOMPARE(form.pos(), CalcCenteredFormPos(form.frameGeometry().width(), form.frameGeometry().height()));
        QCOMPARE(form.TabControl_Memo->currentWidget(), form.TabItem_CommonMemo);
        // The default height of 150 is reported before the pane has been laid out, and it stays
        // 150 after layout.
        QCOMPARE(form.MachineInfoMemoHeight(), 150);
        ShowSplitTab(form);
        QCOMPARE(form.Rectangle_MachineInfoMemo_Base->height(), 150);
        QCOMPARE(form.MachineInfoMemoHeight(), 150);
    }

    void documentRestoresPlacementAndSplitAndIsWrittenAtExit() {
        TTempAppPath app;
        app.writeFile("AppSetting/FormPlayMemo.Setting",
                      MemoDocument(Key("Top", 40) + Key("Left", 50) + Key("Width", 520) + Key("Height", 460) +
                                   Key("SplitPos", 210) + "    <Form Name=\"FirstTime\">False</Form>\r\n"));
        TPlayMemoTexts texts;
        {
            TForm_PlayMemo form(&texts);
            QCOMPARE(form.size(), QSize(520, 460));
            QCOMPARE(form.pos(), QPoint(50, 40));
            ShowSplitTab(form);
            // The restored SplitPos takes effect once the pane is laid out.
            QCOMPARE(form.Rectangle_MachineInfoMemo_Base->height(), 210);
            // The user drags the splitter; a document read without restore leaves it alone.
            form.SetMachineInfoMemoHeight(120);
            QCOMPARE(form.Rectangle_MachineInfoMemo_Base->height(), 120);
            // false means the document is read without restoring. The read succeeds, but the split
            // stays at 120.
            QVERIFY(form.FormSettingStreamToDetail(MemoDocument(Key("SplitPos", 300)), false));
            QCOMPARE(form.MachineInfoMemoHeight(), 120);
            // Leaving the scope destroys the form, which writes the settings document.
            form.hide();
        }
        const QByteArray written = ReadFile(app.path() + "AppSetting/FormPlayMemo.Setting");
        // SplitPos is written as the dragged 120, not the 210 it was read with or the 300 read
        // later. Top and Left are not checked.
        QVERIFY(written.contains(Key("Width", 520) + Key("Height", 460) + Key("SplitPos", 120) +
                                 "    <Form Name=\"FirstTime\">False</Form>\r\n"));
    }

    void editorsAndMemosStayTheSame() {
        TTempAppPath app;
        TPlayMemoTexts texts;
        TForm_PlayMemo form(&texts);
        // Editing the editor updates the shared text and starts the autosave timer.
        form.Memo_DataLogMemo->setPlainText(QStringLiteral("打ち始め 10:00"));
        QCOMPARE(texts.Text(pmkPlayMemo), QStringLiteral("打ち始め 10:00"));
        QVERIFY(form.Timer_AutoSave.isActive());
        // The play-data loader replaces the play-history memo without the window.
        texts.MemoLoadStream(pmkPlayMemo, kBom + QStringLiteral("読み込んだメモ\r\n").toUtf8());
        QCOMPARE(form.Memo_DataLogMemo->toPlainText(), QStringLiteral("読み込んだメモ"));
        QCOMPARE(form.Memo(pmkCommonMemo), form.Memo_CommonMemo);
        QCOMPARE(form.Memo(pmkMachineInfoMemo), form.Memo_MachineInfoMemo);
    }

    void autosaveFilesAtCreationClosingAndExit() {
        TTempAppPath app;
        // One file carries kBom and one does not, and both load. CR LF becomes LF and the final
        // line break is dropped.
        app.writeFile("PlayMemo/#LastCommonMemo.Txt", kBom + QStringLiteral("共通\r\nメモ\r\n").toUtf8());
        app.writeFile("PlayMemo/#LastMachineInfoMemo.Txt", QStringLiteral("印なしの機種メモ\r\n").toUtf8());
        TPlayMemoTexts texts;
        {
            TForm_PlayMemo form(&texts);
            QCOMPARE(form.Memo_CommonMemo->toPlainText(), QStringLiteral("共通\nメモ"));
            QCOMPARE(form.Memo_MachineInfoMemo->toPlainText(), QStringLiteral("印なしの機種メモ"));
            QCOMPARE(form.Memo_DataLogMemo->toPlainText(), QString());
            // Loading at creation does not start the autosave timer.
            QVERIFY(!form.Timer_AutoSave.isActive());

            // Closing the window writes what changed.
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.Memo_CommonMemo->setPlainText(QStringLiteral("書き換え"));
            // Closing writes the changed common memo. The untouched play memo is not written yet.
            form.close();
            QCOMPARE(ReadFile(app.path() + "PlayMemo/#LastCommonMemo.Txt"),
                     kBom + QStringLiteral("書き換え\r\n").toUtf8());
            QVERIFY(!QFile::exists(app.path() + "PlayMemo/#LastPlayMemo.Txt"));
        }
        // Exit writes all three, the empty one too.
        QCOMPARE(ReadFile(app.path() + "PlayMemo/#LastMachineInfoMemo.Txt"),
                 kBom + QStringLiteral("印なしの機種メモ\r\n").toUtf8());
        // Destruction writes all three memos. The empty one is written as a bare kBom with no line
        // break.
        QCOMPARE(ReadFile(app.path() + "PlayMemo/#LastPlayMemo.Txt"), kBom);
    }

    void autosaveThatFailsSaysSo() {
        TTempAppPath app;
        // A directory with the file's name makes the autosave write fail.
        QVERIFY(QDir().mkpath(app.path() + "PlayMemo/#LastPlayMemo.Txt"));
        TPlayMemoTexts texts;
        // Heap allocation controls when the form is destroyed, so its closing dialog can be
        // captured.
        auto* form = new TForm_PlayMemo(&texts);
        form->Memo_DataLogMemo->setPlainText(QStringLiteral("消えては困るメモ"));
        // A failed save returns false, posts a status message and keeps the memo text.
        QVERIFY(!form->AutoSaveMemos(false));
        QVERIFY(AppStatusHistory().entry(0).contains(QStringLiteral("メモファイルを保存できません")));
        QCOMPARE(form->Memo_DataLogMemo->toPlainText(), QStringLiteral("消えては困るメモ"));
        // Said once until it works again.
        ClearAppStatusMessages();
        QVERIFY(!form->AutoSaveMemos(false));
        // A repeated failure posts no new status message.
        QVERIFY(AppStatusHistory().entry(0).isEmpty());

        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // Destroying the form while the save still fails raises one error dialog, answered by the
        // queued mrOk.
        delete form;
        const QList<TMsgDialogRequest> asked = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).type, int(mmdtError));
        QCOMPARE(asked.at(0).caption, QStringLiteral("メモの保存"));
    }

    void fileActions() {
        TTempAppPath app;
        TPlayMemoTexts texts;
        TForm_PlayMemo form(&texts);
        form.Memo_MachineInfoMemo->setPlainText(QStringLiteral("機種A\n天井 999G"));
        const QString chosen = app.path() + "PlayMemo/機種A";
        // The answer has no extension, and saving adds .txt.
        TFileDialogs::answerHook().setNextAnswer(chosen);
        form.Action_MachineInfo_FileSave->trigger();
        QCOMPARE(ReadFile(chosen + ".txt"), kBom + QStringLiteral("機種A\r\n天井 999G\r\n").toUtf8());

        // Loading is given the full file name.
        TFileDialogs::answerHook().setNextAnswer(chosen + ".txt");
        form.Action_Common_FileLoad->trigger();
        QCOMPARE(form.Memo_CommonMemo->toPlainText(), QStringLiteral("機種A\n天井 999G"));

        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).kind, TFileDialogRequest::SaveFile);
        QCOMPARE(asked.at(0).caption, QStringLiteral("機種情報メモの保存"));
        // The save dialog opens in the PlayMemo folder, written with a forward slash and a
        // trailing slash.
        QCOMPARE(asked.at(0).folder, app.path() + "PlayMemo/");
        QCOMPARE(asked.at(1).caption, QStringLiteral("共通メモの読み込み"));

        // A file that is gone by the time it is read: an error message, the memo stays.
        TFileDialogs::answerHook().setNextAnswer(app.path() + "PlayMemo/gone.txt");
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        form.Action_PlayMemo_FileLoad->trigger();
        QCOMPARE(TDialog_MyDialog::answerHook().takeRequests().size(), 1);

        // Cancelled dialogs do nothing.
        TFileDialogs::answerHook().setNextAnswer(QString());
        // An empty answer acts as a cancelled dialog: nothing is written and the memos are
        // unchanged.
        form.Action_PlayMemo_FileSave->trigger();
        QCOMPARE(form.Memo_CommonMemo->toPlainText(), QStringLiteral("機種A\n天井 999G"));
    }
};

QTEST_MAIN(TestPlayMemoWindow)
#include "test_play_memo_window.moc"
