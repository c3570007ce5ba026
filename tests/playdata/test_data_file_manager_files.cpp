// The data-file manager's two bookkeeping files and its small rules: the save history (its
// 20 lines, names with commas, the state of each entry's files) and the settings file (the
// start switch, the last save, the resume condition), the saved name's extension and the save
// page's presets.
#include "core/AppPaths.h"
#include "playdata/DataFileManagerRules.h"
#include "playdata/DataLogSaveHistory.h"
#include "tests/support/FileTimes.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QTest>

using namespace DataFileManagerRules;
namespace H = DataLogSaveHistoryFile;

class TestDataFileManagerFiles : public QObject {
    Q_OBJECT
private slots:
    // Format always writes the fixed 20 slots, each ending in CRLF. Only the archive name holding
    // a comma is quoted; the date and model fields stay bare. Unused slots come out as two commas,
    // so the text ends with empty lines. Parse must undo the quoting, including the doubled quote
    // inside entry 1's name.
    void historyLinesReadBackWhole() {
        H::TEntries entries{};
        // The third initialiser is left empty in both entries and is not checked after the round
        // trip.
        entries[0] = {"2026/12/14 10:00:00", "GamesLog\\a,b\\play.qxjpz", {}, "MachineConfig\\x.rwktmc", 0};
        entries[1] = {"2026/12/13 09:00:00", "GamesLog\\say \"hi\".qxjpz", {}, {}, 0};
        const QByteArray text = H::Format(entries);
        QVERIFY(text.startsWith("2026/12/14 10:00:00,\"GamesLog\\a,b\\play.qxjpz\",MachineConfig\\x.rwktmc\r\n"));
        // The count is 20 even though only two entries are filled, so the file length does not
        // depend on how full the history is.
        QCOMPARE(text.count("\r\n"), 20);
        QVERIFY(text.endsWith(",,\r\n,,\r\n"));
        const H::TEntries back = H::Parse(text);
        QCOMPARE(back[0].SaveLogFileName, entries[0].SaveLogFileName);
        QCOMPARE(back[0].UseMachineConfigFileName, entries[0].UseMachineConfigFileName);
        QCOMPARE(back[1].SaveLogFileName, entries[1].SaveLogFileName);
        QVERIFY(back[2].SaveDate.isEmpty());
    }

    void olderHistoryFilesStillRead() {
        QByteArray text = "2026/01/02 03:04:05,GamesLog\\p.qxjpz,MachineConfig\\m.rwktmc\r\n"
                          "2026/01/01 00:00:00,GamesLog\\only-two.qxjpz\r\n";
        for (int k = 0; k < 25; ++k)
            text += "d,GamesLog\\more" + QByteArray::number(k) + ".qxjpz,m\r\n";
        const H::TEntries e = H::Parse(text);
        QCOMPARE(e[0].SaveLogFileName, QString("GamesLog\\p.qxjpz"));
        QCOMPARE(e[0].UseMachineConfigFileName, QString("MachineConfig\\m.rwktmc"));
        // A line with no third field leaves the model name empty rather than failing the parse.
        QVERIFY(e[1].UseMachineConfigFileName.isEmpty());
        QCOMPARE(e[19].SaveLogFileName, QString("GamesLog\\more17.qxjpz"));
    }

    // Add stamps SaveDate from the archive's modification time, which CheckStates later compares
    // against. The backslash names resolve under the temporary app folder. Slots 1 to 3 are copies
    // of slot 0, each with one file or the archive time changed. This pins the state code and icon
    // for each case, and slot 4 shows an empty entry stays 0.
    void entryStatesFollowTheirFiles() {
        TTempAppPath app;
        const QString archive = app.writeFile("GamesLog/d/p.qxjpz", "PK");
        app.writeFile("MachineConfig/m.rwktmc", "m");
        const QDateTime saved = QDateTime::currentDateTime().addSecs(-100);
        // A fixed, known time makes SaveDate exactly comparable with FormatSaveDate(saved).
        SetModificationTime(archive, saved);
        H::TEntries e{};
        H::Add(e, "GamesLog\\d\\p.qxjpz", "MachineConfig\\m.rwktmc");
        QCOMPARE(e[0].SaveDate, H::FormatSaveDate(saved));
        // The copies are taken before any CheckStates call, so every variant starts from the same
        // names and date.
        e[1] = e[0];
        e[2] = e[0];
        e[2].UseMachineConfigFileName = "MachineConfig\\gone.rwktmc";
        e[3] = e[0];
        e[3].SaveLogFileName = "GamesLog\\gone.qxjpz";
        H::CheckStates(e);
        QCOMPARE(e[0].SaveLogFileCheck, 0x702);
        SetModificationTime(archive, saved.addSecs(50)); // saved again after the entry was written
        H::CheckStates(e);
        QCOMPARE(e[1].SaveLogFileCheck, 0x501);
        QCOMPARE(H::ArchiveIcon(e[1].SaveLogFileCheck), H::kIconChanged);
        QVERIFY(H::CanLoad(e[1].SaveLogFileCheck));
        // Only the model file is missing here, and that alone is enough to make the entry
        // unloadable.
        QCOMPARE(e[2].SaveLogFileCheck, 0x100);
        QCOMPARE(H::ModelIcon(e[2].SaveLogFileCheck), H::kIconNG);
        QVERIFY(!H::CanLoad(e[2].SaveLogFileCheck));
        QCOMPARE(e[3].SaveLogFileCheck, 0x400);
        QCOMPARE(H::ArchiveIcon(e[3].SaveLogFileCheck), H::kIconNG);
        QCOMPARE(e[4].SaveLogFileCheck, 0);
    }

