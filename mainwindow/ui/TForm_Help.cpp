/*
 * Builds the about box as a fixed-size dialog: a header group with the title picture, the version
 * line and the update button, over a stacked widget that holds a main page and a credits page. The
 * constructor only lays out the controls; each showEvent fills in the texts, asking the
 * ftdiLibraryVersion callback again, and goes back to the main page with the failure line cleared.
 * The home page and manual buttons go through OpenPage, which calls the replaceable OpenUrl. A
 * failed open is reported inside the box when the box is the visible active window, and on the
 * program's status line otherwise.
 */
#include "mainwindow/ui/TForm_Help.h"

#include "core/AppStatusLine.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "mainwindow/AboutBoxTexts.h"
#include "mainwindow/VersionCheckRules.h"
#include "mainwindow/ui/TForm_Splash.h"
#include "core/ui/WidgetHelpers.h"

#include <QAction>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The box is fixed at this size, so the title picture and both pages must fit within 640 by 421.
constexpr int kWidth = 640;
constexpr int kHeight = 421;

// Plain text format makes characters in addresses or credits that look like markup show literally
// instead of being read as rich text.
QLabel* newLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

TForm_Help::TForm_Help(const QUrl& webSite, std::function<QString()> ftdiLibraryVersion, QWidget* parent)
    : QDialog(parent), m_webSite(webSite), m_ftdiLibraryVersion(std::move(ftdiLibraryVersion)) {
    // Paired with the StepProgramCloseProgress call in the destructor.
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_Help"));
    setWindowTitle(QStringLiteral("このプログラムについて"));
    setFixedSize(kWidth, kHeight);
    // The default opener; OpenUrl is a public member, so it can be replaced after construction,
    // and OpenPage treats an empty OpenUrl as a success.
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    auto* root = new QVBoxLayout(this);
    auto* about = new QGroupBox(QStringLiteral("このプログラムについて"), this);
    about->setObjectName(QStringLiteral("GroupBox_About"));
    auto* aboutLayout = new QGridLayout(about);
    Image_AppTitle = newLabel(about, "Image_AppTitle");
    // 560 by 72 leaves room for the group's margins inside the 640-wide box.
    Image_AppTitle->setPixmap(QPixmap::fromImage(TForm_Splash::TitlePicture(QSize(560, 72))));
    aboutLayout->addWidget(Image_AppTitle, 0, 0, 1, 2);
    Label_About_Program_Version = newLabel(about, "Label_About_Program_Version");
    aboutLayout->addWidget(Label_About_Program_Version, 1, 0);
    Button_About_CheckNewVersion = NewNamedButton(about, "Button_About_CheckNewVersion", QStringLiteral("アップデート確認"));
    aboutLayout->addWidget(Button_About_CheckNewVersion, 1, 1, Qt::AlignRight);
    // Only column 0 stretches, so the version text takes the spare width and the update button
    // stays against the right edge.
    aboutLayout->setColumnStretch(0, 1);
    root->addWidget(about);

    // Pages switched by the buttons; no tabs are shown.
    TabControl_Help = new QStackedWidget(this);
    TabControl_Help->setObjectName(QStringLiteral("TabControl_Help"));
    // The pages must be built before the connects below, because the buttons they connect are
    // created inside BuildMainPage and BuildThanksPage.
    TabItem_Main = BuildMainPage();
    TabItem_Thanks = BuildThanksPage();
    TabControl_Help->addWidget(TabItem_Main);
    TabControl_Help->addWidget(TabItem_Thanks);
    root->addWidget(TabControl_Help, 1);

    connect(Button_About_CheckNewVersion, &QPushButton::clicked, this, &TForm_Help::Button_About_CheckNewVersionClick);
    connect(Button_TabChange_Thanks, &QPushButton::clicked, this, &TForm_Help::Button_TabChange_ThanksClick);
    connect(Button_Link_HomePage, &QPushButton::clicked, this, &TForm_Help::Button_Link_HomePageClick);
    // With the main window's action set, a click behaves exactly like the menu entry; without it,
    // the box opens the manual itself.
    connect(Button_Link_OnlineManual, &QPushButton::clicked, this, [this] {
        if (m_manualAction)
            m_manualAction->trigger();
        else
            Button_Link_OnlineManualClick();
    });
    connect(Button_Confirm, &QPushButton::clicked, this, &TForm_Help::Button_ConfirmClick);
    connect(Button_Return, &QPushButton::clicked, this, &TForm_Help::Button_ReturnClick);

    CenterFormOnScreen(this);
}

TForm_Help::~TForm_Help() { StepProgramCloseProgress(); }

