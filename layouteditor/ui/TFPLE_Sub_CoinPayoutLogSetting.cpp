/*
 * Builds the settings page for a coin payout log item and applies each control's change to the
 * bound log. Push wraps most handlers: it skips everything while no log is bound and can re-run
 * ReselectLayoutItem after a change of size, count or place. Several handlers also update the
 * per-state icon-select grids and the row of text samples, so the page previews colours, borders
 * and the zero display. SetTargetCoinPayoutLog reads the log's state into the controls and
 * registers the page as the log's settings frame. The layout file reaches the icon-type table
 * through SetLayoutTableEntry and LayoutTableEntry.
 */
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TDialog_FontSelect.h"
#include "core/ui/WidgetHelpers.h"
#include "layouteditor/InfomationLayerTexts.h"
#include "layouteditor/ui/LayoutItemFont.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect.h"
#include "layouteditor/ui/TPayoutLogIconView.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The cell background of each bonus state before a layout sets one.
constexpr std::array<QRgb, PayoutLogBonusStateCount> kInitialIconBGColors = {0xC0FFFFFF, 0xFFFF0000, 0xFFADFF2F,
                                                                             0xFF00FFFF, 0xFFFFA500};
// The state arrays are indexed by bonus state s, in the order of the item background buttons. The
// words finish object names, the captions label columns, and the tab names and texts title the
// icon-select pages.
constexpr const char* kStateWords[] = {"Normal", "BIG", "REG", "ART", "OPT"};
constexpr const char* kStateCaptions[] = {"通常時", "BIG中", "REG中", "ART中", "OPT中"};
constexpr const char* kGridTabs[] = {"TabItem_PayoutLogIcon_1_SignalNormal", "TabItem_PayoutLogIcon_2_SignalBIG",
                                     "TabItem_PayoutLogIcon_3_SignalREG", "TabItem_PayoutLogIcon_4_SignalART",
                                     "TabItem_PayoutLogIcon_5_SignalOPT"};
constexpr const char* kGridTabTexts[] = {"通常時", "信号種別BIG中", "信号種別REG中", "信号種別ART中", "信号種別OPT中"};
// The only table name the layout-table methods accept.
constexpr const char* kIconTable = "PayoutLogIconTypeTable";
// Background of each sample cell at build time, and the sample background used when the state
// popup has no valid selection.
constexpr QRgb kSampleWhite = 0xFFFFFFFF;

// Puts the label in the given column and its control in the next one.
void AddRow(QGridLayout* grid, int row, int column, QLabel* label, QWidget* control) {
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1);
}
} // namespace

// With no log bound, neither apply nor ReselectLayoutItem runs. Only the size, count and position
// handlers ask for the reselect.
template <typename F> void TFPLE_Sub_CoinPayoutLogSetting::Push(F&& apply, bool reselect) {
    if (!workTargetCoinPayoutLog)
        return;
    apply(workTargetCoinPayoutLog);
    if (reselect)
        ReselectLayoutItem();
}

