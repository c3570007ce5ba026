// The per-signal processing pages (BIG, REG, ART, OPT) and the games-count-add matrix: their
// reset values, what each page shows for its signal type, the separator's lock, and the matrix
// and the pages mirroring each other's switches, each change crossing once.
#include "modeleditor/ui/TFPMCE_GamesCountAddSetting.h"
#include "modeleditor/ui/TFPMCE_MachineInfoSetting.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_InBonus.h"
#include "tests/modeleditor/ui/MachineConfigEditorTestSupport.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QTabWidget>

using namespace mcetest;

namespace {
// The order gives the page index used throughout: 0 BIG, 1 REG, 2 ART, 3 OPT, matching the matrix
// rows from MatrixSignalKey.
const QStringList kSignalPages = {QStringLiteral("Setting_02_PinSignalProcessSetting_SignalBIG"),
                                  QStringLiteral("Setting_02_PinSignalProcessSetting_SignalREG"),
                                  QStringLiteral("Setting_02_PinSignalProcessSetting_SignalART"),
                                  QStringLiteral("Setting_02_PinSignalProcessSetting_BonusOPT")};
// Scope name under which control() looks up the games-count-add matrix switches.
const QString kMatrix = QStringLiteral("Setting_02_GamesCountAddSetting");

// Counts the state changes of every switch of the editor.
class TToggleCounter {
public:
    // Only checkboxes existing under root at construction are counted, and the box is the
    // connection's context, so a destroyed box stops counting.
    explicit TToggleCounter(QWidget* root) {
        for (QCheckBox* s : root->findChildren<QCheckBox*>())
            QObject::connect(s, &QCheckBox::toggled, s, [this, s] { ++m_counts[s]; });
    }
    // Sums the toggles of every switch; it is zero if nothing changed state.
    int total() const {
        int sum = 0;
        for (int n : m_counts)
            sum += n;
        return sum;
    }
    // A switch that never toggled, or lies outside root, reads 0 through QHash::value.
    int of(QCheckBox* s) const { return m_counts.value(s); }
    // Called between phases so each phase counts only its own changes.
    void clear() { m_counts.clear(); }

private:
    // Toggle count per switch, filled lazily by the connected lambdas.
    QHash<QCheckBox*, int> m_counts;
};
} // namespace

class TestMachineConfigEditorSignalPages : public QObject {
    Q_OBJECT
private slots:
    // Both editors are shared by every row of the data-driven defaults test. One keeps its
    // creation state; the other is scrambled and then reset with MachineConfigItemReset(false).
    void initTestCase() {
        m_fresh = newEditor();
        m_reset = newEditor();
        scramble(m_reset.get());
        m_reset->MachineConfigItemReset(false);
    }
    // Drops the editors explicitly while the test application is still alive.
    void cleanupTestCase() {
        m_fresh.reset();
        m_reset.reset();
    }

    // ---- Reset ------------------------------------------------------------------------------

