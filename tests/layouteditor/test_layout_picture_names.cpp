// The one rule for the pictures a layout names: stored relative to the Layout folder in the
// backslash form, found again under it; names made on another computer name nothing here.
#include "core/AppStatusLine.h"
#include "layouteditor/LayoutPictureNames.h"
#include "tests/support/AppStatusLines.h"
#include "tests/support/TTempAppPath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0xFF3366CCu);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

class TestLayoutPictureNames : public QObject {
    Q_OBJECT
private slots:
    // A picked file's stored name, and the file that name leads back to.
    void storeAndResolve_data() {
        QTest::addColumn<QString>("file"); // relative to the program folder
        QTest::addColumn<QString>("stored");
        QTest::newRow("in Layout") << "Layout/pic.png"
                                   << "pic.png";
        QTest::newRow("in a sub-folder") << "Layout/sub/pic.png"
                                         << "sub\\pic.png";
        QTest::newRow("two folders down") << "Layout/a/b/pic.png"
                                          << "a\\b\\pic.png";
        QTest::newRow("in the program folder") << "pic.png"
                                               << "..\\pic.png";
        QTest::newRow("beside Layout") << "GamesLog/pic.png"
                                       << "..\\GamesLog\\pic.png";
        QTest::newRow("a name with blanks") << "Layout/my pics/pic 1.png"
                                            << "my pics\\pic 1.png";
    }
    void storeAndResolve() {
        QFETCH(QString, file);
        QFETCH(QString, stored);
        TTempAppPath app;
        const QString path = app.writeFile(file, Png(4, 4));
        QCOMPARE(StoreLayoutPictureName(path), stored);
        QCOMPARE(ResolveLayoutPictureName(stored), QDir::cleanPath(path));
    }

    // On this system every file shares one root: a file anywhere is stored relative, with as
    // many ".." steps as it takes, and found again.
    void aFileOutsideTheProgramFolderIsStoredRelative() {
        TTempAppPath app;
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(QStringLiteral("star.png"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Png(4, 4));
        f.close();
        const QString stored = StoreLayoutPictureName(path);
        QVERIFY(stored.startsWith(QStringLiteral("..\\..\\")));
        QVERIFY(!stored.contains(QLatin1Char('/')));
        QCOMPARE(ResolveLayoutPictureName(stored), path);
        QVERIFY(LayoutPictureFileExists(ResolveLayoutPictureName(stored)));
    }

    // Names that name no file here: nothing to resolve, nothing read, nothing said.
    void namesThatNameNothingHere_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("anotherComputer");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("drive letter") << "C:\\x\\pic.png" << true;
        QTest::newRow("small drive letter") << "d:\\pic.png" << true;
        QTest::newRow("drive-relative") << "C:pic.png" << true;
        QTest::newRow("drive, forward slashes") << "C:/x/pic.png" << true;
        QTest::newRow("network share") << "\\\\host\\share\\pic.png" << true;
        QTest::newRow("network share, forward slashes") << "//host/share/pic.png" << true;
        QTest::newRow("device path") << "\\\\?\\C:\\pic.png" << true;
    }
    void namesThatNameNothingHere() {
        QFETCH(QString, stored);
        QFETCH(bool, anotherComputer);
        TTempAppPath app;
        ClearAppStatusMessages();
        QCOMPARE(LayoutPictureNameFromAnotherComputer(stored), anotherComputer);
        QVERIFY(ResolveLayoutPictureName(stored).isEmpty());
        QVERIFY(!LayoutPictureFileExists(ResolveLayoutPictureName(stored)));
    }

    // A name leads to a file that exists, whatever it holds (a layout keeps the use of such a
    // picture), or to none.
    void storedNamesThatLeadToAFile() {
        TTempAppPath app;
        app.writeFile(QStringLiteral("Layout/sub/pic.png"), Png(6, 5));
        app.writeFile(QStringLiteral("Layout/notes.png"), "not a picture");
        QVERIFY(LayoutPictureFileExists(ResolveLayoutPictureName(QStringLiteral("sub\\pic.png"))));
        QVERIFY(LayoutPictureFileExists(ResolveLayoutPictureName(QStringLiteral("notes.png"))));
        QVERIFY(!LayoutPictureFileExists(ResolveLayoutPictureName(QStringLiteral("sub\\gone.png"))));
        QVERIFY(!LayoutPictureFileExists(QString()));
    }
};

QTEST_MAIN(TestLayoutPictureNames)
#include "test_layout_picture_names.moc"
