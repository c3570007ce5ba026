// The sub-counter settings window builds its pages at its first show or at the first call that
// needs their controls: every call the program, the play-data archive and the sub-counter window
// make on it before it was ever shown leaves the settings in force, the tiles, the backup copy
// and the action log as on a window already shown.
#include "core/AppPaths.h"
#include "extras/TSubCounterSettingDocument.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TFPSubCounter_Setting.h"
#include "extras/ui/TForm_SubCounter.h"
#include "extras/ui/TForm_SubCounterSetting.h"
#include "tests/support/TRecordingSoundPlayer.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Members are built in declaration order, so the sound player exists before the sub-counter window
// gets its address, and that window exists before the settings window gets its address;
// destruction runs in the reverse order.
struct TSubCounterSettingFirstUseWindows {
    TRecordingSoundPlayer sound;
    TForm_SubCounter counters{&sound};
    TForm_SubCounterSetting w{&counters};
};

using TCall = std::function<QString(TSubCounterSettingFirstUseWindows&)>;

// Everything the window hands on: the document, the backup copy, the tiles and the log line
// (without its time).
QString Handed(TSubCounterSettingFirstUseWindows& r) {
    // Both streams are packed as Base64 into one string with '|' between the parts, so any byte
    // difference in the document or the backup copy shows up in a single QCOMPARE.
    QByteArray document, backup;
    r.w.SubCounterSetting_DetailToStream(document);
    r.w.SubCounterSetting_BackupSettingXML_WriteToStream(backup);
    QString out = QString::fromLatin1(document.toBase64()) + QLatin1Char('|') + QString::fromLatin1(backup.toBase64());
    // Each of the kSubCounterCount tiles adds its caption, mode and value joined with no
    // separator, so a value moved from one tile to the next also changes the string.
    for (int i = 0; i < kSubCounterCount; ++i) {
        TFPSubCounter& tile = *r.counters.SubCounter(i);
        out += QLatin1Char('|') + tile.CaptionText() + tile.ModeText() + tile.ValueText();
    }
    // The gamepad, key and sound settings are read from the sub-counter window's group rather than
    // from the settings window, so this checks what actually reached the counters.
    const TGamePadAssign pad = r.counters.Group().GamePadAssign();
    out += QStringLiteral("|pad %1 %2 %3").arg(pad.UseGamePad).arg(pad.ButtonCountUpIndex).arg(pad.ButtonCountUpBit);
    out += QStringLiteral("|key %1").arg(r.counters.Group().KeyAssign().Keys[0].Up);
    out += QStringLiteral("|se %1").arg(r.counters.Group().SECommonSetting().SE_Enabled_CursorMove);
    // Both log texts are cut at the same fixed offset, so the fresh and the shown rig, built at
    // different moments, can still compare equal.
    return out + QLatin1Char('|') + r.w.ActionLogText().mid(18) + QLatin1Char('|') + r.counters.ActionLogText().mid(18);
}

// Starts from the defaults for counter 3 and switches to a payout trigger; all three sizes get the
// same value 8, which matches the single choice the pages keep for them (see
// theThreePayoutSizesAreOneChoice).
TSubCounterSetting_NEW_v2 PayoutCounter(const QString& caption) {
    TSubCounterSetting_NEW_v2 s = DefaultSubCounterSetting(3);
    s.CounterCaption = caption;
    s.CounterTriggerType = scttPayoutCount;
    s.PayoutCount_TriggerValue = s.AutoCountUp_TriggerValue = s.AutoCountDown_TriggerValue = 8;
    return s;
}

// Index 2 is paired with bit 4, which is 1 << 2, the same pair the gamepad page itself stores
// after an apply in the window test.
TGamePadAssign PadOn() {
    TGamePadAssign pad;
    pad.UseGamePad = true;
    pad.ButtonCountUpIndex = 2;
    pad.ButtonCountUpBit = 4;
    return pad;
}

// A play-data part with values the pages bring back into range: payout sizes beyond the list,
// a sum counter that names an automatic counter, a caption with blanks around it.
QByteArray PlayDataPart() {
    // Counter 3's status is value 9 with automatic counting off; the values are serialised with
    // TSubCounterSettingDocument::ToBytes, the same format SubCounterSetting_LoadFromMemoryStream
    // reads.
    TSubCounterSettingValues v;
    v.Keys.Keys[0] = {13, 14};
    v.GamePad = PadOn();
    v.Counters[0].CounterTriggerType = scttAutoCountUp;
    v.Counters[1].CounterTriggerType = scttCounterValueSum;
    // The sum counter (index 1) names index 0, which is automatic, and index 2, so loading must
    // drop the first target.
    v.Counters[1].CounterValueSum_CalcTargetCounter = {true, false, true, false, false, false, false, false};
    v.Counters[2].CounterCaption = QStringLiteral("  チェリー ");
    v.Counters[2].PayoutCount_TriggerValue = 30;
    v.Counters[2].AutoCountUp_TriggerValue = 30;
    v.Counters[2].AutoCountDown_TriggerValue = 30;
    v.Status[2] = {9, false};
    return TSubCounterSettingDocument::ToBytes(v);
}
} // namespace

// Lets QTest::addColumn and QFETCH carry a std::function in a data row.
Q_DECLARE_METATYPE(TCall)

