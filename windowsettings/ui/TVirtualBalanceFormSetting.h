#pragma once

#include "windowsettings/FormSetting_VirtualBalance.h"

class QComboBox;
class QWidget;

// The virtual balance window's settings document over the real window: its placement and its two
// rate lists. The program reads the document right after creating the window and writes it right
// before destroying it.
class TVirtualBalanceFormSetting : public IVirtualBalanceSettingControls {
public:
    TVirtualBalanceFormSetting(QWidget* form, QComboBox* lendingRate, QComboBox* exchangeRate)
        : m_form(form), m_lendingRate(lendingRate), m_exchangeRate(exchangeRate) {}

    // Applies AppSetting\FormVirtualBalance.Setting with its stored position when the file exists; a
    // broken one is said on the status line and leaves the window as it is.
    void ReadAppSetting();
    // Writes the file, replacing it.
    void WriteAppSetting();

    int LendingRateIndex() const override;
    int ExchangeRateIndex() const override;
    void SetLendingRateIndex(int index) override;
    void SetExchangeRateIndex(int index) override;

private:
    QWidget* m_form;
    QComboBox* m_lendingRate;
    QComboBox* m_exchangeRate;
};
