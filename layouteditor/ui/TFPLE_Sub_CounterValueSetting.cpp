/*
 * Builds and runs the property page for a counter's number. It adds three things to the shared
 * counter setting page: a base-digit choice for the area calculator, a suffix text and an effect
 * group. Each control change goes straight to the bound counter, and each handler connected here
 * does nothing until a counter is bound. SetTargetCounter binds a counter, shows its state rows,
 * reads every setting into the controls and opens the page. The effect's type and direction live
 * in the counter as one code, type times 100 plus direction, which is split on reading and rebuilt
 * on each change.
 */
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/TTaggedImage.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/ui/TForm_SegImageSelect.h"
#include "mainwindow/ui/TFPCounter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Control names and captions handed to the shared base page. Aggregate initialisation matches them
// to TCounterPageNames' fields by position, so reordering the entries gives controls the wrong
// names.
const TCounterPageNames kNames{
    "Switch_ShowCounterValue",
    "カウンタ数値を表示する",
    "NumberBox_CounterValue_PosX",
    "NumberBox_CounterValue_PosY",
    "NumberBox_CounterValue_AreaWidth",
    "NumberBox_CounterValue_AreaHeight",
    "Switch_CounterValue_UseShadowEffect",
    "ColorButton_Counter_BGColor",
    "ComboTrackBar_CounterValue_RotateAngle",
    "PopupBox_CounterValue_RotateAngleBasePoint",
    "PopupBox_CounterValue_FrameBoxLine_Thickness",
    "外枠線太さ",
    "ColorButton_CounterValue_FrameBoxLine_LineColor",
    "外枠線色",
    "PopupBox_CounterValue_ValueType",
    "TabControl_CounterValue_ValueType",
    "PopupBox_CounterValue_FontHorz",
    "PopupBox_CounterValue_FontVert",
    "PopupBox_CounterValue_Font_TextDrawMargin",
    "PopupBox_CounterValue_Font_TextBorder_Thickness",
    "Label_CounterValue_FontName_Value",
    "Label_CounterValue_FontSize_Value",
    "Button_CounterValue_FontSelect",
    "ColorButton_CounterValue_Color_",
    "Layout_CounterValue_Color_",
};

// Entries for the base-digit popup: index 0 is one digit, up to index 6 for seven. Each uses a
// full-width digit, since u'０' + i steps through the full-width digits.
QStringList DigitTexts() {
    QStringList texts;
    for (int i = 1; i <= 7; ++i)
        texts << QString(QChar(u'０' + i)) + QStringLiteral("桁");
    return texts;
}
} // namespace

// The base builds the shared controls first. BuildValueControls then places this page's own
// controls inside them, so it needs the base's calculator grid, text tab and setting area to exist
// already.
TFPLE_Sub_CounterValueSetting::TFPLE_Sub_CounterValueSetting(QWidget* parent)
    : TFPLE_Sub_CounterSettingBase(QStringLiteral("カウンタ数値"), kNames, parent) {
    BuildValueControls();

    // Publishes the base's controls under this page's control names. The five previews follow the
    // image states in the order normal, bonus always-on, blink on, blink off, payout check.
    Switch_ShowCounterValue = m_show;
    NumberBox_CounterValue_PosX = m_posX;
    NumberBox_CounterValue_PosY = m_posY;
    NumberBox_CounterValue_AreaWidth = m_width;
    NumberBox_CounterValue_AreaHeight = m_height;
    Switch_CounterValue_UseShadowEffect = m_shadow;
    ColorButton_Counter_BGColor = m_backGroundColor;
    ComboTrackBar_CounterValue_RotateAngle = m_rotateAngle;
    PopupBox_CounterValue_RotateAngleBasePoint = m_rotateBasePoint;
    PopupBox_CounterValue_FrameBoxLine_Thickness = m_lineThickness;
    ColorButton_CounterValue_FrameBoxLine_LineColor = m_lineColor;
    PopupBox_CounterValue_ValueType = m_valueType;
    NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth = m_digitWidth;
    NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight = m_digitHeight;
    Button_ImageTypeProperty_CalcAreaSize = m_calcBySize;
    Button_ImageTypeProperty_CalcAreaSize_BaseOriginal = m_calcByStrip;
    Image_CounterImage_Normal = m_previews[0];
    Image_CounterImage_Bonus_AlwaysOn = m_previews[1];
    Image_CounterImage_Bonus_Blink_On = m_previews[2];
    Image_CounterImage_Bonus_Blink_Off = m_previews[3];
    Image_CounterImage_Bonus_PayoutCheck = m_previews[4];
    PopupBox_CounterValue_FontHorz = m_fontHorz;
    PopupBox_CounterValue_FontVert = m_fontVert;
    PopupBox_CounterValue_Font_TextDrawMargin = m_margin;
    PopupBox_CounterValue_Font_TextBorder_Thickness = m_border;
    Label_CounterValue_FontName_Value = m_fontName;
    Label_CounterValue_FontSize_Value = m_fontSize;
    Button_CounterValue_FontSelect = m_fontSelect;
}

