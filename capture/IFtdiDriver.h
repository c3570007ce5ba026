#pragma once

// The calls the FT245RL input makes of an FTDI driver. Every call returns whether it worked; a
// failed call yields nothing else. Implemented over libftdi (TFtdiDriverLibftdi) and by a
// scripted fake in the tests.
//
// Receiving: from a successful open until close the driver keeps taking bytes from the device
// into its own queue, so that nothing is lost between two reads however far apart they are
// (the chip's FIFO holds only a few milliseconds of bit-bang samples). GetQueueStatus tells how
// many bytes wait there; Read takes them from the front, in the order the device sent them.
// GetQueueStatus and Read may be called from the reader thread while the device is open; the
// other calls belong to the thread that opens and closes the device.

#include <QList>
#include <QString>
#include <cstdint>

struct TFtdiDeviceEntry {
    QString serialNumber; // empty when the device did not report one
    QString description;
};

class IFtdiDriver {
public:
    virtual ~IFtdiDriver() = default;

    // Whether the driver can be used on this machine at all (library and USB access).
    virtual bool IsAvailable() = 0;
    // The driver's own version text, for the about box and problem reports; empty when unknown.
    virtual QString LibraryVersion() = 0;

    // The connected FTDI devices in the driver's order.
    virtual bool ListDevices(QList<TFtdiDeviceEntry>& devices) = 0;
    // Opens the device with that serial number (closing any device opened before).
    virtual bool OpenBySerialNumber(const QString& serialNumber) = 0;
    // Resets the chip and empties the receive queue.
    virtual bool ResetDevice() = 0;
    // Asynchronous bit-bang mode with every line an input.
    virtual bool SetBitBangAllInputs() = 0;
    // The baud rate as the Windows driver takes it (2400, 4800, 9600); the implementation sets
    // the same chip clock that driver would.
    virtual bool SetBaudRate(int baudRate) = 0;
    virtual bool SetTimeouts(int readMs, int writeMs) = 0;
    virtual bool GetQueueStatus(int& bytesWaiting) = 0;
    // Takes at most size waiting bytes; returns the number taken, or -1 on failure.
    virtual int Read(std::uint8_t* buffer, int size) = 0;
    // Closes the device; harmless when none is open.
    virtual void Close() = 0;
};