TFPLE_Sub_CoinPayoutLogSetting::TFPLE_Sub_CoinPayoutLogSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("払出枚数履歴"), parent) {
    // Starts the member with the same colours the state buttons show.
    PayoutLogIconBGColors = kInitialIconBGColors;
    QWidget* area = Rectangle_SettingBase;

    Switch_ShowCoinPayoutLog =
        NewSwitch(area, QStringLiteral("Switch_ShowCoinPayoutLog"), QStringLiteral("払出枚数履歴を表示する"));
    Switch_ShowCoinPayoutLog->setChecked(true);
    settingLayout()->addWidget(Switch_ShowCoinPayoutLog);

    // Where it stands, and its cells.
    auto* top = new QHBoxLayout;
    QGridLayout* posGrid = nullptr;
    QGroupBox* posGroup = NewGroup(area, QStringLiteral("表示位置"), &posGrid);
    NumberBox_CoinPayoutLog_PosX =
        NewNumberBox(posGroup, QStringLiteral("NumberBox_CoinPayoutLog_PosX"), -1920, 1920, 750);
    NumberBox_CoinPayoutLog_PosY =
        NewNumberBox(posGroup, QStringLiteral("NumberBox_CoinPayoutLog_PosY"), -1200, 1200, 550);
    AddRow(posGrid, 0, 0, NewLabel(posGroup, QStringLiteral("左から")), NumberBox_CoinPayoutLog_PosX);
    AddRow(posGrid, 1, 0, NewLabel(posGroup, QStringLiteral("上から")), NumberBox_CoinPayoutLog_PosY);
    top->addWidget(posGroup);
    QGridLayout* itemGrid = nullptr;
    QGroupBox* itemGroup = NewGroup(area, QStringLiteral("履歴項目"), &itemGrid);
    NumberBox_CoinPayoutLog_ItemHeight =
        NewNumberBox(itemGroup, QStringLiteral("NumberBox_CoinPayoutLog_ItemHeight"), 16, 128, 32);
    NumberBox_CoinPayoutLog_ItemWidth =
        NewNumberBox(itemGroup, QStringLiteral("NumberBox_CoinPayoutLog_ItemWidth"), 16, 128, 32);
    PopupBox_CoinPayoutLog_ShowLogCount =
        NewPopupBox(itemGroup, QStringLiteral("PopupBox_CoinPayoutLog_ShowLogCount"), PayoutLogShowLogCountTexts());
    // The handler passes index + 1, so index 5 gives a count of 6 once a log is bound.
    PopupBox_CoinPayoutLog_ShowLogCount->setCurrentIndex(5);
    Switch_CoinPayoutLog_UseIconBoxLine =
        NewSwitch(itemGroup, QStringLiteral("Switch_CoinPayoutLog_UseIconBoxLine"), QStringLiteral("枠を表示する"));
    Switch_CoinPayoutLog_UseIconBoxLine->setChecked(true);
    ColorButton_CoinPayoutLog_IconBoxLine_LineColor =
        NewColorButton(itemGroup, QStringLiteral("ColorButton_CoinPayoutLog_IconBoxLine_LineColor"));
    ColorButton_CoinPayoutLog_IconBoxLine_LineColor->setColor(0xFF000000u);
    AddRow(itemGrid, 0, 0, NewLabel(itemGroup, QStringLiteral("幅")), NumberBox_CoinPayoutLog_ItemWidth);
    AddRow(itemGrid, 1, 0, NewLabel(itemGroup, QStringLiteral("高さ")), NumberBox_CoinPayoutLog_ItemHeight);
    AddRow(itemGrid, 2, 0, NewLabel(itemGroup, QStringLiteral("表示履歴数")), PopupBox_CoinPayoutLog_ShowLogCount);
    itemGrid->addWidget(Switch_CoinPayoutLog_UseIconBoxLine, 0, 2, 1, 2);
    AddRow(itemGrid, 1, 2, NewLabel(itemGroup, QStringLiteral("枠線色")),
           ColorButton_CoinPayoutLog_IconBoxLine_LineColor);
    top->addWidget(itemGroup);
    top->addStretch(1);
    settingLayout()->addLayout(top);

    // The area under the cells, and the cells' background per bonus state.
    auto* middle = new QHBoxLayout;
    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    Switch_CoinPayoutLog_UseFrameBoxLine =
        NewSwitch(areaGroup, QStringLiteral("Switch_CoinPayoutLog_UseFrameBoxLine"), QStringLiteral("枠を表示する"));
    Switch_CoinPayoutLog_UseFrameBoxLine->setChecked(true);
    Switch_CoinPayoutLog_UseShadowEffect =
        NewSwitch(areaGroup, QStringLiteral("Switch_CoinPayoutLog_UseShadowEffect"), QStringLiteral("影を付ける"));
    ColorButton_CoinPayoutLog_BGColor = NewColorButton(areaGroup, QStringLiteral("ColorButton_CoinPayoutLog_BGColor"));
    ColorButton_CoinPayoutLog_BGColor->setColor(0xFF000000u);
    ColorButton_CoinPayoutLog_FrameBoxLine_LineColor =
        NewColorButton(areaGroup, QStringLiteral("ColorButton_CoinPayoutLog_FrameBoxLine_LineColor"));
    ColorButton_CoinPayoutLog_FrameBoxLine_LineColor->setColor(0xFF000000u);
    areaGrid->addWidget(Switch_CoinPayoutLog_UseFrameBoxLine, 0, 0, 1, 2);
    areaGrid->addWidget(Switch_CoinPayoutLog_UseShadowEffect, 1, 0, 1, 2);
    AddRow(areaGrid, 0, 2, NewLabel(areaGroup, QStringLiteral("背景色")), ColorButton_CoinPayoutLog_BGColor);
    AddRow(areaGrid, 1, 2, NewLabel(areaGroup, QStringLiteral("枠線色")),
           ColorButton_CoinPayoutLog_FrameBoxLine_LineColor);
    middle->addWidget(areaGroup);
    QGridLayout* stateGrid = nullptr;
    QGroupBox* stateGroup = NewGroup(area, QStringLiteral("項目背景色"), &stateGrid);
    for (int s = 0; s < PayoutLogBonusStateCount; ++s) {
        TColorButton* b = NewColorButton(stateGroup, QStringLiteral("ColorButton_CoinPayoutLog_ItemBGColor_") +
                                                         QString::fromLatin1(kStateWords[s]));
        // The buttons show the colours the cells have.
        b->setColor(kInitialIconBGColors[size_t(s)]);
        ColorButton_CoinPayoutLog_ItemBGColor[size_t(s)] = b;
        stateGrid->addWidget(NewLabel(stateGroup, QString::fromUtf8(kStateCaptions[s])), 0, s, Qt::AlignCenter);
        stateGrid->addWidget(b, 1, s, Qt::AlignCenter);
    }
    middle->addWidget(stateGroup);
    middle->addStretch(1);
    settingLayout()->addLayout(middle);

    // Icons or numbers: each form has its settings on a tab of its own, and only the chosen one
    // shows.
    QGridLayout* formGrid = nullptr;
    QGroupBox* formGroup = NewGroup(area, QStringLiteral("表示方法"), &formGrid);
    PopupBox_CoinPayoutLog_ValueType =
        NewPopupBox(formGroup, QStringLiteral("PopupBox_CoinPayoutLog_ValueType"),
                    {QStringLiteral("画像での表示"), QStringLiteral("テキストでの表示")});
    // Starts on the text form, matching the font tab that is selected below.
    PopupBox_CoinPayoutLog_ValueType->setCurrentIndex(1);
    formGrid->addWidget(PopupBox_CoinPayoutLog_ValueType, 0, 0);
    formGrid->setColumnStretch(1, 1);
    TabControl_CoinPayoutLog_ValueType = new QTabWidget(formGroup);
    TabControl_CoinPayoutLog_ValueType->setObjectName(QStringLiteral("TabControl_CoinPayoutLog_ValueType"));
    // The tab bar is hidden, so only the form popup switches pages, through ValueTypeChange.
    TabControl_CoinPayoutLog_ValueType->tabBar()->hide();
    TabItem_CoinPayoutLog_ValueType_Image = BuildImageTab(TabControl_CoinPayoutLog_ValueType);
    TabItem_CoinPayoutLog_ValueType_Font = BuildFontTab(TabControl_CoinPayoutLog_ValueType);
    TabControl_CoinPayoutLog_ValueType->addTab(TabItem_CoinPayoutLog_ValueType_Image, QStringLiteral("画像"));
    TabControl_CoinPayoutLog_ValueType->addTab(TabItem_CoinPayoutLog_ValueType_Font, QStringLiteral("テキスト"));
    TabControl_CoinPayoutLog_ValueType->setCurrentWidget(TabItem_CoinPayoutLog_ValueType_Font);
    formGrid->addWidget(TabControl_CoinPayoutLog_ValueType, 1, 0, 1, 2);
    settingLayout()->addWidget(formGroup);

    QGridLayout* zeroGrid = nullptr;
    QGroupBox* zeroGroup = NewGroup(area, QStringLiteral("払出0枚時の表示"), &zeroGrid);
    PopupBox_CoinPayoutLog_TextValueZeroShowType =
        NewPopupBox(zeroGroup, QStringLiteral("PopupBox_CoinPayoutLog_TextValueZeroShowType"),
                    {QStringLiteral("数字 \"0\""), QStringLiteral("横バー \"-\""), QStringLiteral("非表示")});
    zeroGrid->addWidget(PopupBox_CoinPayoutLog_TextValueZeroShowType, 0, 0);
    zeroGrid->setColumnStretch(1, 1);
    settingLayout()->addWidget(zeroGroup);

    // ---- Handlers: each writes its value into the bound log ----
    connect(Switch_ShowCoinPayoutLog, &QCheckBox::toggled, this,
            [this](bool on) { Push([on](TFPCoinPayoutLog* log) { log->setVisible(on); }); });
    connect(NumberBox_CoinPayoutLog_PosX, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_CoinPayoutLogSetting::PositionChange);
    connect(NumberBox_CoinPayoutLog_PosY, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_CoinPayoutLogSetting::PositionChange);
    connect(NumberBox_CoinPayoutLog_ItemHeight, &QSpinBox::valueChanged, this,
            [this](int v) { Push([v](TFPCoinPayoutLog* log) { log->SetItemHeight(v); }, true); });
    connect(NumberBox_CoinPayoutLog_ItemWidth, &QSpinBox::valueChanged, this,
            [this](int v) { Push([v](TFPCoinPayoutLog* log) { log->SetItemWidth(v); }, true); });
    connect(PopupBox_CoinPayoutLog_ShowLogCount, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of −1, which a combo reports when it has no current item, is ignored.
        if (index >= 0)
            Push([index](TFPCoinPayoutLog* log) { log->SetShowLogCount(index + 1); }, true);
    });
    connect(Switch_CoinPayoutLog_UseIconBoxLine, &QCheckBox::toggled, this,
            [this](bool on) { Push([on](TFPCoinPayoutLog* log) { log->SetUseIconBoxLine(on); }); });
    connect(ColorButton_CoinPayoutLog_IconBoxLine_LineColor, &TColorButton::colorChanged, this,
            [this](TAlphaColor c) { Push([c](TFPCoinPayoutLog* log) { log->SetIconBoxLineColor(c); }); });
    // s is captured by value, so button s always reports state s.
    for (int s = 0; s < PayoutLogBonusStateCount; ++s)
        connect(ColorButton_CoinPayoutLog_ItemBGColor[size_t(s)], &TColorButton::colorChanged, this,
                [this, s](TAlphaColor c) { ItemBGColorChange(s, c); });
    connect(Switch_CoinPayoutLog_UseFrameBoxLine, &QCheckBox::toggled, this,
            [this](bool on) { Push([on](TFPCoinPayoutLog* log) { log->SetUseFrameBoxLine(on); }); });
    connect(Switch_CoinPayoutLog_UseShadowEffect, &QCheckBox::toggled, this,
            [this](bool on) { Push([on](TFPCoinPayoutLog* log) { log->SetShadowEnabled(on); }); });
    connect(ColorButton_CoinPayoutLog_BGColor, &TColorButton::colorChanged, this,
            &TFPLE_Sub_CoinPayoutLogSetting::BGColorChange);
    connect(ColorButton_CoinPayoutLog_FrameBoxLine_LineColor, &TColorButton::colorChanged, this,
            [this](TAlphaColor c) { Push([c](TFPCoinPayoutLog* log) { log->SetFrameBoxLineColor(c); }); });
    connect(PopupBox_CoinPayoutLog_ValueType, &QComboBox::currentIndexChanged, this,
            &TFPLE_Sub_CoinPayoutLogSetting::ValueTypeChange);
    connect(Switch_CoinPayoutLog_ValueType_Image_IconImageStretchEnable, &QCheckBox::toggled, this, [this](bool on) {
        Push([on](TFPCoinPayoutLog* log) { log->SetCoinPayoutLogIconImageStretchEnable(on); });
    });
    connect(Switch_CoinPayoutLog_ValueType_Image_UseMiniValue, &QCheckBox::toggled, this,
            [this](bool on) { Push([on](TFPCoinPayoutLog* log) { log->SetUseImageMiniValue(on); }); });
    connect(Button_CoinPayoutLog_ValueType_Text_FontSelect, &QPushButton::clicked, this,
            &TFPLE_Sub_CoinPayoutLogSetting::Button_CoinPayoutLog_ValueType_Text_FontSelectClick);
    connect(PopupBox_CoinPayoutLog_ValueType_Font_Border_Thickness, &QComboBox::currentIndexChanged, this,
            [this](int index) {
                if (index < 0 || !workTargetCoinPayoutLog)
                    return;
                workTargetCoinPayoutLog->SetCoinPayoutLogTextBorderThickness(index);
                // The thickness also goes to every sample so the preview matches; the popup index
                // is the thickness itself, from 0 to 5.
                for (TPayoutLogIconView* sample : TextValueSampleIcon) {
                    sample->Cell().SetCountTextBorderThickness(index);
                    sample->Changed();
                }
            });
    connect(ColorButton_CoinPayoutLog_ValueType_Font_Border_Color, &TColorButton::colorChanged, this,
            [this](TAlphaColor c) {
                if (!workTargetCoinPayoutLog)
                    return;
                workTargetCoinPayoutLog->SetCoinPayoutLogTextBorderColor(c);
                for (TPayoutLogIconView* sample : TextValueSampleIcon) {
                    sample->Cell().SetCountTextBorderColor(c);
                    sample->Changed();
                }
            });
    connect(PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor, &QComboBox::currentIndexChanged, this,
            [this] { SampleBGColorChange(); });
    connect(PopupBox_CoinPayoutLog_TextValueZeroShowType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The popup order must follow the zero-show-type enum, with plitvzstNull as its last
        // accepted value.
        if (index < 0 || index > int(plitvzstNull) || !workTargetCoinPayoutLog)
            return;
        workTargetCoinPayoutLog->SetTextValueZeroShowType(TPayoutLogIcon_TextValueZeroShowType(index));
        ZeroSampleText();
    });
}

