/*
 * Builds the item show/hide window: one check box for each row of a fixed table of 63 display
 * items of the main window, grouped into eight group boxes. BuildTable makes the table once, and
 * the constructor then creates the check boxes in table order, so m_switches[i] always belongs to
 * table row i. Toggling a box runs ItemSwitchChanged, which sets the matching controls on the
 * layout editor's pages through SetPageSwitch. RefreshItemViewStatus goes the other way: it reads
 * each item's visibility from the main form with signals blocked. It runs on every show and when
 * the refresh button is clicked.
 */
#include "layouteditor/ui/TForm_LayoutItemSwitch.h"

#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QCheckBox>
#include <QFont>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
using Item = std::function<QGraphicsItem*(const TForm_Main&)>;

// These are the shared show-control names used on the counter, base panel and mask/background
// pages. A target names the control with one of them together with its page and frame.
const QString kCaptionSwitch = QStringLiteral("Switch_ShowCounterCaption");
const QString kValueSwitch = QStringLiteral("Switch_ShowCounterValue");
const QString kRatioSwitch = QStringLiteral("Switch_ShowCounterRatio");
const QString kBasePanelSwitch = QStringLiteral("Switch_ShowLayerBasePanel");
const QString kBackGroundSwitch = QStringLiteral("Switch_ShowBackGround");

// The labels number their items with full-width digits, like the rest of the user interface.
QString FullWidth(int n) { return QString(QChar(0xFF10 + n)); }

