#pragma once

#include "layouteditor/ui/ICounterImageLink.h"
#include "layouteditor/ui/TForm_LayoutItemSwitch.h"
#include "mainwindow/ui/ILayoutLinks.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class ILayoutFileLink;
class QAction;
class QCheckBox;
class QGroupBox;
class QSpinBox;
class TFPLayoutPositionGrid;
class TFPObjectMoveSelection;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TFPLE_SettingPageBase;
class TFPLE_Setting_CoinPayoutLogIcon;
class TFPLE_Setting_CounterImage;
class TFPLE_Setting_LayerBackGround;
class TFPLE_Setting_LayerBonus;
class TFPLE_Setting_LayerCoins;
class TFPLE_Setting_LayerGames;
class TFPLE_Setting_LayerInfomation;
class TFPLE_Setting_LayerObjectMask;
class TFPLE_Setting_LayerScenePicture;
class TFPLE_Setting_LayerSubCounter;
class TFPLE_Setting_MainForm;
class TFPLE_SubFrameBase;
class TFPLE_Sub_WindowClientSetting;
class TFPCounter;
class TForm_Main;

// The layout editor: eleven pages, one per layer of the main window, whose property frames are
// bound once to the main window's items for the whole run. Every change on a page goes into its
// item at once; the pages' controls are the layout that the layout file reads and writes. The
// window is created at start-up (the first show resets the layout through it) and only shown
// and hidden afterwards.
class TForm_LayoutEditor : public QMainWindow, public ILayoutEditorLink, public ICounterImageLink {
    Q_OBJECT
public:
    explicit TForm_LayoutEditor(TForm_Main* form, QWidget* parent = nullptr);
    ~TForm_LayoutEditor() override;

    // The layout file manager, once it exists (it is created after the editor).
    void SetLayoutFileLink(ILayoutFileLink* link) { m_layoutFile = link; }
    // The item show/hide window, once it exists (it is created after the editor).
    void SetLayoutItemSwitch(TForm_LayoutItemSwitch* window) { m_itemSwitch = window; }

    // ---- The pages ----
    TFPLE_Setting_MainForm* Setting_Layer0_MainForm = nullptr;
    TFPLE_Setting_LayerObjectMask* Setting_Layer1_ObjectMask = nullptr;
    TFPLE_Setting_LayerGames* Setting_Layer2_Games = nullptr;
    TFPLE_Setting_LayerBonus* Setting_Layer3_Bonus = nullptr;
    TFPLE_Setting_LayerCoins* Setting_Layer4_Coins = nullptr;
    TFPLE_Setting_LayerInfomation* Setting_Layer5_Infomation = nullptr;
    TFPLE_Setting_LayerSubCounter* Setting_Layer6_SubCounter = nullptr;
    TFPLE_Setting_LayerScenePicture* Setting_Layer7_ScenePicture = nullptr;
    TFPLE_Setting_LayerBackGround* Setting_Layer8_BackGround = nullptr;
    TFPLE_Setting_CounterImage* Setting_Layer9_CounterImage = nullptr;
    TFPLE_Setting_CoinPayoutLogIcon* Setting_Layer10_CoinPayoutLogIcon = nullptr;
    // The pages by field name, in page order.
    TFPLE_SettingPageBase* Page(const QString& field) const;
    QList<TFPLE_SettingPageBase*> Pages() const;
    // The property frame of a page, by the two field names the layout file knows them by.
    TFPLE_SubFrameBase* LayoutFrame(const QString& page, const QString& frame) const;

    TFPLE_Sub_WindowClientSetting* LayerMainWindow_WindowClientSetting() const;

