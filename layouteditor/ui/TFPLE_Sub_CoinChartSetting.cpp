/*
 * Builds the settings page for one coin chart item and keeps it in step with that chart in both
 * directions. The constructor lays out the controls and wires each one to a setter on whichever
 * chart is bound. It reaches the chart through a QPointer that goes null if the chart is
 * destroyed, so the handlers here check for a bound chart first. SetTargetCoinChart copies the
 * chart's present state into the controls, registers this page as the chart's settings frame and
 * opens the page. The chart then calls back through the view-owner and font methods. The font
 * dialog and the layout-file font both end up in the chart's axis font.
 */
#include "layouteditor/ui/TFPLE_Sub_CoinChartSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_FontSelect.h"
#include "core/ui/WidgetHelpers.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/LayoutItemFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {
// Text the font name and size labels show until a chart is bound and its axis font is shown.
const QString kNoFont = QStringLiteral("---------------");
// Indexed like kPageLines. The words finish the per-line object names, so index 1 gives
// ColorButton_CoinChart_CoinsLineColor_BIG, and the captions label the rows.
const char* const kLineWords[6] = {"Normal", "BIG", "REG", "ART", "OPT", "Expectation"};
const char16_t* const kLineCaptions[6] = {u"差枚数", u"BIG", u"REG", u"ART/AT", u"オプション", u"期待値"};
// Set before the stored size: below both boxes' minimums.
constexpr int kSizeThroughMinimum = 10;
} // namespace

