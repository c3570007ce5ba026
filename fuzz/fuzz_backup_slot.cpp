// The automatic-backup slot check, the rebuild of an archive from a slot and the load of that
// archive: a slot the check passes rebuilds into an archive that loads complete; a slot it does
// not pass is not rebuilt; nothing a link inside the slot points to ever reaches an archive.
//
// The slot starts as a real backup of a short play and the input changes it: a list of steps,
// each five bytes (what, which file, offset high and low byte, length) and that many bytes of
// data. What (modulo 5): 0 overwrite the data at the offset (modulo the size), 1 cut the file at
// the offset, 2 remove the file, 3 put a link in its place (to a copy of it outside the slot; for
// a file inside a log folder the folder becomes the link), 4 append the data. Which file: an
// index (modulo the count) into the slot's files in name order.

#include "core/AppPaths.h"
#include "fuzz/FuzzRequire.h"
#include "playdata/AutoBackupInfo.h"
#include "playdata/DurableFiles.h"
#include "playdata/TAutoBackup.h"
#include "playdata/TAutoBackupRebuild.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/TTempAppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <map>

namespace {
const QString kDevice = QStringLiteral("FUZZ");

TTempAppPath* app = nullptr;
TEngineHarness* harness = nullptr;
TArchiveRig* rig = nullptr;
// The files of the sound slot, by their path inside it.
std::map<QString, QByteArray>* slotFiles = nullptr;

QString Outside() { return AppPath() + QStringLiteral("outside/"); }

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    FuzzRequire(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write a slot file");
    f.write(bytes);
}

void ReadSlot(const QString& folder, const QString& below, std::map<QString, QByteArray>& out) {
    const QDir dir(folder + below);
    for (const QFileInfo& e : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString name = below + e.fileName();
        if (e.isDir()) {
            ReadSlot(folder, name + QLatin1Char('/'), out);
            continue;
        }
        QFile f(e.absoluteFilePath());
        FuzzRequire(f.open(QIODevice::ReadOnly), "cannot read the sound slot");
        out[name] = f.readAll();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    app = new TTempAppPath;
    harness = new TEngineHarness;
    FuzzRequire(harness->apply(PlayDataTestModel(true)), "the test model");
    PlayGeneratedGames(*harness, 60);
    rig = new TArchiveRig;
    TAutoBackup backup(rig->links(*harness, 2));
    backup.ClearAutoBackupFolder(kDevice, 0);
    backup.WriteAutoBackupFull(kDevice, 0);
    FuzzRequire(backup.WriteAutoBackup(kDevice), "the sound slot");
    slotFiles = new std::map<QString, QByteArray>;
    ReadSlot(AutoBackupFiles::SlotFolder(kDevice, 0) + QLatin1Char('/'), QString(), *slotFiles);
    FuzzRequire(CheckAutoBackupSlot(AutoBackupFiles::SlotFolder(kDevice, 0)).isEmpty(), "the sound slot is sound");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString slot = AutoBackupFiles::SlotFolder(kDevice, 0);
    const QString rebuilt = TAutoBackupRebuild::RebuildFolder();
    for (const QString& folder : {slot, Outside(), rebuilt})
        FuzzRequire(DurableFiles::RemoveTree(folder, nullptr), "cannot clear a folder");
    QDir().mkpath(Outside());
    std::map<QString, QByteArray> files = *slotFiles;
    QStringList names;
    for (const auto& [name, bytes] : files)
        names << name;

    // The steps, on the files in memory; links are made when the files are written.
    QStringList linked;
    std::size_t at = 0;
    while (at + 5 <= size) {
        const int what = data[at] % 5;
        const QString& name = names[data[at + 1] % names.size()];
        const int offset = data[at + 2] << 8 | data[at + 3];
        const std::size_t length = std::min<std::size_t>(data[at + 4], size - at - 5);
        const QByteArray bytes(reinterpret_cast<const char*>(data) + at + 5, qsizetype(length));
        at += 5 + length;
        auto found = files.find(name);
        if (found == files.end())
            continue;
        QByteArray& file = found->second;
        switch (what) {
        case 0:
            if (!file.isEmpty())
                file.replace(offset % file.size(), bytes.size(), bytes);
            break;
        case 1: file.truncate(file.isEmpty() ? 0 : offset % (file.size() + 1)); break;
        case 2: files.erase(found); break;
        case 3: {
            const qsizetype slash = name.indexOf(QLatin1Char('/'));
            const QString link = slash > 0 ? name.left(slash) : name;
            if (!linked.contains(link))
                linked << link;
            break;
        }
        case 4: file.append(bytes); break;
        }
    }

    // The slot on disk: what is linked lies outside and a link in the slot points to it.
    for (const auto& [name, bytes] : files) {
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        const QString top = slash > 0 ? name.left(slash) : name;
        WriteFile((linked.contains(top) ? Outside() : slot + QLatin1Char('/')) + name, bytes);
    }
    for (const QString& link : linked)
        if (QFileInfo::exists(Outside() + link))
            FuzzRequire(QFile::link(Outside() + link, slot + QLatin1Char('/') + link), "cannot make a link");

    const QStringList problems = CheckAutoBackupSlot(slot);
    TAutoBackupRebuild rebuild(nullptr, 2);
    const int result = rebuild.MakeDataLogFileFromAutoBackup(slot);
    if (!problems.isEmpty()) {
        FuzzRequire(result == TAutoBackupRebuild::kIncomplete, "a slot at fault was rebuilt");
        FuzzRequire(rebuild.Problems() == problems, "the rebuild and the check disagree");
        FuzzRequire(QDir(rebuilt).entryList(QDir::Files | QDir::Hidden).isEmpty(), "a slot at fault left a file");
        return 0;
    }
    FuzzRequire(result == TAutoBackupRebuild::kWritten, "a sound slot was not rebuilt");
    for (const QString& entry : EntryNames(rebuild.FileName()))
        for (const QString& link : linked)
            FuzzRequire(entry != link && !entry.startsWith(link + QLatin1Char('/')), "a link was followed");
    TPlayDataArchiveReader reader(rig->links(*harness, 2));
    FuzzRequire(reader.LoadDataLogFile(rebuild.FileName()) == TPlayDataArchiveReader::kLoadComplete,
                "a slot the check passed does not load complete");
    return 0;
}
