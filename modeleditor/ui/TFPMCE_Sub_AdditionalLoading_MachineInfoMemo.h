#pragma once

#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoadingFile.h"

// The machine-information memo shown in the memo window when a play starts with the model.
class TFPMCE_Sub_AdditionalLoading_MachineInfoMemo : public TFPMCE_Sub_AdditionalLoadingFile {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_AdditionalLoading_MachineInfoMemo(QWidget* parent = nullptr);

    void Button_Reference_MachineInfoMemoFileClick() { Button_ReferenceClick(); }

    QLineEdit* Edit_AdditionalLoading_MachineInfoMemoFile = nullptr;
    QPushButton* Button_Reference_MachineInfoMemoFile = nullptr;
};
