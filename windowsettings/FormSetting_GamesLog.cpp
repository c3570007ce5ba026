/*
 * Writes and reads the games log window's settings document through an IGamesLogSettingTarget.
 * Most sections are driven by tables that pair a document key with a column tag, header group or
 * item index and a default. The writer walks each table and stores the target's value, and the
 * reader walks the same table and pushes the read value, or the default, back. The reader must
 * finish the cell-colour group before it calls CellColorsRead. It sets column widths by tag before
 * it restores the column order, and it restores that order last by moving the target's columns.
 */
#include "windowsettings/FormSetting_GamesLog.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/IGamesLogSettingTarget.h"

#include <algorithm>
#include <array>

namespace {
// Both the placement writer and the placement reader get this value, so the two sides apply the
// same rules.
const TFormPlacementRules kGamesLogFormRules{true, 800, 480, true};

const QString kShowHeader = QStringLiteral("ShowHeader");
const QString kBonusAddText = QStringLiteral("BonusAddText");
const QString kQuickItemButton = QStringLiteral("QuickItemButton");
const QString kGridFontSetting = QStringLiteral("GridFontSetting");
const QString kWindowNotActived = QStringLiteral("WindowNotActived");
const QString kBonusTypeColor = QStringLiteral("BonusTypeColor");
const QString kColumnWidth = QStringLiteral("ColumnWidth");
const QString kColumnHeader = QStringLiteral("ColumnHeader");

// A header colour key, the group whose colour it holds, and the colour used when the key is
// missing.
struct HeaderColorKey {
    const char* key;
    TGamesLogHeaderColorGroup group;
    TAlphaColor def;
};
// The array is sized by kGamesLogHeaderColorGroupCount, so the number of entries is tied to the
// number of groups.
const HeaderColorKey kHeaderColors[kGamesLogHeaderColorGroupCount] = {
    {"HeaderColor_GroupGames", glhcGames, 0x500000FF},
    {"HeaderColor_GroupBonus", glhcBonus, 0x50FF0000},
    {"HeaderColor_GroupCoins_Realtime", glhcCoinsRealtime, 0x50FFFF00},
    {"HeaderColor_GroupCoins_Fixed", glhcCoinsFixed, 0x50FFA500},
    {"HeaderColor_GroupOther", glhcOther, 0x508A2BE2},
};

// tag is the column tag passed to ColumnVisible and SetColumnVisible. def is the visibility used
// when the key is missing.
struct ColumnSwitchKey {
    const char* key;
    int tag;
    bool def;
};
// clang-format off
const ColumnSwitchKey kColumnSwitches[] = {
    {"Games_TotalGames", 1, true}, {"Games_NowGames1st", 2, true}, {"Games_NowGames2nd", 3, true},
    {"Bonus_BonusState1", 4, true}, {"Bonus_BonusState2", 5, true}, {"Bonus_VirtulaSignal", 6, true},
    {"Bonus_BonusCount1", 7, true}, {"Bonus_BonusCount2", 8, true}, {"Bonus_BonusCount3", 9, true},
    {"Bonus_BonusCount4", 10, true}, {"Bonus_BonusCount5", 11, true}, {"Bonus_BonusCount6", 12, true},
    {"Coins_RealTime_TotalCoinOut", 14, true},
    {"Coins_RealTime_TotalCoinIn", 13, true},
    {"Coins_RealTime_TotalCoins", 15, true},
    {"Coins_RealTime_InsertCoins", 16, true},
    {"Coins_RealTime_PayoutCoins", 17, true},
    {"Coins_RealTime_PayoutCoins_Fixed", 18, true},
    {"Coins_RealTime_GetCoins_NowBonus", 19, true},
    {"Coins_RealTime_GetCoins_BIG", 20, true},
    {"Coins_RealTime_GetCoins_REG", 21, true},
    {"Coins_RealTime_GetCoins_ART", 22, true},
    {"Coins_RealTime_GetCoins_OPT", 23, true},
    {"Coins_RealTime_PayoutOnly_NowBonus", 24, false},
    {"Coins_RealTime_PayoutOnly_BIG", 25, false},
    {"Coins_RealTime_PayoutOnly_REG", 26, false},
    {"Coins_RealTime_PayoutOnly_ART", 27, false},
    {"Coins_RealTime_PayoutOnly_OPT", 28, false},
    {"Coins_RealTime_Result_CoinsHighestCount", 32, true},
    {"Coins_RealTime_Result_CoinsLowestCount", 33, true},
    {"Coins_RealTime_Result_BestHoldingCoinsCount", 34, true},
    {"Coins_RealTime_NowHoldingCoinsCount", 35, true},
    {"Coins_RealTime_ContinuousTotal", 29, true},
    {"Coins_RealTime_ContinuousTotal2nd", 30, true},
    {"Coins_RealTime_Continuous_ValueClearRemainGames", 31, true},
    {"Coins_Fixed_TotalCoinOut", 37, true},
    {"Coins_Fixed_TotalCoinIn", 36, true},
    {"Coins_Fixed_TotalCoins", 38, true},
    {"Coins_Fixed_InsertCoins", 39, true},
    {"Coins_Fixed_PayoutCoins", 40, true},
    {"Coins_Fixed_GetCoins_NowBonus", 41, true},
    {"Coins_Fixed_GetCoins_BIG", 42, true},
    {"Coins_Fixed_GetCoins_REG", 43, true},
    {"Coins_Fixed_GetCoins_ART", 44, true},
    {"Coins_Fixed_GetCoins_OPT", 45, true},
    {"Coins_Fixed_PayoutOnly_NowBonus", 46, false},
    {"Coins_Fixed_PayoutOnly_BIG", 47, false},
    {"Coins_Fixed_PayoutOnly_REG", 48, false},
    {"Coins_Fixed_PayoutOnly_ART", 49, false},
    {"Coins_Fixed_PayoutOnly_OPT", 50, false},
    {"Coins_Fixed_Result_CoinsHighestCount", 53, true},
    {"Coins_Fixed_Result_CoinsLowestCount", 54, true},
    {"Coins_Fixed_Result_BestHoldingCoinsCount", 55, true},
    {"Coins_Fixed_NowHoldingCoinsCount", 56, true},
    {"Coins_Fixed_ContinuousTotal", 51, true},
    {"Coins_Fixed_ContinuousTotal2nd", 52, true},
    {"Other_GamesMemo", 57, true},
    {"Other_CountUpCounter", 59, false},
    {"Other_StoreDateTime", 58, true},
    {"Other_PinOriginalStatus", 60, false},
};
// The table holds tags 1 to 60 once each. Tag 0 has a width below but no visibility switch. Entry
// order is key order in the document, not tag order: for example, tag 14 comes before tag 13. The
// assert checks only the count, so a doubled tag that replaces another still passes.
static_assert(std::size(kColumnSwitches) == 60);

// Entry i is the key for TGamesLogBonusAddTextItem(i), so this order must follow the item order.
// The reader defaults every one of these switches to true.
const char* const kBonusAddTextKeys[kGamesLogBonusAddTextItemCount] = {
    "Enabled",
    "BonusStart_BonusSignalType", "BonusStart_NowGames1st", "BonusStart_NowGames2nd", "BonusStart_BonusCaption",
    "BonusEnd_BonusSignalType", "BonusEnd_NowGames1st", "BonusEnd_NowGames2nd", "BonusEnd_BonusJudgeResult",
    "BonusEnd_GetCoins",
};

// This constant is written as the font colour whatever the target holds.
constexpr TAlphaColor kBlack = 0xFF000000;

// A column width key, the column tag it belongs to, and the width used when the key is missing.
struct ColumnWidthKey {
    const char* key;
    int tag;
    double def;
};
const ColumnWidthKey kColumnWidths[] = {
    {"Column_00_DataIndex", 0, 60},
    {"Column_10_TotalGames", 1, 60}, {"Column_10_NowGames1st", 2, 60}, {"Column_10_NowGames2nd", 3, 60},
    {"Column_20_BonusMode1", 4, 60}, {"Column_20_BonusMode2", 5, 100}, {"Column_20_VirtualSignal", 6, 40},
    {"Column_20_Bonus1Value", 7, 60}, {"Column_20_Bonus2Value", 8, 60}, {"Column_20_Bonus3Value", 9, 60},
    {"Column_20_Bonus4Value", 10, 60}, {"Column_20_Bonus5Value", 11, 60}, {"Column_20_Bonus6Value", 12, 60},
    {"Column_30_TotalCoinIn", 13, 60},
    {"Column_30_TotalCoinOut", 14, 60},
    {"Column_30_TotalCoins", 15, 60},
    {"Column_30_InGames_PayoutCoins", 17, 60},
    {"Column_30_InGames_InsertCoins", 16, 60},
    {"Column_30_InGames_PayoutCoinsFixed", 18, 60},
    {"Column_30_GetCoinsInBonus_NowBonus", 19, 60},
    {"Column_30_GetCoinsInBonus_BonusBIG", 20, 60},
    {"Column_30_GetCoinsInBonus_BonusREG", 21, 60},
    {"Column_30_GetCoinsInBonus_BonusART", 22, 60},
    {"Column_30_GetCoinsInBonus_BonusOPT", 23, 60},
    {"Column_30_PayoutOnlyInBonus_NowBonus", 24, 60},
    {"Column_30_PayoutOnlyInBonus_BonusBIG", 25, 60},
    {"Column_30_PayoutOnlyInBonus_BonusREG", 26, 60},
    {"Column_30_PayoutOnlyInBonus_BonusART", 27, 60},
    {"Column_30_PayoutOnlyInBonus_BonusOPT", 28, 60},
    {"Column_30_CoinsContinuousTotal", 29, 60},
    {"Column_30_CoinsContinuousTotal_2nd", 30, 60},
    {"Column_30_CoinsContinuous_ValueClearRemainGames", 31, 60},
    {"Column_30_Result_CoinsHighestCount", 32, 60},
    {"Column_30_Result_CoinsLowestCount", 33, 60},
    {"Column_30_Result_BestHoldingCoinsCount", 34, 60},
    {"Column_30_NowHoldingCoinsCount", 35, 60},
    {"Column_40_Fixed_TotalCoinIn", 36, 60},
    {"Column_40_Fixed_TotalCoinOut", 37, 60},
    {"Column_40_Fixed_TotalCoins", 38, 60},
    {"Column_40_Fixed_InGame_InsertCoins", 39, 60},
    {"Column_40_Fixed_InGame_PayoutCoins", 40, 60},
    {"Column_40_Fixed_GetCoinsInBonus_NowBonus", 41, 60},
    {"Column_40_Fixed_GetCoinsInBonus_BonusBIG", 42, 60},
    {"Column_40_Fixed_GetCoinsInBonus_BonusREG", 43, 60},
    {"Column_40_Fixed_GetCoinsInBonus_BonusART", 44, 60},
    {"Column_40_Fixed_GetCoinsInBonus_BonusOPT", 45, 60},
    {"Column_40_Fixed_PayoutOnlyInBonus_NowBonus", 46, 60},
    {"Column_40_Fixed_PayoutOnlyInBonus_BonusBIG", 47, 60},
    {"Column_40_Fixed_PayoutOnlyInBonus_BonusREG", 48, 60},
    {"Column_40_Fixed_PayoutOnlyInBonus_BonusART", 49, 60},
    {"Column_40_Fixed_PayoutOnlyInBonus_BonusOPT", 50, 60},
    {"Column_40_Fixed_CoinsContinuousTotal", 51, 60},
    {"Column_40_Fixed_CoinsContinuousTotal_2nd", 52, 60},
    {"Column_40_Fixed_Result_CoinsHighestCount", 53, 60},
    {"Column_40_Fixed_Result_CoinsLowestCount", 54, 60},
    {"Column_40_Fixed_Result_BestHoldingCoinsCount", 55, 60},
    {"Column_40_Fixed_NowHoldingCoinsCount", 56, 60},
    {"Column_80_GamesMemo_Memo", 57, 100},
    {"Column_80_StoreDateTime", 58, 100},
    {"Column_80_CountUpCounter", 59, 45},
    {"Column_80_PinOriginalStatus", 60, 60},
};
// The table holds tags 0 to 60 once each. Widths are stored as floats, not integers.
static_assert(std::size(kColumnWidths) == 61);
// clang-format on

// Entries of the stored column order; 999 is no entry.
constexpr int kColumnOrderTableSize = 128;
// readInteger returns this value for a missing HeaderIndex key, so a position the document does
// not name is skipped and keeps its current column.
constexpr int kNoColumnEntry = 999;

// Table names are plain Latin-1, so the conversion is direct.
QString Key(const char* name) { return QString::fromLatin1(name); }
// Pads to two digits, so i 0 gives "UserDefinedText_Text01" and i 4 gives
// "UserDefinedText_Text05".
QString UserTextKey(int i) { return QStringLiteral("UserDefinedText_Text%1").arg(i + 1, 2, 10, QLatin1Char('0')); }
// No padding here: i 3 gives "HeaderIndex3" and i 12 gives "HeaderIndex12".
QString HeaderIndexKey(int i) { return QStringLiteral("HeaderIndex%1").arg(i); }

// Restores the column order position by position. For each position i, it searches the later
// positions for the column whose tag the document stored for i and moves that column to i. Stored
// tags that match no later column are skipped. Example: stored [2, 0, 1]. At i 0 it wants tag 2
// and finds it at position 2, so it moves that column to 0. At i 1 it wants tag 0 and searches
// from position 2 on. Position 2 is never visited.
void ReadColumnOrder(const TSettingsDocument& doc, IGamesLogSettingTarget& target) {
    std::array<int, kColumnOrderTableSize> entries;
    entries.fill(kNoColumnEntry);
    // The column count comes from the target, capped at the table size. Extra positions in the
    // document are ignored, and missing positions read as kNoColumnEntry.
    const int count = std::min(target.ColumnCount(), kColumnOrderTableSize);
    for (int i = 0; i < count; ++i)
        entries[i] = doc.readInteger(kColumnHeader, HeaderIndexKey(i), kNoColumnEntry);
    // The last position is skipped because no later column is left to move into it.
    for (int i = 0; i + 1 < count; ++i) {
        if (entries[i] == kNoColumnEntry)
            continue;
        // Only a column after position i moves; one already there or placed earlier stays.
        for (int p = i + 1; p < count; ++p) {
            if (target.ColumnTagAt(p) == entries[i]) {
                target.MoveColumn(p, i);
                break;
            }
        }
    }
}
} // namespace

