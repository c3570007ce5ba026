/*
 * Drives the unit through QSerialPort on the object's own thread. Start configures and opens the
 * port, then runs ComPortDeviceCheck, during which workNowDeviceChecking sends every readyRead to
 * m_reply instead of the buffer. Only after the check passes does it reset the shared buffer, set
 * m_capturing, and start the stream and the watchdog. While capturing, onReadyRead appends bytes
 * and counts them for the watchdog. A failing port sets m_portFailed and queues handlePortFailure,
 * which drains the port, closes it and emits deviceError.
 */
#include "capture/TSerialSignalUnit.h"

#include "capture/TSampleBuffer.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>

namespace {
// These are the errors that end the port's use. onPortError ignores the rest, so a bounded wait's
// timeout or a refused control line does not end a capture.
bool isPortFailure(QSerialPort::SerialPortError e) {
    switch (e) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::UnknownError: return true;
    default:
        // NoError; TimeoutError of a bounded wait; NotOpenError; UnsupportedOperationError of
        // control lines a port does not have; OpenError is the open call's own result.
        return false;
    }
}
} // namespace

TSerialSignalUnit::TSerialSignalUnit(TSampleBuffer& buffer, QObject* parent)
    : QObject(parent), m_buffer(buffer), m_port(new QSerialPort(this)),
      Timer_ComPortDataReceiveCheck(new QTimer(this)) {
    Timer_ComPortDataReceiveCheck->setInterval(m_timings.watchdogMs);
    connect(Timer_ComPortDataReceiveCheck, &QTimer::timeout, this,
            &TSerialSignalUnit::Timer_ComPortDataReceiveCheckTimer);
    connect(m_port, &QSerialPort::readyRead, this, &TSerialSignalUnit::onReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { onPortError(int(e)); });
}

TSerialSignalUnit::~TSerialSignalUnit() { closePort(); }

void TSerialSignalUnit::setTimings(const TTimings& timings) {
    m_timings = timings;
    Timer_ComPortDataReceiveCheck->setInterval(timings.watchdogMs);
}

bool TSerialSignalUnit::isPortOpen() const { return m_port->isOpen(); }

bool TSerialSignalUnit::isWatchdogActive() const { return Timer_ComPortDataReceiveCheck->isActive(); }

QByteArray TSerialSignalUnit::CommandBytes(const char* command) { return QByteArray(command) + '\r'; }

void TSerialSignalUnit::send(const QByteArray& bytes) {
    if (!m_port->isOpen())
        return;
    m_port->write(bytes);
    // Blocks for at most writeWaitMs, so the command has left the port before the caller waits for
    // an answer or closes the port.
    m_port->waitForBytesWritten(m_timings.writeWaitMs);
}

void TSerialSignalUnit::SendModeCommand(TSendModeCommand mode) {
    switch (mode) {
    case smcStopOutput: send(CommandBytes("/StopOutput")); break;
    case smcEmuFT245: send(CommandBytes("/EmuFT245")); break;
    case smcBinary:
    case smcText:
    case smcVerbose: break;
    }
}

template <typename Pred> void TSerialSignalUnit::waitForBytes(int ms, Pred until) {
    QElapsedTimer elapsed;
    elapsed.start();
    // waitForReadyRead emits readyRead, so bytes reach onReadyRead inside this loop. A port
    // failure or until() ends the wait early. The time left is recomputed on each pass, so the
    // waits add up to about ms.
    while (m_port->isOpen() && !m_portFailed && !until()) {
        const qint64 left = ms - elapsed.elapsed();
        if (left <= 0)
            break;
        m_port->waitForReadyRead(int(left));
    }
}

bool TSerialSignalUnit::ComPortDeviceCheck() {
    if (!m_port->isOpen())
        return false;
    workNowDeviceChecking = true;
    m_reply.clear();
    send(CommandBytes("/Stop"));
    // A predicate that never holds waits out the full settle time. Bytes the unit still sends
    // meanwhile go to m_reply and are dropped by the later clear.
    waitForBytes(m_timings.stopSettleMs, [] { return false; });
    // Emptying the port's buffers after the settle removes stream bytes not yet read, so only the
    // answer to "/DeviceName" reaches m_reply.
    m_port->clear(QSerialPort::AllDirections);
    waitForBytes(m_timings.purgeSettleMs, [] { return false; });
    m_reply.clear();
    send(CommandBytes("/DeviceName"));
    // The whole wait, unless the answer has already gone wrong: bytes after the name spoil it.
    waitForBytes(m_timings.replyWaitMs, [this] { return m_reply.hasFailed(); });
    workNowDeviceChecking = false;
    // A port failure during the check fails it even if the name arrived.
    return !m_portFailed && m_reply.matches();
}

