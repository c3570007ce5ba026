#pragma once

// The capture device selection window "データ取得するデバイスの選択": the user picks an FT245RL
// or, when the program settings offer the serial unit, the port of a "TQ-PulseLink", and starts
// capture. The device logic is TCaptureDeviceControl; this window only shows its listings and
// hands it the choice. Created once, shown when the engine asks for a choice.

#include "capture/ComPortList.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class TCaptureDeviceControl;

class TForm_FT245RL : public QDialog {
    Q_OBJECT
public:
    explicit TForm_FT245RL(TCaptureDeviceControl& control, QWidget* parent = nullptr);
    ~TForm_FT245RL() override;

    // Where the port rows come from (GetComPortList by default).
    void setComPortLister(std::function<QList<TComPortRow>()> lister) { m_comPortLister = std::move(lister); }

    QLabel* Label_Caption = nullptr;
    QComboBox* ComboBox_DeviceSelect = nullptr;
    QStackedWidget* TabControl_Device = nullptr;
    QWidget* TabItem1_FT = nullptr;
    QWidget* TabItem2_COM = nullptr;
    QTableWidget* StringGrid_DeviceList = nullptr;
    QPushButton* Button_FTDevice_ReScan = nullptr;
    QLabel* Label_FindDeviceCount = nullptr;
    QTableWidget* StringGrid_ComPort = nullptr;
    QPushButton* Button_ComPort_ReScan = nullptr;
    QPushButton* Button_SelectOK = nullptr;
    QPushButton* Button_Cancel = nullptr;

    void ComboBox_DeviceSelectChange();
    void Button_FTDevice_ReScanClick();
    void Button_ComPort_ReScanClick();
    void StringGrid_DeviceListCellClick();
    void StringGrid_ComPortCellClick();
    void Button_SelectOKClick();
    void Button_CancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void deviceListScanning();
    void fillDeviceGrid();
    void selectKind(int index);

    TCaptureDeviceControl& m_control;
    std::function<QList<TComPortRow>()> m_comPortLister;
};
