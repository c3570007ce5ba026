/*
 * Saves and restores the payout count window: its placement and size in section "Form", then one
 * show switch per payout row in section "ShowItem". Reading parses the whole buffer before
 * applying anything. It then places the window and sets every row through the target, whose switch
 * handlers pass the row set on.
 */
#include "windowsettings/FormSetting_PayoutCount.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/IPayoutCountSettingTarget.h"

namespace {
const TFormPlacementRules kPayoutCountRules{true, 370, 535, true};
const QString kShowItem = QStringLiteral("ShowItem");
constexpr int kRowCount = 18;

// Two-digit, zero-padded keys: row 7 gives "PayoutCount07" and row 17 gives "PayoutCount17".
QString RowKey(int row) { return QStringLiteral("PayoutCount%1").arg(row, 2, 10, QLatin1Char('0')); }
} // namespace

void FormSetting_PayoutCount_DetailToStream(QByteArray& Stream, const IPayoutCountSettingTarget& target) {
    TSettingsDocument doc(QStringLiteral("FormSetting_PayoutCount"));
    FormSettingWriteFormSection(doc, target.PayoutCountPlacement(), kPayoutCountRules);
    for (int row = 0; row < kRowCount; ++row)
        doc.writeBool(kShowItem, RowKey(row), target.ShowItem(row));
    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_PayoutCount_StreamToDetail(const QByteArray& Stream, IPayoutCountSettingTarget& target,
                                            bool RestorePosition) {
    TSettingsDocument doc;
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    FormSettingReadFormSection(doc, target.PayoutCountPlacement(), RestorePosition, kPayoutCountRules);
    // Without a stored row set the zero-payout row stays hidden and every other row shows.
    for (int row = 0; row < kRowCount; ++row)
        target.SetShowItem(row, doc.readBool(kShowItem, RowKey(row), row != 0));
    return true;
}
