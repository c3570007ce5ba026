/*
 * Builds the detail frame for one play mode of the scene picture: a switch to show that mode's
 * picture and a read-only file name with Clear and Browse buttons. SetScenePictureType picks the
 * mode, a TScenePictureType, that every handler acts on. SetTargetScenePicture binds the item and
 * reads that mode's show flag, so the mode should be set before binding. Browsing goes through
 * ChooseLayoutPicture with callbacks for the held name, the item's picture limit and what to do
 * with the chosen picture. The stored name is loaded when the LoadScenePictureFile layout step
 * runs.
 */
#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting_Detail.h"

#include "layouteditor/LayoutPictureNames.h"
#include "layouteditor/ui/LayoutPictureChoice.h"
#include "mainwindow/ui/TFPScenePicture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Gives the caption used in the browse dialog's title; a value outside the five modes gives an
// empty string.
QString ModeName(TScenePictureType type) {
    switch (type) {
    case sptNormal: return QStringLiteral("通常時");
    case sptBIG: return QStringLiteral("BIG中");
    case sptREG: return QStringLiteral("REG中");
    case sptART: return QStringLiteral("ART中");
    case sptOPT: return QStringLiteral("OPT処理中");
    }
    return {};
}
} // namespace

// The picker callback is stored and handed to each picture choice made from this frame.
TFPLE_Sub_ScenePictureSetting_Detail::TFPLE_Sub_ScenePictureSetting_Detail(std::function<QString()> pickPicture,
                                                                           QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("Scene画像表示"), parent), m_pickPicture(std::move(pickPicture)) {
    QWidget* area = Rectangle_SettingBase;
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewGroup(area, QStringLiteral("Scene画像"), &grid);
    Switch_ScenePicture_ShowPicture =
        NewSwitch(group, QStringLiteral("Switch_ScenePicture_ShowPicture"), QStringLiteral("Scene画像を表示する"));
    Edit_ScenePicture_ImageFile_FileName = NewEdit(group, QStringLiteral("Edit_ScenePicture_ImageFile_FileName"),
                                                   QStringLiteral("参照ボタンから画像ファイルを指定してください。"));
    // Within this frame, the name changes only through the Browse callback or the Clear button.
    Edit_ScenePicture_ImageFile_FileName->setReadOnly(true);
    Button_ScenePicture_ImageFile_Clear =
        NewButton(group, QStringLiteral("Button_ScenePicture_ImageFile_Clear"), QStringLiteral("クリア"));
    Button_ScenePicture_Normal_Reference =
        NewButton(group, QStringLiteral("Button_ScenePicture_Normal_Reference"), QStringLiteral("参照"));
    grid->addWidget(Switch_ScenePicture_ShowPicture, 0, 0, 1, 4);
    grid->addWidget(NewLabel(group, QStringLiteral("ファイル名")), 1, 0);
    grid->addWidget(Edit_ScenePicture_ImageFile_FileName, 1, 1);
    grid->addWidget(Button_ScenePicture_ImageFile_Clear, 1, 2);
    grid->addWidget(Button_ScenePicture_Normal_Reference, 1, 3);
    grid->setColumnStretch(1, 1);
    settingLayout()->addWidget(group);

    // The switch writes the show flag of the mode that is current when it is toggled.
    connect(Switch_ScenePicture_ShowPicture, &QCheckBox::toggled, this, [this](bool on) {
        if (workScenePicture)
            workScenePicture->SetShowPictureEnabled(workScenePictureType, on);
    });
    connect(Button_ScenePicture_Normal_Reference, &QPushButton::clicked, this,
            &TFPLE_Sub_ScenePictureSetting_Detail::Button_ScenePicture_ImageFile_ReferenceClick);
    connect(Button_ScenePicture_ImageFile_Clear, &QPushButton::clicked, this,
            &TFPLE_Sub_ScenePictureSetting_Detail::Button_ScenePicture_ImageFile_ClearClick);
    SetOpen(false);
}

