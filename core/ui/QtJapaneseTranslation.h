#pragma once

#include <QString>

// Qt's own texts (file dialogs and their buttons, the context menus of edit boxes, standard
// buttons) in Japanese like the rest of the program, whatever the system's language. Loads
// qtbase_ja from `folder`, by default Qt's translations folder. When the file is missing or
// unreadable nothing changes (Qt speaks English) and the result is false. Calling it again
// replaces the translation loaded before.
bool InstallQtJapaneseTranslation(const QString& folder = QString());

// Japanese as the application's default locale, whatever the system's, so that what Qt formats by
// the default locale follows the rest of the program: the file types in the file dialogs, the
// month and day names of date controls.
void SetJapaneseDefaultLocale();
