#include "extras/ui/TForm_SubCounter.h"

#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "extras/IGamePadPollSource.h"
#include "extras/ui/TFPSubCounter.h"
#include "extras/ui/TSdlGamePadSource.h"
#include "windowsettings/FormSetting_SubCounter.h"
#include "windowsettings/ui/FormPlacementFile.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {
const QString kFormSettingFile = QStringLiteral("FormSubCounter.Setting");
constexpr int kTileLeft = 8;
constexpr int kTileTop = 8;
constexpr int kTileStepX = 108;
constexpr int kTileStepY = 128;
constexpr TAlphaColor kActiveOutline = 0xFFFF0000;
constexpr TAlphaColor kInactiveOutline = 0xFF0000FF;

TSubCounterNavKey NavKeyOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left: return TSubCounterNavKey::Left;
    case Qt::Key_Right: return TSubCounterNavKey::Right;
    case Qt::Key_Up: return TSubCounterNavKey::Up;
    case Qt::Key_Down: return TSubCounterNavKey::Down;
    case Qt::Key_Backtab: return TSubCounterNavKey::BackTab;
    case Qt::Key_Tab:
        return e->modifiers().testFlag(Qt::ShiftModifier) ? TSubCounterNavKey::BackTab : TSubCounterNavKey::Tab;
    default: return TSubCounterNavKey::None;
    }
}

// Shift, Ctrl and the like only change the key they are held with: they are no key press of
// their own, so holding Shift neither blocks nor releases the next key (Shift+Tab, Shift+A).
bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

// The character a key brings, if any (control characters such as Tab's bring none).
QChar CharOf(const QKeyEvent* e) {
    const QString text = e->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return QChar();
    return text.at(0);
}
} // namespace

TForm_SubCounter::TForm_SubCounter(ISoundEffectPlayer* sound,
                                   const std::array<ISubCounterMainItems*, kSubCounterCount>& items, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_SubCounter"));
    setWindowTitle(QStringLiteral("サブカウンタ"));
    setFixedSize(kClientWidth, kClientHeight);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定"));
    Action_ShowSubCounterSetting = settings->addAction(QStringLiteral("サブカウンタの動作設定"));
    Action_ShowSubCounterSetting->setObjectName(QStringLiteral("Action_ShowSubCounterSetting"));
    // Nothing to show until the program connects the settings window.
    Action_ShowSubCounterSetting->setEnabled(false);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Layout_SubCounters"));
    // The keys go to this window, never to a tile's buttons.
    central->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(central);
    Label_Status_ActionLog = new QLabel(QStringLiteral("---"), this);
    Label_Status_ActionLog->setObjectName(QStringLiteral("Label_Status_ActionLog"));
    Label_Status_ActionLog->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(Label_Status_ActionLog, 1);
    statusBar()->setSizeGripEnabled(false);

    // 1, 2: the tiles, each linked to the main window's items (which initialises it).
    m_group.SetSoundPlayer(sound);
    for (int i = 0; i < kSubCounterCount; ++i) {
        auto* tile = new TFPSubCounter(i, central);
        tile->move(kTileLeft + kTileStepX * (i % 4), kTileTop + kTileStepY * (i / 4));
        tile->SetGroup(&m_group);
        workFPSubCounter[std::size_t(i)] = tile;
        m_group.SetCounter(i, &tile->Core());
    }
    for (int i = 0; i < kSubCounterCount; ++i)
        workFPSubCounter[std::size_t(i)]->SetLinkItemsOnFormMain(items[std::size_t(i)]);
    // Every tile counts by hand under its own name until the settings window hands over the
    // stored settings.
    for (int i = 0; i < kSubCounterCount; ++i)
        workFPSubCounter[std::size_t(i)]->Core().SetNewSubCounterSetting(DefaultSubCounterSetting(i + 1));

    // 3: the first tile has the focus.
    m_group.OnFocusChanged = [this](int index) { ShowFocus(index); };
    m_group.MoveCounterFocus(0);

    // 4, 5: keys, gamepad and sound switches start at their defaults (the group's); no poll.
    Timer_GamePad.setInterval(kGamePadIntervalMs);
    connect(&Timer_GamePad, &QTimer::timeout, this, &TForm_SubCounter::CheckGamePadInput);

    // 6, 7: centred, then where the window was last time.
    CenterFormOnScreen(this);
    FormSettingRead();
}

TForm_SubCounter::~TForm_SubCounter() {
    Timer_GamePad.stop();
    FormSettingWrite();
    // The tiles' steps must not reach the group while it goes.
    for (int i = 0; i < kSubCounterCount; ++i)
        m_group.SetCounter(i, nullptr);
    StepProgramCloseProgress();
}

void TForm_SubCounter::FormSettingRead() {
    ReadFormPlacementFile(
        this, kFormSettingFile, FormSetting_SubCounter_StreamToDetail,
        QStringLiteral("サブカウンタの位置情報(FormSubCounter.Setting)が壊れているため、画面中央に表示します。"));
}

void TForm_SubCounter::FormSettingWrite() {
    WriteFormPlacementFile(this, kFormSettingFile, FormSetting_SubCounter_DetailToStream);
}

TFPSubCounter* TForm_SubCounter::SubCounter(int index) const {
    return index >= 0 && index < kSubCounterCount ? workFPSubCounter[std::size_t(index)] : nullptr;
}

void TForm_SubCounter::ShowFocus(int index) {
    for (TFPSubCounter* tile : workFPSubCounter)
        tile->SetCounterFocus(tile->Tag() == index);
}

// ---- Engine hooks ----

