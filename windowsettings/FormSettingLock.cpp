/*
 * Provides one process-wide recursive mutex made on first use, a per-thread count of how deeply
 * the guard holds it, and a flag for the span between Initialize and Finalize, neither of which
 * frees the lock.
 */
#include "windowsettings/FormSettingLock.h"

#include <QRecursiveMutex>

#include <atomic>

namespace {
std::atomic<bool> g_initialized{false};
thread_local int t_depth = 0;
} // namespace

void FormSettingFunctions_Initialize() {
    FormSettingLock(); // brought into being now rather than at the first document call
    g_initialized = true;
}

void FormSettingFunctions_Finalize() { g_initialized = false; }

bool FormSettingFunctionsInitialized() { return g_initialized; }

QRecursiveMutex& FormSettingLock() {
    static QRecursiveMutex lock;
    return lock;
}

int FormSettingLockDepth() { return t_depth; }

TFormSettingLockGuard::TFormSettingLockGuard() {
    FormSettingLock().lock();
    ++t_depth;
}

TFormSettingLockGuard::~TFormSettingLockGuard() {
    --t_depth;
    FormSettingLock().unlock();
}
