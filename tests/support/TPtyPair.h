#pragma once

#include <QString>

// A pseudo-terminal pair standing in for a serial port: the program opens the slave by its
// path as it would open /dev/ttyUSB0, and an emulated device talks on the master. The slave is
// held open (in raw mode) for the life of the pair, so the master neither hangs up nor echoes
// before the program opens the port.
class TPtyPair {
public:
    TPtyPair();
    ~TPtyPair();
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    bool isValid() const { return m_slave >= 0; }
    QString slavePath() const { return m_slavePath; }
    // Hands the master over to the caller, who closes it; -1 when already handed over.
    int takeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
