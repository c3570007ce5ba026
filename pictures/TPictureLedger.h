#pragma once

#include <QImage>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// What the pictures handed out to their holders take, owned by the pictures themselves: a picture
// is counted from its hand-over until its last copy goes, whoever holds it (an item, a table, a
// stand-in that shares it, an answer nobody took) and on whatever thread that copy goes. No path
// that holds a picture can forget to count it, and none can forget to give it back.
//
// Every picture counted keeps the ledger alive (a shared pointer), so one that outlives the queue
// (a table of pictures at the program's close) still has its ledger to give its bytes back to.
class TPictureLedger {
public:
    TPictureLedger() = default;
    TPictureLedger(const TPictureLedger&) = delete;
    TPictureLedger& operator=(const TPictureLedger&) = delete;

    // A picture over the very pixels of `picture` (nothing is copied), counted in `ledger` until
    // the last copy of it goes. A null picture stays null. Copies made of it later for other
    // pixels (a scaled copy, a write into it) are new pictures of their own, not counted.
    static QImage Counted(const std::shared_ptr<TPictureLedger>& ledger, QImage picture);

    // What the pictures counted hold now, in bytes.
    std::int64_t Held() const { return m_held.load(std::memory_order_acquire); }

    // Runs after a picture's bytes were given back, on the thread its last copy went on (any):
    // it must be quick and safe from any thread. Empty: nothing runs. Once this returns, the
    // earlier one is neither running nor runs again.
    void SetReleased(std::function<void()> released);

private:
    struct TCount;
    static void GiveBack(void* count);

    std::atomic<std::int64_t> m_held{0};
    std::mutex m_releasedMutex;
    std::function<void()> m_released;
};
