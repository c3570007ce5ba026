/*
 * Edits one sub-counter's setting for its owner window. The top holds caption, trigger type and
 * ratio base, followed by one stacked page per trigger type, sound switches and an apply button.
 * Choosing a type switches the page and which sound switches show, and the three payout-size boxes
 * are kept on one index. BindToSubCounter picks the counter, and RefreshSettingDetail copies its
 * stored setting into the controls. Apply builds a setting from the controls and hands it to the
 * owner, which then checks consistency, recalculates sums and logs the change. Nothing is stored
 * before apply.
 */
#include "extras/ui/TFPSubCounter_Setting.h"

#include "core/ui/ControlValue.h"
#include "extras/TSubCounterSettingDocument.h"
#include "extras/ui/TForm_SubCounterSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QCheckBox* Switch(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox* PayoutSizeBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Sizes 1..max sit at indices 0..max-1, so index = size - 1. RefreshSettingDetail subtracts 1
    // and SettingFromControls adds 1.
    for (int size = 1; size <= kSubCounterPayoutSizeMax; ++size)
        box->addItem(SubCounterPayoutSizeText(size));
    return box;
}

QSpinBox* NumberBox(int min, int max, const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    return box;
}

// A control with a switch beside it, as one row of a group.
QHBoxLayout* Beside(QWidget* control, QWidget* beside) {
    auto* row = new QHBoxLayout;
    // The control takes the spare width, and the switch keeps its own size.
    row->addWidget(control, 1);
    row->addWidget(beside);
    return row;
}

// A page of the trigger types: its groups one under the other, the rest of the page empty.
QWidget* TriggerPage(std::initializer_list<QGroupBox*> groups) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* g : groups)
        layout->addWidget(g);
    // The stretch pushes the groups to the top of the page.
    layout->addStretch(1);
    return page;
}
} // namespace

