/*
 * Saves and restores the sub-counter window's position; writing fills a fresh "Form" section and
 * serialises it, while reading applies nothing unless the bytes parse.
 */
#include "windowsettings/FormSetting_SubCounter.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"

namespace {
// No size is stored because the window's size is fixed, so both size defaults are zero.
const TFormPlacementRules kSubCounterRules{false, 0, 0, false};
} // namespace

void FormSetting_SubCounter_DetailToStream(QByteArray& Stream, const IFormPlacement& form) {
    TSettingsDocument doc(QStringLiteral("FormSetting_SubCounter"));
    FormSettingWriteFormSection(doc, form, kSubCounterRules);
    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_SubCounter_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition) {
    TSettingsDocument doc;
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    FormSettingReadFormSection(doc, form, RestorePosition, kSubCounterRules);
    return true;
}
