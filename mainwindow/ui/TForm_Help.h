#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The about box "このプログラムについて": the build, the FTDI library in use and its version,
// the maker, and the libraries and pictures the program uses; it opens the home page and the
// online manual (only the configured site, never an address from elsewhere) and starts the
// update check on demand. Created once at start-up, shown from the main menu.
class TForm_Help : public QDialog {
    Q_OBJECT
public:
    // webSite: the site of the home page and the manual. ftdiLibraryVersion: asked at each show.
    TForm_Help(const QUrl& webSite, std::function<QString()> ftdiLibraryVersion, QWidget* parent = nullptr);
    ~TForm_Help() override;

    // The main window's manual action: the manual button takes its text and triggers it.
    void SetOnlineManualAction(QAction* action);
    // Enables the update button while no check runs.
    void SetUpdateCheckRunning(bool running);

    void Button_Link_HomePageClick();
    void Button_Link_OnlineManualClick();
    void Button_About_CheckNewVersionClick();
    void Button_TabChange_ThanksClick();
    void Button_ReturnClick();
    void Button_ConfirmClick();

    QUrl HomePageAddress() const;
    QUrl OnlineManualAddress() const;

    // The update check on demand (the update window, created later in the run).
    std::function<void()> OnCheckNewVersion;
    // Opens an address in the user's browser, false when no browser could be started; tests
    // record instead.
    std::function<bool(const QUrl&)> OpenUrl;

    QLabel* Image_AppTitle = nullptr;
    QLabel* Label_About_Program_Version = nullptr;
    QPushButton* Button_About_CheckNewVersion = nullptr;
    QStackedWidget* TabControl_Help = nullptr;
    QWidget* TabItem_Main = nullptr;
    QWidget* TabItem_Thanks = nullptr;
    QLabel* Label_MakerName = nullptr;
    QLabel* Label_HomePageAddress = nullptr;
    QGroupBox* GroupBox_FTD2XXDLL = nullptr;
    QLabel* Label_FTD2XXDLL_FileVersion = nullptr;
    QLabel* Label_FTD2XXDLL_ProductVersion = nullptr;
    QPushButton* Button_TabChange_Thanks = nullptr;
    QPushButton* Button_Link_HomePage = nullptr;
    QPushButton* Button_Link_OnlineManual = nullptr;
    QPushButton* Button_Confirm = nullptr;
    // The box's own message line, shown when a page cannot be opened from the box.
    QLabel* Label_OpenFailure = nullptr;
    QPlainTextEdit* Memo_Licence = nullptr;
    QPushButton* Button_Return = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildMainPage();
    QWidget* BuildThanksPage();
    void OpenPage(const QString& page, const QUrl& address);

    QUrl m_webSite;
    std::function<QString()> m_ftdiLibraryVersion;
    QAction* m_manualAction = nullptr;
};