    // Twenty-one adds go into 20 slots. Each add goes in at the front, so name 20 ends up in slot
    // 0. Name 0 falls off the end, leaving name 1 in slot 19.
    void theNewestEntryPushesTheOldestOut() {
        TTempAppPath app;
        H::TEntries e{};
        for (int k = 0; k < 21; ++k)
            H::Add(e, QStringLiteral("GamesLog\\%1.qxjpz").arg(k), "MachineConfig\\m.rwktmc");
        QCOMPARE(e[0].SaveLogFileName, QString("GamesLog\\20.qxjpz"));
        QCOMPARE(e[19].SaveLogFileName, QString("GamesLog\\1.qxjpz"));
    }

    // A settings file that does not exist reads as switch off with an empty last save. Writing the
    // switch creates the file. Values are read with the spaces around them trimmed.
    void theSettingsFileKeepsTheSwitchAndTheLastSave() {
        TTempAppPath app;
        const QString file = AppPath() + "AppSetting/DataLogFileManager.Setting";
        QVERIFY(!ReadDataCaptureStartSwitch(file));
        QVERIFY(ReadLastSaveFile(file).DataLogFile.isEmpty());
        QVERIFY(WriteDataCaptureStartSwitch(file, true));
        QVERIFY(ReadDataCaptureStartSwitch(file));
        app.writeFile("AppSetting/DataLogFileManager.Setting",
                      "[DataLoadWithDataCaptureStart]\r\nEnabled=1\r\n[LastSaveFile]\r\n"
                      "MachineConfigFile=  MachineConfig\\m.rwktmc \r\nDataLogFile= GamesLog\\p.qxjpz\r\n");
        const TLastSaveFile last = ReadLastSaveFile(file);
        QCOMPARE(last.MachineConfigFile, QString("MachineConfig\\m.rwktmc"));
        QCOMPARE(last.DataLogFile, QString("GamesLog\\p.qxjpz"));
        // CanResume needs both named files to exist under the app folder. The test adds them one
        // at a time to show neither alone is enough.
        QVERIFY(!CanResume(last));
        app.writeFile("MachineConfig/m.rwktmc", "m");
        QVERIFY(!CanResume(last));
        app.writeFile("GamesLog/p.qxjpz", "PK");
        QVERIFY(CanResume(last));
        // An empty model name blocks resuming even though the archive exists.
        QVERIFY(!CanResume({QString(), last.DataLogFile}));
    }

    // A name without an extension gets one added. A matching extension in any letter case is kept.
    // Any other extension stays and the archive extension is appended after it.
    void theArchiveExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("none") << "day1"
                              << "day1.qxjpz";
        QTest::newRow("capitals") << "day1.QXJPZ"
                                  << "day1.QXJPZ";
        QTest::newRow("other") << "day1.zip"
                               << "day1.zip.qxjpz";
    }
    void theArchiveExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(WithArchiveExtension(typed), saved);
    }

    // The last saved path is split into the page's sub-folder, folder label and file name. Only a
    // single folder level under GamesLog becomes SubFolder. A deeper path leaves SubFolder empty,
    // but its full folder still shows in the label. With no previous save, the label is the bare
    // root folder.
    void theSavePagePresets_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing yet") << ""
                                     << ""
                                     << "GamesLog\\"
                                     << "";
        QTest::newRow("in the root") << "GamesLog\\a.qxjpz"
                                     << ""
                                     << "GamesLog\\"
                                     << "a.qxjpz";
        QTest::newRow("sub-folder") << "GamesLog\\day1\\a.qxjpz"
                                    << "day1"
                                    << "GamesLog\\day1\\"
                                    << "a.qxjpz";
        QTest::newRow("deeper") << "GamesLog\\x\\y\\a.qxjpz"
                                << ""
                                << "GamesLog\\x\\y\\"
                                << "a.qxjpz";
    }
    void theSavePagePresets() {
        QFETCH(QString, last);
        QFETCH(QString, sub);
        QFETCH(QString, label);
        QFETCH(QString, file);
        const TSavePagePreset p = SavePagePreset(last);
        QCOMPARE(p.SubFolder, sub);
        QCOMPARE(p.FolderLabel, label);
        QCOMPARE(p.FileName, file);
    }

    // The two counts go into the fixed template in argument order, and the template ends with a
    // trailing space.
    void theSaveMemoPreset() { QCOMPARE(DefaultSaveMemo(1234, 56), QString("総ゲーム数：1234 ボーナス間：56 ")); }
};

// Runs the tests without a GUI application object. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDataFileManagerFiles)
#include "test_data_file_manager_files.moc"
