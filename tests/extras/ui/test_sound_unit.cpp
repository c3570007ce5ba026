// The sound unit: its six sounds, the half-second delay, Stop, and a machine without sound.
#include "core/AppStatusLine.h"
#include "extras/ISoundOutput.h"
#include "extras/WaveFile.h"
#include "extras/ui/TForm_SoundUnit.h"
#include "extras/ui/TSdlSoundOutput.h"
#include "tests/support/AppStatusLines.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {
// An audio output that writes down what it is asked to do.
class TRecordingOutput : public ISoundOutput {
public:
    bool openWorks = true;
    bool alive = true;
    bool open = false;
    QStringList calls;
    bool Open(QString& whyNot) override {
        calls << QStringLiteral("Open");
        open = openWorks;
        if (!openWorks)
            whyNot = QStringLiteral("no device");
        return openWorks;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    bool IsAlive() const override { return alive; }
    bool Play(const QByteArray& wave, QString&) override {
        calls << QStringLiteral("Play %1").arg(wave.size());
        return true;
    }
    void Stop() override { calls << QStringLiteral("Stop"); }
};
} // namespace

class TestSoundUnit : public QObject {
    Q_OBJECT
private slots:
    void init() { ClearAppStatusMessages(); }

    // Six complete WAVE files in the one format, carried in the program; 7..9 have none.
    void sixEffectSoundsInMemory() {
        TRecordingOutput output;
        TForm_SoundUnit unit(&output);
        QSet<QByteArray> distinct;
        for (int t = SEPlayCountStart; t <= SEPlayBeep02; ++t) {
            const QByteArray& wave = unit.SEData(TSEPlayType(t));
            TWaveFormat format;
            QString why;
            QVERIFY2(ReadWaveFormat(wave, format, &why), qPrintable(SoundEffectResourceName(TSEPlayType(t)) + why));
            QVERIFY(IsEffectSoundFormat(format));
            // Short effects: under a second each.
            QVERIFY(format.dataSize < 44100 * 4);
            distinct.insert(wave);
        }
        QCOMPARE(distinct.size(), kSoundEffectCount);
        for (int t : {int(Stop), int(SEPlayBeep03), int(SEPlayBeep04), int(SEPlayBeep05)})
            QVERIFY(unit.SEData(TSEPlayType(t)).isEmpty());
    }

    // Through SDL's dummy driver: the request returns at once and is played half a second later.
    void requestReturnsAtOnceAndPlaysHalfASecondLater() {
        TSdlSoundOutput output;
        TForm_SoundUnit unit(&output);
        QVERIFY(unit.AudioAvailable());
        QSignalSpy done(&unit, &TForm_SoundUnit::RequestDone);
        QElapsedTimer clock;
        clock.start();
        unit.PlaySEData(SEPlayBeep02);
        QCOMPARE(unit.PendingRequests(), 1);
        QCOMPARE(done.count(), 0);
        QCOMPARE(output.QueuedBytes(), 0u);
        QVERIFY(done.wait(10000));
        // The delay is a lower bound the timer keeps; nothing is asserted about an upper one.
        QVERIFY(clock.elapsed() >= TForm_SoundUnit::kPlayDelayMs);
        QCOMPARE(done.first(), (QVariantList{int(SEPlayBeep02), true}));
        QCOMPARE(unit.PendingRequests(), 0);

        // Stop, half a second later, leaves nothing queued.
        unit.PlaySEData(Stop);
        QVERIFY(done.wait(10000));
        QCOMPARE(done.last(), (QVariantList{int(Stop), false}));
        QCOMPARE(output.QueuedBytes(), 0u);
    }

    // Requests reach the output in the order made; Beep03..05 play nothing.
    void requestsInOrderAndSoundsWithoutData() {
        TRecordingOutput output;
        TForm_SoundUnit unit(&output);
        QSignalSpy done(&unit, &TForm_SoundUnit::RequestDone);
        unit.PlaySEData(SEPlayCountStart);
        unit.PlaySEData(SEPlayBeep03);
        unit.PlaySEData(SEPlayCountEnd);
        unit.PlaySEData(Stop);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 4, 10000);
        const QString start = QStringLiteral("Play %1").arg(unit.SEData(SEPlayCountStart).size());
        const QString end = QStringLiteral("Play %1").arg(unit.SEData(SEPlayCountEnd).size());
        QCOMPARE(output.calls, (QStringList{"Open", start, end, "Stop"}));
        QCOMPARE(done.at(1), (QVariantList{int(SEPlayBeep03), false}));
    }

    // No audio device: silent, said once on the status line, every request still returns.
    void noDeviceIsSaidOnce() {
        TRecordingOutput output;
        output.openWorks = false;
        TForm_SoundUnit unit(&output);
        QVERIFY(!unit.AudioAvailable());
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("効果音は鳴りません")), 1);
        QSignalSpy done(&unit, &TForm_SoundUnit::RequestDone);
        unit.PlaySEData(SEPlayBeep02);
        unit.PlaySEData(SEPlayCountStart);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
        QCOMPARE(done.at(0).at(1).toBool(), false);
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("効果音は鳴りません")), 1);
    }

    // A device that goes away is said once; the program goes on silently.
    void lostDeviceIsSaidOnce() {
        TRecordingOutput output;
        TForm_SoundUnit unit(&output);
        QVERIFY(unit.AudioAvailable());
        output.alive = false;
        QSignalSpy done(&unit, &TForm_SoundUnit::RequestDone);
        unit.PlaySEData(SEPlayBeep02);
        unit.PlaySEData(SEPlayBeep02);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
        QCOMPARE(done.at(0).at(1).toBool(), false);
        QCOMPARE(done.at(1).at(1).toBool(), false);
        QCOMPARE(AppStatusLinesContaining(QStringLiteral("使えなくなった")), 1);
    }

    // SDL without any usable audio driver.
    void sdlWithoutAudioDriverStaysSilent() {
        const QByteArray before = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no_such_driver");
        {
            TSdlSoundOutput output;
            TForm_SoundUnit unit(&output);
            QVERIFY(!unit.AudioAvailable());
            QCOMPARE(AppStatusLinesContaining(QStringLiteral("効果音は鳴りません")), 1);
            QSignalSpy done(&unit, &TForm_SoundUnit::RequestDone);
            unit.PlaySEData(SEPlayCoursorMove);
            QVERIFY(done.wait(10000));
            QCOMPARE(done.first().at(1).toBool(), false);
        }
        qputenv("SDL_AUDIODRIVER", before);
    }
};

QTEST_MAIN(TestSoundUnit)
#include "test_sound_unit.moc"
