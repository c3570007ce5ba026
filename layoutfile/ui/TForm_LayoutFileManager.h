#pragma once

#include "mainwindow/ui/ILayoutLinks.h"
#include "pictures/TPictureQueue.h"

#include "layouteditor/LayoutPictureReport.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class TForm_LayoutEditor;
class TForm_Main;
class TLayoutEditorPages;
class TSettingsDocument;

// The layout file's operations: loading a layout file or the built-in default layout into the
// layout editor's pages (whose change handlers apply every value to the main window's items),
// and saving the pages into a layout file. It has no window of its own; during a load the main
// window shows its load splash and its item area holds still.
class TForm_LayoutFileManager : public QObject, public ILayoutFileLink {
    Q_OBJECT
public:
    TForm_LayoutFileManager(TForm_Main* form, TForm_LayoutEditor* editor, QObject* parent = nullptr);
    ~TForm_LayoutFileManager() override;

    TLayoutFileResult LoadLayoutFromFile(const QString& layoutFile) override;
    TLayoutFileResult LoadAppDefaultLayout() override;
    TLayoutFileResult SaveLayout(const QString& layoutFile) override;
    // Reads a layout document from bytes into the pages.
    TLayoutFileResult LoadLayoutFromStream(const QByteArray& bytes);
    // The SettingVersion of the document being read (100 when it has none).
    int GetLayoutSettingVersion() const { return m_version; }
    // The progress steps the running (or last) load took.
    int SplashIndexCount() const { return m_splashIndexCount; }
    bool Busy() const { return m_busy; }

    // The largest layout file read, in bytes.
    static constexpr qint64 kLayoutFileSizeLimit = 16 * 1024 * 1024;

    // What the pictures of one loaded layout may keep in memory, in all (see TPictureQueue).
    std::int64_t PictureBudget() const { return m_pictureBudget; }
    void SetPictureBudget(std::int64_t bytes) { m_pictureBudget = bytes; }
    // What the pictures of the last load came to (once they have all come: the load hands them to
    // the background and returns).
    const TPictureQueue::TLoadCounts& LastLoadPictures() const { return TPictureQueue::Instance().LastLoad(); }

    // The lines of the status history a load's report may take: the history's eight less the
    // load's own line and two messages from before it.
    static constexpr int kReportHistoryRoom = 5;

private:
    void StepLoadLayoutSplash();
    // The document into the pages, the splash up and the item area held meanwhile.
    void ReadIntoPages(const TSettingsDocument& doc);
    // Once every picture of the load has been answered: the files not shown as they hold them,
    // told after the load's own line wherever both are shown (a report that comes while the load
    // still runs waits for its end).
    void LoadPicturesAnswered();
    QList<TLayoutPictureProblem> NamedProblems(const QList<TPictureQueue::TLoadProblem>& problems) const;
    void TellLoadPictures(const QList<TLayoutPictureProblem>& problems);
    // The message dialog, once the main window is up (a start-up load's report waits for it).
    void ShowReportDialog(const QString& text);
    void ShowWaitingReportDialog();

    TForm_Main* m_form;
    TForm_LayoutEditor* m_editor;
    std::unique_ptr<TLayoutEditorPages> m_pages;
    int m_version = 100;
    int m_splashIndexCount = 0;
    bool m_busy = false;
    // Each load's own: a report posted for an older one is dropped.
    int m_loadGeneration = 0;
    // The picture names of the load's document, in its order: the report's order and spelling.
    QStringList m_pictureNames;
    // A report that came while the load was still running.
    QList<TLayoutPictureProblem> m_reportDue;
    // The message dialog's text, waiting for the main window to come up.
    QString m_waitingDialog;
    QTimer m_dialogWait;
    std::int64_t m_pictureBudget = TPictureQueue::kDefaultKeptBudget;
};
