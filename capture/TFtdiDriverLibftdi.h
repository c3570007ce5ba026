#pragma once

#include "capture/IFtdiDriver.h"

#include <memory>

// IFtdiDriver over libftdi1. libftdi keeps no receive queue of its own between calls (the
// Windows driver does), so while a device is open a pump thread keeps USB bulk reads going and
// gathers the bytes into a queue of the driver's own (TFtdiReceiveQueue); GetQueueStatus and
// Read work on that queue. Every libftdi call on the device is made under one lock, as a
// libftdi context is not safe to share between threads. Without a device, or without USB
// access, every call fails cleanly.
class TFtdiDriverLibftdi final : public IFtdiDriver {
public:
    TFtdiDriverLibftdi();
    ~TFtdiDriverLibftdi() override;
    TFtdiDriverLibftdi(const TFtdiDriverLibftdi&) = delete;
    TFtdiDriverLibftdi& operator=(const TFtdiDriverLibftdi&) = delete;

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
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
