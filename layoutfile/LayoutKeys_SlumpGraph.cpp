/*
 * Lists the slump graph section's keys in reading order, between a hold step at the top and a draw
 * step at the bottom. Each row ties a stored key and its default to a page control. Six named
 * colours give shared defaults to the bonus chip colour rows, so related bonus kinds start in one
 * colour across the Signal, Detail and Counter families. Keys and control names differ in places
 * (the misspelled keys against correctly spelled controls, AddInfo against AddInfomation), so a
 * key cannot be derived from its control name.
 */
#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;
using R = TLayoutRow;

// The slump graph, on the information layer's slump graph page. The graph draws itself whole on
// every change, so it holds its drawing while the keys go in and draws once after them. The key
// names are those of the stored files, "Thicness" and "Hieght" included.
constexpr TAlphaColor kRed = 0xFFFF0000u;
// Default for Signal_REG, Detail_REG, Detail_MID and Counter2; changing it changes those four
// defaults together.
constexpr TAlphaColor kLightGreen = 0xFF90EE90u;
// Default for eight rows: Signal_ART, the Detail ART, AT, RT, CT and SIN chips, Counter3, and
// OtherChipColor. OtherChipColor is its one use outside the bonus chip colour rows.
constexpr TAlphaColor kLightBlue = 0xFFADD8E6u;
// Default for eight rows: Signal_OPT, the Detail NEW, ETC, ChanceZone and ChanceBonus chips, and
// Counter4 through Counter6.
constexpr TAlphaColor kOrange = 0xFFFFA500u;
// Used only by the three NowChecking rows, one in each of the Signal, Detail and Counter families,
// so the three families share one default for the chip being checked.
constexpr TAlphaColor kRoyalBlue = 0xFF4169E1u;
// Used only by the three NotReached rows, one per family. Like kRoyalBlue, it closes each family's
// run of colour rows.
constexpr TAlphaColor kSlateGrey = 0xFF708090u;

