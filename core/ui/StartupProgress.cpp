/*
 * Keeps the splash, its step count and the shutdown notice in one function-local static that every
 * function here works on. ShowSplash makes the splash through the factory and resets the count.
 * StepStartupProgress only raises the count, and LetStartupProgressShow and
 * StepProgramCloseProgress let pending events run.
 */
#include "core/ui/StartupProgress.h"

#include "core/ui/IProgramCloseNotice.h"
#include "core/ui/IStartupSplash.h"

#include <QCoreApplication>

namespace {
struct ProgressState {
    std::function<std::unique_ptr<IStartupSplash>()> factory;
    // Deleted by CloseSplash only: a splash left over at exit is not deleted after the
    // application object has gone.
    IStartupSplash* splash = nullptr;
    int count = 0;
    IProgramCloseNotice* notice = nullptr;
};

// Built on the first call, so the state exists whichever function runs first, even before the
// application object.
ProgressState& state() {
    static ProgressState s;
    return s;
}

void processPendingEvents() {
    // Without an application object, for example before it is created or after it has gone, no
    // events are pumped.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
} // namespace

void SetSplashFactory(std::function<std::unique_ptr<IStartupSplash>()> factory) {
    state().factory = std::move(factory);
}

void ShowSplash() {
    ProgressState& s = state();
    if (!s.splash && s.factory)
        s.splash = s.factory().release();
    s.count = 0;
    if (s.splash) {
        s.splash->setStartupProgress(0);
        s.splash->showSplash();
    }
    processPendingEvents();
}

void StepStartupProgress() {
    ProgressState& s = state();
    if (!s.splash)
        return;
    // Counting starts from ShowSplash's 0, so three steps show 3.
    ++s.count;
    s.splash->setStartupProgress(s.count);
}

void LetStartupProgressShow() {
    if (state().splash)
        processPendingEvents();
}

void CloseSplash() {
    ProgressState& s = state();
    delete std::exchange(s.splash, nullptr);
}

bool SplashExists() { return state().splash != nullptr; }
int StartupProgressCount() { return state().count; }

void SetProgramCloseNotice(IProgramCloseNotice* notice) { state().notice = notice; }

void StepProgramCloseProgress() {
    ProgressState& s = state();
    if (!s.notice)
        return;
    s.notice->stepProgramCloseProgress();
    processPendingEvents();
}
