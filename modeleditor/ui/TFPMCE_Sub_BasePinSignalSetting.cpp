/*
 * Builds the signal-detection page as a hidden-tab control holding a normal view (page 0) and an
 * expert view (page 1), which UseExpertMode switches between. The constructor builds the normal
 * view first, then the expert tabs: one per signal type, then the virtual-signal tab, then the
 * timing tab. Only after that does it link each twin control of the two views, because the links
 * read array entries that the builders fill. Popup boxes pick pages of inner hidden-tab controls
 * through choosePage, and the timing switch enables or disables the timing groups. Every per-type
 * array and title table is indexed by type, from 0 to kTypes - 1.
 */
#include "modeleditor/ui/TFPMCE_Sub_BasePinSignalSetting.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"
#include "modeleditor/ui/TMceFitTabWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The start's and the end's number boxes line up under each other.
constexpr int kOptLabelWidth = 280;

// Shared by the exclusion boxes of both views, so the normal and expert copies carry the same
// title.
const QString kExceptBoxTitle = QStringLiteral("信号検知除外 (既に下記信号種別がＯＮ状態であった場合は検知をしない)");

// Group captions of the normal view, per type.
QString normalGroupTitle(int type) {
    static const QString titles[] = {QStringLiteral("信号種別１(主にBIGボーナス)"),
                                     QStringLiteral("信号種別２(主にREGボーナス)"),
                                     QStringLiteral("信号種別３(主にAT/ART)")};
    // type must be 0, 1 or 2, the range of the callers' loops over kTypes.
    return titles[type];
}

// How an exclusion switch names the other type.
QString exceptSwitchText(int other) {
    static const QString texts[] = {QStringLiteral("信号種別１(主にBIGボーナス)"),
                                    QStringLiteral("信号種別２(主にREGボーナス)"),
                                    QStringLiteral("信号種別３(主にART)")};
    // Indexed by the other type, not the box's own; BuildExpertOptTab also uses it with each type
    // for the payout-count reset switches.
    return texts[other];
}

QString expertTabText(int type) {
    static const QString texts[] = {QStringLiteral("信号種別１(主にBIG)"), QStringLiteral("信号種別２(主にREG)"),
                                    QStringLiteral("信号種別３(主にAT/ART)")};
    return texts[type];
}

// Short captions for the type groups of the timing tab, which sit two to a row.
QString timingGroupTitle(int type) {
    static const QString titles[] = {QStringLiteral("信号種別１(BIG)"), QStringLiteral("信号種別２(REG)"),
                                     QStringLiteral("信号種別３(ART)")};
    return titles[type];
}

// The switches of one type's exclusion box, one per other type.
QGroupBox* newExceptBox(QWidget* parent, const QString& namePattern, int type,
                        std::array<QCheckBox*, TFPMCE_Sub_BasePinSignalSetting::kTypes>& switches) {
    // NewMceGroup hands the group's grid back through this out-parameter, so grid is valid only
    // after the call.
    QGridLayout* grid = nullptr;
    QGroupBox* box = NewMceGroup(parent, kExceptBoxTitle, &grid);
    int column = 0;
    for (int other = 0; other < TFPMCE_Sub_BasePinSignalSetting::kTypes; ++other) {
        // The box's own type gets no switch, so switches[type] keeps its value-initialised
        // nullptr; every caller that walks the array must skip the diagonal, as the constructor's
        // mirror loop does.
        if (other == type)
            continue;
        // namePattern takes the box's own type key as %1 and the other type's key as %2.
        QCheckBox* s = NewMceSwitch(box, namePattern.arg(RealSignalTypeKey(type), RealSignalTypeKey(other)),
                                    exceptSwitchText(other));
        switches[std::size_t(other)] = s;
        // Columns count only the switches placed: for type 1, the switches for types 0 and 2 land
        // in columns 0 and 1.
        grid->addWidget(s, 0, column++);
    }
    // The stretch goes in the first free column (2 with three types), keeping the two switches
    // packed at the left.
    grid->setColumnStretch(column, 1);
    return box;
}

