#pragma once

#include "capture/IFtdiDriver.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <condition_variable>
#include <mutex>

// A scripted FTDI driver. Devices, the bytes each baud rate delivers and failing calls are set
// by the test; the bytes wait in a receive queue as the real driver's do, so reads can be
// spread over ticks. Safe to use from the reader thread and the test thread together.
class TFakeFtdiDriver final : public IFtdiDriver {
public:
    enum class Call { List, Open, Reset, BitBang, BaudRate, Timeouts, QueueStatus, Read };

    // --- script ---
    void setAvailable(bool available);
    void setDevices(const QList<TFtdiDeviceEntry>& devices);
    // Makes every later call of that kind fail (or work again).
    void setFailing(Call call, bool failing);
    // Appends bytes to the receive queue (the device sent them).
    void queueBytes(const QByteArray& bytes);
    // Bytes queued whenever that baud rate is set, as the device would send them at that rate.
    void setBytesOnBaudRate(int baudRate, const QByteArray& bytes);

    // --- observation ---
    int queuedBytes() const;
    bool isOpen() const;
    QString openSerialNumber() const;
    int baudRate() const;
    // Every call in order: "List", "Open:<serial>", "Reset", "BitBang", "Baud:<rate>",
    // "Timeouts:<r>/<w>", "Close" (queue status and reads are left out).
    QStringList calls() const;
    int openCount() const;
    // Waits until the queue is empty and a queue-status call has seen it empty: every byte
    // queued so far has been read and its tick has finished. False after timeoutMs.
    bool waitUntilTaken(int timeoutMs) const;

    // --- IFtdiDriver ---
    bool IsAvailable() override;
    QString LibraryVersion() override;
    bool ListDevices(QList<TFtdiDeviceEntry>& devices) override;
    bool OpenBySerialNumber(const QString& serialNumber) override;
    bool ResetDevice() override;
    bool SetBitBangAllInputs() override;
    bool SetBaudRate(int baudRate) override;
    bool SetTimeouts(int readMs, int writeMs) override;
    bool GetQueueStatus(int& bytesWaiting) override;
    int Read(std::uint8_t* buffer, int size) override;
    void Close() override;

private:
    bool fails(Call call) const { return m_failing.contains(call); }
    void logCall(const QString& call) { m_calls << call; }

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    bool m_available = true;
    QList<TFtdiDeviceEntry> m_devices;
    QSet<Call> m_failing;
    QByteArray m_queue;
    QHash<int, QByteArray> m_bytesOnBaud;
    bool m_emptySeen = true;
    bool m_open = false;
    QString m_openSerial;
    int m_baud = 0;
    int m_openCount = 0;
    QStringList m_calls;
};
