/*
 * Builds the settings window for the coin chart window's chart and keeps that chart in step with
 * its controls: each control's handler writes straight into workCoinChart. The constructor builds
 * the controls, connects the handlers, binds to the chart window's FPCoinChart1, puts the defaults
 * into the controls and then overlays the saved settings file; the destructor writes the controls
 * back to that file. The FormSetting_CoinChart_* document code reads and writes the controls
 * through the interface methods at the end of the file. Colours there are addressed by
 * TCoinChartSettingColor through m_colors, and each handler shown here that writes to the chart
 * does nothing while workCoinChart is null.
 */
#include "historywindows/ui/TForm_CoinChart_Setting.h"

#include "core/AppStatusLine.h"
#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TColorButton.h"
#include "historywindows/TCoinChartModel.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/FormSetting_CoinChart.h"
#include "windowsettings/ui/UserSettingFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The lines as the settings list them (total, BIG, REG, ART, OPT, expectation).
constexpr TCoinChartLine kSettingLines[6] = {cclTotalCoins, cclBonus_BIG, cclBonus_REG,
                                             cclBonus_ART,  cclBonus_OPT, cclExpectation};
// Suffixes for the object names of the per-line colour buttons and width popups, in the same order
// as kSettingLines.
const char* const kLineNames[6] = {"Normal", "BIG", "REG", "ART", "OPT", "Expectation"};
// Minutes of the reload interval items.
constexpr int kReloadMinutes[6] = {1, 2, 3, 4, 5, 10};

// Bundles what the user-file load and save dialogs need: the two captions, the folder and
// extension constants, and the type name.
TUserSettingFileKind UserFileKind() {
    return {QStringLiteral("差枚数ウィンドウ表示設定の読み込み"), QStringLiteral("差枚数ウィンドウ表示設定の保存"),
            QString::fromUtf16(kCoinChartUserSettingFolder), QStringLiteral("差枚数ウィンドウ表示設定"),
            QString::fromUtf16(kCoinChartUserSettingExtension)};
}

// Each colour button gets a fixed 80×22 size and has the colour choice dialog attached before it
// is returned.
TColorButton* NewColorButton(QWidget* parent, const char* name) {
    auto* b = new TColorButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(80, 22);
    AttachColorChoiceDialog(b);
    return b;
}

// Items are added in order, so an item's index is its position in the list. The handlers read and
// write that index, not the text.
QComboBox* NewPopup(QWidget* parent, const QString& name, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}
} // namespace

