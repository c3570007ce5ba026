#pragma once

#include "core/ui/IFontDialogTarget.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/ui/ILayoutItemPages.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TColorButton;
class TFPTextInfomation;

// "文字情報": whether the text information box shows, where, on which background, with or
// without frame line and shadow, and the font of its rows. Bound once to the box; every change
// goes into the box at once.
class TFPLE_Sub_TextInfomationSetting : public TFPLE_SubFrameBase,
                                        public ITextInfomationSettingPage,
                                        public IFontDialogTarget {
    Q_OBJECT
public:
    explicit TFPLE_Sub_TextInfomationSetting(QWidget* parent = nullptr);
    // The bound item forgets its page.
    ~TFPLE_Sub_TextInfomationSetting() override;

    // Shows the box's visibility, position and background in the controls, its font in the
    // labels, and opens. The frame-line and shadow switches keep the layout's values.
    void SetTargetTextInfomation(TFPTextInfomation* TargetTextInfomation);
    TFPTextInfomation* NowTargetTextInfomation() const;

    QCheckBox* Switch_ShowTextInfomation = nullptr;
    QSpinBox* NumberBox_TextInfomation_PosX = nullptr;
    QSpinBox* NumberBox_TextInfomation_PosY = nullptr;
    TColorButton* ColorButton_TextInfomation_BGColor = nullptr;
    QCheckBox* Switch_TextInfomation_UseFrameBoxLine = nullptr;
    QCheckBox* Switch_TextInfomation_UseShadowEffect = nullptr;
    QLabel* Label_TextInfomation_FontName_Value = nullptr;
    QLabel* Label_TextInfomation_FontSize_Value = nullptr;
    QPushButton* Button_TextInfomation_FontSelect = nullptr;

    // Opens the font dialog with colour on the box's rows.
    void Button_TextInfomation_FontSelectClick();

    // ITextInfomationSettingPage: the box's font changed.
    void ShowTextInfomationFont(const QFont& font) override;

    // The layout file and the selection.
    bool HasItemFont() const override { return true; }
    TLayoutFont ItemLayoutFont() const override;
    void SetItemLayoutFont(const TLayoutFont& font) override;
    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_TextInfomation_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_TextInfomation_PosY; }

    // IFontDialogTarget: the box's rows.
    QFont FontDialogFont() const override;
    TAlphaColor FontDialogFontColor() const override;
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override;

private:
    void PositionChange();

    QPointer<TFPTextInfomation> workTextInfomation;
};
