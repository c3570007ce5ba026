#pragma once

#include <functional>
#include <memory>

class IProgramCloseNotice;
class IStartupSplash;

// Progress shown while the windows are created at start-up and destroyed at shutdown. Each
// step lets pending events run, so timers of windows created earlier go on meanwhile.

// How ShowSplash creates the splash. Without a factory there is no splash to show.
void SetSplashFactory(std::function<std::unique_ptr<IStartupSplash>()> factory);
// Creates the splash when there is none, sets the count to 0 and shows it.
void ShowSplash();
// With a splash: count + 1 onto the splash. Without one: nothing.
void StepStartupProgress();
// Closes and deletes the splash; later steps do nothing.
void CloseSplash();
bool SplashExists();
int StartupProgressCount();

// Registers the shutdown notice (nullptr unregisters). Not owned.
void SetProgramCloseNotice(IProgramCloseNotice* notice);
// With a notice: its progress + 1. Without one: nothing.
void StepProgramCloseProgress();
