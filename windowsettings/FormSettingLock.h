#pragma once

#include <utility>

class QRecursiveMutex;

// The one lock held around every read or write of a window-setting document, so that the
// archive writer, the loader, the backups and the windows never work on a document at the
// same time. Re-entrant: a document reader may run code (a settings window's apply step) that
// takes it again on the same thread.
//
// The lock is a process-wide object that outlives every window. Initialize and Finalize mark
// the span in which the program expects document calls (from the main window's creation to
// its destruction); a call outside it, such as a window destroyed after the main window, still
// finds a working lock instead of a freed one.
void FormSettingFunctions_Initialize();
void FormSettingFunctions_Finalize();
// Between Initialize and Finalize.
bool FormSettingFunctionsInitialized();

QRecursiveMutex& FormSettingLock();
// Whether the calling thread holds the lock (how often it has taken it).
int FormSettingLockDepth();

// Holds the lock for its lifetime. Each caller keeps one around exactly one document call and
// nothing else, so that no other lock is ever taken while it is held.
class TFormSettingLockGuard {
public:
    TFormSettingLockGuard();
    ~TFormSettingLockGuard();
    TFormSettingLockGuard(const TFormSettingLockGuard&) = delete;
    TFormSettingLockGuard& operator=(const TFormSettingLockGuard&) = delete;
};

// Runs one document call under the lock and returns its result.
template <typename Call> decltype(auto) WithFormSettingLock(Call&& call) {
    const TFormSettingLockGuard guard;
    return std::forward<Call>(call)();
}
