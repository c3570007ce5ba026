/*
 * Loads the six effect sounds as WAVE bytes at construction and plays them through an output that
 * is either passed in or an owned SDL one. PlaySEData only counts the request and arms a 500 ms
 * timer; when it fires, Execute looks up the bytes, has EnsureOutput open the device if needed,
 * and emits RequestDone. A failed open at start also starts the 5000 ms wait before the next try,
 * and silence is reported once until a reopen succeeds.
 */
#include "extras/ui/TForm_SoundUnit.h"

#include "core/AppStatusLine.h"
#include "extras/WaveFile.h"
#include "extras/ui/TSdlSoundOutput.h"

#include <QResource>
#include <QTimer>

namespace {
// Any failure returns an empty array, which Execute later skips without touching the output; the
// status line names the sound and the reason.
QByteArray LoadEffect(TSEPlayType type) {
    const QResource carried(SoundEffectResourcePath(type));
    if (!carried.isValid()) {
        AddAppStatusMessage(QStringLiteral("効果音 %1 が見つかりません。").arg(SoundEffectResourceName(type)));
        return {};
    }
    // The sounds are carried uncompressed, so they play from the program's own image: a copy would
    // hold a quarter megabyte for the run, most of it never played.
    const QByteArray bytes =
        carried.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(carried.data()), qsizetype(carried.size()))
            : carried.uncompressedData();
    TWaveFormat format;
    QString why;
    // A format that reads but that IsEffectSoundFormat rejects leaves why empty, so a fixed text
    // stands in for the reason.
    if (!ReadWaveFormat(bytes, format, &why) || !IsEffectSoundFormat(format)) {
        AddAppStatusMessage(
            QStringLiteral("効果音 %1 を読み込めません（%2）。")
                .arg(SoundEffectResourceName(type), why.isEmpty() ? QStringLiteral("対応していない形式です") : why));
        return {};
    }
    return bytes;
}

// A lasting empty array, so SEData can return a reference for Stop and any type with no stored
// data.
const QByteArray kNoSound;
} // namespace

TForm_SoundUnit::TForm_SoundUnit(ISoundOutput* output, QObject* parent) : QObject(parent), m_output(output) {
    setObjectName(QStringLiteral("Form_SoundUnit"));
    SEData_CountStart = LoadEffect(SEPlayCountStart);
    SEData_CountUpDown = LoadEffect(SEPlayCountUpDonw);
    SEData_CountEnd = LoadEffect(SEPlayCountEnd);
    SEData_CoursorMove = LoadEffect(SEPlayCoursorMove);
    SEData_Beep01 = LoadEffect(SEPlayBeep01);
    SEData_Beep02 = LoadEffect(SEPlayBeep02);

    if (!m_output) {
        m_ownOutput = std::make_unique<TSdlSoundOutput>();
        m_output = m_ownOutput.get();
    }
    QString why;
    m_lastOpenAttempt.start();
    if (!m_output->Open(why))
        ReportSilent(QStringLiteral("音声出力デバイスを使えないため、効果音は鳴りません（%1）。").arg(why));
}

TForm_SoundUnit::~TForm_SoundUnit() {
    if (m_output)
        m_output->Close();
}

const QByteArray& TForm_SoundUnit::SEData(TSEPlayType PlayType) const {
    switch (PlayType) {
    case SEPlayCountStart: return SEData_CountStart;
    case SEPlayCountUpDonw: return SEData_CountUpDown;
    case SEPlayCountEnd: return SEData_CountEnd;
    case SEPlayCoursorMove: return SEData_CoursorMove;
    case SEPlayBeep01: return SEData_Beep01;
    case SEPlayBeep02: return SEData_Beep02;
    default: return kNoSound;
    }
}

bool TForm_SoundUnit::AudioAvailable() const { return m_output->IsOpen() && m_output->IsAlive(); }

void TForm_SoundUnit::PlaySEData(TSEPlayType PlayType) {
    ++m_pending;
    // A precise timer never fires early, so every request waits its full half second.
    QTimer::singleShot(kPlayDelayMs, Qt::PreciseTimer, this, [this, PlayType] {
        --m_pending;
        Execute(PlayType);
    });
}

void TForm_SoundUnit::ReportSilent(const QString& text) {
    if (m_silentReported)
        return;
    m_silentReported = true;
    AddAppStatusMessage(text);
}

bool TForm_SoundUnit::EnsureOutput() {
    if (m_output->IsOpen() && m_output->IsAlive())
        return true;
    if (m_output->IsOpen()) {
        // The device went away under us (unplugged, the sound server stopped).
        m_output->Close();
        ReportSilent(QStringLiteral("音声出力デバイスが使えなくなったため、効果音は鳴りません。"));
    }
    // Example: an open that failed at t=0 is not retried by a request at t=3000 ms; a request at
    // t=6000 ms tries again and restarts the clock.
    if (m_lastOpenAttempt.isValid() && !m_lastOpenAttempt.hasExpired(kReopenIntervalMs))
        return false;
    m_lastOpenAttempt.start();
    QString why;
    if (!m_output->Open(why))
        return false;
    // Back again: a later loss is worth saying again.
    m_silentReported = false;
    return true;
}

void TForm_SoundUnit::Execute(TSEPlayType PlayType) {
    if (PlayType == Stop) {
        if (m_output->IsOpen())
            m_output->Stop();
        emit RequestDone(PlayType, false);
        return;
    }
    const QByteArray& wave = SEData(PlayType);
    bool played = false;
    // Empty data short-circuits, so a sound that failed to load never causes a reopen attempt.
    if (!wave.isEmpty() && EnsureOutput()) {
        QString why;
        played = m_output->Play(wave, why);
    }
    emit RequestDone(PlayType, played);
}
