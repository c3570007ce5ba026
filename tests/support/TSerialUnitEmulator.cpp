/*
 * Plays a serial device on the master end of a pseudo-terminal. A background thread polls for
 * commands ending in a carriage return, answers /DeviceName with the configured reply in timed
 * pieces, streams the configured bytes at a set rate after /EmuFT245, and stops both on /Stop or
 * /StopOutput. The test thread's setters, queries and waits share every field with that thread
 * through m_lock, and m_changed wakes waiters whenever a command arrives or the device is
 * unplugged.
 */
#include "tests/support/TSerialUnitEmulator.h"

#include "tests/support/TPtyPair.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

TSerialUnitEmulator::TSerialUnitEmulator(TPtyPair& pty) : m_master(pty.takeMaster()) {
    m_thread = std::thread([this] { run(); });
}

// The thread is joined before the descriptor is closed, so the loop never touches a closed handle.
TSerialUnitEmulator::~TSerialUnitEmulator() {
    m_quit.store(true);
    m_thread.join();
    closeMaster();
}

void TSerialUnitEmulator::setNameReply(const QByteArray& reply, int pieces, int pieceGapMs) {
    std::lock_guard lock(m_lock);
    m_nameReply = reply;
    // At least one piece, which keeps the division in handleCommand away from zero.
    m_replyPieces = std::max(1, pieces);
    m_replyGapMs = pieceGapMs;
}

void TSerialUnitEmulator::setStream(const QByteArray& bytes, int bytesPerSecond) {
    std::lock_guard lock(m_lock);
    m_stream = bytes;
    m_rate = bytesPerSecond;
}

void TSerialUnitEmulator::setUnplugAfter(int bytes) {
    std::lock_guard lock(m_lock);
    m_unplugAfter = bytes;
}

void TSerialUnitEmulator::unplug() {
    std::unique_lock lock(m_lock);
    m_unplugRequested = true;
    // Blocks until the loop has closed the master end on its next pass.
    m_changed.wait(lock, [this] { return m_unplugged; });
}

QList<QByteArray> TSerialUnitEmulator::commands() const {
    std::lock_guard lock(m_lock);
    return m_commands;
}

bool TSerialUnitEmulator::waitForCommand(const QByteArray& command, int timeoutMs) const {
    std::unique_lock lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_commands.contains(command); });
}

bool TSerialUnitEmulator::isStreaming() const {
    std::lock_guard lock(m_lock);
    return m_streaming;
}

bool TSerialUnitEmulator::isUnplugged() const {
    std::lock_guard lock(m_lock);
    return m_unplugged;
}

void TSerialUnitEmulator::closeMaster() {
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}

// Loops over partial writes; on EAGAIN or EINTR it waits up to 5 ms for room, and any other error
// returns false.
bool TSerialUnitEmulator::writeAll(const char* data, int n) {
    while (n > 0) {
        const ssize_t w = ::write(m_master, data, std::size_t(n));
        if (w < 0) {
            if (errno != EAGAIN && errno != EINTR)
                return false;
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 5);
            continue;
        }
        data += w;
        n -= int(w);
    }
    return true;
}

// Called from run with m_lock held, once for each complete command.
void TSerialUnitEmulator::handleCommand(const QByteArray& command) {
    m_commands << command;
    if (command == "/DeviceName") {
        m_pendingPieces.clear();
        const int size = int(m_nameReply.size());
        // Ceiling division: a 10-byte reply in 3 pieces gives a piece size of 4, sent as 4, 4 and
        // 2 bytes.
        const int piece = std::max(1, (size + m_replyPieces - 1) / m_replyPieces);
        for (int at = 0; at < size; at += piece)
            m_pendingPieces << m_nameReply.mid(at, piece);
        m_nextPieceAt = Clock::now();
    } else if (command == "/EmuFT245") {
        m_streaming = true;
        // Each /EmuFT245 restarts the stream from its first byte and resets the rate clock.
        m_streamed.store(0);
        m_streamStart = Clock::now();
    } else if (command == "/Stop" || command == "/StopOutput") {
        m_streaming = false;
        m_pendingPieces.clear();
    }
    m_changed.notify_all();
}

void TSerialUnitEmulator::writeDueReplyPieces() {
    while (!m_pendingPieces.isEmpty() && Clock::now() >= m_nextPieceAt) {
        const QByteArray piece = m_pendingPieces.takeFirst();
        writeAll(piece.constData(), int(piece.size()));
        m_nextPieceAt = Clock::now() + std::chrono::milliseconds(m_replyGapMs);
    }
}

void TSerialUnitEmulator::writeDueStream() {
    if (!m_streaming)
        return;
    const int size = int(m_stream.size());
    int due = size;
    if (m_rate > 0) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_streamStart).count();
        // The +1 lets the first byte out at once: at 1000 bytes a second and 250 ms in, 251 bytes
        // are due. A rate of 0 or less sends everything at once.
        due = int(std::min<long long>(size, ms * m_rate / 1000 + 1));
    }
    if (m_unplugAfter >= 0)
        due = std::min(due, m_unplugAfter);
    int sent = m_streamed.load();
    while (sent < due) {
        const ssize_t w = ::write(m_master, m_stream.constData() + sent, std::size_t(std::min(due - sent, 4096)));
        if (w <= 0)
            break; // the port is full: the rest goes on the next round
        sent += int(w);
    }
    m_streamed.store(sent);
    // Reaching the unplug limit only requests the unplug; run closes the port at the top of its
    // next pass.
    if (m_unplugAfter >= 0 && sent >= m_unplugAfter) {
        m_unplugRequested = true;
        m_streaming = false;
    } else if (sent >= size) {
        m_streaming = false;
    }
}

void TSerialUnitEmulator::run() {
    char buf[4096];
    while (!m_quit.load()) {
        {
            std::lock_guard lock(m_lock);
            if (m_unplugRequested && !m_unplugged) {
                closeMaster();
                m_unplugged = true;
                m_changed.notify_all();
            }
            if (m_unplugged) {
                m_inbox.clear();
            }
        }
        if (isUnplugged()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        pollfd p{m_master, POLLIN, 0};
        const int busy = isStreaming() ? 1 : 0;
        ::poll(&p, 1, busy ? 2 : 10);
        if (p.revents & POLLIN) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0) {
                std::lock_guard lock(m_lock);
                m_inbox.append(buf, int(n));
                int cr;
                // A command without its carriage return stays in m_inbox until the rest arrives.
                while ((cr = int(m_inbox.indexOf('\r'))) >= 0) {
                    handleCommand(m_inbox.left(cr));
                    m_inbox.remove(0, cr + 1);
                }
            }
        } else if (p.revents & (POLLHUP | POLLERR)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::lock_guard lock(m_lock);
        writeDueReplyPieces();
        writeDueStream();
    }
}
