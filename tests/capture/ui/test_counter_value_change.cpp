// The manual counter correction: nothing changes without the right code and a Yes; a change reaches
// every counter through the engine.
#include "capture/ui/TForm_ExSetting_CounterValueChange.h"
#include "core/CaptureRecords.h"

#include "core/CaptureState.h"
#include "core/ui/TDialog_MyDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {
// Each test builds its own rig, and the dialog answer hook is reset at both construction and
// destruction, so a queued Yes/No can never leak into the next test.
struct TRig {
    TEngineHarness h;
    // Members are initialised in declaration order, so the harness must stay declared above the
    // window, which is built from its engine.
    TForm_ExSetting_CounterValueChange window{*h.engine};
    TRig() {
        TDialog_MyDialog::answerHook().reset();
        h.apply(MakeTestMachineConfig());
        // Judging by the other tests' coin totals, games(n, in, out) plays n games and game(in,
        // out) plays one. The Pin3 lamp is held on only across the two paying games.
        h.play.games(6, 3, 0).lampOn(PinBit::Pin3).games(2, 3, 15).lampOff(PinBit::Pin3).games(2, 3, 0);
        h.feed();
        // Showing the window is what loads the live status values and draws a new check code, so
        // it has to come after the play has been fed.
        window.show();
    }
    ~TRig() { TDialog_MyDialog::answerHook().reset(); }
};
} // namespace

class TestCounterValueChange : public QObject {
    Q_OBJECT
private slots:
    void showLoadsTheLiveValues() {
        TRig r;
        QCOMPARE(r.window.Edit_GamesAllStart->text(), QString::number(NowGamesStatus.Total_AllStartGames));
        QCOMPARE(r.window.NumberBox_GamesTotal->value(), NowGamesStatus.Total_TotalGames);
        // The scripted play leaves the first bonus counter at 1.
        QCOMPARE(r.window.NumberBox_Bonus[0]->value(), 1);
        // The games boxes accept at most the all-starts count, which itself cannot be changed.
        QCOMPARE(r.window.NumberBox_Games1st->maximum(), NowGamesStatus.Total_AllStartGames);
        // QSpinBox clamps setValue to its range, so 100000 lands on the all-starts total.
        r.window.NumberBox_Games1st->setValue(100000);
        QCOMPARE(r.window.NumberBox_Games1st->value(), NowGamesStatus.Total_AllStartGames);
        QVERIFY(r.window.Edit_GamesAllStart->isReadOnly());
        // The check code is a random four-digit number, and the label embeds that same number.
        QVERIFY(r.window.ChangeCheckPass >= 1000 && r.window.ChangeCheckPass <= 9999);
        QCOMPARE(r.window.Label_CheckCode->text(), QStringLiteral("確認CODE:%1").arg(r.window.ChangeCheckPass));
    }

    // codeOffset is added to the shown code. typeText replaces the code with letters. answer is
    // queued for the confirmation dialog.
    void theCodePath_data() {
        QTest::addColumn<int>("codeOffset"); // 0: the code shown
        QTest::addColumn<bool>("typeText");
        QTest::addColumn<int>("answer"); // -1: no dialog expected
        QTest::addColumn<bool>("changed");
        QTest::newRow("right code, Yes") << 0 << false << int(mrYes) << true;
        QTest::newRow("right code, No") << 0 << false << int(mrNo) << false;
        QTest::newRow("wrong code") << 1 << false << -1 << false;
        QTest::newRow("not a number") << 0 << true << -1 << false;
    }
    void theCodePath() {
        QFETCH(int, codeOffset);
        QFETCH(bool, typeText);
        QFETCH(int, answer);
        QFETCH(bool, changed);
        TRig r;
        const int before = NowBonusStatus.BonusCount[0];
        const int gamesBefore = NowGamesStatus.NowGames_Games1st;
        // The shown code is kept because a change is expected to draw a new one.
        const int code = r.window.ChangeCheckPass;
        r.window.NumberBox_Bonus[0]->setValue(42);
        r.window.NumberBox_Games1st->setValue(3);
        // An offset of 1 always gives a wrong code, because only the shown code is accepted.
        r.window.Edit_CheckCode->setText(typeText ? QStringLiteral("abcd") : QString::number(code + codeOffset));
        if (answer >= 0)
            TDialog_MyDialog::answerHook().setNextAnswer(answer);
        // Clearing the recorded counter pushes means afterwards the list holds only what this
        // change sent, and it stays empty when the change is refused.
        r.h.display.counterInt.clear();
        QCOMPARE(r.window.ChangeValueExecute(), changed);
        // For the rows that queue an answer, zero left pending proves the dialog opened and took
        // it.
        QCOMPARE(TDialog_MyDialog::answerHook().pendingAnswers(), 0);
        QCOMPARE(NowBonusStatus.BonusCount[0], changed ? 42 : before);
        QCOMPARE(NowGamesStatus.NowGames_Games1st, changed ? 3 : gamesBefore);
        // The code field is emptied in every case except after a No, where the typed code stays.
        QCOMPARE(r.window.Edit_CheckCode->text(), QString(answer == mrNo ? QString::number(code) : QString()));
        if (changed) {
            // Every counter follows.
            QCOMPARE(r.h.display.counterInt.value(TCounterId::Counter_Games_NowGames1st), 3);
            QCOMPARE(r.h.display.counterInt.value(TCounterId::Counter_Bonus_Bonus1_Value), 42);
            // A fresh code; the old one no longer works.
            r.window.Edit_CheckCode->setText(QString::number(code));
            // A new code may by chance equal the old one, so the refusal is only asserted when the
            // two differ.
            if (r.window.ChangeCheckPass != code)
                QVERIFY(!r.window.ChangeValueExecute());
        } else {
            QVERIFY(r.h.display.counterInt.isEmpty());
            // The code shown stays until the next show or change.
            QCOMPARE(r.window.ChangeCheckPass, code);
        }
    }

    void lookAtIt() {
        TRig r;
        // Waits for the window to be exposed so the screenshot shows a painted window.
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        SaveScreenshot(&r.window, QStringLiteral("counter_value_change"));
    }
};

QTEST_MAIN(TestCounterValueChange)
#include "test_counter_value_change.moc"
