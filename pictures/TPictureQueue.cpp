#include "pictures/TPictureQueue.h"

#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "pictures/PictureDecode.h"
#include "pictures/TPictureLedger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

TPictureQueue* g_instance = nullptr;

// The workers decode below the counting's priority: the reader of the signal lines always finds a
// processor, however many pictures are being read.
void LowerWorkerPriority() {
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    const auto thread = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, thread, std::min(now + 10, 19));
}

QString LimitKey(const TPictureShowLimit& limit) {
    return QStringLiteral("|%1|%2x%3|%4|%5")
        .arg(int(limit.keep))
        .arg(limit.box.width())
        .arg(limit.box.height())
        .arg(limit.widthStep)
        .arg(limit.copies);
}

std::int64_t KeptBytes(const QSize& picture, const TPictureShowLimit& limit) {
    const QSize kept = KeptPictureSize(picture, limit);
    return std::int64_t(kept.width()) * kept.height() * 4 * std::max(limit.copies, 1);
}

TPictureFileResult Refusal(TPictureFileStatus status) {
    TPictureFileResult result;
    result.Status = status;
    return result;
}

} // namespace

// How a load plans its decodes (named, as the queue's jobs hold a decode's room).
namespace PictureQueuePlan {

// A decode as the plan sees it: what it takes while it runs (what it keeps included), and what it
// leaves held once it is done.
struct TDecodeRoom {
    std::int64_t memory = 0;
    std::int64_t kept = 0;
    std::int64_t Beyond() const { return std::max<std::int64_t>(memory - kept, 0); }
};

// The order in which decodes are planned to run: the one that needs the most room beyond what it
// keeps first, while the least is held. Of all orders this one needs the least room at its
// fullest moment: swapping two neighbours into it never makes that moment fuller.
bool PlannedBefore(const TDecodeRoom& a, const TDecodeRoom& b) { return a.Beyond() > b.Beyond(); }

// The most the pictures held and a decode running take together when `decodes` run one after the
// other in the planned order (already sorted so), beside `held`.
std::int64_t PlannedPeak(std::int64_t held, const std::vector<TDecodeRoom>& decodes) {
    std::int64_t peak = held;
    for (const TDecodeRoom& decode : decodes) {
        peak = std::max(peak, held + decode.memory);
        held += decode.kept;
    }
    return peak;
}

} // namespace PictureQueuePlan

using namespace PictureQueuePlan;

// One ask, from Ask to its answer.
struct TPictureQueue::TEntry {
    TAsk ask;
    QPointer<QObject> receiver;
    TPictureShowLimit limit;
    quint64 batch = 0;
    std::weak_ptr<TFileJob> job;
};

// A file and the asks that name it in one batch: read once, decoded once for all of them.
struct TPictureQueue::TFileJob {
    QString path;
    int rank = 0;
    int order = 0;
    quint64 batch = 0;
    QList<quint64> ids;
    QList<TPictureShowLimit> limits;
    // Written by the worker that reads the header, read after it handed the batch back.
    TPictureFileHeader header;
    // What the decode is counted while it runs (what it keeps included), and what its pictures
    // hold once it is done (each cut once, with the copies its items make of it).
    TDecodeRoom room;
    std::atomic<bool> stop{false};
};

// The asks handed to the workers together: a load's, or a single one.
struct TPictureQueue::TBatch {
    quint64 id = 0;
    std::int64_t budget = -1; // none
    std::vector<std::shared_ptr<TFileJob>> jobs;
    std::atomic<int> headersLeft{0};
};

TPictureQueue::TPictureQueue(QObject* parent) : QObject(parent), m_ledger(std::make_shared<TPictureLedger>()) {
    setObjectName(QStringLiteral("PictureQueue"));
    // A holder that lets go (on any thread) may make room for a decode that waits: one look at the
    // room on this thread, however many let go meanwhile.
    m_ledger->SetReleased([this] {
        if (!m_roomLookOwed.exchange(true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_roomLookOwed = false;
                    Pump();
                },
                Qt::QueuedConnection);
    });
    m_pool.setObjectName(QStringLiteral("PictureWorkers"));
    // One processor stays for the user-interface thread and the counting.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 6));
    if (!g_instance)
        g_instance = this;
    // Nothing more is read for a program that closes.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &TPictureQueue::StopAll);
}

TPictureQueue::~TPictureQueue() {
    // The pictures handed out outlive the queue (each keeps the ledger): they call back no more.
    m_ledger->SetReleased({});
    StopAll();
    m_pool.waitForDone();
    if (g_instance == this)
        g_instance = nullptr;
}

