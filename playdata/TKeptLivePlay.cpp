#include "playdata/TKeptLivePlay.h"

#include "capture/TForm_DataCapture.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/AppPaths.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataArchiveWriter.h"

#include <QFile>

TKeptLivePlay::TKeptLivePlay(const TPlayDataArchiveLinks& links) : m_links(links) {
    // The kept copy is the program's own: no overwrite question, no progress of its own.
    m_links.prompt = nullptr;
    m_links.progress = nullptr;
}

TKeptLivePlay::~TKeptLivePlay() { Drop(); }

bool TKeptLivePlay::Keep(QString* why) {
    Drop();
    TForm_DataCapture* engine = m_links.engine;
    if (!engine) {
        if (why)
            *why = QStringLiteral("データ取得処理がありません。");
        return false;
    }
    m_file = AppPath() + QStringLiteral("AppSetting/KeptLivePlay.qxjpz");
    // A copy left behind by a run that ended abruptly is of no use any more.
    QFile::remove(m_file);
    TPlayDataArchiveWriter writer(m_links);
    if (writer.SaveDataLogFile(m_file, QString()) != TPlayDataArchiveWriter::kSaveDone) {
        if (why)
            *why = writer.LastError();
        QFile::remove(m_file);
        return false;
    }
    m_model = std::make_unique<TXMLMachineConfigSetting>(engine->DataCaptureMachineConfig);
    m_modelBytes = engine->BackupMachineConfigFile;
    m_unsaved = engine->UnsavedGamesDataLog;
    m_kept = true;
    return true;
}

bool TKeptLivePlay::Restore() {
    if (!m_kept)
        return false;
    TForm_DataCapture* engine = m_links.engine;
    // A model that was not usable cannot be taken back; the one just loaded stays then.
    if (m_model->UsableMachineConfigFile)
        engine->ApplyMachineConfig(*m_model, m_modelBytes);
    TPlayDataArchiveReader reader(m_links);
    const bool whole = reader.LoadDataLogFile(m_file) == TPlayDataArchiveReader::kLoadComplete;
    engine->UnsavedGamesDataLog = m_unsaved;
    Drop();
    return whole;
}

void TKeptLivePlay::Drop() {
    if (!m_file.isEmpty())
        QFile::remove(m_file);
    m_file.clear();
    m_model.reset();
    m_modelBytes.clear();
    m_kept = false;
}