// A popup box and its twin in the other view take each other's choice.
void mirror(QComboBox* a, QComboBox* b) {
    // No endless echo: Qt emits currentIndexChanged only when the index really changes, so the
    // twin's reply stops at the first box. The twin is the connection's context, so the link ends
    // when the twin is destroyed.
    QObject::connect(a, &QComboBox::currentIndexChanged, b, [b](int index) { b->setCurrentIndex(index); });
    QObject::connect(b, &QComboBox::currentIndexChanged, a, [a](int index) { a->setCurrentIndex(index); });
}

void mirror(QCheckBox* a, QCheckBox* b) {
    // Same reasoning as the popup version: toggled fires only on a real change of state, so each
    // pair settles after one echo.
    QObject::connect(a, &QCheckBox::toggled, b, [b](bool on) { b->setChecked(on); });
    QObject::connect(b, &QCheckBox::toggled, a, [a](bool on) { a->setChecked(on); });
}

// A chooser shows the page of a hidden-tab control with its index; any other index changes
// nothing.
void choosePage(QComboBox* chooser, QTabWidget* tabs) {
    // Item i shows page i, so a chooser's items must be listed in the order its pages were added.
    // A cleared chooser reports -1, which the range check drops, and the page stays as it was.
    QObject::connect(chooser, &QComboBox::currentIndexChanged, tabs, [tabs](int index) {
        if (index >= 0 && index < tabs->count())
            tabs->setCurrentIndex(index);
    });
}
} // namespace

TFPMCE_Sub_BasePinSignalSetting::TFPMCE_Sub_BasePinSignalSetting(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("基本設定"), parent, false) {
    setObjectName(QStringLiteral("SettingSub_BasePinSignalSetting"));
    // Label_Title aliases the base's title label so that UseExpertMode can retitle the page.
    Label_Title = Label_SettingTitle;
    Label_Title->setObjectName(QStringLiteral("Label_Title"));

    // The normal view is added first, at index 0, and the expert view second, at index 1; the tabs
    // are hidden, so only UseExpertMode switches between them.
    TabControl_SignalSetting_Base =
        NewMceHiddenTabControl(Rectangle_SettingBase, QStringLiteral("TabControl_SignalSetting_Base"));
    TabItem_SignalSetting_Normal = BuildNormalView();
    TabControl_SignalSetting_Base->addTab(TabItem_SignalSetting_Normal, QStringLiteral("基本設定"));

    TabItem_SignalSetting_Expart = new QWidget;
    TabItem_SignalSetting_Expart->setObjectName(QStringLiteral("TabItem_SignalSetting_Expart"));
    auto* expert = new QVBoxLayout(TabItem_SignalSetting_Expart);
    expert->setContentsMargins(0, 0, 0, 0);
    TabControl_Expert_Base = new TMceFitTabWidget(TabItem_SignalSetting_Expart);
    TabControl_Expert_Base->setObjectName(QStringLiteral("TabControl_Expert_Base"));
    // The type tabs come first and in type order, so tab index equals signal type for indices 0 to
    // 2; the virtual-signal and timing tabs follow at 3 and 4.
    for (int type = 0; type < kTypes; ++type)
        TabControl_Expert_Base->addTab(BuildExpertSignalTab(type), expertTabText(type));
    TabControl_Expert_Base->addTab(BuildExpertOptTab(), QStringLiteral("仮想信号(払出回数)"));
    TabControl_Expert_Base->addTab(BuildExpertTimingTab(), QStringLiteral("信号検知タイミング"));
    expert->addWidget(TabControl_Expert_Base);
    TabControl_SignalSetting_Base->addTab(TabItem_SignalSetting_Expart, QStringLiteral("詳細設定"));
    settingLayout()->addWidget(TabControl_SignalSetting_Base);
    // Five tabs side by side in the page's width.
    TabControl_Expert_Base->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 4px 3px; border: 1px solid #A9B6C8; border-bottom: none;"
        " background: #E3E8EF; color: #3A4250; }"
        "QTabBar::tab:selected { background: #FFFFFF; color: #000000; border-top: 2px solid #3A78C2; }"));

    // A pin or an exclusion set in either view shows in both: the model stores one value.
    for (int type = 0; type < kTypes; ++type) {
        // This loop must run after both builders, because before them every array entry is
        // nullptr. The diagonal is skipped because newExceptBox creates no switch there.
        mirror(PopupBox_BonusSignal_UseSignalPIN[std::size_t(type)],
               PopupBox_Expert_Signal_UseSignalPIN[std::size_t(type)]);
        for (int other = 0; other < kTypes; ++other)
            if (other != type)
                mirror(Switch_BonusSignal_ExceptPin[std::size_t(type)][std::size_t(other)],
                       Switch_Expert_Signal_ExceptPin[std::size_t(type)][std::size_t(other)]);
    }
    connect(Switch_UseDetectTimingDelay, &QCheckBox::toggled, this,
            &TFPMCE_Sub_BasePinSignalSetting::Switch_UseDetectTimingDelaySwitch);
    // toggled fires only on later changes, so this direct call sets the three groups' enabled
    // state to match the switch as it is now; it dereferences the group pointers, so it must
    // follow BuildExpertTimingTab.
    Switch_UseDetectTimingDelaySwitch();
    UseExpertMode(false);
}