// Row order matters twice. Within a group it sets the top-to-bottom order of the check boxes.
// Across the whole table it sets the index that ties each row to its check box in m_switches.
// Inserting a row therefore moves every later index.
QList<TItemSwitchRow> BuildTable() {
    QList<TItemSwitchRow> t;
    // Each row carries an optional caption target (an empty page means none), the targets that are
    // always switched, and an accessor that finds the item on a TForm_Main at refresh time.
    const auto add = [&t](const char* group, const QString& name, const QString& label, TItemSwitchTarget caption,
                          QList<TItemSwitchTarget> targets, Item item) {
        t.append(TItemSwitchRow{QString::fromLatin1(group), name, label, std::move(caption), std::move(targets),
                                std::move(item)});
    };
    // Every control and page name is plain ASCII, so a Latin-1 conversion is enough.
    const auto L = [](const char* s) { return QString::fromLatin1(s); };

    // オブジェクトマスク
    for (int n = 1; n <= 6; ++n)
        add("GroupBox1_ItemMask", L("Switch_ItemMask_ItemMask%1").arg(n),
            QStringLiteral("オブジェクトマスク") + FullWidth(n), {},
            {{L("Setting_Layer1_ObjectMask"), L("LayerObjectMask_ObjectMaskSetting%1").arg(n), kBackGroundSwitch}},
            [n](const TForm_Main& f) { return f.ObjectMask_Mask[n - 1]; });

    // ゲーム数
    const QString games = L("Setting_Layer2_Games");
    // A base panel row has no caption, and its single target is the base panel switch of its layer
    // page.
    add("GroupBox2_Games", L("Switch_Games_LayerBasePanel"), QStringLiteral("ベースパネル"), {},
        {{games, L("LayerGames_LayerBasePanelSetting_Games"), kBasePanelSwitch}},
        [](const TForm_Main& f) { return f.LayerBasePanel_Layer2_Games; });
    // Each entry pairs a name suffix with a pointer to the counter member. For example,
    // "TotalGames" yields the switch Switch_Games_TotalGames, the caption control
    // LayerGames_CounterCaptionSetting_Games_TotalGames and the value control
    // LayerGames_CounterValueSetting_Games_TotalGames.
    const struct {
        const char* x;
        const char16_t* label;
        TFPCounter* TForm_Main::*item;
    } gameRows[] = {
        {"AllStartGames", u"累計スタート数", &TForm_Main::Counter_Games_AllStartGames},
        {"TotalGames", u"総ゲーム数", &TForm_Main::Counter_Games_TotalGames},
        {"NowGames1st", u"ゲーム数１", &TForm_Main::Counter_Games_NowGames1st},
        {"NowGames2nd", u"ゲーム数２", &TForm_Main::Counter_Games_NowGames2nd},
    };
    // The lambda keeps the member pointer, not the counter. Each refresh therefore reads whatever
    // counter the main form holds at that moment.
    for (const auto& g : gameRows) {
        const QString x = L(g.x);
        add("GroupBox2_Games", L("Switch_Games_") + x, QString::fromUtf16(g.label),
            {games, L("LayerGames_CounterCaptionSetting_Games_") + x, kCaptionSwitch},
            {{games, L("LayerGames_CounterValueSetting_Games_") + x, kValueSwitch}},
            [m = g.item](const TForm_Main& f) { return f.*m; });
    }

    // ボーナス回数/確率
    const QString bonus = L("Setting_Layer3_Bonus");
    add("GroupBox3_Bonus", L("Switch_Bonus_LayerBasePanel"), QStringLiteral("ベースパネル"), {},
        {{bonus, L("LayerBonus_LayerBasePanelSetting_Bonus"), kBasePanelSwitch}},
        [](const TForm_Main& f) { return f.LayerBasePanel_Layer3_Bonus; });
    // This array is indexed by n - 1 in the loop below, so entry k belongs to bonus k+1.
    TFPCounter* TForm_Main::*const bonusValues[] = {
        &TForm_Main::Counter_Bonus_Bonus1_Value, &TForm_Main::Counter_Bonus_Bonus2_Value,
        &TForm_Main::Counter_Bonus_Bonus3_Value, &TForm_Main::Counter_Bonus_Bonus4_Value,
        &TForm_Main::Counter_Bonus_Bonus5_Value, &TForm_Main::Counter_Bonus_Bonus6_Value};
    // A bonus switch couples two targets: the value and the odds of that bonus both follow the one
    // check box.
    for (int n = 1; n <= 6; ++n)
        add("GroupBox3_Bonus", L("Switch_Bonus_Bonus%1_Value").arg(n), QStringLiteral("ボーナス") + FullWidth(n),
            {bonus, L("LayerBonus_CounterCaptionSetting_Bonus_Bonus%1").arg(n), kCaptionSwitch},
            {{bonus, L("LayerBonus_CounterValueSetting_Bonus_Bonus%1").arg(n), kValueSwitch},
             {bonus, L("LayerBonus_CounterRatioSetting_Bonus_Bonus%1").arg(n), kRatioSwitch}},
            [m = bonusValues[n - 1]](const TForm_Main& f) { return f.*m; });
    // The summed odds have only a ratio control, so their target list holds the ratio switch
    // alone.
    TFPCounter* TForm_Main::*const calcRatios[] = {&TForm_Main::Counter_Bonus_BonusCalcRatio1_Value,
                                                   &TForm_Main::Counter_Bonus_BonusCalcRatio2_Value};
    for (int n = 1; n <= 2; ++n)
        add("GroupBox3_Bonus", L("Switch_Bonus_BonusCalcRatio%1").arg(n), QStringLiteral("ボーナス合算") + FullWidth(n),
            {bonus, L("LayerBonus_CounterCaptionSetting_BonusCalcRatio%1").arg(n), kCaptionSwitch},
            {{bonus, L("LayerBonus_CounterRatioSetting_BonusCalcRatio%1").arg(n), kRatioSwitch}},
            [m = calcRatios[n - 1]](const TForm_Main& f) { return f.*m; });
    add("GroupBox3_Bonus", L("Switch_Bonus_BonusChainBestCount"), QStringLiteral("最高継続回数"),
        {bonus, L("LayerBonus_CounterCaptionSetting_BonusChainBestCount"), kCaptionSwitch},
        {{bonus, L("LayerBonus_CounterValueSetting_BonusChainBestCount"), kValueSwitch}},
        [](const TForm_Main& f) { return f.Counter_Bonus_BonusChain_BestChainCount_Value; });
    add("GroupBox3_Bonus", L("Switch_Bonus_BonusChainNowCount"), QStringLiteral("現在継続回数"),
        {bonus, L("LayerBonus_CounterCaptionSetting_BonusChainNowCount"), kCaptionSwitch},
        {{bonus, L("LayerBonus_CounterValueSetting_BonusChainNowCount"), kValueSwitch}},
        [](const TForm_Main& f) { return f.Counter_Bonus_BonusChain_NowChainCount_Value; });

    // コイン枚数
    const QString coins = L("Setting_Layer4_Coins");
    add("GroupBox4_Coins", L("Switch_Coins_LayerBasePanel"), QStringLiteral("ベースパネル"), {},
        {{coins, L("LayerCoins_LayerBasePanelSetting_Coins"), kBasePanelSwitch}},
        [](const TForm_Main& f) { return f.LayerBasePanel_Layer4_Coins; });
    // The ratio flag chooses which control a coin row switches. PayoutRatio maps to
    // LayerCoins_CounterRatioSetting_Coins_PayoutRatio with the ratio switch, while TotalCoins
    // maps to the value control with the value switch.
    const struct {
        const char* s;
        const char16_t* label;
        bool ratio;
        TFPCounter* TForm_Main::*item;
    } coinRows[] = {
        {"TotalCoins", u"差枚数", false, &TForm_Main::Counter_Coins_TotalCoin},
        {"PayoutRatio", u"出玉率", true, &TForm_Main::Counter_Coins_PayoutRatio},
        {"HighestTotalCoins", u"最高差枚数", false, &TForm_Main::Counter_Coins_HighestTotalCoins},
        {"LowestTotalCoins", u"最低差枚数", false, &TForm_Main::Counter_Coins_LowestTotalCoins},
        {"BestHoldingCoins", u"最高保持枚数", false, &TForm_Main::Counter_Coins_BestHoldingCoins},
        {"NowHoldingCoins", u"現在保持枚数", false, &TForm_Main::Counter_Coins_NowHoldingCoins},
        {"BestCoinsContinuousTotal", u"最高継続枚数", false, &TForm_Main::Counter_Coins_BestCoinsContinuousTotal},
        {"NowCoinsContinuousTotal", u"現在継続枚数", false, &TForm_Main::Counter_Coins_NowCoinsContinuousTotal},
        {"TotalCoinIn", u"累計投入枚数", false, &TForm_Main::Counter_Coins_TotalCoinIn},
        {"TotalCoinOut", u"累計払出枚数", false, &TForm_Main::Counter_Coins_TotalCoinOut},
        {"BonusGetCoins", u"ボーナス獲得枚数", false, &TForm_Main::Counter_Coins_BonusGetCoins},
    };
    for (const auto& c : coinRows) {
        const QString s = L(c.s);
        const TItemSwitchTarget counter =
            c.ratio ? TItemSwitchTarget{coins, L("LayerCoins_CounterRatioSetting_Coins_") + s, kRatioSwitch}
                    : TItemSwitchTarget{coins, L("LayerCoins_CounterValueSetting_Coins_") + s, kValueSwitch};
        add("GroupBox4_Coins", L("Switch_Coins_") + s, QString::fromUtf16(c.label),
            {coins, L("LayerCoins_CounterCaptionSetting_Coins_") + s, kCaptionSwitch}, {counter},
            [m = c.item](const TForm_Main& f) { return f.*m; });
    }

    // 各種情報 (no captions)
    const QString info = L("Setting_Layer5_Infomation");
    // Information items have their own show switch names instead of the shared counter ones.
    add("GroupBox5_Infomation", L("Switch_Info_TextInfomation"), QStringLiteral("文字情報"), {},
        {{info, L("LayerInfomation_TextInfomationSetting"), L("Switch_ShowTextInfomation")}},
        [](const TForm_Main& f) { return f.Info_TextInfomation; });
    add("GroupBox5_Infomation", L("Switch_Info_CoinChart"), QStringLiteral("差枚数グラフ"), {},
        {{info, L("LayerInfomation_CoinChartSetting"), L("Switch_ShowCoinChart")}},
        [](const TForm_Main& f) { return f.Info_CoinChart; });
    add("GroupBox5_Infomation", L("Switch_Info_SlumpGraph"), QStringLiteral("スランプグラフ"), {},
        {{info, L("LayerInfomation_SlumpGraphSetting"), L("Switch_ShowSlumpGraph")}},
        [](const TForm_Main& f) { return f.Info_SlumpGraph; });
    add("GroupBox5_Infomation", L("Switch_Info_PayoutCoinsLog"), QStringLiteral("払出枚数履歴"), {},
        {{info, L("LayerInfomation_CoinPayoutLogSetting"), L("Switch_ShowCoinPayoutLog")}},
        [](const TForm_Main& f) { return f.Info_CoinPayoutLog; });
    add("GroupBox5_Infomation", L("Switch_Info_BonusHitZone"), QStringLiteral("ゾーン情報"), {},
        {{info, L("LayerInfomation_BonusHitZoneSetting"), L("Switch_ShowBonusHitZone")}},
        [](const TForm_Main& f) { return f.Info_BonusHitGameZone; });

    // サブカウンタ: the odds never couple a caption (a sub counter's name belongs to its value).
    const QString sub = L("Setting_Layer6_SubCounter");
    add("GroupBox6_SubCounter", L("Switch_SubCounter_LayerBasePanel"), QStringLiteral("ベースパネル"), {},
        {{sub, L("LayerSubCounter_LayerBasePanelSetting_SubCounter"), kBasePanelSwitch}},
        [](const TForm_Main& f) { return f.LayerBasePanel_Layer6_SubCounter; });
    // The constructor sorts sub counter rows into two columns by whether the name contains
    // "Ratio". None of these value names does, so they join the base panel in the left column.
    for (int n = 1; n <= 8; ++n)
        add("GroupBox6_SubCounter", L("Switch_SubCounter_SubCounterValue%1").arg(n),
            QStringLiteral("カウンタ") + FullWidth(n) + QStringLiteral("数値"),
            {sub, L("LayerSubCounter_CounterCaptionSetting_SubCounter%1").arg(n), kCaptionSwitch},
            {{sub, L("LayerSubCounter_CounterValueSetting_SubCounter%1").arg(n), kValueSwitch}},
            [n](const TForm_Main& f) { return f.Counter_SubCounterValue[n - 1]; });
    // These names contain "Ratio", which sends them to the right column.
    for (int n = 1; n <= 8; ++n)
        add("GroupBox6_SubCounter", L("Switch_SubCounter_SubCounterRatio%1").arg(n),
            QStringLiteral("カウンタ") + FullWidth(n) + QStringLiteral("確率"), {},
            {{sub, L("LayerSubCounter_CounterRatioSetting_SubCounter%1").arg(n), kRatioSwitch}},
            [n](const TForm_Main& f) { return f.Counter_SubCounterRatio[n - 1]; });

    // Scene画像
    add("GroupBox7_ScenePicture", L("Switch_ScenePicture"), QStringLiteral("Scene画像"), {},
        {{L("Setting_Layer7_ScenePicture"), L("LayerScenePicure_ScenePictureSetting"), L("Switch_ShowScenePicture")}},
        [](const TForm_Main& f) { return f.ScenePicture; });

    // バックグラウンド
    for (int n = 1; n <= 6; ++n)
        add("GroupBox8_BackGround", L("Switch_BackGround_BackGround%1").arg(n),
            QStringLiteral("バックグラウンド") + FullWidth(n), {},
            {{L("Setting_Layer8_BackGround"), L("LayerBackGround_BackGroundSetting_BG%1").arg(n), kBackGroundSwitch}},
            [n](const TForm_Main& f) { return f.BackGround_BG[n - 1]; });
    return t;
}

