/*
 * Shows the three memos (common, machine information and play history) in two tabs, each editor
 * mirroring a text kept in a shared TPlayMemoTexts. Typing pushes the text into m_texts, with
 * m_pushingEdit set so that the MemoChanged echo is ignored; changes made through m_texts reach
 * the editors through MemoChanged. A single-shot one-minute timer writes the autosave files of
 * modified memos, hiding the window does the same, and destruction writes all of them. The
 * splitter height and the window placement are read from the setting file at construction and
 * written back at destruction.
 */
#include "playdata/ui/TForm_PlayMemo.h"

#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "core/SharedTypes.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/FormSetting_PlayMemo.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kSettingFile = QStringLiteral("FormPlayMemo.Setting");
const QString kFilter = QStringLiteral("テキストファイル(*.txt);;全てのﾌｧｲﾙ(*.*)");
constexpr int kSplitterMinSize = 80;
// One minute, counted from the first unsaved edit, because the timer is only started when it is
// not already running.
constexpr int kAutoSaveDelayMs = 60 * 1000;

QString LoadTitle(TPlayMemoKind kind) {
    switch (kind) {
    case pmkCommonMemo: return QStringLiteral("共通メモの読み込み");
    case pmkMachineInfoMemo: return QStringLiteral("機種情報メモの読み込み");
    default: return QStringLiteral("プレイ履歴メモの読み込み");
    }
}

QString SaveTitle(TPlayMemoKind kind) {
    switch (kind) {
    case pmkCommonMemo: return QStringLiteral("共通メモの保存");
    case pmkMachineInfoMemo: return QStringLiteral("機種情報メモの保存");
    default: return QStringLiteral("プレイ履歴メモの保存");
    }
}

// A memo's two file entries, load and save, with a separator between them.
void AddLoadAndSave(QMenu* menu, TPlayMemoKind kind, QAction*& load, QAction*& save) {
    load = menu->addAction(LoadTitle(kind));
    menu->addSeparator();
    save = menu->addAction(SaveTitle(kind));
}

QString MemoFolder() { return AppPath() + QStringLiteral("PlayMemo/"); }

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

