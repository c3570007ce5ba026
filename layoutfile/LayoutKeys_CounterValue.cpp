/*
 * Lists, in the order they are read, the keys of one counter value section. Each row binds a
 * stored key and its default to the page control it fills, and Step rows mark where the page acts
 * between keys. The rows run in groups: place, size, rotation, frame and shadow; the value type;
 * the image-type base size and the five digit-image indexes; the font-type layout, extra text and
 * fifteen state colours (font, text border and back colour for each of five states); then the five
 * effect keys and the font. Each step must stay after the rows it hands on, and the draw step must
 * stay last.
 */
#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;
// Last SettingVersion at which the five effect rows are looked up under their TypeImage_ names;
// ReadAsUpTo pairs each row's old key with this bound. Traced: a layout with SettingVersion 100
// has its effect type read from TypeImage_EffectType, while one with 101 has it read from
// EffectSetting_EffectType. Since saving writes only EffectSetting_ names, an old layout saved
// again holds the new names. All five rows share this one constant, so changing it moves the
// cutoff for every effect key together.
constexpr int kLegacyPrefixUpTo = 100;

// One number counter on a counter value page. The counter draws nothing while its font and keys
// go in and draws once after them. The five digit-image choices sit in the tags of the page's
// previews, which have no change handler: the page hands them to the counter after their keys,
// and the fifteen state colours after theirs. The effect type comes before its direction (a type
// refills the direction list). Layouts of version 100 and lower stored the effect keys with the
// prefix "TypeImage_"; the writer always writes "EffectSetting_".
const TLayoutRow kRows[] = {
    TLayoutRow::Step(S::HoldItemDrawing),
    // A section without the key hides its counter.
    TLayoutRow::Bool("ShowCounterValue", true, "Switch_ShowCounterValue").WithReadRule(TLayoutReadRule::ShowSwitch),
    TLayoutRow::Int("PositionX", 0, "NumberBox_CounterValue_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_CounterValue_PosY"),
    TLayoutRow::Int("AreaWidth", 80, "NumberBox_CounterValue_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 21, "NumberBox_CounterValue_AreaHeight"),
    TLayoutRow::Color("BackGroundColor", 0x00000000u, "ColorButton_Counter_BGColor"),
    TLayoutRow::Choice("RotateAngleBasePoint", 0, "PopupBox_CounterValue_RotateAngleBasePoint"),
    TLayoutRow::Int("RotateAngleValue", 0, "ComboTrackBar_CounterValue_RotateAngle"),
    TLayoutRow::Choice("FrameBoxLineThickness", 0, "PopupBox_CounterValue_FrameBoxLine_Thickness"),
    TLayoutRow::Color("FrameBoxLineColor", 0xFFFFFFFFu, "ColorButton_CounterValue_FrameBoxLine_LineColor"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_CounterValue_UseShadowEffect"),
    TLayoutRow::Choice("CounterValueType", 0, "PopupBox_CounterValue_ValueType"),
    TLayoutRow::Choice("TypeImage_CalcAreaSize_BaseDigits", 4, "PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits"),
    TLayoutRow::Int("TypeImage_CalcAreaSize_BaseWidth", 16, "NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth"),
    TLayoutRow::Int("TypeImage_CalcAreaSize_BaseHeight", 24, "NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight"),
    // Digit-image choices: indexes into the digit-image table, held in the previews' tags.
    TLayoutRow::Int("TypeImage_ImageIndex_Normal", 0, "Image_CounterImage_Normal"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusAlwaysON", 1, "Image_CounterImage_Bonus_AlwaysOn"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusBlinkON", 1, "Image_CounterImage_Bonus_Blink_On"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusBlinkOFF", 0, "Image_CounterImage_Bonus_Blink_Off"),
    TLayoutRow::Int("TypeImage_ImageIndex_BonusPayoutCheck", 3, "Image_CounterImage_Bonus_PayoutCheck"),
    TLayoutRow::Step(S::PushCounterImageIndexes),
    TLayoutRow::Choice("TypeFont_FontHorizontal", 0, "PopupBox_CounterValue_FontHorz"),
    TLayoutRow::Choice("TypeFont_FontVertical", 0, "PopupBox_CounterValue_FontVert"),
    TLayoutRow::Choice("TypeFont_TextDrawMargin", 0, "PopupBox_CounterValue_Font_TextDrawMargin"),
    TLayoutRow::Choice("TypeFont_TextBorderThickness", 0, "PopupBox_CounterValue_Font_TextBorder_Thickness"),
    TLayoutRow::Text("TypeFont_AdditionalText", "", "Edit_CounterValue_Font_AdditionalText"),
    TLayoutRow::Color("TypeFont_Normal_FontColor", 0xFF000000u, "ColorButton_CounterValue_Color_Normal_FontColor"),
    TLayoutRow::Color("TypeFont_Normal_TextBorder", 0xFFFFFFFFu, "ColorButton_CounterValue_Color_Normal_TextBorder"),
    TLayoutRow::Color("TypeFont_Normal_BackColor", 0x00000000u, "ColorButton_CounterValue_Color_Normal_BackColor"),
    TLayoutRow::Color("TypeFont_BonusAlwaysON_FontColor", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_AlwaysON_FontColor"),
    TLayoutRow::Color("TypeFont_BonusAlwaysON_TextBorder", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_AlwaysON_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusAlwaysON_BackColor", 0xFFFF0000u,
                      "ColorButton_CounterValue_Color_Bonus_AlwaysON_BackColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkON_FontColor", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_Blink_On_FontColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkON_TextBorder", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_Blink_On_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusBlinkON_BackColor", 0xFFFF0000u,
                      "ColorButton_CounterValue_Color_Bonus_Blink_On_BackColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkOFF_FontColor", 0xFFFF0000u,
                      "ColorButton_CounterValue_Color_Bonus_Blink_Off_FontColor"),
    TLayoutRow::Color("TypeFont_BonusBlinkOFF_TextBorder", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_Blink_Off_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusBlinkOFF_BackColor", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_Blink_Off_BackColor"),
    TLayoutRow::Color("TypeFont_BonusPayoutCheck_FontColor", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_PayoutCheck_FontColor"),
    TLayoutRow::Color("TypeFont_BonusPayoutCheck_TextBorder", 0xFFFFFFFFu,
                      "ColorButton_CounterValue_Color_Bonus_PayoutCheck_TextBorder"),
    TLayoutRow::Color("TypeFont_BonusPayoutCheck_BackColor", 0xFFADD8E6u,
                      "ColorButton_CounterValue_Color_Bonus_PayoutCheck_BackColor"),
    TLayoutRow::Step(S::PushCounterTextColors),
    TLayoutRow::Choice("EffectSetting_EffectType", 0, "PopupBox_CounterEffect_EffectType")
        .ReadAsUpTo("TypeImage_EffectType", kLegacyPrefixUpTo),
    TLayoutRow::Choice("EffectSetting_EffectDirection", 0, "PopupBox_CounterEffect_EffectDirection")
        .ReadAsUpTo("TypeImage_EffectDirection", kLegacyPrefixUpTo),
    TLayoutRow::Choice("EffectSetting_EffectDuration", 0, "PopupBox_CounterEffect_EffectDuration")
        .ReadAsUpTo("TypeImage_EffectDuration", kLegacyPrefixUpTo),
    TLayoutRow::Bool("EffectSetting_EffectOnlyBlinkOn", false, "Switch_CounterEffect_EffectOnlyBlinkOn")
        .ReadAsUpTo("TypeImage_EffectOnlyBlinkOn", kLegacyPrefixUpTo),
    TLayoutRow::Bool("EffectSetting_EffectResetStartPos", false, "Switch_CounterEffect_EffectNoResetStartPos")
        .ReadAsUpTo("TypeImage_EffectResetStartPos", kLegacyPrefixUpTo),
    TLayoutRow::Font(),
    TLayoutRow::Step(S::DrawHeldItem),
};
} // namespace

// Hands out the file-scope table as a read-only span, without copying it; the array has static
// storage, so the view stays valid while the program runs. Its element order is the read order. A
// caller walking it front to back meets HoldItemDrawing first, PushCounterImageIndexes after the
// last digit-image index, PushCounterTextColors after the last state colour, and DrawHeldItem
// after the font. A key added to a group must go before the step that closes that group; one
// placed after DrawHeldItem would go in after the counter has already drawn.
std::span<const TLayoutRow> CounterValueRows() { return kRows; }
