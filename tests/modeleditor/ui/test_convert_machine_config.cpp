// The converter wizard: walking its pages with an old model file loads the converted model into
// the editor; a damaged file, a wrong pin choice or closing the wizard leaves the editor as it was.
#include "MachineConfigEditorTestSupport.h"
#include "capture/MachineConfigFile.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "modeleditor/PrevGenModelConversion.h"
#include "modeleditor/ui/MachineConfigEditorFields.h"
#include "modeleditor/ui/TForm_ConvertMachineConfig.h"
#include "tests/support/TEngineHarness.h"

#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

// PC_TEST_DATA_DIR is a string literal joined at compile time with "/mcnf/". That trailing slash
// is what LastVisitedFolder is compared against.
QString fixture(const char* name) { return QStringLiteral(PC_TEST_DATA_DIR "/mcnf/") + QLatin1String(name); }

// Every page button goes through one handler, which tells the pages apart by the button pointer it
// receives.
void click(TForm_ConvertMachineConfig& w, QPushButton* button) { w.Button_Page00_FormCloseClick(button); }

// Pages 00 and 01 with the file dialog answered; the wizard then shows page 02.
void chooseFile(TForm_ConvertMachineConfig& w, const QString& path) {
    click(w, w.NextButton[TForm_ConvertMachineConfig::P00]);
    // The answer is queued before the browse click so the file dialog returns the path without
    // showing. It is reset afterwards so a leftover answer cannot feed a later dialog.
    TFileDialogs::answerHook().setNextAnswer(path);
    w.Button_Page01_Reference_SourceMachineConfigClick();
    TFileDialogs::answerHook().reset();
    // Next on page 01 reads the file. A file that cannot be read keeps the wizard on page 01, as
    // damagedFileIsRefused shows.
    click(w, w.NextButton[TForm_ConvertMachineConfig::P01]);
}

// Sets the BIG, REG and ART signal combos, in that order, by item text. findText gives -1 for text
// not in the list, which the check then reports.
void choosePins(TForm_ConvertMachineConfig& w, const QStringList& pins) {
    for (int t = 0; t < 3; ++t) {
        QComboBox* c = w.PopupBox_NewPinAssign_Signal[t];
        c->setCurrentIndex(c->findText(pins[t]));
        QVERIFY(c->currentIndex() >= 0);
    }
}

// Members are built in declaration order, so the editor exists before the wizard is pointed at it.
// They are destroyed in reverse, so the wizard goes first.
struct TWizard {
    std::unique_ptr<TForm_MachineConfigEditor> editor = mcetest::newEditor();
    TForm_ConvertMachineConfig wizard;
    TWizard() {
        wizard.SetMachineConfigEditor(editor.get());
        wizard.show();
    }
};

} // namespace

