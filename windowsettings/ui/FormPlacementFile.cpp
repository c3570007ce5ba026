/*
 * Reads or writes one window's placement file through a document reader or writer. The
 * form-setting lock is held only around the document call, and file access stays outside it.
 */
#include "windowsettings/ui/FormPlacementFile.h"

#include "core/AppStatusLine.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include <QByteArray>

void ReadFormPlacementFile(QWidget* form, const QString& fileName, TFormPlacementReader reader,
                           const QString& brokenText) {
    QByteArray bytes;
    if (!ReadAppSettingFile(fileName, bytes))
        return;
    TWidgetFormPlacement placement(form);
    // RestorePosition is always true here; a parse failure only posts brokenText to the status
    // line.
    const bool read = WithFormSettingLock([&] { return reader(bytes, placement, true); });
    if (!read)
        AddAppStatusMessage(brokenText);
}

void WriteFormPlacementFile(QWidget* form, const QString& fileName, TFormPlacementWriter writer) {
    if (AppSettingFilePath(fileName).isEmpty())
        return;
    TWidgetFormPlacement placement(form);
    QByteArray bytes;
    WithFormSettingLock([&] { writer(bytes, placement); });
    WriteAppSettingFile(fileName, bytes);
}
