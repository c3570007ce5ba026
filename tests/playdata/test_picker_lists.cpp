// What the file pickers list and how they sort: play-data archives, model-definition files and
// automatic backups, with broken files beside good ones; and the names a data folder may take.

#include "capture/MachineConfigFile.h"
#include "core/AppPaths.h"
#include "playdata/AutoBackupInfo.h"
#include "playdata/PickerFolders.h"
#include "playdata/TDataBackupList.h"
#include "playdata/TDataLogFileList.h"
#include "playdata/TMachineConfigFileList.h"
#include "tests/support/FileTimes.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TTempAppPath.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Reads a file under PC_TEST_DATA_DIR and gives an empty array when it cannot be opened, so
// callers check isEmpty to catch a missing fixture instead of testing with no bytes.
QByteArray Fixture(const QString& name) {
    QFile f(QStringLiteral(PC_TEST_DATA_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gathers one column's cell text for every row in the list's current display order, for any list
// type that has Count and CellText.
template <typename List> QStringList Column(const List& list, int column) {
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.CellText(i, column);
    return out;
}

// Builds the bytes of a model file from MakeTestMachineConfig with the name, memo and layout file
// all derived from machineName, so each list column can be traced to the file it came from.
QByteArray ModelFile(const QString& machineName) {
    TXMLMachineConfigSetting c = MakeTestMachineConfig();
    c.MachineName = machineName;
    c.MachineConfigMemo = QStringLiteral("メモ ") + machineName;
    c.AdditionalLoadFiles.LayoutFileName = machineName + QStringLiteral(".rwklay");
    return MachineConfigToBytes(c);
}

// Writes a backup slot's #AutoBackupData as UTF-8 with a byte order mark and CRLF-separated
// key=value lines; an empty time gives a TimeStamp line with no value.
void WriteBackupSlot(const QString& folder, const QString& time, const QString& device) {
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/#AutoBackupData"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" + QStringLiteral("TimeStamp=%1\r\nDeviceID=%2\r\nMachineName=機種\r\nMemo=累計スタート数：1 "
                                            "総回転数：1 差枚：0\r\n")
                                 .arg(time, device)
                                 .toUtf8());
}
} // namespace

