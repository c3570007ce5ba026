/*
 * Builds the "表示項目" page from a fixed table of 38 rows split into three groups, each row a
 * visibility switch and a user caption edit, and keeps them in step with the bound text
 * information box. Switch and edit handlers write single rows into the box at once; the group
 * buttons only set the controls, so their changes pass through those same handlers. In the other
 * direction the box has the page copy all visibilities back through GetTextInfomationItemVisible,
 * with workNowAllItemRefreshing keeping those copies from being written back. RunLayoutStep pushes
 * every switch into the box in one pass.
 */
#include "layouteditor/ui/TFPLE_Sub_TextInfomationSetting_Detail.h"

#include "mainwindow/ui/TFPTextInfomation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A user caption may be this long when typed.
constexpr int kCaptionMaxLength = 32;
// The three groups: rows, title, the word of their controls.
struct TGroup {
    // first and last are inclusive row indices into kTextInfomationDetailRows.
    int first;
    int last;
    const char16_t* title;
    const char* word;
};
// The three ranges cover rows 0 to 37 without gaps: 11 games rows, 11 coin rows and 16 bonus rows.
constexpr TGroup kGroups[] = {
    {0, 10, u"ゲーム数関係", "Games"},
    {11, 21, u"コイン枚数関係", "Coins"},
    {22, 37, u"ボーナス関係", "Bonus"},
};
} // namespace

// The order must match the box's rows, since a row's position here is the index passed to
// SetItemVisible, SetUserItemCaption and InfoItem; word builds the controls' object names.
const std::array<TTextInfomationDetailRow, TextInfomationRowCount> kTextInfomationDetailRows = {{
    {"Games", "AllStartGames", u"累計スタート数"},
    {"Games", "TotalGames", u"総ゲーム数"},
    {"Games", "NowGames1st", u"ゲーム数１"},
    {"Games", "NowGames2nd", u"ゲーム数２"},
    {"Games", "Games1stTotal", u"ゲーム数１累計"},
    {"Games", "Games2ndTotal", u"ゲーム数２累計"},
    {"Games", "ModeNormalTotal", u"状態(通常)累計"},
    {"Games", "ModeBIGTotal", u"状態(BIG中)累計"},
    {"Games", "ModeREGTotal", u"状態(REG中)累計"},
    {"Games", "ModeARTTotal", u"状態(ART中)累計"},
    {"Games", "ModeOPTTotal", u"状態(OPT中)累計"},
    {"Coins", "CoinIn", u"累計投入枚数"},
    {"Coins", "CoinOut", u"累計払出枚数"},
    {"Coins", "TotalCoins", u"差枚数"},
    {"Coins", "PayoutRatio", u"出玉率"},
    {"Coins", "TotalBestCoins", u"最高差枚数"},
    {"Coins", "TotalLowestCoins", u"最低差枚数"},
    {"Coins", "BestHoldingCoins", u"最高手持ち枚数"},
    {"Coins", "NowHoldingCoins", u"現在手持ち枚数"},
    {"Coins", "BestCoinsContinuousTotal", u"最高継続枚数"},
    {"Coins", "NowCoinsContinuousTotal", u"現在継続枚数"},
    {"Coins", "NowCoinsContinuousTotal_ClearRemainGames", u"継続引継判断"},
    {"Bonus", "BonusCount1", u"ボーナス回数１"},
    {"Bonus", "BonusRatio1", u"ボーナス確率１"},
    {"Bonus", "BonusCount2", u"ボーナス回数２"},
    {"Bonus", "BonusRatio2", u"ボーナス確率２"},
    {"Bonus", "BonusCount3", u"ボーナス回数３"},
    {"Bonus", "BonusRatio3", u"ボーナス確率３"},
    {"Bonus", "BonusCount4", u"ボーナス回数４"},
    {"Bonus", "BonusRatio4", u"ボーナス確率４"},
    {"Bonus", "BonusCount5", u"ボーナス回数５"},
    {"Bonus", "BonusRatio5", u"ボーナス確率５"},
    {"Bonus", "BonusCount6", u"ボーナス回数６"},
    {"Bonus", "BonusRatio6", u"ボーナス確率６"},
    {"Bonus", "TotalRatio1", u"合算確率１"},
    {"Bonus", "TotalRatio2", u"合算確率2"},
    {"Bonus", "BonusChainBest", u"最高継続回数"},
    {"Bonus", "BonusChainNow", u"現在継続回数"},
}};