// The item's own show state, whatever its layer shows.
bool ItemShown(const QGraphicsItem* item) { return item && item->isVisibleTo(item->parentItem()); }

// The object name must equal the group strings used in the table, because GroupBox() finds the box
// by that name. The box's layout is a QVBoxLayout, which the constructor's casts rely on.
QGroupBox* NewGroup(QWidget* parent, const char* name, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(0);
    return g;
}
} // namespace

// The function-local static is built on first use and then shared by every window and by every
// call.
const QList<TItemSwitchRow>& TForm_LayoutItemSwitch::ItemSwitchTable() {
    static const QList<TItemSwitchRow> table = BuildTable();
    return table;
}

// The window flags give a fixed-size tool window with only a title and a close button.
TForm_LayoutItemSwitch::TForm_LayoutItemSwitch(TForm_Main* form, TForm_LayoutEditor* editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      m_form(form), m_editor(editor) {
    setObjectName(QStringLiteral("Form_LayoutItemSwitch"));
    setWindowTitle(QStringLiteral("レイアウトアイテムの表示切替"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xFF, 0xFF));
    setPalette(pal);
    // 63 names in five columns: the window's fixed width needs a compact type.
    QFont compact = font();
    compact.setPointSizeF(8);
    setFont(compact);

    // Each group's object name matches a row.group string. The check box loop finds its parent box
    // only through that name.
    GroupBox1_ItemMask = NewGroup(this, "GroupBox1_ItemMask", QStringLiteral("オブジェクトマスク"));
    GroupBox2_Games = NewGroup(this, "GroupBox2_Games", QStringLiteral("ゲーム数"));
    GroupBox3_Bonus = NewGroup(this, "GroupBox3_Bonus", QStringLiteral("ボーナス回数/確率"));
    GroupBox4_Coins = NewGroup(this, "GroupBox4_Coins", QStringLiteral("コイン枚数"));
    GroupBox5_Infomation = NewGroup(this, "GroupBox5_Infomation", QStringLiteral("各種情報"));
    GroupBox6_SubCounter = NewGroup(this, "GroupBox6_SubCounter", QStringLiteral("サブカウンタ"));
    GroupBox7_ScenePicture = NewGroup(this, "GroupBox7_ScenePicture", QStringLiteral("Scene画像"));
    GroupBox8_BackGround = NewGroup(this, "GroupBox8_BackGround", QStringLiteral("バックグラウンド"));

    // The sub counters' values and odds stand side by side, the base panel above the values.
    auto* subColumns = new QHBoxLayout;
    auto* subValues = new QVBoxLayout;
    auto* subRatios = new QVBoxLayout;
    subColumns->setSpacing(0);
    subValues->setSpacing(0);
    subRatios->setSpacing(0);
    subColumns->addLayout(subValues);
    subColumns->addLayout(subRatios);
    // This cast is valid because NewGroup always installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(GroupBox6_SubCounter->layout())->addLayout(subColumns);

    const QList<TItemSwitchRow>& table = ItemSwitchTable();
    // Appending in table order, with the index i captured in the handler, keeps each check box,
    // its handler and its table row on the same index.
    for (int i = 0; i < table.size(); ++i) {
        const TItemSwitchRow& row = table[i];
        // row.group must name one of the eight boxes created above.
        QGroupBox* group = GroupBox(row.group);
        auto* s = new QCheckBox(row.label, group);
        s->setObjectName(row.name);
        s->setFocusPolicy(Qt::StrongFocus);
        if (group == GroupBox6_SubCounter)
            (row.name.contains(QLatin1String("Ratio")) ? subRatios : subValues)->addWidget(s);
        else
            static_cast<QVBoxLayout*>(group->layout())->addWidget(s);
        m_switches.append(s);
        // A check box toggles on the space key by itself; every change, the user's or the key's,
        // goes to the pages.
        connect(s, &QCheckBox::toggled, this, [this, i](bool on) { ItemSwitchChanged(i, on); });
    }
    // Each stretch is added after its last check box, which keeps the switches packed at the top
    // of their column.
    subValues->addStretch(1);
    subRatios->addStretch(1);
    // The sub counter box is left out here because its stretches already sit in its two inner
    // columns.
    for (QGroupBox* g : {GroupBox1_ItemMask, GroupBox2_Games, GroupBox3_Bonus, GroupBox4_Coins, GroupBox5_Infomation,
                         GroupBox7_ScenePicture, GroupBox8_BackGround})
        static_cast<QVBoxLayout*>(g->layout())->addStretch(1);

    // This starts unchecked, so caption pages are not switched until the user turns it on.
    Switch_withCaption = new QCheckBox(QStringLiteral("名称も切替"), this);
    Switch_withCaption->setObjectName(QStringLiteral("Switch_withCaption"));
    Switch_withCaption->setChecked(false);
    Button_RefreshStatus = new QPushButton(QStringLiteral("現状再取得"), this);
    Button_RefreshStatus->setObjectName(QStringLiteral("Button_RefreshStatus"));
    connect(Button_RefreshStatus, &QPushButton::clicked, this, &TForm_LayoutItemSwitch::RefreshItemViewStatus);

    // The grid has five columns: masks and backgrounds, then games, information and scene picture,
    // then bonus, coins and sub counters. A bottom row spans all five.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 6, 4, 6);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(6);
    auto* col1 = new QVBoxLayout;
    col1->addWidget(GroupBox1_ItemMask);
    col1->addWidget(GroupBox8_BackGround);
    auto* col2 = new QVBoxLayout;
    col2->addWidget(GroupBox2_Games);
    col2->addWidget(GroupBox5_Infomation);
    col2->addWidget(GroupBox7_ScenePicture);
    grid->addLayout(col1, 0, 0);
    grid->addLayout(col2, 0, 1);
    grid->addWidget(GroupBox3_Bonus, 0, 2);
    grid->addWidget(GroupBox4_Coins, 0, 3);
    grid->addWidget(GroupBox6_SubCounter, 0, 4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Switch_withCaption);
    bottom->addStretch(1);
    bottom->addWidget(Button_RefreshStatus);
    grid->addLayout(bottom, 1, 0, 1, 5);
    grid->setRowStretch(0, 1);
    // The narrow groups keep their names' width; the sub counters' two columns take the rest.
    grid->setColumnStretch(4, 1);

    // With the size fixed at 742 by 463, the compact font set above has to fit every label.
    setFixedSize(kClientWidth, kClientHeight);
    CenterFormOnScreen(this);
}

// The search is limited to direct children because the group boxes are created with this window as
// their parent.
QGroupBox* TForm_LayoutItemSwitch::GroupBox(const QString& field) const {
    return findChild<QGroupBox*>(field, Qt::FindDirectChildrenOnly);
}

// This is a linear search of the table. Because the lists are parallel, the matching index picks
// the check box.
QCheckBox* TForm_LayoutItemSwitch::ItemSwitch(const QString& name) const {
    const QList<TItemSwitchRow>& table = ItemSwitchTable();
    for (int i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return m_switches[i];
    return nullptr;
}

void TForm_LayoutItemSwitch::RefreshItemViewStatus() {
    // The switches follow the items silently: a switch's handler would also set the pages it
    // couples (a bonus's odds, a caption while "名称も切替" is on), and merely looking at the
    // window must not show or hide anything.
    const QList<TItemSwitchRow>& table = ItemSwitchTable();
    for (int i = 0; i < table.size(); ++i) {
        // The blocker lasts only one loop iteration. It silences the toggled signal while
        // setChecked runs, and the signal works again afterwards.
        const QSignalBlocker block(m_switches[i]);
        // A null item, or one hidden on its own even if its parent is visible, leaves the switch
        // unchecked.
        m_switches[i]->setChecked(ItemShown(table[i].item(*m_form)));
    }
}

void TForm_LayoutItemSwitch::ShowItemSwitch() { ShowFormInFront(this); }

// The refresh runs before the base show handling, so the switches already match the items when the
// window appears.
void TForm_LayoutItemSwitch::showEvent(QShowEvent* event) {
    RefreshItemViewStatus();
    QWidget::showEvent(event);
}

// For example, switching Bonus3 on with "名称も切替" checked sets three controls: the caption, the
// value and the odds. With it unchecked, only the value and odds are set.
void TForm_LayoutItemSwitch::ItemSwitchChanged(int row, bool on) {
    const TItemSwitchRow& r = ItemSwitchTable()[row];
    if (!r.caption.page.isEmpty() && Switch_withCaption->isChecked())
        SetPageSwitch(r.caption, on);
    for (const TItemSwitchTarget& target : r.targets)
        SetPageSwitch(target, on);
}

// The lookup stops at the first missing link (no editor, no frame, or no control of that name),
// and in that case nothing is set.
void TForm_LayoutItemSwitch::SetPageSwitch(const TItemSwitchTarget& target, bool on) const {
    // A page that is not built has nothing to switch.
    TFPLE_SubFrameBase* frame = m_editor ? m_editor->LayoutFrame(target.page, target.frame) : nullptr;
    QWidget* control = frame ? frame->LayoutControl(target.control) : nullptr;
    if (control)
        SetControlValue_Bool(control, on);
}
