#include "capture/TFtdiDriverLibftdi.h"

#include "capture/TFtdiReceiveQueue.h"

#include <ftdi.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// The Windows driver's string buffers: 16 characters of serial number, 64 of description.
constexpr int kSerialLength = 16;
constexpr int kDescriptionLength = 64;
// One bulk read of the pump; small so that control calls get the lock between reads.
constexpr int kPumpChunk = 512;

struct FtdiContextDeleter {
    void operator()(ftdi_context* ctx) const {
        if (ctx)
            ftdi_free(ctx);
    }
};
using FtdiContextPtr = std::unique_ptr<ftdi_context, FtdiContextDeleter>;

struct DeviceListGuard {
    ftdi_device_list* list = nullptr;
    ~DeviceListGuard() {
        if (list)
            ftdi_list_free(&list);
    }
};

// Reads the description and serial number of a device that is not open; empty strings when
// the device cannot be asked (no permission, gone meanwhile).
TFtdiDeviceEntry readStrings(ftdi_context* ctx, libusb_device* dev) {
    char description[kDescriptionLength + 1] = {};
    char serial[kSerialLength + 1] = {};
    if (ftdi_usb_get_strings(ctx, dev, nullptr, 0, description, sizeof description, serial, sizeof serial) < 0)
        return {};
    return {QString::fromLatin1(serial).left(kSerialLength), QString::fromLatin1(description).left(kDescriptionLength)};
}
} // namespace

struct TFtdiDriverLibftdi::Impl {
    FtdiContextPtr ctx;
    bool contextTried = false;
    std::atomic<bool> open{false};
    bool bitBang = false;

    // Guards every libftdi call on ctx. The pump gives way while a control call waits for it.
    std::mutex usbLock;
    std::atomic<int> controlWaiting{0};

    std::thread pump;
    std::atomic<bool> pumpStop{false};

    TFtdiReceiveQueue queue;

    ftdi_context* context() {
        if (!contextTried) {
            contextTried = true;
            ctx.reset(ftdi_new());
        }
        return ctx.get();
    }

    // Runs a libftdi call on the open device under the lock, ahead of the pump.
    template <typename F> bool control(F&& call) {
        if (!open)
            return false;
        controlWaiting.fetch_add(1);
        std::lock_guard lock(usbLock);
        controlWaiting.fetch_sub(1);
        return call(ctx.get()) >= 0;
    }

    void runPump() {
        std::vector<std::uint8_t> chunk(kPumpChunk);
        while (!pumpStop.load()) {
            while (controlWaiting.load() > 0 && !pumpStop.load())
                std::this_thread::yield();
            int n;
            {
                std::lock_guard lock(usbLock);
                n = ftdi_read_data(ctx.get(), chunk.data(), kPumpChunk);
            }
            if (n < 0) {
                // The device is gone or the bus failed: what was read stays queued, and the
                // queue status reports the failure once the reader has taken what it will.
                queue.setFailed(true);
                return;
            }
            if (n > 0)
                queue.push(chunk.data(), n);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void startPump() {
        pumpStop.store(false);
        queue.setFailed(false);
        pump = std::thread([this] { runPump(); });
    }

    void stopPump() {
        pumpStop.store(true);
        if (pump.joinable())
            pump.join();
    }

    void close() {
        if (!open)
            return;
        stopPump();
        {
            std::lock_guard lock(usbLock);
            ftdi_usb_close(ctx.get());
        }
        open = false;
        bitBang = false;
        queue.clear();
    }
};

TFtdiDriverLibftdi::TFtdiDriverLibftdi() : m_impl(std::make_unique<Impl>()) {}

TFtdiDriverLibftdi::~TFtdiDriverLibftdi() { m_impl->close(); }

bool TFtdiDriverLibftdi::IsAvailable() { return m_impl->context() != nullptr; }

QString TFtdiDriverLibftdi::LibraryVersion() {
    const ftdi_version_info v = ftdi_get_library_version();
    return v.version_str ? QString::fromLatin1(v.version_str) : QString();
}

bool TFtdiDriverLibftdi::ListDevices(QList<TFtdiDeviceEntry>& devices) {
    devices.clear();
    // A context of its own: asking for the strings opens each device for a moment, which the
    // context of an open device must not do.
    FtdiContextPtr ctx(ftdi_new());
    if (!ctx)
        return false;
    DeviceListGuard found;
    if (ftdi_usb_find_all(ctx.get(), &found.list, 0, 0) < 0)
        return false;
    for (ftdi_device_list* d = found.list; d; d = d->next)
        devices.append(readStrings(ctx.get(), d->dev));
    return true;
}

bool TFtdiDriverLibftdi::OpenBySerialNumber(const QString& serialNumber) {
    Impl& d = *m_impl;
    d.close();
    ftdi_context* ctx = d.context();
    if (!ctx || serialNumber.isEmpty())
        return false;
    DeviceListGuard found;
    if (ftdi_usb_find_all(ctx, &found.list, 0, 0) < 0)
        return false;
    for (ftdi_device_list* it = found.list; it; it = it->next) {
        if (readStrings(ctx, it->dev).serialNumber != serialNumber)
            continue;
        if (ftdi_usb_open_dev(ctx, it->dev) < 0)
            return false;
        d.open = true;
        d.queue.clear();
        d.startPump();
        return true;
    }
    return false;
}

bool TFtdiDriverLibftdi::ResetDevice() {
    const bool ok = m_impl->control([](ftdi_context* c) {
        const int r = ftdi_usb_reset(c);
        return r < 0 ? r : ftdi_tciflush(c);
    });
    if (ok)
        m_impl->queue.clear();
    return ok;
}

bool TFtdiDriverLibftdi::SetBitBangAllInputs() {
    const bool ok = m_impl->control([](ftdi_context* c) { return ftdi_set_bitmode(c, 0x00, BITMODE_BITBANG); });
    if (ok)
        m_impl->bitBang = true;
    return ok;
}

bool TFtdiDriverLibftdi::SetBaudRate(int baudRate) {
    if (baudRate <= 0)
        return false;
    // In bit-bang mode libftdi multiplies the rate by four before it computes the divisor; the
    // Windows driver does not. Dividing here gives the chip the clock the Windows driver would
    // set, so the sample rates the calibration measures mean the same on both.
    const int rate = m_impl->bitBang ? std::max(1, baudRate / 4) : baudRate;
    return m_impl->control([rate](ftdi_context* c) { return ftdi_set_baudrate(c, rate); });
}

bool TFtdiDriverLibftdi::SetTimeouts(int readMs, int writeMs) {
    return m_impl->control([readMs, writeMs](ftdi_context* c) {
        c->usb_read_timeout = readMs;
        c->usb_write_timeout = writeMs;
        return 0;
    });
}

bool TFtdiDriverLibftdi::GetQueueStatus(int& bytesWaiting) {
    bytesWaiting = 0;
    return m_impl->open && m_impl->queue.status(bytesWaiting);
}

int TFtdiDriverLibftdi::Read(std::uint8_t* buffer, int size) {
    if (!m_impl->open || size < 0)
        return -1;
    return m_impl->queue.read(buffer, size);
}

void TFtdiDriverLibftdi::Close() { m_impl->close(); }