    void everyPageTakesItsDefaults_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // The row tag is the scope's last underscore section plus the control name, e.g.
        // "SignalREG PopupBox_CounterAddTiming_Select" or "GamesCountAddSetting
        // Switch_Normal_GamesAdd_Games2nd".
        auto row = [](const QString& scope, const QString& name, const QString& value) {
            QTest::addRow("%s %s", qPrintable(scope.section(QLatin1Char('_'), -1)), qPrintable(name))
                << scope << name << value;
        };
        for (int p = 0; p < 4; ++p) {
            const QString page = kSignalPages[p];
            // The OPT page (p == 3) has no counter-add-timing judging controls and no coin or SIN
            // controls, so those rows are only added for the three real signals.
            const bool opt = p == 3;
            if (!opt) {
                row(page, "PopupBox_CounterAddTiming_Select", "0");
                row(page, "PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType", "0");
                // Six counters times two judging kinds gives 24 threshold-and-switch rows per
                // page.
                for (int n = 1; n <= 6; ++n) {
                    for (const char* key : {"CheckCoinCount", "CheckGamesCount"}) {
                        row(page, QStringLiteral("NumberBox_CounterAddTiming_%1_Counter%2_Threshold").arg(key).arg(n),
                            "0");
                        row(page, QStringLiteral("Switch_CounterAddTiming_%1_Counter%2_Enable").arg(key).arg(n), "off");
                    }
                }
                // Four blinks.
                row(page, "PopupBox_CounterAddTiming_CheckCoinCount_CounterBlinkCount", "3");
                // Popup values are item indices, so "3" is the fourth item.
                row(page, "PopupBox_CounterAddTiming_CheckGamesCount_CounterBlinkCount", "3");
                row(page, "PopupBox_Job_BonusStart_ShowCoinCountType", "0");
                row(page, "PopupBox_Job_BonusStart_GetCoinsFix_FixType", "0");
                row(page, "NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue", "0");
                row(page, "PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod", "0");
            }
            // Counters 1, 2, 3 and 4, blinking until the signal goes off.
            row(page, "PopupBox_CountAddTiming_SignalOn_AddCounter", QString::number(p));
            row(page, "PopupBox_CountAddTiming_SignalOn_CounterBlinkType", "0");
            row(page, "PopupBox_CountAddTiming_SignalOn_CounterBlinkCount", "3");
            row(page, "Switch_Job_BonusStart_DisabledSlumpGraphSeparator", "off");
            row(page, "Switch_Job_BonusStart_Games1st_CountReset", "off");
            // Games count 2 resets at bonus start and games count 1 at bonus end, the reverse of
            // each other.
            row(page, "Switch_Job_BonusStart_Games2nd_CountReset", "on");
            row(page, "Switch_Job_BonusStart_ShowGetCoinInBonus", "off");
            row(page, "Edit_Job_BonusStart_TotalCoinsChangeCaption_Default", "");
            row(page, "Switch_Job_BonusStart_ShowBonusGetCoinsCounter", "on");
            row(page, "Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption", "");
            row(page, "Switch_Job_InBonus_TotalGames_CountAdd", "off");
            row(page, "Switch_Job_InBonus_Games1st_CountAdd", "off");
            row(page, "Switch_Job_InBonus_Games2nd_CountAdd", "off");
            row(page, "Switch_Job_BonusEnd_Games1st_CountReset", "on");
            row(page, "Switch_Job_BonusEnd_Games2nd_CountReset", "off");
            row(page, "Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset", "off");
            row(page, "NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount", "1");
        }
        // The matrix shows the pages' values; normal play counts every game but games count 2.
        for (int s = 0; s < 4; ++s) {
            // Row s of the matrix belongs to kSignalPages[s], so these rows restate the page
            // defaults seen through the matrix.
            const QString key = MatrixSignalKey(s);
            row(kMatrix, QStringLiteral("Switch_JobStart_GamesReset_%1_Games1st").arg(key), "off");
            row(kMatrix, QStringLiteral("Switch_JobStart_GamesReset_%1_Games2nd").arg(key), "on");
            for (const char* column : {"TotalGames", "Games1st", "Games2nd"})
                row(kMatrix, QStringLiteral("Switch_InBonus_GamesAdd_%1_%2").arg(key, column), "off");
            row(kMatrix, QStringLiteral("Switch_JobEnd_GamesReset_%1_Games1st").arg(key), "on");
            row(kMatrix, QStringLiteral("Switch_JobEnd_GamesReset_%1_Games2nd").arg(key), "off");
            // Only the three real signals have a not-reached cell, matching the payout-count group
            // hidden on the OPT page.
            if (s < 3)
                row(kMatrix, QStringLiteral("Switch_JobEnd_GamesReset_PayoutCheck_%1_NotReached_NoReset").arg(key),
                    "off");
        }
        row(kMatrix, "Switch_Normal_GamesAdd_TotalGames", "on");
        row(kMatrix, "Switch_Normal_GamesAdd_Games1st", "on");
        // Games count 2 is the only normal-play switch off by default.
        row(kMatrix, "Switch_Normal_GamesAdd_Games2nd", "off");
    }
    void everyPageTakesItsDefaults() {
        QFETCH(QString, scope);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // After the window's own reset at creation, and after a reset of a window whose every
        // control had been changed.
        QWidget* fresh = control(m_fresh.get(), name, scope);
        QVERIFY2(fresh, qPrintable(QStringLiteral("no single control named ") + name));
        // valueText renders switches as on/off, popups and number boxes as numbers and edits as
        // their text.
        QCOMPARE(valueText(fresh), value);
        // The same default must come out of the scrambled-then-reset editor, so reset writes every
        // listed control.
        QCOMPARE(valueText(control(m_reset.get(), name, scope)), value);
    }

    // Puts the REG page into the locked state and onto a non-default timing tab, then checks that
    // reset undoes both.
    void resetReleasesTheSeparatorLockAndShowsTheSignalOnPage() {
        auto editor = newEditor();
        TFPMCE_PinSignalProcess* reg = editor->Setting_02_PinSignalProcessSetting_SignalREG;
        SetControlValue_Bool(
            reg->SettingSub_PinSignalProcess_Job_BonusStart->Switch_Job_BonusStart_DisabledSlumpGraphSeparator, true);
        // Choice 2 is the games-count tab, as theTimingPopupShowsOnlyItsPage shows.
        SetControlValue_Int(reg->SettingSub_PinSignalProcess_CounterAddTiming->PopupBox_CounterAddTiming_Select, 2);
        editor->MachineConfigItemReset(false);
        // Re-enabled switches prove the separator lock was released by reset, not only its switch
        // turned off.
        QVERIFY(reg->SettingSub_PinSignalProcess_Job_InBonus->Switch_Job_InBonus_Games1st_CountAdd->isEnabled());
        QVERIFY(
            reg->SettingSub_PinSignalProcess_Job_BonusStart->Switch_Job_BonusStart_Games1st_CountReset->isEnabled());
        auto* timing = reg->SettingSub_PinSignalProcess_CounterAddTiming;
        // Reset also returns the timing choice to the signal-on tab.
        QCOMPARE(timing->TabControl_CounterAddTiming->currentWidget(), timing->TabItem_CounterAddTiming_SignalOn);
    }

    // ---- What each page shows ---------------------------------------------------------------

    void eachPageIsThePageOfItsSignalType() {
        auto editor = newEditor();
        struct {
            TFPMCE_PinSignalProcess* page;
            QString title;
            QString suffix;
            // Whether the page shows the SIN processing method choice: BIG and REG do, ART does
            // not.
            bool sinRule;
        } const pages[] = {
            {editor->Setting_02_PinSignalProcessSetting_SignalBIG, "信号処理設定 - 信号種別１(主にBIGボーナス)",
             "(BIG)", true},
            {editor->Setting_02_PinSignalProcessSetting_SignalREG, "信号処理設定 - 信号種別２(主にREGボーナス)",
             "(REG)", true},
            {editor->Setting_02_PinSignalProcessSetting_SignalART, "信号処理設定 - 信号種別３(主にAT/ART)", "(ART)",
             false},
        };
        for (const auto& p : pages) {
            QCOMPARE(p.page->Label_FrameTitle_Caption->text(), p.title);
            // mid(9) drops the nine-character prefix shared by the three titles, so the info line
            // starts with the signal's name.
            QCOMPARE(p.page->Label_FrameTitle_Info->text(),
                     p.title.mid(9) + QStringLiteral("の信号を検知した際の動作設定を行う。"));
            auto* start = p.page->SettingSub_PinSignalProcess_Job_BonusStart;
            QCOMPARE(start->Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption->placeholderText(),
                     QStringLiteral("獲得枚数") + p.suffix);
            QCOMPARE(start->Edit_Job_BonusStart_TotalCoinsChangeCaption_Default->placeholderText(),
                     QStringLiteral("獲得枚数") + p.suffix);
            // Choosing the payout as the shown figure names it in the other prompt.
            start->PopupBox_Job_BonusStart_ShowCoinCountType->setCurrentIndex(1);
            QCOMPARE(start->Edit_Job_BonusStart_TotalCoinsChangeCaption_Default->placeholderText(),
                     QStringLiteral("払出枚数") + p.suffix);
            auto* end = p.page->SettingSub_PinSignalProcess_Job_BonusEnd;
            QCOMPARE(!end->PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod->isHidden(), p.sinRule);
            QCOMPARE(!end->Label_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod->isHidden(), p.sinRule);
            // The payout-count group itself stays visible on all three real signals.
            QVERIFY(!end->GroupBox_Job_BonusEnd_CheckPayoutCount->isHidden());
        }
        TFPMCE_PinSignalProcess_BonusOPT* opt = editor->Setting_02_PinSignalProcessSetting_BonusOPT;
        QCOMPARE(opt->Label_FrameTitle_Caption->text(),
                 QStringLiteral("信号処理設定 - 仮想信号設定(コイン払出ゲーム回数によるボーナス状態変化)"));
        auto* optStart = opt->SettingSub_PinSignalProcess_Job_BonusStart_OPT;
        QCOMPARE(optStart->Edit_Job_BonusStart_TotalCoinsChangeCaption_Default->placeholderText(),
                 QStringLiteral("獲得枚数(OPT)"));
        QCOMPARE(optStart->Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption->placeholderText(),
                 QStringLiteral("獲得枚数(OPT)"));
        // Neither the not-reached nor the SIN rule.
        QVERIFY(opt->SettingSub_PinSignalProcess_Job_BonusEnd->GroupBox_Job_BonusEnd_CheckPayoutCount->isHidden());
    }

    void theTimingPopupShowsOnlyItsPage() {
        auto editor = newEditor();
        // isVisible needs a shown window, so the window is shown and a page brought up before the
        // tab checks.
        editor->show();
        editor->ShowPageForTag(24);
        auto* timing =
            editor->Setting_02_PinSignalProcessSetting_SignalREG->SettingSub_PinSignalProcess_CounterAddTiming;
        // A value is set on the coin-count tab before switching away from it.
        SetControlValue_Int(timing->NumberBox_CounterAddTiming_CheckCoinCount_Counter_Threshold[2], 300);
        // Choice 2 shows the games-count tab alone; the other two tabs are hidden, not removed.
        SetControlValue_Int(timing->PopupBox_CounterAddTiming_Select, 2);
        QVERIFY(timing->TabItem_CounterAddTiming_CheckGamesCount->isVisible());
        QVERIFY(!timing->TabItem_CounterAddTiming_CheckCoinCount->isVisible());
        QVERIFY(!timing->TabItem_CounterAddTiming_SignalOn->isVisible());
        // The page not shown keeps its value.
        QCOMPARE(timing->NumberBox_CounterAddTiming_CheckCoinCount_Counter_Threshold[2]->value(), 300);
        // Going through setCurrentIndex shows that the popup's own signal, not only the value
        // setter, switches tabs.
        timing->PopupBox_CounterAddTiming_Select->setCurrentIndex(1);
        QVERIFY(timing->TabItem_CounterAddTiming_CheckCoinCount->isVisible());
    }

    void theJudgingPagesShowTheCounters() {
        auto editor = newEditor();
        auto* counters = editor->Setting_01_MachineInfo->SettingSub_BonusCounter;
        // keyClicks types into the counter-5 caption so the edit's change handling runs as for a
        // user.
        QTest::keyClicks(counters->Edit_Bonus_BonusCounter_CaptionText[4], QStringLiteral("Z"));
        // The BonusType label checked below reflects this content type index.
        SetControlValue_Int(counters->PopupBox_Bonus_BonusCounter_ContentTypeIndex[4], 10);
        // Both pages show the same labels, so counter changes reach every judging page, not just
        // one.
        for (TFPMCE_PinSignalProcess* page : {editor->Setting_02_PinSignalProcessSetting_SignalBIG,
                                              editor->Setting_02_PinSignalProcessSetting_SignalART}) {
            auto* timing = page->SettingSub_PinSignalProcess_CounterAddTiming;
            QCOMPARE(timing->Label_CounterAddTiming_CheckCoinCount_Counter_CounterName[4]->text(),
                     QStringLiteral("ボーナス５Z"));
            QCOMPARE(timing->Label_CounterAddTiming_CheckGamesCount_Counter_BonusType[4]->text(),
                     QStringLiteral("ＳＩＮ"));
            // Counter 1 was not touched and keeps its plain name.
            QCOMPARE(timing->Label_CounterAddTiming_CheckGamesCount_Counter_CounterName[0]->text(),
                     QStringLiteral("ボーナス１"));
        }
        // The items of the choices.
        auto* timing =
            editor->Setting_02_PinSignalProcessSetting_SignalBIG->SettingSub_PinSignalProcess_CounterAddTiming;
        // Popup items are 0-based: item 8 is nine blinks, consistent with index 3 meaning four
        // blinks.
        QCOMPARE(timing->PopupBox_CountAddTiming_SignalOn_CounterBlinkCount->itemText(8), QStringLiteral("９回点滅"));
        QCOMPARE(timing->PopupBox_CountAddTiming_SignalOn_AddCounter->itemText(5),
                 QStringLiteral("ボーナスカウンタ６"));
    }

    // ---- The separator's lock ---------------------------------------------------------------

    void theSeparatorLocksFourSwitches() {
        auto editor = newEditor();
        TFPMCE_PinSignalProcess* reg = editor->Setting_02_PinSignalProcessSetting_SignalREG;
        TFPMCE_Sub_GamesCountAdd* matrix = editor->Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd;
        auto* start = reg->SettingSub_PinSignalProcess_Job_BonusStart;
        auto* inBonus = reg->SettingSub_PinSignalProcess_Job_InBonus;
        auto* end = reg->SettingSub_PinSignalProcess_Job_BonusEnd;
        // Games1st reset is turned on before locking; after the lock it reads off, so the lock
        // forces values, not just disables.
        SetControlValue_Bool(start->Switch_Job_BonusStart_Games1st_CountReset, true);
        start->Switch_Job_BonusStart_DisabledSlumpGraphSeparator->click();

        QCheckBox* locked[] = {
            start->Switch_Job_BonusStart_Games1st_CountReset, inBonus->Switch_Job_InBonus_TotalGames_CountAdd,
            inBonus->Switch_Job_InBonus_Games1st_CountAdd, end->Switch_Job_BonusEnd_Games1st_CountReset};
        // The forced values of the four locked switches, in the order of the array above.
        const bool values[] = {false, true, true, false};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!locked[i]->isEnabled());
            QCOMPARE(locked[i]->isChecked(), values[i]);
        }
        // The matrix shows the same and stays enabled.
        QVERIFY(!matrix->Switch_JobStart_GamesReset[1][0]->isChecked());
        QVERIFY(matrix->Switch_InBonus_GamesAdd[1][0]->isChecked());
        QVERIFY(matrix->Switch_InBonus_GamesAdd[1][1]->isChecked());
        QVERIFY(!matrix->Switch_JobEnd_GamesReset[1][0]->isChecked());
        // The lock disables only the page controls; the matrix cell stays editable.
        QVERIFY(matrix->Switch_InBonus_GamesAdd[1][1]->isEnabled());
        // Other switches are not locked; the other pages are untouched.
        QVERIFY(inBonus->Switch_Job_InBonus_Games2nd_CountAdd->isEnabled());
        // The BIG page, another signal, keeps its default off.
        QVERIFY(!editor->Setting_02_PinSignalProcessSetting_SignalBIG->SettingSub_PinSignalProcess_Job_InBonus
                     ->Switch_Job_InBonus_Games1st_CountAdd->isChecked());
        // The matrix changes a locked switch all the same.
        matrix->Switch_InBonus_GamesAdd[1][1]->click();
        QVERIFY(!inBonus->Switch_Job_InBonus_Games1st_CountAdd->isChecked());

        // Off again: enabled, values kept.
        start->Switch_Job_BonusStart_DisabledSlumpGraphSeparator->click();
        for (QCheckBox* s : locked)
            QVERIFY(s->isEnabled());
        QVERIFY(inBonus->Switch_Job_InBonus_TotalGames_CountAdd->isChecked());
        QVERIFY(!inBonus->Switch_Job_InBonus_Games1st_CountAdd->isChecked());
    }

    void theOptPageHasTheLockToo() {
        auto editor = newEditor();
        TFPMCE_PinSignalProcess_BonusOPT* opt = editor->Setting_02_PinSignalProcessSetting_BonusOPT;
        SetControlValue_Bool(
            opt->SettingSub_PinSignalProcess_Job_BonusStart_OPT->Switch_Job_BonusStart_DisabledSlumpGraphSeparator,
            true);
        QVERIFY(!opt->SettingSub_PinSignalProcess_Job_InBonus->Switch_Job_InBonus_TotalGames_CountAdd->isEnabled());
        // OPT is matrix row 3; its in-bonus Games1st cell shows the value forced by the lock.
        QVERIFY(editor->Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd->Switch_InBonus_GamesAdd[3][1]
                    ->isChecked());
    }

    // ---- Matrix and pages -------------------------------------------------------------------

    // Every matrix cell and its page switch: a click on either side changes the other, and each
    // change crosses once: exactly the two switches change state, nothing else does.
    void matrixAndPagesMirrorEachOther_data() {
        QTest::addColumn<QString>("cell");
        // Index into kSignalPages, also the matrix row of the cell.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("twin");
        const struct {
            const char* cell;
            const char* twin;
        } columns[] = {
            {"Switch_JobStart_GamesReset_%1_Games1st", "Switch_Job_BonusStart_Games1st_CountReset"},
            {"Switch_JobStart_GamesReset_%1_Games2nd", "Switch_Job_BonusStart_Games2nd_CountReset"},
            {"Switch_InBonus_GamesAdd_%1_TotalGames", "Switch_Job_InBonus_TotalGames_CountAdd"},
            {"Switch_InBonus_GamesAdd_%1_Games1st", "Switch_Job_InBonus_Games1st_CountAdd"},
            {"Switch_InBonus_GamesAdd_%1_Games2nd", "Switch_Job_InBonus_Games2nd_CountAdd"},
            {"Switch_JobEnd_GamesReset_%1_Games1st", "Switch_Job_BonusEnd_Games1st_CountReset"},
            {"Switch_JobEnd_GamesReset_%1_Games2nd", "Switch_Job_BonusEnd_Games2nd_CountReset"},
            {"Switch_JobEnd_GamesReset_PayoutCheck_%1_NotReached_NoReset",
             "Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset"},
        };
        for (int s = 0; s < 4; ++s)
            for (const auto& c : columns) {
                // OPT has no not-reached cell, so 4 rows times 8 columns gives 31 test rows.
                if (s == 3 && QByteArray(c.twin).contains("NotReached"))
                    continue; // no OPT cell
                const QString cell = QString::fromLatin1(c.cell).arg(MatrixSignalKey(s));
                QTest::newRow(qPrintable(cell)) << cell << s << QString::fromLatin1(c.twin);
            }
    }
    void matrixAndPagesMirrorEachOther() {
        QFETCH(QString, cell);
        QFETCH(int, page);
        QFETCH(QString, twin);
        auto editor = newEditor();
        // qobject_cast yields null if the named control is missing or not a checkbox, caught by
        // the check below.
        auto* matrixSwitch = qobject_cast<QCheckBox*>(control(editor.get(), cell, kMatrix));
        auto* pageSwitch = qobject_cast<QCheckBox*>(control(editor.get(), twin, kSignalPages[page]));
        QVERIFY(matrixSwitch && pageSwitch);
        const bool before = pageSwitch->isChecked();
        // Precondition: the two sides agree before anything is clicked.
        QCOMPARE(matrixSwitch->isChecked(), before);
        // Created after the lookups and before any click, so only the clicks below are counted.
        TToggleCounter toggles(editor.get());

        matrixSwitch->click();
        QCOMPARE(pageSwitch->isChecked(), !before);
        QCOMPARE(toggles.of(matrixSwitch), 1);
        QCOMPARE(toggles.of(pageSwitch), 1);
        // Exactly two toggles means the change crossed once and did not echo back or touch another
        // switch.
        QCOMPARE(toggles.total(), 2);

        toggles.clear();
        pageSwitch->click();
        // The page click flips the matrix back to the starting value.
        QCOMPARE(matrixSwitch->isChecked(), before);
        QCOMPARE(toggles.total(), 2);

        // Through the control-value setter (loading, resetting): one handler call, one crossing.
        toggles.clear();
        // After the two clicks the page is back at before, so setting !before is a real change
        // that must cross.
        SetControlValue_Bool(pageSwitch, !before);
        QCOMPARE(matrixSwitch->isChecked(), !before);
        QCOMPARE(toggles.total(), 2);
    }

    // A change in one matrix row must not rewrite other rows from stale values.
    void aMatrixChangeKeepsTheOtherRows() {
        auto editor = newEditor();
        TFPMCE_Sub_GamesCountAdd* matrix = editor->Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd;
        auto* optStart =
            editor->Setting_02_PinSignalProcessSetting_BonusOPT->SettingSub_PinSignalProcess_Job_BonusStart_OPT;
        // OPT's start Games2nd reset defaults on; this click turns it off and the matrix follows.
        optStart->Switch_Job_BonusStart_Games2nd_CountReset->click();
        QVERIFY(!matrix->Switch_JobStart_GamesReset[3][1]->isChecked());
        // Changing BIG's row must leave OPT's cleared cell cleared and still reach BIG's page
        // switch.
        matrix->Switch_JobStart_GamesReset[0][0]->click();
        QVERIFY(!optStart->Switch_Job_BonusStart_Games2nd_CountReset->isChecked());
        QVERIFY(editor->Setting_02_PinSignalProcessSetting_SignalBIG->SettingSub_PinSignalProcess_Job_BonusStart
                    ->Switch_Job_BonusStart_Games1st_CountReset->isChecked());
        // The fixed normal-play switches.
        QVERIFY(!matrix->Switch_Normal_GamesAdd_TotalGames->isEnabled());
        QVERIFY(!matrix->Switch_Normal_GamesAdd_Games1st->isEnabled());
        QVERIFY(matrix->Switch_Normal_GamesAdd_Games2nd->isEnabled());
    }

    // A page switch set with the matrix group out of step in two cells at once (signals blocked,
    // as nothing in the editor does) still ends with the matrix showing the page.
    void aRowPushedAtOnceArrivesWhole() {
        auto editor = newEditor();
        TFPMCE_PinSignalProcess* art = editor->Setting_02_PinSignalProcessSetting_SignalART;
        TFPMCE_Sub_GamesCountAdd* matrix = editor->Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd;
        auto* inBonus = art->SettingSub_PinSignalProcess_Job_InBonus;
        // Passing false sets the two page switches without the matrix learning of it, leaving the
        // matrix two cells behind.
        SetControlValueEx_Bool(inBonus->Switch_Job_InBonus_TotalGames_CountAdd, true, false);
        SetControlValueEx_Bool(inBonus->Switch_Job_InBonus_Games1st_CountAdd, true, false);
        // This one normal set must bring the whole ART row into line, the two stale cells
        // included.
        SetControlValue_Bool(inBonus->Switch_Job_InBonus_Games2nd_CountAdd, true);
        for (int c = 0; c < 3; ++c)
            QVERIFY(matrix->Switch_InBonus_GamesAdd[2][std::size_t(c)]->isChecked());
        // Bringing the row into line must not reset the two page switches set quietly above.
        QVERIFY(inBonus->Switch_Job_InBonus_TotalGames_CountAdd->isChecked());
        QVERIFY(inBonus->Switch_Job_InBonus_Games1st_CountAdd->isChecked());
    }

private:
    // Fixtures built in initTestCase and read only by everyPageTakesItsDefaults.
    std::unique_ptr<TForm_MachineConfigEditor> m_fresh;
    std::unique_ptr<TForm_MachineConfigEditor> m_reset;
};

QTEST_MAIN(TestMachineConfigEditorSignalPages)
#include "test_machine_config_editor_signal_pages.moc"
