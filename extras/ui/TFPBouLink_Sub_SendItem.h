#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One message template of the speech link: a switch "読み上げ有効", the message and a button
// "テスト", optionally under a caption (the bonus counter it belongs to). No logic of its own: the
// settings window reads and sets it and handles the test button.
class TFPBouLink_Sub_SendItem : public QWidget {
    Q_OBJECT
public:
    explicit TFPBouLink_Sub_SendItem(const QString& caption = QString(), QWidget* parent = nullptr);

    bool SendMessageEnabled() const;
    void SetSendMessageEnabled(bool enabled);
    QString SendMessageText() const;
    void SetSendMessageText(const QString& text);

    QCheckBox* Switch_SendItem_Enabled = nullptr;
    QLineEdit* Edit_SendItem_SendMessage = nullptr;
    QPushButton* Button_SendItem_Test = nullptr;
};
