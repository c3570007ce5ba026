/*
 * Saves and restores the main window's position as a settings document: writing fills a fresh
 * "Form" section and serialises it into the buffer, while reading parses the bytes first and
 * touches the window only once they parse.
 */
#include "windowsettings/FormSetting_MainForm.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"

namespace {
// Rules with no size and zero size defaults, the same as the sub-counter window's.
const TFormPlacementRules kMainFormRules{false, 0, 0, false};
} // namespace

void FormSetting_MainForm_DetailToStream(QByteArray& Stream, const IFormPlacement& form) {
    TSettingsDocument doc(QStringLiteral("FormSetting_MainForm"));
    FormSettingWriteFormSection(doc, form, kMainFormRules);
    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_MainForm_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition) {
    TSettingsDocument doc;
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    FormSettingReadFormSection(doc, form, RestorePosition, kMainFormRules);
    return true;
}