TFPSubCounter_Setting::TFPSubCounter_Setting(TForm_SubCounterSetting* owner, QWidget* parent)
    : QWidget(parent), m_owner(owner) {
    setObjectName(QStringLiteral("FPSubCounter_Setting"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* top = new QFormLayout;
    top->setContentsMargins(0, 0, 0, 0);
    Edit_CounterCaption = new QLineEdit(this);
    Edit_CounterCaption->setObjectName(QStringLiteral("Edit_CounterCaption"));
    Edit_CounterCaption->setMaxLength(kSubCounterCaptionMax);
    Edit_CounterCaption->setPlaceholderText(QStringLiteral("名称を入力"));
    top->addRow(QStringLiteral("サブカウンタ名称"), Edit_CounterCaption);
    PopupBox_TriggerType = new QComboBox(this);
    PopupBox_TriggerType->setObjectName(QStringLiteral("PopupBox_TriggerType"));
    // The combo index is used directly as the trigger type in TriggerTypeChange and
    // SettingFromControls. BuildTriggerPages adds its pages in this same order.
    for (int t = scttManual; t <= scttPointMagSum; ++t)
        PopupBox_TriggerType->addItem(SubCounterTriggerTypeText(TSubCounterTriggerType(t)));
    PopupBox_RatioCalcBase = new QComboBox(this);
    PopupBox_RatioCalcBase->setObjectName(QStringLiteral("PopupBox_RatioCalcBase"));
    // Ratio bases are listed by entry, not by value. SubCounterRatioBaseEntryOf and
    // SubCounterRatioBaseOfEntry convert between the two.
    for (int e = 0; e < kSubCounterRatioBaseEntries; ++e)
        PopupBox_RatioCalcBase->addItem(SubCounterRatioBaseEntryText(e));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(PopupBox_TriggerType, 1);
    kinds->addWidget(new QLabel(QStringLiteral("確率表示分母"), this));
    kinds->addWidget(PopupBox_RatioCalcBase, 1);
    top->addRow(QStringLiteral("カウント方法"), kinds);
    layout->addLayout(top);

    // The stacked pages get stretch 1 and so take the spare height.
    layout->addWidget(BuildTriggerPages(), 1);

    auto* bottom = new QHBoxLayout;
    auto* sounds = new QGroupBox(QStringLiteral("動作音"), this);
    auto* soundRow = new QHBoxLayout(sounds);
    soundRow->setContentsMargins(6, 2, 6, 2);
    Switch_SE_ValueIncDec = Switch(QStringLiteral("数値増減時"), "Switch_SE_ValueIncDec", sounds);
    Switch_SE_EndClear = Switch(QStringLiteral("終了/クリア時"), "Switch_SE_EndClear", sounds);
    Switch_SE_Start = Switch(QStringLiteral("自動開始時"), "Switch_SE_Start", sounds);
    soundRow->addWidget(Switch_SE_ValueIncDec);
    soundRow->addWidget(Switch_SE_EndClear);
    soundRow->addWidget(Switch_SE_Start);
    soundRow->addStretch(1);
    bottom->addWidget(sounds, 1);
    Button_SettingWrite = new QPushButton(QStringLiteral("適用"), this);
    Button_SettingWrite->setObjectName(QStringLiteral("Button_SettingWrite"));
    bottom->addWidget(Button_SettingWrite, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    // The new index is passed straight to TriggerTypeChange, which ignores -1 from a cleared box.
    connect(PopupBox_TriggerType, &QComboBox::currentIndexChanged, this, &TFPSubCounter_Setting::TriggerTypeChange);
    // BuildTriggerPages, called above, already created these three boxes. Each lambda captures its
    // box, so PayoutSizeChange knows which one changed.
    for (QComboBox* box :
         {PopupBox_PayoutCount_TriggerValue, PopupBox_AutoCountUp_TriggerValue, PopupBox_AutoCountDown_TriggerValue})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { PayoutSizeChange(box); });
    connect(Button_SettingWrite, &QPushButton::clicked, this, &TFPSubCounter_Setting::Button_SettingWriteClick);
    // The type box reached index 0 when its first item was added, before the connect. Without this
    // call, the page and sound-switch visibility would never be set for the first type.
    TriggerTypeChange(scttManual);
}

QWidget* TFPSubCounter_Setting::BuildTriggerPages() {
    // Pages must be added in trigger-type order (manual, payout, auto up, auto down, sum, point),
    // because the page index is the type.
    TabControl_TriggerType = new QStackedWidget(this);
    TabControl_TriggerType->setObjectName(QStringLiteral("TabControl_TriggerType"));

    // 手動
    auto* manual = new QGroupBox(QStringLiteral("手動カウント"));
    auto* manualLayout = new QVBoxLayout(manual);
    Switch_Manual_EnableMinusValue =
        Switch(QStringLiteral("マイナス数値有効"), "Switch_Manual_EnableMinusValue", manual);
    manualLayout->addWidget(Switch_Manual_EnableMinusValue);
    TabControl_TriggerType->addWidget(TriggerPage({manual}));

    // 払出枚数
    auto* payoutSize = new QGroupBox(QStringLiteral("カウント払出枚数"));
    auto* payoutSizeLayout = new QFormLayout(payoutSize);
    PopupBox_PayoutCount_TriggerValue = PayoutSizeBox("PopupBox_PayoutCount_TriggerValue", payoutSize);
    payoutSizeLayout->addRow(QStringLiteral("払出枚数"), PopupBox_PayoutCount_TriggerValue);
    auto* except = new QGroupBox(QStringLiteral("カウント無効処理"));
    auto* exceptLayout = new QGridLayout(except);
    Switch_PayoutCount_ExceptBIG =
        Switch(QStringLiteral("信号種別１(BIG)出力中"), "Switch_PayoutCount_ExceptBIG", except);
    Switch_PayoutCount_ExceptREG =
        Switch(QStringLiteral("信号種別２(REG)出力中"), "Switch_PayoutCount_ExceptREG", except);
    Switch_PayoutCount_ExceptART =
        Switch(QStringLiteral("信号種別３(ART)出力中"), "Switch_PayoutCount_ExceptART", except);
    Switch_PayoutCount_ExceptOPT = Switch(QStringLiteral("信号種別OPT処理中"), "Switch_PayoutCount_ExceptOPT", except);
    exceptLayout->addWidget(Switch_PayoutCount_ExceptBIG, 0, 0);
    exceptLayout->addWidget(Switch_PayoutCount_ExceptREG, 0, 1);
    exceptLayout->addWidget(Switch_PayoutCount_ExceptART, 1, 0);
    exceptLayout->addWidget(Switch_PayoutCount_ExceptOPT, 1, 1);
    TabControl_TriggerType->addWidget(TriggerPage({payoutSize, except}));

    // 自動カウントアップ
    auto* upStart = new QGroupBox(QStringLiteral("自動カウントアップ開始"));
    auto* upStartLayout = new QFormLayout(upStart);
    PopupBox_AutoCountUp_TriggerValue = PayoutSizeBox("PopupBox_AutoCountUp_TriggerValue", upStart);
    Switch_AutoCountUp_NoReWrite =
        Switch(QStringLiteral("カウント上書きしない"), "Switch_AutoCountUp_NoReWrite", upStart);
    upStartLayout->addRow(QStringLiteral("払出枚数"),
                          Beside(PopupBox_AutoCountUp_TriggerValue, Switch_AutoCountUp_NoReWrite));
    auto* upLimit = new QGroupBox(QStringLiteral("自動カウントアップ上限"));
    auto* upLimitLayout = new QFormLayout(upLimit);
    NumberBox_AutoCountUp_MaxValue =
        NumberBox(kSubCounterLimitMin, kSubCounterLimitMax, "NumberBox_AutoCountUp_MaxValue", upLimit);
    Switch_AutoCountUp_MaxToReset =
        Switch(QStringLiteral("上限値到達時リセット"), "Switch_AutoCountUp_MaxToReset", upLimit);
    upLimitLayout->addRow(QStringLiteral("カウントアップ上限数"),
                          Beside(NumberBox_AutoCountUp_MaxValue, Switch_AutoCountUp_MaxToReset));
    TabControl_TriggerType->addWidget(TriggerPage({upStart, upLimit}));

    // 自動カウントダウン
    auto* downStart = new QGroupBox(QStringLiteral("自動カウントダウン開始"));
    auto* downStartLayout = new QFormLayout(downStart);
    PopupBox_AutoCountDown_TriggerValue = PayoutSizeBox("PopupBox_AutoCountDown_TriggerValue", downStart);
    downStartLayout->addRow(QStringLiteral("払出枚数"), PopupBox_AutoCountDown_TriggerValue);
    Switch_AutoCountDown_NoReWrite =
        Switch(QStringLiteral("カウント上書きしない"), "Switch_AutoCountDown_NoReWrite", downStart);
    Switch_AutoCountDown_CountStartInNextGame =
        Switch(QStringLiteral("次ゲームからカウント開始"), "Switch_AutoCountDown_CountStartInNextGame", downStart);
    auto* downSwitches = new QHBoxLayout;
    downSwitches->addWidget(Switch_AutoCountDown_NoReWrite);
    downSwitches->addWidget(Switch_AutoCountDown_CountStartInNextGame);
    downStartLayout->addRow(downSwitches);
    auto* downValue = new QGroupBox(QStringLiteral("カウントダウン初期値"));
    auto* downValueLayout = new QFormLayout(downValue);
    NumberBox_AutoCountDown_StartValue =
        NumberBox(kSubCounterLimitMin, kSubCounterLimitMax, "NumberBox_AutoCountDown_StartValue", downValue);
    downValueLayout->addRow(QStringLiteral("カウントダウン開始値"), NumberBox_AutoCountDown_StartValue);
    TabControl_TriggerType->addWidget(TriggerPage({downStart, downValue}));

    // カウンタ合算
    auto* sum = new QGroupBox(QStringLiteral("加算対象 (手動/払出枚数)"));
    auto* sumLayout = new QGridLayout(sum);
    for (int j = 0; j < kSubCounterCount; ++j) {
        // Each switch is named from its 1-based number, so j = 0 becomes
        // Switch_CalcTargetCounter1. Four go per grid row, so j = 5 lands at row 1, column 1.
        QCheckBox* box = Switch(QStringLiteral("サブカウンタ") + SubCounterFullWidthNumber(j + 1), "", sum);
        box->setObjectName(QStringLiteral("Switch_CalcTargetCounter%1").arg(j + 1));
        Switch_CalcTargetCounter[std::size_t(j)] = box;
        sumLayout->addWidget(box, j / 4, j % 4);
    }
    TabControl_TriggerType->addWidget(TriggerPage({sum}));

    // ポイント計算
    auto* point = new QGroupBox(QStringLiteral("計算対象 (手動/枚数払出)"));
    auto* pointLayout = new QGridLayout(point);
    pointLayout->setVerticalSpacing(2);
    pointLayout->addWidget(new QLabel(QStringLiteral("ポイント倍率"), point), 0, 1);
    pointLayout->addWidget(new QLabel(QStringLiteral("ポイント倍率"), point), 0, 3);
    for (int j = 0; j < kSubCounterCount; ++j) {
        auto* label = new QLabel(QStringLiteral("サブカウンタ") + SubCounterFullWidthNumber(j + 1), point);
        // The range is symmetric, so negative magnifications are allowed.
        QSpinBox* box = NumberBox(-kSubCounterMagnificationMax, kSubCounterMagnificationMax, "", point);
        box->setObjectName(QStringLiteral("NumberBox_CounterPointMag%1").arg(j + 1));
        Label_CounterPointMag[std::size_t(j)] = label;
        NumberBox_CounterPointMag[std::size_t(j)] = box;
        // Rows start at 1 under the headers, and each counter takes a label/box column pair. For
        // example, j = 5 goes to row 2, columns 2 and 3.
        pointLayout->addWidget(label, 1 + j % 4, (j / 4) * 2);
        pointLayout->addWidget(box, 1 + j % 4, (j / 4) * 2 + 1);
    }
    TabControl_TriggerType->addWidget(TriggerPage({point}));
    return TabControl_TriggerType;
}

void TFPSubCounter_Setting::TriggerTypeChange(int type) {
    // -1 comes from a type box with no selection and leaves the page unchanged.
    if (type < 0)
        return;
    TabControl_TriggerType->setCurrentIndex(type);
    const auto t = TSubCounterTriggerType(type);
    // The start sound applies only to automatic types. The two sum types are never stepped, so
    // their step and end sounds are hidden.
    Switch_SE_Start->setVisible(SubCounterIsAutomatic(t));
    const bool steps = t != scttCounterValueSum && t != scttPointMagSum;
    Switch_SE_ValueIncDec->setVisible(steps);
    Switch_SE_EndClear->setVisible(steps);
}

void TFPSubCounter_Setting::PayoutSizeChange(QComboBox* changed) {
    for (QComboBox* box :
         {PopupBox_PayoutCount_TriggerValue, PopupBox_AutoCountUp_TriggerValue, PopupBox_AutoCountDown_TriggerValue}) {
        if (box == changed)
            continue;
        // Blocking stops each set from calling PayoutSizeChange again for the other boxes.
        const QSignalBlocker block(box);
        box->setCurrentIndex(changed->currentIndex());
    }
}

void TFPSubCounter_Setting::SetTargetSubCounterIndex(int Index) {
    // Unlike BindToSubCounter, this first passes the index's current setting through the owner's
    // setter, then binds.
    m_owner->SetNewSubCounterSettingDetail(Index, m_owner->GetNowSubCounterSettingDetail(Index));
    BindToSubCounter(Index);
}

void TFPSubCounter_Setting::BindToSubCounter(int Index) {
    workTargetSubCounterIndex = Index;
    RefreshSettingDetail();
}

void TFPSubCounter_Setting::RefreshSettingDetail() {
    const TSubCounterSetting_NEW_v2 s = m_owner->GetNowSubCounterSettingDetail(workTargetSubCounterIndex);
    SetControlValue_Text(Edit_CounterCaption, s.CounterCaption);
    SetControlValue_Int(PopupBox_TriggerType, s.CounterTriggerType);
    SetControlValue_Int(PopupBox_RatioCalcBase, SubCounterRatioBaseEntryOf(s.CounterRatioCalcBaseType));
    // A base the list has no entry for shows none (the setters would take -1 as the first).
    if (SubCounterRatioBaseEntryOf(s.CounterRatioCalcBaseType) < 0)
        PopupBox_RatioCalcBase->setCurrentIndex(-1);
    SetControlValue_Bool(Switch_Manual_EnableMinusValue, s.Manual_EnableMinusValue);
    // Stored payout sizes are 1-based: size 3 shows as index 2.
    SetControlValue_Int(PopupBox_PayoutCount_TriggerValue, s.PayoutCount_TriggerValue - 1);
    SetControlValue_Bool(Switch_PayoutCount_ExceptBIG, s.PayoutCount_ExceptBonusMode_BIG);
    SetControlValue_Bool(Switch_PayoutCount_ExceptREG, s.PayoutCount_ExceptBonusMode_REG);
    SetControlValue_Bool(Switch_PayoutCount_ExceptART, s.PayoutCount_ExceptBonusMode_ART);
    SetControlValue_Bool(Switch_PayoutCount_ExceptOPT, s.PayoutCount_ExceptBonusMode_OPT);
    SetControlValue_Int(PopupBox_AutoCountUp_TriggerValue, s.AutoCountUp_TriggerValue - 1);
    SetControlValue_Bool(Switch_AutoCountUp_NoReWrite, s.AutoCountUp_NoReWrite);
    SetControlValue_Int(NumberBox_AutoCountUp_MaxValue, s.AutoCountUp_MaxValue);
    SetControlValue_Bool(Switch_AutoCountUp_MaxToReset, s.AutoCountUp_MaxToReset);
    SetControlValue_Int(PopupBox_AutoCountDown_TriggerValue, s.AutoCountDown_TriggerValue - 1);
    SetControlValue_Bool(Switch_AutoCountDown_NoReWrite, s.AutoCountDown_NoReWrite);
    SetControlValue_Int(NumberBox_AutoCountDown_StartValue, s.AutoCountDown_StartValue);
    SetControlValue_Bool(Switch_AutoCountDown_CountStartInNextGame, s.AutoCountDown_CountStartInNextGame);
    SetControlValue_Bool(Switch_SE_Start, s.SE_Enable_Start);
    SetControlValue_Bool(Switch_SE_ValueIncDec, s.SE_Enable_ValueIncDec);
    SetControlValue_Bool(Switch_SE_EndClear, s.SE_Enable_EndClear);
    // Only manual and payout counters can be added up; the counter itself never.
    for (int j = 0; j < kSubCounterCount; ++j) {
        const std::size_t k = std::size_t(j);
        // This reads every other counter's stored type, so sources follow the owner's current
        // settings rather than this form's controls.
        const bool source = SubCounterIsSumSource(m_owner->GetNowSubCounterSettingDetail(j).CounterTriggerType) &&
                            j != workTargetSubCounterIndex;
        // SettingFromControls reads these controls back. Applying therefore saves false and 0 for
        // every non-source counter, whatever its stored flag said.
        SetControlValue_Bool(Switch_CalcTargetCounter[k], source && s.CounterValueSum_CalcTargetCounter[k]);
        SetControlValue_Int(NumberBox_CounterPointMag[k], source ? int(s.PointMagSum_CounterPointMag[k]) : 0);
        Switch_CalcTargetCounter[k]->setEnabled(source);
        NumberBox_CounterPointMag[k]->setEnabled(source);
        Label_CounterPointMag[k]->setEnabled(source);
        const bool own = j == workTargetSubCounterIndex;
        // The edited counter's own entry is hidden, not just disabled.
        Switch_CalcTargetCounter[k]->setVisible(!own);
        NumberBox_CounterPointMag[k]->setVisible(!own);
        Label_CounterPointMag[k]->setVisible(!own);
    }
}

TSubCounterSetting_NEW_v2 TFPSubCounter_Setting::SettingFromControls() const {
    // The stored setting is used only as the ratio base when the box shows no entry.
    const TSubCounterSetting_NEW_v2 stored = m_owner->GetNowSubCounterSettingDetail(workTargetSubCounterIndex);
    TSubCounterSetting_NEW_v2 s;
    // Leading and trailing spaces are dropped: "  A " is saved as "A".
    s.CounterCaption = Edit_CounterCaption->text().trimmed();
    // A cleared type box (-1) is saved as type 0.
    s.CounterTriggerType = TSubCounterTriggerType(std::max(0, PopupBox_TriggerType->currentIndex()));
    s.CounterRatioCalcBaseType =
        SubCounterRatioBaseOfEntry(PopupBox_RatioCalcBase->currentIndex(), stored.CounterRatioCalcBaseType);
    s.Manual_EnableMinusValue = Switch_Manual_EnableMinusValue->isChecked();
    s.PayoutCount_TriggerValue = PopupBox_PayoutCount_TriggerValue->currentIndex() + 1;
    s.PayoutCount_ExceptBonusMode_BIG = Switch_PayoutCount_ExceptBIG->isChecked();
    s.PayoutCount_ExceptBonusMode_REG = Switch_PayoutCount_ExceptREG->isChecked();
    s.PayoutCount_ExceptBonusMode_ART = Switch_PayoutCount_ExceptART->isChecked();
    s.PayoutCount_ExceptBonusMode_OPT = Switch_PayoutCount_ExceptOPT->isChecked();
    s.AutoCountUp_TriggerValue = PopupBox_AutoCountUp_TriggerValue->currentIndex() + 1;
    s.AutoCountUp_NoReWrite = Switch_AutoCountUp_NoReWrite->isChecked();
    s.AutoCountUp_MaxValue = NumberBox_AutoCountUp_MaxValue->value();
    s.AutoCountUp_MaxToReset = Switch_AutoCountUp_MaxToReset->isChecked();
    s.AutoCountDown_TriggerValue = PopupBox_AutoCountDown_TriggerValue->currentIndex() + 1;
    s.AutoCountDown_NoReWrite = Switch_AutoCountDown_NoReWrite->isChecked();
    s.AutoCountDown_StartValue = NumberBox_AutoCountDown_StartValue->value();
    s.AutoCountDown_CountStartInNextGame = Switch_AutoCountDown_CountStartInNextGame->isChecked();
    for (int j = 0; j < kSubCounterCount; ++j) {
        const std::size_t k = std::size_t(j);
        const bool own = j == workTargetSubCounterIndex;
        // The counter's own entry is always saved as false and 0, whatever the hidden controls
        // hold.
        s.CounterValueSum_CalcTargetCounter[k] = !own && Switch_CalcTargetCounter[k]->isChecked();
        s.PointMagSum_CounterPointMag[k] = own ? 0 : NumberBox_CounterPointMag[k]->value();
    }
    s.SE_Enable_Start = Switch_SE_Start->isChecked();
    s.SE_Enable_ValueIncDec = Switch_SE_ValueIncDec->isChecked();
    s.SE_Enable_EndClear = Switch_SE_EndClear->isChecked();
    return s;
}

void TFPSubCounter_Setting::Button_SettingWriteClick() {
    // The setting is stored before the owner's check and sum recalculation run on it. The log uses
    // the 1-based number, so index 2 logs "サブカウンタ3の設定を変更しました。".
    m_owner->SetNewSubCounterSettingDetail(workTargetSubCounterIndex, SettingFromControls());
    m_owner->SettingConsistencyCheck();
    m_owner->CalcSubCounterSums();
    m_owner->AddSubCounterActionLog(QStringLiteral("サブカウンタ") + QString::number(workTargetSubCounterIndex + 1) +
                                    QStringLiteral("の設定を変更しました。"));
}
