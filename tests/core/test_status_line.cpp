/*
 * Tests the free status-line routines using two fakes. RecordingView captures every call the
 * routines make on the main window, and FakeEngine's two flags decide which capture menu items are
 * enabled. init installs a fresh view, removes any state provider and clears the message history
 * before each test; cleanup detaches both, so no routine keeps a pointer to the test's view. Each
 * line starts with a timestamp that changes, so lines are compared after stripStamp removes it.
 */
#include "core/AppStatusLine.h"
#include "core/IAppStatusView.h"
#include "core/IDataCaptureStateProvider.h"
#include "core/TAppStatusHistory.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

namespace {
// Records what the status routines write to the main window.
struct RecordingView : IAppStatusView {
    // These fields hold the last values passed in; indicatorSet shows whether the indicator was
    // updated at all.
    QString text, hint;
    bool indicatorSet = false;
    TAlphaColor fill = 0;
    QString indicatorText;
    // menuCalls counts menu refreshes. start and stop begin true, so a refresh that disables them
    // is visible.
    int menuCalls = 0;
    bool start = true, stop = true;
    void setAppStatusText(const QString& line) override { text = line; }
    void setAppStatusHint(const QString& h) override { hint = h; }
    void setDataCaptureIndicator(TAlphaColor f, const QString& t) override {
        indicatorSet = true;
        fill = f;
        indicatorText = t;
    }
    void setDataCaptureMenuEnabled(bool s, bool e) override {
        ++menuCalls;
        start = s;
        stop = e;
    }
};

struct FakeEngine : IDataCaptureStateProvider {
    bool usable = false, running = false;
    bool isMachineConfigUsable() const override { return usable; }
    bool isDataCaptureRunning() const override { return running; }
};

// A status line is "yy/MM/dd HH:mm:ss " and the text.
QString stripStamp(const QString& line) {
    // The pattern is static, so it is compiled once. A line without a stamp is returned marked
    // rather than unchanged, so the comparison fails.
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d "));
    const auto m = stamp.match(line);
    return m.hasMatch() ? line.mid(m.capturedLength()) : QStringLiteral("<no stamp: %1>").arg(line);
}
} // namespace

class TestStatusLine : public QObject {
    Q_OBJECT
    RecordingView m_view;

private slots:
    void init() {
        m_view = RecordingView();
        SetAppStatusView(&m_view);
        SetDataCaptureStateProvider(nullptr);
        ClearAppStatusMessages();
    }
    void cleanup() {
        SetAppStatusView(nullptr);
        SetDataCaptureStateProvider(nullptr);
    }

    void lineFormat() {
        // The year has two digits, and month, day and time are zero-padded: 2026-01-02 13:04:05
        // becomes 26/01/02 13:04:05.
        const QDateTime t(QDate(2026, 1, 2), QTime(13, 4, 5));
        QCOMPARE(TAppStatusHistory::formatLine(t, QStringLiteral("プログラム起動")),
                 QStringLiteral("26/01/02 13:04:05 プログラム起動"));
    }

    void historyHint_data() {
        QTest::addColumn<int>("messages");
        QTest::addColumn<QStringList>("hintLines");
        QTest::newRow("one") << 1 << QStringList{"m1"};
        // Unused history slots add no empty lines to the hint.
        QTest::newRow("three: empty entries left out") << 3 << QStringList{"m3", "m2", "m1"};
        // The hint holds eight entries, newest first. After nine messages m1 has been dropped and
        // the hint runs from m9 down to m2.
        QTest::newRow("nine: the first has fallen out")
            << 9 << QStringList{"m9", "m8", "m7", "m6", "m5", "m4", "m3", "m2"};
    }
    void historyHint() {
        QFETCH(int, messages);
        QFETCH(QStringList, hintLines);
        for (int i = 1; i <= messages; ++i)
            AddAppStatusMessage(QStringLiteral("m%1").arg(i));

        QCOMPARE(stripStamp(m_view.text), QStringLiteral("m%1").arg(messages));
        // Hint lines are joined with CRLF, and each line has its own stamp.
        const QStringList lines = m_view.hint.split(QStringLiteral("\r\n"));
        QStringList texts;
        for (const QString& l : lines)
            texts << stripStamp(l);
        QCOMPARE(texts, hintLines);
        // The view's hint must be the same text that the history itself builds.
        QCOMPARE(m_view.hint, AppStatusHistory().hint());
    }