void TFPLE_Sub_CounterValueSetting::BuildValueControls() {
    // The base digits lead the area calculator's row.
    QWidget* calc = m_digitWidth->parentWidget();
    PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits =
        NewPopupBox(calc, QStringLiteral("PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits"), DigitTexts());
    // Index 2 selects three digits by default.
    PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits->setCurrentIndex(2);
    m_calcGrid->addWidget(NewLabel(calc, QStringLiteral("表示基準桁数")), 0, 0);
    m_calcGrid->addWidget(PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits, 0, 1);

    QGridLayout* grid = nullptr;
    QGroupBox* suffix = NewGroup(m_textTab, QStringLiteral("後方追加文字"), &grid);
    Edit_CounterValue_Font_AdditionalText =
        NewEdit(suffix, QStringLiteral("Edit_CounterValue_Font_AdditionalText"), QStringLiteral("追加無し"));
    // The suffix the counter draws after its number is limited to 16 characters.
    Edit_CounterValue_Font_AdditionalText->setMaxLength(16);
    grid->addWidget(Edit_CounterValue_Font_AdditionalText, 0, 0);
    grid->setColumnStretch(1, 1);
    // Assumes the text tab's layout is a vertical box layout.
    static_cast<QVBoxLayout*>(m_textTab->layout())->addWidget(suffix);

    QGroupBox* effect = NewGroup(Rectangle_SettingBase, QStringLiteral("エフェクト"), &grid);
    PopupBox_CounterEffect_EffectType =
        NewPopupBox(effect, QStringLiteral("PopupBox_CounterEffect_EffectType"), CounterEffectTypeTexts());
    // Starts with the directions for effect type 0, the type popup's initial entry.
    // EffectTypeChanged refills this list whenever the type changes.
    PopupBox_CounterEffect_EffectDirection =
        NewPopupBox(effect, QStringLiteral("PopupBox_CounterEffect_EffectDirection"), CounterEffectDirectionTexts(0));
    PopupBox_CounterEffect_EffectDuration =
        NewPopupBox(effect, QStringLiteral("PopupBox_CounterEffect_EffectDuration"), CounterEffectDurationTexts());
    // The duration popup's index maps to seconds through CounterEffectDurationSeconds.
    PopupBox_CounterEffect_EffectDuration->setCurrentIndex(2);
    Switch_CounterEffect_EffectOnlyBlinkOn = NewSwitch(effect, QStringLiteral("Switch_CounterEffect_EffectOnlyBlinkOn"),
                                                       QStringLiteral("点滅(ON時)にエフェクトを繰り返す"));
    Switch_CounterEffect_EffectNoResetStartPos = NewSwitch(
        effect, QStringLiteral("Switch_CounterEffect_EffectNoResetStartPos"), QStringLiteral("動作中位置初期化しない"));
    Button_CounterEffect_ExecuteTest =
        NewButton(effect, QStringLiteral("Button_CounterEffect_ExecuteTest"), QStringLiteral("テスト"));
    grid->addWidget(NewLabel(effect, QStringLiteral("エフェクトタイプ")), 0, 0);
    grid->addWidget(PopupBox_CounterEffect_EffectType, 0, 1);
    grid->addWidget(NewLabel(effect, QStringLiteral("方向")), 0, 2);
    grid->addWidget(PopupBox_CounterEffect_EffectDirection, 0, 3);
    grid->addWidget(NewLabel(effect, QStringLiteral("作用時間")), 1, 0);
    grid->addWidget(PopupBox_CounterEffect_EffectDuration, 1, 1);
    grid->addWidget(Button_CounterEffect_ExecuteTest, 1, 3);
    grid->addWidget(Switch_CounterEffect_EffectOnlyBlinkOn, 2, 0, 1, 4);
    grid->addWidget(Switch_CounterEffect_EffectNoResetStartPos, 3, 0, 1, 4);
    grid->setColumnStretch(4, 1);
    settingLayout()->addWidget(effect);

    connect(PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits, &QComboBox::currentIndexChanged, this,
            [this](int index) {
                // Qt reports index -1 when a popup is emptied, so this guard keeps a zero digit
                // count out of the counter. Index 2 sets 3 digits.
                if (m_counter && index >= 0)
                    m_counter->SetCounterBaseDigits(index + 1);
            });
    // Sends the suffix on every keystroke, not only when editing ends.
    connect(Edit_CounterValue_Font_AdditionalText, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_counter)
            m_counter->SetCounterTextAdditionalText(text);
    });
    connect(PopupBox_CounterEffect_EffectType, &QComboBox::currentIndexChanged, this,
            &TFPLE_Sub_CounterValueSetting::EffectTypeChanged);
    connect(PopupBox_CounterEffect_EffectDirection, &QComboBox::currentIndexChanged, this,
            &TFPLE_Sub_CounterValueSetting::SetCounterEffectTypeToCounter);
    connect(PopupBox_CounterEffect_EffectDuration, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_counter && index >= 0)
            m_counter->SetCounterEffectDuration(CounterEffectDurationSeconds(index));
    });
    connect(Switch_CounterEffect_EffectOnlyBlinkOn, &QCheckBox::toggled, this, [this](bool on) {
        if (m_counter)
            m_counter->SetCounterEffectOnlyBlonkOn(on);
    });
    connect(Switch_CounterEffect_EffectNoResetStartPos, &QCheckBox::toggled, this, [this](bool on) {
        if (m_counter)
            m_counter->SetCounterEffectNoResetStartPos(on);
    });
    connect(Button_CounterEffect_ExecuteTest, &QPushButton::clicked, this, [this] {
        if (m_counter)
            m_counter->CounterEffectAnimationStart_Test();
    });
}

