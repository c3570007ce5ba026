/*
 * Saves and restores the virtual balance window: its position in "Form" and, in "Setting", the
 * selected item indexes of its lending-rate and exchange-rate lists. Reading places the window,
 * then hands each index to the controls, which clamp it and run the list's change handler.
 */
#include "windowsettings/FormSetting_VirtualBalance.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"

namespace {
const TFormPlacementRules kVirtualBalanceRules{false, 0, 0, true};
const QString kSetting = QStringLiteral("Setting");
const QString kLendingRate = QStringLiteral("LendingRate");
const QString kExchangeRate = QStringLiteral("ExchangeRate");
} // namespace

void FormSetting_VirtualBalance_DetailToStream(QByteArray& Stream, const IFormPlacement& form,
                                               const IVirtualBalanceSettingControls& controls) {
    TSettingsDocument doc(QStringLiteral("FormSetting_VirtuanBalance"));
    FormSettingWriteFormSection(doc, form, kVirtualBalanceRules);
    doc.writeInteger(kSetting, kLendingRate, controls.LendingRateIndex());
    doc.writeInteger(kSetting, kExchangeRate, controls.ExchangeRateIndex());
    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_VirtualBalance_StreamToDetail(const QByteArray& Stream, IFormPlacement& form,
                                               IVirtualBalanceSettingControls& controls, bool RestorePosition) {
    TSettingsDocument doc;
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    FormSettingReadFormSection(doc, form, RestorePosition, kVirtualBalanceRules);
    // The lending rate goes first, since its handler rebuilds the exchange-rate list that the next
    // index points into; a missing key selects item 0.
    controls.SetLendingRateIndex(doc.readInteger(kSetting, kLendingRate, 0));
    controls.SetExchangeRateIndex(doc.readInteger(kSetting, kExchangeRate, 0));
    return true;
}
