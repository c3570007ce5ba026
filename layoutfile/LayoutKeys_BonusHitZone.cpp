/*
 * Lists the rows of the bonus-hit zone section in the order a load applies them: first visibility,
 * position and area, then the background and focus colours, frame and shadow, and the item height.
 * Next come each column's show switch with its width, the three graph colours and, last, the item
 * font. Every key row names the page control its value goes to. The table has no step rows, so a
 * load goes from key to control with no page action in between.
 */
#include "layoutfile/LayoutKindTables.h"

namespace {
// The bonus-hit zone list. Of the information layer's items it is the one a file without its
// visibility key hides. The zone name column has no width key.
const TLayoutRow kRows[] = {
    TLayoutRow::Bool("ShowBonusHitZone", false, "Switch_ShowBonusHitZone"),
    TLayoutRow::Int("PositionX", 0, "NumberBox_BonusHitZone_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_BonusHitZone_PosY"),
    TLayoutRow::Int("AreaWidth", 300, "NumberBox_BonusHitZone_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 110, "NumberBox_BonusHitZone_AreaHeight"),
    TLayoutRow::Color("BGColor", 0xFFD3D3D3u, "ColorButton_BonusHitZone_BGColor"),
    TLayoutRow::Color("FocusedColor", 0xFFFFFFFFu, "ColorButton_FocusedColor"),
    TLayoutRow::Bool("UseFrameBoxLine", true, "Switch_BonusHitZone_UseFrameBoxLine"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_BonusHitZone_UseShadowEffect"),
    TLayoutRow::Int("ItemDetail_ItemHeight", 20, "NumberBox_ItemDetail_ItemHeight"),
    TLayoutRow::Bool("ItemDetail_ShowItem_ZoneGames", true, "Switch_ItemDetail_ShowItem_ZoneGames"),
    TLayoutRow::Int("ItemDetail_ItemWidth_ZoneGames", 64, "NumberBox_ItemDetail_ItemWidth_ZoneGames"),
    TLayoutRow::Bool("ItemDetail_ShowItem_ZoneHitGraph", true, "Switch_ItemDetail_ShowItem_ZoneHitGraph"),
    TLayoutRow::Int("ItemDetail_ItemWidth_ZoneHitGraph", 45, "NumberBox_ItemDetail_ItemWidth_ZoneHitGraph"),
    TLayoutRow::Bool("ItemDetail_ShowItem_ZoneStayCount", true, "Switch_ItemDetail_ShowItem_ZoneStayCount"),
    TLayoutRow::Int("ItemDetail_ItemWidth_ZoneStayCount", 60, "NumberBox_ItemDetail_ItemWidth_ZoneStayCount"),
    TLayoutRow::Bool("ItemDetail_ShowItem_ZoneName", true, "Switch_ItemDetail_ShowItem_ZoneName"),
    TLayoutRow::Color("GraphBaseColor", 0xFF808080u, "ColorButton_GraphBaseColor"),
    TLayoutRow::Color("GraphColor1", 0xFFFF0000u, "ColorButton_GraphColor1"),
    TLayoutRow::Color("GraphColor2", 0xFF0000FFu, "ColorButton_GraphColor2"),
    TLayoutRow::Font(),
};
} // namespace

// Returns a span over the static array, so it stays valid for the whole run and holds all 21 rows;
// LayoutRows hands it out for TLayoutItemKind::BonusHitZone.
std::span<const TLayoutRow> BonusHitZoneRows() { return kRows; }