TFPLE_Sub_TextInfomationSetting_Detail::TFPLE_Sub_TextInfomationSetting_Detail(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("表示項目"), parent) {
    // Games and coins side by side, the bonus rows below them in two columns.
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    QGroupBox* groups[3] = {};
    for (int g = 0; g < 3; ++g) {
        const TGroup& group = kGroups[g];
        groups[g] = BuildGroup(QString::fromUtf16(group.title), QString::fromLatin1(group.word), group.first,
                               group.last, g == 2 ? 2 : 1);
    }
    row->addWidget(groups[0], 0, Qt::AlignTop);
    row->addWidget(groups[1], 0, Qt::AlignTop);
    row->addStretch(1);
    settingLayout()->addLayout(row);
    auto* bonusRow = new QHBoxLayout;
    bonusRow->addWidget(groups[2]);
    bonusRow->addStretch(1);
    settingLayout()->addLayout(bonusRow);
    GroupBox_Games = groups[0];
    GroupBox_Coins = groups[1];
    GroupBox_Bonus = groups[2];
    // The buttons are found by the object names BuildGroup gave them, so this must follow the
    // loop; qobject_cast yields nullptr for a control that is not a QPushButton.
    const auto button = [this](const char* name) {
        return qobject_cast<QPushButton*>(LayoutControl(QString::fromLatin1(name)));
    };
    Button_Games_AllON = button("Button_Games_AllON");
    Button_Games_AllOFF = button("Button_Games_AllOFF");
    Button_Games_CaptionClear = button("Button_Games_CaptionClear");
    Button_Coins_AllON = button("Button_Coins_AllON");
    Button_Coins_AllOFF = button("Button_Coins_AllOFF");
    Button_Coins_CaptionClear = button("Button_Coins_CaptionClear");
    Button_Bonus_AllON = button("Button_Bonus_AllON");
    Button_Bonus_AllOFF = button("Button_Bonus_AllOFF");
    Button_Bonus_CaptionClear = button("Button_Bonus_CaptionClear");
    // Closed until bound.
    SetOpen(false);
}

QGroupBox* TFPLE_Sub_TextInfomationSetting_Detail::BuildGroup(const QString& title, const QString& group, int firstRow,
                                                              int lastRow, int columns) {
    QGridLayout* grid = nullptr;
    // The group box is named "GroupBox_" plus the group word, for example GroupBox_Bonus.
    QGroupBox* box = NewGroup(Rectangle_SettingBase, title, &grid, QStringLiteral("GroupBox_") + group);
    grid->setVerticalSpacing(3);
    // The rows run down `columns` pairs of switch and caption edit.
    const int count = lastRow - firstRow + 1;
    // Rows fill one column top to bottom before the next; for the bonus group 16 rows in 2 columns
    // give (16 + 1) / 2 = 8 per column, while a single column of 11 holds all 11.
    const int perColumn = (count + columns - 1) / columns;
    // Grid row 0 holds a caption heading over each edit column, so the rows start at grid row 1.
    for (int c = 0; c < columns; ++c)
        grid->addWidget(NewLabel(box, QStringLiteral("名称変更")), 0, 2 * c + 1);
    for (int r = firstRow; r <= lastRow; ++r) {
        const TTextInfomationDetailRow& d = kTextInfomationDetailRows[size_t(r)];
        const QString word = QString::fromLatin1(d.word);
        QCheckBox* s = NewSwitch(box, QStringLiteral("Switch_%1_%2").arg(group, word), QString::fromUtf16(d.label));
        QLineEdit* e =
            NewEdit(box, QStringLiteral("Edit_%1_UserCaption_%2").arg(group, word), TextInfomationBuiltinCaption(r));
        e->setMaxLength(kCaptionMaxLength);
        e->setMinimumWidth(100);
        const int at = r - firstRow;
        // For the bonus group, row 22 is at 0 and goes to grid row 1, columns 0 and 1; row 30 is
        // at 8 and goes to grid row 1, columns 2 and 3; row 37 is at 15 and lands on grid row 8.
        grid->addWidget(s, at % perColumn + 1, 2 * (at / perColumn));
        grid->addWidget(e, at % perColumn + 1, 2 * (at / perColumn) + 1);
        RowSwitch[size_t(r)] = s;
        RowEdit[size_t(r)] = e;
        connect(s, &QCheckBox::toggled, this, [this, r](bool on) { RowSwitchChange(r, on); });
        connect(e, &QLineEdit::textChanged, this, [this, r](const QString& text) { RowEditChange(r, text); });
    }
    auto* buttons = new QHBoxLayout;
    QPushButton* on = NewButton(box, QStringLiteral("Button_%1_AllON").arg(group), QStringLiteral("全て表示"));
    QPushButton* off = NewButton(box, QStringLiteral("Button_%1_AllOFF").arg(group), QStringLiteral("全て非表示"));
    QPushButton* clear =
        NewButton(box, QStringLiteral("Button_%1_CaptionClear").arg(group), QStringLiteral("名称初期化"));
    buttons->addWidget(on);
    buttons->addWidget(off);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    // The button row goes under the last grid row and spans every switch and edit column, for
    // example grid row 9 across 4 columns for the bonus group.
    grid->addLayout(buttons, perColumn + 1, 0, 1, 2 * columns);
    connect(on, &QPushButton::clicked, this, [this, firstRow, lastRow] { GroupAllSwitch(firstRow, lastRow, true); });
    connect(off, &QPushButton::clicked, this, [this, firstRow, lastRow] { GroupAllSwitch(firstRow, lastRow, false); });
    connect(clear, &QPushButton::clicked, this, [this, firstRow, lastRow] { GroupCaptionClear(firstRow, lastRow); });
    return box;
}

