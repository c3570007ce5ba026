#pragma once

#include "core/ui/TModalAnswerHook.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TVersionChecker;

// What the update window needs of the windows around it.
struct TVersionCheckLinks {
    // The program settings' "起動時にアップデートを確認する"; on when not linked.
    std::function<bool()> versionCheckOnStarting;
    // The about box's home-page button, which "はい" presses.
    std::function<void()> openHomePage;
};

// The buttons of the update window, as a test answers it.
enum class TVersionCheckAnswer { Yes, No, Next10Days };
// What the update window showed when it was answered in place of a user.
struct TVersionCheckShown {
    QString version;
    QString log;
    bool postponeButton = false;
};

// The update check and its window "アップデートを確認": asks the update server whether a newer
// build exists, at start-up (when the program settings ask for it and no postponement runs) and
// on demand from the about box, and when there is one shows the change log and offers the
// home page. The questions run in the background, so the program goes on meanwhile; each ends
// within the time-out. The change log is shown as plain text and nothing the server sends is
// ever opened: "はい" opens the configured home page.
class TForm_VersionCheck : public QDialog {
    Q_OBJECT
public:
    explicit TForm_VersionCheck(const QUrl& updateServer, QWidget* parent = nullptr);
    ~TForm_VersionCheck() override;

    void SetLinks(const TVersionCheckLinks& links) { m_links = links; }
    // The time-out of each exchange with the server (tests shorten it).
    void SetTimeoutMs(int ms);
    TVersionChecker& Checker() const { return *m_checker; }

    // The check on demand: the answer comes as a message, or as this window when there is a
    // newer build. Nothing happens while a check runs.
    void CheckAppNewVersion();
    // The check at start-up: silent but for the status line, and this window when there is a
    // newer build. `done` runs when it is over, at once when there is nothing to ask.
    void CheckAppNewVersionOnStarting(std::function<void()> done = {});
    bool isChecking() const { return m_checking; }

    // The postponement of the start-up check, in AppSetting\VersionCheck.data.
    double GetNextVersionCheckDay() const;
    void SetNextVersionCheckDay(double NextDate);

    // Answers the update window in place of a user (see TModalAnswerHook).
    static TModalAnswerHook<TVersionCheckAnswer, TVersionCheckShown>& answerHook();

    QLabel* Label_Info1 = nullptr;
    QLabel* Label_Version = nullptr;
    QPlainTextEdit* Memo_Info = nullptr;
    QPushButton* Button_Yes = nullptr;
    QPushButton* Button_No = nullptr;
    QPushButton* Button_VersionCheckNext10Days = nullptr;

signals:
    // A check started or ended (the about box's button waits meanwhile).
    void checkingChanged(bool checking);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setChecking(bool on);
    // Fetches the change log, then shows the window modally; `done` runs after.
    void showNewerBuild(std::function<void()> done);
    void showModally();
    void Button_YesClick();
    void Button_VersionCheckNext10DaysClick();

    TVersionChecker* m_checker;
    TVersionCheckLinks m_links;
    bool m_checking = false;
};