// m_placement wraps the chart window, so the placement stored in the document is the chart
// window's and not this settings window's.
TForm_CoinChart_Setting::TForm_CoinChart_Setting(TForm_CoinChart* coinChartWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_window(coinChartWindow), m_placement(coinChartWindow) {
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_CoinChart_Setting"));
    setWindowTitle(QStringLiteral("差枚数ウィンドウ設定"));
    buildControls();
    connectHandlers();
    // The size is at least 586×392, or larger if the layout's hint needs more. It is fixed, so the
    // user cannot resize the window.
    setFixedSize(std::max(586, sizeHint().width()), std::max(392, sizeHint().height()));
    CenterFormOnScreen(this);

    // Binding comes before the reset and the file load, so workCoinChart is already set when those
    // steps write the controls. The handlers ignore changes while it is null.
    SetTargetCoinChart(m_window->FPCoinChart1);
    // The defaults go in before the file is read, so when no file is read the controls keep the
    // defaults.
    CoinChartColorSettingReset();
    QByteArray bytes;
    const QString file = QString::fromUtf16(kCoinChartSettingFileName);
    // A missing file (ReadAppSettingFile false) is silent. Only a file that was read but failed to
    // parse produces the status message, and the window then carries on with what the controls
    // hold.
    if (ReadAppSettingFile(file, bytes) &&
        !WithFormSettingLock([&] { return FormSetting_CoinChart_StreamToDetail(bytes, *this, true); }))
        AddAppStatusMessage(
            QStringLiteral("差枚数ウィンドウの設定(%1)が壊れているため、初期設定で表示します。").arg(file));
}

TForm_CoinChart_Setting::~TForm_CoinChart_Setting() {
    // The settings are written back only when AppSettingFilePath yields a non-empty path for the
    // file name.
    if (!AppSettingFilePath(QString::fromUtf16(kCoinChartSettingFileName)).isEmpty()) {
        QByteArray bytes;
        WithFormSettingLock([&] { FormSetting_CoinChart_DetailToStream(bytes, *this); });
        WriteAppSettingFile(QString::fromUtf16(kCoinChartSettingFileName), bytes);
    }
    // The chart outlives this window.
    if (workCoinChart && workCoinChart->SynchronizeLayoutSettingFrame == this)
        workCoinChart->SynchronizeLayoutSettingFrame = nullptr;
    // Paired with StepStartupProgress in the constructor.
    StepProgramCloseProgress();
}

// Creates every control the rest of the class uses, so it must run before connectHandlers and
// SetTargetCoinChart, which dereference them. The layout has two columns of group boxes under a
// menu bar.
void TForm_CoinChart_Setting::buildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 4, 8, 8);

    // A plain QWidget has no menu bar of its own, so this one is put into the root layout with
    // setMenuBar.
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("MenuItem_File"));
    Action_FileLoad = file->addAction(QStringLiteral("差枚数ウィンドウ表示設定の読み込み"));
    Action_FileLoad->setObjectName(QStringLiteral("Action_FileLoad"));
    file->addSeparator();
    Action_FileSave = file->addAction(QStringLiteral("差枚数ウィンドウ表示設定の保存"));
    Action_FileSave->setObjectName(QStringLiteral("Action_FileSave"));
    QMenu* reset = bar->addMenu(QStringLiteral("初期化"));
    reset->setObjectName(QStringLiteral("MenuItem_Reset"));
    MenuItem_Reset_Exec = reset->addAction(QStringLiteral("設定の初期化"));
    MenuItem_Reset_Exec->setObjectName(QStringLiteral("MenuItem_Reset_Exec"));
    root->setMenuBar(bar);

    auto* columns = new QHBoxLayout;
    root->addLayout(columns);
    auto* leftColumn = new QVBoxLayout;
    auto* rightColumn = new QVBoxLayout;
    columns->addLayout(leftColumn, 1);
    columns->addLayout(rightColumn, 1);

    // Creates a titled group box with its own grid, appends it to the given column and returns
    // both for the structured bindings below.
    const auto group = [this](QVBoxLayout* column, const QString& title) {
        auto* g = new QGroupBox(title, this);
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(8, 4, 8, 6);
        grid->setVerticalSpacing(4);
        column->addWidget(g);
        return std::pair{g, grid};
    };
    const auto caption = [](QWidget* parent, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    // A caption and its control on one row of a group.
    const auto addRow = [&caption](QGridLayout* grid, int row, const QString& text, QWidget* control) {
        // The caption is parented to the control's parent, so it lands in the same group box as
        // the control.
        grid->addWidget(caption(control->parentWidget(), text), row, 0);
        grid->addWidget(control, row, 1);
    };

    auto [area, areaGrid] = group(leftColumn, QStringLiteral("表示エリア"));
    ColorButton_CoinChart_Chart_BGColor = NewColorButton(area, "ColorButton_CoinChart_Chart_BGColor");
    addRow(areaGrid, 0, QStringLiteral("背景色"), ColorButton_CoinChart_Chart_BGColor);

    auto [basic, basicGrid] = group(leftColumn, QStringLiteral("差枚数グラフ色設定（基本設定）"));
    ColorButton_CoinChart_Chart_LabelColor = NewColorButton(basic, "ColorButton_CoinChart_Chart_LabelColor");
    ColorButton_CoinChart_Chart_AxisColor = NewColorButton(basic, "ColorButton_CoinChart_Chart_AxisColor");
    ColorButton_CoinChart_Chart_GridLineColor = NewColorButton(basic, "ColorButton_CoinChart_Chart_GridLineColor");
    addRow(basicGrid, 0, QStringLiteral("文字色"), ColorButton_CoinChart_Chart_LabelColor);
    addRow(basicGrid, 1, QStringLiteral("縦横軸色"), ColorButton_CoinChart_Chart_AxisColor);
    addRow(basicGrid, 2, QStringLiteral("補助線色"), ColorButton_CoinChart_Chart_GridLineColor);

    auto [gradient, gradientGrid] = group(leftColumn, QStringLiteral("グラデーション背景"));
    Switch_CoinChart_UseHighLowColorBG = new QCheckBox(QStringLiteral("グラデーション背景を表示する"), gradient);
    Switch_CoinChart_UseHighLowColorBG->setObjectName(QStringLiteral("Switch_CoinChart_UseHighLowColorBG"));
    // These are only construction values. CoinChartColorSettingReset, called from the constructor,
    // then turns the gradient off and sets the opacity to 100.
    Switch_CoinChart_UseHighLowColorBG->setChecked(true);
    ColorButton_CoinChart_HighLowColorBG_ColorHigh =
        NewColorButton(gradient, "ColorButton_CoinChart_HighLowColorBG_ColorHigh");
    ColorButton_CoinChart_HighLowColorBG_ColorZero =
        NewColorButton(gradient, "ColorButton_CoinChart_HighLowColorBG_ColorZero");
    ColorButton_CoinChart_HighLowColorBG_ColorLow =
        NewColorButton(gradient, "ColorButton_CoinChart_HighLowColorBG_ColorLow");
    NumberBox_CoinChart_HighLowColorBG_Opacity = new QSpinBox(gradient);
    NumberBox_CoinChart_HighLowColorBG_Opacity->setObjectName(
        QStringLiteral("NumberBox_CoinChart_HighLowColorBG_Opacity"));
    // Percent from 0 to 100. The handler divides by 100, so 75 becomes an opacity of 0.75.
    NumberBox_CoinChart_HighLowColorBG_Opacity->setRange(0, 100);
    NumberBox_CoinChart_HighLowColorBG_Opacity->setValue(100);
    gradientGrid->addWidget(Switch_CoinChart_UseHighLowColorBG, 0, 0, 1, 2);
    addRow(gradientGrid, 1, QStringLiteral("プラス域"), ColorButton_CoinChart_HighLowColorBG_ColorHigh);
    addRow(gradientGrid, 2, QStringLiteral("ゼロ"), ColorButton_CoinChart_HighLowColorBG_ColorZero);
    addRow(gradientGrid, 3, QStringLiteral("マイナス域"), ColorButton_CoinChart_HighLowColorBG_ColorLow);
    addRow(gradientGrid, 4, QStringLiteral("不透過度"), NumberBox_CoinChart_HighLowColorBG_Opacity);
    leftColumn->addStretch(1);

    auto [lines, linesGrid] = group(rightColumn, QStringLiteral("差枚数グラフ色設定（状態別）"));
    const QString lineCaptions[6] = {QStringLiteral("差枚数"), QStringLiteral("BIG"),        QStringLiteral("REG"),
                                     QStringLiteral("ART/AT"), QStringLiteral("オプション"), QStringLiteral("期待値")};
    // Row i serves line kSettingLines[i]. It holds a caption, that line's colour button, a "線幅"
    // caption and its width popup.
    for (int i = 0; i < 6; ++i) {
        const QByteArray colorName = QByteArray("ColorButton_CoinChart_CoinsLineColor_") + kLineNames[i];
        ColorButton_CoinChart_CoinsLineColor[std::size_t(i)] = NewColorButton(lines, colorName.constData());
        // Width items 1 to 4. The handler maps popup index i to width i+1.
        PopupBox_ChartLineWidth[std::size_t(i)] =
            NewPopup(lines, QStringLiteral("PopupBox_ChartLineWidth_") + QLatin1String(kLineNames[i]),
                     {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        linesGrid->addWidget(caption(lines, lineCaptions[i]), i, 0);
        linesGrid->addWidget(ColorButton_CoinChart_CoinsLineColor[std::size_t(i)], i, 1);
        linesGrid->addWidget(caption(lines, QStringLiteral("線幅")), i, 2);
        linesGrid->addWidget(PopupBox_ChartLineWidth[std::size_t(i)], i, 3);
    }

    auto [reload, reloadGrid] = group(rightColumn, QStringLiteral("データ更新"));
    Switch_AutoDataReload = new QCheckBox(QStringLiteral("定期的にデータ更新を行う。"), reload);
    Switch_AutoDataReload->setObjectName(QStringLiteral("Switch_AutoDataReload"));
    // Reload is on by default.
    Switch_AutoDataReload->setChecked(true);
    // The six items line up with kReloadMinutes (1, 2, 3, 4, 5 and 10 minutes), and
    // Switch_AutoDataReloadSwitch relies on that.
    ComboBox_AutoReloadInterval =
        NewPopup(reload, QStringLiteral("ComboBox_AutoReloadInterval"),
                 {QStringLiteral("１分間隔"), QStringLiteral("２分間隔"), QStringLiteral("３分間隔"),
                  QStringLiteral("４分間隔"), QStringLiteral("５分間隔"), QStringLiteral("10分間隔")});
    reloadGrid->addWidget(Switch_AutoDataReload, 0, 0);
    reloadGrid->addWidget(ComboBox_AutoReloadInterval, 0, 1);

    auto [view, viewGrid] = group(rightColumn, QStringLiteral("表示項目設定"));
    // These three popups get their handlers from ConnectCoinChartViewPopups in connectHandlers.
    PopupBox_CoinChart_DataView_ViewGamesRange =
        NewPopup(view, QStringLiteral("PopupBox_CoinChart_DataView_ViewGamesRange"),
                 {QStringLiteral("全範囲"), QStringLiteral("2000回転"), QStringLiteral("3000回転"),
                  QStringLiteral("5000回転"), QStringLiteral("10000回転")});
    PopupBox_CoinChart_DataView_ViewCoinsRange =
        NewPopup(view, QStringLiteral("PopupBox_CoinChart_DataView_ViewCoinsRange"),
                 {QStringLiteral("標準(全範囲0センター)"), QStringLiteral("最大最小(全範囲)")});
    PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine = NewPopup(
        view, QStringLiteral("PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine"),
        {QStringLiteral("期待値非表示"), QStringLiteral("設定１"), QStringLiteral("設定２"), QStringLiteral("設定３"),
         QStringLiteral("設定４"), QStringLiteral("設定５"), QStringLiteral("設定６")});
    addRow(viewGrid, 0, QStringLiteral("表示範囲(累計スタート数)"), PopupBox_CoinChart_DataView_ViewGamesRange);
    addRow(viewGrid, 1, QStringLiteral("差枚数表示方法"), PopupBox_CoinChart_DataView_ViewCoinsRange);
    addRow(viewGrid, 2, QStringLiteral("差枚期待値"), PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine);
    rightColumn->addStretch(1);
}

// Fills m_colors first, because the colour connections below look the buttons up in it.
void TForm_CoinChart_Setting::connectHandlers() {
    // Each colour button and what it sets in the chart, by the document's colour order.
    using Set = void (TFPCoinChart::*)(TAlphaColor);
    // Wraps a TFPCoinChart setter taking one colour into the apply function stored with its
    // button.
    const auto plain = [](TColorButton* button, Set set) {
        return TColorControl{button, [set](TFPCoinChart& chart, TAlphaColor c) { (chart.*set)(c); }};
    };
    // m_colors is indexed by TCoinChartSettingColor, so each entry's position here must equal its
    // enumerator's value. Slots not listed stay empty until the loop below fills the six line
    // colours.
    m_colors = {plain(ColorButton_CoinChart_Chart_LabelColor, &TFPCoinChart::SetChartLabelColor),
                plain(ColorButton_CoinChart_Chart_AxisColor, &TFPCoinChart::SetChartAxisColor),
                plain(ColorButton_CoinChart_Chart_GridLineColor, &TFPCoinChart::SetChartGridLineColor),
                plain(ColorButton_CoinChart_Chart_BGColor, &TFPCoinChart::SetChartBGColor),
                plain(ColorButton_CoinChart_HighLowColorBG_ColorHigh, &TFPCoinChart::SetHighLowColorBG_ColorHigh),
                plain(ColorButton_CoinChart_HighLowColorBG_ColorZero, &TFPCoinChart::SetHighLowColorBG_ColorZero),
                plain(ColorButton_CoinChart_HighLowColorBG_ColorLow, &TFPCoinChart::SetHighLowColorBG_ColorLow)};
    for (int i = 0; i < 6; ++i) {
        const TCoinChartLine line = kSettingLines[i];
        // The line entries occupy ccscLineNormal through ccscLineNormal+5. Each lambda captures
        // its line by value, so it keeps its own line after the loop ends.
        m_colors[std::size_t(ccscLineNormal + i)] = {
            ColorButton_CoinChart_CoinsLineColor[std::size_t(i)],
            [line](TFPCoinChart& chart, TAlphaColor c) { chart.SetCoinsLineColor(line, c); }};
    }
    // By this point every index from 0 to kCoinChartSettingColorCount−1 must hold a button,
    // because connect is given the stored pointer as it is.
    for (int c = 0; c < kCoinChartSettingColorCount; ++c) {
        const auto which = TCoinChartSettingColor(c);
        connect(colorButton(which), &TColorButton::colorChanged, this,
                [this, which](TAlphaColor color) { ColorButtonChange(which, color); });
    }
    for (int i = 0; i < 6; ++i)
        connect(PopupBox_ChartLineWidth[std::size_t(i)], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (workCoinChart)
                workCoinChart->SetChartLineWidth(kSettingLines[i], index + 1);
        });
    connect(Switch_CoinChart_UseHighLowColorBG, &QCheckBox::toggled, this, [this](bool on) {
        if (!workCoinChart)
            return;
        workCoinChart->SetUseHighLowColorBG(on);
        // Among the handlers here, only the gradient switch also calls ChartRefresh after changing
        // the chart.
        workCoinChart->ChartRefresh();
    });
    connect(NumberBox_CoinChart_HighLowColorBG_Opacity, &QSpinBox::valueChanged, this, [this](int value) {
        if (workCoinChart)
            workCoinChart->SetHighLowColorBG_Opacity(value / 100.0);
    });
    // The switch and the interval popup share one handler, which rebuilds the timer from both
    // controls each time.
    connect(Switch_AutoDataReload, &QCheckBox::toggled, this, &TForm_CoinChart_Setting::Switch_AutoDataReloadSwitch);
    connect(ComboBox_AutoReloadInterval, &QComboBox::currentIndexChanged, this,
            &TForm_CoinChart_Setting::Switch_AutoDataReloadSwitch);
    // The chart is fetched through a lambda each time it is needed, so a later rebinding of
    // workCoinChart is seen.
    ConnectCoinChartViewPopups(
        this, [this] { return workCoinChart; }, PopupBox_CoinChart_DataView_ViewGamesRange,
        PopupBox_CoinChart_DataView_ViewCoinsRange, PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine);
    connect(Action_FileLoad, &QAction::triggered, this, &TForm_CoinChart_Setting::Action_FileLoadExecute);
    connect(Action_FileSave, &QAction::triggered, this, &TForm_CoinChart_Setting::Action_FileSaveExecute);
    // The reset menu puts back the look and the reload defaults; the view popups are left as they
    // are.
    connect(MenuItem_Reset_Exec, &QAction::triggered, this, &TForm_CoinChart_Setting::CoinChartColorSettingReset);
}

// There is no range check: which must be below kCoinChartSettingColorCount.
TColorButton* TForm_CoinChart_Setting::colorButton(TCoinChartSettingColor which) const {
    return m_colors[std::size_t(which)].button;
}

// Runs the setter stored with this colour's button against the bound chart.
void TForm_CoinChart_Setting::ColorButtonChange(TCoinChartSettingColor which, TAlphaColor color) {
    if (workCoinChart)
        m_colors[std::size_t(which)].apply(*workCoinChart, color);
}

// Drives the chart window's Timer_AutoDataReload rather than the chart. The timer is stopped
// first, so an unchecked switch leaves it stopped and a new interval starts counting from zero.
void TForm_CoinChart_Setting::Switch_AutoDataReloadSwitch() {
    if (!workCoinChart)
        return;
    QTimer& timer = m_window->Timer_AutoDataReload;
    timer.stop();
    if (!Switch_AutoDataReload->isChecked())
        return;
    const int index = ComboBox_AutoReloadInterval->currentIndex();
    // Index 2 gives 3 minutes, i.e. 180000 ms. Any index outside 0–5, such as −1 for no selection,
    // also falls back to 3 minutes.
    const int minutes = index >= 0 && index < 6 ? kReloadMinutes[index] : 3;
    timer.setInterval(minutes * 60000);
    timer.start();
}

// Passing null unbinds the chart and leaves the controls as they are.
void TForm_CoinChart_Setting::SetTargetCoinChart(TFPCoinChart* TargetCoinChart) {
    workCoinChart = TargetCoinChart;
    if (!workCoinChart)
        return;
    SetControlValue_Color(ColorButton_CoinChart_Chart_BGColor, workCoinChart->ChartBGColor());
    SetControlValue_Color(ColorButton_CoinChart_Chart_LabelColor, workCoinChart->ChartLabelColor());
    SetControlValue_Color(ColorButton_CoinChart_Chart_AxisColor, workCoinChart->ChartAxisColor());
    SetControlValue_Color(ColorButton_CoinChart_Chart_GridLineColor, workCoinChart->ChartGridLineColor());
    for (int i = 0; i < 6; ++i)
        SetControlValue_Color(ColorButton_CoinChart_CoinsLineColor[std::size_t(i)],
                              workCoinChart->CoinsLineColor(kSettingLines[i]));
    SetControlValue_Bool(Switch_CoinChart_UseHighLowColorBG, workCoinChart->UseHighLowColorBG());
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorHigh, workCoinChart->HighLowColorBG_ColorHigh());
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorZero, workCoinChart->HighLowColorBG_ColorZero());
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorLow, workCoinChart->HighLowColorBG_ColorLow());
    // Registers this window as the chart's layout-setting frame so the chart's context menu
    // reaches the view popups. The destructor clears this only if it still points here.
    workCoinChart->SynchronizeLayoutSettingFrame = this;
}

