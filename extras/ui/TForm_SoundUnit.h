#pragma once

#include "extras/SoundEffects.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <memory>

class ISoundOutput;

// The sound unit: holds the program's six effect sounds in memory (complete WAVE files from the
// program's resources) and plays one on request half a second later. A request returns at once;
// the delay runs on a timer of the user-interface thread and the playback on the audio output's
// own thread, so nobody waits. A new sound cuts off the one still playing; Stop silences all.
//
// Without an audio device (a server, a machine without sound) the unit stays silent and says so
// once on the status line; a device that disappears is said once too, and looked for again at
// most every few seconds as requests come. Never shown; created before every window that plays.
class TForm_SoundUnit : public QObject, public ISoundEffectPlayer {
    Q_OBJECT
public:
    static constexpr int kPlayDelayMs = 500;
    static constexpr int kReopenIntervalMs = 5000;

    // output: where to play (tests); the program's own SDL output when null. Not owned.
    explicit TForm_SoundUnit(ISoundOutput* output = nullptr, QObject* parent = nullptr);
    ~TForm_SoundUnit() override;

    void PlaySEData(TSEPlayType PlayType) override;

    // The WAVE file held for a sound; empty for Stop, Beep03..05 and a sound that failed to load.
    const QByteArray& SEData(TSEPlayType PlayType) const;
    // Whether sounds reach an audio device now.
    bool AudioAvailable() const;
    // Requests still waiting for their half second.
    int PendingRequests() const { return m_pending; }

signals:
    // A request's half second is over and it was handed to the output: played says whether a
    // sound started (false for Stop, the sounds without data and a silent unit).
    void RequestDone(int playType, bool played);

private:
    void Execute(TSEPlayType PlayType);
    // Reopens a lost or missing device, at most every kReopenIntervalMs.
    bool EnsureOutput();
    void ReportSilent(const QString& text);

    std::unique_ptr<ISoundOutput> m_ownOutput;
    ISoundOutput* m_output = nullptr;
    QByteArray SEData_CountStart;
    QByteArray SEData_CountUpDown;
    QByteArray SEData_CountEnd;
    QByteArray SEData_CoursorMove;
    QByteArray SEData_Beep01;
    QByteArray SEData_Beep02;
    int m_pending = 0;
    bool m_silentReported = false;
    QElapsedTimer m_lastOpenAttempt;
};
