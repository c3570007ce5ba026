/*
 * Checks the environmental settings document in both directions.
 * EnvironmentalSetting_DetailToStream must replace the stream with one fixed byte layout, every
 * section and key in a set order. EnvironmentalSetting_StreamToDetail must give each absent key
 * the document's default, match names by exact case and accept any root. On a parse failure it
 * must return false, fill the error text and leave the values as they were. The remaining slots
 * pin the backup interval table and the one field in which default-constructed values and
 * DocumentDefaults differ.
 */
#include "windowsettings/EnvironmentalSettingDocument.h"
#include "windowsettings/TEnvironmentalSettingValues.h"

#include <QTest>

// Lets TEnvironmentalSettingValues be a QTest data column fetched with QFETCH; QCOMPARE on it
// relies on its equality operator.
Q_DECLARE_METATYPE(TEnvironmentalSettingValues)

namespace {
// Wraps a raw body in the declaration and root element with CRLF line ends; the body goes in as
// given, so each row spells out its own indentation.
QByteArray document(const QByteArray& root, const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">\r\n" + body + "</" + root + ">\r\n";
}
} // namespace

class TestEnvironmentalSettingDocument : public QObject {
    Q_OBJECT
private slots:
    // Writes default-constructed values with two fields changed and compares every byte; the
    // stream starts with "left over" to show that its content is replaced.
    void writesEveryKeyInOrder() {
        TEnvironmentalSettingValues v;
        // The path holds a backslash and non-ASCII characters; the expected bytes show it written
        // in UTF-8 with the backslash unchanged.
        v.LoadingOnStartup_LayoutFile = QStringLiteral("sub\\見た目.RWKT_Layout");
        v.GameStartCountUpCheckCycle = 11;
        QByteArray stream("left over");
        EnvironmentalSetting_DetailToStream(stream, v);
        // Empty strings become empty elements, and the cycle of 11 lands in the Cycle key of
        // GameStartCountUpCheck while every other key carries its default.
        const QByteArray expected =
            document("EnvironmentalSetting",
                     "  <System>\r\n"
                     "    <System Name=\"Restriction_Stanby\">True</System>\r\n"
                     "    <System Name=\"Restriction_ScreenSaver\">True</System>\r\n"
                     "  </System>\r\n"
                     "  <VersionCheck>\r\n"
                     "    <VersionCheck Name=\"VersionCheck_OnStarting\">True</VersionCheck>\r\n"
                     "  </VersionCheck>\r\n"
                     "  <LoadingOnStartup>\r\n"
                     "    <LoadingOnStartup "
                     "Name=\"LayoutFile\">sub\\\xe8\xa6\x8b\xe3\x81\x9f\xe7\x9b\xae.RWKT_Layout</LoadingOnStartup>\r\n"
                     "    <LoadingOnStartup Name=\"BouLinkSetting\"></LoadingOnStartup>\r\n"
                     "    <LoadingOnStartup Name=\"BouLinkStart\">False</LoadingOnStartup>\r\n"
                     "    <LoadingOnStartup Name=\"MachineConfig\"></LoadingOnStartup>\r\n"
                     "    <LoadingOnStartup Name=\"LoadWithStartDataCapture\">False</LoadingOnStartup>\r\n"
                     "    <LoadingOnStartup Name=\"ShowDataLogFileManager\">False</LoadingOnStartup>\r\n"
                     "  </LoadingOnStartup>\r\n"
                     "  <CaptureDeviceList>\r\n"
                     "    <CaptureDeviceList Name=\"DeviceListOpenEveryTime\">False</CaptureDeviceList>\r\n"
                     "    <CaptureDeviceList Name=\"AddDeviceIDToMainFormCaption\">False</CaptureDeviceList>\r\n"
                     "    <CaptureDeviceList Name=\"UseComPortDevice\">False</CaptureDeviceList>\r\n"
                     "  </CaptureDeviceList>\r\n"
                     "  <DataAutoBackup>\r\n"
                     "    <DataAutoBackup Name=\"Enabled\">True</DataAutoBackup>\r\n"
                     "    <DataAutoBackup Name=\"Cycle\">2</DataAutoBackup>\r\n"
                     "  </DataAutoBackup>\r\n"
                     "  <GameStartCountUpCheck>\r\n"
                     "    <GameStartCountUpCheck Name=\"Enabled\">False</GameStartCountUpCheck>\r\n"
                     "    <GameStartCountUpCheck Name=\"Cycle\">11</GameStartCountUpCheck>\r\n"
                     "    <GameStartCountUpCheck Name=\"SEPlayType\">1</GameStartCountUpCheck>\r\n"
                     "  </GameStartCountUpCheck>\r\n"
                     "  <UseDataLogSavedFormPos>\r\n"
                     "    <UseDataLogSavedFormPos Name=\"Enabled\">False</UseDataLogSavedFormPos>\r\n"
                     "  </UseDataLogSavedFormPos>\r\n");
        QCOMPARE(stream, expected);
    }

