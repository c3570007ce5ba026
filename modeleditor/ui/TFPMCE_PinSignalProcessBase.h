#pragma once

#include "modeleditor/ui/TFPMCE_PageBase.h"

struct TBonusPinSetting;
class TFPMCE_Sub_GamesCountAdd;
class TFPMCE_Sub_PinSignalProcess_Job_BonusEnd;
class TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase;
class TFPMCE_Sub_PinSignalProcess_Job_InBonus;

// What the per-signal processing pages share: the bonus-start, in-bonus and bonus-end jobs of
// one signal type, whose game-count switches are mirrored in the games-count-add matrix, and the
// lock the slump-graph separator switch puts on four of them.
class TFPMCE_PinSignalProcessBase : public TFPMCE_PageBase {
    Q_OBJECT
public:
    TFPMCE_PinSignalProcessBase(const QString& title, const QString& info, QWidget* parent = nullptr);

    // The matrix this page pushes its job switches to.
    void SetGamesCountAddMatrix(TFPMCE_Sub_GamesCountAdd* matrix) { m_matrix = matrix; }
    // The page's row of the matrix (0 BIG .. 3 OPT); -1 while it edits no signal type.
    virtual int MatrixRow() const = 0;

    // The separator's lock. On: games count 1 is neither reset at the bonus's start or end nor
    // stopped during it, and total games count during it; those four switches are set so and
    // disabled. Off: they are enabled again and keep their values.
    void setEnableInBonus_CountAddGames1st(bool NewValue);

    // Push the page's job switches to its row of the matrix.
    void SetMCEGamesAddSetting_JobStartClear(bool ClearGames1st, bool ClearGames2nd);
    void SetMCEGamesAddSetting_InBonusGamesAdd(bool AddTotalGames, bool AddGames1st, bool AddGames2nd);
    void SetMCEGamesAddSetting_JobEndClear(bool ClearGames1st, bool ClearGames2nd, bool PayoutCheckNotReachedNoReset);

    // The bonus-start frame (of the page's own class).
    TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase* JobBonusStart() const { return m_bonusStart; }

    // The bonus counter (from 0) the page's reset chooses for counting at signal ON.
    int workSignalOnAddCounterIndex = 0;
    TFPMCE_Sub_PinSignalProcess_Job_InBonus* SettingSub_PinSignalProcess_Job_InBonus = nullptr;
    TFPMCE_Sub_PinSignalProcess_Job_BonusEnd* SettingSub_PinSignalProcess_Job_BonusEnd = nullptr;

protected:
    // Places the bonus-start frame and creates the in-bonus and bonus-end frames below it; their
    // job switches push to the matrix from now on.
    void AddJobFrames(TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase* bonusStart);
    // The reset values of what both page classes share, through the control-value setters.
    void ResetBonusStartSwitches(const TBonusPinSetting& reset);
    void ResetBonusStartShownCoins(const TBonusPinSetting& reset);
    void ResetInBonus(const TBonusPinSetting& reset);
    void ResetBonusEndGames(const TBonusPinSetting& reset);
    // The reset values of the page's signal type (BIG's while it has none).
    const TBonusPinSetting& ResetValues() const;

private:
    void Switch_Job_BonusStart_Games1st_CountResetSwitch();
    void Switch_Job_InBonus_TotalGames_CountAddSwitch();
    void Switch_Job_BonusEnd_Games1st_CountResetSwitch();

    TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase* m_bonusStart = nullptr;
    TFPMCE_Sub_GamesCountAdd* m_matrix = nullptr;
};