class TestSubCounterSettingFirstUse : public QObject {
    Q_OBJECT
private slots:
    // Each row is one call made on a never-shown window and on a window shown once; needsPages
    // says whether that call must build the pages on the fresh one.
    void callAnswersAsOnAShownWindow_data() {
        QTest::addColumn<TCall>("call");
        QTest::addColumn<bool>("needsPages");
        // Does nothing, so construction alone must already match a shown window and leave the
        // pages unbuilt.
        QTest::newRow("created") << TCall([](TSubCounterSettingFirstUseWindows&) { return QString(); }) << false;
        QTest::newRow("counter setting set") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            r.w.SetNewSubCounterSettingDetail(2, PayoutCounter(QStringLiteral("ベル")));
            return r.w.GetNowSubCounterSettingDetail(2).CounterCaption;
        }) << false;
        QTest::newRow("keys, gamepad and sounds set") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            TKeyBoardKeyAssign keys = r.w.GetNowKeyBoardSettingDetail();
            keys.Keys[0] = {12, 2};
            r.w.SetNewKeyBoardSettingDetail(keys);
            r.w.SetNewGamePadSettingDetail(PadOn());
            TSESetting_Common se;
            se.SE_Enabled_CursorMove = true;
            r.w.SetNewSESettingDetail(se);
            return QString();
        }) << false;
        // The sum counter at index 1 names itself as a target; the consistency check and the sum
        // must treat this the same way whether or not the pages exist.
        QTest::newRow("consistency checked") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            TSubCounterSetting_NEW_v2 sum = DefaultSubCounterSetting(2);
            sum.CounterTriggerType = scttCounterValueSum;
            sum.CounterValueSum_CalcTargetCounter[1] = true;
            r.w.SetNewSubCounterSettingDetail(1, sum);
            r.w.SettingConsistencyCheck();
            r.w.CalcSubCounterSums();
            return QString();
        }) << false;
        QTest::newRow("log line") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            r.w.AddSubCounterActionLog(QStringLiteral("テスト"));
            return QString();
        }) << false;
        QTest::newRow("status text read") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            return QString::number(r.w.SubCounterStatus_LoadFromStream("\xEF\xBB\xBFSubCounter3Value=5\r\n"));
        }) << false;
        QTest::newRow("damaged play-data part") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            // A cut-off document must fail with the same result on both rigs and must not build
            // the pages.
            return QString::number(r.w.SubCounterSetting_LoadFromMemoryStream("<SubCounterSetting><SE_"));
        }) << false;
        QTest::newRow("play-data part read") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            return QString::number(r.w.SubCounterSetting_LoadFromMemoryStream(PlayDataPart()));
        }) << true;
        QTest::newRow("settings file saved and read") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            r.w.SetNewSubCounterSettingDetail(4, PayoutCounter(QStringLiteral("スイカ")));
            // AppPath() points into the TTempAppPath the test method holds; both rigs use the same
            // file name, so the shown rig's save overwrites the fresh rig's file before reading it
            // back.
            const QString file = AppPath() + QStringLiteral("first.SubCounterSetting");
            const bool saved = r.w.SubCounterSetting_SaveToFile(file);
            return QString::number(saved) + QString::number(r.w.SubCounterSetting_LoadFromFile(file));
        }) << true;
        QTest::newRow("keyboard page applied") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            r.w.ApplyKeyBoardAssign();
            return QString();
        }) << true;
        QTest::newRow("gamepad page applied") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            r.w.SetNewGamePadSettingDetail(PadOn());
            r.w.ApplyGamePadAssign();
            return QString();
        }) << true;
        QTest::newRow("counter page") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            // Reading a control on page 5 is what forces the pages to be built.
            return r.w.SettingSub_SubCounter(5)->Edit_CounterCaption->text();
        }) << true;
        // What was set before the first show is what the pages show.
        QTest::newRow("settings set, then shown") << TCall([](TSubCounterSettingFirstUseWindows& r) {
            r.w.SetNewGamePadSettingDetail(PadOn());
            r.w.SetNewSubCounterSettingDetail(2, PayoutCounter(QStringLiteral("ベル")));
            // The first show builds the pages from the settings stored before; the width is
            // included so both rigs also lay out the same way.
            r.w.show();
            const TFPSubCounter_Setting& page = *r.w.SettingSub_SubCounter(2);
            const QString shown = QString::number(r.w.Switch_UseGamePad->isChecked()) +
                                  QString::number(r.w.PopupBox_CountUpButton->isEnabled()) +
                                  r.w.PopupBox_CountUpButton->currentText() + page.Edit_CounterCaption->text() +
                                  page.PopupBox_TriggerType->currentText() +
                                  page.PopupBox_PayoutCount_TriggerValue->currentText() + QString::number(r.w.width());
            // Hidden again so this rig ends in the same state as the comparison rig, which was
            // shown and then hidden.
            r.w.hide();
            return shown;
        }) << true;
    }
    // One TTempAppPath serves both rigs and lives until the test ends, so file rows write into it;
    // the fresh rig always gets the call first.
    void callAnswersAsOnAShownWindow() {
        QFETCH(TCall, call);
        QFETCH(bool, needsPages);
        TTempAppPath app;
        auto fresh = std::make_unique<TSubCounterSettingFirstUseWindows>();
        // Precondition: a window that was only constructed has no pages yet, or the row would not
        // test first use.
        QVERIFY(!fresh->w.PagesBuilt());
        auto shown = std::make_unique<TSubCounterSettingFirstUseWindows>();
        // Show then hide builds the pages and leaves the window hidden, like the fresh one.
        shown->w.show();
        shown->w.hide();
        const QString before = call(*fresh);
        const QString after = call(*shown);
        QCOMPARE(before, after);
        QCOMPARE(Handed(*fresh), Handed(*shown));
        // The pages are built on the fresh rig exactly when the row requires them, so calls that
        // don't need controls must not build them.
        QCOMPARE(fresh->w.PagesBuilt(), needsPages);
    }
};

QTEST_MAIN(TestSubCounterSettingFirstUse)
#include "test_sub_counter_setting_first_use.moc"