TDeviceStartResult TSerialSignalUnit::DataCapture_ComPort_Start(const QString& portName) {
    if (m_capturing)
        return TDeviceStartResult::AlreadyRunning;
    closePort();
    m_port->setPortName(portName);
    m_port->setBaudRate(kBaudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (portName.isEmpty() || !m_port->open(QIODevice::ReadWrite)) {
        closePort();
        return TDeviceStartResult::ComPortOpenFailed;
    }
    // Ports without control lines (adapters without them, pseudo-terminals) refuse these;
    // the unit does not need them.
    m_port->setDataTerminalReady(true);
    m_port->setRequestToSend(true);
    m_port->clearError();
    if (!ComPortDeviceCheck()) {
        closePort();
        return TDeviceStartResult::UnitCheckFailed;
    }
    // The buffer is reset only after a passing check, so a failed start leaves the engine's
    // waiting samples and latched error as they were.
    m_buffer.Reset();
    ComPortReciveCount = 0;
    m_capturing = true;
    m_portName = portName;
    SendModeCommand(smcEmuFT245);
    Timer_ComPortDataReceiveCheck->start();
    return TDeviceStartResult::Started;
}

void TSerialSignalUnit::DataCapture_ComPort_Stop() {
    // Sent before closePort, because send does nothing on a closed port. After a failure the port
    // is already closed, so nothing goes out.
    SendModeCommand(smcStopOutput);
    closePort();
    Timer_ComPortDataReceiveCheck->stop();
    m_capturing = false;
    m_portName.clear();
}

void TSerialSignalUnit::closePort() {
    if (m_port->isOpen())
        m_port->close();
    m_port->clearError();
    workNowDeviceChecking = false;
    m_portFailed = false;
}

void TSerialSignalUnit::onReadyRead() {
    const QByteArray data = m_port->readAll();
    if (data.isEmpty())
        return;
    if (workNowDeviceChecking) {
        m_reply.add(data);
        return;
    }
    if (!m_capturing)
        return;
    // The count saturates at kReceiveCountCap. The watchdog only tests it against zero.
    ComPortReciveCount = quint32(std::min<qint64>(kReceiveCountCap, qint64(ComPortReciveCount) + data.size()));
    // Bytes that do not fit latch the buffer's overflow error, as on the FT245RL path: capture
    // then stops and says so, rather than going on with samples silently missing.
    m_buffer.Append(reinterpret_cast<const std::uint8_t*>(data.constData()), int(data.size()));
}

void TSerialSignalUnit::onPortError(int error) {
    const auto e = QSerialPort::SerialPortError(error);
    if (!isPortFailure(e) || !m_port->isOpen() || (!workNowDeviceChecking && !m_capturing))
        return;
    // Setting this at once ends any waitForBytes loop still running, such as the device check's.
    m_portFailed = true;
    // Closed once the port's own signal has returned.
    if (m_capturing && !m_failureQueued) {
        // m_failureQueued keeps a burst of error signals from queuing more than one handler.
        m_failureQueued = true;
        QMetaObject::invokeMethod(this, &TSerialSignalUnit::handlePortFailure, Qt::QueuedConnection);
    }
}

void TSerialSignalUnit::handlePortFailure() {
    m_failureQueued = false;
    if (!m_capturing || !m_port->isOpen())
        return;
    // Take what the port still holds before closing it.
    onReadyRead();
    closePort();
    Timer_ComPortDataReceiveCheck->stop();
    emit deviceError();
}

void TSerialSignalUnit::Timer_ComPortDataReceiveCheckTimer() {
    // A period with no bytes warns again at every tick. A period with bytes clears the count, so
    // the next period is judged on its own bytes.
    if (ComPortReciveCount == 0) {
        emit noDataWarning();
        return;
    }
    ComPortReciveCount = 0;
    emit dataReceiveResumed();
}
