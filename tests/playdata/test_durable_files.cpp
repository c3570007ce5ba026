/*
 * Drives DurableFiles::WriteFileDurably and DurableFiles::MakeRealFolder into failure inside a
 * fresh program folder and checks three things for each row. The reason must be the program's own
 * message after the target's full path. The folder's file list must be the same before and after.
 * A file that existed before must still hold its bytes. The size-limit row lowers the process
 * file-size limit only around its write, then restores the limit and the SIGXFSZ handler.
 */
#include "playdata/DurableFiles.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// The play-data files' steps say why they failed in the program's words, never in the system's
// English text, and a failed write leaves the previous file as it was and nothing of its own.
class TestDurableFiles : public QObject {
    Q_OBJECT
private slots:
    void failuresSayWhyInTheProgramsWords_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("target"); // relative to the program folder
        QTest::addColumn<QString>("error");  // after the target's full path
        QTest::newRow("write into a missing folder")
            << "write"
            << "nowhere/f.data" << QStringLiteral(" を作成できません：ファイルまたはフォルダが見つかりません");
        QTest::newRow("write past the size limit")
            << "write large"
            << "f.data" << QStringLiteral(" を書き込めません：ファイルが大きすぎます");
        QTest::newRow("write where a folder is")
            << "write"
            << "folder" << QStringLiteral(" を置き換えられません：同じ名前のフォルダがあります");
        QTest::newRow("folder in a missing folder")
            << "folder"
            << "nowhere/inside" << QStringLiteral(" を作成できません：ファイルまたはフォルダが見つかりません");
    }
    void failuresSayWhyInTheProgramsWords() {
        QFETCH(QString, step);
        QFETCH(QString, target);
        QFETCH(QString, error);
        TTempAppPath app;
        // folder/inside is made for every row: the "write where a folder is" row needs folder to
        // be a directory, and the last check proves that no failed step removed it.
        QVERIFY(QDir().mkpath(app.path() + QStringLiteral("folder/inside")));
        const QString path = app.path() + target;
        // A previous file is written only where one can exist: for "write" into nowhere/ the
        // parent folder is missing, for the "folder" target the path is a directory, and the
        // folder step never gets one.
        const bool hasPrevious = step.startsWith(QLatin1String("write")) && QFileInfo(path).absoluteDir().exists() &&
                                 !QFileInfo(path).isDir();
        if (hasPrevious)
            app.writeFile(target, "previous");
        const QString folder = QFileInfo(path).absolutePath();
        const auto filesInFolder = [&folder] {
            // Hidden and system entries count too, so a leftover temporary file of any kind would
            // change the list; sorting by name keeps the comparison independent of directory
            // order.
            return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        };
        const QStringList before = filesInFolder();
        QString why;
        bool done = false;
        if (step == QLatin1String("folder")) {
            done = DurableFiles::MakeRealFolder(path, &why);
            error = QStringLiteral("フォルダ ") + path + error;
        } else {
            // The current limits are saved for restoring; SIGXFSZ is ignored so that writing past
            // the limit makes the write fail with an error instead of ending the test process.
            rlimit before{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
            const auto handler = std::signal(SIGXFSZ, SIG_IGN);
            if (step == QLatin1String("write large")) {
                rlimit small = before;
                small.rlim_cur = 4096;
                QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            }
            // 64 KiB (65536 bytes) is sixteen times the 4096-byte limit, so the large write cannot
            // fit.
            const QByteArray bytes(64 * 1024, 'n');
            done = DurableFiles::WriteFileDurably(path, bytes.constData(), bytes.size(), &why);
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
            error = path + error;
        }
        QVERIFY(!done);
        QCOMPARE(why, error);
        QCOMPARE(filesInFolder(), before);
        if (hasPrevious) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("previous"));
        }
        QVERIFY(QFileInfo(app.path() + QStringLiteral("folder/inside")).isDir());
    }
};

QTEST_GUILESS_MAIN(TestDurableFiles)
#include "test_durable_files.moc"
