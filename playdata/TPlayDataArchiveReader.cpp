#include "playdata/TPlayDataArchiveReader.h"

#include "capture/IUserPrompt.h"
#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "core/TPinStateChangeLog.h"
#include "playdata/IPlayDataArchiveParts.h"
#include "playdata/IPlayDataLoadReplay.h"
#include "playdata/IPlayDataProgress.h"
#include "playdata/OldRecordGenerations.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/PlayDataMemoText.h"
#include "playdata/RecalcGamesLogFixedCoins.h"
#include "playdata/TPlayDataWorkers.h"
#include "playdata/TPlayDataZipReader.h"

#include <QBuffer>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using namespace PlayDataArchive;
namespace Flag = PlayDataReadFlag;

namespace {
// Largest parts the reader inflates. Log parts have their exact sizes (checked again when
// read); the others get room far beyond what the program writes.
constexpr std::uint64_t kHeaderPartCap = 4096;
constexpr std::uint64_t kDocumentPartCap = std::uint64_t(16) << 20;
constexpr std::uint64_t kGamesMemoPartCap = std::uint64_t(256) << 20;
constexpr std::uint64_t kOtherPartCap = std::uint64_t(16) << 20;
constexpr std::uint64_t kOldGamesLogCap =
    kOldGamesLogHeaderSize + std::uint64_t(kGamesMaxCount) * sizeof(TGamesLogData_b1);
constexpr std::uint64_t kOldBonusLogCap =
    kOldBonusLogHeaderSize + std::uint64_t(kBonusMaxCount) * sizeof(TBonusLogData_b1);
// At most this many lines of faults go to the status line.
constexpr int kStatusLineProblems = 5;

// What the test does with an entry: inflates and keeps it whole (small parts), looks at its
// header only (blocks, inflated when loaded), leaves it for the load (older single-part logs),
// or inflates it to check it and keeps nothing.
enum class TKeep { Nothing, Head, Whole, Later };
struct TPolicy {
    std::uint64_t cap;
    TKeep keep;
};

bool IsBlockName(const QByteArray& name, const char* prefix) {
    if (!name.startsWith(prefix))
        return false;
    const QByteArray rest = name.mid(qsizetype(std::strlen(prefix)));
    return !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TPolicy PolicyFor(const QByteArray& name) {
    if (IsBlockName(name, kGamesBlockPrefix))
        return {std::uint64_t(BlockPartSize(kGamesBlockRecords, sizeof(TGamesLogData_New_d1))), TKeep::Head};
    if (IsBlockName(name, kBonusBlockPrefix))
        return {std::uint64_t(BlockPartSize(kBonusBlockRecords, sizeof(TBonusLogData))), TKeep::Head};
    if (IsBlockName(name, kPinBlockPrefix))
        return {std::uint64_t(BlockPartSize(kPinBlockRecords, sizeof(TPinStateChangeLogData))), TKeep::Head};
    if (name == kGamesLogManager || name == kBonusLogManager || name == kPinStateChangeManager || name == kLastStatus)
        return {kHeaderPartCap, TKeep::Whole};
    if (name == kOldGamesLog)
        return {kOldGamesLogCap, TKeep::Later};
    if (name == kOldBonusLog)
        return {kOldBonusLogCap, TKeep::Later};
    if (name == kOldPinStateChange)
        return {std::uint64_t(kOldPinStateChangePartSize), TKeep::Later};
    if (name == kGamesMemo)
        return {kGamesMemoPartCap, TKeep::Whole};
    if (name == kSubCounter || name == kSubCounterStatus || name == kBouLink || name == kPlayMemo || name == kFileMemo)
        return {kDocumentPartCap, TKeep::Whole};
    for (int d = 0; d < kArchiveFormDocumentCount; ++d)
        if (name == ArchiveFormDocumentPartName(TArchiveFormDocument(d)))
            return {kDocumentPartCap, TKeep::Whole};
    return {kOtherPartCap, TKeep::Nothing};
}

// Names are only ever looked up, never used as paths; still, a name that climbs out of its
// folder or is absolute marks an archive this program did not write.
bool IsSafeEntryName(const QByteArray& name) {
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains(':'))
        return false;
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    for (const QByteArray& step : name.split('/'))
        if (step == "..")
            return false;
    return true;
}

QString PartName(const QByteArray& name) { return QString::fromLatin1(name); }

QString TwoSteps(const char* step, qint64 value, qint64 total, const char* open, const char* close) {
    return QStringLiteral("%1%2%3 / %4%5")
        .arg(QString::fromUtf8(step), QLatin1String(open))
        .arg(value)
        .arg(total)
        .arg(QLatin1String(close));
}

const TXMLMachineConfigSetting& NoModel() {
    static const TXMLMachineConfigSetting none;
    return none;
}
} // namespace

// One load: the archive in memory, what the test kept of each entry, and the read flags.
class TPlayDataArchiveReader::TLoad {
public:
    TLoad(const TPlayDataArchiveLinks& links, TPlayDataLoadResult& result)
        : m_links(links), m_result(result),
          m_threads(links.threads > 0 ? links.threads : TPlayDataWorkers::DefaultThreadCount()),
          m_states(size_t(m_threads)), m_scratch(size_t(m_threads)), m_scratchSize(size_t(m_threads), 0) {}

    bool Test(const QString& fileName);
    void Apply();

private:
    struct TBlockPlan {
        int index;
        int entry;
        QByteArray tag;
    };
    // Takes a block's records from its inflated data (header first); data is null when the
    // block was read in place and only needs finishing.
    using TApplyBlock = std::function<void(const char* data, const TBlockPlan& plan)>;
    // Where a block's records go when they can be inflated straight into the log (null: not).
    using TInPlace = std::function<char*(const TBlockPlan& plan)>;

