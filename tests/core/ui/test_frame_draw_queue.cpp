// Drawing that waits for the next frame: the event loop draws what was queued, never sooner than
// a frame after the previous frame, in the order of queueing, and skips a part that is gone.
#include "core/ui/TFrameDrawQueue.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <utility>

namespace {
// A part that queues at most one draw at a time: the queued flag stays set from the first change
// until its draw runs. Each draw appends the part's name to the shared log and, when a clock is
// set, records the elapsed milliseconds.
struct TPart : QObject {
    QList<QString>* log = nullptr;
    QString name;
    qint64 drawnAfterMs = -1;
    QElapsedTimer* clock = nullptr;
    bool queued = false;
    void change() {
        // std::exchange returns the old flag, so only the first change since the last draw reaches
        // Queue. That is why a hundred changes of each part leave Pending() at 2.
        if (std::exchange(queued, true))
            return;
        // The callback gets the part back as a QObject and casts it to TPart. Clearing the flag
        // first lets a change made after this draw queue again.
        TFrameDrawQueue::Queue(this, [](QObject* p) {
            auto* part = static_cast<TPart*>(p);
            part->queued = false;
            part->log->append(part->name);
            if (part->clock)
                part->drawnAfterMs = part->clock->elapsed();
        });
    }
};
} // namespace

class TestFrameDrawQueue : public QObject {
    Q_OBJECT
private slots:
    void theEventLoopDrawsTheQueuedPartsOnce() {
        QList<QString> log;
        TPart a, b;
        a.log = b.log = &log;
        a.name = QStringLiteral("a");
        b.name = QStringLiteral("b");
        // b changes first in every pass, so the log must read b then a: the order of first
        // queueing.
        for (int i = 0; i < 100; ++i) {
            b.change();
            a.change();
        }
        QCOMPARE(TFrameDrawQueue::Pending(), 2);
        QVERIFY(log.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(log, (QList<QString>{QStringLiteral("b"), QStringLiteral("a")}), 1000);
        QCOMPARE(TFrameDrawQueue::Pending(), 0);
    }

    void aFrameComesNoSoonerThanAFrameAfterThePrevious() {
        QList<QString> log;
        TPart part;
        part.log = &log;
        // Drawing everything now makes a frame just before the clock starts, so the next draw has
        // to wait a frame. The check below allows one millisecond less for timer rounding.
        TFrameDrawQueue::DrawAll();
        QElapsedTimer clock;
        clock.start();
        part.clock = &clock;
        part.change();
        QTRY_VERIFY_WITH_TIMEOUT(part.drawnAfterMs >= 0, 1000);
        QVERIFY2(part.drawnAfterMs >= TFrameDrawQueue::kFrameMs - 1, qPrintable(QString::number(part.drawnAfterMs)));
    }

    void aPartThatIsGoneIsSkipped() {
        QList<QString> log;
        auto gone = std::make_unique<TPart>();
        gone->log = &log;
        gone->name = QStringLiteral("gone");
        TPart kept;
        kept.log = &log;
        kept.name = QStringLiteral("kept");
        gone->change();
        kept.change();
        // The part is destroyed while still queued. DrawAll must skip it yet still count exactly
        // one frame.
        gone.reset();
        const int frames = TFrameDrawQueue::FramesDrawn();
        TFrameDrawQueue::DrawAll();
        QCOMPARE(TFrameDrawQueue::FramesDrawn(), frames + 1);
        QCOMPARE(log, QList<QString>{QStringLiteral("kept")});
    }
};

QTEST_MAIN(TestFrameDrawQueue)
#include "test_frame_draw_queue.moc"
