#include "layoutfile/ui/TForm_LayoutFileManager.h"

#include "core/AppStatusLine.h"
#include "core/TSettingsDocument.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/StartupProgress.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/LayoutPictureNames.h"
#include "layoutfile/TLayoutDocumentIO.h"
#include "layoutfile/ui/TLayoutEditorPages.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {
const QString kDefaultLayoutResource = QStringLiteral(":/layout/AppDefaultLayout.RWKT_Layout");

// Sets a flag for the length of a scope, whatever path leaves it.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TFlagScope() { m_flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& m_flag;
};

TLayoutFileResult BusyResult() {
    return TLayoutFileResult::Failed(TLayoutFileResult::Busy,
                                     QStringLiteral("他のレイアウトファイルの読み込みまたは保存が実行中です"));
}

// A layout file comes from anywhere (shared layouts, a model's add-on): only a regular file of a
// sane size is read, so a pipe or a device named in a setting never blocks or floods the program.
TLayoutFileResult ReadLayoutFile(const QString& path, QByteArray* bytes) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0)
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotRead,
                                         QStringLiteral("ファイルが見つかりません : ") + path);
    if (!S_ISREG(st.st_mode))
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotRead,
                                         QStringLiteral("通常のファイルではありません : ") + path);
    if (st.st_size > TForm_LayoutFileManager::kLayoutFileSizeLimit)
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotRead,
                                         QStringLiteral("ファイルが大きすぎます（16MBまで） : ") + path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotRead,
                                         QStringLiteral("ファイルを開けません : ") + path);
    *bytes = file.read(TForm_LayoutFileManager::kLayoutFileSizeLimit + 1);
    if (bytes->size() > TForm_LayoutFileManager::kLayoutFileSizeLimit)
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotRead,
                                         QStringLiteral("ファイルが大きすぎます（16MBまで） : ") + path);
    return {};
}
} // namespace

TForm_LayoutFileManager::TForm_LayoutFileManager(TForm_Main* form, TForm_LayoutEditor* editor, QObject* parent)
    : QObject(parent), m_form(form), m_editor(editor), m_pages(std::make_unique<TLayoutEditorPages>(editor, form)) {
    setObjectName(QStringLiteral("Form_LayoutFileManager"));
    StepStartupProgress();
}

TForm_LayoutFileManager::~TForm_LayoutFileManager() { StepProgramCloseProgress(); }

TLayoutFileResult TForm_LayoutFileManager::LoadLayoutFromFile(const QString& layoutFile) {
    if (m_busy)
        return BusyResult();
    QByteArray bytes;
    if (TLayoutFileResult read = ReadLayoutFile(layoutFile, &bytes); !read)
        return read;
    m_form->Label_LoadLayoutSplash_Caption->setText(QStringLiteral("レイアウトファイル読み込み中"));
    return LoadLayoutFromStream(bytes);
}

TLayoutFileResult TForm_LayoutFileManager::LoadAppDefaultLayout() {
    if (m_busy)
        return BusyResult();
    m_form->Label_LoadLayoutSplash_Caption->setText(QStringLiteral("レイアウト初期化中"));
    QFile resource(kDefaultLayoutResource);
    if (!resource.open(QIODevice::ReadOnly))
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotRead,
                                         QStringLiteral("既定のレイアウトがプログラムにありません"));
    return LoadLayoutFromStream(resource.readAll());
}

TLayoutFileResult TForm_LayoutFileManager::LoadLayoutFromStream(const QByteArray& bytes) {
    if (m_busy)
        return BusyResult();
    // Parsed before anything is shown or frozen: a document that does not parse changes nothing.
    TSettingsDocument doc;
    QString why;
    if (!doc.loadFromBytes(bytes, &why))
        return TLayoutFileResult::Failed(TLayoutFileResult::NotALayout,
                                         QStringLiteral("レイアウトファイルとして読み込めません（") + why +
                                             QStringLiteral("）"));
    // What an older load still had to tell is of a layout no longer shown.
    ++m_loadGeneration;
    m_reportDue.clear();
    m_waitingDialog.clear();
    m_dialogWait.stop();
    m_pictureNames = LayoutDocumentIO::PictureNames(doc);
    m_editor->ForgetLayoutPictureReport();
    {
        const TFlagScope busy(m_busy);
        ReadIntoPages(doc);
    }
    // The caller writes the load's own line when this returns, before the event loop runs again.
    if (!m_reportDue.isEmpty())
        QTimer::singleShot(0, this, [this, generation = m_loadGeneration, problems = std::exchange(m_reportDue, {})] {
            if (generation == m_loadGeneration)
                TellLoadPictures(problems);
        });
    return {};
}