    const TXMLMachineConfigSetting& Model() const {
        return m_links.engine ? m_links.engine->DataCaptureMachineConfig : NoModel();
    }
    void Show(const QString& text) {
        if (m_links.progress)
            m_links.progress->ShowPoint(text);
    }
    void Problem(const QByteArray& part, const QString& what) {
        m_result.problems << PartName(part) + QStringLiteral("：") + what;
    }
    // A fault of the archive itself (an entry that does not inflate to its CRC): the load is
    // undone.
    void Corrupt(const QByteArray& part, const QString& what) {
        m_corruption << PartName(part) + QStringLiteral("：") + what;
    }
    int Entry(const char* name) const { return m_zip.Find(QByteArray(name)); }
    // The kept bytes of a part read whole by the test, or the header of a block.
    const QByteArray& Kept(int entry) const { return m_kept[size_t(entry)]; }
    // Each worker's own view of the archive and scratch memory, kept for the whole load.
    TPlayDataZipReader::TThreadState& State(int worker);
    char* Scratch(int worker, std::uint64_t size);
    // Inflates a whole part once (the older single-part logs); a failure is a fault of the archive.
    bool InflateWhole(int entry, QByteArray& out);
    // Every entry not inflated to its end yet is, now.
    void VerifyRemainingEntries();
    void UndoLoad();

    std::vector<TBlockPlan> PlanBlocks(const char* prefix, int blockCount, TDateTime headerTime, Word bit,
                                       int (*recordSize)(const QByteArray&), int perBlock);
    void ApplyBlocks(const std::vector<TBlockPlan>& plans, Word bit, const char* step, int blockCount, int perBlock,
                     const TApplyBlock& apply, const TInPlace& inPlace = {});

    bool LoadOldGamesLog();
    void LoadGamesLog();
    void RebuildChart(const char* step);
    void LoadGamesMemo();
    bool LoadOldBonusLog();
    void LoadBonusLog();
    void BonusHitZoneReset();
    void LoadStatus();
    void LoadSettingsParts();
    void LoadOldPinLog();
    void LoadPinLog();
    void LoadWindowParts();

    const TPlayDataArchiveLinks& m_links;
    TPlayDataLoadResult& m_result;
    int m_threads;
    TPlayDataZipReader m_zip;
    std::vector<std::unique_ptr<TPlayDataZipReader::TThreadState>> m_states;
    std::vector<std::unique_ptr<char[]>> m_scratch;
    std::vector<std::uint64_t> m_scratchSize;
    std::vector<QByteArray> m_kept;
    // Per entry: inflated to its end and its CRC checked.
    std::vector<char> m_verified;
    QStringList m_corruption;
    Word m_flags = 0;
    bool m_rebuiltArchive = false;
    bool m_chartRebuilt = false;
};

TPlayDataZipReader::TThreadState& TPlayDataArchiveReader::TLoad::State(int worker) {
    std::unique_ptr<TPlayDataZipReader::TThreadState>& state = m_states[size_t(worker)];
    if (!state)
        state = m_zip.NewThreadState();
    return *state;
}

char* TPlayDataArchiveReader::TLoad::Scratch(int worker, std::uint64_t size) {
    // Not zero-filled: every byte handed out is written by the inflater first.
    if (m_scratchSize[size_t(worker)] < size + 1) {
        m_scratch[size_t(worker)].reset(new char[size_t(size) + 1]);
        m_scratchSize[size_t(worker)] = size + 1;
    }
    return m_scratch[size_t(worker)].get();
}

// The archive's test: names, sizes and every small part inflated and CRC checked, side by side,
// before anything is loaded. The log blocks and the older single-part logs are inflated once,
// when they are loaded (or at the end when they are not), and their CRCs checked then.
bool TPlayDataArchiveReader::TLoad::Test(const QString& fileName) {
    QString why;
    if (!m_zip.Open(fileName, &why, m_threads)) {
        m_result.problems << QStringLiteral("データログファイルを読み込めません（%1）").arg(why);
        return false;
    }
    const std::vector<TPlayDataZipReader::TEntry>& entries = m_zip.Entries();
    QSet<QByteArray> seen;
    for (const TPlayDataZipReader::TEntry& e : entries) {
        if (!IsSafeEntryName(e.name))
            Problem(e.name, QStringLiteral("エントリ名が不正です"));
        else if (seen.contains(e.name))
            Problem(e.name, QStringLiteral("同じ名前のエントリが複数あります"));
        else if (e.size > PolicyFor(e.name).cap)
            Problem(e.name, QStringLiteral("大きさ %1 バイトが上限を超えています").arg(e.size));
        seen.insert(e.name);
    }
    if (!m_result.problems.isEmpty())
        return false;

    m_kept.assign(entries.size(), QByteArray());
    m_verified.assign(entries.size(), 0);
    std::vector<QString> errors(entries.size());
    TPlayDataWorkers::ParallelFor(int(entries.size()), m_threads, [&](int i, int worker) {
        const TPlayDataZipReader::TEntry& e = entries[size_t(i)];
        const TPolicy policy = PolicyFor(e.name);
        QString* why = &errors[size_t(i)];
        bool ok = true;
        switch (policy.keep) {
        case TKeep::Whole: ok = m_zip.ReadToBuffer(State(worker), i, policy.cap, m_kept[size_t(i)], why); break;
        case TKeep::Head: {
            char head[kBlockHeaderSize];
            ok = m_zip.Peek(State(worker), i, head, kBlockHeaderSize, why);
            if (ok)
                m_kept[size_t(i)] = QByteArray(head, qsizetype(std::min<std::uint64_t>(e.size, kBlockHeaderSize)));
            return;
        }
        case TKeep::Later: return;
        case TKeep::Nothing: ok = m_zip.Read(State(worker), i, Scratch(worker, e.size), why); break;
        }
        m_verified[size_t(i)] = ok ? 1 : 0;
    });
    for (size_t i = 0; i < entries.size(); ++i)
        if (!errors[i].isEmpty())
            Problem(entries[i].name, errors[i]);
    return m_result.problems.isEmpty();
}

