// Every window of the running program stands where the user left it, start after start: its
// placement document keeps the same Top and Left through restarts, and the window comes back with
// its frame exactly there.
#include "capture/ui/TForm_PinMonitor.h"
#include "capture/ui/TForm_VirtualBalance.h"
#include "core/TSettingsDocument.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "extras/ui/TForm_SubCounter.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/ui/TForm_PlayMemo.h"
#include "tests/program/TProgramRig.h"

#include <QMap>
#include <QTest>

namespace {
// The windows that keep a placement document, with the document's name.
struct TPlacedWindow {
    // File name of the placement document, looked up under AppSetting/ in the application folder.
    QString document;
    // Owned by the program; invalid once that program is destroyed, which is why the list is
    // rebuilt from every new program.
    QWidget* window;
};

// The nine windows are taken from the given program, so the list must not outlive that program.
QList<TPlacedWindow> PlacedWindows(const TProgram& p) {
    return {
        {QStringLiteral("FormMain.Setting"), p.Form_Main},
        {QStringLiteral("FormGamesLog.Setting"), p.Form_GamesLog},
        {QStringLiteral("FormBonusLog.Setting"), p.Form_BonusLog},
        {QStringLiteral("FormPayoutCount.Setting"), p.Form_PayoutCount},
        {QStringLiteral("FormCoinChart.Setting"), p.Form_CoinChart},
        {QStringLiteral("FormPlayMemo.Setting"), p.Form_PlayMemo},
        {QStringLiteral("FormSubCounter.Setting"), p.Form_SubCounter},
        {QStringLiteral("FormVirtualBalance.Setting"), p.Form_VirtualBalance},
        {QStringLiteral("FormPinMonitor.Setting"), p.Form_PinMonitor},
    };
}

// Top and Left of each placement document, by document.
QMap<QString, QPoint> StoredPlacements(const QString& appPath, const QList<TPlacedWindow>& windows) {
    QMap<QString, QPoint> stored;
    for (const TPlacedWindow& w : windows) {
        TSettingsDocument doc;
        // A document that is missing or fails to load adds no entry, so the later map comparison
        // fails on the missing key instead of on a value.
        if (!doc.loadFromFile(appPath + QStringLiteral("AppSetting/") + w.document))
            continue;
        // Stored as QPoint(Left, Top); -1 stands in for a key the document lacks, so an absent key
        // cannot match a real position.
        stored.insert(w.document, QPoint(doc.readInteger(QStringLiteral("Form"), QStringLiteral("Left"), -1),
                                         doc.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), -1)));
    }
    return stored;
}

// A failed QVERIFY here returns from this helper only; the failure is still recorded against the
// running test.
void ShowAll(const QList<TPlacedWindow>& windows) {
    for (const TPlacedWindow& w : windows) {
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
    }
}
} // namespace

class TestProgramWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    // Each test runs with the shift key reported as up, and the override is removed afterwards.
    void init() { SetShiftKeyDownOverride(false); }
    void cleanup() { SetShiftKeyDownOverride(std::nullopt); }

    void everyWindowStaysWhereItWasThroughRestarts() {
        TProgramRig rig;
        TProgram& first = rig.create();
        CloseSplash();
        QList<TPlacedWindow> windows = PlacedWindows(first);
        ShowAll(windows);
        // The user puts each window somewhere of its own.
        QMap<QString, QRect> frames;
        QMap<QString, QPoint> clients;
        for (int i = 0; i < windows.size(); ++i) {
            // Each window gets a corner of its own: window 0 at (40, 60), window 8 at (336, 244).
            windows[i].window->move(40 + 37 * i, 60 + 23 * i);
            // Moves take effect through the window system, so the position is polled until the
            // frame gets there.
            QTRY_COMPARE(windows[i].window->frameGeometry().topLeft(), QPoint(40 + 37 * i, 60 + 23 * i));
            // Both corners are kept: the frame's to check what the user sees, and the client
            // area's to compare with what the documents store.
            frames.insert(windows[i].document, windows[i].window->frameGeometry());
            clients.insert(windows[i].document, windows[i].window->geometry().topLeft());
        }
        // Destroying the program is what writes the placement documents.
        rig.program.reset();
        // The documents hold the client area's corner.
        const QMap<QString, QPoint> placed = StoredPlacements(rig.app.path(), windows);
        QCOMPARE(placed, clients);

        // Three save-and-load cycles show the stored position does not drift by a frame's width on
        // each restart.
        for (int restart = 1; restart <= 3; ++restart) {
            TProgram& again = rig.create();
            CloseSplash();
            // The new program has new windows, so the list is rebuilt from it.
            windows = PlacedWindows(again);
            ShowAll(windows);
            for (const TPlacedWindow& w : windows) {
                QTRY_COMPARE(w.window->geometry().topLeft(), clients.value(w.document));
                QCOMPARE(w.window->frameGeometry().topLeft(), frames.value(w.document).topLeft());
            }
            rig.program.reset();
            // After each shutdown the documents must still hold the very first positions.
            QCOMPARE(StoredPlacements(rig.app.path(), windows), placed);
        }
    }
};

QTEST_MAIN(TestProgramWindowPlacement)
#include "test_program_window_placement.moc"