void TForm_LayoutFileManager::ReadIntoPages(const TSettingsDocument& doc) {
    m_version = LayoutDocumentIO::SettingVersion(doc);
    m_splashIndexCount = 0;

    // The splash covers the item area, which holds still until the load ends; the editor takes no
    // input meanwhile, as the main window's menu bar does not.
    QProgressBar* bar = m_form->ProgressBar_LoadLayoutSplash;
    bar->setMaximum(10);
    bar->setValue(0);
    m_form->Layout_LoadLayoutSplash->show();
    m_form->Layout_LoadLayoutSplash->raise();
    QGraphicsView* view = m_form->DisplayView();
    view->setUpdatesEnabled(false);
    // A hidden editor takes no input anyway, and switching its thousands of controls off and on
    // again is a good share of applying the default layout at start-up.
    const bool holdEditor = m_editor->isVisible() && m_editor->isEnabled();
    if (holdEditor)
        m_editor->setEnabled(false);
    struct TGiveBack {
        std::function<void()> f;
        ~TGiveBack() { f(); }
    } giveBack{[&] {
        if (holdEditor)
            m_editor->setEnabled(true);
        view->setUpdatesEnabled(true);
        view->viewport()->update();
        QCoreApplication::processEvents();
        m_form->Layout_LoadLayoutSplash->hide();
    }};

    // The load waits for no picture: the pages ask for them as they go (what an earlier load
    // still waited for no longer comes), and the workers read them once the load has given every
    // item its size, each file once, what the items keep within the budget.
    TPictureQueue& pictures = TPictureQueue::Instance();
    connect(&pictures, &TPictureQueue::LoadAnswered, this, &TForm_LayoutFileManager::LoadPicturesAnswered,
            Qt::UniqueConnection);
    pictures.BeginLoad(m_pictureBudget);
    LayoutDocumentIO::Read(doc, *m_pages, [this] { StepLoadLayoutSplash(); });
    pictures.EndLoad();
}

void TForm_LayoutFileManager::LoadPicturesAnswered() {
    const QList<TLayoutPictureProblem> problems = NamedProblems(TPictureQueue::Instance().LastLoadProblems());
    if (problems.isEmpty())
        return;
    if (m_busy) {
        m_reportDue = problems;
        return;
    }
    TellLoadPictures(problems);
}

QList<TLayoutPictureProblem>
TForm_LayoutFileManager::NamedProblems(const QList<TPictureQueue::TLoadProblem>& problems) const {
    QStringList resolved;
    resolved.reserve(m_pictureNames.size());
    for (const QString& name : m_pictureNames)
        resolved << ResolveLayoutPictureName(name);
    QList<std::pair<qsizetype, TLayoutPictureProblem>> ordered;
    for (const TPictureQueue::TLoadProblem& problem : problems) {
        // By the first key that names the file, spelt as that key holds it.
        const qsizetype at = resolved.indexOf(problem.path);
        const QString name = at < 0 ? StoreLayoutPictureName(problem.path) : m_pictureNames[at].trimmed();
        ordered.append(
            {at < 0 ? resolved.size() : at, {name, problem.status, problem.damaged, problem.reason, problem.broken}});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<TLayoutPictureProblem> named;
    for (const auto& [at, problem] : ordered)
        named.append(problem);
    return named;
}

void TForm_LayoutFileManager::TellLoadPictures(const QList<TLayoutPictureProblem>& problems) {
    // An editor minimised or behind nothing a user can see is as good as closed.
    const bool editorSeen = m_editor->isVisible() && !m_editor->isMinimized();
    const QStringList lines = LayoutPictureReportLines(problems);
    // The whole list stays in the editor's hint line until the next load; the message dialog
    // shows it at once where the editor cannot be seen.
    const QStringList history = LayoutPictureHistoryLines(
        problems, kReportHistoryRoom,
        editorSeen ? QStringLiteral("レイアウトエディタのステータスバー")
                   : QStringLiteral("メッセージ画面とレイアウトエディタのステータスバー"));
    // The first file ends up newest: the status line shows it, its hint lists them in order.
    for (auto line = history.crbegin(); line != history.crend(); ++line)
        AddAppStatusMessage(*line);
    const QString summary = LayoutPictureReportSummary(problems);
    const QString list = lines.join(QStringLiteral("\r\n"));
    m_editor->ShowLayoutPictureReport(summary, list);
    // The whole list where neither the status line nor its history can show it.
    if (editorSeen || (history == lines && !m_form->Layout_AppStatus->isHidden()))
        return;
    ShowReportDialog(summary + QStringLiteral("。\r\n") + list);
}

void TForm_LayoutFileManager::ShowReportDialog(const QString& text) {
    m_waitingDialog = text;
    if (!m_dialogWait.isActive()) {
        m_dialogWait.setInterval(100);
        connect(&m_dialogWait, &QTimer::timeout, this, &TForm_LayoutFileManager::ShowWaitingReportDialog,
                Qt::UniqueConnection);
        m_dialogWait.start();
    }
}

void TForm_LayoutFileManager::ShowWaitingReportDialog() {
    // A start-up load's report waits until the splash has gone and the main window is there, and
    // any report until the message the load is part of has been answered (a new play's 「機種定義
    // ファイル読み込み成功」, say): the dialog is one, and a report shown over that message would
    // take its place.
    if (m_waitingDialog.isEmpty() || !m_form->isVisible() || SplashExists() ||
        QApplication::activeModalWidget() || MsgDialog()->isVisible())
        return;
    m_dialogWait.stop();
    ShowMsgDialog(2, QStringLiteral("レイアウトファイルの読み込み"), std::exchange(m_waitingDialog, {}));
}

void TForm_LayoutFileManager::StepLoadLayoutSplash() {
    ++m_splashIndexCount;
    m_form->ProgressBar_LoadLayoutSplash->setValue(m_splashIndexCount);
    QCoreApplication::processEvents();
}

TLayoutFileResult TForm_LayoutFileManager::SaveLayout(const QString& layoutFile) {
    if (m_busy)
        return BusyResult();
    const TFlagScope busy(m_busy);
    const TSettingsDocument doc = LayoutDocumentIO::Write(*m_pages);
    QString why;
    if (!doc.saveToFile(layoutFile, &why))
        return TLayoutFileResult::Failed(TLayoutFileResult::CannotWrite, why);
    return {};
}
