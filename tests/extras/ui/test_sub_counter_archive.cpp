// A play whose sub counters the engine drives is saved into a play-data archive and loaded back
// into freshly created sub-counter windows: every counter's settings, value and running flag come
// back, and so do the keys, the gamepad and the sound switches.
#include "core/AppPaths.h"
#include "extras/TSubCounterSettingDocument.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TFPSubCounter_Setting.h"
#include "extras/ui/TForm_SubCounter.h"
#include "extras/ui/TForm_SubCounterSetting.h"
#include "extras/ui/TSubCounterArchiveParts.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataArchiveWriter.h"
#include "playdata/TPlayDataZipReader.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TRecordingSoundPlayer.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {
// The engine's hooks reach the real sub-counter window.
class TSubCounterExtrasLink : public TRecordingExtrasLink {
public:
    // Null until a test points it at a live window; both hooks dereference it, so it must be set
    // before the engine plays games and cleared before that window is destroyed.
    TForm_SubCounter* window = nullptr;
    // Returns whatever sound type the window's own payout check chooses, so the engine hears the
    // real counter's decision.
    TSubCounterPlaySEType SubCounter_CountUpTrigger_PayoutCount(int now, int start, bool fix) override {
        return window->CountUpTrigger_PayoutCount(now, start, fix);
    }
    void SubCounter_GamesCountUp_AutoCount(TSubCounterPlaySEType flag) override {
        window->GamesCountUp_AutoCount(flag);
    }
};

// The archive's neighbours: the sub counters are the real ones, the rest recording fakes.
class TSubCounterParts : public TRecordingArchiveParts {
public:
    // The real sub-counter parts, reaching the settings window through the window pointer each
    // test sets; every other part stays the base class's recording fake.
    TSubCounterArchiveParts sub;
    bool SubCounterSetting_DetailToStream(QByteArray& s) override { return sub.SubCounterSetting_DetailToStream(s); }
    bool SubCounterStatus_WriteToStream(QByteArray& s) override { return sub.SubCounterStatus_WriteToStream(s); }
    bool SubCounterSetting_LoadFromMemoryStream(const QByteArray& s) override {
        return sub.SubCounterSetting_LoadFromMemoryStream(s);
    }
    bool SubCounterStatus_LoadFromStream(const QByteArray& s) override {
        return sub.SubCounterStatus_LoadFromStream(s);
    }
};

// The two windows as the program creates them.
struct TWindows {
    // Declaration order is construction order: the sound player exists before the counter window
    // takes its address, and the counter window exists before the settings window takes its
    // address. Destruction runs the other way, so the settings window goes first.
    TRecordingSoundPlayer sound;
    TForm_SubCounter counters{&sound};
    TForm_SubCounterSetting settings{&counters};

    // Indices run from 0 to kSubCounterCount - 1, so page 0 is counter 1.
    TFPSubCounter_Setting& page(int i) { return *settings.SettingSub_SubCounter(i); }
    TFPSubCounter& tile(int i) { return *counters.SubCounter(i); }
};

// Reads one named entry out of a saved archive. An archive that cannot be opened gives an empty
// array.
QByteArray EntryBytes(const QString& path, const char* name) {
    TPlayDataZipReader zip;
    if (!zip.Open(path, nullptr))
        return {};
    QByteArray out;
    // Reads at most 1 << 20 = 1,048,576 bytes, far more than a status text needs.
    zip.ReadToBuffer(*zip.NewThreadState(), zip.Find(QByteArray(name)), std::uint64_t(1) << 20, out, nullptr);
    return out;
}

struct TShown {
    QString caption, mode, value, ratio;
    TSubCounterStatus status;
};
// Takes a snapshot of every tile's shown texts and status, so the windows can be destroyed and the
// values still compared later.
QList<TShown> Shown(TWindows& w) {
    QList<TShown> out;
    for (int i = 0; i < kSubCounterCount; ++i)
        out << TShown{w.tile(i).CaptionText(), w.tile(i).ModeText(), w.tile(i).ValueText(), w.tile(i).RatioText(),
                      w.tile(i).Core().CounterStatus()};
    return out;
}
} // namespace

