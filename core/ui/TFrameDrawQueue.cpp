#include "core/ui/TFrameDrawQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct TQueued {
    QPointer<QObject> part;
    TFrameDrawQueue::TDraw draw;
};

struct TQueue {
    std::vector<TQueued> queued;
    QTimer* timer = nullptr;
    QElapsedTimer sinceFrame;
    int frames = 0;
};

TQueue& Queue() {
    static TQueue q;
    return q;
}

void Schedule(TQueue& q) {
    if (!q.timer) {
        // Owned by the application object, so it goes with it.
        q.timer = new QTimer(QCoreApplication::instance());
        q.timer->setSingleShot(true);
        q.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(q.timer, &QTimer::timeout, q.timer, &TFrameDrawQueue::DrawAll);
    }
    if (q.timer->isActive())
        return;
    const qint64 since = q.sinceFrame.isValid() ? q.sinceFrame.elapsed() : TFrameDrawQueue::kFrameMs;
    q.timer->start(int(std::max<qint64>(0, TFrameDrawQueue::kFrameMs - since)));
}

} // namespace

namespace TFrameDrawQueue {

void Queue(QObject* part, TDraw draw) {
    TQueue& q = ::Queue();
    q.queued.push_back({part, draw});
    // Without an event loop (no application object) there is no frame to wait for.
    if (!QCoreApplication::instance()) {
        DrawAll();
        return;
    }
    Schedule(q);
}

void DrawAll() {
    TQueue& q = ::Queue();
    if (q.timer)
        q.timer->stop();
    q.sinceFrame.start();
    ++q.frames;
    // A part may queue again (or queue another) while it is drawn: that is drawn in this round.
    for (std::size_t i = 0; i < q.queued.size(); ++i) {
        const TQueued item = q.queued[i];
        if (item.part)
            item.draw(item.part);
    }
    q.queued.clear();
}

int Pending() { return int(::Queue().queued.size()); }

int FramesDrawn() { return ::Queue().frames; }

} // namespace TFrameDrawQueue
