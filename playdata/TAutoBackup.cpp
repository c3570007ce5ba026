#include "playdata/TAutoBackup.h"

#include "capture/DeviceIdToken.h"
#include "capture/IUserPrompt.h"
#include "capture/TDateTimeNow.h"
#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "core/FileHelpers.h"
#include "core/TSaveTemporary.h"
#include "playdata/AutoBackupInfo.h"
#include "playdata/DurableFiles.h"
#include "playdata/IAutoBackupSplash.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/TPlayDataArchiveWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <optional>

using namespace PlayDataArchive;

namespace {
// The block count the slot's header of a log names, -1 when the slot has no readable header (then
// every block is written again).
int SlotBlockCount(const QString& folder, const char* manager) {
    QByteArray part;
    if (!DurableFiles::ReadRegularFile(folder + QLatin1Char('/') + QLatin1String(manager), part, 4096, nullptr))
        return -1;
    const QByteArray name(manager);
    if (name == kGamesLogManager) {
        TGamesLogManager h;
        return ParseGamesLogManager(part, h, nullptr) == THeaderRead::Read ? h.blockCount : -1;
    }
    if (name == kBonusLogManager) {
        TBonusLogManager h;
        return ParseBonusLogManager(part, h, nullptr) == THeaderRead::Read ? h.blockCount : -1;
    }
    TPinStateChangeManager h;
    return ParsePinStateChangeManager(part, h, nullptr) == THeaderRead::Read ? h.blockCount : -1;
}

// Which log a part belongs to: its header, one of its blocks (with the block's index), or none.
struct TPartRole {
    int log = -1; // 0 games, 1 bonus, 2 pin-state changes
    bool header = false;
    int block = -1;
};
constexpr const char* kManagers[3] = {kGamesLogManager, kBonusLogManager, kPinStateChangeManager};
constexpr const char* kBlockPrefixes[3] = {kGamesBlockPrefix, kBonusBlockPrefix, kPinBlockPrefix};

TPartRole RoleOf(const QByteArray& name) {
    TPartRole role;
    for (int log = 0; log < 3; ++log) {
        if (name == kManagers[log]) {
            role.log = log;
            role.header = true;
        } else if (name.startsWith(kBlockPrefixes[log])) {
            role.log = log;
            role.block = name.mid(qsizetype(qstrlen(kBlockPrefixes[log]))).toInt();
        }
    }
    return role;
}
} // namespace

TAutoBackup::TAutoBackup(const TPlayDataArchiveLinks& links, IAutoBackupSplash* splash)
    : m_links(links), m_splash(splash) {}

int& TAutoBackup::SlotCounter() { return m_links.engine ? m_links.engine->AutoBackupFolderIndex : m_ownCounter; }

int TAutoBackup::AutoBackupSlotCounter() const {
    return m_links.engine ? m_links.engine->AutoBackupFolderIndex : m_ownCounter;
}

bool TAutoBackup::NowDataLoadSaveing() const { return DataLoadSaveFlag && DataLoadSaveFlag(); }

void TAutoBackup::ClearAutoBackupFolder(const QString& deviceId, int slot) {
    if (deviceId.isEmpty())
        return;
    QDir().mkpath(AutoBackupFiles::MarkerFolder());
    // The device's folder of old (without a slot) goes; the slot folder is emptied when it
    // exists. Both names are made of the device's folder token, so both are direct children of
    // DataAutoBackup/ and neither is a folder of another device.
    QString why;
    const QString root = AutoBackupFiles::AutoBackupRoot();
    bool ok = DurableFiles::RemoveTree(root + DeviceIdFolderToken(deviceId), &why);
    const QString folder = AutoBackupFiles::SlotFolder(deviceId, slot);
    const QFileInfo slotFolder(folder);
    if (ok && (slotFolder.exists() || slotFolder.isSymLink()))
        ok = DurableFiles::RemoveTree(folder, &why) && DurableFiles::MakeRealFolder(folder, &why);
    if (ok)
        DurableFiles::SyncFolder(root);
    else if (m_links.prompt)
        m_links.prompt->AddAppStatusMessage(QStringLiteral("自動バックアップフォルダを空にできません：") + why);
}

void TAutoBackup::WriteAutoBackupFull(const QString& deviceId, int slot) {
    if (m_splash)
        m_splash->Show_MakeBackUpData(deviceId + QLatin1Char('_') + QString::number(slot));
    WriteSlot(deviceId, slot, TKind::Full);
    if (m_splash)
        m_splash->CloseSplash();
}

bool TAutoBackup::WriteAutoBackup(const QString& deviceId) {
    if (!QFileInfo(AutoBackupFiles::MarkerFolder()).isDir())
        return false;
    int& counter = SlotCounter();
    const int slot = ((counter % 2) + 2) % 2;
    if (!WriteSlot(deviceId, slot, TKind::Incremental))
        return false;
    if (m_links.prompt)
        m_links.prompt->AddAppStatusMessage(QStringLiteral("自動バックアップ実施：") + deviceId + QLatin1Char('_') +
                                            QString::number(slot));
    counter = (slot + 1) % 2;
    return true;
}

