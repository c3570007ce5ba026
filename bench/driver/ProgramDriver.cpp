// A user at the program, for the benchmarks that run the real executable. The benchmark starts a
// fresh slotcounter with this library preloaded (LD_PRELOAD) and hands it a script and a pipe; the
// library does nothing else in any other process. Once the program's main window is up, drawn and
// idle, it works the program as a user does, through Qt's public interface only: it picks menu
// entries by their texts, clicks buttons and grid rows, types a name into the file dialog and
// accepts it, and answers the notices that follow. Each timed step runs from the click (or the
// accept) to the end of the paint that shows its result, and goes down the pipe as a line:
//
//   platform <name>                       the Qt platform the program runs on
//   first_paint <monotonic ns> <cpu ms>   the end of the main window's first paint, and the
//                                         process's processor time by then
//   step <name> <wall ms> <ui cpu ms>     a timed step: wall clock, and the processor time of the
//                                         user-interface thread over it
//   error <text>                          the script stopped here
//   done                                  every step ran
//
// Script lines (PC_BENCH_SCRIPT, one a line, words apart by tabs):
//   open-editor             ツール > レイアウト設定 > レイアウトエディタを開く; result: the editor drawn
//   load-layout <file>      the editor's ファイル > レイアウトファイルの読み込み, <file> typed into the
//                           dialog; result: the main window drawn after the load splash goes
//   load-layout-pictures <file>  as load-layout, then every picture the layout names read and the
//                           main window drawn with them; results: the load (load-layout), the
//                           pictures shown (pictures-shown, from the same click), the longest the
//                           event loop went unanswered from the click to then (answer), the
//                           pictures the load refused (refused, a count) and what the pictures
//                           handed out hold then (held, MiB; -1 from a build that does not tell)
//   pick-window-picture <file>  on the editor's first page (メイン表示フォームの設定, on show when it
//                           opens), the window background's 参照 clicked and <file> typed into the
//                           dialog; results: the picture read and the main window drawn (pick, from
//                           the accept), and whether the program refused it (pick-refused, 1 when its
//                           message dialog said so: its 確認 is clicked)
//   change-window-placement <n>  on the same page, the window background's placement box stepped
//                           with the arrow keys to its n-th entry; results: the picture read for it
//                           and the main window drawn (placement, from the first key)
//   save-layout <file>      the editor's ファイル > レイアウトファイルの保存; result: the editor's hint
//                           line drawn saying it was saved
//   load-play <model> <log> ファイル > データログファイルの管理, the model and the play-data file
//                           picked in the manager's grids, "決定"; result: the notice of the load
//                           and the main window drawn behind it (the notice is then answered)
//   repaint                 once the program idles, the main window's display (its QGraphicsView's
//                           viewport) drawn whole at once (repaint()), five times, 50 ms apart (the
//                           window defers a repaint within a frame of the last); result: the median
//                           of the five (repaint), each from the call to its return, the window
//                           handed to the window system
// A paint's end is when the program goes back to its event loop after drawing and handing the
// window to the window system. With PC_BENCH_TRACE set, the driver writes what it sees to the
// standard error (windows shown and painted, the steps taken), in milliseconds from the click
// timed last.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

qint64 NowNs(clockid_t clock = CLOCK_MONOTONIC) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
double Ms(qint64 ns) { return double(ns) / 1e6; }

// How long the event loop must keep its ticks on time before the next step, and what counts as
// late: a step starts on a program that idles, as a user's next click does.
constexpr int kTickMs = 10;
constexpr qint64 kLateNs = 25'000'000;
constexpr qint64 kQuietNs = 400'000'000;
// On a machine busy with other work the loop may never look quiet: the step goes ahead then.
constexpr qint64 kQuietWaitNs = 5'000'000'000;
// No step waits longer than this for its result (a full play loads in a few seconds; the 36
// progressive 4:4:4 pictures of 8192 x 8192 decode one at a time, some 100 s on a busy machine).
constexpr qint64 kStageTimeoutNs = 300'000'000'000;

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// One completed paint of a top-level window.
struct TPaint {
    qint64 begin = 0;
    qint64 end = 0;
};

