#pragma once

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
class TFPMCE_MachineInfoSetting;
class TFPMCE_PageBase;
class TFPMCE_Setting_AdditionalLoading;

// The model-definition editor "機種定義ファイルエディタ": the window in which the user writes
// model-definition files. It hosts the setting pages, chosen through the tree on the left,
// resets them to their defaults, and opens the converter of previous-generation model files and
// the model-file uploader page. The model being edited lives only in the pages' controls; the
// editor never touches the model the counting engine uses. Created once at start-up and shown
// from the main window's tools menu; hiding it keeps the pages as they are.
class TForm_MachineConfigEditor : public QMainWindow {
    Q_OBJECT
public:
    // uploaderPage: the page the "アップローダー" menu opens in the browser; without a valid
    // address the entry is disabled.
    explicit TForm_MachineConfigEditor(const QUrl& uploaderPage = {}, QWidget* parent = nullptr);
    ~TForm_MachineConfigEditor() override;

    // The converter window the "コンバート" menu shows (not owned); the entry is disabled while
    // there is none.
    void SetConvertMachineConfigWindow(QWidget* converter);

    // Every page and the two top edits back to their defaults. With ShowCaution the user is
    // asked first (anything but Yes changes nothing) and the status bar says so afterwards.
    void MachineConfigItemReset(bool ShowCaution);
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
    TFPMCE_BonusChainCountUPSetting* Setting_02_BonusChainCountUPSetting = nullptr;
    TFPMCE_Setting_AdditionalLoading* Setting_08_AdditionalLoadingSetting = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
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
};
