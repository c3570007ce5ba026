#include "playdata/TAutoBackupRebuild.h"

#include "capture/TDateTimeNow.h"
#include "core/AppPaths.h"
#include "core/CaptureRecords.h"
#include "core/TPinStateChangeLog.h"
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
#include <QTemporaryFile>

#include <atomic>
#include <memory>

using namespace PlayDataArchive;

namespace {
// The largest part a slot may hold besides the blocks (the per-game memos of a full play).
constexpr qint64 kPartCap = qint64(256) << 20;

// What a slot holds, in archive order, and what is wrong with it.
struct TSlotContents {
    QList<QByteArray> names;
    QStringList problems;
};

class TSlotScan {
public:
    explicit TSlotScan(const QString& folder) : m_folder(folder + QLatin1Char('/')) {}

    TSlotContents Scan() {
        if (!isRegular(AutoBackupFiles::kInfoFileName))
            problem(AutoBackupFiles::kInfoFileName, QStringLiteral("がありません（バックアップが完了していません）"));
        optional(kAppVersion);
        optional(kMachineConfigBackup);
        log(kGamesLogManager, kGamesBlockPrefix, kTagGamesBlock_d1, kGamesBlockRecords,
            int(sizeof(TGamesLogData_New_d1)));
        required(kGamesMemo);
        log(kBonusLogManager, kBonusBlockPrefix, kTagBonusBlock_d1, kBonusBlockRecords, int(sizeof(TBonusLogData)));
        status();
        required(kSubCounter);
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
    QString path(const char* name) const { return m_folder + QLatin1String(name); }
    QString path(const QByteArray& name) const { return m_folder + QString::fromLatin1(name); }
    bool isRegular(const QByteArray& name) const {
        const QFileInfo info(path(name));
        return info.isFile() && !info.isSymLink();
    }
    void problem(const QByteArray& name, const QString& what) {
        m_contents.problems << QString::fromLatin1(name) + QStringLiteral(" ") + what;
    }
    void optional(const QByteArray& name) {
        if (isRegular(name))
            m_contents.names << name;
    }
    void required(const QByteArray& name) {
        if (isRegular(name))
            m_contents.names << name;
        else
            problem(name, QStringLiteral("がありません"));
    }
    void status() {
        QByteArray part;
        if (!isRegular(kLastStatus) || !DurableFiles::ReadRegularFile(path(kLastStatus), part, 4096, nullptr)) {
            problem(kLastStatus, QStringLiteral("がありません"));
            return;
        }
        if (part.size() != kStatusPartSize_d1 || TagOf(part) != kTagStatus_d1)
            problem(kLastStatus, QStringLiteral("の大きさまたは内容が正しくありません"));
        m_contents.names << kLastStatus;
    }
    // A log's header and every block it names, each of its exact size and with its own tag and
    // index.
    void log(const char* manager, const char* prefix, const char* tag, int perBlock, int recordSize) {
        QByteArray part;
        if (!isRegular(manager) || !DurableFiles::ReadRegularFile(path(manager), part, 4096, nullptr)) {
            problem(manager, QStringLiteral("がありません"));
            return;
        }
        int blocks = -1;
        const QByteArray name(manager);
        if (name == kGamesLogManager) {
            TGamesLogManager h;
            if (TagOf(part) == kTagGamesManager_Md1 && ParseGamesLogManager(part, h, nullptr) == THeaderRead::Read)
                blocks = h.blockCount;
        } else if (name == kBonusLogManager) {
            TBonusLogManager h;
            if (TagOf(part) == kTagBonusManager_Md1 && ParseBonusLogManager(part, h, nullptr) == THeaderRead::Read)
                blocks = h.blockCount;
        } else {
            TPinStateChangeManager h;
            if (ParsePinStateChangeManager(part, h, nullptr) == THeaderRead::Read)
                blocks = h.blockCount;
        }
        if (blocks < 0) {
            problem(manager, QStringLiteral("を読み込めません"));
            return;
        }
        m_contents.names << name;
        const qint64 size = BlockPartSize(perBlock, recordSize);
        for (int b = 0; b <= blocks; ++b) {
            const QByteArray block = BlockEntryName(prefix, b);
            if (!isRegular(block)) {
                problem(block, QStringLiteral("がありません"));
                continue;
            }
            if (QFileInfo(path(block)).size() != size) {
                problem(block, QStringLiteral("の大きさが正しくありません"));
                continue;
            }
            QFile file(path(block));
            char head[kBlockHeaderSize];
            TBlockHeader header;
            if (!file.open(QIODevice::ReadOnly) || file.read(head, kBlockHeaderSize) != kBlockHeaderSize ||
                !ReadBlockHeader(head, kBlockHeaderSize, header) || header.tag != tag || header.index != b) {
                problem(block, QStringLiteral("の内容が正しくありません"));
                continue;
            }
            m_contents.names << block;
        }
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
    m_problems = CheckAutoBackupSlot(Folder);
    if (!m_problems.isEmpty())
        return kIncomplete;
    if (m_splash)
        m_splash->Show_MakeReBbuildDataLogFile();
    const bool written = Write(folder.absoluteFilePath());
    if (m_splash)
        m_splash->CloseSplash();
    return written ? kWritten : kFailed;
}

bool TAutoBackupRebuild::Write(const QString& folder) {
    const QString target = RebuildFolder();
    if (!QDir().mkpath(target)) {
        m_error = QStringLiteral("フォルダ %1 を作成できません").arg(target);
        return false;
    }
    const TSlotContents contents = TSlotScan(folder).Scan();
    // A file that cannot be read while the archive is written fails the rebuild; the builders run
    // on worker threads and say so here.
    auto unreadable = std::make_shared<std::atomic<bool>>(false);
    std::vector<TZipEntrySource> entries;
    for (const QByteArray& name : contents.names) {
        const QString file = folder + QLatin1Char('/') + QString::fromLatin1(name);
        entries.push_back(TZipEntrySource{name, {}, {}, [file, unreadable](std::vector<char>& out) {
                                              if (!DurableFiles::ReadRegularFile(file, out, kPartCap, nullptr))
                                                  unreadable->store(true);
                                          }});
    }
    entries.push_back(TZipEntrySource{QByteArray(kAutoBackupMarker), {}, QByteArray(), {}});

    QTemporaryFile reserve(target + QStringLiteral(".BackupData.XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        m_error = QStringLiteral("データログファイルを作成できません：%1").arg(reserve.errorString());
        return false;
    }
    const QString temporary = reserve.fileName();
    reserve.close();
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
