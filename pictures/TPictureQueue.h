#pragma once

#include "pictures/PictureFile.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TPictureLedger;

// The layout's pictures, read in the background. A layout load never waits for pixels: its pages
// set every control and item at once and ask here for the pictures, which worker threads (below
// the counting's priority) read several at a time, each decoded for the size its items show; each
// item gets its picture on the user-interface thread as soon as it is ready.
//
// - A load's asks are gathered until it ends (BeginLoad .. EndLoad): then every file's header is
//   read, the pictures the items keep are counted against the load's budget (by rank, the window's
//   background, masks, scene pictures and backgrounds before digit strips and icons, not by the
//   order of loading), and each file is decoded once for all the items that name it.
// - One ceiling holds every picture handed out and the decodes running together: it is what keeps
//   the whole program within its memory on any layout. A picture is counted by what it owns
//   (TPictureLedger): from its hand-over until its last holder lets go of it, whatever asked for
//   it (a load, an item read again for a new size or placement, the editor's picker), so the
//   pictures of an earlier load that items still hold count until they are replaced. A decode is
//   counted from its file's header before it starts (as far as the file's bytes can fill what the
//   header claims, what it keeps included) until it is done.
// - A load plans its decodes: the one that needs the most room beyond what it keeps runs first,
//   while the least is held, the others after it (no order needs less room at its fullest). A
//   picture is given (by rank, as the budget) where that plan of the decodes given fits the
//   ceiling beside what is held; the rest are refused as over the budget, as no order of the
//   decodes could fit them. The items of a load let go of the pictures it replaces as they ask
//   (TAsk::letGo), so those make way for it. Decodes then start in the planned order; beside the
//   decodes running, a later one starts where it fits the room left and leaves room for the plan
//   of the rest (one that does not fit yet holds no other back), so several run at once wherever
//   the ceiling allows. One that does not fit once nothing runs is refused as over the budget, as
//   nothing but a holder could make room for it.
// - Items that keep the same cut of one file (its size and placement) share one picture, made
//   and counted once.
// - A newer ask of an item (a receiver and a slot of it) replaces its older one, and a new load, a
//   stop or the queue's end drops every ask pending: a decode whose pictures nobody waits for any
//   more stops at once, even in the middle, and a result never lands on an item that did not ask
//   for it last.
// - What the item does with a picture that exists but is refused (damaged, not a picture, over the
//   budget) is its own (the layout keeps its switches and names). A load's refusals are gathered
//   by file and handed over together once every ask of the load is answered (LoadAnswered), so
//   that the user is told of each file once, however many items name it; a single ask outside a
//   load names its refused file on the status line (not again while that line is the newest).
//
// One instance for the program (Instance()), used on the user-interface thread only.
class TPictureQueue : public QObject {
    Q_OBJECT
    // The asks not yet answered (the program's driver and tools wait for none).
    Q_PROPERTY(int pendingPictures READ PendingPictures NOTIFY PendingPicturesChanged)
    // The pictures the last load refused (damaged, over the budget, ...), for the same.
    Q_PROPERTY(int lastLoadRefused READ LastLoadRefused)
    // Header reads and decodes still on the workers, those stopped on the way included: nothing
    // pending is not yet nothing running.
    Q_PROPERTY(int runningWork READ RunningWork)
    // What the pictures handed out hold now, in bytes (PicturesHeld), for the same.
    Q_PROPERTY(qint64 picturesHeld READ PicturesHeld)
    // The asks answered so far, refusals included, for the same: an ask made and answered between
    // two looks leaves nothing pending either.
    Q_PROPERTY(int answeredAsks READ AnsweredAsks)
public:
    // What the pictures of a layout may keep in all: far more than any screen shows.
    static constexpr std::int64_t kDefaultKeptBudget = std::int64_t(256) << 20;
    // The ceiling of the pictures held and the decodes running, together: the program itself takes
    // some 100 MB, and the whole stays under 600 MB. Room for a progressive JPEG of the largest
    // size in full colour for an item of a full-HD screen (some 460 MB: its coefficients alone take
    // 384 MB), or two in 4:2:0, or a dozen photos, side by side.
    static constexpr std::int64_t kDefaultPictureMemory = std::int64_t(480) << 20;

