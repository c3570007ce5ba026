/*
 * Builds the speech-link window: four tabs of pages, a note, a status bar showing the link's state
 * and last action, and a TBouLinkController that gets this window as its view and reports back
 * through the IBouLinkView methods. BouLinkConnection reads the link settings straight from the
 * first page's controls. The settings travel as TBouLinkSettingValues: CurrentValues gathers them,
 * ApplyValues pushes them into the controls and the controller's message settings, and
 * TBouLinkSettingDocument turns them into bytes and back for user files and play data. Play data
 * also decides whether the link comes back on. It compares the document's host with the hosts
 * remembered in m_configuredHere.
 */
#include "extras/ui/TForm_BouLink_Setting.h"

#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "core/FileHelpers.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "extras/BouLinkRequests.h"
#include "extras/TBouLinkSettingDocument.h"
#include "extras/ui/TForm_BouLink_MessageSendLog.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Tabs tall enough for captions of two lines.
class TTwoLineTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // The default hint is kept unless it is shorter than two text lines plus 8 pixels; with a line
    // spacing of 15 the minimum is 38 pixels.
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(std::max(size.height(), 2 * fontMetrics().lineSpacing() + 8));
        return size;
    }
};

class TTwoLineTabWidget : public QTabWidget {
public:
    // The tab bar is replaced in the constructor, before any addTab call, so every tab uses the
    // two-line height.
    explicit TTwoLineTabWidget(QWidget* parent) : QTabWidget(parent) { setTabBar(new TTwoLineTabBar(this)); }
};

const QString kSettingFolder = QStringLiteral("ExternalAppConfig/");
// The first filter lists only ".BouLinkSetting" files; the second lists every file.
const QString kSettingFilter = QStringLiteral("棒読みちゃん連携設定(*.BouLinkSetting);;全てのファイル(*.*)");

// A settings file that could not be read or written: what, which file and why.
void ShowFileError(const QString& caption, const QString& failed, const QString& file, const QString& why) {
    // Only the file's name is shown, not its path. With failed "読み込めませんでした" the first line reads
    // "棒読みちゃん連携設定ファイルを読み込めませんでした。", then the name, a blank line and the reason.
    ShowMsgDialog(
        2, caption,
        QStringLiteral("棒読みちゃん連携設定ファイルを%1。\n%2\n\n%3").arg(failed, QFileInfo(file).fileName(), why));
}
} // namespace