    // Changes every field except the standby restriction, writes, then reads into
    // DocumentDefaults, so any value lost in the round trip shows as a difference.
    void roundTripKeepsEverySetting() {
        TEnvironmentalSettingValues v;
        v.System_RestrictionScreenSaver = false;
        v.VersionCheck_OnStarting = false;
        v.CaptureDeviceList_DeviceListOpenEveryTime = true;
        v.CaptureDeviceList_AddDeviceIDToMainFormCaption = true;
        v.CaptureDeviceList_UseComPortDevice = true;
        v.LoadingOnStartup_LayoutFile = QStringLiteral("a\\b.RWKT_Layout");
        // Non-ASCII text must come back unchanged after the UTF-8 round trip.
        v.LoadingOnStartup_BouLinkSetting = QStringLiteral("棒読み.BouLinkSetting");
        v.LoadingOnStartup_BouLinkStart = true;
        // The angle brackets and the ampersand must be escaped on writing and restored on reading
        // for the comparison to hold.
        v.LoadingOnStartup_MachineConfig = QStringLiteral("<&>.rwktmc");
        v.LoadingOnStartup_MachineConfig_LoadWithStartDataCapture = true;
        v.LoadingOnStartup_ShowDataLogManager = true;
        v.DataAutoBackupEnabled = false;
        v.DataAutoBackupCycle = 5;
        v.GameStartCountUpCheckEnabled = true;
        // A cycle of 0 differs from the document default of 3, so this proves 0 is written and
        // read back rather than replaced.
        v.GameStartCountUpCheckCycle = 0;
        v.GameStartCountUpCheckFormShowPlaySoundType = 2;
        v.UseDataLogSavedFormPos = true;
        QByteArray stream;
        EnvironmentalSetting_DetailToStream(stream, v);
        TEnvironmentalSettingValues back = TEnvironmentalSettingValues::DocumentDefaults();
        QVERIFY(EnvironmentalSetting_StreamToDetail(stream, back));
        QCOMPARE(back, v);
    }

    // Every key a document lacks takes the document's default, not what the settings held.
    void missingKeysTakeTheirDefaults_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TEnvironmentalSettingValues>("expected");

        const TEnvironmentalSettingValues defaults = TEnvironmentalSettingValues::DocumentDefaults();
        // A root with no sections yields exactly DocumentDefaults.
        QTest::newRow("root only") << document("EnvironmentalSetting", "") << defaults;

        TEnvironmentalSettingValues noCheck = defaults;
        // Only the backup cycle is present, so the whole GameStartCountUpCheck section, among
        // others, falls back to its defaults.
        noCheck.DataAutoBackupCycle = 4;
        QTest::newRow("no coin-signal check section: 40 s, sound the first time only")
            << document("EnvironmentalSetting", "  <DataAutoBackup>\r\n"
                                                "    <DataAutoBackup Name=\"Cycle\">4</DataAutoBackup>\r\n"
                                                "  </DataAutoBackup>\r\n")
            << noCheck;

        // The one key present sets BouLinkStart, and the missing file name keys stay empty
        // strings.
        TEnvironmentalSettingValues partly = defaults;
        partly.LoadingOnStartup_BouLinkStart = true;
        QTest::newRow("missing text keys stay empty")
            << document("EnvironmentalSetting",
                        "  <LoadingOnStartup>\r\n"
                        "    <LoadingOnStartup Name=\"BouLinkStart\">True</LoadingOnStartup>\r\n"
                        "  </LoadingOnStartup>\r\n")
            << partly;

        // The root name is not checked and the unknown Form section is ignored; only the System
        // key is applied.
        TEnvironmentalSettingValues otherRoot = defaults;
        otherRoot.System_RestrictionScreenSaver = false;
        QTest::newRow("another document's root is read all the same")
            << document("FormSetting_MainForm", "  <System>\r\n"
                                                "    <System Name=\"Restriction_ScreenSaver\">False</System>\r\n"
                                                "  </System>\r\n"
                                                "  <Form>\r\n"
                                                "    <Form Name=\"Top\">10</Form>\r\n"
                                                "  </Form>\r\n")
            << otherRoot;

