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
class TFPBonusHitGameZone;

// "ゾーン情報": the bonus-hit zone list's visibility, place, size, frame, shadow and colours,
// which columns its rows show and how wide and high they are, and its font. Bound once to the
// list; every change goes into the list at once.
class TFPLE_Sub_BonusHitZoneSetting : public TFPLE_SubFrameBase,
                                      public IBonusHitZoneSettingPage,
                                      public IFontDialogTarget {
    Q_OBJECT
public:
    explicit TFPLE_Sub_BonusHitZoneSetting(QWidget* parent = nullptr);
    // The bound item forgets its page.
    ~TFPLE_Sub_BonusHitZoneSetting() override;

    // Reads only the list's visibility, position and background; everything else keeps what the
    // layout set. No hint.
    void SetTargetBonusHitZone(TFPBonusHitGameZone* TargetBonusHitZone);
    TFPBonusHitGameZone* NowTargetBonusHitZone() const;

    QCheckBox* Switch_ShowBonusHitZone = nullptr;
    QSpinBox* NumberBox_BonusHitZone_PosX = nullptr;
    QSpinBox* NumberBox_BonusHitZone_PosY = nullptr;
    QSpinBox* NumberBox_BonusHitZone_AreaWidth = nullptr;
    QSpinBox* NumberBox_BonusHitZone_AreaHeight = nullptr;
    QCheckBox* Switch_BonusHitZone_UseFrameBoxLine = nullptr;
    QCheckBox* Switch_BonusHitZone_UseShadowEffect = nullptr;
    TColorButton* ColorButton_BonusHitZone_BGColor = nullptr;
    TColorButton* ColorButton_FocusedColor = nullptr;
    TColorButton* ColorButton_GraphBaseColor = nullptr;
    TColorButton* ColorButton_GraphColor1 = nullptr;
    TColorButton* ColorButton_GraphColor2 = nullptr;
    QCheckBox* Switch_ItemDetail_ShowItem_ZoneGames = nullptr;
    QCheckBox* Switch_ItemDetail_ShowItem_ZoneHitGraph = nullptr;
    QCheckBox* Switch_ItemDetail_ShowItem_ZoneStayCount = nullptr;
    QCheckBox* Switch_ItemDetail_ShowItem_ZoneName = nullptr;
    QSpinBox* NumberBox_ItemDetail_ItemWidth_ZoneGames = nullptr;
    QSpinBox* NumberBox_ItemDetail_ItemWidth_ZoneHitGraph = nullptr;
    QSpinBox* NumberBox_ItemDetail_ItemWidth_ZoneStayCount = nullptr;
    QSpinBox* NumberBox_ItemDetail_ItemHeight = nullptr;
    QPushButton* Button_BonusHitZone_FontSelect = nullptr;
    QLabel* Label_BonusHitZone_FontName_Value = nullptr;
    QLabel* Label_BonusHitZone_FontSize_Value = nullptr;

    // Opens the font dialog with colour on the list's rows.
    void Button_BonusHitZone_FontSelectClick();

    // IBonusHitZoneSettingPage: the list's font changed.
    void ShowBonusHitZoneFont(const QFont& font) override;

    bool HasItemFont() const override { return true; }
    TLayoutFont ItemLayoutFont() const override;
    void SetItemLayoutFont(const TLayoutFont& font) override;
    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_BonusHitZone_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_BonusHitZone_PosY; }
    QSpinBox* WidthBox() const override { return NumberBox_BonusHitZone_AreaWidth; }
    QSpinBox* HeightBox() const override { return NumberBox_BonusHitZone_AreaHeight; }

    QFont FontDialogFont() const override;
    TAlphaColor FontDialogFontColor() const override;
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override;

private:
    void PositionChange();
    void SizeChange();
    void ShowItemChange();

    QPointer<TFPBonusHitGameZone> workBonusHitZone;
};