// CustomizeWindowHint limits the title bar to the listed buttons, so there is no maximise button;
// together with the fixed size, the window cannot be resized.
TForm_BouLink_Setting::TForm_BouLink_Setting(TForm_BouLink_MessageSendLog* sendLog, const IBouLinkCounterTexts* texts,
                                             QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_sendLog(sendLog) {
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_BouLink_Setting"));
    setWindowTitle(QStringLiteral("棒読みちゃん連携"));

    QMenu* file = menuBar()->addMenu(QStringLiteral("設定ファイル"));
    Action_LoadBouLinkSetting = file->addAction(QStringLiteral("設定ファイルの読み込み"));
    Action_LoadBouLinkSetting->setObjectName(QStringLiteral("Action_LoadBouLinkSetting"));
    Action_SaveBouLinkSetting = file->addAction(QStringLiteral("設定ファイルの保存"));
    Action_SaveBouLinkSetting->setObjectName(QStringLiteral("Action_SaveBouLinkSetting"));
    connect(Action_LoadBouLinkSetting, &QAction::triggered, this,
            &TForm_BouLink_Setting::Action_LoadBouLinkSettingExecute);
    connect(Action_SaveBouLinkSetting, &QAction::triggered, this,
            &TForm_BouLink_Setting::Action_SaveBouLinkSettingExecute);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(6, 6, 6, 2);
    // The page builders run while the tabs are added. The nested tab controls reset near the end
    // of the constructor must therefore exist by then.
    TabControl_BouLink = new TTwoLineTabWidget(central);
    TabControl_BouLink->setObjectName(QStringLiteral("TabControl_BouLink"));
    // The four captions do not fit side by side in the window's width: each breaks before its
    // parenthesis.
    TabControl_BouLink->addTab(BuildLinkPage(), QStringLiteral("連携設定"));
    TabControl_BouLink->addTab(BuildGamesPage(), QStringLiteral("ゲーム数\n(ボーナス間/累計スタート/総ゲーム)"));
    TabControl_BouLink->addTab(BuildBonusPage(), QStringLiteral("ボーナス\n(開始時/終了時)"));
    TabControl_BouLink->addTab(BuildCoinPage(), QStringLiteral("コイン枚数\n(記録更新/累計投入)"));
    // Stretch 1 gives the tabs all spare height and keeps the note at the bottom.
    column->addWidget(TabControl_BouLink, 1);
    Label_info_NeedButton =
        new QLabel(QStringLiteral("※設定変更時、タブ移動前に適用ボタンを押してください。"), central);
    Label_info_NeedButton->setObjectName(QStringLiteral("Label_info_NeedButton"));
    Label_info_NeedButton->setStyleSheet(QStringLiteral("color: #b00000;"));
    column->addWidget(Label_info_NeedButton);
    setCentralWidget(central);

    auto* statusCaption = new QLabel(QStringLiteral("連携状態"), this);
    Label_BouLink_NowStatus_Status = new QLabel(QStringLiteral("----"), this);
    Label_BouLink_NowStatus_Status->setObjectName(QStringLiteral("Label_BouLink_NowStatus_Status"));
    Label_BouLink_NowStatus_Status->setMinimumWidth(110);
    Label_BouLink_NowStatus_Status->setFrameShape(QFrame::StyledPanel);
    Label_BouLink_NowStatus_ActionLog = new QLabel(QStringLiteral("---"), this);
    Label_BouLink_NowStatus_ActionLog->setObjectName(QStringLiteral("Label_BouLink_NowStatus_ActionLog"));
    Label_BouLink_NowStatus_ActionLog->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(statusCaption);
    statusBar()->addWidget(Label_BouLink_NowStatus_Status);
    // The action log takes the rest of the status bar's width.
    statusBar()->addWidget(Label_BouLink_NowStatus_ActionLog, 1);
    statusBar()->setSizeGripEnabled(false);
    // Tab clicks are connected only once every page and its tabs exist.
    ConnectTabClicks();

    // The link starts off, with an empty queue and nothing announced yet.
    m_link = new TBouLinkController(this, this);
    // The controller and its counter texts are set up before LoadAllPages fills the pages.
    m_link->SetCounterTexts(texts);
    LoadAllPages();
    // Text written into the action log while the pages loaded is cleared, so the field starts
    // empty instead of showing "---".
    Label_BouLink_NowStatus_ActionLog->clear();

    // The client size grows by the menu bar and the status bar, so the pages keep 660 × 540.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    CenterFormOnScreen(this);
    // Every tab control opens on its first page, whatever the builders left selected.
    for (QTabWidget* tabs : {TabControl_GameCount, TabControl_BonusStartEnd, TabControl_CoinCount, TabControl_BouLink})
        tabs->setCurrentIndex(0);
    ShowNote(false);
    // The start-up hosts become the reference that BouLinkSetting_LoadFromMemoryStream checks play
    // data against.
    RememberConfiguredHosts();
}

TForm_BouLink_Setting::~TForm_BouLink_Setting() {
    // The queue goes and the timer stops with the link, before the controls it reports to.
    delete m_link;
    m_link = nullptr;
    StepProgramCloseProgress();
}

void TForm_BouLink_Setting::Button_BouLink_LinkTestClick() {
    m_link->BouLink_MessageQueueAdd(QStringLiteral("棒読みちゃん読み上げテスト"));
}

// ---- IBouLinkView ----

TBouLinkConnection TForm_BouLink_Setting::BouLinkConnection() const {
    TBouLinkConnection link;
    // Any index other than bllHttp, including -1 with no selection, gives the socket link.
    link.LinkType = PopupBox_BouLink_LinkType->currentIndex() == bllHttp ? bllHttp : bllSocket;
    link.VoiceID = Edit_BouLink_VoiceID->text();
    link.Volume = NumberBox_BouLink_Volume->value();
    link.LinkHost = Edit_BouLink_Socket_LinkHost->text();
    link.LinkPort = NumberBox_BouLink_Socket_LinkPort->value();
    link.LinkHost_HTTP = Edit_BouLink_HTTP_LinkHost->text();
    link.LinkPort_HTTP = NumberBox_BouLink_HTTP_LinkPort->value();
    return link;
}

void TForm_BouLink_Setting::ShowBouLinkEnabled(bool enabled) {
    // Only the link type and the two host/port groups are locked while the link is on.
    Button_BouLink_LinkStartEnd->setText(enabled ? QStringLiteral("連携停止") : QStringLiteral("連携開始"));
    // Voice and volume stay free: they take effect with the next message.
    PopupBox_BouLink_LinkType->setEnabled(!enabled);
    GroupBox_BouLink_Socket->setEnabled(!enabled);
    GroupBox_BouLink_HTTP->setEnabled(!enabled);
}

void TForm_BouLink_Setting::SetBouLinkStatusText(const QString& text) { Label_BouLink_NowStatus_Status->setText(text); }

void TForm_BouLink_Setting::BouLink_SetActionLog(const QString& text) {
    // The prefix is a two-digit year, month and day, then 24-hour time and a space.
    Label_BouLink_NowStatus_ActionLog->setText(
        QDateTime::currentDateTime().toString(QStringLiteral("yy/MM/dd HH:mm:ss ")) + text);
}

void TForm_BouLink_Setting::SendMessageLogAdd(const QString& message) {
    // With no send-log window the message is simply not logged.
    if (m_sendLog)
        m_sendLog->SendMessageLogAdd(message);
}

void TForm_BouLink_Setting::ShowSendFailure(const QString& caption, const QString& text) {
    // Shown, this window is what the failure answers (its start or test buttons): the notice stays
    // over it until it is read, without holding up the link's timer that reported it. Closed or
    // minimised, the link goes on from the counting, and the notice is the program's own.
    const bool seen = isVisible() && !isMinimized();
    // When the window is hidden, the notice has no parent and does not raise it.
    ShowMsgDialogNoModal(2, caption, text, seen ? this : nullptr);
}

void TForm_BouLink_Setting::RememberConfiguredHosts() {
    // Only the hosts are remembered; ports, voice and volume are not part of the check.
    m_configuredHere.LinkHost = Edit_BouLink_Socket_LinkHost->text();
    m_configuredHere.LinkHost_HTTP = Edit_BouLink_HTTP_LinkHost->text();
}

// ---- The settings document ----

TBouLinkSettingValues TForm_BouLink_Setting::CurrentValues() const {
    TBouLinkSettingValues values;
    values.Link = BouLinkConnection();
    // The on/off state comes from the controller, not from tempBouLinkStatusEnabled.
    values.BouLinkStatusEnabled = m_link->BouLinkEnabled();
    values.Messages = m_link->Messages().Settings();
    return values;
}

void TForm_BouLink_Setting::ApplyValues(const TBouLinkSettingValues& values) {
    const TBouLinkConnection& l = values.Link;
    SetControlValue_Int(PopupBox_BouLink_LinkType, l.LinkType);
    SetControlValue_Text(Edit_BouLink_VoiceID, l.VoiceID);
    SetControlValue_Int(NumberBox_BouLink_Volume, l.Volume);
    SetControlValue_Text(Edit_BouLink_Socket_LinkHost, l.LinkHost);
    SetControlValue_Int(NumberBox_BouLink_Socket_LinkPort, l.LinkPort);
    SetControlValue_Text(Edit_BouLink_HTTP_LinkHost, l.LinkHost_HTTP);
    SetControlValue_Int(NumberBox_BouLink_HTTP_LinkPort, l.LinkPort_HTTP);
    tempBouLinkStatusEnabled = values.BouLinkStatusEnabled;
    // The controller's message settings are replaced before LoadAllPages, so the pages show the
    // new values.
    m_link->Messages().Settings() = values.Messages;
    LoadAllPages();
}

bool TForm_BouLink_Setting::BouLinkSetting_DetailToStream(QByteArray& SaveSettingStream) const {
    // Always true; the document is built from values already in memory.
    SaveSettingStream = TBouLinkSettingDocument::ToBytes(CurrentValues());
    return true;
}

bool TForm_BouLink_Setting::BouLinkSetting_StreamToDetail(const QByteArray& LoadSettingStream, QString* errorText) {
    TBouLinkSettingValues values;
    // A failed parse returns before ApplyValues, so the controls and the message settings stay
    // untouched.
    if (!TBouLinkSettingDocument::FromBytes(LoadSettingStream, values, errorText))
        return false;
    ApplyValues(values);
    return true;
}

bool TForm_BouLink_Setting::BouLinkSetting_LoadFromFile(const QString& LoadFileName, QString* errorText) {
    QFile file(LoadFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QStringLiteral("ファイルを開けません（%1）").arg(FileReadErrorText(LoadFileName));
        return false;
    }
    if (!BouLinkSetting_StreamToDetail(file.readAll(), errorText))
        return false;
    // The hosts of a file the user chose count as configured on this computer, so later play data
    // may point at them.
    RememberConfiguredHosts();
    BouLink_SetActionLog(QStringLiteral("設定ファイルを読み込みました。"));
    return true;
}

bool TForm_BouLink_Setting::BouLinkSetting_SaveToFile(const QString& SaveFileName, QString* errorText) {
    QByteArray bytes;
    // The result is not checked, since this step always succeeds.
    BouLinkSetting_DetailToStream(bytes);
    if (!WriteFileReplacing(BouLinkSettingFileName(SaveFileName), bytes, errorText))
        return false;
    BouLink_SetActionLog(QStringLiteral("設定ファイルを保存しました。"));
    return true;
}

bool TForm_BouLink_Setting::BouLinkSetting_LoadFromMemoryStream(const QByteArray& LoadMemoryStream) {
    TBouLinkSettingValues values;
    if (!TBouLinkSettingDocument::FromBytes(LoadMemoryStream, values))
        return false;
    // The state is read before ApplyValues, while the controller still has its old settings.
    const bool wasOn = m_link->BouLinkEnabled();
    // The check uses the loaded values against the remembered hosts, not the controls; an empty
    // refusal means the hosts are accepted.
    const QString refusal = BouLinkArchiveStartRefusal(values.Link, m_configuredHere);
    tempBouLinkStatusEnabled = false;
    ApplyValues(values);
    // Cases: if the document says on and is refused, the link stays off, or is switched off if it
    // was on. If it was on, the document says off and the host is refused, it is switched off. If
    // it was on, the document says off and the host is accepted, it stays on with the new
    // settings. If the document says on and the host is accepted, it restarts.
    if ((tempBouLinkStatusEnabled || wasOn) && !refusal.isEmpty()) {
        // The data file's host is neither this computer nor the one set up here: the settings
        // are taken, the announcements are not sent there.
        if (wasOn)
            m_link->SetBouLinkEnabled(false);
        AddAppStatusMessage(refusal);
    } else if (tempBouLinkStatusEnabled) {
        // Switched on again, also when it was on: it announces itself with the new settings.
        m_link->SetBouLinkEnabled(false);
        // Switching off first makes the start/stop click act from the off state, whether or not
        // the link was on before.
        m_link->Button_BouLink_LinkStartEndClick();
    }
    // This is logged in every case, including when the link was refused.
    BouLink_SetActionLog(QStringLiteral("設定内容をデータファイルから読み込み更新しました。"));
    return true;
}

void TForm_BouLink_Setting::Action_LoadBouLinkSettingExecute() {
    const QString chosen = TFileDialogs::getOpenFileName(this, QStringLiteral("棒読みちゃん連携設定ファイルの読み込み"),
                                                         AppPath() + kSettingFolder, kSettingFilter);
    // A cancelled dialog changes nothing.
    if (chosen.isEmpty())
        return;
    QString why;
    if (!BouLinkSetting_LoadFromFile(chosen, &why))
        ShowFileError(QStringLiteral("設定ファイルの読み込み"), QStringLiteral("読み込めませんでした"), chosen, why);
}

void TForm_BouLink_Setting::Action_SaveBouLinkSettingExecute() {
    const QString chosen = TFileDialogs::getSaveFileName(this, QStringLiteral("棒読みちゃん連携設定ファイルの保存"),
                                                         AppPath() + kSettingFolder, kSettingFilter);
    if (chosen.isEmpty())
        return;
    // The dialog asked about the name as typed; the file gets its extension only now, so a file
    // of that final name is asked about here before it is replaced.
    const QString target = BouLinkSettingFileName(chosen);
    // The prompt appears only when an extension was added and a file of that final name exists;
    // any answer other than 6 leaves it unsaved.
    if (target != chosen && QFileInfo::exists(target) &&
        ShowMsgDialog(3, QStringLiteral("設定ファイルの保存"),
                      QStringLiteral("%1 は既に存在します。\n上書きしますか？").arg(QFileInfo(target).fileName())) != 6)
        return;
    QString why;
    // A failure names the final file, extension included.
    if (!BouLinkSetting_SaveToFile(target, &why))
        ShowFileError(QStringLiteral("設定ファイルの保存"), QStringLiteral("保存できませんでした"), target, why);
}