// Stacks one group per type. Each group has the pin popup on row 0 and the exclusion box spanning
// three columns on row 1; the trailing stretch keeps the groups at the top.
QWidget* TFPMCE_Sub_BasePinSignalSetting::BuildNormalView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("TabItem_SignalSetting_Normal"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    for (int type = 0; type < kTypes; ++type) {
        QGridLayout* grid = nullptr;
        QGroupBox* group = NewMceGroup(view, normalGroupTitle(type), &grid);
        grid->addWidget(NewMceLabel(group, QStringLiteral("使用する信号PIN")), 0, 0);
        // The items are the expert list's, copied in by the page's reset.
        QComboBox* pin = NewMcePopupBox(
            group, QStringLiteral("PopupBox_BonusSignal%1_UseSignalPIN").arg(RealSignalTypeKey(type)), {});
        // It gets a minimum width because it is created with an empty item list.
        pin->setMinimumWidth(120);
        PopupBox_BonusSignal_UseSignalPIN[std::size_t(type)] = pin;
        grid->addWidget(pin, 0, 1);
        grid->addWidget(newExceptBox(group, QStringLiteral("Switch_BonusSignal%1_ExceptPin_%2"), type,
                                     Switch_BonusSignal_ExceptPin[std::size_t(type)]),
                        1, 0, 1, 3);
        grid->setColumnStretch(2, 1);
        column->addWidget(group);
    }
    column->addStretch(1);
    return view;
}

// Lays one type's tab out on a grid: pin popup on row 0, exclusion box on row 1, judgment popup on
// row 2, and on row 3 the hidden pages that popup chooses between. Column 2 and row 4 take the
// spare space.
QWidget* TFPMCE_Sub_BasePinSignalSetting::BuildExpertSignalTab(int type) {
    const QString key = RealSignalTypeKey(type);
    const std::size_t t = std::size_t(type);
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem_Expert_Signal%1").arg(key));
    auto* grid = new QGridLayout(tab);
    grid->setVerticalSpacing(8);

    grid->addWidget(NewMceLabel(tab, QStringLiteral("使用する実信号PIN")), 0, 0);
    PopupBox_Expert_Signal_UseSignalPIN[t] =
        NewMcePopupBox(tab, QStringLiteral("PopupBox_Expert_Signal%1_UseSignalPIN").arg(key), SignalPinItems());
    grid->addWidget(PopupBox_Expert_Signal_UseSignalPIN[t], 0, 1, Qt::AlignLeft);
    grid->addWidget(newExceptBox(tab, QStringLiteral("Switch_Expert_Signal%1_ExceptPin_%2"), type,
                                 Switch_Expert_Signal_ExceptPin[t]),
                    1, 0, 1, 3);

    grid->addWidget(NewMceLabel(tab, QStringLiteral("判断基準")), 2, 0);
    PopupBox_Expert_Signal_SignalOFFDetectTiming[t] = NewMcePopupBox(
        tab, QStringLiteral("PopupBox_Expert_Signal%1_SignalOFFDetectTiming").arg(key), SignalOffDetectTimingItems());
    grid->addWidget(PopupBox_Expert_Signal_SignalOFFDetectTiming[t], 2, 1, 1, 2, Qt::AlignLeft);

    QTabWidget* offType =
        NewMceHiddenTabControl(tab, QStringLiteral("TabControl_Expert_Signal%1_SignalOFFDetect_Type").arg(key));
    TabControl_Expert_Signal_SignalOFFDetect_Type[t] = offType;
    // Page 0 of the hidden control is the PIN-signal page, added with no widgets.
    TabItem_Expert_Signal_SignalOFFDetect_PINSignal[t] =
        AddMceTabPage(offType, QStringLiteral("TabItem_Expert_Signal%1_SignalOFFDetect_PINSignal").arg(key), QString());
    // Page 1 is the delay page with its game-count box; the judgment popup shows it when its index
    // is 1.
    QWidget* delayPage = AddMceTabPage(
        offType, QStringLiteral("TabItem_Expert_Signal%1_SignalOFFDetect_DelaySignal").arg(key), QString());
    TabItem_Expert_Signal_SignalOFFDetect_DelaySignal[t] = delayPage;
    auto* delayRow = new QHBoxLayout(delayPage);
    delayRow->setContentsMargins(0, 0, 0, 0);
    delayRow->addWidget(NewMceLabel(delayPage, QStringLiteral("実PIN信号OFF監視ゲーム数")));
    NumberBox_Expert_Signal_SignalOFFDetect_DelaySignal[t] = NewMceNumberBox(
        delayPage, QStringLiteral("NumberBox_Expert_Signal%1_SignalOFFDetect_DelaySignal").arg(key), 1, 32);
    delayRow->addWidget(NumberBox_Expert_Signal_SignalOFFDetect_DelaySignal[t]);
    delayRow->addWidget(NewMceLabel(delayPage, QStringLiteral("ゲーム")));
    delayRow->addStretch(1);
    grid->addWidget(offType, 3, 0, 1, 3);
    // The link is made after both pages exist and reacts only to changes, so the control shows
    // page 0, its first page, until the popup's index first changes.
    choosePage(PopupBox_Expert_Signal_SignalOFFDetectTiming[t], offType);

    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    return tab;
}

