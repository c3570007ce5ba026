#include "playdata/TAutoBackupRebuild.h"

#include "capture/TDateTimeNow.h"
#include "capture/TForm_DataCapture.h"
#include "core/AppPaths.h"
#include "core/CaptureState.h"
#include "core/CaptureTypes.h"
#include "core/FileHelpers.h"
#include "core/TPinStateChangeLog.h"
#include "core/TSaveTemporary.h"
#include "core/TSettingsDocument.h"
#include "playdata/AutoBackupInfo.h"
#include "playdata/DurableFiles.h"
#include "playdata/IAutoBackupSplash.h"
#include "playdata/IPlayDataArchiveParts.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/TPlayDataZipWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace PlayDataArchive;

namespace {
// The largest part a slot may hold besides the blocks (the per-game memos of a full play).
constexpr qint64 kPartCap = qint64(256) << 20;

// What a slot holds, in archive order, and what is wrong with it.
struct TSlotContents {
    QList<QByteArray> names;
    QStringList problems;
};

// The slot is looked at as the loader will look at the archive made of it: a slot the loader
// would not read whole is not offered as sound. Nothing is read through a link: the slot folder,
// its sub-folders and its files must be real ones (DurableFiles::OpenRegularFileBelow).
class TSlotScan {
public:
    explicit TSlotScan(const QString& folder) : m_folder(folder) {}