// A null texts pointer falls back to the shared PlayMemoTexts() instance, so several windows built
// without one share the same texts.
TForm_PlayMemo::TForm_PlayMemo(TPlayMemoTexts* texts, QWidget* parent)
    : QWidget(parent, Qt::Window), m_texts(texts ? texts : &PlayMemoTexts()) {
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_PlayMemo"));
    setWindowTitle(QStringLiteral("各種メモ"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    TabControl_Memo = new QTabWidget(this);
    TabControl_Memo->setObjectName(QStringLiteral("TabControl_Memo"));
    col->addWidget(TabControl_Memo);

    // Common memo.
    TabItem_CommonMemo = new QWidget(TabControl_Memo);
    auto* commonCol = new QVBoxLayout(TabItem_CommonMemo);
    commonCol->setContentsMargins(4, 0, 4, 4);
    auto* commonMenu = new QMenuBar(TabItem_CommonMemo);
    QMenu* commonFile = commonMenu->addMenu(QStringLiteral("ファイル"));
    AddLoadAndSave(commonFile, pmkCommonMemo, Action_Common_FileLoad, Action_Common_FileSave);
    commonCol->setMenuBar(commonMenu);
    commonCol->addWidget(Caption(QStringLiteral("共通メモ"), TabItem_CommonMemo));
    Memo_CommonMemo = NewMemo(pmkCommonMemo, TabItem_CommonMemo);
    Memo_CommonMemo->setObjectName(QStringLiteral("Memo_CommonMemo"));
    commonCol->addWidget(Memo_CommonMemo, 1);
    TabControl_Memo->addTab(TabItem_CommonMemo, QStringLiteral("共通メモ"));

    // Machine-information memo over the play-history memo.
    TabItem_MachineInfoPlayMemo = new QWidget(TabControl_Memo);
    auto* machineCol = new QVBoxLayout(TabItem_MachineInfoPlayMemo);
    machineCol->setContentsMargins(4, 0, 4, 4);
    auto* machineMenu = new QMenuBar(TabItem_MachineInfoPlayMemo);
    QMenu* machineFile = machineMenu->addMenu(QStringLiteral("ファイル"));
    AddLoadAndSave(machineFile->addMenu(QStringLiteral("機種情報メモ")), pmkMachineInfoMemo,
                   Action_MachineInfo_FileLoad, Action_MachineInfo_FileSave);
    AddLoadAndSave(machineFile->addMenu(QStringLiteral("プレイ履歴メモ")), pmkPlayMemo, Action_PlayMemo_FileLoad,
                   Action_PlayMemo_FileSave);
    machineCol->setMenuBar(machineMenu);
    Splitter1 = new QSplitter(Qt::Vertical, TabItem_MachineInfoPlayMemo);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Rectangle_MachineInfoMemo_Base =
        NewMemoPanel(QStringLiteral("機種情報メモ"), pmkMachineInfoMemo, "Memo_MachineInfoMemo");
    Rectangle_MachineInfoMemo_Base->setObjectName(QStringLiteral("Rectangle_MachineInfoMemo_Base"));
    NewMemoPanel(QStringLiteral("プレイ履歴メモ（データログファイルに保存されます）"), pmkPlayMemo, "Memo_DataLogMemo");
    // NewMemoPanel filled m_memos through NewMemo, so both pointers are read back from the array
    // rather than from the return values.
    Memo_MachineInfoMemo = m_memos[pmkMachineInfoMemo];
    Memo_DataLogMemo = m_memos[pmkPlayMemo];
    // The machine-information memo keeps its height when the window is resized.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // The filter lets eventFilter apply a split height that had to wait until the splitter was
    // laid out.
    Splitter1->installEventFilter(this);
    machineCol->addWidget(Splitter1, 1);
    TabControl_Memo->addTab(TabItem_MachineInfoPlayMemo, QStringLiteral("機種情報メモ/プレイ履歴メモ"));

    TabControl_Memo->setCurrentWidget(TabItem_CommonMemo);
    resize(kPlayMemoDefaultWidth, kPlayMemoDefaultHeight);
    // The window is not shown yet, so this only records the default as pending; FormSettingRead
    // may replace it.
    SetMachineInfoMemoHeight(kPlayMemoDefaultSplitPos);
    CenterFormOnScreen(this);
    SetFormSizeConstraints(this, 100, 150, 1920, 1280);
    FormSettingRead();

    connect(Action_Common_FileLoad, &QAction::triggered, this, [this] { MemoFileLoad(pmkCommonMemo); });
    connect(Action_Common_FileSave, &QAction::triggered, this, [this] { MemoFileSave(pmkCommonMemo); });
    connect(Action_MachineInfo_FileLoad, &QAction::triggered, this, [this] { MemoFileLoad(pmkMachineInfoMemo); });
    connect(Action_MachineInfo_FileSave, &QAction::triggered, this, [this] { MemoFileSave(pmkMachineInfoMemo); });
    connect(Action_PlayMemo_FileLoad, &QAction::triggered, this, [this] { MemoFileLoad(pmkPlayMemo); });
    connect(Action_PlayMemo_FileSave, &QAction::triggered, this, [this] { MemoFileSave(pmkPlayMemo); });

    Timer_AutoSave.setSingleShot(true);
    Timer_AutoSave.setInterval(kAutoSaveDelayMs);
    connect(&Timer_AutoSave, &QTimer::timeout, this, [this] { AutoSaveMemos(false); });

    connect(m_texts, &TPlayMemoTexts::MemoChanged, this, &TForm_PlayMemo::MemoChanged);
    // Each setPlainText fires textChanged, which runs the handler from NewMemo: it stores the same
    // text back into m_texts and may start the autosave timer.
    for (int k = 0; k < kPlayMemoKinds; ++k)
        m_memos[k]->setPlainText(m_texts->Text(TPlayMemoKind(k)));
    m_texts->LoadAutoSaveFiles();
    // What was just read is what the files hold.
    Timer_AutoSave.stop();
}

// The timer is stopped first so it cannot fire while the window is being torn down. All memos are
// then written, whether modified or not.
TForm_PlayMemo::~TForm_PlayMemo() {
    Timer_AutoSave.stop();
    FormSettingWrite();
    if (!AutoSaveMemos(true)) {
        // The window goes now, and its text with it: the user must hear of it.
        ShowMsgDialog(mmdtError, QStringLiteral("メモの保存"),
                      QStringLiteral("メモを自動保存ファイルに保存できませんでした。\r\n"
                                     "PlayMemoフォルダに書き込めるか確認してください。"));
    }
    StepProgramCloseProgress();
}

QPlainTextEdit* TForm_PlayMemo::NewMemo(TPlayMemoKind kind, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    m_memos[kind] = memo;
    // m_pushingEdit is held while SetText runs so that MemoChanged, if emitted during the call,
    // does not write the text back into the editor it came from.
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, kind] {
        m_pushingEdit = true;
        m_texts->SetText(kind, memo->toPlainText());
        m_pushingEdit = false;
        if (m_texts->IsModifiedSinceAutoSave(kind) && !Timer_AutoSave.isActive())
            Timer_AutoSave.start();
    });
    return memo;
}

