#pragma once

#include "playdata/TPlayMemoTexts.h"

#include <QTimer>
#include <QWidget>

class QAction;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;

// "各種メモ": the common memo, the machine-information memo and the play-history memo, edited
// here and kept in TPlayMemoTexts (the program's one unless a test gives another), where the
// play-data files reach the play-history memo. Each memo is written back to its autosave file
// when the window is closed, a minute after an edit, and at exit, so a crash loses little.
class TForm_PlayMemo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_PlayMemo(TPlayMemoTexts* texts = nullptr, QWidget* parent = nullptr);
    ~TForm_PlayMemo() override;

    // The editor of a memo.
    QPlainTextEdit* Memo(TPlayMemoKind kind) const;
    // The file actions: load from or save to a text file the user picks in PlayMemo\.
    void MemoFileLoad(TPlayMemoKind kind);
    void MemoFileSave(TPlayMemoKind kind);
    // Writes the autosave file of every memo changed since its last write (of every memo with
    // all). False when one could not be written; the text stays and the status line says why.
    bool AutoSaveMemos(bool all);

    // The height of the machine-information memo above the splitter.
    int MachineInfoMemoHeight() const;
    void SetMachineInfoMemoHeight(int height);

    // The window's settings document ("FormPlayMemo.Setting"), applied and built under the
    // settings lock. Reading answers false for a document that is not well-formed.
    bool FormSettingStreamToDetail(const QByteArray& stream, bool restorePosition);
    QByteArray FormSettingDetailToStream() const;

    TPlayMemoTexts& Texts() const { return *m_texts; }

    QTabWidget* TabControl_Memo = nullptr;
    QWidget* TabItem_CommonMemo = nullptr;
    QWidget* TabItem_MachineInfoPlayMemo = nullptr;
    QPlainTextEdit* Memo_CommonMemo = nullptr;
    QPlainTextEdit* Memo_MachineInfoMemo = nullptr;
    QPlainTextEdit* Memo_DataLogMemo = nullptr;
    QWidget* Rectangle_MachineInfoMemo_Base = nullptr;
    QSplitter* Splitter1 = nullptr;
    QAction* Action_Common_FileLoad = nullptr;
    QAction* Action_Common_FileSave = nullptr;
    QAction* Action_MachineInfo_FileLoad = nullptr;
    QAction* Action_MachineInfo_FileSave = nullptr;
    QAction* Action_PlayMemo_FileLoad = nullptr;
    QAction* Action_PlayMemo_FileSave = nullptr;
    // Writes the changed memos a while after an edit.
    QTimer Timer_AutoSave;

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* NewMemo(TPlayMemoKind kind, QWidget* parent);
    // One side of the splitter: a caption over a memo.
    QWidget* NewMemoPanel(const QString& caption, TPlayMemoKind kind, const char* memoName);
    void MemoChanged(int kind);
    void FormSettingRead();
    void FormSettingWrite();

    TPlayMemoTexts* m_texts;
    QPlainTextEdit* m_memos[kPlayMemoKinds] = {};
    // An editor is handing its text to the memos: their echo is not written back.
    bool m_pushingEdit = false;
    // The split position waiting for the splitter's first layout.
    int m_pendingSplitPos = -1;
    // The last autosave of the memo failed (said once until it works again).
    bool m_autoSaveFailed[kPlayMemoKinds] = {};
};
