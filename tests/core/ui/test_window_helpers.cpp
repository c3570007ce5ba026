/*
 * Exercises the window placement, startup splash, close progress, tab, grid and file-dialog
 * helpers against the primary screen and small fakes. The fakes record the calls the helpers make,
 * and a shared counter of live splashes shows when the helpers create or destroy one. The helpers
 * keep global state: a Shift override, the splash and its factory, the close notice and the dialog
 * answer hook. cleanup() resets these after each test slot, so one test's settings do not carry
 * into the next. The centre-all list is not among them, so its test empties the list itself.
 */
#include "core/TVirtualGridModel.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/IProgramCloseNotice.h"
#include "core/ui/IStartupSplash.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/WidgetHelpers.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {
QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }

// alive is the number of splashes constructed minus those destroyed, shared by all instances.
// shown keeps every progress count passed in, in order, and shows counts showSplash calls.
struct FakeSplash : IStartupSplash {
    static inline int alive = 0;
    QList<int> shown;
    int shows = 0;
    FakeSplash() { ++alive; }
    ~FakeSplash() override { --alive; }
    void showSplash() override { ++shows; }
    void setStartupProgress(int count) override { shown << count; }
};

struct FakeNotice : IProgramCloseNotice {
    int steps = 0;
    void stepProgramCloseProgress() override { ++steps; }
};

// The row count comes from TVirtualGridModel and is set through SetGridRowCount below. Each
// display cell shows its row number squared, for example 9 on row 3.
class SquaresModel : public TVirtualGridModel {
public:
    using TVirtualGridModel::TVirtualGridModel;
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(index.row() * index.row()) : QVariant();
    }
};
} // namespace

