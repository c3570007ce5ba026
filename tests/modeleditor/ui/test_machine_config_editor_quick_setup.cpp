// The editor's quick-setup page: a confirmed preset replaces every page, then saves as a model.
#include "MachineConfigEditorTestSupport.h"
#include "capture/MachineConfigFile.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/QuickSetupPresets.h"
#include "modeleditor/ui/MachineConfigEditorFields.h"
#include "modeleditor/ui/TFPMCE_QuickSetup.h"
#include "tests/support/TTempAppPath.h"

#include <QListWidget>
#include <QPlainTextEdit>

// Two tests of the quick-setup page. In the first, a confirmed preset overwrites a scrambled
// editor and survives a save and reload. In the second, a declined or empty selection leaves the
// editor as it was.
class TestMachineConfigEditorQuickSetup : public QObject {
    Q_OBJECT
private slots:
    void confirmedPresetReplacesThePagesAndSaves() {
        // The saved file is written under this temporary application path and read back later in
        // the test.
        TTempAppPath app;
        auto editor = mcetest::newEditor();
        TFPMCE_QuickSetup* page = editor->Setting_09_QuickSetupSetting;
        QVERIFY(page);
        // The list offers six presets, rows 0 to 5; the other test uses row 5, the last one.
        QCOMPARE(page->ListBox_MachineType->count(), 6);
        // Scrambling every control first means the later equality can only hold if the preset
        // writes each field, not because defaults already match.
        mcetest::scramble(editor.get());
        // Selecting a row alone fills the detail memo with that preset's description, before
        // anything is applied.
        page->ListBox_MachineType->setCurrentRow(2);
        QVERIFY(page->Memo_MachineSetting_Detail->toPlainText().contains(QStringLiteral("信号種別２(REG):PIN7")));

        // Answers are consumed in queue order: Yes for the first dialog the click raises, OK for
        // the second.
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        page->Button_RefrectSettingClick();
        // No pending answers means both queued answers were taken by the click.
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
        // Clearing the hook keeps a leftover answer from reaching a later test.
        TDialog_MyDialog::answerHook().reset();
        // The same as the preset's record loaded into an untouched editor: nothing scrambled survives.
        auto fresh = mcetest::newEditor();
        // Index 2 is the same row selected above, so both editors should now hold the same record.
        PutMachineConfigToEditor(*fresh, QuickSetupPresetSetting(2));
        // Comparing whole collected records covers every page at once instead of field by field.
        QCOMPARE(CollectMachineConfigFromEditor(*editor), CollectMachineConfigFromEditor(*fresh));

        const QString path = app.path() + QStringLiteral("quick.rwktmc");
        QCOMPARE(mcetest::saveAs(*editor, path), TMachineConfigEditorFileResult::Done);
        TXMLMachineConfigSetting saved;
        QVERIFY(LoadMachineConfigFile(path, saved));
        // These checks read the file written by the save, so they test the round trip and not just
        // the editor state.
        QCOMPARE(saved.MachineName, QStringLiteral("機種タイプ：５号機　タイプ2"));
        QCOMPARE(saved.MachineConfigMemo, QStringLiteral("QuickSetup"));
        QCOMPARE(saved.BonusPinSetting[bsiBIG].UsePinIndex, 1);
        QCOMPARE(saved.BonusPinSetting[bsiREG].UsePinIndex, 3);
        QCOMPARE(saved.BonusPinSetting[bsiART].UsePinIndex, 5);
    }

    void answeringNoOrSelectingNothingChangesNothing() {
        auto editor = mcetest::newEditor();
        TFPMCE_QuickSetup* page = editor->Setting_09_QuickSetupSetting;
        editor->Edit_MachineInfo_MachineName->setText(QStringLiteral("kept"));
        const TXMLMachineConfigSetting before = CollectMachineConfigFromEditor(*editor);
        // With no row selected, the click returns before asking, so no answer is queued for it.
        page->Button_RefrectSettingClick(); // nothing selected: not even a question
        page->ListBox_MachineType->setCurrentRow(5);
        TDialog_MyDialog::answerHook().setNextAnswer(mrNo);
        page->Button_RefrectSettingClick();
        // The queued No was consumed, so the question was asked for row 5 and declined.
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
        TDialog_MyDialog::answerHook().reset();
        // The name typed before either click is still part of the unchanged record.
        QCOMPARE(CollectMachineConfigFromEditor(*editor), before);
    }
};

QTEST_MAIN(TestMachineConfigEditorQuickSetup)
#include "test_machine_config_editor_quick_setup.moc"
