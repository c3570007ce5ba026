#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class TPtyPair;

// The serial signal unit on the master side of a pseudo-terminal, run by a thread of its own:
// answers "/DeviceName" with its name (or whatever the test sets, optionally in pieces),
// streams the given bytes after "/EmuFT245" at the given rate, stops on "/Stop" and
// "/StopOutput", and can be unplugged (the master is closed).
class TSerialUnitEmulator {
public:
    explicit TSerialUnitEmulator(TPtyPair& pty); // takes the pair's master
    ~TSerialUnitEmulator();
    TSerialUnitEmulator(const TSerialUnitEmulator&) = delete;
    TSerialUnitEmulator& operator=(const TSerialUnitEmulator&) = delete;

    static constexpr int kUnitRate = 1170; // bytes a second, as the unit sends them

    // The answer to "/DeviceName", written in that many pieces pieceGapMs apart.
    void setNameReply(const QByteArray& reply, int pieces = 1, int pieceGapMs = 20);
    // The bytes "/EmuFT245" streams from their start; 0 bytes a second = as fast as the port
    // takes them. The stream ends (the unit falls silent) after the last byte.
    void setStream(const QByteArray& bytes, int bytesPerSecond = kUnitRate);
    // Closes the master after that many bytes of the stream have been written.
    void setUnplugAfter(int bytes);
    // Closes the master now and waits until it is closed.
    void unplug();

    // The commands received so far, without their CR.
    QList<QByteArray> commands() const;
    bool waitForCommand(const QByteArray& command, int timeoutMs) const;
    int bytesStreamed() const { return m_streamed.load(); }
    bool isStreaming() const;
    bool isUnplugged() const;

private:
    void run();
    void handleCommand(const QByteArray& command);
    void writeDueReplyPieces();
    void writeDueStream();
    bool writeAll(const char* data, int n);
    void closeMaster();

    int m_master;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_streamed{0};

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    QByteArray m_nameReply = QByteArrayLiteral("TQ-PulseLink");
    int m_replyPieces = 1;
    int m_replyGapMs = 20;
    QList<QByteArray> m_pendingPieces;
    std::chrono::steady_clock::time_point m_nextPieceAt;
    QByteArray m_stream;
    int m_rate = kUnitRate;
    int m_unplugAfter = -1;
    bool m_streaming = false;
    std::chrono::steady_clock::time_point m_streamStart;
    bool m_unplugRequested = false;
    bool m_unplugged = false;
    QByteArray m_inbox;
    QList<QByteArray> m_commands;
};