bool TPlayDataArchiveReader::TLoad::InflateWhole(int entry, QByteArray& out) {
    const TPlayDataZipReader::TEntry& e = m_zip.Entries()[size_t(entry)];
    QString why;
    if (!m_zip.ReadToBuffer(State(0), entry, PolicyFor(e.name).cap, out, &why)) {
        Corrupt(e.name, why);
        return false;
    }
    m_verified[size_t(entry)] = 1;
    return true;
}

void TPlayDataArchiveReader::TLoad::VerifyRemainingEntries() {
    std::vector<int> left;
    for (size_t i = 0; i < m_verified.size(); ++i)
        if (!m_verified[i])
            left.push_back(int(i));
    std::vector<QString> errors(left.size());
    TPlayDataWorkers::ParallelFor(int(left.size()), m_threads, [&](int k, int worker) {
        const int i = left[size_t(k)];
        if (m_zip.Read(State(worker), i, Scratch(worker, m_zip.Entries()[size_t(i)].size), &errors[size_t(k)]))
            m_verified[size_t(i)] = 1;
    });
    for (size_t k = 0; k < left.size(); ++k)
        if (!errors[k].isEmpty())
            Corrupt(m_zip.Entries()[size_t(left[k])].name, errors[k]);
}

std::vector<TPlayDataArchiveReader::TLoad::TBlockPlan>
TPlayDataArchiveReader::TLoad::PlanBlocks(const char* prefix, int blockCount, TDateTime headerTime, Word bit,
                                          int (*recordSize)(const QByteArray&), int perBlock) {
    std::vector<TBlockPlan> plans;
    for (int j = 0; j <= blockCount; ++j) {
        const QByteArray name = BlockEntryName(prefix, j);
        const int entry = m_zip.Find(name);
        m_flags &= ~bit;
        if (entry < 0) {
            Problem(name, QStringLiteral("ありません（これ以降のブロックは読み込みません）"));
            break;
        }
        TBlockHeader h;
        const int size = ReadBlockHeader(Kept(entry), h) ? recordSize(h.tag) : 0;
        // In an archive rebuilt from a backup the blocks keep the times of the backups that
        // wrote them.
        const TDateTime time = m_rebuiltArchive ? headerTime : h.saveTime;
        if (size == 0)
            Problem(name, QStringLiteral("タグが不正です"));
        else if (!(time == headerTime))
            Problem(name, QStringLiteral("保存時刻が見出しと違います"));
        else if (h.index != j)
            Problem(name, QStringLiteral("ブロック番号 %1 が位置 %2 と違います").arg(h.index).arg(j));
        else if (m_zip.Entries()[size_t(entry)].size != std::uint64_t(BlockPartSize(perBlock, size)))
            Problem(name, QStringLiteral("大きさ %1 バイトが不正です").arg(m_zip.Entries()[size_t(entry)].size));
        else {
            plans.push_back({j, entry, h.tag});
            m_flags |= bit;
        }
    }
    // A block passed over in the middle leaves a hole in the log: the log is not complete even
    // when the blocks after it were read.
    if (plans.size() != size_t(blockCount) + 1)
        m_flags &= ~bit;
    return plans;
}

void TPlayDataArchiveReader::TLoad::ApplyBlocks(const std::vector<TBlockPlan>& plans, Word bit, const char* step,
                                                int blockCount, int perBlock, const TApplyBlock& apply,
                                                const TInPlace& inPlace) {
    // A block read in place lands with its 20-byte header over the end of the block before it,
    // whose bytes are put back afterwards: the blocks of even and of odd index are read in two
    // rounds, so that no block is written while its neighbour's bytes are borrowed.
    std::vector<size_t> order;
    for (int parity : {0, 1})
        for (size_t k = 0; k < plans.size(); ++k)
            if (plans[k].index % 2 == parity)
                order.push_back(k);
    const size_t chunk = size_t(4 * m_threads);
    std::vector<QString> errors(plans.size());
    for (int parity : {0, 1}) {
        std::vector<size_t> round;
        for (size_t k : order)
            if (plans[k].index % 2 == parity)
                round.push_back(k);
        // Several blocks at a time, so that the progress text follows the work.
        for (size_t first = 0; first < round.size(); first += chunk) {
            const size_t count = std::min(chunk, round.size() - first);
            for (size_t r = first; r < first + count; ++r)
                Show(TwoSteps(step, qint64(plans[round[r]].index) * perBlock, qint64(blockCount) * perBlock + perBlock,
                              " [ ", " ]"));
            TPlayDataWorkers::ParallelFor(int(count), m_threads, [&](int i, int worker) {
                const size_t k = round[first + size_t(i)];
                const TBlockPlan& plan = plans[k];
                char* records = inPlace ? inPlace(plan) : nullptr;
                if (records) {
                    char borrowed[kBlockHeaderSize];
                    std::memcpy(borrowed, records - kBlockHeaderSize, kBlockHeaderSize);
                    const bool ok = m_zip.Read(State(worker), plan.entry, records - kBlockHeaderSize, &errors[k]);
                    std::memcpy(records - kBlockHeaderSize, borrowed, kBlockHeaderSize);
                    if (ok) {
                        m_verified[size_t(plan.entry)] = 1;
                        apply(nullptr, plan);
                    }
                    return;
                }
                char* data = Scratch(worker, m_zip.Entries()[size_t(plan.entry)].size);
                if (m_zip.Read(State(worker), plan.entry, data, &errors[k])) {
                    m_verified[size_t(plan.entry)] = 1;
                    apply(data, plan);
                }
            });
        }
    }
    for (size_t k = 0; k < plans.size(); ++k) {
        if (!errors[k].isEmpty()) {
            Corrupt(m_zip.Entries()[size_t(plans[k].entry)].name, errors[k]);
            m_flags &= ~bit;
        }
    }
}