bool TAutoBackup::WritePart(const QString& folder, const TZipEntrySource& part, std::vector<char>& scratch) {
    const QString name = QString::fromLatin1(part.name);
    if (WriteFault && !WriteFault(name)) {
        m_error = QStringLiteral("%1 を書き込めません：書き込みに失敗しました").arg(name);
        return false;
    }
    const char* data = part.bytes.constData();
    qint64 size = part.bytes.size();
    if (part.build) {
        part.build(scratch);
        data = scratch.data();
        size = qint64(scratch.size());
    }
    return DurableFiles::WriteFileDurably(folder + QLatin1Char('/') + name, data, size, &m_error);
}

bool TAutoBackup::WriteSlot(const QString& deviceId, int slot, TKind kind) {
    m_error.clear();
    if (m_busy) {
        m_error = QStringLiteral("別の自動バックアップを実行中です");
        return false;
    }
    const QScopedValueRollback busy(m_busy, true);
    // The backup copies one state of the play: nothing is counted meanwhile, the samples wait in
    // the shared buffer and are counted when the hold ends.
    std::optional<TForm_DataCapture::TProcessingHold> hold;
    if (m_links.engine)
        hold.emplace(m_links.engine->HoldDataProcessing());

    const QString slotName = deviceId + QLatin1Char('_') + QString::number(slot);
    const auto fail = [&] {
        if (m_links.prompt)
            m_links.prompt->AddAppStatusMessage(
                QStringLiteral("自動バックアップに失敗しました（%1）：%2").arg(slotName, m_error));
        return false;
    };
    const QString folder = AutoBackupFiles::SlotFolder(deviceId, slot);
    if (!QDir().mkpath(AutoBackupFiles::AutoBackupRoot()) || !DurableFiles::MakeRealFolder(folder, &m_error))
        return fail();
    // A backup killed while writing left its temporary; it goes once it is old and unlocked.
    TSaveTemporary::RemoveStale(folder, &IsSavingTemporaryName);
    const QString info = folder + QLatin1Char('/') + QLatin1String(AutoBackupFiles::kInfoFileName);
    // The slot stops counting as complete before its first file changes.
    if (!DurableFiles::RemoveTree(info, &m_error) || !DurableFiles::SyncFolder(folder)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 を更新できません").arg(folder);
        return fail();
    }

    TPlayDataArchiveWriter writer(m_links);
    std::vector<TZipEntrySource> parts;
    if (!writer.CollectParts(TDateTimeNow(), QString::fromLatin1(AutoBackupFiles::kFileMemo), parts)) {
        m_error = writer.LastError();
        return fail();
    }

    // The first block of each log to write: all of them for a full backup; otherwise from the
    // newest block the slot's previous backup wrote (normally the one before the newest now), so
    // that a slot that missed backups catches up and never keeps a stale block.
    int firstBlock[3] = {0, 0, 0};
    if (kind == TKind::Incremental) {
        for (int log = 0; log < 3; ++log) {
            const int before = SlotBlockCount(folder, kManagers[log]);
            int newest = 0;
            for (const TZipEntrySource& p : parts) {
                const TPartRole role = RoleOf(p.name);
                if (role.log == log && role.block >= 0)
                    newest = std::max(newest, role.block);
            }
            firstBlock[log] = before < 0 ? 0 : std::clamp(std::min(before, newest - 1), 0, newest);
        }
    }

    std::vector<char> scratch;
    QSet<QString> subFolders;
    const TZipEntrySource* heldHeader = nullptr;
    int heldLog = -1;
    const auto write = [&](const TZipEntrySource& part) {
        const qsizetype slash = part.name.lastIndexOf('/');
        if (slash > 0) {
            const QString sub = folder + QLatin1Char('/') + QString::fromLatin1(part.name.left(slash));
            if (!subFolders.contains(sub)) {
                if (!DurableFiles::MakeRealFolder(sub, &m_error))
                    return false;
                // The blocks, the largest parts, are the likeliest to be cut off by a kill.
                TSaveTemporary::RemoveStale(sub, &IsSavingTemporaryName);
                subFolders.insert(sub);
            }
        }
        return WritePart(folder, part, scratch);
    };
    for (const TZipEntrySource& part : parts) {
        const TPartRole role = RoleOf(part.name);
        // A log's header waits until its blocks are on disk.
        if (heldHeader && role.log != heldLog) {
            if (!write(*heldHeader))
                return fail();
            heldHeader = nullptr;
        }
        if (role.header) {
            heldHeader = &part;
            heldLog = role.log;
            continue;
        }
        if (role.block >= 0 && role.block < firstBlock[role.log])
            continue;
        if (kind == TKind::Full && part.name == kAppVersion)
            continue;
        if (!write(part))
            return fail();
    }
    if (heldHeader && !write(*heldHeader))
        return fail();
    parts.clear();
    for (const QString& sub : std::as_const(subFolders))
        DurableFiles::SyncFolder(sub);
    if (!DurableFiles::SyncFolder(folder)) {
        m_error = QStringLiteral("%1 を更新できません").arg(folder);
        return fail();
    }

    // Last: the file that makes the slot complete.
    const QString machineName = m_links.engine ? m_links.engine->DataCaptureMachineConfig.MachineName : QString();
    const QByteArray infoBytes =
        BuildAutoBackupInfo(QDateTime::currentDateTime(), deviceId, machineName, NowGamesStatus, NowCoinsStatus);
    TZipEntrySource infoPart{QByteArray(AutoBackupFiles::kInfoFileName), {}, infoBytes, {}};
    if (!WritePart(folder, infoPart, scratch) || !DurableFiles::SyncFolder(folder)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 を更新できません").arg(folder);
        return fail();
    }
    return true;
}
