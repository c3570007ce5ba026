#pragma once

#include <QString>
#include <QTemporaryDir>

// Points AppPath at a fresh folder (with the program's folder tree) inside a temporary folder of
// its own for the life of the object, and back to the previous folder afterwards.
class TTempAppPath {
public:
    explicit TTempAppPath(bool makeFolders = true);
    ~TTempAppPath();
    QString path() const; // with a trailing "/"
    // Writes bytes to a file relative to the folder, creating sub-folders; returns the full path.
    QString writeFile(const QString& relativePath, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
