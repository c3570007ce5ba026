#pragma once

#include "extras/BouLinkTypes.h"

#include <QString>

// What the speech link shows and asks of its settings window: the link settings as its first page
// holds them at this moment, the link's state, its one-line action log, the send log and the
// failure notice. The settings window implements it; tests record it.
class IBouLinkView {
public:
    virtual ~IBouLinkView() = default;

    // Read at every send, so that a change on the page takes effect with the next message.
    virtual TBouLinkConnection BouLinkConnection() const = 0;
    // On: the start/stop button reads "連携停止" and the link type, hosts and ports are locked;
    // off: "連携開始" and they are free.
    virtual void ShowBouLinkEnabled(bool enabled) = 0;
    // The status label: "連携中", "連携停止", "連携失敗(連携停止)".
    virtual void SetBouLinkStatusText(const QString& text) = 0;
    // The action log: the time and the text.
    virtual void BouLink_SetActionLog(const QString& text) = 0;
    // A message that reached the speech program (the send log's top row).
    virtual void SendMessageLogAdd(const QString& message) = 0;
    // A send failed: the error notice, which does not wait for its answer (the link's timer goes
    // on).
    virtual void ShowSendFailure(const QString& caption, const QString& text) = 0;
};
