/*
 * Reads and writes the virtual balance window's settings file by wrapping the window in a
 * TWidgetFormPlacement and passing it, with this object as the rate-list controls, to the shared
 * document reader or writer under the settings lock.
 */
#include "windowsettings/ui/TVirtualBalanceFormSetting.h"

#include "core/AppStatusLine.h"
#include "core/ui/ControlValue.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include <QComboBox>

namespace {
QString FileName() { return QString::fromUtf16(kFormVirtualBalanceSettingFile); }
} // namespace

void TVirtualBalanceFormSetting::ReadAppSetting() {
    QByteArray bytes;
    // When ReadAppSettingFile gives false, the window stays untouched and no status message is
    // added.
    if (!ReadAppSettingFile(FileName(), bytes))
        return;
    TWidgetFormPlacement placement(m_form);
    // The trailing true makes the reader restore the stored position as well.
    const bool read =
        WithFormSettingLock([&] { return FormSetting_VirtualBalance_StreamToDetail(bytes, placement, *this, true); });
    if (!read)
        AddAppStatusMessage(
            QStringLiteral("仮想収支計算の設定(%1)が壊れているため、初期設定で表示します。").arg(FileName()));
}

void TVirtualBalanceFormSetting::WriteAppSetting() {
    // An empty path means there is no program folder, so no document is built.
    if (AppSettingFilePath(FileName()).isEmpty())
        return;
    TWidgetFormPlacement placement(m_form);
    QByteArray bytes;
    WithFormSettingLock([&] { FormSetting_VirtualBalance_DetailToStream(bytes, placement, *this); });
    WriteAppSettingFile(FileName(), bytes);
}

// Both rates are stored as list indexes.
int TVirtualBalanceFormSetting::LendingRateIndex() const { return m_lendingRate->currentIndex(); }
int TVirtualBalanceFormSetting::ExchangeRateIndex() const { return m_exchangeRate->currentIndex(); }
void TVirtualBalanceFormSetting::SetLendingRateIndex(int index) { SetControlValue_Int(m_lendingRate, index); }
void TVirtualBalanceFormSetting::SetExchangeRateIndex(int index) { SetControlValue_Int(m_exchangeRate, index); }
