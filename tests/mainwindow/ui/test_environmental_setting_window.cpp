/*
 * Tests the environmental settings window against recording fakes and checks what it reads, shows,
 * applies, reports and writes. TRecordingLinks stands in for every link interface and appends one
 * text entry per call. TRecordingAwake logs awake requests into a shared list that outlives the
 * window. TWindowFixture builds the window over a temporary program folder and can run one
 * start-up step on a cleared status line. Tests compare the exact call sequences, the newest
 * status message, the dialog requests and the bytes of the written settings document. The document
 * must be written before create(), because the window reads it while it is constructed.
 */
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "mainwindow/ui/ILayoutLinks.h"
#include "mainwindow/ui/ISystemAwakeRequest.h"
#include "mainwindow/ui/TForm_EnvironmentalSetting.h"
#include "tests/support/TTempAppPath.h"
#include "windowsettings/EnvironmentalSettingDocument.h"
#include "windowsettings/FormSettingLock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Every window the settings window calls, writing each call down.
class TRecordingLinks : public IEnvironmentalCaptureLink,
                        public IDataReadThreadState,
                        public ISignalCheckGamesLink,
                        public ILayoutFileLink,
                        public IBouLinkSettingLink,
                        public IDataFileManagerStartupLink {
public:
    // Ordered log of recorded calls, such as "CheckInterval(40)". Tests compare whole lists, so
    // both the order and any duplicate entries matter.
    QStringList calls;
    // Returned by NowDataCaptureRunning; backupDuringCapture sets it to make the window lock the
    // backup group.
    bool captureRunning = false;
    bool readerRuns = false;
    // The load flags default to true so every load succeeds unless a test turns one off to follow
    // the failure path.
    bool modelLoads = true;
    bool layoutLoads = true;
    bool bouLinkLoads = true;
    bool bouLinkOn = false;
    // The lock depth at each watchdog interval call, to see which apply ran inside a read.
    QList<int> lockDepthAtInterval;

    // Fills all six link slots with this one object, so every interface role writes into the same
    // calls list.
    TEnvironmentalSettingLinks links() { return {this, this, this, this, this, this}; }
    // Hands back the log and empties it, so each take holds only the calls made since the previous
    // one. Tests call it before acting to drop the calls made during creation.
    QStringList take() { return std::exchange(calls, {}); }

    bool NowDataCaptureRunning() const override { return captureRunning; }
    // A bool argument formats as 0 or 1, which is why expectations read "BackupTimer(1)" or
    // "CheckEnabled(0)".
    void SetAutoBackupTimerEnabled(bool on) override { calls << QStringLiteral("BackupTimer(%1)").arg(on); }
    void SetAutoBackupTimerInterval(int ms) override { calls << QStringLiteral("BackupInterval(%1)").arg(ms); }
    bool LoadDataCaptureMachineConfig(const QString& f) override {
        calls << QStringLiteral("LoadModel(%1)").arg(f);
        return modelLoads;
    }
    void DataCapture_Start() override { calls << QStringLiteral("CaptureStart"); }
    bool DataReadThreadEnabled() const override { return readerRuns; }
    void SetUpdateConfirmationInterval(int s) override {
        // Records the lock depth before logging the call. creationReadsTheDocumentUnderTheLock
        // uses it to see whether an interval was applied inside the settings lock (depth 1) or
        // outside it (depth 0).
        lockDepthAtInterval << FormSettingLockDepth();
        calls << QStringLiteral("CheckInterval(%1)").arg(s);
    }
    void SignalCheckValueUpdate() override { calls << QStringLiteral("CheckRearm"); }
    void SetUpdateConfirmationFormShowPlaySoundType(int t) override {
        calls << QStringLiteral("CheckSound(%1)").arg(t);
    }
    void SetUpdateConfirmationEnabled(bool on) override { calls << QStringLiteral("CheckEnabled(%1)").arg(on); }
    TLayoutFileResult LoadLayoutFromFile(const QString& f) override {
        calls << QStringLiteral("LoadLayout(%1)").arg(f);
        // With layoutLoads off, returns a NotALayout failure carrying a message. The "does not
        // load" row of startupLayout expects that message inside the status text.
        return layoutLoads ? TLayoutFileResult{}
                           : TLayoutFileResult::Failed(TLayoutFileResult::NotALayout, QStringLiteral("壊れています"));
    }
    // The default-layout and save calls are not recorded, so no expected call list contains them.
    TLayoutFileResult LoadAppDefaultLayout() override { return {}; }
    TLayoutFileResult SaveLayout(const QString&) override { return {}; }
    bool BouLinkSetting_LoadFromFile(const QString& f) override {
        calls << QStringLiteral("LoadBouLink(%1)").arg(f);
        return bouLinkLoads;
    }
    // When true, the speech-link step is expected to leave the link alone and not log
    // BouLinkStartEnd.
    bool BouLinkEnabled() const override { return bouLinkOn; }
    void Button_BouLink_LinkStartEndClick() override { calls << QStringLiteral("BouLinkStartEnd"); }
    void SetSaveAndModelChangeButtonsEnabled(bool on) override {
        calls << QStringLiteral("ManagerButtons(%1)").arg(on);
    }
    void SetLastUseMachineConfigFile(const QString& f) override { calls << QStringLiteral("LastModel(%1)").arg(f); }
    void SetLastLoadGamesLogFile(const QString& f) override { calls << QStringLiteral("LastLog(%1)").arg(f); }
};