    TSlotContents Scan() {
        if (!isRegular(AutoBackupFiles::kInfoFileName))
            problem(AutoBackupFiles::kInfoFileName, QStringLiteral("がありません（バックアップが完了していません）"));
        optional(kAppVersion);
        optional(kMachineConfigBackup);
        const int games = log(kGamesLogManager, kGamesBlockPrefix, kTagGamesBlock_d1, kGamesBlockRecords,
                              int(sizeof(TGamesLogData_New_d1)));
        required(kGamesMemo);
        const int bonus =
            log(kBonusLogManager, kBonusBlockPrefix, kTagBonusBlock_d1, kBonusBlockRecords, int(sizeof(TBonusLogData)));
        status(games, bonus);
        document(kSubCounter);
        optional(kSubCounterStatus);
        optional(kBouLink);
        log(kPinStateChangeManager, kPinBlockPrefix, kTagPinBlock_b1, kPinBlockRecords,
            int(sizeof(TPinStateChangeLogData)));
        optional(kPlayMemo);
        using D = TArchiveFormDocument;
        for (D d : {D::MainForm, D::GamesLog, D::BonusLog, D::PayoutCount})
            optional(ArchiveFormDocumentPartName(d));
        optional(kFileMemo);
        for (D d : {D::PlayMemo, D::CoinChart, D::SubCounter, D::VirtualBalance, D::PinMonitor})
            optional(ArchiveFormDocumentPartName(d));
        optional(AutoBackupFiles::kInfoFileName);
        return m_contents;
    }

private:
    static QString name(const QByteArray& part) { return QString::fromLatin1(part); }
    bool isRegular(const QByteArray& part) const {
        return DurableFiles::RegularFileSizeBelow(m_folder, name(part)) >= 0;
    }
    bool read(const QByteArray& part, std::vector<char>& out, qint64 cap) const {
        return DurableFiles::ReadRegularFileBelow(m_folder, name(part), out, cap, nullptr);
    }
    bool read(const QByteArray& part, QByteArray& out, qint64 cap) const {
        std::vector<char> bytes;
        if (!read(part, bytes, cap))
            return false;
        out = QByteArray(bytes.data(), qsizetype(bytes.size()));
        return true;
    }
    void problem(const QByteArray& part, const QString& what) {
        m_contents.problems << name(part) + QStringLiteral(" ") + what;
    }
    void optional(const QByteArray& part) {
        if (isRegular(part))
            m_contents.names << part;
    }
    void required(const QByteArray& part) {
        if (isRegular(part))
            m_contents.names << part;
        else
            problem(part, QStringLiteral("がありません"));
    }
    // A settings document the loader needs: it must be one the sub-counter window can read.
    void document(const QByteArray& part) {
        QByteArray bytes;
        if (!isRegular(part) || !read(part, bytes, kPartCap)) {
            problem(part, QStringLiteral("がありません"));
            return;
        }
        if (!TSettingsDocument().loadFromBytes(bytes))
            problem(part, QStringLiteral("の内容が正しくありません（途中で切れているか壊れています）"));
        m_contents.names << part;
    }
    // The snapshot must name the logs' counts and fit them, as the loader checks.
    void status(int gamesCount, int bonusCount) {
        QByteArray part;
        if (!isRegular(kLastStatus) || !read(kLastStatus, part, 4096)) {
            problem(kLastStatus, QStringLiteral("がありません"));
            return;
        }
        m_contents.names << kLastStatus;
        if (part.size() != kStatusPartSize_d1 || TagOf(part) != kTagStatus_d1) {
            problem(kLastStatus, QStringLiteral("の大きさまたは内容が正しくありません"));
            return;
        }
        TDataCaptureNowStatus_NEW_d1 snapshot;
        std::memcpy(&snapshot, part.constData() + kTagSize, sizeof snapshot);
        if ((gamesCount >= 0 && snapshot.GamesLogDataCount != gamesCount) ||
            (bonusCount >= 0 && snapshot.BonusLogDataCount != bonusCount) ||
            !TForm_DataCapture::SnapshotCanLoad(snapshot))
            problem(kLastStatus, QStringLiteral("の記録数が履歴と合いません"));
    }
    // A log's header and every block it names, each of its exact size and with its own tag and
    // index. Every block but the newest may be of an earlier backup (an incremental backup leaves
    // the blocks that did not change); the newest one was written with the header and carries
    // its save time. The record count the header gives, -1 when it cannot be read.
    int log(const char* manager, const char* prefix, const char* tag, int perBlock, int recordSize) {
        QByteArray part;
        if (!isRegular(manager) || !read(manager, part, 4096)) {
            problem(manager, QStringLiteral("がありません"));
            return -1;
        }
        int blocks = -1;
        int count = -1;
        TDateTime saveTime = 0;
        const QByteArray logName(manager);
        if (logName == kGamesLogManager) {
            TGamesLogManager h;
            if (TagOf(part) == kTagGamesManager_Md1 && ParseGamesLogManager(part, h, nullptr) == THeaderRead::Read) {
                blocks = h.blockCount;
                count = h.count;
                saveTime = h.saveTime;
            }
        } else if (logName == kBonusLogManager) {
            TBonusLogManager h;
            if (TagOf(part) == kTagBonusManager_Md1 && ParseBonusLogManager(part, h, nullptr) == THeaderRead::Read) {
                blocks = h.blockCount;
                count = h.count;
                saveTime = h.saveTime;
            }
        } else {
            TPinStateChangeManager h;
            if (ParsePinStateChangeManager(part, h, nullptr) == THeaderRead::Read) {
                blocks = h.blockCount;
                count = h.count;
                saveTime = h.saveTime;
            }
        }
        if (blocks < 0) {
            problem(manager, QStringLiteral("を読み込めません"));
            return -1;
        }
        m_contents.names << logName;
        const bool games = logName == kGamesLogManager;
        const qint64 size = BlockPartSize(perBlock, recordSize);
        std::vector<char> data;
        for (int b = 0; b <= blocks; ++b) {
            const QByteArray block = BlockEntryName(prefix, b);
            const int fd = DurableFiles::OpenRegularFileBelow(m_folder, name(block));
            if (fd < 0) {
                problem(block, QStringLiteral("がありません"));
                continue;
            }
            struct stat st;
            const bool sized = ::fstat(fd, &st) == 0 && qint64(st.st_size) == size;
            char head[kBlockHeaderSize];
            const bool headRead = sized && ::read(fd, head, kBlockHeaderSize) == kBlockHeaderSize;
            ::close(fd);
            if (!sized) {
                problem(block, QStringLiteral("の大きさが正しくありません"));
                continue;
            }
            TBlockHeader header;
            if (!headRead || !ReadBlockHeader(head, kBlockHeaderSize, header) || header.tag != tag ||
                header.index != b) {
                problem(block, QStringLiteral("の内容が正しくありません"));
                continue;
            }
            if (b == blocks && !(header.saveTime == saveTime)) {
                problem(block, QStringLiteral("の保存時刻が見出し %1 と合いません").arg(name(logName)));
                continue;
            }
            // The loader refuses a games record whose counts lie beyond any play.
            if (games && !GamesBlockRecordsFit(block, b, count, data))
                continue;
            m_contents.names << block;
        }
        return count;
    }
    bool GamesBlockRecordsFit(const QByteArray& block, int index, int count, std::vector<char>& data) {
        if (!read(block, data, BlockPartSize(kGamesBlockRecords, int(sizeof(TGamesLogData_New_d1))))) {
            problem(block, QStringLiteral("を読み込めません"));
            return false;
        }
        const int first = index * kGamesBlockRecords;
        const int last = std::min({first + kGamesBlockRecords - 1, count, kGamesLogSlots - 1});
        for (int i = first; i <= last; ++i) {
            TGamesLogData_New_d1 record;
            std::memcpy(&record, data.data() + kBlockHeaderSize + qint64(i - first) * qint64(sizeof record),
                        sizeof record);
            if (!TForm_DataCapture::GamesLogRecordCountsFit(record)) {
                problem(block, QStringLiteral("のゲーム %1 の枚数またはゲーム数が範囲外です").arg(i));
                return false;
            }
        }
        return true;
    }

