/*
 * Drives the counter blink step ExecuteCounterBlinkStep through TBlinkTrace and checks what a
 * counter would show at each step: counted blinks, counted on time, endless blinking, always on,
 * the stop to normal, value replays and the reset. Each step hands current and last by reference,
 * and the lastFollowsCurrent slot shows the step copying current into last and moving the count
 * and phase there. The trace string holds one group of letters per step, so a whole sequence
 * compares as one string.
 */
#include "mainwindow/CounterBlink.h"

#include <QTest>

namespace {

// Follows a counter through steps; each shown state is one letter: N normal, A always on,
// B blink on, O blink off; "=" a step that drew nothing, "*" a replay of the value.
struct TBlinkTrace {
    TCounterBlinkMode current{};
    TCounterBlinkMode last{};
    TCounterImageType state = citNormal;
    QString trace;

    // Turns one step result into letters: an init step writes i and returns without the trailing
    // space; otherwise it writes a phase letter, * for a replay, N for the end to normal, or =
    // when nothing is drawn, then a space.
    void Step(bool replay = false) {
        const TCounterBlinkStep step = ExecuteCounterBlinkStep(current, last, replay);
        if (step.InitOnly) {
            state = citNormal;
            trace += u'i';
            return;
        }
        if (!step.PhaseState && !step.EndToNormal)
            trace += u'=';
        if (step.PhaseState)
            Show(*step.PhaseState);
        if (step.ReplayValue)
            trace += u'*';
        if (step.EndToNormal)
            Show(citNormal);
        trace += u' ';
    }
    // Sets a new mode and takes its first step at once, so a trace always begins with the letters
    // of the mode change.
    void Start(TCounterBlinkType type, int count, bool replay = false) {
        current = {type, count, true};
        Step(replay);
    }
    void Show(TCounterImageType s) {
        state = s;
        // Picks the letter by the state's enum value as an index into NABOP, so the letters rely
        // on citNormal, citAlwaysON, citBlinkON and citBlinkOFF being 0 to 3, with a fifth state
        // shown as P.
        trace += QStringLiteral("NABOP").at(int(s));
    }
};

} // namespace

class TestCounterBlink : public QObject {
    Q_OBJECT
private slots:
    void cycles_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("steps"); // timer steps after the start
        QTest::addColumn<QString>("trace");
        QTest::addColumn<int>("endState");
        // One on phase, then back to normal at the step that would be the first off phase.
        QTest::newRow("blink once") << int(cbtBlinkCount) << 1 << 2 << "B ON = " << int(citNormal);
        QTest::newRow("blink three times") << int(cbtBlinkCount) << 3 << 6 << "B O B O B ON = " << int(citNormal);
        // Lit for 2n - 1 steps.
        QTest::newRow("on for two") << int(cbtOnCount) << 2 << 4 << "B B B BN = " << int(citNormal);
        // Endless blinking never returns to normal, so the last state is the off phase after 3
        // steps.
        QTest::newRow("blink forever") << int(cbtAlwaysBlink) << 0 << 3 << "B O B O " << int(citBlinkOFF);
        QTest::newRow("always on draws once") << int(cbtAlwaysON) << 0 << 2 << "A = = " << int(citAlwaysON);
        QTest::newRow("normal after normal draws nothing") << int(cbtNormal) << 0 << 1 << "= = " << int(citNormal);
        // Count zero shows one B and returns to normal in the same step.
        QTest::newRow("count zero ends at once") << int(cbtBlinkCount) << 0 << 1 << "BN = " << int(citNormal);
    }
    void cycles() {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, steps);
        QFETCH(QString, trace);
        QFETCH(int, endState);
        TBlinkTrace t;
        t.Start(TCounterBlinkType(type), count);
        for (int i = 0; i < steps; ++i)
            t.Step();
        QCOMPARE(t.trace, trace);
        QCOMPARE(int(t.state), endState);
    }

    void normalStopsABlinkAtOnce() {
        TBlinkTrace t;
        t.Start(cbtAlwaysBlink, 0);
        t.Step();
        t.Start(cbtNormal, 0);
        QCOMPARE(t.trace, QStringLiteral("B O N "));
        QCOMPARE(t.state, citNormal);
        // Normal takes over last at once, so no blink step is left to run afterwards.
        QCOMPARE(t.last.BlinkType, cbtNormal);
    }

    void replaysOnlyInOnPhases() {
        TBlinkTrace t;
        t.Start(cbtAlwaysBlink, 0, true);
        t.Step(true);
        t.Step(true);
        // The replay flag is passed on every step but * appears only beside B, never beside O.
        QCOMPARE(t.trace, QStringLiteral("B* O B* "));
    }

    void initResetsWithoutDrawing() {
        TBlinkTrace t;
        t.Start(cbtAlwaysBlink, 0);
        t.Start(cbtInit, 0);
        // The init step writes no space, so the next step's letters follow i directly.
        QCOMPARE(t.trace, QStringLiteral("B i"));
        QCOMPARE(t.current.BlinkType, cbtNormal);
        QCOMPARE(t.last.BlinkType, cbtNormal);
        // The blink phase fields are not copied by the reset.
        QCOMPARE(t.last.NowBlinking, false);
        t.Step();
        QCOMPARE(t.trace, QStringLiteral("B i= "));
    }

    void lastFollowsCurrent() {
        TBlinkTrace t;
        t.Start(cbtBlinkCount, 2);
        QCOMPARE(t.last.BlinkType, cbtBlinkCount);
        QCOMPARE(t.last.BlinkCount, 2);
        QCOMPARE(t.last.NowBlinking, false);
        t.Step();
        // After one step the count in last has dropped from 2 to 1 and an on phase is recorded.
        QCOMPARE(t.last.BlinkCount, 1);
        QCOMPARE(t.last.NowBlinking, true);
    }
};

QTEST_MAIN(TestCounterBlink)
#include "test_counter_blink.moc"
