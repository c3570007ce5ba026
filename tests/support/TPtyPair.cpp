/*
 * Opens a pseudo-terminal pair, puts the slave in raw mode and the master in non-blocking mode,
 * and closes on destruction whichever descriptors it still owns; takeMaster moves ownership of the
 * master out.
 */
#include "tests/support/TPtyPair.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

TPtyPair::TPtyPair() {
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        // When openpty fails, both descriptors are -1, so isValid is false and the destructor
        // closes nothing.
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    termios t{};
    if (tcgetattr(m_slave, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(m_slave, TCSANOW, &t);
    }
    // Non-blocking, so a read on the master returns at once when the device side has nothing to
    // take.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

TPtyPair::~TPtyPair() {
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

int TPtyPair::takeMaster() {
    const int fd = m_master;
    m_master = -1;
    return fd;
}