TPictureQueue& TPictureQueue::Instance() {
    if (!g_instance)
        new TPictureQueue(QCoreApplication::instance());
    return *g_instance;
}

void TPictureQueue::Ask(TAsk ask) {
    const auto slot = std::make_pair(static_cast<const QObject*>(ask.receiver), ask.slot);
    if (const quint64 old = m_bySlot.value(slot))
        Drop(old);
    // What a load replaces makes way for it before its headers are read: the item lets go now.
    if (m_gathering && ask.letGo)
        ask.letGo();
    auto entry = std::make_shared<TEntry>();
    entry->receiver = ask.receiver;
    entry->ask = std::move(ask);
    const quint64 id = m_nextId++;
    m_asks.insert(id, entry);
    m_bySlot.insert(slot, id);
    if (m_gathering) {
        entry->batch = m_loadBatch;
        m_gathered.append(id);
        ++m_loadCounts.asked;
        ++m_loadUnsettled;
        NotePending();
        return;
    }
    auto batch = std::make_shared<TBatch>();
    batch->id = m_nextId++;
    entry->batch = batch->id;
    entry->limit = entry->ask.limit ? entry->ask.limit() : TPictureShowLimit{};
    auto job = std::make_shared<TFileJob>();
    job->path = entry->ask.path;
    job->rank = entry->ask.rank;
    job->batch = batch->id;
    job->ids = {id};
    job->limits = {entry->limit};
    entry->job = job;
    batch->jobs.push_back(job);
    NotePending();
    Dispatch(batch);
}

void TPictureQueue::Forget(const QObject* receiver, int slot) {
    if (const quint64 id = m_bySlot.value(std::make_pair(receiver, slot)))
        Drop(id);
}

bool TPictureQueue::Pending(const QObject* receiver, int slot) const {
    return m_bySlot.contains(std::make_pair(receiver, slot));
}

void TPictureQueue::BeginLoad(std::int64_t keptBudget) {
    StopAll();
    m_gathering = true;
    m_loadBudget = keptBudget;
    m_loadBatch = m_nextId++;
    m_loadCounts = {};
    m_loadUnsettled = 0;
    // The decodes of an earlier load that still run are not this one's.
    m_loadDecodesRunning = 0;
    m_loadProblems.clear();
}

void TPictureQueue::EndLoad() {
    if (!m_gathering)
        return;
    m_gathering = false;
    auto batch = std::make_shared<TBatch>();
    batch->id = m_loadBatch;
    batch->budget = m_loadBudget;
    QHash<QString, std::shared_ptr<TFileJob>> byPath;
    const QList<quint64> gathered = std::exchange(m_gathered, {});
    for (const quint64 id : gathered) {
        const std::shared_ptr<TEntry> entry = m_asks.value(id);
        if (!entry)
            continue;
        // Asked now: the load has given every item its final size.
        entry->limit = entry->ask.limit ? entry->ask.limit() : TPictureShowLimit{};
        std::shared_ptr<TFileJob>& job = byPath[entry->ask.path];
        if (!job) {
            job = std::make_shared<TFileJob>();
            job->path = entry->ask.path;
            job->rank = entry->ask.rank;
            job->order = int(batch->jobs.size());
            job->batch = batch->id;
            batch->jobs.push_back(job);
        }
        job->rank = std::min(job->rank, entry->ask.rank);
        job->ids.append(id);
        job->limits.append(entry->limit);
        entry->job = job;
    }
    if (!batch->jobs.empty())
        Dispatch(batch);
    // A load that asked for nothing (or whose items all dropped their asks) is answered now.
    if (m_loadUnsettled == 0)
        FinishLoad();
}

void TPictureQueue::StopAll() {
    // A load cut short is reported by no one.
    m_loadUnsettled = -1;
    m_gathered.clear();
    m_heldBatches.clear();
    const QList<quint64> ids = m_asks.keys();
    for (const quint64 id : ids)
        Drop(id);
    m_waiting.clear();
}

void TPictureQueue::SetHeld(bool held) {
    m_held = held;
    if (held)
        return;
    for (const std::shared_ptr<TBatch>& batch : std::exchange(m_heldBatches, {}))
        Dispatch(batch);
}

std::int64_t TPictureQueue::PicturesHeld() const { return m_ledger->Held(); }

QImage TPictureQueue::Counted(const QImage& picture) const { return TPictureLedger::Counted(m_ledger, picture); }

bool TPictureQueue::WaitForPictures(int ms) {
    return WaitUntil([this] { return m_asks.isEmpty(); }, ms);
}

