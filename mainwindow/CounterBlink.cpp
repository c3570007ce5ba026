/*
 * Advances a counter's blink state machine by one tick: it changes current, copies it into last,
 * and reports in a step record what the counter should draw.
 */
#include "mainwindow/CounterBlink.h"

namespace {

// The on or off phase of a blinking cycle, then the phase flips.
void BlinkPhase(TCounterBlinkMode& current, bool replayAtBlinkOn, TCounterBlinkStep& step) {
    if (current.NowBlinking) {
        step.PhaseState = citBlinkON;
        step.ReplayValue = replayAtBlinkOn;
    } else {
        step.PhaseState = citBlinkOFF;
    }
    current.NowBlinking = !current.NowBlinking;
}

void EndWhenCountedOut(TCounterBlinkMode& current, TCounterBlinkStep& step) {
    if (current.BlinkCount <= 0) {
        current.BlinkType = cbtNormal;
        step.EndToNormal = true;
    }
}

} // namespace

TCounterBlinkStep ExecuteCounterBlinkStep(TCounterBlinkMode& current, TCounterBlinkMode& last, bool replayAtBlinkOn) {
    TCounterBlinkStep step;
    // cbtInit only settles both records to normal; no phase is shown.
    if (current.BlinkType == cbtInit) {
        current.BlinkType = cbtNormal;
        last.BlinkType = cbtNormal;
        step.InitOnly = true;
        return step;
    }
    // A steady state already shown needs no new drawing.
    if (last.BlinkType == current.BlinkType && (current.BlinkType == cbtNormal || current.BlinkType == cbtAlwaysON))
        return step;

    switch (current.BlinkType) {
    case cbtNormal: step.PhaseState = citNormal; break;
    case cbtAlwaysON: step.PhaseState = citAlwaysON; break;
    case cbtAlwaysBlink: BlinkPhase(current, replayAtBlinkOn, step); break;
    case cbtBlinkCount:
        // The count drops on each off phase. For BlinkCount 2, NowBlinking false: off (count 1),
        // on, then off (count 0) ends to normal.
        if (!current.NowBlinking)
            --current.BlinkCount;
        BlinkPhase(current, replayAtBlinkOn, step);
        EndWhenCountedOut(current, step);
        break;
    case cbtOnCount:
        // Every step shows the on state; the count drops every other step.
        step.PhaseState = citBlinkON;
        if (!current.NowBlinking)
            --current.BlinkCount;
        current.NowBlinking = !current.NowBlinking;
        EndWhenCountedOut(current, step);
        break;
    case cbtInit: break;
    }
    // Copies the whole mode, count and phase flag included, so the next call's steady check sees
    // this step's result.
    last = current;
    step.Stepped = true;
    return step;
}
