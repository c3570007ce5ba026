/*
 * Replaces the extension only when the last dot falls inside the last path segment. Example:
 * "a.b/name" has dot 1 and slash 3, so the extension is appended.
 */
#include "extras/SettingFileName.h"

#include <algorithm>

QString SettingFileNameWithExtension(const QString& chosen, const QString& extension) {
    const int slash = int(std::max(chosen.lastIndexOf(QLatin1Char('/')), chosen.lastIndexOf(QLatin1Char('\\'))));
    const int dot = int(chosen.lastIndexOf(QLatin1Char('.')));
    if (dot > slash + 1)
        return chosen.left(dot) + extension;
    return chosen + extension;
}
