/*
 * Imitates the FTDI driver for the capture tests. Test-side setters choose availability, the
 * listed devices, failing calls and the bytes to deliver, while the driver calls consume that
 * state and log most of their names. One mutex guards all state because calls may come from
 * another thread than the test's. A condition variable lets the test wait until the queue has been
 * read empty and polled again.
 */
#include "tests/support/TFakeFtdiDriver.h"

#include <chrono>
#include <cstring>

void TFakeFtdiDriver::setAvailable(bool available) {
    std::lock_guard lock(m_lock);
    m_available = available;
}

void TFakeFtdiDriver::setDevices(const QList<TFtdiDeviceEntry>& devices) {
    std::lock_guard lock(m_lock);
    m_devices = devices;
}

void TFakeFtdiDriver::setFailing(Call call, bool failing) {
    std::lock_guard lock(m_lock);
    if (failing)
        m_failing.insert(call);
    else
        m_failing.remove(call);
}

void TFakeFtdiDriver::queueBytes(const QByteArray& bytes) {
    std::lock_guard lock(m_lock);
    m_queue.append(bytes);
    // Clearing the flag makes waitUntilTaken wait for a poll that comes after these bytes, not one
    // seen earlier.
    m_emptySeen = false;
}

void TFakeFtdiDriver::setBytesOnBaudRate(int baudRate, const QByteArray& bytes) {
    std::lock_guard lock(m_lock);
    m_bytesOnBaud.insert(baudRate, bytes);
}

int TFakeFtdiDriver::queuedBytes() const {
    std::lock_guard lock(m_lock);
    return int(m_queue.size());
}

bool TFakeFtdiDriver::isOpen() const {
    std::lock_guard lock(m_lock);
    return m_open;
}

QString TFakeFtdiDriver::openSerialNumber() const {
    std::lock_guard lock(m_lock);
    return m_open ? m_openSerial : QString();
}

int TFakeFtdiDriver::baudRate() const {
    std::lock_guard lock(m_lock);
    return m_baud;
}

QStringList TFakeFtdiDriver::calls() const {
    std::lock_guard lock(m_lock);
    return m_calls;
}

int TFakeFtdiDriver::openCount() const {
    std::lock_guard lock(m_lock);
    return m_openCount;
}

// Returns true only once GetQueueStatus has reported an empty queue and the queue is still empty;
// otherwise it returns false after timeoutMs.
bool TFakeFtdiDriver::waitUntilTaken(int timeoutMs) const {
    std::unique_lock lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_emptySeen && m_queue.isEmpty(); });
}

bool TFakeFtdiDriver::IsAvailable() {
    std::lock_guard lock(m_lock);
    return m_available;
}

QString TFakeFtdiDriver::LibraryVersion() { return QStringLiteral("fake"); }

bool TFakeFtdiDriver::ListDevices(QList<TFtdiDeviceEntry>& devices) {
    std::lock_guard lock(m_lock);
    // The call is logged even when it then fails.
    logCall(QStringLiteral("List"));
    // The output list is cleared first, so a failed listing leaves it empty.
    devices.clear();
    if (!m_available || fails(Call::List))
        return false;
    devices = m_devices;
    return true;
}

bool TFakeFtdiDriver::OpenBySerialNumber(const QString& serialNumber) {
    std::lock_guard lock(m_lock);
    logCall(QStringLiteral("Open:") + serialNumber);
    // The open state drops first, so a failed open or an unknown serial leaves the driver closed.
    m_open = false;
    if (!m_available || fails(Call::Open))
        return false;
    for (const TFtdiDeviceEntry& d : m_devices) {
        if (d.serialNumber == serialNumber) {
            m_open = true;
            m_openSerial = serialNumber;
            ++m_openCount;
            return true;
        }
    }
    return false;
}

bool TFakeFtdiDriver::ResetDevice() {
    std::lock_guard lock(m_lock);
    logCall(QStringLiteral("Reset"));
    if (!m_open || fails(Call::Reset))
        return false;
    // A reset discards every byte still queued.
    m_queue.clear();
    return true;
}

bool TFakeFtdiDriver::SetBitBangAllInputs() {
    std::lock_guard lock(m_lock);
    logCall(QStringLiteral("BitBang"));
    return m_open && !fails(Call::BitBang);
}

bool TFakeFtdiDriver::SetBaudRate(int baudRate) {
    std::lock_guard lock(m_lock);
    logCall(QStringLiteral("Baud:%1").arg(baudRate));
    if (!m_open || fails(Call::BaudRate))
        return false;
    m_baud = baudRate;
    // The bytes registered for this rate are appended; a rate with none registered appends
    // nothing.
    m_queue.append(m_bytesOnBaud.value(baudRate));
    m_emptySeen = false;
    return true;
}

bool TFakeFtdiDriver::SetTimeouts(int readMs, int writeMs) {
    std::lock_guard lock(m_lock);
    logCall(QStringLiteral("Timeouts:%1/%2").arg(readMs).arg(writeMs));
    return m_open && !fails(Call::Timeouts);
}

bool TFakeFtdiDriver::GetQueueStatus(int& bytesWaiting) {
    std::lock_guard lock(m_lock);
    // bytesWaiting is zeroed before any failure return.
    bytesWaiting = 0;
    if (!m_open || fails(Call::QueueStatus))
        return false;
    bytesWaiting = int(m_queue.size());
    if (m_queue.isEmpty()) {
        // This is the only place that wakes waitUntilTaken; Read never notifies, and neither Read
        // nor GetQueueStatus is logged in calls().
        m_emptySeen = true;
        m_changed.notify_all();
    }
    return true;
}

int TFakeFtdiDriver::Read(std::uint8_t* buffer, int size) {
    std::lock_guard lock(m_lock);
    if (!m_open || fails(Call::Read))
        return -1;
    // Reads at most what is queued: with 10 bytes queued and size 4, four are copied and six stay.
    const int n = std::min(size, int(m_queue.size()));
    std::memcpy(buffer, m_queue.constData(), std::size_t(n));
    m_queue.remove(0, n);
    return n;
}

void TFakeFtdiDriver::Close() {
    std::lock_guard lock(m_lock);
    logCall(QStringLiteral("Close"));
    // Closing drops the queued bytes, and openSerialNumber reads empty from then on.
    m_open = false;
    m_queue.clear();
}
