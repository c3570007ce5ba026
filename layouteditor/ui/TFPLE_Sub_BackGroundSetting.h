#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/ui/ILayoutSettingPage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TColorButton;
class TFPBackGround;

// The property frame of a background item: one of the six object masks above the counters or
// one of the six backgrounds behind everything. It sets the panel's place, size, colour, frame
// line, shadow and visibility, and a picture of the user's own with its placement.
class TFPLE_Sub_BackGroundSetting : public TFPLE_SubFrameBase, public ILayoutSettingPage {
    Q_OBJECT
public:
    // `pickPicture` runs the editor's picture dialog and returns the chosen file (empty on cancel).
    explicit TFPLE_Sub_BackGroundSetting(std::function<QString()> pickPicture, QWidget* parent = nullptr);

    // Binds the frame to its item for the whole run: the item's look goes into the controls, the
    // item gets its hint and keeps the frame as its page.
    void SetTargetBackGround(TFPBackGround* item, const QString& hint);
    TFPBackGround* workBackGround = nullptr;

    QCheckBox* Switch_ShowBackGround = nullptr;
    QSpinBox* NumberBox_BackGround_PosX = nullptr;
    QSpinBox* NumberBox_BackGround_PosY = nullptr;
    QSpinBox* NumberBox_BackGround_AreaWidth = nullptr;
    QSpinBox* NumberBox_BackGround_AreaHeight = nullptr;
    TColorButton* ColorButton_BackGround_BGColor = nullptr;
    QCheckBox* Switch_BackGround_UseShadowEffect = nullptr;
    QCheckBox* Switch_BackGround_UseFrameBoxLine = nullptr;
    QGroupBox* GroupBox_BackGround_Image = nullptr;
    QCheckBox* Switch_BackGround_UseImage = nullptr;
    QLineEdit* Edit_BackGround_ImageFile_FileName = nullptr;
    QComboBox* PopupBox_BackGround_ImageFile_ViewType = nullptr;
    QPushButton* Button_BackGround_ImageFile_Reference = nullptr;
    QPushButton* Button_BackGround_ImageFile_Clear = nullptr;

    // The wording of an object mask in place of a background's (page 1).
    void UseObjectMaskWording();

    // "参照": the chosen picture shows at once, its name goes into the file-name box; a file that
    // is no usable picture is refused with a message and changes nothing.
    void Button_BackGround_ImageFile_ReferenceClick();
    // "クリア": no name, picture use off, no picture.
    void Button_BackGround_ImageFile_ClearClick();
    // Loads the picture the file-name box names; a missing or unusable file switches picture use
    // off. Then the item shows or hides by the show switch.
    void CheckFileExistImageFile();

    void RunLayoutStep(TLayoutPageStep step) override;
    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_BackGround_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_BackGround_PosY; }
    QSpinBox* WidthBox() const override { return NumberBox_BackGround_AreaWidth; }
    QSpinBox* HeightBox() const override { return NumberBox_BackGround_AreaHeight; }

private:
    void PositionChange();
    void SizeChange();

    std::function<QString()> m_pickPicture;
};
