#pragma once

#include <QByteArray>

// Gathers the serial unit's answer to "/DeviceName", which may arrive in several pieces. The
// answer is good only when it is exactly the twelve bytes "TQ-PulseLink", nothing before or
// after (no line end either).
class TDeviceNameReply {
public:
    static constexpr int kKeepLimit = 1024; // bytes kept of a long answer

    static QByteArray ExpectedName() { return QByteArrayLiteral("TQ-PulseLink"); }

    void clear() { m_bytes.clear(); }
    void add(const QByteArray& bytes);
    // Exactly the name so far (more bytes may still spoil it).
    bool matches() const { return m_bytes == ExpectedName(); }
    // No further bytes can make it the name.
    bool hasFailed() const { return !ExpectedName().startsWith(m_bytes); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