TFPLE_Sub_CoinPayoutLogSetting::~TFPLE_Sub_CoinPayoutLogSetting() = default;

QWidget* TFPLE_Sub_CoinPayoutLogSetting::BuildImageTab(QWidget* parent) {
    auto* tab = new QWidget(parent);
    tab->setObjectName(QStringLiteral("TabItem_CoinPayoutLog_ValueType_Image"));
    auto* column = new QVBoxLayout(tab);
    Switch_CoinPayoutLog_ValueType_Image_IconImageStretchEnable =
        NewSwitch(tab, QStringLiteral("Switch_CoinPayoutLog_ValueType_Image_IconImageStretchEnable"),
                  QStringLiteral("アイコン/数字を引き延ばし表示する"));
    Switch_CoinPayoutLog_ValueType_Image_IconImageStretchEnable->setChecked(true);
    Switch_CoinPayoutLog_ValueType_Image_UseMiniValue =
        NewSwitch(tab, QStringLiteral("Switch_CoinPayoutLog_ValueType_Image_UseMiniValue"),
                  QStringLiteral("イメージアイコン表示時右下に枚数表示する。(1~16枚)"));
    Switch_CoinPayoutLog_ValueType_Image_UseMiniValue->setChecked(true);
    column->addWidget(Switch_CoinPayoutLog_ValueType_Image_IconImageStretchEnable);
    column->addWidget(Switch_CoinPayoutLog_ValueType_Image_UseMiniValue);
    column->addWidget(NewLabel(tab, QStringLiteral("信号種別別 払い出し枚数イメージアイコン割り当て")));
    TabControl_PayoutLogIconImage2 = new QTabWidget(tab);
    TabControl_PayoutLogIconImage2->setObjectName(QStringLiteral("TabControl_PayoutLogIconImage2"));
    // Addresses of the named grid members, filled by state index.
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect** grids[] = {&IconSelect_SignalNormal, &IconSelect_SignalBIG,
                                                               &IconSelect_SignalREG, &IconSelect_SignalART,
                                                               &IconSelect_SignalOPT};
    for (int s = 0; s < PayoutLogBonusStateCount; ++s) {
        auto* page = new QWidget(TabControl_PayoutLogIconImage2);
        page->setObjectName(QString::fromLatin1(kGridTabs[s]));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(2, 2, 2, 2);
        // Each grid is built for its own bonus signal type and recorded both in its named member
        // and in PayoutLogIconSelectFrames.
        auto* grid = new TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect(TPayoutLogIcon_BonusSignalTypeIndex(s), page);
        grid->setObjectName(QStringLiteral("IconSelect_Signal") + QString::fromLatin1(kStateWords[s]));
        pageLayout->addWidget(grid, 0, Qt::AlignTop | Qt::AlignLeft);
        *grids[s] = grid;
        PayoutLogIconSelectFrames[size_t(s)] = grid;
        // The grids are filled once here; the RefreshPayoutLogIcons step refills them later.
        grid->RefreshIcons();
        TabControl_PayoutLogIconImage2->addTab(page, QString::fromUtf8(kGridTabTexts[s]));
    }
    TabControl_PayoutLogIconImage2->setCurrentIndex(0);
    column->addWidget(TabControl_PayoutLogIconImage2);
    column->addStretch(1);
    return tab;
}

