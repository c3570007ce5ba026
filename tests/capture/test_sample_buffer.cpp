/*
 * Qt tests for TSampleBuffer, which holds sample bytes until the engine takes them. Bytes are
 * appended in order and taken all at once into a caller array of kPortDataBufferSize bytes. An
 * error set by overflow or by SetError is latched and reported by Count and TakeAll in place of a
 * byte count. Samples already held when the error arrives are handed out first, and only Reset
 * clears the error.
 */
#include "capture/TSampleBuffer.h"

#include <QTest>
#include <vector>

class TestSampleBuffer : public QObject {
    Q_OBJECT
private slots:
    void appendAndTake() {
        TSampleBuffer b;
        const std::uint8_t s[3] = {0xFF, 0xFE, 0xFD};
        QVERIFY(b.Append(s, 3));
        QVERIFY(b.Append(s, 2));
        std::vector<std::uint8_t> out(kPortDataBufferSize);
        // Both appends are kept in order: 3 + 2 = 5 bytes. out[3] is the first byte of the second
        // append, 0xFF, and the take leaves the buffer empty.
        QCOMPARE(b.TakeAll(out.data()), 5);
        QCOMPARE(out[3], std::uint8_t(0xFF));
        QCOMPARE(b.Count(), 0);
    }

    void overflowLatchesAnErrorThatOnlyAResetClears() {
        TSampleBuffer b;
        std::vector<std::uint8_t> big(kPortDataBufferSize - 1, 0xFF);
        std::vector<std::uint8_t> out(kPortDataBufferSize);
        QVERIFY(!b.Append(big.data(), kPortDataBufferSize));
        QCOMPARE(b.Count(), kBufferErrorOverflow);
        // While the error is latched, later samples neither append nor hide it.
        QVERIFY(!b.Append(big.data(), 1));
        // TakeAll reports the latched error code instead of a count and leaves it in place, so
        // Count still shows it on the next line.
        QCOMPARE(b.TakeAll(out.data()), kBufferErrorOverflow);
        QCOMPARE(b.Count(), kBufferErrorOverflow);
        // Reset is the only call shown that clears the latch; after it, a one-byte append is
        // counted normally.
        b.Reset();
        QVERIFY(b.Append(big.data(), 1));
        QCOMPARE(b.Count(), 1);
    }

    // A device error must not throw away samples the engine has not taken yet: they are
    // handed out first, and the error shows on the next take.
    void errorsWaitBehindSamplesAlreadyThere_data() {
        QTest::addColumn<bool>("byOverflow");
        QTest::newRow("device error") << false;
        QTest::newRow("overflow") << true;
    }
    void errorsWaitBehindSamplesAlreadyThere() {
        QFETCH(bool, byOverflow);
        TSampleBuffer b;
        const std::uint8_t s[3] = {0xFE, 0xFD, 0xFC};
        QVERIFY(b.Append(s, 3));
        std::vector<std::uint8_t> big(kPortDataBufferSize, 0xFF);
        if (byOverflow)
            QVERIFY(!b.Append(big.data(), kPortDataBufferSize - 3));
        else
            b.SetError(kBufferErrorQueueStatus);
        // Once the error is set, even a one-byte append is refused, whichever way the error came.
        QVERIFY(!b.Append(s, 1));
        std::vector<std::uint8_t> out(kPortDataBufferSize);
        // The first take still returns the 3 earlier samples, last byte 0xFC, and the error waits
        // for the second take.
        QCOMPARE(b.TakeAll(out.data()), 3);
        QCOMPARE(out[2], std::uint8_t(0xFC));
        QCOMPARE(b.TakeAll(out.data()), byOverflow ? kBufferErrorOverflow : kBufferErrorQueueStatus);
    }
};

QTEST_GUILESS_MAIN(TestSampleBuffer)
#include "test_sample_buffer.moc"
