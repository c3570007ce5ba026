#include "playdata/TPlayDataArchiveWriter.h"

#include "capture/IUserPrompt.h"
#include "capture/TDateTimeNow.h"
#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "core/FileHelpers.h"
#include "core/TPinStateChangeLog.h"
#include "core/TSaveTemporary.h"
#include "playdata/DurableFiles.h"
#include "playdata/IPlayDataArchiveParts.h"
#include "playdata/IPlayDataProgress.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/PlayDataMemoText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace PlayDataArchive;

namespace {
QString BlockProgress(const char* step, int index, int blockCount, int recordsPerBlock) {
    return QStringLiteral("%1 [%2 / %3 ]")
        .arg(QString::fromUtf8(step))
        .arg(qint64(index) * recordsPerBlock)
        .arg(qint64(blockCount) * recordsPerBlock + recordsPerBlock);
}

// A block: header, then the records of slots index * perBlock onward; slots the log does not
// have (the last bonus block of a full log) go out as zeros.
void BuildBlock(std::vector<char>& out, const char* tag, TDateTime saveTime, int index, const void* log, int logSlots,
                int perBlock, int recordSize) {
    out.assign(size_t(BlockPartSize(perBlock, recordSize)), 0);
    WriteBlockHeader(out.data(), tag, saveTime, index);
    const qint64 first = qint64(index) * perBlock;
    const qint64 records = std::clamp<qint64>(logSlots - first, 0, perBlock);
    if (records > 0)
        std::memcpy(out.data() + kBlockHeaderSize, static_cast<const char*>(log) + first * recordSize,
                    size_t(records * recordSize));
}
} // namespace

