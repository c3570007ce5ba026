#pragma once

// The warning "TQ-PulseLink通信エラー" shown while the serial unit sends nothing: the unit's
// watchdog shows it after a quiet period and hides it once bytes flow again. The user can stop
// the capture from it or close it (the next quiet period shows it again).

#include <QWidget>

class QCheckBox;
class QPushButton;
class TCaptureDeviceControl;

class TForm_ComPortDataNoReceive : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ComPortDataNoReceive(TCaptureDeviceControl& control, QWidget* parent = nullptr);

    QCheckBox* CheckBox_PlayBeep = nullptr;
    QPushButton* Button_DataCaptureStop = nullptr;
    QPushButton* Button_Close = nullptr;

    void Button_DataCaptureStopClick();
    void Button_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void noDataWarning();

    TCaptureDeviceControl& m_control;
};
