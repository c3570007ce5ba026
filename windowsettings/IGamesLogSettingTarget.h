#pragma once

// What the games log window's settings document reads and writes: the games log window's
// placement and every option its settings window sets. Whoever owns the document implements
// it (the settings window over its controls, whose handlers carry each value into the games
// log window; until that window exists, the games log window itself).

#include "core/SharedTypes.h"

#include <QString>

class IFormPlacement;

// The grid font as the document keeps it. Style bits: 1 bold, 2 italic, 4 underline,
// 8 strike-out.
struct TGamesLogGridFontSetting {
    QString family;
    int size = 13; // pixels
    int style = 0;
};

// The five header colour groups, in the document's order.
enum TGamesLogHeaderColorGroup : int {
    glhcGames = 0,
    glhcBonus,
    glhcCoinsRealtime,
    glhcCoinsFixed,
    glhcOther,
};
inline constexpr int kGamesLogHeaderColorGroupCount = 5;

// The ten switches of the automatic bonus memo texts, in the document's order.
enum TGamesLogBonusAddTextItem : int {
    glbatEnabled = 0,
    glbatBonusStart_BonusSignalType,
    glbatBonusStart_NowGames1st,
    glbatBonusStart_NowGames2nd,
    glbatBonusStart_BonusCaption,
    glbatBonusEnd_BonusSignalType,
    glbatBonusEnd_NowGames1st,
    glbatBonusEnd_NowGames2nd,
    glbatBonusEnd_BonusJudgeResult,
    glbatBonusEnd_GetCoins,
};
inline constexpr int kGamesLogBonusAddTextItemCount = 10;

class IGamesLogSettingTarget {
public:
    virtual ~IGamesLogSettingTarget() = default;

    // The games log window (section "Form").
    virtual IFormPlacement& GamesLogPlacement() = 0;
    virtual const IFormPlacement& GamesLogPlacement() const = 0;

    virtual TAlphaColor HeaderColor(TGamesLogHeaderColorGroup group) const = 0;
    virtual void SetHeaderColor(TGamesLogHeaderColorGroup group, TAlphaColor color) = 0;
    // Columns by tag (their position when the grid was made).
    virtual bool ColumnVisible(int tag) const = 0;
    virtual void SetColumnVisible(int tag, bool visible) = 0;

    virtual bool BonusAddTextSwitch(TGamesLogBonusAddTextItem item) const = 0;
    virtual void SetBonusAddTextSwitch(TGamesLogBonusAddTextItem item, bool on) = 0;
    // The five user texts (index 0..4) as typed; an empty one stands for the default button text.
    virtual QString UserDefinedText(int index) const = 0;
    virtual void SetUserDefinedText(int index, const QString& text) = 0;

    virtual TGamesLogGridFontSetting GridFont() const = 0;
    // The grid's font becomes this one, in black.
    virtual void SetGridFont(const TGamesLogGridFontSetting& font) = 0;

    virtual bool WindowDeactivedClearSelect() const = 0;
    virtual void SetWindowDeactivedClearSelect(bool on) = 0;

    virtual TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const = 0;
    virtual void SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) = 0;
    virtual int BGColorOpacity() const = 0;
    virtual void SetBGColorOpacity(int percent) = 0;
    virtual int BGColorMode() const = 0;
    virtual void SetBGColorMode(int mode) = 0;
    // After the colours, opacity and mode were read: the owner shows them in its controls
    // (which may narrow the mode to the ones it offers).
    virtual void CellColorsRead() = 0;

    virtual double ColumnWidth(int tag) const = 0;
    virtual void SetColumnWidth(int tag, double width) = 0;
    // The column order: the tag standing at each display position.
    virtual int ColumnCount() const = 0;
    virtual int ColumnTagAt(int position) const = 0;
    virtual void MoveColumn(int from, int to) = 0;
};