class TestSubCounterArchive : public QObject {
    Q_OBJECT
private slots:
    void aPlaySavedAndLoadedRestoresTheSubCounters() {
        TTempAppPath app;
        PinStateChangeLog.Reset();
        // AppPath() lies under the temporary directory that app sets up, so the archive disappears
        // with it.
        const QString file = AppPath() + QStringLiteral("GamesLog/サブカウンタ.qxjpz");
        TEngineHarness h;
        QVERIFY(h.apply(PlayDataTestModel(false)));
        TSubCounterExtrasLink extras;
        // The links are copied, changed and set back, so the engine's sub-counter hooks reach this
        // test's window and its other links stay as the harness made them.
        TEngineLinks links = h.engine->links();
        links.extras = &extras;
        h.engine->setLinks(links);

        QList<TShown> before;
        QByteArray documentBefore;
        {
            // These windows live only inside this block. The load below goes into new windows, as
            // it would after a restart.
            TWindows w;
            extras.window = &w.counters;
            // 1: two-coin payouts, ratio over the total games; 2: by hand; 3: the sum of 1 and 2;
            // 4: counts games up after each ten-coin payout, to 500.
            w.page(0).Edit_CounterCaption->setText(QStringLiteral("２枚役"));
            w.page(0).PopupBox_TriggerType->setCurrentIndex(scttPayoutCount);
            w.page(0).PopupBox_PayoutCount_TriggerValue->setCurrentIndex(1);
            w.page(0).PopupBox_RatioCalcBase->setCurrentIndex(2);
            w.page(0).Button_SettingWrite->click();
            w.page(1).Switch_Manual_EnableMinusValue->setChecked(true);
            w.page(1).Button_SettingWrite->click();
            w.page(2).RefreshSettingDetail();
            w.page(2).PopupBox_TriggerType->setCurrentIndex(scttCounterValueSum);
            w.page(2).RefreshSettingDetail();
            w.page(2).PopupBox_TriggerType->setCurrentIndex(scttCounterValueSum);
            w.page(2).Switch_CalcTargetCounter[0]->setChecked(true);
            w.page(2).Switch_CalcTargetCounter[1]->setChecked(true);
            w.page(2).Button_SettingWrite->click();
            w.page(3).PopupBox_TriggerType->setCurrentIndex(scttAutoCountUp);
            w.page(3).PopupBox_AutoCountUp_TriggerValue->setCurrentIndex(9);
            w.page(3).NumberBox_AutoCountUp_MaxValue->setValue(100);
            w.page(3).Switch_SE_Start->setChecked(true);
            w.page(3).Button_SettingWrite->click();
            w.settings.PopupBox_KeyUp[1]->setCurrentIndex(12);
            w.settings.Button_KeyBoard_Apply->click();
            w.settings.Switch_SE_CursorMove->setChecked(true);
            w.settings.Button_SE_Apply->click();
            // Counter 2 is set to -3 by hand, which its minus-value switch above allows. Counter 3
            // sums counters 1 and 2, so it must read counter 1's value minus 3.
            w.counters.SetNewCounterValue(1, -3);

            PlayGeneratedGames(h, 60);
            QVERIFY(w.tile(0).Core().CounterValue() > 0);
            QVERIFY(w.tile(3).Core().AutoCountEnabled());
            QCOMPARE(w.tile(2).Core().CounterValue(), w.tile(0).Core().CounterValue() - 3);
            // The ratios as the live game counts give them now (a game without a payout leaves
            // them as they were).
            for (int i = 0; i < kSubCounterCount; ++i)
                w.tile(i).Core().ReCalcCountRatio();
            // Taken after the ratios are recalculated, so the comparison after loading covers the
            // ratio texts as well.
            before = Shown(w);
            QVERIFY(before[0].ratio.startsWith(QStringLiteral("1/")));

            TArchiveRig rig;
            TSubCounterParts parts;
            parts.sub.window = &w.settings;
            TPlayDataArchiveLinks l = rig.links(h);
            l.parts = &parts;
            TPlayDataArchiveWriter writer(l);
            QCOMPARE(writer.SaveDataLogFile(file, QString()), TPlayDataArchiveWriter::kSaveDone);
            // This settings document is taken after saving. The document written by the reloaded
            // window must match it byte for byte.
            w.settings.SubCounterSetting_DetailToStream(documentBefore);
            // Cleared before the windows go out of scope, so no later engine hook reaches a
            // destroyed window.
            extras.window = nullptr;
        }
        // The status text of the archive is the counters' as they stood.
        const QByteArray statusPart = EntryBytes(file, PlayDataArchive::kSubCounterStatus);
        // The part begins with the UTF-8 byte order mark, then counter 1's value line.
        QVERIFY(
            statusPart.startsWith("\xEF\xBB\xBFSubCounter1Value=" + QByteArray::number(before[0].status.CounterValue)));
        // The running flag of counter 4 is written as -1 when it is set.
        QVERIFY(statusPart.contains("SubCounter4AutoCountEnabled=-1\r\n"));

        // A program started again: the windows come up with their defaults.
        TWindows w;
        // The default caption shows that nothing from the first windows carried over before the
        // load.
        QCOMPARE(w.tile(0).CaptionText(), QStringLiteral("項目1"));
        TArchiveRig rig;
        TSubCounterParts parts;
        parts.sub.window = &w.settings;
        TPlayDataArchiveLinks l = rig.links(h);
        l.parts = &parts;
        TPlayDataArchiveReader reader(l);
        QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);
        // Any problems the reader reports are printed in the failure message.
        QVERIFY2(reader.LastResult().problems.isEmpty(), qPrintable(reader.LastResult().problems.join('\n')));