// Opacity goes to 100 and the gradient is turned off. Every line width goes to index 0 (width 1),
// and reload is switched on at index 2 (3 minutes).
void TForm_CoinChart_Setting::CoinChartColorSettingReset() {
    SetControlValue_Color(ColorButton_CoinChart_Chart_BGColor, 0xFFFFFFFFu);
    SetControlValue_Color(ColorButton_CoinChart_Chart_LabelColor, 0xFF000000u);
    SetControlValue_Color(ColorButton_CoinChart_Chart_AxisColor, 0xFF000000u);
    SetControlValue_Color(ColorButton_CoinChart_Chart_GridLineColor, 0xFFD3D3D3u);
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorHigh, 0xFFFF0000u);
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorZero, 0xFF4B004Bu);
    SetControlValue_Color(ColorButton_CoinChart_HighLowColorBG_ColorLow, 0xFF0000FFu);
    SetControlValue_Int(NumberBox_CoinChart_HighLowColorBG_Opacity, 100);
    SetControlValue_Bool(Switch_CoinChart_UseHighLowColorBG, false);
    // The line colours are listed in kSettingLines order: total, BIG, REG, ART, OPT, expectation.
    const TAlphaColor lines[6] = {0xFFD3D3D3u, 0xFFFF0000u, 0xFF00FF00u, 0xFFADD8E6u, 0xFFFFFF00u, 0xFF0000FFu};
    for (int i = 0; i < 6; ++i) {
        SetControlValue_Color(ColorButton_CoinChart_CoinsLineColor[std::size_t(i)], lines[i]);
        SetControlValue_Int(PopupBox_ChartLineWidth[std::size_t(i)], 0);
    }
    SetControlValue_Bool(Switch_AutoDataReload, true);
    SetControlValue_Int(ComboBox_AutoReloadInterval, 2);
}

