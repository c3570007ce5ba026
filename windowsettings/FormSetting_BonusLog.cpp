/*
 * Writes a bonus log window's settings into a "FormSetting_BonusLog" document and reads them back
 * into an IBonusLogSettingTarget, section by section in the same order both ways. The order is
 * placement, header colours and column switches, bonus items shown, caption words, connected line,
 * grid font, row deselection, cell colours and background options, column widths, and last the
 * column order. Tables pair each stored key with a column tag, group or index and the default a
 * reader uses when the key is missing. The reader clamps numbers to the shared limits and calls
 * CellColorsRead once every colour setting is in, before widths and order are applied.
 */
#include "windowsettings/FormSetting_BonusLog.h"

#include "core/EditorDialogRules.h"
#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/IBonusLogSettingTarget.h"
#include "windowsettings/IFormPlacement.h"

#include <algorithm>

namespace {
// Resizable with a default size of 800 by 480, storing the normal bounds rather than the current
// ones.
const TFormPlacementRules kBonusLogFormRules{true, 800, 480, true};

const QString kShowHeader = QStringLiteral("ShowHeader");
const QString kShowBonusItem = QStringLiteral("ShowBonusItem");
const QString kCaptionChange = QStringLiteral("CaptionChange");
const QString kBonusFlag = QStringLiteral("BonusFlag");
const QString kGridFontSetting = QStringLiteral("GridFontSetting");
const QString kWindowNotActived = QStringLiteral("WindowNotActived");
const QString kBonusTypeColor = QStringLiteral("BonusTypeColor");
const QString kColumnWidth = QStringLiteral("ColumnWidth");
const QString kColumnHeader = QStringLiteral("ColumnHeader");

struct HeaderColorKey {
    const char* key;
    TGamesLogHeaderColorGroup group;
    TAlphaColor def;
};
// One entry per header colour group, sized by the group count, so a group added without a key
// fails to compile only if the array overflows.
const HeaderColorKey kHeaderColors[kGamesLogHeaderColorGroupCount] = {
    {"HeaderColor_GroupGames", glhcGames, 0x500000FF},
    {"HeaderColor_GroupBonus", glhcBonus, 0x50FF0000},
    {"HeaderColor_GroupCoins_Realtime", glhcCoinsRealtime, 0x50FFFF00},
    {"HeaderColor_GroupCoins_Fixed", glhcCoinsFixed, 0x50FFA500},
    {"HeaderColor_GroupOther", glhcOther, 0x508A2BE2},
};

// tag names a column by its fixed tag, not by the position it stands at, so a switch follows its
// column wherever the user moved it.
struct ColumnSwitchKey {
    const char* key;
    int tag;
    bool def;
};
// Columns 3, 5 and 8 have switches but no keys: the document keeps nothing of them.
// clang-format off
const ColumnSwitchKey kColumnSwitches[] = {
    {"Games_AllStartGames", 1, true},
    {"Games_AllStartGames_StartToEnd", 2, true},
    {"Games_TotalGames", 4, true},
    {"Games_NowGames1st", 6, true},
    {"Games_NowGames2nd", 7, true},
    {"Bonus_BonusName", 9, true},
    {"Bonus_BonusType", 10, true},
    {"Bonus_SignalType", 11, true},
    {"Bonus_VirtualBonusFlag", 12, true},
    {"Coins_Realtime_GetCoins_InNowBonus", 13, true},
    {"Coins_Realtime_GetCoins_BIG", 14, true},
    {"Coins_Realtime_GetCoins_REG", 15, true},
    {"Coins_Realtime_GetCoins_ART", 16, true},
    {"Coins_Realtime_GetCoins_OPT", 17, true},
    {"Coins_Realtime_PayoutOnly_InNowBonus", 18, false},
    {"Coins_Realtime_PayoutOnly_BIG", 19, false},
    {"Coins_Realtime_PayoutOnly_REG", 20, false},
    {"Coins_Realtime_PayoutOnly_ART", 21, false},
    {"Coins_Realtime_PayoutOnly_OPT", 22, false},
    {"Coins_Realtime_Continuous_ContinuousCoins", 23, true},
    {"Coins_Fixed_GetCoins_InNowBonus", 24, true},
    {"Coins_Fixed_GetCoins_BIG", 25, true},
    {"Coins_Fixed_GetCoins_REG", 26, true},
    {"Coins_Fixed_GetCoins_ART", 27, true},
    {"Coins_Fixed_GetCoins_OPT", 28, true},
    {"Coins_Fixed_PayoutOnly_InNowBonus", 29, false},
    {"Coins_Fixed_PayoutOnly_BIG", 30, false},
    {"Coins_Fixed_PayoutOnly_REG", 31, false},
    {"Coins_Fixed_PayoutOnly_ART", 32, false},
    {"Coins_Fixed_PayoutOnly_OPT", 33, false},
    {"Coins_Fixed_Continuous_ContinuousCoins", 34, true},
    {"DateTime_StoreDate", 35, true},
};
// Guards the table's length: a switch key added or removed must update this count.
static_assert(std::size(kColumnSwitches) == 32);

// The array index is the item index passed to ShowBonusItem and SetShowBonusItem, and the reader
// defaults every item to shown.
const char* const kShowBonusItemKeys[kBonusLogShowBonusItemCount] = {
    "Counter1", "Counter2", "Counter3", "Counter4", "Counter5", "Counter6", "NotReached",
};

struct CaptionKey {
    const char* key;
    const char* def;
};
// The reader's default for "BonusJudgmentStart" is "条件判断開始", unlike the settings window's
// word for an empty edit ("条件判断"): a document without the key has always read so.
const CaptionKey kCaptionKeys[kBonusLogCaptionItemCount] = {
    {"BonusStart", "開始"},
    {"BonusEnd", "終了"},
    {"BonusJudgmentStart", "条件判断開始"},
    {"BonusJudgmentStartUnmatch", "条件未達"},
};

// The writer always stores this black as the font colour, whatever the target holds.
constexpr TAlphaColor kBlack = 0xFF000000;

// Widths are kept as floats and clamped on reading, unlike the integer settings.
struct ColumnWidthKey {
    const char* key;
    int tag;
    double def;
};
// Column 8 has no key: the document keeps nothing of its width.
const ColumnWidthKey kColumnWidths[] = {
    {"Index_DataIndex", 0, 40},
    {"Games_GamesAllStart", 1, 80},
    {"Games_GamesAllStart_StartToEnd", 2, 80},
    {"Games_GamesAllStart_ContinuousGames", 3, 80},
    {"Games_TotalGames", 4, 80},
    {"Games_TotalGames_StartToEnd", 5, 80},
    {"Games_Games1st", 6, 80},
    {"Games_Games2nd", 7, 80},
    {"Bonus_BonusName", 9, 100},
    {"Bonus_BonusType", 10, 75},
    {"Bonus_SignalType", 11, 75},
    {"Bonus_VirtualBonusFlag", 12, 31},
    {"Coins_Realtime_InBonus_GetCoins_NowBonus", 13, 80},
    {"Coins_Realtime_InBonus_GetCoins_BIG", 14, 80},
    {"Coins_Realtime_InBonus_GetCoins_REG", 15, 80},
    {"Coins_Realtime_InBonus_GetCoins_ART", 16, 80},
    {"Coins_Realtime_InBonus_GetCoins_OPT", 17, 80},
    {"Coins_Realtime_InBonus_PayoutOnly_NowBonus", 18, 80},
    {"Coins_Realtime_InBonus_PayoutOnly_BIG", 19, 80},
    {"Coins_Realtime_InBonus_PayoutOnly_REG", 20, 80},
    {"Coins_Realtime_InBonus_PayoutOnly_ART", 21, 80},
    {"Coins_Realtime_InBonus_PayoutOnly_OPT", 22, 80},
    {"Coins_Realtime_InBonus_ContinuousCoins", 23, 80},
    {"Coins_Fixed_InBonus_GetCoins_NowBonus", 24, 80},
    {"Coins_Fixed_InBonus_GetCoins_BIG", 25, 80},
    {"Coins_Fixed_InBonus_GetCoins_REG", 26, 80},
    {"Coins_Fixed_InBonus_GetCoins_ART", 27, 80},
    {"Coins_Fixed_InBonus_GetCoins_OPT", 28, 80},
    {"Coins_Fixed_InBonus_PayoutOnly_NowBonus", 29, 80},
    {"Coins_Fixed_InBonus_PayoutOnly_BIG", 30, 80},
    {"Coins_Fixed_InBonus_PayoutOnly_REG", 31, 80},
    {"Coins_Fixed_InBonus_PayoutOnly_ART", 32, 80},
    {"Coins_Fixed_InBonus_PayoutOnly_OPT", 33, 80},
    {"Coins_Fixed_InBonus_ContinuousCoins", 34, 80},
    {"Other_StoreDate", 35, 300},
};
// clang-format on
static_assert(std::size(kColumnWidths) == 35);

// Table key names are Latin-1 literals.
QString Key(const char* name) { return QString::fromLatin1(name); }

// The clamp also covers the default: a stored FontSize above kFontDialogMaxSize, or a fallback
// above it, comes back as kFontDialogMaxSize.
int ReadClamped(const TSettingsDocument& doc, const QString& section, const QString& key, int def, int low, int high) {
    return std::clamp(doc.readInteger(section, key, def), low, high);
}
} // namespace

