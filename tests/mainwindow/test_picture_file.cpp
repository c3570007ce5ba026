// Picture files named by a layout: only regular files within the limits are decoded; anything
// else counts as missing and, when the file exists, is reported on the status line.
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "mainwindow/PictureFile.h"
#include "tests/support/TestPictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Lets TPictureFileStatus be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TPictureFileStatus)


class TestPictureFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Writes bytes into the temporary folder and returns the path. A failed or short write stops
    // the whole run, since later rows depend on the file.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void hostileFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TPictureFileStatus>("status");
        using S = TPictureFileStatus;
        QTest::newRow("a good picture") << Write("good.png", PngBytes(NoisePicture(40, 30))) << S::Loaded;
        // An empty name, a missing file and a path under a missing folder all count as Missing,
        // not as an error.
        QTest::newRow("no name") << QString() << S::Missing;
        QTest::newRow("no such file") << m_dir.filePath("missing.png") << S::Missing;
        QTest::newRow("under a missing folder") << m_dir.filePath("none/pic.png") << S::Missing;
        // A folder exists but is not a regular file.
        QTest::newRow("a folder") << m_dir.path() << S::NotRegularFile;

        const QString fifo = m_dir.filePath("pipe.png");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Nobody writes to it: opening it to read would wait for good.
        QTest::newRow("a FIFO") << fifo << S::NotRegularFile;
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << S::NotRegularFile;
        const QString toZero = m_dir.filePath("zero.png");
        // Links are judged by what they point at. A link to /dev/zero is refused, while a link to
        // good.png loads.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), toZero));
        QTest::newRow("a link to /dev/zero") << toZero << S::NotRegularFile;
        const QString toGood = m_dir.filePath("link.png");
        QVERIFY(QFile::link(m_dir.filePath("good.png"), toGood));
        QTest::newRow("a link to a picture") << toGood << S::Loaded;

        // The header claims 100,000 x 100,000, which is refused as TooManyPixels.
        QTest::newRow("100,000 x 100,000 header") << Write("huge.png", PngClaiming(100000, 100000)) << S::TooManyPixels;
        // The limit is also per side: 8193 pixels across is refused even at two rows, while 8192
        // loads.
        QTest::newRow("one side too long")
            << Write("wide.png", PngBytes(QImage(8193, 2, QImage::Format_Mono))) << S::TooManyPixels;
        QTest::newRow("8192 a side") << Write("edge.png", PngBytes(QImage(8192, 1, QImage::Format_Mono))) << S::Loaded;
        const QByteArray whole = PngBytes(NoisePicture(64, 64));
        // Keeping the first 60% of a valid PNG leaves a file that fails to decode.
        QTest::newRow("truncated PNG") << Write("cut.png", whole.left(whole.size() * 6 / 10)) << S::Undecodable;
        QTest::newRow("PNG signature only") << Write("sig.png", whole.left(8)) << S::Undecodable;
        QTest::newRow("text") << Write("text.png", "not a picture at all\n") << S::Undecodable;
        QTest::newRow("empty") << Write("empty.png", QByteArray()) << S::Undecodable;

        // A sparse file: 64 MB and one byte, none of it written.
        const QString large = Write("large.png", whole);
        // truncate extends the file to one byte past PictureFileSizeLimit without writing data, so
        // the size check is hit without using disk space.
        QVERIFY(::truncate(QFile::encodeName(large).constData(), PictureFileSizeLimit + 1) == 0);
        QTest::newRow("over 64 MB") << large << S::TooLarge;
    }
    void hostileFiles() {
        QFETCH(QString, path);
        QFETCH(TPictureFileStatus, status);
        const TPictureFileResult result = LoadPictureFile(path);
        QCOMPARE(result.Status, status);
        // Every status but Loaded must come with a null image.
        QCOMPARE(result.Image.isNull(), status != TPictureFileStatus::Loaded);
        // Only files that exist and were refused are worth a message.
        const bool reported = status != TPictureFileStatus::Loaded && status != TPictureFileStatus::Missing;
        // A message is built only for files that exist but were refused.
        QCOMPARE(PictureFileStatusMessage(status, path).isEmpty(), !reported);
    }

    void goodPictureKeepsItsPixels() {
        const QImage noise = NoisePicture(40, 30);
        const TPictureFileResult result = LoadPictureFile(Write("pixels.png", PngBytes(noise)));
        QCOMPARE(result.Image.size(), QSize(40, 30));
        // Comparing in ARGB32 checks the pixels without depending on the loader's image format.
        QCOMPARE(result.Image.convertToFormat(QImage::Format_ARGB32), noise);
    }

    void refusedFileIsReportedOnTheStatusLine() {
        ClearAppStatusMessages();
        const QString path = Write("bad.png", "garbage");
        LoadPictureFileReported(path);
        // The first 18 characters of the entry are skipped, so only the message text is compared.
        QCOMPARE(AppStatusHistory().entry(0).mid(18),
                 QStringLiteral("画像ファイル「%1」を読み込めませんでした（画像として読み込めません）").arg(path));
        ClearAppStatusMessages();
        // A missing file leaves the status line empty.
        LoadPictureFileReported(m_dir.filePath("not-there.png"));
        QVERIFY(AppStatusHistory().entry(0).isEmpty());
    }
};

QTEST_MAIN(TestPictureFile)
#include "test_picture_file.moc"