TFPLE_Sub_CoinChartSetting::TFPLE_Sub_CoinChartSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("差枚数グラフ設定"), parent) {
    QWidget* area = Rectangle_SettingBase;
    Switch_ShowCoinChart =
        NewSwitch(area, QStringLiteral("Switch_ShowCoinChart"), QStringLiteral("差枚数グラフを表示する"));
    Switch_ShowCoinChart->setChecked(true);
    settingLayout()->addWidget(Switch_ShowCoinChart);

    // Place and area.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    QGridLayout* posGrid = nullptr;
    QGroupBox* posGroup = NewGroup(area, QStringLiteral("表示位置"), &posGrid);
    // The position boxes start at 750 and 550. The width and height boxes below start at the same
    // two numbers.
    NumberBox_CoinChart_PosX = NewNumberBox(posGroup, QStringLiteral("NumberBox_CoinChart_PosX"), -1920, 1920, 750);
    NumberBox_CoinChart_PosY = NewNumberBox(posGroup, QStringLiteral("NumberBox_CoinChart_PosY"), -1200, 1200, 550);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("左から")), 0, 0);
    posGrid->addWidget(NumberBox_CoinChart_PosX, 0, 1);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("上から")), 1, 0);
    posGrid->addWidget(NumberBox_CoinChart_PosY, 1, 1);
    top->addWidget(posGroup);
    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    // Height may go down to 50 and width down to 70; these are the minimums that the
    // kSizeThroughMinimum step falls below.
    NumberBox_CoinChart_AreaHeight =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_CoinChart_AreaHeight"), 50, 1200, 550);
    NumberBox_CoinChart_AreaWidth =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_CoinChart_AreaWidth"), 70, 1920, 750);
    ColorButton_CoinChart_Chart_BGColor =
        NewColorButton(areaGroup, QStringLiteral("ColorButton_CoinChart_Chart_BGColor"));
    Switch_CoinChart_UseShadowEffect =
        NewSwitch(areaGroup, QStringLiteral("Switch_CoinChart_UseShadowEffect"), QStringLiteral("影を付ける"));
    Switch_CoinChart_UseShadowEffect->setChecked(true);
    Switch_CoinChart_UseFrameBoxLine =
        NewSwitch(areaGroup, QStringLiteral("Switch_CoinChart_UseFrameBoxLine"), QStringLiteral("枠を表示する"));
    Switch_CoinChart_UseFrameBoxLine->setChecked(true);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("幅")), 0, 0);
    areaGrid->addWidget(NumberBox_CoinChart_AreaWidth, 0, 1);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("高さ")), 0, 2);
    areaGrid->addWidget(NumberBox_CoinChart_AreaHeight, 0, 3);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("背景色")), 1, 0);
    areaGrid->addWidget(ColorButton_CoinChart_Chart_BGColor, 1, 1);
    areaGrid->addWidget(Switch_CoinChart_UseShadowEffect, 2, 0, 1, 2);
    areaGrid->addWidget(Switch_CoinChart_UseFrameBoxLine, 2, 2, 1, 2);
    // The empty fifth column takes the spare width, so the controls in columns 0 to 3 keep their
    // natural size.
    areaGrid->setColumnStretch(4, 1);
    top->addWidget(areaGroup, 1);
    settingLayout()->addLayout(top);

    // Colours: the chart's own, the gradient behind it, and the lines.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    auto* leftColumn = new QVBoxLayout;
    QGridLayout* basicGrid = nullptr;
    QGroupBox* basicGroup = NewGroup(area, QStringLiteral("差枚数グラフ色設定（基本設定）"), &basicGrid);
    ColorButton_CoinChart_Chart_LabelColor =
        NewColorButton(basicGroup, QStringLiteral("ColorButton_CoinChart_Chart_LabelColor"));
    ColorButton_CoinChart_Chart_AxisColor =
        NewColorButton(basicGroup, QStringLiteral("ColorButton_CoinChart_Chart_AxisColor"));
    ColorButton_CoinChart_Chart_GridLineColor =
        NewColorButton(basicGroup, QStringLiteral("ColorButton_CoinChart_Chart_GridLineColor"));
    basicGrid->addWidget(NewLabel(basicGroup, QStringLiteral("文字色")), 0, 0);
    basicGrid->addWidget(ColorButton_CoinChart_Chart_LabelColor, 0, 1);
    basicGrid->addWidget(NewLabel(basicGroup, QStringLiteral("縦横軸色")), 1, 0);
    basicGrid->addWidget(ColorButton_CoinChart_Chart_AxisColor, 1, 1);
    basicGrid->addWidget(NewLabel(basicGroup, QStringLiteral("補助線色")), 2, 0);
    basicGrid->addWidget(ColorButton_CoinChart_Chart_GridLineColor, 2, 1);
    basicGrid->setColumnStretch(2, 1);
    leftColumn->addWidget(basicGroup);
    QGridLayout* gradientGrid = nullptr;
    QGroupBox* gradientGroup = NewGroup(area, QStringLiteral("グラデーション背景"), &gradientGrid);
    Switch_CoinChart_UseHighLowColorBG = NewSwitch(gradientGroup, QStringLiteral("Switch_CoinChart_UseHighLowColorBG"),
                                                   QStringLiteral("グラデーション背景を表示する"));
    Switch_CoinChart_UseHighLowColorBG->setChecked(true);
    ColorButton_CoinChart_HighLowColorBG_ColorHigh =
        NewColorButton(gradientGroup, QStringLiteral("ColorButton_CoinChart_HighLowColorBG_ColorHigh"));
    ColorButton_CoinChart_HighLowColorBG_ColorZero =
        NewColorButton(gradientGroup, QStringLiteral("ColorButton_CoinChart_HighLowColorBG_ColorZero"));
    ColorButton_CoinChart_HighLowColorBG_ColorLow =
        NewColorButton(gradientGroup, QStringLiteral("ColorButton_CoinChart_HighLowColorBG_ColorLow"));
    // Opacity is entered as a percentage from 0 to 100 and starts at 0; its handler divides it by
    // 100.
    NumberBox_CoinChart_HighLowColorBG_Opacity =
        NewNumberBox(gradientGroup, QStringLiteral("NumberBox_CoinChart_HighLowColorBG_Opacity"), 0, 100, 0);
    gradientGrid->addWidget(Switch_CoinChart_UseHighLowColorBG, 0, 0, 1, 3);
    gradientGrid->addWidget(NewLabel(gradientGroup, QStringLiteral("プラス域")), 1, 0);
    gradientGrid->addWidget(ColorButton_CoinChart_HighLowColorBG_ColorHigh, 1, 1);
    gradientGrid->addWidget(NewLabel(gradientGroup, QStringLiteral("ゼロ")), 2, 0);
    gradientGrid->addWidget(ColorButton_CoinChart_HighLowColorBG_ColorZero, 2, 1);
    gradientGrid->addWidget(NewLabel(gradientGroup, QStringLiteral("マイナス域")), 3, 0);
    gradientGrid->addWidget(ColorButton_CoinChart_HighLowColorBG_ColorLow, 3, 1);
    gradientGrid->addWidget(NewLabel(gradientGroup, QStringLiteral("不透明度")), 4, 0);
    gradientGrid->addWidget(NumberBox_CoinChart_HighLowColorBG_Opacity, 4, 1);
    gradientGrid->setColumnStretch(2, 1);
    leftColumn->addWidget(gradientGroup);
    middle->addLayout(leftColumn);

    auto* rightColumn = new QVBoxLayout;
    QGridLayout* linesGrid = nullptr;
    QGroupBox* linesGroup = NewGroup(area, QStringLiteral("差枚数グラフ色設定（状態別）"), &linesGrid);
    // The width popups list 1 to 4 in order, so a popup index is always the width minus one. Both
    // the width handler and SetTargetCoinChart rely on this.
    const QStringList widths = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    // One row per chart line, in kPageLines order, each with a colour button and a width popup.
    for (int i = 0; i < 6; ++i) {
        const QString word = QString::fromLatin1(kLineWords[i]);
        ColorButton_CoinChart_CoinsLineColor[size_t(i)] =
            NewColorButton(linesGroup, QStringLiteral("ColorButton_CoinChart_CoinsLineColor_") + word);
        PopupBox_CoinChart_CoinsLineWidth[size_t(i)] =
            NewPopupBox(linesGroup, QStringLiteral("PopupBox_CoinChart_CoinsLineWidth_") + word, widths);
        linesGrid->addWidget(NewLabel(linesGroup, QString::fromUtf16(kLineCaptions[i])), i, 0);
        linesGrid->addWidget(ColorButton_CoinChart_CoinsLineColor[size_t(i)], i, 1);
        linesGrid->addWidget(NewLabel(linesGroup, QStringLiteral("線幅")), i, 2);
        linesGrid->addWidget(PopupBox_CoinChart_CoinsLineWidth[size_t(i)], i, 3);
    }
    linesGrid->setColumnStretch(4, 1);
    rightColumn->addWidget(linesGroup);

    QGridLayout* fontGrid = nullptr;
    QGroupBox* fontGroup = NewGroup(area, QStringLiteral("表示フォント"), &fontGrid);
    Label_CoinChart_FontName_Value = NewLabel(fontGroup, kNoFont, QStringLiteral("Label_CoinChart_FontName_Value"));
    // Plain text, so a font family name is shown as it stands and never read as rich text.
    Label_CoinChart_FontName_Value->setTextFormat(Qt::PlainText);
    Label_CoinChart_FontSize_Value = NewLabel(fontGroup, kNoFont, QStringLiteral("Label_CoinChart_FontSize_Value"));
    Label_CoinChart_FontSize_Value->setTextFormat(Qt::PlainText);
    Button_CoinChart_FontSelect =
        NewButton(fontGroup, QStringLiteral("Button_CoinChart_FontSelect"), QStringLiteral("フォント選択"));
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("フォント名：")), 0, 0);
    fontGrid->addWidget(Label_CoinChart_FontName_Value, 0, 1);
    fontGrid->addWidget(NewLabel(fontGroup, QStringLiteral("サイズ：")), 1, 0);
    fontGrid->addWidget(Label_CoinChart_FontSize_Value, 1, 1);
    fontGrid->addWidget(Button_CoinChart_FontSelect, 2, 0, 1, 2, Qt::AlignLeft);
    fontGrid->setColumnStretch(1, 1);
    rightColumn->addWidget(fontGroup);
    middle->addLayout(rightColumn, 1);
    settingLayout()->addLayout(middle);

    // The three view choices, which the chart's own menu also makes.
    QGridLayout* viewGrid = nullptr;
    QGroupBox* viewGroup = NewGroup(area, QStringLiteral("表示項目設定"), &viewGrid);
    PopupBox_CoinChart_DataView_ViewGamesRange =
        NewPopupBox(viewGroup, QStringLiteral("PopupBox_CoinChart_DataView_ViewGamesRange"),
                    {QStringLiteral("全範囲"), QStringLiteral("2000回転"), QStringLiteral("3000回転"),
                     QStringLiteral("5000回転"), QStringLiteral("10000回転")});
    PopupBox_CoinChart_DataView_ViewCoinsRange =
        NewPopupBox(viewGroup, QStringLiteral("PopupBox_CoinChart_DataView_ViewCoinsRange"),
                    {QStringLiteral("標準(全範囲0センター)"), QStringLiteral("最大最小(全範囲)")});
    PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine = NewPopupBox(
        viewGroup, QStringLiteral("PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine"),
        {QStringLiteral("期待値非表示"), QStringLiteral("設定１"), QStringLiteral("設定２"), QStringLiteral("設定３"),
         QStringLiteral("設定４"), QStringLiteral("設定５"), QStringLiteral("設定６")});
    viewGrid->addWidget(NewLabel(viewGroup, QStringLiteral("表示範囲(累計スタート数)")), 0, 0);
    viewGrid->addWidget(PopupBox_CoinChart_DataView_ViewGamesRange, 0, 1);
    viewGrid->addWidget(NewLabel(viewGroup, QStringLiteral("差枚数表示方法")), 1, 0);
    viewGrid->addWidget(PopupBox_CoinChart_DataView_ViewCoinsRange, 1, 1);
    viewGrid->addWidget(NewLabel(viewGroup, QStringLiteral("差枚期待値")), 2, 0);
    viewGrid->addWidget(PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine, 2, 1);
    viewGrid->setColumnStretch(2, 1);
    settingLayout()->addWidget(viewGroup);

    // With no chart bound, or after the chart is destroyed and the QPointer has gone null, a
    // change here only moves the control.
    connect(Switch_ShowCoinChart, &QCheckBox::toggled, this, [this](bool on) {
        if (workCoinChart)
            workCoinChart->setVisible(on);
    });
    // Both position boxes share one slot, and that slot reads both boxes each time.
    connect(NumberBox_CoinChart_PosX, &QSpinBox::valueChanged, this, &TFPLE_Sub_CoinChartSetting::PositionChange);
    connect(NumberBox_CoinChart_PosY, &QSpinBox::valueChanged, this, &TFPLE_Sub_CoinChartSetting::PositionChange);
    connect(NumberBox_CoinChart_AreaHeight, &QSpinBox::valueChanged, this, [this](int value) {
        if (!workCoinChart)
            return;
        workCoinChart->SetFrameHeight(value);
        // Moves and resizes call ReselectLayoutItem after changing the chart; colour, switch and
        // font changes do not.
        ReselectLayoutItem();
    });
    connect(NumberBox_CoinChart_AreaWidth, &QSpinBox::valueChanged, this, [this](int value) {
        if (!workCoinChart)
            return;
        workCoinChart->SetFrameWidth(value);
        ReselectLayoutItem();
    });
    connect(Switch_CoinChart_UseShadowEffect, &QCheckBox::toggled, this, [this](bool on) {
        if (workCoinChart)
            workCoinChart->SetUseShadowEffect(on);
    });
    connect(Switch_CoinChart_UseFrameBoxLine, &QCheckBox::toggled, this, [this](bool on) {
        if (workCoinChart)
            workCoinChart->SetFrameBoxLineThickness(on ? 1 : 0);
    });
    // Each colour button and what it sets in the chart.
    using SetColor = void (TFPCoinChart::*)(TAlphaColor);
    const struct {
        TColorButton* button;
        SetColor set;
    } colours[] = {
        {ColorButton_CoinChart_Chart_BGColor, &TFPCoinChart::SetChartBGColor},
        {ColorButton_CoinChart_Chart_LabelColor, &TFPCoinChart::SetChartLabelColor},
        {ColorButton_CoinChart_Chart_AxisColor, &TFPCoinChart::SetChartAxisColor},
        {ColorButton_CoinChart_Chart_GridLineColor, &TFPCoinChart::SetChartGridLineColor},
        {ColorButton_CoinChart_HighLowColorBG_ColorHigh, &TFPCoinChart::SetHighLowColorBG_ColorHigh},
        {ColorButton_CoinChart_HighLowColorBG_ColorZero, &TFPCoinChart::SetHighLowColorBG_ColorZero},
        {ColorButton_CoinChart_HighLowColorBG_ColorLow, &TFPCoinChart::SetHighLowColorBG_ColorLow},
    };
    for (const auto& c : colours)
        connect(c.button, &TColorButton::colorChanged, this, [this, set = c.set](TAlphaColor color) {
            if (workCoinChart)
                (workCoinChart->*set)(color);
        });
    for (int i = 0; i < 6; ++i) {
        // The line is copied into both lambdas, so row i always drives kPageLines[i]; row 3, for
        // example, drives cclBonus_ART.
        const TCoinChartLine line = kPageLines[i];
        connect(ColorButton_CoinChart_CoinsLineColor[size_t(i)], &TColorButton::colorChanged, this,
                [this, line](TAlphaColor color) {
                    if (workCoinChart)
                        workCoinChart->SetCoinsLineColor(line, color);
                });
        connect(PopupBox_CoinChart_CoinsLineWidth[size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, line](int index) {
                    if (workCoinChart)
                        workCoinChart->SetChartLineWidth(line, index + 1);
                });
    }
    connect(Switch_CoinChart_UseHighLowColorBG, &QCheckBox::toggled, this, [this](bool on) {
        if (workCoinChart)
            workCoinChart->SetUseHighLowColorBG(on);
    });
    connect(NumberBox_CoinChart_HighLowColorBG_Opacity, &QSpinBox::valueChanged, this, [this](int value) {
        if (workCoinChart)
            workCoinChart->SetHighLowColorBG_Opacity(value / 100.0);
    });
    connect(Button_CoinChart_FontSelect, &QPushButton::clicked, this,
            &TFPLE_Sub_CoinChartSetting::Button_CoinChart_FontSelectClick);
    // Passes a getter rather than the pointer, so the view popups act on whichever chart is bound
    // at the time they change, or on none.
    ConnectCoinChartViewPopups(
        this, [this] { return workCoinChart.data(); }, PopupBox_CoinChart_DataView_ViewGamesRange,
        PopupBox_CoinChart_DataView_ViewCoinsRange, PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine);
    // The open/close button is hidden and the page starts closed; binding a chart opens it.
    SpeedButton_OpenClose->hide();
    SetOpen(false);
}

