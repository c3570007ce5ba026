#include "core/FileHelpers.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// The files in the folder, hidden ones and links too, sorted.
QStringList SavesFolderNames(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray SavesFileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Bytes a broken save must not disturb: line ends of both kinds, a NUL, a high byte.
const QByteArray kOldBytes("old\r\nline\n\0\xff end", 16);
} // namespace

class TestSafeSaves : public QObject {
    Q_OBJECT
private slots:
    // The files a user keeps beside a saved file, whatever their names, survive its saves; so
    // do the temporaries of saves still running (too young, or locked while being written). Only
    // a temporary the program's own save left behind, old and unlocked, goes.
    void savesLeaveEveryFileButTheirOwnStaleTemporaries_data() { AddPlantedFileRows(QStringLiteral("my.RWKT_Layout")); }
    void savesLeaveEveryFileButTheirOwnStaleTemporaries() {
        const TPlantedRow row = FetchPlantedRow();
        TTempAppPath app;
        const QString path = app.writeFile(QStringLiteral("Layout/my.RWKT_Layout"), kOldBytes);
        TPlantedFile planted;
        planted.plant(app.path() + QStringLiteral("Layout"), row);
        QVERIFY(WriteFileReplacing(path, "new"));
        planted.check(row.removed);
        QCOMPARE(SavesFileBytes(path), QByteArray("new"));
        // The save's own temporary is gone once it is in place.
        QStringList expected{QStringLiteral("my.RWKT_Layout")};
        if (!row.removed)
            expected << row.name;
        expected.sort();
        QCOMPARE(SavesFolderNames(app.path() + QStringLiteral("Layout")), expected);
    }

    // A save that fails says why in the program's words, from the system's error code, keeps the
    // previous file byte for byte and leaves no temporary behind.
    void failedWritesSayWhyAndKeepTheOldFile_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        const QString lead = QStringLiteral("ファイルを書き込めません：");
        QTest::newRow("full disk") << ENOSPC << lead + QStringLiteral("ディスクの空き容量が足りません");
        QTest::newRow("quota used up") << EDQUOT << lead + QStringLiteral("ディスクの空き容量が足りません");
        QTest::newRow("no permission") << EACCES << lead + QStringLiteral("アクセスが許可されていません");
        QTest::newRow("operation not permitted") << EPERM << lead + QStringLiteral("アクセスが許可されていません");
        QTest::newRow("read-only folder") << EROFS << lead + QStringLiteral("読み取り専用の場所には書き込めません");
        QTest::newRow("file too large") << EFBIG << lead + QStringLiteral("ファイルが大きすぎます");
        QTest::newRow("device error") << EIO << lead + QStringLiteral("ディスクの読み書きでエラーが発生しました");
        QTest::newRow("a code without words of its own")
            << ENOTSUP << lead + QStringLiteral("原因不明のエラーです（エラー番号 %1）").arg(ENOTSUP);
        QTest::newRow("no code at all") << 0 << lead + QStringLiteral("原因不明のエラーです");
    }
    void failedWritesSayWhyAndKeepTheOldFile() {
        QFETCH(int, code);
        QFETCH(QString, error);
        TTempAppPath app;
        const QString path = app.writeFile(QStringLiteral("AppSetting/x.Setting"), kOldBytes);
        const QStringList before = SavesFolderNames(app.path() + QStringLiteral("AppSetting"));
        QString said;
        QVERIFY(!WriteFileReplacingWith(
            path,
            [code](QIODevice& out) {
                out.write("half of the new");
                errno = code;
                return false;
            },
            &said));
        QCOMPARE(said, error);
        QCOMPARE(SavesFileBytes(path), kOldBytes);
        QCOMPARE(SavesFolderNames(app.path() + QStringLiteral("AppSetting")), before);
    }

    // A real write the system refuses part way (the file-size limit here; on a user's computer
    // a full disk fails the same way) fails the save with the system's reason.
    void writeRefusedBySystemKeepsTheOldFile() {
        TTempAppPath app;
        const QString path = app.writeFile(QStringLiteral("AppSetting/x.Setting"), kOldBytes);
        const QStringList before = SavesFolderNames(app.path() + QStringLiteral("AppSetting"));
        rlimit previous{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString said;
        const bool saved = WriteFileReplacing(path, QByteArray(64 * 1024, 'n'), &said);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!saved);
        QCOMPARE(said, QStringLiteral("ファイルを書き込めません：ファイルが大きすぎます"));
        QCOMPARE(SavesFileBytes(path), kOldBytes);
        QCOMPARE(SavesFolderNames(app.path() + QStringLiteral("AppSetting")), before);
    }

    // A save that cannot even start says so in the same words.
    void savesThatCannotStartSayWhy_data() {
        QTest::addColumn<QString>("target"); // relative to the program folder
        QTest::addColumn<QString>("error");
        QTest::newRow("missing folder") << "AppSetting/no/such/x.Setting"
                                        << QStringLiteral(
                                               "ファイルを作成できません：ファイルまたはフォルダが見つかりません");
        QTest::newRow("a folder in the file's place")
            << "AppSetting/folder" << QStringLiteral("ファイルを作成できません：同じ名前のフォルダがあります");
    }
    void savesThatCannotStartSayWhy() {
        QFETCH(QString, target);
        QFETCH(QString, error);
        TTempAppPath app;
        QVERIFY(QDir().mkpath(app.path() + QStringLiteral("AppSetting/folder/inside")));
        QString said;
        QVERIFY(!WriteFileReplacing(app.path() + target, "new", &said));
        QCOMPARE(said, error);
        QVERIFY(QFileInfo(app.path() + QStringLiteral("AppSetting/folder/inside")).isDir());
    }

    // A file saved again keeps the permissions it had; a new one gets the usual ones.
    void savesKeepTheFilesPermissions() {
        TTempAppPath app;
        const QString kept = app.writeFile(QStringLiteral("AppSetting/kept.Setting"), kOldBytes);
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
        QVERIFY(WriteFileReplacing(kept, "new"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(kept).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0640);

        const mode_t mask = ::umask(022);
        const QString fresh = app.path() + QStringLiteral("AppSetting/new.Setting");
        const bool saved = WriteFileReplacing(fresh, "new");
        ::umask(mask);
        QVERIFY(saved);
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0644);
    }

    // A link in the saved file's place is replaced by the saved file; what it points to, a file
    // the program did not make, stays as it was.
    // A link the user made in the file's place stays a link: the file it points to is saved,
    // with its permissions, and nothing of the save is left beside either.
    void aLinkInTheFilesPlaceIsFollowedAndKept() {
        TTempAppPath app;
        QVERIFY(QDir(app.path()).mkpath(QStringLiteral("elsewhere")));
        const QString target = app.writeFile(QStringLiteral("elsewhere/x.Setting"), kOldBytes);
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString path = app.path() + QStringLiteral("AppSetting/x.Setting");
        QVERIFY(QFile::link(target, path));
        QVERIFY(WriteFileReplacing(path, "new"));
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(SavesFileBytes(target), QByteArray("new"));
        QCOMPARE(SavesFileBytes(path), QByteArray("new"));
        QVERIFY(!(QFile::permissions(target) & (QFileDevice::ReadOther | QFileDevice::ReadGroup)));
        QCOMPARE(QDir(app.path() + QStringLiteral("elsewhere")).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(
            QDir(app.path() + QStringLiteral("AppSetting")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
            1);
    }
};

QTEST_GUILESS_MAIN(TestSafeSaves)
#include "test_safe_saves.moc"