// The page has no parent here; adding it to TabControl_Help gives it one.
QWidget* TForm_Help::BuildMainPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem_Main"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* groups = new QHBoxLayout;
    auto* copyright = new QGroupBox(QStringLiteral("著作権"), page);
    copyright->setObjectName(QStringLiteral("GroupBox_Copyright"));
    auto* copyrightLayout = new QVBoxLayout(copyright);
    Label_MakerName = newLabel(copyright, "Label_MakerName", MakerNameText());
    copyrightLayout->addWidget(Label_MakerName);
    copyrightLayout->addWidget(newLabel(copyright, "Label_HomePage", QStringLiteral("ホームページ")));
    Label_HomePageAddress = newLabel(copyright, "Label_HomePageAddress");
    Label_HomePageAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copyrightLayout->addWidget(Label_HomePageAddress);
    copyrightLayout->addStretch(1);
    groups->addWidget(copyright, 3);

    GroupBox_FTD2XXDLL = new QGroupBox(QStringLiteral("ドライバ Version情報(libftdi1)"), page);
    GroupBox_FTD2XXDLL->setObjectName(QStringLiteral("GroupBox_FTD2XXDLL"));
    auto* driverLayout = new QVBoxLayout(GroupBox_FTD2XXDLL);
    Label_FTD2XXDLL_FileVersion = newLabel(GroupBox_FTD2XXDLL, "Label_FTD2XXDLL_FileVersion");
    Label_FTD2XXDLL_ProductVersion = newLabel(GroupBox_FTD2XXDLL, "Label_FTD2XXDLL_ProductVersion");
    driverLayout->addWidget(Label_FTD2XXDLL_FileVersion);
    driverLayout->addWidget(Label_FTD2XXDLL_ProductVersion);
    driverLayout->addStretch(1);
    groups->addWidget(GroupBox_FTD2XXDLL, 2);
    layout->addLayout(groups, 1);

    Label_OpenFailure = newLabel(page, "Label_OpenFailure");
    Label_OpenFailure->setWordWrap(true);
    Label_OpenFailure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label_OpenFailure->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Stays hidden until OpenPage has a failure to report.
    Label_OpenFailure->hide();
    layout->addWidget(Label_OpenFailure);

    auto* buttons = new QHBoxLayout;
    Button_TabChange_Thanks = NewNamedButton(page, "Button_TabChange_Thanks", QStringLiteral("使用ライブラリについて"));
    Button_Link_HomePage = NewNamedButton(page, "Button_Link_HomePage", QStringLiteral("ホームページ"));
    Button_Link_OnlineManual =
        NewNamedButton(page, "Button_Link_OnlineManual", QStringLiteral("オンラインマニュアルを開く"));
    Button_Confirm = NewNamedButton(page, "Button_Confirm", QStringLiteral("閉じる"));
    buttons->addWidget(Button_TabChange_Thanks);
    buttons->addStretch(1);
    buttons->addWidget(Button_Link_HomePage);
    buttons->addWidget(Button_Link_OnlineManual);
    buttons->addWidget(Button_Confirm);
    layout->addLayout(buttons);
    return page;
}

QWidget* TForm_Help::BuildThanksPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem_Thanks"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo_Licence = new QPlainTextEdit(page);
    Memo_Licence->setObjectName(QStringLiteral("Memo_Licence"));
    Memo_Licence->setReadOnly(true);
    layout->addWidget(Memo_Licence, 1);
    auto* buttons = new QHBoxLayout;
    Button_Return = NewNamedButton(page, "Button_Return", QStringLiteral("戻る"));
    buttons->addStretch(1);
    buttons->addWidget(Button_Return);
    layout->addLayout(buttons);
    return page;
}

// A null action leaves the button's text as it is and makes clicks fall back to
// Button_Link_OnlineManualClick.
void TForm_Help::SetOnlineManualAction(QAction* action) {
    m_manualAction = action;
    if (action)
        Button_Link_OnlineManual->setText(action->text());
}

void TForm_Help::SetUpdateCheckRunning(bool running) { Button_About_CheckNewVersion->setEnabled(!running); }

// Texts are rebuilt at each show, so a library version that becomes known between shows appears.
// An empty callback passes an empty version to the text builders.
void TForm_Help::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Label_About_Program_Version->setText(AboutVersionText());
    Label_HomePageAddress->setText(HomePageAddress().toString());
    const QString ftdiVersion = m_ftdiLibraryVersion ? m_ftdiLibraryVersion() : QString();
    Label_FTD2XXDLL_FileVersion->setText(FtdiFileVersionText(ftdiVersion));
    Label_FTD2XXDLL_ProductVersion->setText(FtdiProductVersionText(ftdiVersion));
    Memo_Licence->setPlainText(LibraryCreditsText(ftdiVersion));
    TabControl_Help->setCurrentWidget(TabItem_Main);
    Label_OpenFailure->clear();
    Label_OpenFailure->hide();
}

QUrl TForm_Help::HomePageAddress() const { return HomePageUrl(m_webSite); }
QUrl TForm_Help::OnlineManualAddress() const { return OnlineManualUrl(m_webSite); }

void TForm_Help::Button_Link_HomePageClick() { OpenPage(QStringLiteral("ホームページ"), HomePageAddress()); }

void TForm_Help::Button_Link_OnlineManualClick() {
    OpenPage(QStringLiteral("オンラインマニュアル"), OnlineManualAddress());
}

// The old message is hidden first, so a successful retry clears it. Example: with no browser,
// OpenUrl returns false; if the box is visible and active, the text goes to Label_OpenFailure and
// nothing reaches the status line.
void TForm_Help::OpenPage(const QString& page, const QUrl& address) {
    Label_OpenFailure->hide();
    if (!OpenUrl || OpenUrl(address))
        return;
    const QString text = BrowserOpenFailedText(page, address);
    // Said where the click came from. The box lies over the middle of the main window, whose
    // status line it may cover and the layout may leave out, so a click in the box is answered
    // in the box; the main menu's entry and the update window's "はい" on the main window's
    // status line.
    if (isVisible() && isActiveWindow()) {
        Label_OpenFailure->setText(text);
        Label_OpenFailure->show();
        return;
    }
    AddAppStatusMessage(text);
}

// Does nothing until the update window has set OnCheckNewVersion.
void TForm_Help::Button_About_CheckNewVersionClick() {
    if (OnCheckNewVersion)
        OnCheckNewVersion();
}

// Switching pages keeps both pages alive; showEvent always returns to the main page.
void TForm_Help::Button_TabChange_ThanksClick() { TabControl_Help->setCurrentWidget(TabItem_Thanks); }
void TForm_Help::Button_ReturnClick() { TabControl_Help->setCurrentWidget(TabItem_Main); }
void TForm_Help::Button_ConfirmClick() { close(); }
