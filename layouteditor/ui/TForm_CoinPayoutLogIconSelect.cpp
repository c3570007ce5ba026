/*
 * Shows a popup of icon choices for one entry of the payout-log icon table. That entry is a bonus
 * state and a payout count. showIcon checks the cell, binds the picker to its list, places itself
 * under the cell, refreshes every choice's bitmap and marks the entry's current icon. A click
 * moves the red frame and sets NowSelectedIndex. "決定" writes that choice into the table and
 * refreshes the list, and any hide forgets the list. The global pointer names the last one
 * constructed and is cleared only by that one's destructor.
 */
#include "layouteditor/ui/TForm_CoinPayoutLogIconSelect.h"

#include "core/ui/FormShow.h"

#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect.h"
#include "layouteditor/ui/TPayoutLogIconView.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cmath>

TForm_CoinPayoutLogIconSelect* Form_CoinPayoutLogIconSelect = nullptr;

namespace {
// Horizontal spacing between choices: the nth choice in a row sits at x = 10 + n × 42, so the
// ninth symbol is at 346.
constexpr int kPitch = 42;

struct TBuiltinChoice {
    const char* name;
    TPayoutLogIconType type;
};
// The row of the machine's symbols, in the picker's order.
constexpr TBuiltinChoice kSymbols[] = {
    {"Rectangle_ImageIcon_Cherry", pliiCherry},     {"Rectangle_ImageIcon_Replay", pliiReplay},
    {"Rectangle_ImageIcon_Suika", pliiSuika},       {"Rectangle_ImageIcon_Plum", pliiPlum},
    {"Rectangle_ImageIcon_Orange", pliiOrange},     {"Rectangle_ImageIcon_Budou", pliiBudou},
    {"Rectangle_ImageIcon_Bell", pliiBell},         {"Rectangle_ImageIcon_Bonus7", pliiBonus7},
    {"Rectangle_ImageIcon_BonusBAR", pliiBonusBAR},
};
// Counts the inclusive range between the first and last user icon types.
constexpr int kUserIconCount = pliiUserIcon10 - pliiUserIcon1 + 1;
} // namespace

TForm_CoinPayoutLogIconSelect::TForm_CoinPayoutLogIconSelect(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form_CoinPayoutLogIconSelect"));
    setFixedSize(438, 218);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Rectangle_Base"));
    panel->setGeometry(rect());
    panel->setStyleSheet(QStringLiteral("#Rectangle_Base { background: #FFF8DC; border: 2px solid #8B8878; }"));

    const auto heading = [this](const QString& text, int y) {
        auto* label = new QLabel(text, this);
        label->setGeometry(10, y, 200, 16);
    };
    heading(QStringLiteral("既定"), 6);
    // Three rows: defaults at y = 24, symbols at y = 66 and user icons at y = 126, under headings
    // at y = 6 and 108.
    AddChoice(QStringLiteral("Rectangle_ImageIcon_DefaultNumber"), pliiNumber, 10, 24);
    AddChoice(QStringLiteral("Rectangle_ImageIcon_HorzBar"), pliiHorzBar, 10 + kPitch, 24);
    AddChoice(QStringLiteral("Rectangle_ImageIcon_ColorNull"), pliiColorNull, 10 + 2 * kPitch, 24);
    for (int i = 0; i < int(std::size(kSymbols)); ++i)
        AddChoice(QString::fromLatin1(kSymbols[i].name), kSymbols[i].type, 10 + i * kPitch, 66);
    heading(QStringLiteral("ユーザー定義"), 108);
    for (int k = 1; k <= kUserIconCount; ++k)
        AddChoice(QStringLiteral("Rectangle_ImageIcon_UserIcon%1").arg(k, 2, 10, QLatin1Char('0')),
                  pliiUserIcon1 + k - 1, 10 + (k - 1) * kPitch, 126);
    for (TPayoutLogIconView* choice : m_choices)
        choice->Cell().SetCountValueType(cvtImage);

    Rectangle_SelectedFrame = new QFrame(this);
    Rectangle_SelectedFrame->setObjectName(QStringLiteral("Rectangle_SelectedFrame"));
    Rectangle_SelectedFrame->setStyleSheet(
        QStringLiteral("#Rectangle_SelectedFrame { border: 2px solid #E0301E; background: transparent; }"));
    // Clicks through the frame still reach the choice it surrounds.
    Rectangle_SelectedFrame->setAttribute(Qt::WA_TransparentForMouseEvents);

    Button_OK = new QPushButton(QStringLiteral("決定"), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    // OK sits at x = 438 − 192 − 16 = 230 and Cancel at 332, both at y = 180; this leaves 6 pixels
    // between them.
    Button_OK->setGeometry(438 - 2 * 96 - 16, 218 - 38, 96, 28);
    Button_Cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Cancel->setGeometry(438 - 96 - 10, 218 - 38, 96, 28);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_CoinPayoutLogIconSelect::Button_OKClick);
    connect(Button_Cancel, &QPushButton::clicked, this, &TForm_CoinPayoutLogIconSelect::Button_CancelClick);
    // Until showIcon runs, the number choice is marked.
    MarkChoice(Choice(pliiNumber));
    Form_CoinPayoutLogIconSelect = this;
}

