/*
 * Builds and checks model-file names; the save name gets the extension only when the extension
 * test fails.
 */
#include "capture/MachineConfigFileName.h"

namespace {
const QString kExtension = QStringLiteral(".rwktmc");
} // namespace

QString MachineConfigFileFilter() {
    // Some native dialogs compare patterns case-sensitively: both spellings are listed.
    return QStringLiteral("機種定義ファイル (*.rwktmc *.RWKTMC)");
}

bool HasMachineConfigExtension(const QString& fileName) {
    // There must be text before the extension, and that text must not end in '/': "a/.RWKTMC"
    // fails.
    return fileName.size() > kExtension.size() && fileName.endsWith(kExtension, Qt::CaseInsensitive) &&
           fileName[fileName.size() - kExtension.size() - 1] != QLatin1Char('/');
}

QString MachineConfigSaveFileName(const QString& chosen) {
    if (chosen.isEmpty() || HasMachineConfigExtension(chosen))
        return chosen;
    return chosen + kExtension;
}