    explicit TPictureQueue(QObject* parent = nullptr);
    ~TPictureQueue() override;
    TPictureQueue(const TPictureQueue&) = delete;
    TPictureQueue& operator=(const TPictureQueue&) = delete;

    // The program's queue: the first one made, or one made now for the application.
    static TPictureQueue& Instance();

    // Ranks: lower ones keep their pictures first when a load's budget runs out, and decode first.
    static constexpr int kRankPanel = 0;
    static constexpr int kRankDigitStrip = 1;
    static constexpr int kRankIcon = 2;

    struct TAsk {
        QString path;
        // What the item keeps of the picture, asked on the user-interface thread when the
        // picture is handed to the workers (at the load's end, so an item's final size counts).
        std::function<TPictureShowLimit()> limit;
        int rank = kRankPanel;
        // The item that asked, and which of its pictures: a newer ask for the same replaces this
        // one. Nothing is answered once the receiver is gone.
        QObject* receiver = nullptr;
        int slot = 0;
        // The answer, on the user-interface thread.
        std::function<void(const TPictureFileResult&)> done;
        // Outside a load, a file that exists but is refused is named on the status line (unless
        // the asker says so itself). A load's refusals go into its problems instead.
        bool reportRefusal = true;
        // An ask of a load replaces what the item holds in the slot: run at once, so that the
        // item lets go of it and the load's pictures have its room (each file is read anew anyway).
        // Nothing runs for an ask outside a load, whose item keeps its picture until the new one.
        std::function<void()> letGo;
    };
    void Ask(TAsk ask);
    // Drops the receiver's pending ask for the slot (its picture was cleared or replaced).
    void Forget(const QObject* receiver, int slot);
    bool Pending(const QObject* receiver, int slot) const;

    // A layout load: every ask pending is dropped, and the load's asks wait for EndLoad.
    void BeginLoad(std::int64_t keptBudget = kDefaultKeptBudget);
    void EndLoad();
    // Drops every ask pending (the program closes, another layout comes).
    void StopAll();
    // While held (the program's start-up), nothing is read; the asks wait.
    void SetHeld(bool held);
    // The ceiling (kDefaultPictureMemory); set before a load.
    void SetPictureMemory(std::int64_t bytes) { m_pictureMemory = bytes; }

    int PendingPictures() const { return int(m_asks.size()); }
    int AnsweredAsks() const { return m_answeredAsks; }
    // What the pictures handed out hold now, in bytes: every copy of them still somewhere.
    std::int64_t PicturesHeld() const;
    // A picture an item keeps in the stead of one it was handed (its own copy, made to be changed:
    // a digit strip keyed transparent and cut into glyphs), counted as the one handed out was,
    // until its last holder lets go. Over the very pixels of `picture`.
    QImage Counted(const QImage& picture) const;
    int RunningWork() const { return m_headerReadsRunning + m_decodesRunning; }
    bool Idle() const { return RunningWork() == 0; }

    // What the pictures of the last load came to, once they were all answered.
    struct TLoadCounts {
        int asked = 0;              // asks of the load
        int filesRead = 0;          // distinct files decoded
        int shown = 0;              // pictures handed to their items
        int overBudget = 0;         // pictures refused for the budget
        int failed = 0;             // other refusals (damaged, not a picture, missing, ...)
        std::int64_t bytesKept = 0; // what the pictures handed out keep
        int mostDecodesAtOnce = 0;  // the most of its own decodes that ran side by side
        // The most the pictures held and the decodes running were counted at once, as its own
        // decodes started: within the ceiling.
        std::int64_t mostCounted = 0;
        bool operator==(const TLoadCounts&) const = default;
    };
    const TLoadCounts& LastLoad() const { return m_loadCounts; }
    int LastLoadRefused() const { return m_loadCounts.overBudget + m_loadCounts.failed; }