        // A lower-case section and a lower-case key name both fail to match, so the values come
        // out as if neither existed.
        QTest::newRow("names match case exactly")
            << document("EnvironmentalSetting", "  <system>\r\n"
                                                "    <system Name=\"Restriction_ScreenSaver\">False</system>\r\n"
                                                "  </system>\r\n"
                                                "  <DataAutoBackup>\r\n"
                                                "    <DataAutoBackup Name=\"enabled\">False</DataAutoBackup>\r\n"
                                                "  </DataAutoBackup>\r\n")
            << defaults;
    }
    // Starts from values that differ from the defaults in three fields, so the comparison proves
    // the reader overwrites absent keys with defaults instead of keeping them.
    void missingKeysTakeTheirDefaults() {
        QFETCH(QByteArray, bytes);
        QFETCH(TEnvironmentalSettingValues, expected);
        TEnvironmentalSettingValues v;
        v.DataAutoBackupEnabled = false;
        v.LoadingOnStartup_LayoutFile = QStringLiteral("before.RWKT_Layout");
        v.GameStartCountUpCheckCycle = 9;
        QVERIFY(EnvironmentalSetting_StreamToDetail(bytes, v));
        QCOMPARE(v, expected);
    }

    // Reads Restriction_Stanby as False, writes again and finds True: the writer stores this key
    // on whatever the document held.
    void standbyRestrictionIsAlwaysStoredOn() {
        const QByteArray bytes =
            document("EnvironmentalSetting", "  <System>\r\n"
                                             "    <System Name=\"Restriction_Stanby\">False</System>\r\n"
                                             "  </System>\r\n");
        TEnvironmentalSettingValues v;
        QVERIFY(EnvironmentalSetting_StreamToDetail(bytes, v));
        QByteArray again;
        EnvironmentalSetting_DetailToStream(again, v);
        QVERIFY(again.contains("<System Name=\"Restriction_Stanby\">True</System>"));
    }

    // Three inputs that must fail to parse: no bytes, a cut document and key=value text.
    void brokenDocumentAppliesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // After 80 bytes, the 40-byte declaration, the 24-byte root line and the 12-byte System
        // line leave only 4 bytes of the closing root tag.
        QTest::newRow("truncated") << document("EnvironmentalSetting", "  <System>\r\n").left(80);
        QTest::newRow("not xml") << QByteArray("Restriction_ScreenSaver=False\r\n");
    }
    // Presets two fields so that the comparison with before catches any partial application.
    void brokenDocumentAppliesNothing() {
        QFETCH(QByteArray, bytes);
        TEnvironmentalSettingValues v;
        v.UseDataLogSavedFormPos = true;
        v.LoadingOnStartup_MachineConfig = QStringLiteral("kept.rwktmc");
        const TEnvironmentalSettingValues before = v;
        QString error;
        // The third argument is optional, since the other calls omit it; passing it asks for the
        // error text, which must be filled when the read fails.
        QVERIFY(!EnvironmentalSetting_StreamToDetail(bytes, v, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(v, before);
    }

    // Maps each index to milliseconds: indexes 0 to 2 are minutes and 3 to 5 are seconds, so the
    // table is not in ascending order, and index 3 gives 15000.
    void backupIntervals_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("ms");
        QTest::newRow("1 min") << 0 << 60000;
        QTest::newRow("3 min") << 1 << 180000;
        QTest::newRow("5 min") << 2 << 300000;
        QTest::newRow("15 s") << 3 << 15000;
        QTest::newRow("30 s") << 4 << 30000;
        QTest::newRow("45 s") << 5 << 45000;
        // Any index outside 0 to 5 returns -1, whether past the end or below zero.
        QTest::newRow("past the end leaves the timer") << 6 << -1;
        QTest::newRow("negative leaves the timer") << -1 << -1;
    }
    void backupIntervals() {
        QFETCH(int, index);
        QFETCH(int, ms);
        QCOMPARE(AutoBackupIntervalMs(index), ms);
    }

    // A default-constructed value has a check cycle of 0 while DocumentDefaults has 3; once that
    // field is aligned the two compare equal, so no other default differs.
    void windowAndDocumentDefaultsDifferOnlyInTheCheckPeriod() {
        TEnvironmentalSettingValues window;
        TEnvironmentalSettingValues doc = TEnvironmentalSettingValues::DocumentDefaults();
        QCOMPARE(window.GameStartCountUpCheckCycle, 0);
        QCOMPARE(doc.GameStartCountUpCheckCycle, 3);
        doc.GameStartCountUpCheckCycle = 0;
        QCOMPARE(doc, window);
    }
};

// QTEST_GUILESS_MAIN runs the slots with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestEnvironmentalSettingDocument)
#include "test_environmental_setting_document.moc"
