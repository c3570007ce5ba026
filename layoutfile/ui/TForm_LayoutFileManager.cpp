#include "layoutfile/ui/TForm_LayoutFileManager.h"

#include "core/AppStatusLine.h"
#include "core/TSettingsDocument.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layoutfile/LayoutPictureReport.h"
#include "layoutfile/TLayoutDocumentIO.h"
#include "layoutfile/ui/TLayoutEditorPages.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <sys/stat.h>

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
    const TFlagScope busy(m_busy);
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
    // Start-up's own loads come while its splash is up.
    m_loadAskedByUser = m_form->isVisible() && !SplashExists();
    connect(&pictures, &TPictureQueue::LoadAnswered, this, &TForm_LayoutFileManager::ReportLoadPictures,
            Qt::UniqueConnection);
    pictures.BeginLoad(m_pictureBudget);
    LayoutDocumentIO::Read(doc, *m_pages, [this] { StepLoadLayoutSplash(); });
    pictures.EndLoad();
    return {};
}

void TForm_LayoutFileManager::ReportLoadPictures() {
    const QList<TPictureQueue::TLoadProblem> problems = TPictureQueue::Instance().LastLoadProblems();
    if (problems.isEmpty())
        return;
    const QStringList lines = LayoutPictureReportLines(problems);
    const QString summary = LayoutPictureReportSummary(problems);
    // The first file ends up newest: the status line shows it, its hint lists them in order.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        AddAppStatusMessage(*line);
    const QString list = lines.join(QStringLiteral("\r\n"));
    if (m_editor->isVisible()) {
        m_editor->ShowActionHint(summary, list);
        return;
    }
    if (!m_loadAskedByUser || !m_form->Layout_AppStatus->isHidden())
        return;
    // Out of the queue's answer: the dialog waits for the user.
    QTimer::singleShot(0, this, [summary, list] {
        ShowMsgDialog(2, QStringLiteral("レイアウトファイルの読み込み"), summary + QStringLiteral("。\r\n") + list);
    });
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
