#include "mainwindow/TFilePicture.h"

#include "pictures/TPictureQueue.h"

#include <memory>
#include <utility>

TFilePicture::TFilePicture(QObject* item, int slot, int rereadSlot, std::function<TPictureShowLimit()> limit,
                           std::function<void()> changed)
    : m_item(item), m_slot(slot), m_rereadSlot(rereadSlot), m_limit(std::move(limit)), m_changed(std::move(changed)) {}

void TFilePicture::Ask(const QString& file) {
    TPictureQueue& queue = TPictureQueue::Instance();
    // The picture held is on its way out: reading it again is no use.
    queue.Forget(m_item, m_rereadSlot);
    // The limit is asked when the read starts (a load's end), and the picture is what that said.
    auto readWith = std::make_shared<TPictureShowLimit>();
    TPictureQueue::TAsk ask;
    ask.path = file;
    ask.limit = [this, readWith] { return *readWith = m_limit(); };
    ask.receiver = m_item;
    ask.slot = m_slot;
    ask.done = [this, file, readWith](const TPictureFileResult& picture) {
        if (picture.Status == TPictureFileStatus::Loaded)
            Take(file, picture, *readWith);
    };
    // A layout's load replaces the picture: it goes now, so that the new layout's pictures have
    // its room, and a picture the new layout cannot show is not the old layout's either.
    ask.letGo = [this] {
        m_held = QImage();
        m_from.Clear();
        Show(m_held);
    };
    queue.Ask(std::move(ask));
}

bool TFilePicture::Pending() const {
    const TPictureQueue& queue = TPictureQueue::Instance();
    return queue.Pending(m_item, m_slot) || queue.Pending(m_item, m_rereadSlot);
}

void TFilePicture::Take(const QString& file, const TPictureFileResult& picture, const TPictureShowLimit& readWith) {
    TPictureQueue& queue = TPictureQueue::Instance();
    queue.Forget(m_item, m_slot);
    queue.Forget(m_item, m_rereadSlot);
    const bool loaded = picture.Status == TPictureFileStatus::Loaded;
    m_held = loaded ? picture.Image : QImage();
    m_from.Took(file, picture, readWith);
    Show(m_held);
    // The item may have changed while the picture was read.
    Refit();
}

void TFilePicture::SetImage(const QImage& image) {
    TPictureQueue& queue = TPictureQueue::Instance();
    queue.Forget(m_item, m_slot);
    queue.Forget(m_item, m_rereadSlot);
    m_held = image;
    m_from.Clear();
    Show(image);
}

void TFilePicture::Refit() {
    if (m_from.file.isEmpty())
        return;
    const TPictureShowLimit now = m_limit();
    TPictureQueue& queue = TPictureQueue::Instance();
    if (!m_from.NeedsReading(m_held.size(), now)) {
        queue.Forget(m_item, m_rereadSlot);
        Show(m_held);
        return;
    }
    Show(m_from.StandIn(m_held, now));
    // A new picture on its way replaces this one anyway.
    if (queue.Pending(m_item, m_slot))
        return;
    // A read of the same kind of cut for another size (an item being resized) is let finish, so
    // that pictures keep coming while the size changes; it reads again when it is still short.
    if (!queue.Pending(m_item, m_rereadSlot) || m_rereadLimit.keep != now.keep)
        ReadAgain(now);
}

void TFilePicture::ReadAgain(const TPictureShowLimit& now) {
    m_rereadLimit = now;
    TPictureQueue::TAsk ask;
    ask.path = m_from.file;
    ask.limit = [now] { return now; };
    ask.receiver = m_item;
    ask.slot = m_rereadSlot;
    ask.done = [this, file = m_from.file, now](const TPictureFileResult& picture) {
        if (picture.Status == TPictureFileStatus::Loaded)
            Take(file, picture, now);
    };
    TPictureQueue::Instance().Ask(std::move(ask));
}

void TFilePicture::Show(const QImage& image) {
    if (image.cacheKey() == m_shown.cacheKey())
        return;
    m_shown = image;
    if (m_changed)
        m_changed();
}
