/*
 * Builds the counter-add timing frame as a select popup above a tab control with three pages: the
 * base class's signal-ON setting, then the coin-count and games-count judging pages, both made by
 * BuildJudgingPage with their own key, minimum and captions. The popup's index n selects tab n, so
 * any page added or reordered must stay in step with the popup's items.
 * GetCounterNameBonusType_FromMachineInfoSetting copies captions and types into both judging
 * pages, and does nothing until SetBonusCounterSource has supplied a source.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Upper bound shared by the threshold boxes on both judging pages; only the minimum differs
// between them.
constexpr int kThresholdMaximum = 1000;
// A bonus can end with fewer coins than were put in: the coin threshold goes below zero.
constexpr int kCoinThresholdMinimum = -16;
// Games can't be negative, unlike coins, so this page's thresholds start at zero.
constexpr int kGamesThresholdMinimum = 0;
} // namespace

TFPMCE_Sub_PinSignalProcess_CounterAddTiming::TFPMCE_Sub_PinSignalProcess_CounterAddTiming(QWidget* parent)
    : TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase(parent) {
    setObjectName(QStringLiteral("SettingSub_PinSignalProcess_CounterAddTiming"));
    QWidget* base = Rectangle_SettingBase;

    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(NewMceLabel(base, QStringLiteral("カウンタを加算するタイミング")));
    PopupBox_CounterAddTiming_Select =
        NewMcePopupBox(base, QStringLiteral("PopupBox_CounterAddTiming_Select"), CounterAddTimingItems());
    selectRow->addWidget(PopupBox_CounterAddTiming_Select);
    selectRow->addStretch(1);
    settingLayout()->addLayout(selectRow);

    TabControl_CounterAddTiming = NewMceHiddenTabControl(base, QStringLiteral("TabControl_CounterAddTiming"));
    TabItem_CounterAddTiming_SignalOn =
        AddMceTabPage(TabControl_CounterAddTiming, QStringLiteral("TabItem_CounterAddTiming_SignalOn"), QString());
    // Zero margins let the signal-ON widget fill the whole page.
    auto* signalOn = new QVBoxLayout(TabItem_CounterAddTiming_SignalOn);
    signalOn->setContentsMargins(0, 0, 0, 0);
    signalOn->addWidget(BuildSignalOnSetting(TabItem_CounterAddTiming_SignalOn));

    TabItem_CounterAddTiming_CheckCoinCount = AddMceTabPage(
        TabControl_CounterAddTiming, QStringLiteral("TabItem_CounterAddTiming_CheckCoinCount"), QString());
    // The key "CheckCoinCount" goes into every object name on this page, for example
    // "NumberBox_CounterAddTiming_CheckCoinCount_Counter1_Threshold". The member addresses let
    // BuildJudgingPage write its widgets straight into this page's arrays and blink-count popup.
    BuildJudgingPage(TabItem_CounterAddTiming_CheckCoinCount, QStringLiteral("CheckCoinCount"), kCoinThresholdMinimum,
                     QStringLiteral("カウンタ加算する判断枚数"), QStringLiteral("枚以上"),
                     QStringLiteral("判断枚数確定時"),
                     {&NumberBox_CounterAddTiming_CheckCoinCount_Counter_Threshold,
                      &Switch_CounterAddTiming_CheckCoinCount_Counter_Enable,
                      &Label_CounterAddTiming_CheckCoinCount_Counter_CounterName,
                      &Label_CounterAddTiming_CheckCoinCount_Counter_BonusType},
                     &PopupBox_CounterAddTiming_CheckCoinCount_CounterBlinkCount);
    // Which coin figure is judged, above the thresholds.
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(NewMceLabel(TabItem_CounterAddTiming_CheckCoinCount, QStringLiteral("判断閾値タイプ")));
    PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType = NewMcePopupBox(
        TabItem_CounterAddTiming_CheckCoinCount,
        QStringLiteral("PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType"), AfterCheckTypeItems());
    typeRow->addWidget(PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType);
    typeRow->addStretch(1);
    // Index 0 puts the type row above both groups. The cast works only because BuildJudgingPage
    // gave the page a QVBoxLayout, so this step must follow that call; before it, the page has no
    // layout.
    static_cast<QVBoxLayout*>(TabItem_CounterAddTiming_CheckCoinCount->layout())->insertLayout(0, typeRow);

    TabItem_CounterAddTiming_CheckGamesCount = AddMceTabPage(
        TabControl_CounterAddTiming, QStringLiteral("TabItem_CounterAddTiming_CheckGamesCount"), QString());
    // Same page structure as the coin page, but with key "CheckGamesCount", a minimum of 0 and the
    // games unit.
    BuildJudgingPage(TabItem_CounterAddTiming_CheckGamesCount, QStringLiteral("CheckGamesCount"),
                     kGamesThresholdMinimum, QStringLiteral("カウンタ加算する判断累計ゲーム数"),
                     QStringLiteral("Ｇ以上"), QStringLiteral("判断ゲーム数確定時"),
                     {&NumberBox_CounterAddTiming_CheckGamesCount_Counter_Threshold,
                      &Switch_CounterAddTiming_CheckGamesCount_Counter_Enable,
                      &Label_CounterAddTiming_CheckGamesCount_Counter_CounterName,
                      &Label_CounterAddTiming_CheckGamesCount_Counter_BonusType},
                     &PopupBox_CounterAddTiming_CheckGamesCount_CounterBlinkCount);
    settingLayout()->addWidget(TabControl_CounterAddTiming);

    // The popup's item n shows page n.
    QTabWidget* tabs = TabControl_CounterAddTiming;
    // A QComboBox reports -1 when it has no current item; the check ignores that and any index
    // past the last page.
    connect(PopupBox_CounterAddTiming_Select, &QComboBox::currentIndexChanged, tabs, [tabs](int index) {
        if (index >= 0 && index < tabs->count())
            tabs->setCurrentIndex(index);
    });
}

// Gives the page a vertical layout holding the threshold group, with a header row and one row per
// counter, then the group with the blink-count popup. Each widget created is written through the
// pointers in rows and blinkCount, which must point at arrays and fields that outlive the page.
// The key keeps object names apart between pages.
void TFPMCE_Sub_PinSignalProcess_CounterAddTiming::BuildJudgingPage(QWidget* page, const QString& key, int minimum,
                                                                    const QString& groupTitle, const QString& unit,
                                                                    const QString& decidedTitle,
                                                                    const TThresholdRows& rows,
                                                                    QComboBox** blinkCount) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewMceGroup(page, groupTitle, &grid);
    // The threshold caption spans columns 1 and 2, over both the number box and its unit label.
    grid->addWidget(NewMceLabel(group, QStringLiteral("判断閾値")), 0, 1, 1, 2);
    grid->addWidget(NewMceLabel(group, QStringLiteral("使用する")), 0, 3);
    grid->addWidget(NewMceLabel(group, QStringLiteral("ボーナス名称")), 0, 4);
    grid->addWidget(NewMceLabel(group, QStringLiteral("ボーナス種別")), 0, 5);
    for (int n = 0; n < kCounterCount; ++n) {
        const std::size_t i = std::size_t(n);
        // For example, key "CheckGamesCount" and n = 2 give
        // "CounterAddTiming_CheckGamesCount_Counter3_", the prefix for that row's four widgets.
        const QString prefix = QStringLiteral("CounterAddTiming_%1_Counter%2_").arg(key).arg(n + 1);
        grid->addWidget(NewMceLabel(group, QStringLiteral("ボーナスカウンタ") + FullWidthNumber(n + 1)), n + 1, 0);
        QSpinBox* threshold = NewMceNumberBox(
            group, QStringLiteral("NumberBox_") + prefix + QStringLiteral("Threshold"), minimum, kThresholdMaximum);
        QCheckBox* enable =
            NewMceSwitch(group, QStringLiteral("Switch_") + prefix + QStringLiteral("Enable"), QString());
        QLabel* name = NewMceValueLabel(group, QStringLiteral("Label_") + prefix + QStringLiteral("CounterName"));
        QLabel* type = NewMceValueLabel(group, QStringLiteral("Label_") + prefix + QStringLiteral("BonusType"));
        // Minimum widths keep the name and type columns from collapsing while the labels are still
        // empty.
        name->setMinimumWidth(120);
        type->setMinimumWidth(56);
        grid->addWidget(threshold, n + 1, 1);
        grid->addWidget(NewMceLabel(group, unit), n + 1, 2);
        grid->addWidget(enable, n + 1, 3, Qt::AlignHCenter);
        grid->addWidget(name, n + 1, 4);
        grid->addWidget(type, n + 1, 5);
        (*rows.thresholds)[i] = threshold;
        (*rows.switches)[i] = enable;
        (*rows.names)[i] = name;
        (*rows.types)[i] = type;
    }
    // Column 6 is empty; its stretch keeps columns 0 to 5 at their natural width and pushes spare
    // width to the right.
    grid->setColumnStretch(6, 1);
    column->addWidget(group);

    QGridLayout* decidedGrid = nullptr;
    QGroupBox* decided = NewMceGroup(page, decidedTitle, &decidedGrid);
    decidedGrid->addWidget(NewMceLabel(decided, QStringLiteral("点滅回数")), 0, 0);
    *blinkCount = NewMcePopupBox(decided, QStringLiteral("PopupBox_CounterAddTiming_%1_CounterBlinkCount").arg(key),
                                 CounterBlinkCountItems());
    decidedGrid->addWidget(*blinkCount, 0, 1);
    decidedGrid->setColumnStretch(2, 1);
    column->addWidget(decided);
    // Height the page gets beyond its groups stays below them.
    column->addStretch(1);
}

// Returns at once if no source has been set. Otherwise, counter n's caption and type are read once
// and written to row n of both judging pages, so the two pages always show the same text. The
// labels exist because the constructor built both pages.
void TFPMCE_Sub_PinSignalProcess_CounterAddTiming::GetCounterNameBonusType_FromMachineInfoSetting() {
    if (!m_bonusCounter)
        return;
    for (int n = 0; n < kCounterCount; ++n) {
        const std::size_t i = std::size_t(n);
        const QString caption = m_bonusCounter->CounterCaptionText(n);
        const QString type = m_bonusCounter->CounterContentTypeText(n);
        Label_CounterAddTiming_CheckCoinCount_Counter_CounterName[i]->setText(caption);
        Label_CounterAddTiming_CheckCoinCount_Counter_BonusType[i]->setText(type);
        Label_CounterAddTiming_CheckGamesCount_Counter_CounterName[i]->setText(caption);
        Label_CounterAddTiming_CheckGamesCount_Counter_BonusType[i]->setText(type);
    }
}
