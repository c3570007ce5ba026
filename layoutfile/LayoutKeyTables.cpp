/*
 * Maps each layout item kind to its row table and counts the keys a kind stores. Object masks
 * share the background rows, and kinds with no case get an empty table.
 */
#include "layoutfile/LayoutKindTables.h"

std::span<const TLayoutRow> LayoutRows(TLayoutItemKind kind) {
    switch (kind) {
    case TLayoutItemKind::General: return GeneralRows();
    case TLayoutItemKind::WindowClient: return WindowClientRows();
    case TLayoutItemKind::ObjectMask:
    case TLayoutItemKind::BackGround: return BackGroundRows();
    case TLayoutItemKind::ScenePictureBase: return ScenePictureBaseRows();
    case TLayoutItemKind::ScenePictureMode: return ScenePictureModeRows();
    case TLayoutItemKind::UserPayoutLogIcon: return UserPayoutLogIconRows();
    case TLayoutItemKind::TextInfomation: return TextInfomationRows();
    case TLayoutItemKind::TextInfomationDetail: return TextInfomationDetailRows();
    case TLayoutItemKind::CoinChart: return CoinChartRows();
    case TLayoutItemKind::BonusHitZone: return BonusHitZoneRows();
    case TLayoutItemKind::LayerBasePanel: return LayerBasePanelRows();
    case TLayoutItemKind::Caption: return CaptionRows();
    case TLayoutItemKind::BonusGetCoinsCaptions: return BonusGetCoinsCaptionsRows();
    case TLayoutItemKind::SlumpGraph: return SlumpGraphRows();
    case TLayoutItemKind::CoinPayoutLog: return CoinPayoutLogRows();
    case TLayoutItemKind::CounterValue: return CounterValueRows();
    case TLayoutItemKind::CounterRatio: return CounterRatioRows();
    case TLayoutItemKind::UserCounterImage: return UserCounterImageRows();
    default: return {};
    }
}

// Each stored row counts as one key, and a font row that is not stored counts as four; steps and
// other unstored rows add nothing. For example, twenty stored rows plus one unstored font row give
// 20 + 4 = 24.
int LayoutKeyCount(TLayoutItemKind kind) {
    int n = 0;
    for (const TLayoutRow& row : LayoutRows(kind)) {
        if (row.Stored())
            ++n;
        else if (row.type == TLayoutRowType::Font)
            n += 4;
    }
    return n;
}