TForm_CoinPayoutLogIconSelect::~TForm_CoinPayoutLogIconSelect() {
    // Only clears the global when it still names this form, so destroying an older form cannot
    // clear a newer one.
    if (Form_CoinPayoutLogIconSelect == this)
        Form_CoinPayoutLogIconSelect = nullptr;
}

TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* TForm_CoinPayoutLogIconSelect::NowTargetIconList() const {
    return m_target;
}

// The tag holds the icon type, which Choice looks up and MarkChoice turns into the selection.
// m_choices keeps creation order, so Choice returns the first choice with that tag.
TPayoutLogIconView* TForm_CoinPayoutLogIconSelect::AddChoice(const QString& name, int tag, int x, int y) {
    auto* choice = new TPayoutLogIconView(this);
    choice->setObjectName(name);
    choice->SetTag(tag);
    choice->SetShowChecker(true);
    choice->move(x, y);
    connect(choice, &TPayoutLogIconView::clicked, this, [this, choice] { ChoiceClick(choice); });
    m_choices.push_back(choice);
    return choice;
}

TPayoutLogIconView* TForm_CoinPayoutLogIconSelect::Choice(int iconType) const {
    for (TPayoutLogIconView* choice : m_choices)
        if (choice->Tag() == iconType)
            return choice;
    return nullptr;
}

void TForm_CoinPayoutLogIconSelect::MarkChoice(TPayoutLogIconView* choice) {
    if (!choice)
        return;
    // The frame is 3 pixels larger than the choice on each side, and is raised so it draws above
    // the choices.
    Rectangle_SelectedFrame->setGeometry(choice->geometry().adjusted(-3, -3, 3, 3));
    Rectangle_SelectedFrame->raise();
    // NowSelectedIndex is what "決定" writes, so marking is selecting.
    NowSelectedIndex = choice->Tag();
}

void TForm_CoinPayoutLogIconSelect::showIcon(TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* TargetIconList,
                                             TPayoutLogIconView* TargetImageObject,
                                             TPayoutLogIcon_BonusSignalTypeIndex BonusSignalType) {
    const int state = int(BonusSignalType);
    // The cell's tag is its payout count. These checks come before the count indexes
    // TwoDigitNumberBitmaps and the table, and a failure leaves the picker's state and visibility
    // unchanged.
    const int count = TargetImageObject ? TargetImageObject->Tag() : -1;
    // A cell of another kind names no entry of the table.
    if (!TargetIconList || state < 0 || state >= PayoutLogBonusStateCount || count < 0 ||
        count > PayoutLogIconMaxShownValue)
        return;
    NowSignalType = BonusSignalType;
    NowSelectedPayoutCount = count;
    m_target = TargetIconList;

    // The top-left of the popup is the cell's bottom-left in screen coordinates.
    const QPoint below = TargetImageObject->mapToGlobal(QPoint(0, TargetImageObject->height()));
    move(below);

    // The icons as they are now: the user's may have changed since the last time.
    for (TPayoutLogIconView* choice : m_choices) {
        // Each choice is indexed by its tag. User icons are enabled only while their picture is
        // available, and ChoiceClick ignores disabled choices.
        const TPayoutLogIconImage& image = PayoutLogIconImageTable[size_t(choice->Tag())];
        choice->Cell().SetIconBitmap(image.Bitmap);
        if (choice->Tag() >= pliiUserIcon1)
            choice->setEnabled(image.Available);
        choice->Changed();
    }
    TPayoutLogIconView* number = Choice(pliiNumber);
    // The number choice shows the digits of this cell's count, so it looks different for each
    // cell.
    number->Cell().SetIconBitmap(TwoDigitNumberBitmaps[size_t(count)]);
    number->Changed();
    // An entry no choice shows (not in use, reserved) is marked as the number, which "決定" then
    // writes.
    TPayoutLogIconView* current = Choice(PayoutLogIconTypeAt(state, count));
    MarkChoice(current ? current : number);
    ShowFormInFront(this);
}

void TForm_CoinPayoutLogIconSelect::ChoiceClick(TPayoutLogIconView* choice) {
    if (choice && choice->isEnabled())
        MarkChoice(choice);
}

// Writes into the cell that showIcon bound. With no bound list, for example after a hide, it only
// hides. The table check runs only while CoinPayoutLogFrame exists.
void TForm_CoinPayoutLogIconSelect::Button_OKClick() {
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* target = m_target;
    if (target) {
        PayoutLogIconTypeTable[NowSignalType][size_t(NowSelectedPayoutCount)] = PayoutLogIconTypeOf(NowSelectedIndex);
        target->RefreshIcons();
        if (CoinPayoutLogFrame) {
            // Also redraws every grid and the log.
            ValidatePayoutLogIconTable();
        }
    }
    hide();
}

void TForm_CoinPayoutLogIconSelect::Button_CancelClick() { hide(); }

void TForm_CoinPayoutLogIconSelect::hideEvent(QHideEvent* event) {
    // Every way of closing (OK, Cancel or a click outside) drops the bound list, so a later "決定"
    // needs a new showIcon.
    m_target = nullptr;
    QWidget::hideEvent(event);
}
