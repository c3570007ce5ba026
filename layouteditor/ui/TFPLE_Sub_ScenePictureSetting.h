#pragma once

#include "core/CaptureTypes.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/ui/ILayoutSettingPage.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class TColorButton;
class TFPScenePicture;

// The property frame of the scene picture: its place, size, colour, frame line, shadow,
// visibility and the placement of its pictures (each play mode's picture is set on its own
// detail frame). Five test buttons show a mode's picture while they are held down.
class TFPLE_Sub_ScenePictureSetting : public TFPLE_SubFrameBase, public ILayoutSettingPage {
    Q_OBJECT
public:
    explicit TFPLE_Sub_ScenePictureSetting(QWidget* parent = nullptr);

    // Binds the frame to the scene picture for the whole run.
    void SetTargetScenePicture(TFPScenePicture* item, const QString& hint);
    TFPScenePicture* workScenePicture = nullptr;

    QCheckBox* Switch_ShowScenePicture = nullptr;
    QSpinBox* NumberBox_ScenePicture_PosX = nullptr;
    QSpinBox* NumberBox_ScenePicture_PosY = nullptr;
    QSpinBox* NumberBox_ScenePicture_AreaWidth = nullptr;
    QSpinBox* NumberBox_ScenePicture_AreaHeight = nullptr;
    TColorButton* ColorButton_ScenePicture_BGColor = nullptr;
    QCheckBox* Switch_ScenePicture_UseFrameBoxLine = nullptr;
    QCheckBox* Switch_ScenePicture_UseShadowEffect = nullptr;
    QComboBox* PopupBox_ScenePicture_ImageWrapType = nullptr;
    QPushButton* Button_ScenePicture_Test_Normal = nullptr;
    QPushButton* Button_ScenePicture_Test_BIG = nullptr;
    QPushButton* Button_ScenePicture_Test_REG = nullptr;
    QPushButton* Button_ScenePicture_Test_ART = nullptr;
    QPushButton* Button_ScenePicture_Test_OPT = nullptr;

    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_ScenePicture_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_ScenePicture_PosY; }
    QSpinBox* WidthBox() const override { return NumberBox_ScenePicture_AreaWidth; }
    QSpinBox* HeightBox() const override { return NumberBox_ScenePicture_AreaHeight; }

private:
    void PositionChange();
    void SizeChange();
    // A test button held down shows its mode's picture; let go, the live bonus state's.
    void TestPressed(Word bonusFlag);
    void TestReleased();
};
