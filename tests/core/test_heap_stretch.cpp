// Heap stretches in huge pages: while one for large blocks lasts, blocks of hundreds of megabytes
// come from the heap; when it ends they are mapped on their own again and what was freed
// meanwhile goes back to the system, even below a block still held.
#include "core/THeapStretch.h"

#include <QFile>
#include <QTest>

#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr std::size_t kLarge = std::size_t(96) << 20;

// The process's resident memory, in bytes.
qint64 Resident() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

#if defined(__GLIBC__)
// What the allocator holds in blocks mapped on their own.
qint64 MappedBlocks() { return qint64(mallinfo2().hblkhd); }
#endif

#if defined(__GLIBC__)
// A block larger than all the heap holds free: from the heap it can only come by growing it.
std::size_t PastTheFreeHeap() { return mallinfo2().fordblks + kLarge; }
#endif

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
    void largeBlocksComeFromTheHeapWhileAStretchLasts() {
        const qint64 mapped = MappedBlocks();
        {
            THeapStretch stretch(kLarge + (std::size_t(8) << 20), true);
            void* block = Take(PastTheFreeHeap());
            QVERIFY(block);
            QCOMPARE(MappedBlocks(), mapped);
            std::free(block);
        }
        void* block = Take(PastTheFreeHeap());
        QVERIFY(block);
        QVERIFY(MappedBlocks() >= mapped + qint64(kLarge));
        std::free(block);
    }

    // A decoder frees its buffers while the picture it made, allocated after them, stays: the
    // buffers' pages still go back.
    void whatWasFreedGoesBackWhenItEnds() {
        const qint64 before = Resident();
        void* kept = nullptr;
        {
            THeapStretch stretch(kLarge + (std::size_t(8) << 20), true);
            void* buffers = Take(kLarge);
            QVERIFY(buffers);
            std::memset(buffers, 1, kLarge);
            kept = Take(1 << 20);
            std::memset(kept, 2, 1 << 20);
            QVERIFY(Resident() >= before + qint64(kLarge));
            std::free(buffers);
        }
        QVERIFY2(Resident() < before + (qint64(16) << 20),
                 qPrintable(QStringLiteral("%1 MB more").arg((Resident() - before) >> 20)));
        std::free(kept);
    }

    // Start-up's stretch and a picture's overlap: blocks are mapped on their own again only once
    // the last stretch for large blocks ends, whichever ends first.
    void overlappingStretchesEachEndAsTheyBegan() {
        const qint64 mapped = MappedBlocks();
        THeapStretch startup(std::size_t(4) << 20, false);
        {
            THeapStretch first(kLarge + (std::size_t(8) << 20), true);
            THeapStretch second(std::size_t(8) << 20, true);
            first.End();
            void* block = Take(PastTheFreeHeap());
            QCOMPARE(MappedBlocks(), mapped);
            std::free(block);
        }
        void* block = Take(PastTheFreeHeap());
        QVERIFY(MappedBlocks() >= mapped + qint64(kLarge));
        std::free(block);
        startup.End();
    }
#endif
};

QTEST_GUILESS_MAIN(TestHeapStretch)
#include "test_heap_stretch.moc"
