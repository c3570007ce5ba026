#pragma once

#include "modeleditor/ui/TFPMCE_PageBase.h"

class TFPMCE_Sub_AdditionalLoading_LayoutFile;
class TFPMCE_Sub_AdditionalLoading_MachineInfoMemo;

// The additional-loading page "追加読み込みファイル設定": the layout file and the machine
// memo a model names, loaded together with it when a play starts.
class TFPMCE_Setting_AdditionalLoading : public TFPMCE_PageBase {
    Q_OBJECT
public:
    explicit TFPMCE_Setting_AdditionalLoading(QWidget* parent = nullptr);

    TFPMCE_Sub_AdditionalLoading_LayoutFile* SettingSub_AdditionalLoad_LayoutFile = nullptr;
    TFPMCE_Sub_AdditionalLoading_MachineInfoMemo* SettingSub_AdditionalLoad_MachineInfoMemo = nullptr;
};
