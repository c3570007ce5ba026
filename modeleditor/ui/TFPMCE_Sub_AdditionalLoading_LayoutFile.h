#pragma once

#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoadingFile.h"

// The layout file applied to the main window when a play starts with the model.
class TFPMCE_Sub_AdditionalLoading_LayoutFile : public TFPMCE_Sub_AdditionalLoadingFile {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_AdditionalLoading_LayoutFile(QWidget* parent = nullptr);

    void Button_Reference_LayoutFileClick() { Button_ReferenceClick(); }

    QLineEdit* Edit_AdditionalLoading_LayoutFile = nullptr;
    QPushButton* Button_Reference_LayoutFile = nullptr;
};