class TestWindowHelpers : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after each test function.
    void cleanup() {
        SetShiftKeyDownOverride(std::nullopt);
        CloseSplash();
        SetSplashFactory(nullptr);
        SetProgramCloseNotice(nullptr);
        // Clears the hook so answers set by one test are not used by another.
        TFileDialogs::answerHook().reset();
    }

    void centerOnScreen_data() {
        QTest::addColumn<QSize>("size");
        // A centred position depends on the screen size, which is only known at run time, so
        // (-1,-1) marks it and is replaced in the test.
        QTest::addColumn<QPoint>("expected"); // relative to the screen; (-1,-1): centred
        QTest::newRow("fits") << QSize(300, 200) << QPoint(-1, -1);
        QTest::newRow("larger than the screen") << screenRect().size() * 2 << QPoint(0, 0);
        // Only the width overflows, so x is pinned to the screen's left edge while y is still
        // centred. On a 1080-pixel-high screen that gives (1080 - 100) / 2 = 490.
        QTest::newRow("wider only") << QSize(screenRect().width() + 50, 100)
                                    << QPoint(0, (screenRect().height() - 100) / 2);
    }
    void centerOnScreen() {
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QWidget w;
        w.resize(size);
        CenterFormOnScreen(&w);
        const QRect s = screenRect();
        if (expected == QPoint(-1, -1))
            expected = QPoint((s.width() - size.width()) / 2, (s.height() - size.height()) / 2);
        QCOMPARE(w.pos(), s.topLeft() + expected);
        // CalcCenteredFormPos must agree with the place CenterFormOnScreen chose.
        QCOMPARE(CalcCenteredFormPos(size.width(), size.height()), s.topLeft() + expected);
    }

    void keepOnDesktop_data() {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("expected"); // (-1,-1): centred
        QTest::newRow("inside stays") << false << QPoint(20, 30) << QPoint(20, 30);
        // (0,0) is replaced below by the top-left of the whole virtual desktop, where a window far
        // outside is expected to land.
        QTest::newRow("far off is pulled back") << false << QPoint(-5000, 90000) << QPoint(0, 0);
        // With Shift held, the window is centred on the primary screen even though it already lay
        // inside.
        QTest::newRow("Shift centres") << true << QPoint(20, 30) << QPoint(-1, -1);
    }
    void keepOnDesktop() {
        QFETCH(bool, shift);
        QFETCH(QPoint, start);
        QFETCH(QPoint, expected);
        // The override fixes what IsShiftKeyDown reports, as the next line checks, so
        // KeepFormOnDesktop sees the row's Shift state.
        SetShiftKeyDownOverride(shift);
        QCOMPARE(IsShiftKeyDown(), shift);
        QWidget w;
        w.resize(200, 100);
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        w.move(start);
        KeepFormOnDesktop(&w);
        if (expected == QPoint(-1, -1)) {
            const QRect s = screenRect();
            expected = s.topLeft() + QPoint((s.width() - 200) / 2, (s.height() - 100) / 2);
        } else if (expected == QPoint(0, 0)) {
            expected = desktop.topLeft();
        }
        QCOMPARE(w.pos(), expected);
    }

    void normalBounds() {
        QWidget w;
        w.setGeometry(40, 50, 320, 240);
        w.show();
        // The client area, as it was placed.
        TFormNormalBounds b = GetFormNormalBounds(&w);
        QCOMPARE(QRect(b.Left, b.Top, b.Width, b.Height), QRect(40, 50, 320, 240));
        QCOMPARE(b.Right, b.Left + b.Width);
        QCOMPARE(b.Bottom, b.Top + b.Height);
        // Per the checks here, a normally shown window reports 1 and a maximised one 3.
        QCOMPARE(b.ShowCmd, 1);

        w.showMaximized();
        b = GetFormNormalBounds(&w);
        QCOMPARE(b.ShowCmd, 3);
        QCOMPARE(QSize(b.Width, b.Height), QSize(320, 240)); // the restored size, not the maximised one
    }

    void sizeConstraints() {
        QWidget w;
        // The maximum height of 0 becomes QWIDGETSIZE_MAX (no limit), while the width of 800 is
        // applied.
        SetFormSizeConstraints(&w, 200, 100, 800, 0);
        QCOMPARE(w.minimumSize(), QSize(200, 100));
        QCOMPARE(w.maximumSize(), QSize(800, QWIDGETSIZE_MAX));
    }

    void centerAllSkipsWindowsThatAreGone() {
        QWidget a, c;
        a.resize(100, 100);
        c.resize(50, 50);
        auto* b = new QWidget;
        SetCenterAllFormsList({&a, b, &c});
        // b is destroyed after being listed; CenterAllForms must pass over it and still centre a
        // and c.
        delete b;
        a.move(0, 0);
        c.move(0, 0);
        CenterAllForms();
        QCOMPARE(a.pos(), CalcCenteredFormPos(100, 100));
        QCOMPARE(c.pos(), CalcCenteredFormPos(50, 50));
        // Empties the list so it no longer refers to a and c after they go out of scope.
        SetCenterAllFormsList({});
    }

    void controlScreenPos() {
        QWidget window;
        window.setGeometry(100, 120, 300, 200);
        auto* inner = new QWidget(&window);
        inner->setGeometry(10, 20, 200, 100);
        auto* label = new QLabel(QStringLiteral("x"), inner);
        label->setGeometry(5, 6, 50, 18);
        window.show();
        // The label is at (5,6) inside inner, which is at (10,20) in the window, so its top-left
        // is (15,26) in window coordinates. Asking for the bottom adds the label's height of 18.
        const QPoint top = window.mapToGlobal(QPoint(15, 26));
        QCOMPARE(GetControlScreenPos(label, false), top);
        QCOMPARE(GetControlScreenPos(label, true), top + QPoint(0, 18));
    }

    void startupSteps() {
        FakeSplash* splash = nullptr;
        // The factory keeps a pointer to the splash it creates, so the test can check whether a
        // later ShowSplash builds a new one.
        SetSplashFactory([&] {
            auto s = std::make_unique<FakeSplash>();
            splash = s.get();
            return s;
        });
        ShowSplash();
        QVERIFY(SplashExists());
        StepStartupProgress();
        StepStartupProgress();
        QCOMPARE(StartupProgressCount(), 2);
        // The main window's creation shows it again: same splash, count from 0.
        FakeSplash* first = splash;
        // The second ShowSplash reuses the existing splash (same pointer, one alive), shows it
        // again and restarts the count. That is why shown reads 0,1,2 and then 0,1.
        ShowSplash();
        QCOMPARE(splash, first);
        QCOMPARE(FakeSplash::alive, 1);
        StepStartupProgress();
        QCOMPARE(splash->shown, (QList<int>{0, 1, 2, 0, 1}));
        QCOMPARE(splash->shows, 2);

        CloseSplash();
        QVERIFY(!SplashExists());
        QCOMPARE(FakeSplash::alive, 0);
        StepStartupProgress(); // nothing left to step
        // With no splash, a step does not count: the count stays at the 1 reached before closing.
        QCOMPARE(StartupProgressCount(), 1);
        CloseSplash(); // twice is harmless
    }

    void stepsWithoutSplashOrNotice() {
        // Without a factory, ShowSplash makes nothing. Steps then neither count nor fail, and the
        // close step without a notice does nothing.
        ShowSplash(); // no factory: no splash
        QVERIFY(!SplashExists());
        StepStartupProgress();
        QCOMPARE(StartupProgressCount(), 0);
        StepProgramCloseProgress();
    }

    void shutdownSteps() {
        FakeNotice notice;
        SetProgramCloseNotice(&notice);
        StepProgramCloseProgress();
        StepProgramCloseProgress();
        QCOMPARE(notice.steps, 2);
        SetProgramCloseNotice(nullptr);
        // Once the notice is cleared, steps no longer reach it.
        StepProgramCloseProgress();
        QCOMPARE(notice.steps, 2);
    }

    void onlyActiveTab() {
        QTabWidget tabs;
        for (const char* n : {"一般", "起動時", "バックアップ"})
            tabs.addTab(new QWidget, QString::fromUtf8(n));
        tabs.setCurrentIndex(1);
        // Hides every tab except the current one; the second call shows that a tab hidden before
        // reappears when it becomes current.
        ShowOnlyActiveTab(&tabs);
        QCOMPARE((QList<bool>{tabs.isTabVisible(0), tabs.isTabVisible(1), tabs.isTabVisible(2)}),
                 (QList<bool>{false, true, false}));
        tabs.setCurrentIndex(2);
        ShowOnlyActiveTab(&tabs);
        QCOMPARE((QList<bool>{tabs.isTabVisible(0), tabs.isTabVisible(1), tabs.isTabVisible(2)}),
                 (QList<bool>{false, false, true}));
        QTabWidget empty;
        // An empty tab widget and a null pointer must both be accepted.
        ShowOnlyActiveTab(&empty);
        ShowOnlyActiveTab(nullptr);
    }

    void gridRowCount_data() {
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("grow") << QList<int>{5};
        QTest::newRow("grow then shrink") << QList<int>{5, 2};
        QTest::newRow("to nothing") << QList<int>{3, 0};
        // A negative count is taken as zero, matching the std::max checks below.
        QTest::newRow("negative counts as none") << QList<int>{4, -1};
        QTest::newRow("a million rows") << QList<int>{1000000, 999999};
    }
    void gridRowCount() {
        QFETCH(QList<int>, counts);
        SquaresModel model;
        QTableView view;
        view.setModel(&model);
        for (int count : counts) {
            SetGridRowCount(&view, count);
            QCOMPARE(model.rowCount(), std::max(0, count));
            // The view's vertical header must follow the model's new row count, including the drop
            // from a million rows.
            QCOMPARE(view.verticalHeader()->count(), std::max(0, count));
        }
        QTableWidget table(3, 2);
        // The string-grid variant is checked with the last count of each row, on a table that
        // starts with three rows.
        SetStringGridRowCount(&table, counts.last());
        QCOMPARE(table.rowCount(), std::max(0, counts.last()));
    }

    void fileDialogsAnswerFromTheHook() {
        auto& hook = TFileDialogs::answerHook();
        // Answers are used in the order they are set, one per dialog call, whatever the dialog's
        // kind.
        hook.setNextAnswer(QStringLiteral("/tmp/a.rwktmc"));
        hook.setNextAnswer(QString()); // cancelled
        hook.setNextAnswer(QStringLiteral("/tmp/GamesLog"));
        QCOMPARE(TFileDialogs::getOpenFileName(nullptr, QStringLiteral("機種定義ファイルを開く"), QStringLiteral("/m"),
                                               QStringLiteral("機種定義ファイル (*.rwktmc)")),
                 QStringLiteral("/tmp/a.rwktmc"));
        QCOMPARE(TFileDialogs::getSaveFileName(nullptr, QStringLiteral("保存"), QStringLiteral("/s"), QString()),
                 QString());
        QCOMPARE(TFileDialogs::getExistingDirectory(nullptr, QStringLiteral("フォルダ"), QStringLiteral("/f")),
                 QStringLiteral("/tmp/GamesLog"));
        // The hook records each dialog call in order, with its kind, filter and starting folder.
        const QList<TFileDialogRequest> asked = hook.takeRequests();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].kind, TFileDialogRequest::OpenFile);
        QCOMPARE(asked[0].filter, QStringLiteral("機種定義ファイル (*.rwktmc)"));
        QCOMPARE(asked[1].kind, TFileDialogRequest::SaveFile);
        QCOMPARE(asked[2].kind, TFileDialogRequest::Folder);
        QCOMPARE(asked[2].folder, QStringLiteral("/f"));
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "test_window_helpers.moc"