void TFPLE_Sub_ScenePictureSetting_Detail::SetScenePictureType(TScenePictureType type) { workScenePictureType = type; }

void TFPLE_Sub_ScenePictureSetting_Detail::SetTargetScenePicture(TFPScenePicture* item) {
    workScenePicture = item;
    if (!item)
        return;
    // Signals are blocked while the switch is set, so reading the item's flag does not write the
    // same flag back.
    Switch_ScenePicture_ShowPicture->blockSignals(true);
    Switch_ScenePicture_ShowPicture->setChecked(item->ShowPictureEnabled(workScenePictureType));
    Switch_ScenePicture_ShowPicture->blockSignals(false);
    SetOpen(true);
}

void TFPLE_Sub_ScenePictureSetting_Detail::Button_ScenePicture_ImageFile_ReferenceClick() {
    if (!workScenePicture)
        return;
    // The item and the mode are copied at the click, so the callbacks act on the item and mode the
    // user browsed for.
    TFPScenePicture* item = workScenePicture;
    const TScenePictureType mode = workScenePictureType;
    TLayoutPictureChoice choice;
    choice.pick = m_pickPicture;
    choice.held = [this] { return Edit_ScenePicture_ImageFile_FileName->text(); };
    // For the BIG mode the caption reads "Scene画像（BIG中）".
    choice.caption = QStringLiteral("Scene画像（") + ModeName(mode) + QStringLiteral("）");
    choice.limit = [item] { return item->PictureLimit(); };
    choice.receiver = item;
    // The mode number identifies which of the item's picture slots this choice fills.
    choice.slot = int(mode);
    // The chosen picture's stored name goes into the edit, its data goes to the item for this
    // mode, and the item then redraws.
    choice.take = [this, item, mode](const TChosenLayoutPicture& chosen) {
        Edit_ScenePicture_ImageFile_FileName->setText(chosen.StoredName);
        item->ScenePictureSetPicture(mode, chosen.Path, chosen.Picture, chosen.ReadWith);
        item->ScenePictureRefresh();
    };
    ChooseLayoutPicture(choice);
}

void TFPLE_Sub_ScenePictureSetting_Detail::Button_ScenePicture_ImageFile_ClearClick() {
    if (!workScenePicture)
        return;
    Edit_ScenePicture_ImageFile_FileName->clear();
    // With signals left on, unchecking a checked switch also turns the mode's show flag off
    // through the toggled handler.
    Switch_ScenePicture_ShowPicture->setChecked(false);
    workScenePicture->ScenePictureClear(workScenePictureType);
    // The switch was off already when the mode showed no picture: show the change anyway.
    workScenePicture->ScenePictureRefresh();
}

void TFPLE_Sub_ScenePictureSetting_Detail::LoadScenePictureImageFile() {
    if (!workScenePicture)
        return;
    // The picture comes in the background; a missing file and one that is refused or cannot be
    // decoded (said on the status line) both leave the mode without a picture, and the switch
    // keeps what the layout stored.
    const QString file = ResolveLayoutPictureName(Edit_ScenePicture_ImageFile_FileName->text());
    if (LayoutPictureFileExists(file))
        workScenePicture->ScenePictureLoad(workScenePictureType, file);
    else
        workScenePicture->ScenePictureSetImage(workScenePictureType, QImage());
    // The show flag is applied again from the switch after the load or the clear.
    workScenePicture->SetShowPictureEnabled(workScenePictureType, Switch_ScenePicture_ShowPicture->isChecked());
}

void TFPLE_Sub_ScenePictureSetting_Detail::RunLayoutStep(TLayoutPageStep step) {
    // Every other layout step is ignored by this frame.
    if (step == TLayoutPageStep::LoadScenePictureFile)
        LoadScenePictureImageFile();
}

QGraphicsObject* TFPLE_Sub_ScenePictureSetting_Detail::DrawnItem() const { return workScenePicture; }