// Clears the chart's back-pointer only if the chart still exists and still names this page. A
// chart that was bound to another page in the meantime keeps that link.
TFPLE_Sub_CoinChartSetting::~TFPLE_Sub_CoinChartSetting() {
    if (workCoinChart && workCoinChart->SynchronizeLayoutSettingFrame == this)
        workCoinChart->SynchronizeLayoutSettingFrame = nullptr;
}

TFPCoinChart* TFPLE_Sub_CoinChartSetting::NowTargetCoinChart() const { return workCoinChart; }

void TFPLE_Sub_CoinChartSetting::SetTargetCoinChart(TFPCoinChart* TargetCoinChart) {
    // Assigned before the null check, so passing null unbinds the page while the controls keep
    // their last values.
    workCoinChart = TargetCoinChart;
    if (!workCoinChart)
        return;
    TFPCoinChart* chart = workCoinChart;
    SetControlValue_Bool(Switch_ShowCoinChart, chart->isVisible());
    // Each box's handler moves or sizes the chart by both boxes: take the chart's place first.
    const QPointF pos = chart->pos();
    // The size is also read before any box is set, because the width and height handlers resize
    // the chart as each box changes.
    const QSizeF size = chart->Size();
    SetControlValue_Float(NumberBox_CoinChart_PosX, float(pos.x()));
    SetControlValue_Float(NumberBox_CoinChart_PosY, float(pos.y()));
    SetControlValue_Float(NumberBox_CoinChart_AreaWidth, float(size.width()));
    SetControlValue_Float(NumberBox_CoinChart_AreaHeight, float(size.height()));
    SetControlValue_Color(ColorButton_CoinChart_Chart_BGColor, chart->ChartBGColor());
    const QFont font = chart->ChartAxisFont();
    // The name label shows ShownFontName of the family and the size label shows ItemFontSizeText
    // of the whole font. ChartAxisFontChanged keeps both labels current afterwards.
    Label_CoinChart_FontName_Value->setText(ShownFontName(font.family()));
    Label_CoinChart_FontSize_Value->setText(ItemFontSizeText(font));
    SetControlValue_Color(ColorButton_CoinChart_Chart_LabelColor, chart->ChartLabelColor());
    SetControlValue_Color(ColorButton_CoinChart_Chart_AxisColor, chart->ChartAxisColor());
    SetControlValue_Color(ColorButton_CoinChart_Chart_GridLineColor, chart->ChartGridLineColor());
    SetControlValue_Bool(Switch_CoinChart_UseHighLowColorBG, chart->UseHighLowColorBG());
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorHigh, chart->HighLowColorBG_ColorHigh());
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorZero, chart->HighLowColorBG_ColorZero());
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorLow, chart->HighLowColorBG_ColorLow());
    for (int i = 0; i < 6; ++i)
        SetControlValue_Color(ColorButton_CoinChart_CoinsLineColor[size_t(i)], chart->CoinsLineColor(kPageLines[i]));
    for (int i = 0; i < 6; ++i)
        SetControlValue_Int(PopupBox_CoinChart_CoinsLineWidth[size_t(i)], chart->ChartLineWidth(kPageLines[i]) - 1);
    SetControlValue_Bool(Switch_CoinChart_UseShadowEffect, chart->UseShadowEffect());
    // From here on, the chart reports context-menu choices and axis-font changes to this page.
    chart->SynchronizeLayoutSettingFrame = this;
    SetOpen(true);
}