// LoadUserSettingFile hands the chosen file's bytes to the callback. The document then writes them
// into the controls, and the callback returns whether parsing succeeded.
void TForm_CoinChart_Setting::Action_FileLoadExecute() {
    LoadUserSettingFile(this, UserFileKind(), [this](const QByteArray& stream) {
        return FormSetting_CoinChart_StreamToDetail(stream, *this, false);
    });
}

// The document serialises the current control values into the stream that SaveUserSettingFile
// writes.
void TForm_CoinChart_Setting::Action_FileSaveExecute() {
    SaveUserSettingFile(this, UserFileKind(),
                        [this](QByteArray& stream) { FormSetting_CoinChart_DetailToStream(stream, *this); });
}

// ---- The chart's context menu ------------------------------------------------------------------

void TForm_CoinChart_Setting::SetViewGamesRangeIndex(int index) {
    // Called when the chart's context menu changes a view choice, so this window's popup shows the
    // same index.
    SetControlValue_Int(PopupBox_CoinChart_DataView_ViewGamesRange, index);
}
void TForm_CoinChart_Setting::SetViewCoinsRangeIndex(int index) {
    SetControlValue_Int(PopupBox_CoinChart_DataView_ViewCoinsRange, index);
}
void TForm_CoinChart_Setting::SetShowMachinePayoutRatioLineIndex(int index) {
    SetControlValue_Int(PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine, index);
}