// The oldest games log: one part with the live counters and every record. Returns whether it
// was read.
bool TPlayDataArchiveReader::TLoad::LoadOldGamesLog() {
    const int entry = Entry(kOldGamesLog);
    if (entry < 0)
        return false;
    QByteArray part;
    if (!InflateWhole(entry, part))
        return false;
    if (TagOf(part) != kTagOldGamesLog_a5) {
        Problem(kOldGamesLog, QStringLiteral("タグが不正です"));
        return false;
    }
    std::int32_t count = -1;
    if (part.size() >= kOldGamesLogHeaderSize)
        std::memcpy(&count, part.constData() + kOldGamesLogHeaderSize - 4, 4);
    if (count < 0 || count > kGamesMaxCount ||
        part.size() != kOldGamesLogHeaderSize + qint64(count) * qint64(sizeof(TGamesLogData_b1))) {
        Problem(kOldGamesLog, QStringLiteral("ゲーム数 %1 と大きさ %2 バイトが合いません").arg(count).arg(part.size()));
        return false;
    }
    const char* p = part.constData() + kTagSize;
    TCoinsValue_a5 coins;
    TCoinsContinuousTotalValue_c1 continuous;
    std::memcpy(&NowGamesStatus, p, sizeof NowGamesStatus);
    std::memcpy(&coins, p + 52, sizeof coins);
    std::memcpy(&continuous, p + 104, sizeof continuous);
    ConvertCoinsValue_a5(coins, NowCoinsStatus);
    TCoinsContinuousTotalValue_New_d1 six;
    ConvertContinuousTotal_c1(continuous, six);
    six.Fixed_ContinuousTotal = NowCoinsContinuousTotal.Fixed_ContinuousTotal;
    six.Fixed_ContinuousTotal_2nd = NowCoinsContinuousTotal.Fixed_ContinuousTotal_2nd;
    six.Fixed_Result_BestContinuousTotal = NowCoinsContinuousTotal.Fixed_Result_BestContinuousTotal;
    NowCoinsContinuousTotal = six;
    Show(QStringLiteral("ゲーム履歴(STEP1) [ - / - ]"));
    GamesLogDataCount = count;

    const char* records = part.constData() + kOldGamesLogHeaderSize;
    const TXMLMachineConfigSetting& model = Model();
    constexpr int kRange = 10000;
    const int ranges = (count + kRange - 1) / kRange;
    for (int r0 = 0; r0 < ranges; r0 += 2 * m_threads) {
        const int rangesNow = std::min(2 * m_threads, ranges - r0);
        for (int i = r0 * kRange; i < std::min(count, (r0 + rangesNow) * kRange); i += 1000)
            Show(TwoSteps("ゲーム履歴(STEP1)", i, count, " [ ", " ]"));
        TPlayDataWorkers::ParallelFor(rangesNow, m_threads, [&](int r, int) {
            const int begin = (r0 + r) * kRange;
            for (int i = begin; i < std::min(count, begin + kRange); ++i)
                ConvertStoredGamesLogData(records + qint64(i) * qint64(sizeof(TGamesLogData_b1)), false,
                                          GamesLogData[i], model);
        });
    }
    // The game in progress was not stored: it starts empty, and the recomputation carries the
    // running totals into it (a slot left from an earlier play would feed it old figures).
    std::memset(static_cast<void*>(&GamesLogData[count]), 0, sizeof(TGamesLogData_New_d1));
    RecalcGamesLogFixedCoins(model);
    Show(QStringLiteral("ゲーム履歴(STEP2) [ - / - ]"));
    RebuildChart("ゲーム履歴(STEP2)");
    m_flags |= Flag::GamesBlocks | Flag::GamesHeader;
    return true;
}