// Builds the virtual-signal tab: a use switch, a box of reset switches, a start group whose popup
// picks between a count page and a signal-ON page, and an end group with a single count page.
QWidget* TFPMCE_Sub_BasePinSignalSetting::BuildExpertOptTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem_Expert_CountPayoutGames"));
    auto* column = new QVBoxLayout(tab);
    column->setSpacing(8);

    Switch_Expert_CountPayoutGames_UseSetting =
        NewMceSwitch(tab, QStringLiteral("Switch_Expert_CountPayoutGames_UseSetting"),
                     QStringLiteral("コイン払出ゲーム回数による状態判断を行う"));
    column->addWidget(Switch_Expert_CountPayoutGames_UseSetting);

    QGridLayout* exceptGrid = nullptr;
    QGroupBox* except = NewMceGroup(
        tab, QStringLiteral("払出回数判断条件１ (下記信号種別がＯＮ状態の場合は回数カウントをやり直す)"), &exceptGrid);
    // Unlike newExceptBox, every type gets a switch here, in columns 0 to 2, with the stretch in
    // column kTypes (3).
    for (int type = 0; type < kTypes; ++type) {
        QCheckBox* s = NewMceSwitch(
            except, QStringLiteral("Switch_Expert_CountPayoutGames_ExceptPin_%1").arg(RealSignalTypeKey(type)),
            exceptSwitchText(type));
        Switch_Expert_CountPayoutGames_ExceptPin[std::size_t(type)] = s;
        exceptGrid->addWidget(s, 0, type);
    }
    exceptGrid->setColumnStretch(kTypes, 1);
    column->addWidget(except);

    // The start: how it is judged, then the judgment's values.
    QGridLayout* startGrid = nullptr;
    QGroupBox* start = NewMceGroup(tab, QStringLiteral("仮想信号の開始"), &startGrid);
    PopupBox_Expert_CountPayoutGames_Start_CheckType = NewMcePopupBox(
        start, QStringLiteral("PopupBox_Expert_CountPayoutGames_Start_CheckType"), OptStartCheckTypeItems());
    startGrid->addWidget(PopupBox_Expert_CountPayoutGames_Start_CheckType, 0, 0, 1, 2, Qt::AlignLeft);
    // Page 0 is the count-check page and page 1 the signal-ON page; choosePage ties the check-type
    // popup's index to them in that order.
    TabContro_Expert_CountPayoutGames_Start_CountType =
        NewMceHiddenTabControl(start, QStringLiteral("TabContro_Expert_CountPayoutGames_Start_CountType"));
    TabItem_Expert_CountPayoutGames_Start_TypeCountCheck =
        AddMceTabPage(TabContro_Expert_CountPayoutGames_Start_CountType,
                      QStringLiteral("TabItem_Expert_CountPayoutGames_Start_TypeCountCheck"), QString());
    auto* countCheck = new QGridLayout(TabItem_Expert_CountPayoutGames_Start_TypeCountCheck);
    countCheck->setContentsMargins(0, 0, 0, 0);
    countCheck->addWidget(
        NewMceLabel(TabItem_Expert_CountPayoutGames_Start_TypeCountCheck, QStringLiteral("判断期間(スタート回数)")), 0,
        0);
    NumberBox_Expert_CountPayoutGames_Start_CheckLength =
        NewMceNumberBox(TabItem_Expert_CountPayoutGames_Start_TypeCountCheck,
                        QStringLiteral("NumberBox_Expert_CountPayoutGames_Start_CheckLength"), 2, 30);
    countCheck->addWidget(NumberBox_Expert_CountPayoutGames_Start_CheckLength, 0, 1);
    countCheck->addWidget(NewMceLabel(TabItem_Expert_CountPayoutGames_Start_TypeCountCheck,
                                      QStringLiteral("開始条件：コイン払出回数が閾値を超えた時")),
                          1, 0);
    NumberBox_Expert_CountPayoutGames_Start_ThresholdGames =
        NewMceNumberBox(TabItem_Expert_CountPayoutGames_Start_TypeCountCheck,
                        QStringLiteral("NumberBox_Expert_CountPayoutGames_Start_ThresholdGames"), 2, 29);
    countCheck->addWidget(NumberBox_Expert_CountPayoutGames_Start_ThresholdGames, 1, 1);
    countCheck->setColumnMinimumWidth(0, kOptLabelWidth);
    countCheck->setColumnStretch(2, 1);
    TabItem_Expert_CountPayoutGames_Start_TypeSignalON =
        AddMceTabPage(TabContro_Expert_CountPayoutGames_Start_CountType,
                      QStringLiteral("TabItem_Expert_CountPayoutGames_Start_TypeSignalON"), QString());
    auto* signalOn = new QHBoxLayout(TabItem_Expert_CountPayoutGames_Start_TypeSignalON);
    signalOn->setContentsMargins(0, 0, 0, 0);
    signalOn->addWidget(
        NewMceLabel(TabItem_Expert_CountPayoutGames_Start_TypeSignalON, QStringLiteral("使用する実‘信号PIN")));
    PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex = NewMcePopupBox(
        TabItem_Expert_CountPayoutGames_Start_TypeSignalON,
        QStringLiteral("PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex"), OptSignalOnPinItems());
    signalOn->addWidget(PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex);
    signalOn->addStretch(1);
    startGrid->addWidget(TabContro_Expert_CountPayoutGames_Start_CountType, 1, 0, 1, 2);
    startGrid->setColumnStretch(1, 1);
    choosePage(PopupBox_Expert_CountPayoutGames_Start_CheckType, TabContro_Expert_CountPayoutGames_Start_CountType);
    column->addWidget(start);

    QGridLayout* endGrid = nullptr;
    QGroupBox* end = NewMceGroup(tab, QStringLiteral("仮想信号の終了"), &endGrid);
    // The end control has one page and no chooser, so it always shows that page.
    TabControl_Expert_CountPayoutGames_BonusOPT_EndSetting =
        NewMceHiddenTabControl(end, QStringLiteral("TabControl_Expert_CountPayoutGames_BonusOPT_EndSetting"));
    TabItem_Expert_CountPayoutGames_End_TypeCountCheck =
        AddMceTabPage(TabControl_Expert_CountPayoutGames_BonusOPT_EndSetting,
                      QStringLiteral("TabItem_Expert_CountPayoutGames_End_TypeCountCheck"), QString());
    QWidget* endPage = TabItem_Expert_CountPayoutGames_End_TypeCountCheck;
    auto* endCheck = new QGridLayout(endPage);
    endCheck->setContentsMargins(0, 0, 0, 0);
    endCheck->addWidget(NewMceLabel(endPage, QStringLiteral("判断期間(スタート回数)")), 0, 0);
    NumberBox_Expert_CountPayoutGames_End_CheckLength =
        NewMceNumberBox(endPage, QStringLiteral("NumberBox_Expert_CountPayoutGames_End_CheckLength"), 2, 30);
    endCheck->addWidget(NumberBox_Expert_CountPayoutGames_End_CheckLength, 0, 1);
    endCheck->addWidget(NewMceLabel(endPage, QStringLiteral("終了条件：コイン払出回数が閾値を下回った時")), 1, 0);
    NumberBox_Expert_CountPayoutGames_End_ThresholdGames =
        NewMceNumberBox(endPage, QStringLiteral("NumberBox_Expert_CountPayoutGames_End_ThresholdGames"), 2, 30);
    endCheck->addWidget(NumberBox_Expert_CountPayoutGames_End_ThresholdGames, 1, 1);
    endCheck->setColumnMinimumWidth(0, kOptLabelWidth);
    endCheck->setColumnStretch(2, 1);
    endGrid->addWidget(TabControl_Expert_CountPayoutGames_BonusOPT_EndSetting, 0, 0);
    column->addWidget(end);
    column->addStretch(1);
    return tab;
}

