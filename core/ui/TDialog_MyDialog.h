#pragma once

#include "core/ui/TModalAnswerHook.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// One request made of the message dialog, as the answer hook records it.
struct TMsgDialogRequest {
    int type = 0;
    QString caption;
    QString text;
    bool modal = false;
    // The window the dialog belongs to; none for the program's shared dialog.
    const QWidget* parent = nullptr;
};

// The program's one dialog for messages and questions: an icon, the text (plain, no wrap)
// and a button bar with "確認" or "はい"/"いいえ". Its size follows the text. Results are the
// TModalResult values: OK 1, Yes 6, No 7, and 2 when the frame is closed.
class TDialog_MyDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDialog_MyDialog(QWidget* parent = nullptr);

    // Caption, text, size, icon, beep and buttons for the type (1..4; any other type shows
    // neither icon nor buttons).
    void SetupMyMsgDialog(int type, const QString& caption, const QString& text);
    // Shows modally and returns the result.
    int ShowMyMsgDialog();
    // Shows without waiting; any button closes it. Showing it again while it is up updates it.
    void ShowMyMsgDialogNoModal();
    void CloseMyMsgDialog();
    // Waiting for an answer in a modal show.
    bool isShowingModal() const { return m_modal; }

    // Answers in place of a user (see TModalAnswerHook). An answer is a result: 1 clicks
    // "確認", 6 "はい", 7 "いいえ"; an answer whose button the dialog does not show stops the
    // program. 2 closes the frame.
    static TModalAnswerHook<int, TMsgDialogRequest>& answerHook();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int resultOf(const QPushButton* button) const;
    QPushButton* buttonFor(int result) const;
    void buttonClicked();

    int m_type = 0;
    bool m_modal = false;
    QWidget* m_iconArea = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QWidget* m_buttonBar = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QPushButton* m_cancel = nullptr;
};