bool TPictureQueue::WaitForIdle(int ms) {
    return WaitUntil([this] { return m_asks.isEmpty() && Idle(); }, ms);
}

bool TPictureQueue::WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    // Asleep between events (an answer, a look at the room, the tick), never spinning: a waiter
    // that spins takes a processor from the workers it waits for, which run below its priority.
    QTimer tick;
    tick.start(5);
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

void TPictureQueue::Dispatch(const std::shared_ptr<TBatch>& batch) {
    if (m_held) {
        m_heldBatches.push_back(batch);
        return;
    }
    batch->headersLeft = int(batch->jobs.size());
    m_headerReadsRunning += int(batch->jobs.size());
    for (const std::shared_ptr<TFileJob>& job : batch->jobs)
        m_pool.start([this, batch, job] {
            LowerWorkerPriority();
            if (!job->stop)
                job->header = ReadPictureFileHeader(job->path, &job->stop);
            if (batch->headersLeft.fetch_sub(1) == 1)
                QMetaObject::invokeMethod(
                    this, [this, batch] { HeadersRead(batch); }, Qt::QueuedConnection);
        });
}

void TPictureQueue::HeadersRead(const std::shared_ptr<TBatch>& batch) {
    m_headerReadsRunning -= int(batch->jobs.size());
    struct TCandidate {
        std::shared_ptr<TFileJob> job;
        int index;
        int rank;
    };
    std::vector<TCandidate> candidates;
    for (const std::shared_ptr<TFileJob>& job : batch->jobs) {
        if (job->stop)
            continue;
        if (job->header.Status != TPictureFileStatus::Loaded) {
            for (const quint64 id : job->ids)
                Answer(id, Refusal(job->header.Status));
            continue;
        }
        for (int i = 0; i < job->ids.size(); ++i)
            if (const std::shared_ptr<TEntry> entry = m_asks.value(job->ids[i]))
                candidates.push_back({job, i, entry->ask.rank});
    }
    // The budget goes to the pictures a user sees most first, in the layout's order within a rank.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
        return std::make_pair(a.rank, a.job->order) < std::make_pair(b.rank, b.job->order);
    });
    // What each file's decode is given: its asks, what it is counted, what its items keep.
    struct TGrant {
        QList<quint64> ids;
        QList<TPictureShowLimit> limits;
        TDecodeRoom room;
    };
    QHash<const TFileJob*, TGrant> granted;
    QSet<QString> kept; // the same cut of the same file is one picture, however many items show it
    std::int64_t total = 0;
    // What is held already: pictures that items still show (an earlier load's included; the
    // items of a load let go of what it replaces as they ask) go only when something replaces them.
    const std::int64_t held = m_ledger->Held();
    // Whether the decodes given, one after the other in the planned order, fit beside it.
    const auto fits = [this, held](const QHash<const TFileJob*, TGrant>& grants) {
        std::vector<TDecodeRoom> decodes;
        for (const TGrant& grant : grants)
            decodes.push_back(grant.room);
        std::stable_sort(decodes.begin(), decodes.end(), PlannedBefore);
        return PlannedPeak(held, decodes) <= m_pictureMemory;
    };
    for (const TCandidate& c : candidates) {
        const quint64 id = c.job->ids[c.index];
        if (!m_asks.contains(id))
            continue;
        const TPictureShowLimit& limit = c.job->limits[c.index];
        const QString key = c.job->path + LimitKey(limit);
        const bool newCut = !kept.contains(key);
        const std::int64_t bytes = KeptBytes(c.job->header.Size, limit);
        if (newCut && batch->budget >= 0 && total + bytes > batch->budget) {
            Answer(id, Refusal(TPictureFileStatus::OverBudget));
            continue;
        }
        // A picture is given where some order of the decodes fits it beside what is held.
        TGrant& grant = granted[c.job.get()];
        const TGrant before = grant;
        grant.ids.append(id);
        grant.limits.append(limit);
        grant.room.memory = PictureDecodeBytes(c.job->header, grant.limits);
        // A file is one job of the batch: a cut new to the load is new to its decode.
        if (newCut)
            grant.room.kept += bytes;
        if (!fits(granted)) {
            if (before.ids.isEmpty())
                granted.remove(c.job.get());
            else
                grant = before;
            Answer(id, Refusal(TPictureFileStatus::OverBudget));
            continue;
        }
        if (newCut) {
            total += bytes;
            kept.insert(key);
        }
    }
    if (batch->id == m_loadBatch)
        m_loadCounts.bytesKept = total;
    for (const std::shared_ptr<TFileJob>& job : batch->jobs) {
        const auto found = granted.constFind(job.get());
        if (found == granted.cend())
            continue;
        job->ids = found->ids;
        job->limits = found->limits;
        job->room = found->room;
        m_waiting.push_back(job);
    }
    // The planned order; among decodes of equal room, the pictures a user sees most first.
    std::stable_sort(m_waiting.begin(), m_waiting.end(), [](const auto& a, const auto& b) {
        if (a->room.Beyond() != b->room.Beyond())
            return PlannedBefore(a->room, b->room);
        return std::make_tuple(a->rank, a->batch, a->order) < std::make_tuple(b->rank, b->batch, b->order);
    });
    Pump();
}