// Builds a new document with root "FormSetting_GamesLog", writes the sections in the order the
// header lists, then serialises the document into Stream.
void FormSetting_GamesLog_DetailToStream(QByteArray& Stream, const IGamesLogSettingTarget& target) {
    TSettingsDocument doc(QStringLiteral("FormSetting_GamesLog"));
    FormSettingWriteFormSection(doc, target.GamesLogPlacement(), kGamesLogFormRules);

    for (const HeaderColorKey& k : kHeaderColors)
        doc.writeColor(kShowHeader, Key(k.key), target.HeaderColor(k.group));
    for (const ColumnSwitchKey& k : kColumnSwitches)
        doc.writeBool(kShowHeader, Key(k.key), target.ColumnVisible(k.tag));

    for (int i = 0; i < kGamesLogBonusAddTextItemCount; ++i)
        doc.writeBool(kBonusAddText, Key(kBonusAddTextKeys[i]),
                      target.BonusAddTextSwitch(TGamesLogBonusAddTextItem(i)));

    // Exactly five user texts are written, and the reader reads the same five.
    for (int i = 0; i < 5; ++i)
        doc.writeString(kQuickItemButton, UserTextKey(i), target.UserDefinedText(i));

    // Only the family, size and style come from the target. The colour key gets kBlack.
    const TGamesLogGridFontSetting font = target.GridFont();
    doc.writeString(kGridFontSetting, QStringLiteral("FontName"), font.family);
    doc.writeInteger(kGridFontSetting, QStringLiteral("FontSize"), font.size);
    doc.writeColor(kGridFontSetting, QStringLiteral("FontColor"), kBlack);
    doc.writeInteger(kGridFontSetting, QStringLiteral("FontStyle"), font.style);

    doc.writeBool(kWindowNotActived, QStringLiteral("ClearSelectedRow"), target.WindowDeactivedClearSelect());

    // The shared helper chooses the bonus types for the GamesLog set and asks the callback for
    // each type's colour pair.
    FormSettingWriteCellColorPairs(doc, kBonusTypeColor, TCellColorPairSet::GamesLog,
                                   [&](TSlumpGraphTargetBonusType key) { return target.GetBonusTypeColor(key); });
    doc.writeInteger(kBonusTypeColor, QStringLiteral("BGColorOpacity"), target.BGColorOpacity());
    doc.writeInteger(kBonusTypeColor, QStringLiteral("BGColorMode"), target.BGColorMode());

    for (const ColumnWidthKey& k : kColumnWidths)
        doc.writeFloat(kColumnWidth, Key(k.key), target.ColumnWidth(k.tag));

    // Stores the column tag found at each current position, from HeaderIndex0 up to one less than
    // the column count.
    for (int i = 0; i < target.ColumnCount(); ++i)
        doc.writeInteger(kColumnHeader, HeaderIndexKey(i), target.ColumnTagAt(i));

    FormSettingWriteStream(doc, Stream);
}