// As on the position page, only a back-pointer that still names this page is cleared.
TFPLE_Sub_TextInfomationSetting_Detail::~TFPLE_Sub_TextInfomationSetting_Detail() {
    if (workTextInfomation && workTextInfomation->SynchronizeLayoutSettingDetailFrame == this)
        workTextInfomation->SynchronizeLayoutSettingDetailFrame = nullptr;
}

TFPTextInfomation* TFPLE_Sub_TextInfomationSetting_Detail::NowTargetTextInfomation() const {
    return workTextInfomation;
}

QGraphicsObject* TFPLE_Sub_TextInfomationSetting_Detail::DrawnItem() const { return workTextInfomation; }

// The flag is reset first, so a bind never leaves the switch handlers silenced; a null target
// returns before the page registers with a box or opens.
void TFPLE_Sub_TextInfomationSetting_Detail::SetTargetTextInfomationDetail(TFPTextInfomation* TargetTextInfomation) {
    workNowAllItemRefreshing = false;
    workTextInfomation = TargetTextInfomation;
    if (!workTextInfomation)
        return;
    workTextInfomation->SynchronizeLayoutSettingDetailFrame = this;
    GetTextInfomationItemVisible();
    SetOpen(true);
}

void TFPLE_Sub_TextInfomationSetting_Detail::GetTextInfomationItemVisible() {
    if (!workTextInfomation)
        return;
    // While the flag is set, RowSwitchChange ignores the toggled signals, so copying the 38 rows
    // does not call SetItemVisible once per row; the box is laid out once afterwards instead.
    workNowAllItemRefreshing = true;
    for (int r = 0; r < TextInfomationRowCount; ++r)
        RowSwitch[size_t(r)]->setChecked(workTextInfomation->InfoItem()[size_t(r)].ItemVisible);
    workNowAllItemRefreshing = false;
    workTextInfomation->SetFrameSize();
}

// Writes ItemVisible directly rather than through SetItemVisible, so the box is sized only once by
// SetFrameSize after all 38 rows.
void TFPLE_Sub_TextInfomationSetting_Detail::SetTextInfomationItemVisible() {
    if (!workTextInfomation)
        return;
    for (int r = 0; r < TextInfomationRowCount; ++r)
        workTextInfomation->InfoItem()[size_t(r)].ItemVisible = RowSwitch[size_t(r)]->isChecked();
    workTextInfomation->SetFrameSize();
}

void TFPLE_Sub_TextInfomationSetting_Detail::RunLayoutStep(TLayoutPageStep step) {
    if (step == TLayoutPageStep::TextInfomationItemVisible)
        SetTextInfomationItemVisible();
}

void TFPLE_Sub_TextInfomationSetting_Detail::RowSwitchChange(int row, bool on) {
    if (!workTextInfomation || workNowAllItemRefreshing)
        return;
    workTextInfomation->SetItemVisible(row, on);
}

// An empty text is sent to the box too; an empty caption gives the row its built-in caption back.
void TFPLE_Sub_TextInfomationSetting_Detail::RowEditChange(int row, const QString& text) {
    if (workTextInfomation)
        workTextInfomation->SetUserItemCaption(row, text);
}

// setChecked emits toggled only for switches whose state changes, so only those rows reach
// RowSwitchChange and the box.
void TFPLE_Sub_TextInfomationSetting_Detail::GroupAllSwitch(int firstRow, int lastRow, bool on) {
    for (int r = firstRow; r <= lastRow; ++r)
        RowSwitch[size_t(r)]->setChecked(on);
}

// clear emits textChanged only for edits that held text, and each of those reaches the box as an
// empty caption.
void TFPLE_Sub_TextInfomationSetting_Detail::GroupCaptionClear(int firstRow, int lastRow) {
    for (int r = firstRow; r <= lastRow; ++r)
        RowEdit[size_t(r)]->clear();
}