void TPlayDataArchiveReader::TLoad::LoadGamesLog() {
    const int entry = Entry(kGamesLogManager);
    if (entry < 0) {
        if (Entry(kOldGamesLog) < 0)
            Problem(kGamesLogManager, QStringLiteral("ありません"));
        return;
    }
    Show(QStringLiteral("ゲーム履歴(STEP1)"));
    TGamesLogManager h;
    QString why;
    switch (ParseGamesLogManager(Kept(entry), h, &why)) {
    case THeaderRead::UnknownTag: Problem(kGamesLogManager, QStringLiteral("タグが不正です")); return;
    case THeaderRead::Refused: m_result.problems << why; return;
    case THeaderRead::Read: break;
    }
    GamesLogDataCount = h.count;
    NowGamesStatus = h.games;
    NowCoinsStatus = h.coins;
    NowCoinsContinuousTotal = h.continuous;
    m_flags |= Flag::GamesHeader;

    // The blocks belong to this header: only a header read here runs them (the oldest games log
    // sets the header bit too, and has no blocks).
    Show(QStringLiteral("ゲーム履歴(STEP2) [ - / - ]"));
    const std::vector<TBlockPlan> plans = PlanBlocks(kGamesBlockPrefix, h.blockCount, h.saveTime, Flag::GamesBlocks,
                                                     &GamesBlockRecordSize, kGamesBlockRecords);
    const TXMLMachineConfigSetting& model = Model();
    ApplyBlocks(
        plans, Flag::GamesBlocks, "ゲーム履歴(STEP2)", h.blockCount, kGamesBlockRecords,
        [&model](const char* data, const TBlockPlan& plan) {
            TGamesLogData_New_d1* to = GamesLogData + qint64(plan.index) * kGamesBlockRecords;
            if (plan.tag == kTagGamesBlock_d1) {
                if (data)
                    std::memcpy(static_cast<void*>(to), data + kBlockHeaderSize,
                                size_t(kGamesBlockRecords) * sizeof *to);
                for (int k = 0; k < kGamesBlockRecords; ++k)
                    NormalizeStoredBooleans(to[k]);
                return;
            }
            const char* from = data + kBlockHeaderSize;
            for (int k = 0; k < kGamesBlockRecords; ++k) {
                TGamesLogData_c1 c1;
                if (plan.tag == kTagGamesBlock_c1) {
                    std::memcpy(&c1, from + qint64(k) * qint64(sizeof c1), sizeof c1);
                } else {
                    TGamesLogData_b1 b1;
                    std::memcpy(&b1, from + qint64(k) * qint64(sizeof b1), sizeof b1);
                    ConvertGamesLogData_b1(b1, c1);
                }
                ConvertGamesLogData_c1(c1, to[k], model);
            }
        },
        [](const TBlockPlan& plan) {
            // Today's records lie in the file as in memory; block 0 has no block before it
            // to borrow from.
            return plan.tag == kTagGamesBlock_d1 && plan.index > 0
                       ? reinterpret_cast<char*>(GamesLogData + qint64(plan.index) * kGamesBlockRecords)
                       : nullptr;
        });
    // Only the older records lack attributed figures: today's records hold the engine's own,
    // which a recomputation would replace with figures it works out afresh. A pass over the log
    // after each older block, in reading order, leaves its figures only where no later block of
    // today's generation is read over them, so one pass up to the end of the last older block
    // gives the older records theirs and leaves today's as they were written.
    int lastOlderBlock = -1;
    for (const TBlockPlan& plan : plans) {
        if (plan.tag != kTagGamesBlock_d1)
            lastOlderBlock = std::max(lastOlderBlock, plan.index);
    }
    if (lastOlderBlock >= 0) {
        const qint64 olderEnd = qint64(lastOlderBlock + 1) * kGamesBlockRecords - 1;
        const int last = int(std::min<qint64>(olderEnd, std::clamp(GamesLogDataCount, 0, kGamesLogSlots - 1)));
        RecalcGamesLogFixedCoins(GamesLogData, last, model);
    }
    // Counts no play comes near would overflow the coin figures the windows work out from each
    // record: an archive whose blocks bring such a record is not loaded.
    for (const TBlockPlan& plan : plans) {
        const int first = plan.index * kGamesBlockRecords;
        const int last = std::min({first + kGamesBlockRecords - 1, GamesLogDataCount, kGamesLogSlots - 1});
        for (int i = std::max(first, 0); i <= last; ++i)
            if (!TForm_DataCapture::GamesLogRecordCountsFit(GamesLogData[i])) {
                Corrupt(kGamesLogManager, QStringLiteral("ゲーム %1 の枚数またはゲーム数が範囲外です").arg(i));
                return;
            }
    }
}

void TPlayDataArchiveReader::TLoad::RebuildChart(const char* step) {
    m_chartRebuilt = true;
    IPlayDataLoadReplay* replay = m_links.replay;
    if (!replay)
        return;
    const int count = GamesLogDataCount;
    replay->CoinChart_ChartCoinNowUpdating(true);
    int skip = 2;
    if (count - 1 >= 100000)
        skip = 10;
    else if (count - 1 >= 50000)
        skip = 5;
    else if (count - 1 >= 30000)
        skip = 4;
    replay->CoinChart_SetCoinChartDataSkipCount(skip);
    for (int i = 0; i < count; ++i) {
        if (i % 1000 == 0)
            Show(TwoSteps(step, i, count, " [ ", " ]"));
        const TGamesLogData_New_d1& r = GamesLogData[i];
        replay->CoinChart_ChartAddData(r.BonusFlag.EndOfGame, i, r.CoinsCount_RealTime.TotalCoinIn,
                                       r.CoinsCount_RealTime.TotalCoinOut);
        if (r.CoinsCount_RealTime.InGame_PayoutCoinsFixed > 0)
            replay->PayoutCount_PayoutCountAddData(i);
        replay->PayoutCount_IncCalcBaseGames(i, false);
    }
    replay->CoinChart_SetCoinChartDataSkipCount(2);
    replay->PayoutCount_ReCalcDataAll();
    replay->CoinChart_ChartCoinNowUpdating(false);
}

void TPlayDataArchiveReader::TLoad::LoadGamesMemo() {
    const int entry = Entry(kGamesMemo);
    if (entry < 0) {
        Problem(kGamesMemo, QStringLiteral("ありません"));
        return;
    }
    PlayDataMemoText::ParseGamesMemoPart(Kept(entry), GamesMemo);
    m_flags |= Flag::GamesMemo;
}

