#pragma once

#include "modeleditor/ui/TFPMCE_PageBase.h"

#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct TXMLMachineConfigSetting;

// The quick-setup page: six built-in machine types; applying one, once confirmed, hands the
// editor's reset record with the preset on top to `Apply`, which loads it into every page.
class TFPMCE_QuickSetup : public TFPMCE_PageBase {
    Q_OBJECT
public:
    explicit TFPMCE_QuickSetup(QWidget* parent = nullptr);

    void ListBoxItem1Click();
    // Nothing selected: nothing happens. Otherwise asks, applies and says so.
    void Button_RefrectSettingClick();

    std::function<void(const TXMLMachineConfigSetting&)> Apply;

    QListWidget* ListBox_MachineType = nullptr;
    QPlainTextEdit* Memo_MachineSetting_Detail = nullptr;
    QPushButton* Button_RefrectSetting = nullptr;
};
