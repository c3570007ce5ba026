#pragma once

#include "windowsettings/IPayoutCountSettingTarget.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QPushButton;
class QTabWidget;
class TForm_PayoutCount;

// "コイン払出しカウント 表示項目設定": which payout rows the payout count window shows, and whether
// it drops its row selection when it loses focus. Every switch applies at once. The window owns
// the document FormPayoutCount.Setting (the payout count window's placement and the rows shown):
// read when it is created, written when it is destroyed, loaded and saved as user files.
class TForm_PayoutCountSetting : public QWidget, public IPayoutCountSettingTarget {
    Q_OBJECT
public:
    explicit TForm_PayoutCountSetting(TForm_PayoutCount* payoutCountWindow, QWidget* parent = nullptr);
    ~TForm_PayoutCountSetting() override;

    // The row set of the switches that are on.
    std::uint32_t ShowItemFlag() const;
    void Action_File_FileLoadExecute();
    void Action_File_FileSaveExecute();

    QTabWidget* TabControl_MainTab = nullptr;
    // Switch_ShowItem_Payout00 .. Switch_ShowItem_Payout17.
    std::array<QCheckBox*, 18> Switch_ShowItem_Payout{};
    QPushButton* Button_ShowItem_ShowAllItem = nullptr;
    QPushButton* Button_ShowItem_HideAllItem = nullptr;
    QCheckBox* Switch_Other_WindowDeActive_ClearSelectedRow = nullptr;
    QAction* Action_File_FileLoad = nullptr;
    QAction* Action_File_FileSave = nullptr;

    // IPayoutCountSettingTarget.
    IFormPlacement& PayoutCountPlacement() override { return m_placement; }
    const IFormPlacement& PayoutCountPlacement() const override { return m_placement; }
    bool ShowItem(int row) const override;
    void SetShowItem(int row, bool on) override;

private:
    void buildControls();
    void Switch_ShowItem_Payout01Switch();
    void Button_ShowItem_ShowAllItemClick(bool show);

    TForm_PayoutCount* m_window;
    TWidgetFormPlacement m_placement;
};