void FormSetting_BonusLog_DetailToStream(QByteArray& Stream, const IBonusLogSettingTarget& target) {
    TSettingsDocument doc(QStringLiteral("FormSetting_BonusLog"));
    // The Form section comes first, as in every window-setting document.
    FormSettingWriteFormSection(doc, target.BonusLogPlacement(), kBonusLogFormRules);

    for (const HeaderColorKey& k : kHeaderColors)
        doc.writeColor(kShowHeader, Key(k.key), target.HeaderColor(k.group));
    for (const ColumnSwitchKey& k : kColumnSwitches)
        doc.writeBool(kShowHeader, Key(k.key), target.ColumnSwitch(k.tag));

    for (int i = 0; i < kBonusLogShowBonusItemCount; ++i)
        doc.writeBool(kShowBonusItem, Key(kShowBonusItemKeys[i]), target.ShowBonusItem(i));

    for (int i = 0; i < kBonusLogCaptionItemCount; ++i)
        doc.writeString(kCaptionChange, Key(kCaptionKeys[i].key), target.CaptionText(TBonusLogCaptionItem(i)));

    doc.writeBool(kBonusFlag, QStringLiteral("ConnectedLine"), target.ConnectedLine());

    const TGamesLogGridFontSetting font = target.GridFont();
    doc.writeString(kGridFontSetting, QStringLiteral("FontName"), font.family);
    doc.writeInteger(kGridFontSetting, QStringLiteral("FontSize"), font.size);
    doc.writeColor(kGridFontSetting, QStringLiteral("FontColor"), kBlack);
    doc.writeInteger(kGridFontSetting, QStringLiteral("FontStyle"), font.style);

    doc.writeBool(kWindowNotActived, QStringLiteral("ClearSelectedRow"), target.WindowDeactivedClearSelect());

    FormSettingWriteCellColorPairs(doc, kBonusTypeColor, TCellColorPairSet::BonusLog,
                                   [&](TSlumpGraphTargetBonusType key) { return target.GetBonusTypeColor(key); });
    // These three background options follow the colour pairs in the same section.
    doc.writeInteger(kBonusTypeColor, QStringLiteral("BGColorOpacity"), target.BGColorOpacity());
    doc.writeInteger(kBonusTypeColor, QStringLiteral("BGColorBonusDivideColorDown"),
                     target.BonusDivideBGColorDownValue());
    doc.writeInteger(kBonusTypeColor, QStringLiteral("BGColorMode"), target.BGColorMode());

    for (const ColumnWidthKey& k : kColumnWidths)
        doc.writeFloat(kColumnWidth, Key(k.key), target.ColumnWidth(k.tag));

    // The order is written last, from the target's current column count and tags.
    FormSettingWriteColumnOrder(doc, kColumnHeader, target.ColumnCount(),
                                [&](int position) { return target.ColumnTagAt(position); });

    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_BonusLog_StreamToDetail(const QByteArray& Stream, IBonusLogSettingTarget& target,
                                         bool RestorePosition) {
    TSettingsDocument doc;
    // A malformed buffer returns false before the target is touched; no errorText is passed, so
    // the caller learns no reason.
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    FormSettingReadFormSection(doc, target.BonusLogPlacement(), RestorePosition, kBonusLogFormRules);

    for (const HeaderColorKey& k : kHeaderColors)
        target.SetHeaderColor(k.group, doc.readColor(kShowHeader, Key(k.key), k.def));
    for (const ColumnSwitchKey& k : kColumnSwitches)
        target.SetColumnSwitch(k.tag, doc.readBool(kShowHeader, Key(k.key), k.def));

    for (int i = 0; i < kBonusLogShowBonusItemCount; ++i)
        target.SetShowBonusItem(i, doc.readBool(kShowBonusItem, Key(kShowBonusItemKeys[i]), true));

    for (int i = 0; i < kBonusLogCaptionItemCount; ++i)
        target.SetCaptionText(TBonusLogCaptionItem(i), doc.readString(kCaptionChange, Key(kCaptionKeys[i].key),
                                                                      QString::fromUtf8(kCaptionKeys[i].def)));

    // A missing ConnectedLine turns the line on.
    target.SetConnectedLine(doc.readBool(kBonusFlag, QStringLiteral("ConnectedLine"), true));

    // The colour is not read: the grid's text is always black. The size stays within what the
    // font dialog offers.
    const TGamesLogGridFontSetting current = target.GridFont();
    TGamesLogGridFontSetting font;
    // A missing family or size keeps the target's current one; the size is clamped either way.
    font.family = doc.readString(kGridFontSetting, QStringLiteral("FontName"), current.family);
    font.size = ReadClamped(doc, kGridFontSetting, QStringLiteral("FontSize"), current.size, kFontDialogMinSize,
                            kFontDialogMaxSize);
    // Only the low four bits of the style are kept: a stored 0x13 becomes 3, and a missing key
    // gives 0.
    font.style = doc.readInteger(kGridFontSetting, QStringLiteral("FontStyle"), 0) & 0x0F;
    target.SetGridFont(font);

    // A missing key leaves the selection kept when the window loses focus.
    target.SetWindowDeactivedClearSelect(doc.readBool(kWindowNotActived, QStringLiteral("ClearSelectedRow"), false));

    FormSettingReadCellColorPairs(
        doc, kBonusTypeColor, TCellColorPairSet::BonusLog,
        [&](TSlumpGraphTargetBonusType key, TGridCellColor pair) { target.SetBonusTypeColor(key, pair); });
    // Opacity falls back to 75 and the two other options to 0, each clamped to 0 up to its shared
    // maximum.
    target.SetBGColorOpacity(
        ReadClamped(doc, kBonusTypeColor, QStringLiteral("BGColorOpacity"), 75, 0, kBonusLogOpacityMax));
    target.SetBonusDivideBGColorDownValue(ReadClamped(
        doc, kBonusTypeColor, QStringLiteral("BGColorBonusDivideColorDown"), 0, 0, kBonusLogDivideColorDownMax));
    target.SetBGColorMode(
        ReadClamped(doc, kBonusTypeColor, QStringLiteral("BGColorMode"), 0, 0, kBonusLogColorModeMax));
    // Called once every colour pair and background option is set, before widths and order.
    target.CellColorsRead();

    for (const ColumnWidthKey& k : kColumnWidths) {
        const double width = doc.readFloat(kColumnWidth, Key(k.key), k.def);
        // A negative stored width becomes 0, and one past kBonusLogMaxColumnWidth becomes that
        // maximum.
        target.SetColumnWidth(k.tag, std::clamp(width, 0.0, double(kBonusLogMaxColumnWidth)));
    }

    // Runs after every width is set; the tag at each position is looked up on the target at each
    // step, so columns moved earlier in the loop are seen in their new places.
    FormSettingReadColumnOrder(
        doc, kColumnHeader, target.ColumnCount(), [&](int position) { return target.ColumnTagAt(position); },
        [&](int from, int to) { target.MoveColumn(from, to); });
    return true;
}