QWidget* TFPLE_Sub_CoinPayoutLogSetting::BuildFontTab(QWidget* parent) {
    auto* tab = new QWidget(parent);
    tab->setObjectName(QStringLiteral("TabItem_CoinPayoutLog_ValueType_Font"));
    auto* column = new QVBoxLayout(tab);
    auto* row = new QHBoxLayout;
    QGridLayout* fontGrid = nullptr;
    QGroupBox* fontGroup = NewGroup(tab, QStringLiteral("表示フォント"), &fontGrid);
    Button_CoinPayoutLog_ValueType_Text_FontSelect = NewButton(
        fontGroup, QStringLiteral("Button_CoinPayoutLog_ValueType_Text_FontSelect"), QStringLiteral("フォント選択"));
    Label_CoinPayoutLog_Valuetype_Text_FontName_Value =
        NewLabel(fontGroup, QStringLiteral("---------------"),
                 QStringLiteral("Label_CoinPayoutLog_Valuetype_Text_FontName_Value"));
    Label_CoinPayoutLog_Valuetype_Text_FontSize_Value =
        NewLabel(fontGroup, QStringLiteral("---------------"),
                 QStringLiteral("Label_CoinPayoutLog_Valuetype_Text_FontSize_Value"));
    Label_CoinPayoutLog_Valuetype_Text_FontName_Value->setTextFormat(Qt::PlainText);
    Label_CoinPayoutLog_Valuetype_Text_FontSize_Value->setTextFormat(Qt::PlainText);
    fontGrid->addWidget(Button_CoinPayoutLog_ValueType_Text_FontSelect, 0, 0, 1, 2);
    AddRow(fontGrid, 1, 0, NewLabel(fontGroup, QStringLiteral("フォント名：")),
           Label_CoinPayoutLog_Valuetype_Text_FontName_Value);
    AddRow(fontGrid, 2, 0, NewLabel(fontGroup, QStringLiteral("サイズ：")),
           Label_CoinPayoutLog_Valuetype_Text_FontSize_Value);
    row->addWidget(fontGroup);
    QGridLayout* borderGrid = nullptr;
    QGroupBox* borderGroup = NewGroup(tab, QStringLiteral("文字縁取り"), &borderGrid);
    PopupBox_CoinPayoutLog_ValueType_Font_Border_Thickness =
        NewPopupBox(borderGroup, QStringLiteral("PopupBox_CoinPayoutLog_ValueType_Font_Border_Thickness"),
                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                     QStringLiteral("4"), QStringLiteral("5")});
    ColorButton_CoinPayoutLog_ValueType_Font_Border_Color =
        NewColorButton(borderGroup, QStringLiteral("ColorButton_CoinPayoutLog_ValueType_Font_Border_Color"));
    ColorButton_CoinPayoutLog_ValueType_Font_Border_Color->setColor(0xFFFFFFFFu);
    AddRow(borderGrid, 0, 0, NewLabel(borderGroup, QStringLiteral("縁取り幅")),
           PopupBox_CoinPayoutLog_ValueType_Font_Border_Thickness);
    AddRow(borderGrid, 1, 0, NewLabel(borderGroup, QStringLiteral("縁取り色")),
           ColorButton_CoinPayoutLog_ValueType_Font_Border_Color);
    row->addWidget(borderGroup);
    row->addStretch(1);
    column->addLayout(row);

    QGridLayout* sampleGrid = nullptr;
    QGroupBox* sampleGroup = NewGroup(tab, QStringLiteral("表示サンプル"), &sampleGrid);
    PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor =
        NewPopupBox(sampleGroup, QStringLiteral("PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor"),
                    {QStringLiteral("通常時"), QStringLiteral("BIG中"), QStringLiteral("REG中"),
                     QStringLiteral("ART中"), QStringLiteral("OPT中")});
    sampleGrid->addWidget(NewLabel(sampleGroup, QStringLiteral("サンプル背景色")), 0, 0, 1, 2);
    sampleGrid->addWidget(PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor, 0, 2, 1, 3);
    // Sample k shows the number k, ten to a row starting at grid row 1, so sample 13 sits in row
    // 2, column 3. ZeroSampleText later rewrites sample 0.
    for (int k = 0; k < kSampleCount; ++k) {
        auto* sample = new TPayoutLogIconView(sampleGroup);
        sample->setObjectName(QStringLiteral("FPPayoutLogIcon_TextSample%1").arg(k));
        sample->SetTag(k);
        TPayoutLogIconCell& cell = sample->Cell();
        // Each sample starts as text on the fixed background with no border. The font, text
        // colour, border and background handlers change it later.
        cell.SetIconBGColor(kSampleWhite);
        cell.SetCountValueType(cvtText);
        cell.SetCountTextColor(0xFF000000);
        cell.SetCountTextBorderThickness(0);
        cell.SetCountTextBorderColor(0xFFFFFFFF);
        cell.SetCountText(QString::number(k));
        TextValueSampleIcon[size_t(k)] = sample;
        sampleGrid->addWidget(sample, 1 + k / 10, k % 10);
    }
    sampleGrid->setColumnStretch(10, 1);
    column->addWidget(sampleGroup);
    column->addStretch(1);
    return tab;
}

TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* TFPLE_Sub_CoinPayoutLogSetting::IconSelect(int state) const {
    // Any state outside the listed cases gives null. BGColorChange and RunLayoutStep call through
    // the result for every value from 0 up to PayoutLogBonusStateCount − 1, so each of those
    // values must be one of the cases.
    switch (state) {
    case plibstNormal: return IconSelect_SignalNormal;
    case plibstBIG: return IconSelect_SignalBIG;
    case plibstREG: return IconSelect_SignalREG;
    case plibstART: return IconSelect_SignalART;
    case plibstOPT: return IconSelect_SignalOPT;
    default: return nullptr;
    }
}

QGraphicsObject* TFPLE_Sub_CoinPayoutLogSetting::LayoutItem() const { return workTargetCoinPayoutLog; }

void TFPLE_Sub_CoinPayoutLogSetting::PositionChange() {
    // The log's pos is relative to its parent. With the boxes at (750, 550) and a parent at (100,
    // 50), the log is placed at (650, 500); SetTargetCoinPayoutLog adds the parent position back.
    Push(
        [this](TFPCoinPayoutLog* log) {
            // The boxes count from the layer base, whose origin the information layer shares.
            const QPointF origin = log->parentItem() ? log->parentItem()->pos() : QPointF();
            log->setPos(QPointF(NumberBox_CoinPayoutLog_PosX->value(), NumberBox_CoinPayoutLog_PosY->value()) - origin);
        },
        true);
}

