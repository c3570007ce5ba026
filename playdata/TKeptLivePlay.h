#pragma once

// The live play set aside while a load replaces it: its logs, counters, memos and window parts
// saved as an archive in the program's settings folder, with the model in use and its file's
// bytes, so a load that fails can put everything back as it was.

#include "playdata/TPlayDataArchiveLinks.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct TXMLMachineConfigSetting;

class TKeptLivePlay {
public:
    explicit TKeptLivePlay(const TPlayDataArchiveLinks& links);
    ~TKeptLivePlay();
    TKeptLivePlay(const TKeptLivePlay&) = delete;
    TKeptLivePlay& operator=(const TKeptLivePlay&) = delete;

    // False (with *why) when the play could not be saved aside; nothing is kept then.
    bool Keep(QString* why);
    // Puts the kept model and play back; true when every essential part came back.
    bool Restore();
    void Drop();
    bool isKept() const { return m_kept; }

private:
    TPlayDataArchiveLinks m_links;
    QString m_file;
    std::unique_ptr<TXMLMachineConfigSetting> m_model;
    QByteArray m_modelBytes;
    bool m_unsaved = false;
    bool m_kept = false;
};
