#pragma once

#include <functional>
#include <memory>

class IProgramCloseNotice;
class IStartupSplash;

// Progress shown while the windows are created at start-up and destroyed at shutdown. A window
// steps the start-up progress in its constructor, where events must not run (they would reach
// windows half built, and polish every hidden window built so far at each step): the program
// lets pending events run between two windows instead (LetStartupProgressShow), so the splash
// shows the count and timers of windows created earlier go on meanwhile. The shutdown steps let
// pending events run themselves.

// How ShowSplash creates the splash. Without a factory there is no splash to show.
void SetSplashFactory(std::function<std::unique_ptr<IStartupSplash>()> factory);
// Creates the splash when there is none, sets the count to 0 and shows it.
void ShowSplash();
// With a splash: count + 1 onto the splash, shown at the next LetStartupProgressShow. Without
// one: nothing.
void StepStartupProgress();
// With a splash: lets pending events run (the splash repaints, timers run). Call it outside any
// window's constructor.
void LetStartupProgressShow();
// Closes and deletes the splash; later steps do nothing.
void CloseSplash();
bool SplashExists();
int StartupProgressCount();

// Registers the shutdown notice (nullptr unregisters). Not owned.
void SetProgramCloseNotice(IProgramCloseNotice* notice);
// With a notice: its progress + 1. Without one: nothing.
void StepProgramCloseProgress();
