/*
 * Appends incoming pieces, dropping whatever would push the kept answer past kKeepLimit bytes.
 */
#include "capture/TDeviceNameReply.h"

void TDeviceNameReply::add(const QByteArray& bytes) {
    const int room = kKeepLimit - int(m_bytes.size());
    if (room > 0)
        m_bytes.append(bytes.left(room));
}