bool TPlayDataArchiveReader::TLoad::LoadOldBonusLog() {
    const int entry = Entry(kOldBonusLog);
    if (entry < 0)
        return false;
    Show(QStringLiteral("ボーナス履歴 ( - / - )"));
    bool read = false;
    QByteArray part;
    if (InflateWhole(entry, part)) {
        std::int32_t count = -1;
        if (part.size() >= kOldBonusLogHeaderSize)
            std::memcpy(&count, part.constData() + kOldBonusLogHeaderSize - 4, 4);
        TBonusLog_StartIndexs starts{};
        if (part.size() >= kOldBonusLogHeaderSize)
            std::memcpy(&starts, part.constData() + kTagSize + 40, sizeof starts);
        if (TagOf(part) != kTagOldBonusLog_a5)
            Problem(kOldBonusLog, QStringLiteral("タグが不正です"));
        else if (count < 0 || count > kBonusMaxCount ||
                 part.size() != kOldBonusLogHeaderSize + qint64(count) * qint64(sizeof(TBonusLogData_b1)))
            Problem(kOldBonusLog,
                    QStringLiteral("ボーナス数 %1 と大きさ %2 バイトが合いません").arg(count).arg(part.size()));
        else if (!StartIndexesFit(starts, count))
            Problem(kOldBonusLog, QStringLiteral("ボーナス開始位置がボーナス数 %1 を超えています").arg(count));
        else
            read = true;
        if (read) {
            std::memcpy(&NowBonusStatus, part.constData() + kTagSize, sizeof NowBonusStatus);
            BonusLog_StartIndex = starts;
            BonusLogDataCount = count;
            const char* records = part.constData() + kOldBonusLogHeaderSize;
            const TXMLMachineConfigSetting& model = Model();
            for (int i = 0; i < count; ++i) {
                if (i % 1000 == 0)
                    Show(TwoSteps("ボーナス履歴", i, count, " ( ", " )"));
                ConvertStoredBonusLogData(records + qint64(i) * qint64(sizeof(TBonusLogData_b1)), false,
                                          BonusLogData[i], model);
            }
            // The slot after the newest record marks the end of the log, as the engine keeps it.
            std::memset(static_cast<void*>(&BonusLogData[count]), 0, sizeof(TBonusLogData));
            BonusLogData[count].BonusLogIndex = -1;
            m_flags |= Flag::BonusBlocks | Flag::BonusHeader;
        }
    }
    BonusHitZoneReset();
    return read;
}

void TPlayDataArchiveReader::TLoad::BonusHitZoneReset() {
    if (IPlayDataLoadReplay* replay = m_links.replay) {
        replay->BonusHitDataReset();
        replay->BonusHitZoneNowGames(NowGamesStatus.NowGames_Games1st);
    }
}

void TPlayDataArchiveReader::TLoad::LoadBonusLog() {
    const int entry = Entry(kBonusLogManager);
    if (entry < 0) {
        if (Entry(kOldBonusLog) < 0)
            Problem(kBonusLogManager, QStringLiteral("ありません"));
        return;
    }
    Show(QStringLiteral("ボーナス履歴(STEP1)"));
    TBonusLogManager h;
    QString why;
    const THeaderRead read = ParseBonusLogManager(Kept(entry), h, &why);
    if (read == THeaderRead::UnknownTag)
        Problem(kBonusLogManager, QStringLiteral("タグが不正です"));
    else if (read == THeaderRead::Refused)
        m_result.problems << why;
    if (read == THeaderRead::Read) {
        BonusLogDataCount = h.count;
        NowBonusStatus = h.bonus;
        BonusLog_StartIndex = h.startIndex;
        m_flags |= Flag::BonusHeader;
    }
    Show(QStringLiteral("ボーナス履歴(STEP2)"));
    if (read == THeaderRead::Read) {
        const std::vector<TBlockPlan> plans = PlanBlocks(kBonusBlockPrefix, h.blockCount, h.saveTime, Flag::BonusBlocks,
                                                         &BonusBlockRecordSize, kBonusBlockRecords);
        const TXMLMachineConfigSetting& model = Model();
        ApplyBlocks(plans, Flag::BonusBlocks, "ボーナス履歴(STEP2)", h.blockCount, kBonusBlockRecords,
                    [&model](const char* data, const TBlockPlan& plan) {
                        const qint64 first = qint64(plan.index) * kBonusBlockRecords;
                        // Slots past the log's 260,001 are in the file but not stored.
                        const int records = int(std::min<qint64>(kBonusBlockRecords, kBonusLogSlots - first));
                        TBonusLogData* to = BonusLogData + first;
                        const char* from = data + kBlockHeaderSize;
                        for (int k = 0; k < records; ++k) {
                            if (plan.tag == kTagBonusBlock_d1) {
                                std::memcpy(static_cast<void*>(&to[k]), from + qint64(k) * qint64(sizeof *to),
                                            sizeof *to);
                                NormalizeStoredBooleans(to[k]);
                                continue;
                            }
                            ConvertStoredBonusLogData(from + qint64(k) * BonusBlockRecordSize(plan.tag),
                                                      plan.tag == kTagBonusBlock_c1, to[k], model);
                        }
                    });
    }
    BonusHitZoneReset();
}

