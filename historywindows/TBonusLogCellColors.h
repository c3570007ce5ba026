#pragma once

// How the bonus log grid colours its rows and headers: a text and background pair per colour
// key (the games log's keys without the Normal pair, plus one pair for the undefined bonus types
// that no key reaches), the colour mode, the opacity of the backgrounds, how much the rows of a
// split bonus are darkened, and the five header group colours. Plain state with setters, so that
// the window, its settings window and its document drive the same values; the colour rule for one
// row is here too.

#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"
#include "historywindows/GamesLogColumns.h"

#include <array>

struct TXMLMachineConfigSetting;

class TBonusLogCellColors {
public:
    // Every value as the window has it at creation (the colours of "リセット").
    TBonusLogCellColors();

    // The 31 keys that carry a pair: the six signal keys, the fifteen bonus types with their
    // judging and not-reached keys, counters 1..6 with theirs.
    static bool HasPair(TSlumpGraphTargetBonusType key);
    // The pair a key has at creation and after "リセット"; black on white for keys without a pair.
    static TGridCellColor ResetBonusTypeColor(TSlumpGraphTargetBonusType key);

    // Stores the pair of a key; a key without a pair is ignored.
    void SetBonusTypeColor(TSlumpGraphTargetBonusType key, TGridCellColor color);
    // The stored pair; black on white for keys without one.
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const;

    TSlumpGraphBonusTypeBGColorMode BGColorMode() const { return m_mode; }
    // A mode below the signal mode is taken as it, one above the counter mode as that.
    void SetBGColorMode(int mode);
    // Percent, 0..100 (a value outside is taken at the nearest end).
    int BGColorOpacity() const { return m_opacity; }
    void SetBGColorOpacity(int percent);
    double BGColorOpacityFactor() const { return m_opacity / 100.0; }
    // Taken off red, green and blue of a split bonus's background; 0..255 (255 makes it black).
    int BonusDivideBGColorDownValue() const { return m_divideDown; }
    void SetBonusDivideBGColorDownValue(int value);

    // Header colours by group; White is always opaque white and cannot be changed.
    TAlphaColor HeaderColor(TGamesLogHeaderGroup group) const;
    void SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color);
    // The header colour of a column by its tag.
    TAlphaColor HeaderColorOfColumn(int tag) const;

    // The pair a row's cells are drawn in: its background (darkened for the rows of a split bonus)
    // for every cell, its text colour for the text cells. A row without a colour of its mode is
    // black on white. The model in use gives the counters' bonus types (none: no counter has one).
    TGridCellColor CellColor(const TBonusLogData& row, const TXMLMachineConfigSetting* config) const;
    // The key that chooses a row's colour in the current mode; -1 for none (black on white), -2
    // for the undefined bonus types of the bonus-type mode.
    int CellColorKey(const TBonusLogData& row, const TXMLMachineConfigSetting* config) const;
    // Red, green and blue each less amount, not below 0; alpha kept.
    static TAlphaColor Darken(TAlphaColor color, int amount);

private:
    std::array<TGridCellColor, kSlumpGraphTargetBonusTypeCount> m_pairs;
    TGridCellColor workBonusTypeColor_Detail_Reserve;
    TSlumpGraphBonusTypeBGColorMode m_mode = sgbtbgcmBonusSignal;
    int m_opacity = 75;
    int m_divideDown = 0;
    std::array<TAlphaColor, 6> m_headers;
};
