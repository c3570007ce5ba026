/*
 * Runs table-driven checks of small helpers: where a window is centred on a screen, how a window
 * frame is brought back onto the desktop, when an empty text file is created, the version string
 * and the desktop path. Each row gives inputs and the exact expected point or bytes.
 */
#include "core/AppVersion.h"
#include "core/FileHelpers.h"
#include "core/FormPlacementRules.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestHelperRules : public QObject {
    Q_OBJECT
private slots:
    void centredPosition_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("expected");
        // On a 1280 × 800 screen.
        QTest::newRow("fits") << QSize(400, 300) << 1.0 << QPoint(440, 250);
        // (1280 − 401) / 2 = 439.5 is truncated to 439; likewise 499 / 2 gives 249.
        QTest::newRow("odd sizes truncate") << QSize(401, 301) << 1.0 << QPoint(439, 249);
        // 401 × 1.5 = 601.5 becomes 601, and (1280 − 601) / 2 = 339. 301 × 1.5 = 451.5 becomes
        // 451, and (800 − 451) / 2 = 174.
        QTest::newRow("scaled size rounded down") << QSize(401, 301) << 1.5 << QPoint(339, 174);
        // A window larger than the screen is placed at the origin rather than at a negative
        // offset.
        QTest::newRow("larger than the screen") << QSize(2000, 1500) << 1.0 << QPoint(0, 0);
        QTest::newRow("one pixel wider") << QSize(1281, 801) << 1.0 << QPoint(0, 0);
        // Only the overflowing axis is clamped; y is still (800 − 200) / 2 = 300.
        QTest::newRow("wider only") << QSize(1500, 200) << 1.0 << QPoint(0, 300);
    }
    void centredPosition() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(QPoint, expected);
        QCOMPARE(CalcCenteredFormPos(QSize(1280, 800), window.width(), window.height(), scale), expected);
    }

    void keepOnDesktop_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("expected");
        const QRect d(0, 0, 1280, 800);
        QTest::newRow("inside stays") << QRect(100, 50, 300, 200) << d << false << QPoint(100, 50);
        QTest::newRow("above the top") << QRect(100, -5, 300, 200) << d << false << QPoint(100, 0);
        // A top edge below the desktop is moved to the desktop's top, not up to its bottom edge.
        QTest::newRow("below the bottom") << QRect(100, 801, 300, 200) << d << false << QPoint(100, 0);
        // y = 800 equals the bottom coordinate and is kept; only a larger value moves.
        QTest::newRow("at the bottom edge stays") << QRect(100, 800, 300, 200) << d << false << QPoint(100, 800);
        QTest::newRow("left of the desktop") << QRect(-300, 50, 300, 200) << d << false << QPoint(0, 50);
        QTest::newRow("right of the desktop") << QRect(1500, 50, 300, 200) << d << false << QPoint(0, 50);
        // A monitor left of the primary one: its coordinates are negative but on the desktop.
        const QRect wide(-1920, 0, 3200, 1080);
        QTest::newRow("second monitor, left") << QRect(-1500, 100, 300, 200) << wide << false << QPoint(-1500, 100);
        // The wide desktop ends at −1920 + 3200 = 1280, so x = 1281 is off it and moves to the
        // desktop's left edge −1920.
        QTest::newRow("second monitor, beyond right")
            << QRect(1281, 100, 300, 200) << wide << false << QPoint(-1920, 100);
        // With shift set, the frame is centred on the 1280 × 800 screen whatever its position:
        // (1280 − 300) / 2 = 490, (800 − 200) / 2 = 300.
        QTest::newRow("shift centres") << QRect(-3000, 9000, 300, 200) << d << true << QPoint(490, 300);
        // (1280 − 1301) / 2 = −10.5 rounds down to −11 and 599 / 2 = 299.5 to 299. The result may
        // be negative.
        QTest::newRow("shift rounds halves down") << QRect(0, 0, 1301, 201) << d << true << QPoint(-11, 299);
    }
    void keepOnDesktop() {
        QFETCH(QRect, frame);
        QFETCH(QRect, desktop);
        QFETCH(bool, shift);
        QFETCH(QPoint, expected);
        QCOMPARE(KeepFormPosOnDesktop(frame, desktop, QSize(1280, 800), shift), expected);
    }

    void emptyTextFile_data() {
        // A null array means no file is written first, while an empty non-null array writes an
        // empty file.
        QTest::addColumn<QByteArray>("existing"); // null: no file there
        QTest::addColumn<bool>("created");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("new file holds the byte-order mark only") << QByteArray() << true << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("existing file left alone") << QByteArray("memo\r\n") << false << QByteArray("memo\r\n");
        // An existing file is left untouched even when it is empty, and the call returns false.
        QTest::newRow("existing empty file left alone") << QByteArray("") << false << QByteArray("");
    }
    void emptyTextFile() {
        QFETCH(QByteArray, existing);
        QFETCH(bool, created);
        QFETCH(QByteArray, content);
        TTempAppPath app;
        const QString path = app.path() + QStringLiteral("PlayMemo/#LastPlayMemo.Txt");
        if (!existing.isNull())
            app.writeFile(QStringLiteral("PlayMemo/#LastPlayMemo.Txt"), existing);
        QCOMPARE(CreateEmptyTextFile(path), created);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }

    void emptyTextFileInMissingFolderFails() {
        TTempAppPath app;
        // The call does not create the missing folder; it returns false.
        QVERIFY(!CreateEmptyTextFile(app.path() + QStringLiteral("NoSuchFolder/x.txt")));
    }

    void versionComesFromTheBuild() {
        // The version must be three dot-separated numbers; the failure message shows the string
        // that was read.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(AppVersionString()).hasMatch(),
                 qPrintable(AppVersionString()));
    }

    void desktopPathEndsWithSlash() { QVERIFY(GetDesktopPath().endsWith(QLatin1Char('/'))); }
};

QTEST_GUILESS_MAIN(TestHelperRules)
#include "test_helper_rules.moc"
