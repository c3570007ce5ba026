#pragma once

// What the payout count window's settings document reads and writes: the payout count window's
// placement and the row switches of its settings window, each of which passes the whole row set
// on to the window when it changes.

class IFormPlacement;

class IPayoutCountSettingTarget {
public:
    virtual ~IPayoutCountSettingTarget() = default;

    virtual IFormPlacement& PayoutCountPlacement() = 0;
    virtual const IFormPlacement& PayoutCountPlacement() const = 0;

    // Row 0..17 (payout 0..16 coins, 17 for seventeen or more) shown.
    virtual bool ShowItem(int row) const = 0;
    // Put in as a control-value setter does: the switch's handler runs.
    virtual void SetShowItem(int row, bool on) = 0;
};