QWidget* TForm_PlayMemo::NewMemoPanel(const QString& caption, TPlayMemoKind kind, const char* memoName) {
    auto* panel = new QWidget(Splitter1);
    panel->setMinimumHeight(kSplitterMinSize);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(Caption(caption, panel));
    QPlainTextEdit* memo = NewMemo(kind, panel);
    memo->setObjectName(QLatin1String(memoName));
    col->addWidget(memo, 1);
    return panel;
}

QPlainTextEdit* TForm_PlayMemo::Memo(TPlayMemoKind kind) const { return m_memos[kind]; }

void TForm_PlayMemo::MemoChanged(int kind) {
    // Out-of-range kinds are rejected before indexing m_memos. The text is replaced only when it
    // differs, because setPlainText would reset the cursor and fire textChanged again.
    if (m_pushingEdit || kind < 0 || kind >= kPlayMemoKinds)
        return;
    QPlainTextEdit* memo = m_memos[kind];
    const QString text = m_texts->Text(TPlayMemoKind(kind));
    if (memo->toPlainText() != text)
        memo->setPlainText(text);
}

void TForm_PlayMemo::MemoFileLoad(TPlayMemoKind kind) {
    const QString file = TFileDialogs::getOpenFileName(this, LoadTitle(kind), MemoFolder(), kFilter);
    if (file.isEmpty())
        return;
    // A failed load keeps the memo unchanged and shows the error text supplied by m_texts.
    const TPlayMemoLoadResult result = m_texts->MemoLoadFile(kind, file);
    if (!result.ok()) {
        ShowMsgDialog(mmdtError, LoadTitle(kind), result.errorText);
        return;
    }
    // A damaged decoding still loads the text; the beep is the only sign that some of it may be
    // wrong.
    if (result.decoding == TPlayMemoDecoding::Damaged)
        PlayMessageBeep(7);
}

void TForm_PlayMemo::MemoFileSave(TPlayMemoKind kind) {
    QString file = TFileDialogs::getSaveFileName(this, SaveTitle(kind), MemoFolder(), kFilter);
    if (file.isEmpty())
        return;
    // A name without a suffix gets ".txt", so "memo" becomes "memo.txt", while "memo.log" is kept
    // as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".txt");
    QString error;
    if (!m_texts->MemoSaveFile(kind, file, &error))
        ShowMsgDialog(mmdtError, SaveTitle(kind), error);
}