void TFPLE_Sub_CoinPayoutLogSetting::ValueTypeChange(int index) {
    // Only 0 (image) and 1 (text) are accepted; −1 from a cleared popup returns early.
    if (index != 0 && index != 1)
        return;
    // The tab switches even with no log bound; the log itself changes only through Push.
    TabControl_CoinPayoutLog_ValueType->setCurrentIndex(index);
    const TCoinPayoutLogValueType type = index == 0 ? cplvtImage : cplvtText;
    Push([type](TFPCoinPayoutLog* log) { log->SetCoinPayoutLogValueType(type); });
}

void TFPLE_Sub_CoinPayoutLogSetting::ItemBGColorChange(int state, TAlphaColor color) {
    if (!workTargetCoinPayoutLog)
        return;
    // The colour goes to that state's icon-select grid, not straight to the log. An unknown state
    // reaches only the sample refresh.
    if (TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* grid = IconSelect(state))
        grid->SetIconBGColor(color);
    // The samples stand on one of these colours.
    SampleBGColorChange();
}

void TFPLE_Sub_CoinPayoutLogSetting::BGColorChange(TAlphaColor color) {
    if (!workTargetCoinPayoutLog)
        return;
    // One colour serves as the log's background and as the frame background of every grid and
    // every sample.
    workTargetCoinPayoutLog->SetBGColor(color);
    for (int s = 0; s < PayoutLogBonusStateCount; ++s)
        IconSelect(s)->SetFrameBGColor(color);
    for (TPayoutLogIconView* sample : TextValueSampleIcon)
        sample->SetFrameBGColor(color);
}

