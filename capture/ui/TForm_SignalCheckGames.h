#pragma once

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;

// Warns while capture runs when no game has started and no coin has been paid out for a set
// time: either nobody is playing, or the device misbehaves. The engine re-arms it at every game
// start and payout; capture start and stop switch it on and off.
class TForm_SignalCheckGames : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SignalCheckGames(QWidget* mainWindow = nullptr);

    // The warning is wanted at all (the program settings write it).
    bool UpdateConfirmationEnabled = false;

    void SignalCheckStart();
    void SignalCheckEnd();
    void SignalCheckValueUpdate();
    void SetUpdateConfirmationInterval(int NewValue);
    void SetUpdateConfirmationFormShowPlaySoundType(int NewValue);
    int UpdateConfirmationInterval() const { return workUpdateConfirmationInterval; }
    int UpdateConfirmationFormShowPlaySoundType() const { return workUpdateConfirmationFormShowPlaySoundType; }
    bool isChecking() const { return Timer_CheckGamesCount.isActive(); }

    // One check (the 5-second timer calls it).
    void Timer_CheckGamesCountTimer();

    // The warning sound; the clock (tests move time on by hand). The clock is UTC: the engine
    // asks it at every coin, and the local time zone (looked up anew at each call) would cost
    // more than the counting of the coin, and would jump at a daylight-saving change.
    std::function<void()> PlayWarningSound;
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTimeUtc(); };

    QCheckBox* CheckBox_PlayBeep = nullptr;
    QPushButton* Button_Close = nullptr;
    QTimer Timer_CheckGamesCount;

private:
    void Button_CloseClick();
    void playSound();

    QWidget* m_mainWindow;
    int workUpdateConfirmationInterval = 10;
    int workUpdateConfirmationFormShowPlaySoundType = 1;
    QDateTime workLastUpdateTime;
    QDateTime workNextCheckTime;
};
