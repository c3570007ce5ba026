/*
 * Tests the shared form-section reader and writer, both through the main window's entry points and
 * called directly. The reader applies the stored position, then the centring step, then Keep, as
 * restore and FirstTime decide, and it changes nothing on a broken document. The writer stores the
 * main window's current position but a resizable window's normal bounds. The last slot checks that
 * the settings lock is reentrant on one thread, keeps out other threads and still works after
 * finalising.
 */
#include "core/TSettingsDocument.h"
#include "tests/support/TRecordingFormPlacement.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/FormSetting_MainForm.h"
#include "windowsettings/IFormPlacement.h"

#include <QRecursiveMutex>
#include <QTest>

#include <thread>

namespace {
using TRecordingPlacement = TRecordingFormPlacement;

// Builds a document whose root holds a single Form section with the given keys; the root name can
// be anything.
QByteArray formDocument(const QByteArray& root, const QByteArray& keys) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">\r\n  <Form>\r\n" + keys + "  </Form>\r\n</" +
           root + ">\r\n";
}
// Builds one Form key line with the value pasted in unescaped.
QByteArray key(const char* name, const char* value) {
    return QByteArray("    <Form Name=\"") + name + "\">" + value + "</Form>\r\n";
}
} // namespace

class TestFormSettingDocuments : public QObject {
    Q_OBJECT
private slots:
    // The main window writer stores only Top, Left and FirstTime, with no size, and replaces the
    // old stream content.
    void mainFormWriterStoresCurrentPosition() {
        TRecordingPlacement form;
        form.top = -5;
        form.left = 1290;
        form.normal.Top = 1; // a minimised main window stores where it is, not its normal bounds
        form.normal.Left = 2;
        QByteArray stream("old content that must go");
        FormSetting_MainForm_DetailToStream(stream, form);
        QCOMPARE(stream, formDocument("FormSetting_MainForm",
                                      key("Top", "-5") + key("Left", "1290") + key("FirstTime", "False")));
    }

