/*
 * Builds the simple pin monitor window and keeps its lamps in step with a TPinMonitorState held in
 * m_state. The engine and capture code feed raw inputs into m_state. A 200 ms timer calls Tick
 * with the engine's BIG, REG and ART bit indices and paints the lamp colours it returns. The
 * payout strip is redrawn only when Tick reports a change or the OPT setting changes. The forcing
 * panel toggles forcings in m_state, then pushes the forced set to the engine. Settings are read
 * once the widgets exist and written from the destructor, after the auto-clear counts go back to
 * 5.
 */
#include "capture/ui/TForm_PinMonitor.h"

#include "capture/TForm_DataCapture.h"
#include "capture/ui/TPinMonitorLamp.h"
#include "core/AppStatusLine.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/FormSetting_PinMonitor.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kClientWidth = 377;
constexpr int kAutoClearDefaultGames = 5;
const QString kSettingFile = QStringLiteral("FormPinMonitor.Setting");
// These are indexed by the forcing signal: 0 BIG, 1 REG, 2 ART. The index matches
// TPinMonitorForcedSignal(s) in BuildForcingPanel.
const char* const kSignalNames[3] = {"BIG", "REG", "ART"};

TPinMonitorLamp* NewLamp(QWidget* parent, int width, int height) {
    auto* lamp = new TPinMonitorLamp(parent);
    lamp->setFixedSize(width, height);
    return lamp;
}

QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

