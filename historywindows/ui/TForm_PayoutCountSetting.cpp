/*
 * Builds 18 row switches and one option for the payout count window, and forwards every change to
 * it at once. The switches go over as a bit mask through SetShowItemFlag_ModeNormal, and the
 * option through SetWindowDeactivedClearSelect. As an IPayoutCountSettingTarget, this window lets
 * the FormSetting_PayoutCount stream functions read and write its switches and the payout count
 * window's placement. Construction shows every row first and then reads the app settings file over
 * that default. Destruction writes the file back, and the File menu loads and saves the same
 * stream as user files.
 */
#include "historywindows/ui/TForm_PayoutCountSetting.h"

#include "core/AppStatusLine.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/FormSetting_PayoutCount.h"
#include "windowsettings/ui/UserSettingFiles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Rows 0 to 16 each stand for one payout size and row 17 for 17 or more. Row r is bit r of the
// show flag.
constexpr int kRows = 18;

// Gathers the texts, folder and extension that the load and save calls use for this kind of user
// file.
TUserSettingFileKind UserFileKind() {
    return {QStringLiteral("コイン払出しカウント表示設定の読み込み"),
            QStringLiteral("コイン払出しカウント表示設定の保存"), QString::fromUtf16(kPayoutCountUserSettingFolder),
            QStringLiteral("コイン払出しカウント表示設定"), QString::fromUtf16(kPayoutCountUserSettingExtension)};
}

// For example, row 17 gives "17枚以上", row 12 gives "12枚", and row 3 gives "３枚", with the digit
// taken as an offset from the full-width zero.
QString RowCaption(int row) {
    if (row == kRows - 1)
        return QStringLiteral("17枚以上");
    if (row >= 10)
        return QStringLiteral("%1枚").arg(row);
    // Single digits are written full width.
    return QString(QChar(u'０' + row)) + QStringLiteral("枚");
}
} // namespace