// The window takes ownership of this object, so the log lives in a shared list that the fixture
// still holds after the window is destroyed.
class TRecordingAwake : public ISystemAwakeRequest {
public:
    explicit TRecordingAwake(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}
    void HoldSystemAwake() override { *m_log << QStringLiteral("HoldSystem"); }
    void ReleaseSystemAwake() override { *m_log << QStringLiteral("ReleaseSystem"); }
    void RequestDisplayOn() override { *m_log << QStringLiteral("DisplayOn"); }
    void ReleaseDisplayOn() override { *m_log << QStringLiteral("ReleaseDisplay"); }

private:
    std::shared_ptr<QStringList> m_log;
};

// Members are destroyed in reverse order. The window goes first, while the links it points at and
// the temporary folder it writes into at destruction still exist.
struct TWindowFixture {
    TTempAppPath app;
    TRecordingLinks links;
    // Shared with the TRecordingAwake inside the window, so tests can read the awake requests even
    // after window.reset().
    std::shared_ptr<QStringList> awake = std::make_shared<QStringList>();
    std::unique_ptr<TForm_EnvironmentalSetting> window;

    // Replaces any earlier window. Construction reads the settings document and applies it through
    // the links, which is why the first take() after create() holds the start-up calls.
    TForm_EnvironmentalSetting& create() {
        window = std::make_unique<TForm_EnvironmentalSetting>(links.links(), std::make_unique<TRecordingAwake>(awake));
        return *window;
    }
    // The file the window reads at creation and writes at destruction. writeDocument and the tests
    // that hand-write a document use the same relative name.
    QString settingFile() const { return app.path() + QStringLiteral("AppSetting/Environmental.Setting"); }
    // Runs one start-up step on a clear status line and gives back the calls it made.
    QStringList runStep(void (TForm_EnvironmentalSetting::*step)()) {
        // Drops earlier calls so that the returned list holds only this step's calls.
        links.take();
        // Empties the status history, so lastStatusMessage is empty when the step reports nothing.
        ClearAppStatusMessages();
        (window.get()->*step)();
        return links.take();
    }
    // Serialises the values with the same writer the window uses and stores them at the settings
    // path. It returns the path that writeFile reports.
    QString writeDocument(const TEnvironmentalSettingValues& values) const {
        QByteArray bytes;
        EnvironmentalSetting_DetailToStream(bytes, values);
        return app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"), bytes);
    }
};

// Produces the writer's output with one section cut out, to imitate a document that lacks that
// section. It relies on the writer indenting the section tags by two spaces and ending lines with
// CRLF.
QByteArray documentWithout(const TEnvironmentalSettingValues& values, const QByteArray& section) {
    QByteArray bytes;
    EnvironmentalSetting_DetailToStream(bytes, values);
    const qsizetype from = bytes.indexOf("  <" + section + ">");
    const QByteArray end = "  </" + section + ">\r\n";
    // Moves past the closing tag and its CRLF. For "GameStartCountUpCheck", everything from "
    // <GameStartCountUpCheck>" through "  </GameStartCountUpCheck>\r\n" is removed.
    const qsizetype to = bytes.indexOf(end) + end.size();
    return bytes.remove(from, to - from);
}

// True only when the text starts with a stamp of six two-digit groups (two slash-separated groups,
// a space, then colon-separated groups and a space) and the rest equals the message exactly.
bool isStampedMessage(const QString& text, const QString& message) {
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d "));
    const QRegularExpressionMatch m = stamp.match(text);
    return m.hasMatch() && text.mid(m.capturedLength()) == message;
}

// Reads the newest history entry. An empty history yields a null string, which compares equal to
// the empty status expected by the silent rows.
QString lastStatusMessage() {
    const QString line = AppStatusHistory().entry(0);
    // The stamp is a fixed 18 characters: 8 for the date, a space, 8 for the time and a space.
    return line.isEmpty() ? QString() : line.mid(18); // after "yy/MM/dd HH:mm:ss "
}
} // namespace