    // Steps of the common reader, in the order they happen.
    void mainFormReaderSteps_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QStringList>("steps");
        const QByteArray stored = key("Top", "40") + key("Left", "50");
        QTest::newRow("restored, not first time")
            << stored + key("FirstTime", "False") << true << QStringList{"Top=40", "Left=50", "Keep"};
        // Without restore, nothing but Keep is applied.
        QTest::newRow("not restored") << stored + key("FirstTime", "False") << false << QStringList{"Keep"};
        // With FirstTime True, centring comes after the restored position and overrides it.
        QTest::newRow("first time centres after restoring")
            << stored + key("FirstTime", "True") << true
            << QStringList{"Top=40", "Left=50", "Left=11", "Top=22", "Keep"};
        // A missing FirstTime counts as a first run.
        QTest::newRow("missing FirstTime centres even without restore")
            << stored << false << QStringList{"Left=11", "Top=22", "Keep"};
        // With restore on but no stored position, the current top of 100 and left of 200 are
        // applied again.
        QTest::newRow("missing position keeps the current one")
            << key("FirstTime", "False") << true << QStringList{"Top=100", "Left=200", "Keep"};
        // The main window takes no size even when the document holds one.
        QTest::newRow("a fixed-size window takes no size")
            << stored + key("Width", "999") + key("Height", "888") + key("FirstTime", "False") << true
            << QStringList{"Top=40", "Left=50", "Keep"};
    }
    void mainFormReaderSteps() {
        QFETCH(QByteArray, keys);
        QFETCH(bool, restore);
        QFETCH(QStringList, steps);
        TRecordingPlacement form;
        QVERIFY(FormSetting_MainForm_StreamToDetail(formDocument("FormSetting_MainForm", keys), form, restore));
        QCOMPARE(form.steps, steps);
    }

    // The root name is not checked, so another window's document gives its position to the main
    // window.
    void mainFormReaderReadsAnotherWindowsDocument() {
        TRecordingPlacement form;
        const QByteArray other =
            formDocument("FormSetting_PinMonitor", key("Top", "7") + key("Left", "8") + key("FirstTime", "False"));
        QVERIFY(FormSetting_MainForm_StreamToDetail(other, form, true));
        QCOMPARE(form.top, 7);
        QCOMPARE(form.left, 8);
    }

    void mainFormRoundTrip() {
        TRecordingPlacement a;
        a.top = 33;
        a.left = 44;
        QByteArray stream;
        FormSetting_MainForm_DetailToStream(stream, a);
        TRecordingPlacement b;
        QVERIFY(FormSetting_MainForm_StreamToDetail(stream, b, true));
        QCOMPARE(QPoint(b.left, b.top), QPoint(44, 33));
    }

    void brokenDocumentMovesNothing() {
        TRecordingPlacement form;
        // An unclosed document fails to parse, so no step is taken.
        QVERIFY(!FormSetting_MainForm_StreamToDetail(QByteArray("<FormSetting_MainForm><Form>"), form, true));
        QVERIFY(form.steps.isEmpty());
    }

    void resizableWindowSizeRules() {
        // The height of 350 fills in the missing Height key, while the Width of 640 comes from the
        // document.
        const TFormPlacementRules rules{true, 400, 350, true};
        TSettingsDocument doc;
        QVERIFY(FormSettingReadDocument(formDocument("X", key("Width", "640") + key("FirstTime", "False")), doc));
        TRecordingPlacement form;
        // FormSettingReadDocument must first parse the bytes into doc; FormSettingReadFormSection
        // then applies them with restore on.
        FormSettingReadFormSection(doc, form, true, rules);
        QCOMPARE(form.steps, (QStringList{"Top=100", "Left=200", "Width=640", "Height=350", "Keep"}));

        // The writer stores the restored-state bounds.
        form.normal.Top = 5;
        form.normal.Left = 6;
        form.normal.Width = 700;
        form.normal.Height = 500;
        // The writer fills the Form section of a document with root X from the normal bounds, and
        // only FormSettingWriteStream turns that document into bytes.
        TSettingsDocument out(QStringLiteral("X"));
        FormSettingWriteFormSection(out, form, rules);
        QByteArray stream;
        FormSettingWriteStream(out, stream);
        QCOMPARE(stream, formDocument("X", key("Top", "5") + key("Left", "6") + key("Width", "700") +
                                               key("Height", "500") + key("FirstTime", "False")));
    }

    void lockIsReentrantAndExcludesOtherThreads() {
        FormSettingFunctions_Initialize();
        QVERIFY(FormSettingFunctionsInitialized());
        QCOMPARE(FormSettingLockDepth(), 0);
        // Starts true, so the final check passes only if the other thread really ran and failed to
        // take the lock.
        bool otherThreadGotIt = true;
        const int result = WithFormSettingLock([&] {
            // A reader that runs code taking the lock again on the same thread.
            return WithFormSettingLock([&] {
                // The other thread runs and is joined while this thread holds the lock twice, so
                // its tryLock must fail.
                std::thread other([&] {
                    otherThreadGotIt = FormSettingLock().tryLock();
                    // Releases the lock if it was taken, so a failing run does not leave it held
                    // by a finished thread.
                    if (otherThreadGotIt)
                        FormSettingLock().unlock();
                });
                other.join();
                // Depth is 2 here, one per nested WithFormSettingLock, and each call returns the
                // value of its function.
                return FormSettingLockDepth();
            });
        });
        QCOMPARE(result, 2);
        QVERIFY(!otherThreadGotIt);
        // Depth returns to 0 once both calls have exited.
        QCOMPARE(FormSettingLockDepth(), 0);
        FormSettingFunctions_Finalize();
        QVERIFY(!FormSettingFunctionsInitialized());
        // A late caller still finds a working lock.
        QCOMPARE(WithFormSettingLock([] { return FormSettingLockDepth(); }), 1);
    }
};

// QTEST_GUILESS_MAIN runs the slots with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestFormSettingDocuments)
#include "test_form_setting_documents.moc"