TForm_PayoutCountSetting::TForm_PayoutCountSetting(TForm_PayoutCount* payoutCountWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_window(payoutCountWindow), m_placement(payoutCountWindow) {
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_PayoutCountSetting"));
    setWindowTitle(QStringLiteral("コイン払出しカウント 表示項目設定"));
    buildControls();
    // The size is fixed at no less than 330 by 243, or larger where the built controls' size hint
    // asks for more.
    setFixedSize(std::max(330, sizeHint().width()), std::max(243, sizeHint().height()));
    CenterFormOnScreen(this);

    // Shows every row before the file is read, so a missing or broken file leaves the all-rows
    // default. This call also pushes that flag to the payout count window.
    Button_ShowItem_ShowAllItemClick(true);
    QByteArray bytes;
    const QString file = QString::fromUtf16(kPayoutCountSettingFileName);
    // The message is added only when the file was read and its stream was then rejected. A file
    // that cannot be read leaves the default without a message.
    if (ReadAppSettingFile(file, bytes) &&
        !WithFormSettingLock([&] { return FormSetting_PayoutCount_StreamToDetail(bytes, *this, true); }))
        AddAppStatusMessage(
            QStringLiteral("コイン払出しカウントの設定(%1)が壊れているため、初期設定で表示します。").arg(file));
    TabControl_MainTab->setCurrentIndex(0);
}

TForm_PayoutCountSetting::~TForm_PayoutCountSetting() {
    // The stream is written only when a settings file path is available.
    if (!AppSettingFilePath(QString::fromUtf16(kPayoutCountSettingFileName)).isEmpty()) {
        QByteArray bytes;
        WithFormSettingLock([&] { FormSetting_PayoutCount_DetailToStream(bytes, *this); });
        WriteAppSettingFile(QString::fromUtf16(kPayoutCountSettingFileName), bytes);
    }
    StepProgramCloseProgress();
}

void TForm_PayoutCountSetting::buildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 6);
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("MenuItem_File"));
    Action_File_FileLoad = file->addAction(QStringLiteral("コイン払出しカウント表示設定読み込み"));
    Action_File_FileLoad->setObjectName(QStringLiteral("Action_File_FileLoad"));
    file->addSeparator();
    Action_File_FileSave = file->addAction(QStringLiteral("コイン払出しカウント表示設定保存"));
    Action_File_FileSave->setObjectName(QStringLiteral("Action_File_FileSave"));
    // The menu bar is placed through the layout, which sets it above the tab widget.
    root->setMenuBar(bar);
    connect(Action_File_FileLoad, &QAction::triggered, this, &TForm_PayoutCountSetting::Action_File_FileLoadExecute);
    connect(Action_File_FileSave, &QAction::triggered, this, &TForm_PayoutCountSetting::Action_File_FileSaveExecute);

    TabControl_MainTab = new QTabWidget(this);
    TabControl_MainTab->setObjectName(QStringLiteral("TabControl_MainTab"));
    root->addWidget(TabControl_MainTab);

    auto* showPage = new QWidget;
    showPage->setObjectName(QStringLiteral("TabItem01_ShowItem"));
    auto* showLayout = new QVBoxLayout(showPage);
    auto* group = new QGroupBox(QStringLiteral("表示項目"), showPage);
    group->setObjectName(QStringLiteral("GroupBox_ShowItem"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    for (int row = 0; row < kRows; ++row) {
        auto* s = new QCheckBox(RowCaption(row), group);
        // Names are padded to two digits, so row 5 becomes Switch_ShowItem_Payout05, matching the
        // 00 to 17 names of the array.
        s->setObjectName(QStringLiteral("Switch_ShowItem_Payout%1").arg(row, 2, 10, QLatin1Char('0')));
        // Space toggles a focused switch, as on any check box.
        connect(s, &QCheckBox::toggled, this, &TForm_PayoutCountSetting::Switch_ShowItem_Payout01Switch);
        // Every switch uses the same slot, which rebuilds the whole flag, so it does not matter
        // which switch toggled.
        Switch_ShowItem_Payout[std::size_t(row)] = s;
        // Lays the switches out in three columns of six: row 7 goes to grid row 1, column 1.
        grid->addWidget(s, row % 6, row / 6);
    }
    showLayout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    Button_ShowItem_ShowAllItem = new QPushButton(QStringLiteral("全て表示"), showPage);
    Button_ShowItem_ShowAllItem->setObjectName(QStringLiteral("Button_ShowItem_ShowAllItem"));
    Button_ShowItem_HideAllItem = new QPushButton(QStringLiteral("全て非表示"), showPage);
    Button_ShowItem_HideAllItem->setObjectName(QStringLiteral("Button_ShowItem_HideAllItem"));
    buttons->addStretch(1);
    buttons->addWidget(Button_ShowItem_ShowAllItem);
    buttons->addWidget(Button_ShowItem_HideAllItem);
    showLayout->addLayout(buttons);
    // Both buttons share one handler, with true for show and false for hide.
    connect(Button_ShowItem_ShowAllItem, &QPushButton::clicked, this,
            [this] { Button_ShowItem_ShowAllItemClick(true); });
    connect(Button_ShowItem_HideAllItem, &QPushButton::clicked, this,
            [this] { Button_ShowItem_ShowAllItemClick(false); });
    TabControl_MainTab->addTab(showPage, QStringLiteral("表示項目"));

    auto* otherPage = new QWidget;
    otherPage->setObjectName(QStringLiteral("TabItem09_Other"));
    auto* otherLayout = new QVBoxLayout(otherPage);
    auto* deactive = new QGroupBox(QStringLiteral("ウィンドウ非アクティブ時"), otherPage);
    auto* deactiveLayout = new QVBoxLayout(deactive);
    Switch_Other_WindowDeActive_ClearSelectedRow =
        new QCheckBox(QStringLiteral("非アクティブ時は選択行を解除"), deactive);
    Switch_Other_WindowDeActive_ClearSelectedRow->setObjectName(
        QStringLiteral("Switch_Other_WindowDeActive_ClearSelectedRow"));
    deactiveLayout->addWidget(Switch_Other_WindowDeActive_ClearSelectedRow);
    otherLayout->addWidget(deactive);
    otherLayout->addStretch(1);
    TabControl_MainTab->addTab(otherPage, QStringLiteral("その他"));
    // m_window is used without a null check here and in the show-item slot.
    connect(Switch_Other_WindowDeActive_ClearSelectedRow, &QCheckBox::toggled, this,
            [this](bool on) { m_window->SetWindowDeactivedClearSelect(on); });
}

std::uint32_t TForm_PayoutCountSetting::ShowItemFlag() const {
    // Sets bit r for each checked switch: with only rows 0 and 17 checked, the flag is 0x20001.
    std::uint32_t flag = 0;
    for (int row = 0; row < kRows; ++row)
        if (Switch_ShowItem_Payout[std::size_t(row)]->isChecked())
            flag |= 1u << row;
    return flag;
}

void TForm_PayoutCountSetting::Switch_ShowItem_Payout01Switch() {
    m_window->SetShowItemFlag_ModeNormal(ShowItemFlag());
}

void TForm_PayoutCountSetting::Button_ShowItem_ShowAllItemClick(bool show) {
    for (QCheckBox* s : Switch_ShowItem_Payout) {
        // Blocking each switch's toggled signal means the window gets one flag after the loop
        // instead of 18 separate updates.
        const QSignalBlocker quiet(s);
        s->setChecked(show);
    }
    Switch_ShowItem_Payout01Switch();
}

// The row is not range checked; it has to lie in 0 to 17.
bool TForm_PayoutCountSetting::ShowItem(int row) const { return Switch_ShowItem_Payout[std::size_t(row)]->isChecked(); }

void TForm_PayoutCountSetting::SetShowItem(int row, bool on) {
    SetControlValue_Bool(Switch_ShowItem_Payout[std::size_t(row)], on);
}

void TForm_PayoutCountSetting::Action_File_FileLoadExecute() {
    // The loaded stream is parsed straight into this window's controls, and the lambda's result
    // tells the loader whether the stream was accepted.
    LoadUserSettingFile(this, UserFileKind(), [this](const QByteArray& stream) {
        return FormSetting_PayoutCount_StreamToDetail(stream, *this, false);
    });
}

void TForm_PayoutCountSetting::Action_File_FileSaveExecute() {
    // Saving writes the same stream that the destructor writes to the app settings file.
    SaveUserSettingFile(this, UserFileKind(),
                        [this](QByteArray& stream) { FormSetting_PayoutCount_DetailToStream(stream, *this); });
}
