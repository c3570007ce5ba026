/*
 * Loads Qt's Japanese translation into a new translator. It is installed only when loading
 * succeeds, and then replaces and deletes the one installed before. Japanese can also be set as
 * the default locale.
 */
#include "core/ui/QtJapaneseTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool InstallQtJapaneseTranslation(const QString& folder) {
    // The translator's parent is the application object, so QPointer goes null if it is destroyed
    // with it.
    static QPointer<QTranslator> installed;
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // On failure the translation installed before stays in place.
    if (!translator->load(QStringLiteral("qtbase_ja"), from)) {
        delete translator;
        return false;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

void SetJapaneseDefaultLocale() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