void TFPLE_Sub_CoinChartSetting::PositionChange() {
    if (!workCoinChart)
        return;
    // The box values are used directly as the chart's position, in the same coordinates that
    // SetTargetCoinChart read from pos().
    workCoinChart->setPos(NumberBox_CoinChart_PosX->value(), NumberBox_CoinChart_PosY->value());
    ReselectLayoutItem();
}

void TFPLE_Sub_CoinChartSetting::Button_CoinChart_FontSelectClick() {
    if (workCoinChart)
        Dialog_FontSelect()->OpenDialog2(this);
}

void TFPLE_Sub_CoinChartSetting::SetViewGamesRangeIndex(int index) {
    SetControlValue_Int(PopupBox_CoinChart_DataView_ViewGamesRange, index);
}

void TFPLE_Sub_CoinChartSetting::SetViewCoinsRangeIndex(int index) {
    SetControlValue_Int(PopupBox_CoinChart_DataView_ViewCoinsRange, index);
}

void TFPLE_Sub_CoinChartSetting::SetShowMachinePayoutRatioLineIndex(int index) {
    SetControlValue_Int(PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine, index);
}

void TFPLE_Sub_CoinChartSetting::ChartAxisFontChanged(const QString& family, double size) {
    Label_CoinChart_FontName_Value->setText(ShownFontName(family));
    // Uses six significant digits with 'g': 10.5 shows as "10.5" and 12.0 shows as "12".
    Label_CoinChart_FontSize_Value->setText(QString::number(size, 'g', 6));
}

