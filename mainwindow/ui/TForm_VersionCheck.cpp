/*
 * A modal dialog that reports a newer build and its change log, together with the two checks that
 * may show it. Both checks ask the owned TVersionChecker in the background and continue in a
 * callback. m_checking keeps a second check from starting and reports each change through
 * checkingChanged. When a newer build exists, showNewerBuild fetches the log and then shows the
 * dialog, either through exec or through the static answer hook. The start-up check can be
 * postponed, and the next due day is stored in a file.
 */
#include "mainwindow/ui/TForm_VersionCheck.h"

#include "capture/TDateTimeNow.h"
#include "core/AppStatusLine.h"
#include "core/SharedTypes.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "mainwindow/TVersionChecker.h"
#include "mainwindow/VersionCheckRules.h"
#include "core/ui/WidgetHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("アップデートを確認");
// The number of days that the postponement button adds to TDateTimeNow().
constexpr double kPostponeDays = 10.0;

} // namespace

TForm_VersionCheck::TForm_VersionCheck(const QUrl& updateServer, QWidget* parent)
    : QDialog(parent), m_checker(new TVersionChecker(updateServer, this)) {
    setObjectName(QStringLiteral("TForm_VersionCheck"));
    setWindowTitle(kCaption);
    setModal(true);
    resize(520, 360);

    auto* root = new QVBoxLayout(this);
    Label_Info1 = new QLabel(QStringLiteral("新しいバージョンがあります。ホームページを開きますか？"), this);
    Label_Info1->setObjectName(QStringLiteral("Label_Info1"));
    QFont headline = Label_Info1->font();
    headline.setPixelSize(16);
    headline.setBold(true);
    Label_Info1->setFont(headline);
    root->addWidget(Label_Info1);

    Label_Version = new QLabel(this);
    Label_Version->setObjectName(QStringLiteral("Label_Version"));
    // Plain text, because the version numbers in this label come from the server's answer.
    Label_Version->setTextFormat(Qt::PlainText);
    root->addWidget(Label_Version);

    // The change log comes from the network: plain text only, never markup or links.
    Memo_Info = new QPlainTextEdit(this);
    Memo_Info->setObjectName(QStringLiteral("Memo_Info"));
    Memo_Info->setReadOnly(true);
    // Read-only but selectable, so the user can still copy from the log.
    Memo_Info->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    root->addWidget(Memo_Info, 1);

    auto* buttons = new QHBoxLayout;
    Button_VersionCheckNext10Days = NewNamedButton(this, "Button_VersionCheckNext10Days", QStringLiteral("10日後に再確認"));
    Button_Yes = NewNamedButton(this, "Button_Yes", QStringLiteral("はい"));
    Button_No = NewNamedButton(this, "Button_No", QStringLiteral("いいえ"));
    buttons->addWidget(Button_VersionCheckNext10Days);
    buttons->addStretch(1);
    buttons->addWidget(Button_Yes);
    buttons->addWidget(Button_No);
    root->addLayout(buttons);
    // Makes Enter answer "はい".
    Button_Yes->setDefault(true);

    connect(Button_Yes, &QPushButton::clicked, this, &TForm_VersionCheck::Button_YesClick);
    // "いいえ" only closes the dialog; it records nothing.
    connect(Button_No, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_VersionCheckNext10Days, &QPushButton::clicked, this,
            &TForm_VersionCheck::Button_VersionCheckNext10DaysClick);
}

TForm_VersionCheck::~TForm_VersionCheck() = default;

TModalAnswerHook<TVersionCheckAnswer, TVersionCheckShown>& TForm_VersionCheck::answerHook() {
    // A function-local static, so every instance shares one hook, created on first use.
    static TModalAnswerHook<TVersionCheckAnswer, TVersionCheckShown> hook;
    return hook;
}

void TForm_VersionCheck::SetTimeoutMs(int ms) { m_checker->setTimeoutMs(ms); }

void TForm_VersionCheck::setChecking(bool on) {
    // Returns early on an unchanged value, so checkingChanged fires only on real transitions.
    if (m_checking == on)
        return;
    m_checking = on;
    emit checkingChanged(on);
}