void TFPLE_Sub_CounterValueSetting::SetTargetCounter(TFPCounter* TargetCounter, TCounterGroupType CounterGroupType,
                                                     const QString& HintMessage) {
    // A null counter leaves the page and its previous binding unchanged.
    if (!TargetCounter)
        return;
    StoreCounter(TargetCounter);
    // The hold object stays alive until this method returns, so it spans all the reading and
    // attaching below.
    const TBindDrawHold hold(TargetCounter);
    const std::array<TCounterStateRow, 4> rows = CounterStateRows(CounterGroupType);
    // The four state rows are shown as rows 1 to 4. Which rows are visible and their captions
    // depend on the counter group type.
    for (int i = 0; i < 4; ++i)
        ShowStateRow(i + 1, rows[size_t(i)].visible, rows[size_t(i)].imageCaption, rows[size_t(i)].colorCaption);
    // Sets the counter's group type before its settings are read back into the controls.
    TargetCounter->SetCounterGroupType(CounterGroupType);
    GetCounterValueSettingFromCounter();
    AttachCounter(TargetCounter, HintMessage);
    SetOpen(true);
}

void TFPLE_Sub_CounterValueSetting::GetCounterValueSettingFromCounter() {
    if (!m_counter)
        return;
    ShowCounterImagePreviews();
    GetCounterFontSettingFromCounter();
    ReadPlacementFromCounter();
    ReadValueTypeFromCounter();
    // Splits the stored effect into its two popups. For example, code 203 selects type 2 and
    // direction 3.
    const int code = CounterEffectCode(m_counter->Settings().workCounterEffectType);
    SetControlValue_Int(PopupBox_CounterEffect_EffectType, code / 100);
    SetControlValue_Int(PopupBox_CounterEffect_EffectDirection, code % 100);
    SetControlValue_Int(PopupBox_CounterEffect_EffectDuration,
                        CounterEffectDurationIndex(m_counter->Settings().workCounterEffectDuration));
    SetControlValue_Bool(Switch_CounterEffect_EffectOnlyBlinkOn, m_counter->Settings().workCounterEffectOnlyBlinkOn);
    SetControlValue_Bool(Switch_CounterEffect_EffectNoResetStartPos,
                         m_counter->Settings().workCounterEffectNoResetStartPos);
}

