#pragma once

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

#include <array>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class TFPMCE_PinSignalProcessBase;

// The games-count-add matrix: for the four signal types (rows BIG, REG, ART, OPT), which game
// counts a bonus resets at its start and end and adds to while it lasts. Besides the switch for
// games count 2 in normal play it holds no values of its own: its bonus switches are a second
// view of the per-signal pages' job switches, and each side pushes its changes to the other.
// Arrays are indexed [signal][column], the columns in the order of the matrix on screen.
class TFPMCE_Sub_GamesCountAdd : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    static constexpr int kSignals = kMatrixSignalCount;
    // The one real signal type without the not-reached rule: the virtual OPT signal.
    static constexpr int kOptRow = kSignals - 1;
    using Pages = std::array<TFPMCE_PinSignalProcessBase*, kSignals>;

    explicit TFPMCE_Sub_GamesCountAdd(QWidget* parent = nullptr);

    // The per-signal pages the matrix mirrors, BIG, REG, ART, OPT.
    void SetSignalPages(const Pages& pages) { m_pages = pages; }

    // The matrix's own value back to its reset; the two fixed normal-play switches on again.
    // The bonus switches are the pages': their resets set them.
    void SettingReset(bool normalGames2nd);

    // A page's job switches changed: its row of one group takes their states. Nothing is
    // written back to the pages, which hold these states already.
    void SetBonus_JobStartReset(int signal, bool ClearGames1st, bool ClearGames2nd);
    void SetBonus_InBonusAddGames(int signal, bool AddTotalGames, bool AddGames1st, bool AddGames2nd);
    // PayoutCheckNotReachedNoReset is ignored for OPT, whose row has no such switch.
    void SetBonus_JobEndReset(int signal, bool ClearGames1st, bool ClearGames2nd, bool PayoutCheckNotReachedNoReset);

    // A matrix switch of a group changed: every page takes that group's row of the matrix.
    void Switch_JobStart_GamesReset_BIG_Games1stSwitch();
    void Switch_InBonus_GamesAdd_BIG_TotalGamesSwitch();
    void Switch_JobEnd_GamesReset_BIG_Games1stSwitch();

    QGroupBox* GroupBox_Normal = nullptr;
    QCheckBox* Switch_Normal_GamesAdd_TotalGames = nullptr; // always on: every game counts in normal play
    QCheckBox* Switch_Normal_GamesAdd_Games1st = nullptr;   // always on
    QCheckBox* Switch_Normal_GamesAdd_Games2nd = nullptr;   // the model's own value
    // [signal][games count 1, games count 2]
    std::array<std::array<QCheckBox*, 2>, kSignals> Switch_JobStart_GamesReset{};
    // [signal][total games, games count 1, games count 2]
    std::array<std::array<QCheckBox*, 3>, kSignals> Switch_InBonus_GamesAdd{};
    // [signal][games count 1, games count 2]
    std::array<std::array<QCheckBox*, 2>, kSignals> Switch_JobEnd_GamesReset{};
    // BIG, REG, ART.
    std::array<QCheckBox*, kSignals - 1> Switch_JobEnd_GamesReset_PayoutCheck_NotReached_NoReset{};

private:
    // A group with column captions and one row per signal type; the switches are centred in
    // columns of equal width, so that the groups line up under each other.
    QGroupBox* NewMatrixGroup(const QString& title, const QStringList& columns, QGridLayout** grid);

    // While a group is copied from one side to the other, the copy's own change handlers
    // write nothing back: each change crosses once.
    bool m_mirroring = false;
    Pages m_pages{};
};