// Besides the other constants, kRed is the default for Signal_BIG, the Detail BIG, NBB, SBB and
// HBB chips, and Counter1; the remaining colours are written as literals. Each colour family lists
// its bonus kinds first, then NowChecking, then NotReached. ShowGamesMaxCount is the only row here
// with a read rule. Unlike the counter value and text information tables, this one has no
// AreaWidth or AreaHeight key and no font row.
const TLayoutRow kRows[] = {
    R::Step(S::HoldItemDrawing),
    R::Bool("ShowSlumpGraph", true, "Switch_ShowSlumpGraph"),
    R::Int("PositionX", 0, "NumberBox_SlumpGraph_PosX"),
    R::Int("PositionY", 0, "NumberBox_SlumpGraph_PosY"),
    R::Color("BGColor", 0xFF000000u, "ColorButton_SlumpGraph_BGColor"),
    R::Bool("UseShadowEffect", false, "Switch_SlumpGraph_UseShadowEffect"),
    R::Choice("SlumpGraphShowType", 0, "PopupBox_SlumpGraph_ShowType"),
    R::Bool("CheckPayout_NotReachedNoShow", false, "Switch_SlumpGraph_CheckPayout_NotReached_NoShow"),
    R::Bool("CheckPayout_BonusSIN_NoShow", false, "Switch_SlumpGraph_CheckPayout_BonusSIN_NoShow"),
    R::Int("OuterLineThicness", 2, "NumberBox_SlumpGraph_OuterLineThickness"),
    R::Int("InnerLineThicness", 2, "NumberBox_SlumpGraph_InnerLineThickness"),
    R::Int("SpaceLineThicness", 2, "NumberBox_SlumpGraph_SpaceLineThickness"),
    R::Color("LineColor", 0xFFD3D3D3u, "ColorButton_SlumpGraph_LineColor"),
    R::Int("BonusChipWidth", 8, "NumberBox_SlumpGraph_BonusChipWidth"),
    R::Int("BonusChipHieght", 4, "NumberBox_SlumpGraph_BonusChipHeight"),
    R::Color("BonusChipBaseColor", 0xFFC0C0C0u, "ColorButton_SlumpGraph_BonusChipBaseColor"),
    R::Choice("BonusMaxCount", 3, "PopupBox_SlumpGraph_ShowBonusMaxCount"),
    R::Color("BonusChipColor_Signal_BIG", kRed, "ColorButton_SlumpGraph_BonusChipColor_Signal_BIG"),
    R::Color("BonusChipColor_Signal_REG", kLightGreen, "ColorButton_SlumpGraph_BonusChipColor_Signal_REG"),
    R::Color("BonusChipColor_Signal_ART", kLightBlue, "ColorButton_SlumpGraph_BonusChipColor_Signal_ART"),
    R::Color("BonusChipColor_Signal_OPT", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Signal_OPT"),
    R::Color("BonusChipColor_Signal_NowChecking", kRoyalBlue,
             "ColorButton_SlumpGraph_BonusChipColor_Signal_NowChecking"),
    R::Color("BonusChipColor_Signal_NotReached", kSlateGrey, "ColorButton_SlumpGraph_BonusChipColor_Signal_NotReached"),
    R::Color("BonusChipColor_Detail_BIG", kRed, "ColorButton_SlumpGraph_BonusChipColor_Detail_BIG"),
    R::Color("BonusChipColor_Detail_NBB", kRed, "ColorButton_SlumpGraph_BonusChipColor_Detail_NBB"),
    R::Color("BonusChipColor_Detail_SBB", kRed, "ColorButton_SlumpGraph_BonusChipColor_Detail_SBB"),
    R::Color("BonusChipColor_Detail_HBB", kRed, "ColorButton_SlumpGraph_BonusChipColor_Detail_HBB"),
    R::Color("BonusChipColor_Detail_REG", kLightGreen, "ColorButton_SlumpGraph_BonusChipColor_Detail_REG"),
    R::Color("BonusChipColor_Detail_MID", kLightGreen, "ColorButton_SlumpGraph_BonusChipColor_Detail_MID"),
    R::Color("BonusChipColor_Detail_ART", kLightBlue, "ColorButton_SlumpGraph_BonusChipColor_Detail_ART"),
    R::Color("BonusChipColor_Detail_AT", kLightBlue, "ColorButton_SlumpGraph_BonusChipColor_Detail_AT"),
    R::Color("BonusChipColor_Detail_RT", kLightBlue, "ColorButton_SlumpGraph_BonusChipColor_Detail_RT"),
    R::Color("BonusChipColor_Detail_CT", kLightBlue, "ColorButton_SlumpGraph_BonusChipColor_Detail_CT"),
    R::Color("BonusChipColor_Detail_SIN", kLightBlue, "ColorButton_SlumpGraph_BonusChipColor_Detail_SIN"),
    R::Color("BonusChipColor_Detail_NEW", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Detail_NEW"),
    R::Color("BonusChipColor_Detail_ETC", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Detail_ETC"),
    R::Color("BonusChipColor_Detail_ChanceZone", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Detail_ChanceZone"),
    R::Color("BonusChipColor_Detail_ChanceBonus", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Detail_ChanceBonus"),
    R::Color("BonusChipColor_Detail_NowChecking", kRoyalBlue,
             "ColorButton_SlumpGraph_BonusChipColor_Detail_NowChecking"),
    R::Color("BonusChipColor_Detail_NotReached", kSlateGrey, "ColorButton_SlumpGraph_BonusChipColor_Detail_NotReached"),
    R::Color("BonusChipColor_Counter_Counter1", kRed, "ColorButton_SlumpGraph_BonusChipColor_Counter_Counter1"),
    R::Color("BonusChipColor_Counter_Counter2", kLightGreen, "ColorButton_SlumpGraph_BonusChipColor_Counter_Counter2"),
    R::Color("BonusChipColor_Counter_Counter3", kLightBlue, "ColorButton_SlumpGraph_BonusChipColor_Counter_Counter3"),
    R::Color("BonusChipColor_Counter_Counter4", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Counter_Counter4"),
    R::Color("BonusChipColor_Counter_Counter5", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Counter_Counter5"),
    R::Color("BonusChipColor_Counter_Counter6", kOrange, "ColorButton_SlumpGraph_BonusChipColor_Counter_Counter6"),
    R::Color("BonusChipColor_Counter_NowChecking", kRoyalBlue,
             "ColorButton_SlumpGraph_BonusChipColor_Counter_NowChecking"),
    R::Color("BonusChipColor_Counter_NotReached", kSlateGrey,
             "ColorButton_SlumpGraph_BonusChipColor_Counter_NotReached"),
    R::Choice("BonusChipColor_BGColorMode", 0, "PopupBox_SlumpGraph_BonusChipColor_BGColorMode"),
    R::Bool("AddInfo_BonusStartGamesCount", true, "Switch_SlumpGraph_AddInfomation_BonusStartGamesCount"),
    R::Bool("AddInfo_BonusTypeIcon", true, "Switch_SlumpGraph_AddInfomation_BonusTypeIcon"),
    R::Bool("AddInfo_BonusChainCount", false, "Switch_SlumpGraph_AddInfomation_BonusChainCount"),
    R::Bool("AddInfo_BonusStartGamesCount_DrawStretch", false,
            "Switch_SlumpGraph_AddInfomation_BonusStartGamesCount_Stretch"),
    R::Int("GamesChipWidth", 8, "NumberBox_SlumpGraph_GamesChipWidth"),
    R::Int("GamesChipHeight", 4, "NumberBox_SlumpGraph_GamesChipHeight"),
    R::Choice("ShowGamesMaxCount", 5, "PopupBox_SlumpGraph_ShowGamesMaxCount")
        .WithReadRule(TLayoutReadRule::ShowGamesMaxCountUpTo110),
    R::Color("ChipBaseColor", 0xFFC0C0C0u, "ColorButton_SlumpGraph_ChipBaseColor"),
    R::Color("NowGamesChipColor", 0xFFFFFF00u, "ColorButton_SlumpGraph_NowGamesChipColor"),
    R::Color("GamesChipColor", 0xFF008000u, "ColorButton_SlumpGraph_GamesChipColor"),
    R::Color("OtherChipColor", kLightBlue, "ColorButton_SlumpGraph_OtherChipColor"),
    R::Bool("UseGamesCountSeparateLine", false, "Switch_SlumpGraph_UseGamesCountSeparateLine"),
    R::Color("GamesCountSeparateLineColor", 0xFFA00000u, "ColorButton_SlumpGraph_GamesCountSeparatorLineColor"),
    R::Bool("UseGamesCountGradation", false, "Switch_SlumpGraph_UseGamesCountGradation"),
    R::Choice("GamesCountGradationStepIndex", 3, "PopupBox_SlumpGraph_GamesCountGradationStepIndex"),
    R::Step(S::DrawHeldItem),
};
} // namespace

// Returns the static table as a span, without copying it. HoldItemDrawing is its first element and
// DrawHeldItem its last, so a new key must go between them for the graph to draw it in that single
// pass.
std::span<const TLayoutRow> SlumpGraphRows() { return kRows; }
