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
        QCOMPARE(b.TakeAll(out.data()), 5);
        QCOMPARE(out[3], std::uint8_t(0xFF));
        QCOMPARE(b.Count(), 0);
    }

    void overflowLatchesAnErrorThatOnlyAResetClears() {
        TSampleBuffer b;
        std::vector<std::uint8_t> big(kPortDataBufferSize - 1, 0xFF);
        QVERIFY(b.Append(big.data(), int(big.size())));
        QVERIFY(!b.Append(big.data(), 1));
        QCOMPARE(b.Count(), kBufferErrorOverflow);
        // While the error is latched, later samples neither append nor hide it.
        QVERIFY(!b.Append(big.data(), 1));
        std::vector<std::uint8_t> out(kPortDataBufferSize);
        QCOMPARE(b.TakeAll(out.data()), kBufferErrorOverflow);
        QCOMPARE(b.Count(), kBufferErrorOverflow);
        b.Reset();
        QVERIFY(b.Append(big.data(), 1));
        QCOMPARE(b.Count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSampleBuffer)
#include "test_sample_buffer.moc"