// With all set, every memo is written; otherwise only those modified since their last autosave.
// The return value is false if any write failed.
bool TForm_PlayMemo::AutoSaveMemos(bool all) {
    bool ok = true;
    for (int k = 0; k < kPlayMemoKinds; ++k) {
        const auto kind = TPlayMemoKind(k);
        if (!all && !m_texts->IsModifiedSinceAutoSave(kind))
            continue;
        QString error;
        if (m_texts->SaveAutoSaveFile(kind, &error)) {
            m_autoSaveFailed[k] = false;
            continue;
        }
        ok = false;
        // A status message is added only on the first failure in a row for each memo, so a folder
        // that stays unwritable does not repeat it every minute. A later success clears the flag.
        if (!m_autoSaveFailed[k])
            AddAppStatusMessage(error);
        m_autoSaveFailed[k] = true;
    }
    return ok;
}

int TForm_PlayMemo::MachineInfoMemoHeight() const {
    // While a height is still pending, that value is reported, so settings saved before the
    // splitter is laid out keep the requested height instead of a transient one.
    return m_pendingSplitPos >= 0 ? m_pendingSplitPos : Rectangle_MachineInfoMemo_Base->height();
}

void TForm_PlayMemo::SetMachineInfoMemoHeight(int height) {
    // A splitter that has not been laid out yet would scale the sizes to its first size; the
    // height is applied once it has one.
    if (!Splitter1->isVisible() || Splitter1->height() <= kSplitterMinSize) {
        m_pendingSplitPos = height;
        return;
    }
    m_pendingSplitPos = -1;
    // The lower pane gets whatever is left. For example, with a splitter height of 400, a handle
    // of 5 and a height of 120, the sizes are {120, 275}. std::max keeps the second size from
    // going negative when the height is too large.
    Splitter1->setSizes({height, std::max(0, Splitter1->height() - Splitter1->handleWidth() - height)});
}

bool TForm_PlayMemo::eventFilter(QObject* watched, QEvent* event) {
    // Waits for a Resize or Show that leaves the splitter visible and taller than the panels'
    // minimum, then applies the pending height once; SetMachineInfoMemoHeight clears it to -1.
    if (watched == Splitter1 && m_pendingSplitPos >= 0 &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show) && Splitter1->isVisible() &&
        Splitter1->height() > kSplitterMinSize)
        SetMachineInfoMemoHeight(m_pendingSplitPos);
    return QWidget::eventFilter(watched, event);
}

void TForm_PlayMemo::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Closing or hiding the window writes the modified memos without waiting for the timer.
    AutoSaveMemos(false);
}

bool TForm_PlayMemo::FormSettingStreamToDetail(const QByteArray& stream, bool restorePosition) {
    TWidgetFormPlacement placement(this);
    // splitPos starts at the current height and is passed by reference to the stream reader. The
    // height is applied only when the stream is accepted, all under the form-setting lock.
    return WithFormSettingLock([&] {
        int splitPos = MachineInfoMemoHeight();
        if (!FormSetting_PlayMemo_StreamToDetail(stream, placement, restorePosition, splitPos))
            return false;
        SetMachineInfoMemoHeight(splitPos);
        return true;
    });
}

QByteArray TForm_PlayMemo::FormSettingDetailToStream() const {
    // The placement wrapper takes a non-const widget, so const is cast away; here it is only used
    // to read the placement into the stream.
    const TWidgetFormPlacement placement(const_cast<TForm_PlayMemo*>(this));
    QByteArray stream;
    WithFormSettingLock([&] { FormSetting_PlayMemo_DetailToStream(stream, placement, MachineInfoMemoHeight()); });
    return stream;
}

void TForm_PlayMemo::FormSettingRead() {
    // The constructor calls this with restorePosition set, so the stored position replaces the
    // centring done just before.
    ApplyAppSettingFile(kSettingFile, windowTitle(),
                        [this](const QByteArray& bytes) { return FormSettingStreamToDetail(bytes, true); });
}

void TForm_PlayMemo::FormSettingWrite() {
    WriteAppSettingDocument(kSettingFile, [this] { return FormSettingDetailToStream(); });
}
