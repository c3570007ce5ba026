#include "tests/support/TTempAppPath.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The program folder is a sub-folder of the temporary one: a test that writes beside the program
// folder ("../" out of it) still writes into its own temporary folder, which goes with it.
TTempAppPath::TTempAppPath(bool makeFolders) : m_previous(AppPath()) {
    const QString folder = m_dir.filePath(QStringLiteral("program"));
    QDir().mkpath(folder);
    SetAppPath(folder);
    if (makeFolders)
        MakeAppFolders();
}

TTempAppPath::~TTempAppPath() {
    if (!m_previous.isEmpty())
        SetAppPath(m_previous);
}

QString TTempAppPath::path() const { return AppPath(); }

QString TTempAppPath::writeFile(const QString& relativePath, const QByteArray& bytes) const {
    const QString full = AppPath() + relativePath;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return full;
}