// errorText goes to the document parser, which is where the failure reason comes from.
bool FormSetting_GamesLog_StreamToDetail(const QByteArray& Stream, IGamesLogSettingTarget& target, bool RestorePosition,
                                         QString* errorText) {
    TSettingsDocument doc;
    // This returns before any setter runs, so a malformed buffer leaves every setting as it was.
    if (!FormSettingReadDocument(Stream, doc, errorText))
        return false;
    FormSettingReadFormSection(doc, target.GamesLogPlacement(), RestorePosition, kGamesLogFormRules);

    for (const HeaderColorKey& k : kHeaderColors)
        target.SetHeaderColor(k.group, doc.readColor(kShowHeader, Key(k.key), k.def));
    for (const ColumnSwitchKey& k : kColumnSwitches)
        target.SetColumnVisible(k.tag, doc.readBool(kShowHeader, Key(k.key), k.def));

    for (int i = 0; i < kGamesLogBonusAddTextItemCount; ++i)
        target.SetBonusAddTextSwitch(TGamesLogBonusAddTextItem(i),
                                     doc.readBool(kBonusAddText, Key(kBonusAddTextKeys[i]), true));

    for (int i = 0; i < 5; ++i)
        target.SetUserDefinedText(i, doc.readString(kQuickItemButton, UserTextKey(i)));

    // The colour is not read: the grid's text is always black.
    const TGamesLogGridFontSetting current = target.GridFont();
    // The new font is filled field by field. A missing family or size keeps the current one, while
    // a missing style becomes 0.
    TGamesLogGridFontSetting font;
    font.family = doc.readString(kGridFontSetting, QStringLiteral("FontName"), current.family);
    font.size = doc.readInteger(kGridFontSetting, QStringLiteral("FontSize"), current.size);
    // Only the low four bits are kept, so a stored 0x13 becomes 0x03.
    font.style = doc.readInteger(kGridFontSetting, QStringLiteral("FontStyle"), 0) & 0x0F;
    target.SetGridFont(font);

    // When the key is missing, the selection is not cleared on deactivation.
    target.SetWindowDeactivedClearSelect(doc.readBool(kWindowNotActived, QStringLiteral("ClearSelectedRow"), false));

    // The helper passes each pair it reads to the callback, which stores it in the target by bonus
    // type.
    FormSettingReadCellColorPairs(
        doc, kBonusTypeColor, TCellColorPairSet::GamesLog,
        [&](TSlumpGraphTargetBonusType key, TGridCellColor pair) { target.SetBonusTypeColor(key, pair); });
    // Defaults are 75 for opacity and 0 for mode. Both values go to the target as read, with no
    // range check here.
    target.SetBGColorOpacity(doc.readInteger(kBonusTypeColor, QStringLiteral("BGColorOpacity"), 75));
    target.SetBGColorMode(doc.readInteger(kBonusTypeColor, QStringLiteral("BGColorMode"), 0));
    // Keep this after the pairs, opacity and mode. It is the single call that closes the whole
    // cell-colour group.
    target.CellColorsRead();

    // Widths are set by tag, not by position, so applying them before the columns move does not
    // change which column gets which width.
    for (const ColumnWidthKey& k : kColumnWidths)
        target.SetColumnWidth(k.tag, doc.readFloat(kColumnWidth, Key(k.key), k.def));

    // This runs last, after every other per-column setting is in place.
    ReadColumnOrder(doc, target);
    return true;
}
