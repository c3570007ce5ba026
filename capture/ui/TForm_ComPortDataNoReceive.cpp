/*
 * Builds the serial no-data warning window, which stays on top. It shows one centred label per
 * line from ComPortNoDataWarningLines, plus a beep box and stop and close buttons. The serial
 * unit's noDataWarning signal shows it. Its dataReceiveResumed signal, or the control's
 * comPortWarningHideRequested, hides it. Showing may play a beep, and the stop button asks the
 * control to end the COM-port capture.
 */
#include "capture/ui/TForm_ComPortDataNoReceive.h"

#include "capture/CaptureDevices.h"
#include "capture/IExtrasLink.h"
#include "capture/TCaptureDeviceControl.h"
#include "capture/TForm_DataCapture.h"
#include "core/ui/FormPlacement.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm_ComPortDataNoReceive::TForm_ComPortDataNoReceive(TCaptureDeviceControl& control, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::WindowStaysOnTopHint),
      m_control(control) {
    setObjectName(QStringLiteral("TForm_ComPortDataNoReceive"));
    setWindowTitle(ComPortNoDataWarningCaption());
    setFixedSize(290, 177);
    auto* layout = new QVBoxLayout(this);
    for (const QString& line : ComPortNoDataWarningLines()) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    CheckBox_PlayBeep = new QCheckBox(QStringLiteral("音を鳴らす"), this);
    // The beep is on by default for each new window.
    CheckBox_PlayBeep->setChecked(true);
    Button_DataCaptureStop = new QPushButton(QStringLiteral("データ取得停止"), this);
    Button_Close = new QPushButton(QStringLiteral("閉じる"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(CheckBox_PlayBeep);
    row->addStretch(1);
    row->addWidget(Button_DataCaptureStop);
    row->addWidget(Button_Close);
    layout->addLayout(row);

    // Over the main window when there is one.
    if (parent)
        move(parent->geometry().center() - rect().center());
    else
        CenterFormOnScreen(this);

    connect(Button_DataCaptureStop, &QPushButton::clicked, this,
            &TForm_ComPortDataNoReceive::Button_DataCaptureStopClick);
    connect(Button_Close, &QPushButton::clicked, this, &TForm_ComPortDataNoReceive::Button_CloseClick);
    connect(&control.serialUnit(), &TSerialSignalUnit::noDataWarning, this, &TForm_ComPortDataNoReceive::noDataWarning);
    connect(&control.serialUnit(), &TSerialSignalUnit::dataReceiveResumed, this, &QWidget::hide);
    connect(&control, &TCaptureDeviceControl::comPortWarningHideRequested, this, &QWidget::hide);
}

void TForm_ComPortDataNoReceive::noDataWarning() {
    // Warnings that repeat while the window is up do nothing, so showEvent, and with it the beep,
    // runs once per appearance.
    if (!isVisible())
        show();
}

void TForm_ComPortDataNoReceive::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The beep needs both the box checked and an extras link. A null link skips it silently.
    if (CheckBox_PlayBeep->isChecked())
        if (IExtrasLink* extras = m_control.engine().links().extras)
            extras->SoundUnit_PlaySEBeep02();
}

// The window is not hidden here; it waits for the control's own hide signals.
void TForm_ComPortDataNoReceive::Button_DataCaptureStopClick() { m_control.DataCapture_ComPort_Stop(true); }

// Close only hides, and the connections stay in place, so a later noDataWarning shows the same
// window again.
void TForm_ComPortDataNoReceive::Button_CloseClick() { hide(); }
