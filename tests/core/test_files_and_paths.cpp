/*
 * Checks the application's file basics with Qt Test, each case on its own TTempAppPath. They cover
 * the folder tree it creates, how ResolveStoredName maps a stored backslash name under a base
 * folder and refuses any that leave it, the exact bytes TIniFile saves and what it reads back, and
 * AnsiCodec's conversion of Japanese text. Paths are built by joining app.path() directly to names
 * relative to it.
 */
#include "core/AnsiCodec.h"
#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "core/TIniFile.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFilesAndPaths : public QObject {
    Q_OBJECT
private slots:
    void folderTreeIsCreated() {
        TTempAppPath app;
        // Every listed application folder must exist; the folder name is the failure message, so a
        // run reports which folder is missing.
        for (int i = 0; i < kAppFolderCount; ++i)
            QVERIFY2(QDir(app.path() + QString::fromLatin1(kAppFolders[i])).exists(), kAppFolders[i]);
        // The marker folder sits one level down, inside DataAutoBackup, so it is checked
        // separately from the flat list.
        QVERIFY(QDir(app.path() + QStringLiteral("DataAutoBackup/") + AutoBackupMarkerFolderName()).exists());
    }

    // Each row gives a stored name, the folder it is relative to, an optional folder that ".." may
    // climb back up to, and the result. With confine empty, the base folder itself is the limit.
    void storedNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("confine");
        QTest::addColumn<QString>("expected"); // relative to AppPath; empty = refused
        QTest::newRow("plain") << "a.RWKT_Layout"
                               << "Layout/"
                               << ""
                               << "Layout/a.RWKT_Layout";
        QTest::newRow("sub folder") << "機種\\a.rwktmc"
                                    << "MachineConfig/"
                                    << ""
                                    << "MachineConfig/機種/a.rwktmc";
        QTest::newRow("program relative") << "GamesLog\\2026\\p.qxjpz"
                                          << ""
                                          << ""
                                          << "GamesLog/2026/p.qxjpz";
        // ".." inside the name is collapsed: Layout/ + Image/.. + pic.png gives Layout/pic.png.
        QTest::newRow("dot dot inside") << "Image\\..\\pic.png"
                                        << "Layout/"
                                        << ""
                                        << "Layout/pic.png";
        // From Layout/Image/ one ".." reaches Layout/, which the confine folder allows. The next
        // row shows the same name refused once confine is empty.
        QTest::newRow("dot dot to confine") << "..\\pic.png"
                                            << "Layout/Image/"
                                            << "Layout/"
                                            << "Layout/pic.png";
        QTest::newRow("escapes folder") << "..\\pic.png"
                                        << "Layout/"
                                        << ""
                                        << "";
        // The name first steps into "a" and back, then climbs two more levels, so the deepest
        // point still leaves Layout/.
        QTest::newRow("escapes deep") << "a\\..\\..\\..\\etc\\passwd"
                                      << "Layout/"
                                      << ""
                                      << "";
        // This row and the next four each give a rooted form: drive letter, drive-relative, POSIX
        // absolute, leading backslash and UNC. Every one is refused whatever the base.
        QTest::newRow("drive letter") << "C:\\Windows\\x.png"
                                      << "Layout/"
                                      << ""
                                      << "";
        QTest::newRow("drive relative") << "c:x.png"
                                        << "Layout/"
                                        << ""
                                        << "";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "Layout/"
                                  << ""
                                  << "";
        QTest::newRow("root backslash") << "\\x.png"
                                        << "Layout/"
                                        << ""
                                        << "";
        QTest::newRow("unc") << "\\\\server\\share\\x.png"
                             << "Layout/"
                             << ""
                             << "";
        QTest::newRow("empty") << ""
                               << "Layout/"
                               << ""
                               << "";
        // A NUL ends the name where the system reads it: "..\0" would be the parent folder.
        QTest::newRow("dot dot then NUL") << QStringLiteral("..") + QChar(0) << "Layout/"
                                          << ""
                                          << "";
        QTest::newRow("NUL then dot dot") << QChar(0) + QStringLiteral("..\\x.png") << "Layout/"
                                          << ""
                                          << "";
        QTest::newRow("NUL inside a name") << QStringLiteral("a.png") + QChar(0) + QStringLiteral(".txt") << "Layout/"
                                           << ""
                                           << "";
        // A name that resolves to the base folder itself is refused; only names below it are
        // accepted.
        QTest::newRow("folder itself") << "a\\.."
                                       << "Layout/"
                                       << ""
                                       << "";
    }
    void storedNames() {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, confine);
        QFETCH(QString, expected);
        TTempAppPath app;
        // The result is empty when refused and otherwise holds a full path under the application
        // folder.
        const auto got = ResolveStoredName(name, base, confine);
        if (expected.isEmpty()) {
            // On a wrong acceptance, the resolved path is printed as the failure message.
            QVERIFY2(!got, qPrintable(got.value_or(QString())));
        } else {
            QVERIFY(got);
            QCOMPARE(*got, app.path() + expected);
        }
    }

    // The stored name differs from the file on disk only in case; the result gives the spelling
    // found on disk.
    void storedNamesFindFilesWhateverTheCase() {
        TTempAppPath app;
        app.writeFile(QStringLiteral("Layout/Image/Pic.PNG"), "x");
        QCOMPARE(*ResolveStoredName(QStringLiteral("image\\pic.png"), QStringLiteral("Layout/")),
                 app.path() + QStringLiteral("Layout/Image/Pic.PNG"));
    }

    // The saved bytes must be UTF-8 with CRLF line ends, with sections and keys in the order
    // written. Integers are saved as decimal text and true as 1.
    void iniRoundTripWithJapanese() {
        TTempAppPath app;
        const QString path = app.path() + QStringLiteral("AppSetting/DeviceList.dat");
        TIniFile ini;
        ini.writeString(QStringLiteral("FT245RL"), QStringLiteral("A1B2C3"), QStringLiteral("2"));
        ini.writeString(QStringLiteral("履歴"), QStringLiteral("最後のファイル"),
                        QStringLiteral("GamesLog\\今日.qxjpz"));
        ini.writeInteger(QStringLiteral("FT245RL"), QStringLiteral("Count"), -5);
        ini.writeBool(QStringLiteral("FT245RL"), QStringLiteral("On"), true);
        QVERIFY(ini.save(path));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes,
                 QStringLiteral(
                     "[FT245RL]\r\nA1B2C3=2\r\nCount=-5\r\nOn=1\r\n[履歴]\r\n最後のファイル=GamesLog\\今日.qxjpz\r\n")
                     .toUtf8());

        TIniFile back(path);
        QCOMPARE(back.readString(QStringLiteral("履歴"), QStringLiteral("最後のファイル")),
                 QStringLiteral("GamesLog\\今日.qxjpz"));
        // Section and key names are matched without regard to case.
        QCOMPARE(back.readInteger(QStringLiteral("ft245rl"), QStringLiteral("count"), 0), -5);
        QCOMPARE(back.readBool(QStringLiteral("FT245RL"), QStringLiteral("On"), false), true);
        QCOMPARE(back.readInteger(QStringLiteral("FT245RL"), QStringLiteral("Missing"), 9), 9);
        // keys() lists the names in the order they were first written.
        QCOMPARE(back.keys(QStringLiteral("FT245RL")), (QStringList{"A1B2C3", "Count", "On"}));
    }

    // Loading keeps the comment and the blank line. Reading drops the blanks and quotes around x.
    // The new key z goes at the end of section A, before the blank line. Writing "Y" updates the
    // existing y in place and keeps its spelling.
    void iniKeepsCommentsAndUpdatesInPlace() {
        TIniFile ini;
        ini.loadFromText(QStringLiteral("; note\r\n[A]\r\nx = \"1\"\r\n\r\n[B]\r\ny=2\r\n"));
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("1"));
        ini.writeString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
        ini.writeString(QStringLiteral("B"), QStringLiteral("Y"), QStringLiteral("4"));
        QCOMPARE(ini.toText(), QStringLiteral("; note\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=4\r\n"));
        // Erasing uses a lowercase name, so sections are also removed regardless of case.
        ini.eraseSection(QStringLiteral("a"));
        QVERIFY(!ini.sectionExists(QStringLiteral("A")));
    }

    // The codec must be present, or the rest of the case cannot run.
    void cp932RoundTrip() {
        QVERIFY(AnsiCodec::isAvailable());
        const QString text = QStringLiteral("ＢＩＧ　7揃い ～ 差枚－100");
        bool lossless = false;
        const QByteArray bytes = AnsiCodec::toAnsi(text, &lossless);
        QVERIFY(lossless);
        QCOMPARE(bytes.left(2), QByteArray("\x82\x61")); // Ｂ
        QCOMPARE(AnsiCodec::fromAnsi(bytes, &lossless), text);
        QVERIFY(lossless);
        // A character without a code becomes "?", as Windows writes it.
        QCOMPARE(AnsiCodec::toAnsi(QStringLiteral("当😀x"), &lossless), QByteArray("\x93\x96?x"));
        // lossless turns false once any character had to be replaced.
        QVERIFY(!lossless);
    }
};

QTEST_GUILESS_MAIN(TestFilesAndPaths)
#include "test_files_and_paths.moc"
