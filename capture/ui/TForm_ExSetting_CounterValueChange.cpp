/*
 * Builds the counter-edit window: three game-count spin boxes, eight bonus spin boxes, a read-only
 * all-starts field, a check-code label and entry, and two buttons. LoadCurrentValues fills the
 * boxes from ReadLiveCounterValues, and NewCheckCode draws a code from NewCounterValueChangeCode;
 * each show runs both, in that order. ChangeValueExecute needs a matching code and a Yes reply. It
 * then writes the boxes back through WriteLiveCounterValues and has the engine renew its counters
 * and recalculate bonus ratios.
 */
#include "capture/ui/TForm_ExSetting_CounterValueChange.h"

#include "capture/CounterValueCorrection.h"
#include "capture/TForm_DataCapture.h"
#include "core/SharedTypes.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Fixed client size, applied after the layout is built.
constexpr int kClientWidth = 403;
constexpr int kClientHeight = 284;

// Each box runs from 0 to maximum, right-aligned, with a fixed width. QSpinBox clamps any value
// set outside that range.
QSpinBox* NumberBox(QWidget* parent, const QString& name, int maximum) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, maximum);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(68);
    return box;
}
} // namespace

TForm_ExSetting_CounterValueChange::TForm_ExSetting_CounterValueChange(TForm_DataCapture& engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_engine(engine) {
    setObjectName(QStringLiteral("TForm_ExSetting_CounterValueChange"));
    setWindowTitle(QStringLiteral("カウント数値変更"));
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    auto* games = new QGroupBox(QStringLiteral("ゲーム数カウント数値"), this);
    auto* gamesGrid = new QGridLayout(games);
    gamesGrid->setContentsMargins(6, 4, 6, 4);
    gamesGrid->setHorizontalSpacing(4);
    // A maximum of 0 means the games boxes hold only 0 until LoadCurrentValues raises the limit to
    // the all-starts count.
    NumberBox_GamesTotal = NumberBox(games, QStringLiteral("NumberBox_GamesTotal"), 0);
    NumberBox_Games1st = NumberBox(games, QStringLiteral("NumberBox_Games1st"), 0);
    NumberBox_Games2nd = NumberBox(games, QStringLiteral("NumberBox_Games2nd"), 0);
    Edit_GamesAllStart = new QLineEdit(games);
    Edit_GamesAllStart->setObjectName(QStringLiteral("Edit_GamesAllStart"));
    // Shown for reference only. The all-starts count is never written from this window.
    Edit_GamesAllStart->setReadOnly(true);
    Edit_GamesAllStart->setAlignment(Qt::AlignRight);
    Edit_GamesAllStart->setFixedWidth(68);
    const QList<std::pair<QString, QWidget*>> gameRows = {
        {QStringLiteral("総ゲーム数"), NumberBox_GamesTotal},
        {QStringLiteral("ゲーム数１"), NumberBox_Games1st},
        {QStringLiteral("ゲーム数２"), NumberBox_Games2nd},
        {QStringLiteral("累計スタート数(変更不可)"), Edit_GamesAllStart}};
    for (int r = 0; r < gameRows.size(); ++r) {
        gamesGrid->addWidget(new QLabel(gameRows[r].first, games), r, 0);
        gamesGrid->addWidget(gameRows[r].second, r, 1);
    }
    // Stretches the row after the last one, so the four rows stay packed at the top of the group.
    gamesGrid->setRowStretch(int(gameRows.size()), 1);

    auto* bonus = new QGroupBox(QStringLiteral("ボーナスカウント数値"), this);
    auto* bonusGrid = new QGridLayout(bonus);
    bonusGrid->setVerticalSpacing(1);
    bonusGrid->setContentsMargins(6, 4, 6, 4);
    for (int i = 0; i < 8; ++i) {
        // Bonus boxes have a fixed limit of 99999. A live count above it shows as 99999.
        NumberBox_Bonus[i] = NumberBox(bonus, QStringLiteral("NumberBox_Bonus%1").arg(i + 1), 99999);
        bonusGrid->addWidget(new QLabel(QStringLiteral("ボーナス%1").arg(i + 1), bonus), i, 0);
        bonusGrid->addWidget(NumberBox_Bonus[i], i, 1);
    }

    auto* note =
        new QLabel(QStringLiteral("注意：各数値を変更する前に「現在値取得」を押して最新の値を取得する事。"), this);
    note->setWordWrap(true);
    Button_ReloadValue = new QPushButton(QStringLiteral("現在値取得"), this);
    Button_ReloadValue->setObjectName(QStringLiteral("Button_ReloadValue"));
    Button_ChangeValueExecute = new QPushButton(QStringLiteral("変更実施"), this);
    Button_ChangeValueExecute->setObjectName(QStringLiteral("Button_ChangeValueExecute"));
    Label_CheckCode = new QLabel(this);
    Label_CheckCode->setObjectName(QStringLiteral("Label_CheckCode"));
    Edit_CheckCode = new QLineEdit(this);
    Edit_CheckCode->setObjectName(QStringLiteral("Edit_CheckCode"));
    // Limits typing to four characters for the check code.
    Edit_CheckCode->setMaxLength(4);
    Edit_CheckCode->setFixedWidth(60);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(games, 1);
    boxes->addWidget(bonus, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_ReloadValue);
    buttons->addStretch(1);
    buttons->addWidget(Label_CheckCode);
    buttons->addWidget(Edit_CheckCode);
    buttons->addWidget(Button_ChangeValueExecute);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 6, 8, 6);
    col->setSpacing(4);
    col->addLayout(boxes, 1);
    col->addWidget(note);
    col->addLayout(buttons);
    setFixedSize(kClientWidth, kClientHeight);

    connect(Button_ReloadValue, &QPushButton::clicked, this, &TForm_ExSetting_CounterValueChange::LoadCurrentValues);
    connect(Button_ChangeValueExecute, &QPushButton::clicked, this,
            &TForm_ExSetting_CounterValueChange::ChangeValueExecute);
    // The window has a code from construction, before any show.
    NewCheckCode();
    CenterFormOnScreen(this);
}

