/*
 * Shows a topmost warning window when capture runs and no coin event has re-armed the check for a
 * set number of seconds. SignalCheckStart sets the deadline and starts a 5-second timer. Each
 * SignalCheckValueUpdate pushes the deadline forward and hides the window. A tick that finds the
 * deadline passed opens the window and sets the next deadline one interval on. Sound type 1 beeps
 * when the window opens; type 2 also shows a checkbox that decides repeat beeps; other types stay
 * silent.
 */
#include "capture/ui/TForm_SignalCheckGames.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// No parent widget, so the window stands on its own; m_mainWindow is kept only for centring.
TForm_SignalCheckGames::TForm_SignalCheckGames(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("TForm_SignalCheckGames"));
    setWindowTitle(QStringLiteral("コインイン/アウト信号の更新確認"));
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    auto* col = new QVBoxLayout(this);
    for (const char16_t* line : {u"コインイン/アウト信号の更新が一定期間ありません。", u"～表示される理由～",
                                 u"・単にプレイしていない", u"・USBデバイスが誤動作している"}) {
        auto* label = new QLabel(QString::fromUtf16(line), this);
        label->setAlignment(Qt::AlignCenter);
        col->addWidget(label);
    }
    auto* row = new QHBoxLayout;
    CheckBox_PlayBeep = new QCheckBox(QStringLiteral("音を鳴らす"), this);
    CheckBox_PlayBeep->setObjectName(QStringLiteral("CheckBox_PlayBeep"));
    CheckBox_PlayBeep->setChecked(true);
    // Stays hidden until sound type 2 is chosen.
    CheckBox_PlayBeep->setVisible(false);
    row->addWidget(CheckBox_PlayBeep);
    row->addStretch(1);
    Button_Close = new QPushButton(QStringLiteral("閉じる"), this);
    Button_Close->setObjectName(QStringLiteral("Button_Close"));
    row->addWidget(Button_Close);
    col->addLayout(row);
    const QSize hint = sizeHint();
    // At least 290 by 130 pixels, larger if the text needs it.
    setFixedSize(std::max(290, hint.width()), std::max(130, hint.height()));

    Timer_CheckGamesCount.setInterval(5000);
    connect(&Timer_CheckGamesCount, &QTimer::timeout, this, &TForm_SignalCheckGames::Timer_CheckGamesCountTimer);
    connect(Button_Close, &QPushButton::clicked, this, &TForm_SignalCheckGames::Button_CloseClick);
}

void TForm_SignalCheckGames::SignalCheckStart() {
    SignalCheckValueUpdate();
    Timer_CheckGamesCount.start();
}

void TForm_SignalCheckGames::SignalCheckEnd() { Timer_CheckGamesCount.stop(); }

void TForm_SignalCheckGames::SignalCheckValueUpdate() {
    workLastUpdateTime = Now();
    // Example: interval 10, update at 12:00:00, deadline 12:00:09. The tick about 10 s later then
    // passes the strict "now > deadline" test; without the minus one it would fail and the warning
    // would wait for the 15 s tick.
    workNextCheckTime = workLastUpdateTime.addSecs(workUpdateConfirmationInterval - 1);
    // The 5-second period starts again, so the warning opens one interval after the last event.
    if (Timer_CheckGamesCount.isActive())
        Timer_CheckGamesCount.start();
    // Any coin event closes an open warning.
    if (isVisible())
        hide();
}

// The current deadline is kept; the new interval applies from the next update or warning.
void TForm_SignalCheckGames::SetUpdateConfirmationInterval(int NewValue) { workUpdateConfirmationInterval = NewValue; }

void TForm_SignalCheckGames::SetUpdateConfirmationFormShowPlaySoundType(int NewValue) {
    CheckBox_PlayBeep->setVisible(false);
    workUpdateConfirmationFormShowPlaySoundType = NewValue;
    // Only type 2 shows the checkbox.
    if (NewValue == 2)
        CheckBox_PlayBeep->setVisible(true);
}

void TForm_SignalCheckGames::playSound() {
    // Without a sound callback the warning stays silent.
    if (PlayWarningSound)
        PlayWarningSound();
}

void TForm_SignalCheckGames::Timer_CheckGamesCountTimer() {
    const QDateTime now = Now();
    // While disabled, the timer keeps running but nothing happens.
    if (!UpdateConfirmationEnabled || now <= workNextCheckTime)
        return;
    // Counted from now, so an unanswered warning repeats about once per interval, rounded up to
    // the 5 s ticks.
    workNextCheckTime = now.addSecs(workUpdateConfirmationInterval - 1);
    const int type = workUpdateConfirmationFormShowPlaySoundType;
    // Already open: only type 2 with the box checked beeps again.
    if (isVisible()) {
        if (type == 2 && CheckBox_PlayBeep->isChecked())
            playSound();
        return;
    }
    if (type == 1) {
        playSound();
    } else if (type == 2) {
        // Each new warning re-checks the box, so earlier unchecking lasts only until the window
        // closes.
        CheckBox_PlayBeep->setChecked(true);
        playSound();
    }
    if (m_mainWindow) {
        const QRect g = m_mainWindow->frameGeometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

// Closing counts as an update, so the warning stays away for a full interval.
void TForm_SignalCheckGames::Button_CloseClick() {
    SignalCheckValueUpdate();
    hide();
}