    QString m_folder;
    TSlotContents m_contents;
};

// "BackupData<time>.qxjpz", then "_2", "_3", … before the extension when a file has the name.
QString RebuildName(const QString& stamp, int attempt) {
    return QStringLiteral("BackupData") + stamp + (attempt > 1 ? QStringLiteral("_%1").arg(attempt) : QString()) +
           QStringLiteral(".qxjpz");
}
} // namespace

QStringList CheckAutoBackupSlot(const QString& folder) { return TSlotScan(folder).Scan().problems; }

QString TAutoBackupRebuild::RebuildFolder() { return AppPath() + QStringLiteral("GamesLog/自動バックアップから作成/"); }

int TAutoBackupRebuild::MakeDataLogFileFromAutoBackup(const QString& Folder) {
    m_fileName.clear();
    m_problems.clear();
    m_error.clear();
    const QFileInfo folder(Folder);
    if (!folder.isDir() || folder.isSymLink())
        return kFolderMissing;
    const TSlotContents contents = TSlotScan(folder.absoluteFilePath()).Scan();
    m_problems = contents.problems;
    if (!m_problems.isEmpty())
        return kIncomplete;
    if (m_splash)
        m_splash->Show_MakeReBbuildDataLogFile();
    const bool written = Write(folder.absoluteFilePath(), contents.names);
    if (m_splash)
        m_splash->CloseSplash();
    return written ? kWritten : kFailed;
}

bool TAutoBackupRebuild::Write(const QString& folder, const QList<QByteArray>& names) {
    const QString target = RebuildFolder();
    if (!QDir().mkpath(target)) {
        m_error = QStringLiteral("フォルダ %1 を作成できません").arg(target);
        return false;
    }
    // A file that cannot be read while the archive is written fails the rebuild; the builders run
    // on worker threads and say so here.
    auto unreadable = std::make_shared<std::atomic<bool>>(false);
    std::vector<TZipEntrySource> entries;
    for (const QByteArray& name : names) {
        const QString part = QString::fromLatin1(name);
        entries.push_back(
            TZipEntrySource{name, {}, {}, [folder, part, unreadable](std::vector<char>& out) {
                                // A link put in place since the check is not followed
                                // either: the rebuild fails instead.
                                if (!DurableFiles::ReadRegularFileBelow(folder, part, out, kPartCap, nullptr))
                                    unreadable->store(true);
                            }});
    }
    entries.push_back(TZipEntrySource{QByteArray(kAutoBackupMarker), {}, QByteArray(), {}});

    // Rebuilds killed before their rename left their temporaries here.
    TSaveTemporary::RemoveStale(target, &IsSavingTemporaryName);
    TSaveTemporary reserve;
    if (!reserve.Create(SavingTemporaryPrefix(target + QStringLiteral("BackupData")))) {
        m_error = QStringLiteral("データログファイルを作成できません：") + FileErrorText(reserve.ErrorCode());
        return false;
    }
    // Held open and locked until it is renamed or removed (see TSaveTemporary::RemoveStale).
    const QString temporary = reserve.FileName();
    TPlayDataZipWriter zip(m_threads);
    if (!zip.Write(temporary, entries, TDateTimeNow(), nullptr, &m_error) || unreadable->load() ||
        !DurableFiles::SyncFile(temporary)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("自動バックアップのファイルを読み込めません");
        QFile::remove(temporary);
        return false;
    }
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                         QFile::ReadGroup | QFile::ReadOther);
    // Two rebuilds within one second get names of their own: an existing archive is never
    // replaced.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString name = target + RebuildName(stamp, attempt);
        switch (DurableFiles::RenameNoReplace(temporary, name, &m_error)) {
        case DurableFiles::TRenameResult::Done:
            DurableFiles::SyncFolder(target);
            m_fileName = name;
            return true;
        case DurableFiles::TRenameResult::TargetExists: continue;
        case DurableFiles::TRenameResult::Failed: attempt = 1000; break;
        }
    }
    m_error = QStringLiteral("データログファイルを置けません：%1").arg(m_error);
    QFile::remove(temporary);
    return false;
}