void TFPLE_Sub_CoinChartSetting::RunLayoutStep(TLayoutPageStep step) {
    // Only the size-through-minimum step concerns this page; every other step is ignored.
    if (step != TLayoutPageStep::CoinChartSizeThroughMinimum)
        return;
    // The value 10 lies under the width box's minimum of 70 and the height box's minimum of 50.
    SetControlValue_Int(NumberBox_CoinChart_AreaWidth, kSizeThroughMinimum);
    SetControlValue_Int(NumberBox_CoinChart_AreaHeight, kSizeThroughMinimum);
}

TLayoutFont TFPLE_Sub_CoinChartSetting::ItemLayoutFont() const {
    // With no chart bound the result is a default TLayoutFont.
    if (!workCoinChart)
        return {};
    return LayoutFontOfItemFont(workCoinChart->ChartAxisFont(), workCoinChart->ChartAxisFontColor());
}

void TFPLE_Sub_CoinChartSetting::SetItemLayoutFont(const TLayoutFont& font) {
    if (!workCoinChart)
        return;
    workCoinChart->SetChartAxisFont(ItemFontOfLayoutFont(font));
    // The section's "ChartBasic_FontColor", read later, has the last word on the labels' colour.
    workCoinChart->SetChartAxisFontColor(font.color);
}

QGraphicsObject* TFPLE_Sub_CoinChartSetting::LayoutItem() const { return workCoinChart; }

QFont TFPLE_Sub_CoinChartSetting::FontDialogFont() const {
    // With no chart bound, this and FontDialogFontColor return a default QFont and a fixed colour,
    // so the dialog still has values to show.
    return workCoinChart ? workCoinChart->ChartAxisFont() : QFont();
}

TAlphaColor TFPLE_Sub_CoinChartSetting::FontDialogFontColor() const {
    return workCoinChart ? workCoinChart->ChartAxisFontColor() : 0xFF000000u;
}

void TFPLE_Sub_CoinChartSetting::ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) {
    if (!workCoinChart)
        return;
    // The font is always applied; the colour is applied only when the dialog asks for it.
    workCoinChart->SetChartAxisFont(font);
    // The labels' colour is also the page's "文字色", which a saved layout reads last: the button
    // takes the dialog's colour (and with it the chart), so the colour chosen here is kept.
    if (withColor)
        SetControlValue_Color(ColorButton_CoinChart_Chart_LabelColor, color);
}