class TestConvertMachineConfig : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so answers left queued by a failed test do not reach the
    // next one.
    void cleanup() {
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
    }

    // Each row holds a file, the pin text for each of the three signals, and bonus type indexes
    // for counters 1 to 4. The expected record is always built from complete.mcnf, so the UTF-16
    // row passes only if both encodings read alike.
    void walkLoadsTheConvertedModel_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QList<int>>("bonusTypes");
        const QString none = QStringLiteral("使用しない");
        const QString cp932 = fixture("complete.mcnf");
        QTest::newRow("BIG 4, REG 3") << cp932 << QStringList{"PIN4", "PIN3", none} << QList<int>{0, 4, 6, 12};
        QTest::newRow("all three") << cp932 << QStringList{"PIN4", "PIN3", "PIN7"} << QList<int>{1, 4, 7, 12};
        QTest::newRow("REG only") << cp932 << QStringList{none, "PIN3", none} << QList<int>{4, 4, 4, 4};
        // The same file saved again as Unicode by a text editor.
        QTest::newRow("UTF-16 file, all three")
            << fixture("complete_utf16le.mcnf") << QStringList{"PIN4", "PIN3", "PIN7"} << QList<int>{1, 4, 7, 12};
    }
    void walkLoadsTheConvertedModel() {
        QFETCH(QString, file);
        QFETCH(QStringList, pins);
        QFETCH(QList<int>, bonusTypes);
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        // Scrambling first means any editor field the reflect fails to overwrite will differ from
        // the fresh editor in the final comparison.
        mcetest::scramble(t.editor.get());
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P00));
        QVERIFY(!w.isHidden());

        chooseFile(w, file);
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P02));
        QCOMPARE(w.LastVisitedFolder, QStringLiteral(PC_TEST_DATA_DIR "/mcnf/"));
        QCOMPARE(w.Edit_BonusCounter_Caption[0]->text(), QStringLiteral("BIG"));

        // No bonus type comes from the file: the page refuses until all four are chosen.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // One error message is answered OK. A pending count of zero afterwards proves the message
        // was shown, and the page stays put.
        click(w, w.NextButton[TForm_ConvertMachineConfig::P02]);
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P02));
        for (int n = 0; n < 4; ++n)
            w.PopupBox_BonusCounter_BonusType[n]->setCurrentIndex(bonusTypes[n]);
        click(w, w.NextButton[TForm_ConvertMachineConfig::P02]);
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P03));

        choosePins(w, pins);
        // Pages 03 to 11 each advance exactly one page, ending on P99, as cancelChangesNothing
        // confirms.
        for (int page = TForm_ConvertMachineConfig::P03; page <= TForm_ConvertMachineConfig::P11; ++page) {
            click(w, w.NextButton[page]);
            QCOMPARE(w.CurrentPage(), page + 1);
        }
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // The reflect asks for one confirmation, answered OK, and then hides the wizard.
        click(w, w.Button_Page99_ReflectSetting);
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
        QVERIFY(w.isHidden());

        // The same as the conversion's own record, with what only the pages supply, loaded
        // into an untouched editor: nothing scrambled survives.
        TPrevGenModelFile old;
        // The old file is read again independently, so the wizard's copy can be compared with it.
        QCOMPARE(ReadPrevGenModelFile(fixture("complete.mcnf"), old), TPrevGenReadResult::Ok);
        QCOMPARE(w.SourceMachineConfig, old);
        TPrevGenPinChoice choice;
        // Pin names are mapped back to line indexes by scanning 0 to pgpNone for the name
        // PrevGenPinName gives. A name that matches no index leaves that field at its default.
        int* chosen[3] = {&choice.BIG, &choice.REG, &choice.ART};
        for (int i = 0; i < 3; ++i)
            for (int p = 0; p <= pgpNone; ++p)
                if (PrevGenPinName(p) == pins[i])
                    *chosen[i] = p;
        TXMLMachineConfigSetting expected;
        QVERIFY(ConvertPrevGenModelFile(old, choice, expected));
        // The wizard stamps this fixed memo on every converted model.
        expected.MachineConfigMemo = QStringLiteral("Reelwick2用機種定義ファイルをコンバート");
        for (int n = 0; n < 4; ++n)
            expected.BonusCounter.CounterSetting[n].CounterContentTypeIndex = bonusTypes[n];
        // What the pages hold beyond the old file: ratio bases "総ゲーム数", only counters 1 ... 4
        // in the bonus total, and the virtual signal's jobs as page 11 starts them.
        for (int n = 0; n < 6; ++n) {
            // Counters 1 to 4 get ratio base 0, and counters 5 and 6 are left out of the bonus
            // ratio total.
            if (n < 4)
                expected.BonusCounter.CounterSetting[n].RatioCalcBaseIndex = 0;
            else
                expected.BonusCounter.CounterSetting[n].BonusRatioCalc1AddingUpItem = false;
        }
        expected.BonusCounter.BonusRatioCalc1_CalcBaseIndex = 0;
        // Expert mode follows whether the old file's Pin2 block is enabled.
        expected.BonusPinUseExpertMode = old.Pin2.Enabled;
        // Page 11 starts the OPT signal with every job off except resetting the first game count
        // at the bonus end.
        TBonusPinSetting& opt = expected.BonusPinSetting[bsiOPT];
        opt.Job_BonusStart_ResetNowGames1st = opt.Job_BonusStart_ResetNowGames2nd = false;
        opt.Job_BonusStart_ShowGetCoinsInBonus = false;
        opt.Job_InBonus_CountUpTotalGames = opt.Job_InBonus_CountUpNowGames1st = false;
        opt.Job_InBonus_CountUpNowGames2nd = false;
        opt.Job_BonusEnd_ResetNowGames1st = true;
        opt.Job_BonusEnd_ResetNowGames2nd = false;
        // The two editors are compared through their collected records, so only values that reach
        // the model count.
        auto fresh = mcetest::newEditor();
        PutMachineConfigToEditor(*fresh, expected);
        QCOMPARE(CollectMachineConfigFromEditor(*t.editor), CollectMachineConfigFromEditor(*fresh));
    }

    // An old model file converted in the wizard, saved through the editor's menu as a user
    // would, is a model the counting engine takes and counts a play with.
    void aConvertedModelSavedFromTheEditorCountsAPlay() {
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        chooseFile(w, fixture("complete.mcnf"));
        const QList<int> bonusTypes{1, 4, 7, 12};
        for (int n = 0; n < 4; ++n)
            w.PopupBox_BonusCounter_BonusType[n]->setCurrentIndex(bonusTypes[n]);
        click(w, w.NextButton[TForm_ConvertMachineConfig::P02]);
        // BIG is on PIN3 and REG on PIN4 here, matching the lamps in the play below.
        choosePins(w, {"PIN3", "PIN4", "PIN7"});
        for (int page = TForm_ConvertMachineConfig::P03; page <= TForm_ConvertMachineConfig::P11; ++page)
            click(w, w.NextButton[page]);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        click(w, w.Button_Page99_ReflectSetting);
        QVERIFY(w.isHidden());

        QTemporaryDir dir;
        // The file lives in a temporary folder that is removed when dir goes out of scope.
        const QString saved = dir.filePath(QStringLiteral("converted.rwktmc"));
        TFileDialogs::answerHook().setNextAnswer(saved);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // The save runs through the menu action itself, so its file dialog and message consume the
        // queued answers.
        t.editor->Action_File_Save->trigger();
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
        TXMLMachineConfigSetting loaded;
        QString error;
        // On failure, the loader's error text becomes the check's message.
        QVERIFY2(LoadMachineConfigFile(saved, loaded, &error), qPrintable(error));

        TEngineHarness h;
        QVERIFY(h.apply(loaded));
        // Three plain games, a BIG on PIN3 with four paying games, two games, then a REG on PIN4.
        h.play.games(3).lampOn(PinBit::Pin3).wait(50).games(4, 3, 15).lampOff(PinBit::Pin3).wait(50);
        h.play.games(2).lampOn(PinBit::Pin4).wait(50).games(2, 3, 15).lampOff(PinBit::Pin4).wait(50).game();
        h.feed();
        // 3 + 4 + 2 + 2 + 1 = 12 started games across the two bonuses and the plain games.
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 12);
        // Slot 0 holds the BIG count and slot 1 the REG count, one bonus each.
        QCOMPARE(NowBonusStatus.BonusCount[0], 1);
        QCOMPARE(NowBonusStatus.BonusCount[1], 1);
        // The old "add 3 coins" correction arrives as the specified count.
        QCOMPARE(BonusLogData[0].GetCoinsFixValue[0], 3);
    }

    // Page 03 shows the Part's four lines for every old line, an enabled line's block enabled.
    void pinPageShowsFourLinesPerOldLine() {
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        chooseFile(w, fixture("complete.mcnf"));
        // Each old line's block must be enabled exactly when that line is enabled in the file. Its
        // four labels must match PrevGenPinSummary.
        for (int p = 0; p < PrevGenPinCount; ++p) {
            const TForm_ConvertMachineConfig::TSourceSettingBlock& b = w.SourceSetting[p];
            const TPrevGenPinSummary expected = PrevGenPinSummary(w.SourceMachineConfig, p);
            QCOMPARE(b.Layout_SourceSetting->isEnabled(), w.SourceMachineConfig.Pin[p].Enabled);
            QCOMPARE(b.Label_UseSignalProcess->text(), expected.UseSignalProcess);
            QCOMPARE(b.Label_ExceptPin->text(), expected.ExceptPin);
            QCOMPARE(b.Label_CountUpTimingType->text(), expected.CountUpTimingType);
            QCOMPARE(b.Label_AddCounter->text(), expected.AddCounter);
        }
        // Fixed texts for PIN4 and PIN5 pin down PrevGenPinSummary itself, not just its agreement
        // with the labels.
        QCOMPARE(w.SourceSetting[pgpPIN4].Label_AddCounter->text(),
                 QStringLiteral("ボーナス回数加算カウンタ：カウンタ2 [REG]"));
        QCOMPARE(w.SourceSetting[pgpPIN5].Label_UseSignalProcess->text(), QStringLiteral("情報取得：----------"));
    }

    // A type set to "使用しない" shows its pages disabled at their reset values, also after a walk
    // in which the same type had a line.
    void unusedTypePagesShowTheirResetValues() {
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        chooseFile(w, fixture("complete.mcnf"));
        for (QComboBox* c : w.PopupBox_BonusCounter_BonusType)
            c->setCurrentIndex(0);
        click(w, w.NextButton[TForm_ConvertMachineConfig::P02]);
        // ART first gets PIN7, so its page is filled from that line before being cleared.
        choosePins(w, {"PIN4", "PIN3", "PIN7"});
        click(w, w.NextButton[TForm_ConvertMachineConfig::P03]);
        // PinPages[2] is the ART page. The reference stays valid while the wizard pages back and
        // forth.
        const TForm_ConvertMachineConfig::TPinPages& art = w.PinPages[2];
        QVERIFY(art.Layout_Base1->isEnabled());
        QCOMPARE(art.PopupBox_CounterAddTiming_Select->currentIndex(), 1); // PIN7 judges by coins
        QVERIFY(art.Switch_Job_InBonus_Games1st_CountAdd->isChecked());

        // Goes back to page 03 to change the ART choice to unused.
        click(w, w.BackButton[TForm_ConvertMachineConfig::P04]);
        choosePins(w, {"PIN4", "PIN3", "使用しない"});
        click(w, w.NextButton[TForm_ConvertMachineConfig::P03]);
        QCOMPARE(art.Label_SignalDetectPin->text(), QStringLiteral("使用しない"));
        // Both of the ART page's blocks are disabled, while the BIG page stays enabled.
        QVERIFY(!art.Layout_Base1->isEnabled());
        QVERIFY(!art.Layout_Base2->isEnabled());
        QVERIFY(w.PinPages[0].Layout_Base1->isEnabled());
        // Every value the PIN7 walk set is back at its reset value.
        QCOMPARE(art.PopupBox_CounterAddTiming_Select->currentIndex(), 0);
        QCOMPARE(art.PopupBox_CountAddTiming_SignalOn_AddCounter->currentIndex(), 0);
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(art.NumberBox_Threshold[n]->value(), 0);
            QVERIFY(!art.Switch_ThresholdEnable[n]->isChecked());
        }
        for (QCheckBox* s :
             {art.Switch_ExceptBonusType_BonusXX, art.Switch_ExceptBonusType_BonusYY,
              art.Switch_Job_BonusStart_Games1st_CountReset, art.Switch_Job_BonusStart_ShowGetCoinInBonus,
              art.Switch_Job_InBonus_TotalGames_CountAdd, art.Switch_Job_InBonus_Games1st_CountAdd,
              art.Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset, art.Switch_Job_BonusEnd_Games1st_CountReset})
            QVERIFY2(!s->isChecked(), qPrintable(s->text()));
        QCOMPARE(art.PopupBox_Job_BonusStart_GetCoinsFix_FixType->currentIndex(), 0);
        QCOMPARE(art.NumberBox_Job_BonusStart_GetCoinsFix_FixValue->value(), 0);

        // The editor's ART page gets those values, with its line "使用しない".
        for (int page = TForm_ConvertMachineConfig::P04; page <= TForm_ConvertMachineConfig::P11; ++page)
            click(w, w.NextButton[page]);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        click(w, w.Button_Page99_ReflectSetting);
        // The ART setting the editor received keeps the reset jobs and carries pgpNone as its
        // line.
        const TBonusPinSetting s = CollectMachineConfigFromEditor(*t.editor).BonusPinSetting[bsiART];
        QCOMPARE(s.UsePinIndex, int(pgpNone));
        QCOMPARE(s.CounterUp_SignalOn_UpCounterIndex, 0);
        QVERIFY(!s.Job_BonusEnd_ResetNowGames1st);
        QVERIFY(!s.Job_InBonus_CountUpNowGames1st);
    }

    void pinChoiceErrorsStay_data() {
        QTest::addColumn<QStringList>("pins");
        const QString none = QStringLiteral("使用しない");
        // Both rows are refused on page 03: no line chosen at all, and one line given to two
        // signal types.
        QTest::newRow("none at all") << QStringList{none, none, none};
        QTest::newRow("one line twice") << QStringList{"PIN4", "PIN4", none};
    }
    void pinChoiceErrorsStay() {
        QFETCH(QStringList, pins);
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        chooseFile(w, fixture("complete.mcnf"));
        for (QComboBox* c : w.PopupBox_BonusCounter_BonusType)
            c->setCurrentIndex(0);
        click(w, w.NextButton[TForm_ConvertMachineConfig::P02]);
        choosePins(w, pins);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        click(w, w.NextButton[TForm_ConvertMachineConfig::P03]);
        // One refusal message is consumed and the wizard stays on page 03.
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P03));
    }

    void damagedFileIsRefused() {
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        // A known name makes any change to the editor visible in the comparison.
        t.editor->Edit_MachineInfo_MachineName->setText(QStringLiteral("kept"));
        const TXMLMachineConfigSetting before = CollectMachineConfigFromEditor(*t.editor);
        // The one error message is answered OK. takeRequests then returns what was shown.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        chooseFile(w, fixture("damaged.mcnf"));
        const auto requests = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].type, int(mmdtError));
        // The expected text is built from the same read result and the path with native
        // separators.
        QCOMPARE(requests[0].text, PrevGenReadResultMessage(TPrevGenReadResult::NotIniText,
                                                            QDir::toNativeSeparators(fixture("damaged.mcnf"))));
        // The wizard stays on page 01 and the editor is untouched.
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P01));
        QCOMPARE(CollectMachineConfigFromEditor(*t.editor), before);
    }

    void cancelChangesNothing() {
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        t.editor->Edit_MachineInfo_MachineName->setText(QStringLiteral("kept"));
        const TXMLMachineConfigSetting before = CollectMachineConfigFromEditor(*t.editor);
        // A cancelled file dialog leaves the name empty and the next button off.
        click(w, w.NextButton[TForm_ConvertMachineConfig::P00]);
        // An empty answer acts as a cancelled file dialog.
        TFileDialogs::answerHook().setNextAnswer(QString());
        w.Button_Page01_Reference_SourceMachineConfigClick();
        QVERIFY(w.Edit_Page01_SourceMachineConfig_FileName->text().isEmpty());
        QVERIFY(!w.NextButton[TForm_ConvertMachineConfig::P01]->isEnabled());
        // Answers the refusal message shown when Next is pressed without a file.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        click(w, w.NextButton[TForm_ConvertMachineConfig::P01]); // refused: no file named
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P01));
        // A whole walk closed on the last page instead of "設定を反映する".
        TFileDialogs::answerHook().setNextAnswer(fixture("complete.mcnf"));
        w.Button_Page01_Reference_SourceMachineConfigClick();
        click(w, w.NextButton[TForm_ConvertMachineConfig::P01]);
        for (QComboBox* c : w.PopupBox_BonusCounter_BonusType)
            c->setCurrentIndex(0);
        click(w, w.NextButton[TForm_ConvertMachineConfig::P02]);
        choosePins(w, {"PIN4", "PIN3", "PIN7"});
        for (int page = TForm_ConvertMachineConfig::P03; page <= TForm_ConvertMachineConfig::P11; ++page)
            click(w, w.NextButton[page]);
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P99));
        // Closing on P99 without the reflect leaves the editor as it was.
        w.close();
        QCOMPARE(CollectMachineConfigFromEditor(*t.editor), before);
        // Showing it again starts over.
        w.show();
        // Showing the wizard again starts it at page 00.
        QCOMPARE(w.CurrentPage(), int(TForm_ConvertMachineConfig::P00));
    }

    void editorMenuOpensTheWizard() {
        TWizard t;
        t.wizard.close();
        // The menu action stays disabled until a wizard window is set.
        QVERIFY(!t.editor->Action_Convert_ShowMachineConfigConvert->isEnabled());
        t.editor->SetConvertMachineConfigWindow(&t.wizard);
        QVERIFY(t.editor->Action_Convert_ShowMachineConfigConvert->isEnabled());
        t.editor->Action_Convert_ShowMachineConfigConvert->trigger();
        QVERIFY(!t.wizard.isHidden());
        // The window is cleared because the wizard is destroyed before the editor, which would
        // otherwise keep a pointer to it.
        t.editor->SetConvertMachineConfigWindow(nullptr);
    }

    // With PC_SCREENSHOT_DIR set, saves every page as the user would see it.
    void screenshots() {
        const QString dir = qEnvironmentVariable("PC_SCREENSHOT_DIR");
        // Without the variable, the test is skipped and never fails.
        if (dir.isEmpty())
            QSKIP("PC_SCREENSHOT_DIR not set");
        TWizard t;
        TForm_ConvertMachineConfig& w = t.wizard;
        chooseFile(w, fixture("complete.mcnf"));
        choosePins(w, {"PIN4", "PIN3", "PIN7"});
        w.PopupBox_BonusCounter_BonusType[0]->setCurrentIndex(0);
        w.Switch_Expert_CountPayoutGames_UseSetting->setChecked(true);
        for (int page = 0; page < TForm_ConvertMachineConfig::PageCount; ++page) {
            w.TabControl_Main->setCurrentIndex(page);
            // On page 04, the BIG page's second add-timing entry is picked before the grab.
            if (page == TForm_ConvertMachineConfig::P04)
                w.PinPages[0].PopupBox_CounterAddTiming_Select->setCurrentIndex(1);
            QVERIFY(
                w.grab().save(QDir(dir).filePath(QStringLiteral("convert_%1.png").arg(page, 2, 10, QLatin1Char('0')))));
        }
    }
};

// The wizard and editor are widgets, so a full application object is needed.
QTEST_MAIN(TestConvertMachineConfig)
#include "test_convert_machine_config.moc"
