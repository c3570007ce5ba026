/*
 * Builds the games-count-add page and keeps its bonus matrix in step with the per-signal pages.
 * Each of the three bonus groups has one row per signal type, and each switch's object name
 * combines the signal key with its column. A matrix toggle runs that group's handler, which copies
 * the group's rows to every page's job switches. A page change comes back through one of the
 * SetBonus_ methods, which sets only that signal's row. Both directions hold m_mirroring true
 * while they write, so a change crosses once and is not echoed back.
 */
#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"

#include "core/ui/ControlValue.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcessBase.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStartBase.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_InBonus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {
// The five columns of the end group fit the page at the window's first size.
constexpr int kRowCaptionWidth = 140;
// With one caption column and four switch columns, the end group needs at least 140 + 4 × 110 =
// 580 pixels before its stretch column.
constexpr int kColumnWidth = 110;

// Column 0 is total games, 1 is games count 1 and 2 is games count 2. Only these three indexes
// exist in the array.
QString gamesColumn(int column) {
    static const QString captions[] = {QStringLiteral("総ゲーム数"), QStringLiteral("ゲーム数１"),
                                       QStringLiteral("ゲーム数２")};
    return captions[column];
}

// Sets a switch as the user would: its handler runs only when its state really changes.
void setSwitch(QCheckBox* s, bool on) {
    // A null switch is passed over, so a page that lacks one of its job switches is simply left
    // out.
    if (s)
        s->setChecked(on);
}
} // namespace

