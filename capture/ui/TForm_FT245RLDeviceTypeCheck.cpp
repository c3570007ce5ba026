/*
 * Builds a small always-on-top notice window of three centred lines and ties it to the FT245RL
 * device's calibration signals. calibrationStarted shows the window and beeps. Each
 * calibrationStep writes "ステップn/3" into the last line and lets it paint. calibrationFinished hides
 * the window directly, with no slot of its own.
 */
#include "capture/ui/TForm_FT245RLDeviceTypeCheck.h"

#include "capture/TFT245RLDevice.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel* centredLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(18);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

TForm_FT245RLDeviceTypeCheck::TForm_FT245RLDeviceTypeCheck(TFT245RLDevice& device, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TForm_FT245RLDeviceTypeCheck"));
    setWindowTitle(QStringLiteral("デバイスを使用する準備を行っています"));
    auto* layout = new QVBoxLayout(this);
    QLabel* first = centredLine(QStringLiteral("デバイスを使用する準備を行っています。"), this);
    layout->addWidget(first);
    layout->addWidget(centredLine(QStringLiteral("しばらくお待ちください。"), this));
    Label_Message = centredLine(QStringLiteral("----"), this);
    layout->addWidget(Label_Message);
    // 302 wide as designed, wider where the font needs it so the first line is never cut.
    const QMargins m = layout->contentsMargins();
    // If the first line's size hint is 280 and the margins are 9 and 9, the sum is 298, so 302 is
    // kept. A hint of 300 gives 318 instead. The height always stays 100.
    setFixedSize(std::max(302, first->sizeHint().width() + m.left() + m.right()), 100);
    // The window is centred only here, after its size is fixed.
    CenterFormOnScreen(this);

    connect(&device, &TFT245RLDevice::calibrationStarted, this, &TForm_FT245RLDeviceTypeCheck::calibrationStarted);
    connect(&device, &TFT245RLDevice::calibrationStep, this, &TForm_FT245RLDeviceTypeCheck::calibrationStep);
    connect(&device, &TFT245RLDevice::calibrationFinished, this, &QWidget::hide);
}

TForm_FT245RLDeviceTypeCheck::~TForm_FT245RLDeviceTypeCheck() { StepProgramCloseProgress(); }

void TForm_FT245RLDeviceTypeCheck::calibrationStarted() {
    // The window is created hidden and appears only when a calibration starts.
    show();
    PlayMessageBeep(6);
}

void TForm_FT245RLDeviceTypeCheck::calibrationStep(int step) {
    Label_Message->setText(QStringLiteral("ステップ%1/3").arg(step));
    // The measurement blocks this thread: let the step be painted first.
    QCoreApplication::processEvents();
}