    // ---- The left panel "オブジェクト移動" ----
    QCheckBox* Switch_ObjectMoveUseMouseEnable = nullptr;
    QGroupBox* GroupBox_ObjectGrid = nullptr;
    QCheckBox* Switch_ShowObjectGrid = nullptr;
    QSpinBox* NumberBox_GridStepValue = nullptr;
    QCheckBox* Switch_ObjectMoveGridSnap = nullptr;
    QCheckBox* Switch_ShowLayerHomePosIcon = nullptr;
    void Switch_ObjectMoveUseMouseEnableSwitch();
    void Switch_ShowObjectGridSwitch();
    void Switch_ObjectMoveGridSnapSwitch();
    void Switch_ShowLayerHomePosIconSwitch();
    // The selection and the grid it made on the main window's top layer.
    TFPObjectMoveSelection* ObjectMoveSelection() const { return m_selection; }
    TFPLayoutPositionGrid* LayoutPositionGrid() const { return m_grid; }

    QTreeWidget* TreeView_Menu = nullptr;
    QStackedWidget* TabControl_SettingMain = nullptr;
    QLabel* Label_StatusBar_FormActionHint = nullptr;
    QAction* Action_File_LoadLayoutFileAction = nullptr;
    QAction* Action_File_SaveLayoutFileAction = nullptr;
    QAction* Action_File_LayoutEditorClose = nullptr;
    QAction* Action_Reset_SettingReset = nullptr;
    QAction* Action_ItemView_ViewSwitch = nullptr;

    // ---- What the main window and the start-up ask ----
    void LayoutReset() override;
    void Action_File_LoadLayoutFile() override;
    void SetWindowClientSizeBoxes(int width, int height) override;
    void ShowLayoutEditor() override;
    void ShowLayoutItemSwitch() override;

    void Action_File_SaveLayoutFile();
    void Action_Reset_SettingResetExecute();

    // The status line: the latest message only, after "yy/MM/dd HH:mm:ss ".
    void ShowActionHint(const QString& text);
    // The hint line with more than it can show (a list, say) in its tooltip, under the line itself.
    void ShowActionHint(const QString& text, const QString& details);
    // A layout load's report on its pictures: its summary on the hint line, the whole list in the
    // tooltip. The tooltip keeps the report, under whatever the line says later, until the next
    // load drops it (ForgetLayoutPictureReport): the status history's line for a long report
    // sends the user here for the files it leaves out.
    void ShowLayoutPictureReport(const QString& summary, const QString& list);
    void ForgetLayoutPictureReport();

    // ---- After a digit strip or a digit-image choice changed ----
    // Every counter page reads its counter again (so that what it shows and saves is what the
    // counter uses), then every counter of the item layers is drawn again.
    void CounterImageRefresh() override;
    // A counter's digit-image choice that names an empty entry becomes 0, the first built-in
    // strip; every counter is drawn again.
    void UserCounterImageIndexUsableCheck() override;
    QSize LargestGlyphShown(int index) const override;
    // The counters of the item layers (games, bonus, coins, information, sub counters), in layer
    // and child order.
    QList<TFPCounter*> LayerCounters() const;
    // Every item of the main window's layers shows its hint, or none.
    void SetLayoutItemShowHint(bool enabled);

    // The picture dialog shared by the picture "参照" buttons; empty on cancel.
    QString OpenDialog_BackGroundImage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The default layout into the pages; false (said on the status line) when it could not be.
    bool ResetToDefaultLayout();
    void BuildMenus();
    QWidget* BuildObjectMovePanel(QWidget* parent);
    void BuildTree();
    void TreeView_MenuChange(QTreeWidgetItem* item);
    // Brings the page the menu tree has chosen forward in the stack.
    void ShowChosenPage();
    // Runs a load or reset with the main window's menu bar disabled, enabled again whatever happens.
    TLayoutFileResult WithMenuBarDisabled(const std::function<TLayoutFileResult()>& load);

    TForm_Main* m_form;
    ILayoutFileLink* m_layoutFile = nullptr;
    QPointer<TForm_LayoutItemSwitch> m_itemSwitch;
    TFPLayoutPositionGrid* m_grid = nullptr;
    TFPObjectMoveSelection* m_selection = nullptr;
    QList<TFPLE_SettingPageBase*> m_pages;
    // The last layout load's picture report, as its hint line's tooltip showed it.
    QString m_pictureReport;
    QStringList m_pageFields;
};