void TForm_ExSetting_CounterValueChange::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The reload runs before the new code, so every appearance starts with fresh values, a fresh
    // code and an empty entry.
    LoadCurrentValues();
    NewCheckCode();
}

void TForm_ExSetting_CounterValueChange::LoadCurrentValues() {
    const TCounterValueSet v = ReadLiveCounterValues();
    Edit_GamesAllStart->setText(QString::number(v.AllStartGames));
    // A negative all-starts count gives a limit of 0. Example: AllStartGames 500 and TotalGames
    // 620 shows 500 in the total box.
    const int maximum = std::max(v.AllStartGames, 0);
    const std::pair<QSpinBox*, int> games[3] = {
        {NumberBox_GamesTotal, v.TotalGames}, {NumberBox_Games1st, v.Games1st}, {NumberBox_Games2nd, v.Games2nd}};
    for (const auto& [box, value] : games) {
        // The limit is raised before the value is set. The other order would clip the value to the
        // old limit, which is 0 on first use.
        box->setMaximum(maximum);
        box->setValue(value);
    }
    for (int i = 0; i < 8; ++i)
        NumberBox_Bonus[i]->setValue(v.Bonus[i]);
}

void TForm_ExSetting_CounterValueChange::NewCheckCode() {
    // The old code stops matching once this runs.
    ChangeCheckPass = NewCounterValueChangeCode();
    Label_CheckCode->setText(QStringLiteral("確認CODE:%1").arg(ChangeCheckPass));
    Edit_CheckCode->clear();
}

bool TForm_ExSetting_CounterValueChange::ChangeValueExecute() {
    // A wrong code only empties the entry. No message is shown, and the shown code stays valid.
    if (!CounterValueChangeCodeMatches(Edit_CheckCode->text(), ChangeCheckPass)) {
        Edit_CheckCode->clear();
        return false;
    }
    // Any reply other than mrYes leaves the counts and the code untouched.
    if (ShowMsgDialog(
            mmdtWarning, QStringLiteral("カウンタ数値変更"),
            QStringLiteral("本当にカウンタ数値の変更を行いますか？\r\n(一部データの整合性に不具合が発生します)")) !=
        mrYes)
        return false;
    // Read again rather than reusing the values loaded earlier, so members this window does not
    // edit, such as AllStartGames, keep their current live values.
    TCounterValueSet v = ReadLiveCounterValues();
    v.TotalGames = NumberBox_GamesTotal->value();
    v.Games1st = NumberBox_Games1st->value();
    v.Games2nd = NumberBox_Games2nd->value();
    for (int i = 0; i < 8; ++i)
        v.Bonus[i] = NumberBox_Bonus[i]->value();
    WriteLiveCounterValues(v);
    // The ratio recalculation runs after the counters are renewed from the written values.
    m_engine.CounterValueAllRenew();
    m_engine.BonusRatioReCalcAll();
    // Each successful change uses up its code.
    NewCheckCode();
    PlayMessageBeep(6);
    return true;
}