void TFPLE_Sub_CoinPayoutLogSetting::SampleBGColorChange() {
    if (!workTargetCoinPayoutLog)
        return;
    const int index = PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor->currentIndex();
    // The popup index picks one state button's colour: index 1 uses the current colour of the
    // button named with "BIG".
    const QRgb colour = index >= 0 && index < PayoutLogBonusStateCount
                            ? ColorButton_CoinPayoutLog_ItemBGColor[size_t(index)]->color()
                            : kSampleWhite;
    for (TPayoutLogIconView* sample : TextValueSampleIcon) {
        sample->Cell().SetIconBGColor(colour);
        sample->Changed();
    }
}

void TFPLE_Sub_CoinPayoutLogSetting::ZeroSampleText() {
    // As the strip shows a payout of 0.
    const int type = PopupBox_CoinPayoutLog_TextValueZeroShowType->currentIndex();
    // Number shows "0", ZeroBar shows "-", and any other type shows an empty text.
    const QString text = type == plitvzstNumber    ? QStringLiteral("0")
                         : type == plitvzstZeroBar ? QStringLiteral("-")
                                                   : QString();
    // Only sample 0 stands for a zero payout, so only it changes.
    TextValueSampleIcon[0]->Cell().SetCountText(text);
    TextValueSampleIcon[0]->Changed();
}

void TFPLE_Sub_CoinPayoutLogSetting::RefreshTextValueSample() {
    for (TPayoutLogIconView* sample : TextValueSampleIcon) {
        // Every sample's cell redraws its text value and the view is marked changed. Nothing is
        // read from the log here.
        sample->Cell().DrawTextValue();
        sample->Changed();
    }
}

void TFPLE_Sub_CoinPayoutLogSetting::SetTargetCoinPayoutLog(TFPCoinPayoutLog* TargetCoinPayoutLog) {
    // Assigned before the null check, so null unbinds the page and leaves the controls as they
    // were.
    workTargetCoinPayoutLog = TargetCoinPayoutLog;
    if (!TargetCoinPayoutLog)
        return;
    TFPCoinPayoutLog* log = TargetCoinPayoutLog;
    // Turns the log's position back into the boxes' coordinates, the reverse of PositionChange.
    const QPointF origin = log->parentItem() ? log->parentItem()->pos() : QPointF();
    const QPointF pos = log->pos() + origin;
    // Read everything first: the handlers write each value back as it is set.
    const bool visible = log->isVisible();
    const int width = log->ItemWidth();
    const int height = log->ItemHeight();
    const int type = log->CoinPayoutLogValueType() == cplvtImage ? 0 : 1;
    SetControlValue_Bool(Switch_ShowCoinPayoutLog, visible);
    // Floors rather than truncates, so −10.5 gives −11 and 750.7 gives 750.
    SetControlValue_Int(NumberBox_CoinPayoutLog_PosX, int(std::floor(pos.x())));
    SetControlValue_Int(NumberBox_CoinPayoutLog_PosY, int(std::floor(pos.y())));
    SetControlValue_Int(NumberBox_CoinPayoutLog_ItemWidth, width);
    SetControlValue_Int(NumberBox_CoinPayoutLog_ItemHeight, height);
    // Image maps to index 0, and every other type maps to 1, the text form.
    SetControlValue_Int(PopupBox_CoinPayoutLog_ValueType, type);
    // Only visibility, place, cell size, form, font and text colour are read. The colours,
    // switches, border and zero-display controls keep their values.
    ShowCoinPayoutLogFont(log->CoinPayoutLogTextFont());
    SetSampleTextColor(log->CoinPayoutLogTextFontColor());
    // From here on, the log can reach this page, for example through
    // SetCoinPayoutLogValueTypeIndex.
    log->SynchronizeLayoutSettingFrame = this;
}

void TFPLE_Sub_CoinPayoutLogSetting::SetCoinPayoutLogValueTypeIndex(int index) {
    SetControlValue_Int(PopupBox_CoinPayoutLog_ValueType, index);
}

