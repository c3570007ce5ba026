#include "pictures/TPictureLedger.h"

#include <utility>

// What a counted picture's last copy gives back: the picture that owns the pixels, and the ledger.
struct TPictureLedger::TCount {
    std::shared_ptr<TPictureLedger> ledger;
    QImage owner;
    std::int64_t bytes = 0;
};

QImage TPictureLedger::Counted(const std::shared_ptr<TPictureLedger>& ledger, QImage picture) {
    if (picture.isNull() || !ledger)
        return picture;
    auto* count = new TCount{ledger, std::move(picture), 0};
    const QImage& owner = count->owner;
    count->bytes = owner.sizeInBytes();
    ledger->m_held.fetch_add(count->bytes, std::memory_order_acq_rel);
    // Read-only pixels: a write into a copy makes that copy a picture of its own, and this one
    // keeps its pixels until its last copy goes.
    QImage counted(owner.constBits(), owner.width(), owner.height(), owner.bytesPerLine(), owner.format(),
                   &TPictureLedger::GiveBack, count);
    if (owner.format() == QImage::Format_Indexed8 || owner.format() == QImage::Format_Mono ||
        owner.format() == QImage::Format_MonoLSB)
        counted.setColorTable(owner.colorTable());
    if (counted.dotsPerMeterX() != owner.dotsPerMeterX())
        counted.setDotsPerMeterX(owner.dotsPerMeterX());
    if (counted.dotsPerMeterY() != owner.dotsPerMeterY())
        counted.setDotsPerMeterY(owner.dotsPerMeterY());
    if (counted.devicePixelRatio() != owner.devicePixelRatio())
        counted.setDevicePixelRatio(owner.devicePixelRatio());
    return counted;
}

void TPictureLedger::GiveBack(void* info) {
    auto* count = static_cast<TCount*>(info);
    const std::shared_ptr<TPictureLedger> ledger = std::move(count->ledger);
    const std::int64_t bytes = count->bytes;
    // The pixels go first: once the count drops, a decode may take their room.
    delete count;
    ledger->m_held.fetch_sub(bytes, std::memory_order_acq_rel);
    const std::lock_guard lock(ledger->m_releasedMutex);
    if (ledger->m_released)
        ledger->m_released();
}

void TPictureLedger::SetReleased(std::function<void()> released) {
    const std::lock_guard lock(m_releasedMutex);
    m_released = std::move(released);
}