// Returns the row widget and hands back the slider and its value label through the two
// out-pointers, which must be non-null. The caller's fields are filled before the row is placed in
// a grid.
QWidget* TFPMCE_Sub_BasePinSignalSetting::NewTrackBarRow(QWidget* parent, const QString& caption, const QString& name,
                                                         int maximum, QSlider** bar, QLabel** valueLabel) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = NewMceLabel(row, caption);
    label->setMinimumWidth(56);
    layout->addWidget(label);
    *bar = NewMceTrackBar(row, name, 0, maximum);
    (*bar)->setMinimumWidth(150);
    layout->addWidget(*bar, 1);
    *valueLabel = NewMceLabel(row, QStringLiteral("0"), QStringLiteral("Label_%1_Value").arg(name.mid(9)));
    (*valueLabel)->setMinimumWidth(24);
    (*valueLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(*valueLabel);
    QLabel* shown = *valueLabel;
    // The label itself is captured, not the out-pointer, and serves as the context object, so the
    // connection ends when the label is destroyed.
    connect(*bar, &QSlider::valueChanged, shown, [shown](int value) { shown->setText(QString::number(value)); });
    return row;
}

// The enable switch is placed in the column outside the three groups it controls, so disabling
// them never disables the switch itself.
QWidget* TFPMCE_Sub_BasePinSignalSetting::BuildExpertTimingTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem_Expert_SignalDetectTiming"));
    auto* column = new QVBoxLayout(tab);
    column->setSpacing(8);

    Switch_UseDetectTimingDelay =
        NewMceSwitch(tab, QStringLiteral("Switch_UseDetectTimingDelay"),
                     QStringLiteral("信号検知タイミングの変更を有効にする。(通常は変更しない)"));
    column->addWidget(Switch_UseDetectTimingDelay);

    QGridLayout* timingGrid = nullptr;
    GroupBox_Expert_SignalTiming = NewMceGroup(tab, QStringLiteral("信号検知タイミング"), &timingGrid,
                                               QStringLiteral("GroupBox_Expert_SignalTiming"));
    QGridLayout* nextGrid = nullptr;
    QGroupBox* next = NewMceGroup(GroupBox_Expert_SignalTiming, QStringLiteral("次ゲーム検知"), &nextGrid);
    nextGrid->addWidget(NewTrackBarRow(next, QStringLiteral("ON検知"), QStringLiteral("TrackBar_PinSignal_CoinIn_ON"),
                                       2, &TrackBar_PinSignal_CoinIn_ON, &Label_PinSignal_CoinIn_ON_Value),
                        0, 0);
    nextGrid->addWidget(NewTrackBarRow(next, QStringLiteral("ゲーム間"), QStringLiteral("TrackBar_NextGameStart"), 5,
                                       &TrackBar_NextGameStart, &Label_NextGameStart_Value),
                        1, 0);
    timingGrid->addWidget(next, 0, 0);
    for (int type = 0; type < kTypes; ++type) {
        const QString key = RealSignalTypeKey(type);
        const std::size_t t = std::size_t(type);
        QGridLayout* typeGrid = nullptr;
        QGroupBox* group = NewMceGroup(GroupBox_Expert_SignalTiming, timingGroupTitle(type), &typeGrid);
        typeGrid->addWidget(NewTrackBarRow(group, QStringLiteral("ON検知"),
                                           QStringLiteral("TrackBar_PinSignal_%1_ON").arg(key), 10,
                                           &TrackBar_PinSignal_ON[t], &Label_PinSignal_ON_Value[t]),
                            0, 0);
        typeGrid->addWidget(NewTrackBarRow(group, QStringLiteral("OFF検知"),
                                           QStringLiteral("TrackBar_PinSignal_%1_OFF").arg(key), 10,
                                           &TrackBar_PinSignal_OFF[t], &Label_PinSignal_OFF_Value[t]),
                            1, 0);
        // Places the type groups around the next-game group in a 2x2 grid: the next-game group at
        // (0,0), type 0 at (0,1), type 1 at (1,0) and type 2 at (1,1).
        timingGrid->addWidget(group, (type + 1) / 2, (type + 1) % 2);
    }
    column->addWidget(GroupBox_Expert_SignalTiming);

    // The payout-end and recheck groups share one row, each with stretch 1, so they split its
    // width equally.
    auto* bottom = new QHBoxLayout;
    QGridLayout* payoutGrid = nullptr;
    GroupBox_Expert_PayoutEndCheck = NewMceGroup(tab, QStringLiteral("コイン払出終了検知"), &payoutGrid,
                                                 QStringLiteral("GroupBox_Expert_PayoutEndCheck"));
    payoutGrid->addWidget(NewTrackBarRow(GroupBox_Expert_PayoutEndCheck, QStringLiteral("待機時間"),
                                         QStringLiteral("TrackBar_PinSignal_PayoutEnd_Detect"), 5,
                                         &TrackBar_PinSignal_PayoutEnd_Detect, &Label_PinSignal_PayoutEnd_Detect_Value),
                          0, 0);
    bottom->addWidget(GroupBox_Expert_PayoutEndCheck, 1);
    QGridLayout* recheckGrid = nullptr;
    GroupBox_Expert_SignalReCheckAfterBonus =
        NewMceGroup(tab, QStringLiteral("ボーナス終了時の信号再チェック"), &recheckGrid,
                    QStringLiteral("GroupBox_Expert_SignalReCheckAfterBonus"));
    Switch_Expert_SignalReCheckAfterBonus =
        NewMceSwitch(GroupBox_Expert_SignalReCheckAfterBonus, QStringLiteral("Switch_Expert_SignalReCheckAfterBonus"),
                     QStringLiteral("ボーナス終了時に信号のON状況を再チェックする。"));
    recheckGrid->addWidget(Switch_Expert_SignalReCheckAfterBonus, 0, 0);
    bottom->addWidget(GroupBox_Expert_SignalReCheckAfterBonus, 1);
    column->addLayout(bottom);
    column->addStretch(1);
    return tab;
}

// The tab control shows no tabs, so this call is the only way the view changes here. Because the
// pin popups and exclusion switches are mirrored, a value entered in one view is already in the
// other.
void TFPMCE_Sub_BasePinSignalSetting::UseExpertMode(bool ModeEnabled) {
    TabControl_SignalSetting_Base->setCurrentWidget(ModeEnabled ? TabItem_SignalSetting_Expart
                                                                : TabItem_SignalSetting_Normal);
    Label_Title->setText(ModeEnabled ? QStringLiteral("詳細設定") : QStringLiteral("基本設定"));
}

// In Qt, disabling a group box disables all its children, so one call per group covers every
// slider and the recheck switch.
void TFPMCE_Sub_BasePinSignalSetting::Switch_UseDetectTimingDelaySwitch() {
    // The values stay (and are saved) while the groups are disabled.
    const bool on = Switch_UseDetectTimingDelay->isChecked();
    GroupBox_Expert_SignalTiming->setEnabled(on);
    GroupBox_Expert_PayoutEndCheck->setEnabled(on);
    GroupBox_Expert_SignalReCheckAfterBonus->setEnabled(on);
}