TSubCounterPlaySEType TForm_SubCounter::CountUpTrigger_PayoutCount(int NowGmaesIndex, int PayoutStartIndex,
                                                                   bool EnabledFixGamesCount) {
    return m_group.CountUpTrigger_PayoutCount(NowGmaesIndex, PayoutStartIndex, EnabledFixGamesCount);
}

void TForm_SubCounter::GamesCountUp_AutoCount(TSubCounterPlaySEType OtherFuncSEPlayFlag) {
    m_group.GamesCountUp_AutoCount(OtherFuncSEPlayFlag);
}

// ---- Settings and status ----

void TForm_SubCounter::CalcCounterSum() { m_group.CalcCounterSum(); }
void TForm_SubCounter::CalcPointMagSum() { m_group.CalcPointMagSum(); }
void TForm_SubCounter::FocusCounter(int ChangePos) { m_group.FocusCounter(ChangePos); }

void TForm_SubCounter::SetKeyAssignKeyBoard(int CounterIndex, int CountUpKeyIndex, int CountDownKeyIndex) {
    m_group.SetKeyAssignKeyBoard(CounterIndex, CountUpKeyIndex, CountDownKeyIndex);
}

void TForm_SubCounter::SetKeyAssignGamePad(const TGamePadAssign& NewSetting) {
    Timer_GamePad.stop();
    m_group.SetKeyAssignGamePad(TGamePadAssign{});
    QApplication::processEvents();
    m_group.SetKeyAssignGamePad(NewSetting);
    // A new assignment may name another pad: what is missing is worth saying again.
    m_gamePadProblemReported = false;
    if (m_group.GamePadAssign().UseGamePad)
        Timer_GamePad.start();
}

void TForm_SubCounter::SetSECommonSetting(const TSESetting_Common& setting) { m_group.SetSECommonSetting(setting); }

void TForm_SubCounter::SetSubCounterSettingForFPSubCounter(int SubCounterIndex,
                                                           const TSubCounterSetting_NEW_v2& setting) {
    if (TFPSubCounter* tile = SubCounter(SubCounterIndex))
        tile->Core().SetNewSubCounterSetting(setting);
}

void TForm_SubCounter::GetNowCounterStatus(int CounterIndex, TSubCounterStatus& NowCounterStatus) const {
    if (const TFPSubCounter* tile = SubCounter(CounterIndex))
        NowCounterStatus = tile->Core().CounterStatus();
}

void TForm_SubCounter::SetNewCounterStatus(int CounterIndex, const TSubCounterStatus& NewCounterStatus) {
    if (TFPSubCounter* tile = SubCounter(CounterIndex))
        tile->Core().SetCounterStatus(NewCounterStatus);
}

int TForm_SubCounter::GetNowCounterValue(int CounterIndex) const {
    const TFPSubCounter* tile = SubCounter(CounterIndex);
    return (tile ? tile : workFPSubCounter[0])->Core().CounterValue();
}

void TForm_SubCounter::SetNewCounterValue(int CounterIndex, int NewValue) {
    TFPSubCounter* tile = SubCounter(CounterIndex);
    TSubCounterCore& core = (tile ? tile : workFPSubCounter[0])->Core();
    core.SetCounterValue(NewValue);
    core.ReCalcCountRatio();
}

void TForm_SubCounter::SubCounterStatus_TempToCounter() {
    for (int i = 0; i < kSubCounterCount; ++i)
        SetNewCounterStatus(i, tempSubCounterStatus[std::size_t(i)]);
}

void TForm_SubCounter::SetActionLogText(const QString& line) { Label_Status_ActionLog->setText(line); }

QString TForm_SubCounter::ActionLogText() const { return Label_Status_ActionLog->text(); }

// ---- Keyboard and activation ----

void TForm_SubCounter::keyPressEvent(QKeyEvent* event) {
    // A held key acts once: the repeats the system sends are not new presses.
    if (event->isAutoRepeat() || IsModifierKey(event->key())) {
        event->accept();
        return;
    }
    m_group.KeyDown(NavKeyOf(event), CharOf(event));
    event->accept();
}

void TForm_SubCounter::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && !IsModifierKey(event->key()))
        m_group.KeyUp();
    event->accept();
}

bool TForm_SubCounter::focusNextPrevChild(bool) {
    // Tab moves the focus among the tiles (as a key), not among the window's controls.
    return false;
}

void TForm_SubCounter::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // The focused tile shows red while the window has the keyboard, blue otherwise.
    const TAlphaColor colour = isActiveWindow() ? kActiveOutline : kInactiveOutline;
    for (TFPSubCounter* tile : workFPSubCounter)
        tile->SetCounterOuterLineColor(colour);
}

// ---- Gamepad ----

void TForm_SubCounter::ReportGamePadProblem(const QString& whyNot) {
    if (m_gamePadProblemReported)
        return;
    m_gamePadProblemReported = true;
    const QString text = whyNot + QStringLiteral("。キーボードとマウスで操作できます。");
    SetActionLogText(TAppStatusHistory::formatLine(QDateTime::currentDateTime(), text));
    AddAppStatusMessage(QStringLiteral("サブカウンタ：") + text);
}

void TForm_SubCounter::CheckGamePadInput() {
    if (!m_pollSource) {
        m_ownPollSource = std::make_unique<TSdlGamePadSource>();
        m_pollSource = m_ownPollSource.get();
    }
    TGamePadPosition position;
    QString whyNot;
    // A failed read changes nothing until the next tick.
    if (!m_pollSource->ReadGamePad(m_group.GamePadAssign().GamePadID, position, whyNot)) {
        ReportGamePadProblem(whyNot);
        return;
    }
    m_gamePadProblemReported = false;
    m_group.GamePadInput(position);
}