    // A file of a load that some item does not show as the file holds it: refused (Status says
    // why), or shown only as far as its data goes (Status Loaded, Damaged). A file that is not
    // there is none: the layout turns its picture off without a word.
    struct TLoadProblem {
        QString path;
        TPictureFileStatus status = TPictureFileStatus::Loaded;
        bool damaged = false;
        // Why the item that asked cannot use a picture that came whole (a digit strip of a width it
        // cannot cut into glyphs); empty where the status says why.
        QString reason;
        // Damaged by data that is there but wrong (TPictureFileResult::Broken).
        bool broken = false;
        bool operator==(const TLoadProblem&) const = default;
    };
    // From an ask's answer of a load: the item cannot use the picture it was given, for `reason`;
    // the load's report names the file with it. Nothing outside such an answer.
    void AddLoadProblem(const QString& reason);
    // The last load's problem files, each once, in the order the load first named them; final
    // once LoadAnswered has come.
    QList<TLoadProblem> LastLoadProblems() const { return m_loadProblems.values(); }

    // Runs the event loop until no ask is pending or `ms` have passed; true when none is.
    bool WaitForPictures(int ms = 60000);
    // Runs the event loop until nothing is pending and no worker reads or decodes any more (the
    // stopped ones have ended too), or `ms` have passed; true when so.
    bool WaitForIdle(int ms = 60000);

signals:
    void PendingPicturesChanged(int pending);
    // Every ask of the load (EndLoad has come) was answered, or dropped by its item: LastLoad()
    // and LastLoadProblems() are final. Never for a load that a newer one or a stop cut short.
    void LoadAnswered();

private:
    struct TFileJob;
    struct TBatch;
    struct TEntry;

    void Dispatch(const std::shared_ptr<TBatch>& batch);
    void HeadersRead(const std::shared_ptr<TBatch>& batch);
    void Pump();
    void Decoded(const std::shared_ptr<TFileJob>& job, QList<TPictureFileResult> results);
    // Answers the asks of a decode that cannot start as over the budget.
    void RefuseOverBudget(const std::shared_ptr<TFileJob>& job);
    // Whether the decodes waiting, but `next`, still fit one after the other in the planned order
    // once the decodes running and `next` are done.
    bool LeavesRoomForTheRest(const TFileJob& next) const;
    // The ask's entry, taken out of the pending ones.
    std::shared_ptr<TEntry> TakeEntry(quint64 id);
    void Answer(quint64 id, const TPictureFileResult& result);
    void Drop(quint64 id);
    void NotePending();
    // Counts an ask of the load as settled; the load's report goes out with the last.
    void LoadAskSettled(const TEntry& entry);
    void FinishLoad();
    void NoteLoadProblem(const TEntry& entry, const TPictureFileResult& result);
    // Runs the event loop until `done` or `ms` have passed; `done` then.
    bool WaitUntil(const std::function<bool()>& done, int ms);

    QThreadPool m_pool;
    std::int64_t m_pictureMemory = kDefaultPictureMemory;
    // What the pictures handed out hold, shared with each of them; what the decodes running are
    // counted.
    std::shared_ptr<TPictureLedger> m_ledger;
    std::int64_t m_decodeMemoryInUse = 0;
    // What the decodes running leave held once they are done.
    std::int64_t m_decodeKeptInUse = 0;
    // A look at the room is on its way since a holder let go (from any thread).
    std::atomic<bool> m_roomLookOwed{false};
    int m_decodesRunning = 0;
    bool m_held = false;
    bool m_gathering = false;
    std::int64_t m_loadBudget = -1;
    quint64 m_nextId = 1;
    quint64 m_loadBatch = 0;
    TLoadCounts m_loadCounts;
    // The load's asks not yet answered or dropped, from BeginLoad until its report went out;
    // -1 when no load waits for one.
    int m_loadUnsettled = -1;
    int m_loadDecodesRunning = 0;
    int m_headerReadsRunning = 0;
    // By the order in which the load first named each file (its job's).
    QMap<int, TLoadProblem> m_loadProblems;
    // The ask whose answer is being handed over.
    const TEntry* m_answering = nullptr;
    QHash<quint64, std::shared_ptr<TEntry>> m_asks;
    QHash<std::pair<const QObject*, int>, quint64> m_bySlot;
    QList<quint64> m_gathered;
    std::vector<std::shared_ptr<TBatch>> m_heldBatches;
    // Files whose headers were read and whose decodes wait for room, in the planned order.
    std::vector<std::shared_ptr<TFileJob>> m_waiting;
    int m_lastPendingSent = 0;
    int m_answeredAsks = 0;
};
