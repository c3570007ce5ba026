#pragma once

#include <QMainWindow>

class QAction;
class QTableWidget;

// The window "棒読みちゃん連携 メッセージ送信ログ": every message that reached 棒読みちゃん, the newest
// in the top row, with the time it was sent. It keeps them for the run; only "ログクリア" empties
// it.
class TForm_BouLink_MessageSendLog : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 550;
    static constexpr int kClientHeight = 300;

    explicit TForm_BouLink_MessageSendLog(QWidget* parent = nullptr);

    // A row at the top: the time of day and the message.
    void SendMessageLogAdd(const QString& SendMessage);
    // "ログクリア".
    void MenuItem1_1_LogClearClick();
    int LogCount() const;
    QString LogMessage(int row) const;

    QTableWidget* StringGrid_MessageSendLog = nullptr;
    QAction* MenuItem1_1_LogClear = nullptr;
};