// Builds all four groups in one pass over the signals. Row 0 of each grid holds the captions, and
// signal s sits in grid row s + 1.
TFPMCE_Sub_GamesCountAdd::TFPMCE_Sub_GamesCountAdd(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ゲーム数加算に関する設定"), parent, false) {
    setObjectName(QStringLiteral("SettingSub_GamesCountAdd"));

    QGridLayout* normal = nullptr;
    GroupBox_Normal = NewMatrixGroup(QStringLiteral("通常時のゲーム数加算"),
                                     {gamesColumn(0), gamesColumn(1), gamesColumn(2)}, &normal);
    normal->addWidget(NewMceLabel(GroupBox_Normal, QStringLiteral("通常時")), 1, 0);
    // The three normal-play switches have no handler: they are not mirrored to the pages.
    Switch_Normal_GamesAdd_TotalGames =
        NewMceSwitch(GroupBox_Normal, QStringLiteral("Switch_Normal_GamesAdd_TotalGames"), QString());
    Switch_Normal_GamesAdd_Games1st =
        NewMceSwitch(GroupBox_Normal, QStringLiteral("Switch_Normal_GamesAdd_Games1st"), QString());
    Switch_Normal_GamesAdd_Games2nd =
        NewMceSwitch(GroupBox_Normal, QStringLiteral("Switch_Normal_GamesAdd_Games2nd"), QString());
    // Total games and games count 1 always count in normal play. They are checked and disabled so
    // the user cannot clear them, and SettingReset checks them again.
    for (QCheckBox* fixed : {Switch_Normal_GamesAdd_TotalGames, Switch_Normal_GamesAdd_Games1st}) {
        fixed->setChecked(true);
        fixed->setEnabled(false);
    }
    normal->addWidget(Switch_Normal_GamesAdd_TotalGames, 1, 1, Qt::AlignHCenter);
    normal->addWidget(Switch_Normal_GamesAdd_Games1st, 1, 2, Qt::AlignHCenter);
    normal->addWidget(Switch_Normal_GamesAdd_Games2nd, 1, 3, Qt::AlignHCenter);
    settingLayout()->addWidget(GroupBox_Normal);

    QGridLayout* start = nullptr;
    QGroupBox* startGroup = NewMatrixGroup(QStringLiteral("ボーナス開始時のゲーム数リセット"),
                                           {QString(), gamesColumn(1), gamesColumn(2)}, &start);
    QGridLayout* inBonus = nullptr;
    QGroupBox* inBonusGroup = NewMatrixGroup(QStringLiteral("ボーナス中のゲーム数加算"),
                                             {gamesColumn(0), gamesColumn(1), gamesColumn(2)}, &inBonus);
    QGridLayout* end = nullptr;
    QGroupBox* endGroup =
        NewMatrixGroup(QStringLiteral("ボーナス終了時のゲーム数リセット"),
                       {QString(), gamesColumn(1), gamesColumn(2), QStringLiteral("枚数未達時はリセットしない")}, &end);
    // The reset groups have no total-games column: their games-count columns stay under those
    // of the other groups.
    constexpr int kResetFirstColumn = 2;
    static const char* const startColumns[] = {"Games1st", "Games2nd"};
    static const char* const inBonusColumns[] = {"TotalGames", "Games1st", "Games2nd"};
    // The start and end groups share the two reset columns and their name suffixes. The in-bonus
    // group has three columns starting at column 1, so its games-count columns 2 and 3 line up
    // with the reset groups' columns.
    for (int s = 0; s < kSignals; ++s) {
        const std::size_t i = std::size_t(s);
        const QString key = MatrixSignalKey(s);
        const int row = s + 1;
        start->addWidget(NewMceLabel(startGroup, MatrixSignalCaption(s)), row, 0);
        inBonus->addWidget(NewMceLabel(inBonusGroup, MatrixSignalCaption(s)), row, 0);
        end->addWidget(NewMceLabel(endGroup, MatrixSignalCaption(s)), row, 0);
        for (int c = 0; c < 2; ++c) {
            QCheckBox* reset = NewMceSwitch(
                startGroup, QStringLiteral("Switch_JobStart_GamesReset_%1_%2").arg(key, startColumns[c]), QString());
            // Signal 0 with c = 1 lands at grid row 1, column 3, under the games count 2 caption.
            start->addWidget(reset, row, c + kResetFirstColumn, Qt::AlignHCenter);
            Switch_JobStart_GamesReset[i][std::size_t(c)] = reset;
            // Every switch of the start group goes to the same handler, which copies the whole
            // group rather than the one switch that changed.
            connect(reset, &QCheckBox::toggled, this,
                    &TFPMCE_Sub_GamesCountAdd::Switch_JobStart_GamesReset_BIG_Games1stSwitch);
            QCheckBox* endReset = NewMceSwitch(
                endGroup, QStringLiteral("Switch_JobEnd_GamesReset_%1_%2").arg(key, startColumns[c]), QString());
            end->addWidget(endReset, row, c + kResetFirstColumn, Qt::AlignHCenter);
            Switch_JobEnd_GamesReset[i][std::size_t(c)] = endReset;
            // The not-reached switches below also go to this handler, so any change in the end
            // group rewrites every page's three end switches.
            connect(endReset, &QCheckBox::toggled, this,
                    &TFPMCE_Sub_GamesCountAdd::Switch_JobEnd_GamesReset_BIG_Games1stSwitch);
        }
        for (int c = 0; c < 3; ++c) {
            QCheckBox* add = NewMceSwitch(
                inBonusGroup, QStringLiteral("Switch_InBonus_GamesAdd_%1_%2").arg(key, inBonusColumns[c]), QString());
            inBonus->addWidget(add, row, c + 1, Qt::AlignHCenter);
            Switch_InBonus_GamesAdd[i][std::size_t(c)] = add;
            connect(add, &QCheckBox::toggled, this,
                    &TFPMCE_Sub_GamesCountAdd::Switch_InBonus_GamesAdd_BIG_TotalGamesSwitch);
        }
        // The OPT row gets no not-reached switch, so its cell in column 4 stays empty. The
        // not-reached array has one element fewer than kSignals, and this check keeps the index
        // inside it.
        if (s != kOptRow) {
            QCheckBox* notReached = NewMceSwitch(
                endGroup, QStringLiteral("Switch_JobEnd_GamesReset_PayoutCheck_%1_NotReached_NoReset").arg(key),
                QString());
            end->addWidget(notReached, row, kResetFirstColumn + 2, Qt::AlignHCenter);
            Switch_JobEnd_GamesReset_PayoutCheck_NotReached_NoReset[i] = notReached;
            connect(notReached, &QCheckBox::toggled, this,
                    &TFPMCE_Sub_GamesCountAdd::Switch_JobEnd_GamesReset_BIG_Games1stSwitch);
        }
    }
    settingLayout()->addWidget(startGroup);
    settingLayout()->addWidget(inBonusGroup);
    settingLayout()->addWidget(endGroup);
}

