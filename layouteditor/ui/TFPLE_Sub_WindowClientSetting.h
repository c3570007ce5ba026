#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TColorButton;
class TForm_Main;

// The property frame of the main window itself (page 0): the size of its client area, its
// background colour and picture, and whether its status area shows. Its handlers work on the
// main window and its background item directly; it is not bound to an item.
class TFPLE_Sub_WindowClientSetting : public TFPLE_SubFrameBase {
    Q_OBJECT
public:
    // `pickPicture` runs the editor's picture dialog and returns the chosen file (empty on cancel).
    TFPLE_Sub_WindowClientSetting(TForm_Main* form, std::function<QString()> pickPicture, QWidget* parent = nullptr);

    QSpinBox* NumberBox_ClientArea_Width = nullptr;
    QSpinBox* NumberBox_ClientArea_Height = nullptr;
    TColorButton* ColorButton_ClientArea_BG_Color = nullptr;
    QCheckBox* Switch_ClientArea_ShowStatusBar = nullptr;
    QCheckBox* Switch_ClientArea_BG_UseImage = nullptr;
    QLineEdit* Edit_ClientArea_BG_ImageFile_FileName = nullptr;
    QComboBox* PopupBox_ClientArea_BG_ImageFile_ViewType = nullptr;
    QPushButton* Button_ClientArea_BG_ImageFile_Clear = nullptr;
    QPushButton* Button_ClientArea_BG_ImageFile_Reference = nullptr;

    void Button_ClientArea_BG_ImageFile_ClearClick();
    void Button_ClientArea_BG_ImageFile_ReferenceClick();
    // Loads the picture the file-name box names; a missing or unusable file switches picture use
    // off. The picture shows exactly while picture use is on.
    void CheckFileExistImageFile();
    // The size grip writes the client size it drags into the two boxes.
    void SetClientSizeBoxes(int width, int height);

    void RunLayoutStep(TLayoutPageStep step) override;

private:
    void ClientAreaSizeChange();

    TForm_Main* m_form;
    std::function<QString()> m_pickPicture;
};