bool TPictureQueue::LeavesRoomForTheRest(const TFileJob& next) const {
    // Once the decodes running and this one are done, what they keep is held beside what is held
    // now; the decodes still waiting must then fit one after the other, in the planned order.
    std::int64_t held = m_ledger->Held() + m_decodeKeptInUse + next.room.kept;
    for (const std::shared_ptr<TFileJob>& job : m_waiting) {
        if (job.get() == &next || job->stop)
            continue;
        if (held + job->room.memory > m_pictureMemory)
            return false;
        held += job->room.kept;
    }
    return true;
}

void TPictureQueue::Pump() {
    std::erase_if(m_waiting, [](const std::shared_ptr<TFileJob>& job) { return job->stop.load(); });
    while (!m_waiting.empty() && m_decodesRunning < m_pool.maxThreadCount()) {
        const std::int64_t room = m_pictureMemory - m_ledger->Held() - m_decodeMemoryInUse;
        auto next = m_waiting.end();
        if (m_decodesRunning == 0) {
            // The plan goes first; when even it does not fit with nothing running, only a holder
            // could make room for it.
            if (m_waiting.front()->room.memory > room) {
                const std::shared_ptr<TFileJob> job = m_waiting.front();
                m_waiting.erase(m_waiting.begin());
                RefuseOverBudget(job);
                continue;
            }
            next = m_waiting.begin();
        } else {
            // Beside the decodes running, the first that fits the room left and leaves room for the
            // plan of the rest goes: one that does not fit yet holds no other back.
            next = std::find_if(m_waiting.begin(), m_waiting.end(), [this, room](const std::shared_ptr<TFileJob>& job) {
                return job->room.memory <= room && LeavesRoomForTheRest(*job);
            });
            // The decodes running make room as they end.
            if (next == m_waiting.end())
                return;
        }
        const std::shared_ptr<TFileJob> job = *next;
        m_waiting.erase(next);
        ++m_decodesRunning;
        m_decodeMemoryInUse += job->room.memory;
        m_decodeKeptInUse += job->room.kept;
        if (job->batch == m_loadBatch) {
            ++m_loadDecodesRunning;
            m_loadCounts.mostDecodesAtOnce = std::max(m_loadCounts.mostDecodesAtOnce, m_loadDecodesRunning);
            m_loadCounts.mostCounted = std::max(m_loadCounts.mostCounted, m_ledger->Held() + m_decodeMemoryInUse);
        }
        m_pool.start([this, job, ledger = m_ledger] {
            LowerWorkerPriority();
            QList<TPictureFileResult> results;
            if (!job->stop)
                results = LoadPictureCuts(job->path, job->header, job->limits, &job->stop);
            // Counted from here until their last holder lets go, whoever that is. Items that keep
            // one cut share one picture, counted once.
            QHash<qint64, QImage> counted;
            for (TPictureFileResult& result : results) {
                if (result.Image.isNull())
                    continue;
                QImage& picture = counted[result.Image.cacheKey()];
                if (picture.isNull())
                    picture = TPictureLedger::Counted(ledger, result.Image);
                result.Image = picture;
            }
            counted.clear();
            QMetaObject::invokeMethod(
                this, [this, job, results = std::move(results)]() mutable { Decoded(job, std::move(results)); },
                Qt::QueuedConnection);
        });
    }
}

void TPictureQueue::RefuseOverBudget(const std::shared_ptr<TFileJob>& job) {
    for (const quint64 id : job->ids)
        Answer(id, Refusal(TPictureFileStatus::OverBudget));
}

