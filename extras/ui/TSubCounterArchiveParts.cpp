/*
 * Forwards each archive part to the sub-counter settings window when one is set. With no window,
 * writers leave an empty stream and report success, and readers report success and apply nothing.
 */
#include "extras/ui/TSubCounterArchiveParts.h"

#include "extras/ui/TForm_SubCounterSetting.h"

bool TSubCounterArchiveParts::SubCounterSetting_DetailToStream(QByteArray& Stream) const {
    Stream.clear();
    return !window || window->SubCounterSetting_DetailToStream(Stream);
}

bool TSubCounterArchiveParts::SubCounterStatus_WriteToStream(QByteArray& Stream) const {
    Stream.clear();
    return !window || window->SubCounterStatus_WriteToStream(Stream);
}

bool TSubCounterArchiveParts::SubCounterSetting_BackupSettingXML_WriteToStream(QByteArray& Stream) const {
    Stream.clear();
    // This part reports true whatever the window's writer did.
    if (window)
        window->SubCounterSetting_BackupSettingXML_WriteToStream(Stream);
    return true;
}

bool TSubCounterArchiveParts::SubCounterSetting_LoadFromMemoryStream(const QByteArray& Stream) {
    return !window || window->SubCounterSetting_LoadFromMemoryStream(Stream, true);
}

bool TSubCounterArchiveParts::SubCounterStatus_LoadFromStream(const QByteArray& Stream) {
    return !window || window->SubCounterStatus_LoadFromStream(Stream);
}