void TFPLE_Sub_CoinPayoutLogSetting::ShowCoinPayoutLogFont(const QFont& font) {
    // The name label keeps its own size. It takes only the family, as DrawingFont resolves it, and
    // the style flags, so the name appears in its own face without growing the label.
    QFont shown = Label_CoinPayoutLog_Valuetype_Text_FontName_Value->font();
    shown.setFamily(DrawingFont(font).family());
    shown.setBold(font.bold());
    shown.setItalic(font.italic());
    shown.setUnderline(font.underline());
    shown.setStrikeOut(font.strikeOut());
    Label_CoinPayoutLog_Valuetype_Text_FontName_Value->setFont(shown);
    // The text uses the requested family, not the one DrawingFont resolved.
    Label_CoinPayoutLog_Valuetype_Text_FontName_Value->setText(ShownFontName(font.family()));
    Label_CoinPayoutLog_Valuetype_Text_FontSize_Value->setText(ItemFontSizeText(font));
    // The samples take the full font, size included.
    for (TPayoutLogIconView* sample : TextValueSampleIcon) {
        sample->Cell().SetCountTextFont(font);
        sample->Changed();
    }
}

void TFPLE_Sub_CoinPayoutLogSetting::SetSampleTextColor(QRgb color) {
    for (TPayoutLogIconView* sample : TextValueSampleIcon) {
        sample->Cell().SetCountTextColor(color);
        sample->Changed();
    }
}

void TFPLE_Sub_CoinPayoutLogSetting::Button_CoinPayoutLog_ValueType_Text_FontSelectClick() {
    if (workTargetCoinPayoutLog)
        Dialog_FontSelect()->OpenDialog2(static_cast<IFontDialogTarget*>(this));
}

QFont TFPLE_Sub_CoinPayoutLogSetting::FontDialogFont() const {
    return workTargetCoinPayoutLog ? workTargetCoinPayoutLog->CoinPayoutLogTextFont() : QFont();
}

TAlphaColor TFPLE_Sub_CoinPayoutLogSetting::FontDialogFontColor() const {
    return workTargetCoinPayoutLog ? workTargetCoinPayoutLog->CoinPayoutLogTextFontColor() : 0xFF000000u;
}

void TFPLE_Sub_CoinPayoutLogSetting::ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) {
    if (!workTargetCoinPayoutLog)
        return;
    workTargetCoinPayoutLog->SetCoinPayoutLogTextFont(font);
    // The colour goes straight to the log, and only when the dialog includes it.
    if (withColor)
        workTargetCoinPayoutLog->SetCoinPayoutLogTextFontColor(color);
}

TLayoutFont TFPLE_Sub_CoinPayoutLogSetting::ItemLayoutFont() const {
    TLayoutFont f;
    // With no log bound the result is a default TLayoutFont.
    if (!workTargetCoinPayoutLog)
        return f;
    return LayoutFontOfItemFont(workTargetCoinPayoutLog->CoinPayoutLogTextFont(),
                                workTargetCoinPayoutLog->CoinPayoutLogTextFontColor());
}

void TFPLE_Sub_CoinPayoutLogSetting::SetItemLayoutFont(const TLayoutFont& f) {
    if (!workTargetCoinPayoutLog)
        return;
    // Starts from the log's current font, so ApplyLayoutFont changes only what the layout font
    // sets and the rest stays.
    QFont font = workTargetCoinPayoutLog->CoinPayoutLogTextFont();
    ApplyLayoutFont(font, f);
    workTargetCoinPayoutLog->SetCoinPayoutLogTextFontColor(f.color);
    workTargetCoinPayoutLog->SetCoinPayoutLogTextFont(font);
}

void TFPLE_Sub_CoinPayoutLogSetting::SetLayoutTableEntry(const QString& table, int index, int value) {
    // The table is flat: index = state × PayoutLogIconValueCount + value, so index 2 ×
    // PayoutLogIconValueCount + 3 is state 2, value 3. A wrong table name or an out-of-range index
    // is ignored here and reads as 0 in LayoutTableEntry.
    if (table != QLatin1String(kIconTable) || index < 0 || index >= PayoutLogBonusStateCount * PayoutLogIconValueCount)
        return;
    // Stored values pass through PayoutLogIconTypeOf before entering the table.
    PayoutLogIconTypeTable[size_t(index / PayoutLogIconValueCount)][size_t(index % PayoutLogIconValueCount)] =
        PayoutLogIconTypeOf(value);
}

int TFPLE_Sub_CoinPayoutLogSetting::LayoutTableEntry(const QString& table, int index) const {
    if (table != QLatin1String(kIconTable) || index < 0 || index >= PayoutLogBonusStateCount * PayoutLogIconValueCount)
        return 0;
    return int(
        PayoutLogIconTypeTable[size_t(index / PayoutLogIconValueCount)][size_t(index % PayoutLogIconValueCount)]);
}

void TFPLE_Sub_CoinPayoutLogSetting::RunLayoutStep(TLayoutPageStep step) {
    // Only RefreshPayoutLogIcons acts here, and each state's grid reloads its icons.
    if (step != TLayoutPageStep::RefreshPayoutLogIcons)
        return;
    for (int s = 0; s < PayoutLogBonusStateCount; ++s)
        IconSelect(s)->RefreshIcons();
}