    void clearEmptiesHistoryAndHint() {
        AddAppStatusMessage(QStringLiteral("a"));
        AddAppStatusMessage(QStringLiteral("b"));
        ClearAppStatusMessages();
        QCOMPARE(m_view.hint, QString());
        // Clearing empties the history and the hint but leaves the last shown line; the next
        // message then gives a one-entry hint.
        QVERIFY(m_view.text.endsWith(QLatin1String("b"))); // the line itself stays
        AddAppStatusMessage(QStringLiteral("c"));
        QCOMPARE(stripStamp(m_view.hint), QStringLiteral("c"));
    }

    void worksWithoutView() {
        // With no view installed, every routine must still run, and messages still reach the
        // history; state 1 records the capture-start message.
        SetAppStatusView(nullptr);
        AddAppStatusMessage(QStringLiteral("early"));
        SetDataCaptureStatus(1, QString());
        RefreshDataCaptureMenu();
        QCOMPARE(stripStamp(AppStatusHistory().entry(0)), QStringLiteral("データ取得開始"));
    }

    void captureStatus_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<uint>("fill");
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("message");
        QTest::newRow("stopped") << 0 << "" << true << 0xFFD3D3D3u << "停止"
                                 << "データ取得停止";
        QTest::newRow("stopped with reason") << 0 << "ログが一杯です" << true << 0xFFD3D3D3u << "停止"
                                             << "データ取得停止：ログが一杯です";
        QTest::newRow("running") << 1 << "" << true << 0xFFADD8E6u << "取得中"
                                 << "データ取得開始";
        QTest::newRow("running with reason") << 1 << "COM3" << true << 0xFFADD8E6u << "取得中"
                                             << "データ取得開始：COM3";
        QTest::newRow("error") << 2 << "" << true << 0xFFFF0000u << "エラー"
                               << "データ取得エラー";
        QTest::newRow("error with reason") << 2 << "デバイス切断" << true << 0xFFFF0000u << "エラー"
                                           << "データ取得エラー：デバイス切断";
        // A state outside 0 to 2 leaves the indicator untouched with fill 0 and adds no message,
        // yet the menu is still refreshed.
        QTest::newRow("other state") << 3 << "x" << false << 0u << ""
                                     << "";
        QTest::newRow("negative state") << -1 << "" << false << 0u << ""
                                        << "";
    }
    void captureStatus() {
        QFETCH(int, state);
        QFETCH(QString, reason);
        QFETCH(bool, shown);
        QFETCH(uint, fill);
        QFETCH(QString, indicator);
        QFETCH(QString, message);
        SetDataCaptureStatus(state, reason);
        QCOMPARE(m_view.indicatorSet, shown);
        QCOMPARE(m_view.fill, TAlphaColor(fill));
        QCOMPARE(m_view.indicatorText, indicator);
        QCOMPARE(m_view.text.isEmpty() ? QString() : stripStamp(m_view.text), message);
        QCOMPARE(m_view.menuCalls, 1); // the menu follows in every case
    }

    void captureMenu_data() {
        QTest::addColumn<bool>("engine");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("stop");
        // With no provider, both menu items stay disabled; a model that cannot be used disables
        // both, even while capture is running.
        QTest::newRow("no engine yet") << false << false << false << false << false;
        QTest::newRow("model not usable") << true << false << false << false << false;
        QTest::newRow("model not usable, running") << true << false << true << false << false;
        QTest::newRow("stopped") << true << true << false << true << false;
        QTest::newRow("running") << true << true << true << false << true;
    }
    void captureMenu() {
        QFETCH(bool, engine);
        QFETCH(bool, usable);
        QFETCH(bool, running);
        QFETCH(bool, start);
        QFETCH(bool, stop);
        FakeEngine fake;
        fake.usable = usable;
        fake.running = running;
        SetDataCaptureStateProvider(engine ? &fake : nullptr);
        // State 0 is passed only to trigger a menu refresh. The enabled flags come from the
        // provider, not from the state, which is why the running row still enables stop.
        SetDataCaptureStatus(0, QString());
        QCOMPARE(m_view.start, start);
        QCOMPARE(m_view.stop, stop);
        SetDataCaptureStatus(7, QString()); // an unknown state refreshes the menu too
        QCOMPARE(m_view.menuCalls, 2);
        QCOMPARE(m_view.start, start);
    }
};

QTEST_GUILESS_MAIN(TestStatusLine)
#include "test_status_line.moc"
