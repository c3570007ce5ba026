#pragma once

// The notice "デバイスを使用する準備を行っています" shown while an FT245RL's speeds are
// measured (about nine seconds, in three steps). It follows the calibration signals of the
// device logic.

#include <QWidget>

class QLabel;
class TFT245RLDevice;

class TForm_FT245RLDeviceTypeCheck : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FT245RLDeviceTypeCheck(TFT245RLDevice& device, QWidget* parent = nullptr);
    ~TForm_FT245RLDeviceTypeCheck() override;

    QLabel* Label_Message = nullptr;

private:
    void calibrationStarted();
    void calibrationStep(int step);
};