// The direction list depends on the type, so it is refilled and reset to its first entry. Signals
// stay blocked meanwhile, so the direction popup's own handler cannot send a half-updated pair.
// The counter is then updated once with the new type and direction 0.
void TFPLE_Sub_CounterValueSetting::EffectTypeChanged(int index) {
    if (!m_counter)
        return;
    {
        const QSignalBlocker quiet(PopupBox_CounterEffect_EffectDirection);
        SetPopupEntries(PopupBox_CounterEffect_EffectDirection, CounterEffectDirectionTexts(index));
        PopupBox_CounterEffect_EffectDirection->setCurrentIndex(0);
    }
    SetCounterEffectTypeToCounter();
}

void TFPLE_Sub_CounterValueSetting::SetCounterEffectTypeToCounter() {
    if (!m_counter)
        return;
    // Rebuilds the code from the two popups. For example, type 1 with direction 2 gives 102. The
    // counter changes only when CounterEffectOfCode accepts the code, so a pair with no matching
    // effect is ignored.
    const int code = PopupBox_CounterEffect_EffectType->currentIndex() * 100 +
                     PopupBox_CounterEffect_EffectDirection->currentIndex();
    if (const std::optional<TCounterEffectType> type = CounterEffectOfCode(code))
        m_counter->SetCounterEffectType(*type);
}

int TFPLE_Sub_CounterValueSetting::PreviewIndex(int state, int index) const {
    // Looks up the state's entry in CounterValueStateFallbacks, so state must be a valid index
    // into that table.
    return CounterValuePreviewIndex(index, CounterValueStateFallbacks[size_t(state)]);
}

int TFPLE_Sub_CounterValueSetting::PushIndex(int state, int tag) const {
    return CounterValuePushIndex(tag, CounterValueStateFallbacks[size_t(state)]);
}

void TFPLE_Sub_CounterValueSetting::BeforeCounterImagePreviews() {
    // The counter holds a digit count starting at 1 and the popup an index starting at 0. This
    // line dereferences m_counter without a check, so it must only run while a counter is bound.
    SetControlValue_Int(PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits, m_counter->CounterBaseDigits() - 1);
}

void TFPLE_Sub_CounterValueSetting::OpenImagePicker(int state) {
    TForm_SegImageSelect* picker = Form_SegImageSelect();
    picker->SettargetCounter(m_counter);
    // The page's state number is used directly as the counter image type, so the two numberings
    // have to match.
    picker->SettargetCounterImageType(TCounterImageType(state));
    picker->ImageSelectShow(Preview(state));
}

int TFPLE_Sub_CounterValueSetting::CalcAreaCells() const {
    // The digit count the area calculator works from, for example 3 when the third entry is
    // chosen.
    return PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits->currentIndex() + 1;
}
