#pragma once

// What the bonus log window's settings document reads and writes: the bonus log window's placement
// and every option its settings window sets. The settings window implements it over its controls,
// whose handlers carry each value into the bonus log window; cell colours, opacity, darkening,
// mode, font, widths and order go straight into the bonus log window.

#include "core/SharedTypes.h"
#include "windowsettings/IGamesLogSettingTarget.h"

#include <QString>

class IFormPlacement;

// The bonus log keeps the same five header colour groups (TGamesLogHeaderColorGroup) and the same
// grid font record (TGamesLogGridFontSetting) as the games log.

// The seven "ShowBonusItem" switches: bonus counters 1..6, then the bonuses whose condition was
// not reached.
inline constexpr int kBonusLogShowBonusItemCount = 7;
inline constexpr int kBonusLogShowNotReachedItem = 6;

// The four words appended to bonus names, in the document's order.
enum TBonusLogCaptionItem : int {
    blciBonusStart = 0,
    blciBonusEnd,
    blciBonusJudgmentStart,
    blciBonusJudgmentUnmatch,
};
inline constexpr int kBonusLogCaptionItemCount = 4;

class IBonusLogSettingTarget {
public:
    virtual ~IBonusLogSettingTarget() = default;

    // The bonus log window (section "Form").
    virtual IFormPlacement& BonusLogPlacement() = 0;
    virtual const IFormPlacement& BonusLogPlacement() const = 0;

    virtual TAlphaColor HeaderColor(TGamesLogHeaderColorGroup group) const = 0;
    virtual void SetHeaderColor(TGamesLogHeaderColorGroup group, TAlphaColor color) = 0;
    // The column switch of the column of a tag (its position when the grid was made).
    virtual bool ColumnSwitch(int tag) const = 0;
    virtual void SetColumnSwitch(int tag, bool on) = 0;

    virtual bool ShowBonusItem(int item) const = 0;
    virtual void SetShowBonusItem(int item, bool on) = 0;
    // The words as typed; an empty one stands for the settings window's default word.
    virtual QString CaptionText(TBonusLogCaptionItem item) const = 0;
    virtual void SetCaptionText(TBonusLogCaptionItem item, const QString& text) = 0;
    virtual bool ConnectedLine() const = 0;
    virtual void SetConnectedLine(bool on) = 0;

    virtual TGamesLogGridFontSetting GridFont() const = 0;
    // The grid's font becomes this one, in black.
    virtual void SetGridFont(const TGamesLogGridFontSetting& font) = 0;

    virtual bool WindowDeactivedClearSelect() const = 0;
    virtual void SetWindowDeactivedClearSelect(bool on) = 0;

    virtual TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const = 0;
    virtual void SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color) = 0;
    virtual int BGColorOpacity() const = 0;
    virtual void SetBGColorOpacity(int percent) = 0;
    virtual int BonusDivideBGColorDownValue() const = 0;
    virtual void SetBonusDivideBGColorDownValue(int value) = 0;
    virtual int BGColorMode() const = 0;
    virtual void SetBGColorMode(int mode) = 0;
    // After the colours, opacity, darkening and mode were read: the owner shows them in its
    // controls (the settings window's GetBonusLogCellColor).
    virtual void CellColorsRead() = 0;

    virtual double ColumnWidth(int tag) const = 0;
    virtual void SetColumnWidth(int tag, double width) = 0;
    // The column order: the tag standing at each display position.
    virtual int ColumnCount() const = 0;
    virtual int ColumnTagAt(int position) const = 0;
    virtual void MoveColumn(int from, int to) = 0;
};
