#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/ScenePictureRules.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TFPScenePicture;

// The picture of one play mode of the scene picture (normal play, BIG, REG, ART or OPT) and the
// switch that lets the scene picture show it.
class TFPLE_Sub_ScenePictureSetting_Detail : public TFPLE_SubFrameBase {
    Q_OBJECT
public:
    // `pickPicture` runs the editor's picture dialog and returns the chosen file (empty on cancel).
    explicit TFPLE_Sub_ScenePictureSetting_Detail(std::function<QString()> pickPicture, QWidget* parent = nullptr);

    // The mode this frame sets; its page gives it once it has made the frame.
    TScenePictureType workScenePictureType = sptNormal;
    void SetScenePictureType(TScenePictureType type);
    // The scene picture the frame works on, given by its page's binding.
    void SetTargetScenePicture(TFPScenePicture* item);
    TFPScenePicture* workScenePicture = nullptr;

    QCheckBox* Switch_ScenePicture_ShowPicture = nullptr;
    QLineEdit* Edit_ScenePicture_ImageFile_FileName = nullptr;
    QPushButton* Button_ScenePicture_Normal_Reference = nullptr;
    QPushButton* Button_ScenePicture_ImageFile_Clear = nullptr;

    // "参照": the chosen picture becomes the mode's at once; a file that is no usable picture is
    // refused with a message and changes nothing.
    void Button_ScenePicture_ImageFile_ReferenceClick();
    // "クリア": no name, the mode's picture off and empty.
    void Button_ScenePicture_ImageFile_ClearClick();
    // The mode's picture from the file-name box (an empty one when the file is missing or
    // unusable), shown or not by the switch, which keeps its state.
    void LoadScenePictureImageFile();

    void RunLayoutStep(TLayoutPageStep step) override;
    QGraphicsObject* DrawnItem() const override;

private:
    std::function<QString()> m_pickPicture;
};