bool TPlayDataArchiveWriter::CollectParts(TDateTime saveTime, const QString& fileMemo,
                                          std::vector<TZipEntrySource>& parts) {
    parts.clear();
    TForm_DataCapture* engine = m_links.engine;
    IPlayDataArchiveParts* windows = m_links.parts;
    const auto add = [&parts](const char* name, QByteArray bytes, QStringList texts = {}) {
        parts.push_back(TZipEntrySource{QByteArray(name), std::move(texts), std::move(bytes), {}});
    };
    // The blocks 0 .. blocks of a log, built when written; the first announces its step.
    const auto addBlocks = [&parts, saveTime](const char* prefix, const char* tag, const char* step, int blocks,
                                              const void* log, int logSlots, int perBlock, int recordSize) {
        for (int b = 0; b <= blocks; ++b) {
            QStringList texts{BlockProgress(step, b, blocks, perBlock)};
            if (b == 0)
                texts.prepend(QString::fromUtf8(step));
            parts.push_back(TZipEntrySource{BlockEntryName(prefix, b), texts, {}, [=](std::vector<char>& out) {
                                                BuildBlock(out, tag, saveTime, b, log, logSlots, perBlock, recordSize);
                                            }});
        }
    };
    // A window that cannot produce its part ends the save: nothing is skipped silently.
    const auto fromWindow = [&](const char* name, auto&& produce) {
        QByteArray bytes;
        if (!produce(bytes)) {
            m_error = QStringLiteral("%1 を作成できませんでした").arg(QLatin1String(name));
            return false;
        }
        add(name, std::move(bytes));
        return true;
    };

    add(kAppVersion, Utf8BomText(QString::fromLatin1(kAppVersionText) + QStringLiteral("\r\n")));
    add(kMachineConfigBackup, engine ? engine->BackupMachineConfigFile : QByteArray());

    // Games log. The capture limit keeps the count within the log; the clamp only guards the
    // block loop against reading past it.
    const int gamesCount = std::clamp(GamesLogDataCount, 0, kGamesMaxCount);
    const int gamesBlocks = gamesCount / kGamesBlockRecords;
    add(kGamesLogManager,
        BuildGamesLogManager(
            {saveTime, gamesBlocks, GamesLogDataCount, NowGamesStatus, NowCoinsStatus, NowCoinsContinuousTotal}),
        {QStringLiteral("ゲーム履歴(STEP1)")});
    addBlocks(kGamesBlockPrefix, kTagGamesBlock_d1, "ゲーム履歴(STEP2)", gamesBlocks, GamesLogData, kGamesLogSlots,
              kGamesBlockRecords, int(sizeof(TGamesLogData_New_d1)));
    bool memosLossless = true;
    add(kGamesMemo, PlayDataMemoText::BuildGamesMemoPart(GamesMemo, &memosLossless),
        {QStringLiteral("ゲーム履歴メモ")});
    // The part is in the ANSI code page, as files of this kind always were; say so when a memo
    // held a character it cannot.
    if (!memosLossless && m_links.prompt)
        m_links.prompt->AddAppStatusMessage(
            QStringLiteral("ゲーム履歴メモの一部の文字はデータログファイルに保存できないため「?」で保存しました"));

    // Bonus log: a count of 260,000 makes block 26 reach past the 260,001 slots; the rest of
    // that block is zeros.
    const int bonusCount = std::clamp(BonusLogDataCount, 0, kBonusMaxCount);
    const int bonusBlocks = bonusCount / kBonusBlockRecords;
    add(kBonusLogManager,
        BuildBonusLogManager({saveTime, bonusBlocks, BonusLogDataCount, NowBonusStatus, BonusLog_StartIndex}),
        {QStringLiteral("ボーナス履歴(STEP1)")});
    addBlocks(kBonusBlockPrefix, kTagBonusBlock_d1, "ボーナス履歴(STEP2)", bonusBlocks, BonusLogData, kBonusLogSlots,
              kBonusBlockRecords, int(sizeof(TBonusLogData)));

    TDataCaptureNowStatus_NEW_d1 status;
    std::memset(&status, 0, sizeof status);
    if (engine)
        engine->SaveNowDataCaptureStatusToBuffer(status);
    add(kLastStatus,
        QByteArray(kTagStatus_d1, kTagSize) + QByteArray(reinterpret_cast<const char*>(&status), sizeof status));

    if (windows) {
        if (!fromWindow(kSubCounter, [&](QByteArray& s) { return windows->SubCounterSetting_DetailToStream(s); }))
            return false;
        parts.back().progressTexts = {QStringLiteral("サブカウンタ")};
        if (!fromWindow(kSubCounterStatus, [&](QByteArray& s) { return windows->SubCounterStatus_WriteToStream(s); }) ||
            !fromWindow(kBouLink, [&](QByteArray& s) { return windows->BouLinkSetting_DetailToStream(s); }))
            return false;
    }

    // Pin-state-change log, straight from its store.
    const int pinCount = int(std::min<quint32>(PinStateChangeLog.Count(), quint32(kPinMaxCount)));
    const int pinBlocks = pinCount / kPinBlockRecords;
    add(kPinStateChangeManager,
        BuildPinStateChangeManager(
            {saveTime, pinBlocks, int(PinStateChangeLog.Count()), PinStateChangeLog.LastAllStartGames()}),
        {QStringLiteral("PIN履歴(STEP1)")});
    addBlocks(kPinBlockPrefix, kTagPinBlock_b1, "PIN履歴(STEP2)", pinBlocks, PinStateChangeLog.Slots(),
              kPinStateChangeLogFileSlots, kPinBlockRecords, int(sizeof(TPinStateChangeLogData)));

    if (windows) {
        if (!fromWindow(kPlayMemo, [&](QByteArray& s) { return windows->PlayMemo_MemoSaveStream(s); }))
            return false;
        const auto document = [&](TArchiveFormDocument d) {
            return fromWindow(ArchiveFormDocumentPartName(d),
                              [&](QByteArray& s) { return windows->FormSetting_DetailToStream(d, s); });
        };
        using D = TArchiveFormDocument;
        for (D d : {D::MainForm, D::GamesLog, D::BonusLog, D::PayoutCount})
            if (!document(d))
                return false;
        add(kFileMemo, PlayDataMemoText::BuildFileMemoPart(fileMemo));
        for (D d : {D::PlayMemo, D::CoinChart, D::SubCounter, D::VirtualBalance, D::PinMonitor})
            if (!document(d))
                return false;
    } else {
        add(kFileMemo, PlayDataMemoText::BuildFileMemoPart(fileMemo));
    }
    return true;
}