// NewMceGroup fills *grid, so the caller's pointer must be writable. Column 0 is the row captions,
// and caption c goes in column c + 1.
QGroupBox* TFPMCE_Sub_GamesCountAdd::NewMatrixGroup(const QString& title, const QStringList& columns,
                                                    QGridLayout** grid) {
    QGroupBox* group = NewMceGroup(Rectangle_SettingBase, title, grid);
    (*grid)->setColumnMinimumWidth(0, kRowCaptionWidth);
    for (int c = 0; c < columns.size(); ++c) {
        (*grid)->setColumnMinimumWidth(c + 1, kColumnWidth);
        // A column with an empty caption still keeps its minimum width. This lets the reset groups
        // leave column 1 blank and stay aligned with the total-games column above.
        if (columns[c].isEmpty())
            continue;
        QLabel* caption = NewMceLabel(group, columns[c]);
        caption->setAlignment(Qt::AlignCenter);
        // A long caption takes two lines rather than widening its column.
        caption->setWordWrap(true);
        caption->setMaximumWidth(kColumnWidth);
        (*grid)->addWidget(caption, 0, c + 1);
    }
    (*grid)->setColumnStretch(int(columns.size()) + 1, 1);
    return group;
}

// The bonus switches are untouched. The two fixed switches are set directly even though they are
// disabled.
void TFPMCE_Sub_GamesCountAdd::SettingReset(bool normalGames2nd) {
    Switch_Normal_GamesAdd_TotalGames->setChecked(true);
    Switch_Normal_GamesAdd_Games1st->setChecked(true);
    SetControlValueEx_Bool(Switch_Normal_GamesAdd_Games2nd, normalGames2nd, false);
}

// An out-of-range signal is ignored. The guard silences this page's own handlers, so the new
// states stay in the matrix and nothing is written back to the pages.
void TFPMCE_Sub_GamesCountAdd::SetBonus_JobStartReset(int signal, bool ClearGames1st, bool ClearGames2nd) {
    if (signal < 0 || signal >= kSignals)
        return;
    const QScopedValueRollback guard(m_mirroring, true);
    const auto& row = Switch_JobStart_GamesReset[std::size_t(signal)];
    setSwitch(row[0], ClearGames1st);
    setSwitch(row[1], ClearGames2nd);
}

void TFPMCE_Sub_GamesCountAdd::SetBonus_InBonusAddGames(int signal, bool AddTotalGames, bool AddGames1st,
                                                        bool AddGames2nd) {
    if (signal < 0 || signal >= kSignals)
        return;
    const QScopedValueRollback guard(m_mirroring, true);
    const auto& row = Switch_InBonus_GamesAdd[std::size_t(signal)];
    setSwitch(row[0], AddTotalGames);
    setSwitch(row[1], AddGames1st);
    setSwitch(row[2], AddGames2nd);
}

