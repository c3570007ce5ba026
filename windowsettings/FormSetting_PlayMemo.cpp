/*
 * Saves and restores the memo window's placement, size and splitter position; the size falls back
 * to the header's default of 400 by 400.
 */
#include "windowsettings/FormSetting_PlayMemo.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"

namespace {
const TFormPlacementRules kPlayMemoRules{true, kPlayMemoDefaultWidth, kPlayMemoDefaultHeight, true};
} // namespace

void FormSetting_PlayMemo_DetailToStream(QByteArray& Stream, const IFormPlacement& form, int SplitPos) {
    TSettingsDocument doc(QStringLiteral("FormSetting_PlayMemo"));
    // The keys are written in three steps so that "SplitPos" lands between the size keys and
    // "FirstTime" in the "Form" section.
    FormSettingWritePlacementKeys(doc, form, kPlayMemoRules);
    doc.writeInteger(QStringLiteral("Form"), QStringLiteral("SplitPos"), SplitPos);
    FormSettingWriteFirstTime(doc);
    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_PlayMemo_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition,
                                         int& SplitPos) {
    TSettingsDocument doc;
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    // The size comes back before the first-time centring, which then centres the stored size.
    FormSettingReadFormSection(doc, form, RestorePosition, kPlayMemoRules);
    // Without RestorePosition the caller's SplitPos is left as it is, so the splitter keeps its
    // current value just as the placement does.
    if (RestorePosition)
        SplitPos = doc.readInteger(QStringLiteral("Form"), QStringLiteral("SplitPos"), kPlayMemoDefaultSplitPos);
    return true;
}
