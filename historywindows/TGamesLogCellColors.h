#pragma once

// How the games log grid colours its cells and headers: a text and background pair per colour
// key, the colour mode, the opacity of the cell backgrounds and the five header group colours.
// Plain state with setters, so that the window, its settings window and its document all drive
// the same values; the colour rule for one game is here too.

#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"
#include "historywindows/GamesLogColumns.h"

#include <array>

class TGamesLogCellColors {
public:
    // Every value as the window has it at creation.
    TGamesLogCellColors();

    // The keys that carry a pair: Normal, the six signal keys, the fifteen bonus types with
    // their judging and not-reached keys, counters 1..6 with theirs. Other keys have none.
    static bool HasPair(TSlumpGraphTargetBonusType key);
    // The pair a key has at creation; black on white for keys without a pair.
    static TGridCellColor DefaultBonusTypeColor(TSlumpGraphTargetBonusType key);

    // Stores the pair of a key; a key without a pair (or outside the enumeration) is ignored.
    void SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color);
    // The stored pair; black on white for keys without one.
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const;

    TSlumpGraphBonusTypeBGColorMode BGColorMode() const { return m_mode; }
    // A mode outside the three known ones is taken as the signal mode.
    void SetBGColorMode(TSlumpGraphBonusTypeBGColorMode mode);
    // Percent; the grid paints cell backgrounds at this opacity (clamped to 0..100 there).
    int BGColorOpacity() const { return m_opacity; }
    void SetBGColorOpacity(int percent) { m_opacity = percent; }
    // The opacity as a factor 0..1.
    double BGColorOpacityFactor() const;

    // Header colours by group; White is always opaque white and cannot be changed.
    TAlphaColor HeaderColor(TGamesLogHeaderGroup group) const;
    void SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color);
    static TAlphaColor DefaultHeaderColor(TGamesLogHeaderGroup group);
    // The header colour of a column by its tag.
    TAlphaColor HeaderColorOfColumn(int tag) const { return HeaderColor(GamesLogColumn(tag).group); }

    // The pair a game's cells are drawn in: its background for every cell, its text colour for
    // the text cells. In the signal mode the bonus state of the game chooses it; in the other
    // two modes every cell takes the Normal pair.
    TGridCellColor CellColor(const TGamesLogData_New_d1& record) const;

private:
    std::array<TGridCellColor, kSlumpGraphTargetBonusTypeCount> m_pairs;
    TSlumpGraphBonusTypeBGColorMode m_mode = sgbtbgcmBonusSignal;
    int m_opacity = 75;
    std::array<TAlphaColor, 6> m_headers;
};