void TForm_VersionCheck::CheckAppNewVersion() {
    // A click during a running check is ignored rather than queued.
    if (m_checking)
        return;
    // The postponement affects only the start-up check, so the on-demand window hides the button.
    Button_VersionCheckNext10Days->setVisible(false);
    setChecking(true);
    m_checker->CheckToHP_AppNewVersion([this](int result) {
        // An unknown result leaves the version label as it was, since no build numbers are known.
        if (result != vcrUnknown)
            Label_Version->setText(VersionLabelText(m_checker->build_Now, m_checker->build_Newest));
        switch (result) {
        // Checking stays true here; showNewerBuild clears it once the log has arrived.
        case vcrNewer: showNewerBuild({}); return;
        case vcrNoNewer:
            setChecking(false);
            ShowMsgDialog(mmdtInfomation, kCaption, NoUpdateMessageText(m_checker->build_Now, m_checker->build_Newest));
            return;
        default:
            setChecking(false);
            ShowMsgDialog(mmdtError, kCaption, QStringLiteral("情報取得に失敗しました。"));
            return;
        }
    });
}

void TForm_VersionCheck::CheckAppNewVersionOnStarting(std::function<void()> done) {
    Button_VersionCheckNext10Days->setVisible(true);
    // An unset link counts as the setting being on.
    const bool settingOn = !m_links.versionCheckOnStarting || m_links.versionCheckOnStarting();
    // When the check is skipped, done still runs at once, so the caller's sequence never stalls.
    if (m_checking || !StartupVersionCheckDue(settingOn, GetNextVersionCheckDay(), TDateTimeNow())) {
        if (done)
            done();
        return;
    }
    setChecking(true);
    m_checker->CheckToHP_AppNewVersion([this, done = std::move(done)](int result) {
        if (result != vcrUnknown)
            Label_Version->setText(VersionLabelText(m_checker->build_Now, m_checker->build_Newest));
        // Every result, including failure, is reported on the status line only, with no message
        // box.
        AddAppStatusMessage(VersionCheckStatusMessage(result));
        if (result == vcrNewer) {
            // done is handed on, so it runs only after the window has been answered.
            showNewerBuild(done);
            return;
        }
        setChecking(false);
        if (done)
            done();
    });
}

void TForm_VersionCheck::showNewerBuild(std::function<void()> done) {
    m_checker->GetUpdateLog([this, done = std::move(done)](const QString& log) {
        Memo_Info->setPlainText(log);
        // Cleared before showing, because exec blocks until the user answers.
        setChecking(false);
        PlayMessageBeep(6);
        showModally();
        if (done)
            done();
    });
}

void TForm_VersionCheck::showModally() {
    auto& hook = answerHook();
    // With no active hook, exec blocks in a nested event loop until the user presses a button.
    if (!hook.isActive()) {
        exec();
        return;
    }
    // postponeButton is recorded true only in the start-up check, where the button is visible.
    hook.record({Label_Version->text(), Memo_Info->toPlainText(), !Button_VersionCheckNext10Days->isHidden()});
    switch (hook.takeAnswer(QStringLiteral("アップデートを確認: ") + Label_Version->text())) {
    // Clicking the real buttons runs the same slots a user's click would.
    case TVersionCheckAnswer::Yes: Button_Yes->click(); break;
    case TVersionCheckAnswer::No: Button_No->click(); break;
    case TVersionCheckAnswer::Next10Days:
        if (Button_VersionCheckNext10Days->isHidden())
            qFatal("The update window shows no postponement button in a check on demand");
        Button_VersionCheckNext10Days->click();
        break;
    }
}

void TForm_VersionCheck::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres after the base class handles the show, and does so on every showing.
    CenterFormOnScreen(this);
}

void TForm_VersionCheck::Button_YesClick() {
    // With no link, "はい" only closes the dialog.
    if (m_links.openHomePage)
        m_links.openHomePage();
    accept();
}

void TForm_VersionCheck::Button_VersionCheckNext10DaysClick() {
    // For example, a current value of 45000.5 is stored as 45010.5; reject then closes the dialog.
    SetNextVersionCheckDay(TDateTimeNow() + kPostponeDays);
    reject();
}

double TForm_VersionCheck::GetNextVersionCheckDay() const { return ReadNextVersionCheckDay(VersionCheckFileName()); }

void TForm_VersionCheck::SetNextVersionCheckDay(double NextDate) {
    QString error;
    // A failed write is reported on the status line only; the postponement is then simply lost.
    if (!WriteNextVersionCheckDay(VersionCheckFileName(), NextDate, &error))
        AddAppStatusMessage(QStringLiteral("アップデート確認の延期を保存できませんでした：") + error);
}
