#pragma once

#include <QString>

// The name a settings file of the user is saved under: the chosen name's extension replaced by
// `extension` (".BouLinkSetting", ".SubCounterSetting"), or that extension added when the name
// has none. A dot that starts the file name ("/x/.hidden") is no extension.
QString SettingFileNameWithExtension(const QString& chosen, const QString& extension);