void TFPMCE_Sub_GamesCountAdd::SetBonus_JobEndReset(int signal, bool ClearGames1st, bool ClearGames2nd,
                                                    bool PayoutCheckNotReachedNoReset) {
    if (signal < 0 || signal >= kSignals)
        return;
    const QScopedValueRollback guard(m_mirroring, true);
    const auto& row = Switch_JobEnd_GamesReset[std::size_t(signal)];
    setSwitch(row[0], ClearGames1st);
    setSwitch(row[1], ClearGames2nd);
    // There is no not-reached switch for OPT, so PayoutCheckNotReachedNoReset is dropped for that
    // row.
    if (signal != kOptRow)
        setSwitch(Switch_JobEnd_GamesReset_PayoutCheck_NotReached_NoReset[std::size_t(signal)],
                  PayoutCheckNotReachedNoReset);
}

// Returns at once while a copy is already running. Otherwise it writes every page's start row from
// the matrix, with the flag held until the loop ends.
void TFPMCE_Sub_GamesCountAdd::Switch_JobStart_GamesReset_BIG_Games1stSwitch() {
    if (m_mirroring)
        return;
    const QScopedValueRollback guard(m_mirroring, true);
    for (int s = 0; s < kSignals; ++s) {
        // Pages not yet given through SetSignalPages are null and skipped.
        if (TFPMCE_PinSignalProcessBase* page = m_pages[std::size_t(s)]) {
            // A page locked by its separator switch follows the matrix all the same.
            const auto& row = Switch_JobStart_GamesReset[std::size_t(s)];
            setSwitch(page->JobBonusStart()->Switch_Job_BonusStart_Games1st_CountReset, row[0]->isChecked());
            setSwitch(page->JobBonusStart()->Switch_Job_BonusStart_Games2nd_CountReset, row[1]->isChecked());
        }
    }
}

// Copies all three in-bonus columns of each row to the page's in-bonus job switches. The columns
// are in matrix order: total games, games count 1, games count 2.
void TFPMCE_Sub_GamesCountAdd::Switch_InBonus_GamesAdd_BIG_TotalGamesSwitch() {
    if (m_mirroring)
        return;
    const QScopedValueRollback guard(m_mirroring, true);
    for (int s = 0; s < kSignals; ++s) {
        if (TFPMCE_PinSignalProcessBase* page = m_pages[std::size_t(s)]) {
            const auto& row = Switch_InBonus_GamesAdd[std::size_t(s)];
            TFPMCE_Sub_PinSignalProcess_Job_InBonus* inBonus = page->SettingSub_PinSignalProcess_Job_InBonus;
            setSwitch(inBonus->Switch_Job_InBonus_TotalGames_CountAdd, row[0]->isChecked());
            setSwitch(inBonus->Switch_Job_InBonus_Games1st_CountAdd, row[1]->isChecked());
            setSwitch(inBonus->Switch_Job_InBonus_Games2nd_CountAdd, row[2]->isChecked());
        }
    }
}

// Copies the two reset columns of each row, plus the not-reached switch for every row except OPT,
// to the page's bonus-end job switches.
void TFPMCE_Sub_GamesCountAdd::Switch_JobEnd_GamesReset_BIG_Games1stSwitch() {
    if (m_mirroring)
        return;
    const QScopedValueRollback guard(m_mirroring, true);
    for (int s = 0; s < kSignals; ++s) {
        if (TFPMCE_PinSignalProcessBase* page = m_pages[std::size_t(s)]) {
            const auto& row = Switch_JobEnd_GamesReset[std::size_t(s)];
            TFPMCE_Sub_PinSignalProcess_Job_BonusEnd* end = page->SettingSub_PinSignalProcess_Job_BonusEnd;
            setSwitch(end->Switch_Job_BonusEnd_Games1st_CountReset, row[0]->isChecked());
            setSwitch(end->Switch_Job_BonusEnd_Games2nd_CountReset, row[1]->isChecked());
            // The OPT page's not-reached switch stays off.
            if (s != kOptRow)
                setSwitch(end->Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset,
                          Switch_JobEnd_GamesReset_PayoutCheck_NotReached_NoReset[std::size_t(s)]->isChecked());
        }
    }
}