void TPictureQueue::Decoded(const std::shared_ptr<TFileJob>& job, QList<TPictureFileResult> results) {
    --m_decodesRunning;
    m_decodeMemoryInUse -= job->room.memory;
    m_decodeKeptInUse -= job->room.kept;
    if (job->batch == m_loadBatch)
        --m_loadDecodesRunning;
    // A read stopped on the way is no answer, and tells nothing of its file: its stop came because
    // no ask waits for it any more.
    const bool stopped = job->stop || std::any_of(results.cbegin(), results.cend(),
                                                  [](const TPictureFileResult& result) { return result.Stopped; });
    if (!stopped) {
        if (job->batch == m_loadBatch)
            ++m_loadCounts.filesRead;
        for (int i = 0; i < job->ids.size() && i < results.size(); ++i)
            Answer(job->ids[i], results[i]);
    }
    // What no ask took any more goes before the room is looked at.
    results.clear();
    Pump();
}

std::shared_ptr<TPictureQueue::TEntry> TPictureQueue::TakeEntry(quint64 id) {
    std::shared_ptr<TEntry> entry = m_asks.take(id);
    if (!entry)
        return entry;
    const auto slot = std::make_pair(static_cast<const QObject*>(entry->ask.receiver), entry->ask.slot);
    if (m_bySlot.value(slot) == id)
        m_bySlot.remove(slot);
    return entry;
}

void TPictureQueue::Answer(quint64 id, const TPictureFileResult& result) {
    const std::shared_ptr<TEntry> entry = TakeEntry(id);
    if (!entry)
        return;
    ++m_answeredAsks;
    const bool ofTheLoad = entry->batch == m_loadBatch;
    if (ofTheLoad) {
        if (result.Status == TPictureFileStatus::Loaded)
            ++m_loadCounts.shown;
        else if (result.Status == TPictureFileStatus::OverBudget)
            ++m_loadCounts.overBudget;
        else
            ++m_loadCounts.failed;
        NoteLoadProblem(*entry, result);
    }
    NotePending();
    const QString message = !ofTheLoad && entry->ask.reportRefusal
                                ? PictureFileStatusMessage(result.Status, entry->ask.path)
                                : QString();
    // Said once: a refusal asked again (an item resized step by step) while the status line still
    // shows it as its newest line is not said again.
    if (!message.isEmpty() && !AppStatusHistory().entry(0).endsWith(message))
        AddAppStatusMessage(message);
    if (entry->receiver && entry->ask.done) {
        const TEntry* outer = std::exchange(m_answering, entry.get());
        entry->ask.done(result);
        m_answering = outer;
    }
    LoadAskSettled(*entry);
}

void TPictureQueue::Drop(quint64 id) {
    const std::shared_ptr<TEntry> entry = TakeEntry(id);
    if (!entry)
        return;
    m_gathered.removeOne(id);
    // A decode that no ask waits for any more stops where it is.
    if (const std::shared_ptr<TFileJob> job = entry->job.lock())
        if (std::none_of(job->ids.cbegin(), job->ids.cend(), [this](quint64 other) { return m_asks.contains(other); }))
            job->stop = true;
    NotePending();
    LoadAskSettled(*entry);
}

void TPictureQueue::LoadAskSettled(const TEntry& entry) {
    if (entry.batch != m_loadBatch || m_loadUnsettled <= 0)
        return;
    if (--m_loadUnsettled == 0 && !m_gathering)
        FinishLoad();
}

void TPictureQueue::FinishLoad() {
    m_loadUnsettled = -1;
    emit LoadAnswered();
}

void TPictureQueue::NoteLoadProblem(const TEntry& entry, const TPictureFileResult& result) {
    if (result.Status == TPictureFileStatus::Missing || (result.Status == TPictureFileStatus::Loaded && !result.Damaged))
        return;
    // One job a file in a load: the first answer for its file names the problem.
    const std::shared_ptr<TFileJob> job = entry.job.lock();
    const int order = job ? job->order : 0;
    if (!m_loadProblems.contains(order))
        m_loadProblems.insert(
            order, {entry.ask.path, result.Status, result.Status == TPictureFileStatus::Loaded, {}, result.Broken});
}

void TPictureQueue::AddLoadProblem(const QString& reason) {
    if (!m_answering || m_answering->batch != m_loadBatch || m_loadUnsettled <= 0)
        return;
    const std::shared_ptr<TFileJob> job = m_answering->job.lock();
    const int order = job ? job->order : 0;
    if (!m_loadProblems.contains(order))
        m_loadProblems.insert(order, {m_answering->ask.path, TPictureFileStatus::Loaded, false, reason});
}

void TPictureQueue::NotePending() {
    const int pending = PendingPictures();
    if (pending == m_lastPendingSent)
        return;
    m_lastPendingSent = pending;
    emit PendingPicturesChanged(pending);
}
