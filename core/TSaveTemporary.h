#pragma once

#include <QString>

// The temporary file a save writes beside its target before renaming it over the target. It is
// created afresh under a name of the save's own making, never through a link, and held open and
// locked for as long as this object lives (or until Close()), so that RemoveStale, run by any save
// into the same folder, never takes away a temporary that a running save is still writing. A
// save that dies loses the lock with its process; its temporary goes at a later save once it is
// old. The file itself stays where it is when the object goes: the save renames or removes it.
class TSaveTemporary {
public:
    TSaveTemporary() = default;
    ~TSaveTemporary();
    TSaveTemporary(const TSaveTemporary&) = delete;
    TSaveTemporary& operator=(const TSaveTemporary&) = delete;

    // Creates "<prefix>XXXXXX" (six random letters and digits) with the permission bits less the
    // umask, open for writing and locked. False with the system's error code in ErrorCode().
    bool Create(const QString& prefix, unsigned permissions = 0600);
    int Handle() const { return m_fd; }
    const QString& FileName() const { return m_fileName; }
    int ErrorCode() const { return m_error; }
    // Closes the file; its lock goes with it.
    void Close();
    // True when the name ends in six letters and digits, as the names Create makes do.
    static bool EndsInCreatedPart(QStringView fileName);

    // Locks the file open at fd (through any descriptor of it) until the file is renamed or
    // removed; false when it is locked already.
    static bool LockWhileWriting(int fd);
    // Removes from folder the temporaries that saves killed before their rename left behind: the
    // regular files whose name isTemporary accepts, last written at least minAgeSeconds ago and
    // not locked by a save still writing them. Links, folders and every other name are left
    // alone; a file that cannot be removed is left too. The number of files removed.
    static int RemoveStale(const QString& folder, bool (*isTemporary)(const QString& fileName), int minAgeSeconds = 60);

private:
    int m_fd = -1;
    int m_error = 0;
    QString m_fileName;
};

// A second name for the file `existing`, "<prefix>XXXXXX" as TSaveTemporary::Create names its
// files, made as a hard link; empty when no link can be made (the system's error in errno).
QString LinkUnderFreshName(const QString& existing, const QString& prefix);