void TPlayDataArchiveReader::TLoad::LoadStatus() {
    const int entry = Entry(kLastStatus);
    m_flags &= ~Flag::Status;
    if (entry < 0) {
        Problem(kLastStatus, QStringLiteral("ありません"));
        return;
    }
    const QByteArray& part = Kept(entry);
    const QByteArray tag = TagOf(part);
    const char* body = part.constData() + kTagSize;
    TDataCaptureNowStatus_NEW_d1 status;
    std::memset(&status, 0, sizeof status);
    if (tag == kTagStatus_d1 && part.size() == kStatusPartSize_d1) {
        std::memcpy(&status, body, sizeof status);
        NormalizeStoredBooleans(status);
    } else if (tag == kTagStatus_c6 && part.size() == kStatusPartSize_c6) {
        TDataCaptureNowStatus_c6 c6;
        std::memcpy(&c6, body, sizeof c6);
        ConvertNowStatus_c6(c6, status, Model());
    } else if (tag == kTagStatus_a5 && part.size() == kStatusPartSize_a5) {
        TDataCaptureNowStatus_a5 a5;
        TDataCaptureNowStatus_c6 c6;
        std::memcpy(&a5, body, sizeof a5);
        ConvertNowStatus_a5(a5, c6);
        ConvertNowStatus_c6(c6, status, Model());
    } else {
        Problem(kLastStatus, tag == kTagStatus_d1 || tag == kTagStatus_c6 || tag == kTagStatus_a5
                                 ? QStringLiteral("大きさ %1 バイトが不正です").arg(part.size())
                                 : QStringLiteral("タグが不正です"));
        return;
    }
    // The snapshot's counts become the logs' counts: they must name the logs just read.
    if (status.GamesLogDataCount != GamesLogDataCount || status.BonusLogDataCount != BonusLogDataCount ||
        !TForm_DataCapture::SnapshotFitsTheLogs(status)) {
        Problem(kLastStatus,
                QStringLiteral("記録数（ゲーム %1・ボーナス %2）が履歴（ゲーム %3・ボーナス %4）と合いません")
                    .arg(status.GamesLogDataCount)
                    .arg(status.BonusLogDataCount)
                    .arg(GamesLogDataCount)
                    .arg(BonusLogDataCount));
        return;
    }
    if (m_links.engine && !m_links.engine->LoadNowDataCaptureStatusFromBuffer(status)) {
        Problem(kLastStatus, QStringLiteral("内容が履歴に収まりません"));
        return;
    }
    m_flags |= Flag::Status;
}

void TPlayDataArchiveReader::TLoad::LoadSettingsParts() {
    IPlayDataArchiveParts* parts = m_links.parts;
    const int sub = Entry(kSubCounter);
    if (sub < 0) {
        Problem(kSubCounter, QStringLiteral("ありません"));
    } else if (parts && !parts->SubCounterSetting_LoadFromMemoryStream(Kept(sub))) {
        Problem(kSubCounter, QStringLiteral("設定内容を読み込めません（サブカウンタの設定はそのままです）"));
    } else {
        m_flags |= Flag::SubCounter;
        const int status = Entry(kSubCounterStatus);
        if (parts && status >= 0 && !parts->SubCounterStatus_LoadFromStream(Kept(status)))
            Problem(kSubCounterStatus, QStringLiteral("内容を読み込めません"));
    }
    const int bouLink = Entry(kBouLink);
    if (parts && bouLink >= 0 && !parts->BouLinkSetting_LoadFromMemoryStream(Kept(bouLink)))
        Problem(kBouLink, QStringLiteral("設定内容を読み込めません（棒読みちゃん連携の設定はそのままです）"));
}

void TPlayDataArchiveReader::TLoad::LoadOldPinLog() {
    const int entry = Entry(kOldPinStateChange);
    if (entry < 0)
        return;
    Show(QStringLiteral("PIN履歴"));
    if (m_zip.Entries()[size_t(entry)].size != std::uint64_t(kOldPinStateChangePartSize)) {
        Problem(kOldPinStateChange,
                QStringLiteral("大きさ %1 バイトが不正です").arg(m_zip.Entries()[size_t(entry)].size));
        return;
    }
    QByteArray part;
    if (!InflateWhole(entry, part))
        return;
    // The count and the records follow the 8-byte tag directly.
    QBuffer stream(&part);
    stream.open(QIODevice::ReadOnly);
    stream.seek(kTagSize);
    if (!PinStateChangeLog.LoadWholeLog(stream)) {
        Problem(kOldPinStateChange, QStringLiteral("記録数がPIN履歴に収まりません"));
        return;
    }
    m_flags |= Flag::PinBlocks | Flag::PinHeader;
}

void TPlayDataArchiveReader::TLoad::LoadPinLog() {
    const int entry = Entry(kPinStateChangeManager);
    if (entry < 0) {
        if (Entry(kOldPinStateChange) < 0)
            Problem(kPinStateChangeManager, QStringLiteral("ありません"));
        return;
    }
    PinStateChangeLog.Reset();
    Show(QStringLiteral("PIN履歴(STEP1)"));
    TPinStateChangeManager h;
    QString why;
    const THeaderRead read = ParsePinStateChangeManager(Kept(entry), h, &why);
    if (read == THeaderRead::UnknownTag)
        Problem(kPinStateChangeManager, QStringLiteral("タグが不正です"));
    else if (read == THeaderRead::Refused)
        m_result.problems << why;
    if (read == THeaderRead::Read) {
        PinStateChangeLog.SetCount(h.count);
        PinStateChangeLog.SetLastAllStartGames(h.lastAllStartGames);
        m_flags |= Flag::PinHeader;
    }
    Show(QStringLiteral("PIN履歴(STEP2)"));
    if (read != THeaderRead::Read)
        return;
    const std::vector<TBlockPlan> plans = PlanBlocks(
        kPinBlockPrefix, h.blockCount, h.saveTime, Flag::PinBlocks,
        [](const QByteArray& tag) { return tag == kTagPinBlock_b1 ? int(sizeof(TPinStateChangeLogData)) : 0; },
        kPinBlockRecords);
    ApplyBlocks(
        plans, Flag::PinBlocks, "PIN履歴(STEP2)", h.blockCount, kPinBlockRecords,
        [](const char* data, const TBlockPlan& plan) {
            if (data)
                std::memcpy(PinStateChangeLog.MutableBlockData(plan.index), data + kBlockHeaderSize,
                            size_t(kPinStateChangeLogBlockBytes));
        },
        [](const TBlockPlan& plan) {
            return plan.index > 0 ? PinStateChangeLog.MutableBlockData(plan.index) : nullptr;
        });
}

