#pragma once

#include "core/ui/TDeferredBuild.h"
#include "modeleditor/MachineConfigEditorRules.h"

#include <QMainWindow>
#include <QUrl>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TFPMCE_BasePinSignalSetting;
class TFPMCE_BonusChainCountUPSetting;
class TFPMCE_GamesCountAddSetting;
class TFPMCE_MachineInfoSetting;
class TFPMCE_PageBase;
class TFPMCE_PinSignalProcess;
class TFPMCE_PinSignalProcess_BonusOPT;
class TFPMCE_QuickSetup;
class TFPMCE_Setting_AdditionalLoading;

// How loading a model into the editor or saving one from it ended.
enum class TMachineConfigEditorFileResult {
    Done,
    Cancelled,   // the user chose no file: nothing changed
    PinsClash,   // saving: two signal types use one line; nothing asked, nothing written
    FileMissing, // loading: no such file; the pages are unchanged
    NotUsable,   // loading: not a model file (or unreadable); the pages are unchanged
    WriteFailed, // saving: the file could not be written; a file of that name is unchanged
};

// The model-definition editor "機種定義ファイルエディタ": the window in which the user writes
// model-definition files. It hosts the setting pages, chosen through the tree on the left,
// loads a model file into them and saves them as one, resets them to their defaults, and opens the converter of
// previous-generation model files and the model-file uploader page. The model being edited lives only in the pages'
// controls; the editor never touches the model the counting engine uses. Created once at start-up and shown from the
// main window's tools menu; hiding it keeps the pages as they are. Its pages (thousands of
// controls) are built when it is first shown, or when something first reads or writes them;
// until then the window is its frame and menus.
class TForm_MachineConfigEditor : public QMainWindow {
    Q_OBJECT
public:
    // uploaderPage: the page the "アップローダー" menu opens in the browser; without a valid
    // address the entry is disabled.
    explicit TForm_MachineConfigEditor(const QUrl& uploaderPage = {}, QWidget* parent = nullptr);
    ~TForm_MachineConfigEditor() override;

    // Builds the pages, reset to their defaults, unless they are built already. The first show
    // and every member below that touches a page build them first.
    void BuildPages();
    bool PagesBuilt() const { return m_pages.Built(); }
    void setVisible(bool visible) override;

    // The converter window the "コンバート" menu shows (not owned); the entry is disabled while
    // there is none.
    void SetConvertMachineConfigWindow(QWidget* converter);

    // Every page and the two top edits back to their defaults. With ShowCaution the user is
    // asked first (anything but Yes changes nothing) and the status bar says so afterwards.
    void MachineConfigItemReset(bool ShowCaution);
    // "機種定義ファイルの読み込み": asks for a model file and puts it into the pages. A file that
    // does not exist or is not a model file is refused with a message and changes nothing.
    TMachineConfigEditorFileResult LoadMachineConfigToEditor();
    // The same for a file already chosen (the dialog's answer).
    TMachineConfigEditorFileResult LoadMachineConfigFileToEditor(const QString& fileName);
    // "機種定義ファイルの保存": after the pin check asks for a file name (".rwktmc" is added
    // when the name has no such extension in any case) and writes the pages into it through
    // a temporary file. Neither changes the model the counting engine uses.
    TMachineConfigEditorFileResult SaveMachineConfigFromEditor();
    // "yy/mm/dd hh:mm:ss " and the text, as the status bar's text and hint.
    void ShowActionHint(const QString& Text);
    // Shows the page of a tree item's Tag; a Tag that chooses no page changes nothing.
    void TreeViewItem_1_Sub0_MachineBasicSettingClick(QTreeWidgetItem* Sender);
    void ShowPageForTag(int tag);
    // A bonus counter's caption or content type changed: the copies on the other pages follow.
    void Edit_Bonus_BonusCounter1_CaptionTextChange();
    // Hides the first-message panel for the rest of the run.
    void Button_FirstMessage_OKClick();
    void Action_Uploder_GoUploderExecute();
    void Action_Convert_ShowMachineConfigConvertExecute();

    // The tree item of a Tag (nullptr for none).
    QTreeWidgetItem* TreeViewItemForTag(int tag) const;
    // The page shown.
    TMachineConfigEditorPage ActivePage() const;

    // Opens an address in the user's browser; tests record instead.
    std::function<void(const QUrl&)> OpenUrl;

    QLineEdit* Edit_MachineInfo_MachineName = nullptr;
    QLineEdit* Edit_MachineInfo_MachineConfigMemo = nullptr;
    QTreeWidget* TreeView_MenuList = nullptr;
    QTabWidget* TabControl_SetitingMain = nullptr;
    // The tab item of each page, by TMachineConfigEditorPage.
    std::array<QWidget*, kMachineConfigEditorPageCount> TabItem{};
    QLabel* Label_StatusBar_FormActionHint = nullptr;
    QWidget* Layout_FirstMessage = nullptr;
    QPushButton* Button_FirstMessage_OK = nullptr;

    QAction* Action_File_Load = nullptr;
    QAction* Action_File_Save = nullptr;
    QAction* Action_File_Close = nullptr;
    QAction* Action_ItemReset_Reset = nullptr;
    QAction* Action_Uploder_GoUploder = nullptr;
    QAction* Action_Convert_ShowMachineConfigConvert = nullptr;

    TFPMCE_MachineInfoSetting* Setting_01_MachineInfo = nullptr;
    TFPMCE_BasePinSignalSetting* Setting_02_BasePinSetting = nullptr;
    TFPMCE_GamesCountAddSetting* Setting_02_GamesCountAddSetting = nullptr;
    TFPMCE_PinSignalProcess* Setting_02_PinSignalProcessSetting_SignalBIG = nullptr;
    TFPMCE_PinSignalProcess* Setting_02_PinSignalProcessSetting_SignalREG = nullptr;
    TFPMCE_PinSignalProcess* Setting_02_PinSignalProcessSetting_SignalART = nullptr;
    TFPMCE_PinSignalProcess_BonusOPT* Setting_02_PinSignalProcessSetting_BonusOPT = nullptr;
    TFPMCE_QuickSetup* Setting_09_QuickSetupSetting = nullptr;
    TFPMCE_BonusChainCountUPSetting* Setting_02_BonusChainCountUPSetting = nullptr;
    TFPMCE_Setting_AdditionalLoading* Setting_08_AdditionalLoadingSetting = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPagesNow();
    // BIG, REG, ART.
    std::array<TFPMCE_PinSignalProcess*, 3> RealSignalPages() const;
    void BuildMenu();
    QWidget* BuildTopBand();
    void BuildTree();
    void BuildFirstMessage();
    // Places a page on its tab, filling it.
    void PlacePage(TMachineConfigEditorPage page, QWidget* content);
    // A page still empty: its title and a note.
    TFPMCE_PageBase* NewPlaceholderPage(TMachineConfigEditorPage page);

    QUrl m_uploaderPage;
    QWidget* m_converter = nullptr;
    TDeferredBuild m_pages{[this] { BuildPagesNow(); }};
};