// ---- The document ------------------------------------------------------------------------------

TAlphaColor TForm_CoinChart_Setting::SettingColor(TCoinChartSettingColor which) const {
    // The document reads the colour from the control, not from the chart.
    return colorButton(which)->color();
}
void TForm_CoinChart_Setting::SetSettingColor(TCoinChartSettingColor which, TAlphaColor color) {
    SetControlValue_Color(colorButton(which), color);
}
// line is a position in kSettingLines order (0–5), and there is no range check.
int TForm_CoinChart_Setting::LineWidthIndex(int line) const {
    return PopupBox_ChartLineWidth[std::size_t(line)]->currentIndex();
}
void TForm_CoinChart_Setting::SetLineWidthIndex(int line, int index) {
    SetControlValue_Int(PopupBox_ChartLineWidth[std::size_t(line)], index);
}
// The opacity is kept as a percent from 0 to 100.
int TForm_CoinChart_Setting::HighLowColorBGOpacity() const {
    return NumberBox_CoinChart_HighLowColorBG_Opacity->value();
}
void TForm_CoinChart_Setting::SetHighLowColorBGOpacity(int percent) {
    SetControlValue_Int(NumberBox_CoinChart_HighLowColorBG_Opacity, percent);
}
bool TForm_CoinChart_Setting::UseHighLowColorBG() const { return Switch_CoinChart_UseHighLowColorBG->isChecked(); }
void TForm_CoinChart_Setting::SetUseHighLowColorBG(bool on) {
    SetControlValue_Bool(Switch_CoinChart_UseHighLowColorBG, on);
}
bool TForm_CoinChart_Setting::AutoDataReload() const { return Switch_AutoDataReload->isChecked(); }
void TForm_CoinChart_Setting::SetAutoDataReload(bool on) { SetControlValue_Bool(Switch_AutoDataReload, on); }
// The index is a position in kReloadMinutes, e.g. 2 means 3 minutes.
int TForm_CoinChart_Setting::AutoReloadIntervalIndex() const { return ComboBox_AutoReloadInterval->currentIndex(); }
void TForm_CoinChart_Setting::SetAutoReloadIntervalIndex(int index) {
    SetControlValue_Int(ComboBox_AutoReloadInterval, index);
}
