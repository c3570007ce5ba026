/*
 * Lists the rows of one ratio counter's section in the order a load applies them. A
 * HoldItemDrawing step opens the table, and a DrawHeldItem step closes it after the item font. The
 * five digit-image index rows fill the previews' tags and are followed by a
 * PushCounterImageIndexes step. The fifteen font colours, three for each of the five states, are
 * followed by PushCounterTextColors. The index defaults 0, 1, 2, 0 and 3 give the normal state and
 * blink-off the same strip, index 0.
 */
#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// One ratio counter on a counter ratio page: the value kind's keys without effects, base digits
// and suffix, with the format of the ratio instead (stored as "TypeImage_Ratio_ValueFormatType"
// by layouts of version 100 and lower). Only the normal state's rows show on the page; the four
// hidden states' choices and colours are read, handed to the counter and written all the same.
// A section without ShowCounterValue shows its ratio.
const TLayoutRow kRows[] = {
    TLayoutRow::Step(S::HoldItemDrawing),
    TLayoutRow::Bool("ShowCounterValue", true, "Switch_ShowCounterRatio"),
    TLayoutRow::Int("PositionX", 0, "NumberBox_Ratio_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_Ratio_PosY"),
    TLayoutRow::Int("AreaWidth", 100, "NumberBox_Ratio_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 100, "NumberBox_Ratio_AreaHeight"),
    TLayoutRow::Color("BackGroundColor", 0x00000000u, "ColorButton_Ratio_BGColor"),
    TLayoutRow::Choice("RotateAngleBasePoint", 0, "PopupBox_Ratio_RotateAngleBasePoint"),
    TLayoutRow::Int("RotateAngleValue", 0, "ComboTrackBar_Ratio_RotateAngle"),
    TLayoutRow::Choice("FrameBoxLineThickness", 0, "PopupBox_Ratio_FrameBoxLine_Thickness"),
    TLayoutRow::Color("FrameBoxLineColor", 0xFFFFFFFFu, "ColorButton_Ratio_FrameBoxLine_LineColor"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_Ratio_UseShadowEffect"),
    TLayoutRow::Choice("CounterValueType", 0, "PopupBox_Ratio_ValueType"),
    TLayoutRow::Choice("Ratio_ValueFormatType", 3, "PopupBox_Ratio_ValueFormatType")
        .ReadAsUpTo("TypeImage_Ratio_ValueFormatType", 100),
    TLayoutRow::Int("TypeImage_CalcAreaSize_BaseWidth", 16, "NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth"),
    TLayoutRow::Int("TypeImage_CalcAreaSize_BaseHeight", 21, "NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight"),
    // Digit-image choices: indexes into the digit-image table, held in the previews' tags.
    TLayoutRow::Int("TypeImage_ImageIndex_Normal", 0, "Image_CounterImage_Normal"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusAlwaysON", 1, "Image_CounterImage_Bonus_AlwaysOn"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusBlinkON", 2, "Image_CounterImage_Bonus_Blink_On"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusBlinkOFF", 0, "Image_CounterImage_Bonus_Blink_Off"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusPayoutCheck", 3, "Image_CounterImage_Bonus_PayoutCheck"),
    TLayoutRow::Step(S::PushCounterImageIndexes),
    TLayoutRow::Choice("TypeFont_FontHorizontal", 0, "PopupBox_Ratio_FontHorz"),
    TLayoutRow::Choice("TypeFont_FontVertical", 0, "PopupBox_Ratio_FontVert"),
    TLayoutRow::Choice("TypeFont_TextDrawMargin", 0, "PopupBox_CounterRatio_Font_TextDrawMargin"),
    TLayoutRow::Choice("TypeFont_TextBorderThickness", 0, "PopupBox_CounterRatio_Font_TextBorder_Thickness"),
    TLayoutRow::Color("TypeFont_Normal_FontColor", 0xFF000000u, "ColorButton_CounterRatio_Color_Normal_FontColor"),
    TLayoutRow::Color("TypeFont_Normal_TextBorder", 0xFFFFFFFFu, "ColorButton_CounterRatio_Color_Normal_TextBorder"),
    TLayoutRow::Color("TypeFont_Normal_BackColor", 0x00000000u, "ColorButton_CounterRatio_Color_Normal_BackColor"),
    TLayoutRow::Color("TypeFont_BonusAlwaysON_FontColor", 0xFFFFFFFFu,
                      "ColorButton_CounterRatio_Color_Bonus_AlwaysON_FontColor"),
    TLayoutRow::Color("TypeFont_BonusAlwaysON_TextBorder", 0xFF000000u,
                      "ColorButton_CounterRatio_Color_Bonus_AlwaysON_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusAlwaysON_BackColor", 0xFFFF0000u,
                      "ColorButton_CounterRatio_Color_Bonus_AlwaysON_BackColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkON_FontColor", 0xFFFFFFFFu,
                      "ColorButton_CounterRatio_Color_Bonus_Blink_On_FontColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkON_TextBorder", 0xFF000000u,
                      "ColorButton_CounterRatio_Color_Bonus_Blink_On_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusBlinkON_BackColor", 0xFFFF0000u,
                      "ColorButton_CounterRatio_Color_Bonus_Blink_On_BackColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkOFF_FontColor", 0xFFFF0000u,
                      "ColorButton_CounterRatio_Color_Bonus_Blink_Off_FontColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkOFF_TextBorder", 0xFF000000u,
                      "ColorButton_CounterRatio_Color_Bonus_Blink_Off_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusBlinkOFF_BackColor", 0xFFFFFFFFu,
                      "ColorButton_CounterRatio_Color_Bonus_Blink_Off_BackColor"),
    TLayoutRow::Color("TypeFont_BonusPayoutCheck_FontColor", 0xFFFFFFFFu,
                      "ColorButton_CounterRatio_Color_Bonus_PayoutCheck_FontColor"),
    TLayoutRow::Color("TypeFont_BonusPayoutCheck_TextBorder", 0xFF000000u,
                      "ColorButton_CounterRatio_Color_Bonus_PayoutCheck_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusPayoutCheck_BackColor", 0xFFADD8E6u,
                      "ColorButton_CounterRatio_Color_Bonus_PayoutCheck_BackColor"),
    TLayoutRow::Step(S::PushCounterTextColors),
    TLayoutRow::Font(),
    TLayoutRow::Step(S::DrawHeldItem),
};
} // namespace

// Returns a span over the static array, so it stays valid for the whole run; LayoutRows hands it
// out for TLayoutItemKind::CounterRatio. Of its 44 rows, four are steps and one is the item font;
// if each of the other 39 is stored, LayoutKeyCount counts 39 + 4 = 43 keys. Moving a row changes
// which steps have already run when its value reaches the page during a load.
std::span<const TLayoutRow> CounterRatioRows() { return kRows; }