class TestPickerLists : public QObject {
    Q_OBJECT
private slots:
    // Only the three readable archives are listed: a non-zip file, a half-length copy, an empty
    // file, a .txt file and a folder named like an archive are all left out.
    void theArchiveListLeavesOutWhatCannotBeRead() {
        TTempAppPath app;
        const QByteArray good = Fixture(QStringLiteral("playdata/d1_complete.qxjpz"));
        QVERIFY(!good.isEmpty());
        const QString folder = app.path() + QStringLiteral("GamesLog/day/");
        app.writeFile(QStringLiteral("GamesLog/day/b-play.qxjpz"), good);
        app.writeFile(QStringLiteral("GamesLog/day/A-PLAY.QXJPZ"), good);
        app.writeFile(QStringLiteral("GamesLog/day/c.play.qxjpz"), good);
        app.writeFile(QStringLiteral("GamesLog/day/broken.qxjpz"), Fixture(QStringLiteral("playdata/not_a_zip.qxjpz")));
        app.writeFile(QStringLiteral("GamesLog/day/cut.qxjpz"), good.left(good.size() / 2));
        app.writeFile(QStringLiteral("GamesLog/day/empty.qxjpz"), QByteArray());
        app.writeFile(QStringLiteral("GamesLog/day/notes.txt"), "x");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("sub.qxjpz")));
        // A-PLAY and c.play differ by one second, so the date sort below has to use seconds to put
        // c.play before A-PLAY; b-play is the oldest.
        SetModificationTime(folder + QStringLiteral("A-PLAY.QXJPZ"), QDateTime(QDate(2025, 3, 9), QTime(8, 5, 7)));
        SetModificationTime(folder + QStringLiteral("b-play.qxjpz"), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
        SetModificationTime(folder + QStringLiteral("c.play.qxjpz"), QDateTime(QDate(2025, 3, 9), QTime(8, 5, 6)));

        TDataLogFileList list;
        list.MakeList(folder);
        // The extension is matched whatever its case, and only the last one is removed from the
        // shown name, as c.play shows.
        QCOMPARE(Column(list, TDataLogFileList::colFileName), (QStringList{"A-PLAY", "b-play", "c.play"}));
        QCOMPARE(list.Rows()[0].FileName, QStringLiteral("A-PLAY.QXJPZ"));
        // The date column shows the modification time as yyyy/MM/dd HH:mm:ss.
        QCOMPARE(list.CellText(0, TDataLogFileList::colDate), QStringLiteral("2025/03/09 08:05:07"));
        QCOMPARE(list.Rows()[0].Memo, QStringLiteral("d1の保存\r\n"));
        // The row keeps the memo as stored, with its trailing CRLF; the cell shows it without the
        // line break.
        QCOMPARE(list.CellText(0, TDataLogFileList::colMemo), QStringLiteral("d1の保存"));

        // Name: ascending, descending, ascending; then the date starts ascending.
        list.HeaderClick(TDataLogFileList::colFileName);
        QCOMPARE(Column(list, 0), (QStringList{"A-PLAY", "b-play", "c.play"}));
        QCOMPARE(list.SortState().Header(0), QStringLiteral("ログファイル名[▲]"));
        list.HeaderClick(TDataLogFileList::colFileName);
        QCOMPARE(Column(list, 0), (QStringList{"c.play", "b-play", "A-PLAY"}));
        QCOMPARE(list.SortState().Header(0), QStringLiteral("ログファイル名[▼]"));
        list.HeaderClick(TDataLogFileList::colFileName);
        QCOMPARE(Column(list, 0), (QStringList{"A-PLAY", "b-play", "c.play"}));
        // Sorting by date clears the mark from the name header and starts the date column
        // ascending: b-play on 2024-12-31, then c.play at 08:05:06, then A-PLAY at 08:05:07.
        list.HeaderClick(TDataLogFileList::colDate);
        QCOMPARE(Column(list, 0), (QStringList{"b-play", "c.play", "A-PLAY"}));
        QCOMPARE(list.SortState().Header(0), QStringLiteral("ログファイル名"));
        QCOMPARE(list.SortState().Header(1), QStringLiteral("更新日[▲]"));
        list.HeaderClick(TDataLogFileList::colMemo); // the memo never sorts
        QCOMPARE(Column(list, 0), (QStringList{"b-play", "c.play", "A-PLAY"}));
        // A new listing starts unsorted.
        list.MakeList(folder);
        QCOMPARE(list.SortState().Header(1), QStringLiteral("更新日"));
        QCOMPARE(list.SortState().Flag(0), 0);
        // No folder, no rows.
        list.MakeList(app.path() + QStringLiteral("GamesLog/missing/"));
        QCOMPARE(list.Count(), 0);
    }

    // Archives of every generation are listed, the oldest ones (a games log in one part, no
    // memo) too, so that any of them can be opened.
    void everyGenerationIsListed_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("memo");
        QTest::newRow("a5: one-part logs, no memo") << "playdata/old_a5.qxjpz" << QString();
        QTest::newRow("b1: no memo") << "playdata/old_b1.qxjpz" << QString();
        QTest::newRow("c1: no memo") << "playdata/old_c1.qxjpz" << QString();
        QTest::newRow("d1 with its memo") << "playdata/d1_complete.qxjpz" << QStringLiteral("d1の保存\r\n");
    }
    // Each row writes one generation's fixture as play.qxjpz and expects exactly one row, the memo
    // that generation holds (none before d1) and a non-empty date.
    void everyGenerationIsListed() {
        QFETCH(QString, fixture);
        QFETCH(QString, memo);
        TTempAppPath app;
        const QByteArray bytes = Fixture(fixture);
        QVERIFY(!bytes.isEmpty());
        app.writeFile(QStringLiteral("GamesLog/play.qxjpz"), bytes);
        TDataLogFileList list;
        list.MakeList(app.path() + QStringLiteral("GamesLog/"));
        QCOMPARE(Column(list, TDataLogFileList::colFileName), QStringList{"play"});
        QCOMPARE(list.Rows()[0].Memo, memo);
        QVERIFY(!list.CellText(0, TDataLogFileList::colDate).isEmpty());
    }

    // A memo part that does not read (its stored bytes changed, so its CRC fails) leaves the memo
    // empty; the play is listed all the same.
    void anUnreadableMemoShowsEmpty() {
        TTempAppPath app;
        QByteArray bytes = Fixture(QStringLiteral("playdata/d1_complete.qxjpz"));
        const QByteArray stored = QStringLiteral("d1の保存").toUtf8();
        // The test depends on the memo text appearing as raw UTF-8 bytes in the archive; changing
        // its first byte to 'x' keeps the file's size but breaks that part's CRC.
        const qsizetype at = bytes.indexOf(stored);
        QVERIFY(at > 0);
        bytes[at] = 'x';
        app.writeFile(QStringLiteral("GamesLog/memo.qxjpz"), bytes);
        TDataLogFileList list;
        list.MakeList(app.path() + QStringLiteral("GamesLog/"));
        QCOMPARE(Column(list, TDataLogFileList::colFileName), QStringList{"memo"});
        QCOMPARE(list.Rows()[0].Memo, QString());
    }

    // Makes 1100 copies named p0000 to p1099; the zero padding makes name order and number order
    // agree, so the expected last row is p1099, and the count checks that every file in a large
    // folder gets a row.
    void theArchiveListGrowsWithTheFolder() {
        TTempAppPath app;
        const QByteArray good = Fixture(QStringLiteral("playdata/d1_complete.qxjpz"));
        for (int i = 0; i < 1100; ++i)
            app.writeFile(QStringLiteral("GamesLog/many/p%1.qxjpz").arg(i, 4, 10, QLatin1Char('0')), good);
        TDataLogFileList list;
        list.MakeList(app.path() + QStringLiteral("GamesLog/many/"));
        QCOMPARE(list.Count(), 1100);
        QCOMPARE(list.CellText(1099, 0), QStringLiteral("p1099"));
    }

    // Only files that read as a model are listed: text that is not XML, a truncated file, a copy
    // with the text RWKTMC replaced by OTHER and an empty file are left out, and files in sub/
    // show only when sub/ itself is listed.
    void theModelListHoldsOnlyUsableModels() {
        TTempAppPath app;
        const QString folder = app.path() + QStringLiteral("MachineConfig/");
        app.writeFile(QStringLiteral("MachineConfig/zeta.rwktmc"), ModelFile(QStringLiteral("あいう")));
        app.writeFile(QStringLiteral("MachineConfig/Alpha.RWKTMC"), ModelFile(QStringLiteral("かきく")));
        app.writeFile(QStringLiteral("MachineConfig/beta.rwktmc"),
                      Fixture(QStringLiteral("machineconfig/complete.rwktmc")));
        app.writeFile(QStringLiteral("MachineConfig/not_xml.rwktmc"),
                      Fixture(QStringLiteral("machineconfig/not_xml.rwktmc")));
        app.writeFile(QStringLiteral("MachineConfig/truncated.rwktmc"),
                      Fixture(QStringLiteral("machineconfig/truncated.rwktmc")));
        app.writeFile(QStringLiteral("MachineConfig/maker.rwktmc"),
                      Fixture(QStringLiteral("machineconfig/complete.rwktmc")).replace("RWKTMC", "OTHER"));
        app.writeFile(QStringLiteral("MachineConfig/empty.rwktmc"), QByteArray());
        app.writeFile(QStringLiteral("MachineConfig/sub/inner.rwktmc"), ModelFile(QStringLiteral("さしす")));

        TMachineConfigFileList list;
        list.MakeList(folder);
        QCOMPARE(Column(list, TMachineConfigFileList::colFileName), (QStringList{"Alpha", "beta", "zeta"}));
        QCOMPARE(list.Rows()[0].FileName, QStringLiteral("Alpha.RWKTMC"));
        QCOMPARE(list.CellText(0, TMachineConfigFileList::colMachineName), QStringLiteral("かきく"));
        QCOMPARE(list.CellText(0, TMachineConfigFileList::colConfigMemo), QStringLiteral("メモ かきく"));
        QCOMPARE(list.CellText(0, TMachineConfigFileList::colAddLoadLayout), QStringLiteral("かきく.rwklay"));
        // Row 1 is beta, from the complete fixture; its model name keeps <, > and & as plain
        // characters in the cell.
        QCOMPARE(list.CellText(1, TMachineConfigFileList::colMachineName), QStringLiteral("テスト機 <改> & Co"));

        list.HeaderClick(TMachineConfigFileList::colMachineName);
        // The first click on the model-name column sorts it ascending and marks its header; column
        // 1 is read so the order is checked on the names themselves.
        QCOMPARE(Column(list, 1), (QStringList{"あいう", "かきく", "テスト機 <改> & Co"}));
        QCOMPARE(list.SortState().Header(1), QStringLiteral("機種名[▲]"));
        list.HeaderClick(TMachineConfigFileList::colFileName);
        // Two clicks on the file name give ascending and then descending order, and moving to that
        // column clears the model-name header's mark.
        list.HeaderClick(TMachineConfigFileList::colFileName);
        QCOMPARE(Column(list, 0), (QStringList{"zeta", "beta", "Alpha"}));
        QCOMPARE(list.SortState().Header(0), QStringLiteral("ファイル名[▼]"));
        QCOMPARE(list.SortState().Header(1), QStringLiteral("機種名"));
        // The model-name column goes on from its own flag.
        list.HeaderClick(TMachineConfigFileList::colMachineName);
        QCOMPARE(list.SortState().Flag(1), -1);

        list.MakeList(folder + QStringLiteral("sub/"));
        QCOMPARE(Column(list, 0), QStringList{"inner"});
    }

    // Only finished slots are listed: DEV3_0 has an empty TimeStamp, DEV3_1 has no data file and
    // LINK_0 is a link to DEV2_0, so three rows remain.
    void theBackupListHoldsFinishedSlotsOnly() {
        TTempAppPath app;
        const QString root = AutoBackupFiles::AutoBackupRoot();
        WriteBackupSlot(root + QStringLiteral("DEV2_0"), QStringLiteral("2025/03/01 10:00:00"), QStringLiteral("DEV2"));
        WriteBackupSlot(root + QStringLiteral("DEV1_1"), QStringLiteral("2025/03/02 09:00:00"), QStringLiteral("DEV1"));
        WriteBackupSlot(root + QStringLiteral("DEV1_0"), QStringLiteral("2025/02/28 23:00:00"), QStringLiteral("DEV1"));
        WriteBackupSlot(root + QStringLiteral("DEV3_0"), QString(), QStringLiteral("DEV3")); // no time
        QVERIFY(QDir().mkpath(root + QStringLiteral("DEV3_1")));                             // never finished
        QVERIFY(QFile::link(root + QStringLiteral("DEV2_0"), root + QStringLiteral("LINK_0")));

        TDataBackupList list;
        list.MakeBackupDataList();
        // The unsorted rows follow the slot folder names (DEV1_0, DEV1_1, DEV2_0), not the backup
        // times, which would put DEV2_0 second.
        QCOMPARE(Column(list, TDataBackupList::colDeviceID), (QStringList{"DEV1", "DEV1", "DEV2"}));
        QCOMPARE(list.CellText(0, TDataBackupList::colBackupDate), QStringLiteral("2025/02/28 23:00:00"));
        QCOMPARE(list.CellText(0, TDataBackupList::colMachineName), QStringLiteral("機種"));
        QCOMPARE(list.CellText(0, TDataBackupList::colDataInfo),
                 QStringLiteral("累計スタート数：1 総回転数：1 差枚：0"));
        // RowOfFolder maps a slot folder back to its row; the expected row 1 for the other slot of
        // DEV1_0 is DEV1_1's row.
        QCOMPARE(list.RowOfFolder(root + QStringLiteral("DEV2_0")), 2);
        QCOMPARE(list.RowOfFolder(AutoBackupFiles::OtherSlotFolder(root + QStringLiteral("DEV1_0"))), 1);

        list.HeaderClick(TDataBackupList::colBackupDate);
        list.HeaderClick(TDataBackupList::colBackupDate);
        // Two clicks on the backup date give descending order, newest first.
        QCOMPARE(Column(list, 0), (QStringList{"2025/03/02 09:00:00", "2025/03/01 10:00:00", "2025/02/28 23:00:00"}));
        // The sort holds over a new listing.
        WriteBackupSlot(root + QStringLiteral("DEV4_0"), QStringLiteral("2025/03/05 00:00:00"), QStringLiteral("DEV4"));
        // Relisting keeps the descending date sort, so the newly added DEV4_0, which has the
        // latest time, comes first, and the other headers stay unmarked.
        list.MakeBackupDataList();
        QCOMPARE(list.CellText(0, 0), QStringLiteral("2025/03/05 00:00:00"));
        QCOMPARE(list.SortState().Header(0), QStringLiteral("バックアップ日時[▼]"));
        QCOMPARE(list.SortState().Header(2), QStringLiteral("機種名"));
    }

    // CheckFolderName returns an empty string for an allowed name. The rejected names are blanks
    // only, dot names, either separator, drive forms, a UNC path, a line break and a 300-character
    // name. Blanks and dots inside a name pass.
    void folderNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("plain") << "2025年3月" << true;
        QTest::newRow("blanks inside") << "my data" << true;
        QTest::newRow("dots inside") << "a..b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("climbs") << "../outside" << false;
        QTest::newRow("climbs backslash") << "..\\outside" << false;
        QTest::newRow("absolute") << "/tmp/x" << false;
        QTest::newRow("separator") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("drive") << "C:" << false;
        QTest::newRow("drive path") << "c:temp" << false;
        QTest::newRow("unc") << "\\\\server\\share" << false;
        QTest::newRow("line break") << "a\nb" << false;
        QTest::newRow("too long") << QString(300, QLatin1Char('x')) << false;
    }
    void folderNames() {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        QCOMPARE(PickerFolders::CheckFolderName(name).isEmpty(), allowed);
    }

    // The old folder is named with a trailing backslash, and a trailing backslash on the new name
    // is dropped too, which is why "old\\" counts as unchanged and "new\\" lands at GamesLog/new.
    void renamingMovesOnlyWithinTheDataFolder_data() {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("landsAt"); // relative to the program folder; empty: nothing moved
        using R = PickerFolders::TRenameResult;
        QTest::newRow("renamed") << "new name" << int(R::Renamed) << "GamesLog/new name";
        QTest::newRow("trailing separator") << "new\\" << int(R::Renamed) << "GamesLog/new";
        QTest::newRow("unchanged") << "old\\" << int(R::Unchanged) << "";
        QTest::newRow("climbs out") << "../old" << int(R::InvalidName) << "";
        QTest::newRow("climbs out backslash") << "..\\..\\old" << int(R::InvalidName) << "";
        QTest::newRow("dot dot") << ".." << int(R::InvalidName) << "";
        QTest::newRow("absolute") << "/tmp/old" << int(R::InvalidName) << "";
        QTest::newRow("into another folder") << "other/old" << int(R::InvalidName) << "";
        QTest::newRow("drive") << "C:old" << int(R::InvalidName) << "";
        QTest::newRow("empty") << "" << int(R::InvalidName) << "";
        QTest::newRow("existing folder") << "other" << int(R::Exists) << "";
        QTest::newRow("existing file") << "file.qxjpz" << int(R::Exists) << "";
    }
    void renamingMovesOnlyWithinTheDataFolder() {
        QFETCH(QString, newName);
        QFETCH(int, result);
        QFETCH(QString, landsAt);
        TTempAppPath app;
        app.writeFile(QStringLiteral("GamesLog/old/play.qxjpz"), "p");
        app.writeFile(QStringLiteral("GamesLog/other/keep.qxjpz"), "k");
        app.writeFile(QStringLiteral("GamesLog/file.qxjpz"), "f");
        QString why;
        const QString root = app.path() + QStringLiteral("GamesLog/");
        QCOMPARE(int(PickerFolders::RenameSubFolder(root, QStringLiteral("old\\"), newName, &why)), result);
        // A reason is given for every outcome except Renamed and Unchanged.
        QCOMPARE(why.isEmpty(), result == int(PickerFolders::TRenameResult::Renamed) ||
                                    result == int(PickerFolders::TRenameResult::Unchanged));
        // When nothing should move, the old folder and its file must still be where they were.
        if (landsAt.isEmpty()) {
            QVERIFY(QFileInfo::exists(root + QStringLiteral("old/play.qxjpz")));
        } else {
            QVERIFY(!QFileInfo::exists(root + QStringLiteral("old")));
            QVERIFY(QFileInfo::exists(app.path() + landsAt + QStringLiteral("/play.qxjpz")));
        }
        QVERIFY(QFileInfo::exists(root + QStringLiteral("other/keep.qxjpz")));
        // No case may leave a folder named old beside GamesLog in the program folder, which is
        // where a move climbing one level would have put it.
        QCOMPARE(QDir(app.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(QStringLiteral("old")), false);
    }

    // A source that does not exist is NotFound, and "..\\" as the source gives NotFound as well
    // instead of renaming the parent.
    void renamingAFolderThatIsGoneSaysSo() {
        TTempAppPath app;
        QString why;
        QCOMPARE(PickerFolders::RenameSubFolder(app.path() + QStringLiteral("GamesLog/"), QStringLiteral("gone\\"),
                                                QStringLiteral("x"), &why),
                 PickerFolders::TRenameResult::NotFound);
        QCOMPARE(PickerFolders::RenameSubFolder(app.path() + QStringLiteral("GamesLog/"), QStringLiteral("..\\"),
                                                QStringLiteral("x"), &why),
                 PickerFolders::TRenameResult::NotFound);
    }

    // Successive calls return the base name, then the base name with 1 and then 2 appended;
    // ListSubFolders returns the three in that order.
    void newDataFoldersAreNumbered() {
        TTempAppPath app;
        const QString root = app.path() + QStringLiteral("GamesLog/");
        QCOMPARE(PickerFolders::CreateNewDataFolder(root), QStringLiteral("新規DataFolder"));
        QCOMPARE(PickerFolders::CreateNewDataFolder(root), QStringLiteral("新規DataFolder1"));
        QCOMPARE(PickerFolders::CreateNewDataFolder(root), QStringLiteral("新規DataFolder2"));
        QCOMPARE(PickerFolders::ListSubFolders(root),
                 (QStringList{"新規DataFolder", "新規DataFolder1", "新規DataFolder2"}));
    }
};

QTEST_GUILESS_MAIN(TestPickerLists)
#include "test_picker_lists.moc"