bool TPlayDataArchiveWriter::PutInPlace(const QString& temporary, const QString& fileName) {
    const QByteArray target = QFile::encodeName(fileName);
    const QString oldName = fileName + QStringLiteral(".old");
    const QByteArray old = QFile::encodeName(oldName);
    const QByteArray temp = QFile::encodeName(temporary);
    const auto step = [this](const char* what) {
        if (AfterPutInPlaceStep)
            AfterPutInPlaceStep(QString::fromLatin1(what));
    };
    bool movedAway = false;
    if (QFileInfo::exists(fileName)) {
        QFile::setPermissions(temporary, QFile::permissions(fileName));
        // The previous archive becomes the older generation in one rename, as every file is
        // replaced: a second name for it is made under a temporary name of the saves' own form,
        // which then takes the place of "<name>.old". A save killed at any moment leaves one
        // older generation or the other there, never none.
        const QString link = LinkUnderFreshName(fileName, SavingTemporaryPrefix(oldName));
        step("linked");
        if (!link.isEmpty() && std::rename(QFile::encodeName(link).constData(), old.constData()) != 0) {
            QFile::remove(link);
            m_error = QStringLiteral("%1 を %2 に変更できません").arg(fileName, oldName);
            return false;
        }
        if (link.isEmpty()) {
            // A file system without links: the archive moves to the older name itself, and the
            // new one follows at once.
            if (std::rename(target.constData(), old.constData()) != 0) {
                m_error = QStringLiteral("%1 を %2 に変更できません").arg(fileName, oldName);
                return false;
            }
            movedAway = true;
        }
        step("older generation in place");
    } else {
        QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                             QFile::ReadGroup | QFile::ReadOther);
    }
    if (std::rename(temp.constData(), target.constData()) != 0) {
        if (movedAway)
            std::rename(old.constData(), target.constData());
        m_error = QStringLiteral("%1 を置き換えられません").arg(fileName);
        return false;
    }
    step("replaced");
    return true;
}

int TPlayDataArchiveWriter::SaveDataLogFile(const QString& FileName, const QString& FileMemo) {
    m_error.clear();
    if (m_links.progress)
        m_links.progress->ShowPoint(QStringLiteral("-"));
    if (QFileInfo::exists(FileName)) {
        if (!m_links.prompt ||
            m_links.prompt->ShowMsgDialog(
                mmdtWarning, QStringLiteral("同名ファイルが存在"),
                QStringLiteral("既に同名ファイルが存在します。\r\nデータログファイルを上書きしますか？")) != mrYes)
            return kSaveDeclined;
    }
    // The archive is written from one state of the logs and counters: nothing is counted
    // meanwhile (the samples wait in the shared buffer).
    std::optional<TForm_DataCapture::TProcessingHold> hold;
    if (m_links.engine)
        hold.emplace(m_links.engine->HoldDataProcessing());
    const TDateTime saveTime = TDateTimeNow();

    std::vector<TZipEntrySource> parts;
    if (!CollectParts(saveTime, FileMemo, parts))
        return kSaveFailed;

    const QFileInfo info(FileName);
    TSaveTemporary::RemoveStale(info.absolutePath(), &IsSavingTemporaryName);
    TSaveTemporary reserve;
    if (!reserve.Create(SavingTemporaryPrefix(info.absoluteFilePath()))) {
        m_error = QStringLiteral("データログファイルを作成できません：") + FileErrorText(reserve.ErrorCode());
        return kSaveFailed;
    }
    // Open and locked until the file is in place or gone: a save into the same folder meanwhile
    // leaves it alone. The archive itself is written through its own descriptor.
    const QString temporary = reserve.FileName();

    TPlayDataZipWriter zip(m_links.threads);
    const bool written = zip.Write(temporary, parts, saveTime, m_links.progress, &m_error);
    parts.clear();
    if (written && BeforePutInPlace && !BeforePutInPlace(temporary)) {
        m_error = QStringLiteral("保存を中断しました");
        return kSaveFailed;
    }
    if (!written || !DurableFiles::SyncFile(temporary) || !PutInPlace(temporary, FileName)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("データログファイルを書き込めません：%1").arg(FileName);
        QFile::remove(temporary);
        return kSaveFailed;
    }
    return kSaveDone;
}