TForm_PinMonitor::TForm_PinMonitor(TForm_DataCapture* engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_engine(engine) {
    setObjectName(QStringLiteral("TForm_PinMonitor"));
    setWindowTitle(QStringLiteral("簡易PINモニター"));
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // Both parts must exist before the layout takes them and before FitClientHeight reads their
    // size hints.
    BuildLampArea();
    BuildForcingPanel();
    col->addWidget(Layout_LampArea);
    col->addWidget(Rectangle_BonusSignalChange);
    col->addStretch(1);
    // The forcing panel is hidden before the height is fitted, so the first height covers only the
    // lamp area. The menu shows the panel later through
    // ForcedChangeBonusSignalChangePanel_Enabled.
    Rectangle_BonusSignalChange->hide();
    FitClientHeight();
    CenterFormOnScreen(this);
    // The settings are applied to widgets that already exist, so this must follow the two Build
    // calls.
    FormSettingRead();
    StepStartupProgress();

    // This starts from an empty signal mask and freshly reset lamps, whatever the engine holds.
    SetSignalBitMask(0);
    MonitorReset();
    m_state.ClearForcing();
    // This runs after FormSettingRead, so every run starts with auto-clear unchecked and each
    // count at 5, whatever the document held.
    for (int s = 0; s < 3; ++s) {
        Switch_BonusSignalChange_AutoClear[s]->setChecked(false);
        NumberBox_BonusSignalChange_AutoClear_ClearGame[s]->setValue(kAutoClearDefaultGames);
    }
    // This sets the button texts and sends the now empty forced set to the engine.
    BonusSignalForcedChangeRefresh();

    connect(Button_ShowPinStateChangeLog, &QPushButton::clicked, this, [this] {
        // The callback is optional. The button does nothing until the owner sets it.
        if (OnShowPinStateChangeLog)
            OnShowPinStateChangeLog();
    });
    // The timer starts at construction, so Tick runs whether or not the window is ever shown.
    Timer_PinStatusRefresh.setInterval(200);
    connect(&Timer_PinStatusRefresh, &QTimer::timeout, this, &TForm_PinMonitor::Timer_PinStatusRefreshTimer);
    Timer_PinStatusRefresh.start();
}

TForm_PinMonitor::~TForm_PinMonitor() {
    // The timer is stopped first so no tick touches the widgets while the settings are written.
    Timer_PinStatusRefresh.stop();
    FormSettingWrite();
}

void TForm_PinMonitor::BuildLampArea() {
    Layout_LampArea = new QWidget(this);
    Layout_LampArea->setObjectName(QStringLiteral("Layout_LampArea"));
    Layout_LampArea->setFixedWidth(kClientWidth);
    auto* col = new QVBoxLayout(Layout_LampArea);
    col->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    col->addLayout(top);

    auto* pins = new QGridLayout;
    pins->setHorizontalSpacing(4);
    pins->setVerticalSpacing(3);
    auto* fixedCaption = NewLabel(QStringLiteral("仮想信号"), Layout_LampArea);
    auto* originalCaption = NewLabel(QStringLiteral("実信号"), Layout_LampArea);
    pins->addWidget(fixedCaption, 0, 1, Qt::AlignCenter);
    pins->addWidget(originalCaption, 0, 2, Qt::AlignCenter);
    // Rows in the order of the connector; the bit each row shows (-1: the common line).
    struct Row {
        const char16_t* caption;
        int bit;
    };
    // PIN6 has no bit and is marked -1. The external input uses bit 5 but is listed last, after
    // PIN8.
    const Row rows[] = {{u"PIN1 [コインイン] ", 0},
                        {u"PIN2 [コインアウト]", 1},
                        {u"PIN3", 2},
                        {u"PIN4", 3},
                        {u"PIN5", 4},
                        {u"PIN6 [コモン]", -1},
                        {u"PIN7", 6},
                        {u"PIN8", 7},
                        {u"外部入力", 5}};
    // Indexed by bit, not by row. Bit 5 gives "PINEX", so the external input row's lamps are named
    // Rectangle_PINEX_Fixed and Rectangle_PINEX_Original.
    const char* const lampNames[8] = {"PIN1", "PIN2", "PIN3", "PIN4", "PIN5", "PINEX", "PIN7", "PIN8"};
    int r = 1;
    for (const Row& row : rows) {
        pins->addWidget(NewLabel(QString::fromUtf16(row.caption), Layout_LampArea), r, 0);
        TPinMonitorLamp* fixed = NewLamp(Layout_LampArea, 40, 14);
        TPinMonitorLamp* original = NewLamp(Layout_LampArea, 40, 14);
        // For the row {"PIN7", 6}, the lamps go into FixedLamp[6] and OriginalLamp[6] and are
        // named Rectangle_PIN7_Fixed and Rectangle_PIN7_Original. The PIN6 lamps are laid out but
        // stored in no array, so the timer never colours them.
        if (row.bit >= 0) {
            FixedLamp[row.bit] = fixed;
            OriginalLamp[row.bit] = original;
            fixed->setObjectName(QStringLiteral("Rectangle_%1_Fixed").arg(QLatin1String(lampNames[row.bit])));
            original->setObjectName(QStringLiteral("Rectangle_%1_Original").arg(QLatin1String(lampNames[row.bit])));
        } else {
            fixed->setObjectName(QStringLiteral("Rectangle_PIN6_Fixed"));
            original->setObjectName(QStringLiteral("Rectangle_PIN6_Original"));
        }
        pins->addWidget(fixed, r, 1, Qt::AlignCenter);
        pins->addWidget(original, r, 2, Qt::AlignCenter);
        ++r;
    }
    top->addLayout(pins);
    top->addSpacing(4);

    auto* right = new QVBoxLayout;
    Label_DataCaptureSkipCount = NewLabel(QString(), Layout_LampArea);
    Label_DataCaptureSkipCount->setObjectName(QStringLiteral("Label_DataCaptureSkipCount"));
    Label_DataCaptureSkipCount->setAlignment(Qt::AlignRight);
    right->addWidget(Label_DataCaptureSkipCount);
    Button_ShowPinStateChangeLog = new QPushButton(QStringLiteral("PIN状態変化ログ"), Layout_LampArea);
    Button_ShowPinStateChangeLog->setObjectName(QStringLiteral("Button_ShowPinStateChangeLog"));
    right->addWidget(Button_ShowPinStateChangeLog);
    auto* bonusBox = new QGroupBox(QStringLiteral("ボーナス状態"), Layout_LampArea);
    auto* bonusGrid = new QGridLayout(bonusBox);
    bonusGrid->setContentsMargins(4, 2, 4, 4);
    bonusGrid->setVerticalSpacing(3);
    struct BonusLamp {
        // The address of the member pointer lets one loop both create each lamp and store it in
        // its named field.
        TPinMonitorLamp** field;
        const char16_t* caption;
        const char* name;
    };
    const BonusLamp bonusLamps[] = {
        {&Rectangle_BonusStatus_BIG, u"BIG", "Rectangle_BonusStatus_BIG"},
        {&Rectangle_BonusStatus_REG, u"REG", "Rectangle_BonusStatus_REG"},
        {&Rectangle_BonusStatus_ART, u"ART", "Rectangle_BonusStatus_ART"},
        {&Rectangle_BonusStatus_CoinJudge, u"枚数判断", "Rectangle_BonusStatus_CoinJudge"},
        {&Rectangle_BonusStatus_PayoutCountJudge, u"コイン払出回数判別", "Rectangle_BonusStatus_PayoutCountJudge"}};
    int b = 0;
    for (const BonusLamp& lamp : bonusLamps) {
        *lamp.field = NewLamp(bonusBox, 24, 14);
        (*lamp.field)->setObjectName(QLatin1String(lamp.name));
        bonusGrid->addWidget(*lamp.field, b, 0);
        bonusGrid->addWidget(NewLabel(QString::fromUtf16(lamp.caption), bonusBox), b, 1);
        ++b;
    }
    right->addWidget(bonusBox);
    right->addStretch(1);
    top->addLayout(right);

    auto* stripBox = new QGroupBox(QStringLiteral("コイン払出有無"), Layout_LampArea);
    auto* stripCol = new QVBoxLayout(stripBox);
    auto* cells = new QHBoxLayout;
    cells->setSpacing(2);
    // Cell names count from 1, so cell 0 is Rectangle_PayoutLog1.
    for (int i = 0; i < kPinMonitorPayoutCells; ++i) {
        Rectangle_PayoutLog[i] = NewLamp(stripBox, 13, 13);
        Rectangle_PayoutLog[i]->setObjectName(QStringLiteral("Rectangle_PayoutLog%1").arg(i + 1));
        cells->addWidget(Rectangle_PayoutLog[i]);
    }
    cells->addStretch(1);
    stripCol->addLayout(cells);
    Label_PayoutLog_NowMode = NewLabel(QString(), stripBox);
    Label_PayoutLog_NowMode->setObjectName(QStringLiteral("Label_PayoutLog_NowMode"));
    Label_PayoutLog_JudgementValue = NewLabel(QString(), stripBox);
    Label_PayoutLog_JudgementValue->setObjectName(QStringLiteral("Label_PayoutLog_JudgementValue"));
    Label_PayoutLog_CountValue = NewLabel(QString(), stripBox);
    Label_PayoutLog_CountValue->setObjectName(QStringLiteral("Label_PayoutLog_CountValue"));
    stripCol->addWidget(Label_PayoutLog_NowMode);
    auto* judgeRow = new QHBoxLayout;
    judgeRow->addWidget(Label_PayoutLog_JudgementValue);
    judgeRow->addWidget(Label_PayoutLog_CountValue);
    judgeRow->addStretch(1);
    stripCol->addLayout(judgeRow);
    // The labels keep their height while empty, so the window does not jump.
    for (QLabel* l : {Label_PayoutLog_NowMode, Label_PayoutLog_JudgementValue, Label_PayoutLog_CountValue})
        l->setMinimumHeight(l->fontMetrics().height());
    col->addWidget(stripBox);
}

void TForm_PinMonitor::BuildForcingPanel() {
    // The group box is kept as a plain QWidget in Rectangle_BonusSignalChange. Only its show, hide
    // and size hint are used afterwards.
    auto* box = new QGroupBox(QStringLiteral("ボーナス状態強制変更"), this);
    Rectangle_BonusSignalChange = box;
    box->setObjectName(QStringLiteral("Rectangle_BonusSignalChange"));
    box->setFixedWidth(kClientWidth);
    auto* col = new QVBoxLayout(box);
    auto* notice = NewLabel(QStringLiteral("実信号を強制的にONにします。(信号検知除外設定は反映されます)"), box);
    notice->setWordWrap(true);
    col->addWidget(notice);
    auto* warning = NewLabel(QStringLiteral("※データの整合性に問題が発生する可能性があります。"), box);
    warning->setWordWrap(true);
    QPalette pal = warning->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(pal);
    col->addWidget(warning);
    auto* grid = new QGridLayout;
    for (int s = 0; s < 3; ++s) {
        const QString name = QLatin1String(kSignalNames[s]);
        grid->addWidget(NewLabel(name, box), s, 0);
        Label_BonusSignalChange_Status[s] = NewLabel(QStringLiteral("----"), box);
        Label_BonusSignalChange_Status[s]->setObjectName(QStringLiteral("Label_BonusSignalChange_Status_") + name);
        Label_BonusSignalChange_Status[s]->setMinimumWidth(86);
        grid->addWidget(Label_BonusSignalChange_Status[s], s, 1);
        auto* button = new QPushButton(QStringLiteral("強制ON"), box);
        button->setObjectName(QStringLiteral("Rectangle_BonusSignalChange_ButtonBase_") + name);
        button->setFixedWidth(72);
        Rectangle_BonusSignalChange_ButtonBase[s] = button;
        grid->addWidget(button, s, 2);
        auto* autoClear = new QCheckBox(QStringLiteral("自動解除"), box);
        autoClear->setObjectName(QStringLiteral("Switch_BonusSignalChange_AutoClear_") + name);
        Switch_BonusSignalChange_AutoClear[s] = autoClear;
        grid->addWidget(autoClear, s, 3);
        auto* games = new QSpinBox(box);
        games->setObjectName(QStringLiteral("NumberBox_BonusSignalChange_AutoClear_%1_ClearGame").arg(name));
        // Auto-clear can only be set from 1 to 999 games, so a forcing with auto-clear always
        // lasts at least one game.
        games->setRange(1, 999);
        games->setValue(kAutoClearDefaultGames);
        NumberBox_BonusSignalChange_AutoClear_ClearGame[s] = games;
        grid->addWidget(games, s, 4);
        grid->addWidget(NewLabel(QStringLiteral("G後"), box), s, 5);
        // The signal is captured by value, so each button's lambda keeps its own row's signal
        // after the loop ends.
        const auto signal = TPinMonitorForcedSignal(s);
        connect(button, &QPushButton::clicked, this, [this, signal] { BonusSignalChangeButtonClick(signal); });
    }
    grid->setColumnStretch(6, 1);
    col->addLayout(grid);
}

// The window's height is the lamp area's hint plus the panel's hint while the panel is not hidden.
// isHidden is used rather than isVisible, because isVisible reports false for every child while
// the window itself is not yet shown.
void TForm_PinMonitor::FitClientHeight() {
    int height = Layout_LampArea->sizeHint().height();
    if (!Rectangle_BonusSignalChange->isHidden())
        height += Rectangle_BonusSignalChange->sizeHint().height();
    // The width is fixed at 377, the fixed width of both parts, and the window cannot be resized.
    setFixedSize(kClientWidth, height);
}

void TForm_PinMonitor::ForcedChangeBonusSignalChangePanel_Enabled() {
    Rectangle_BonusSignalChange->show();
    FitClientHeight();
}

void TForm_PinMonitor::ForcedChangeBonusSignalChangePanel_Disabled() {
    Rectangle_BonusSignalChange->hide();
    FitClientHeight();
}

void TForm_PinMonitor::SetDataCaptureSkipCountText(const QString& text) { Label_DataCaptureSkipCount->setText(text); }

void TForm_PinMonitor::SetBonusOPT_UseSetting(bool use) {
    m_state.SetBonusOPT_UseSetting(use);
    PinMonitorPayoutLogRefresh();
}

void TForm_PinMonitor::MonitorReset() {
    // The model's config is passed only when an engine exists and its machine config file is
    // usable. Otherwise the state resets without it.
    const bool usable = m_engine && m_engine->DataCaptureMachineConfig.UsableMachineConfigFile;
    m_state.MonitorReset(usable ? &m_engine->DataCaptureMachineConfig : nullptr);
}

void TForm_PinMonitor::Timer_PinStatusRefreshTimer() {
    // Without an engine each index stays 9.
    int bitNumberOf[3] = {9, 9, 9};
    if (m_engine) {
        bitNumberOf[0] = m_engine->SignalCheckPinBit.PinNoIdxBIG;
        bitNumberOf[1] = m_engine->SignalCheckPinBit.PinNoIdxREG;
        bitNumberOf[2] = m_engine->SignalCheckPinBit.PinNoIdxART;
    }
    // Tick works out every lamp colour from the latest inputs and the three bit indices, and the
    // rest of this method only paints them.
    const TPinMonitorLamps lamps = m_state.Tick(bitNumberOf);
    for (int i = 0; i < 8; ++i) {
        FixedLamp[i]->setColor(lamps.Fixed[i]);
        OriginalLamp[i]->setColor(lamps.Original[i]);
    }
    // The main window's coin-signal indicator gets the colour on every tick, even while this
    // window is hidden.
    if (OnSignalCheckColor)
        OnSignalCheckColor(lamps.SignalCheck);
    Rectangle_BonusStatus_BIG->setColor(lamps.BonusBIG);
    Rectangle_BonusStatus_REG->setColor(lamps.BonusREG);
    Rectangle_BonusStatus_ART->setColor(lamps.BonusART);
    Rectangle_BonusStatus_CoinJudge->setColor(lamps.BonusJudging);
    Rectangle_BonusStatus_PayoutCountJudge->setColor(lamps.BonusOPT);
    // Rebuilding the strip is skipped on ticks where Tick reports no change, so most ticks paint
    // only the single lamps.
    if (lamps.PayoutStripChanged)
        PinMonitorPayoutLogRefresh();
}

void TForm_PinMonitor::PinMonitorPayoutLogRefresh() {
    // The strip carries a colour and an opacity per cell plus the three label texts. All of them
    // are copied out here.
    const TPinMonitorPayoutStrip strip = m_state.PayoutStrip();
    for (int i = 0; i < kPinMonitorPayoutCells; ++i) {
        Rectangle_PayoutLog[i]->setColor(strip.Cell[i]);
        Rectangle_PayoutLog[i]->setLampOpacity(strip.Opacity[i]);
    }
    Label_PayoutLog_NowMode->setText(strip.NowMode);
    Label_PayoutLog_JudgementValue->setText(strip.JudgementValue);
    Label_PayoutLog_CountValue->setText(strip.CountValue);
}

void TForm_PinMonitor::BonusSignalChangeButtonClick(TPinMonitorForcedSignal s) {
    // The auto-clear switch and game count are read at the moment of the click. Changing them
    // later does not affect a forcing already on.
    m_state.ToggleForced(s, Switch_BonusSignalChange_AutoClear[s]->isChecked(),
                         NumberBox_BonusSignalChange_AutoClear_ClearGame[s]->value());
    BonusSignalForcedChangeRefresh();
}

void TForm_PinMonitor::BonusSignalForcedChangeRefresh() {
    // The state is refreshed first so that IsForced and ForcedSet below reflect the toggle that
    // was just made.
    m_state.ForcedRefresh();
    for (int s = 0; s < 3; ++s) {
        const bool forced = m_state.IsForced(TPinMonitorForcedSignal(s));
        QPushButton* button = Rectangle_BonusSignalChange_ButtonBase[s];
        button->setText(forced ? QStringLiteral("解除") : QStringLiteral("強制ON"));
        // A forced signal's button turns yellow and reads 解除. An empty style sheet returns the
        // button to the default look.
        button->setStyleSheet(forced ? QStringLiteral("QPushButton { background-color: #FFFF00; color: black; }")
                                     : QString());
        // While a signal is forced, its auto-clear switch is locked, so the choice made at the
        // click holds until the forcing ends.
        Switch_BonusSignalChange_AutoClear[s]->setEnabled(!forced);
    }
    if (m_engine)
        m_engine->SetBonusFlagForcedON(m_state.ForcedSet());
    BonusSignalForcedChangeStatusRefresh();
}

void TForm_PinMonitor::BonusSignalForcedChangeStatusRefresh() {
    for (int s = 0; s < 3; ++s)
        Label_BonusSignalChange_Status[s]->setText(m_state.ForcedStatusText(TPinMonitorForcedSignal(s)));
}

void TForm_PinMonitor::AutoClearCountDown() {
    // AutoClearCountDown returns true when a countdown has ended a forcing. Only then are the
    // buttons, the switches and the engine's forced set refreshed. The status texts, which show
    // the countdown, are refreshed on every call.
    if (m_state.AutoClearCountDown())
        BonusSignalForcedChangeRefresh();
    BonusSignalForcedChangeStatusRefresh();
}

bool TForm_PinMonitor::FormSettingStreamToDetail(const QByteArray& stream, bool restorePosition) {
    // The placement wrapper lets the shared reader restore this window's position when
    // restorePosition is true.
    TWidgetFormPlacement placement(this);
    return WithFormSettingLock([&] {
        TPinMonitorSettingValues values;
        // On a document that is not well-formed, this answers false before any control is touched.
        if (!FormSetting_PinMonitor_StreamToDetail(stream, placement, restorePosition, values))
            return false;
        for (int s = 0; s < 3; ++s) {
            // The values are set through the shared control-value helpers while the settings lock
            // is held.
            SetControlValue_Bool(Switch_BonusSignalChange_AutoClear[s], values.AutoClear[s].Enabled);
            SetControlValue_Int(NumberBox_BonusSignalChange_AutoClear_ClearGame[s], values.AutoClear[s].Games);
        }
        return true;
    });
}

QByteArray TForm_PinMonitor::FormSettingDetailToStream() const {
    // The const_cast is needed because the placement wrapper takes a non-const widget, even though
    // writing only reads from it.
    const TWidgetFormPlacement placement(const_cast<TForm_PinMonitor*>(this));
    QByteArray stream;
    WithFormSettingLock([&] {
        TPinMonitorSettingValues values;
        for (int s = 0; s < 3; ++s) {
            values.AutoClear[s].Enabled = Switch_BonusSignalChange_AutoClear[s]->isChecked();
            values.AutoClear[s].Games = NumberBox_BonusSignalChange_AutoClear_ClearGame[s]->value();
        }
        FormSetting_PinMonitor_DetailToStream(stream, placement, values);
    });
    return stream;
}

void TForm_PinMonitor::FormSettingRead() {
    ApplyAppSettingFile(kSettingFile, windowTitle(),
                        [this](const QByteArray& bytes) { return FormSettingStreamToDetail(bytes, true); });
}

void TForm_PinMonitor::FormSettingWrite() {
    // The counts are not carried to the next run: the boxes go back to 5 before the document
    // is written.
    for (QSpinBox* games : NumberBox_BonusSignalChange_AutoClear_ClearGame)
        games->setValue(kAutoClearDefaultGames);
    WriteAppSettingDocument(kSettingFile, [this] { return FormSettingDetailToStream(); });
}