class TProgramDriver : public QObject {
public:
    TProgramDriver(int reportFd, const QStringList& script, bool trace)
        : m_fd(reportFd), m_script(script), m_trace(trace) {
        qApp->installEventFilter(this);
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(kTickMs);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] { OnTick(); });
        m_tick.start();
        m_lastTick = NowNs();
        BuildStages();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == m_display)
                ++m_displayPaints;
            if (watched->isWidgetType())
                NotePaint(static_cast<QWidget*>(watched));
            break;
        case QEvent::Show:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
                m_shownAt.insert(watched, NowNs());
                Trace(QStringLiteral("shown ") + Name(watched));
            }
            break;
        case QEvent::Hide:
            if (watched->objectName() == QLatin1String("Layout_LoadLayoutSplash")) {
                m_splashHiddenAt = NowNs();
                Trace(QStringLiteral("load splash hidden"));
                // The load draws the window once more in an event loop of its own just before;
                // what the splash uncovers is drawn after it and counts as a paint of its own.
                if (auto* w = static_cast<QWidget*>(watched)->window(); m_painting.contains(w))
                    PaintDone(w, w);
            }
            break;
        default: break;
        }
        return false;
    }

private:
    struct TStage {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
        // A modal dialog the stage expects; any other one stops the script.
        std::function<bool(QWidget*)> expectsModal;
    };

    // ---- paints ----------------------------------------------------------------------------

    void NotePaint(QWidget* widget) {
        QWidget* window = widget->window();
        if (!m_marker.isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().contains(m_marker))
                m_markerIn = window;
        if (m_painting.contains(window))
            return;
        // Every widget of the window is drawn within one event; what is posted now runs after it.
        m_painting.insert(window, NowNs());
        QMetaObject::invokeMethod(
            this, [this, w = QPointer<QWidget>(window), key = static_cast<QObject*>(window)] { PaintDone(key, w); },
            Qt::QueuedConnection);
    }

    void PaintDone(QObject* key, const QPointer<QWidget>& window) {
        if (!m_painting.contains(key))
            return; // ended early
        const TPaint paint{m_painting.take(key), NowNs()};
        if (!window)
            return;
        std::vector<TPaint>& list = m_paints[key];
        if (list.size() >= 8192)
            list.erase(list.begin(), list.begin() + 4096);
        list.push_back(paint);
        Trace(QStringLiteral("painted %1 from %2 ms").arg(Name(window)).arg(Ms(paint.begin - m_t0), 0, 'f', 1));
        if (m_markerIn == key && !m_markerPaint) {
            m_markerPaint = paint;
            m_markerIn = nullptr;
        }
        if (!m_firstPaintSent && window->objectName() == QLatin1String("TForm_Main")) {
            m_firstPaintSent = true;
            Report(QStringLiteral("platform %1").arg(QGuiApplication::platformName()));
            Report(
                QStringLiteral("first_paint %1 %2").arg(paint.end).arg(Ms(NowNs(CLOCK_PROCESS_CPUTIME_ID)), 0, 'f', 1));
        }
        Advance();
    }

    // The first paint of the window that began at or after the moment.
    std::optional<TPaint> PaintAfter(QWidget* window, qint64 since) const {
        if (!window)
            return std::nullopt;
        const auto it = m_paints.constFind(window);
        if (it == m_paints.cend())
            return std::nullopt;
        for (const TPaint& p : *it)
            if (p.begin >= since)
                return p;
        return std::nullopt;
    }

    // ---- the program's windows and controls --------------------------------------------------

    static QWidget* TopLevel(const QString& objectName) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == objectName)
                return w;
        return nullptr;
    }
    static QWidget* VisibleWindowTitled(const QString& title) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    }
    static QWidget* MainWindow() { return TopLevel(QStringLiteral("TForm_Main")); }
    static QWidget* Editor() { return TopLevel(QStringLiteral("Form_LayoutEditor")); }

    // A menu entry by the texts a user reads on the way to it, from the window's menu bar.
    static QAction* MenuEntry(QWidget* window, const QStringList& path) {
        auto* main = qobject_cast<QMainWindow*>(window);
        if (!main || path.isEmpty())
            return nullptr;
        QList<QAction*> actions = main->menuBar()->actions();
        for (int i = 0; i < path.size(); ++i) {
            QAction* found = nullptr;
            for (QAction* a : actions)
                if (a->isVisible() && Plain(a->text()) == path[i])
                    found = a;
            if (!found)
                return nullptr;
            if (i == path.size() - 1)
                return found;
            if (!found->menu())
                return nullptr;
            actions = found->menu()->actions();
        }
        return nullptr;
    }

    template <typename T> static T* VisibleChild(QWidget* in, const std::function<bool(T*)>& match) {
        if (!in)
            return nullptr;
        for (T* child : in->findChildren<T*>())
            if (child->isVisible() && match(child))
                return child;
        return nullptr;
    }
    static QAbstractButton* Button(QWidget* in, const QString& text) {
        return VisibleChild<QAbstractButton>(in, [&](QAbstractButton* b) { return Plain(b->text()) == text; });
    }

    // A grid's row whose first column reads the text, in a visible grid of the window.
    struct TGridRow {
        QTableView* grid = nullptr;
        QModelIndex index;
    };
    static TGridRow GridRow(QWidget* in, const QString& text) {
        TGridRow found;
        VisibleChild<QTableView>(in, [&](QTableView* grid) {
            const QAbstractItemModel* model = grid->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                if (index.data().toString() == text) {
                    found = {grid, index};
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    // A left click as the mouse gives it.
    static void ClickAt(QWidget* target, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    // What a user does runs from the event loop, never inside the driver's own tick: an action
    // that opens a modal dialog returns only when the dialog closes.
    void Later(std::function<void()> f) { QTimer::singleShot(0, this, std::move(f)); }

    // ---- the script --------------------------------------------------------------------------

    void Stage(const QString& what, std::function<bool()> ready, std::function<void()> act,
               std::function<bool(QWidget*)> expectsModal = {}) {
        m_stages.push_back({what, std::move(ready), std::move(act), std::move(expectsModal)});
    }
    // The program idles: its event loop kept its ticks on time for a while, no menu or dialog is
    // open.
    void Idle() {
        Stage(
            QStringLiteral("the program idles"),
            [this] {
                const qint64 now = NowNs();
                const bool quiet = (now - m_lastLate >= kQuietNs || now - m_stageStart >= kQuietWaitNs) &&
                                   now - m_stageStart >= kQuietNs;
                return quiet && !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
            },
            [] {});
    }
    void StartClock() {
        m_t0 = NowNs();
        m_cpu0 = NowNs(CLOCK_THREAD_CPUTIME_ID);
        m_longestGap = 0;
        m_picturesDoneAt = 0;
    }
    void ReportStep(const QString& name, qint64 end) {
        Report(QStringLiteral("step %1 %2 %3")
                   .arg(name)
                   .arg(Ms(end - m_t0), 0, 'f', 2)
                   .arg(Ms(NowNs(CLOCK_THREAD_CPUTIME_ID) - m_cpu0), 0, 'f', 2));
    }
    // A menu entry chosen; the clock starts at the click.
    void Choose(const std::function<QWidget*()>& window, const QStringList& path, bool timed) {
        Stage(
            QStringLiteral("the menu entry %1").arg(path.join(QStringLiteral(" > "))), [] { return true; },
            [this, window, path, timed] {
                QAction* entry = MenuEntry(window(), path);
                if (!entry || !entry->isEnabled())
                    return Fail(QStringLiteral("no menu entry %1 to click").arg(path.join(QStringLiteral(" > "))));
                Later([this, entry = QPointer<QAction>(entry), timed] {
                    if (timed)
                        StartClock();
                    if (entry)
                        entry->trigger();
                });
            });
    }
    // Qt's own file dialog comes up; the name is typed into its file-name box and the dialog is
    // accepted as its button is clicked. The clock starts at that click.
    void AnswerFileDialog(const QString& name) {
        auto dialog = std::make_shared<QPointer<QFileDialog>>();
        Stage(
            QStringLiteral("the file dialog"),
            [this, dialog] {
                *dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return *dialog && PaintAfter(*dialog, m_stageStart);
            },
            [this, dialog, name] {
                QFileDialog* d = *dialog;
                auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                QPushButton* accept =
                    buttons ? buttons->button(d->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                         : QDialogButtonBox::Open)
                            : nullptr;
                if (!edit || !edit->isVisible() || !accept)
                    return Fail(QStringLiteral("the file dialog is not Qt's own (a desktop's dialog? run with "
                                               "QT_QPA_PLATFORMTHEME=generic)"));
                edit->setFocus();
                edit->setText(name);
                // What an earlier step of the script saw (its load's splash going, its pictures
                // shown) must not pass for what this accept brings: the stage after this one is
                // looked at before the accept, which comes a moment later.
                m_splashHiddenAt = 0;
                m_picturesDoneAt = 0;
                Later([this, accept = QPointer<QPushButton>(accept)] {
                    StartClock();
                    if (accept)
                        accept->click();
                });
            },
            [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; });
    }

    void OpenEditor() {
        Idle();
        Choose(&MainWindow,
               {QStringLiteral("ツール"), QStringLiteral("レイアウト設定"), QStringLiteral("レイアウトエディタを開く")},
               true);
        Stage(
            QStringLiteral("the layout editor drawn"), [this] { return PaintAfter(Editor(), m_t0).has_value(); },
            [this] { ReportStep(QStringLiteral("open-editor"), PaintAfter(Editor(), m_t0)->end); });
    }

    void LoadLayout(const QString& file) {
        Idle();
        Choose(&Editor, {QStringLiteral("ファイル"), QStringLiteral("レイアウトファイルの読み込み")}, false);
        AnswerFileDialog(file);
        Stage(
            QStringLiteral("the main window drawn after the layout load"),
            [this] { return m_splashHiddenAt > m_t0 && PaintAfter(MainWindow(), m_splashHiddenAt); },
            [this] { ReportStep(QStringLiteral("load-layout"), PaintAfter(MainWindow(), m_splashHiddenAt)->end); },
            [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; });
    }

    // The program's picture queue (pictures/TPictureQueue), found by its name.
    static QObject* PictureQueue() { return qApp->findChild<QObject*>(QStringLiteral("PictureQueue")); }

    // Once `settled`, the main window drawn since: the last picture may land on an item out of
    // sight, which draws nothing, so the items' view is drawn once more all the same, whatever it
    // had to draw.
    bool DrawnOnceSettled(bool settled) {
        if (!settled)
            return false;
        if (m_picturesDoneAt == 0) {
            m_picturesDoneAt = NowNs();
            if (auto* view = MainWindow() ? MainWindow()->findChild<QGraphicsView*>() : nullptr)
                view->viewport()->update();
        }
        return PaintAfter(MainWindow(), m_picturesDoneAt).has_value();
    }

    void LoadLayoutPictures(const QString& file) {
        // Decodes an earlier load dropped may still run on the workers: the load measured starts
        // once they have ended (a build whose queue does not tell has no such decodes to wait for).
        Stage(
            QStringLiteral("the picture workers idle"),
            [] {
                QObject* queue = PictureQueue();
                return !queue || queue->property("runningWork").toInt() == 0;
            },
            [] {});
        LoadLayout(file);
        Stage(
            QStringLiteral("every picture of the layout shown"),
            [this] {
                // A program without a picture queue (an earlier build) read them in the load.
                QObject* queue = PictureQueue();
                return DrawnOnceSettled(!queue || queue->property("pendingPictures").toInt() == 0);
            },
            [this] {
                ReportStep(QStringLiteral("pictures-shown"), PaintAfter(MainWindow(), m_picturesDoneAt)->end);
                Report(QStringLiteral("step answer %1 0").arg(Ms(m_longestGap), 0, 'f', 2));
                QObject* queue = PictureQueue();
                Report(
                    QStringLiteral("step refused %1 0").arg(queue ? queue->property("lastLoadRefused").toInt() : -1));
                const QVariant held = queue ? queue->property("picturesHeld") : QVariant();
                Report(QStringLiteral("step held %1 0").arg(held.isValid() ? held.toDouble() / (1 << 20) : -1.0, 0, 'f', 1));
            });
    }

    // A control of the editor's pages by its name, as a user finds it on the page on show.
    template <typename T> static T* EditorControl(const QString& name) {
        return VisibleChild<T>(Editor(), [&](T* w) { return w->objectName() == name; });
    }
    static bool PicturesSettled() {
        QObject* queue = PictureQueue();
        return !queue ||
               (queue->property("pendingPictures").toInt() == 0 && queue->property("runningWork").toInt() == 0);
    }
    static bool IsMessageDialog(QWidget* w) { return w->objectName() == QLatin1String("Dialog_MyDialog"); }

    void PickWindowPicture(const QString& file) {
        const QString reference = QStringLiteral("Button_ClientArea_BG_ImageFile_Reference");
        Idle();
        Stage(
            QStringLiteral("the window background's 参照"),
            [reference] { return EditorControl<QAbstractButton>(reference) != nullptr; },
            [this, reference] {
                // The pick is asked for once the dialog has gone: it is answered when the count of
                // answers has grown (a build that does not count: once it was seen pending).
                QObject* queue = PictureQueue();
                const QVariant answered = queue ? queue->property("answeredAsks") : QVariant();
                m_answeredBefore = answered.isValid() ? answered.toInt() : -1;
                m_sawPending = false;
                Later([b = QPointer<QAbstractButton>(EditorControl<QAbstractButton>(reference))] {
                    if (b)
                        b->click();
                });
            });
        AnswerFileDialog(file);
        // Read and shown, or refused with the message dialog.
        auto refused = std::make_shared<bool>(false);
        Stage(
            QStringLiteral("the picked picture read or refused"),
            [this, refused] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && IsMessageDialog(modal))
                    return *refused = PaintAfter(modal, m_t0).has_value();
                QObject* queue = PictureQueue();
                if (!queue)
                    return DrawnOnceSettled(true);
                m_sawPending = m_sawPending || queue->property("pendingPictures").toInt() > 0;
                const bool answered = m_answeredBefore >= 0
                                          ? queue->property("answeredAsks").toInt() > m_answeredBefore
                                          : m_sawPending;
                return DrawnOnceSettled(answered && PicturesSettled());
            },
            [this, refused] {
                QWidget* modal = QApplication::activeModalWidget();
                ReportStep(QStringLiteral("pick"),
                           *refused ? PaintAfter(modal, m_t0)->end : PaintAfter(MainWindow(), m_picturesDoneAt)->end);
                Report(QStringLiteral("step pick-refused %1 0").arg(*refused ? 1 : 0));
                if (*refused)
                    Later([b = QPointer<QAbstractButton>(Button(modal, QStringLiteral("確認")))] {
                        if (b)
                            b->click();
                    });
            },
            [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr || IsMessageDialog(w); });
        Stage(
            QStringLiteral("the message dialog closed"), [] { return !QApplication::activeModalWidget(); }, [] {},
            IsMessageDialog);
    }

    void ChangeWindowPlacement(int placement) {
        const QString boxName = QStringLiteral("PopupBox_ClientArea_BG_ImageFile_ViewType");
        Idle();
        Stage(
            QStringLiteral("the window background's placement box"),
            [boxName] { return EditorControl<QComboBox>(boxName) != nullptr; },
            [this, boxName, placement] {
                QComboBox* box = EditorControl<QComboBox>(boxName);
                if (placement < 0 || placement >= box->count())
                    return Fail(QStringLiteral("no placement %1 in the box").arg(placement));
                Later([this, box = QPointer<QComboBox>(box), placement] {
                    StartClock();
                    while (box && box->currentIndex() != placement) {
                        box->setFocus();
                        QKeyEvent press(QEvent::KeyPress, box->currentIndex() < placement ? Qt::Key_Down : Qt::Key_Up,
                                        Qt::NoModifier);
                        QCoreApplication::sendEvent(box, &press);
                    }
                });
            });
        Stage(
            QStringLiteral("the picture for the new placement shown"),
            [this] {
                return DrawnOnceSettled(PicturesSettled());
            },
            [this] { ReportStep(QStringLiteral("placement"), PaintAfter(MainWindow(), m_picturesDoneAt)->end); });
    }

    void SaveLayout(const QString& file) {
        Idle();
        Choose(&Editor, {QStringLiteral("ファイル"), QStringLiteral("レイアウトファイルの保存")}, false);
        Stage(
            QStringLiteral("the hint line watched"), [] { return true; },
            [this] {
                m_marker = QStringLiteral("レイアウトファイル保存");
                m_markerPaint.reset();
            });
        AnswerFileDialog(file);
        Stage(
            QStringLiteral("the editor's hint line drawn after the save"),
            [this] { return m_markerPaint && m_markerPaint->begin >= m_t0; },
            [this] {
                m_marker.clear();
                ReportStep(QStringLiteral("save-layout"), m_markerPaint->end);
            },
            [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; });
    }

    void LoadPlay(const QString& model, const QString& log) {
        const QString managerTitle = QStringLiteral("データログファイルの管理");
        const QString noticeTitle = QStringLiteral("データログファイル読み込み成功");
        auto manager = [managerTitle] { return VisibleWindowTitled(managerTitle); };
        Idle();
        Choose(&MainWindow, {QStringLiteral("ファイル"), managerTitle}, false);
        auto clickButton = [this, manager](const QString& text, bool timed) {
            Stage(
                QStringLiteral("the button %1").arg(text),
                [this, manager, text] {
                    QAbstractButton* b = Button(manager(), text);
                    return b && b->isEnabled() && PaintAfter(manager(), m_stageStart);
                },
                [this, manager, text, timed] {
                    Later([this, b = QPointer<QAbstractButton>(Button(manager(), text)), timed] {
                        if (timed)
                            StartClock();
                        if (b)
                            b->click();
                    });
                });
        };
        auto pickRow = [this, manager](const QString& file) {
            const QString shown = QFileInfo(file).completeBaseName();
            Stage(
                QStringLiteral("the grid row %1").arg(shown),
                [this, manager, shown] {
                    return GridRow(manager(), shown).grid && PaintAfter(manager(), m_stageStart);
                },
                [manager, shown] {
                    const TGridRow row = GridRow(manager(), shown);
                    row.grid->scrollTo(row.index);
                    ClickAt(row.grid->viewport(), row.grid->visualRect(row.index).center());
                });
        };
        clickButton(QStringLiteral("機種定義とデータログを選択しプレイ再開する"), false);
        pickRow(model);
        clickButton(QStringLiteral("次へ"), false);
        pickRow(log);
        clickButton(QStringLiteral("次へ"), false);
        // Capture stays off, as a user loading a play to look at it leaves it.
        Stage(
            QStringLiteral("the capture switch"), [] { return true; },
            [manager] {
                if (QAbstractButton* s = Button(manager(), QStringLiteral("データ取得も同時に開始する"));
                    s && s->isChecked())
                    s->click();
            });
        clickButton(QStringLiteral("決定"), true);
        auto notice = [noticeTitle] {
            QWidget* w = QApplication::activeModalWidget();
            return w && w->windowTitle() == noticeTitle ? w : nullptr;
        };
        // The play is shown when its notice is up and the main window has been drawn since.
        auto shown = [this, notice]() -> std::optional<qint64> {
            QWidget* n = notice();
            const auto noticePaint = PaintAfter(n, m_t0);
            const auto mainPaint = n ? PaintAfter(MainWindow(), m_shownAt.value(n, m_t0)) : std::nullopt;
            if (!noticePaint || !mainPaint)
                return std::nullopt;
            return std::max(noticePaint->end, mainPaint->end);
        };
        Stage(
            QStringLiteral("the load's notice and the main window drawn"), [shown] { return shown().has_value(); },
            [this, shown, notice] {
                ReportStep(QStringLiteral("load-play"), *shown());
                Later([b = QPointer<QAbstractButton>(Button(notice(), QStringLiteral("確認")))] {
                    if (b)
                        b->click();
                });
            },
            [noticeTitle](QWidget* w) { return w->windowTitle() == noticeTitle; });
        Stage(
            QStringLiteral("the manager closed"),
            [manager] { return !manager() && !QApplication::activeModalWidget(); }, [] {},
            [noticeTitle](QWidget* w) { return w->windowTitle() == noticeTitle; });
    }

    // The main window's display area: the view that shows the layout's items.
    static QGraphicsView* MainDisplay() { return MainWindow() ? MainWindow()->findChild<QGraphicsView*>() : nullptr; }

    void Repaint() {
        constexpr int kRepaints = 5;
        // The main window defers a repaint asked for within a frame of the last one: the paints
        // are this far apart.
        constexpr qint64 kApartNs = 50'000'000;
        Idle();
        Stage(
            QStringLiteral("the main window's display"), [] { return MainDisplay() != nullptr; },
            [this] {
                m_repaintWall.clear();
                m_repaintCpu.clear();
                m_repaintedAt = 0;
            });
        for (int i = 0; i < kRepaints; ++i)
            Stage(
                QStringLiteral("the display drawn again"), [this] { return NowNs() - m_repaintedAt >= kApartNs; },
                [this] {
                    // Drawn here, from the driver's own tick: a repaint opens no dialog.
                    QGraphicsView* view = MainDisplay();
                    if (!view)
                        return Fail(QStringLiteral("the main window's display has gone"));
                    const int paintsBefore = m_displayPaints;
                    m_display = view->viewport();
                    const qint64 start = NowNs(), startCpu = NowNs(CLOCK_THREAD_CPUTIME_ID);
                    view->viewport()->repaint();
                    m_repaintWall.push_back(NowNs() - start);
                    m_repaintCpu.push_back(NowNs(CLOCK_THREAD_CPUTIME_ID) - startCpu);
                    m_repaintedAt = NowNs();
                    if (m_displayPaints == paintsBefore)
                        return Fail(QStringLiteral("the main window's display was not drawn on repaint()"));
                });
        Stage(
            QStringLiteral("the repaints timed"), [] { return true; },
            [this] {
                std::sort(m_repaintWall.begin(), m_repaintWall.end());
                std::sort(m_repaintCpu.begin(), m_repaintCpu.end());
                Report(QStringLiteral("step repaint %1 %2")
                           .arg(Ms(m_repaintWall[m_repaintWall.size() / 2]), 0, 'f', 2)
                           .arg(Ms(m_repaintCpu[m_repaintCpu.size() / 2]), 0, 'f', 2));
            });
    }

    void BuildStages() {
        Stage(
            QStringLiteral("the main window drawn"), [this] { return m_firstPaintSent; }, [] {});
        for (const QString& line : m_script) {
            const QStringList words = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            const QString verb = words[0];
            if (verb == QLatin1String("open-editor") && words.size() == 1)
                OpenEditor();
            else if (verb == QLatin1String("load-layout") && words.size() == 2)
                LoadLayout(words[1]);
            else if (verb == QLatin1String("load-layout-pictures") && words.size() == 2)
                LoadLayoutPictures(words[1]);
            else if (verb == QLatin1String("pick-window-picture") && words.size() == 2)
                PickWindowPicture(words[1]);
            else if (verb == QLatin1String("change-window-placement") && words.size() == 2)
                ChangeWindowPlacement(words[1].toInt());
            else if (verb == QLatin1String("save-layout") && words.size() == 2)
                SaveLayout(words[1]);
            else if (verb == QLatin1String("load-play") && words.size() == 3)
                LoadPlay(words[1], words[2]);
            else if (verb == QLatin1String("repaint") && words.size() == 1)
                Repaint();
            else {
                m_stages.clear();
                Stage(
                    QStringLiteral("the script"), [] { return true; },
                    [this, line] { Fail(QStringLiteral("the script line \"%1\" is not understood").arg(line)); });
                return;
            }
        }
        Stage(
            QStringLiteral("the end"), [] { return true; }, [this] { Report(QStringLiteral("done")); });
    }

    // ---- running -----------------------------------------------------------------------------

    // The driver's timer: a tick that comes late means the event loop was busy.
    void OnTick() {
        const qint64 now = NowNs();
        if (now - m_lastTick > kTickMs * 1'000'000 + kLateNs)
            m_lastLate = now;
        // From the click timed last: the longest the event loop took to come back to its ticks.
        if (m_t0 > 0) {
            const qint64 gap = now - std::max(m_lastTick, m_t0);
            m_longestGap = std::max(m_longestGap, gap);
            if (gap > 50'000'000)
                Trace(QStringLiteral("the event loop came back after %1 ms").arg(Ms(gap), 0, 'f', 1));
        }
        m_lastTick = now;
        Advance();
    }

    // The next stage runs once it is ready.
    void Advance() {
        const qint64 now = NowNs();
        if (m_next >= m_stages.size()) {
            // The script is over: the program idles as it would without the driver.
            m_tick.stop();
            return;
        }
        if (m_running)
            return;
        m_running = true;
        if (m_stageStart == 0)
            m_stageStart = now;
        const TStage& stage = m_stages[m_next];
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !(stage.expectsModal && stage.expectsModal(modal)) && PaintAfter(modal, 0)) {
            QStringList texts;
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            Fail(QStringLiteral("waiting for %1, the dialog \"%2\" came up: %3")
                     .arg(stage.what, modal->windowTitle(), texts.join(QLatin1Char(' '))));
        } else if (stage.ready()) {
            Trace(QStringLiteral("ready: ") + stage.what);
            ++m_next;
            stage.act();
            m_stageStart = NowNs();
        } else if (now - m_stageStart > kStageTimeoutNs) {
            Fail(QStringLiteral("gave up waiting for %1").arg(stage.what));
        }
        m_running = false;
    }

    static QString Name(QObject* o) {
        const auto* w = qobject_cast<QWidget*>(o);
        return o->objectName() + QLatin1Char('/') + (w ? w->windowTitle() : QString());
    }
    // With PC_BENCH_TRACE set, what the driver sees goes to the standard error, in milliseconds
    // from the start of the step timed last.
    void Trace(const QString& what) const {
        if (m_trace)
            qInfo("driver %.1f ms: %s", Ms(NowNs() - m_t0), qPrintable(what));
    }

    void Fail(const QString& why) {
        Report(QStringLiteral("error ") + QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        m_next = m_stages.size();
    }

    void Report(const QString& line) {
        const QByteArray bytes = line.toUtf8() + '\n';
        qsizetype at = 0;
        while (at < bytes.size()) {
            const ssize_t n = write(m_fd, bytes.constData() + at, size_t(bytes.size() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            at += n;
        }
    }

    int m_fd;
    QStringList m_script;
    bool m_trace;
    QTimer m_tick;
    std::vector<TStage> m_stages;
    std::size_t m_next = 0;
    bool m_running = false;
    qint64 m_stageStart = 0;
    qint64 m_lastTick = 0;
    qint64 m_lastLate = 0;
    qint64 m_t0 = 0;
    qint64 m_cpu0 = 0;
    bool m_firstPaintSent = false;
    QHash<QObject*, qint64> m_painting;
    QHash<QObject*, std::vector<TPaint>> m_paints;
    QHash<QObject*, qint64> m_shownAt;
    qint64 m_splashHiddenAt = 0;
    qint64 m_picturesDoneAt = 0;
    qint64 m_longestGap = 0;
    // For a pick: the queue's answers before it (-1: a build that does not count them), and
    // whether it was seen pending.
    int m_answeredBefore = -1;
    bool m_sawPending = false;
    // For repaint: the display's paints, and each repaint's times.
    QPointer<QWidget> m_display;
    int m_displayPaints = 0;
    qint64 m_repaintedAt = 0;
    std::vector<qint64> m_repaintWall, m_repaintCpu;
    QString m_marker;
    QObject* m_markerIn = nullptr;
    std::optional<TPaint> m_markerPaint;
};

// Runs as the program's QApplication is created. Only a process started by a benchmark, with a
// pipe to report to, is driven; the variables are taken out of the environment so that nothing
// the program starts inherits them.
void StartDriver() {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("PC_BENCH_REPORT_FD", &ok);
    const QString script = qEnvironmentVariable("PC_BENCH_SCRIPT");
    const bool trace = qEnvironmentVariableIsSet("PC_BENCH_TRACE");
    unsetenv("LD_PRELOAD");
    unsetenv("PC_BENCH_REPORT_FD");
    unsetenv("PC_BENCH_SCRIPT");
    unsetenv("PC_BENCH_TRACE");
    if (!ok || fd <= STDERR_FILENO || fcntl(fd, F_SETFD, FD_CLOEXEC) == -1 || !qobject_cast<QApplication*>(qApp))
        return;
    new TProgramDriver(fd, script.split(QLatin1Char('\n'), Qt::SkipEmptyParts), trace);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
