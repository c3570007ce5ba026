// Heap stretches in huge pages: while one lasts the heap grows by its pad at once; when it ends
// what was freed meanwhile goes back to the system, even below a block still held.
#include "core/THeapStretch.h"

#include <QFile>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr std::size_t kStretch = std::size_t(64) << 20;
// Blocks the allocator takes from the heap, not from mappings of their own.
constexpr std::size_t kSmallBlock = std::size_t(64) << 10;

// The process's resident memory, in bytes.
qint64 Resident() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

// A block seen to be used, so that the compiler keeps it.
void* Take(std::size_t bytes) {
    void* block = std::malloc(bytes);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}
} // namespace

class TestHeapStretch : public QObject {
    Q_OBJECT
private slots:
    void init() {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("glibc's own allocator only");
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        QSKIP("glibc's own allocator only");
#endif
#endif
    }

#if defined(__GLIBC__)
    // Start-up fills the stretch with small blocks and frees most of them while a few stay: the
    // freed pages go back when it ends.
    void whatWasFreedGoesBackWhenItEnds() {
        const qint64 before = Resident();
        std::vector<void*> kept;
        {
            THeapStretch stretch(kStretch);
            std::vector<void*> blocks;
            for (std::size_t filled = 0; filled < kStretch * 3 / 4; filled += kSmallBlock) {
                blocks.push_back(Take(kSmallBlock));
                std::memset(blocks.back(), 1, kSmallBlock);
                // Every hundredth stays, spread over the heap.
                if (blocks.size() % 100 == 0)
                    kept.push_back(std::exchange(blocks.back(), nullptr));
            }
            QVERIFY(Resident() >= before + qint64(kStretch / 2));
            for (void* block : blocks)
                std::free(block);
        }
        QVERIFY2(Resident() < before + (qint64(16) << 20),
                 qPrintable(QStringLiteral("%1 MB more").arg((Resident() - before) >> 20)));
        for (void* block : kept)
            std::free(block);
    }

#endif
};

QTEST_GUILESS_MAIN(TestHeapStretch)
#include "test_heap_stretch.moc"