class TestEnvironmentalSettingWindow : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with an empty status history, so entry(0) comes only from that test.
    void init() { ClearAppStatusMessages(); }
    // Resets both answer hooks, so a queued answer or an unread request cannot leak into the next
    // test.
    void cleanup() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
    }

    // Checks the fixed parts of the window: the four tabs, the combo item counts and texts, the
    // standby switch (checked but disabled), and the 30000 ms timer already running after
    // construction.
    void controlsAndTexts() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        QCOMPARE(w.windowTitle(), QStringLiteral("環境設定"));
        QCOMPARE(w.TabControl1->count(), 4);
        QCOMPARE(w.TabControl1->tabText(1), QStringLiteral("プログラム起動時"));
        QVERIFY(w.Switch_System_Restriction_Stanby->isChecked());
        QVERIFY(!w.Switch_System_Restriction_Stanby->isEnabled());
        QCOMPARE(w.ComboBox_DataAutoBackup_BackupCycle->count(), 6);
        QCOMPARE(w.ComboBox_DataAutoBackup_BackupCycle->itemText(3), QStringLiteral("15秒"));
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_Cycle->count(), 12);
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_Cycle->itemText(11), QStringLiteral("120秒 (2分)"));
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_FormShowPlaySoundType->itemText(2),
                 QStringLiteral("確認間隔毎に鳴らす"));
        QCOMPARE(w.Button_System_SettingOK->text(), QStringLiteral("適用"));
        QCOMPARE(w.Timer_SystemSetting->interval(), 30000);
        QVERIFY(w.Timer_SystemSetting->isActive());
    }

    // With no document the stored values equal a default TEnvironmentalSettingValues. The expected
    // calls show the defaults: backup index 2 sent as 300000 ms (it arrives twice), watchdog index
    // 0 as 10 s, sound type 1, and the check disabled.
    void firstStartWithoutDocument() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        QCOMPARE(w.Settings(), TEnvironmentalSettingValues());
        QCOMPARE(w.ComboBox_DataAutoBackup_BackupCycle->currentIndex(), 2);
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_Cycle->currentIndex(), 0);
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_FormShowPlaySoundType->currentIndex(), 1);
        QVERIFY(w.Edit_LoadingOnStartup_MachineConfig->text().isEmpty());
        QCOMPARE(w.TabControl1->currentIndex(), 0);
        QVERIFY(w.Label_Status->text().isEmpty());
        QCOMPARE(f.links.take(), (QStringList{"BackupInterval(300000)", "BackupInterval(300000)", "CheckInterval(10)",
                                              "CheckRearm", "CheckSound(1)", "CheckEnabled(0)"}));
        // Creation only holds the system awake; the display request comes later, from the timer
        // tick.
        QCOMPARE(*f.awake, QStringList{"HoldSystem"});
    }

    // Writes a document with an out-of-range backup cycle and no check section, then creates the
    // window from it.
    void creationReadsTheDocumentUnderTheLock() {
        TWindowFixture f;
        TEnvironmentalSettingValues stored;
        stored.LoadingOnStartup_MachineConfig = QStringLiteral("Sub\\機種.rwktmc");
        stored.DataAutoBackupCycle = 9; // past the list: the list's last item
        stored.UseDataLogSavedFormPos = true;
        f.app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"),
                        documentWithout(stored, "GameStartCountUpCheck"));
        TForm_EnvironmentalSetting& w = f.create();
        QCOMPARE(w.LoadingOnStartup_MachineConfig(), QStringLiteral("Sub\\機種.rwktmc"));
        QCOMPARE(w.Edit_LoadingOnStartup_MachineConfig->text(), QStringLiteral("Sub\\機種.rwktmc"));
        QVERIFY(w.UseDataLogSavedFormPos());
        QVERIFY(w.Switch_UseDataLogSavedFormPos->isChecked());
        // Stored cycle 9 does not fit the six-item list and is clamped to index 5, which the links
        // receive as 45000 ms.
        QCOMPARE(w.DataAutoBackupCycle(), 5);
        // A document without the check section: 40 seconds, sound the first time only.
        QCOMPARE(w.GameStartCountUpCheckCycle(), 3);
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_Cycle->currentIndex(), 3);
        QCOMPARE(w.GameStartCountUpCheckFormShowPlaySoundType(), 1);
        QVERIFY(f.links.calls.contains(QStringLiteral("CheckInterval(40)")));
        QVERIFY(f.links.calls.contains(QStringLiteral("BackupInterval(45000)")));
        // The reader's own apply runs inside the lock, the creation's afterwards outside it.
        QCOMPARE(f.links.lockDepthAtInterval, (QList<int>{1, 0}));
        QVERIFY(w.Label_Status->text().isEmpty());
    }

    // A truncated document cannot be parsed.
    void brokenDocumentIsReportedAndKept() {
        TWindowFixture f;
        const QByteArray broken("<EnvironmentalSetting><System>");
        f.app.writeFile(QStringLiteral("AppSetting/Environmental.Setting"), broken);
        TForm_EnvironmentalSetting& w = f.create();
        // The window falls back to defaults and reports the failure on the status line.
        QCOMPARE(w.Settings(), TEnvironmentalSettingValues());
        QVERIFY(lastStatusMessage().startsWith(
            QStringLiteral("環境設定ファイル(Environmental.Setting)を読み込めないため")));
        // The unreadable original is kept byte for byte in a ".broken" copy next to the settings
        // file.
        QFile kept(f.settingFile() + QStringLiteral(".broken"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), broken);
    }

    // Changes two values through setters, then expects destruction to write exactly what the
    // writer makes of Settings().
    void destructionWritesTheSettings() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        w.SetLoadingOnStartup_LayoutFile(QStringLiteral("a\\b.RWKT_Layout"));
        w.SetGameStartCountUpCheckEnabled(true);
        const TEnvironmentalSettingValues expected = w.Settings();
        // Destroying the window triggers both the document write and the awake releases checked
        // below.
        f.window.reset();
        QByteArray bytes;
        EnvironmentalSetting_DetailToStream(bytes, expected);
        QFile file(f.settingFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        // At destruction the display is released before the system awake hold.
        QCOMPARE(*f.awake, (QStringList{"HoldSystem", "ReleaseDisplay", "ReleaseSystem"}));
    }

    // The setters update the matching control as well as the stored value.
    void propertySetterShowsTheValue() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        w.SetGameStartCountUpCheckFormShowPlaySoundType(2);
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_FormShowPlaySoundType->currentIndex(), 2);
        w.SetLoadingOnStartup_BouLinkSetting(QStringLiteral("x.BouLinkSetting"));
        QCOMPARE(w.Edit_LoadingOnStartup_BoulinkSetting->text(), QStringLiteral("x.BouLinkSetting"));
    }

    // The apply button takes only the active tab's controls.
    void applyTakesTheActiveTab_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("changed"); // the one setting that follows its control
        // Each row gives a tab index, the status message the apply must stamp, and the one switch
        // change that apply must take.
        QTest::newRow("system") << 0 << "システム設定を更新しました。"
                                << "screen saver";
        QTest::newRow("start-up") << 1 << "プログラム起動時設定を更新しました。"
                                  << "version check";
        QTest::newRow("capture") << 2 << "データ取得設定を更新しました。"
                                 << "com port";
        QTest::newRow("window positions") << 3 << "フォーム位置設定を更新しました。"
                                          << "form pos";
    }
    void applyTakesTheActiveTab() {
        QFETCH(int, tab);
        QFETCH(QString, message);
        QFETCH(QString, changed);
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        w.TabControl1->setCurrentIndex(tab);
        // Drops the creation and tab-change calls, so the final check sees only what the apply
        // sends to the links.
        f.links.take();
        // All four switches are flipped away from their defaults, but only the switch on the
        // active tab may reach the stored values.
        w.Switch_System_Restriction_ScreenSaver->setChecked(false);
        w.Switch_VersionCheck_OnStarting->setChecked(false);
        w.Switch_CaptureDeviceList_UseComPortDevice->setChecked(true);
        w.Switch_UseDataLogSavedFormPos->setChecked(true);
        QTest::mouseClick(w.Button_System_SettingOK, Qt::LeftButton);

        QVERIFY2(isStampedMessage(w.Label_Status->text(), message), qPrintable(w.Label_Status->text()));
        // Screen saver and version check start on and the other two start off. Each getter
        // therefore differs from its default only when its own tab was applied.
        QCOMPARE(!w.System_RestrictionScreenSaver(), changed == QLatin1String("screen saver"));
        QCOMPARE(!w.VersionCheck_OnStarting(), changed == QLatin1String("version check"));
        QCOMPARE(w.CaptureDeviceList_UseComPortDevice(), changed == QLatin1String("com port"));
        QCOMPARE(w.UseDataLogSavedFormPos(), changed == QLatin1String("form pos"));
        // Only the capture tab reaches the backup timer and the watchdog.
        QCOMPARE(f.links.take().isEmpty(), tab != 2);
    }

    // Switching tabs discards unapplied edits. The controls are reloaded from the stored values,
    // which stay at their defaults.
    void tabChangeBringsBackTheStoredValues() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        w.TabControl1->setCurrentIndex(2);
        w.Switch_DataAutoBackup_EnableAutoBackup->setChecked(false);
        w.ComboBox_GameStartCountUpCheck_Cycle->setCurrentIndex(7);
        w.TabControl1->setCurrentIndex(3);
        QVERIFY(w.Switch_DataAutoBackup_EnableAutoBackup->isChecked());
        QCOMPARE(w.ComboBox_GameStartCountUpCheck_Cycle->currentIndex(), 0);
        QVERIFY(w.DataAutoBackupEnabled());
        QCOMPARE(w.GameStartCountUpCheckCycle(), 0);
    }

    // ChangeSetting(false) applies the current tab, here the capture tab.
    void captureTabApply() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        w.TabControl1->setCurrentIndex(2);
        w.Switch_GameStartCountUpCheck_Enabled->setChecked(true);
        w.ComboBox_GameStartCountUpCheck_Cycle->setCurrentIndex(11);
        w.ComboBox_GameStartCountUpCheck_FormShowPlaySoundType->setCurrentIndex(2);
        w.ComboBox_DataAutoBackup_BackupCycle->setCurrentIndex(3);
        f.links.take();
        w.ChangeSetting(false);
        // Backup index 3 becomes 15000 ms and watchdog index 11 becomes 120 s. The interval comes
        // before the rearm, the sound type and the enable switch.
        QCOMPARE(f.links.take(), (QStringList{"BackupInterval(15000)", "CheckInterval(120)", "CheckRearm",
                                              "CheckSound(2)", "CheckEnabled(1)"}));
    }

    // While capture runs the backup group is locked, yet applying the capture tab still turns
    // the running backup timer on or off by the stored switch.
    void backupDuringCapture_data() {
        QTest::addColumn<bool>("storedBackup");
        QTest::newRow("backup on") << true;
        QTest::newRow("backup off") << false;
    }
    // With capture and the reader reported as running, ReflectSettings disables the backup group.
    void backupDuringCapture() {
        QFETCH(bool, storedBackup);
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        // Sets the stored switch that the apply is expected to pass to the backup timer, since the
        // disabled group cannot change it.
        w.SetDataAutoBackupEnabled(storedBackup);
        QVERIFY(w.GroupBox_DataAutoBackup->isEnabled());
        f.links.captureRunning = true;
        f.links.readerRuns = true;
        w.ReflectSettings();
        QVERIFY(!w.GroupBox_DataAutoBackup->isEnabled());
        w.TabControl1->setCurrentIndex(2);
        f.links.take();
        QTest::mouseClick(w.Button_System_SettingOK, Qt::LeftButton);
        const QStringList calls = f.links.take();
        // Only the first two calls are compared, because the watchdog calls follow them. The
        // interval stays at the default index 2, 300000 ms.
        QCOMPARE(calls.mid(0, 2), (QStringList{QStringLiteral("BackupTimer(%1)").arg(storedBackup),
                                               QStringLiteral("BackupInterval(300000)")}));
        QCOMPARE(w.DataAutoBackupEnabled(), storedBackup);
    }

    void browseGivesANameInsideTheFolder_data() {
        QTest::addColumn<int>("row");      // 0 layout, 1 speech link, 2 model
        QTest::addColumn<QString>("file"); // relative to AppPath; empty: cancelled
        QTest::addColumn<QString>("edit"); // what the edit shows afterwards
        QTest::addColumn<bool>("refused");
        // Accepted names are relative to the row's folder and use backslashes. A file outside that
        // folder is refused with a message and leaves the edit at "old". Cancelling leaves it too,
        // but without a message.
        QTest::newRow("layout in its folder") << 0 << "Layout/sub/a.RWKT_Layout"
                                              << "sub\\a.RWKT_Layout" << false;
        QTest::newRow("speech link") << 1 << "ExternalAppConfig/b.BouLinkSetting"
                                     << "b.BouLinkSetting" << false;
        QTest::newRow("model") << 2 << "MachineConfig/機種/c.rwktmc"
                               << "機種\\c.rwktmc" << false;
        QTest::newRow("model outside its folder") << 2 << "Layout/c.rwktmc"
                                                  << "old" << true;
        QTest::newRow("layout in the program folder") << 0 << "a.RWKT_Layout"
                                                      << "old" << true;
        QTest::newRow("cancelled") << 1 << ""
                                   << "old" << false;
    }
    // Pre-fills the edit with "old" so that an unchanged edit shows the browse result was not
    // taken.
    void browseGivesANameInsideTheFolder() {
        QFETCH(int, row);
        QFETCH(QString, file);
        QFETCH(QString, edit);
        QFETCH(bool, refused);
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        QLineEdit* const edits[] = {w.Edit_LoadingOnStartup_LayoutFile, w.Edit_LoadingOnStartup_BoulinkSetting,
                                    w.Edit_LoadingOnStartup_MachineConfig};
        QPushButton* const buttons[] = {w.Button_LoadingOnStartup_LayoutFile_Select,
                                        w.Button_LoadingOnStartup_BoulinkSetting_Select,
                                        w.Button_LoadingOnStartup_MachineConfig_Select};
        // Indexed by row, like edits and buttons: the folder each dialog must open in, relative to
        // the program folder.
        const char* const folders[] = {"Layout/", "ExternalAppConfig/", "MachineConfig/"};
        edits[row]->setText(QStringLiteral("old"));
        // Queues either the absolute path of a freshly written file or a null string, which the
        // window treats as a cancelled dialog.
        TFileDialogs::answerHook().setNextAnswer(file.isEmpty() ? QString() : f.app.writeFile(file, "x"));
        if (refused)
            TDialog_MyDialog::answerHook().setNextAnswer(1);
        QTest::mouseClick(buttons[row], Qt::LeftButton);

        QCOMPARE(edits[row]->text(), edit);
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].folder, f.app.path() + QString::fromLatin1(folders[row]));
        QVERIFY(asked[0].caption.startsWith(QStringLiteral("起動時に読み込む")));
        const QList<TMsgDialogRequest> messages = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(messages.size(), refused ? 1 : 0);
        if (refused) {
            // Refusals use message type 2, and the text must contain the "outside the folder"
            // sentence.
            QCOMPARE(messages[0].type, 2);
            QVERIFY(messages[0].text.contains(QStringLiteral("フォルダの外にあるファイルは指定できません")));
        }
        // Nothing takes effect before the start-up tab is applied.
        QVERIFY(w.LoadingOnStartup_LayoutFile().isEmpty());
        // Browsing changes only the edit, so the stored model name also stays empty here.
        QVERIFY(w.LoadingOnStartup_MachineConfig().isEmpty());
    }

    // A cancelled dialog still records its request, so the caption and the filter can be checked
    // exactly.
    void browseFilters() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        TFileDialogs::answerHook().setNextAnswer(QString());
        QTest::mouseClick(w.Button_LoadingOnStartup_LayoutFile_Select, Qt::LeftButton);
        // value(0) gives a default request when none was recorded, so the comparisons fail instead
        // of indexing out of range.
        const TFileDialogRequest r = TFileDialogs::answerHook().takeRequests().value(0);
        QCOMPARE(r.caption, QStringLiteral("起動時に読み込むレイアウトファイルの指定"));
        QCOMPARE(r.filter, QStringLiteral("レイアウトファイル(*.RWKT_Layout);;全てのファイル(*.*)"));
    }

    // The clear button empties only the edit. The stored name stays until the start-up tab (index
    // 1) is applied.
    void clearAndApplyTheStartUpTab() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        w.SetLoadingOnStartup_MachineConfig(QStringLiteral("m.rwktmc"));
        w.TabControl1->setCurrentIndex(1);
        QTest::mouseClick(w.Button_LoadingOnStartup_MachineConfig_Clear, Qt::LeftButton);
        QVERIFY(w.Edit_LoadingOnStartup_MachineConfig->text().isEmpty());
        QCOMPARE(w.LoadingOnStartup_MachineConfig(), QStringLiteral("m.rwktmc"));
        w.ChangeSetting(false);
        QVERIFY(w.LoadingOnStartup_MachineConfig().isEmpty());
    }

    // Stored names are relative to the Layout folder. A name in another case still reaches the
    // matching file. Missing, unset, escaping and absolute names load nothing and report nothing.
    // A failed load adds the loader's message to the status text.
    void startupLayout_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("present"); // file made under AppPath; empty: none
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("called");
        QTest::addColumn<QString>("status");
        QTest::newRow("loaded") << "sub\\a.RWKT_Layout"
                                << "Layout/sub/a.RWKT_Layout" << true << true
                                << "起動時レイアウトファイル読み込み : sub\\a.RWKT_Layout";
        QTest::newRow("name in another case")
            << "A.rwkt_layout"
            << "Layout/a.RWKT_Layout" << true << true << "起動時レイアウトファイル読み込み : A.rwkt_layout";
        QTest::newRow("does not load")
            << "a.RWKT_Layout"
            << "Layout/a.RWKT_Layout" << false << true
            << "起動時レイアウトファイルを読み込めませんでした : a.RWKT_Layout（壊れています）";
        QTest::newRow("missing: silent") << "a.RWKT_Layout"
                                         << "" << true << false << "";
        QTest::newRow("not set") << ""
                                 << "" << true << false << "";
        QTest::newRow("escaping name: silent") << "..\\MachineConfig\\x.RWKT_Layout"
                                               << "MachineConfig/x.RWKT_Layout" << true << false << "";
        QTest::newRow("absolute name: silent") << "/etc/hostname"
                                               << "" << true << false << "";
    }
    void startupLayout() {
        QFETCH(QString, stored);
        QFETCH(QString, present);
        QFETCH(bool, loads);
        QFETCH(bool, called);
        QFETCH(QString, status);
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        // The load call must carry the absolute path that writeFile returned, not the stored
        // relative name.
        const QString path = present.isEmpty() ? QString() : f.app.writeFile(present, "x");
        w.SetLoadingOnStartup_LayoutFile(stored);
        f.links.layoutLoads = loads;
        // Each row checks that the loader is called at most once and with that path.
        QCOMPARE(f.runStep(&TForm_EnvironmentalSetting::LoadingOnStartup_LoadLayoutFile),
                 called ? QStringList{QStringLiteral("LoadLayout(%1)").arg(path)} : QStringList());
        QCOMPARE(lastStatusMessage(), status);
    }

    // The start switch starts the link only after a successful load and only when the link is not
    // already on. A missing file means no load call and no message.
    void startupSpeechLink_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("startSwitch");
        QTest::addColumn<bool>("alreadyOn");
        QTest::addColumn<QStringList>("calls"); // "LOAD" stands for the load call
        QTest::addColumn<QString>("status");
        const QString loaded = QStringLiteral("起動時棒読みちゃん連携設定ファイル読み込み : b.BouLinkSetting");
        QTest::newRow("load and start") << true << true << true << false << QStringList{"LOAD", "BouLinkStartEnd"}
                                        << loaded;
        QTest::newRow("load only") << true << true << false << false << QStringList{"LOAD"} << loaded;
        QTest::newRow("no file: not started") << false << true << true << false << QStringList() << "";
        QTest::newRow("link already on is left on") << true << true << true << true << QStringList{"LOAD"} << loaded;
        QTest::newRow("unreadable file: not started")
            << true << false << true << false << QStringList{"LOAD"}
            << "起動時棒読みちゃん連携設定ファイルを読み込めませんでした : b.BouLinkSetting";
    }
    void startupSpeechLink() {
        QFETCH(bool, present);
        QFETCH(bool, loads);
        QFETCH(bool, startSwitch);
        QFETCH(bool, alreadyOn);
        QFETCH(QStringList, calls);
        QFETCH(QString, status);
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        const QString path =
            present ? f.app.writeFile(QStringLiteral("ExternalAppConfig/b.BouLinkSetting"), "x") : QString();
        w.SetLoadingOnStartup_BouLinkSetting(QStringLiteral("b.BouLinkSetting"));
        w.SetLoadingOnStartup_BouLinkStart(startSwitch);
        f.links.bouLinkLoads = loads;
        f.links.bouLinkOn = alreadyOn;
        // The data rows cannot know the temporary path, so "LOAD" is swapped for the real load
        // call here.
        calls.replaceInStrings(QStringLiteral("LOAD"), QStringLiteral("LoadBouLink(%1)").arg(path));
        QCOMPARE(f.runStep(&TForm_EnvironmentalSetting::LoadingOnStartup_LoadBouLinkSetting), calls);
        QCOMPARE(lastStatusMessage(), status);
    }

    // The manager buttons are switched off first in every row, even when nothing is loaded. After
    // a successful load come the last-model name (relative to the program folder, prefixed
    // MachineConfig\), an empty last-log name, buttons back on and, with the switch set, capture
    // start. A failure leaves the buttons off.
    void startupModel_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("present");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("startCapture");
        QTest::addColumn<QStringList>("calls"); // "LOAD" stands for the load call
        QTest::addColumn<QString>("status");
        QTest::newRow("loaded, capture starts")
            << "機種\\m.rwktmc"
            << "MachineConfig/機種/m.rwktmc" << true << true
            << QStringList{"ManagerButtons(0)", "LOAD",        "LastModel(MachineConfig\\機種\\m.rwktmc)", "LastLog()",
                           "ManagerButtons(1)", "CaptureStart"}
            << "起動時機種定義ファイル読み込み : 機種\\m.rwktmc";
        QTest::newRow("loaded, no capture")
            << "m.rwktmc"
            << "MachineConfig/m.rwktmc" << true << false
            << QStringList{"ManagerButtons(0)", "LOAD", "LastModel(MachineConfig\\m.rwktmc)", "LastLog()",
                           "ManagerButtons(1)"}
            << "起動時機種定義ファイル読み込み : m.rwktmc";
        QTest::newRow("fails to load: buttons stay off, no capture")
            << "m.rwktmc"
            << "MachineConfig/m.rwktmc" << false << true << QStringList{"ManagerButtons(0)", "LOAD"}
            << "起動時機種定義ファイルを読み込めませんでした : m.rwktmc";
        QTest::newRow("missing") << "m.rwktmc"
                                 << "" << true << true << QStringList{"ManagerButtons(0)"} << "";
        QTest::newRow("escaping name") << "..\\Layout\\m.rwktmc"
                                       << "Layout/m.rwktmc" << true << true << QStringList{"ManagerButtons(0)"} << "";
    }
    void startupModel() {
        QFETCH(QString, stored);
        QFETCH(QString, present);
        QFETCH(bool, loads);
        QFETCH(bool, startCapture);
        QFETCH(QStringList, calls);
        QFETCH(QString, status);
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        const QString path = present.isEmpty() ? QString() : f.app.writeFile(present, "x");
        w.SetLoadingOnStartup_MachineConfig(stored);
        w.SetLoadingOnStartup_MachineConfig_LoadWithStartDataCapture(startCapture);
        f.links.modelLoads = loads;
        calls.replaceInStrings(QStringLiteral("LOAD"), QStringLiteral("LoadModel(%1)").arg(path));
        QCOMPARE(f.runStep(&TForm_EnvironmentalSetting::LoadingOnStartup_LoadMachineConfigFile), calls);
        QCOMPARE(lastStatusMessage(), status);
    }

    // A step that fails to load is reported and the next steps still run.
    void startupGoesOnAfterAFailure() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        const QString layout = f.app.writeFile(QStringLiteral("Layout/a.RWKT_Layout"), "x");
        const QString link = f.app.writeFile(QStringLiteral("ExternalAppConfig/b.BouLinkSetting"), "x");
        const QString model = f.app.writeFile(QStringLiteral("MachineConfig/m.rwktmc"), "x");
        w.SetLoadingOnStartup_LayoutFile(QStringLiteral("a.RWKT_Layout"));
        w.SetLoadingOnStartup_BouLinkSetting(QStringLiteral("b.BouLinkSetting"));
        w.SetLoadingOnStartup_MachineConfig(QStringLiteral("m.rwktmc"));
        // Only the layout loader fails; the speech-link and model steps must still call their
        // loaders.
        f.links.layoutLoads = false;
        f.links.take();
        w.LoadingOnStartup_LoadLayoutFile();
        w.LoadingOnStartup_LoadBouLinkSetting();
        w.LoadingOnStartup_LoadMachineConfigFile();
        const QStringList calls = f.links.take();
        QVERIFY(calls.contains(QStringLiteral("LoadBouLink(%1)").arg(link)));
        QVERIFY(calls.contains(QStringLiteral("LoadModel(%1)").arg(model)));
        // The layout failure is still found through hint(), while entry(0) holds the newest
        // message, which is the model's success.
        QVERIFY(AppStatusHistory().hint().contains(
            QStringLiteral("起動時レイアウトファイルを読み込めませんでした : a.RWKT_Layout")));
        QVERIFY(AppStatusHistory().entry(0).endsWith(QStringLiteral("起動時機種定義ファイル読み込み : m.rwktmc")));
    }

    // Windows that do not exist yet are passed over.
    void startupWithoutLinks() {
        TTempAppPath app;
        app.writeFile(QStringLiteral("MachineConfig/m.rwktmc"), "x");
        app.writeFile(QStringLiteral("Layout/a.RWKT_Layout"), "x");
        auto awake = std::make_shared<QStringList>();
        // Value-initialised links give the window no link objects at all.
        TForm_EnvironmentalSetting w({}, std::make_unique<TRecordingAwake>(awake));
        w.SetLoadingOnStartup_LayoutFile(QStringLiteral("a.RWKT_Layout"));
        w.SetLoadingOnStartup_MachineConfig(QStringLiteral("m.rwktmc"));
        ClearAppStatusMessages();
        w.LoadingOnStartup_LoadLayoutFile();
        w.LoadingOnStartup_LoadBouLinkSetting();
        w.LoadingOnStartup_LoadMachineConfigFile();
        w.ChangeSetting(true);
        // Files exist for both the layout and the model step, so the empty history shows that the
        // steps were skipped, not that the files were missing.
        QVERIFY(AppStatusHistory().entry(0).isEmpty());
    }

    // Clears the creation's HoldSystem entry so that only the two timer ticks are compared.
    void keepDisplayOnWhileTheOptionIsOn() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        f.awake->clear();
        // With the screen-saver restriction on, as it is by default, a tick requests the display
        // on. After the restriction is turned off, the next tick releases the display.
        w.Timer_SystemSettingTimer();
        w.SetSystem_RestrictionScreenSaver(false);
        w.Timer_SystemSettingTimer();
        QCOMPARE(*f.awake, (QStringList{"DisplayOn", "ReleaseDisplay"}));
    }

    // Registers a plain widget as a window to centre, then checks it lands at CalcCenteredFormPos
    // for its frame size.
    void positionResetCentresTheWindows() {
        TWindowFixture f;
        TForm_EnvironmentalSetting& w = f.create();
        QWidget other;
        other.resize(200, 100);
        other.move(0, 0);
        SetCenterAllFormsList({&other});
        QTest::mouseClick(w.Button_FormPos_ResetAllFormPos, Qt::LeftButton);
        // Empties the list before the stack widget goes out of scope, so no later test reaches a
        // destroyed widget through it.
        SetCenterAllFormsList({});
        QCOMPARE(other.pos(), CalcCenteredFormPos(other.frameGeometry().width(), other.frameGeometry().height()));
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT test class is declared
// in this .cpp file.
QTEST_MAIN(TestEnvironmentalSettingWindow)
#include "test_environmental_setting_window.moc"
