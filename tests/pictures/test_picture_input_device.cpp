// A picture file as Qt's image readers read it: a reader that asks for a byte at a time makes a
// read of the file for each chunk, not for each byte, and once stopped reads nothing more.
#include "pictures/TPictureInputDevice.h"

#include <QTest>

#include <atomic>
#include <cstring>

namespace test_picture_input_device {

// Bytes that count the reads made of them.
class TCountedInput final : public TPictureInput {
public:
    explicit TCountedInput(const QByteArray& bytes) : m_bytes(bytes) {}
    qint64 Size() const override { return m_bytes.size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        ++m_reads;
        const qint64 n = std::clamp<qint64>(m_bytes.size() - at, 0, most);
        std::memcpy(into, m_bytes.constData() + at, size_t(n));
        return n;
    }
    int Reads() const { return m_reads; }

private:
    const QByteArray& m_bytes;
    mutable int m_reads = 0;
};

QByteArray Counting(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 256);
    return bytes;
}

class TestPictureInputDevice : public QObject {
    Q_OBJECT

private slots:
    void readsTheFileAChunkAtATime() {
        const QByteArray bytes = Counting(300 * 1024 + 17);
        const TCountedInput input(bytes);
        TPictureInputDevice device(input, nullptr);
        QByteArray read;
        char c = 0;
        while (device.getChar(&c))
            read += c;
        QCOMPARE(read, bytes);
        QVERIFY2(input.Reads() <= 8, qPrintable(QString::number(input.Reads())));
        // Anywhere, in pieces of any size.
        QVERIFY(device.seek(1000));
        QCOMPARE(device.read(5), bytes.mid(1000, 5));
        QVERIFY(device.seek(200 * 1024));
        QCOMPARE(device.read(100 * 1024), bytes.mid(200 * 1024, 100 * 1024));
        QVERIFY(device.seek(65530));
        QCOMPARE(device.read(20), bytes.mid(65530, 20));
        QCOMPARE(device.read(bytes.size()), bytes.mid(65550));
    }

    void readsNothingOnceStopped() {
        const QByteArray bytes = Counting(1000);
        const TCountedInput input(bytes);
        std::atomic<bool> stop{false};
        TPictureInputDevice device(input, &stop);
        QCOMPARE(device.read(10), bytes.left(10));
        const int reads = input.Reads();
        stop = true;
        char c = 0;
        QVERIFY(!device.getChar(&c));
        QVERIFY(device.read(100).isEmpty());
        QCOMPARE(input.Reads(), reads);
    }
};

} // namespace test_picture_input_device

using test_picture_input_device::TestPictureInputDevice;

QTEST_MAIN(TestPictureInputDevice)
#include "test_picture_input_device.moc"