        const QList<TShown> after = Shown(w);
        for (int i = 0; i < kSubCounterCount; ++i) {
            QCOMPARE(after[i].caption, before[i].caption);
            QCOMPARE(after[i].mode, before[i].mode);
            QCOMPARE(after[i].value, before[i].value);
            QCOMPARE(after[i].ratio, before[i].ratio);
            QCOMPARE(after[i].status.CounterValue, before[i].status.CounterValue);
            QCOMPARE(after[i].status.AutoCountEnabled, before[i].status.AutoCountEnabled);
        }
        // Key 12 was assigned to counter 2's up key, and the cursor-move and counter 4 start
        // sounds were switched on, all before saving.
        QCOMPARE(w.counters.Group().KeyAssign().Keys[1].Up, 12);
        QVERIFY(w.counters.Group().SECommonSetting().SE_Enabled_CursorMove);
        QVERIFY(w.settings.GetNowSubCounterSettingDetail(3).SE_Enable_Start);
        QByteArray documentAfter;
        w.settings.SubCounterSetting_DetailToStream(documentAfter);
        QCOMPARE(documentAfter, documentBefore);
        QVERIFY(w.settings.ActionLogText().endsWith(QStringLiteral("設定内容をデータファイルから読み込みました。")));
    }

    // Values at the ends of the 32-bit range, from a settings file, a status text or the parts of
    // a play-data archive, reach the counters within the range of each one's type, and the sum
    // and point counters over them stay in range too (fixtures in tests/data/extras: 1 payout,
    // 2 manual with minus values, 3 manual, 4 count-up, 5 count-down, 6 sum of 1..3, 7 points
    // 1 x 10, 2 x 10, 3 x -10, 8 manual).
    void hostileStoredValuesStayInTheirTypesRange_data() {
        // Each row gives the expected value of counters 1 to 8 in order. Point counter 7: in the
        // status row 9999×10 + (-9999)×10 + 9999×(-10) = -99990. In the settings row 0×10 +
        // (-9999)×10 + 9999×(-10) = -199980.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("settings file") << "file" << QList<int>{0, -9999, 9999, -1, 0, 0, -199980, 5};
        // Sum counter 6 here is 9999 + (-9999) + 9999 = 9999. In the settings row it is 0 +
        // (-9999) + 9999 = 0.
        QTest::newRow("status text") << "status" << QList<int>{9999, -9999, 9999, 9999, 0, 9999, -99990, 0};
        QTest::newRow("archive parts") << "archive" << QList<int>{9999, -9999, 9999, 9999, 0, 9999, -99990, 0};
    }
    void hostileStoredValuesStayInTheirTypesRange() {
        QFETCH(QString, from);
        QFETCH(QList<int>, values);
        TTempAppPath app;
        PinStateChangeLog.Reset();
        // PC_TEST_DATA_DIR is joined to the literal at compile time.
        const QString data = QStringLiteral(PC_TEST_DATA_DIR "/extras/");
        // A missing fixture gives empty bytes instead of failing here, so the failure shows up in
        // the loads or value checks that follow.
        const auto fixture = [&](const char* name) {
            QFile f(data + QLatin1String(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        TWindows w;
        QString why;
        if (from == QLatin1String("file")) {
            QVERIFY2(w.settings.SubCounterSetting_LoadFromFile(data + "hostile_values.SubCounterSetting", &why),
                     qPrintable(why));
        } else if (from == QLatin1String("status")) {
            // The settings are loaded first, so each counter already has its type when the status
            // values are applied and limited to that type's range.
            QVERIFY2(
                w.settings.SubCounterSetting_LoadFromFile(data + "hostile_status_settings.SubCounterSetting", &why),
                qPrintable(why));
            QVERIFY(w.settings.SubCounterStatus_LoadFromStream(fixture("hostile_values.SubCounterStatus.data")));
        } else {
            const QString file = AppPath() + QStringLiteral("GamesLog/hostile.qxjpz");
            TEngineHarness h;
            QVERIFY(h.apply(PlayDataTestModel(false)));
            TArchiveRig rig;
            // The writer saves the raw fixture bytes under these entry names. The reader below
            // then hands them to the real parts, as if they came from a stored archive.
            rig.parts.toSave.insert(QStringLiteral("SubCounter.data"), fixture("hostile_values.SubCounterSetting"));
            rig.parts.toSave.insert(QStringLiteral("SubCounterStatus.data"),
                                    fixture("hostile_values.SubCounterStatus.data"));
            QCOMPARE(TPlayDataArchiveWriter(rig.links(h)).SaveDataLogFile(file, QString()),
                     TPlayDataArchiveWriter::kSaveDone);
            TSubCounterParts parts;
            parts.sub.window = &w.settings;
            TPlayDataArchiveLinks l = rig.links(h);
            l.parts = &parts;
            TPlayDataArchiveReader reader(l);
            QCOMPARE(reader.LoadDataLogFile(file), TPlayDataArchiveReader::kLoadComplete);
        }
        for (int i = 0; i < kSubCounterCount; ++i) {
            QCOMPARE(w.tile(i).Core().CounterValue(), values[i]);
            QCOMPARE(w.tile(i).ValueText(), QString::number(values[i]));
            // Only counters 4 and 5, the count-up and count-down ones, have a running flag after
            // loading.
            QCOMPARE(w.tile(i).Core().AutoCountEnabled(), i == 3 || i == 4);
        }
        // What is kept and saved again is the value in range.
        QByteArray status;
        // Writing the status again must give the stored value already limited to counter 2's
        // range.
        QVERIFY(w.settings.SubCounterStatus_WriteToStream(status));
        QVERIFY(status.contains("SubCounter2Value=-9999\r\n"));
    }

    void theStatusTextWinsOverTheDocumentsStatus() {
        TTempAppPath app;
        TWindows w;
        // Counter 1 becomes a count-down counter, so its mode text below is the count-down one.
        w.page(0).PopupBox_TriggerType->setCurrentIndex(scttAutoCountDown);
        w.page(0).Button_SettingWrite->click();
        TSubCounterSettingValues v;
        // The window's own settings document is written and parsed, so only the status of counter
        // 1 is changed before it is loaded back.
        QVERIFY(TSubCounterSettingDocument::FromBytes(
            [&] {
                QByteArray d;
                w.settings.SubCounterSetting_DetailToStream(d);
                return d;
            }(),
            v));
        // Sets counter 1's value to 40 and its running flag to on.
        v.Status[0] = {40, true};
        TSubCounterParts parts;
        parts.sub.window = &w.settings;
        QVERIFY(parts.SubCounterSetting_LoadFromMemoryStream(TSubCounterSettingDocument::ToBytes(v)));
        QCOMPARE(w.tile(0).Core().CounterValue(), 40);
        // A status text applied afterwards replaces both the value and the flag from the document.
        QVERIFY(parts.SubCounterStatus_LoadFromStream("SubCounter1Value=7\r\nSubCounter1AutoCountEnabled=0\r\n"));
        QCOMPARE(w.tile(0).Core().CounterValue(), 7);
        QVERIFY(!w.tile(0).Core().AutoCountEnabled());
        // A damaged part is refused and changes nothing.
        QVERIFY(!parts.SubCounterSetting_LoadFromMemoryStream("<SubCounterSetting><SE_Setting>"));
        QCOMPARE(w.tile(0).ModeText(), QStringLiteral("自D1"));
        // A value that is not a number makes the whole status text fail, and counter 1 stays at 7.
        QVERIFY(!parts.SubCounterStatus_LoadFromStream("SubCounter1Value=x\r\n"));
        QCOMPARE(w.tile(0).Core().CounterValue(), 7);
        // Without the window (gone at shutdown) parts are empty and loads take nothing.
        parts.sub.window = nullptr;
        // Starting with "old" in the buffer shows that DetailToStream empties it when there is no
        // window, and does not just leave it as it was.
        QByteArray part = "old";
        QVERIFY(parts.SubCounterSetting_DetailToStream(part));
        QVERIFY(part.isEmpty());
        // With no window the load still reports success, but counter 1 stays at 7.
        QVERIFY(parts.SubCounterStatus_LoadFromStream("SubCounter1Value=9\r\n"));
        QCOMPARE(w.tile(0).Core().CounterValue(), 7);
    }
};

// Generates the main function that runs every private slot, with init and the data rows where a
// test has them.
QTEST_MAIN(TestSubCounterArchive)
#include "test_sub_counter_archive.moc"
