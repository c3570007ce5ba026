#pragma once

#include "layoutfile/LayoutTables.h"

// The key table of each item kind, one source file per kind (LayoutKeys_<Kind>.cpp).
std::span<const TLayoutRow> GeneralRows();
std::span<const TLayoutRow> WindowClientRows();
// Object masks and backgrounds share one table.
std::span<const TLayoutRow> BackGroundRows();
std::span<const TLayoutRow> ScenePictureBaseRows();
std::span<const TLayoutRow> ScenePictureModeRows();
std::span<const TLayoutRow> UserPayoutLogIconRows();
std::span<const TLayoutRow> TextInfomationRows();
std::span<const TLayoutRow> TextInfomationDetailRows();
std::span<const TLayoutRow> CoinChartRows();
std::span<const TLayoutRow> BonusHitZoneRows();
std::span<const TLayoutRow> LayerBasePanelRows();
std::span<const TLayoutRow> CaptionRows();
std::span<const TLayoutRow> BonusGetCoinsCaptionsRows();
std::span<const TLayoutRow> SlumpGraphRows();
std::span<const TLayoutRow> CoinPayoutLogRows();
std::span<const TLayoutRow> CounterValueRows();
std::span<const TLayoutRow> CounterRatioRows();
std::span<const TLayoutRow> UserCounterImageRows();