void TPlayDataArchiveReader::TLoad::LoadWindowParts() {
    IPlayDataArchiveParts* parts = m_links.parts;
    if (!parts)
        return;
    const int memo = Entry(kPlayMemo);
    if (memo >= 0 && !parts->PlayMemo_MemoLoadStream(Kept(memo)))
        Problem(kPlayMemo, QStringLiteral("内容を読み込めません"));
    const bool restorePosition = parts->UseDataLogSavedFormPos();
    for (int d = 0; d < kArchiveFormDocumentCount; ++d) {
        const TArchiveFormDocument document = TArchiveFormDocument(d);
        const char* name = ArchiveFormDocumentPartName(document);
        const int entry = Entry(name);
        if (entry >= 0 && !parts->FormSetting_StreamToDetail(document, Kept(entry), restorePosition))
            Problem(name, QStringLiteral("設定内容を読み込めません（このウィンドウの設定はそのままです）"));
    }
}

void TPlayDataArchiveReader::TLoad::UndoLoad() {
    if (m_links.engine)
        m_links.engine->DataReset(false);
    PinStateChangeLog.Reset();
    m_flags = 0;
    m_result.archiveUnreadable = true;
    m_result.problems = m_corruption;
}

void TPlayDataArchiveReader::TLoad::Apply() {
    TForm_DataCapture* engine = m_links.engine;
    // Nothing is counted into the logs while they are being replaced.
    std::optional<TForm_DataCapture::TProcessingHold> hold;
    if (engine) {
        hold.emplace(engine->HoldDataProcessing());
        engine->DataReset(false);
    }
    m_result.livePlayKept = false;
    m_rebuiltArchive = Entry(kAutoBackupMarker) >= 0;

    LoadOldGamesLog();
    LoadGamesLog();
    Show(QStringLiteral("ゲーム履歴(STEP3) [ - / - ]"));
    // The oldest games log has rebuilt the chart already; a second pass would count every
    // payout twice.
    if ((m_flags & (Flag::GamesBlocks | Flag::GamesHeader)) == (Flag::GamesBlocks | Flag::GamesHeader) &&
        !m_chartRebuilt)
        RebuildChart("ゲーム履歴(STEP3)");
    LoadGamesMemo();
    LoadOldBonusLog();
    LoadBonusLog();
    LoadStatus();
    PinStateChangeLog.Reset();
    LoadOldPinLog();
    LoadPinLog();
    // The archive's test ends here: an entry that does not inflate to its CRC undoes the load
    // before any window has taken its settings from the archive.
    VerifyRemainingEntries();
    if (!m_corruption.isEmpty()) {
        UndoLoad();
        return;
    }
    LoadSettingsParts();
    LoadWindowParts();
    m_result.readFlags = m_flags;
}

int TPlayDataArchiveReader::LoadDataLogFile(const QString& FileName) {
    m_result = TPlayDataLoadResult{};
    TLoad load(m_links, m_result);
    if (!load.Test(FileName)) {
        m_result.archiveUnreadable = true;
        m_result.livePlayKept = true;
    } else {
        load.Apply();
    }
    if (m_result.archiveUnreadable)
        m_result.problems.prepend(QStringLiteral("データログファイルに異常があるため、何も読み込みませんでした"));
    m_result.result = m_result.readFlags == PlayDataReadFlag::Complete ? kLoadComplete : kLoadIncomplete;
    if (IUserPrompt* prompt = m_links.prompt) {
        for (int i = 0; i < std::min<int>(m_result.problems.size(), kStatusLineProblems); ++i)
            prompt->AddAppStatusMessage(m_result.problems[i]);
        if (m_result.problems.size() > kStatusLineProblems)
            prompt->AddAppStatusMessage(QStringLiteral("ほか %1 件の読み込み不良があります")
                                            .arg(m_result.problems.size() - kStatusLineProblems));
    }
    return m_result.result;
}

QString TPlayDataArchiveReader::ReadDataLogFileMemo(const QString& FileName) {
    QString memo;
    ReadDataLogFileMemo(FileName, memo);
    return memo;
}

bool TPlayDataArchiveReader::ReadDataLogFileMemo(const QString& FileName, QString& memo) {
    memo.clear();
    TPlayDataZipReader zip;
    // An empty file opens as an empty ZIP archive; without a games log of any generation (the
    // oldest keeps it in one part, with no header) it is no play.
    if (!zip.Open(FileName, nullptr) ||
        (zip.Find(QByteArray(kGamesLogManager)) < 0 && zip.Find(QByteArray(kOldGamesLog)) < 0))
        return false;
    // The oldest archives have no memo; a memo that does not read leaves the play as openable
    // as it is without one.
    const int entry = zip.Find(QByteArray(kFileMemo));
    QByteArray part;
    if (entry >= 0 && zip.ReadToBuffer(*zip.NewThreadState(), entry, kDocumentPartCap, part, nullptr))
        memo = PlayDataMemoText::ReadFileMemoPart(part);
    return true;
}
